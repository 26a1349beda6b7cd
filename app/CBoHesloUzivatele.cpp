/*
 * Creates and checks stored user passwords, and tells which must be replaced. Checking splits the
 * stored text into its parts and repeats the hash with them.
 */
#include "app/CBoHesloUzivatele.h"

#include "db/HesloHash.h"

#include <QByteArray>
#include <QStringList>

namespace {

const QString& kHesloPrefix = kUlozeneHesloPrefix;
constexpr int kHesloDelka = kUlozeneHesloDelka;

struct HesloCasti
{
    int iterace = 0;
    QByteArray sul;
    QByteArray hash;
};

// Expects prefix$iterations$salt$hash, salt and hash in hex. On false, casti may be partly filled
// and must not be used.
bool hesloRozlozit(const QString& ulozene, HesloCasti& casti)
{
    const QStringList dily = ulozene.split(u'$');
    if (dily.size() != 4 || dily[0] != kHesloPrefix)
        return false;
    bool ok = false;
    casti.iterace = dily[1].toInt(&ok);
    casti.sul = QByteArray::fromHex(dily[2].toLatin1());
    casti.hash = QByteArray::fromHex(dily[3].toLatin1());
    return ok && casti.iterace > 0 && !casti.sul.isEmpty() && casti.hash.size() == kHesloDelka;
}

} // namespace

QString CBoHesloUzivatele::Vytvorit(const QString& heslo)
{
    return VytvoritUlozeneHeslo(heslo);
}

bool CBoHesloUzivatele::Overit(const QString& heslo, const QString& ulozene)
{
    HesloCasti casti;
    if (!hesloRozlozit(ulozene, casti))
        return false;
    return JeHashShodny(HashHesla(heslo, casti.sul, casti.iterace, kHesloDelka), casti.hash);
}

bool CBoHesloUzivatele::JeNutneZmenit(const QString& ulozene)
{
    HesloCasti casti;
    // An unreadable stored text, or one that matches the empty password, demands a new password.
    return !hesloRozlozit(ulozene, casti) || Overit(QString(), ulozene);
}
