// Sums of a relation's month rows by selector, and the quarter sums of the average-earnings
// additions and of the insurance assessment bases.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerSumS.h"
#include "common/CAoPracPomerS.h"
#include "common/PoradiKlicu.h"

namespace {

// Selectors 1 to 29 each pick one value of the month row; an unknown selector yields 0, so a sum
// over it stays 0 instead of failing. Higher numbers belong to the two tables below, so a selector
// passed to the wrong sum also gives 0.
qint64 souctyMes(const CAoPomerMesS& r, int vyber)
{
    switch (vyber) {
    case 1:
        return r.spoj_sumavzakl;
    case 2:
        return r.dpoj_sumavzakl;
    case 3:
        return r.zpoj_sumavzakl;
    case 4:
        return r.spoj_odvodzakl;
    case 5:
        return r.dpoj_odvodzakl;
    case 6:
        return r.zpoj_odvodzakl;
    case 7:
        return r.spoj_sumasuper;
    case 8:
        return r.dpoj_sumasuper;
    case 9:
        return r.zpoj_sumasuper;
    case 10:
        return r.zapv_rozhoddny;
    case 11:
        return r.zapv_rozsobned;
    case 12:
        return r.zapv_vydelek;
    case 13:
        // A negative value becomes -1 before the division, since integer division would turn -5
        // into 0 and lose the sign. A value of 1234567 gives 123.
        return r.rodd_zapocvyd < 0 ? -1 : r.rodd_zapocvyd / 10000;
    case 14:
        return r.rodd_posledden;
    case 15:
        return r.prum_rozhodzac;
    case 16:
        return r.prum_mesicdny;
    case 17:
        return r.prum_rozhoddny;
    case 18:
        return r.prum_uvazekdny;
    case 19:
        return r.prum_odpracdny;
    case 20:
        return r.prum_hrezimhod;
    case 21:
        return r.prum_uvazekhod;
    case 22:
        return r.prum_rozhodhod;
    case 23:
        return r.prum_vydelek;
    case 24:
        return r.prum_sumames;
    case 25:
        return r.prum_sumafix;
    case 26:
        return r.prum_plusq1;
    case 27:
        return r.prum_plusq2;
    case 28:
        return r.prum_plusq3;
    case 29:
        return r.prum_plusq4;
    default:
        return 0;
    }
}

// The day bounds matter for selector 49 alone; the other selectors take a stored field whatever
// the days are.
qint64 souctySum(const CAoPomerSumS& r, int vyber, int denOd, int denDo)
{
    switch (vyber) {
    case 30:
        return r.rokh_odpracov;
    case 31:
        return r.rokh_prescasp;
    case 32:
        return r.rokh_prescasc;
    case 33:
        return r.rokh_pohotnap;
    case 34:
        return r.rokh_pohmimop;
    case 35:
        return r.rokh_neprplat;
    case 36:
        return r.rokd_davkynem;
    case 37:
        return r.rokd_kratitnh;
    case 38:
        return r.rokd_lhutaoch;
    case 39:
        return r.rokd_vyloucene;
    case 40:
        return r.rokd_odpracdov;
    case 41:
        return r.rokd_kratitdov;
    case 42:
        return r.rokd_nekratdov;
    case 43:
        return r.rokd_odpracdal;
    case 44:
        return r.rokd_odprstrav;
    case 45:
        return r.konh_odpracov;
    case 46:
        return r.konh_prescasc;
    case 47:
        return r.konh_odpracnh;
    case 48:
        return r.konh_prescsnh;
    case 49:
        // denDo is cut to 31, so 99 acts as 31; denOd is passed on as given.
        return r.GetDnyKraceniNh(denOd, qMin(denDo, 31));
    default:
        return 0;
    }
}

// Selectors 68 to 70 give 0 here, because their value needs the month's working days; the
// SumOzpRadky overload taking pracovniDny computes them.
qint64 souctyOzp(const CAoPomerOzpS& r, int vyber)
{
    switch (vyber) {
    case 65:
        return r.stan_pdoba;
    case 66:
        return r.fpracdhod_fpd;
    case 67:
        return r.GetFyzPocet();
    case 71:
        return r.odprachod_ph;
    case 72:
        return r.odpraczps_ph;
    case 73:
        return r.odpracztp_ph;
    case 74:
        return r.neodovhod_ph;
    case 75:
        return r.neodovzps_ph;
    case 76:
        return r.neodovztp_ph;
    case 77:
        return r.neoprehod_ph;
    case 78:
        return r.neoprezps_ph;
    case 79:
        return r.neopreztp_ph;
    case 80:
        return r.neonemhod_ph;
    case 81:
        return r.neonemzps_ph;
    case 82:
        return r.neonemztp_ph;
    default:
        return 0;
    }
}

// The rows of the closed key range, in key order.
template <class Map, class Fn>
void souctyProjit(const Map& radky, quint16 od, quint16 doKlic, Fn fn)
{
    // Starting at lower_bound lets od be a month without a row. The walk ends at the first key
    // IsKlicDo rejects, so the map's own order has to agree with IsKlicDo, or later rows of the
    // range would be skipped.
    for (auto it = radky.lower_bound(od); it != radky.end() && IsKlicDo(it->first, doKlic); ++it)
        fn(it->second);
}

// The key is the two-digit year followed by the month: 2009 and 3 give 903. The century is lost,
// so 2000 and 1 give 1, numerically below the 9912 of December 1999.
quint16 souctyKlic(quint16 rok, int mesic)
{
    return quint16(mesic + 100 * (rok % 100));
}

} // namespace

