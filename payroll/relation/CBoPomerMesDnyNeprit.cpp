// How many days of a period the relation's absences take up: whole days, and partial first
// or last days whose absence minutes cover the day's working time.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <vector>

namespace {

const CBoSlozkyStav* dnyNepritSlozky(const CBoMesicKontext* kontext)
{
    return kontext ? &kontext->GetSlozkyStav() : nullptr;
}

quint8 dnyNepritZakon(const CBoPomerMes& mes)
{
    // Only the low byte of the law code is kept. A month without a relation gives 0, which none of
    // the law tests above or below accept.
    return mes.GetPomer() ? quint8(mes.GetPomer()->GetPlzakKod() & 0xFF) : 0;
}

quint8 dnyNepritVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    const CBoSlozkyStav* slozky = dnyNepritSlozky(kontext);
    return slozky ? slozky->GetVypocet(kod) : 0;
}

// Under the laws 5 and 8 these leave and obstacle methods count every calendar day.
bool dnyNepritKazdyDen(const CBoMesicKontext* kontext, quint8 zakon, quint16 kod)
{
    if (zakon != 5 && zakon != 8)
        return false;
    const quint8 v = dnyNepritVypocet(kontext, kod);
    return IsVypocet(v, VypocetSkupina::NahradaVolna);
}

// The benefit methods 61 and 62 leave no absence days under the laws 5 to 8 and 10.
bool dnyNepritVyloucena(const CBoMesicKontext* kontext, quint8 zakon, quint16 kod)
{
    if (zakon < 5 || zakon > 10 || zakon == 9)
        return false;
    const quint8 v = dnyNepritVypocet(kontext, kod);
    return v == Vypocet::INT_DAV_MINZ || v == Vypocet::INT_DAV_MINNE;
}

// Decides the codes that the two class methods do not list: bit 0 of the summation flags set gives
// class 1, clear gives 0. Without a context the class is 0, so such an absence is not counted.
int dnyNepritTridaJine(const CBoMesicKontext* kontext, quint16 kod)
{
    const CBoSlozkyStav* slozky = dnyNepritSlozky(kontext);
    return slozky && (slozky->GetInfSumace(kod) & 0x01) != 0 ? 1 : 0;
}

bool dnyNepritPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

CAoObdobi dnyNepritObdobi(const COleDateTime& datum)
{
    return CAoObdobi(quint8(datum.GetMonth()), quint16(datum.GetYear()));
}

// The minutes of a day by a calendar: its own days in its month, the cycle continued after it.
qint32 dnyNepritMinutyKalendare(const CAoPomerKalendarS& kalendar, const COleDateTime& den)
{
    const CAoObdobi mesic = dnyNepritObdobi(den);
    if (mesic.IsBefore(kalendar.obdobi))
        return 0;
    // The clamp keeps the index between 0 and 30: day 1 reads entry 0, day 31 entry 30.
    if (mesic.IsEqual(kalendar.obdobi))
        return kalendar.minden[std::size_t(std::clamp(den.GetDay(), 1, 31) - 1)];
    const int delka = kalendar.delkatur;
    // A cycle without length has no shift to read, and the remainders below would divide by zero.
    if (delka <= 0)
        return 0;
    // Finds the day of the calendar's month on which the cycle is at entry 0. With a length of 7,
    // `zactur` 10 gives day 3; 14 leaves remainder 0 and becomes day 7, because a date cannot have
    // day 0.
    int start = kalendar.zactur % delka;
    if (start == 0)
        start = delka;
    const COleDateTime zacatek =
        InitDatum(kalendar.obdobi.GetRok(), kalendar.obdobi.GetMesic(), quint16(start));
    // The second remainder keeps the index from going negative: a difference of -3 days in a cycle
    // of 7 gives -3, then 4, so entry 4 is read.
    const int posun = ((GetRozdilDnu(den, zacatek) % delka) + delka) % delka;
    return kalendar.minsmena[std::size_t(posun)];
}

} // namespace

