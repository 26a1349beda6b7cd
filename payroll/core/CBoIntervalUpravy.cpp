// The older-rules absence-interval engine: field-by-field edits of the interval, their checks
// and the full validation before the interval is written.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>
#include <limits>

// Changes one absence interval field by field and validates it as a whole. The date edits (start,
// end, day count) work out the missing third value, run the refusing checks first and then meet in
// upravyNastavDny, which queues questions, stores the dates and recomputes. The hour edits first
// run the collision check, because it fills the minutes of the first and last day that they
// compare with. Simpler setters store a value, and those whose value affects the parts recompute
// as well. Errors come back as codes, while questions go to the payroll engine's list and the
// result is that list's length. Kontrola repeats the checks over the stored state and adds those
// that need the whole interval.
qint16 CBoIntervalDovolenaPul(const CBoInterval& interval);

namespace {

constexpr qint32 kUpravyJenCteni = 15100;

// An unset date counts as not given; the date edits use this test to decide which end they must
// derive from the day count.
bool upravyPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// For these codes a date after the end of the relation is a question, for other codes an error.
// The set is wider than the one in upravyZnackyZakona, which leaves out 2407.
bool upravyDavkaKod(quint16 kod)
{
    return (kod >= 2400 && kod <= 2407) || kod == 2450;
}

// The two methods treated as leave here: the interval must stay within one year, and a part day is
// always half of the day's minutes.
bool upravyDovolena(quint8 vypocet)
{
    return vypocet == Vypocet::INT_DOV_MINZKPUL || vypocet == Vypocet::INT_KRATD_MINZKPUL;
}

// The context is dereferenced without a test, so a caller that may have none must check it first,
// as JeVolbaVZ does.
quint8 upravyVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext->GetSlozkyStav().GetVypocet(kod);
}

// Queues a confirmable warning in the payroll engine.
void upravyVarovani(const CBoInterval& i, qint32 id)
{
    // Without an engine the question is dropped, and upravyPocetVarovani then returns 0.
    if (CBoMzdyStroj* stroj = i.FindStroj())
        stroj->PridejVarovani(id);
}

// The result of an operation that queued `pred` → now warnings: the pending count as a small
// number, 0 when it queued none. The count stops at 255 so that many pending warnings never
// read as "accepted".
qint32 upravyPocetVarovani(const CBoInterval& i, size_t pred)
{
    // The result is the length of the whole list, not the number added: with 2 questions before
    // and 3 now it returns 3, with 2 and 2 it returns 0.
    CBoMzdyStroj* stroj = i.FindStroj();
    if (stroj == nullptr || stroj->GetVarovani().size() <= pred)
        return 0;
    return qint32(std::min<size_t>(stroj->GetVarovani().size(), 255));
}

// Must be read before the operation queues anything; upravyPocetVarovani compares with it to tell
// new questions from those already waiting.
size_t upravyPocetPred(const CBoInterval& i)
{
    CBoMzdyStroj* stroj = i.FindStroj();
    return stroj != nullptr ? stroj->GetVarovani().size() : 0;
}

// A missing context reads as a month that is not past, so the limit on dates after the month does
// not apply then.
bool upravyMinulostZobrazena(const CBoMesicKontext* kontext)
{
    return kontext && kontext->IsMinuleObdobi();
}

const CAoPracPomerS* upravyPomer(const CBoInterval& i)
{
    return i.m_pomerMes != nullptr ? i.m_pomerMes->GetPomer() : nullptr;
}

CAoObdobi upravyObdobi(const CBoInterval& i)
{
    return i.m_pracMes != nullptr ? i.m_pracMes->GetObdobi() : CAoObdobi();
}

// Compares whole months, not days: for a worked month of May, 30 April is before it and 1 May is
// not.
bool upravyMesicPred(const COleDateTime& d, const CAoObdobi& obdobi)
{
    return CAoObdobi::InitFromDatum(d).IsBefore(obdobi);
}

bool upravyMesicPo(const COleDateTime& d, const CAoObdobi& obdobi)
{
    return CAoObdobi::InitFromDatum(d).IsAfter(obdobi);
}

// Every accepted edit recomputes the runs and the parts.
void upravyPrepocti(CBoInterval& i)
{
    i.Prepocti();
}

