#pragma once

#include "db/CDaoSqlText.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoVariant.h"

#include <QString>
#include <functional>
#include <memory>

class COleDateTime;
class CDaoDataSetSettings;
class CDaoODBCDatabase;
class CDaoODBCQueryDef;
class CDaoODBCRecordset;
class CDaoZulpasDbs;
class QFile;

// The SQL object of an open data set: it knows the data set's settings and so the database
// kind (1 desktop engine on SQLite, 6 Oracle, 10 MS SQL Server through ODBC), owns the
// connection, composes statements in the kind's dialect, runs them inside the lazily begun
// transaction of its scopes, answers one-value queries and reports database errors.
//
// Values from outside never become SQL: texts are bound parameters ("?") of the composed
// CDaoSqlText; numbers and dates are written as literals made from their parts.
class CDaoZulpasSQL
{
public:
    CDaoZulpasSQL();
    virtual ~CDaoZulpasSQL();
    CDaoZulpasSQL(const CDaoZulpasSQL&) = delete;
    CDaoZulpasSQL& operator=(const CDaoZulpasSQL&) = delete;

    // ---- connection and kinds ----
    void SetSettings(const CDaoDataSetSettings* settings) { m_settings = settings; }
    const CDaoDataSetSettings* GetSettings() const { return m_settings; }
    // Decrypts a stored password (the document's string cipher); none keeps the text.
    void SetPasswordDecryptor(std::function<QString(const QString&)> decryptor);

    qint32 GetDatabaseKind() const;
    QString GetDatabaseKindText() const;
    // The connection's database; the connection must exist.
    CDaoODBCDatabase& GetDatabase() const;
    CDaoZulpasDbs* GetConnection() const { return m_connection.get(); }
    void BuildConnectString(qint32 kind, const QString& databaseName, const QString& user,
                            const QString& dsn, const QString& server,
                            const QString& encryptedPassword);
    const QString& GetConnectString() const { return m_connectString; }
    QString GetSystemDbPath() const;
    QString DecryptPassword(const QString& encrypted) const;
    bool IsInitialised() const { return m_initialised; }
    const QString& GetWatchedStatement() const { return m_watchedStatement; }
    void SetWatchedStatement(const QString& statement) { m_watchedStatement = statement; }
    qint32 GetTransactionFlag() const { return m_transakce; }

    // ---- dialect fragments and value literals ----
    QString GetWildcardAny() const;
    QString GetWildcardOne() const;
    QString FormatMid(const QString& expression, int start, int length) const;
    QString FormatLeft(const QString& expression, int length) const;
    QString FormatRight(const QString& expression, int length) const;
    QString FormatChoice(const QString& expression, qint32 a, const QString& resultA, qint32 b,
                         const QString& resultB, const QString& otherwise) const;
    QString FormatPaddedPart(const QString& expression, int width, int count) const;
    QString FormatPadLeft(const QString& expression, int width) const;

    // Appends the literal of the value to the statement; texts become bound parameters.
    // 1, or 0 when NULL was written.
    int FormatLiteral(CDaoSqlText& statement, const CDaoVariant& value) const;

    bool SetVariantString(CDaoVariant& variant, const QString& text) const;
    void SetVariantDatum(CDaoVariant& variant, const COleDateTime& date) const;
    void SetVariantLong(CDaoVariant& variant, qint32 value) const;
    void SetVariantShort(CDaoVariant& variant, qint16 value) const;
    void SetVariantByte(CDaoVariant& variant, quint8 value) const;
    void SetVariantDouble(CDaoVariant& variant, double value) const;

