#include "db/CDaoODBCRecordset.h"

#include "db/CDaoColumnCache.h"
#include "db/CDaoErrorHandler.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCQueryDef.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoSqlKey.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoZdrojRadku.h"
#include "db/CDaoZulpasSQL.h"
#include "db/DaoErrorReport.h"
#include "db/DaoValues.h"
#include "db/OdbcApi.h"
#include "db/TextWidthRule.h"
#include "platform/COleDateTime.h"

#include <QMetaType>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace {

// Releases a prepared statement of the database (its read lock) when a step is done with it,
// also when the step fails half-way.
struct RecordsetQueryFinish
{
    QSqlQuery& query;
    ~RecordsetQueryFinish() { CDaoODBCDatabase::Finish(query); }
};

const QString kSource = QStringLiteral("Recordset");
constexpr qint32 kNotOpen = 3420;
constexpr qint32 kNoEdit = 3020;
// How many rows of a select of the server kinds are read between two questions whether to stop.
constexpr std::size_t kRadkuMeziDotazy = 256;

// A select of the server kinds whose reader takes at most `nejvice` rows, on a statement of its
// own that the driver is told to stop after the next row: a driver that reads the whole result
// when the statement runs (the SQLite3 ODBC driver does) would otherwise never come back from a
// select without end.
QSqlQuery odbcOmezenyDotaz(CDaoODBCDatabase& databaze, const CDaoSqlText& statement, qint64 nejvice)
{
    QSqlQuery query(databaze.connection());
    query.setForwardOnly(true);
    if (!query.prepare(statement.text()))
        throw CDaoException::fromSqlError(query.lastError(), QStringLiteral("QODBC"));
    const QVariant handle = query.result()->handle();
    if (const OdbcApi* odbc = OdbcApi::get();
        odbc && handle.metaType() == QMetaType::fromType<SQLHANDLE>()) {
        if (SQLHANDLE prikaz = *static_cast<const SQLHANDLE*>(handle.constData()))
            odbc->SetStmtAttr(prikaz, SQL_ATTR_MAX_ROWS,
                              reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(nejvice + 1)),
                              SQL_IS_UINTEGER);
    }
    for (const QVariant& value : statement.values())
        query.addBindValue(value);
    if (!query.exec())
        throw CDaoException::fromSqlError(query.lastError(), QStringLiteral("QODBC"));
    return query;
}

bool isCompleteStatement(const QString& sql)
{
    // A keyword followed by any white space, a line break too, begins a statement.
    static const char* const keywords[] = {"SELECT", "PARAMETERS", "TRANSFORM", "TABLE"};
    const QString text = sql.trimmed() + u' ';
    for (const char* keyword : keywords) {
        const QLatin1String slovo(keyword);
        if (text.startsWith(slovo, Qt::CaseInsensitive) && text.at(slovo.size()).isSpace())
            return true;
    }
    return false;
}

QString withoutBrackets(QString text)
{
    text.remove(u'[');
    text.remove(u']');
    return text;
}

// Columns that identify a row by value on the server kinds: exact types only.
bool comparesExactly(CDaoColumnType type)
{
    return type != CDaoColumnType::Memo && type != CDaoColumnType::Binary &&
           type != CDaoColumnType::Double && type != CDaoColumnType::DateTime;
}

[[noreturn]] void noCurrentRecord()
{
    throw CDaoException(CDaoException::kNoCurrentRecord, kSource,
                        QStringLiteral("No current record."));
}

[[noreturn]] void conversionFailed(const QString& column)
{
    throw CDaoException(CDaoException::kConversion, kSource,
                        QStringLiteral("Data type conversion error in column %1.").arg(column));
}

// A sort order is SQL text that callers pass along; it may name columns (bracketed, qualified
// by a table alias, with ASC or DESC) and nothing else, so that no text from outside can
// change what the statement does.
void requireColumnSort(const QString& sort)
{
    // The sorts a program uses are few and fixed: each is checked once per thread.
    thread_local QSet<QString> accepted;
    if (accepted.contains(sort))
        return;
    static const QRegularExpression column(
        QStringLiteral(R"(^\s*(\[?\w+\]?\.)?\[?\w+\]?(\s+(ASC|DESC))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& item : sort.split(u','))
        if (!column.match(item).hasMatch())
            throw CDaoException(3075, kSource,
                                QStringLiteral("The sort order \"%1\" is not a list of column "
                                               "names.")
                                    .arg(sort));
    accepted.insert(sort);
}

// The value at `index` of the current row's values; an index outside them is the driver's
// "item not found".
const CDaoHodnota& hodnotaVRadku(const std::vector<CDaoHodnota>& hodnoty, int index)
{
    if (index < 0 || index >= int(hodnoty.size()))
        throw CDaoException(CDaoException::kItemNotFound, kSource,
                            QStringLiteral("Item %1 not found in this collection.").arg(index));
    return hodnoty[std::size_t(index)];
}

} // namespace

void StripColumnBrackets(QString& text)
{
    text.remove(u'[');
    text.remove(u']');
    text += QStringLiteral("   ");
}

CDaoODBCRecordset::CDaoODBCRecordset(CDaoODBCDatabase* database) : m_database(database) {}

CDaoODBCRecordset::~CDaoODBCRecordset()
{
    Close();
}

QString CDaoODBCRecordset::GetDefaultSQL() const
{
    return {};
}

void CDaoODBCRecordset::DoFieldExchange(CDaoFieldExchange&) {}

QList<CDaoColumnInfo> CDaoODBCRecordset::DescribeColumns()
{
    return describe().columns;
}

const CDaoColumnCache::Columns& CDaoODBCRecordset::describe()
{
    if (m_shape && bindsAs(*m_shape))
        return *m_shape->columns;
    // What this object composed belongs to its previous shape, which may go (and another take
    // its place in memory) once no object holds it: it is composed again for the new one.
    const auto adoptShape = [this](std::shared_ptr<Shape> shape) {
        m_composed.reset();
        keepNullValues();
        m_shape = std::move(shape);
    };
    std::vector<std::shared_ptr<Shape>>& shapes = classShapes();
    for (const std::shared_ptr<Shape>& shape : shapes) {
        if (shape != m_shape && bindsAs(*shape)) {
            adoptShape(shape);
            return *shape->columns;
        }
    }
    CDaoFieldExchange fx(CDaoFieldExchange::Operation::Describe);
    fx.m_bindings.reserve(std::size_t(std::max(m_nFields, 0)));
    fx.m_members.reserve(std::size_t(std::max(m_nFields, 0)));
    DoFieldExchange(fx);
    const CDaoColumnCache::Columns& columns = CDaoColumnCache::lookup(fx.m_bindings);
    auto shape = std::make_shared<Shape>();
    CDaoFieldExchange::Kept& kept = shape->kept;
    kept.offsets.reserve(fx.m_members.size());
    kept.accesses.reserve(fx.m_members.size());
    // The kept bindings point at the description's own column texts, which live as long as
    // the description; a caller's text may not.
    for (std::size_t i = 0; i < fx.m_bindings.size(); ++i) {
        fx.m_bindings[i].column = columns.keyTexts[qsizetype(i)].constData();
        kept.offsets.push_back(
            std::ptrdiff_t(reinterpret_cast<std::uintptr_t>(fx.m_members[i].address) -
                           reinterpret_cast<std::uintptr_t>(this)));
        kept.accesses.push_back(fx.m_members[i].access);
    }
    kept.bindings = std::move(fx.m_bindings);
    shape->columns = &columns;
    std::vector<std::ptrdiff_t> mista = kept.offsets;
    std::sort(mista.begin(), mista.end());
    shape->ruznaMista = std::adjacent_find(mista.begin(), mista.end()) == mista.end();
    shape->prazdne.resize(kept.bindings.size());
    shape->ulozeni.reserve(kept.bindings.size());
    for (std::size_t i = 0; i < kept.bindings.size(); ++i)
        shape->ulozeni.push_back({kept.offsets[i], primaUlozeni(kept.bindings[i].type)});
    // A class binds one or a few shapes; one whose members lie outside its objects would
    // make a shape per object, so the oldest shape makes room.
    constexpr std::size_t kShapesPerClass = 8;
    if (shapes.size() >= kShapesPerClass)
        shapes.erase(shapes.begin());
    shapes.push_back(shape);
    adoptShape(std::move(shape));
    return columns;
}

bool CDaoODBCRecordset::bindsAs(const Shape& shape)
{
#ifdef NDEBUG
    // A class of the same bindings has one shape, which is any shape kept for it.
    if (m_stejneVazby)
        return true;
#endif
    CDaoFieldExchange fx(CDaoFieldExchange::Operation::Verify);
    fx.m_kept = &shape.kept;
    fx.m_base = reinterpret_cast<const char*>(this);
    DoFieldExchange(fx);
    const bool stejne = fx.m_matches && std::size_t(fx.m_index) == shape.kept.bindings.size();
    if (m_stejneVazby && !stejne)
        vazbyJinak();
    return stejne;
}

void CDaoODBCRecordset::vazbyJinak() const
{
    qFatal("The recordset class %s binds otherwise than it did: it cannot keep the same "
           "bindings for all its objects.",
           typeid(*this).name());
}

std::vector<std::shared_ptr<CDaoODBCRecordset::Shape>>& CDaoODBCRecordset::classShapes() const
{
    // One per thread, as the column descriptions they point at. Kept by the address of the
    // class's type information, which is quicker to find than its name: a class whose type
    // information lies at two addresses only has two entries.
    thread_local std::unordered_map<const std::type_info*, std::vector<std::shared_ptr<Shape>>>
        classes;
    return classes[&typeid(*this)];
}

void* CDaoODBCRecordset::memberAt(std::size_t index) const
{
    return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(this) +
                                   std::uintptr_t(m_shape->kept.offsets[index]));
}

