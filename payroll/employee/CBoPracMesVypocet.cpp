/*
 * Runs the computation of an employee month by calling the steps of CBoMzdyStrojKroky in a fixed
 * order. ComputeMzda prepares the month, makes a pass with ComputePruchod, searches for a gross
 * wage if a relation asks for a given net one, and then closes, deducts and stores. ComputePruchod
 * goes through the relations and carries its findings back in the request object. A past month
 * skips several preparations as well as the advances and deductions. RozdelitNepritomnosti, when
 * asked to recompute, and PrepareZalohy change items first and then run ComputeMzda.
 */
#include "common/CAoPracPomerS.h"
#include "payroll/absence/KodyNepritomnosti.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <algorithm>

namespace {

// Below this state code the payroll engine has no ready employee.
constexpr qint32 kVypocetStavStrojePripraven = 50;
// The relation state of a month in which the employee has no relation that has begun.
constexpr qint8 kVypocetZadnyPomer = -2;
// A foster parent's relation (remuneration-law code), whose second health base counts.
constexpr quint16 kVypocetPestounZakon = 7;

bool vypocetPlatnyPomer(const CBoPomerMes& pomer, const CAoObdobi& obdobi)
{
    // A relation month without a record counts as not valid, as does a negative state for the
    // period.
    return pomer.GetPomer() && pomer.GetPomer()->GetStavObdobi(obdobi) >= 0;
}

bool vypocetPestoun(const CBoPomerMes& pomer)
{
    return pomer.GetPomer() && pomer.GetPomer()->GetPlatovyZakon() == kVypocetPestounZakon;
}

// Hundredths to whole units, half away from zero.
qint32 vypocetNaCelych(qint32 setiny)
{
    // The sum is formed in 64 bits because adding 50 to a value near the 32-bit limit would
    // overflow. 150 gives 2, 149 gives 1 and -150 gives -2.
    const qint64 zaokrouhleno =
        setiny >= 0 ? (qint64(setiny) + 50) / 100 : (qint64(setiny) - 50) / 100;
    return static_cast<qint32>(zaokrouhleno);
}

} // namespace

qint64 CBoMzdyStrojKroky::GetMesicSoucty(const CBoPracMes& mesic, bool vse, CBoMesicSoucty& soucty)
{
    return mesic.ComputeMesicSoucty(0, soucty, vse);
}

