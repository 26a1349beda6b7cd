#pragma once

// The schema of a data set of version 5.00, the oldest one the upgrade takes: the tables that
// no upgrade step creates, in the shape the steps presuppose. A data set of a later version V
// is this base brought to V by the program's own steps.

#include "db/recordsets/Schema.h"

#include <QString>
#include <QStringList>

class CDaoODBCDatabase;

struct ZakladIndex
{
    QString nazev;
    QString tabulka;
    SchemaIndex index;
};

// A relation of the base: its name, the referenced and the foreign table, the field pairs
// ("field=foreignField" separated by blanks) and the attributes.
struct ZakladRelace
{
    QString nazev;
    QString tabulka;
    QString cizi;
    QString pole;
    qint32 atributy = 0;
};

// The base's tables and saved queries, its further indexes by name and its relations.
struct ZakladSchema
{
    SchemaDescription schema;
    QList<ZakladIndex> indexy;
    QList<ZakladRelace> relace;

    // The statements that create its tables, saved queries and indexes in an empty database.
    QStringList Prikazy() const;
    // Those statements run, then the relations made; errors are thrown.
    void Vytvorit(CDaoODBCDatabase& database) const;
};

// The current schema taken back to 5.00 by the changes the steps make, one a line:
// "-T table" (a table a step creates), "-C table column" (a column a step adds),
// "=C table column older" (a column a step renames), "+C table column:kind" (a column a step
// drops; kinds as the steps write them), "~C table column:kind" (a column a step redefines,
// in its older kind), "-I index" (an index a step makes), "+I index table col,col [unique]"
// (an index a step drops), "+R relation table foreign field=field,... attributes" (a
// relation a step drops), "+T table column:kind ..." (a table a
// step drops).
// "+V query table" (a saved query the first step drops: no text of it is known, so it stands
// as the plain selection of its table). The current saved queries are not part of the base:
// the steps make them.
ZakladSchema ZakladVerze500(const QString& zmeny);
// The changes of this program's steps.
const QString& ZmenyKVerzi500();

// Writes the base into the open, empty database with version 500 stored; database errors
// are thrown, nothing is committed then.
void CreateZakladVerze500(CDaoODBCDatabase& database);