QString CDaoODBCRecordset::GetTableName() const
{
    return withoutBrackets(GetDefaultSQL());
}

int CDaoODBCRecordset::kind() const
{
    return m_database ? m_database->GetDatabaseKind() : 0;
}

void CDaoODBCRecordset::Open(int openType, const CDaoSqlText& sql, int options)
{
    const int databaseKind = kind();
    if (databaseKind == 6 || databaseKind == 10)
        OpenOdbc(openType, sql, options);
    else if (databaseKind == 1)
        openStatement(openType, sql, options, false);
}

void CDaoODBCRecordset::Open(CDaoODBCQueryDef* queryDef, int openType, int options)
{
    Open(openType, queryDef ? CDaoSqlText(queryDef->GetSQL()) : CDaoSqlText(), options);
}

void CDaoODBCRecordset::OpenOdbc(int openType, const CDaoSqlText& sql, int options)
{
    openStatement(openType, sql, options, true);
}

void CDaoODBCRecordset::OpenSQL(const CDaoSqlText& sql)
{
    try {
        Open(AFX_DAO_USE_DEFAULT_TYPE, sql, 0);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, sql.text());
        throw;
    }
}

void CDaoODBCRecordset::openStatement(int openType, const CDaoSqlText& sql, int options, bool odbc)
{
    if (m_open)
        return;
    if (!m_database || !m_database->IsOpen())
        throw CDaoException(kNotOpen, kSource, QStringLiteral("The database is not open."));
    m_openType = openType == AFX_DAO_USE_DEFAULT_TYPE ? m_nDefaultType : openType;
    m_options = options;
    if (m_openType == dbOpenSnapshot)
        m_options |= dbReadOnly;
    // A statement of white space alone is none (most opens give none at all).
    const bool bezPrikazu = std::all_of(sql.text().begin(), sql.text().end(),
                                        [](QChar znak) { return znak.isSpace(); });
    // A reopen reads nothing of a statement that is none but its text, which a kept one of
    // no text tells as well: most opens then copy nothing.
    if (!bezPrikazu || !m_openSql.isEmpty())
        m_openSql = sql;
    // The statement is the last one from here on, also when its read fails.
    m_lastStatement = composeSelect(bezPrikazu ? CDaoSqlText(GetDefaultSQL()) : sql, odbc);
    if (odbc)
        StripColumnBrackets(m_lastStatement.text());
    try {
        readRows(m_lastStatement);
    } catch (const CDaoException&) {
        if (odbc)
            CDaoErrorHandler::Current().ShowStatement(m_lastStatement.text());
        throw;
    }
    m_open = true;
    m_database->Register(this);
    m_editMode = dbEditNone;
    m_position = 0;
    loadCurrentRow();
}

CDaoSqlText CDaoODBCRecordset::composeSelect(const CDaoSqlText& source, bool odbc)
{
    const CDaoColumnCache::Columns& described = describe();
    m_pocetVazeb = described.columns.size();
    ensureFields();
    m_bound = !described.columns.isEmpty();
    m_keepsRowId = false;
    m_tableName.clear();
    const qint64 openSerial = m_database->GetOpenSerial();
    const auto composedFor = [&](const Composition& c) {
        return c.shape == m_shape.get() && !c.select.isEmpty() && c.odbc == odbc &&
               c.openSerial == openSerial && c.source == source.text();
    };
    // The class's composition is taken where it lies, not copied into the object: most
    // objects open once, with their class's last select.
    Composition* keptFor = m_composed.get();
    bool composed = keptFor && composedFor(*keptFor);
    if (!composed && composedFor(m_shape->composed)) {
        keptFor = &m_shape->composed;
        composed = true;
    }
    if (!composed && isCompleteStatement(source.text())) {
        CDaoSqlText statement = source;
        appendFilterAndSort(statement);
        statement.bindValuesOf(m_strFilter);
        return statement;
    }
    if (!composed) {
        if (!m_composed)
            m_composed = std::make_unique<Composition>();
        keptFor = m_composed.get();
    }
    Composition& kept = *keptFor;
    if (!composed) {
        // The description was looked up above, so the kept columns are these.
        const QString name = source.text().trimmed();
        kept.shape = m_shape.get();
        kept.tableName = odbc ? withoutBrackets(name) : name;
        kept.keepsRowId = !odbc && m_bound && m_database->IsTable(withoutBrackets(name));
        kept.select = QStringLiteral("SELECT ") +
                      (m_bound ? described.selectList : QStringLiteral("*")) +
                      (kept.keepsRowId ? QStringLiteral(",rowid") : QString()) +
                      QStringLiteral(" FROM ") + name;
        kept.selectId = CDaoSqlText::NewHeadId();
        kept.source = source.text();
        kept.openSerial = openSerial;
        kept.odbc = odbc;
        kept.statement = CDaoSqlText();
        m_shape->composed = kept;
    }
    m_tableName = kept.tableName;
    m_keepsRowId = kept.keepsRowId;
    // Most opens of a class filter and sort as its last one did: the whole text is then
    // the one composed then, not copied and appended to again.
    if (kept.statement.isEmpty() || kept.filter != m_strFilter.text() || kept.sort != m_strSort) {
        CDaoSqlText whole(kept.select, kept.selectId);
        appendFilterAndSort(whole);
        // Each open's statement is a copy of this one: the statement caches find it by the
        // hash worked out here once.
        CDaoSqlKey::Keep(whole);
        kept.statement = std::move(whole);
        kept.filter = m_strFilter.text();
        kept.sort = m_strSort;
        if (keptFor != &m_shape->composed)
            m_shape->composed = kept;
    }
    CDaoSqlText statement = kept.statement;
    statement.bindValuesOf(m_strFilter);
    return statement;
}

