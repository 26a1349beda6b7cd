// The per-employee data fixes that the recalculation after a database upgrade runs on each
// employee of the firm, by the version the data set had before the upgrade.

#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/KonverzeMesice.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "payroll/rules/VymZakladStat.h"

#include <QScopeGuard>
#include <functional>
#include <utility>

namespace {

constexpr quint16 kKonvKraceniBez = 5732; // not a reduction code: nothing is deducted
constexpr quint8 kKonvVypocetSrazkaOsr = 135;
constexpr quint16 kKonvTarifF = 102; // the special tariff 'f'
constexpr quint16 kKonvTarif09 = 3072;

bool konvJePlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// Items of every origin count, since only the code is compared; 0 when the code does not occur.
qint64 konvSumaPocjed(const std::list<CBoMzdaS>& polozky, quint16 kod)
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : polozky)
        if (p.kod == kod)
            suma += p.pocjed;
    return suma;
}

} // namespace

// Makes each month before the current one the period in use and calls `krok` for its relations.
// With `od` January and April current, January, February and March are visited; the current month
// is left to the caller.
void CBoMzdyStroj::ProjdiMinuleMesice(
    CAoObdobi od, const std::function<void(CBoPomerMes&, CAoPracPomerS&, const CAoObdobi&)>& krok)
{
    const CBoMesicKontext& kontext = GetKontext();
    const CAoObdobi aktualni = kontext.GetAktualniObdobi();
    // Only the start is moved past months that are not available; from the first available one on,
    // the walk takes every month.
    while (od.IsBefore(aktualni) && !kontext.IsObdobiDostupne(od))
        od.Next();
    // What the walk changes is saved by the step after it, and only what that step names.
    const bool jenNacitat = std::exchange(m_jenNacitat, true);
    // The guard runs on every way out, also when a step throws. It puts back the earlier value of
    // the flag, not simply false, so a caller that had already set it keeps it.
    const auto konec = qScopeGuard([&] {
        ClearMinuleMesice();
        m_jenNacitat = jenNacitat;
    });
    for (CAoObdobi q = od; q.IsBefore(aktualni); q.Next()) {
        SetMinuleObdobi(q, true, 0);
        for (CBoPomerMes& pm : m_minulyMesic.m_pomery) {
            CAoPracPomerS* pomer = pm.GetPomer();
            // A month's relation may have no matching employment record, and the step takes a
            // reference, so such a relation is passed over.
            if (pomer)
                krok(pm, *pomer, q);
        }
    }
}

// Every month from `od` to the current one computed again, the changes of each carried into
// the months after it; only the current month when it lies before `od`.
static void konvPrepocetOd(CBoMzdyStroj& stroj, const CAoObdobi& od)
{
    if (stroj.GetKontext().GetAktualniObdobi().IsBefore(od))
        stroj.ComputeMzda();
    else
        stroj.PrepocetMinulost(nullptr, false, &od);
}

// Replaces a `nempzac` before 1996 by `praczac`: one of 1994 is replaced, one of 1 January 1996
// stays. A relation with bit 0x40 or without a valid date is left alone.
void CBoMzdyStroj::Konverze502()
{
    for (CAoPracPomerS& pomer : m_pomery) {
        if ((pomer.zapoc_trvale & 0x40) != 0 || !konvJePlatne(pomer.nempzac))
            continue;
        if (pomer.nempzac.GetYear() < 1996)
            pomer.nempzac = pomer.praczac;
    }
}

void CBoMzdyStroj::Konverze600()
{
    // Set before the month is looked up, so the employee gets it even when there is no current
    // month.
    m_pracovnik.duchod_vek = qint16(m_pracovnik.GetDuchodVek());
    CBoPracMes* mesic = GetPracMes();
    if (!mesic)
        return;
    // The bits are only added, so other flags of the rate item survive and a second run changes
    // nothing.
    for (CBoPomerMes& pm : mesic->m_pomery)
        if (CBoMzdaS* sazba = pm.GetMzdaSazba())
            sazba->informace |= 0x0100 | 0x0800;
}

