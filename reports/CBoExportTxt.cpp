#include "reports/CBoExportTxt.h"

#include "db/CDaoRelaceBehu.h"
#include "platform/FileWriteback.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kOtazkaPrepsat = 10300;
constexpr int kNelzeOtevrit = 6175;
constexpr int kChybaZapisu = 6176;
constexpr int kZarizeniNepripraveno = 5134;
constexpr int kDiskZaplnen = 5135;
constexpr int kNevejdeSe = 43001;
constexpr int kNelzePrepsat = 49660;
constexpr int kOtevrenaSada = 49681;
// A file's bytes written since they last went to the disk, before they are sent there.
constexpr qint64 kExportNaDisk = qint64(1) << 21;

// Whether a database file stands under the name: a plain file that begins with the header of
// every SQLite database. Read without following a link or waiting on a FIFO.
bool jeDatabaze(const QString& cesta)
{
    const QByteArray nazev = QFile::encodeName(cesta);
    struct stat stav
    {
    };
    if (::lstat(nazev.constData(), &stav) != 0 || !S_ISREG(stav.st_mode))
        return false;
    const int fd =
        ::open(nazev.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    static constexpr char kHlavicka[] = "SQLite format 3";
    char zacatek[sizeof kHlavicka] = {};
    const bool databaze = ::read(fd, zacatek, sizeof zacatek) == qint64(sizeof zacatek) &&
                          std::equal(zacatek, zacatek + sizeof zacatek, kHlavicka);
    ::close(fd);
    return databaze;
}

} // namespace

CBoExportTxt::CBoExportTxt(CBoExportTxtInfo* info)
    : m_nastaveni(info),
      m_konecRadku(info && info->IsTiskarna() ? QStringLiteral("\r\n") : QStringLiteral("\n"))
{
}

CBoExportTxt::~CBoExportTxt()
{
    // An output still open here was never finished: the old file stays.
    AbortFile();
}

bool CBoExportTxt::IsTiskarna() const
{
    return m_nastaveni && m_nastaveni->IsTiskarna();
}

bool CBoExportTxt::IsOpen() const
{
    return m_soubor || m_port;
}

bool CBoExportTxt::SmiPrepsat(const QString& cesta) const
{
    return !QFileInfo::exists(cesta) || !m_otazka || m_otazka(platform::tr(kOtazkaPrepsat));
}

QString CBoExportTxt::OtevrenaSada(const QString& cesta)
{
    // The open connection would go on writing into the replaced file, and every change made
    // from then on would be lost with the data set. Only a database is looked for in the
    // sessions of its folder: the pay slips' thousands of files each ask.
    if (!jeDatabaze(cesta) || !CDaoRelaceBehu::ZijeNektera(cesta))
        return {};
    return platform::formatPrintf(platform::tr(kOtevrenaSada), {QDir::toNativeSeparators(cesta)});
}

