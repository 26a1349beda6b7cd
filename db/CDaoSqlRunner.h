#pragma once

#include "db/CDaoSqlComposer.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <exception>
#include <memory>

class CDaoDataSetSettings;
class CDaoODBCDatabase;
class CDaoODBCQueryDef;
class CDaoTransactionScope;
class CDaoZulpasDbs;
class QFile;

// Runs composed statements on the open connection inside the lazily begun transaction of its
// scopes, answers one-value queries, calls server procedures, opens recordsets by kind and
// keeps the statement trace. The connection, its settings and its transactions belong to the
// SQL object that derives from it.
class CDaoSqlRunner : public CDaoSqlComposer
{
public:
    ~CDaoSqlRunner() override;

    // The connection's database; the connection must exist.
    virtual CDaoODBCDatabase& GetDatabase() const = 0;
    virtual CDaoZulpasDbs* GetConnection() const = 0;
    virtual const CDaoDataSetSettings* GetSettings() const = 0;
    virtual QString GetSystemDbPath() const = 0;
    virtual CDaoTransactionScope& GetTransScope() = 0;

    // ---- execution ----
    void RunSQL(CDaoSqlText& statement);
    void ExecuteSQL(CDaoSqlText& statement);
    // ExecuteSQL of a text the desktop kind runs as it stands (no brackets, one closing
    // semicolon and the three spaces preparing leaves after it): preparing it would give the same
    // text, so it is not looked up or copied again. Any other text, or another kind, is prepared
    // as ExecuteSQL prepares it.
    void ExecuteSQLHotovy(CDaoSqlText& statement);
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
    void BeforeBatch() {}
    qint32 GetNextSequenceValue(CDaoODBCRecordset& recordset);

protected:
    CDaoSqlRunner();

    // A failed write: the transaction is rolled back, then the fatal report ends the program;
    // a full disk raises CDaoException::kDiskFull instead, a write refused (IsRefusedWrite).
    [[noreturn]] virtual void FailFatally(const std::exception& exception,
                                          const QString& context) = 0;
    // Runs a text the desktop kind runs as it stands on the transaction begun already, untraced,
    // where it must change `radku` rows; a failure, or another count, ends the program as
    // ExecuteSQL's failure does.
    void RunInTransaction(CDaoSqlText& statement, int radku);

private:
    // FailFatally for the runner's own callers, which return nothing after it.
    [[noreturn]] void failFatally(const std::exception& exception, const QString& context);
    void execute(CDaoSqlText& statement, bool direct);
    qint32 queryLong(const CDaoSqlText& text, const QString& column, CDaoODBCRecordset* recordset);
    qint64 queryInt64(const CDaoSqlText& text, const QString& column, CDaoODBCRecordset* recordset);
    qint32 countRecords(const CDaoSqlText& text, bool fatal, CDaoODBCRecordset* recordset);
    // A count whose first column is the count, read from its first row alone on the desktop
    // kind, as queryLong reads it; false where queryLong has to read it.
    bool pocetPrimo(const CDaoSqlText& query, qint32& pocet);
    COleDateTime queryDate(const CDaoSqlText& text, const QString& column,
                           CDaoODBCRecordset* recordset);
    void openByKind(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef, int type);
    qint32 callOdbc(const QString& call, int textOutputs, QString* texts[3]);

    std::unique_ptr<QFile> m_trace;
};
