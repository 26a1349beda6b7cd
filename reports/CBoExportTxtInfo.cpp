/*
 * Keeps the target of an export (a file of some kind or a printer port) and derives from it the
 * output path, the port's device and the printer's control bytes. The settings come from a saved
 * row in mode 2, otherwise from the dialog callback or a direct call; SetTarget adds the printer
 * defaults and passes everything to SetSettings, which stores and checks it. The path, port and
 * control byte getters read what was stored last, so the target must be set before them. The
 * confirmation state lets the dialog run once only.
 */
#include "reports/CBoExportTxtInfo.h"

#include "common/NazevSouboru.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// The default control bytes of a printer kind and density: the initialisation, then the two
// parts of the density bytes (one command may run over both parts; they are sent joined).
struct EscVychozi
{
    const char* format;
    const char* cast1;
    const char* cast2;
};

// An unknown printer kind or density gives three empty texts, not null pointers, so the caller can
// convert them unchecked and no control bytes are sent.
EscVychozi escVychoziTiskarny(int tiskarna, int hustota)
{
    static constexpr const char* kEscP = "1B 40 1B 32 ";
    static constexpr const char* kPcl = "1B 45 1B 26 6C 32 36 41 1B 26 6C 32 45 1B 28 39 45 ";
    if (tiskarna == CBoExportTxtInfo::kJehlickova) {
        switch (hustota) {
        case CBoExportTxtInfo::kHustota80:
            return {kEscP, "1B 50 ", ""};
        case CBoExportTxtInfo::kHustota100:
            return {kEscP, "1B 67 ", ""};
        case CBoExportTxtInfo::kHustota120:
            return {kEscP, "1B 0F ", ""};
        default:
            return {"", "", ""};
        }
    }
    if (tiskarna == CBoExportTxtInfo::kLaserova) {
        switch (hustota) {
        case CBoExportTxtInfo::kHustota80:
            // The parts may be divided only between two pairs: GetEscSekvence joins them with a
            // blank, and a divided pair would become two one-digit tokens that jeHexBajt refuses.
            return {kPcl, "1B 26 61 30 4C 1B 28 73 30 70 35 2E 30 30 68 32 34 2E 30 76 ",
                    "30 73 30 62 35 54 1B 26 6C 36 44 1B 28 73 31 31 48"};
        case CBoExportTxtInfo::kHustota100:
            return {kPcl, "1B 26 61 30 4C 1B 28 73 30 70 35 2E 30 30 68 30 73 30 62 34 ",
                    "31 30 32 54 1B 26 6C 36 44 1B 28 73 31 35 48"};
        case CBoExportTxtInfo::kHustota120:
            return {kPcl, "1B 26 61 30 4C 1B 28 73 30 70 35 2E 30 30 68 30 73 30 62 34 ",
                    "31 30 32 54 1B 26 6C 36 44 1B 28 73 31 36 2E 36 36 48"};
        default:
            return {"", "", ""};
        }
    }
    return {"", "", ""};
}

// "1B" passes, "B" and "0x1B" do not. The writer converts the tokens without looking at errors, so
// a bad one let through here would reach the printer as a zero byte.
bool jeHexBajt(const QString& token)
{
    static const QString kCislice = QStringLiteral("abcdefABCDEF0123456789");
    return token.size() == 2 && kCislice.contains(token[0]) && kCislice.contains(token[1]);
}

} // namespace