qint32 CBoPracMes::ComputeMzda(CBoMzdyStrojKroky& kroky, qint32 tichy)
{
    // Reset before any early return, so that the result of an earlier search cannot be taken for
    // this run's.
    m_hledaniHrube = CBoHledaniHrube{};
    if (IsSouhrnny())
        return 0;
    const qint32 stavStroje = kroky.GetStavStroje();
    // An engine that is not ready returns its own state code; 0 stands for a finished run, and
    // also for a summary month or a read-only engine, where nothing is stored.
    if (stavStroje < kVypocetStavStrojePripraven)
        return stavStroje;

    const CAoObdobi aktualni = kroky.GetAktualniObdobi();
    const bool minuly = IsMinulyMesic(*this, aktualni);
    if (!minuly)
        kroky.PrepareUcastPomeru(*this);
    if (tichy == 0)
        kroky.PrepareNepritomnosti(*this, minuly);
    kroky.PrepareDnyPomeru(*this, minuly);
    // In read-only use the participation, absences and days are prepared, but the month is neither
    // computed nor stored.
    if (kroky.IsJenProCteni())
        return 0;

    kroky.PrepareMesic(*this, tichy);
    // A month without a begun relation is created and stored at once and loses its social and
    // health items; the run then goes on as for other months.
    if (kroky.GetStavPomeruObdobi(*this) == kVypocetZadnyPomer) {
        kroky.CreateMesic(*this, tichy);
        kroky.StoreMesic(*this, tichy);
        kroky.DropSocPolozky(*this, tichy);
        kroky.DropZdrPolozky(*this, tichy);
    }
    // Years before the current one do not get their tax items prepared again: in February, last
    // December is left out while January is included.
    if (m_obdobi.GetRok() >= aktualni.GetRok()) {
        // Early in the year the previous year's record may still be empty; it goes.
        if (aktualni.GetMesic() >= 1 && aktualni.GetMesic() <= 3)
            kroky.DropPrazdnyRokMinuly();
        kroky.PrepareDanPolozky(*this, minuly);
    }
    if (!minuly)
        PreparePomery(kroky);

    // The request starts without a target relation. The first pass fills in pomer and druhCile if
    // a relation asks for a net wage, and returns that net wage.
    CBoPozadavekPruchodu pozadavek;
    pozadavek.statniPojistenec = kroky.GetZdrStatZaklad(*this);
    pozadavek.tichy = tichy;
    const qint32 cil = ComputePruchod(kroky, pozadavek);
    if (pozadavek.pomer && cil > 0) {
        const qint32 cista0 = GetCistaMzda(kroky, pozadavek.druhCile);
        // The search runs only when the first pass falls short: a target of 25000 with a net of
        // 23800 starts it, while a net of 25200 leaves the month as computed.
        if (cista0 < cil)
            m_hledaniHrube = ComputeHrubaZCiste(kroky, pozadavek, cil, cista0);
    }

    kroky.CompletePomery(*this, minuly);
    kroky.CompleteMesic(*this, tichy);
    // The numbers in the names are not the order: step 2 runs before step 1, and step 3 after
    // both.
    ComputePomeryKrok2(kroky);
    ComputePomeryKrok1(kroky);
    ComputePomeryKrok3(kroky);
    ComputeHlaseniZP(kroky, tichy);

    // The same chain as in ComputeZalohySrazky: advances, totals, SRAZKY_SRAZKAOSR items, then the
    // other deductions from what remains. The amount available comes from the first totals, the
    // income base from the second.
    if (!minuly) {
        kroky.ComputeZalohy(*this);
        CBoMesicSoucty vlastni;
        CBoMesicSoucty vsechny;
        const qint64 vysledek = kroky.GetMesicSoucty(*this, false, vlastni);
        kroky.GetMesicSoucty(*this, true, vsechny);
        const qint64 zakladPrijmu = vsechny.GetZakladPrijmu();
        const qint64 zbyva = kroky.ComputeSrazkyOsr(*this, vysledek, zakladPrijmu);
        kroky.ComputeSrazky(*this, zbyva, zakladPrijmu, vysledek, vlastni.hruba, vlastni.cista,
                            vlastni.davky, vlastni.nahrady);
    }
    // Stored last, so that the amounts written by the steps above are included.
    kroky.StoreMesic(*this, tichy);
    return 0;
}