    // NULL conventions of bound recordset members.
    qint32 GetLongOrDefault(CDaoODBCRecordset& recordset, const qint32& member,
                            qint32 fallback) const;
    qint16 GetShortOrDefault(CDaoODBCRecordset& recordset, const qint16& member,
                             qint16 fallback) const;
    quint8 GetByteOrDefault(CDaoODBCRecordset& recordset, const quint8& member,
                            quint8 fallback) const;
    double GetDoubleOrDefault(CDaoODBCRecordset& recordset, const double& member,
                              double fallback) const;
    void SetLongOrNull(CDaoODBCRecordset& recordset, qint32& member, qint32 value,
                       qint32 empty) const;
    void SetShortOrNull(CDaoODBCRecordset& recordset, qint16& member, qint16 value,
                        qint16 empty) const;
    void SetByteOrNull(CDaoODBCRecordset& recordset, quint8& member, quint8 value,
                       quint8 empty) const;
    void SetDoubleOrNull(CDaoODBCRecordset& recordset, double& member, double value,
                         double empty) const;

    // Minute arrays (0 to 3599 each) as two characters per value.
    static void EncodeMinutes(QString& text, const quint16* minutes, int count);
    static void DecodeMinutes(const QString& text, quint16* minutes, int count);

    // ---- statement composer ----
    void BeginUpdate(const CDaoODBCRecordset& recordset, CDaoSqlText& statement) const;
    void BeginWhere(CDaoSqlText& statement) const;
    void BeginDelete(const CDaoODBCRecordset& recordset, CDaoSqlText& statement) const;
    void BeginCount(const CDaoODBCRecordset& recordset, CDaoSqlText& statement) const;
    void BeginSum(const CDaoODBCRecordset& recordset, CDaoSqlText& statement,
                  const QString& column) const;
    void BeginGetId(const CDaoODBCRecordset& recordset, CDaoSqlText& statement,
                    const QString& expression) const;
    void BeginInsert(const CDaoODBCRecordset& recordset, CDaoSqlText& columns,
                     CDaoSqlText& values) const;

