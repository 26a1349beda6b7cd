#pragma once

// The program's own schema of a data set at a version, and a database from outside copied into
// it: the outside file's definitions (its tables' constraints, column kinds, indexes, views,
// triggers, counters and statistics) are never used, only the rows of the tables the program
// knows, column by column.

#include <QList>
#include <QString>
#include <QStringList>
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
// refused. nullopt when the copy is complete; else nothing is left at `cil`.
std::optional<SchemaOdmitnuti> KopirovatDoSchematu(const QString& cizi, const QString& cil,
                                                   const QList<SchemaObjekt>& schema,
                                                   const QStringList& povinne);

// The first object of the open database that differs from the program's schema of the version
// (for the current version also from a new data set's): a table of other columns, kinds or
// constraints, a unique, partial or computed index the schema lacks, a view of another query,
// a trigger, an object of a name the schema lacks, a table the schema needs that is missing;
// nullopt when none does. Database errors give the name of the object being read.
std::optional<QString> PrvniOdlisnyObjekt(QSqlDatabase& databaze, qint32 verze,
                                          const QStringList& povinne);
