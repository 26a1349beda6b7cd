/*
 * Builds the rows of two lists of sickness benefits and wage compensations, one for the rules
 * before 2009 and one for those from 2009, and hands each row to the store as soon as it is ready.
 * For an employee's month both sources run the base processing first, then check which half of the
 * run the employee belongs to, and then walk the relations. The older source copies its rows
 * almost straight from the absence items. The newer one has the payroll engine prepare an interval
 * for each absence, and takes the listed benefit, the group and the reduced base from it. Rows
 * without dates for settlements come last for each relation.
 */
#include "reports/CBoZdrojNemDavky.h"

#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/VypocetCisla.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "payroll/rules/VyrovnaniNahrad.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/variables/HodnotaSlozkyPomeru.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

namespace {

// Summation bit of the components listed as benefits before 2009.
constexpr quint32 kNemDavSumaceDavka = 0x20;
// The item's own counted earnings are given.
constexpr quint16 kNemDavVlastniVydelek = 0x20;
constexpr quint16 kNemDavVlastniVydelek2 = 0x40;
// The marks of the law of the item's first day, and within them the first 14 days.
constexpr quint16 kNemDavPravo1000 = 0x1000;
constexpr quint16 kNemDavPravo2000 = 0x2000;
constexpr quint16 kNemDavPrvnich14 = 0x0800;

// Gives the hundreds digit of a component code, by which the lists choose their items: 2432 % 1000
// is 432, and 432 / 100 gives 4.
quint8 nemDavSetina(quint16 kod)
{
    return static_cast<quint8>((kod % 1000) / 100);
}

// Some item fields pack two 16-bit numbers into one 32-bit value; this takes the upper one. The
// cast to unsigned keeps the shift free of sign extension, and the cast back lets a negative half
// come out negative: 0x00050000 gives 5 and 0xFFFF0000 gives -1.
qint16 nemDavHorni(qint32 pole)
{
    return static_cast<qint16>(quint32(pole) >> 16);
}

// A computed item's rate is never listed below 0.
qint32 nemDavSazba(const CBoMzdaS& p)
{
    // A nonzero odkud marks a computed item. An entered item keeps its rate as it is, even a
    // negative one.
    return p.odkud != 0 ? std::max(p.sazba, 0) : p.sazba;
}

// The sort order of the report's definition, else of the run's parameters.
quint8 nemDavTridit(const CAoSestParam* definice, const CAoZdrojParam& param)
{
    return definice ? definice->tridit : param.tridit;
}

// The month processed, and whether the employee's month takes part in the run: the payout
// flag of its department item decides which of the run's two halves it belongs to.
CBoPracMes* nemDavMesic(CBoMzdyStroj& stroj, qint32 argument, qint32 cast1, qint32 cast2,
                        bool& preskocit)
{
    // A zero cast1 leaves out the employees with the flag, a zero cast2 those without it, and with
    // both zero everybody is skipped. The caller must test preskocit before the pointer, since a
    // null month is also returned for a skipped employee.
    const bool priznak = stroj.IsVyplataPriznak(argument != 0);
    preskocit = (cast1 == 0 && priznak) || (cast2 == 0 && !priznak);
    return preskocit ? nullptr : stroj.GetPracMes(argument != 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Before 2009

CBoZdrojNemDavky::CBoZdrojNemDavky(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                   const CAoSestParam* definice)
    : CBoZdroj(sestavy, param), m_tridit(nemDavTridit(definice, param))
{
    if (sestavy) {
        // The earlier run's rows go now, and the run's own are appended as they are made: a
        // Storno keeps the rows of the employees processed before it.
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenNemDavky();
    }
}

// Returns false when the base class refuses the month or the employee belongs to the other half of
// the run. A closed engine or an absent month returns true: the employee was processed and simply
// yields no rows.
bool CBoZdrojNemDavky::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                    qint32 cast1, qint32 cast2)
{
    // The base call has to come first, because the code after it works with the engine and the
    // run's period.
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    bool preskocit = false;
    CBoPracMes* mesic = nemDavMesic(*m_stroj, argument, cast1, cast2, preskocit);
    if (preskocit)
        return false;
    if (!mesic)
        return true;
    // Starts at 0 so that the rows carry 0 if the assignment lookup leaves it untouched.
    qint32 sprava = 0;
    mesic->GetZarazeniUcet(sprava);
    // The loop goes by the engine's relations, and a relation with no counterpart in this month is
    // passed over.
    for (const CAoPracPomerS& p : m_stroj->m_pomery)
        if (CBoPomerMes* mes = mesic->FindPomer(p.cislo_pp))
            pridatPomer(*mes, p.cislo_pp, sprava);
    return true;
}

void CBoZdrojNemDavky::pridatPomer(CBoPomerMes& mes, quint16 pomer, qint32 sprava)
{
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    const CAoObdobi obdobi = GetObdobiBehu();
    // The daily base of the month's item 6003, for the items that do not carry their own.
    qint32 nahrVyd = -1;
    qint32 nahrDes = 0;
    qint64 zaklad = 0;
    // The base comes with four decimal places held in an integer and is split into whole crowns
    // and ten-thousandths: 12345678 becomes 1234 and 5678. If it is not found or is negative,
    // nahrVyd stays -1, the mark of an absent base.
    if (mes.FindMzdaSazba(false, &zaklad, obdobi, true, false) && zaklad >= 0) {
        nahrVyd = static_cast<qint32>(zaklad / 10000);
        nahrDes = static_cast<qint32>(zaklad % 10000);
    }
    // Without a store the rows are still built but go nowhere, so the source can run with no
    // report service.
    const auto zapsat = [&](const CAoNemDavkaRadek& r) {
        if (m_uloziste)
            m_uloziste->AddNemDavka(*m_stroj, r, sprava, pomer, m_tridit);
    };
    for (const CBoNeprS& n : m_stroj->GetPomerNeprit(mes)) {
        const quint8 setina = nemDavSetina(n.kod);
        // An item is listed when its hundreds digit is 4 or 5, its component carries the benefit
        // bit and it begins no later than the last day processed. A computed item with neither an
        // amount nor units is left out, while an entered one is kept even when empty.
        if ((setina != 4 && setina != 5) ||
            (katalog.GetInfSumace(n.kod) & kNemDavSumaceDavka) == 0 ||
            IsDatumGreaterDo(n.zacatek, m_posledniDen) ||
            (n.odkud != 0 && n.hodnota == 0 && n.pocjed == 0))
            continue;
        CAoNemDavkaRadek r;
        r.doklad = n.doklad_cislo;
        r.nepr_od = n.zacatek;
        r.nepr_do = n.konec;
        // The upper halves of pocjed and pocdal hold day counts; the lower halves are not used in
        // this list.
        r.dny = nemDavHorni(n.pocjed);
        r.dny2 = nemDavHorni(n.pocdal);
        // Minutes are given only for an entered item; -1 marks the column as not applicable to a
        // computed one.
        r.minuty = n.odkud == 0 ? n.minzac : -1;
        // The item's own base is used if either flag says it was given or if the item is computed.
        // Every other item takes the base of the month found above, which may be the -1 mark.
        if ((n.informace & (kNemDavVlastniVydelek | kNemDavVlastniVydelek2)) != 0 || n.odkud != 0) {
            r.zap_vyd = n.zapvyd;
            r.zap_des = n.zapdes;
        } else {
            r.zap_vyd = nahrVyd;
            r.zap_des = nahrDes;
        }
        r.sazba = nemDavSazba(n);
        r.castka = n.hodnota;
        r.kod = n.kod;
        r.vazba = n.cislo_obj;
        // Items with a mark of the newer law are split by the first 14 days; items without one can
        // carry the reduction instead. A row therefore never has both cast14 and redu90 set here.
        if ((n.informace & (kNemDavPravo1000 | kNemDavPravo2000)) != 0) {
            r.cast14 = (n.informace & kNemDavPrvnich14) != 0 ? 1 : 0;
        } else {
            // The reduction of the older sickness benefit (method 61, codes 2400 to 2406).
            r.redu90 =
                katalog.GetVypocet(n.kod) == Vypocet::INT_DAV_MINZ && n.kod >= 2400 && n.kod <= 2406
                    ? 1
                    : 0;
        }
        zapsat(r);
    }
    // The settlements of benefits: items of group 2 without dates.
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdy(mes)) {
        // Keeps codes 2800 to 2899: 2815 / 1000 is 2 and its hundreds digit is 8.
        if (m.kod / 1000 != 2 || nemDavSetina(m.kod) != 8)
            continue;
        CAoNemDavkaRadek r;
        r.doklad = m.pocjed;
        // Null dates and a base of -1 tell these rows apart from absences, which have a beginning
        // and an end.
        r.nepr_od = InitDatumNull();
        r.nepr_do = InitDatumNull();
        r.zap_vyd = -1;
        r.castka = m.hodnota;
        r.kod = m.kod;
        zapsat(r);
    }
}

// ---------------------------------------------------------------------------------------------
// From 2009

CBoZdrojNemDavky09::CBoZdrojNemDavky09(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                       const CAoSestParam* definice)
    : CBoZdroj(sestavy, param), m_tridit(nemDavTridit(definice, param))
{
    if (sestavy) {
        // The earlier run's rows go now, and the run's own are appended as they are made: a
        // Storno keeps the rows of the employees processed before it.
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenNemDavky09();
    }
}

// Follows the same steps and return values as the older source, but keeps the department and the
// current relation month in members, because AddDavka and GetDenniZaklad read them later.
bool CBoZdrojNemDavky09::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                      qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    bool preskocit = false;
    CBoPracMes* mesic = nemDavMesic(*m_stroj, argument, cast1, cast2, preskocit);
    if (preskocit)
        return false;
    if (!mesic)
        return true;
    // Reset for each employee, so that a lookup that writes nothing cannot leave the previous
    // employee's department in the rows.
    m_sprava = 0;
    mesic->GetZarazeniUcet(m_sprava);
    for (const CAoPracPomerS& p : m_stroj->m_pomery) {
        // GetDenniZaklad falls back on this pointer when an interval has no relation month of its
        // own, so it must be set before pridatPomer runs.
        m_pomerMes = mesic->FindPomer(p.cislo_pp);
        if (m_pomerMes)
            pridatPomer(*m_pomerMes, p.cislo_pp);
    }
    // The relation month belongs to the employee just processed, so the pointer is dropped before
    // the engine moves on to another.
    m_pomerMes = nullptr;
    return true;
}