// The markers of an interval whose first day is given: a benefit of 2003 or of 2004 to 2007.
void upravyZnackyZakona(CBoInterval& i)
{
    // Needs m_od to be stored already. It only switches a marker on: a start in 2003 sets the
    // first, one in 2004 to 2007 the second, and a start from 2008 on leaves both as they were.
    if (!upravyPlatne(i.m_od) || !((i.m_kod >= 2400 && i.m_kod <= 2406) || i.m_kod == 2450))
        return;
    if (i.m_od.GetYear() < 2004)
        i.m_navaz2003 = true;
    else if (i.m_od.GetYear() < 2008)
        i.m_navaz2007 = true;
}

// The check of a new to date against the relation's end; 0, an error, or a queued warning.
qint32 upravyKonecPomeru(const CBoInterval& i, const COleDateTime& t, bool& varovani)
{
    const CAoPracPomerS* pomer = upravyPomer(i);
    // A relation without an end date sets no limit, and its last day still belongs to it: with an
    // end on 15 May, 15 May passes and 16 May does not.
    if (pomer == nullptr || !upravyPlatne(pomer->prackon) || !(pomer->prackon < t))
        return 0;
    if (upravyDavkaKod(i.m_kod)) {
        // The question is only flagged here. The caller queues it as 10071 once no later check can
        // refuse the edit, so a refused edit leaves no question behind.
        varovani = true;
        return 0;
    }
    return 15233;
}

// Whether the absences of other cases in the relation month leave the interval free, by the
// relation month's own check: absences that may lie over each other pass, a shared first or
// last day passes while the day's working time is not used up, and a collision of exactly one
// unpaid leave is a question. It also fills the working and remaining minutes of the first and
// last day and the dates of the colliding absence.
qint32 upravyKolize(CBoInterval& i, const COleDateTime& od, const COleDateTime& do_)
{
    // Without a relation month or an employee month there is nothing to collide with, so only the
    // length is limited: a difference of 36524 days passes, 36525 gives 15242. The minutes of the
    // first and last day are not refreshed on this path.
    if (i.m_pomerMes == nullptr || i.m_pracMes == nullptr)
        return GetRozdilDnu(do_, od) > 36524 ? 15242 : 0;
    return i.m_pomerMes->KontrolaIntervalu(*i.m_pracMes, i.m_pracMes->GetObdobi(), i.m_kod,
                                           i.m_cisloObj, od, do_, i.m_minutyKalendarPrvni,
                                           i.m_minutyKalendarPosledni, i.m_minutyZbyvaPrvni,
                                           i.m_minutyZbyvaPosledni, &i.m_koliceOd, &i.m_koliceDo);
}

// The end every change of the interval's dates shares: the collision check, the public-holiday
// check of the holiday method, the warnings (the start's and the end's employment warnings,
// the collision), then the dates, with the law markers of the start when `znacky`, the calendar
// days and the recomputation; the number of pending warnings or an error.
qint32 upravyNastavDny(CBoInterval& i, const COleDateTime& od, const COleDateTime& do_,
                       quint8 vypocet, bool varovaniOd, bool varovaniDo, bool znacky, size_t pred)
{
    // Every check that can refuse comes before the first queued question and the first stored
    // date, so an error leaves the dates and the question list as they were. The minutes and the
    // colliding dates may already have been refilled by then.
    const qint32 kolize = upravyKolize(i, od, do_);
    if (kolize > 14989)
        return kolize;
    if (vypocet == Vypocet::INT_SV_MINZK) {
        const qint32 chyba = i.KontrolaSvatku(od, do_);
        if (chyba != 0)
            return chyba;
    }
    if (varovaniOd)
        upravyVarovani(i, 10070);
    if (varovaniDo)
        upravyVarovani(i, 10071);
    if (kolize != 0)
        upravyVarovani(i, kolize);
    // The start is stored before the markers are set, because upravyZnackyZakona reads the year
    // from m_od.
    i.m_od = od;
    if (znacky)
        upravyZnackyZakona(i);
    i.m_do = do_;
    // Both end days count: from 1 to 5 May the difference is 4 and the interval has 5 days.
    i.m_kalendarniDny = quint16(GetRozdilDnu(do_, od) + 1);
    // Runs last, when start, end and day count agree with one another.
    i.Obnov();
    return upravyPocetVarovani(i, pred);
}

} // namespace

// Unlike upravyKolize, a question is queued here and the result is 0, so the caller sees just
// errors in the return value and finds questions in the engine's list.
qint32 CBoInterval::KontrolaKolize(const COleDateTime& od, const COleDateTime& do_)
{
    const qint32 vysledek = upravyKolize(*this, od, do_);
    if (vysledek > 14989)
        return vysledek;
    if (vysledek != 0)
        upravyVarovani(*this, vysledek);
    return 0;
}