void CDaoODBCRecordset::appendFilterAndSort(CDaoSqlText& statement) const
{
    if (!m_strFilter.isEmpty()) {
        statement += QStringView(u" WHERE ");
        statement += m_strFilter.text();
    }
    if (!m_strSort.isEmpty()) {
        requireColumnSort(m_strSort);
        statement += QStringView(u" ORDER BY ");
        statement += m_strSort;
    }
}

bool CDaoODBCRecordset::CtiCisla(const qint32* member, bool jenPrvni, std::vector<qint32>& cisla)
{
    cisla.clear();
    if (m_open || kind() != 1 || !m_database->IsOpen() || m_database->GetZdrojRadku())
        return false;
    CDaoSqlText statement = composeSelect(CDaoSqlText(GetDefaultSQL()), false);
    if (!m_bound || !m_shape)
        return false;
    // The member's column is the one the loading of a row gives it.
    int sloupec = -1;
    for (std::size_t i = 0; i < m_shape->kept.bindings.size() && sloupec < 0; ++i)
        if (memberAt(i) == member)
            sloupec = int(i);
    if (sloupec < 0)
        return false;
    m_lastStatement = statement;
    bool jinak = false;
    const auto radek = [&](const CDaoRadekSelectu& r) {
        qint64 cislo = 0;
        if (!jinak && r.CeleCislo(sloupec, cislo) && cislo >= std::numeric_limits<qint32>::min() &&
            cislo <= std::numeric_limits<qint32>::max())
            cisla.push_back(qint32(cislo));
        else
            jinak = true;
    };
    m_database->RunReadRows(m_lastStatement, radek, jenPrvni);
    if (jinak)
        cisla.clear();
    return !jinak;
}

void CDaoODBCRecordset::readRows(const CDaoSqlText& statement)
{
    m_variantyRadku = -1;
    if (CDaoZdrojRadku* zdroj = m_database->GetZdrojRadku()) {
        std::vector<std::vector<CDaoHodnota>> radky;
        const std::vector<std::vector<CDaoHodnota>>* pujcene = nullptr;
        if (zdroj->RadkyHodnotPujcene(statement, m_columnNames, radky, pujcene)) {
            m_rows.clear();
            m_rows.reserve(pujcene->size());
            // The recordset's own rows are the source's, or copies of the rows it lent.
            if (pujcene == &radky)
                for (std::vector<CDaoHodnota>& hodnoty : radky)
                    m_rows.push_back(Row{std::move(hodnoty), false});
            else
                for (const std::vector<CDaoHodnota>& hodnoty : *pujcene)
                    m_rows.push_back(Row{hodnoty, false});
            return;
        }
    }
    if (kind() == 1) {
        // The desktop kind reads through SQLite's own interface, each value by its own type:
        // Qt's record and per-value reading, and a QVariant per value, cost more than SQLite's
        // select.
        std::vector<std::vector<CDaoHodnota>> radky;
        m_database->RunRead(statement, m_columnNames, radky);
        m_rows.clear();
        m_rows.reserve(radky.size());
        for (std::vector<CDaoHodnota>& hodnoty : radky)
            m_rows.push_back(Row{std::move(hodnoty), false});
        return;
    }
    // A user's select may run away: the reading stops at the row limit, or when told to.
    const qint64 nejvice = m_database->GetNejviceRadku();
    const std::function<bool()>& zrusit = m_database->GetZrusitCteni();
    std::optional<QSqlQuery> omezeny;
    if (nejvice > 0)
        omezeny.emplace(odbcOmezenyDotaz(*m_database, statement, nejvice));
    QSqlQuery& query = omezeny ? *omezeny : m_database->RunPrepared(statement);
    const RecordsetQueryFinish finish{query};
    const QSqlRecord record = query.record();
    m_columnNames.clear();
    for (int i = 0; i < record.count(); ++i)
        m_columnNames.append(record.fieldName(i));
    m_rows.clear();
    while (query.next()) {
        if (zrusit && m_rows.size() % kRadkuMeziDotazy == 0 && zrusit())
            throw CDaoException(CDaoException::kCancelled, QStringLiteral("QODBC"),
                                QStringLiteral("The reading of the select was cancelled."));
        if (nejvice > 0 && qint64(m_rows.size()) >= nejvice)
            throw CDaoException(CDaoException::kRowLimit, QStringLiteral("QODBC"),
                                QStringLiteral("The select gives more than %1 rows.").arg(nejvice));
        Row row;
        row.values.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.values.push_back(CDaoHodnota::Variant(query.value(i)));
        m_rows.push_back(std::move(row));
    }
}

QStringList CDaoODBCRecordset::GetFieldDeclaredTypes() const
{
    return m_open && m_database ? m_database->DeclaredTypes(m_openSql) : QStringList();
}

void CDaoODBCRecordset::Close()
{
    if (!m_open)
        return;
    m_open = false;
    m_rows.clear();
    m_variantyRadku = -1;
    m_editMode = dbEditNone;
    m_pending.clear();
    if (m_database)
        m_database->Unregister(this);
}

void CDaoODBCRecordset::Requery()
{
    if (!m_open)
        return;
    const bool odbc = m_database->IsOdbc();
    Close();
    openStatement(m_openType, m_openSql, m_options, odbc);
}

// ---- cursor ----

bool CDaoODBCRecordset::IsEOF() const
{
    return !m_open || m_position >= qsizetype(m_rows.size());
}

bool CDaoODBCRecordset::IsBOF() const
{
    return !m_open || m_rows.empty() || m_position < 0;
}

void CDaoODBCRecordset::MoveNext()
{
    if (IsEOF())
        noCurrentRecord();
    do
        ++m_position;
    while (m_position < qsizetype(m_rows.size()) && m_rows[m_position].deleted);
    m_editMode = dbEditNone;
    loadCurrentRow();
}

void CDaoODBCRecordset::MovePrev()
{
    if (IsBOF())
        noCurrentRecord();
    do
        --m_position;
    while (m_position >= 0 && m_rows[m_position].deleted);
    m_editMode = dbEditNone;
    loadCurrentRow();
}

