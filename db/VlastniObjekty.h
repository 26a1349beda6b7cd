#pragma once

#include <QSet>
#include <QString>
#include <optional>

class QSqlDatabase;

// The objects of an SQLite file that the program's own schema defines, by kind, their names in
// capitals. An object of the engine's own (an automatic index, "sqlite_sequence") is always
// the file's own.
struct VlastniObjekty
{
    QSet<QString> tabulky;
    QSet<QString> indexy;
    QSet<QString> pohledy;
};

// What a data set's database holds at any version the program reads or upgrades: the tables,
// indexes and saved queries of the current schema, of the oldest version the upgrade takes
// and of every step between. No version has a trigger.
const VlastniObjekty& ObjektyDataSady();
// What a workgroup file holds: its accounts, groups and memberships.
const VlastniObjekty& ObjektySkupiny();

// Drops from the open connection's main database every trigger and every table, index and view
// that `vlastni` does not name, in one transaction, and gives their names ("trigger X"); an
// empty list when there was none, and then nothing is written. nullopt when they cannot all be
// dropped (an object of the engine's reserved names among them too): nothing is dropped then.
std::optional<QStringList> ZahoditCiziObjekty(QSqlDatabase& spojeni, const VlastniObjekty& vlastni);
