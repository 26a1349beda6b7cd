/*
 * Computes the daily base kept in item 6003 as earnings of a decisive period divided by its
 * counted days. ComputeMzdaSazba and FillMzdaSazba get the period from the relation and sum stored
 * monthly rows through SumZapvydRadky; when the period begins in the month itself,
 * ComputeMzdaSazba uses GetZapvydMesic, which works from the month's own wage items and absences.
 * Both summing methods may move the first day they are given, so the dates must be stored after
 * the call. The day counting has separate rules up to 2003 and from 2004, and law code 7 has a
 * fixed 30 days.
 */
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumyMesice.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/relation/CBoPomerMesPrumeryPomucky.h"
#include "platform/COleDateTimeSpan.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// The daily assessment base for sickness benefits of item 6003, kept for months before 2009.

namespace {

constexpr quint16 kZapVydKod6003 = 6003;

bool zapVydPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

COleDateTime zapVydPosledniDen(const CAoObdobi& m)
{
    return InitDatum(m.rok, m.mesic, quint16(GetPocetDnu(m.mesic, m.rok)));
}

// Packs a date into one word: year in the low 16 bits, month in the next 8, day in the top 8. 15
// March 2008 becomes 0x0F0307D8, and an invalid date becomes 0.
qint32 zapVydDatumSlovo(const COleDateTime& d)
{
    if (!zapVydPlatne(d))
        return 0;
    return qint32(quint32(d.GetYear()) | (quint32(d.GetMonth()) << 16) |
                  (quint32(d.GetDay()) << 24));
}

// Moves the month back by `n`, but not before `zacatek`.
CAoObdobi zapVydZpet(const CAoObdobi& m, int n, const CAoObdobi& zacatek)
{
    const CAoObdobi r = m.GetMinusMesice(n);
    return r.IsBefore(zacatek) ? zacatek : r;
}

// The daily base from earnings in hundredths over the days, ten-thousandths: with four
// decimals exact to the ten-thousandth, else to the hundredth.
qint64 zapVydZaklad(qint64 halere, qint32 dny, bool ctyri)
{
    if (dny == 0)
        return 0;
    // Earnings of 30000 come in as 3000000 hundredths; over 92 days this gives 3260870, that is
    // 326.0870, and the coarser form below gives 3260900, that is 326.0900.
    if (ctyri)
        return RoundToInt64(double(halere) * 100.0 / dny);
    return RoundToInt64(double(halere) / dny) * 100;
}

} // namespace