void CDaoODBCRecordset::MoveFirst()
{
    if (!m_open || m_rows.empty())
        noCurrentRecord();
    m_position = 0;
    while (m_position < qsizetype(m_rows.size()) && m_rows[m_position].deleted)
        ++m_position;
    m_editMode = dbEditNone;
    loadCurrentRow();
}

void CDaoODBCRecordset::MoveLast()
{
    if (!m_open || m_rows.empty())
        noCurrentRecord();
    m_position = qsizetype(m_rows.size()) - 1;
    while (m_position >= 0 && m_rows[m_position].deleted)
        --m_position;
    if (m_position < 0)
        m_position = qsizetype(m_rows.size());
    m_editMode = dbEditNone;
    loadCurrentRow();
}

long CDaoODBCRecordset::GetRecordCount() const
{
    long count = 0;
    for (const Row& row : m_rows)
        count += row.deleted ? 0 : 1;
    return count;
}

const CDaoODBCRecordset::Row& CDaoODBCRecordset::currentRow() const
{
    if (IsEOF() || IsBOF() || m_rows[m_position].deleted)
        noCurrentRecord();
    return m_rows[m_position];
}

// ---- bound members ----

void CDaoODBCRecordset::KeptValues::set(std::size_t index, std::size_t columns, QVariant value)
{
    if (m_values.size() < columns)
        m_values.resize(columns);
    m_values[index] = std::move(value);
}

const QVariant& CDaoODBCRecordset::KeptValues::at(std::size_t index) const
{
    // A value never set is a null QVariant.
    static const QVariant none;
    return index < m_values.size() && m_values[index] ? *m_values[index] : none;
}

void CDaoODBCRecordset::ensureFields()
{
    if (m_pocetVazeb < 0)
        m_pocetVazeb = DescribeColumns().size();
    const qsizetype count = m_pocetVazeb;
    if (qsizetype(m_fields.size()) != count) {
        // Made in place: copies of an empty state were a share of every open.
        m_fields.clear();
        m_fields.resize(std::size_t(count));
        m_cached.clear();
        m_nullValue.clear();
    }
}

QVariantList CDaoODBCRecordset::readMembers()
{
    // The members of the open's bindings are known from its description.
    if (m_shape) {
        const std::vector<const CDaoFieldExchange::Access*>& accesses = m_shape->kept.accesses;
        QVariantList values;
        values.reserve(qsizetype(accesses.size()));
        for (std::size_t i = 0; i < accesses.size(); ++i)
            values.append(accesses[i]->read(memberAt(i)));
        return values;
    }
    CDaoFieldExchange fx(CDaoFieldExchange::Operation::Read);
    DoFieldExchange(fx);
    return fx.m_values;
}

void CDaoODBCRecordset::cacheFields()
{
    const QVariantList members = readMembers();
    for (qsizetype i = 0; i < members.size() && i < qsizetype(m_fields.size()); ++i) {
        m_cached.set(std::size_t(i), m_fields.size(), members[i]);
        m_fields[i].dirty = false;
    }
}

CDaoODBCRecordset::Prima CDaoODBCRecordset::primaUlozeni(CDaoColumnType typ)
{
    switch (typ) {
    case CDaoColumnType::Long:
        return Prima::Cislo32;
    case CDaoColumnType::Short:
        return Prima::Cislo16;
    case CDaoColumnType::Byte:
        return Prima::Cislo8;
    case CDaoColumnType::Bool:
        return Prima::Logicka;
    case CDaoColumnType::Currency:
        return Prima::Cislo64;
    case CDaoColumnType::Double:
        return Prima::Realne;
    case CDaoColumnType::Text:
    case CDaoColumnType::Memo:
        return Prima::Text;
    default:
        return Prima::Jina;
    }
}

CDaoODBCRecordset::FieldState CDaoODBCRecordset::nactiObecne(Shape& shape, std::size_t index,
                                                             void* clen, const CDaoHodnota& hodnota)
{
    const CDaoFieldExchange::Kept& kept = shape.kept;
    const bool null =
        CDaoFieldExchange::LoadHodnota(kept.bindings[index], {clen, kept.accesses[index]}, hodnota);
    // A member the load cleared holds what every such load of the shape leaves in it.
    if (null && !shape.prazdne[index])
        shape.prazdne[index] = kept.accesses[index]->read(clen);
    return FieldState{null, false, null};
}

void CDaoODBCRecordset::nactiRadekTvaru(Shape& shape, const Row& row)
{
    const std::size_t pocet = m_fields.size();
    char* const zacatek = reinterpret_cast<char*>(this);
    const CDaoHodnota* const hodnoty = row.values.data();
    const PrimeUlozeni* const ulozeni = shape.ulozeni.data();
    FieldState* const stavy = m_fields.data();
    // Each value goes into its member as the binding's access would put it there: a whole
    // number into a member of whole numbers that takes it, a text into a text and a real into
    // a real. Any other value (NULL among them) takes the general load.
    for (std::size_t i = 0; i < pocet; ++i) {
        void* const clen = zacatek + ulozeni[i].misto;
        const CDaoHodnota& hodnota = hodnoty[i];
        // A whole number into the member as `prevod` puts it there (false: refused).
        const auto cislem = [&hodnota, clen](auto prevod) {
            const qint64* cislo = hodnota.Cislo();
            return cislo && prevod(*cislo, clen);
        };
        bool ulozeno = false;
        switch (ulozeni[i].prima) {
        case Prima::Cislo32:
            ulozeno = cislem([](qint64 c, void* m) {
                if (c < std::numeric_limits<qint32>::min() ||
                    c > std::numeric_limits<qint32>::max())
                    return false; // refused by the general load, with its message
                *static_cast<qint32*>(m) = qint32(c);
                return true;
            });
            break;
        case Prima::Cislo16:
            ulozeno = cislem([](qint64 c, void* m) {
                *static_cast<qint16*>(m) = qint16(int(c));
                return true;
            });
            break;
        case Prima::Cislo8:
            ulozeno = cislem([](qint64 c, void* m) {
                *static_cast<quint8*>(m) = quint8(int(c));
                return true;
            });
            break;
        case Prima::Logicka:
            ulozeno = cislem([](qint64 c, void* m) {
                *static_cast<bool*>(m) = c != 0;
                return true;
            });
            break;
        case Prima::Cislo64:
            ulozeno = cislem([](qint64 c, void* m) {
                *static_cast<qint64*>(m) = c;
                return true;
            });
            break;
        case Prima::Realne:
            if (const double* realne = hodnota.Realne()) {
                *static_cast<double*>(clen) = *realne;
                ulozeno = true;
            }
            break;
        case Prima::Text:
            if (const QString* text = hodnota.Text()) {
                *static_cast<QString*>(clen) = *text;
                ulozeno = true;
            }
            break;
        case Prima::Jina:
            break;
        }
        stavy[i] = ulozeno ? FieldState{} : nactiObecne(shape, i, clen, hodnota);
    }
}

