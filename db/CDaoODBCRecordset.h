#pragma once

#include "db/CDaoColumnCache.h"
#include "db/CDaoFieldExchange.h"
#include "db/CDaoHodnota.h"
#include "db/CDaoSqlText.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtContainerFwd>
#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class COleDateTime;
class CDaoODBCDatabase;
class CDaoODBCQueryDef;

// Base of every table and saved-query recordset.
//
// A table class derives from it, adds one member per column, returns its bracketed table or
// query name from GetDefaultSQL ("[STRED_ROZPOCET]") and binds the columns in DoFieldExchange
// in binding order (fx.Long("firma_id", m_firma_id), fx.Text("poznamka", m_poznamka, 255), ...).
// Its constructor initialises the members (0, empty texts, null dates), sets m_nFields and
// m_nDefaultType = dbOpenDynaset.
//
// Opening reads the selected rows; the cursor moves over them. Writes (AddNew/Edit, Update,
// Delete) go to the database at once, every value as a bound parameter, inside the
// transaction the statement runners keep open. Database failures raise CDaoException.
class CDaoODBCRecordset
{
public:
    // Open types and options of the database engine.
    static constexpr int AFX_DAO_USE_DEFAULT_TYPE = -1;
    static constexpr int dbOpenTable = 1;
    static constexpr int dbOpenDynaset = 2;
    static constexpr int dbOpenSnapshot = 4;
    static constexpr int dbOpenDynamic = 16;
    static constexpr int dbReadOnly = 4;
    static constexpr int dbFailOnError = 128;
    static constexpr int dbExecDirect = 2048;
    // Edit modes.
    static constexpr int dbEditNone = 0;
    static constexpr int dbEditInProgress = 1;
    static constexpr int dbEditAdd = 2;

    // `database` may be null for a recordset that only describes its columns.
    explicit CDaoODBCRecordset(CDaoODBCDatabase* database);
    virtual ~CDaoODBCRecordset();
    CDaoODBCRecordset(const CDaoODBCRecordset&) = delete;
    CDaoODBCRecordset& operator=(const CDaoODBCRecordset&) = delete;

    // Hooks of the table classes.
    virtual QString GetDefaultSQL() const;
    virtual void DoFieldExchange(CDaoFieldExchange& fx);
    virtual QString GetDefaultDBName() const { return {}; }

    // Opening by database kind. Type -1 is the class's default type; no statement means
    // GetDefaultSQL. A complete statement ("SELECT ", "PARAMETERS ", "TRANSFORM ", "TABLE ",
    // any letter case) gets the filter and sort appended; otherwise the SELECT is composed over
    // the bound columns. Opening an open recordset does nothing.
    virtual void Open(int openType = AFX_DAO_USE_DEFAULT_TYPE, const CDaoSqlText& sql = {},
                      int options = 0);
    virtual void Open(CDaoODBCQueryDef* queryDef, int openType = AFX_DAO_USE_DEFAULT_TYPE,
                      int options = 0);
    void OpenOdbc(int openType = AFX_DAO_USE_DEFAULT_TYPE, const CDaoSqlText& sql = {},
                  int options = 0);
    // Open with the default type; a failure is reported (ReportDaoError) and passed on.
    virtual void OpenSQL(const CDaoSqlText& sql);
    // A text describing the current row; the base gives the table name.
    virtual QString GetRecordText();
    // Writes the added or edited row. After an add the members are reloaded from the new row.
    virtual void Update();

    void Close();
    bool IsOpen() const { return m_open; }
    // The whole numbers a bound member (its address, as bound in DoFieldExchange) would hold
    // in the first row, or in every row in their order, of the select Open would run with the
    // filter and sort as set: on the desktop kind that select runs as it stands and only the
    // member's column is read, the recordset left closed. False, with nothing taken, where
    // Open has to read the rows (another kind, a source of rows read ahead, an open
    // recordset, a value other than a whole number of the member's range).
    bool CtiCisla(const qint32* member, bool jenPrvni, std::vector<qint32>& cisla);
    void Requery();

    // Cursor.
    bool IsEOF() const;
    bool IsBOF() const;
    void MoveNext();
    void MovePrev();
    void MoveFirst();
    void MoveLast();
    long GetRecordCount() const;

    // Editing.
    void AddNew();
    void Edit();
    void CancelUpdate();
    void Delete();
    int GetEditMode() const { return m_editMode; }
    bool CanUpdate() const;

    // NULL state of a bound member (its address, as bound in DoFieldExchange).
    bool IsFieldNull(const void* member);
    void SetFieldNull(const void* member, bool null = true);

