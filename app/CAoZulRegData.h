#pragma once

#include "common/CAoAppRegData.h"
#include "db/CDaoDataSetSettings.h"

#include <QString>

// The settings of one registered data set: how to connect to its database, where its archives,
// backups and print files go and a few options of its exports. Read from the data set's key
// in the machine settings; the passwords stay in their enciphered form.
class CAoZulRegData : public CAoAppRegData, public CDaoDataSetSettings
{
public:
    explicit CAoZulRegData(const QString& appNazev);

    // Reads every value (the defaults for missing ones) when the data key and its "Engines"
    // sub-key exist; false otherwise, and the values keep their defaults.
    bool Load();
    // Writes every value, only when `zapisovat` (the document may write the registry) is set;
    // false when nothing could be written.
    bool Save(bool zapisovat) const;

    qint32 GetDatabaseProvider() const override { return m_provider; }
    qint32 GetDatabaseExclusive() const override { return m_exclusive; }
    QString GetDatabaseName() const override { return m_name; }
    QString GetDatabaseDSN() const override { return m_dsn; }
    QString GetDatabaseServer() const override { return m_server; }
    QString GetDatabaseUser() const override { return m_user; }
    QString GetDatabasePsw() const override { return m_psw; }
    QString GetDatabaseOwner() const override { return m_owner; }
    QString GetDatabaseOwnerPsw() const override { return m_ownerPsw; }
    QString GetSystemDB() const override { return m_systemDb; }
    QString GetCestaKlice() const override { return CAoAppRegData::GetCestaKlice(); }
    qint32 GetDavkaVyuctovani() const override { return m_davkaVyuctovani; }
    qint32 GetDotazRadky() const override { return m_dotazRadky; }
    qint32 GetArchivLimitMB() const override { return m_archivLimitMB; }

    QString GetDatabaseArchiv() const { return m_archiv; }
    QString GetDatabaseBackup() const { return m_backup; }
    // Ends with a backslash.
    QString GetTiskoveSoubory() const { return m_tiskove; }
    QString GetDatabaseCmdExp() const { return m_cmdExp; }
    QString GetDatabaseCmdImp() const { return m_cmdImp; }
    QString GetOdbcDriverDbf() const { return m_driverDbf; }
    QString GetExportUMUvozovky() const { return m_uvozovky; }
    QString GetSchemaHostCSSZ() const { return m_hostCssz; }
    QString GetSchemaHostMF() const { return m_hostMf; }
    QString GetSchemaHostISPV() const { return m_hostIspv; }
    bool IsTisknoutBitmapy() const { return m_bitmapy != 0; }
    qint32 GetSystemDBShared() const { return m_systemDbShared; }
    // The HR-link mode of the data set; 0 until read.
    quint32 GetHRLink() const { return m_hrLink; }

    void SetDatabaseProvider(qint32 kind) { m_provider = kind; }
    void SetDatabaseExclusive(qint32 exclusive) { m_exclusive = exclusive; }
    void SetDatabaseName(const QString& name) { m_name = name; }
    void SetDatabaseDSN(const QString& dsn) { m_dsn = dsn; }
    void SetDatabaseServer(const QString& server) { m_server = server; }
    void SetDatabaseUser(const QString& user) { m_user = user; }
    void SetDatabasePsw(const QString& encrypted) { m_psw = encrypted; }
    void SetDatabaseOwner(const QString& owner) { m_owner = owner; }
    void SetDatabaseOwnerPsw(const QString& encrypted) { m_ownerPsw = encrypted; }
    void SetSystemDB(const QString& path) { m_systemDb = path; }
    void SetDatabaseArchiv(const QString& folder) { m_archiv = folder; }
    void SetDatabaseBackup(const QString& folder) { m_backup = folder; }
    void SetTiskoveSoubory(const QString& folder);

private:
    void setDefaults();

    qint32 m_provider = 1;
    qint32 m_exclusive = 1;
    QString m_name, m_dsn, m_server, m_user, m_psw, m_owner, m_ownerPsw, m_systemDb;
    QString m_archiv, m_backup, m_tiskove, m_cmdExp, m_cmdImp, m_driverDbf, m_uvozovky;
    QString m_hostCssz;
    QString m_hostMf;
    QString m_hostIspv;
    quint32 m_bitmapy = 0;
    qint32 m_systemDbShared = -1;
    quint32 m_hrLink = 0;
    qint32 m_davkaVyuctovani = kDavkaVyuctovaniDefault;
    qint32 m_archivLimitMB = kArchivLimitMBDefault;
    qint32 m_dotazRadky = kDotazRadkyDefault;
};