// Sums the stored monthly rows from the month of `posledni` back to that of `prvni`, stretching
// the period back when it yields nothing. Both dates are in and out parameters: `prvni` is set to
// the real start, and `posledni` moves only under law code 7. If no row fits, earnings and days
// are 0 and the dates stay as given.
void CBoPomerMes::SumZapvydRadky(const CAoObdobi& obdobi, COleDateTime& prvni,
                                 COleDateTime& posledni, qint64& vydelek, qint32& dny) const
{
    vydelek = 0;
    dny = 0;
    qint32 vikendy = 0;
    if (!m_pomer)
        return;
    // The insurance start, or the start of work when none is given, is the lower bound that no
    // summed row may precede.
    const COleDateTime dolni = zapVydPlatne(m_pomer->nempzac) ? m_pomer->nempzac : m_pomer->praczac;
    const CAoObdobi zacatek = GetObdobiDatumu(dolni);
    // The rows in the order of their months.
    std::vector<std::pair<CAoObdobi, const CAoPomerMesS*>> radky;
    for (const auto& [klic, r] : m_pomer->mesRadky)
        radky.emplace_back(ObdobiFromKod(klic), &r);
    // The walk below goes from the newest month to the oldest and stops at the first one too
    // early, so it needs the rows sorted.
    std::sort(radky.begin(), radky.end(),
              [](const auto& a, const auto& b) { return a.first.IsBefore(b.first); });
    if (radky.empty() || radky.back().first.IsBefore(zacatek))
        return;

    const CAoObdobi mL = GetObdobiDatumu(posledni);
    // Skips rows later than the end of the period; `i` is then the newest usable row.
    int i = int(radky.size()) - 1;
    while (i >= 0 && radky[std::size_t(i)].first.IsAfter(mL))
        --i;
    if (i < 0 || radky[std::size_t(i)].first.IsBefore(zacatek))
        return;

    const bool pestoun = m_pomer->GetPlatovyZakon() == 7;
    const bool od2004 = obdobi.rok >= 2004;
    CAoObdobi mF = GetObdobiDatumu(prvni);
    if (od2004 && !pestoun) {
        // Moves the window back by quarters until it reaches the newest row: with that row in
        // February and a window from October, the start goes to July, April and then January. It
        // ends because the start cannot pass `zacatek`.
        while (radky[std::size_t(i)].first.IsBefore(mF) && mF.IsAfter(zacatek))
            mF = zapVydZpet(mF, 3, zacatek);
    }
    for (; i >= 0; --i) {
        const auto& [mesic, r] = radky[std::size_t(i)];
        if (mesic.IsBefore(mF))
            break;
        vydelek += r->zapv_vydelek;
        dny += r->zapv_rozhoddny;
        vikendy += r->zapv_rozsobned;
        // The test waits until the first month of the window has been added, so that the whole
        // window has been judged before it is stretched.
        if (od2004 && mesic.IsEqual(mF)) {
            if (pestoun && vydelek == 0) {
                // Under law code 7 an empty month is dropped and the period becomes the month
                // before it, so both ends move.
                dny = 0;
                vikendy = 0;
                mF = zapVydZpet(mF, 1, zacatek);
                posledni = zapVydPosledniDen(mF);
            } else if (!pestoun && (vydelek == 0 || dny == 0)) {
                // The totals are kept and three more months join, as long as the insurance start
                // allows.
                mF = zapVydZpet(mF, 3, zacatek);
            }
        }
        if (i == 0 || radky[std::size_t(i - 1)].first.IsBefore(zacatek))
            break;
    }
    if (pestoun) {
        // The days of the rows are replaced by a fixed 30, and no weekend days are deducted.
        dny = 30;
        vikendy = 0;
    }
    const COleDateTime prvniDen = InitDatum(mF.rok, mF.mesic, 1);
    // The reported start is the first of the month, but not earlier than the insurance start.
    prvni = prvniDen <= dolni ? dolni : prvniDen;
    // Weekend days are deducted from short counts only: 5 days with 2 weekend days leave 3, while
    // 8 days stay 8.
    if (dny < 6)
        dny -= vikendy;
    dny = std::max(dny, 0);
    vydelek = std::max<qint64>(vydelek, 0);
}

