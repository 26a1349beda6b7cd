#pragma once

// The program's own schema of a data set at a version, and a database from outside copied into
// it: the outside file's definitions (its tables' constraints, column kinds, indexes, views,
// triggers, counters and statistics) are never used, only the rows of the tables the program
// knows, column by column.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QSqlDatabase;

// One object of a schema as SQLite keeps it: its kind ("table", "index", "view"), its name,
// its table and the statement that creates it.
struct SchemaObjekt
{
    QString druh;
    QString nazev;
    QString tabulka;
    QString sql;
};

// The objects of a data set of the version: at the program's version those of a new data set,
// at an older one as the program's own steps make them from the base of 5.00 (the last step at
// or below the version); an empty list for a version older than the base. Built once; database
// errors are thrown.
const QList<SchemaObjekt>& SchemaDataSady(qint32 verze);
// The objects of a new data set (the current schema, as a new data set is made).
const QList<SchemaObjekt>& SchemaNoveDataSady();
// The objects of a new workgroup file.
const QList<SchemaObjekt>& SchemaSkupiny();

// Why a copy was refused: a table lacks a column of the schema, a value or a row does not fit
// the schema (the column, or the engine's reason), or a table the schema needs is missing.
struct SchemaOdmitnuti
{
    enum class Druh
    {
        ChybiSloupec,
        Nevejde,
        ChybiTabulka,
        Chyba // the file cannot be read or the copy cannot be written
    };
    Druh druh = Druh::Chyba;
    QString tabulka;
    QString podrobnost;
};

// Makes a database at `cil` (which must not exist; made for its owner alone) with the objects
// of `schema` and copies into each of its tables the rows of the table of that name in the file
// `cizi`, attached read-only, with the values checked against each column's kind first; the
// counters follow the rows, no statistics are carried. A table of `povinne` that the file lacks
// is refused; another one stays empty; a column of the schema that the file's table lacks is
// refused. nullopt when the copy is complete; else nothing is left at `cil`. `pokracovat` is
// told the tables copied of all (also often within a table's copy) and its false stops the copy
// as refused (kind Chyba).
std::optional<SchemaOdmitnuti>
KopirovatDoSchematu(const QString& cizi, const QString& cil, const QList<SchemaObjekt>& schema,
                    const QStringList& povinne,
                    const std::function<bool(int hotovo, int celkem)>& pokracovat = {});

// What became of an outside file offered as a database of a schema.
enum class Prevzeti
{
    Prevzato,  // the file is now the database at `cil`
    Kopirovat, // the file is not exactly of the schema: its rows are to be copied
    Overit,    // an index of the file is not exactly its table's: the engine's full integrity
               // check is to decide whether the file is damaged, before its rows are copied
    Zastaveno  // `pokracovat` said stop; the file is as it was
};

// Takes the file `cizi` for the database at `cil` (which must not exist), moving it there,
// when a copy into `schema` (KopirovatDoSchematu) would give the same: its objects are exactly
// those the copy makes (no trigger, view, index or table beyond them, none of another
// statement), its header's settings are the engine's for a new one, it has no free pages, and
// each of its values is one the copy takes unchanged, with no row naming one that is missing,
// and each of its indexes holds exactly its table's rows, in order, unique where it is unique.
// The file must have passed the engine's quick check (of its pages and required values); its
// indexes are checked against its tables here instead of by the engine's full check. Its
// counters are set to follow its rows, as the copy's. `pokracovat` as for the copy.
Prevzeti PrevzitVeSchematu(const QString& cizi, const QString& cil,
                           const QList<SchemaObjekt>& schema,
                           const std::function<bool(int hotovo, int celkem)>& pokracovat = {});

// The first object of the open database (in the order they were made) that none of the
// program's schemas of the version and of its own version (a new data set's and an upgraded
// one's) defines so: a table of another storage, with a constraint, a computed column, a key or
// a column kind of its own or a required column of its own; a unique, partial or computed
// index the schemas lack; a view of another query; a trigger; an object of a name they lack;
// or a table every data set of the version has that is missing. Names compare as SQLite
// compares them. SQLite's own names count as any: of those only the objects SQLite makes itself
// (its counters' and statistics' tables as it creates them, the index of a table's key) are
// its own. nullopt when none differs; database errors are thrown.
std::optional<QString> PrvniOdlisnyObjekt(QSqlDatabase& databaze, qint32 verze);

// The counters of the open database's tables that number their rows on set to follow their
// rows, as a copy into the schema sets them, where the file brings others: a counter the
// table's numbering could have reached stays (a number once given is not given again), one
// beyond what the program's keys hold, below the table's rows or of another table goes. Writes
// nothing where the counters are so; database errors are thrown and leave them as they were.
void SrovnatCitace(QSqlDatabase& databaze);

// The tables a data set of the version has for certain: all of the current schema at the
// program's version (but the report work and staging tables, which the login adds), and at an
// older one those that every version since the oldest the upgrade takes has had.
QStringList PovinneTabulky(qint32 verze);
