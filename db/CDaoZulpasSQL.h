#pragma once

#include "db/CDaoSqlRunner.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransactionScope.h"

#include <QHash>
#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <optional>

class CDaoDataSetSettings;
class CDaoODBCDatabase;
class CDaoZulpasDbs;

// The SQL object of an open data set: it knows the data set's settings and so the database
// kind (1 desktop engine on SQLite, 6 Oracle, 10 MS SQL Server through ODBC), owns the
// connection and its transactions, and changes the workgroup accounts. Composing statements
// (CDaoSqlComposer) and running them (CDaoSqlRunner) are the jobs of its bases, so every
// operation keeps its name on this class.
class CDaoZulpasSQL : public CDaoSqlRunner
{
public:
    CDaoZulpasSQL();
    ~CDaoZulpasSQL() override;
    CDaoZulpasSQL(const CDaoZulpasSQL&) = delete;
    CDaoZulpasSQL& operator=(const CDaoZulpasSQL&) = delete;

    // ---- connection and kinds ----
    void SetSettings(const CDaoDataSetSettings* settings) { m_settings = settings; }
    const CDaoDataSetSettings* GetSettings() const override { return m_settings; }
    // Decrypts a stored password (the document's string cipher; none for a text it cannot
    // decipher); without a decryptor the text is kept.
    void SetPasswordDecryptor(std::function<std::optional<QString>(const QString&)> decryptor);

    qint32 GetDatabaseKind() const override;
    QString GetDatabaseKindText() const;
    // The connection's database; the connection must exist.
    CDaoODBCDatabase& GetDatabase() const override;
    CDaoZulpasDbs* GetConnection() const override { return m_connection.get(); }
    // The connect text with the stored password deciphered; false (and no connect text) when
    // the password cannot be deciphered.
    bool BuildConnectString(qint32 kind, const QString& databaseName, const QString& user,
                            const QString& dsn, const QString& server,
                            const QString& encryptedPassword);
    const QString& GetConnectString() const { return m_connectString; }
    QString GetSystemDbPath() const override;
    // The plain password of a stored one (an empty one stays empty); none when it cannot be
    // deciphered.
    std::optional<QString> DecryptPassword(const QString& encrypted) const;
    bool IsInitialised() const { return m_initialised; }
    const QString& GetWatchedStatement() const { return m_watchedStatement; }
    void SetWatchedStatement(const QString& statement) { m_watchedStatement = statement; }
    qint32 GetTransactionFlag() const { return m_transakce; }
    // Changes with every begin, commit and rollback of the transaction (also to the savepoint)
    // and with the connection: while it stays the same, an open transaction has kept all that
    // this run read and wrote in it.
    qint64 GetTransactionEpoch() const { return m_epocha; }
    // The last update of a table that CDaoRowMapper::UpdateChanged ran, with the transaction
    // epoch, the database's open and the table's row writes right after it, and what its
    // caller composed it from where the caller told (empty otherwise).
    struct ZapsanyRadek
    {
        CDaoSqlText prikaz;
        qint64 epocha = -1;
        qint64 otevreni = -1;
        qint64 zapisy = -1;
        std::any zdroj;
    };
    ZapsanyRadek& PosledniZapis(const QString& tabulka) { return m_posledniZapisy[tabulka]; }

    int WatchStoredStatement();

    // ---- transactions ----
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();
    CDaoTransactionScope& GetTransScope() override { return m_scope; }
    // The savepoint of the open transaction (one at a time, see CDaoTransactionScope).
    void SetSavepoint();
    void RollbackToSavepoint();
    void ReleaseSavepoint();
    // How this data set's database speaks savepoints.
    virtual struct CDaoSavepointDialekt GetSavepointDialekt() const;
    // Asked before a database transaction begins; raising CDaoException refuses it, nothing
    // begun. Nothing here.
    virtual void CheckTransactionEntry() {}

    // ---- a write held back until someone could see it ----
    // Holds back a write of one row in the desktop kind's open transaction, which holds the
    // database's write lock (no other run reads or writes until it ends), for a caller that
    // may undo it before anyone reads it: the commit runs it first, ZapsatOdlozeny runs it
    // where the caller's readers ask, the transaction's rollback drops it, and so does a
    // rollback to a savepoint set before it was held back. The text runs as it stands, on the
    // transaction begun, untraced (the caller holds back only while no trace is open); a
    // failure, or a row count other than one, ends the program as the write would have. One
    // at a time: a second one writes the first. Gives the write's number.
    qint64 OdlozitZapis(CDaoSqlText prikaz);
    bool JeOdlozeny(qint64 cislo) const { return m_odlozeny.cislo == cislo && cislo > 0; }
    bool MaOdlozeny() const { return m_odlozeny.cislo > 0; }
    // Drops the write held back: its caller has undone it.
    void ZrusitOdlozeny() { m_odlozeny.cislo = 0; }
    void ZapsatOdlozeny()
    {
        if (MaOdlozeny())
            zapsatOdlozeny();
    }

    // ---- workgroup accounts of the desktop kind ----
    int ChangeWorkgroupPassword(int create, const QString& user, const QString& oldPassword,
                                const QString& newPassword);
    int RenameWorkgroupUser(int create, const QString& adminUser, const QString& adminPassword,
                            const QString& oldName, const QString& password,
                            const QString& newName);

protected:
    // The connection, created on the first open and deleted when the data set is closed.
    void CreateConnection();
    void DeleteConnection();
    void SetInitialised(bool initialised) { m_initialised = initialised; }

    // A failed write: the transaction is rolled back, then the fatal report ends the program;
    // a full disk raises CDaoException::kDiskFull instead, a write refused (IsRefusedWrite).
    [[noreturn]] void FailFatally(const std::exception& exception, const QString& context) override;

private:
    void rollbackQuietly();
    void zapsatOdlozeny();
    // Runs a savepoint statement; the desktop kind keeps it prepared for the next unit.
    void savepointPrikaz(const QString& text);

    std::unique_ptr<CDaoZulpasDbs> m_connection;
    const CDaoDataSetSettings* m_settings = nullptr;
    QString m_connectString;
    bool m_initialised = false;
    QString m_watchedStatement;
    qint32 m_transakce = 0;
    qint64 m_epocha = 0;
    // The write held back (OdlozitZapis): none while its number is 0. `savepoint` is the
    // number of the savepoint it was held back beneath, 0 outside one.
    struct OdlozenyZapis
    {
        CDaoSqlText prikaz;
        qint64 cislo = 0;
        qint64 savepoint = 0;
        qint64 otevreni = -1; // the database's open (CDaoODBCDatabase::GetOpenSerial)
    };
    OdlozenyZapis m_odlozeny;
    qint64 m_odlozeno = 0;   // writes held back on this object so far
    qint64 m_savepointy = 0; // savepoints set so far
    QHash<QString, ZapsanyRadek> m_posledniZapisy;
    bool m_rollbackQuietly = false;
    CDaoTransactionScope m_scope{*this};
    std::function<std::optional<QString>(const QString&)> m_decryptor;
};
