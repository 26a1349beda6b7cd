/*
 * Reads and writes values under one path of a settings store it owns; typed reads take a fallback,
 * and writes need a key made writable.
 */
#include "common/CAoRegKey.h"

#include "platform/SettingsStore.h"

CAoRegKey::CAoRegKey(std::unique_ptr<platform::SettingsStore> store, const QString& path,
                     bool writable)
    : m_store(std::move(store)), m_path(path), m_writable(writable)
{
}

// A moved-from key has no store left, so it must not be read before a new one is assigned.
CAoRegKey::~CAoRegKey() = default;
CAoRegKey::CAoRegKey(CAoRegKey&&) noexcept = default;
CAoRegKey& CAoRegKey::operator=(CAoRegKey&&) noexcept = default;

quint32 CAoRegKey::readDword(const QString& name, quint32 fallback) const
{
    return m_store->readDword(m_path, name, fallback);
}

QString CAoRegKey::readString(const QString& name, const QString& fallback) const
{
    const auto stored = m_store->value(m_path, name);
    // A value of another kind counts as missing.
    if (!stored || stored->kind != platform::ValueKind::Text)
        return fallback;
    // Text ends at the first null character.
    const qsizetype zero = stored->text.indexOf(QChar(u'\0'));
    return zero < 0 ? stored->text : stored->text.left(zero);
}

bool CAoRegKey::writeDword(const QString& name, quint32 value)
{
    // A read-only key returns false without reaching the store.
    return m_writable && m_store->setDword(m_path, name, value);
}

bool CAoRegKey::writeString(const QString& name, const QString& text)
{
    return m_writable && m_store->setText(m_path, name, text);
}

QStringList CAoRegKey::subKeys(const QString& relative) const
{
    return m_store->subKeys(relative.isEmpty() ? m_path : m_path + u'\\' + relative);
}