CBoExportTxtInfo::CBoExportTxtInfo(quint16 kodLst, quint8 typLst, int mode,
                                   const QString& ulozenyCil, Dialog dialog)
    : m_kodLst(kodLst), m_typLst(typLst), m_mode(mode),
      m_dialog(std::move(dialog)), m_zarizeni{QStringLiteral("/dev/lp0"),
                                              QStringLiteral("/dev/lp1"),
                                              QStringLiteral("/dev/lp2")}
{
    Reset();
    if (mode != 2)
        return;
    // Mode 2 counts as confirmed from the start, so DoExportDialog returns without asking.
    m_stav = kPotvrzeno;
    int cil = kLpt1;
    int tiskarna = kJehlickova;
    int hustota = kHustota80;
    // The row has the form GetRadekUlozeni writes: report id, target, printer, density. Its
    // trailing blank goes with simplified().
    const QStringList casti = ulozenyCil.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (casti.size() == 4) {
        // The row is taken whole or not at all: one value that is no number, or another report's
        // id, leaves the defaults above. A saved -1 for printer or density is replaced in
        // SetTarget.
        bool ok[4] = {};
        const int ulozenyKod = casti[0].toInt(&ok[0]);
        const int ulozenyCilPort = casti[1].toInt(&ok[1]);
        const int ulozenaTiskarna = casti[2].toInt(&ok[2]);
        const int ulozenaHustota = casti[3].toInt(&ok[3]);
        // A saved target that is not a printer port is no target for printing.
        if (ok[0] && ok[1] && ok[2] && ok[3] && ulozenyKod == kodLst && ulozenyCilPort >= kLpt1 &&
            ulozenyCilPort <= kLpt3) {
            cil = ulozenyCilPort;
            tiskarna = ulozenaTiskarna;
            hustota = ulozenaHustota;
        }
    }
    SetTarget(cil, QString(), QString(), tiskarna, hustota);
}

void CBoExportTxtInfo::SetPayParts(bool zalohy, bool cast1, bool cast2)
{
    // Reset and PrevzitNastaveni leave these three alone, so they outlast a change of target.
    m_zalohy = zalohy;
    m_cast1 = cast1;
    m_cast2 = cast2;
}

// Returns only the target to a file without name or folder; the confirmation state, page intervals
// and port devices stay. The -1 stands for a printer or density not chosen, which SetTarget turns
// into its defaults.
void CBoExportTxtInfo::Reset()
{
    m_cil = kSoubor;
    m_soubor.clear();
    m_adresar.clear();
    m_tiskarna = -1;
    m_hustota = -1;
    m_escFormat.clear();
    m_escCast1.clear();
    m_escCast2.clear();
}

int CBoExportTxtInfo::SetTarget(int cil, const QString& soubor, const QString& adresar,
                                int tiskarna, int hustota)
{
    EscVychozi esc{"", "", ""};
    // The defaults are filled in for ports only; for other targets SetSettings does not store
    // printer and density, and they remain -1.
    if (cil >= kLpt1 && cil <= kLpt3) {
        tiskarna = tiskarna == -1 ? kJehlickova : tiskarna;
        hustota = hustota == -1 ? kHustota80 : hustota;
        esc = escVychoziTiskarny(tiskarna, hustota);
    }
    return SetSettings(cil, soubor, adresar, tiskarna, hustota, QString::fromLatin1(esc.format),
                       QString::fromLatin1(esc.cast1), QString::fromLatin1(esc.cast2), QString());
}

// Returns 0 or the code of the first problem found. The values are stored even then, so a caller
// has to look at the result. The texts come by reference and Reset empties the members before they
// are read, so this object's own members must not be passed in.
int CBoExportTxtInfo::SetSettings(int cil, const QString& soubor, const QString& adresar,
                                  int tiskarna, int hustota, const QString& escFormat,
                                  const QString& escCast1, const QString& escCast2,
                                  const QString& stranky)
{
    Reset();
    m_cil = cil;
    int kod = 0;
    if (cil >= kLpt1 && cil <= kLpt3) {
        m_soubor = soubor;
        m_escFormat = escFormat;
        m_escCast1 = escCast1;
        m_escCast2 = escCast2;
        m_tiskarna = tiskarna;
        m_hustota = hustota;
        // The check runs over the joined sequence, the same text the writer later sends. An empty
        // sequence passes.
        const QStringList tokeny = GetEscSekvence().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& token : tokeny) {
            if (!jeHexBajt(token)) {
                kod = kChybnaEsc;
                break;
            }
        }
    } else if (cil == kSoubor || cil == kXml || cil == kPdf || cil == kDisketa) {
        m_soubor = soubor;
        m_adresar = adresar;
        // A missing file name is reported before a missing folder, and a kDisketa target needs no
        // folder.
        if (soubor.isEmpty())
            kod = kChybiSoubor;
        else if (adresar.isEmpty() && cil != kDisketa)
            kod = kChybiAdresar;
    }
    // Cleared before the check, so that a refused setting does not keep the page intervals of the
    // previous one.
    m_intervaly.Clear();
    if (kod == 0)
        kod = m_intervaly.Parse(stranky);
    return kod;
}