// Lists one relation in three passes: entered absences, computed compensations and settlements.
// The first two split the compensations between them by odkud, zero in the first and nonzero in
// the second, so a compensation does not show up in both.
void CBoZdrojNemDavky09::pridatPomer(CBoPomerMes& mes, quint16 pomer)
{
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    const CAoObdobi obdobi = GetObdobiBehu();
    CBoPracMes* mesic = m_stroj->GetPracMes(m_argument != 0);
    qint32 plat = 0;
    mes.FindMzdaPlat(false, &plat, obdobi, false);
    std::list<CBoNeprS>& neprit = m_stroj->GetPomerNeprit(mes);
    // Asks the engine for the interval of an absence. Any nonzero result becomes null, and the
    // callers then leave the absence out.
    const auto pripravit = [&](CBoNeprS& n) -> CBoInterval09* {
        CBoInterval09* interval = nullptr;
        if (m_stroj->GetNeprInterval09(interval, n.kod, pomer, &n, mesic) != 0)
            return nullptr;
        return interval;
    };

    // The entered absences; a part in the employer's period is listed by the entered
    // compensations of its chain when it has any.
    for (CBoNeprS& n : neprit) {
        // Takes entered items with hundreds digit 3 that begin no later than the last day
        // processed.
        if (nemDavSetina(n.kod) != 3 || IsDatumGreaterDo(n.zacatek, m_posledniDen) || n.odkud != 0)
            continue;
        CBoInterval09* interval = pripravit(n);
        if (!interval)
            continue;
        // The row's text comes from the code of the interval, which need not be the code of the
        // item.
        const quint16 kod = interval->m_kod;
        const quint16 vazba = n.cislo_obj;
        bool nalezeno = false;
        // In an interval of kind 1 the compensations with the same cislo_obj and odkud stand in
        // for the absence. As odkud is 0 here, they are the entered ones. Two matches give two
        // rows and no row for the absence itself; with no match the absence is listed.
        if (n.GetDruhIntervalu() == 1) {
            for (CBoNeprS& m : neprit) {
                if (katalog.GetVypocet(m.kod) == Vypocet::INT_NES07_MINZK && m.cislo_obj == vazba &&
                    m.odkud == n.odkud) {
                    AddDavka(pomer, kod, plat, &m, interval);
                    nalezeno = true;
                }
            }
        }
        if (!nalezeno)
            AddDavka(pomer, kod, plat, &n, interval);
    }

    // The computed wage compensations, listed under the benefit of their chain.
    for (CBoNeprS& n : neprit) {
        // Unlike the entered compensations of the first pass, a computed one is dropped when it
        // has neither an amount nor units.
        if (katalog.GetVypocet(n.kod) != Vypocet::INT_NES07_MINZK ||
            IsDatumGreaterDo(n.zacatek, m_posledniDen) || n.odkud == 0 ||
            (n.hodnota == 0 && n.pocjed == 0))
            continue;
        CBoInterval09* interval = pripravit(n);
        if (!interval)
            continue;
        // Falls back on the compensation's own code when no benefit with the same cislo_obj and
        // odkud is found; otherwise the first match in list order gives the code.
        quint16 kod = n.kod;
        for (const CBoNeprS& m : neprit) {
            const quint8 vypocet = katalog.GetVypocet(m.kod);
            if ((vypocet == Vypocet::INT_DAV07_MINZK || vypocet == Vypocet::INT_KAR07_MINZK ||
                 vypocet == Vypocet::INT_NUR07_MINZK) &&
                m.cislo_obj == n.cislo_obj && m.odkud == n.odkud) {
                kod = m.kod;
                break;
            }
        }
        AddDavka(pomer, kod, plat, &n, interval);
    }

    // The settlements of wage compensation: items of group 2 without dates.
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdy(mes)) {
        // An entered settlement is listed even with a zero amount; a computed one needs an amount.
        if (!IsVyrovnaniNahrady(m.kod) || (m.odkud != 0 && m.hodnota == 0))
            continue;
        CAoNemDavkaRadek09 r;
        r.text = katalog.GetZkratka(m.kod);
        r.kod = m.kod;
        r.vazba = m.cislo_obj;
        r.odkud = m.odkud;
        // In this row -1 stands for no document, no minutes and no base, so that a real 0 stays
        // distinguishable.
        r.doklad = -1;
        r.nepr_od = InitDatumNull();
        r.nepr_do = InitDatumNull();
        r.minzac = -1;
        r.minkon = -1;
        r.zap_vyd = -1;
        r.castka = m.hodnota;
        r.sazba = nemDavSazba(m);
        if (m_uloziste)
            m_uloziste->AddNemDavka09(*m_stroj, r, m_sprava, pomer, m_tridit);
    }
}