void CBoMzdyStroj::Konverze604()
{
    SavePracovnik();
    ProjdiMinuleMesice(GetKontext().GetObdobiOd12(), [](CBoPomerMes& pm, CAoPracPomerS& pomer,
                                                        const CAoObdobi& q) {
        if (!IsEvidovanVObdobi(pomer, q))
            return;
        // The two fields are handed over by reference, so the absence statistics are written
        // straight into the relation's row for that month.
        UpravSumRadek(pomer, GetObdobiKod(q), [&](CAoPomerSumS& radek) {
            pm.GetStatNepritDvojice(radek.mzvd_kratitnh, radek.mzvp_kratitnh, q, false);
        });
    });
    UlozPomeryKonverze(false);
}

void CBoMzdyStroj::Konverze802()
{
    const CBoMesicKontext& kontext = GetKontext();
    for (CAoPracPomerS& pomer : m_pomery) {
        // A relation that already has a practice record is skipped, so running this again adds no
        // second one.
        if (!pomer.praxe.empty())
            continue;
        CAoPomerPraxS praxe;
        praxe.cislo = 0;
        praxe.zamestnavatel = kontext.GetCasovyStav().GetFirmaNazev();
        praxe.pozice = pomer.funkce;
        praxe.praxe_zac = pomer.praczac;
        // The record itself is left open to the far end of 2999; the real end of the relation,
        // when valid, enters only as the limit for the length in days.
        praxe.praxe_kon = InitDatum(2999, 12, 31);
        praxe.vzdel_kod = qint16(m_person.osd_vzdel_kod);
        praxe.kraceni_kod = qint16(kKonvKraceniBez);
        praxe.kratit_vzdel = 0;
        const COleDateTime* limit = konvJePlatne(pomer.prackon) ? &pomer.prackon : nullptr;
        praxe.ComputeDelkaDny(kontext.GetAktualniObdobi(), limit);
        pomer.InsertPraxe(true, praxe);
    }
}

void CBoMzdyStroj::Konverze900Prvni()
{
    for (CAoPracPomerS& pomer : m_pomery) {
        // Codes 50 apart fall together, so 53 becomes 3 and 3 stays 3. This must come before the
        // mapping below, which works from the reduced code.
        pomer.druh = quint8(pomer.druh % 50);
        pomer.druh07 = MapDruhNaDruh09(pomer.druh);
        if (pomer.druh07 == 24)
            pomer.zapoc_mesice |= 0x20;
    }
}

void CBoMzdyStroj::Konverze902()
{
    // Every month of the data is made the period in use once, as stored, before the current
    // month is recoded.
    ProjdiMinuleMesice(GetKontext().GetObdobiDatZacatek(),
                       [](CBoPomerMes&, CAoPracPomerS&, const CAoObdobi&) {});
    const CAoObdobi duben(4, 2009);
    if (m_mesic.GetObdobi().rok >= 2009 && !m_mesic.GetObdobi().IsBefore(duben)) {
        for (CBoPomerMes& pm : m_mesic.m_pomery) {
            CAoPracPomerS* pomer = pm.GetPomer();
            // Only the low byte decides, while the whole value is replaced: 870 is 0x366, its low
            // byte 102, so it becomes 3072.
            if (pomer && (pomer->tarzv_kod & 0xFF) == kKonvTarifF)
                pomer->tarzv_kod = kKonvTarif09;
        }
    }
    ComputeMzda();
}

void CBoMzdyStroj::Konverze806()
{
    // Both the month and the calculation steps are needed; without either nothing is split. The
    // month is not computed again here.
    CBoPracMes* mesic = GetPracMes();
    if (mesic && GetKrokyVypoctu())
        mesic->RozdelitNepritomnosti(*GetKrokyVypoctu(), true);
}