void CDaoODBCRecordset::loadRow(const Row& row)
{
    ensureFields();
    if (m_shape) {
        // Where each binding has a member of its own and the row a value for each, every value
        // goes into its member as the shape says, without the general load's dispatch: most
        // loads are of such rows, one after another.
        if (m_shape->ruznaMista && m_fields.size() == m_shape->kept.bindings.size() &&
            row.values.size() >= m_fields.size()) {
            nactiRadekTvaru(*m_shape, row);
            return;
        }
        const CDaoFieldExchange::Kept& kept = m_shape->kept;
        const std::size_t bound = kept.bindings.size();
        const std::size_t count = std::min(bound, row.values.size());
        // Row after row, the members' places and the values are taken in place.
        const std::size_t stavu = std::min(count, m_fields.size());
        const std::uintptr_t zacatek = reinterpret_cast<std::uintptr_t>(this);
        const std::ptrdiff_t* const mista = kept.offsets.data();
        for (std::size_t i = 0; i < count; ++i) {
            const bool null = CDaoFieldExchange::LoadHodnota(
                kept.bindings[i],
                {reinterpret_cast<void*>(zacatek + std::uintptr_t(mista[i])), kept.accesses[i]},
                row.values[i]);
            if (i < stavu)
                m_fields[i].null = null;
        }
        // A NULL column keeps what its member holds once loaded, which tells whether the member
        // was set since. Nothing else is read back: an edit takes the members' values when it
        // begins. A member the load cleared holds what every such load leaves in it, read once
        // for the shape: making and keeping a value for each NULL column of every row was a
        // share of every read.
        Shape& shape = *m_shape;
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            FieldState& field = m_fields[i];
            if (i >= count)
                field.null = i < row.values.size() && row.values[i].IsNull();
            field.nactenyNull = false;
            if (field.null) {
                if (i < count && shape.ruznaMista) {
                    if (!shape.prazdne[i])
                        shape.prazdne[i] = kept.accesses[i]->read(memberAt(i));
                    field.nactenyNull = true;
                } else {
                    m_nullValue.set(i, m_fields.size(),
                                    i < bound ? kept.accesses[i]->read(memberAt(i)) : QVariant());
                }
            }
            field.dirty = false;
        }
        return;
    }
    CDaoFieldExchange fx(CDaoFieldExchange::Operation::Load);
    fx.m_row = &row.values;
    DoFieldExchange(fx);
    const QVariantList members = readMembers();
    for (qsizetype i = 0; i < qsizetype(m_fields.size()); ++i) {
        FieldState& field = m_fields[i];
        field.null = i < qsizetype(row.values.size()) && row.values[i].IsNull();
        field.nactenyNull = false;
        m_nullValue.set(std::size_t(i), m_fields.size(), members.value(i));
        m_cached.set(std::size_t(i), m_fields.size(), members.value(i));
        field.dirty = false;
    }
}

void CDaoODBCRecordset::nactiClen(const void* member, void* kam) const
{
    const Row& row = currentRow();
    if (!m_bound || !m_shape)
        return;
    const CDaoFieldExchange::Kept& kept = m_shape->kept;
    const auto misto = std::ptrdiff_t(reinterpret_cast<std::uintptr_t>(member) -
                                      reinterpret_cast<std::uintptr_t>(this));
    // A member bound twice keeps the value of its last binding.
    for (std::size_t i = std::min(kept.bindings.size(), row.values.size()); i-- > 0;) {
        if (kept.offsets[i] == misto) {
            CDaoFieldExchange::LoadHodnota(kept.bindings[i], {kam, kept.accesses[i]},
                                           row.values[i]);
            return;
        }
    }
}

void CDaoODBCRecordset::loadCurrentRow()
{
    if (!m_bound || m_jenHodnoty || IsEOF() || IsBOF() || m_rows[m_position].deleted)
        return;
    loadRow(m_rows[m_position]);
}

int CDaoODBCRecordset::fieldIndex(const void* member)
{
    const auto najitVymenou = [this, member] {
        CDaoFieldExchange fx(CDaoFieldExchange::Operation::Find);
        fx.m_findAddress = member;
        DoFieldExchange(fx);
        return fx.m_foundIndex;
    };
    if (!m_stejneVazby || !m_shape)
        return najitVymenou();
    // A class of the same bindings binds its members where its shape keeps them: the first
    // binding of the member is found among those places, without an exchange over every
    // binding (a share of each NULL test of a member in the reads of the month rows).
    const auto misto = std::ptrdiff_t(reinterpret_cast<std::uintptr_t>(member) -
                                      reinterpret_cast<std::uintptr_t>(this));
    const std::vector<std::ptrdiff_t>& mista = m_shape->kept.offsets;
    const auto nalezene = std::find(mista.begin(), mista.end(), misto);
    const int index = nalezene == mista.end() ? -1 : int(nalezene - mista.begin());
#ifndef NDEBUG
    if (index != najitVymenou())
        vazbyJinak();
#endif
    return index;
}

int CDaoODBCRecordset::boundIndex(const QString& column)
{
    const QString name = withoutBrackets(column);
    const QList<CDaoColumnInfo> columns = DescribeColumns();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void CDaoODBCRecordset::setNull(int index, bool null)
{
    ensureFields();
    if (index < 0 || index >= int(m_fields.size()))
        return;
    FieldState& field = m_fields[index];
    if (null) {
        CDaoFieldExchange fx(CDaoFieldExchange::Operation::Assign);
        fx.m_assignIndex = index;
        DoFieldExchange(fx); // a null value clears the member
        m_nullValue.set(std::size_t(index), m_fields.size(), readMembers().value(index));
        field.nactenyNull = false;
    }
    field.null = null;
    field.dirty = true;
}

bool CDaoODBCRecordset::isNull(int index, const QVariantList& members) const
{
    const FieldState& field = m_fields[index];
    return field.null && members.value(index) == nullValue(std::size_t(index));
}

const QVariant& CDaoODBCRecordset::nullValue(std::size_t index) const
{
    return m_fields[index].nactenyNull ? *m_shape->prazdne[index] : m_nullValue.at(index);
}

void CDaoODBCRecordset::keepNullValues()
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].nactenyNull) {
            m_nullValue.set(i, m_fields.size(), *m_shape->prazdne[i]);
            m_fields[i].nactenyNull = false;
        }
    }
}

bool CDaoODBCRecordset::IsFieldNull(const void* member)
{
    const int index = fieldIndex(member);
    if (index < 0)
        return false;
    ensureFields();
    // A column not marked NULL is not NULL whatever its member holds; of one that is, only its
    // own member is read: reading every member into a list was most of the cost of asking.
    const FieldState& field = m_fields[std::size_t(index)];
    if (!field.null)
        return false;
    if (m_shape && std::size_t(index) < m_shape->kept.accesses.size())
        return m_shape->kept.accesses[std::size_t(index)]->read(memberAt(std::size_t(index))) ==
               nullValue(std::size_t(index));
    return isNull(index, readMembers());
}

void CDaoODBCRecordset::SetFieldNull(const void* member, bool null)
{
    setNull(fieldIndex(member), null);
}

// ---- editing ----

bool CDaoODBCRecordset::CanUpdate() const
{
    if (!m_open || !m_bound || m_tableName.isEmpty())
        return false;
    if (kind() == 1)
        return m_keepsRowId && !(m_options & dbReadOnly);
    return true; // the server kinds open every recordset as an updatable cursor
}

