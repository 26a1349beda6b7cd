/*
 * Places dates, spans and months against an interval that may be open at either end, and measures
 * spans in years and days. A date is first reduced to a code for its place; the codes of a span's
 * two ends are then combined into one span code. The year and day functions count both end days
 * and share one calculation, whose results can be added, subtracted and finally normalised. The
 * functions keep no state of their own.
 */
#include "payroll/core/PoziceIntervalu.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/RodneCislo.h"
#include "payroll/core/ZakonneHodnoty.h"

namespace {

// Any status other than valid, null included, makes the bound open.
bool platnaMez(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Steps 1 and 2 of a date code: before the start (-1 or -3) or after the end (-2 or -4);
// 0 when the date is neither.
int poziceMimo(const COleDateTime& datum, const COleDateTime* od, const COleDateTime* do_)
{
    // A null pointer leaves that bound out. For an interval from the 10th to the 20th, the 9th
    // gives -1 and the 8th -3, while the 21st gives -2 and the 22nd -4.
    if (od != nullptr && IsDatumLessOd(datum, *od))
        return IsDatumEqual(datum, PlusDny(*od, -1)) ? -1 : -3;
    if (do_ != nullptr && IsDatumGreaterDo(datum, *do_))
        return IsDatumEqual(datum, PlusDny(*do_, 1)) ? -2 : -4;
    return 0;
}

// The anniversary of `datum` in the year; 1 March where 29 February does not exist.
COleDateTime vyrociVRoce(const COleDateTime& datum, int rok)
{
    COleDateTime q = InitDatum(quint16(rok), quint16(datum.GetMonth()), quint16(datum.GetDay()));
    // 29 February is the only day of a valid date that another year can lack, so only that case
    // reaches 1 March.
    if (!platnaMez(q))
        q = InitDatum(quint16(rok), 3, 1);
    return q;
}

// Combines the code of a span's first day (pa) with that of its last day (pb). Against the 10th to
// the 20th, a span from the 10th to the 15th gives 1, from the 5th to the 15th 3, from the 5th to
// the 25th 2, and from the 5th to the 10th 5. One from the 15th to the 25th starts inside and runs
// past the end, which falls to 4.
int poziceZKodu(int pa, int pb)
{
    const bool pbZa = pb == -4 || pb == -2;
    switch (pa) {
    case 0:
        return (pb == 0 || pb == 2) ? 1 : 4;
    case 1:
        if (pb == 0)
            return 1;
        if (pb == 1)
            return 5;
        if (pb == 2)
            return 0;
        return pbZa ? 2 : 4;
    case 2:
        // The last day alone also counts as beginning on the end and gives 6, not 1.
        return (pb == 2 || pbZa) ? 6 : 4;
    case 3:
        if (pb == 3)
            return 0;
        return pbZa ? 6 : 4;
    case -4:
        return -4;
    case -3:
    case -1:
        if (pb == 0)
            return 3;
        // Code 3 means a single-day interval, so a span that starts earlier and stops on that day
        // gives 5, although it covers the whole interval.
        if (pb == 1 || pb == 3)
            return 5;
        if (pb == 2 || pbZa)
            return 2;
        if (pb == -3)
            return -3;
        if (pb == -1)
            return -1;
        return 4;
    case -2:
        return -2;
    default:
        return 4;
    }
}

} // namespace

int GetPoziceDatumu(const COleDateTime& datum, const COleDateTime& od, const COleDateTime& do_)
{
    if (const int mimo = poziceMimo(datum, &od, &do_); mimo != 0)
        return mimo;
    const bool prvni = IsDatumEqual(datum, od);
    const bool posledni = IsDatumEqual(datum, do_);
    // Must come before the single tests, otherwise a one-day interval would be reported as 2.
    if (prvni && posledni)
        return 3;
    if (posledni)
        return 2;
    return prvni ? 1 : 0;
}

int GetPoziceDatumuOd(const COleDateTime& datum, const COleDateTime& od)
{
    if (const int mimo = poziceMimo(datum, &od, nullptr); mimo != 0)
        return mimo;
    return IsDatumEqual(datum, od) ? 1 : 0;
}

int GetPoziceDatumuDo(const COleDateTime& datum, const COleDateTime& do_)
{
    if (const int mimo = poziceMimo(datum, nullptr, &do_); mimo != 0)
        return mimo;
    return IsDatumEqual(datum, do_) ? 2 : 0;
}

int GetPoziceDatumuIntervalu(const COleDateTime& datum, const COleDateTime& od,
                             const COleDateTime& do_)
{
    if (!platnaMez(od))
        return platnaMez(do_) ? GetPoziceDatumuDo(datum, do_) : 0;
    if (!platnaMez(do_))
        return GetPoziceDatumuOd(datum, od);
    return GetPoziceDatumu(datum, od, do_);
}

int GetPoziceZacatku(const COleDateTime& datum, const COleDateTime& od, const COleDateTime& do_)
{
    // An empty start lies before every valid start, and coincides with an open one.
    if (!platnaMez(datum))
        return platnaMez(od) ? -3 : 1;
    return GetPoziceDatumuIntervalu(datum, od, do_);
}

int GetPoziceKonce(const COleDateTime& datum, const COleDateTime& od, const COleDateTime& do_)
{
    if (!platnaMez(datum))
        return platnaMez(do_) ? -4 : 2;
    return GetPoziceDatumuIntervalu(datum, od, do_);
}

int GetPoziceUseku(const COleDateTime& prvni, const COleDateTime& posledni, const COleDateTime& od,
                   const COleDateTime& do_)
{
    return poziceZKodu(GetPoziceDatumuIntervalu(prvni, od, do_),
                       GetPoziceDatumuIntervalu(posledni, od, do_));
}

int GetPoziceUsekuPrazdne(const COleDateTime& prvni, const COleDateTime& posledni,
                          const COleDateTime& od, const COleDateTime& do_)
{
    // An empty span against an interval open at both ends gives codes 1 and 2, hence 0, the same
    // span. GetPoziceUseku would see 0 and 0 there and answer 1, inside.
    return poziceZKodu(GetPoziceZacatku(prvni, od, do_), GetPoziceKonce(posledni, od, do_));
}

int CompareDatumInterval(const CAoObdobi& obdobi, const COleDateTime& od, const COleDateTime& do_)
{
    // The end is examined first: an interval that ended before the month needs no look at its
    // start, and one that ends in the month needs the start only to tell 2 from 3.
    if (platnaMez(do_)) {
        if (IsDatumBeforeObdobi(do_, obdobi))
            return -1;
        if (IsDatumInObdobi(do_, obdobi))
            return (platnaMez(od) && IsDatumInObdobi(od, obdobi)) ? 3 : 2;
    }
    if (platnaMez(od)) {
        if (IsDatumAfterObdobi(od, obdobi))
            return -2;
        if (IsDatumInObdobi(od, obdobi))
            return (platnaMez(do_) && IsDatumInObdobi(do_, obdobi)) ? 3 : 1;
    }
    // Reached when neither bound falls in the month and none excludes it, so an open bound counts
    // as reaching across the whole month.
    return 0;
}

int GetPoziceDatumuVPomeru(const COleDateTime& datum, const COleDateTime& od,
                           const COleDateTime& do_)
{
    // The negative codes describe the interval, not the date: -1 means it ended before the date
    // and -2 that it begins after it. In GetPoziceDatumu -1 means the date lies before the start,
    // so the two results can't be interchanged.
    if (platnaMez(do_)) {
        if (IsDatumLessOd(do_, datum))
            return -1;
        if (IsDatumEqual(do_, datum))
            return (platnaMez(od) && IsDatumEqual(od, datum)) ? 3 : 2;
    }
    if (platnaMez(od)) {
        if (IsDatumGreaterDo(od, datum))
            return -2;
        if (IsDatumEqual(od, datum))
            return (platnaMez(do_) && IsDatumEqual(do_, datum)) ? 3 : 1;
    }
    return 0;
}

int SloucitPozice(int t, int k)
{
    switch (k) {
    case -2:
        // One interval already ended and the other not yet begun give -3, in either order;
        // otherwise a negative k leaves t as it is.
        return t == -1 ? -3 : t;
    case -1:
        return t == -2 ? -3 : t;
    case 0:
        return 0;
    case 1:
        // A beginning and an end in the same month, in either order, merge to the whole month.
        return t == 2 ? 0 : 1;
    case 2:
        return t == 1 ? 0 : 2;
    case 3:
        return t < 0 ? 3 : t;
    default:
        return t;
    }
}

COleDateTime GetKonecUseku(const COleDateTime& zacatek, qint32 n, const COleDateTime& mez)
{
    if (n == 0)
        return InitDatumNull();
    // The starting day counts as the first, so from the 10th 5 days end on the 14th and -5 days on
    // the 6th; 1 and -1 both stay on the 10th.
    const COleDateTime konec = PlusDny(zacatek, n > 0 ? n - 1 : n + 1);
    if (platnaMez(mez)) {
        if (n > 0 && konec > mez)
            return mez;
        if (n < 0 && konec < mez)
            return mez;
    }
    return konec;
}

bool IsStejnyMesic(const COleDateTime& a, const COleDateTime& b)
{
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth();
}

qint32* PosunSlot(const COleDateTime& datum, qint32& p, const COleDateTime& klic, qint32& r)
{
    // A filled p is returned before the dates are even compared.
    if (p != -1)
        return &p;
    if (!IsDatumEqual(datum, klic) || r == -1)
        return nullptr;
    p = r;
    r = -1;
    // The value now sits in p, but the pointer leads to r, which holds -1. The caller can tell the
    // two slots apart by the address.
    return &r;
}

int GetPocetMesicuPred(bool priznak, const CAoObdobi& obdobi, quint16 rokZaznamu)
{
    if (!priznak)
        return 12;
    // For period 5 of the record's year the answer is 4; a record of any other year, earlier or
    // later, gives 0.
    return obdobi.rok == rokZaznamu ? obdobi.mesic - 1 : 0;
}

void GetRokyADny(const COleDateTime& od, const COleDateTime& do_, int& roky, int& dny)
{
    // Cleared first, so each early return leaves 0 and 0.
    roky = 0;
    dny = 0;
    if (!platnaMez(od) || !platnaMez(do_) || od > do_)
        return;
    const int rokDo = do_.GetYear();
    COleDateTime q = vyrociVRoce(od, rokDo);
    roky = rokDo - od.GetYear();
    if (!(q > do_)) {
        // Both ends count: 10 March 2000 to 12 March 2020 is 20 years and 3 days.
        dny = GetRozdilDnu(do_, q) + 1;
        const bool rokMa365 = InitDatum(quint16(rokDo), 12, 31).GetDayOfYear() == 365;
        // A span from 1 January to 31 December becomes a full year here. In a leap year 365 days
        // are one short, so 2 January to 31 December stays in days.
        if (dny == 366 || (dny == 365 && rokMa365)) {
            ++roky;
            dny = 0;
        }
        return;
    }
    // The day before the anniversary completes the year: 10 March 2000 to 9 March 2020 is exactly
    // 20 years.
    if (IsDatumEqual(PlusDny(q, -1), do_))
        return;
    // The last year is incomplete, so days run from the previous anniversary: 10 March 2000 to 8
    // March 2019 is 18 years and 364 days.
    --roky;
    q = vyrociVRoce(od, rokDo - 1);
    dny = GetRozdilDnu(do_, q) + 1;
}

void GetPraxeOd18(const COleDateTime& narozeni, const COleDateTime& do_, int& roky, int& dny)
{
    GetRokyADny(narozeni, do_, roky, dny);
    // Because the span is inclusive, the 18th birthday itself already yields 0 years and 1 day.
    if (roky >= 18) {
        roky -= 18;
    } else {
        roky = 0;
        dny = 0;
    }
}

void GetPraxeOd18RC(QStringView rodneCislo, const COleDateTime& do_, int& roky, int& dny)
{
    GetPraxeOd18(DatumFromRodneCislo(rodneCislo), do_, roky, dny);
}

void GetPraxeOd18KeKonciRoku(const CAoObdobi& aktualni, const COleDateTime& narozeni,
                             COleDateTime& do_, int& roky, int& dny)
{
    // The incoming value of do_ is never read.
    do_ = InitDatum(aktualni.rok, 12, 31);
    GetPraxeOd18(narozeni, do_, roky, dny);
}

void PricistRokyADny(int& roky, int& dny, const COleDateTime& r, const COleDateTime& s)
{
    int r2 = 0;
    int d2 = 0;
    // Equal dates take this branch and add one day. Years and days are summed separately without
    // carrying, so days may pass a year's length or turn negative until NormalizovatRokyADny is
    // called.
    if (!(r > s)) {
        GetRokyADny(r, s, r2, d2);
        roky += r2;
        dny += d2;
    } else {
        GetRokyADny(s, r, r2, d2);
        roky -= r2;
        dny -= d2;
    }
}

void NormalizovatRokyADny(const COleDateTime& datum, int& roky, int& dny)
{
    const int mesic = datum.GetMonth();
    const int den = datum.GetDay();
    // The first year length used is that of the date's own year from 28 February on, and that of
    // the year before for earlier dates.
    int rok = (mesic > 2 || (mesic == 2 && den >= 28)) ? datum.GetYear() : datum.GetYear() - 1;
    if (dny > 364) {
        // Each carry uses the length of one year further back: 800 days at 30 June 2021 lose 365
        // for 2021 and 366 for 2020, leaving 2 more years and 69 days.
        while (dny >= GetPocetDnuRoku(rok)) {
            ++roky;
            dny -= GetPocetDnuRoku(rok);
            --rok;
        }
    }
    // Borrows a year for negative days: 1 year and -10 days become 0 years and 355 days when the
    // year has 365.
    while (dny < 0) {
        --roky;
        dny += GetPocetDnuRoku(rok);
        --rok;
    }
    // A negative total is cut to zero, and the days left from borrowing are dropped with it.
    if (roky < 0) {
        roky = 0;
        dny = 0;
    }
}

int GetVekVRocich(const COleDateTime& narozeni, const COleDateTime& datum)
{
    const int roky = datum.GetYear() - narozeni.GetYear();
    // Strict comparison: born 10 May 2000, a person is 19 on 10 May 2020 and 20 the day after.
    const bool poNarozeninach =
        narozeni.GetMonth() < datum.GetMonth() ||
        (narozeni.GetMonth() == datum.GetMonth() && narozeni.GetDay() < datum.GetDay());
    return poNarozeninach ? roky : roky - 1;
}
