/*
 * Ties a written set of files to a small text record, so that a later set can tell which files the
 * earlier one left. Zapsat fingerprints the new files and writes the record through the private
 * folder. Zbyle reads the record at m_cesta back and turns its lines into removals, and Odebrani
 * does the same for the record itself. Nothing is deleted here: both only return lists for the
 * folder's commit.
 */
#include "reports/CBoZaznamSady.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char kHlavicka[] = "zulpas-set 1";
// A record longer than this is none of the program's.
constexpr qint64 kNejvetsiZaznam = 1024 * 1024;

// A name of the record: below its folder, no part of it hidden or leading up.
bool jeNazevSady(const QString& nazev)
{
    if (nazev.isEmpty())
        return false;
    // An absolute name such as "/a" starts with an empty part and "a/../b" has a part starting
    // with a dot, so both are refused.
    const QStringList casti = nazev.split(QLatin1Char('/'));
    return std::all_of(casti.begin(), casti.end(), [](const QString& cast) {
        return !cast.isEmpty() && !cast.startsWith(u'.');
    });
}

} // namespace

CBoZaznamSady::CBoZaznamSady(const QString& prvni)
{
    // cleanPath drops a trailing slash, without which a folder would have no file name: "out/set/"
    // gives "out/.set.zulpas-set".
    const QFileInfo soubor(QDir::cleanPath(prvni));
    m_cesta =
        soubor.dir().filePath(QLatin1Char('.') + soubor.fileName() + QStringLiteral(".zulpas-set"));
}

std::vector<platform::PrivateFolder::Removal> CBoZaznamSady::Odebrani() const
{
    const QByteArray otisk = platform::FileFingerprint(AT_FDCWD, m_cesta);
    if (otisk.isEmpty())
        return {};
    return {{m_cesta, otisk}};
}

std::vector<platform::PrivateFolder::Removal>
CBoZaznamSady::Zbyle(const QStringList& nove,
                     const std::function<bool(const QString&)>& patri) const
{
    // A FIFO or anything but this user's own file under the record's name is no record.
    const QList<QByteArray> radky =
        platform::ReadOwnFile(AT_FDCWD, QFile::encodeName(m_cesta).constData(), kNejvetsiZaznam)
            .value_or(QByteArray())
            .split('\n');
    // An unreadable record becomes an empty text, which splits into one empty line and fails here
    // too.
    if (radky.value(0) != kHlavicka)
        return {};
    const QDir slozka = QFileInfo(m_cesta).dir();
    std::vector<platform::PrivateFolder::Removal> zbyle;
    for (qsizetype i = 1; i < radky.size(); ++i) {
        // "<size> <digest> <name in hex>"
        const QList<QByteArray> pole = radky[i].split(' ');
        // The newline ending the last record line leaves an empty line, which is skipped here.
        if (pole.size() != 3)
            continue;
        const QString nazev = QFile::decodeName(QByteArray::fromHex(pole[2]));
        if (!jeNazevSady(nazev) || nove.contains(nazev) || !patri(nazev))
            continue;
        zbyle.push_back({slozka.filePath(nazev), pole[0] + ' ' + pole[1]});
    }
    return zbyle;
}

QString CBoZaznamSady::Zapsat(platform::PrivateFolder& slozka, const QString& nazev,
                              const std::vector<std::pair<QString, QString>>& soubory)
{
    QByteArray text = QByteArray(kHlavicka) + '\n';
    for (const auto& [jmeno, cesta] : soubory) {
        const QByteArray otisk = platform::FileFingerprint(AT_FDCWD, cesta);
        // All fingerprints are taken before the file is created, so a failure here leaves no
        // partial record.
        if (otisk.isEmpty())
            return qt_error_string(EIO);
        text += otisk + ' ' + QFile::encodeName(jmeno).toHex() + '\n';
    }
    const int fd = slozka.CreateFile(nazev);
    if (fd < 0)
        return slozka.ErrorString();
    const bool zapsan = ::write(fd, text.constData(), std::size_t(text.size())) == text.size();
    // Saved before close, which may change errno.
    const int chyba = errno;
    ::close(fd);
    if (!zapsan)
        return slozka.FailureText(qt_error_string(chyba));
    return {};
}
