/*
 * Runs SQL text and recordset changes against a database whose kind number picks the call: 6 and
 * 10 work over the connection, 1 through the desktop engine's own calls. A typical write prepares
 * its text, begins the transaction, passes the checks in execute() and is then written to the
 * trace. One-value reads open a recordset, take one column of the first row and close it again.
 * The entry points differ mainly in what a CDaoException does: it passes to the caller, is
 * reported and becomes false or 0, or ends the program through failFatally. The transaction scope
 * and the optional trace file are shared by these paths.
 */
#include "db/CDaoSqlRunner.h"

#include "common/Datum.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoErrorHandler.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoZulpasDbs.h"
#include "db/DaoErrorReport.h"
#include "db/OdbcApi.h"
#include "db/TextWidthRule.h"
#include "platform/COleDateTime.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1String>
#include <QStringView>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

using platform::formatPrintf;

} // namespace

CDaoSqlRunner::CDaoSqlRunner() = default;

CDaoSqlRunner::~CDaoSqlRunner() = default;

// Must never come back: callers that return a value, such as GetSum and QueryId, have no return
// after the catch that calls this.
void CDaoSqlRunner::failFatally(const std::exception& exception, const QString& context)
{
    FailFatally(exception, context);
    std::terminate(); // not reached: the fatal report ends the program
}

// ---- execution ----

namespace {

constexpr qint32 kNoCondition = 3075;

// An UPDATE or DELETE changes the rows its condition selects; without one it would change
// the whole table, which no write of the program means to do.
void requireCondition(const CDaoSqlText& statement)
{
    // Trimmed, so that leading blanks cannot hide the verb. A statement starting with another
    // verb, such as INSERT, passes unchecked.
    const QString text = statement.text().trimmed();
    if (!text.startsWith(QLatin1String("UPDATE "), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("DELETE "), Qt::CaseInsensitive))
        return;
    // What follows the first " WHERE " in any letter case must be more than ";" and blanks.
    // The composer writes it in capitals, found far quicker: when something follows such a
    // one, it follows the first of any case too.
    const auto condition = [&text](qsizetype where) {
        // 7 is the length of " WHERE ". For "DELETE FROM t WHERE ;" the word is found at 13, the
        // rest from 20 on is ";", and stripping leaves nothing, so the statement is refused. A
        // search that found nothing gives -1 and counts as an empty condition.
        QStringView rest = where < 0 ? QStringView() : QStringView(text).sliced(where + 7);
        while (rest.endsWith(u';') || rest.endsWith(u' '))
            rest.chop(1);
        return rest.trimmed();
    };
    if (!condition(text.indexOf(QLatin1String(" WHERE "))).isEmpty())
        return;
    // Reached when the search for capitals gave no condition. "delete from t where id=1" passes
    // here; a statement without the word in any case throws before anything is sent to the
    // database.
    if (condition(text.indexOf(QLatin1String(" WHERE "), 0, Qt::CaseInsensitive)).isEmpty())
        throw CDaoException(kNoCondition, QStringLiteral("Statement"),
                            QStringLiteral("The statement has no condition and would change "
                                           "every row of the table; it was not run."));
}

} // namespace

// The common last step of the text writes. It neither prepares the text nor begins a transaction
// nor writes the trace; the callers do that in their own order. The direct flag makes a difference
// for kind 6 alone.
void CDaoSqlRunner::execute(CDaoSqlText& statement, bool direct)
{
    // A text that carries a refusal is stopped first, so it never reaches the database.
    if (!statement.refusal().isEmpty())
        throw TextTooLong(statement.writeTable(), statement.refusal());
    requireCondition(statement);
    CDaoODBCDatabase& database = GetDatabase();
    switch (GetDatabaseKind()) {
    case 6:
        if (!direct) {
            database.ExecuteOnConnection(statement, CDaoODBCDatabase::dbExecDirect);
        } else if (statement.values().isEmpty()) {
            // This call takes the bare text and has no place for values, hence the test that none
            // are bound.
            database.ExecuteDirect(statement.text());
        } else {
            // Bound values need the driver's parameters; a failure is shown and passed over.
            try {
                database.ExecuteOnConnection(statement, CDaoODBCDatabase::dbExecDirect);
            } catch (const CDaoException& exception) {
                // Control returns normally from here, so ExecuteSQLDirect does not end the program
                // for this failure, as it does for an exception that leaves execute().
                ReportDaoError(exception, nullptr, nullptr, 0, statement.text());
            }
        }
        break;
    case 10:
        database.ExecuteOnConnection(statement, CDaoODBCDatabase::dbExecDirect);
        break;
    case 1:
        database.Execute(statement, CDaoODBCDatabase::dbFailOnError);
        break;
    default:
        break;
    }
}

