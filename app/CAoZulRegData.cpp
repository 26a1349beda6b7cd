/*
 * Carries the connection, folder and export settings of one data set between its registry key and
 * memory. The constructor and Load both begin from setDefaults, so the object holds usable values
 * even when the key is missing. Load then reads the data key and its engines sub-key, bringing
 * folder and limit values into shape, and Save writes back through the same value names. The
 * system database path is the one value kept in the sub-key.
 */
#include "app/CAoZulRegData.h"

#include "common/CAoRegKey.h"
#include "common/RegistryValues.h"

namespace {

QString zulRegText(const char* name)
{
    return QString::fromLatin1(name);
}

// Gives a folder its closing backslash once: "C:\Tisk" becomes "C:\Tisk\", and "C:\Tisk\" is
// unchanged. An empty folder stays empty, since a lone backslash would mean the root of the
// current drive.
QString zulRegSlozka(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(u'\\'))
        folder += u'\\';
    return folder;
}

} // namespace

CAoZulRegData::CAoZulRegData(const QString& appNazev) : CAoAppRegData(appNazev)
{
    setDefaults();
}

void CAoZulRegData::setDefaults()
{
    using namespace RegistryValues;
    m_provider = qint32(kDatabaseProviderDefault);
    m_exclusive = qint32(kDatabaseExclusiveDefault);
    m_name.clear();
    m_dsn.clear();
    m_server.clear();
    m_user = zulRegText(kDatabaseUserDefault);
    m_psw.clear();
    m_owner = zulRegText(kDatabaseOwnerDefault);
    m_ownerPsw.clear();
    m_systemDb.clear();
    m_archiv.clear();
    m_backup.clear();
    m_tiskove.clear();
    m_cmdExp.clear();
    m_cmdImp.clear();
    m_driverDbf = zulRegText(kOdbcDriverDbfDefault);
    // Decoded as UTF-8, unlike the Latin-1 defaults around it; Load has to decode this default the
    // same way.
    m_uvozovky = QString::fromUtf8(kExportUMUvozovkyDefault);
    m_hostCssz = zulRegText(kSchemaHostCSSZDefault);
    m_hostMf = zulRegText(kSchemaHostMFDefault);
    m_hostIspv = zulRegText(kSchemaHostISPVDefault);
    m_bitmapy = kTisknoutBitmapyDefault;
    m_systemDbShared = qint32(kSystemDBSharedDefault);
    m_hrLink = kDatabaseHRLinkDefault;
    m_davkaVyuctovani = kDavkaVyuctovaniDefault;
    m_dotazRadky = kDotazRadkyDefault;
    m_archivLimitMB = kArchivLimitMBDefault;
}

void CAoZulRegData::SetTiskoveSoubory(const QString& folder)
{
    m_tiskove = zulRegSlozka(folder);
}