// Fills one row from an item and its interval. The text is taken from kod but the code column from
// the item, so a compensation can be shown under its benefit's name and still keep its own code.
// Without a report service it returns before any base is computed.
void CBoZdrojNemDavky09::AddDavka(quint16 pomer, quint16 kod, qint32 plat, const CBoNeprS* n,
                                  const CBoInterval09* interval)
{
    if (!n || !interval || !m_sestavy || !m_stroj)
        return;
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    CAoNemDavkaRadek09 r;
    r.text = katalog.GetZkratka(kod);
    r.kod = n->kod;
    r.vazba = n->cislo_obj;
    r.odkud = n->odkud;
    r.doklad = n->doklad_cislo;
    r.nepr_od = n->zacatek;
    r.nepr_do = n->konec;
    r.minzac = n->minzac;
    r.minkon = n->minkon;
    r.castka = n->hodnota;
    r.zap_vyd = -1;
    // The group is decided by the interval's code, not by kod or the item's code: 1 for the first
    // test, 2 for the second, 0 for the rest.
    r.skupina = katalog.IsOcrDavka(interval->m_kod)     ? 1
                : katalog.IsMaterDavka(interval->m_kod) ? 2
                                                        : 0;
    r.dny = nemDavHorni(n->pocjed);
    // Only wage compensations have minutes, a reduced base and earnings; for other items zap_vyd
    // stays -1.
    if (katalog.GetVypocet(n->kod) == Vypocet::INT_NES07_MINZK) {
        // The lower half of pocjed holds minutes beside the days in the upper half: 0x000501E0
        // means 5 days and 480 minutes.
        r.minuty = static_cast<qint16>(n->pocjed & 0xFFFF);
        // The base is in crowns and the column in hundredths. Rounding rather than cutting keeps a
        // product such as 12344.9999 at 12345.
        r.vym_zaklad = static_cast<qint32>(std::llround(GetDenniZaklad(*n, *interval) * 100.0));
        r.dny_prac = n->prac_dny;
        // Worked days are repeated in dny2 only when something was paid.
        if (r.castka != 0)
            r.dny2 = n->prac_dny;
        // Given or computed items bring their own earnings; the others take the month's average,
        // unless that is negative.
        if ((n->informace & kNemDavVlastniVydelek) != 0 || n->odkud != 0) {
            r.zap_vyd = n->zapvyd;
            r.zap_des = static_cast<qint16>(n->zapdes);
        } else if (plat >= 0) {
            // The average hourly earnings as a value of four decimals.
            const qint64 setiny = qint64(plat) * 100;
            // An average of 15025 hundredths becomes 1502500 ten-thousandths, that is 150 whole
            // crowns and 2500 in the decimal part.
            r.zap_vyd = static_cast<qint32>(setiny / 10000);
            r.zap_des = static_cast<qint16>(setiny % 10000);
        }
    }
    r.sazba = nemDavSazba(*n);
    if (m_uloziste)
        m_uloziste->AddNemDavka09(*m_stroj, r, m_sprava, pomer, m_tridit);
}