// Errors pass to the caller. Preparing comes first, so the text that runs and the text in the
// trace are both the prepared one, and an exception while preparing begins no transaction.
void CDaoSqlRunner::RunSQL(CDaoSqlText& statement)
{
    PrepareStatement(statement);
    GetTransScope().BeginTrans();
    execute(statement, false);
    // Written after the run: a statement whose execution threw leaves no line in the trace.
    WriteTrace(statement.text());
}

// RunSQL changes the caller's statement in place, so the fatal report shows the text as far as it
// was prepared, not as it was passed in.
void CDaoSqlRunner::ExecuteSQL(CDaoSqlText& statement)
{
    try {
        RunSQL(statement);
    } catch (const CDaoException& exception) {
        failFatally(exception, statement.text());
    }
}

// Skips PrepareStatement for a text that already has its prepared form, as when one statement is
// run repeatedly. A text that fails the test below takes the full path of ExecuteSQL.
void CDaoSqlRunner::ExecuteSQLHotovy(CDaoSqlText& statement)
{
    // The end PrepareStatement gives the desktop kind's text: one semicolon, and the three
    // spaces the brackets' stripping leaves after it.
    constexpr QStringView kKonec = u";   ";
    const QString& text = statement.text();
    // Index of the character just before the end mark. "DELETE FROM t WHERE a=1;   " has 27
    // characters, so pred is 22, the "1". A text of four characters or fewer gives a negative
    // index, which the test below must rule out before it reads text[pred].
    const qsizetype pred = text.size() - kKonec.size() - 1;
    // The form holds for kind 1 alone. A blank or a second semicolon before the end mark, or a
    // bracket anywhere, means the text is not in the form that preparing leaves, so it has to be
    // prepared.
    const bool hotovy = GetDatabaseKind() == 1 && pred >= 0 && text.endsWith(kKonec) &&
                        text[pred] != u' ' && text[pred] != u';' && !text.contains(u'[') &&
                        !text.contains(u']');
    if (!hotovy) {
        ExecuteSQL(statement);
        return;
    }
    try {
        GetTransScope().BeginTrans();
        execute(statement, false);
        WriteTrace(statement.text());
    } catch (const CDaoException& exception) {
        failFatally(exception, statement.text());
    }
}

// For a statement already prepared, inside a transaction the caller has begun: neither is done
// here, and no trace is written. radku is the number of rows the write must change; any other
// number is fatal.
void CDaoSqlRunner::RunInTransaction(CDaoSqlText& statement, int radku)
{
    try {
        execute(statement, false);
        // The count belongs to the last statement run, so it is read before anything else uses the
        // database. If radku is 1 and the condition no longer matches its row, the count is 0 and
        // kRowChanged goes to the catch below.
        if (GetDatabase().GetRecordsAffected() != radku)
            throw CDaoException(CDaoException::kRowChanged, QStringLiteral("Statement"),
                                QStringLiteral("The write changed %1 rows, not %2.")
                                    .arg(GetDatabase().GetRecordsAffected())
                                    .arg(radku));
    } catch (const CDaoException& exception) {
        failFatally(exception, statement.text());
    }
}

// Has the same order as RunSQL, but passes direct as true, which for kind 6 chooses the direct
// call or, with bound values, reports a failure instead of throwing it.
void CDaoSqlRunner::RunSQLDirect(CDaoSqlText& statement)
{
    PrepareStatement(statement);
    GetTransScope().BeginTrans();
    execute(statement, true);
    WriteTrace(statement.text());
}