void CDaoODBCRecordset::requireUpdatable() const
{
    if (!CanUpdate())
        throw CDaoException(CDaoException::kNotUpdatable, GetDefaultSQL(),
                            QStringLiteral("Cannot update. Database or object is read-only."));
}

void CDaoODBCRecordset::AddNew()
{
    requireUpdatable();
    CDaoFieldExchange fx(CDaoFieldExchange::Operation::Clear);
    DoFieldExchange(fx);
    ensureFields();
    const QVariantList members = readMembers();
    for (qsizetype i = 0; i < qsizetype(m_fields.size()); ++i) {
        m_fields[i] = FieldState{};
        m_cached.set(std::size_t(i), m_fields.size(), members.value(i));
        m_nullValue.set(std::size_t(i), m_fields.size(), members.value(i));
    }
    m_pending.clear();
    m_editMode = dbEditAdd;
}

void CDaoODBCRecordset::Edit()
{
    requireUpdatable();
    currentRow();
    cacheFields();
    m_pending.clear();
    m_editMode = dbEditInProgress;
}

void CDaoODBCRecordset::CancelUpdate()
{
    m_editMode = dbEditNone;
    m_pending.clear();
    loadCurrentRow();
}

void CDaoODBCRecordset::SetFieldText(const QString& column, const QString& text)
{
    if (m_editMode == dbEditNone)
        throw CDaoException(kNoEdit, GetDefaultSQL(),
                            QStringLiteral("Update without AddNew or Edit."));
    const int index = boundIndex(column);
    if (index < 0) {
        m_pending.append({withoutBrackets(column),
                          text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : text});
        return;
    }
    if (text.isEmpty()) {
        setNull(index, true);
        return;
    }
    CDaoFieldExchange fx(CDaoFieldExchange::Operation::Assign);
    fx.m_assignIndex = index;
    fx.m_assignValue = text;
    DoFieldExchange(fx);
    setNull(index, false);
}

void CDaoODBCRecordset::beginTransaction()
{
    if (CDaoZulpasSQL* sql = m_database->GetOwner())
        sql->GetTransScope().BeginTrans();
}

QString CDaoODBCRecordset::columnName(const QString& name) const
{
    return kind() == 1 ? u'[' + name + u']' : name;
}

void CDaoODBCRecordset::Update()
{
    if (m_editMode == dbEditNone)
        throw CDaoException(kNoEdit, GetDefaultSQL(),
                            QStringLiteral("Update without AddNew or Edit."));
    const QList<CDaoColumnInfo> columns = DescribeColumns();
    ensureFields();
    const QVariantList members = readMembers();
    checkWidths(columns, members);
    if (m_editMode == dbEditAdd)
        insertRow(columns, members);
    else
        updateRow(columns, members);
    m_editMode = dbEditNone;
    m_pending.clear();
}

bool CDaoODBCRecordset::isWritten(qsizetype index, const QVariantList& members) const
{
    if (m_editMode == dbEditAdd)
        return !isNull(int(index), members);
    const FieldState& field = m_fields[index];
    return members[index] != m_cached.at(std::size_t(index)) || field.dirty;
}

void CDaoODBCRecordset::checkWidths(const QList<CDaoColumnInfo>& columns,
                                    const QVariantList& members) const
{
    // Only the columns the write stores are checked: a row read with a text wider than its
    // column today can still be edited in its other columns.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const CDaoColumnInfo& column = columns[i];
        if (column.type != CDaoColumnType::Text || !isWritten(i, members))
            continue;
        const int schemaWidth = TextColumnWidth(m_tableName, column.name);
        const QString reason = CheckTextWidth(m_tableName, column.name, members[i].toString(),
                                              schemaWidth > 0 ? schemaWidth : column.width);
        if (!reason.isEmpty())
            throw TextTooLong(m_tableName, reason);
    }
    for (const auto& [name, value] : m_pending) {
        const QString reason = CheckTextWidth(m_tableName, name, value.toString());
        if (!reason.isEmpty())
            throw TextTooLong(m_tableName, reason);
    }
}

void CDaoODBCRecordset::insertRow(const QList<CDaoColumnInfo>& columns, const QVariantList& members)
{
    const int databaseKind = kind();
    QStringList names;
    CDaoSqlText values;
    std::vector<CDaoHodnota> written(columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (isNull(int(i), members))
            continue;
        const QVariant value = ToDatabaseValue(members[i], databaseKind);
        names.append(columnName(columns[i].name));
        if (!values.isEmpty())
            values += QStringLiteral(",");
        values.appendValue(value);
        written[i] = CDaoHodnota::Variant(value);
    }
    for (const auto& [name, value] : m_pending) {
        names.append(columnName(name));
        if (!values.isEmpty())
            values += QStringLiteral(",");
        values.appendValue(value);
    }
    CDaoSqlText statement(QStringLiteral("INSERT INTO ") + m_tableName);
    if (names.isEmpty()) {
        statement += QStringLiteral(" DEFAULT VALUES");
    } else {
        statement += QStringLiteral(" (") + names.join(u',') + QStringLiteral(") VALUES (");
        statement += values;
        statement += QStringLiteral(")");
    }
    beginTransaction();
    Row row;
    if (databaseKind == 1) {
        m_database->RunWrite(statement.text(), statement.values());
        if (m_keepsRowId) {
            // Reload the new row, so that values the database assigned become visible.
            m_lastModified = m_database->LastInsertId();
            CDaoSqlText reload(QStringLiteral("SELECT ") + describe().selectList +
                               QStringLiteral(",rowid FROM ") + m_tableName +
                               QStringLiteral(" WHERE rowid="));
            reload.appendValue(m_lastModified);
            QStringList sloupce;
            std::vector<std::vector<CDaoHodnota>> radky;
            m_database->RunRead(reload, sloupce, radky);
            if (!radky.empty())
                row.values = std::move(radky.front());
        }
    } else {
        QSqlQuery& query = m_database->RunPrepared(statement);
        const RecordsetQueryFinish finishInsert{query};
    }
    if (row.values.empty()) {
        row.values = written;
        m_lastModified = QVariant();
    }
    m_rows.push_back(row);
    m_variantyRadku = -1;
    loadRow(m_rows.back());
}

void CDaoODBCRecordset::updateRow(const QList<CDaoColumnInfo>& columns, const QVariantList& members)
{
    currentRow();
    Row& row = m_rows[m_position];
    const int databaseKind = kind();
    CDaoSqlText assignments;
    std::vector<std::pair<qsizetype, QVariant>> written;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (!isWritten(i, members))
            continue;
        const QVariant value = isNull(int(i), members) ? QVariant(members[i].metaType())
                                                       : ToDatabaseValue(members[i], databaseKind);
        if (!assignments.isEmpty())
            assignments += QStringLiteral(",");
        assignments += columnName(columns[i].name) + u'=';
        assignments.appendValue(value);
        written.emplace_back(i, value);
    }
    for (const auto& [name, value] : m_pending) {
        if (!assignments.isEmpty())
            assignments += QStringLiteral(",");
        assignments += columnName(name) + u'=';
        assignments.appendValue(value);
    }
    if (assignments.isEmpty())
        return;
    CDaoSqlText statement(QStringLiteral("UPDATE ") + m_tableName + QStringLiteral(" SET "));
    statement += assignments;
    statement += QStringLiteral(" WHERE ");
    QSet<qsizetype> changed;
    for (const auto& [index, value] : written)
        changed.insert(index);
    statement += rowCondition(row, &changed);
    beginTransaction();
    requireOneRow(runWrite(statement));
    for (const auto& [index, value] : written)
        row.values[index] = CDaoHodnota::Variant(value);
    m_variantyRadku = -1;
    loadRow(row);
}

