#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {
class SettingsStore;
}

// An opened key of the machine settings, closed with the object. A key opened for reading
// refuses writes.
class CAoRegKey
{
public:
    CAoRegKey(std::unique_ptr<platform::SettingsStore> store, const QString& path, bool writable);
    ~CAoRegKey();
    CAoRegKey(CAoRegKey&&) noexcept;
    CAoRegKey& operator=(CAoRegKey&&) noexcept;

    // The key's path below the root of the machine settings ("Software\Zukomar\...").
    QString path() const { return m_path; }
    bool isWritable() const { return m_writable; }

    // A number: a DWORD value or four bytes; anything else gives the default.
    quint32 readDword(const QString& name, quint32 fallback) const;
    // A text up to its first zero character; a missing or non-text value gives the default.
    QString readString(const QString& name, const QString& fallback = {}) const;

    bool writeDword(const QString& name, quint32 value);
    bool writeString(const QString& name, const QString& text);

    // The names of the sub-keys of this key (or of its sub-key `relative`).
    QStringList subKeys(const QString& relative = {}) const;

private:
    std::unique_ptr<platform::SettingsStore> m_store;
    QString m_path;
    bool m_writable;
};
