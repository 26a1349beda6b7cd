#pragma once

#include <QString>
#include <QStringList>

// Where the data sets live: $ZULPAS_DATA_ROOT, else the user's data folder + "/Zukomar".
// Each data set is a folder named after it holding the database file "zulpas.db". The
// folders are their owner's alone (0700), as the database files in them are (0600).
class DataSetFolder
{
public:
    static constexpr const char* kRootVariable = "ZULPAS_DATA_ROOT";
    // The longest name of a data set, as its registration's field takes it.
    static constexpr qsizetype kNameMax = 255;
    static QString rootFolder();
    static QString databasePath(const QString& dataSet);

    // Why a name cannot be a data set's (it names the folder and the settings key): empty,
    // dots only, a separator, a control character or NUL, or longer than kNameMax. Empty when
    // it can.
    static QString checkName(const QString& dataSet);
    // A database file as the registration gives it: a relative path lies in the data folder.
    // Empty when it would lead out of it ("..").
    static QString resolveDatabasePath(const QString& path);
    // Creates a folder (and the folders above it) with the folder itself for its owner alone;
    // false when it cannot be made.
    static bool createPrivateFolder(const QString& folder);

    // Creates the data set's database from nothing when it does not exist yet (the first start
    // on "DATA_DEMO"). Empty on success, else the reason it could not be created; a link
    // where the database should be is refused.
    static QString ensureExists(const QString& dataSet);

    // Removes what creations of a new database ended midway (the program killed or lost)
    // left: beside each of the databases given and beside "zulpas.db" in each folder of the
    // data folder. A creation still at work in another run keeps its files.
    static void removeCreationLeftovers(const QStringList& databases);
};