// Moves the start. A stored end is kept where possible, a missing one is derived from the day
// count, and with neither the start alone is stored. The day count does not hold against a stored
// end: it is recomputed from the two dates.
qint32 CBoInterval::SetOd(const COleDateTime& d)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    const size_t pred = upravyPocetPred(*this);
    const CAoObdobi obdobi = upravyObdobi(*this);
    const quint8 vypocet = upravyVypocet(FindKontext(), m_kod);
    const CAoPracPomerS* pomer = upravyPomer(*this);
    // The start may not lie before the worked month. A later month is refused only when the
    // context's month is a past one.
    if (upravyMesicPred(d, obdobi))
        return 15200;
    if (upravyMinulostZobrazena(FindKontext()) && upravyMesicPo(d, obdobi))
        return 15202;
    if (upravyDovolena(vypocet) && d.GetYear() != obdobi.rok)
        return 15203;
    if (vypocet == Vypocet::INT_SV_MINZK && !GetKontext().GetKonfig().IsSvatek(d))
        return 15211;
    if (pomer != nullptr && upravyPlatne(pomer->praczac) && d < pomer->praczac)
        return 15224;
    bool varovaniOd = false;
    // A start after the relation's end is refused with 15232, except for the benefit codes, which
    // go on with question 10070.
    if (pomer != nullptr && upravyPlatne(pomer->prackon) && pomer->prackon < d) {
        if (!upravyDavkaKod(m_kod))
            return 15232;
        varovaniOd = true;
    }
    COleDateTime t;
    bool varovaniDo = false;
    if (!upravyPlatne(m_do)) {
        // With neither an end nor a day count there is no interval to check yet. The collision
        // check, the markers and the recomputation wait for the edit that supplies the end.
        if (m_kalendarniDny == 0) {
            if (varovaniOd)
                upravyVarovani(*this, 10070);
            m_od = d;
            return upravyPocetVarovani(*this, pred);
        }
        // The start itself is the first counted day: from 3 March with 5 days the end is 7 March.
        t = PlusDny(d, m_kalendarniDny - 1);
        // A derived end is a new date that no edit has tested, so it gets the month, year and
        // relation checks that SetDo makes for an entered one.
        if (upravyMinulostZobrazena(FindKontext()) && upravyMesicPo(t, obdobi))
            return 15202;
        if (upravyDovolena(vypocet) && t.GetYear() != d.GetYear())
            return 15203;
        const qint32 chyba = upravyKonecPomeru(*this, t, varovaniDo);
        if (chyba != 0)
            return chyba;
    } else {
        // A start after the stored end pulls the end along instead of giving a negative length.
        // With 1 to 10 March stored, a start of 5 March gives 5 to 10 March, 6 days; a start of 12
        // March gives 12 March alone, 1 day.
        t = d < m_do ? m_do : d;
    }
    return upravyNastavDny(*this, d, t, vypocet, varovaniOd, varovaniDo, true, pred);
}

// The mirror of SetOd: the entered end is tested first, then the start is kept, derived backwards
// from the day count or left open.
qint32 CBoInterval::SetDo(const COleDateTime& t)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    const size_t pred = upravyPocetPred(*this);
    const CAoObdobi obdobi = upravyObdobi(*this);
    const quint8 vypocet = upravyVypocet(FindKontext(), m_kod);
    const CAoPracPomerS* pomer = upravyPomer(*this);
    if (upravyMesicPred(t, obdobi))
        return 15200;
    if (upravyMinulostZobrazena(FindKontext()) && upravyMesicPo(t, obdobi))
        return 15202;
    if (upravyDovolena(vypocet) && t.GetYear() != obdobi.rok)
        return 15203;
    if (pomer != nullptr && upravyPlatne(pomer->praczac) && t < pomer->praczac)
        return 15225;
    bool varovaniDo = false;
    // Leaves varovaniDo set when a benefit runs past the relation's end; the question itself is
    // queued later, by the branch below or by upravyNastavDny.
    const qint32 chybaKonce = upravyKonecPomeru(*this, t, varovaniDo);
    if (chybaKonce != 0)
        return chybaKonce;
    COleDateTime f;
    if (!upravyPlatne(m_od)) {
        // Only the end is known, so it is stored alone; a later SetOd finds it and completes the
        // interval with the full checks.
        if (m_kalendarniDny == 0) {
            if (varovaniDo)
                upravyVarovani(*this, 10071);
            m_do = t;
            return upravyPocetVarovani(*this, pred);
        }
        // Counts back with the end as the last day: 10 March with 4 days gives a start of 7 March.
        // That start may fall out of the worked month or before the relation's beginning, so both
        // are tested next.
        f = PlusDny(t, -(qint32(m_kalendarniDny) - 1));
        if (upravyMesicPred(f, obdobi))
            return 15200;
        if (pomer != nullptr && upravyPlatne(pomer->praczac) && f < pomer->praczac)
            return 15224;
    } else {
        // An end before the stored start moves the start to it, which leaves an interval of one
        // day.
        f = t < m_od ? t : m_od;
    }
    return upravyNastavDny(*this, f, t, vypocet, false, varovaniDo, true, pred);
}