QString CBoExportTxt::NelzePrepsat(const QString& cesta)
{
    if (QString sada = OtevrenaSada(cesta); !sada.isEmpty())
        return sada;
    const QByteArray nazev = QFile::encodeName(cesta);
    struct stat stav = {};
    if (::lstat(nazev.constData(), &stav) != 0 || !S_ISREG(stav.st_mode))
        return {};
    // Opened as a writer would open it, but not emptied; a FIFO put in its place meanwhile
    // does not hold the export.
    const int fd =
        ::open(nazev.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    return platform::formatPrintf(platform::tr(kNelzePrepsat),
                                  {QDir::toNativeSeparators(cesta), qt_error_string(errno)});
}

void CBoExportTxt::OdmitnoutNeprepsatelny(const QString& cesta)
{
    if (QString nelze = NelzePrepsat(cesta); !nelze.isEmpty())
        throw CBoExportChyba(std::move(nelze));
}

bool CBoExportTxt::OpenFile()
{
    AbortFile();
    m_chybaSouboru.clear();
    // The target may have changed in the settings dialog after the writer was made.
    m_konecRadku = IsTiskarna() ? QStringLiteral("\r\n") : QStringLiteral("\n");
    if (IsTiskarna()) {
        // What an earlier output of the run sent stays sent (a file standing for the port is
        // not emptied).
        m_port = m_nastaveni->OpenPort(m_cesta, m_chybaSouboru);
        if (!m_port)
            return false;
        WritePrinterInit();
        return true;
    }
    // A link under the name would have the export replace or create a file it leads to.
    if (platform::IsSymLink(m_cesta)) {
        m_chybaSouboru = platform::SymLinkRefusedText(m_cesta);
        return false;
    }
    m_chybaSouboru = NelzePrepsat(m_cesta);
    if (!m_chybaSouboru.isEmpty())
        return false;
    if (!SmiPrepsat(m_cesta)) {
        // Declined: the writer reports its own failure text; the file stays as it was.
        return false;
    }
    auto soubor = std::make_unique<platform::PrivateFile>(m_cesta);
    if (!soubor->Open()) {
        ReportFileError(true, *soubor);
        return false;
    }
    m_soubor = std::move(soubor);
    m_zapsano = 0;
    m_odeslano = 0;
    // The block's room is kept from block to block: a line's bytes go in without growing it.
    m_vyrovnavac.Rezervovat(2 * kExportBlok);
    return true;
}

bool CBoExportTxt::CloseFile()
{
    if (m_port) {
        m_port->close();
        const bool ok = m_port->error() == QFileDevice::NoError;
        if (!ok)
            ReportFileError(false, *m_port);
        m_port.reset();
        return ok;
    }
    if (!m_soubor)
        return false;
    if (!vyprazdnit()) {
        // What was not written leaves nothing: the old file stays.
        m_soubor.reset();
        return false;
    }
    const bool ok = m_soubor->Commit();
    if (!ok)
        ReportFileError(false, *m_soubor);
    m_soubor.reset();
    return ok;
}

void CBoExportTxt::AbortFile()
{
    m_vyrovnavac.Zkratit(0);
    // The temporary file goes with its object: the old file stays.
    m_soubor.reset();
    m_port.reset();
}

void CBoExportTxt::WriteBytes(QByteArrayView bytes)
{
    m_vyrovnavac.Pripojit(bytes.data(), bytes.size());
    PushBytes();
}

void CBoExportTxt::PoslatBajty()
{
    if (!m_port && !m_soubor) {
        m_vyrovnavac.Zkratit(0);
        throw CBoExportChyba(
            platform::formatPrintf(platform::tr(kChybaZapisu), {m_cesta, QString()}));
    }
    if ((m_port || m_vyrovnavac.size() >= kExportBlok) && !vyprazdnit())
        throw CBoExportChyba(m_chybaSouboru);
}

bool CBoExportTxt::vyprazdnit()
{
    QFileDevice* vystup = m_port ? static_cast<QFileDevice*>(m_port.get()) : m_soubor.get();
    if (!vystup || m_vyrovnavac.isEmpty()) {
        m_vyrovnavac.Zkratit(0);
        return vystup != nullptr;
    }
    // Written from the block's bytes, not shared with the device, so that the block keeps
    // its room for the next one.
    const bool ok = vystup->write(m_vyrovnavac.data(), m_vyrovnavac.size()) == m_vyrovnavac.size();
    if (ok && m_soubor) {
        // What a file has got so far goes to the disk while the rest is made, so that the sync
        // at its end has little left to wait for.
        m_zapsano += m_vyrovnavac.size();
        if (m_zapsano - m_odeslano >= kExportNaDisk && m_soubor->flush()) {
            platform::startWriteback(int(m_soubor->handle()), m_odeslano, m_zapsano - m_odeslano);
            m_odeslano = m_zapsano;
        }
    }
    m_vyrovnavac.Zkratit(0);
    if (!ok)
        ReportFileError(false, *vystup);
    return ok;
}

void CBoExportTxt::WritePrinterInit()
{
    if (!m_nastaveni || !m_port)
        return;
    QByteArray bajty;
    const QStringList tokeny =
        m_nastaveni->GetEscSekvence().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokeny)
        bajty.append(static_cast<char>(token.toUInt(nullptr, 16)));
    if (!bajty.isEmpty())
        m_port->write(bajty);
}

