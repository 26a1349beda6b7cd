#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <span>
#include <vector>

class CAoPracPomerS;

// Resolving a text reference to one of the open employee's employment relations, as monthly
// data from forms, imports and the data exchange carry it: "$" (no explicit relation),
// ":" and a relation number, "/" and a from and a to date (YYYYMMDD, one separator,
// YYYYMMDD), or the relation's identifier text.
//
// The relations are given in the engine's stored order; a position is an index into them,
// and the end position (their count) means none.

// What the look-up reads besides the relations.
struct CAoHledaniPomeru
{
    // The period the period state shows (the selected past period, else the current one).
    CAoObdobi obdobi;
    // The payroll engine's state byte; 9 and 10 let the relation without a working-time item
    // in the employee month be chosen.
    quint8 stavStroje = 0;
    // Whether the employee month holds the relation's month with a working-time item (6000);
    // false for a relation without a month. None counts as false for every relation.
    std::function<bool(const CAoPracPomerS&)> sPolozkouUvazku;
};

// 1 and `pozice` set to the relation the text names, with the fallbacks that let "$" or a
// date form stand for the one relation that fits; 0 and the end position otherwise.
int FindPomerPodleTextu(std::span<const CAoPracPomerS> pomery, const CAoHledaniPomeru& hledani,
                        const QString& text, qsizetype& pozice);
// The import's variant: 0 when the reference is resolved (`pozice` set; for "$" with one
// relation that ended before `datum` the end position), 1 otherwise. `druh` is compared with
// the relation's kind code of the period. The low byte of the number of each relation visited
// is appended to `cisla`.
int FindPomerProImport(std::span<const CAoPracPomerS> pomery, const CAoObdobi& obdobi,
                       bool pouzitJediny, const QString& text, const COleDateTime& datum,
                       quint8 druh, qsizetype& pozice, std::vector<quint8>& cisla);