    // Assignments: column, "=", the literal, the joiner and a blank.
    void AddSetString(CDaoSqlText& s, const QString& joiner, const QString& column,
                      const QString& value) const;
    void AddSetWord(CDaoSqlText& s, const QString& joiner, const QString& column,
                    quint16 value) const;
    void AddSetByte(CDaoSqlText& s, const QString& joiner, const QString& column,
                    quint8 value) const;
    void AddSetShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                     qint16 value) const;
    void AddSetShortOrNull(CDaoSqlText& s, const QString& joiner, const QString& column,
                           qint16 value, qint16 empty) const;
    void AddSetLong(CDaoSqlText& s, const QString& joiner, const QString& column,
                    qint32 value) const;
    void AddSetLongOrNull(CDaoSqlText& s, const QString& joiner, const QString& column,
                          qint32 value, qint32 empty) const;
    void AddSetDouble(CDaoSqlText& s, const QString& joiner, const QString& column,
                      double value) const;
    void AddSetDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                     const COleDateTime& value) const;
    void AddSetExpression(CDaoSqlText& s, const QString& joiner, const QString& column,
                          const QString& expression) const;

    // Conditions: column, the comparison and the literal (or the NULL form), the joiner and
    // a blank.
    void AddWhereString(CDaoSqlText& s, const QString& joiner, const QString& column,
                        const QString& value) const;
    void AddWhereWord(CDaoSqlText& s, const QString& joiner, const QString& column,
                      quint16 value) const;
    void AddWhereByte(CDaoSqlText& s, const QString& joiner, const QString& column,
                      quint8 value) const;
    void AddWhereShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                       qint16 value) const;
    void AddWhereShortOrNull(CDaoSqlText& s, const QString& joiner, const QString& column,
                             qint16 value, qint16 empty) const;
    void AddWhereLong(CDaoSqlText& s, const QString& joiner, const QString& column,
                      qint32 value) const;
    void AddWhereLongOrNull(CDaoSqlText& s, const QString& joiner, const QString& column,
                            qint32 value, qint32 empty) const;
    void AddWhereDouble(CDaoSqlText& s, const QString& joiner, const QString& column,
                        double value) const;
    void AddWhereDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                       const COleDateTime& value) const;
    void AddWhereDatumPlain(CDaoSqlText& s, const QString& joiner, const QString& column,
                            const COleDateTime& value) const;
    void AddWhereNotString(CDaoSqlText& s, const QString& joiner, const QString& column,
                           const QString& value) const;
    void AddWhereNotLong(CDaoSqlText& s, const QString& joiner, const QString& column,
                         qint32 value) const;
    void AddWhereMoreString(CDaoSqlText& s, const QString& joiner, const QString& column,
                            const QString& value) const;
    void AddWhereMoreShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                           qint16 value) const;
    void AddWhereMinString(CDaoSqlText& s, const QString& joiner, const QString& column,
                           const QString& value) const;
    void AddWhereMinShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                          qint16 value) const;
    void AddWhereMinDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                          const COleDateTime& value) const;
    void AddWhereLessString(CDaoSqlText& s, const QString& joiner, const QString& column,
                            const QString& value) const;
    void AddWhereLessShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                           qint16 value) const;
    void AddWhereLessDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                           const COleDateTime& value) const;
    void AddWhereMaxShort(CDaoSqlText& s, const QString& joiner, const QString& column,
                          qint16 value) const;
    void AddWhereMaxDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                          const COleDateTime& value) const;
    void AddWhereBetweenLong(CDaoSqlText& s, const QString& joiner, const QString& column,
                             qint32 first, qint32 second) const;
    void AddWhereBetweenDatum(CDaoSqlText& s, const QString& joiner, const QString& column,
                              const COleDateTime& first, const COleDateTime& second) const;

    // Inserts: the literal, the joiner and a blank to the values; the column and "," to the
    // columns.
    void AddInsertString(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                         const QString& column, const QString& value) const;
    void AddInsertWord(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                       const QString& column, quint16 value) const;
    void AddInsertByte(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                       const QString& column, quint8 value) const;
    void AddInsertShort(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                        const QString& column, qint16 value) const;
    void AddInsertShortOrNull(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                              const QString& column, qint16 value, qint16 empty) const;
    void AddInsertLong(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                       const QString& column, qint32 value) const;
    void AddInsertLongOrNull(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                             const QString& column, qint32 value, qint32 empty) const;
    void AddInsertDouble(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                         const QString& column, double value) const;
    void AddInsertDatum(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                        const QString& column, const COleDateTime& value) const;
    void AddInsertExpression(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                             const QString& column, const QString& expression) const;

    void FinishInsert(CDaoSqlText& result, const CDaoSqlText& columns,
                      const CDaoSqlText& values) const;
    // Trailing blanks and semicolons off, ";" on kinds 10 and 1 (kind 1 only when
    // `serverSemicolon` is false), the hook, brackets off and three blanks on.
    void PrepareStatement(CDaoSqlText& statement, bool serverSemicolon = true) const;
    virtual void OnStatement(CDaoSqlText& statement) const;

    // ---- execution ----
    void RunSQL(CDaoSqlText& statement);
    void ExecuteSQL(CDaoSqlText& statement);
    void RunSQLDirect(CDaoSqlText& statement);
    void ExecuteSQLDirect(CDaoSqlText& statement);
    void RunSQLUntraced(CDaoSqlText& statement);
    void ExecuteStatement(const CDaoSqlText& statement);
    void ExecuteInsert(const CDaoSqlText& columns, const CDaoSqlText& values);
    bool TryExecuteInsert(const CDaoSqlText& columns, const CDaoSqlText& values);
    void ExecuteInsertRaw(const CDaoSqlText& columns, const CDaoSqlText& values);
    bool UpdateRecord(CDaoODBCRecordset& recordset);
    bool DeleteRecord(CDaoODBCRecordset& recordset);
    int ExecuteBlock(const CDaoSqlText& text, bool begin);

    // One-value queries.
    qint32 CountRecords(const CDaoSqlText& text, bool fatal);
    qint32 CountRecordsOn(const CDaoSqlText& text, bool fatal, CDaoODBCRecordset& recordset);
    // 64-bit: a sum over the rows of a firm's employees, months or years exceeds 32 bits.
    qint64 GetSum(const CDaoSqlText& text, const QString& column,
                  CDaoODBCRecordset* recordset = nullptr);
    qint32 QueryId(const CDaoSqlText& text, CDaoODBCRecordset* recordset = nullptr);
    COleDateTime GetMaxDatum(const CDaoSqlText& text, CDaoODBCRecordset* recordset = nullptr);
    COleDateTime GetMinDatum(const CDaoSqlText& text, CDaoODBCRecordset* recordset = nullptr);

    // Stored procedures (server kinds).
    bool ExistsProcedure(const QString& package, const QString& procedure);
    qint32 CallFunction(const QString& procedure, bool begin);
    void CallProcedure(const QString& procedure, bool begin);
    QString CallFunctionText(const QString& procedure, bool begin);
    void CallProcedure2(const QString& procedure, QString& first, QString& second, bool begin);
    void CallProcedure3(const QString& procedure, QString& first, QString& second, QString& third,
                        bool begin);
    qint32 ExecuteOdbcStatement(const QString& call);
    QString ExecuteOdbcText(const QString& call);
    void ExecuteOdbcText2(const QString& call, QString& first, QString& second);
    void ExecuteOdbcText3(const QString& call, QString& first, QString& second, QString& third);

    // Opening recordsets by kind; each closes the recordset first.
    void OpenDynaset(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef = nullptr);
    void OpenRecordset(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef = nullptr);
    void OpenSnapshot(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef = nullptr);

    // Statement trace beside the workgroup file (beside the database file when there is none).
    void OpenTrace(const QString& fileName, bool newFile);
    void WriteTrace(const QString& text);
    void CloseTrace();
    bool IsTraceOpen() const { return m_trace != nullptr; }

    int WatchStatement(QString& statement);
    int WatchStoredStatement();
    void BeforeBatch() {}
    qint32 GetNextSequenceValue(CDaoODBCRecordset& recordset);

    // ---- transactions ----
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();
    CDaoTransactionScope& GetTransScope() { return m_scope; }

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

    // A failed write: the transaction is rolled back, then the fatal report ends the program.
    [[noreturn]] void FailFatally(const std::exception& exception, const QString& context);