    // Checked operations: a failure is shown (ReportDaoError, the table name as context) and
    // not passed on; the result tells whether it succeeded.
    bool AddNewChecked();
    bool UpdateChecked();
    bool UpdateSkipOdbcFailure();
    // Deletes every row the filter selects, inside a transaction scope of its own.
    bool DeleteByFilter();

    // Reading a column of the current row by name. NULL gives 0, an empty text or a null date.
    void GetFieldString(const QString& column, QString& value);
    void GetFieldShort(const QString& column, qint16& value);
    void GetFieldWord(const QString& column, qint16& value);
    void GetFieldLong(const QString& column, qint32& value);
    void GetFieldInt64(const QString& column, qint64& value);
    void GetFieldByte(const QString& column, quint8& value);
    void GetFieldBool(const QString& column, qint32& value); // true gives -1
    void GetFieldDouble(const QString& column, double& value);
    void GetFieldDatum(const QString& column, COleDateTime& value);
    // The names of the columns a statement selected, in their order.
    const QStringList& GetFieldNames() const { return m_columnNames; }
    // The types the columns of the last open's statement are declared with (see
    // CDaoODBCDatabase::DeclaredTypes): SQLite's values carry no date or yes/no type of their
    // own, nor any type where they are NULL.
    QStringList GetFieldDeclaredTypes() const;
    // The rows are read by their values alone (GetFieldValue, a table binding's read), never
    // through the bound members: moving to a row then leaves the members as they are. Set
    // before the open.
    void SetJenHodnoty(bool jenHodnoty) { m_jenHodnoty = jenHodnoty; }
    // What a bound member (as bound in DoFieldExchange) would be loaded with from the current
    // row, the member left as it is: for a recordset read by its values alone that needs one of
    // its members' values too.
    template <class T> T HodnotaClenu(const T& member) const
    {
        T hodnota = member;
        nactiClen(&member, &hodnota);
        return hodnota;
    }
    // The raw value of a column of the current row, by name or by position.
    QVariant GetFieldValue(const QString& column) const;
    QVariant GetFieldValue(int index) const;
    // The same without a copy, valid while the row is the current one and unchanged.
    const QVariant& HodnotaSloupce(int index) const;
    // The whole number the column of the current row holds as HodnotaSloupce would give it (a
    // qlonglong or an int), read without making a QVariant of a value SQLite gave; false for
    // any other value, which HodnotaSloupce then gives.
    bool CeleCisloSloupce(int index, qint64& cislo) const;
    // The value of the column of the current row as the row holds it (by its own type as
    // SQLite gave it, or the QVariant it came as), without a copy: valid while the row is the
    // current one and unchanged. Raises what HodnotaSloupce raises.
    const CDaoHodnota& HodnotaVRadku(int index) const;
    // The values of the current row as HodnotaVRadku gives each, in the select's order, valid
    // while the row is the current one and unchanged; null where there is no current row.
    const std::vector<CDaoHodnota>* HodnotyRadku() const;
    // Sets a column of the row being added or edited; an empty text sets NULL.
    void SetFieldText(const QString& column, const QString& text);

    // New row identifiers by database kind (Oracle sequences, SQL Server identity columns,
    // autonumbers of the desktop kind).
    qint32 GetNextSequenceValue(CDaoODBCDatabase* database);
    qint32 AddNewWithId(bool open, bool add, CDaoODBCDatabase* database, int kind,
                        qint32& identity);
    qint32 GetNewId(int kind, qint32 sequenceValue, qint32& identity);
    // The next value of the Oracle sequence of the table (named bare, "UCETNI_MEDIUM"); 0
    // when it gives none.
    static qint32 NextSequenceValue(CDaoODBCDatabase* database, const QString& table);
    // The identity the connection's last insert gave on SQL Server; 0 when none is read.
    static qint32 LastIdentity(CDaoODBCDatabase* database);

    // The bound columns as DoFieldExchange describes them.
    QList<CDaoColumnInfo> DescribeColumns();
    // The table or query name without brackets.
    QString GetTableName() const;
    // The statement the last open ran (brackets removed on the server kinds).
    const CDaoSqlText& GetSQL() const { return m_lastStatement; }
    CDaoODBCDatabase* GetDatabase() const { return m_database; }