// Selectors 13 and 14 are not additive: they report one row's value, and the rest are summed. The
// total is kept in 64 bits and narrowed to 32 on return.
qint32 CAoPracPomerS::SumMesRadky(int vyber, quint16 od, quint16 doKlic) const
{
    qint64 suma = 0;
    if (vyber == 13) {
        // Each row overwrites the result, so the last row of the range decides even when its value
        // is 0; an empty range gives 0.
        souctyProjit(mesRadky, od, doKlic, [&](const CAoPomerMesS& r) { suma = souctyMes(r, 13); });
    } else if (vyber == 14) {
        souctyProjit(mesRadky, od, doKlic, [&](const CAoPomerMesS& r) {
            // Rows without a day are passed over, so an earlier month's day survives later empty
            // ones.
            if (r.rodd_posledden > 0) {
                CAoObdobi obdobi;
                obdobi.SetFromKod(r.mesic);
                // The day is returned as a decimal date: year 2009, month 3 and day 15 give
                // 20090315.
                suma = qint64(obdobi.GetRok()) * 10000 + obdobi.mesic * 100 + r.rodd_posledden;
            }
        });
    } else {
        souctyProjit(mesRadky, od, doKlic,
                     [&](const CAoPomerMesS& r) { suma += souctyMes(r, vyber); });
    }
    return qint32(suma);
}

qint32 CAoPracPomerS::SumMesRadky(int vyber, const CAoObdobi& od, const CAoObdobi& doObdobi) const
{
    return SumMesRadky(vyber, GetObdobiKod(od), GetObdobiKod(doObdobi));
}

qint32 CAoPracPomerS::SumMesRadky(int vyber, quint16 rok, int odMesice, int doMesice) const
{
    return SumMesRadky(vyber, souctyKlic(rok, odMesice), souctyKlic(rok, doMesice));
}

// Gives the undivided value behind selector 13 from the last row of the range: 1234567 here, where
// SumMesRadky returns 123. A negative value keeps its size instead of becoming -1, and other
// selectors give 0.
qint64 CAoPracPomerS::GetMesCastka64(int vyber, quint16 od, quint16 doKlic) const
{
    qint64 castka = 0;
    if (vyber == 13)
        souctyProjit(mesRadky, od, doKlic,
                     [&](const CAoPomerMesS& r) { castka = r.rodd_zapocvyd; });
    return castka;
}

