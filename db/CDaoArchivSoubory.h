#pragma once

#include "platform/FileLock.h"

#include <QString>
#include <QTemporaryDir>

// The files an archive and a restore make on their way. They hold the whole data set, so
// they are made for their owner alone under names nobody can point elsewhere beforehand, and
// whatever a stopped run leaves of them is found again by its name and removed.

// A folder of one archive's copies beside the data set's database, for its owner alone
// (0700), with an unforeseeable name. The run holds its lock while it works, so that the
// clean-up tells a folder of a running archive from one that a stopped run left; the folder
// goes with the object.
class CDaoArchivPracoviste
{
public:
    explicit CDaoArchivPracoviste(const QString& databaze);
    bool IsValid() const { return m_platne; }
    QString Soubor(const QString& jmeno) const { return m_slozka.filePath(jmeno); }

    // Removes the folders that stopped archives of this database left beside it (those
    // whose lock no run holds), dangling links of their names included; nothing else.
    static void UklidVedleDatabaze(const QString& databaze);

private:
    QTemporaryDir m_slozka;
    platform::FileLock m_zamek;
    bool m_platne = false;
};

// Puts the complete file `hotovy` under the new name `cil`, which must not exist: what is
// there (a link included) is neither replaced nor followed. The file appears whole or not at
// all: on another disk it is copied into an unnamed file of the target folder and linked in
// once it is on the disk (or, where the disk has no unnamed files, into a hidden temporary
// file that the next clean-up removes). `cil` is its owner's alone (0600). False on failure,
// and then `cil` was not made.
bool ArchivZverejnit(const QString& hotovy, const QString& cil);

// Removes from an archive folder what archives stopped midway left there: the copies an
// earlier version of the program made beside the archive, the hidden temporary files of
// ArchivZverejnit and the zip library's unfinished temporary files of an archive (names of an
// archive followed by six letters or digits, which hold no complete zip archive); dangling
// links of those names too. Nothing else in the folder is touched.
void ArchivUklidSlozky(const QString& slozka);

// An archive too large for its medium is split into volumes, each in a folder of its own that
// stands for one medium: beside the archive's name in its folder, "<name without extension>_1",
// "_2" and so on, each holding its volume under the archive's name. Joined in their order the
// volumes are the archive again.

// The path of volume `cislo` (from 1) of the archive `archiv` (folder and name).
QString ArchivSvazek(const QString& archiv, int cislo);

// Splits the complete archive `hotovy` into volumes of at most `svazek` bytes under the name
// `archiv`; each volume goes through `docasny` (a file of the archive's own work folder) and
// ArchivZverejnit. No volume folder may exist beforehand. False on failure, and then none of
// the volume folders made is left.
bool ArchivRozdelit(const QString& hotovy, const QString& archiv, qint64 svazek,
                    const QString& docasny);

// Whether `cesta` is the first volume of a split archive.
bool ArchivJePrvniSvazek(const QString& cesta);

// Joins the volumes of the split archive whose first volume is `prvni` into the new file
// `cil`, taking the volumes while the next one exists; at most `limit` bytes. False when a
// volume cannot be read, the volumes are larger than the limit or `cil` cannot be written.
bool ArchivSpojit(const QString& prvni, const QString& cil, qint64 limit);