int CDaoODBCRecordset::runWrite(const CDaoSqlText& statement)
{
    // The desktop kind writes through SQLite's own interface, as the program's other row
    // writes do; the server kinds through the prepared query.
    if (kind() == 1)
        return m_database->RunWrite(statement.text(), statement.values());
    QSqlQuery& query = m_database->RunPrepared(statement);
    const RecordsetQueryFinish finish{query};
    return query.numRowsAffected();
}

void CDaoODBCRecordset::requireOneRow(int affected) const
{
    // A failure makes the caller's transaction take the write back.
    RequireOneRowWritten(affected, GetDefaultSQL());
}

CDaoSqlText CDaoODBCRecordset::rowCondition(const Row& row, const QSet<qsizetype>* written) const
{
    if (m_keepsRowId) {
        CDaoSqlText condition(QStringLiteral("rowid="));
        condition.appendValue(row.values.back().JakoVariant());
        if (written) {
            // Another program may have changed a column this edit writes since it was read: the
            // write then finds no row and is refused, instead of silently overwriting that
            // change. Columns this edit leaves alone may have changed meanwhile.
            const CDaoSqlText values = valueCondition(row, written);
            if (!values.isEmpty()) {
                condition += QStringLiteral(" AND ");
                condition += values;
            }
        }
        return condition;
    }
    // The server kinds find the row by the values it was read with (optimistic locking).
    const CDaoSqlText values = valueCondition(row, nullptr);
    if (values.isEmpty())
        throw CDaoException(CDaoException::kNotUpdatable, GetDefaultSQL(),
                            QStringLiteral("The record cannot be told apart from the other rows "
                                           "of the table; it is not written."));
    return values;
}

CDaoSqlText CDaoODBCRecordset::valueCondition(const Row& row, const QSet<qsizetype>* columns) const
{
    const QList<CDaoColumnInfo>& bound = const_cast<CDaoODBCRecordset*>(this)->describe().columns;
    CDaoSqlText condition;
    for (qsizetype i = 0; i < bound.size() && i < qsizetype(row.values.size()); ++i) {
        if (!comparesExactly(bound[i].type) || (columns && !columns->contains(i)))
            continue;
        if (!condition.isEmpty())
            condition += QStringLiteral(" AND ");
        condition += columnName(bound[i].name);
        if (row.values[i].IsNull()) {
            condition += QStringLiteral(" IS NULL");
        } else {
            condition += QStringLiteral("=");
            condition.appendValue(row.values[i].JakoVariant());
        }
    }
    return condition;
}

void CDaoODBCRecordset::Delete()
{
    requireUpdatable();
    currentRow();
    Row& row = m_rows[m_position];
    CDaoSqlText statement(QStringLiteral("DELETE FROM ") + m_tableName + QStringLiteral(" WHERE "));
    statement += rowCondition(row);
    beginTransaction();
    requireOneRow(runWrite(statement));
    row.deleted = true;
    m_editMode = dbEditNone;
}

bool CDaoODBCRecordset::AddNewChecked()
{
    try {
        AddNew();
        return true;
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, GetDefaultSQL());
        return false;
    }
}

bool CDaoODBCRecordset::updateReporting(bool skipOdbcFailure)
{
    try {
        Update();
        return true;
    } catch (const CDaoException& exception) {
        CancelUpdate();
        if (!skipOdbcFailure || exception.GetFirstErrorCode() != CDaoException::kOdbcCallFailed)
            ReportDaoError(exception, nullptr, nullptr, 0, GetDefaultSQL());
        return false;
    }
}

bool CDaoODBCRecordset::UpdateChecked()
{
    return updateReporting(false);
}

bool CDaoODBCRecordset::UpdateSkipOdbcFailure()
{
    return updateReporting(true);
}

bool CDaoODBCRecordset::DeleteByFilter()
{
    CDaoZulpasSQL* sql = m_database ? m_database->GetOwner() : nullptr;
    if (!sql) {
        ReportDaoError(
            CDaoException(kNotOpen, kSource, QStringLiteral("The database is not open.")), nullptr,
            nullptr, 0, GetDefaultSQL());
        return false;
    }
    CDaoSqlText statement;
    sql->BeginDelete(*this, statement);
    sql->BeginWhere(statement);
    statement += QStringLiteral(" ");
    statement += m_strFilter;
    try {
        CDaoTransScopeGuard scope(sql->GetTransScope());
        sql->RunSQL(statement);
        scope.Commit();
        return true;
    } catch (const CDaoException& exception) {
        // The scope was left by a rollback: nothing of the operation is kept.
        ReportDaoError(exception, nullptr, nullptr, 0, GetDefaultSQL());
        return false;
    }
}

QString CDaoODBCRecordset::GetRecordText()
{
    return GetDefaultSQL();
}

// ---- reading by name ----

