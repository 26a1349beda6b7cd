/*
 * Holds, trims and compares runs of absence days that share one rate. A run is filled from a
 * stored absence item or from single values, its ends are then moved by SetOd and SetDo, and
 * GetNepr turns it back into an item. Whatever sets a date also recounts dny, except the Set
 * overload that takes the count from the caller. The comparisons build on one another: first the
 * dates must adjoin, then the case must continue, then rate and law markers must agree.
 */
#include "payroll/core/CAoNeprUsek.h"

#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoInterval.h"

namespace {

bool neprUsekPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// to - from + 1 for valid dates; 0 otherwise.
quint16 neprUsekDny(const COleDateTime& od, const COleDateTime& do_)
{
    // An open or empty end has no length here; SetDo therefore puts in a month end itself before
    // it counts.
    if (!neprUsekPlatne(od) || !neprUsekPlatne(do_))
        return 0;
    // Both end days count: 1 to 5 March gives 4 + 1 = 5, a single day 0 + 1 = 1. Reversed dates,
    // such as the 10th to the 8th, give -2 + 1 = -1 and come back as 0, because the cast to
    // quint16 would wrap a negative number.
    const qint32 dny = GetRozdilDnu(do_, od) + 1;
    return dny > 0 ? quint16(dny) : 0;
}

bool neprUsekDavkovyKod(qint32 kod)
{
    return (kod >= 2400 && kod <= 2406) || kod == 2450;
}

// The day after `do_` is `od`.
bool neprUsekDenPo(const COleDateTime& do_, const COleDateTime& od)
{
    return neprUsekPlatne(do_) && neprUsekPlatne(od) && GetRozdilDnu(od, do_) == 1;
}

} // namespace

bool IsNeprUsekNavazuje2003(quint16 priznaky)
{
    // Bit 0x1000 or 0x2000 marks a continued benefit and 0x0400 tells the two laws apart. It must
    // be clear here and set in IsNeprUsekNavazuje2007, so both can never be true for one word:
    // 0x1000 is the first, 0x1400 the second, 0x0400 alone neither.
    return (priznaky & 0x1400) == 0x1000 || (priznaky & 0x2400) == 0x2000;
}

bool IsNeprUsekNavazuje2007(quint16 priznaky)
{
    return (priznaky & 0x1400) == 0x1400 || (priznaky & 0x2400) == 0x2400;
}

bool IsNeprUsekSnizenyZaklad(quint16 priznaky)
{
    return (priznaky & 0x0800) != 0;
}

void CAoNeprUsek::Clear()
{
    *this = CAoNeprUsek();
    od = InitDatumNull();
    do_ = InitDatumNull();
}

void CAoNeprUsek::ClearStatus()
{
    // IsExistuje reads only this status, so the run counts as empty although the date value stays.
    od.SetStatus(COleDateTime::null);
    do_.SetStatus(COleDateTime::null);
    kod = 0;
    dny = 0;
    sazba = 0;
    priznaky = 0;
    statistika = 0;
    nenavazuje = false;
    cisloObj = 0;
}

void CAoNeprUsek::Set(qint16 kod_, const COleDateTime& od_, const COleDateTime& do__, quint16 dny_,
                      qint32 sazba_, quint16 priznaky_, qint16 statistika_, qint16 cisloObj_,
                      bool nenavazuje_)
{
    kod = kod_;
    od = od_;
    do_ = do__;
    dny = dny_;
    sazba = sazba_;
    priznaky = priznaky_;
    statistika = statistika_;
    cisloObj = cisloObj_;
    nenavazuje = nenavazuje_;
}

void CAoNeprUsek::Set(qint16 kod_, const COleDateTime& od_, const COleDateTime& do__, qint32 sazba_,
                      quint16 priznaky_, qint16 statistika_, qint16 cisloObj_, bool nenavazuje_)
{
    Set(kod_, od_, do__, neprUsekDny(od_, do__), sazba_, priznaky_, statistika_, cisloObj_,
        nenavazuje_);
}

void CAoNeprUsek::SetFromNepr(const CBoNeprS& n)
{
    // Keeps the continuation and reduced-base bits only; bit 0x0002 goes to nenavazuje below.
    quint16 znacky = n.informace & 0x3C00;
    // For these codes the start year adds the law marker to the stored bits. An item from 2006
    // with 0x0800 becomes 0x1C00 and passes IsNavazuje2007; one from 2008 keeps its bits as
    // stored.
    if (neprUsekDavkovyKod(n.kod)) {
        const int rok = neprUsekPlatne(n.zacatek) ? n.zacatek.GetYear() : 0;
        if (rok <= 2003)
            znacky |= 0x1000;
        else if (rok <= 2007)
            znacky |= 0x1400;
    }
    Set(qint16(n.kod), n.zacatek, n.konec, n.sazba, znacky, qint16(n.infstatis),
        qint16(n.cislo_obj), (n.informace & 0x0002) != 0);
}

