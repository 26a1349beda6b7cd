#pragma once

// The road of an older desktop database file into a data set of this program: the file is
// only read, its tables are copied into a new SQLite data set at the version the file stores,
// and the upgrade chain brings that data set to the program's version. The new data set
// appears only when it reached the program's version; the older file stays as it was.

#include "db/CDaoFieldExchange.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class CKonverzeZpravy;

// An older database as a reader hands it over: its tables, their columns with the program's
// value types, and their rows with values already in this program's stored form (numbers,
// Booleans as 1/0, dates as ISO texts, texts, null for an empty value).
class CStaraDatabaze
{
public:
    virtual ~CStaraDatabaze() = default;
    virtual QStringList Tabulky() = 0;
    virtual QList<CDaoColumnInfo> Sloupce(const QString& tabulka) = 0;
    // Each row in the order of Sloupce; a failure to read is thrown (std::runtime_error).
    virtual void CtiRadky(const QString& tabulka,
                          const std::function<void(const QVariantList&)>& radek) = 0;
};

// Whether the file is an older desktop database (a Jet or ACE file by its header), which the
// program reads only through a CStaraDatabaze.
bool JeStarsiDatabaze(const QString& soubor);

// Copies every table of `zdroj` into a new data set file at `cil` (with the saved queries,
// indexes and relations a data set of its version has, which a reader does not hand over, where
// it lacks them), runs the upgrade chain from the version its STAV_DATABAZE stores to
// `verzeProgramu` and moves the file into place. True when the data set was made; false with
// `chyba` set when the older database holds no version, cannot be read, or the chain did not reach
// the program's version (the chain's own message is shown through `zpravy`); nothing is left at
// `cil` then. An existing `cil` is refused.
bool PrevzitStarouDatabazi(CStaraDatabaze& zdroj, const QString& cil, int verzeProgramu,
                           CKonverzeZpravy& zpravy, QString& chyba);