// Schedule kinds 0 and 1 take the agreed daily minutes from `sazba` of item 6000; other kinds read
// the day from a calendar. The absence code matters only for kinds 0 and 1, where it can extend
// the minutes to all seven days.
qint32 CBoPomerMes::MinutyPracDne(const COleDateTime& den, quint16 kod) const
{
    const bool kazdy = dnyNepritKazdyDen(FindKontext(), dnyNepritZakon(*this), kod);
    const CBoMzdaS* uvazek = FindPolozka6000();
    // The schedule kind sits in bits 16 to 23 of `pocjed`: 0x00020000 gives kind 2. Without item
    // 6000 the kind and the minutes are both 0, so the result is 0.
    const quint8 rozvrh = uvazek ? quint8((quint32(uvazek->pocjed) >> 16) & 0xFF) : 0;
    qint32 sjednano = uvazek ? uvazek->sazba : 0;
    if (rozvrh == 2 && sjednano == 0) {
        if (const CAoPomerKalendarS* k = GetKalendar()) {
            qint32 tyden = 0;
            for (int i = 0; i < 7 && i < k->delkatur; ++i)
                tyden += k->minsmena[std::size_t(i)];
            sjednano = tyden / 5;
        }
    }
    // The first calendar wins and the second is only a fallback; with neither the day has no
    // working time.
    if (rozvrh != 0 && rozvrh != 1) {
        if (const CAoPomerKalendarS* k = GetKalendar())
            return dnyNepritMinutyKalendare(*k, den);
        if (const CAoPomerKalendarS* k = GetKalendar2())
            return dnyNepritMinutyKalendare(*k, den);
        return 0;
    }
    // With 480 agreed minutes, weekday 5 gives 480 and weekday 6 gives 0, or 480 when the code
    // counts every day.
    return kazdy || GetDenTydne(den) <= 5 ? sjednano : 0;
}

// Returns -1 for a whole day, 0 for no absence and otherwise the absent minutes. The class decides
// the first and last day: with 240 minutes entered, class 1 gives 240, while classes 2 and 3 give
// -1. With 0 minutes entered, class 2 still gives -1 but class 3 gives 0.
qint32 CBoPomerMes::MinutyNepritDne(int trida, const COleDateTime& den,
                                    const CBoNeprS& neprit) const
{
    if (trida == 0)
        return 0;
    const auto castecne = [trida](qint16 minuty) -> qint32 {
        if (trida == 2 || minuty == -1 || (trida == 3 && minuty != 0))
            return -1;
        return minuty;
    };
    // Must come before the test of the last day: a one-day absence matches both and takes its
    // minutes from `minzac`.
    if (IsDatumEqual(den, neprit.zacatek))
        return castecne(neprit.minzac);
    if (IsDatumGreaterOd(den, neprit.zacatek) && IsDatumLessDo(den, neprit.konec))
        return -1;
    if (IsDatumEqual(den, neprit.konec))
        return castecne(neprit.minkon);
    return 0;
}

// Sets how an absence counts for a chosen period: 0 not at all, 1 by minutes, 2 whole edge days, 3
// whole edge days once any minutes are entered. The excluded benefit methods are tested first, so
// they override the code lists.
int CBoPomerMes::TridaNepritOdDo(const CBoNeprS& neprit) const
{
    const quint16 kod = neprit.kod;
    if (dnyNepritVyloucena(FindKontext(), dnyNepritZakon(*this), kod))
        return 0;
    if (kod == 2006 || kod == 2100 || kod == 2101)
        return 1;
    if (kod == 2010 || kod == 2105 || kod == 2106 || kod == 2107)
        return 2;
    if ((kod >= 2030 && kod <= 2033) || (kod >= 2230 && kod <= 2233))
        return 0;
    // Bit 0x0040 of the absence takes these codes out of the count; the monthly classes do not
    // look at it.
    if ((kod >= 2300 && kod <= 2306) || kod == 2350)
        return (neprit.informace & 0x0040) != 0 ? 0 : 3;
    if ((kod >= 2400 && kod <= 2406) || kod == 2450 || kod == 2500 || kod == 2501 || kod == 2504)
        return 3;
    return dnyNepritTridaJine(FindKontext(), kod);
}

// The same class numbers for the whole-month count, but with other assignments. An edge day of
// code 2400 with 120 minutes is a whole day for a period and only 120 minutes here; code 2100 is
// left out here.
int CBoPomerMes::TridaNepritMesic(const CBoNeprS& neprit) const
{
    const quint16 kod = neprit.kod;
    if (dnyNepritVyloucena(FindKontext(), dnyNepritZakon(*this), kod))
        return 0;
    if (kod == 2006 || kod == 2100 || kod == 2101)
        return 0;
    if (kod == 2010 || kod == 2105 || kod == 2106)
        return 1;
    if (kod == 2107 || kod == 2011)
        return 3;
    if ((kod >= 2030 && kod <= 2033) || (kod >= 2230 && kod <= 2233))
        return 0;
    if ((kod >= 2300 && kod <= 2306) || kod == 2350)
        return 1;
    if ((kod >= 2400 && kod <= 2406) || kod == 2450 || kod == 2500 || kod == 2501 || kod == 2504)
        return 1;
    return dnyNepritTridaJine(FindKontext(), kod);
}

