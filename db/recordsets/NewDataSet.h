#pragma once

#include <QString>

// Creates the database file of a new, empty data set at `path`: every table, index and view of
// the current schema, and the one STAV_DATABAZE row with the schema version. The file is built
// under a temporary name beside `path` and appears only when complete; on any failure nothing
// is left behind; the leftovers of an earlier creation that was interrupted are removed first.
// Raises CDaoException when the file exists already or cannot be built.
void CreateDataSetDatabase(const QString& path);

// A name beside `path`, of a shape no other program uses, under which a new database for
// `path` is built before it takes its name.
QString NewDatabaseBuildingName(const QString& path);
// Removes what a build under NewDatabaseBuildingName, ended midway, left beside `path`: those
// files with their journals, locks and their ".vzor" companions; those of a build still at
// work (in another run) stay. Files of any other name stay, also ones that look like them.
void RemoveNewDatabaseLeftovers(const QString& path);