// Computes the daily base for the month, hands it out through `zaklad` in ten-thousandths and,
// with `ulozit`, stores it in the given item or a new one. On the early returns neither the item
// nor `zaklad` is changed, so the caller should set `zaklad` beforehand.
CBoMzdaS* CBoPomerMes::ComputeMzdaSazba(CBoMzdaS* polozka, qint64* zaklad, const CAoObdobi& obdobi,
                                        bool ctyri, const CBoNeprS* nepritomnost, bool ulozit)
{
    if (!m_pomer || !IsUcastSoc(obdobi) || obdobi.rok > 2008)
        return polozka;
    CAoObdobi r = obdobi;
    // In the month the relation begins, the decisive period is asked for as if for the following
    // month.
    if (zapVydPlatne(m_pomer->praczac) && obdobi.IsEqualDatum(m_pomer->praczac))
        r = obdobi.GetNext();
    COleDateTime prvni;
    COleDateTime posledni;
    if (!m_pomer->GetRozhodneObdobiNemoc(r, prvni, posledni))
        return polozka;
    qint64 vydelek = 0;
    qint32 dny = 0;
    // A period starting in this month has to be worked out from the month's own items, which needs
    // the component state of the context.
    if (IsDatumInObdobi(prvni, obdobi)) {
        if (!FindKontext())
            return polozka;
        GetZapvydMesic(GetKontext().GetSlozkyStav(), obdobi, prvni, posledni, nepritomnost, vydelek,
                       dny);
    } else {
        // Cuts the period at the end of the previous month, so that this month's row does not
        // enter the sum.
        if (IsDatumInObdobi(posledni, obdobi))
            posledni = zapVydPosledniDen(obdobi.GetPrev());
        SumZapvydRadky(obdobi, prvni, posledni, vydelek, dny);
    }

    const qint64 halere = vydelek * 100;
    const qint64 v = std::max<qint64>(zapVydZaklad(halere, dny, ctyri), 0);
    const quint16 priznaky = ctyri ? 0x09AA : 0x01AA;
    // Bit 0x0004 marks an item whose base in force must not be overwritten: `hodnota`, the low
    // half of `pocdal` and the caller's `zaklad` are then left alone.
    const bool pevne = polozka && (polozka->informace & 0x0004);
    if (zaklad && !pevne)
        *zaklad = v;
    // Without `ulozit` the call is a pure calculation and the item is not touched.
    if (!ulozit)
        return polozka;
    // A base of 3260870 splits into 326 whole units and 870 ten-thousandths. The latter is at most
    // 9999, so it fits in 16 bits.
    const quint32 desetitisiciny = quint32(v % 10000);
    if (polozka) {
        if (!pevne)
            polozka->hodnota = qint32(v / 10000);
        const quint32 nizke = pevne ? quint32(polozka->pocdal) & 0xFFFF : desetitisiciny;
        polozka->sazba = qint32(v / 10000);
        polozka->pocjed = qint32(halere);
        // The high half goes with the computed base in `sazba`, the low half with the base in
        // force in `hodnota`. They differ only on an item marked by 0x0004.
        polozka->pocdal = qint32((desetitisiciny << 16) | nizke);
        polozka->informace |= priznaky;
        polozka->cislo_stred = zapVydDatumSlovo(prvni);
        polozka->cislo_cinnost = zapVydDatumSlovo(posledni);
        polozka->cislo_zakazka = quint32(dny);
    } else {
        CBoMzdaS nova;
        nova.kod = kZapVydKod6003;
        nova.hodnota = qint32(v / 10000);
        nova.sazba = qint32(v / 10000);
        nova.pocjed = qint32(halere);
        nova.pocdal = qint32((desetitisiciny << 16) | desetitisiciny);
        nova.informace = priznaky;
        nova.cislo_stred = zapVydDatumSlovo(prvni);
        nova.cislo_cinnost = zapVydDatumSlovo(posledni);
        nova.cislo_zakazka = quint32(dny);
        AddPolozka(nova);
    }
    return polozka;
}

// Adds a new item 6003 from the stored rows and returns the base in ten-thousandths. It does not
// look for an existing item; 0 means that nothing was added.
qint64 CBoPomerMes::FillMzdaSazba(const CAoObdobi& obdobi, bool ctyri)
{
    if (!m_pomer || !IsUcastSoc(obdobi) || obdobi.rok >= 2009)
        return 0;
    COleDateTime prvni;
    COleDateTime posledni;
    if (!m_pomer->GetRozhodneObdobiNemoc(obdobi, prvni, posledni))
        return 0;
    qint64 vydelek = 0;
    qint32 dny = 0;
    // Must run before the dates are packed below, since it may shift both of them.
    SumZapvydRadky(obdobi, prvni, posledni, vydelek, dny);
    if (vydelek <= 0 || dny == 0)
        return 0;
    const qint64 v = zapVydZaklad(vydelek * 100, dny, ctyri);
    const quint32 desetitisiciny = quint32(v % 10000);
    CBoMzdaS nova;
    nova.kod = kZapVydKod6003;
    nova.hodnota = qint32(v / 10000);
    nova.sazba = qint32(v / 10000);
    nova.pocjed = qint32(vydelek * 100);
    nova.pocdal = qint32((desetitisiciny << 16) | desetitisiciny);
    // The two flag words differ in bit 0x0800, which is set with four decimals, as in
    // ComputeMzdaSazba.
    nova.informace = ctyri ? 0x0982 : 0x0182;
    nova.cislo_stred = zapVydDatumSlovo(prvni);
    nova.cislo_cinnost = zapVydDatumSlovo(posledni);
    nova.cislo_zakazka = quint32(dny);
    AddPolozka(nova);
    return v;
}