void CDaoSqlRunner::ExecuteSQLDirect(CDaoSqlText& statement)
{
    try {
        RunSQLDirect(statement);
    } catch (const CDaoException& exception) {
        failFatally(exception, statement.text());
    }
}

// Like RunSQL, but the statement is not written to the trace here. Errors pass to the caller.
void CDaoSqlRunner::RunSQLUntraced(CDaoSqlText& statement)
{
    PrepareStatement(statement, false);
    GetTransScope().BeginTrans();
    execute(statement, false);
}

// Takes a finished text and does not prepare it; the insert methods below pass what FinishInsert
// composed.
void CDaoSqlRunner::ExecuteStatement(const CDaoSqlText& statement)
{
    GetTransScope().BeginTrans();
    // execute() wants a statement it may change, so the caller's constant one is copied.
    CDaoSqlText prepared = statement;
    execute(prepared, false);
    WriteTrace(prepared.text());
}

// The three insert methods compose and run alike and differ in a failed run: this one ends the
// program, TryExecuteInsert reports and returns false, and ExecuteInsertRaw lets the exception
// through. The statement is declared outside the try so that the report can show its text.
void CDaoSqlRunner::ExecuteInsert(const CDaoSqlText& columns, const CDaoSqlText& values)
{
    CDaoSqlText statement;
    FinishInsert(statement, columns, values);
    try {
        ExecuteStatement(statement);
    } catch (const CDaoException& exception) {
        failFatally(exception, statement.text());
    }
}

bool CDaoSqlRunner::TryExecuteInsert(const CDaoSqlText& columns, const CDaoSqlText& values)
{
    CDaoSqlText statement;
    FinishInsert(statement, columns, values);
    try {
        ExecuteStatement(statement);
        return true;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, statement.text());
        return false;
    }
}

void CDaoSqlRunner::ExecuteInsertRaw(const CDaoSqlText& columns, const CDaoSqlText& values)
{
    CDaoSqlText statement;
    FinishInsert(statement, columns, values);
    ExecuteStatement(statement);
}

bool CDaoSqlRunner::UpdateRecord(CDaoODBCRecordset& recordset)
{
    try {
        GetTransScope().BeginTrans();
        recordset.Update();
        return true;
    } catch (const CDaoException& exception) {
        // Drops the pending edit or new row, so that the recordset is not left in the middle of
        // the failed change. DeleteRecord has no such edit to drop.
        recordset.CancelUpdate();
        ReportDaoError(exception, nullptr, nullptr, 0, recordset.GetDefaultSQL());
        return false;
    }
}

bool CDaoSqlRunner::DeleteRecord(CDaoODBCRecordset& recordset)
{
    try {
        GetTransScope().BeginTrans();
        recordset.Delete();
        return true;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, recordset.GetDefaultSQL());
        return false;
    }
}

// Returns 1 when the block ran. 0 means either a kind without blocks, with no message, or a
// failure that has been reported. The block bypasses execute() and the trace; pass begin as false
// when the transaction is already begun.
int CDaoSqlRunner::ExecuteBlock(const CDaoSqlText& text, bool begin)
{
    const qint32 kind = GetDatabaseKind();
    if (kind != 6 && kind != 10)
        return 0; // server blocks exist on the server kinds only
    CDaoSqlText block;
    if (kind == 6) {
        // Kind 6 needs the frame: "p(1)" becomes "begin p(1); end;". The text therefore comes
        // without its final semicolon. Kind 10 runs the text as given.
        block = CDaoSqlText(QStringLiteral("begin "));
        block += text;
        block += QStringLiteral("; end;");
    } else {
        block = text;
    }
    try {
        if (begin)
            GetTransScope().BeginTrans();
        GetDatabase().ExecuteOnConnection(block, CDaoODBCDatabase::dbExecDirect);
        return 1;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, text.text());
        return 0;
    }
}

// ---- one-value queries ----

