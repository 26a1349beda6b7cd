/*
 * Builds the rate schedule of an older-rules absence, uses up the days its preceding runs have
 * taken and cuts the interval into parts at the step ends and at the end of its first month.
 * Prepocti drives this: the searches write the neighbouring runs and law markers into the
 * Interval, and Rozloz then reads them. NaplnCastecneDny and NaplnMesic are not called from there;
 * their results, minOd, minDo and mesicDo, are inputs to the searches and the split, so they have
 * to be current beforehand. The searches stop early in the absence list and therefore rely on its
 * being ordered by start date.
 */
#include "payroll/absence/CBoIntervalRozpis.h"

#include "common/CAoObdobi.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VypocetCisla.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/core/CBoPomerMes.h"

namespace IntervalStaryRozpis {

namespace {

bool RozpisPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Counts both end days, so a one-day run gives 1. Callers need two valid dates.
quint16 RozpisDny(const COleDateTime& od, const COleDateTime& do_)
{
    return static_cast<quint16>(GetRozdilDnu(do_, od) + 1);
}

bool RozpisNemoc(quint16 kod)
{
    return (kod >= 2400 && kod <= 2406) || kod == 2450;
}

Usek RozpisPrazdny()
{
    // Emptiness is judged by the status of od, so the dates are set to null explicitly.
    Usek u;
    u.od = InitDatumNull();
    u.do_ = InitDatumNull();
    return u;
}

// Run and item (or schedule step) have the same rate and law markers.
bool RozpisStejneZnacky(quint16 a, quint16 b)
{
    // The reduced-base bit 0x0800 is ignored here: 0x1C00 and 0x1400 match, while 0x1000 and
    // 0x1400 do not.
    return IsNavaz2003(a) == IsNavaz2003(b) && IsNavaz2007(a) == IsNavaz2007(b);
}

// The item starts the day after the run, with a whole first day.
bool RozpisPokracuje(const Usek& u, const CBoNeprS& n)
{
    return u.IsPlatny() && RozpisPlatne(u.do_) && RozpisPlatne(n.zacatek) &&
           IsDatumEqual(PlusDny(u.do_, 1), n.zacatek) && n.minzac == -1;
}

bool RozpisNavazuje(const Usek& u, const CBoNeprS& n)
{
    if (!RozpisPokracuje(u, n))
        return false;
    // Inside one month an equal case number joins the two even when the item carries 0x0002;
    // otherwise that bit has to be clear.
    const bool stejnyPripad = n.GetCisloObj() == static_cast<quint16>(u.cisloObj) &&
                              n.zacatek.GetYear() == u.do_.GetYear() &&
                              n.zacatek.GetMonth() == u.do_.GetMonth();
    return stejnyPripad || (n.GetPriznaky() & 0x0002) == 0;
}

bool RozpisPokracujeStejne(const Usek& u, const CBoNeprS& n)
{
    // The item's flags go through ZNepr because it adds the law marker of the start year; the raw
    // flags could lack it and never match the run.
    return RozpisNavazuje(u, n) && u.sazba == n.GetSazba() &&
           RozpisStejneZnacky(u.priznaky, Usek::ZNepr(n).priznaky);
}

void RozpisProdluz(Usek& u, const CBoNeprS& n)
{
    // Only the end, the length, the marker and the case number follow the item; the rate and flags
    // stay the run's own. Taking the number from the newest item makes the next comparison run
    // against that item.
    u.do_ = n.konec;
    if (RozpisPlatne(u.od) && RozpisPlatne(u.do_) && u.do_ < u.od)
        u.od = u.do_;
    u.dny = RozpisDny(u.od, u.do_);
    u.nenavazuje = (n.GetPriznaky() & 0x0002) ? 1 : 0;
    u.cisloObj = static_cast<qint16>(n.GetCisloObj());
}

bool RozpisShodaSazby(const Usek& u, const Sazba& s)
{
    // Stricter than RozpisStejneZnacky: the reduced base must agree too. That tells apart the two
    // 2007 steps that share the rate 6900, one flagged 0x1C00 and the other 0x1400.
    const auto f = static_cast<quint16>(s.priznaky);
    return u.IsPlatny() && u.sazba == s.sazba && RozpisStejneZnacky(u.priznaky, f) &&
           IsKracenyZaklad(u.priznaky) == IsKracenyZaklad(f);
}

// First steps of a sickness from 2008 by the start of its case.
void RozpisPrvniKroky2008(const Interval& i, std::vector<Sazba>& sazby)
{
    // The case starts where its oldest known run starts, so the second preceding run overrides the
    // first.
    COleDateTime start = i.od;
    if (IsNavazuje(i)) {
        if (i.predchozi.IsPlatny())
            start = i.predchozi.od;
        if (i.predchozi2.IsPlatny())
            start = i.predchozi2.od;
    }
    // Months are numbered continuously, so plain comparison works across years: June 2008 is 24102
    // and September 2008 is 24105.
    const int mesic = start.GetYear() * 12 + start.GetMonth();
    const int cerven2008 = 2008 * 12 + 6;
    auto kroky = [&sazby](qint16 dny0, qint32 sazba0, qint16 dny1) {
        // A step of 0 days must not be added, because 0 means all remaining days and would swallow
        // the schedule.
        if (dny0 > 0)
            sazby.push_back({sazba0, dny0, 0x0800});
        sazby.push_back({6000, dny1, 0x0800});
    };
    // Under this pay-law code the first three days have rate 0 until August 2008 and 2500 from
    // September, with no transition in between.
    if ((i.plzakKod & 0xFF) == 5) {
        if (mesic < cerven2008 + 3)
            kroky(3, 0, 27);
        else
            kroky(3, 2500, 27);
        return;
    }
    if (mesic < cerven2008) {
        kroky(3, 0, 27);
    } else if (mesic == cerven2008) {
        // The steps total 30 days whatever the start: 26 June gives 3 and 27, 28 June gives 2 and
        // 28, and 30 June gives a single step of 30.
        const int n = start.GetDay();
        if (n < 27)
            kroky(3, 0, 27);
        else if (n <= 29)
            kroky(static_cast<qint16>(30 - n), 0, static_cast<qint16>(n));
        else
            kroky(0, 0, 30);
    } else if (mesic <= cerven2008 + 2) {
        kroky(0, 0, 30);
    } else {
        kroky(3, 2500, 27);
    }
}

} // namespace

// Bit 0x0400 separates the two law versions, so no flag word can satisfy both tests; one with
// neither 0x1000 nor 0x2000 satisfies neither.
bool IsNavaz2003(quint16 f)
{
    return (f & 0x1400) == 0x1000 || (f & 0x2400) == 0x2000;
}

bool IsNavaz2007(quint16 f)
{
    return (f & 0x1400) == 0x1400 || (f & 0x2400) == 0x2400;
}

bool IsKracenyZaklad(quint16 f)
{
    return (f & 0x0800) != 0;
}

bool Usek::IsPlatny() const
{
    return RozpisPlatne(od);
}

Usek Usek::ZNepr(const CBoNeprS& n)
{
    Usek u;
    u.kod = static_cast<qint16>(n.GetKod());
    u.od = n.zacatek;
    u.do_ = n.konec;
    u.dny = RozpisPlatne(n.zacatek) && RozpisPlatne(n.konec) ? RozpisDny(n.zacatek, n.konec) : 0;
    u.sazba = n.GetSazba();
    // Keeps just the law and reduced-base bits; 0x0002 is carried separately in nenavazuje.
    u.priznaky = n.GetPriznaky() & 0x3C00;
    u.statis = static_cast<qint16>(n.infstatis);
    u.nenavazuje = (n.GetPriznaky() & 0x0002) ? 1 : 0;
    u.cisloObj = static_cast<qint16>(n.GetCisloObj());
    // For sickness codes the start year adds the marker: 2003 gives 0x1000, 2005 gives 0x1400, and
    // 2008 adds nothing.
    if (RozpisNemoc(n.GetKod())) {
        const int rok = RozpisPlatne(n.zacatek) ? n.zacatek.GetYear() : 0;
        if (rok <= 2003)
            u.priznaky |= 0x1000;
        else if (rok <= 2007)
            u.priznaky |= 0x1400;
    }
    return u;
}

bool Usek::operator==(const Usek& o) const
{
    // Two invalid dates count as equal, and IsDatumEqual is reached only when both are valid. The
    // case number and nenavazuje take no part in the comparison.
    const bool odStejne =
        RozpisPlatne(od) == RozpisPlatne(o.od) && (!RozpisPlatne(od) || IsDatumEqual(od, o.od));
    const bool doStejne = RozpisPlatne(do_) == RozpisPlatne(o.do_) &&
                          (!RozpisPlatne(do_) || IsDatumEqual(do_, o.do_));
    return kod == o.kod && odStejne && doStejne && dny == o.dny && sazba == o.sazba &&
           priznaky == o.priznaky && statis == o.statis;
}

bool IsStejnyPripad(quint16 kodA, quint8 metodaA, quint16 kodB, quint8 metodaB)
{
    if (kodA >= 2400 && kodA <= 2405)
        return kodB >= 2400 && kodB <= 2405;
    if (kodA == 2406 || kodA == 2450)
        return kodB == kodA;
    // Outside the sickness codes the method decides, not the code: two equal codes with another
    // method are not the same case, so such intervals get no neighbours.
    const bool vojA = metodaA == 68 || metodaA == 69;
    const bool vojB = metodaB == 68 || metodaB == 69;
    return vojA && vojB;
}

bool IsNavazuje(const Interval& i)
{
    // For example, a run ending 31 May continues into an interval from 1 June, provided that its
    // first day is whole and nenavazuje is 0.
    return i.predchozi.IsPlatny() && RozpisPlatne(i.predchozi.do_) && RozpisPlatne(i.od) &&
           IsDatumEqual(PlusDny(i.predchozi.do_, 1), i.od) && i.minOd == -1 && i.nenavazuje == 0;
}

void NaplnCastecneDny(Interval& i, const CBoPomerMes& pm, const CAoObdobi& obdobi)
{
    i.prvniCastecny = 0;
    i.posledniCastecny = 0;
    // When the start lies outside the month both flags stay 0, and the times are dropped below.
    if (RozpisPlatne(i.od) && IsDatumInObdobi(i.od, obdobi)) {
        const bool prvni = PomerMesNeprit::IsPracDen(pm, i.od, i.kod);
        if ((i.kod >= 2000 && i.kod <= 2299) || (i.kod >= 2900 && i.kod <= 2999)) {
            i.prvniCastecny = prvni ? 1 : 0;
            // The last day qualifies only if it differs from the first and lies in the same month:
            // 10 to 12 March can, a one-day interval or 30 March to 2 April cannot.
            i.posledniCastecny = RozpisPlatne(i.do_) && !IsDatumEqual(i.od, i.do_) &&
                                         i.od.GetYear() == i.do_.GetYear() &&
                                         i.od.GetMonth() == i.do_.GetMonth() &&
                                         PomerMesNeprit::IsPracDen(pm, i.do_, i.kod)
                                     ? 1
                                     : 0;
        } else if (i.kod >= 2400 && i.kod <= 2499 && i.metoda == Vypocet::INT_DAV_MINZ) {
            i.prvniCastecny = prvni ? 1 : 0;
        }
    }
    // This has to happen before the neighbour searches, which treat any value other than -1 as a
    // partial day and then find no neighbour on that side.
    if (!i.prvniCastecny)
        i.minOd = -1;
    if (!i.posledniCastecny)
        i.minDo = -1;
}

void NaplnMesic(Interval& i, const CBoPomerMes& pm, const CAoObdobi& obdobi)
{
    if (!RozpisPlatne(i.od) || IsDatumAfterObdobi(i.od, obdobi)) {
        i.mesicOd = InitDatumNull();
        i.mesicDo = InitDatumNull();
        i.mesicDny = 0;
        return;
    }
    i.mesicOd = i.od;
    // An end in another month, or an invalid one, is replaced by the last day of the starting
    // month: 20 March to 5 April gives 20 to 31 March.
    if (RozpisPlatne(i.do_) && i.do_.GetYear() == i.od.GetYear() &&
        i.do_.GetMonth() == i.od.GetMonth())
        i.mesicDo = i.do_;
    else
        i.mesicDo = InitDatum(i.od.GetYear(), i.od.GetMonth(), GetPocetDnuMesiceDatumu(i.od));
    i.mesicDny = pm.GetPocetPracDnu(i.mesicOd, i.mesicDo, i.kod);
}

int NaplnSazby(const Interval& i, std::vector<Sazba>& sazby)
{
    sazby.clear();
    // A marker counts the same whether set on the interval or taken over. Where both law versions
    // are set, 2003 wins because it is tested first.
    const bool n2003 = i.navaz2003 || i.navaz2003Prevzato;
    const bool n2007 = i.navaz2007 || i.navaz2007Prevzato;
    // An entered rate replaces the whole schedule with a single open-ended step, whatever the
    // code.
    if (i.sazbaZadana) {
        qint16 f = 0;
        if (n2003)
            f = 0x1000;
        else if (n2007)
            f = i.kracenyZaklad ? 0x1C00 : 0x1400;
        else
            f = i.kracenyZaklad ? 0x0800 : 0;
        sazby.push_back({i.sazba, 0, f});
        return 1;
    }
    if (i.kod >= 2400 && i.kod <= 2405) {
        if (n2003) {
            sazby = {{5000, 3, 0x1000}, {6900, 0, 0x1000}};
        } else if (n2007) {
            // The rate stays 6900 after day 14 but the flags change, so the step is split: 20 days
            // give 3, 11 and 6.
            sazby = {{2500, 3, 0x1C00}, {6900, 11, 0x1C00}, {6900, 0, 0x1400}};
        } else {
            // The first steps add up to 30 days, so 6600 covers days 31 to 60 and 7200 starts on
            // day 61.
            RozpisPrvniKroky2008(i, sazby);
            sazby.push_back({6600, 30, 0x0800});
            sazby.push_back({7200, 0, 0x0800});
        }
        return 2;
    }
    if (i.kod == 2406) {
        if (n2003) {
            sazby = {{6900, static_cast<qint16>(i.osamely ? 16 : 9), 0x1000}, {0, 0, 0x1000}};
        } else if (n2007) {
            // The 16 days are divided into 14 and 2 because the reduced base ends after day 14.
            // The open step at rate 0 added next covers whatever is left.
            if (i.osamely)
                sazby = {{6900, 14, 0x1C00}, {6900, 2, 0x1400}};
            else
                sazby = {{6900, 9, 0x1C00}};
            sazby.push_back({0, 0, 0x1400});
        } else {
            sazby = {{6000, static_cast<qint16>(i.osamely ? 16 : 9), 0x0800}, {0, 0, 0x0800}};
        }
        return 2;
    }
    if (i.kod == 2450) {
        sazby = {{6900, 0, static_cast<qint16>(n2003 ? 0x1000 : (n2007 ? 0x1400 : 0))}};
        return 1;
    }
    if (i.metoda == Vypocet::INT_VOJ_MINNE) {
        sazby = {{10000, 14, 0}, {0, 0, 0}};
        return 2;
    }
    if (i.metoda == Vypocet::INT_VOJPR_MINNE) {
        sazby = {{10000, 7, 0}, {0, 0, 0}};
        return 2;
    }
    // The single step of -1 makes Rozloz use the interval's own rate; the returned 0 keeps it from
    // deducting used days.
    sazby = {{-1, 0, 0}};
    return 0;
}

void NajdiPredchozi(Interval& i, const CBoPomerMes& pm, const CAoObdobi& obdobi, quint16 cisloObj,
                    MetodaKodu metoda)
{
    i.predchozi = RozpisPrazdny();
    i.predchozi2 = RozpisPrazdny();
    const quint8 vlastni = metoda(i.kod);
    auto stejny = [&](const CBoNeprS& n) {
        return IsStejnyPripad(i.kod, vlastni, n.GetKod(), metoda(n.GetKod()));
    };
    // A partial first day rules out a preceding run altogether.
    if (i.minOd == -1) {
        if (pm.m_pNavazNepr && stejny(*pm.m_pNavazNepr)) {
            i.predchozi = Usek::ZNepr(*pm.m_pNavazNepr);
            if (pm.m_pNavazDil)
                i.predchozi2 = Usek::ZNepr(*pm.m_pNavazDil);
        }
        // From the first day of the month nothing in this month can precede, so only the carried
        // absences remain as candidates.
        const bool prvniDen =
            RozpisPlatne(i.od) && i.od.GetDay() == 1 && IsDatumInObdobi(i.od, obdobi);
        if (!prvniDen && RozpisPlatne(i.od)) {
            const COleDateTime d = SubtractDny(i.od, 1);
            for (const CBoNeprS& n : pm.m_neprit) {
                if (IsDatumBeforeObdobi(n.zacatek, obdobi))
                    continue;
                // Relies on the list being sorted by start: the items after this one start too
                // late as well.
                if (RozpisPlatne(n.zacatek) && n.zacatek > d)
                    break;
                if (!stejny(n))
                    continue;
                // An item that neither shares the case number nor continues the run starts a new
                // one, so the run nearest the interval is what remains.
                if (n.GetCisloObj() == cisloObj || RozpisPokracujeStejne(i.predchozi, n))
                    RozpisProdluz(i.predchozi, n);
                else
                    i.predchozi = Usek::ZNepr(n);
            }
            // The run must reach the day before the start: for a start on 15 March, one ending 12
            // March is dropped along with the second run.
            if (i.predchozi.IsPlatny() && !IsDatumEqual(i.predchozi.do_, d)) {
                i.predchozi = RozpisPrazdny();
                i.predchozi2 = RozpisPrazdny();
            }
        }
    }
    // An own marker standing beside its taken-over twin is dropped before the taken-over ones are
    // decided anew.
    if (i.navaz2003 && i.navaz2003Prevzato)
        i.navaz2003 = 0;
    else if (i.navaz2007 && i.navaz2007Prevzato)
        i.navaz2007 = 0;
    // A continued case keeps the law of its preceding run; the early return stops the start year
    // below from overriding it.
    if (i.predchozi.IsPlatny() && IsNavazuje(i)) {
        i.navaz2003Prevzato = IsNavaz2003(i.predchozi.priznaky) ? 1 : 0;
        i.navaz2007Prevzato = IsNavaz2007(i.predchozi.priznaky) ? 1 : 0;
        return;
    }
    i.navaz2003Prevzato = 0;
    i.navaz2007Prevzato = 0;
    // Without a continuation the start year picks the law: 2003 sets navaz2003, 2005 sets
    // navaz2007, and 2008 sets neither.
    if (RozpisPlatne(i.od) && ((i.kod >= 2400 && i.kod <= 2406) || i.kod == 2450)) {
        if (i.od.GetYear() < 2004)
            i.navaz2003 = 1;
        else if (i.od.GetYear() < 2008)
            i.navaz2007 = 1;
    }
}

void NajdiNasledujici(Interval& i, const CBoPomerMes& pm, quint16 cisloObj, MetodaKodu metoda)
{
    i.nasledujici = RozpisPrazdny();
    if (i.minDo != -1 || !RozpisPlatne(i.do_))
        return;
    const quint8 vlastni = metoda(i.kod);
    const COleDateTime d = PlusDny(i.do_, 1);
    const CAoObdobi obdobiD = CAoObdobi::InitFromDatum(d);
    for (const CBoNeprS& n : pm.m_neprit) {
        // Skips whatever ends before the day after the interval.
        if (RozpisPlatne(n.konec) && n.konec < d)
            continue;
        if (IsDatumAfterObdobi(n.zacatek, obdobiD))
            break;
        if (!IsStejnyPripad(i.kod, vlastni, n.GetKod(), metoda(n.GetKod())))
            continue;
        if (n.GetCisloObj() == cisloObj || RozpisPokracujeStejne(i.nasledujici, n))
            RozpisProdluz(i.nasledujici, n);
        else if (!i.nasledujici.IsPlatny())
            i.nasledujici = Usek::ZNepr(n);
    }
    // A following run has to start exactly on the next day; after a gap it does not count.
    if (i.nasledujici.IsPlatny() && !IsDatumEqual(i.nasledujici.od, d))
        i.nasledujici = RozpisPrazdny();
}

std::vector<Usek> Rozloz(const Interval& i, bool* vydelekPrevzat)
{
    std::vector<Sazba> sazby;
    const int druh = NaplnSazby(i, sazby);
    std::size_t poz = 0;
    // An interval marked as not continuing, or one without a schedule, begins at the first step
    // with no days used.
    if (druh != 0 && i.nenavazuje == 0) {
        // The older run goes first because the position only moves forward while matching steps.
        for (const Usek* beh : {&i.predchozi2, &i.predchozi}) {
            if (!beh->IsPlatny())
                continue;
            while (poz < sazby.size() && !RozpisShodaSazby(*beh, sazby[poz]))
                ++poz;
            // With the 2007 schedule, a run of 3 days at 2500 finishes step one; a next run of 5
            // days at 6900 with 0x1C00 leaves 6 of the 11 days. An open-ended step is never
            // shortened.
            if (poz < sazby.size() && sazby[poz].dny != 0) {
                if (beh->dny >= static_cast<quint16>(sazby[poz].dny))
                    ++poz;
                else
                    sazby[poz].dny = static_cast<qint16>(sazby[poz].dny - beh->dny);
            }
            // Schedules end with an open step, so running off the end means the run matched
            // nothing; the position then returns to the first step.
            if (poz >= sazby.size())
                poz = 0;
        }
    }
    std::vector<Usek> casti;
    if (RozpisPlatne(i.od) && RozpisPlatne(i.do_)) {
        COleDateTime c = i.od;
        for (; poz < sazby.size() && c <= i.do_; ++poz) {
            const Sazba& s = sazby[poz];
            const qint32 zbyva = GetRozdilDnu(i.do_, c) + 1;
            qint32 delka = (s.dny == 0 || s.dny > zbyva) ? zbyva : s.dny;
            // One step can yield two parts, cut at mesicDo. For 25 March to 5 April on an open
            // step, 12 days become 7 up to 31 March and then 5. Later month ends do not cut.
            while (delka > 0 && c <= i.do_) {
                COleDateTime konec = PlusDny(c, delka - 1);
                if (RozpisPlatne(i.mesicDo) && c <= i.mesicDo && konec > i.mesicDo)
                    konec = i.mesicDo;
                if (konec > i.do_)
                    konec = i.do_;
                Usek u;
                u.kod = static_cast<qint16>(i.kod);
                u.od = c;
                u.do_ = konec;
                u.dny = RozpisDny(c, konec);
                u.sazba = s.sazba == -1 ? i.sazba : s.sazba;
                u.priznaky = static_cast<quint16>(s.priznaky);
                casti.push_back(u);
                delka -= u.dny;
                c = PlusDny(konec, 1);
            }
        }
    }
    // The output is optional; it is true only if the preceding run directly continues into the
    // interval.
    if (vydelekPrevzat)
        *vydelekPrevzat = i.predchozi.IsPlatny() && IsNavazuje(i);
    return casti;
}

std::vector<Usek> Prepocti(Interval& i, const CBoPomerMes& pm, const CAoObdobi& obdobi,
                           quint16 cisloObj, MetodaKodu metoda, bool* vydelekPrevzat)
{
    // Must precede the split, whose schedule depends on the law markers and runs set here. The
    // following run does not affect the parts; it is left in the interval for the caller.
    NajdiPredchozi(i, pm, obdobi, cisloObj, metoda);
    NajdiNasledujici(i, pm, cisloObj, metoda);
    return Rozloz(i, vydelekPrevzat);
}

} // namespace IntervalStaryRozpis
