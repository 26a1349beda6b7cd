#pragma once

#include <QString>

// Creates the database file of a new, empty data set at `path`: every table, index and view of
// the current schema, and the one STAV_DATABAZE row with the schema version. The file is built
// under a temporary name beside `path` and appears only when complete; on any failure nothing
// is left behind; the leftovers of an earlier creation that was interrupted are removed first.
// Raises CDaoException when the file exists already or cannot be built.
void CreateDataSetDatabase(const QString& path);
