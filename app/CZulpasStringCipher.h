#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {
class SettingsStore;
}

// The document's string cipher for stored passwords: AES-256-GCM (authenticated, so a changed
// or foreign text is refused rather than deciphered to rubbish) with a key derived from a
// pass phrase kept in a file of its own beside the machine settings, readable by its owner
// alone, so the key never lies in the same file as the passwords it ciphers. A ciphered text is
// upper-case hex of the random nonce, the cipher text and the tag; the same text ciphers
// differently each time, so typed passwords are compared with IsEncryptedEqual, not by their
// ciphered texts.
class CZulpasStringCipher
{
public:
    // The settings value under the product key where older runs kept the pass phrase.
    static constexpr const char16_t* kPassPhraseValue = u"String Cipher";
    // The file of the pass phrase, in the folder of the machine settings.
    static constexpr const char16_t* kPassPhraseFile = u"string-cipher.key";

    // Without a pass phrase the cipher has no key: it ciphers nothing and deciphers nothing.
    explicit CZulpasStringCipher(const QByteArray& passPhrase);
    bool IsValid() const { return !m_key.isEmpty(); }

    // The file that holds the pass phrase of the program's machine settings `settings`.
    static QString PassPhrasePath(const platform::SettingsStore& settings);
    // The pass phrase from its file (mode 0600). A phrase that older runs left in the settings
    // under `key` is moved into the file and removed from the settings, so the passwords it
    // ciphered still decipher; without either a new random one is created. When the file
    // cannot be written the phrase lives for this run only (an old one stays where it was).
    // A file that is there but not its user's own, open to others, a symbolic link, empty or
    // no pass phrase is refused and left as it is: no phrase, and `chyba` says why.
    static QByteArray LoadPassPhrase(platform::SettingsStore& settings, const QString& key,
                                     QString* chyba = nullptr);

    // Empty without a key.
    QString EncryptString(const QString& text) const;
    // The plain text; none for a text that is not hex, too short, or fails authentication.
    std::optional<QString> DecryptString(const QString& hex) const;
    // Whether the ciphered text holds exactly this plain text.
    bool IsEncryptedEqual(const QString& text, const QString& hex) const;

private:
    QByteArray m_key;
};
