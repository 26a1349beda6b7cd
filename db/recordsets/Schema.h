#pragma once

// The database schema of a data set in one description: the tables with their columns (taken
// from the recordsets' bindings), keys, identity columns and indexes, and the saved queries as
// views. New data sets are created from it.

#include "db/CDaoFieldExchange.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The schema version that CurrentSchema describes; a new data set stores it in
// STAV_DATABAZE.verze.
inline constexpr qint32 kSchemaVersion = 1000;

struct SchemaIndex
{
    QStringList columns;
    bool unique = false;
};

struct SchemaTable
{
    QString name;
    QList<CDaoColumnInfo> columns; // binding order of the table's recordset, then unbound columns
    QStringList key;               // the table's key; empty when it has none
    QString identity;              // the column the database numbers on insert, or empty
    QList<SchemaIndex> indexes;    // further indexes of the key filters

    const CDaoColumnInfo* column(QStringView columnName) const;
};

struct SchemaView
{
    QString name;
    QList<CDaoColumnInfo> columns; // binding order of the view's recordset
    QString select;                // the view's query in SQLite's dialect
};

struct SchemaDescription
{
    QList<SchemaTable> tables;
    QList<SchemaView> views;

    const SchemaTable* table(QStringView tableName) const;
    const SchemaView* view(QStringView viewName) const;
};

// The schema of version kSchemaVersion.
const SchemaDescription& CurrentSchema();

// The column that tells which firm a row of the table belongs to: `firma_id`, or in the firm
// table the column that numbers the firms; empty where the table holds no firm's rows.
QString SchemaFirmColumn(const SchemaTable& table);

struct SchemaNamedIndex
{
    QString name;
    SchemaIndex index;
};

// A name in brackets, and names so joined by commas.
QString SqliteBracketed(const QString& name);
QString SqliteBracketedList(const QStringList& names);
// A column's declared type in a new data set ("INTEGER" for the identity column).
QString SqliteColumnType(const SchemaTable& table, const CDaoColumnInfo& column);
// The statement that creates the table as a new data set has it, with its primary key.
QString SqliteCreateTable(const SchemaTable& table);
// The table's indexes besides its primary key, with the names a new data set gives them.
QList<SchemaNamedIndex> SqliteTableIndexes(const SchemaTable& table);
QString SqliteCreateIndex(const QString& table, const SchemaNamedIndex& index);

// The statements that create the schema in an empty SQLite database: tables, their indexes,
// then the views. Every name is bracketed.
QStringList SqliteSchemaStatements(const SchemaDescription& schema);