namespace {

using DnyNepritTrida = int (CBoPomerMes::*)(const CBoNeprS&) const;

// Shared by both public counts, which differ only in the range and the class method passed in. It
// cuts the range to the relation, then walks it day by day, adding up the partial absences of each
// day.
quint16 dnyNepritPocet(const CBoPomerMes& mes, const CAoObdobi& obdobi, COleDateTime od,
                       COleDateTime doDne, DnyNepritTrida trida)
{
    const CAoPracPomerS* pomer = mes.GetPomer();
    if (pomer) {
        // The start of sickness insurance takes precedence over the start of work; if neither is
        // valid, the range is not cut at the front.
        const COleDateTime pojisten =
            dnyNepritPlatne(pomer->nempzac) ? pomer->nempzac : pomer->praczac;
        if (dnyNepritPlatne(pojisten)) {
            const CAoObdobi zacatek = dnyNepritObdobi(pojisten);
            if (obdobi.IsBefore(zacatek))
                return 0;
            if (obdobi.IsEqual(zacatek) && od < pojisten)
                od = pojisten;
        }
        if (dnyNepritPlatne(pomer->prackon)) {
            const CAoObdobi konec = dnyNepritObdobi(pomer->prackon);
            if (obdobi.IsAfter(konec))
                return 0;
            if (obdobi.IsEqual(konec) && pomer->prackon < doDne)
                doDne = pomer->prackon;
        }
    }
    // The absences by their dates (the list keeps them by code); the position only ever
    // moves forward.
    const std::vector<const CBoNeprS*> seznam = mes.GetNepritPodleData();
    std::size_t pozice = 0;
    quint16 pocet = 0;
    // Both ends are included; a range whose start lies after its end runs no pass and gives 0.
    for (COleDateTime den = od; !(doDne < den); AddDny(den, 1)) {
        // Dropping entries for good is possible because the days only grow. A finished absence
        // behind one still running stays in the list and simply adds 0 minutes.
        while (pozice < seznam.size() &&
               ((mes.*trida)(*seznam[pozice]) == 0 || IsDatumLessDo(seznam[pozice]->konec, den)))
            ++pozice;
        bool celyDen = false;
        qint32 minuty = 0;
        for (std::size_t i = pozice; i < seznam.size(); ++i) {
            const CBoNeprS& neprit = *seznam[i];
            const int t = (mes.*trida)(neprit);
            if (t == 0)
                continue;
            // Relies on the order by date: later entries start no earlier, so none of them can
            // reach this day.
            if (IsDatumGreaterOd(neprit.zacatek, den))
                break;
            const qint32 m = mes.MinutyNepritDne(t, den, neprit);
            // One whole-day absence settles the day, even when the day has no working time.
            if (m == -1) {
                celyDen = true;
                break;
            }
            minuty += m;
        }
        if (celyDen) {
            ++pocet;
            continue;
        }
        // Working time is asked for with code 2030, whatever codes the day's absences have. Two
        // partial absences of 240 minutes together fill a day of 480.
        const qint32 prace = mes.MinutyPracDne(den, 2030);
        // Without the test for positive working time, a free day with no absence would count, as 0
        // >= 0.
        if (prace > 0 && minuty >= prace)
            ++pocet;
    }
    return pocet;
}

COleDateTime dnyNepritPrvni(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
}

COleDateTime dnyNepritPosledni(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                     quint16(GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic())));
}

} // namespace

quint16 CBoPomerMes::PocetDnuNepritOdDo(const CAoObdobi& obdobi, const COleDateTime& od,
                                        const COleDateTime& doDne) const
{
    COleDateTime zacatek = dnyNepritPrvni(obdobi);
    COleDateTime konec = dnyNepritPosledni(obdobi);
    // An invalid bound leaves the month's own limit, and a bound outside the month never widens
    // it. A start after the month's end leaves an empty range and the count 0.
    if (dnyNepritPlatne(od) && zacatek < od)
        zacatek = od;
    if (dnyNepritPlatne(doDne) && doDne < konec)
        konec = doDne;
    return dnyNepritPocet(*this, obdobi, zacatek, konec, &CBoPomerMes::TridaNepritOdDo);
}

quint16 CBoPomerMes::PocetDnuNepritMesic(const CAoObdobi& obdobi) const
{
    return dnyNepritPocet(*this, obdobi, dnyNepritPrvni(obdobi), dnyNepritPosledni(obdobi),
                          &CBoPomerMes::TridaNepritMesic);
}