qint32 CBoPracMes::ComputePruchod(CBoMzdyStrojKroky& kroky, CBoPozadavekPruchodu& pozadavek)
{
    const bool minuly = IsMinulyMesic(*this, kroky.GetAktualniObdobi());
    const CAoPasmoRoku pasmo = GetPasmoRoku(m_obdobi.GetRok());
    const bool pred2009 = pasmo != CAoPasmoRoku::Od2009;
    // The starting value is kept apart because the second health base below begins from it, while
    // the field of the request is what the relation steps receive.
    const qint32 statniNaZacatku = pozadavek.statniPojistenec;

    qint32 vysledek = 0;
    CBoPomerMes* minZakladPomer = nullptr;
    qint32 minZakladStatni = 0;
    CBoPomerMes* socPomer = nullptr;
    CBoPomerMes* zdrPomer = nullptr;
    for (CBoPomerMes& pomer : m_pomery) {
        if (!minuly) {
            // The employer-contribution items are formed anew by the pass.
            for (const quint16 kod : {quint16(3000), quint16(3001), quint16(3002)})
                pomer.ZrusMzdu(kod, 0);
        }
        // During a search only the target relation is computed with the trial gross wage; the
        // others go through the ordinary branch.
        if (pozadavek.pomer && pomer.GetPomer() == pozadavek.pomer) {
            quint8 druh = pozadavek.druhCile;
            vysledek = kroky.ComputePomer(pomer, *this, pozadavek.zkusebniHruba, druh,
                                          pozadavek.statniPojistenec, pozadavek.tichy);
        } else {
            quint8 druh = 0;
            const qint32 cilPomeru = kroky.ComputePomer(
                pomer, *this, 0, druh, pozadavek.statniPojistenec, pozadavek.tichy);
            // The first relation with a positive target and a record becomes the target; later
            // ones are computed, but their targets are ignored.
            if (cilPomeru > 0 && !pozadavek.pomer && pomer.GetPomer()) {
                pozadavek.pomer = pomer.GetPomer();
                pozadavek.druhCile = druh;
                vysledek = cilPomeru;
            }
        }
        if (vypocetPlatnyPomer(pomer, m_obdobi)) {
            const bool zdr = kroky.IsUcastZdr(pomer);
            // The first valid relation subject to the minimum health base is the one that gets the
            // top-up. The value of statniPojistenec is noted right after its step, for use when
            // its base is formed again.
            if (!minZakladPomer && zdr && kroky.IsMinZP(pomer, minuly)) {
                minZakladPomer = &pomer;
                minZakladStatni = pozadavek.statniPojistenec;
            }
            if (!socPomer && kroky.IsUcastSoc(pomer, m_obdobi))
                socPomer = &pomer;
            if (!zdrPomer && zdr)
                zdrPomer = &pomer;
        }
    }

    // Before 2009 the shares are set to zero, the year's step runs for each relation, and the
    // contribution items are formed before their sums are read below.
    if (pred2009) {
        for (CBoPomerMes& pomer : m_pomery) {
            kroky.SetPodilSoc2008(pomer, m_obdobi, 0, 0, 0);
            if (pasmo == CAoPasmoRoku::Rok2008)
                kroky.Krok2008(pomer, *this);
            else
                kroky.KrokStary(pomer, *this);
        }
        kroky.ComputePolozka3002(*this);
        kroky.ComputePolozka3001(*this);
        kroky.ComputePolozka3000(*this);
        kroky.CreateMesic(*this, pozadavek.tichy);
    }

    qint64 suma3002 = 0;
    qint64 suma3000 = 0;
    qint64 suma3001 = 0;
    // The sums stay zero unless the year's rules make contributions taxable, and a negative sum
    // counts as zero.
    if (GetPravidlaVypoctuMesice(m_obdobi.GetRok()).zdanitelnePrispevky) {
        suma3002 = std::max<qint64>(kroky.SumaPolozky3002(*this), 0);
        suma3000 = std::max<qint64>(kroky.SumaPolozky3000(*this), 0);
        suma3001 = std::max<qint64>(kroky.SumaPolozky3001(*this), 0);
    }
    if (!pred2009) {
        kroky.ComputePolozka3002(*this);
        kroky.ComputePolozka3001(*this);
        kroky.ComputePolozka3000(*this);
    } else {
        // The sums go whole to the first participating relation, one for social and one for health
        // insurance, and are not divided among several.
        if (socPomer)
            kroky.SetPodilSoc2008(*socPomer, m_obdobi, suma3000, suma3001, suma3002);
        if (zdrPomer)
            kroky.SetPodilZdr2008(*zdrPomer, m_obdobi, suma3000, suma3001, suma3002);
    }

    // The relations' health bases of the older rules; a foster parent's relation counts its
    // second base in the second sum.
    qint64 sumaZdr = 0;
    qint64 sumaZdrDruha = 0;
    qint32 statniKopie = statniNaZacatku;
    if (pasmo == CAoPasmoRoku::Rok2008) {
        for (CBoPomerMes& pomer : m_pomery) {
            const qint64 a = kroky.GetZdrZaklad2008A(pomer, *this);
            const qint64 b = kroky.GetZdrZaklad2008B(pomer, *this);
            sumaZdr += a;
            // For a foster parent's relation with bases 10000 and 6000 the second sum grows by
            // 6000; for another relation it would grow by 10000.
            sumaZdrDruha += vypocetPestoun(pomer) ? b : a;
        }
    } else if (pasmo == CAoPasmoRoku::Do2007) {
        for (CBoPomerMes& pomer : m_pomery) {
            const qint64 a = kroky.GetZdrZakladA(pomer, *this, pozadavek.statniPojistenec, 0);
            const qint64 b = kroky.GetZdrZakladB(pomer, *this, statniKopie, 0);
            sumaZdr += a;
            sumaZdrDruha += vypocetPestoun(pomer) ? b : a;
        }
    }

    kroky.PrepareMesic(*this, pozadavek.tichy);
    kroky.ComputePojisteniPomeru(*this);
    kroky.PrepareZarazeniZiv(*this);
    kroky.PrepareZarazeniPenz(*this);
    // The top-up is measured against the second sum, which is zero from 2009 on because the loops
    // above do not run.
    const qint64 dorovnani = kroky.GetZbyvaMinZaklad(*this, sumaZdrDruha);

    if (pred2009) {
        for (CBoPomerMes& pomer : m_pomery) {
            // Only this relation has its base formed again with the top-up, so it is not counted
            // once per relation. The step after it runs for all of them.
            if (&pomer == minZakladPomer)
                kroky.GetZdrZakladA(pomer, *this, minZakladStatni, dorovnani);
            kroky.KrokStary(pomer, *this);
        }
    }
    kroky.ComputeDan(*this, dorovnani);
    // Zero when no relation asked for a net wage; ComputeMzda then makes no search.
    return vysledek;
}