qint32 CDaoSqlRunner::queryLong(const CDaoSqlText& text, const QString& column,
                                CDaoODBCRecordset* recordset)
{
    // A recordset of its own is built just when the caller lends none, and it lives until the
    // return. A lent one is closed before the query, losing whatever it had open, and is handed
    // back closed.
    std::optional<CDaoODBCRecordset> own;
    CDaoODBCRecordset& query = recordset ? *recordset : own.emplace(&GetDatabase());
    query.Close();
    query.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, text, 0);
    // Stays 0 when the query gives no row, so a caller cannot tell that from a stored 0.
    qint32 value = 0;
    if (!query.IsEOF())
        query.GetFieldLong(column, value);
    query.Close();
    return value;
}

qint64 CDaoSqlRunner::queryInt64(const CDaoSqlText& text, const QString& column,
                                 CDaoODBCRecordset* recordset)
{
    // The same steps as queryLong with a 64-bit result, so that a sum above 2147483647 still fits.
    std::optional<CDaoODBCRecordset> own;
    CDaoODBCRecordset& query = recordset ? *recordset : own.emplace(&GetDatabase());
    query.Close();
    query.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, text, 0);
    qint64 value = 0;
    if (!query.IsEOF())
        query.GetFieldInt64(column, value);
    query.Close();
    return value;
}

COleDateTime CDaoSqlRunner::queryDate(const CDaoSqlText& text, const QString& column,
                                      CDaoODBCRecordset* recordset)
{
    std::optional<CDaoODBCRecordset> own;
    CDaoODBCRecordset& query = recordset ? *recordset : own.emplace(&GetDatabase());
    query.Close();
    query.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, text, 0);
    // With no row the result is the null date, not a zero or the current day.
    COleDateTime value = InitDatumNull();
    if (!query.IsEOF())
        query.GetFieldDatum(column, value);
    query.Close();
    return value;
}

namespace {

const QString kPocetHlava = QStringLiteral("SELECT COUNT(*) as pocet ");

} // namespace

// Counts without a recordset. False means that no usable count was obtained and pocet must be
// ignored; countRecords then asks again through queryLong.
bool CDaoSqlRunner::pocetPrimo(const CDaoSqlText& query, qint32& pocet)
{
    CDaoODBCDatabase& databaze = GetDatabase();
    // The value is read by position, so the text must start with exactly the head that puts the
    // count in column 0. A select written differently goes through the recordset, which finds the
    // column by its name.
    if (databaze.GetDatabaseKind() != 1 || !databaze.IsOpen() || databaze.GetZdrojRadku() ||
        !query.text().startsWith(kPocetHlava))
        return false;
    // No row gives 0, as a recordset at its end does.
    pocet = 0;
    bool cele = true;
    databaze.RunReadRows(
        query,
        [&](const CDaoRadekSelectu& radek) {
            qint64 cislo = 0;
            // A count must be whole and fit 32 bits. 2147483648 does not, so cele becomes false
            // and the narrowed number stored below is discarded by the caller.
            cele = radek.CeleCislo(0, cislo) && cislo >= std::numeric_limits<qint32>::min() &&
                   cislo <= std::numeric_limits<qint32>::max();
            pocet = qint32(cislo);
        },
        true);
    return cele;
}

// Takes a whole select, which should name its count pocet, or just the part from FROM on: "FROM t
// WHERE a=1" becomes "SELECT COUNT(*) as pocet FROM t WHERE a=1". With fatal false an error gives
// 0, the same as no rows.
qint32 CDaoSqlRunner::countRecords(const CDaoSqlText& text, bool fatal,
                                   CDaoODBCRecordset* recordset)
{
    CDaoSqlText query = text;
    if (!text.text().contains(QLatin1String("SELECT"))) {
        query = CDaoSqlText(kPocetHlava);
        query += text;
    }
    try {
        // The count of a select of its own is its first column's value.
        if (qint32 pocet = 0; !recordset && pocetPrimo(query, pocet))
            return pocet;
        // Used for a lent recordset and whenever the direct count declined.
        return queryLong(query, QStringLiteral("pocet"), recordset);
    } catch (const CDaoException& exception) {
        if (fatal)
            failFatally(exception, query.text());
        return 0;
    }
}

qint32 CDaoSqlRunner::CountRecords(const CDaoSqlText& text, bool fatal)
{
    return countRecords(text, fatal, nullptr);
}