    // Filter and sort of the next open; values of the filter are bound parameters.
    CDaoSqlText m_strFilter;
    QString m_strSort;
    int m_nParams = 0;
    int m_nFields = 0;
    int m_nDefaultType = dbOpenDynaset;

protected:
    // Set by a class whose every object binds the same columns, types and widths to the same
    // members of itself at every open: no binding depends on the object's state and no member
    // lies outside the object, and no class derives from it. Its opens then take the class's
    // shape without checking the bindings against it again, a pass over every binding that
    // cost a share of each open of the employees' rows. Builds with assertions check them all
    // the same and stop on a difference.
    bool m_stejneVazby = false;

private:
    struct Row
    {
        // Bound or selected columns, then the row id when kept: those read through SQLite's
        // interface by their own types, the others as the driver gave them.
        std::vector<CDaoHodnota> values;
        bool deleted = false;
    };
    // The state of a bound member's column. The values an edit and a NULL column keep lie
    // apart (KeptValues), made only once one is set: most recordsets are opened for one read,
    // and making and destroying the room of two values for each of their columns was a share
    // of every open.
    struct FieldState
    {
        bool null = false;
        bool dirty = false; // marked NULL or not NULL since the edit began
        // NULL as the row was loaded: its member's value then is the one the shape keeps for a
        // NULL column's load (Shape::prazdne), not one kept apart.
        bool nactenyNull = false;
    };
    // A value kept for each column (a null QVariant until set), with room for every column
    // once one is set.
    class KeptValues
    {
    public:
        void set(std::size_t index, std::size_t columns, QVariant value);
        const QVariant& at(std::size_t index) const;
        void clear() { m_values.clear(); }

    private:
        std::vector<std::optional<QVariant>> m_values;
    };

    void openStatement(int openType, const CDaoSqlText& sql, int options, bool odbc);
    CDaoSqlText composeSelect(const CDaoSqlText& source, bool odbc);
    // Appends the texts of the filter (its values not) and the sort to a statement.
    void appendFilterAndSort(CDaoSqlText& statement) const;
    // The bound columns, described once per binding shape of the class (see CDaoColumnCache):
    // each call checks the bindings against the kept ones and describes them afresh only when
    // they differ.
    const CDaoColumnCache::Columns& describe();
    struct Shape;
    // How a row value of the member's own type goes into it: a whole number into a member of
    // whole numbers of each width, a real into a real, a text into a text; none for the others.
    enum class Prima : quint8
    {
        Cislo32,
        Cislo16,
        Cislo8,
        Logicka,
        Cislo64,
        Realne,
        Text,
        Jina,
    };
    struct PrimeUlozeni
    {
        std::ptrdiff_t misto;
        Prima prima;
    };
    static Prima primaUlozeni(CDaoColumnType typ);
    // Whether this object's bindings are those of `shape`.
    bool bindsAs(const Shape& shape);
    // Stops the program: a class that keeps the same bindings for all its objects bound others.
    [[noreturn]] void vazbyJinak() const;
    // The shapes the objects of this recordset's class bound so far in this thread.
    std::vector<std::shared_ptr<Shape>>& classShapes() const;
    // Where the member of the binding at `index` lies in this object.
    void* memberAt(std::size_t index) const;
    void readRows(const CDaoSqlText& statement);
    void loadCurrentRow();
    void loadRow(const Row& row);
    // loadRow of a row with a value for each binding of a shape whose every binding has a
    // member of its own.
    void nactiRadekTvaru(Shape& shape, const Row& row);
    // The general load of one such value, into the member at `clen` of the binding at `index`.
    Q_NEVER_INLINE static FieldState nactiObecne(Shape& shape, std::size_t index, void* clen,
                                                 const CDaoHodnota& hodnota);
    // Loads what the member at `member` takes from the current row into `kam` (a variable of
    // the member's type) as loadRow loads the member; nothing where the row gives it nothing.
    void nactiClen(const void* member, void* kam) const;
    void cacheFields();
    QVariantList readMembers();
    void ensureFields();
    int fieldIndex(const void* member);
    int boundIndex(const QString& column);
    void setNull(int index, bool null);
    bool isNull(int index, const QVariantList& members) const;
    // The member's value when it was loaded or marked NULL (while null).
    const QVariant& nullValue(std::size_t index) const;
    // Keeps apart the values of the columns loaded NULL, before the shape that holds them goes.
    void keepNullValues();
    int columnIndex(const QString& column) const;
    const Row& currentRow() const;
    void requireUpdatable() const;
    void beginTransaction();
    bool updateReporting(bool skipOdbcFailure);
    void insertRow(const QList<CDaoColumnInfo>& columns, const QVariantList& members);
    void updateRow(const QList<CDaoColumnInfo>& columns, const QVariantList& members);
    // The row's identity; with `written` on the desktop kind also the values those columns had
    // when the row was read.
    CDaoSqlText rowCondition(const Row& row, const QSet<qsizetype>* written = nullptr) const;
    // The read values of the exactly comparable columns (of `columns` only, when given).
    CDaoSqlText valueCondition(const Row& row, const QSet<qsizetype>* columns) const;
    // Whether the pending write stores the column (added: not NULL; edited: changed).
    bool isWritten(qsizetype index, const QVariantList& members) const;
    // Refuses a text the write stores that is wider than its column.
    void checkWidths(const QList<CDaoColumnInfo>& columns, const QVariantList& members) const;
    // Runs an insert, update or delete of a row and gives the number of rows it changed.
    int runWrite(const CDaoSqlText& statement);
    void requireOneRow(int affected) const;
    QString columnName(const QString& name) const;
    int kind() const;