qint64 CBoPomerMes::FillMzdaSazbaMesic(const CAoObdobi& obdobi)
{
    return FillMzdaSazba(obdobi, true);
}

namespace {

// Benefits of the sickness intervals counted every calendar day under the law codes with
// their own rules.
bool zapVydDavkyKazdyDen(quint16 zakon, quint8 vypocet)
{
    return (vypocet == Vypocet::INT_DAV_MINZ || vypocet == Vypocet::INT_DAV_MINNE) &&
           (zakon == 5 || zakon == 6 || zakon == 7 || zakon == 8 || zakon == 10);
}

// The excluded-period class of an absence for sickness insurance.
int zapVydTrida(const CBoNeprS& n, quint16 zakon, const CBoSlozkyStav& slozky)
{
    // This test comes before the codes, so a benefit with flag 0x0004 excludes nothing under these
    // laws even if its code is listed below.
    if (zapVydDavkyKazdyDen(zakon, slozky.GetVypocet(n.kod)) && (n.informace & 0x0004))
        return 0;
    switch (n.kod) {
    case 2006:
    case 2010:
    case 2100:
    case 2101:
    case 2105:
    case 2106:
    case 2107:
        return 1;
    case 2500:
    case 2501:
    case 2504:
        return 2;
    case 2450:
        return 3;
    default:
        return n.kod >= 2400 && n.kod <= 2406 ? 3 : 0;
    }
}

// The excluded minutes of the day: -1 the whole day, the minutes of a partial first or last
// day, 0 outside the absence.
qint32 zapVydVylouceno(const CBoNeprS& n, int trida, const COleDateTime& den)
{
    if (den < n.zacatek || n.konec < den)
        return 0;
    if (trida == 2)
        return -1;
    // The first day is tested before the last, so an absence of a single day uses `minzac` and its
    // `minkon` is not read.
    if (den == n.zacatek)
        return n.minzac == -1 ? -1 : n.minzac;
    if (den == n.konec)
        return n.minkon == -1 ? -1 : n.minkon;
    return -1;
}

qint32 zapVydDnyMezi(const COleDateTime& od, const COleDateTime& do_)
{
    // Both ends count: 1 to 31 March is a difference of 30 and gives 31. Rounding absorbs the
    // small errors of dates held as fractions.
    return qint32(std::lround((do_ - od).GetTotalDays())) + 1;
}

} // namespace

qint64 CBoPomerMes::SumOstatniZapvyd(const CBoSlozkyStav& slozky, bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_mzdy) {
        // Takes the 1xxx items that are not monthly rates; SumMesicniSazbyDny takes the monthly
        // ones under the same other conditions, so the two sums can be added without counting an
        // item twice.
        if (p.kod / 1000 == 1 && (vse || p.odkud == 0) && slozky.IsDanZapocet08(p.kod) &&
            !IsMesicniVypocet(slozky.GetVypocet(p.kod)))
            suma += p.hodnota;
    }
    return suma;
}

qint64 CBoPomerMes::SumMesicniSazbyDny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                       const COleDateTime& prvni, const COleDateTime& posledni,
                                       bool vse) const
{
    qint64 minuty = 0;
    const int pocet = GetPocetDnu(obdobi.mesic, obdobi.rok);
    const DatumyMesice datumy(obdobi.rok, obdobi.mesic);
    const PomerPrumery::HodinyDnu hodiny(*this, 2000);
    for (int d = 1; d <= pocet; ++d) {
        const COleDateTime den = datumy.Den(quint16(d));
        // Only scheduled time within the given period is added, including its first and last day.
        if (!(den < prvni) && !(posledni < den))
            minuty += hodiny.Den(den, datumy.DenTydneNedele(quint16(d)));
    }
    qint32 uvazek = 0;
    GetOdpracovano(nullptr, &uvazek, nullptr, nullptr, nullptr, nullptr);
    // Without the month's agreed time the rates cannot be shared out: nothing counts.
    if (uvazek == 0)
        return 0;
    const double pomer = GetPomerUvazku();
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_mzdy) {
        if (p.kod / 1000 == 1 && (vse || p.odkud == 0) && slozky.IsDanZapocet08(p.kod) &&
            IsMesicniVypocet(slozky.GetVypocet(p.kod)))
            suma += RoundToInt(double(minuty) * p.sazba * pomer / uvazek / 100.0);
    }
    return suma;
}