qint32 CDaoSqlRunner::CountRecordsOn(const CDaoSqlText& text, bool fatal,
                                     CDaoODBCRecordset& recordset)
{
    return countRecords(text, fatal, &recordset);
}

// The column name matters just for a text without SELECT: "castka" with "FROM t" gives "SELECT
// SUM(castka) as celkem FROM t". A whole select must itself name its result celkem.
qint64 CDaoSqlRunner::GetSum(const CDaoSqlText& text, const QString& column,
                             CDaoODBCRecordset* recordset)
{
    CDaoSqlText query = text;
    if (!text.text().contains(QLatin1String("SELECT"))) {
        query =
            CDaoSqlText(QStringLiteral("SELECT SUM(") + column + QStringLiteral(") as celkem "));
        query += text;
    }
    try {
        return queryInt64(query, QStringLiteral("celkem"), recordset);
    } catch (const CDaoException& exception) {
        failFatally(exception, query.text());
    }
}

// The select must name its column GetId. No row gives 0; a database error ends the program.
qint32 CDaoSqlRunner::QueryId(const CDaoSqlText& text, CDaoODBCRecordset* recordset)
{
    try {
        return queryLong(text, QStringLiteral("GetId"), recordset);
    } catch (const CDaoException& exception) {
        failFatally(exception, text.text());
    }
}

// The select must name its column MaxDatum, as GetMinDatum needs MinDatum.
COleDateTime CDaoSqlRunner::GetMaxDatum(const CDaoSqlText& text, CDaoODBCRecordset* recordset)
{
    try {
        return queryDate(text, QStringLiteral("MaxDatum"), recordset);
    } catch (const CDaoException& exception) {
        failFatally(exception, text.text());
    }
}

COleDateTime CDaoSqlRunner::GetMinDatum(const CDaoSqlText& text, CDaoODBCRecordset* recordset)
{
    try {
        return queryDate(text, QStringLiteral("MinDatum"), recordset);
    } catch (const CDaoException& exception) {
        failFatally(exception, text.text());
    }
}

// ---- stored procedures ----