bool CAoZulRegData::Load()
{
    using namespace RegistryValues;
    // The same object may be loaded again under another data set name, as OtevritDataSadu does.
    // Resetting before the key check keeps the former set's server, user and passwords from
    // surviving a false return.
    setDefaults();
    const QString engines = zulRegText(kEnginesKey);
    if (!ExistsDataKey() || !ExistsDataKey(engines))
        return false;
    m_provider = qint32(ReadDword(zulRegText(kDatabaseProvider), kDatabaseProviderDefault));
    m_exclusive = qint32(ReadDword(zulRegText(kDatabaseExclusive), kDatabaseExclusiveDefault));
    m_name = ReadString(zulRegText(kDatabaseName));
    m_dsn = ReadString(zulRegText(kDatabaseDSN));
    m_server = ReadString(zulRegText(kDatabaseServer));
    m_user = ReadString(zulRegText(kDatabaseUser), zulRegText(kDatabaseUserDefault));
    m_psw = ReadString(zulRegText(kDatabasePsw));
    m_owner = ReadString(zulRegText(kDatabaseOwner), zulRegText(kDatabaseOwnerDefault));
    m_ownerPsw = ReadString(zulRegText(kDatabaseOwnerPsw));
    m_archiv = ReadString(zulRegText(kDatabaseArchiv));
    m_backup = ReadString(zulRegText(kDatabaseBackup));
    // The folder is normalised on reading too, so a value stored without the closing backslash
    // still keeps the rule of the getter.
    m_tiskove = zulRegSlozka(ReadString(zulRegText(kTiskoveSoubory)));
    m_cmdExp = ReadString(zulRegText(kDatabaseCmdExp));
    m_cmdImp = ReadString(zulRegText(kDatabaseCmdImp));
    m_driverDbf = ReadString(zulRegText(kOdbcDriverDbf), zulRegText(kOdbcDriverDbfDefault));
    m_uvozovky =
        ReadString(zulRegText(kExportUMUvozovky), QString::fromUtf8(kExportUMUvozovkyDefault));
    m_hostCssz = ReadString(zulRegText(kSchemaHostCSSZ), zulRegText(kSchemaHostCSSZDefault));
    m_hostMf = ReadString(zulRegText(kSchemaHostMF), zulRegText(kSchemaHostMFDefault));
    m_hostIspv = ReadString(zulRegText(kSchemaHostISPV), zulRegText(kSchemaHostISPVDefault));
    m_bitmapy = ReadDword(zulRegText(kTisknoutBitmapy), kTisknoutBitmapyDefault);
    // The store holds unsigned words, so a negative setting such as -1 is kept as 0xFFFFFFFF and
    // the cast restores it.
    m_systemDbShared = qint32(ReadDword(zulRegText(kSystemDBShared), kSystemDBSharedDefault));
    m_hrLink = ReadDword(zulRegText(kDatabaseHRLink), kDatabaseHRLinkDefault);
    // A batch of 0 or beyond reason falls back to the default.
    const quint32 davka = ReadDword(zulRegText(kPayRunBatch), kDavkaVyuctovaniDefault);
    // Compared while still unsigned: 500 is kept, 0 and 250000 give the default, and 0xFFFFFFFF is
    // rejected as too large instead of turning into -1. The upper bound also keeps the cast to
    // qint32 in range.
    m_davkaVyuctovani = davka >= 1 && davka <= 100000 ? qint32(davka) : kDavkaVyuctovaniDefault;
    const quint32 radky = ReadDword(zulRegText(kQueryRowLimit), kDotazRadkyDefault);
    m_dotazRadky = radky >= 1 && radky <= 100000000 ? qint32(radky) : kDotazRadkyDefault;
    const quint32 limit = ReadDword(zulRegText(kArchiveLimitMB), kArchivLimitMBDefault);
    // The upper bound of 1048576 MB is 1024 * 1024 MB, that is 1 TB.
    m_archivLimitMB = limit >= 1 && limit <= 1048576 ? qint32(limit) : kArchivLimitMBDefault;
    m_systemDb = ReadSubString(engines, zulRegText(kSystemDB));
    return true;
}

bool CAoZulRegData::Save(bool zapisovat) const
{
    using namespace RegistryValues;
    if (!zapisovat)
        return false;
    // Both keys are opened before the first write, so failing to open either one leaves the stored
    // settings untouched.
    auto key = OpenDataKey(true);
    auto engines = OpenDataSubKey(zulRegText(kEnginesKey), true);
    if (!key || !engines)
        return false;
    bool ok = key->writeDword(zulRegText(kDatabaseProvider), quint32(m_provider));
    // Each later write is evaluated before ok, so one failure does not stop the others. A false
    // result can therefore mean that part of the values was written.
    ok = key->writeDword(zulRegText(kDatabaseExclusive), quint32(m_exclusive)) && ok;
    // The table points at the members instead of copying them, and is used only within this call.
    const std::pair<const char*, const QString*> texty[] = {
        {kDatabaseName, &m_name},         {kDatabaseDSN, &m_dsn},
        {kDatabaseServer, &m_server},     {kDatabaseUser, &m_user},
        {kDatabasePsw, &m_psw},           {kDatabaseOwner, &m_owner},
        {kDatabaseOwnerPsw, &m_ownerPsw}, {kDatabaseArchiv, &m_archiv},
        {kDatabaseBackup, &m_backup},     {kTiskoveSoubory, &m_tiskove},
        {kDatabaseCmdExp, &m_cmdExp},     {kDatabaseCmdImp, &m_cmdImp},
        {kOdbcDriverDbf, &m_driverDbf},   {kExportUMUvozovky, &m_uvozovky}};
    for (const auto& [name, text] : texty)
        ok = key->writeString(zulRegText(name), *text) && ok;
    ok = key->writeDword(zulRegText(kTisknoutBitmapy), m_bitmapy) && ok;
    ok = key->writeDword(zulRegText(kSystemDBShared), quint32(m_systemDbShared)) && ok;
    ok = key->writeDword(zulRegText(kDatabaseHRLink), m_hrLink) && ok;
    ok = engines->writeString(zulRegText(kSystemDB), m_systemDb) && ok;
    return ok;
}