void CBoPracMes::PreparePomery(CBoMzdyStrojKroky& kroky)
{
    const bool minuly = IsMinulyMesic(*this, kroky.GetAktualniObdobi());
    for (CBoPomerMes& pomer : m_pomery)
        kroky.PrepareKrok(pomer, m_obdobi, minuly, *this);
}

void CBoPracMes::ComputePomeryKrok1(CBoMzdyStrojKroky& kroky)
{
    const bool minuly = IsMinulyMesic(*this, kroky.GetAktualniObdobi());
    for (CBoPomerMes& pomer : m_pomery)
        kroky.CompleteKrok1(pomer, m_obdobi, minuly, *this);
}

void CBoPracMes::ComputePomeryKrok2(CBoMzdyStrojKroky& kroky)
{
    const bool minuly = IsMinulyMesic(*this, kroky.GetAktualniObdobi());
    for (CBoPomerMes& pomer : m_pomery)
        kroky.CompleteKrok2(pomer, m_obdobi, minuly, *this);
}

void CBoPracMes::ComputePomeryKrok3(CBoMzdyStrojKroky& kroky)
{
    const bool minuly = IsMinulyMesic(*this, kroky.GetAktualniObdobi());
    for (CBoPomerMes& pomer : m_pomery)
        kroky.CompleteKrok3(pomer, m_obdobi, minuly, *this);
}

void CBoPracMes::ComputeHlaseniZP(CBoMzdyStrojKroky& kroky, qint32 tichy)
{
    const bool minuly = IsMinulyMesic(*this, kroky.GetAktualniObdobi());
    // The begin and end steps enclose the relations and run even when the month has none.
    kroky.BeginHlaseniZP(*this);
    for (CBoPomerMes& pomer : m_pomery)
        kroky.ComputeHlaseniZP(pomer, m_obdobi, minuly, *this);
    kroky.EndHlaseniZP(*this, tichy);
}

void CBoPracMes::RozdelitNepritomnosti(CBoMzdyStrojKroky& kroky, bool prepocitat)
{
    if (IsSouhrnny())
        return;
    for (CBoPomerMes& pomer : m_pomery) {
        auto& neprit = pomer.m_neprit;
        std::size_t hotovo = 0;
        auto it = neprit.begin();
        while (it != neprit.end()) {
            // Only the month's own absences are split; those from elsewhere are passed over and
            // not counted in hotovo.
            if (it->odkud != 0) {
                ++it;
                continue;
            }
            kroky.RozdelNepritomnost(pomer, *it, IsNahradaNeboDavka09(it->kod), *this);
            ++hotovo;
            // The split may change the list: find the item again as the n-th own item.
            std::size_t vlastni = 0;
            // After the first split hotovo is 1 and the search stops at the first own item; the
            // loop then moves past it. Own items that the split puts behind it are visited in
            // turn.
            it = std::find_if(neprit.begin(), neprit.end(), [&vlastni, hotovo](const CBoNeprS& n) {
                return n.odkud == 0 && ++vlastni == hotovo;
            });
            // If the split left fewer own items than were handled, the search ends at the end of
            // the list, which must not be stepped past.
            if (it != neprit.end())
                ++it;
        }
    }
    if (prepocitat)
        ComputeMzda(kroky, 0);
}

void CBoPracMes::PrepareZalohy(CBoMzdyStrojKroky& kroky)
{
    for (CBoSrazkaS& zaloha : m_zalohy) {
        if (zaloha.odkud != 0)
            break;
        // Turns the payable amount in pocjed, held in hundredths, into whole units: 150050 gives
        // 1501. It must be done before ComputeMzda, so that the month is computed with the
        // advances in place.
        if (zaloha.kod == 4000 || zaloha.kod == 4001)
            zaloha.hodnota = vypocetNaCelych(zaloha.pocjed);
    }
    ComputeMzda(kroky, 0);
}
