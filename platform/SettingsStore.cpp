/*
 * Keeps registry-like keys and typed values in one INI file per scope through QSettings. A key
 * path becomes a slash-separated group, and each value is stored as one string whose prefix tells
 * its kind, so reading goes through value and decodeValue before a typed reader checks the kind.
 * Writers first test that the file can be opened, then change the shared QSettings object and
 * flush at once. A marker entry in each created key lets it exist without values.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

// Marks a key that exists even without values (an INI file has no empty groups).
const QString kKeyMarker = QStringLiteral(".");

// These prefixes are the file format: encodeValue writes them and decodeValue tests for them, so
// changing one makes values already stored read back as plain text.
const QString kTextPrefix = QStringLiteral("sz:");
const QString kDwordPrefix = QStringLiteral("dword:");
const QString kBinaryPrefix = QStringLiteral("hex:");

// Registry paths use backslashes; QSettings groups use slashes and treat a backslash as one.
QString groupOf(const QString& key)
{
    // Outer separators are cut so that different spellings meet in one group: "\A\B\" and "A\B"
    // both give "A/B". A key of separators alone gives the empty group, the root.
    QString group = key;
    group.replace(u'\\', u'/');
    while (group.endsWith(u'/'))
        group.chop(1);
    while (group.startsWith(u'/'))
        group.remove(0, 1);
    return group;
}

QString entryOf(const QString& key, const QString& name)
{
    const QString group = groupOf(key);
    return group.isEmpty() ? name : group + u'/' + name;
}

// The root holds keys only: a value there needs a name (the file has no place for a nameless
// one, and an empty entry would stand for the whole store).
bool isValueAllowed(const QString& key, const QString& name)
{
    return !entryOf(key, name).isEmpty();
}

QString encodeValue(const SettingsValue& value)
{
    // A number 255 is stored as "dword:255" and the bytes 01 FF as "hex:01ff". Text gets a prefix
    // too, so that a text "dword:5", stored as "sz:dword:5", comes back as text.
    switch (value.kind) {
    case ValueKind::Dword:
        return kDwordPrefix + QString::number(value.dword);
    case ValueKind::Binary:
        return kBinaryPrefix + QString::fromLatin1(value.binary.toHex());
    case ValueKind::Text:
        break;
    }
    return kTextPrefix + value.text;
}

std::optional<SettingsValue> decodeValue(const QString& stored)
{
    SettingsValue value;
    if (stored.startsWith(kTextPrefix)) {
        value.kind = ValueKind::Text;
        value.text = stored.mid(kTextPrefix.size());
        return value;
    }
    if (stored.startsWith(kDwordPrefix)) {
        bool ok = false;
        value.kind = ValueKind::Dword;
        value.dword = stored.mid(kDwordPrefix.size()).toUInt(&ok);
        // A number that is malformed or beyond 32 bits counts as no value, so readers give their
        // default.
        return ok ? std::optional(value) : std::nullopt;
    }
    if (stored.startsWith(kBinaryPrefix)) {
        value.kind = ValueKind::Binary;
        value.binary = QByteArray::fromHex(stored.mid(kBinaryPrefix.size()).toLatin1());
        return value;
    }
    // A value typed in by hand without a kind is taken as text.
    value.text = stored;
    return value;
}

} // namespace

QString SettingsStore::defaultRootFolder()
{
    const QString redirected = qEnvironmentVariable(kRootVariable);
    // A variable that is set but empty counts as not set.
    if (!redirected.isEmpty())
        return redirected;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zukomar");
}

SettingsStore::SettingsStore(SettingsScope scope) : SettingsStore(scope, defaultRootFolder()) {}

// m_settings is built from m_filePath, so the path must stay declared before it in the class.
SettingsStore::SettingsStore(SettingsScope scope, const QString& rootFolder)
    : m_scope(scope)
    , m_filePath(QDir(rootFolder).filePath(scope == SettingsScope::Machine
                                               ? QStringLiteral("machine.ini")
                                               : QStringLiteral("user.ini")))
    , m_settings(std::make_unique<QSettings>(m_filePath, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore()
{
    if (isWritable())
        m_settings->sync();
}

// Tests by really opening the file, which has a side effect: a missing settings folder is made and
// stays.
bool SettingsStore::isWritable() const
{
    const QFileInfo info(m_filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QFile file(m_filePath);
    // Asked before opening, because ReadWrite creates a missing file; one made only by this test
    // is removed again.
    const bool existed = file.exists();
    if (!file.open(QIODevice::ReadWrite))
        return false;
    file.close();
    if (!existed)
        file.remove();
    return true;
}

bool SettingsStore::keyExists(const QString& key) const
{
    const QString group = groupOf(key);
    if (group.isEmpty())
        return true;
    if (m_settings->contains(group + u'/' + kKeyMarker))
        return true;
    // The group is state of the shared QSettings object: without the matching endGroup, every
    // later call would work below this group. allKeys also looks into nested groups, so a key
    // holding only subkeys with content exists.
    m_settings->beginGroup(group);
    const bool hasContent = !m_settings->allKeys().isEmpty();
    m_settings->endGroup();
    return hasContent;
}

bool SettingsStore::createKey(const QString& key)
{
    if (!isWritable())
        return false;
    QString path;
    // Marks every level: "A\B" gets "A/." and "A/B/.", so A still exists once B is removed. An
    // empty key marks nothing and only flushes.
    for (const QString& part : groupOf(key).split(u'/', Qt::SkipEmptyParts)) {
        path = path.isEmpty() ? part : path + u'/' + part;
        if (!m_settings->contains(path + u'/' + kKeyMarker))
            m_settings->setValue(path + u'/' + kKeyMarker, 1);
    }
    return flush();
}

bool SettingsStore::removeKey(const QString& key)
{
    if (!isWritable())
        return false;
    // Takes the key with all its values and subkeys; an empty key empties the whole store.
    m_settings->remove(groupOf(key));
    return flush();
}

QStringList SettingsStore::subKeys(const QString& key) const
{
    m_settings->beginGroup(groupOf(key));
    const QStringList keys = m_settings->childGroups();
    m_settings->endGroup();
    return keys;
}

QStringList SettingsStore::valueNames(const QString& key) const
{
    m_settings->beginGroup(groupOf(key));
    QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    // The marker is the store's own entry, so callers never see it among the names.
    names.removeAll(kKeyMarker);
    return names;
}

std::optional<SettingsValue> SettingsStore::value(const QString& key, const QString& name) const
{
    const QVariant stored = m_settings->value(entryOf(key, name));
    if (!stored.isValid())
        return std::nullopt;
    return decodeValue(stored.toString());
}

bool SettingsStore::setValue(const QString& key, const QString& name, const SettingsValue& value)
{
    // The name is checked first, so a refused call creates no key.
    if (!isValueAllowed(key, name) || !createKey(key))
        return false;
    m_settings->setValue(entryOf(key, name), encodeValue(value));
    return flush();
}

bool SettingsStore::setText(const QString& key, const QString& name, const QString& text)
{
    return setValue(key, name, SettingsValue{ValueKind::Text, text, 0, {}});
}

bool SettingsStore::setDword(const QString& key, const QString& name, quint32 number)
{
    return setValue(key, name, SettingsValue{ValueKind::Dword, {}, number, {}});
}

bool SettingsStore::setBinary(const QString& key, const QString& name, const QByteArray& bytes)
{
    return setValue(key, name, SettingsValue{ValueKind::Binary, {}, 0, bytes});
}

bool SettingsStore::removeValue(const QString& key, const QString& name)
{
    if (!isValueAllowed(key, name) || !isWritable())
        return false;
    // The key's marker stays, so a key outlives its last value.
    m_settings->remove(entryOf(key, name));
    return flush();
}

QString SettingsStore::readText(const QString& key, const QString& name,
                                const QString& fallback) const
{
    const auto stored = value(key, name);
    if (!stored || stored->kind != ValueKind::Text)
        return fallback;
    return stored->text;
}

quint32 SettingsStore::readDword(const QString& key, const QString& name, quint32 fallback) const
{
    const auto stored = value(key, name);
    if (!stored)
        return fallback;
    if (stored->kind == ValueKind::Dword)
        return stored->dword;
    if (stored->kind == ValueKind::Binary && stored->binary.size() == 4) {
        const auto byte = [&](int index) {
            // Going through unsigned char keeps a byte such as FF at 255; a signed char would
            // widen to FFFFFFFF and spoil the other bytes. The bytes 01 02 00 00 give 1 + 2 * 256
            // = 513.
            return static_cast<quint32>(static_cast<unsigned char>(stored->binary[index]));
        };
        return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    }
    return fallback;
}

QByteArray SettingsStore::readBinary(const QString& key, const QString& name,
                                     const QByteArray& fallback) const
{
    const auto stored = value(key, name);
    if (!stored || stored->kind != ValueKind::Binary)
        return fallback;
    return stored->binary;
}

bool SettingsStore::flush()
{
    // sync reports nothing itself, so the result is read from status afterwards.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

} // namespace platform
