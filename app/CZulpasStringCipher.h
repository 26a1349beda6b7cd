#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {
class SettingsStore;
}

// The document's string cipher for stored passwords: AES-256-GCM (authenticated, so a changed
// or foreign text is refused rather than deciphered to rubbish) with a key derived from a
// pass phrase kept in the machine settings. A ciphered text is upper-case hex of the random
// nonce, the cipher text and the tag; the same text ciphers differently each time, so typed
// passwords are compared with IsEncryptedEqual, not by their ciphered texts.
class CZulpasStringCipher
{
public:
    // The settings value that holds the pass phrase, under the product key.
    static constexpr const char16_t* kPassPhraseValue = u"String Cipher";

    explicit CZulpasStringCipher(const QByteArray& passPhrase);

    // The pass phrase stored under `key`; a new random one is created and stored when there is
    // none (nothing is stored, and the phrase lives for this run only, when the settings cannot
    // be written).
    static QByteArray LoadPassPhrase(platform::SettingsStore& settings, const QString& key);

    QString EncryptString(const QString& text) const;
    // The plain text; none for a text that is not hex, too short, or fails authentication.
    std::optional<QString> DecryptString(const QString& hex) const;
    // Whether the ciphered text holds exactly this plain text.
    bool IsEncryptedEqual(const QString& text, const QString& hex) const;

private:
    QByteArray m_key;
};
