#include "db/TextWidthRule.h"

#include "common/TextUtils.h"
#include "db/CDaoException.h"
#include "db/recordsets/Schema.h"

namespace {

QStringView bare(QStringView name)
{
    name = name.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

int TextColumnWidth(QStringView table, QStringView column)
{
    const QStringView tableName = bare(table);
    const QStringView columnName = bare(column);
    for (const SchemaTable& info : CurrentSchema().tables) {
        if (info.name.compare(tableName, Qt::CaseInsensitive) != 0)
            continue;
        for (const CDaoColumnInfo& columnInfo : info.columns) {
            if (columnInfo.name.compare(columnName, Qt::CaseInsensitive) == 0)
                return columnInfo.type == CDaoColumnType::Text ? columnInfo.width : 0;
        }
        return 0;
    }
    return 0;
}

QString CheckTextWidth(QStringView table, QStringView column, QStringView text, int width)
{
    if (width <= 0 || text.size() <= width) // a text of no more units has no more characters
        return {};
    const qsizetype characters = CountZnaky(text);
    if (characters <= width)
        return {};
    return QStringLiteral("The text for the field %1.%2 has %3 characters; the field holds at "
                          "most %4. Shorten the text.")
        .arg(bare(table).toString(), bare(column).toString())
        .arg(characters)
        .arg(width);
}

QString CheckTextWidth(QStringView table, QStringView column, QStringView text)
{
    return CheckTextWidth(table, column, text, TextColumnWidth(table, column));
}

CDaoException TextTooLong(QStringView table, const QString& reason)
{
    return CDaoException(CDaoException::kFieldTooSmall, bare(table).toString(), reason);
}