bool CDaoSqlRunner::ExistsProcedure(const QString& package, const QString& procedure)
{
    const qint32 kind = GetDatabaseKind();
    CDaoSqlText query;
    // In this catalogue view object_name holds the package and procedure_name the procedure inside
    // it. The first condition carries the AND and the last one blanks, so the AND stands between
    // the two.
    if (kind == 6) {
        query = CDaoSqlText(
            QStringLiteral("SELECT count(procedure_name) AS pocet FROM all_procedures WHERE "));
        AddWhereString(query, QStringLiteral(" AND "), QStringLiteral("object_name"), package);
        AddWhereString(query, QStringLiteral("     "), QStringLiteral("procedure_name"), procedure);
    } else if (kind == 10) {
        // This kind is asked by procedure name alone; package is not used.
        query = CDaoSqlText(
            QStringLiteral("SELECT count(name) AS pocet FROM [sys].[procedures] WHERE "));
        AddWhereString(query, QStringLiteral("     "), QStringLiteral("name"), procedure);
    } else {
        return false;
    }
    // A failed query counts as "does not exist": CountRecords turns a CDaoException into 0, and
    // the catch here covers other standard exceptions.
    try {
        return CountRecords(query, false) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// With textOutputs 0 the first parameter is a whole number, which is returned. With 1 to 3 the
// parameters are texts, and texts must hold that many valid pointers; the return value is then 0.
qint32 CDaoSqlRunner::callOdbc(const QString& call, int textOutputs, QString* texts[3])
{
    const OdbcApi* odbc = OdbcApi::get();
    void* connection = GetConnection() ? GetDatabase().GetOdbcHandle() : nullptr;
    const QString context = QStringLiteral("ODBC SQLExecDirect");
    if (!odbc || !connection) {
        CheckOdbcResult(SQL_HANDLE_DBC, connection, SQL_INVALID_HANDLE, nullptr, nullptr, 0,
                        context);
        return 0;
    }
    SQLHANDLE statement = SQL_NULL_HANDLE;
    SQLRETURN result = odbc->AllocHandle(SQL_HANDLE_STMT, connection, &statement);
    if (!OdbcSucceeded(result)) {
        // No statement handle exists yet, so the error is looked up on the connection.
        CheckOdbcResult(SQL_HANDLE_DBC, connection, result, nullptr, nullptr, 0, context);
        return 0;
    }
    // The driver keeps the addresses of these variables from BindParameter and reads or fills them
    // during ExecDirect, so they must outlive that call.
    SQLINTEGER value = 0;
    SQLLEN valueIndicator = SQL_NTS;
    char buffers[3][256] = {};
    SQLLEN indicators[3] = {SQL_NTS, SQL_NTS, SQL_NTS};
    if (textOutputs == 0) {
        odbc->BindParameter(statement, 1, SQL_PARAM_INPUT_OUTPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                            &value, 0, &valueIndicator);
    } else {
        for (int i = 0; i < textOutputs; ++i)
            odbc->BindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_OUTPUT, SQL_C_CHAR,
                                SQL_VARCHAR, 0, 0, buffers[i], sizeof buffers[i], &indicators[i]);
    }
    // Kept in a named array because ExecDirect takes a writable pointer; its closing zero byte is
    // what SQL_NTS relies on.
    QByteArray text = call.toUtf8();
    result = odbc->ExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    // Must come before FreeHandle, since the diagnostics are read from the statement handle.
    CheckOdbcResult(SQL_HANDLE_STMT, statement, result, nullptr, nullptr, 0, context);
    for (int i = 0; i < textOutputs; ++i) {
        // The indicator gives the full length even when the value was cut: 300 is limited to 255,
        // the 256-byte buffer less its closing zero. An empty or NULL value, or an indicator left
        // at its negative start, leaves the caller's string as it was.
        if (OdbcSucceeded(result) && indicators[i] > 0)
            *texts[i] = QString::fromUtf8(buffers[i], qMin<SQLLEN>(indicators[i], 255));
    }
    odbc->FreeHandle(SQL_HANDLE_STMT, statement);
    return value;
}

qint32 CDaoSqlRunner::ExecuteOdbcStatement(const QString& call)
{
    return callOdbc(call, 0, nullptr);
}

QString CDaoSqlRunner::ExecuteOdbcText(const QString& call)
{
    QString first;
    QString* texts[3] = {&first, nullptr, nullptr};
    callOdbc(call, 1, texts);
    return first;
}

void CDaoSqlRunner::ExecuteOdbcText2(const QString& call, QString& first, QString& second)
{
    QString* texts[3] = {&first, &second, nullptr};
    callOdbc(call, 2, texts);
}

void CDaoSqlRunner::ExecuteOdbcText3(const QString& call, QString& first, QString& second,
                                     QString& third)
{
    QString* texts[3] = {&first, &second, &third};
    callOdbc(call, 3, texts);
}

namespace {

// Puts the call into the ODBC escape form: "f(1)" becomes "{ ? = CALL f(1) }" for a function.
// Column brackets are stripped from the finished text.
QString callText(const char* form, const QString& procedure)
{
    QString text = formatPrintf(QString::fromLatin1(form), {procedure});
    StripColumnBrackets(text);
    return text;
}

} // namespace

// The leading question mark is parameter 1, so the number bound in callOdbc receives the
// function's result.
qint32 CDaoSqlRunner::CallFunction(const QString& procedure, bool begin)
{
    const QString call = callText("{ ? = CALL %s }", procedure);
    if (begin)
        GetTransScope().BeginTrans();
    return ExecuteOdbcStatement(call);
}

void CDaoSqlRunner::CallProcedure(const QString& procedure, bool begin)
{
    const QString call = callText("{ CALL %s }", procedure);
    if (begin)
        GetTransScope().BeginTrans();
    ExecuteOdbcStatement(call);
}

// Like CallFunction, but the result is bound as text and so is limited to 255 bytes.
QString CDaoSqlRunner::CallFunctionText(const QString& procedure, bool begin)
{
    const QString call = callText("{ ? = CALL %s }", procedure);
    if (begin)
        GetTransScope().BeginTrans();
    return ExecuteOdbcText(call);
}

// The form adds no markers of its own, so the procedure text must bring one for each output, as in
// "p(?, ?)". CallProcedure3 needs three.
void CDaoSqlRunner::CallProcedure2(const QString& procedure, QString& first, QString& second,
                                   bool begin)
{
    const QString call = callText("{ CALL %s }", procedure);
    if (begin)
        GetTransScope().BeginTrans();
    ExecuteOdbcText2(call, first, second);
}

void CDaoSqlRunner::CallProcedure3(const QString& procedure, QString& first, QString& second,
                                   QString& third, bool begin)
{
    const QString call = callText("{ CALL %s }", procedure);
    if (begin)
        GetTransScope().BeginTrans();
    ExecuteOdbcText3(call, first, second, third);
}

// ---- opening recordsets by kind ----

void CDaoSqlRunner::openByKind(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef, int type)
{
    recordset.Close();
    switch (GetDatabaseKind()) {
    case 6:
    case 10:
        recordset.OpenOdbc(type, {}, 0);
        break;
    case 1:
        if (queryDef)
            recordset.Open(queryDef, type, 0);
        else
            recordset.Open(type, {}, 0);
        break;
    default:
        break;
    }
}

// Lets an open error pass to the caller unreported. OpenRecordset reports it as well, and
// OpenSnapshot makes it fatal.
void CDaoSqlRunner::OpenDynaset(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef)
{
    openByKind(recordset, queryDef, CDaoODBCRecordset::dbOpenDynaset);
}

void CDaoSqlRunner::OpenRecordset(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef)
{
    try {
        openByKind(recordset, queryDef, CDaoODBCRecordset::dbOpenDynaset);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, recordset.GetSQL().text());
        // Passes the same exception on after the report, so the caller must still handle it and
        // need not show it again.
        throw;
    }
}

