#include "db/recordsets/Schema.h"

namespace {

QString bracketedName(const QString& name)
{
    return u'[' + name + u']';
}

QString bracketedList(const QStringList& names)
{
    QStringList items;
    for (const QString& name : names)
        items.append(bracketedName(name));
    return items.join(u", ");
}

// SQLite keeps any value in any column; the declared types record the program's value types,
// and a declared text width documents the width the program cuts to.
QString sqliteType(const CDaoColumnInfo& column)
{
    switch (column.type) {
    case CDaoColumnType::Long:
        // Not "INTEGER": a one-column key of that type would become SQLite's row number,
        // which numbers a row given without its key instead of refusing it.
        return QStringLiteral("INT");
    case CDaoColumnType::Short:
        return QStringLiteral("SMALLINT");
    case CDaoColumnType::Byte:
        return QStringLiteral("TINYINT");
    case CDaoColumnType::Bool:
        return QStringLiteral("BOOLEAN");
    case CDaoColumnType::Double:
        return QStringLiteral("DOUBLE");
    case CDaoColumnType::Currency:
        return QStringLiteral("BIGINT");
    case CDaoColumnType::DateTime:
        return QStringLiteral("DATETIME");
    case CDaoColumnType::Text:
        return column.width > 0 ? QStringLiteral("VARCHAR(%1)").arg(column.width)
                                : QStringLiteral("TEXT");
    case CDaoColumnType::Memo:
        return QStringLiteral("TEXT");
    case CDaoColumnType::Binary:
        return QStringLiteral("BLOB");
    }
    return QStringLiteral("TEXT");
}

QString createIndex(const QString& name, const QString& table, const SchemaIndex& index)
{
    return QStringLiteral("CREATE ") + (index.unique ? QStringLiteral("UNIQUE ") : QString()) +
           QStringLiteral("INDEX ") + bracketedName(name) + QStringLiteral(" ON ") +
           bracketedName(table) + QStringLiteral(" (") + bracketedList(index.columns) + u')';
}

} // namespace

QString SqliteBracketed(const QString& name)
{
    return bracketedName(name);
}

QString SqliteBracketedList(const QStringList& names)
{
    return bracketedList(names);
}

QString SqliteColumnType(const SchemaTable& table, const CDaoColumnInfo& column)
{
    return column.name == table.identity ? QStringLiteral("INTEGER") : sqliteType(column);
}

QString SqliteCreateTable(const SchemaTable& table)
{
    QStringList definitions;
    for (const CDaoColumnInfo& column : table.columns) {
        QString definition = bracketedName(column.name) + u' ';
        if (column.name == table.identity)
            // Numbers once given are never given again, also after the last row is deleted,
            // so rows elsewhere that still name a deleted row never meet a new one.
            definition += QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        else
            definition += sqliteType(column);
        if (table.key.contains(column.name) && column.name != table.identity)
            definition += QStringLiteral(" NOT NULL");
        definitions.append(definition);
    }
    if (table.identity.isEmpty() && !table.key.isEmpty())
        definitions.append(QStringLiteral("PRIMARY KEY (") + bracketedList(table.key) + u')');
    return QStringLiteral("CREATE TABLE ") + bracketedName(table.name) + QStringLiteral(" (") +
           definitions.join(u", ") + u')';
}

QList<SchemaNamedIndex> SqliteTableIndexes(const SchemaTable& table)
{
    QList<SchemaNamedIndex> indexes;
    // With an identity column the key is the table's unique index; the numbering column
    // is the row key itself.
    if (!table.identity.isEmpty() && !table.key.isEmpty() &&
        table.key != QStringList{table.identity})
        indexes.append({QStringLiteral("XPK") + table.name, {table.key, true}});
    for (qsizetype i = 0; i < table.indexes.size(); ++i)
        indexes.append({QStringLiteral("XIF%1").arg(i + 1) + table.name, table.indexes[i]});
    return indexes;
}

QString SqliteCreateIndex(const QString& table, const SchemaNamedIndex& index)
{
    return createIndex(index.name, table, index.index);
}

const CDaoColumnInfo* SchemaTable::column(QStringView columnName) const
{
    for (const CDaoColumnInfo& info : columns) {
        if (info.name == columnName)
            return &info;
    }
    return nullptr;
}

const SchemaTable* SchemaDescription::table(QStringView tableName) const
{
    for (const SchemaTable& info : tables) {
        if (info.name == tableName)
            return &info;
    }
    return nullptr;
}

const SchemaView* SchemaDescription::view(QStringView viewName) const
{
    for (const SchemaView& info : views) {
        if (info.name == viewName)
            return &info;
    }
    return nullptr;
}

QString SchemaFirmColumn(const SchemaTable& table)
{
    const QString firma = QStringLiteral("firma_id");
    if (table.column(firma))
        return firma;
    // An identity column is the id it numbers with its first letter doubled (`ppracovnik_id`
    // numbers the `pracovnik_id` of the other tables): the firm table numbers `firma_id`.
    const QString& cislovani = table.identity;
    if (cislovani.size() == firma.size() + 1 && cislovani.at(0) == firma.at(0) &&
        QStringView(cislovani).mid(1) == firma)
        return cislovani;
    return {};
}

QStringList SqliteSchemaStatements(const SchemaDescription& schema)
{
    QStringList statements;
    for (const SchemaTable& table : schema.tables) {
        statements.append(SqliteCreateTable(table));
        for (const SchemaNamedIndex& index : SqliteTableIndexes(table))
            statements.append(createIndex(index.name, table.name, index.index));
    }
    for (const SchemaView& view : schema.views)
        statements.append(QStringLiteral("CREATE VIEW ") + bracketedName(view.name) +
                          QStringLiteral(" AS ") + view.select);
    return statements;
}