// Changes the length. A stored start stays fixed and the end moves, even when an end was already
// stored; with only an end the start is counted back from it. Zero days are refused, so the
// subtraction of 1 below never goes negative.
qint32 CBoInterval::SetPocetDnu(quint16 n)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    if (n == 0)
        return 15207;
    const size_t pred = upravyPocetPred(*this);
    const CAoObdobi obdobi = upravyObdobi(*this);
    const quint8 vypocet = upravyVypocet(FindKontext(), m_kod);
    const CAoPracPomerS* pomer = upravyPomer(*this);
    COleDateTime f = m_od;
    COleDateTime t = m_do;
    bool varovaniDo = false;
    if (!upravyPlatne(m_od)) {
        if (!upravyPlatne(m_do)) {
            // Without any date the count is just remembered; SetOd or SetDo uses it later to
            // derive the other end.
            m_kalendarniDny = n;
            return 0;
        }
        f = PlusDny(m_do, -(qint32(n) - 1));
        if (upravyMesicPred(f, obdobi))
            return 15200;
        if (pomer != nullptr && upravyPlatne(pomer->praczac) && f < pomer->praczac)
            return 15224;
    } else {
        // The start is day 1: from 28 February 2007 with 3 days the end is 2 March 2007. The new
        // end then passes the same tests as one entered through SetDo.
        t = PlusDny(m_od, qint32(n) - 1);
        if (upravyMinulostZobrazena(FindKontext()) && upravyMesicPo(t, obdobi))
            return 15202;
        if (upravyDovolena(vypocet) && t.GetYear() != m_od.GetYear())
            return 15203;
        if (pomer != nullptr && upravyPlatne(pomer->praczac) && t < pomer->praczac)
            return 15225;
        const qint32 chyba = upravyKonecPomeru(*this, t, varovaniDo);
        if (chyba != 0)
            return chyba;
    }
    return upravyNastavDny(*this, f, t, vypocet, false, varovaniDo, false, pred);
}

// Sets how many minutes of the first day the absence takes, with -1 for the whole day. For codes
// 2300 to 2499 the argument is the time worked, which is turned into time absent before it is
// stored.
qint32 CBoInterval::SetHodinyPrvniDen(qint16 h)
{
    if (!upravyPlatne(m_od) || !upravyPlatne(m_do))
        return 15206;
    // Any negative value has the top bit set and is reduced to the single mark -1.
    if (h & qint16(0x8000))
        h = -1;
    if (!m_prvniDenCastecny && h != -1)
        return 15214;
    const size_t pred = upravyPocetPred(*this);
    // Refreshes m_minutyKalendarPrvni and m_minutyZbyvaPrvni for the current dates. The conversion
    // and the check below read both, so this must come first.
    const qint32 kolize = upravyKolize(*this, m_od, m_do);
    if (kolize > 14989)
        return kolize;
    // With a working day of 480 minutes, 180 worked is stored as 300 absent; 0 worked means the
    // whole day and becomes -1; 500 worked gives 15218.
    if (m_kod >= 2300 && m_kod <= 2499 && h != -1) {
        // The form enters the time worked on the first day.
        if (h == 0)
            h = -1;
        else if (h > m_minutyKalendarPrvni)
            return 15218;
        else
            h = qint16(m_minutyKalendarPrvni - h);
    }
    // Leave takes either the whole first day or exactly half of it, whatever part was entered: on
    // a day of 450 minutes any part becomes 225.
    if (upravyDovolena(upravyVypocet(FindKontext(), m_kod))) {
        if (h != -1)
            h = qint16(m_minutyKalendarPrvni / 2);
    } else if (h == m_minutyKalendarPrvni && m_minutyKalendarPrvni != 0) {
        // A part equal to the full day is stored as -1, so a whole day has one form. A day without
        // working minutes is excluded above, because there 0 would match as well.
        h = -1;
    }
    const qint32 chyba = KontrolaHodinPrvniDen(h);
    if (chyba != 0)
        return chyba;
    if (kolize != 0)
        upravyVarovani(*this, kolize);
    m_minutyPrvniDen = h;
    upravyPrepocti(*this);
    return upravyPocetVarovani(*this, pred);
}

