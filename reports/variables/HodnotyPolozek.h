#pragma once

// The values of month items that report variables and report sources sum: one value of an item
// by its value index, the item filters by origin and correction, the year totals, and sums of
// a value over an item list.

#include "common/CBoMzdaS.h"
#include "reports/SumaSlozky.h"

#include <QtGlobal>

class CAoObdobi;
class CBoSlozkyStav;

// Value index of an item: 0 rate, 1 amount, 2 units, 3 and 4 the low and high 16 bits of the
// units, 5 and 6 of the rate, 7 and 8 of the second count (the low halves signed), 9 the year
// total, 10 the sequence number, 11 the second count, 12 to 15 the values of the masks 512,
// 0x10000000, 1024 and 2048.
enum IndexHodnoty : int
{
    kIndexSazba = 0,
    kIndexHodnota = 1,
    kIndexPocJed = 2,
    kIndexRok = 9,
    kIndexCislo = 10,
    kIndexPocDal = 11,
};

// The value of the index; the year total (9) and indexes outside the table give 0.
qint32 GetHodnotaIndexu(const CBoMzdaS& polozka, int index);

// A year-total item keeps twelve signed 16-bit monthly values, two to a field, in its rate,
// units, amount, cost centre, activity and job order (month 1 the low half of the rate); month
// 1 to 12 gives its value, 0 the sum of the twelve, any other month 0.
qint32 GetRokHodnota(const CBoMzdaS& polozka, int mesic);

// Index 9 of an item for the period: its year total (month selector 0) or its value of the
// selected month when its sequence number holds the period's two-digit year, else 0.
qint32 GetRokHodnotaObdobi(const CBoMzdaS& polozka, const CAoObdobi& obdobi, quint8 mesic);

// The amount and the rate with four decimals (ten-thousandths): the fraction is kept in the low
// (amount) or high (rate) half of the second count; -1 for a negative stored value.
qint64 GetHodnotaDes(const CBoMzdaS& polozka);
qint64 GetSazbaDes(const CBoMzdaS& polozka);

// The correction selector: 2 only the month's own items (origin 0), 4 only corrections, any
// other value every item.
bool MatchOprava(const CBoMzdaS& polozka, quint16 oprava);

// A code 7HTU stands for the codes H x 1000 + T x 100 to H x 1000 + U x 100 + 99 (7127: 1200
// to 1799); any other code for itself.
void GetRozsahKodu(quint16 kod, quint16& od, quint16& do_);

// Filters of SumPolozkyRozsah: the code range, the origin filter (MatchDruhFiltr's mode and
// value), the month selector of the year totals, the correction selector and the cost centre,
// activity and job order (0: any).
struct CAoFiltrRozsahu
{
    quint16 od = 0;
    quint16 do_ = 0;
    quint8 rezim = 2;
    quint8 druh = 0;
    quint8 mesic = 0;
    quint16 oprava = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    quint32 zakazka = 0;
};

// MatchDruhFiltr on the item's origin.
bool MatchDruhFiltrPolozky(const CBoMzdaS& polozka, quint8 rezim, quint8 druh);
// The calculation method that the catalogue gives the item's code.
int GetVypocetPolozky(const CBoSlozkyStav& slozky, const CBoMzdaS& polozka);

template <class Seznam, class T> bool JeVSeznamu(const Seznam& seznam, T hodnota)
{
    for (const auto& v : seznam)
        if (v == hodnota)
            return true;
    return false;
}

// Whether the item passes the range, correction, origin and cost-object filters.
bool MatchFiltrRozsahu(const CBoMzdaS& polozka, const CAoFiltrRozsahu& filtr);

// An item test: true when the item counts; it may read what the wage-component catalogue says
// of the item's code.
using PredikatPolozky = bool (*)(const CBoSlozkyStav& slozky, const CBoMzdaS& polozka);

// Sums one value over the items of a list (any list of month items) that pass the range and
// its filters: the value indexes are the value kinds of SumaSlozky, the correction selector its
// origin class; an index outside the table adds nothing.
template <class Seznam>
qint32 SumPolozkyRozsah(const CAoObdobi& obdobi, int index, const Seznam& polozky,
                        const CAoFiltrRozsahu& filtr)
{
    if (index < 0 || index > 0xFF)
        return 0;
    return SumaSlozky(obdobi, static_cast<quint8>(index), polozky, filtr.od, filtr.do_, filtr.rezim,
                      filtr.druh, filtr.mesic, filtr.oprava, filtr.stred, filtr.cinnost,
                      static_cast<qint32>(filtr.zakazka));
}

