#pragma once

#include "common/CBoMzdaS.h"

#include <QtGlobal>
#include <list>

class CAoObdobi;

// Which field of a wage item SumaSlozky adds up.
enum class DruhSumy : quint8
{
    Sazba = 0,
    Hodnota = 1,
    PocJed = 2,
    PocJedDolni = 3,
    PocJedHorni = 4,
    SazbaDolni = 5,
    SazbaHorni = 6,
    PocDalDolni = 7,
    PocDalHorni = 8,
    // Twelve signed 16-bit month counters packed two per field, of the items whose sequence
    // number is the period's year modulo 100.
    RocniPocitadla = 9,
    Cislo = 10,
    PocDal = 11,
    CisloStred = 12,
    CisloZdroj = 13,
    CisloCinnost = 14,
    CisloZakazka = 15,
};

// Whether SumaSlozky counts the item: its code in [kodOd, kodDo], origin filter through
// MatchDruhFiltr (`rezimOdkud`, `odkud`), origin class 2 only origin 0, 4 only another origin,
// and the cost filters when not zero.
bool IsSlozkaSumy(const CBoMzdaS& polozka, quint16 kodOd, quint16 kodDo, quint8 rezimOdkud,
                  quint8 odkud, quint16 tridaOdkud, qint32 stred, qint32 cinnost, qint32 zakazka);
// The field of value kind `druh` that SumaSlozky adds for the item; `mesic` selects the month
// counter (1 to 12, 0 all twelve) of the year counters of the period's year. An unknown value
// kind adds nothing.
qint32 GetHodnotaSumy(const CAoObdobi& obdobi, quint8 druh, const CBoMzdaS& polozka, quint16 mesic);

// The one sum of a field over the items of a list (wage items or items derived from them, in
// any range of them) that IsSlozkaSumy counts, in one pass.
template <class Seznam>
qint32 SumaSlozky(const CAoObdobi& obdobi, quint8 druh, Seznam&& polozky, quint16 kodOd,
                  quint16 kodDo, quint8 rezimOdkud, quint8 odkud, quint16 mesic, quint16 tridaOdkud,
                  qint32 stred, qint32 cinnost, qint32 zakazka)
{
    qint32 suma = 0;
    for (const CBoMzdaS& p : polozky)
        if (IsSlozkaSumy(p, kodOd, kodDo, rezimOdkud, odkud, tridaOdkud, stred, cinnost, zakazka))
            suma += GetHodnotaSumy(obdobi, druh, p, mesic);
    return suma;
}

// SumaSlozky over a list of wage items, also one given in braces.
qint32 SumaSlozky(const CAoObdobi& obdobi, quint8 druh, const std::list<CBoMzdaS>& polozky,
                  quint16 kodOd, quint16 kodDo, quint8 rezimOdkud, quint8 odkud, quint16 mesic,
                  quint16 tridaOdkud, qint32 stred, qint32 cinnost, qint32 zakazka);

// The year counter of month `mesic` (1 to 12) kept in an item, or the twelve added for 0; 0
// for a month above 12.
qint32 SumaRocnichPocitadel(const CBoMzdaS& polozka, quint16 mesic);
