#include "app/CZulpasStringCipher.h"

#include "platform/PrintfFormat.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUtf8StringView>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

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
    : m_key(passPhrase.isEmpty() ? QByteArray()
                                 : QCryptographicHash::hash(passPhrase, QCryptographicHash::Sha256))
{
}

QString CZulpasStringCipher::PassPhrasePath(const platform::SettingsStore& settings)
{
    return QFileInfo(settings.filePath()).dir().filePath(QString::fromUtf16(kPassPhraseFile));
}

namespace {

constexpr QFileDevice::Permissions kCipherOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A pass phrase longer than this is not one the program wrote.
constexpr qint64 kCipherPhraseMax = 4096;

constexpr int kCipherKlicOdmitnut = 16961; // "Soubor klíče %s nelze použít: %s. ..."
constexpr int kCipherCizi = 16962;         // not owned by the user
constexpr int kCipherOtevreny = 16963;     // readable or writable by others
constexpr int kCipherOdkaz = 16964;        // a symbolic link or no plain file
constexpr int kCipherPrazdny = 16965;      // empty
constexpr int kCipherNeniFraze = 16966;    // not a pass phrase
constexpr int kCipherNecitelny = 16967;    // cannot be read

// The pass phrase of the file; none when there is no file; a refused file gives its reason.
struct CipherCteni
{
    QByteArray fraze;
    bool chybi = false;
    int duvod = 0;
};

bool CipherJeFraze(const QByteArray& fraze)
{
    if (fraze.size() > kCipherPhraseMax || !QUtf8StringView(fraze).isValidUtf8())
        return false;
    return std::none_of(fraze.begin(), fraze.end(),
                        [](char znak) { return static_cast<unsigned char>(znak) < 0x20; });
}

// The file is taken only as its owner left it: a plain file of the user that no one else may
// read or change; a link could lead anywhere and another's file could be another's key. What
// the program does not accept it leaves as it is and says why.
CipherCteni CipherReadPhrase(const QString& path)
{
    const QByteArray nazev = QFile::encodeName(path);
    struct stat popis = {};
    if (::lstat(nazev.constData(), &popis) != 0)
        return errno == ENOENT ? CipherCteni{{}, true, 0}
                               : CipherCteni{{}, false, kCipherNecitelny};
    if (S_ISLNK(popis.st_mode) || !S_ISREG(popis.st_mode))
        return {{}, false, kCipherOdkaz};
    if (popis.st_uid != ::geteuid())
        return {{}, false, kCipherCizi};
    if (popis.st_mode & (S_IRWXG | S_IRWXO))
        return {{}, false, kCipherOtevreny};
    const int fd = ::open(nazev.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {{}, false, kCipherNecitelny};
    QFile file;
    struct stat otevreny = {};
    // The file opened must be the one looked at, not one put in its place meanwhile.
    if (::fstat(fd, &otevreny) != 0 || otevreny.st_dev != popis.st_dev ||
        otevreny.st_ino != popis.st_ino ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, false, kCipherNecitelny};
    }
    const QByteArray obsah = file.read(kCipherPhraseMax + 1);
    const QByteArray fraze = obsah.trimmed();
    if (fraze.isEmpty())
        return {{}, false, kCipherPrazdny};
    if (obsah.size() > kCipherPhraseMax || !CipherJeFraze(fraze))
        return {{}, false, kCipherNeniFraze};
    return {fraze, false, 0};
}

QString CipherZprava(const QString& path, int duvod)
{
    return platform::formatPrintf(platform::tr(kCipherKlicOdmitnut),
                                  {QDir::toNativeSeparators(path), platform::tr(duvod)});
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
                                               const QString& key, QString* chyba)
{
    const QString path = PassPhrasePath(settings);
    const auto odmitnout = [&](int duvod) {
        if (chyba)
            *chyba = CipherZprava(path, duvod);
        return QByteArray();
    };
    const CipherCteni cteni = CipherReadPhrase(path);
    if (!cteni.chybi)
        return cteni.duvod ? odmitnout(cteni.duvod) : cteni.fraze;
    // Only where there is no file yet is a phrase moved into it or made: a file that is
    // there but refused is never replaced, or every password it ciphered would be lost.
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
    const CipherCteni jiny = CipherReadPhrase(path);
    if (jiny.chybi)
        return phrase;
    return jiny.duvod ? odmitnout(jiny.duvod) : jiny.fraze;
}

QString CZulpasStringCipher::EncryptString(const QString& text) const
{
    if (!IsValid())
        return {};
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
    if (!IsValid())
        return std::nullopt;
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