// Works like SetHodinyPrvniDen, but the argument is the time absent for all codes; no time worked
// is converted here.
qint32 CBoInterval::SetHodinyPosledniDen(qint16 h)
{
    if (!upravyPlatne(m_od) || !upravyPlatne(m_do))
        return 15206;
    if (h & qint16(0x8000))
        h = -1;
    if (!m_posledniDenCastecny && h != -1)
        return 15216;
    const size_t pred = upravyPocetPred(*this);
    // Refills the last day's working and remaining minutes, which the halving and the check below
    // depend on.
    const qint32 kolize = upravyKolize(*this, m_od, m_do);
    if (kolize > 14989)
        return kolize;
    if (upravyDovolena(upravyVypocet(FindKontext(), m_kod))) {
        if (h != -1)
            h = qint16(m_minutyKalendarPosledni / 2);
    } else if (h == m_minutyKalendarPosledni && m_minutyKalendarPosledni != 0) {
        h = -1;
    }
    const qint32 chyba = KontrolaHodinPosledniDen(h);
    if (chyba != 0)
        return chyba;
    if (kolize != 0)
        upravyVarovani(*this, kolize);
    m_minutyPosledniDen = h;
    upravyPrepocti(*this);
    return upravyPocetVarovani(*this, pred);
}

namespace {

// Shared by both end days. With 480 working and 300 remaining minutes, 240 passes, 400 gives
// prekroceno and 500 gives nadUvazek, since the working time is tested before the remainder. A
// whole day, -1, counts as 480 and so also gives prekroceno.
qint32 upravyKontrolaHodin(qint16 h, qint16 kalendar, qint16 zbyva, qint32 nadUvazek,
                           qint32 prekroceno)
{
    if (h == -1)
        h = kalendar;
    // No minutes taken cannot exceed anything; this also lets a whole day pass when it has no
    // working time.
    if (h == 0)
        return 0;
    if (h > kalendar)
        return nadUvazek;
    if (h > zbyva)
        return prekroceno;
    return 0;
}

} // namespace

// Compares with the minutes left by the last collision check, so that check must have run for the
// current dates.
qint32 CBoInterval::KontrolaHodinPrvniDen(qint16 h) const
{
    return upravyKontrolaHodin(h, m_minutyKalendarPrvni, m_minutyZbyvaPrvni, 15218, 15208);
}

qint32 CBoInterval::KontrolaHodinPosledniDen(qint16 h) const
{
    return upravyKontrolaHodin(h, m_minutyKalendarPosledni, m_minutyZbyvaPosledni, 15219, 15209);
}

// Code 2407 must have a rate from 0 to 10000. For other codes -1 means no rate was entered, and
// the range is tested only when the method's GetPoleDruhu2 is 64. SetSazbaKraceni does not test
// the range for those codes, so here is where such a rate is refused.
qint32 CBoInterval::KontrolaSazby(qint32 sazba) const
{
    if (m_kod == 2407) {
        if (sazba == -1)
            return 15227;
        return sazba < 0 || sazba > 10000 ? 15230 : 0;
    }
    if (sazba != -1 &&
        GetKontext().GetSlozkyStav().GetPoleDruhu2(upravyVypocet(FindKontext(), m_kod)) == 64 &&
        (sazba < 0 || sazba > 10000))
        return 15230;
    return 0;
}

// Requires every day from the first to the last to be a public holiday. For other methods it
// returns 0 at once.
qint32 CBoInterval::KontrolaSvatku(const COleDateTime& od, const COleDateTime& do_)
{
    if (upravyVypocet(FindKontext(), m_kod) != Vypocet::INT_SV_MINZK)
        return 0;
    // The dates may reach into the month after the worked one but no further: for May, a day in
    // June passes and a day in July gives 15236. This also keeps the day-by-day loop from running
    // far ahead.
    const CAoObdobi dalsi = upravyObdobi(*this).GetNext();
    if (upravyMesicPo(od, dalsi) || upravyMesicPo(do_, dalsi))
        return 15236;
    const CAoStavKonfig& konfig = GetKontext().GetKonfig();
    for (COleDateTime d = od; !(do_ < d); d = PlusDny(d, 1)) {
        if (!konfig.IsSvatek(d)) {
            // The first day that is no holiday is left in m_koliceOd, over any date the collision
            // check put there, so it can be read along with error 15212.
            m_koliceOd = d;
            return 15212;
        }
    }
    return 0;
}

