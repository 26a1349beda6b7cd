#include "app/CZulpasStringCipher.h"

#include "platform/SettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int kCipherNonce = 12;
constexpr int kCipherTag = 16;
constexpr int kCipherPhraseBytes = 32;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext CipherNewContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

const unsigned char* CipherBytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* CipherBytes(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace

CZulpasStringCipher::CZulpasStringCipher(const QByteArray& passPhrase)
    : m_key(QCryptographicHash::hash(passPhrase, QCryptographicHash::Sha256))
{
}

QString CZulpasStringCipher::PassPhrasePath(const platform::SettingsStore& settings)
{
    return QFileInfo(settings.filePath()).dir().filePath(QString::fromUtf16(kPassPhraseFile));
}

namespace {

constexpr QFileDevice::Permissions kCipherOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kCipherOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QByteArray CipherReadPhrase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that others could read is closed to them before it is used.
    if (file.permissions() & kCipherOthers)
        file.setPermissions(kCipherOwnerOnly);
    return file.readAll().trimmed();
}

// Created with the owner's rights alone from the first byte on.
bool CipherWritePhrase(const QString& path, const QByteArray& phrase)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kCipherOwnerOnly))
        return false;
    const bool written = file.write(phrase) == phrase.size() && file.flush();
    file.close();
    if (!written)
        file.remove();
    return written;
}

} // namespace

QByteArray CZulpasStringCipher::LoadPassPhrase(platform::SettingsStore& settings,
                                               const QString& key)
{
    const QString path = PassPhrasePath(settings);
    if (const QByteArray phrase = CipherReadPhrase(path); !phrase.isEmpty())
        return phrase;
    const QString name = QString::fromUtf16(kPassPhraseValue);
    const QString stored = settings.readText(key, name);
    if (!stored.isEmpty()) {
        const QByteArray phrase = stored.toUtf8();
        if (CipherWritePhrase(path, phrase)) {
            settings.removeValue(key, name);
            settings.flush();
        }
        return phrase;
    }
    QByteArray random(kCipherPhraseBytes, '\0');
    if (RAND_bytes(CipherBytes(random), int(random.size())) != 1)
        qFatal("The system gives no random bytes for the string cipher");
    const QByteArray phrase = random.toHex();
    if (CipherWritePhrase(path, phrase))
        return phrase;
    // Another run may have created the file in the meantime: its phrase is the one to share.
    const QByteArray other = CipherReadPhrase(path);
    return other.isEmpty() ? phrase : other;
}

QString CZulpasStringCipher::EncryptString(const QString& text) const
{
    const QByteArray plain = text.toUtf8();
    QByteArray nonce(kCipherNonce, '\0');
    if (RAND_bytes(CipherBytes(nonce), kCipherNonce) != 1)
        qFatal("The system gives no random bytes for the string cipher");
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(kCipherTag, '\0');
    CipherContext context = CipherNewContext();
    int length = 0;
    const bool ok =
        context &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, CipherBytes(m_key),
                           CipherBytes(nonce)) == 1 &&
        EVP_EncryptUpdate(context.get(), CipherBytes(cipher), &length, CipherBytes(plain),
                          int(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), CipherBytes(cipher) + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kCipherTag, tag.data()) == 1;
    if (!ok)
        qFatal("The string cipher failed");
    return QString::fromLatin1(QByteArray(nonce + cipher + tag).toHex().toUpper());
}

std::optional<QString> CZulpasStringCipher::DecryptString(const QString& hex) const
{
    const QByteArray hexBytes = hex.trimmed().toLatin1();
    for (char c : hexBytes)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(hexBytes);
    if (hexBytes.size() % 2 != 0 || bytes.size() < kCipherNonce + kCipherTag)
        return std::nullopt;
    const QByteArray nonce = bytes.left(kCipherNonce);
    const QByteArray cipher = bytes.mid(kCipherNonce, bytes.size() - kCipherNonce - kCipherTag);
    QByteArray tag = bytes.right(kCipherTag);
    QByteArray plain(cipher.size(), '\0');
    CipherContext context = CipherNewContext();
    int length = 0;
    const bool ok =
        context &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, CipherBytes(m_key),
                           CipherBytes(nonce)) == 1 &&
        EVP_DecryptUpdate(context.get(), CipherBytes(plain), &length, CipherBytes(cipher),
                          int(cipher.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kCipherTag, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), CipherBytes(plain) + length, &length) == 1;
    if (!ok)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

bool CZulpasStringCipher::IsEncryptedEqual(const QString& text, const QString& hex) const
{
    const std::optional<QString> plain = DecryptString(hex);
    return plain && *plain == text;
}