void CBoExportTxtInfo::SetFileName(const QString& soubor)
{
    // For kPdf and the printer ports the call changes nothing.
    if (m_cil == kSoubor || m_cil == kXml || m_cil == kDisketa)
        m_soubor = soubor;
}

QString CBoExportTxtInfo::GetEscSekvence() const
{
    QString text;
    // Trimming each part and skipping empty ones leaves single blanks at the joins: "1B 40 1B 32
    // ", "1B 50 " and an empty part give "1B 40 1B 32 1B 50".
    for (const QString* cast : {&m_escFormat, &m_escCast1, &m_escCast2}) {
        const QString orezana = cast->trimmed();
        if (!orezana.isEmpty())
            text += orezana + QLatin1Char(' ');
    }
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString CBoExportTxtInfo::GetPortDevice() const
{
    // The index counts from kLpt1, so LPT1 takes the first device, /dev/lp0 unless SetPortDevice
    // changed it.
    return IsTiskarna() ? m_zarizeni[static_cast<size_t>(m_cil - kLpt1)] : QString();
}

std::unique_ptr<QFile> CBoExportTxtInfo::OpenPort(const QString& cesta, QString& chyba) const
{
    constexpr int kNelzeOtevrit = 6175;
    auto port = std::make_unique<QFile>(GetPortDevice());
    // ExistingOnly keeps a missing device from being created as a plain file, Append keeps
    // WriteOnly from emptying what is there, and without a buffer a refused write shows at once.
    // The message below names the port by `cesta`, not by its device.
    if (!port->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly |
                    QIODevice::Unbuffered)) {
        chyba = platform::formatPrintf(platform::tr(kNelzeOtevrit), {cesta, port->errorString()});
        return nullptr;
    }
    return port;
}

void CBoExportTxtInfo::SetPortDevice(int cil, const QString& zarizeni)
{
    // A target that is no port would index outside the array; an empty device leaves the one set
    // before.
    if (cil >= kLpt1 && cil <= kLpt3 && !zarizeni.isEmpty())
        m_zarizeni[static_cast<size_t>(cil - kLpt1)] = zarizeni;
}

QString CBoExportTxtInfo::GetRadekUlozeni() const
{
    QString radek;
    for (const int cislo : {int(m_kodLst), m_cil, m_tiskarna, m_hustota})
        radek += QString::number(cislo) + QLatin1Char(' ');
    return radek;
}

QString CBoExportTxtInfo::GetFilePath(const QString& nazev, bool vytvoritAdresar) const
{
    if (IsTiskarna())
        return QStringLiteral("LPT%1").arg(m_cil - kLpt1 + 1);
    // A missing folder is made. One that cannot be written is not swapped for the temporary
    // folder, where the export's personal data would stay for other users to read: opening
    // the file then names the folder and why.
    if (vytvoritAdresar && !m_adresar.isEmpty())
        QDir().mkpath(m_adresar);
    const QString soubor = CleanExportFileName(nazev);
    // Without a folder the result is a bare file name, which is resolved against the process's
    // current folder.
    return m_adresar.isEmpty() ? soubor : QDir(m_adresar).filePath(soubor);
}

