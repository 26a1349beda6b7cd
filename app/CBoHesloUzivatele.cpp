#include "app/CBoHesloUzivatele.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const QString kHesloPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kHesloIterace = 100000;
constexpr int kHesloSul = 16;
constexpr int kHesloDelka = 32;

QByteArray hesloHash(const QString& heslo, const QByteArray& sul, int iterace)
{
    const QByteArray tajne = heslo.toUtf8();
    QByteArray hash(kHesloDelka, '\0');
    if (PKCS5_PBKDF2_HMAC(tajne.constData(), int(tajne.size()),
                          reinterpret_cast<const unsigned char*>(sul.constData()), int(sul.size()),
                          iterace, EVP_sha256(), kHesloDelka,
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        return {};
    return hash;
}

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
    QByteArray sul(kHesloSul, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sul.data()), kHesloSul) != 1)
        return {};
    const QByteArray hash = hesloHash(heslo, sul, kHesloIterace);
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
    const QByteArray hash = hesloHash(heslo, casti.sul, casti.iterace);
    return hash.size() == casti.hash.size() &&
           CRYPTO_memcmp(hash.constData(), casti.hash.constData(), size_t(hash.size())) == 0;
}

bool CBoHesloUzivatele::JeNutneZmenit(const QString& ulozene)
{
    HesloCasti casti;
    return !hesloRozlozit(ulozene, casti) || Overit(QString(), ulozene);
}