int CDaoODBCRecordset::columnIndex(const QString& column) const
{
    const QString name = withoutBrackets(column);
    // Names that compare equal without letter case have as many characters, so the others
    // are passed over without comparing them character by character.
    for (qsizetype i = 0; i < m_columnNames.size(); ++i) {
        if (m_columnNames[i].size() == name.size() &&
            m_columnNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant CDaoODBCRecordset::GetFieldValue(const QString& column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw CDaoException(CDaoException::kItemNotFound, kSource,
                            QStringLiteral("Item %1 not found in this collection.").arg(column));
    return GetFieldValue(index);
}

QVariant CDaoODBCRecordset::GetFieldValue(int index) const
{
    return HodnotaSloupce(index);
}

const QVariant& CDaoODBCRecordset::HodnotaSloupce(int index) const
{
    const Row& row = currentRow();
    const CDaoHodnota& hodnota = hodnotaVRadku(row.values, index);
    if (const QVariant* prisla = hodnota.JakoPrisla())
        return *prisla;
    // A value read by its own type is made into a QVariant once while its row is current.
    if (m_variantyRadku != m_position || m_varianty.size() != row.values.size()) {
        m_varianty.assign(row.values.size(), QVariant());
        m_variantyHotove.assign(row.values.size(), false);
        m_variantyRadku = m_position;
    }
    if (!m_variantyHotove[std::size_t(index)]) {
        m_varianty[std::size_t(index)] = hodnota.JakoVariant();
        m_variantyHotove[std::size_t(index)] = true;
    }
    return m_varianty[std::size_t(index)];
}

const CDaoHodnota& CDaoODBCRecordset::HodnotaVRadku(int index) const
{
    return hodnotaVRadku(currentRow().values, index);
}

const std::vector<CDaoHodnota>* CDaoODBCRecordset::HodnotyRadku() const
{
    return IsEOF() || IsBOF() || m_rows[m_position].deleted ? nullptr : &m_rows[m_position].values;
}

bool CDaoODBCRecordset::CeleCisloSloupce(int index, qint64& cislo) const
{
    const CDaoHodnota& hodnota = HodnotaVRadku(index);
    if (const QVariant* prisla = hodnota.JakoPrisla())
        return CeleCisloHodnoty(*prisla, cislo);
    if (const qint64* cele = hodnota.Cislo()) {
        cislo = *cele;
        return true;
    }
    return false;
}

void CDaoODBCRecordset::GetFieldString(const QString& column, QString& value)
{
    const QVariant field = GetFieldValue(column);
    value = field.isNull() ? QString() : field.toString();
}

namespace {

qint64 toInteger(const QVariant& field, const QString& column)
{
    if (field.isNull())
        return 0;
    bool ok = false;
    const qint64 whole = field.toLongLong(&ok);
    if (ok)
        return whole;
    const double number = field.toDouble(&ok);
    if (!ok)
        conversionFailed(column);
    return qRound64(number);
}

// A database value read into a narrower field is refused, never cut: a cut value would pass
// for another one.
template <class T> T checkedWhole(qint64 value, const QString& column)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw CDaoException(CDaoException::kConversion, kSource,
                            QStringLiteral("The value %1 in column %2 does not fit the %3-bit "
                                           "field it is read into.")
                                .arg(value)
                                .arg(column)
                                .arg(8 * sizeof(T)));
    return T(value);
}

} // namespace

void CDaoODBCRecordset::GetFieldShort(const QString& column, qint16& value)
{
    value = checkedWhole<qint16>(toInteger(GetFieldValue(column), column), column);
}

void CDaoODBCRecordset::GetFieldWord(const QString& column, qint16& value)
{
    GetFieldShort(column, value);
}

void CDaoODBCRecordset::GetFieldLong(const QString& column, qint32& value)
{
    value = checkedWhole<qint32>(toInteger(GetFieldValue(column), column), column);
}

void CDaoODBCRecordset::GetFieldInt64(const QString& column, qint64& value)
{
    value = toInteger(GetFieldValue(column), column);
}

void CDaoODBCRecordset::GetFieldByte(const QString& column, quint8& value)
{
    value = checkedWhole<quint8>(toInteger(GetFieldValue(column), column), column);
}

void CDaoODBCRecordset::GetFieldBool(const QString& column, qint32& value)
{
    const QVariant field = GetFieldValue(column);
    if (field.isNull()) {
        value = 0;
        return;
    }
    bool ok = false;
    const qint64 number = field.toLongLong(&ok);
    value = (ok ? number != 0 : field.toBool()) ? -1 : 0;
}

void CDaoODBCRecordset::GetFieldDouble(const QString& column, double& value)
{
    const QVariant field = GetFieldValue(column);
    if (field.isNull()) {
        value = 0.0;
        return;
    }
    bool ok = false;
    value = field.toDouble(&ok);
    if (!ok)
        conversionFailed(column);
}

void CDaoODBCRecordset::GetFieldDatum(const QString& column, COleDateTime& value)
{
    COleDateTime date;
    if (!DateFromVariant(GetFieldValue(column), date))
        conversionFailed(column);
    value = date;
}

// ---- new row identifiers ----

qint32 CDaoODBCRecordset::GetNextSequenceValue(CDaoODBCDatabase* database)
{
    QString table = GetDefaultSQL();
    StripColumnBrackets(table);
    return NextSequenceValue(database, table);
}

qint32 CDaoODBCRecordset::NextSequenceValue(CDaoODBCDatabase* database, const QString& table)
{
    const QString sql = QStringLiteral("SELECT SEQ_%1.NEXTVAL FROM DUAL").arg(table);
    CDaoODBCRecordset sequence(database);
    sequence.OpenOdbc(AFX_DAO_USE_DEFAULT_TYPE, CDaoSqlText(sql), 0);
    if (sequence.IsEOF())
        return 0;
    const QVariant value = sequence.GetFieldValue(0);
    return value.isNull() ? 0 : value.toInt();
}

qint32 CDaoODBCRecordset::AddNewWithId(bool open, bool add, CDaoODBCDatabase* database,
                                       int databaseKind, qint32& identity)
{
    const qint32 sequenceValue = databaseKind == 6 ? GetNextSequenceValue(database) : 0;
    if (open && add) {
        // The new row's id comes from the database at the insert (sequence, identity column or
        // autonumber); no existing row is needed, so none is read. Reading the table here made
        // every insert as slow as the table is large.
        const CDaoSqlText filter = m_strFilter;
        m_strFilter = CDaoSqlText(QStringLiteral("1=0"));
        try {
            Open(AFX_DAO_USE_DEFAULT_TYPE, {}, 0);
        } catch (...) {
            m_strFilter = filter;
            throw;
        }
        m_strFilter = filter;
    } else if (open) {
        Open(AFX_DAO_USE_DEFAULT_TYPE, {}, 0);
    }
    if (!add)
        return sequenceValue;
    AddNew();
    if (databaseKind == 1 || databaseKind == 10)
        SetFieldNull(&identity);
    else if (databaseKind == 6)
        identity = sequenceValue;
    return sequenceValue;
}

qint32 CDaoODBCRecordset::GetNewId(int databaseKind, qint32 sequenceValue, qint32& identity)
{
    if (databaseKind == 1) {
        for (qsizetype i = qsizetype(m_rows.size()) - 1; i >= 0; --i) {
            if (m_keepsRowId && m_rows[i].values.back().JakoVariant() == m_lastModified) {
                m_position = i;
                loadCurrentRow();
                break;
            }
        }
        return identity;
    }
    if (databaseKind != 10)
        return sequenceValue;
    return LastIdentity(m_database);
}

qint32 CDaoODBCRecordset::LastIdentity(CDaoODBCDatabase* database)
{
    const OdbcApi* odbc = OdbcApi::get();
    void* connection = database ? database->GetOdbcHandle() : nullptr;
    if (!odbc || !connection)
        return 0;
    SQLHANDLE statement = SQL_NULL_HANDLE;
    if (!OdbcSucceeded(odbc->AllocHandle(SQL_HANDLE_STMT, connection, &statement)))
        return 0;
    SQLUINTEGER value = 0;
    SQLLEN indicator = 0;
    QByteArray text("SELECT @@IDENTITY");
    SQLRETURN result =
        odbc->ExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    CheckOdbcResult(SQL_HANDLE_STMT, statement, result, nullptr, nullptr, 0,
                    QStringLiteral("ODBC EXECUTE SELECT @@IDENTITY"));
    bool read = false;
    if (OdbcSucceeded(result)) {
        result = odbc->Fetch(statement);
        CheckOdbcResult(SQL_HANDLE_STMT, statement, result, nullptr, nullptr, 0,
                        QStringLiteral("ODBC FETCH   SELECT @@IDENTITY"));
        if (OdbcSucceeded(result)) {
            result = odbc->GetData(statement, 1, SQL_C_ULONG, &value, 0, &indicator);
            CheckOdbcResult(SQL_HANDLE_STMT, statement, result, nullptr, nullptr, 0,
                            QStringLiteral("ODBC FETCH   SELECT @@IDENTITY"));
            read = OdbcSucceeded(result) && indicator != SQL_NULL_DATA;
        }
    }
    odbc->FreeHandle(SQL_HANDLE_STMT, statement);
    return read ? qint32(value) : 0;
}