private:
    void appendLiteral(CDaoSqlText& s, const CDaoVariant& value, int* result = nullptr) const;
    void addCondition(CDaoSqlText& s, const QString& joiner, const QString& column,
                      const QString& comparison, const CDaoVariant& value, const QString& nullForm,
                      bool dateValue) const;
    void addAssignment(CDaoSqlText& s, const QString& joiner, const QString& column,
                       const CDaoVariant& value) const;
    static void checkWidth(CDaoSqlText& s, const QString& column, const QString& value);
    void addInsert(CDaoSqlText& columns, CDaoSqlText& values, const QString& joiner,
                   const QString& column, const CDaoVariant& value) const;
    void execute(CDaoSqlText& statement, bool direct);
    void rollbackQuietly();
    QString dateLiteral(const CDaoVariant& value, bool& isNull) const;
    qint32 queryLong(const CDaoSqlText& text, const QString& column, CDaoODBCRecordset* recordset);
    qint64 queryInt64(const CDaoSqlText& text, const QString& column, CDaoODBCRecordset* recordset);
    qint32 countRecords(const CDaoSqlText& text, bool fatal, CDaoODBCRecordset* recordset);
    COleDateTime queryDate(const CDaoSqlText& text, const QString& column,
                           CDaoODBCRecordset* recordset);
    void openByKind(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef, int type);
    qint32 callOdbc(const QString& call, int textOutputs, QString* texts[3]);

    std::unique_ptr<CDaoZulpasDbs> m_connection;
    const CDaoDataSetSettings* m_settings = nullptr;
    std::unique_ptr<QFile> m_trace;
    QString m_connectString;
    bool m_initialised = false;
    QString m_watchedStatement;
    qint32 m_transakce = 0;
    bool m_rollbackQuietly = false;
    CDaoTransactionScope m_scope{*this};
    std::function<QString(const QString&)> m_decryptor;
};

// The kind-independent text of a value (upgrade steps): NULL, quoted dates and currency,
// texts as they are, TRUE or FALSE, numbers.
void FormatVariantText(QString& text, const CDaoVariant& value);