qint32 CBoInterval::SetHlaseniK(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    m_hlaseniK = priznak;
    upravyPrepocti(*this);
    return 0;
}

qint32 CBoInterval::SetNenavazuje(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    m_nenavazuje = priznak;
    upravyPrepocti(*this);
    return 0;
}

// The 2003 and 2007 markers exclude each other, so the one in force switches the other off.
qint32 CBoInterval::SetNavazuje2003(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    // Once either marker was taken over, the argument is ignored; the call still recomputes and
    // returns 0.
    if (!m_navaz2003Prevzato && !m_navaz2007Prevzato)
        m_navaz2003 = priznak;
    if (IsNavazuje2003())
        m_navaz2007 = false;
    upravyPrepocti(*this);
    return 0;
}

// The counterpart of SetNavazuje2003, under the same rule for markers that were taken over.
qint32 CBoInterval::SetNavazuje2007(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    if (!m_navaz2003Prevzato && !m_navaz2007Prevzato)
        m_navaz2007 = priznak;
    if (IsNavazuje2007())
        m_navaz2003 = false;
    upravyPrepocti(*this);
    return 0;
}

qint32 CBoInterval::SetNoveHlaseny(bool priznak)
{
    m_noveHlaseny = priznak;
    return 0;
}

qint32 CBoInterval::SetSplatnost(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    m_splatnost = priznak;
    return 0;
}

// Kontrola reads this flag: when it is set, a benefit without a document number raises no question
// 10072.
qint32 CBoInterval::SetNeplatiOrganizace(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    m_neplatiOrganizace = priznak;
    return 0;
}

// A value of -1 withdraws the entered rate, which code 2407 does not allow; otherwise the rate
// must lie from 0 to 10000, for every code.
qint32 CBoInterval::SetSazba(qint32 sazba)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    if (m_kod == 2407 && sazba == -1)
        return 15227;
    if (sazba != -1 && (sazba < 0 || sazba > 10000))
        return 15230;
    m_sazba = sazba;
    // Keeps the flag in step with the value; IsSazba2007Davka relies on it to know that a rate was
    // entered.
    m_sazbaZadana = sazba != -1;
    upravyPrepocti(*this);
    return 0;
}

// Tests the range for code 2407 alone; for other codes the value is stored as given and
// KontrolaSazby judges it during the full validation.
qint32 CBoInterval::SetSazbaKraceni(qint32 sazba)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    if (m_kod == 2407) {
        if (sazba == -1)
            return 15227;
        if (sazba < 0 || sazba > 10000)
            return 15230;
    }
    m_sazba = sazba;
    m_sazbaZadana = sazba != -1;
    upravyPrepocti(*this);
    return 0;
}

qint32 CBoInterval::SetSnizenyZaklad(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    m_snizenyZaklad = priznak;
    upravyPrepocti(*this);
    return 0;
}

// Stored without a recomputation. Kontrola reads the value for unpaid leave, where 3 is the kind
// that does not pay the insurance.
qint32 CBoInterval::SetDruh(quint8 druh)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    m_druh = druh;
    return 0;
}

qint32 CBoInterval::SetVydelek(bool priznak, qint64 vydelek)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    // An entered amount must not be negative and replaces one that was taken over, hence the
    // cleared mark. Withdrawing it recomputes, but only if an amount had really been entered;
    // otherwise nothing changes.
    if (priznak) {
        if (vydelek < 0)
            return 15231;
        m_vydelekZadan = true;
        m_vydelekPrevzat = false;
        m_vydelek = vydelek;
    } else if (m_vydelekZadan) {
        m_vydelekZadan = false;
        upravyPrepocti(*this);
    }
    return 0;
}

qint32 CBoInterval::SetOsamely(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    m_osamely = priznak;
    upravyPrepocti(*this);
    return 0;
}