// Finds a base in crowns, given or computed, and then reduces it by the method for the kind of the
// relation. The result is per day for kinds 6, 9 and 10 and per hour for the others, so a caller
// must know the kind to read it.
double CBoZdrojNemDavky09::GetDenniZaklad(const CBoNeprS& n, const CBoInterval09& interval) const
{
    // The month in which the interval begins decides the relation kind, the wage looked up and the
    // reduction; the run's period serves only when that date is not valid.
    const CAoObdobi obdobi = interval.m_zacatek.GetStatus() == COleDateTime::valid
                                 ? CAoObdobi::InitFromDatum(interval.m_zacatek)
                                 : GetObdobiBehu();
    // A base given for the absence, else the computed item's own.
    double dany = -1;
    // Records that a base was meant to be given, even if its value is -1. In that case nothing is
    // computed in its place and the base ends as 0.
    bool danyZaklad = true;
    if (interval.m_vydelekZadan) {
        dany = interval.m_vydelek == -1 ? -1 : interval.m_vydelek / 100.0;
    } else if (interval.m_neprit && interval.m_neprit->odkud != 0) {
        // Joins the two stored parts and cuts to hundredths: 150 and 2599 make 15000 + 25 = 15025,
        // which is 150.25.
        dany = n.zapvyd < 0 ? -1 : (qint64(n.zapvyd) * 100 + n.zapdes / 100) / 100.0;
    } else {
        danyZaklad = false;
    }
    // The interval's own relation month has priority. The member is null outside ProcessMonth, so
    // a call from elsewhere may find no relation; the kind is then 0 and the hourly branch
    // applies.
    CBoPomerMes* pomerMes = interval.m_pomerMes ? interval.m_pomerMes : m_pomerMes;
    const CAoPracPomerS* pomer = pomerMes ? pomerMes->GetPomer() : nullptr;
    const quint8 druh = pomer ? pomer->GetDruhKod(obdobi) : 0;
    const bool denni = druh == 6 || druh == 9 || druh == 10;
    double spocteny = -1;
    if (!danyZaklad && pomerMes) {
        if (denni) {
            // The daily base of the month's wage: over its working days for kind 6, over 30
            // days for kinds 9 and 10.
            qint32 dny = 30;
            // Replaces the 30 days by the count that the working time fund reports for the period.
            if (druh == 6)
                pomerMes->GetFondUvazku(obdobi, &dny);
            // The result is in ten-thousandths of a crown, and a negative one means that there is
            // no base.
            const qint64 d =
                GetDenniZakladPomeru(*pomerMes, obdobi, pomerMes->GetPomerUvazku(), dny);
            spocteny = d < 0 ? -1 : d / 10000.0;
        } else {
            // The average hourly earnings of the relation month.
            qint32 plat = 0;
            pomerMes->FindMzdaPlat(false, &plat, obdobi, false);
            spocteny = plat < 0 ? -1 : plat / 100.0;
        }
    }
    // Here -1 means absent, while a base of 0 is a valid value and stops the fallback.
    const double v = dany != -1 ? dany : spocteny != -1 ? spocteny : 0.0;
    // Kinds 6 and 10 return the base itself, rounded to four decimals, with no reduction step
    // applied.
    if (druh == 6 || druh == 10)
        return std::llround(v * 10000) / 10000.0;
    // The daily reduction takes its input in ten-thousandths, and its result is returned without
    // scaling.
    if (druh == 9)
        return double(ComputeRedukovanyDenniZaklad90(obdobi, std::llround(v * 10000)));
    // The hourly reduction works in hundredths both ways: 150.25 goes in as 15025, and its result
    // is divided by 100 to give crowns.
    return ComputeRedukovanaHodSazba(obdobi, static_cast<qint32>(std::llround(v * 100))) / 100.0;
}

// Each maker is stored under the source's own data code, and the factory calls it with the inputs
// of a run, so a source and its store are opened only when that list is asked for.
void RegisterZdrojeNemDavek(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojNemDavky::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojNemDavky>(vstup.sestavy, vstup.param, vstup.definice);
    });
    tovarna.Register(CBoZdrojNemDavky09::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojNemDavky09>(vstup.sestavy, vstup.param, vstup.definice);
    });
}
