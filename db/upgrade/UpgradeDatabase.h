#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class CDaoODBCDatabase;
class CKonverzeZpravy;

inline constexpr int kKonverzeOtazka = 10108;      // the question before an upgrade
inline constexpr int kKonverzeZaloha = 5933;       // where the copy was written
inline constexpr int kKonverzeChybaDb = 5068;      // the context of an engine error
inline constexpr int kKonverzeZalohaPrefix = 7046; // the copy's name
inline constexpr int kKonverzeZalohaSelhala = 15561;
inline constexpr int kKonverzeUkoncena = 6251; // the rebuild's end, whatever its result
inline constexpr int kKonverzeJen900 = 15573;  // the rebuild refused for the version

// Brings the open desktop data set from the stored version to the program's. Nothing starts
// without a copy of the data set written beside it and read back complete. False when it
// refuses, when the user declines or when the copy fails; true once the chain ran, whether or
// not it reached the program's version (the caller reads the stored version again), also when
// the user stopped it through `zpravy` (the data set then keeps its last link finished).
// `priznak` is what the stored value carries above the version. `archivovat` gives the copy
// made before (its path, or an empty text with the reason); without it the copy of
// WriteUpgradeCopy is made.
// Whether the chain takes a data set of the kind from the stored version to the program's: a
// desktop data set not newer than the program and not older than 5.00.
bool IsUpgradeMozny(qint32 druh, int ulozenaVerze, int verzeProgramu);
using UpgradeArchiv = std::function<QString(int ulozenaVerze, int verzeProgramu, QString& chyba)>;
bool UpgradeDatabase(CDaoODBCDatabase& database, int ulozenaVerze, int verzeProgramu, bool zeptat,
                     CKonverzeZpravy& zpravy, qint32 priznak = 0,
                     const UpgradeArchiv& archivovat = {});

// Writes the copy of the open data set "<prefix>NN.db" beside its file, the first NN from 00
// up that is free, and checks it; the copy's path, or an empty text with `chyba` set.
QString WriteUpgradeCopy(CDaoODBCDatabase& database, int ulozenaVerze, int verzeProgramu,
                         QString& chyba);

// The rebuild of the report work tables and the stored record sheets of the 2009 form, with
// their saved queries, of the open desktop data set at `ulozenaVerze` (without the flag above
// the version), from the data-set settings: only a data set of 9.00 or 9.01, after the
// question when `zeptat` is set and after the copy of the data set, in one transaction that a
// failure rolls back; the stored version stays. False when it refuses, when the user declines
// or when the copy fails; else true, after the message that the rebuild ended.
bool RebuildDatabase(CDaoODBCDatabase& database, int ulozenaVerze, int od, int na, bool zeptat,
                     CKonverzeZpravy& zpravy);

// The log of the step to 10.00: the report rows it removed.
inline constexpr const char* kLogKonverze1000 = "konv1000.txt";
// Appends the lines to the upgrade's log of that name beside the data set's file, made for its
// owner alone; a file that cannot be written throws the engine's error (the step stops).
void ZapsatLogKonverze(CDaoODBCDatabase& database, const QString& soubor, const QStringList& radky);