namespace {

// The counted days from `od` to `do_` of the month and the Saturdays and Sundays among them: a
// day wholly excluded by an absence of an excluded-period class does not count, a scheduled
// day counts while less than its scheduled time is excluded, an unscheduled day always.
void zapVydPocitejDny(const CBoPomerMes& mes, const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                      int od, int do_, qint32& dny, qint32& vikendy)
{
    const quint16 zakon = mes.GetPomer() ? mes.GetPomer()->GetPlatovyZakon() : 0;
    for (int d = od; d <= do_; ++d) {
        const COleDateTime den = InitDatum(obdobi.rok, obdobi.mesic, quint16(d));
        qint32 vylouceno = 0;
        bool celyDen = false;
        for (const CBoNeprS& n : mes.m_neprit) {
            const int trida = zapVydTrida(n, zakon, slozky);
            if (trida == 0)
                continue;
            const qint32 m = zapVydVylouceno(n, trida, den);
            if (m == -1)
                celyDen = true;
            else
                vylouceno += m;
        }
        if (celyDen)
            continue;
        const qint32 plan = PomerPrumery::HodinyDne(mes, den, 2000);
        if (plan == 0) {
            ++dny;
            const int t = den.GetDayOfWeek();
            // GetDayOfWeek gives 1 for Sunday and 7 for Saturday. A weekend day with scheduled
            // time is not noted here, so it is not deducted from short counts later.
            if (t == 1 || t == 7)
                ++vikendy;
        } else if (vylouceno < plan) {
            ++dny;
        }
    }
}

// Minutes of an absence that reduces the time worked on a day: none for the absences kept
// apart from worked time and on days without scheduled time; on its first and last day the
// minutes given (the day's when -1), inside it the whole day.
qint32 zapVydMinutyNepritomnosti(const CBoSlozkyStav& slozky, const CBoNeprS& n,
                                 const COleDateTime& den, qint32 plan)
{
    const quint8 vypocet = slozky.GetVypocet(n.kod);
    if (n.kod == 2407 || n.kod == 2502 || n.kod == 2503 || vypocet == Vypocet::INT_EVIDD_MINZK ||
        vypocet == Vypocet::INT_ZTR06_MINZ || vypocet == Vypocet::INT_ZTR07_MINZK || plan <= 0)
        return 0;
    if (den < n.zacatek || n.konec < den)
        return 0;
    // As with the excluded minutes, a one-day absence is judged by its first-day minutes.
    if (den == n.zacatek)
        return n.minzac == -1 ? plan : n.minzac;
    if (den == n.konec)
        return n.minkon == -1 ? plan : n.minkon;
    return plan;
}

} // namespace

// Counts the days of the month that enter the divisor, and separately the unscheduled weekend days
// among them. The deduction for short counts is left to the caller. Months after 2008 or outside
// the insured span give 0 for both.
void CBoPomerMes::GetRozhodneDny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, qint32& dny,
                                 qint32& vikendy) const
{
    dny = 0;
    vikendy = 0;
    if (!m_pomer || obdobi.rok > 2008)
        return;
    const COleDateTime dolni = zapVydPlatne(m_pomer->nempzac) ? m_pomer->nempzac : m_pomer->praczac;
    if (zapVydPlatne(dolni) && obdobi.IsBefore(GetObdobiDatumu(dolni)))
        return;
    if (zapVydPlatne(m_pomer->prackon) && obdobi.IsAfter(GetObdobiDatumu(m_pomer->prackon)))
        return;
    if (m_pomer->GetPlatovyZakon() == 7) {
        dny = 30;
        return;
    }
    // With an insurance start on the 10th of this month the count begins at day 10; the end of
    // work cuts the month in the same way.
    const int prvni = zapVydPlatne(dolni) && obdobi.IsEqualDatum(dolni) ? dolni.GetDay() : 1;
    const int posledni = zapVydPlatne(m_pomer->prackon) && obdobi.IsEqualDatum(m_pomer->prackon)
                             ? m_pomer->prackon.GetDay()
                             : GetPocetDnu(obdobi.mesic, obdobi.rok);
    zapVydPocitejDny(*this, slozky, obdobi, prvni, posledni, dny, vikendy);
}

