#include "common/CAoAppRegData.h"

#include "common/CisloText.h"
#include "common/RegistryValues.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>

namespace {

const QString kSoftware = QStringLiteral("Software");

QString joinKey(const QString& key, const QString& subKey)
{
    return subKey.isEmpty() ? key : key + u'\\' + subKey;
}

} // namespace

CAoAppRegData::CAoAppRegData(const QString& appNazev)
{
    Init(appNazev);
}

CAoAppRegData::~CAoAppRegData() = default;

void CAoAppRegData::Init(const QString& appNazev)
{
    m_vyrobce = QCoreApplication::organizationName();
    m_produkt = QString::fromLatin1(RegistryValues::kProduktKlic);
    m_appNazev = appNazev;
    m_dataNazev.clear();
    m_rezerva.clear();
    m_dataKlic.clear();
}

void CAoAppRegData::SetAppNazev(const QString& path)
{
    m_appNazev = GetNazevSouboru(path);
    m_dataKlic = m_appNazev + u'\\' + m_dataNazev;
}

void CAoAppRegData::SetDataNazev(const QString& path)
{
    m_dataNazev = GetNazevSouboru(path);
    m_dataKlic = m_appNazev + u'\\' + m_dataNazev;
}

QString CAoAppRegData::GetCestaKlice() const
{
    return QStringLiteral("HKEY_LOCAL_MACHINE\\") + dataPath();
}

QString CAoAppRegData::productPath() const
{
    return kSoftware + u'\\' + m_vyrobce + u'\\' + m_produkt;
}

QString CAoAppRegData::dataPath(const QString& subKey) const
{
    return joinKey(productPath() + u'\\' + m_dataKlic, subKey);
}

std::optional<CAoRegKey> CAoAppRegData::openKey(const QString& path, bool write) const
{
    auto store = std::make_unique<platform::SettingsStore>(platform::SettingsScope::Machine);
    if (!store->keyExists(path) && !store->createKey(path))
        return std::nullopt;
    if (write && !store->isWritable())
        return std::nullopt;
    return CAoRegKey(std::move(store), path, write);
}

std::optional<CAoRegKey> CAoAppRegData::OpenAppKey(bool write) const
{
    return openKey(productPath(), write);
}

std::optional<CAoRegKey> CAoAppRegData::OpenDataKey(bool write) const
{
    return OpenDataSubKey({}, write);
}

std::optional<CAoRegKey> CAoAppRegData::OpenDataSubKey(const QString& name, bool write) const
{
    if (!OpenAppKey(false))
        return std::nullopt;
    return openKey(dataPath(name), write);
}

bool CAoAppRegData::ExistsDataKey(const QString& name) const
{
    if (!OpenAppKey(false))
        return false;
    const platform::SettingsStore store(platform::SettingsScope::Machine);
    return store.keyExists(dataPath(name));
}

quint32 CAoAppRegData::ReadAppDword(const QString& value, quint32 fallback) const
{
    const auto key = OpenAppKey(false);
    return key ? key->readDword(value, fallback) : fallback;
}

QString CAoAppRegData::ReadAppString(const QString& value, const QString& fallback) const
{
    const auto key = OpenAppKey(false);
    return key ? key->readString(value, fallback) : fallback;
}

quint32 CAoAppRegData::ReadDword(const QString& value, quint32 fallback) const
{
    return ReadSubDword({}, value, fallback);
}

QString CAoAppRegData::ReadString(const QString& value, const QString& fallback) const
{
    return ReadSubString({}, value, fallback);
}

quint32 CAoAppRegData::ReadSubDword(const QString& subKey, const QString& value,
                                    quint32 fallback) const
{
    const auto key = OpenDataSubKey(subKey, false);
    return key ? key->readDword(value, fallback) : fallback;
}

QString CAoAppRegData::ReadSubString(const QString& subKey, const QString& value,
                                     const QString& fallback) const
{
    const auto key = OpenDataSubKey(subKey, false);
    return key ? key->readString(value, fallback) : fallback;
}
