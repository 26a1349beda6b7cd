#pragma once

#include <QString>

// Where the data sets live: $ZULPAS_DATA_ROOT, else the user's data folder + "/Zukomar".
// Each data set is a folder named after it holding the database file "zulpas.db".
class DataSetFolder
{
public:
    static constexpr const char* kRootVariable = "ZULPAS_DATA_ROOT";
    static QString rootFolder();
    static QString databasePath(const QString& dataSet);

    // Creates the data set's database from nothing when it does not exist yet (the first start
    // on "DATA_DEMO"). Empty on success, else the reason it could not be created.
    static QString ensureExists(const QString& dataSet);
};
