#include "export/xml/CBoZaznamSady.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kHlavicka[] = "zulpas-set 1";
// A record longer than this is none of the program's.
constexpr qint64 kNejvetsiZaznam = 1024 * 1024;

// The file under the name opened for reading, never one a link there leads to, and only this
// user's own file; false when there is none such.
bool otevritVlastni(const QString& cesta, QFile& soubor, struct stat& st)
{
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    return soubor.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

// The file's size and SHA-256 digest; empty when it is not this user's own file.
QByteArray otisk(const QString& cesta)
{
    QFile soubor;
    struct stat st
    {
    };
    if (!otevritVlastni(cesta, soubor, st))
        return {};
    QCryptographicHash soucet(QCryptographicHash::Sha256);
    if (!soucet.addData(&soubor))
        return {};
    return QByteArray::number(qlonglong(st.st_size)) + ' ' + soucet.result().toHex();
}

} // namespace

CBoZaznamSady::CBoZaznamSady(const QString& prvni)
{
    const QFileInfo soubor(prvni);
    m_cesta =
        soubor.dir().filePath(QLatin1Char('.') + soubor.fileName() + QStringLiteral(".zulpas-set"));
}

bool CBoZaznamSady::JeVlastni() const
{
    QFile soubor;
    struct stat st
    {
    };
    return otevritVlastni(m_cesta, soubor, st);
}

QStringList CBoZaznamSady::Zbyle(const QStringList& nove,
                                 const std::function<bool(const QString&)>& patri) const
{
    QFile soubor;
    struct stat st
    {
    };
    if (!otevritVlastni(m_cesta, soubor, st) || st.st_size > kNejvetsiZaznam)
        return {};
    const QList<QByteArray> radky = soubor.readAll().split('\n');
    if (radky.value(0) != kHlavicka)
        return {};
    const QDir slozka = QFileInfo(m_cesta).dir();
    QStringList zbyle;
    for (qsizetype i = 1; i < radky.size(); ++i) {
        // "<size> <digest> <name in hex>"
        const QList<QByteArray> pole = radky[i].split(' ');
        if (pole.size() != 3)
            continue;
        const QString nazev = QFile::decodeName(QByteArray::fromHex(pole[2]));
        if (nazev.isEmpty() || nazev.contains(QLatin1Char('/')) || nazev.startsWith(u'.') ||
            nove.contains(nazev) || !patri(nazev))
            continue;
        const QString cesta = slozka.filePath(nazev);
        if (otisk(cesta) == pole[0] + ' ' + pole[1])
            zbyle.append(cesta);
    }
    return zbyle;
}

QByteArray CBoZaznamSady::Text(const std::vector<std::pair<QString, QString>>& soubory)
{
    QByteArray text = QByteArray(kHlavicka) + '\n';
    for (const auto& [nazev, cesta] : soubory) {
        const QByteArray o = otisk(cesta);
        if (o.isEmpty())
            return {};
        text += o + ' ' + QFile::encodeName(nazev).toHex() + '\n';
    }
    return text;
}