// Counts days and also worked minutes up to the given absence. Without an absence, or with one
// that has no valid start, the whole insured part of the month is taken.
void CBoPomerMes::GetRozhodneDnyDo2003(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                       const CBoNeprS* nepritomnost, qint32& dny, qint32& vikendy,
                                       qint64& minuty) const
{
    dny = 0;
    vikendy = 0;
    minuty = 0;
    if (!m_pomer)
        return;
    const COleDateTime dolni = zapVydPlatne(m_pomer->nempzac) ? m_pomer->nempzac : m_pomer->praczac;
    if (zapVydPlatne(dolni) && obdobi.IsBefore(GetObdobiDatumu(dolni)))
        return;
    if (zapVydPlatne(m_pomer->prackon) && obdobi.IsAfter(GetObdobiDatumu(m_pomer->prackon)))
        return;
    const bool pestoun = m_pomer->GetPlatovyZakon() == 7;
    const int prvni = zapVydPlatne(dolni) && obdobi.IsEqualDatum(dolni) ? dolni.GetDay() : 1;
    int posledni = zapVydPlatne(m_pomer->prackon) && obdobi.IsEqualDatum(m_pomer->prackon)
                       ? m_pomer->prackon.GetDay()
                       : GetPocetDnu(obdobi.mesic, obdobi.rok);
    const bool sAbsenci = nepritomnost && zapVydPlatne(nepritomnost->zacatek);
    if (sAbsenci && zapVydPlatne(dolni) && obdobi.IsEqualDatum(dolni)) {
        // In the relation's first month an absence from its first working day on leaves at
        // most that day's minutes and no counted days.
        const int konecMesice = GetPocetDnu(obdobi.mesic, obdobi.rok);
        for (int d = prvni; d <= konecMesice; ++d) {
            const COleDateTime den = InitDatum(obdobi.rok, obdobi.mesic, quint16(d));
            if (nepritomnost->zacatek < den) {
                // The absence began before the first working day.
                if (pestoun)
                    dny = 30;
                return;
            }
            const qint32 plan = PomerPrumery::HodinyDne(*this, den, 2000);
            // Unscheduled days are passed over, so the search goes on to the first day with
            // scheduled time and ends there.
            if (plan <= 0)
                continue;
            if (nepritomnost->zacatek == den) {
                // An absence covering the whole first working day leaves no minutes; one with a
                // partial start leaves the day's full scheduled time.
                minuty = nepritomnost->minzac == -1 ? 0 : plan;
                if (pestoun)
                    dny = 30;
                return;
            }
            break;
        }
    }
    // An absence from the 12th leaves days up to the 11th. One from the 1st gives a last day of 0,
    // and the loops below then count nothing.
    if (sAbsenci && obdobi.IsEqualDatum(nepritomnost->zacatek))
        posledni = std::min(posledni, nepritomnost->zacatek.GetDay() - 1);
    zapVydPocitejDny(*this, slozky, obdobi, prvni, posledni, dny, vikendy);
    for (int d = prvni; d <= posledni; ++d) {
        const COleDateTime den = InitDatum(obdobi.rok, obdobi.mesic, quint16(d));
        const qint32 plan = PomerPrumery::HodinyDne(*this, den, 2000);
        qint32 denMinut = plan;
        for (const CBoNeprS& n : m_neprit)
            denMinut -= zapVydMinutyNepritomnosti(slozky, n, den, plan);
        // The floor of 0 applies day by day, so overlapping absences cannot eat into the minutes
        // of other days.
        minuty += std::max(denMinut, 0);
    }
    if (pestoun) {
        // Replaces the days counted above but keeps the minutes, which are still needed to share
        // out the earnings.
        dny = 30;
        vikendy = 0;
    }
}