void CDaoSqlRunner::OpenSnapshot(CDaoODBCRecordset& recordset, CDaoODBCQueryDef* queryDef)
{
    try {
        openByKind(recordset, queryDef, CDaoODBCRecordset::dbOpenSnapshot);
    } catch (const CDaoException& exception) {
        failFatally(exception, recordset.GetSQL().text());
    }
}

// ---- trace, watch, sequences ----

void CDaoSqlRunner::OpenTrace(const QString& fileName, bool newFile)
{
    // A trace already open stays in use, whatever name is passed; CloseTrace must come first to
    // change the file.
    if (m_trace)
        return;
    // The system database's folder is preferred, then the folder of the data set's database. With
    // neither, the name is taken relative to the current directory.
    QString folder;
    if (!GetSystemDbPath().isEmpty())
        folder = QFileInfo(GetSystemDbPath()).absolutePath();
    else if (const CDaoDataSetSettings* settings = GetSettings())
        folder = QFileInfo(settings->GetDatabaseName()).absolutePath();
    // The statements name the firm's data; only the data set's owner may read them.
    auto file = std::make_unique<QFile>();
    const QString path = QDir(folder).filePath(fileName);
    QString error;
    if (!platform::OpenPrivateLog(*file, path, newFile, &error)) {
        ReportException(
            std::runtime_error(QStringLiteral("%1: %2").arg(path, error).toStdString()));
        return;
    }
    // Stored just after a successful open, so a set m_trace means a writable file. A failed open
    // is reported and the program goes on without a trace.
    m_trace = std::move(file);
}

// Does nothing while no trace is open, so callers need no test of their own. Lines are UTF-8
// ending in CR LF.
void CDaoSqlRunner::WriteTrace(const QString& text)
{
    if (m_trace)
        m_trace->write((text + QStringLiteral("\r\n")).toUtf8());
}

void CDaoSqlRunner::CloseTrace()
{
    if (!m_trace)
        return;
    m_trace->flush();
    m_trace->close();
    // Clearing the pointer turns WriteTrace off and lets OpenTrace open a file again.
    m_trace.reset();
}

int CDaoSqlRunner::WatchStatement(QString& statement)
{
    return CDaoErrorHandler::Current().WatchStatement(statement) ? 1 : 0;
}

qint32 CDaoSqlRunner::GetNextSequenceValue(CDaoODBCRecordset& recordset)
{
    return recordset.GetNextSequenceValue(&GetDatabase());
}
