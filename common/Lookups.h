#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// Result codes of the record navigation buttons of the form windows.
enum NavigaceKod : int
{
    NAV_OK = 1,          // confirmation (the default button)
    NAV_DALSI = 900,     // next record
    NAV_PREDCHOZI = 901, // previous record
    NAV_TISK = 902,      // print attachment
};

bool IsPosunKod(int kod);
bool IsPosunNeboOkKod(int kod);
bool IsPosunOkNeboTiskKod(int kod);

// The quarter of a month (its low byte): 1 to 4, 0 for months outside 1 to 12.
int GetCisloCtvrtleti(int mesic);
// 1, 2, 3, 4 for the first months 1, 4, 7, 10 of a quarter; 0 for every other month.
int GetCtvrtletiZacatek(int mesic);

// True when the text before the first ";" is the code of a member state of the European Union
// in the period's year.
bool IsStatEU(const QString& text, const CAoObdobi& obdobi);
