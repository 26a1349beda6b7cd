#pragma once

#include <QString>
#include <QStringView>

class CDaoException;

// The one width rule of every write: a text longer than the width of its column in the
// schema description is refused, whichever path writes it (composed INSERT or UPDATE,
// recordset update, prepared row write). Widths count characters, as CutToWidth cuts them.
// Table and column names may be bracketed.

// The width of a text column of the schema; 0 when the column is not a text with a width (or
// the table or the column is unknown).
int TextColumnWidth(QStringView table, QStringView column);

// Empty when the text fits its column; otherwise the message that names the field.
QString CheckTextWidth(QStringView table, QStringView column, QStringView text);
// The same with the width given (a recordset's binding of a table the schema does not list).
QString CheckTextWidth(QStringView table, QStringView column, QStringView text, int width);

// The database error that refuses a write for `reason` (code 3163, the field too small).
CDaoException TextTooLong(QStringView table, const QString& reason);
