#pragma once

#include <QtGlobal>
#include <array>
#include <span>

class CAoObdobi;

// Working time of an employment relation as its month's working-time item (item 6000)
// describes it: the weekly working time, the standard week and the work-load ratio, the kind
// and flag tests, working days of a month, repeating shift rotas and the month check of
// planned hours.

// What the rules read of item 6000: the working-time kind (bits 16 to 23 of the units field),
// the standard daily working time (value field) and the relation's own daily working time
// (rate field), both in minutes.
struct CAoUvazekPolozka
{
    quint8 druh = 0;
    qint32 hodnota = 480;
    qint32 sazba = 0;
};

// Minutes of each weekday of an individual weekly schedule.
using TydenniRozvrh = std::array<quint16, 7>;

// The individual schedule (2) and the special kinds 10, 11 and 12.
bool IsRozvrhZvlastni(quint8 druh);
bool HasPriznak1(quint8 priznaky);
bool HasPriznak2(quint8 priznaky);
// Kinds 0 to 2 and 10 to 12 take sub-kinds 0 to 2, kinds 40 and 41 sub-kind 3, kind 50
// sub-kind 50; other kinds take none.
bool IsPodtypPlatny(quint8 podtyp, quint8 druh);

// The relation's weekly working time in minutes. `rozvrh` is the relation's weekly schedule
// (none when it has no schedule record); `tydenniFondRelace` is the relation month's standard
// week for the period, which the kinds 40 and 41 are proportional to.
qint32 GetTydenniPracDoba(const CAoUvazekPolozka& uvazek, const TydenniRozvrh* rozvrh,
                          qint32 tydenniFondRelace);
// The standard weekly working time in minutes.
qint32 GetTydenniFond(const CAoUvazekPolozka& uvazek, qint32 tydenniFondRelace);
// A rate as a share of a value in ten-thousandths, half away from zero; 0 for a value of 0.
// The share of a wage item's rate in its value.
qint32 GetPodilSazby(qint32 sazba, qint32 hodnota);
// GetPodilSazby of the item's rate and value; 0 without an item.
qint32 GetPodilPolozky(const CAoUvazekPolozka* polozka);
// The work-load ratio: for the kinds 1, 11 and 41 the item's share (10000 when the month has
// no item 6000, `polozka` null); for the individual schedule the week's minutes per standard
// day x 100 (0 when the standard day is 0); 10000 for any other kind. Without an item the
// kind and values of `vychozi` apply (the relation month's fallback).
qint32 GetUvazekPodil(const CAoUvazekPolozka* polozka, const TydenniRozvrh* rozvrh,
                      const CAoUvazekPolozka& vychozi = CAoUvazekPolozka());
qint32 GetTydenniSoucet(const TydenniRozvrh& rozvrh);
// Monday-to-Friday days of the month (public holidays are not looked at).
int GetPocetPracovnichDnu(const CAoObdobi& obdobi);

// Fills `pocet` days from a repeating rota whose position `start` (1 for its first value) falls
// on the first day filled; stops at the end of `cil`. The number of days filled.
int VyplnRotaci(std::span<const qint32> rotace, int start, int pocet, std::span<qint32> cil);
// Fills the days `prvniDen` to the month's end of `cil` (index 0 is day 1) so that the rota's
// first value falls on day `startRotace` (and every whole rota length before or after it).
// A first day beyond the month fills nothing and gives the month's days; else the days filled.
int VyplnRotaciMesice(std::span<const qint32> rotace, int startRotace, const CAoObdobi& obdobi,
                      int prvniDen, std::span<qint32> cil);
// 10054 (a question whether to save all the same) when the month's planned minutes (index 0 is
// day 1) exceed `denniLimit` for each of its Monday-to-Friday days, else 0.
int KontrolaUvazkuMesice(qint32 denniLimit, std::span<const qint32> dny, const CAoObdobi& obdobi);
