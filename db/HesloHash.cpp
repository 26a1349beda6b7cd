/*
 * Derives password hashes with OpenSSL and builds the stored form from a fresh salt and its hash.
 * A failure in either step travels up as an empty result, so callers must test for it.
 */
#include "db/HesloHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

QByteArray HashHesla(const QString& heslo, const QByteArray& sul, int iterace, int delka)
{
    const QByteArray tajne = heslo.toUtf8();
    QByteArray hash(delka, '\0');
    if (PKCS5_PBKDF2_HMAC(tajne.constData(), int(tajne.size()),
                          reinterpret_cast<const unsigned char*>(sul.constData()), int(sul.size()),
                          iterace, EVP_sha256(), delka,
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        return {};
    return hash;
}

QByteArray NahodnaSul(int delka)
{
    QByteArray sul(delka, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sul.data()), delka) != 1)
        return {};
    return sul;
}

bool JeHashShodny(const QByteArray& a, const QByteArray& b)
{
    // The sizes must be compared first, since CRYPTO_memcmp reads the same number of bytes from
    // both.
    return a.size() == b.size() &&
           CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QString VytvoritUlozeneHeslo(const QString& heslo)
{
    const QByteArray sul = NahodnaSul(kUlozeneHesloSul);
    if (sul.isEmpty())
        return {};
    const QByteArray hash = HashHesla(heslo, sul, kUlozeneHesloIterace, kUlozeneHesloDelka);
    if (hash.isEmpty())
        return {};
    // Iterations and salt are stored beside the hash because it can't be recomputed without them.
    // The 16 and 32 bytes become 32 and 64 hex digits.
    return kUlozeneHesloPrefix + u'$' + QString::number(kUlozeneHesloIterace) + u'$' +
           QString::fromLatin1(sul.toHex()) + u'$' + QString::fromLatin1(hash.toHex());
}
