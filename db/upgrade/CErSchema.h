#pragma once

// The schema layer of the upgrade steps over the desktop kind's SQLite file. A table or saved
// query (a view) that exists is left alone when asked to create it; a new table is collected in
// memory and created when its definition is closed; every engine error reaches the step as a
// CDaoException for the upgrade's triage. Names are compared as stored, letter case included,
// so a name that exists in other letter case fails when the new table is created.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CDaoODBCDatabase;

// The engine's field types the upgrade code uses.
enum CErFieldType : qint16
{
    kErBoolean = 1,
    kErByte = 2,
    kErInteger = 3,
    kErLong = 4,
    kErCurrency = 5,
    kErSingle = 6,
    kErDouble = 7,
    kErDate = 8,
    kErText = 10,
};

// The attribute of a counter column: the database numbers its rows.
inline constexpr qint32 kErAutoIncrement = 16;

// A column: built in memory for a new one, or describing an existing column of an open table
// (then its changes reach the database at once).
class CErField
{
public:
    virtual ~CErField() = default;

    void Rename(const QString& name);
    void SetRequired(bool required);
    void SetAllowZeroLength(bool allow);
    bool IsLive() const { return m_database != nullptr; }

    QString m_strName;
    qint16 m_nType = 0;
    qint32 m_lSize = 0;
    qint32 m_lAttributes = 0;
    bool m_bRequired = false;
    bool m_bAllowZeroLength = false;
    QString m_strDefaultValue;

private:
    friend class CErTableDef;
    CDaoODBCDatabase* m_database = nullptr;
    QString m_table;
};

// A change of a series of CErTableDef::ChangeFields: the column `oldName` renamed to
// `field.m_strName`, or (`oldName` empty) the column `field` added. A rename's `kazdy`, when
// set, runs the rename and may let its error pass (the column is looked up outside it).
struct CErFieldChange
{
    QString oldName;
    CErField field;
    std::function<void(const std::function<void()>&)> kazdy;
};

class CErIndexField
{
public:
    virtual ~CErIndexField() = default;
    QString m_strName;
    bool m_bDescending = false;
};

class CErIndex
{
public:
    virtual ~CErIndex() = default;
    CErIndexField MakeField(const QString& name) const;
    void AddField(const CErIndexField& field);

    QString m_strName;
    qint32 m_nFields = 0;
    bool m_bPrimary = false;
    bool m_bUnique = false;
    bool m_bIgnoreNulls = false;
    bool m_bRequired = false;
    QList<CErIndexField> m_fields;
};

class CErTableDef
{
public:
    CErTableDef() = default;
    virtual ~CErTableDef();
    CErTableDef(const CErTableDef&) = delete;
    CErTableDef& operator=(const CErTableDef&) = delete;

    static CErField MakeField(const QString& name, qint16 type);
    static CErField MakeTextField(const QString& name, qint16 type, quint8 size);
    static CErIndex MakeIndex(const QString& name);

    void CreateField(const CErField& field);
    // Adds the columns in turn as CreateField does and stops at the first one the engine
    // refuses (those before it stay added), with the table's definition written once.
    void CreateFields(const QList<CErField>& fields);
    // Renames and adds the columns in turn as GetField(oldName).Rename and CreateField do and
    // stops at the first error a change passes on (the changes before it stay made), with the
    // table's definition and its indexes written once where that leaves what the engine's
    // own statements would leave.
    void ChangeFields(const QList<CErFieldChange>& changes);
    // Whether every row of the table holds `value` in each of the columns because they were
    // added with it as their default and nothing wrote the table's rows since: no row write
    // the connection's update hook told of, no commit of another connection, and the table's
    // definition the one they were added to. The notes are those of the connection's current
    // transaction only (see CDaoODBCDatabase::GetAddedColumns).
    static bool HoldsAddedDefault(CDaoODBCDatabase& database, const QString& table,
                                  const QStringList& columns, qint32 value);
    void DeleteField(const QString& name);
    // Makes the columns optional and lets them hold the empty text, as SetRequired(false) and
    // SetAllowZeroLength(true) of each do, with the table built anew once inside `kazdy`; a
    // column missing stops with the engine's not-found, the columns before it changed.
    void MakeFieldsOptional(const QStringList& names,
                            const std::function<void(const std::function<void()>&)>& kazdy);
    // Drops the columns in turn as DeleteField does, each one inside `kazdy` (which may let the
    // column's error pass and go on with the next), with the rows written once.
    void DeleteFields(const QStringList& names,
                      const std::function<void(const std::function<void()>&)>& kazdy);
    void DeleteIndex(const QString& name);
    CErField GetField(const QString& name);
    void CreateIndex(CErIndex& index);
    // Creates a new table in the database; an open one is just released.
    void Close();

    bool IsAttached() const { return m_database != nullptr; }

private:
    friend class CErDatabase;
    // One change of a series as the engine makes it, and the runs of a series made so.
    void changeField(const CErFieldChange& change);
    void changeFieldsByRuns(const QList<CErFieldChange>& changes);
    bool m_bNew = false;
    CDaoODBCDatabase* m_database = nullptr;
    QString m_name;
    QList<CErField> m_newFields;
    QList<CErIndex> m_newIndexes;
};

class CErQueryDef
{
public:
    CErQueryDef() = default;
    virtual ~CErQueryDef();
    CErQueryDef(const CErQueryDef&) = delete;
    CErQueryDef& operator=(const CErQueryDef&) = delete;

    void SetSQL(const QString& sql);
    // Creates a new saved query as a view of the database.
    void Close();

private:
    friend class CErDatabase;
    bool m_bNew = false;
    CDaoODBCDatabase* m_database = nullptr;
    QString m_name;
    QString m_sql;
};

// A relation between two tables. SQLite declares foreign keys only when it creates a table and
// never checks the rows already stored, so the upgrade keeps its relations in a table of its own
// and refuses an enforced one over rows that have no row in the referenced table.
class CErRelation
{
public:
    virtual ~CErRelation() = default;
    void AddField(const QString& name, const QString& foreignName);

    QString m_strName;
    QString m_strTable;
    QString m_strForeignTable;
    qint32 m_lAttributes = 0;
    QList<QPair<QString, QString>> m_fields;
};

class CErDatabase
{
public:
    explicit CErDatabase(CDaoODBCDatabase* database) : m_database(database) {}
    virtual ~CErDatabase() = default;

    void OpenTableDef(CErTableDef& table, const QString& name) const;
    void CreateTableDef(CErTableDef& table, const QString& name) const;
    void CreateQueryDef(CErQueryDef& query, const QString& name) const;
    void DeleteTableDef(const QString& name) const;
    void DeleteQueryDef(const QString& name) const;
    void Execute(const QString& sql) const;
    // The relations kept in "ER_RELACE"; an existing name or orphan rows of the foreign table
    // (for an enforced relation) refuse the relation, a missing one cannot be deleted.
    void CreateRelation(const CErRelation& relation) const;
    void DeleteRelation(const QString& name) const;

    // Whether an object of the kind ("table", "view", "index") is stored under exactly that name.
    bool Exists(const QString& kind, const QString& name) const;

private:
    CDaoODBCDatabase* m_database;
};

// The SQLite column definition of a field (bracketed name, type, NOT NULL, default, the check
// that refuses empty texts).
QString ErColumnDefinition(const CErField& field);
