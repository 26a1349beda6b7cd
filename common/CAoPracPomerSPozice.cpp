/*
 * Places a month or a day against the span of an employment relation and derives the decisive
 * periods for averages and for sickness. The checks share one scale: a negative code lies outside
 * the span, 0 inside it, 1 marks the start, 2 the end and 3 both. When a month's code shows that
 * the start or the end falls in it, the exact date still has to decide. The two decisive period
 * methods work in whole months first and put in the exact start date last; they return 1 with both
 * dates set, or 0 when there is no period.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

namespace {

bool pomerPozPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The month of a date as a number ordered as the periods are (by year, then month): the year
// times 256 plus the month; 0, the number of the empty period, for a date that is no real date.
int pomerPozMesic(const COleDateTime& datum)
{
    int rok = 0;
    int mesic = 0;
    if (!datum.GetYearMonth(rok, mesic))
        return 0;
    // December 2009 gives 514316 and January 2010 gives 514561, so a plain integer comparison
    // holds across the year's end.
    return rok * 256 + mesic;
}

// The month position of the interval from `od` to `do_`; each date's month is worked out once.
qint8 pomerPozMesice(const CAoObdobi& obdobi, const COleDateTime& od, const COleDateTime& do_)
{
    const bool maZacatek = pomerPozPlatne(od);
    const bool maKonec = pomerPozPlatne(do_);
    return CAoPracPomerS::StavMesicu(obdobi, maZacatek, maZacatek ? pomerPozMesic(od) : 0, maKonec,
                                     maKonec ? pomerPozMesic(do_) : 0);
}

COleDateTime pomerPozPrvniDen(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, 1);
}

COleDateTime pomerPozPosledniDen(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
}

// True for months 1, 4, 7 and 10: October gives 10 % 3 = 1, November gives 2.
bool pomerPozZacatekCtvrtleti(const CAoObdobi& obdobi)
{
    return obdobi.mesic % 3 == 1;
}

} // namespace

// The month is stored with the value and status of the date it came from; the three must change
// together.
void CAoPracPomerS::MesicDatumu::Prepocitat(const COleDateTime& datum)
{
    m_hodnota = datum.GetValue();
    m_stav = datum.GetStatus();
    m_mesic = pomerPozMesic(datum);
}

qint8 CAoPracPomerS::GetStavEvidObdobi(const CAoObdobi& obdobi) const
{
    COleDateTime od = praczac;
    // The later of the two starts counts, and evidzac alone when praczac is not set.
    if (pomerPozPlatne(evidzac) && (!pomerPozPlatne(praczac) || praczac < evidzac))
        od = evidzac;
    return pomerPozMesice(obdobi, od, prackon);
}

qint8 CAoPracPomerS::GetStavNemPojObdobi(const CAoObdobi& obdobi) const
{
    // Without an insurance start the month is outside. The -2 is given here because the month
    // position would otherwise take a missing start as an open one.
    return pomerPozPlatne(nempzac) ? pomerPozMesice(obdobi, nempzac, prackon) : qint8(-2);
}

qint8 CAoPracPomerS::GetStavDuchPojObdobi(const CAoObdobi& obdobi) const
{
    return pomerPozPlatne(duchzac) ? pomerPozMesice(obdobi, duchzac, prackon) : qint8(-2);
}

qint8 CAoPracPomerS::GetStavZdrPojObdobi(const CAoObdobi& obdobi) const
{
    return pomerPozPlatne(zdrpzac) ? pomerPozMesice(obdobi, zdrpzac, prackon) : qint8(-2);
}

// The end is tested first, so a day after it gives -1 whatever the start is. For a relation from
// 10 to 20 August, the 9th gives -2, the 10th 1, the 15th 0, the 20th 2 and the 21st -1.
qint8 CAoPracPomerS::GetStavDne(const COleDateTime& den) const
{
    const bool maZacatek = pomerPozPlatne(praczac);
    if (pomerPozPlatne(prackon)) {
        if (prackon < den)
            return -1;
        if (prackon == den)
            return maZacatek && praczac == den ? 3 : 2;
    }
    // Unlike the month position, a day needs a known start.
    if (!maZacatek || den < praczac)
        return -2;
    if (praczac == den)
        return pomerPozPlatne(prackon) && prackon == den ? 3 : 1;
    return 0;
}

// A missing start or end leaves that side open to the month's edge. A start in a later month gives
// 32 and an end in an earlier one gives 0, so prvni is then greater than posledni and a loop over
// the days does nothing.
void CAoPracPomerS::GetDnyObdobi(const CAoObdobi& obdobi, int& prvni, int& posledni) const
{
    const bool zacatekPrazdny = !pomerPozPlatne(praczac) || obdobi.IsAfterDatum(praczac);
    if (zacatekPrazdny)
        prvni = 1;
    else if (obdobi.IsEqualDatum(praczac))
        prvni = praczac.GetDay();
    else
        prvni = 32;
    const bool konecPrazdny = !pomerPozPlatne(prackon) || obdobi.IsBeforeDatum(prackon);
    if (konecPrazdny)
        posledni = GetPocetDnu(obdobi.mesic, obdobi.rok);
    else if (obdobi.IsEqualDatum(prackon))
        posledni = prackon.GetDay();
    else
        posledni = 0;
}

bool CAoPracPomerS::IsCelyMesic(const CAoObdobi& obdobi) const
{
    const qint8 stav = GetStavObdobi(obdobi);
    if (stav == 0)
        return true;
    if (stav < 0)
        return false;
    // A start on the 1st or an end on the last day still makes a whole month: 1 to 30 September
    // gives the codes 1 and 2.
    const qint8 prvni = GetStavDne(pomerPozPrvniDen(obdobi));
    const qint8 posledni = GetStavDne(pomerPozPosledniDen(obdobi));
    return (prvni == 0 || prvni == 1) && (posledni == 0 || posledni == 2);
}

bool CAoPracPomerS::IsOdZacatkuObdobi(const CAoObdobi& obdobi) const
{
    switch (GetStavObdobi(obdobi)) {
    case 0:
    case 2:
        return true;
    case 1:
    case 3:
        // The start falls in this month, so only a start on the 1st covers its beginning.
        return pomerPozPlatne(praczac) && praczac <= pomerPozPrvniDen(obdobi);
    default:
        return false;
    }
}

bool CAoPracPomerS::IsDoKonceObdobi(const CAoObdobi& obdobi) const
{
    switch (GetStavObdobi(obdobi)) {
    case 0:
    case 1:
        return true;
    case 2:
    case 3:
        return pomerPozPlatne(prackon) && prackon >= pomerPozPosledniDen(obdobi);
    default:
        return false;
    }
}

bool CAoPracPomerS::IsMimoObdobi(const CAoObdobi& obdobi) const
{
    return GetStavObdobi(obdobi) < 0;
}

// An end on 31 August 2009 counts (2), but a start on that very day does not (1 or 3).
bool CAoPracPomerS::IsTrval31082009() const
{
    const qint8 stav = GetStavDne(InitDatum(2009, 8, 31));
    return stav == 0 || stav == 2;
}

// True from the month in which pracvyp falls onwards.
bool CAoPracPomerS::IsVypovedPodana(const CAoObdobi& obdobi) const
{
    return pomerPozPlatne(pracvyp) && !obdobi.IsBeforeDatum(pracvyp);
}

COleDateTime CAoPracPomerS::GetZacatekUcastiVMesici(const CAoObdobi& obdobi) const
{
    const COleDateTime& nastup = pomerPozPlatne(nastzam) ? nastzam : praczac;
    if (!pomerPozPlatne(nastup) || !obdobi.IsEqualDatum(nastup))
        return InitDatumNull();
    // duchzac is taken only when bit 0x0001 is clear and bit 0x0020 is set; every other
    // combination takes nempzac.
    const bool jenDuchodove = (zapoc_mesice & 0x0001) == 0 && (zapoc_mesice & 0x0020) != 0;
    const COleDateTime& ucast = jenDuchodove ? duchzac : nempzac;
    // An insurance start in a month before that of praczac is passed over, and the start of work
    // is used instead.
    if (pomerPozPlatne(ucast) && obdobi.IsEqualDatum(ucast) &&
        !(pomerPozPlatne(praczac) && GetObdobiDatumu(ucast).IsBefore(GetObdobiDatumu(praczac))))
        return ucast;
    if (pomerPozPlatne(nastzam) && obdobi.IsEqualDatum(nastzam))
        return nastzam;
    if (pomerPozPlatne(praczac) && obdobi.IsEqualDatum(praczac))
        return praczac;
    return InitDatumNull();
}

// By count, the period is pocetA months long and ends pocetB months back: for May 2010 with 12 and
// 1 it runs from May 2009 to April 2010. Otherwise it runs from the start of the previous month's
// quarter to that month: July gives April to June, June gives April and May. On 0 the dates must
// not be used, as posledni may already be overwritten.
int CAoPracPomerS::GetRozhodneObdobiPrumer(const CAoObdobi& obdobi, COleDateTime& prvni,
                                           COleDateTime& posledni, bool podlePoctu, int pocetA,
                                           int pocetB) const
{
    const CAoObdobi zacatek = GetObdobiDatumu(praczac);
    CAoObdobi od = obdobi;
    if (podlePoctu) {
        for (int i = 0; i < pocetB; ++i) {
            if (od.IsAfter(zacatek))
                od.Prev();
        }
    } else {
        od.Prev();
    }
    if (od.IsBefore(zacatek))
        return 0;
    CAoObdobi konec = od;
    posledni = pomerPozPosledniDen(podlePoctu ? konec : obdobi.GetPrev());
    if (podlePoctu) {
        // The closing month itself counts, hence one step fewer than pocetA; the start month stops
        // the walk.
        for (int i = 0; i < pocetA - 1; ++i) {
            if (od.IsAfter(zacatek))
                od.Prev();
        }
    } else {
        for (int i = 0; i < 2 && !pomerPozZacatekCtvrtleti(od) && od.IsAfter(zacatek); ++i)
            od.Prev();
    }
    if (pomerPozPlatne(prackon)) {
        const CAoObdobi ukonceni = GetObdobiDatumu(prackon);
        // The closing month moves back two months at most. If it still lies after the month of
        // prackon, there is no period.
        for (int i = 0; i < 2 && konec.IsAfter(ukonceni); ++i)
            konec.Prev();
        if (od.IsAfter(konec) || konec.IsAfter(ukonceni))
            return 0;
        if (konec.IsEqual(ukonceni))
            posledni = prackon;
    }
    prvni = od.IsEqual(zacatek) ? praczac : pomerPozPrvniDen(od);
    return 1;
}

int CAoPracPomerS::GetRozhodneObdobiNemoc(const CAoObdobi& obdobi, COleDateTime& prvni,
                                          COleDateTime& posledni) const
{
    if (!pomerPozPlatne(nempzac))
        return 0;
    const CAoObdobi zacatek = GetObdobiDatumu(nempzac);
    const CAoObdobi predchozi = obdobi.GetPrev();
    // When insurance began in the current month, no earlier month exists and the period starts in
    // the current one.
    CAoObdobi od = predchozi.IsBefore(zacatek) ? zacatek : predchozi;
    const bool maKonec = pomerPozPlatne(prackon);
    const CAoObdobi ukonceni = maKonec ? GetObdobiDatumu(prackon) : CAoObdobi();
    CAoObdobi konec;
    if (obdobi.rok >= 2004 && (plzak_kod & 0xFF) == 7) {
        // Foster parents under their own law: only the month before.
        konec = predchozi.IsBefore(od) ? od : predchozi;
        if (maKonec) {
            if (konec.IsAfter(ukonceni))
                konec = ukonceni;
            // The start follows the end back, so this branch does not return 0 for an ended
            // relation, unlike the other two.
            if (od.IsAfter(konec))
                od = konec;
        }
        posledni = pomerPozPosledniDen(konec);
    } else if (obdobi.rok >= 2004) {
        // Twelve months including the previous one, cut at the insurance start: for May 2010 that
        // is May 2009 to April 2010, or from September 2009 if insurance began then.
        od = od.GetMinusMesice(11);
        if (od.IsBefore(zacatek))
            od = zacatek;
        konec = predchozi.IsBefore(od) ? od : predchozi;
        if (maKonec) {
            if (konec.IsAfter(ukonceni))
                konec = ukonceni;
            if (od.IsAfter(konec))
                return 0;
        }
        posledni = pomerPozPosledniDen(konec);
    } else {
        // Before 2004 the period reaches back only to the start of the quarter or to the insurance
        // start, whichever comes first on the way back.
        for (int i = 0; i < 2 && !pomerPozZacatekCtvrtleti(od) && od.IsAfter(zacatek); ++i)
            od.Prev();
        konec = predchozi.IsBefore(od) ? od : predchozi;
        posledni = pomerPozPosledniDen(konec);
        if (maKonec) {
            for (int i = 0; i < 2 && konec.IsAfter(ukonceni); ++i)
                konec.Prev();
            if (od.IsAfter(konec) || konec.IsAfter(ukonceni))
                return 0;
            posledni = konec.IsEqual(ukonceni) ? prackon : pomerPozPosledniDen(konec);
        }
    }
    prvni = od.IsEqual(zacatek) ? nempzac : pomerPozPrvniDen(od);
    return 1;
}