    // The database keeps its open recordsets linked through them (Register, Unregister).
    friend class CDaoODBCDatabase;
    CDaoODBCRecordset* m_previousOpen = nullptr;
    CDaoODBCRecordset* m_nextOpen = nullptr;

    CDaoODBCDatabase* m_database = nullptr;
    CDaoODBCQueryDef* m_queryDef = nullptr; // temporary query of the last open, not owned
    bool m_open = false;
    int m_openType = dbOpenDynaset;
    int m_options = 0;
    CDaoSqlText m_openSql; // the statement given to the last open
    CDaoSqlText m_lastStatement;
    QString m_tableName;       // the table the rows come from, as statements name it
    QStringList m_columnNames; // names of the selected columns
    bool m_keepsRowId = false; // the last value of each row is the row id (desktop tables)
    bool m_bound = false;      // the columns come from the bindings
    bool m_jenHodnoty = false; // the members are not loaded with the rows
    std::vector<Row> m_rows;
    qsizetype m_position = 0; // index into m_rows; -1 before the first, size() after the last
    int m_editMode = dbEditNone;
    std::vector<FieldState> m_fields;
    KeptValues m_cached;    // each member's value when the edit or the added row began
    KeptValues m_nullValue; // each member's value when it was loaded or marked NULL (while null)
    // The number of bound members, described at each open (-1 before the first): the rows
    // of one open all have the same bindings.
    qsizetype m_pocetVazeb = -1;
    // The SELECT over the bound columns composed for a source, on one open of the database by
    // one road (desktop or server); empty until composed.
    struct Composition
    {
        const Shape* shape = nullptr;
        QString source;
        qint64 openSerial = 0;
        bool odbc = false;
        QString select;
        quint64 selectId = 0; // the number of the SELECT as a statement's head
        QString tableName;
        bool keepsRowId = false;
        // The whole statement (its values not bound) composed last over the SELECT, with the
        // filter text and sort it was composed for; empty until composed.
        CDaoSqlText statement;
        QString filter;
        QString sort;
    };
    // What a class's opens describe, once for all its objects (most recordsets live for one
    // read): collecting the bindings, looking the columns up by them and composing the SELECT
    // again cost a share of every open. An object's bindings are checked against the kept
    // ones in place at every open, so an object whose bindings differ is described afresh.
    struct Shape
    {
        // The bindings (their column texts those of the column description), where their
        // members lie from the start of the object and how they are reached.
        CDaoFieldExchange::Kept kept;
        const CDaoColumnCache::Columns* columns = nullptr;
        // Each binding has a member of its own: a load that clears a NULL column's member
        // then always leaves it holding the same value, which `prazdne` keeps once read.
        bool ruznaMista = false;
        std::vector<std::optional<QVariant>> prazdne;
        // Each binding's member (where it lies from the start of the object) and how a row's
        // value of its own type goes into it, taken once for the shape.
        std::vector<PrimeUlozeni> ulozeni;
        // The SELECT any object of the class composed last over these bindings: the next
        // object of the class opens the same source the same way, as a rule.
        Composition composed;
    };
    std::shared_ptr<Shape> m_shape; // the shape of the last description; none before it
    // The SELECT this object composed last, made only when it composes one of its own: most
    // objects open once, with their class's last select, and making and destroying the room
    // of a composition for each of them was a share of every open.
    std::unique_ptr<Composition> m_composed;
    // The values of the current row HodnotaSloupce made into QVariants, of the row at
    // `m_variantyRadku` (-1: none); they go when the rows change.
    mutable std::vector<QVariant> m_varianty;
    mutable std::vector<bool> m_variantyHotove;
    mutable qsizetype m_variantyRadku = -1;
    QVariant m_lastModified;                   // row id of the last added row
    QList<QPair<QString, QVariant>> m_pending; // unbound columns set by SetFieldText
};

// Removes every "[" and "]" from the text and appends three blanks.
void StripColumnBrackets(QString& text);