void CBoMzdyStroj::Konverze906()
{
    ProjdiMinuleMesice(CAoObdobi(1, 2009),
                       [](CBoPomerMes& pm, CAoPracPomerS& pomer, const CAoObdobi& q) {
                           if (!IsEvidovanVObdobi(pomer, q))
                               return;
                           // The last base is item 3025 less 3024 plus 3027: 500, 120 and 30 give
                           // 410. The difference is formed in 64 bits and narrowed only at the
                           // end.
                           pomer.SetMesVZ(GetObdobiKod(q), qint32(pm.SumaDanPolozka3016(true)),
                                          qint32(pm.SumaDanPolozka3019(true)),
                                          qint32(konvSumaPocjed(pm.m_vysledky, 3025) -
                                                 konvSumaPocjed(pm.m_vysledky, 3024) +
                                                 konvSumaPocjed(pm.m_vysledky, 3027)));
                       });
    UlozPomeryKonverze(true);
    ComputeMzda();
}

// Clears, in the stored month rows since January 2009, the sums that do not go with the relation's
// two flags, then has the months computed again from the remaining data.
void CBoMzdyStroj::Konverze908()
{
    const CAoObdobi aktualni = GetKontext().GetAktualniObdobi();
    const quint16 doKlic = GetObdobiKod(aktualni);
    for (CAoPracPomerS& pomer : m_pomery) {
        CAoObdobi od(1, 2009);
        if (konvJePlatne(pomer.evidzac)) {
            const CAoObdobi evid(quint8(pomer.evidzac.GetMonth()),
                                 quint16(pomer.evidzac.GetYear()));
            // The later of January 2009 and the registration month is the start: a registration in
            // June 2009 starts at June, one in 2005 at January 2009.
            if (evid.IsAfter(od))
                od = evid;
        }
        const quint16 odKlic = GetObdobiKod(od);
        const bool p40 = pomer.IsPriznak40();
        const bool p80 = pomer.IsPriznak80();
        for (auto& [klic, radek] : pomer.mesRadky) {
            // Both ends are inclusive, so the current month's row is cleared too.
            if (klic < odKlic || klic > doKlic)
                continue;
            // The two groups exclude each other: with the flag the `sumavzakl` and `odvodzakl`
            // fields go to zero, without it the `sumasuper` ones. The second flag makes the same
            // choice for the `zpoj` fields independently.
            if (p40) {
                radek.spoj_sumavzakl = radek.dpoj_sumavzakl = 0;
                radek.spoj_odvodzakl = radek.dpoj_odvodzakl = 0;
            } else {
                radek.spoj_sumasuper = radek.dpoj_sumasuper = 0;
            }
            if (p80) {
                radek.zpoj_sumavzakl = radek.zpoj_odvodzakl = 0;
            } else {
                radek.zpoj_sumasuper = 0;
            }
        }
    }
    // Runs after the clearing, so the new computation does not start from rows that still hold
    // both groups.
    konvPrepocetOd(*this, CAoObdobi(1, 2009));
}

void CBoMzdyStroj::Konverze910()
{
    // With December 2009 current, October, November and December are computed; with September 2009
    // current, only September.
    konvPrepocetOd(*this, CAoObdobi(10, 2009));
}

void CBoMzdyStroj::Konverze1000()
{
    m_pracovnik.duchod_vek = qint16(m_pracovnik.GetDuchodVek());
    // With `duchod_vyp` at 2 the stored `duchod_nar` is kept; otherwise it is overwritten by the
    // computed date.
    if (m_pracovnik.duchod_vyp != 2)
        m_pracovnik.duchod_nar = m_pracovnik.GetDatumDuchodu();

    CBoPracMes* mesic = GetPracMes();
    if (mesic) {
        PrevedZakladStat(*mesic, CAoObdobi(1, 2010), GetVymZakladStat(CAoObdobi(12, 2009)),
                         GetVymZakladStat(mesic->GetObdobi()));
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
        // Both bits of 0x0030 must be set for the rate to be cleared; a deduction with just one of
        // them keeps its rate.
        for (CBoSrazkaS& s : mesic->m_srazky)
            if (slozky.GetVypocet(s.kod) == kKonvVypocetSrazkaOsr &&
                (s.informace & 0x0030) == 0x0030 && s.sazba != 0)
                s.sazba = 0;
    }
    // Comes last, so the month is computed with the converted base and the cleared rates.
    ComputeMzda();
}