// Carries the way `nazev` departs from the plain name over to the numbered one. With "LIST.CSV",
// plain "LIST.TXT" and numbered "LIST1.TXT" the shared beginning is "LIST.", n is 5, and the last
// three characters are exchanged: "LIST1.CSV".
QString CBoExportTxtInfo::GetNumberedFilePath(const QString& nazev, const QString& prosty,
                                              const QString& cislovany, bool vytvoritAdresar) const
{
    // n ends as the length of the beginning the name shares with the plain name.
    qsizetype n = nazev.size();
    QString spolecny = prosty;
    while (n >= 1 && nazev.left(n) != spolecny) {
        // The plain name loses its last character only once n has come down to its length; from
        // then on both sides shorten together until they match.
        if (spolecny.size() >= n)
            spolecny.remove(n - 1, 1);
        --n;
    }
    QString vysledny = cislovany;
    // With equal names, or with no beginning in common, the numbered name is used as it is.
    if (n >= 1 && n < nazev.size()) {
        // The ending replaces as many characters as it has itself; a numbered name shorter than
        // that is replaced completely.
        const qsizetype konec = nazev.size() - n;
        vysledny =
            cislovany.left(qMax<qsizetype>(cislovany.size() - konec, 0)) + nazev.right(konec);
    }
    return GetFilePath(vysledny, vytvoritAdresar);
}

void CBoExportTxtInfo::DoExportDialog(int sirkaRadku)
{
    // Once confirmed or cancelled, the answer holds for later calls too.
    if (m_stav != kNepotvrzeno)
        return;
    // Both are set before the dialog runs, because it works on this object and may read the width
    // and choose the division.
    m_sirkaRadku = sirkaRadku;
    m_rozdeleni = 0;
    // A missing dialog counts as a cancel, so nothing is exported on unconfirmed settings.
    if (!m_dialog || !m_dialog(*this)) {
        m_stav = kZruseno;
        return;
    }
    m_stav = kPotvrzeno;
    // Derived only after a yes, from what the dialog left: a division of 2 gives m_flag2 0 and
    // m_flag3 1.
    m_expInfo.m_flag1 = m_cil == kPdf ? 1 : 0;
    m_expInfo.m_flag2 = m_rozdeleni == 1 ? 1 : 0;
    m_expInfo.m_flag3 = m_rozdeleni == 2 ? 1 : 0;
    m_expInfo.m_hodnota = 0;
}

// Takes over the target and page intervals only. The report id, confirmation state and port
// devices remain this object's own, so the same port may lead to another device here.
void CBoExportTxtInfo::PrevzitNastaveni(const CBoExportTxtInfo& jine)
{
    m_cil = jine.m_cil;
    m_soubor = jine.m_soubor;
    m_adresar = jine.m_adresar;
    m_tiskarna = jine.m_tiskarna;
    m_hustota = jine.m_hustota;
    m_escFormat = jine.m_escFormat;
    m_escCast1 = jine.m_escCast1;
    m_escCast2 = jine.m_escCast2;
    m_intervaly = jine.m_intervaly;
}

QString CleanExportFileName(const QString& nazev)
{
    const QString cisty = NazevSouboru::Cisty(nazev);
    // An empty name joined to a folder would give the path of the folder itself.
    return cisty.isEmpty() ? QStringLiteral("_") : cisty;
}

QString CleanExportName(const QString& nazev, const QString& pripona, const QString& typ)
{
    // `typ` is added after the replacements and passes only through the cleaning: "Mzdy 1/2" with
    // "A" and ".txt" goes into it as "Mzdy_1_2-A.txt".
    return CleanExportFileName(
        NahradyNazvuExportu(pripona.isEmpty() ? nazev : nazev + QLatin1Char('-') + pripona) + typ);
}

QString NahradyNazvuExportu(QString nazev)
{
    // The longer patterns have to go before the single blank, otherwise " - " would end as "_-_".
    // "A; B - C D/E" becomes "A-B_C_D_E".
    nazev.replace(QStringLiteral("; "), QStringLiteral("-"));
    nazev.replace(QStringLiteral(" - "), QStringLiteral("_"));
    nazev.replace(QLatin1Char(' '), QLatin1Char('_'));
    nazev.replace(QLatin1Char('/'), QLatin1Char('_'));
    return nazev;
}
