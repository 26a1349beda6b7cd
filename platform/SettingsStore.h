#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

namespace platform {

// Where a value lives: the machine part holds the registered data sets and program-wide
// folders, the user part the user's profile ("Settings", "VYBER_PRAC\").
enum class SettingsScope { Machine, User };

// The kinds of value the store keeps, as the program's settings were specified.
enum class ValueKind { Text, Dword, Binary };

struct SettingsValue
{
    ValueKind kind = ValueKind::Text;
    QString text;
    quint32 dword = 0;
    QByteArray binary;

    bool operator==(const SettingsValue&) const = default;
};

// A hierarchical key/value store in place of the system registry.
// Keys are paths with backslashes ("Software\Zukomar\Zulpas pro Windows\ZULPAS\DATA_DEMO");
// each scope is one INI file below the settings root folder.
class SettingsStore
{
public:
    // Environment variable that moves the settings root (tests, portable use).
    static constexpr const char* kRootVariable = "ZULPAS_SETTINGS_ROOT";

    // The root folder: $ZULPAS_SETTINGS_ROOT, else the user's configuration folder + "/Zukomar".
    static QString defaultRootFolder();

    explicit SettingsStore(SettingsScope scope);
    SettingsStore(SettingsScope scope, const QString& rootFolder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    SettingsScope scope() const { return m_scope; }
    QString filePath() const { return m_filePath; }

    // True when values can be written (the file or its folder can be created and opened).
    bool isWritable() const;

    bool keyExists(const QString& key) const;
    // Creates the key and its missing parents; false when the store cannot be written.
    bool createKey(const QString& key);
    bool removeKey(const QString& key);
    QStringList subKeys(const QString& key) const;
    QStringList valueNames(const QString& key) const;

    std::optional<SettingsValue> value(const QString& key, const QString& name) const;
    // Each writer creates the key when missing; false when nothing could be written. A value
    // at the root (empty key) needs a name: an empty one is refused with false, as is its
    // removal (an empty entry there would stand for the whole store).
    bool setValue(const QString& key, const QString& name, const SettingsValue& value);
    bool setText(const QString& key, const QString& name, const QString& text);
    bool setDword(const QString& key, const QString& name, quint32 number);
    bool setBinary(const QString& key, const QString& name, const QByteArray& bytes);
    bool removeValue(const QString& key, const QString& name);

    // Readers with defaults. A 32-bit reader takes a number, or a binary value of exactly
    // four bytes (little-endian); anything else yields the default.
    QString readText(const QString& key, const QString& name, const QString& fallback = {}) const;
    quint32 readDword(const QString& key, const QString& name, quint32 fallback) const;
    QByteArray readBinary(const QString& key, const QString& name,
                          const QByteArray& fallback = {}) const;

    // Writes pending changes to the file; false when the file could not be written.
    bool flush();

private:
    SettingsScope m_scope;
    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace platform