// Works out earnings and days when the decisive period starts in the month itself. `prvni` is read
// for the sums and changed only at the end, so it must keep its given value until then.
void CBoPomerMes::GetZapvydMesic(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                 COleDateTime& prvni, const COleDateTime& posledni,
                                 const CBoNeprS* nepritomnost, qint64& vydelek, qint32& dny) const
{
    vydelek = 0;
    dny = 0;
    if (!m_pomer)
        return;
    const COleDateTime dolni = zapVydPlatne(m_pomer->nempzac) ? m_pomer->nempzac : m_pomer->praczac;
    qint32 vikendy = 0;
    if (obdobi.rok >= 2004) {
        if (m_pomer->GetPlatovyZakon() == 7)
            dny = 30;
        else
            GetRozhodneDny(slozky, obdobi, dny, vikendy);
    }
    if (obdobi.rok < 2004) {
        // Up to 2003: the monthly rates for the minutes counted before the absence, and the
        // amounts of the month's absences counting for sickness insurance up to the last day.
        qint64 minuty = 0;
        GetRozhodneDnyDo2003(slozky, obdobi, nepritomnost, dny, vikendy, minuty);
        const qint64 sazby = SumMesicniSazbyDny(slozky, obdobi, prvni, posledni, false);
        qint32 uvazek = 0;
        GetOdpracovano(nullptr, &uvazek, nullptr, nullptr, nullptr, nullptr);
        // An agreed time of 0 gives no earnings from rates instead of a division by zero; the
        // absence amounts are still added.
        vydelek = uvazek != 0 ? RoundToInt(double(sazby) * 100.0 * minuty / uvazek / 100.0) : 0;
        for (const CBoNeprS& n : m_neprit) {
            const quint8 vypocet = slozky.GetVypocet(n.kod);
            // Absences starting after the last day of the period are left out, while those of
            // other origins count, unlike in the branch from 2004.
            if (!(posledni < n.zacatek) && slozky.IsDanZapocet08(n.kod) &&
                vypocet != Vypocet::INT_ZTR06_MINZ && vypocet != Vypocet::INT_ZTR07_MINZK)
                vydelek += n.hodnota;
        }
    } else if (dny == 0 || (dny < 6 && dny - vikendy <= 0)) {
        vydelek = SumMesicniSazbyDny(slozky, obdobi, prvni, posledni, false) +
                  SumOstatniZapvyd(slozky, false);
        dny = zapVydDnyMezi(prvni, posledni);
        // Calendar days must not be reduced again by the deduction below.
        vikendy = 0;
    } else if (IsUcastSoc(obdobi)) {
        // The month's earnings that count for sickness insurance: its own wage, 2xxx and
        // absence items of components with the sickness-insurance bit.
        for (const CBoMzdaS& p : m_mzdy) {
            if ((p.kod / 1000 == 1 || p.kod / 1000 == 2) && p.odkud == 0 &&
                slozky.IsDanZapocet08(p.kod))
                vydelek += p.hodnota;
        }
        for (const CBoNeprS& n : m_neprit) {
            if (n.odkud == 0 && slozky.IsDanZapocet08(n.kod))
                vydelek += n.hodnota;
        }
    }
    const CAoObdobi mF = GetObdobiDatumu(prvni);
    const COleDateTime prvniDen = InitDatum(mF.rok, mF.mesic, 1);
    // Brings the start to the first of its month, or to the insurance start if that is later.
    prvni = prvniDen <= dolni ? dolni : prvniDen;
    // Same deduction for short counts as in SumZapvydRadky, so both sources of earnings yield
    // comparable divisors.
    if (dny < 6)
        dny -= vikendy;
    dny = std::max(dny, 0);
    vydelek = std::max<qint64>(vydelek, 0);
}
