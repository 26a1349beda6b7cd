/*
 * Turns a working-time item into weekly minutes and a work-load ratio, spreads shift rotas over
 * days and checks a month's plan. The kind decides how the item's two times are read: per day and
 * taken five times, as a share of the relation's standard week, or as weekly values already. No
 * state is kept; VyplnRotaciMesice prepares the start for VyplnRotaci.
 */
#include "payroll/rules/PracovniDoba.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <algorithm>
#include <cstdlib>

namespace {

// a / b rounded half away from zero; b is not 0.
qint64 pracDobaDelZaokr(qint64 a, qint64 b)
{
    // Doubling both sides adds the half before the cut: 5 / 2 gives (10 + 2) / 4 = 3, and -5 / 2
    // gives -3 because the sign is put back last.
    const qint64 q = std::llabs(a) * 2 + std::llabs(b);
    const qint64 v = q / (2 * std::llabs(b));
    return (a < 0) != (b < 0) ? -v : v;
}

bool pracDobaDenni(quint8 druh)
{
    return druh == 0 || druh == 1 || druh == 10 || druh == 11 || druh == 50;
}

bool pracDobaPomerna(quint8 druh)
{
    return druh == 40 || druh == 41;
}

bool pracDobaPracovniDen(const COleDateTime& den)
{
    // Counted from Sunday as 1, Saturday leaves 0 and Sunday 1, so 2 to 6 are Monday to Friday.
    return GetDenTydneNedele(den) % 7 >= 2;
}

} // namespace

bool IsRozvrhZvlastni(quint8 druh)
{
    return druh == 2 || druh == 10 || druh == 11 || druh == 12;
}

bool HasPriznak1(quint8 priznaky)
{
    return priznaky & 0x01;
}

bool HasPriznak2(quint8 priznaky)
{
    return priznaky & 0x02;
}

bool IsPodtypPlatny(quint8 podtyp, quint8 druh)
{
    if (druh <= 2 || (druh >= 10 && druh <= 12))
        return podtyp <= 2;
    if (pracDobaPomerna(druh))
        return podtyp == 3;
    if (druh == 50)
        return podtyp == 50;
    return false;
}

qint32 GetTydenniPracDoba(const CAoUvazekPolozka& uvazek, const TydenniRozvrh* rozvrh,
                          qint32 tydenniFondRelace)
{
    if (uvazek.druh == 2)
        return rozvrh ? GetTydenniSoucet(*rozvrh) : uvazek.sazba * 5;
    if (pracDobaDenni(uvazek.druh))
        return uvazek.sazba * 5;
    if (pracDobaPomerna(uvazek.druh)) {
        if (uvazek.hodnota == 0)
            return 0;
        // The share is cut to ten-thousandths before it scales the standard week.
        const qint64 podil = qint64(uvazek.sazba) * 10000 / uvazek.hodnota;
        // With 160 of 480 minutes the share is 3333, and a 2400-minute week gives 799.92, rounded
        // to 800.
        return qint32(pracDobaDelZaokr(podil * tydenniFondRelace, 10000));
    }
    return uvazek.sazba;
}

qint32 GetTydenniFond(const CAoUvazekPolozka& uvazek, qint32 tydenniFondRelace)
{
    if (uvazek.druh == 2 || pracDobaDenni(uvazek.druh))
        return uvazek.hodnota * 5;
    if (pracDobaPomerna(uvazek.druh))
        return tydenniFondRelace;
    return uvazek.hodnota;
}

qint32 GetPodilSazby(qint32 sazba, qint32 hodnota)
{
    if (hodnota == 0)
        return 0;
    return qint32(pracDobaDelZaokr(qint64(sazba) * 10000, hodnota));
}

qint32 GetPodilPolozky(const CAoUvazekPolozka* polozka)
{
    return polozka ? GetPodilSazby(polozka->sazba, polozka->hodnota) : 0;
}

qint32 GetUvazekPodil(const CAoUvazekPolozka* polozka, const TydenniRozvrh* rozvrh,
                      const CAoUvazekPolozka& vychozi)
{
    const CAoUvazekPolozka& uvazek = polozka ? *polozka : vychozi;
    switch (uvazek.druh) {
    case 1:
    case 11:
    case 41:
        return polozka ? GetPodilPolozky(polozka) : 10000;
    case 2: {
        if (uvazek.hodnota == 0)
            return 0; // no standard day to measure the schedule against
        // This ratio is on another scale than the shares: 2400 minutes against a 480-minute day
        // give 500, five standard days times 100.
        const qint64 tyden = rozvrh ? GetTydenniSoucet(*rozvrh) : qint64(uvazek.sazba) * 5;
        return qint32(pracDobaDelZaokr(tyden * 100, uvazek.hodnota));
    }
    default:
        return 10000;
    }
}

qint32 GetTydenniSoucet(const TydenniRozvrh& rozvrh)
{
    qint32 soucet = 0;
    for (quint16 den : rozvrh)
        soucet += den;
    return soucet;
}

int GetPocetPracovnichDnu(const CAoObdobi& obdobi)
{
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    int pracovnich = 0;
    for (int den = 1; den <= dnu; ++den) {
        if (pracDobaPracovniDen(InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den))))
            ++pracovnich;
    }
    return pracovnich;
}

int VyplnRotaci(std::span<const qint32> rotace, int start, int pocet, std::span<qint32> cil)
{
    const int n = int(rotace.size());
    if (n == 0)
        return 0;
    // The sum stays positive, so the remainder is a valid index. For a rota of 3 and start 2 the
    // days read the indices 2, 0, 1: the first value lands on the second day.
    const int posun = n - start % n + 1;
    const int dnu = std::min<qsizetype>(pocet, qsizetype(cil.size()));
    for (int i = 0; i < dnu; ++i)
        cil[i] = rotace[(i + posun) % n];
    return std::max(dnu, 0);
}

int VyplnRotaciMesice(std::span<const qint32> rotace, int startRotace, const CAoObdobi& obdobi,
                      int prvniDen, std::span<qint32> cil)
{
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    if (dnu < prvniDen)
        return dnu;
    const int c = prvniDen == 0 ? 1 : prvniDen;
    const int n = int(rotace.size());
    // The start is an int here, so a long rota cannot carry it round past a byte's range.
    int s = startRotace;
    // Moves the start by whole rota lengths to the first one not before day c: with c 10, s 3 and
    // n 4 it becomes 11, and day 10 then takes the rota's last value.
    if (s < c && n > 0)
        s += n * ((c - s - 1) / n + 1);
    else if (s == 0)
        s = 1;
    // Must precede subspan, whose offset may not exceed the span's size.
    if (qsizetype(c - 1) >= qsizetype(cil.size()))
        return 0;
    return VyplnRotaci(rotace, s - c + 1, dnu - c + 1, cil.subspan(c - 1));
}

int KontrolaUvazkuMesice(qint32 denniLimit, std::span<const qint32> dny, const CAoObdobi& obdobi)
{
    const int dnu = GetPocetDnu(obdobi.GetMesic(), obdobi.GetRok());
    qint64 soucet = 0;
    qint64 limit = 0;
    // Days past the end of `dny` count in neither sum. Weekend minutes add to the plan but not to
    // the limit, and a plan equal to the limit passes.
    for (int den = 1; den <= dnu && den <= int(dny.size()); ++den) {
        soucet += dny[den - 1];
        if (pracDobaPracovniDen(InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den))))
            limit += denniLimit;
    }
    return limit < soucet ? 10054 : 0;
}
