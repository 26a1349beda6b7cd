/*
 * Creates a folder together with its missing parents. CreateAdresar tries the full path first and
 * climbs one level only when a parent is missing, calling itself there and then retrying the
 * original path.
 */
#include "common/CreateAdresar.h"

#include "common/TextUtils.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr int kIdsAdresarNeexistuje = 10114;

enum class Vysledek
{
    Vytvoren,
    Existuje,
    ChybiRodic,
    Chyba
};

Vysledek vytvor(const QString& path)
{
    // errno is read straight after the failed call, before anything else can overwrite it.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return Vysledek::Vytvoren;
    switch (errno) {
    case EEXIST:
        return Vysledek::Existuje;
    case ENOENT:
        return Vysledek::ChybiRodic;
    default:
        return Vysledek::Chyba;
    }
}

} // namespace

bool CreateAdresar(const QString& path, bool ask, bool strict, const AskYesNo& asker)
{
    Vysledek vysledek = vytvor(path);
    if (vysledek == Vysledek::ChybiRodic) {
        const QString bezKonce = EnsureKoncovyZnak(path, u'/', false);
        const qsizetype lomitko = bezKonce.lastIndexOf(u'/');
        if (lomitko >= 0) {
            const QString rodic = bezKonce.left(lomitko);
            // A missing asker counts as a refusal when a question is wanted.
            if (ask && !(asker && asker(platform::formatPrintf(platform::tr(kIdsAdresarNeexistuje),
                                                               {rodic}))))
                return false;
            // Passing false for ask keeps it to one question however many levels are missing. The
            // result is ignored because the folder test below decides whether to retry.
            CreateAdresar(rodic, false, strict, asker);
            if (QFileInfo(rodic).isDir())
                vysledek = vytvor(path);
        }
    }
    // A file of that name is no folder, whatever strict says.
    if (vysledek == Vysledek::Existuje && !strict)
        return QFileInfo(path).isDir();
    return vysledek == Vysledek::Vytvoren;
}