void CAoNeprUsek::SetDo(const COleDateTime& datum)
{
    do_ = datum;
    // The end stays empty in do_ and only the count assumes the end of the month: a run from 10
    // April gets 21 days.
    if (!neprUsekPlatne(datum)) {
        if (neprUsekPlatne(od)) {
            const COleDateTime konecMesice =
                InitDatum(quint16(od.GetYear()), quint16(od.GetMonth()),
                          quint16(GetPocetDnuMesiceDatumu(od)));
            dny = neprUsekDny(od, konecMesice);
        } else {
            dny = 0;
        }
        return;
    }
    // An end before the start pulls the start back, leaving one day: a run from 10 May with the
    // end set to 8 May becomes 8 May alone.
    if (IsDatumLessOd(do_, od))
        od = do_;
    dny = neprUsekDny(od, do_);
}

void CAoNeprUsek::SetDoNepr(const CBoNeprS& n)
{
    SetDo(n.konec);
    nenavazuje = (n.informace & 0x0002) != 0;
    cisloObj = qint16(n.cislo_obj);
}

void CAoNeprUsek::SetOd(const COleDateTime& datum)
{
    od = datum;
    // The mirror of SetDo: an end that is not later than the new start moves to it, so the count
    // is 1.
    if (!IsDatumGreaterDo(do_, od))
        do_ = od;
    dny = neprUsekDny(od, do_);
}

CBoNeprS CAoNeprUsek::GetNepr() const
{
    CBoNeprS n;
    n.zacatek = od;
    n.konec = do_;
    // IsPokracujeNepr accepts only items with minzac -1, so an item made here can continue another
    // run.
    n.minzac = -1;
    n.minkon = -1;
    n.SetZapVydelek(-1);
    n.doklad_cislo = -1;
    n.doklad_mater = 0;
    n.proc_kratit = 10000;
    n.sazba = sazba;
    n.pocjed = dny;
    n.cislo_obj = quint16(cisloObj);
    n.informace = priznaky;
    n.infstatis = quint16(statistika);
    n.doklad_list.clear();
    n.kod = quint16(kod);
    n.odkud = 0;
    n.cislo = 0;
    return n;
}

bool CAoNeprUsek::operator==(const CAoNeprUsek& o) const
{
    // The case number and nenavazuje are not compared, so runs that differ only in these are
    // equal.
    return kod == o.kod && IsDatumEqual(od, o.od) && IsDatumEqual(do_, o.do_) && dny == o.dny &&
           sazba == o.sazba && priznaky == o.priznaky && statistika == o.statistika;
}

bool CAoNeprUsek::IsPokracujeNepr(const CBoNeprS& n) const
{
    return IsExistuje() && neprUsekDenPo(do_, n.zacatek) && n.minzac == -1;
}

bool CAoNeprUsek::IsNavazujeNepr(const CBoNeprS& n) const
{
    if (!IsPokracujeNepr(n))
        return false;
    // Within one month the same case number is enough, even with bit 0x0002 set. From 31 May to 1
    // June the month differs, so that bit must be clear. IsPokracujeNepr has already proved both
    // dates valid.
    const bool stejnyPripad = n.cislo_obj == quint16(cisloObj) &&
                              n.zacatek.GetYear() == do_.GetYear() &&
                              n.zacatek.GetMonth() == do_.GetMonth();
    return stejnyPripad || (n.informace & 0x0002) == 0;
}

bool CAoNeprUsek::IsStejnaSazbaNepr(const CBoNeprS& n) const
{
    // The item's markers as its start year forces them on the older sickness codes: a part of
    // 2007 is stored without 0x1400, yet its summary carries that law by its year.
    return IsExistuje() && sazba == n.sazba && IsNavazuje2003() == n.IsPriznak1000() &&
           IsNavazuje2007() == n.IsPriznak1400();
}

bool CAoNeprUsek::IsPokracujeStejne(const CBoNeprS& n) const
{
    return IsNavazujeNepr(n) && IsStejnaSazbaNepr(n);
}

bool CAoNeprUsek::IsStejnyDruh(const CBoNeprS& n) const
{
    return IsStejnaSazbaNepr(n) && IsSnizenyZaklad() == IsNeprUsekSnizenyZaklad(n.informace);
}

bool CAoNeprUsek::IsPredchaziIntervalu(const CBoInterval& interval) const
{
    return IsExistuje() && neprUsekDenPo(do_, interval.m_od) &&
           interval.GetOdpracovanoPrvniDen() == -1;
}

bool CAoNeprUsek::IsNavazujeInterval(const CBoInterval& interval) const
{
    // Unlike IsNavazujeNepr, there is no exception for a matching case number: the interval's own
    // flag decides.
    return IsPredchaziIntervalu(interval) && !interval.m_nenavazuje;
}

bool CAoNeprUsek::IsStejnaSazbaIntervalu(const CBoInterval& interval) const
{
    // Does not ask whether the run exists; IsPokracujeIntervalStejne gets that from
    // IsNavazujeInterval first.
    return interval.m_sazba == sazba && interval.IsNavazuje2003() == IsNavazuje2003() &&
           interval.IsNavazuje2007() == IsNavazuje2007();
}

bool CAoNeprUsek::IsPokracujeIntervalStejne(const CBoInterval& interval) const
{
    return IsNavazujeInterval(interval) && IsStejnaSazbaIntervalu(interval);
}

bool CAoNeprUsek::IsShodaSazby(const CAoSazbaUsek& krok) const
{
    return IsExistuje() && sazba == krok.sazba && IsNavazuje2003() == krok.IsNavazuje2003() &&
           IsNavazuje2007() == krok.IsNavazuje2007() && IsSnizenyZaklad() == krok.IsSnizenyZaklad();
}