qint32 CBoInterval::SetNelzeKratit(bool priznak)
{
    if (m_jenCteni)
        return kUpravyJenCteni;
    m_nelzeKratit = priznak;
    upravyPrepocti(*this);
    return 0;
}

// Generates setters for fields that are stored as they come, with no check of the value and no
// recomputation; a read-only interval refuses them.
#define ZULPAS_INTERVAL_SETTER(nazev, pole)                                                        \
    qint32 CBoInterval::nazev(qint32 hodnota)                                                      \
    {                                                                                              \
        if (m_jenCteni)                                                                            \
            return kUpravyJenCteni;                                                                \
        pole = hodnota;                                                                            \
        return 0;                                                                                  \
    }
// A value of -1 here means that no document number is given, which Kontrola tests for benefits.
ZULPAS_INTERVAL_SETTER(SetDoklad, m_doklad)
ZULPAS_INTERVAL_SETTER(SetDokladMater, m_dokladMater)
ZULPAS_INTERVAL_SETTER(SetZdroj, m_zdroj)
ZULPAS_INTERVAL_SETTER(SetStredisko, m_stredisko)
ZULPAS_INTERVAL_SETTER(SetCinnost, m_cinnost)
ZULPAS_INTERVAL_SETTER(SetZakazka, m_zakazka)
#undef ZULPAS_INTERVAL_SETTER

qint16 CBoInterval::GetOdpracovanoPrvniDen() const
{
    if (m_minutyPrvniDen == -1)
        return -1;
    // Reverses the conversion of SetHodinyPrvniDen: with a day of 480 minutes and 300 stored it
    // returns 180. The day's length is asked of the relation month again, so no collision check
    // has to come first.
    if (m_kod >= 2300 && m_kod <= 2499 && m_pomerMes != nullptr)
        return qint16(m_pomerMes->GetHodinyDne(m_od, m_kod) - m_minutyPrvniDen);
    return m_minutyPrvniDen;
}

bool CBoInterval::IsNavazujePredchozi() const
{
    return m_neprit != nullptr && m_predchozi.IsExistuje() && m_predchozi.IsNavazujeInterval(*this);
}

quint16 CBoInterval::GetPocetDnu(const COleDateTime& od, const COleDateTime& do_) const
{
    // The days between the dates that count for the code in the relation month.
    if (m_pomerMes == nullptr)
        return 0;
    return m_pomerMes->GetPocetPracDnu(od, do_, m_kod);
}

bool CBoInterval::JeVolbaVZ() const
{
    // The choice between the reduced and the full daily base is left open only for a sickness
    // benefit that continues one begun before 2008, when the base rules changed, and only for
    // a benefit that the month's rules may compute from the reduced base at all. That last
    // test is the one that set the reduced base when the engine was prepared; the choice the
    // clerk makes does not close the pair again.
    const CBoMesicKontext* kontext = FindKontext();
    // The context is tested first, because upravyVypocet dereferences it.
    return kontext && upravyVypocet(kontext, m_kod) == Vypocet::INT_DAV_MINZ && IsNavazuje2007() &&
           m_pracMes != nullptr && IsDavka2008Snizena(m_kod, m_pracMes->GetObdobi());
}

bool CBoInterval::IsNoveHlaseniMozne() const
{
    if (m_kod < 2400 || m_kod > 2404)
        return false;
    // First way: the preceding absence has the same code and the interval directly continues it.
    if (m_predchozi.IsExistuje() && m_predchozi.kod == qint16(m_kod) &&
        m_predchozi.IsNavazujeInterval(*this))
        return true;
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext == nullptr || !upravyPlatne(m_od))
        return false;
    // Second way: the interval starts on the first day of the context's first month. If that month
    // is May 2008, 1 May 2008 qualifies and 2 May does not.
    const CAoObdobi prvni = kontext->GetObdobiDatZacatek();
    return m_od.GetDay() == 1 && m_od.GetMonth() == prvni.mesic && m_od.GetYear() == prvni.rok;
}

bool CBoInterval::IsSazba2007Davka() const
{
    return IsNavazuje2007() && m_sazbaZadana &&
           upravyVypocet(FindKontext(), m_kod) == Vypocet::INT_DAV_MINZ;
}

