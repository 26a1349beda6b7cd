#include "app/CBoHesloUzivatele.h"

#include "db/HesloHash.h"

#include <QByteArray>
#include <QStringList>

namespace {

const QString kHesloPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kHesloIterace = 100000;
constexpr int kHesloSul = 16;
constexpr int kHesloDelka = 32;

struct HesloCasti
{
    int iterace = 0;
    QByteArray sul;
    QByteArray hash;
};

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
    const QByteArray sul = NahodnaSul(kHesloSul);
    if (sul.isEmpty())
        return {};
    const QByteArray hash = HashHesla(heslo, sul, kHesloIterace, kHesloDelka);
    if (hash.isEmpty())
        return {};
    return kHesloPrefix + u'$' + QString::number(kHesloIterace) + u'$' +
           QString::fromLatin1(sul.toHex()) + u'$' + QString::fromLatin1(hash.toHex());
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
    return !hesloRozlozit(ulozene, casti) || Overit(QString(), ulozene);
}