// Sums one value over the items that the predicate accepts and that pass the correction
// selector and the origin filter.
template <class Seznam>
qint32 SumPolozkySlozky(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky, int index,
                        const Seznam& polozky, PredikatPolozky predikat, quint8 rezim, quint8 druh,
                        quint8 mesic, quint16 oprava)
{
    CAoFiltrRozsahu filtr;
    filtr.do_ = 0xFFFF;
    filtr.rezim = rezim;
    filtr.druh = druh;
    filtr.mesic = mesic;
    filtr.oprava = oprava;
    qint32 suma = 0;
    for (const CBoMzdaS& p : polozky) {
        if (!predikat(slozky, p) || !MatchFiltrRozsahu(p, filtr))
            continue;
        suma +=
            index == kIndexRok ? GetRokHodnotaObdobi(p, obdobi, mesic) : GetHodnotaIndexu(p, index);
    }
    return suma;
}

// The real sum with four decimals: index 0 the rates, 1 the amounts (a negative stored value
// adds -1.0); any other index adds 0.
template <class Seznam>
double SumPolozkyRozsahDes(const Seznam& polozky, int index, const CAoFiltrRozsahu& filtr)
{
    double suma = 0;
    for (const CBoMzdaS& p : polozky) {
        if (!MatchFiltrRozsahu(p, filtr))
            continue;
        if (index == kIndexSazba || index == kIndexHodnota) {
            const qint64 v = index == kIndexSazba ? GetSazbaDes(p) : GetHodnotaDes(p);
            suma += v < 0 ? -1.0 : double(v) / 10000.0;
        }
    }
    return suma;
}

// Sums one value over the items whose code is in `kody` (SumPolozkyKody), whose calculation
// method is in `vypocty` (SumPolozkyVypocty) or either (SumPolozkyVypoctyKody, an item once),
// with the origin filter; index 9 and indexes outside the table add nothing.
template <class Seznam, class Test>
qint32 SumPolozkyTest(const Seznam& polozky, int index, quint8 rezim, quint8 druh, Test&& test)
{
    if (index == kIndexRok)
        return 0;
    qint32 suma = 0;
    for (const CBoMzdaS& p : polozky)
        if (test(p) && MatchDruhFiltrPolozky(p, rezim, druh))
            suma += GetHodnotaIndexu(p, index);
    return suma;
}

template <class Seznam, class Kody>
qint32 SumPolozkyKody(const Seznam& polozky, int index, const Kody& kody, quint8 rezim, quint8 druh)
{
    return SumPolozkyTest(polozky, index, rezim, druh,
                          [&](const CBoMzdaS& p) { return JeVSeznamu(kody, p.kod); });
}

template <class Seznam, class Vypocty>
qint32 SumPolozkyVypocty(const CBoSlozkyStav& slozky, const Seznam& polozky, int index,
                         const Vypocty& vypocty, quint8 rezim, quint8 druh)
{
    return SumPolozkyTest(polozky, index, rezim, druh, [&](const CBoMzdaS& p) {
        return JeVSeznamu(vypocty, GetVypocetPolozky(slozky, p));
    });
}

template <class Seznam, class Kody, class Vypocty>
qint32 SumPolozkyVypoctyKody(const CBoSlozkyStav& slozky, const Seznam& polozky, int index,
                             const Kody& kody, const Vypocty& vypocty, quint8 rezim, quint8 druh)
{
    return SumPolozkyTest(polozky, index, rezim, druh, [&](const CBoMzdaS& p) {
        return JeVSeznamu(vypocty, GetVypocetPolozky(slozky, p)) || JeVSeznamu(kody, p.kod);
    });
}

// Half days of the absence items of the code range that the origin filter accepts, whose flag
// word lacks 0x04 and whose amount is not 0: the upper 16 bits of the second count, signed;
// SumPuldnyKladne adds only counts above 0, SumPuldny every count other than 0.
template <class Seznam>
qint32 SumPuldny(const Seznam& polozky, quint16 od, quint16 do_, quint8 rezim, quint8 druh,
                 bool jenKladne = false)
{
    qint32 suma = 0;
    for (const CBoMzdaS& p : polozky) {
        if (p.kod < od || p.kod > do_ || !MatchDruhFiltrPolozky(p, rezim, druh))
            continue;
        if ((p.informace & 0x04) || p.hodnota == 0)
            continue;
        const qint32 puldny = qint16(quint32(p.pocdal) >> 16);
        if (puldny > 0 || (!jenKladne && puldny != 0))
            suma += puldny;
    }
    return suma;
}

template <class Seznam>
qint32 SumPuldnyKladne(const Seznam& polozky, quint16 od, quint16 do_, quint8 rezim, quint8 druh)
{
    return SumPuldny(polozky, od, do_, rezim, druh, true);
}