QString CBoExportTxt::cestaUrednika() const
{
    // A file staged in a private folder is named where it will stand.
    if (!m_misto.second.isEmpty() && m_cesta == m_misto.first)
        return m_misto.second;
    return platform::ClerkPath(m_cesta);
}

void CBoExportTxt::ReportFileError(bool otevreni, const QString& pricina)
{
    m_chybaSouboru = platform::formatPrintf(platform::tr(otevreni ? kNelzeOtevrit : kChybaZapisu),
                                            {QDir::toNativeSeparators(cestaUrednika()), pricina});
}

void CBoExportTxt::ReportFileError(bool otevreni, const QFileDevice& zarizeni)
{
    if (IsTiskarna()) {
        ReportFileError(otevreni, zarizeni.errorString());
        return;
    }
    // A full disk and a device that is not ready are named in words of the program's own.
    const QString cesta = QDir::toNativeSeparators(cestaUrednika());
    if (platform::IsDiskFullError(zarizeni)) {
        m_chybaSouboru =
            platform::formatPrintf(platform::tr(kChybaZapisu), {cesta, platform::tr(kDiskZaplnen)});
        return;
    }
    if (zarizeni.error() != QFileDevice::NoError &&
        zarizeni.errorString() == qt_error_string(EIO)) {
        m_chybaSouboru = platform::formatPrintf(platform::tr(kNelzeOtevrit),
                                                {cesta, platform::tr(kZarizeniNepripraveno)});
        return;
    }
    m_chybaSouboru = platform::WriteFailureText(
        zarizeni, m_cesta, platform::tr(otevreni ? kNelzeOtevrit : kChybaZapisu), cestaUrednika());
}

void CBoExportTxt::FormatFixedField(QString& text, int mode, int width)
{
    const qsizetype pad = width - text.size();
    if (pad > 0) {
        switch (mode & 0xFF) {
        case 1:
            text = QString(pad, QLatin1Char(' ')) + text;
            break;
        case 2:
            text = QString(pad, QLatin1Char('0')) + text;
            break;
        case 3:
            text += QString(pad, QLatin1Char(' '));
            break;
        case 4:
            text += QString(pad, QLatin1Char('0'));
            break;
        case 5: {
            static const QString kNuly = QStringLiteral("0.,;:/ ");
            qsizetype od = 0;
            qsizetype po = text.size();
            while (od < po && kNuly.contains(text[od]))
                ++od;
            while (po > od && kNuly.contains(text[po - 1]))
                --po;
            if (od == po)
                text.clear();
            break;
        }
        case 6:
            if (text.trimmed().isEmpty())
                text = QStringLiteral("0");
            break;
        default:
            text.clear();
            break;
        }
    }
    text.truncate(qMax(width, 0));
}

QString CBoExportTxt::FormatSeparatedField(const QString& text, int mode, int width) const
{
    QString pole = text;
    if ((mode & 0xFF) == 1) {
        FormatFixedField(pole, mode, width - 1);
        return m_mezera + pole;
    }
    if ((mode & 0xFF) == 3) {
        FormatFixedField(pole, mode, width - 1);
        return pole + m_mezera;
    }
    FormatFixedField(pole, mode, width);
    return pole;
}

QString CBoExportTxt::FormatFixedCode(const QString& text, int mode, int width,
                                      const QString& radek)
{
    if (text.size() > width)
        throw CBoExportChyba(
            platform::formatPrintf(platform::tr(kNevejdeSe), {text, qint64(width), radek}));
    QString pole = text;
    FormatFixedField(pole, mode, width);
    return pole;
}