// The same day bounds apply to every month row of the range, not just to its first and last month.
qint32 CAoPracPomerS::SumMesSouhrn(int vyber, quint16 od, quint16 doKlic, int denOd,
                                   int denDo) const
{
    qint64 suma = 0;
    souctyProjit(sumRadky, od, doKlic,
                 [&](const CAoPomerSumS& r) { suma += souctySum(r, vyber, denOd, denDo); });
    return qint32(suma);
}

qint32 CAoPracPomerS::SumOzpRadky(int vyber, quint16 od, quint16 doKlic) const
{
    qint64 suma = 0;
    souctyProjit(ozpRadky, od, doKlic, [&](const CAoPomerOzpS& r) {
        const qint64 hodnota = souctyOzp(r, vyber);
        // Selector 65 is a state and not an amount: the last positive value wins, so rows 2, 3, 0
        // give 3 and not 5.
        if (vyber != 65)
            suma += hodnota;
        else if (hodnota > 0)
            suma = hodnota;
    });
    return qint32(suma);
}

// Walks the 13 months from the same month a year earlier up to the given one and takes from each
// row the addition that matches its distance in quarters.
qint32 CAoPracPomerS::SumPrumPlusCtvrtleti(const CAoObdobi& mesic) const
{
    const CAoObdobi od(mesic.mesic, quint16(mesic.rok - 1));
    const int ctvrtleti = (mesic.mesic - 1) / 3;
    qint64 suma = 0;
    souctyProjit(mesRadky, GetObdobiKod(od), GetObdobiKod(mesic), [&](const CAoPomerMesS& r) {
        CAoObdobi radek;
        radek.SetFromKod(r.mesic);
        // For May 2009, a row of February 2009 has distance 0 + 1 - 0 = 1 and adds prum_plusq2;
        // August 2008 has 4 + 1 - 2 = 3 and adds prum_plusq4; May 2008 has distance 4 and adds
        // nothing.
        const int d = 4 * (int(mesic.rok) - int(radek.rok)) + ctvrtleti - (radek.mesic - 1) / 3;
        switch (d < 0 ? -d : d) {
        case 0:
            suma += r.prum_plusq1;
            break;
        case 1:
            suma += r.prum_plusq2;
            break;
        case 2:
            suma += r.prum_plusq3;
            break;
        case 3:
            suma += r.prum_plusq4;
            break;
        default:
            break;
        }
    });
    return qint32(suma);
}

// Yields an amount only in the last month of a quarter, and only while bit 0x001 of zapoc_trvale
// is clear; SetPriznakyTrvale clears that bit when its box is ticked.
qint32 CAoPracPomerS::GetVZCtvrtletiMesic(const CAoObdobi& mesic, int pozice) const
{
    if (mesic.mesic % 3 != 0 || (zapoc_trvale & 0x001) != 0)
        return 0;
    qint64 suma = 0;
    souctyProjit(mesRadky, souctyKlic(mesic.rok, mesic.mesic - 2),
                 souctyKlic(mesic.rok, mesic.mesic), [&](const CAoPomerMesS& r) {
                     // A negative pozice takes all three months. Otherwise it is the month modulo
                     // 3, so 1 and 2 are the first two months and 0 is the third: row 905 has 5 %
                     // 3 = 2.
                     if (pozice < 0 || (r.mesic % 100) % 3 == pozice)
                         suma += qint64(r.spoj_odvodzakl) + r.dpoj_odvodzakl;
                 });
    return qint32(suma);
}

qint32 CAoPracPomerS::GetVZCtvrtleti(const CAoObdobi& mesic) const
{
    return GetVZCtvrtletiMesic(mesic, -1);
}
