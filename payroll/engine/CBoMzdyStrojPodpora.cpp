// The payroll engine's doors to the absence-interval engines for the forms, and the walks back
// through the stored months that follow a sickness to its start and count its support period.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

#include <algorithm>

namespace {

// The refusal of a preparation without the relation's month.
constexpr qint32 kPodporaBezPomeru = 15243;

bool podporaStrojPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// An interval counts as empty if it carries the marker 100 or has no valid start date. The
// searches below return such an interval in place of an error, so test with this before using the
// dates.
bool podporaStrojPrazdna(const CBoNeprS& n)
{
    return n.odkud == 100 || !podporaStrojPlatne(n.zacatek);
}

CBoNeprS podporaStrojZnacka()
{
    CBoNeprS n;
    n.odkud = 100;
    n.kod = 6920;
    n.zacatek = InitDatumNull();
    n.konec = InitDatumNull();
    return n;
}

// The same day `mesice` months earlier, at most the last day of that month.
COleDateTime podporaStrojMinusMesice(const COleDateTime& datum, int mesice)
{
    // Counting months from year 0 makes the step across a year plain arithmetic. For 31 August
    // 2023 less 6 months the index is 24277, which gives year 2023 and month 2, and the day is cut
    // from 31 to 28. March 2023 less 6 gives 24272, which is September 2022.
    const int index = datum.GetYear() * 12 + (datum.GetMonth() - 1) - mesice;
    const int rok = index / 12;
    const int mesic = index % 12 + 1;
    const int den = std::min(datum.GetDay(), GetPocetDnuMesice(rok, mesic));
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

// Reads the relation's months: the chosen employee month itself, earlier months from the
// stored data. A month after the chosen one is not seen.
class PodporaMesice
{
public:
    PodporaMesice(CBoMzdyStroj& stroj, CBoPracMes& vybrany, quint16 cisloPp)
        : m_stroj(stroj), m_vybrany(vybrany), m_cisloPp(cisloPp)
    {
    }

    const CAoObdobi& GetVybrane() const { return m_vybrany.GetObdobi(); }

    // Earlier months are loaded into the one helper object, so use the returned pointer before the
    // next call. Null means a later month, a failed load or a month without this relation.
    const CBoPomerMes* Najdi(const CAoObdobi& obdobi)
    {
        // The chosen month is taken from the caller's object and not loaded again, so the walks
        // see its present state in memory.
        if (obdobi.IsEqual(m_vybrany.GetObdobi()))
            return m_vybrany.FindPomer(m_cisloPp);
        if (obdobi.IsAfter(m_vybrany.GetObdobi()) || !m_stroj.LoadPracMes(m_pomocny, obdobi))
            return nullptr;
        return m_pomocny.FindPomer(m_cisloPp);
    }

private:
    CBoMzdyStroj& m_stroj;
    CBoPracMes& m_vybrany;
    quint16 m_cisloPp;
    CBoPracMes m_pomocny;
};

// The first period the walks may read: `obdobi`, moved forward over the periods before the
// stored data.
CAoObdobi podporaStrojDolniMez(const CBoMesicKontext* kontext, CAoObdobi obdobi,
                               const CAoObdobi& vybrane)
{
    // Without a context the start of the stored data is unknown, so the walks are held to the
    // chosen month.
    if (!kontext)
        return vybrane;
    // Stops at the chosen month at the latest. A bound of January with data from April and June
    // chosen becomes April.
    while (obdobi.IsBefore(vybrane) && obdobi.IsBefore(kontext->GetObdobiDatZacatek()))
        obdobi.Next();
    return obdobi;
}

} // namespace

// On success the pointer leads to the engine's own member, so the caller must not free it, and the
// next call fills the same object again. On a nonzero result the pointer stays null.
qint32 CBoMzdyStroj::GetNeprInterval(CBoInterval*& interval, quint16 kod, quint16 cisloPp,
                                     CBoNeprS* neprit, CBoPracMes* dany)
{
    interval = nullptr;
    CBoPracMes* mesic = GetPracMes(false, dany);
    CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(cisloPp) : nullptr;
    if (!pomerMes) {
        m_interval.m_kod = 0;
        return kPodporaBezPomeru;
    }
    const qint32 vysledek = m_interval.Napln(kod, mesic, pomerMes, neprit);
    if (vysledek == 0)
        interval = &m_interval;
    return vysledek;
}

// Works like GetNeprInterval with a second member object, except that a missing month or relation
// is handed to Init as null and Init's code is returned.
qint32 CBoMzdyStroj::GetNeprInterval09(CBoInterval09*& interval, quint16 kod, quint16 cisloPp,
                                       CBoNeprS* neprit, CBoPracMes* dany)
{
    interval = nullptr;
    CBoPracMes* mesic = GetPracMes(false, dany);
    CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(cisloPp) : nullptr;
    const qint32 vysledek = m_interval09.Init(kod, mesic, pomerMes, neprit);
    if (vysledek == 0)
        interval = &m_interval09;
    return vysledek;
}

// Follows a sickness back through earlier months to the part where it began. The empty marker
// comes back if the input is unusable or the relation has no month at the sickness's own start;
// otherwise the result is the earliest part found.
CBoNeprS CBoMzdyStroj::FindNeprZacatekPomer(PomerPos pomer, const CBoNeprS& neprit,
                                            CBoPracMes* dany)
{
    CBoNeprS kandidat = podporaStrojZnacka();
    CBoPracMes* mesic = GetPracMes(false, dany);
    if (!IsPomerPos(pomer) || !mesic || !podporaStrojPlatne(neprit.zacatek))
        return kandidat;
    PodporaMesice mesice(*this, *mesic, pomer->cislo_pp);
    const CAoObdobi vlastni = CAoObdobi::InitFromDatum(neprit.zacatek);
    const CAoObdobi dolni =
        podporaStrojDolniMez(FindKontext(), vlastni.GetMinusMesice(12), mesice.GetVybrane());

    const CBoPomerMes* pomerMes = mesice.Najdi(vlastni);
    if (!pomerMes)
        return kandidat;
    bool zacatek = true;
    // The flag tells whether the real start has been reached. While it is false the sickness
    // continues from an earlier month and the loop goes on.
    CBoNeprS cast = pomerMes->FindNeprPrvniPomer(neprit, zacatek);
    kandidat = podporaStrojPrazdna(cast) ? neprit : cast;
    // Each step reads the month before the candidate's own, so the walk ends at the bound.
    CAoObdobi obdobi = vlastni;
    while (!zacatek) {
        obdobi = obdobi.GetPrev();
        // The bound lies twelve months before the sickness's own month, or later if the stored
        // data begin later. Reaching it is not an error: the earliest part found so far is
        // returned.
        if (obdobi.IsBefore(dolni))
            break;
        pomerMes = mesice.Najdi(obdobi);
        if (!pomerMes)
            break;
        cast = pomerMes->FindNeprPrvniPomer(kandidat, zacatek);
        if (podporaStrojPrazdna(cast))
            break;
        // The part just found becomes the one to look for in the month before it, which links the
        // chain month by month.
        kandidat = cast;
    }
    return kandidat;
}

// Adds the days of absence between the two dates, month by month from the newest to the oldest.
// Invalid dates or an end before the start give 0.
quint32 CBoMzdyStroj::SumaNeprDny(PomerPos pomer, const COleDateTime& od, const COleDateTime& do_,
                                  quint16 kod, CBoPracMes* dany)
{
    CBoPracMes* mesic = GetPracMes(false, dany);
    if (!IsPomerPos(pomer) || !mesic || !podporaStrojPlatne(od) || !podporaStrojPlatne(do_) ||
        do_ < od)
        return 0;
    PodporaMesice mesice(*this, *mesic, pomer->cislo_pp);
    const CAoObdobi dolni =
        podporaStrojDolniMez(FindKontext(), CAoObdobi::InitFromDatum(od), mesice.GetVybrane());
    CAoObdobi obdobi = CAoObdobi::InitFromDatum(do_);
    // Months after the chosen one cannot be read, and starting there would end the loop at once
    // with 0. With March chosen, a range from 10 January to 20 April reads March, February and
    // January.
    if (obdobi.IsAfter(mesice.GetVybrane()))
        obdobi = mesice.GetVybrane();
    quint32 dny = 0;
    for (; !obdobi.IsBefore(dolni); obdobi.Prev()) {
        const CBoPomerMes* pomerMes = mesice.Najdi(obdobi);
        // A month without the relation ends the count, so days before such a gap are not included.
        if (!pomerMes)
            break;
        dny += pomerMes->SumaNeprDnyPodpora(od, do_, kod);
    }
    return dny;
}

// The result is in hundredths of a day. It is 0 when the month, the relation or a current sickness
// is missing.
qint32 CBoMzdyStroj::GetPodpurciDoba(PomerPos pomer, CBoPracMes* dany)
{
    CBoPracMes* mesic = GetPracMes(false, dany);
    if (!IsPomerPos(pomer) || !mesic)
        return 0;
    const CBoPomerMes* pomerMes = mesic->FindPomer(pomer->cislo_pp);
    if (!pomerMes)
        return 0;
    const CBoNeprS soucasna = pomerMes->FindNeprPrvni();
    if (podporaStrojPrazdna(soucasna))
        return 0;
    const CBoNeprS prvni = FindNeprZacatekPomer(pomer, soucasna, dany);
    // If the walk back finds nothing, the current sickness's own start is used, so the windows
    // below have a valid date to count from.
    const COleDateTime s = podporaStrojPrazdna(prvni) ? soucasna.zacatek : prvni.zacatek;
    const quint16 kod = soucasna.kod;

    // The earlier windows end the day before the sickness began, so its own days are not counted
    // twice when the sums are added. For a start on 1 July 2023 they end on 30 June, and the half
    // year begins on 1 January.
    const COleDateTime den = SubtractDny(s, 1);
    const COleDateTime pulRoku = podporaStrojMinusMesice(s, 6);
    const bool rocniOkno = (kod >= 2400 && kod <= 2405) || kod == 2450;
    const COleDateTime okno = rocniOkno ? podporaStrojMinusMesice(s, 12) : SubtractDny(s, 381);

    // The half-year sum is only a test for earlier absence; the days that may be added come from
    // the longer window.
    const quint32 b6 = SumaNeprDny(pomer, pulRoku, den, 0, dany);
    const quint32 bw = SumaNeprDny(pomer, okno, den, 0, dany);
    const quint32 c = SumaNeprDny(pomer, s, soucasna.konec, kod, dany);

    // True only if the relation began on or before the first day of the half year. Without a valid
    // start date it is false, and an empty half year alone then does not drop the earlier days.
    const bool pomerStarsi = podporaStrojPlatne(pomer->praczac) && !(pulRoku < pomer->praczac);
    // Decides whether earlier days are left out. The year test looks at the day before the start,
    // so for codes 2402 and 2404 it still holds for a sickness that began on 1 January 2009. With
    // 40 earlier and 10 current days the result is 1000 if this is true and 5000 if not.
    const bool jenSoucasna = (b6 == 0 && pomerStarsi) || kod == 2405 || kod == 2406 ||
                             kod == 2450 || (den.GetYear() < 2009 && (kod == 2402 || kod == 2404));
    return qint32(jenSoucasna ? c * 100 : (bw + c) * 100);
}