// Validates the stored interval. Errors return at once, while questions are gathered in a local
// list and queued at the end, so a refused interval adds none to the engine's list. With `uplna`
// false, the questions about the document, a missing predecessor and unpaid leave are left out.
qint32 CBoInterval::Kontrola(bool uplna)
{
    const size_t pred = upravyPocetPred(*this);
    if (!upravyPlatne(m_od) || !upravyPlatne(m_do))
        return 15206;
    std::vector<qint32> varovani;
    // Must run before the hour checks, which compare with the minutes it fills.
    qint32 c = upravyKolize(*this, m_od, m_do);
    if (c > 14989)
        return c;
    if (c != 0)
        varovani.push_back(c);
    // When the collision is already one of these questions, an hour error about the day's
    // remaining time becomes a question too: 15208 turns into 10125 and 15209 into 10126. Hours
    // above the day's working time, 15218 and 15219, are still refused.
    const bool kolizeVarovani = c == 10123 || c == 10125 || c == 10126 || c == 10127;
    for (const qint32 chyba :
         {KontrolaHodinPrvniDen(m_minutyPrvniDen), KontrolaHodinPosledniDen(m_minutyPosledniDen)}) {
        if (chyba == 0)
            continue;
        if (!kolizeVarovani)
            return chyba;
        switch (chyba) {
        case 15204:
            varovani.push_back(10123);
            break;
        case 15208:
            varovani.push_back(10125);
            break;
        case 15209:
            varovani.push_back(10126);
            break;
        case 15210:
            varovani.push_back(10127);
            break;
        default:
            return chyba;
        }
    }
    const qint32 chybaSazby = KontrolaSazby(m_sazba);
    if (chybaSazby != 0)
        return chybaSazby;
    const quint8 vypocet = upravyVypocet(FindKontext(), m_kod);
    if (upravyDovolena(vypocet)) {
        const qint16 pul = CBoIntervalDovolenaPul(*this);
        // Refused only when the need exceeds both figures: a need of 4 passes with a balance of 2
        // and 5 held, but not with 2 and 3.
        if (pul > m_dovolenaZustatek && pul > m_dovolenaDrzena)
            return 15234;
    }
    if (vypocet == Vypocet::INT_SV_MINZK) {
        const qint32 chyba = KontrolaSvatku(m_od, m_do);
        if (chyba != 0)
            return chyba;
    }
    if ((m_kod >= 2400 && m_kod <= 2406) || m_kod == 2450) {
        // A following absence under a different code raises a question, unless its code is 2450; a
        // code of 0 means there is none.
        if (m_nasledujici.kod != 0 && m_nasledujici.kod != 2450 &&
            m_nasledujici.kod != qint16(m_kod))
            varovani.push_back(10091);
        // The same question for the preceding absence, dropped when the interval is marked as not
        // continuing it or is itself of code 2450.
        if (!m_nenavazuje && m_kod != 2450 && m_predchozi.kod != 0 &&
            m_predchozi.kod != qint16(m_kod))
            varovani.push_back(10079);
        if (uplna && !m_neplatiOrganizace && m_doklad == -1)
            varovani.push_back(10072);
        if (uplna && m_od.GetYear() >= 2009 && !m_predchozi.IsExistuje())
            varovani.push_back(10122);
    } else if (vypocet == Vypocet::INT_SV_MINZK) {
        // This method cannot do without a rate, so the -1 of a rate not entered is an error here.
        if (m_sazba < 0)
            return 15237;
    } else if (vypocet == Vypocet::INT_VOJCV_MINZK) {
        if (upravyObdobi(*this).rok < 2008 && m_doklad < 0)
            return 15235;
    } else if (uplna &&
               (vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE)) {
        // Unpaid leave whose way of paying the health insurance goes against the state's
        // payment or the pension state asks once, with the first reason that applies; the
        // pension state is the one reached by the leave's last day.
        const CAoPracovnik::DuchodStav duchod = GetDuchodStav(m_do);
        // The combinations follow from this flag: with kind 3, the first, second and fourth
        // reasons cannot apply and only the third can; with other kinds it is the reverse.
        const bool neplatit = m_druh == 3;
        if (m_statPlati && !neplatit)
            varovani.push_back(10012);
        else if (duchod == CAoPracovnik::DuchodStav::Vek && !neplatit)
            varovani.push_back(10013);
        else if (duchod == CAoPracovnik::DuchodStav::Podminky && neplatit)
            varovani.push_back(10014);
        else if (duchod == CAoPracovnik::DuchodStav::Pobira && !neplatit)
            varovani.push_back(10015);
    }
    // No check can refuse any more, so the gathered questions are queued now, in the order they
    // were found.
    for (const qint32 id : varovani)
        upravyVarovani(*this, id);
    return upravyPocetVarovani(*this, pred);
}
