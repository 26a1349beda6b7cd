#include "db/TextWidthRule.h"

#include "common/TextUtils.h"
#include "db/CDaoException.h"
#include "db/recordsets/Schema.h"

#include <QHash>

namespace {

QStringView bare(QStringView name)
{
    name = name.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    return name;
}

// The key of a column in the width index: the names folded to one case, as the names compare.
QString sirkaKlic(QStringView table, QStringView column)
{
    return table.toString().toCaseFolded() + u'\n' + column.toString().toCaseFolded();
}

// The widths of the schema's text columns by table and column. The rule runs for every text a
// write stores; scanning the schema's tables for each cost a share of a pay run.
const QHash<QString, int>& sirkyTextu()
{
    static const QHash<QString, int> sirky = [] {
        QHash<QString, int> index;
        for (const SchemaTable& info : CurrentSchema().tables) {
            for (const CDaoColumnInfo& columnInfo : info.columns) {
                // The first table and column of a name decide, as a scan would find them.
                const QString klic = sirkaKlic(info.name, columnInfo.name);
                if (!index.contains(klic))
                    index.insert(klic,
                                 columnInfo.type == CDaoColumnType::Text ? columnInfo.width : 0);
            }
        }
        return index;
    }();
    return sirky;
}

} // namespace

int TextColumnWidth(QStringView table, QStringView column)
{
    return sirkyTextu().value(sirkaKlic(bare(table), bare(column)), 0);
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
    // An empty text fits every column; most texts a row writes are empty.
    if (text.isEmpty())
        return {};
    return CheckTextWidth(table, column, text, TextColumnWidth(table, column));
}

CDaoException TextTooLong(QStringView table, const QString& reason)
{
    return CDaoException(CDaoException::kFieldTooSmall, bare(table).toString(), reason);
}
