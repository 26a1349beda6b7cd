// The per-employee fixes of the data sets stored before 9.00 and 9.02, when the sickness
// rules of 2009 came in: new codes of the sickness absences, sick pay recoded by the month's
// flags, the premium items moved onto the relations that carry them, and the benefit days of
// each month counted again.

#include "common/CAoPomerSumS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/SaveMzdyRozdil.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/Interval09Rozklad.h"
#include "payroll/engine/KonverzeMesice.h"
#include "payroll/relation/CBoMzdyZapis.h"

#include <algorithm>
#include <initializer_list>
#include <list>
#include <optional>

namespace {

// The month-state flags that say which kind of relation was paid sick pay under the
// compensation codes of the second set (2230-2233, 2707-2713) in that month.
constexpr qint32 kKonv09PriznakA = 0x0002; // an ordinary employment
constexpr qint32 kKonv09PriznakB = 0x0004; // an agreement
constexpr qint32 kKonv09PriznakC = 0x0008; // a salaried employment
constexpr qint32 kKonv09PriznakD = 0x0010; // a remunerated office

bool konv09Jeden(quint16 kod, std::initializer_list<quint16> kody)
{
    return std::find(kody.begin(), kody.end(), kod) != kody.end();
}

bool konv09KodNahradyPN(quint16 kod)
{
    return (kod >= 2030 && kod <= 2033) || (kod >= 2230 && kod <= 2233);
}

bool konv09KodNemoci09(quint16 kod)
{
    return konv09KodNahradyPN(kod) || (kod >= 2300 && kod <= 2306) || kod == 2350;
}

// The sickness code of 2009 that takes the place of an older one; nullopt for other codes.
std::optional<quint16> konv09NovyKodNemoci(quint16 kod)
{
    if (kod >= 2400 && kod <= 2406)
        return quint16(kod - 100);
    if (kod == 2450)
        return quint16(2350);
    return std::nullopt;
}

enum class Konv09Druh
{
    Dohoda,
    Plat,
    Odmena,
    Mzda,
};

Konv09Druh konv09Druh(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    if (pomer.IsDohoda(obdobi))
        return Konv09Druh::Dohoda;
    switch (pomer.GetPlatovyZakon()) {
    case 6:
    case 10:
        return Konv09Druh::Plat;
    case 9:
        return Konv09Druh::Odmena;
    default:
        return Konv09Druh::Mzda;
    }
}

// The code of the kind in the first set, or in the second set when the month's flag of the
// kind is set.
quint16 konv09CilovyKod(Konv09Druh druh, qint32 priznaky, const std::array<quint16, 4>& prvni,
                        const std::array<quint16, 4>& druhy)
{
    const auto vyber = [&](int i, qint32 priznak) {
        return (priznaky & priznak) != 0 ? druhy[size_t(i)] : prvni[size_t(i)];
    };
    switch (druh) {
    case Konv09Druh::Dohoda:
        return vyber(1, kKonv09PriznakB);
    case Konv09Druh::Plat:
        return vyber(2, kKonv09PriznakC);
    case Konv09Druh::Odmena:
        return vyber(3, kKonv09PriznakD);
    case Konv09Druh::Mzda:
        break;
    }
    return vyber(0, kKonv09PriznakA);
}

// Each item of the list that `prekodovat` picks is replaced by a copy under the code `kod`,
// put into the list's order. A copy whose key another item already holds is numbered anew, so
// that nothing is lost.
template <class List, class Pred>
void konv09Prekoduj(List& seznam, quint16 kod, bool precislovat, Pred prekodovat)
{
    std::vector<typename List::value_type> kopie;
    for (auto it = seznam.begin(); it != seznam.end();) {
        if (!prekodovat(*it)) {
            ++it;
            continue;
        }
        typename List::value_type k = *it;
        k.kod = kod;
        if (precislovat)
            k.cislo = 0;
        kopie.push_back(k);
        it = seznam.erase(it);
    }
    for (auto& k : kopie) {
        const auto pozice = InsertMzda(seznam, k);
        if (k.cislo != 0 && !pozice->IsEqualAll(k)) {
            k.cislo = 0;
            InsertMzda(seznam, k);
        }
    }
}

// The sick pay of the relation month under the code its kind of relation and the month's
// flags give, and the balancing items likewise.
void PrekodujNahradyPN(CBoPomerMes& pm, const CAoObdobi& obdobi, qint32 priznaky,
                       const CBoSlozkyStav& slozky)
{
    const CAoPracPomerS* pomer = pm.GetPomer();
    if (!pomer)
        return;
    const Konv09Druh druh = konv09Druh(*pomer, obdobi);
    const quint16 nahrada =
        konv09CilovyKod(druh, priznaky, {2030, 2031, 2032, 2033}, {2230, 2231, 2232, 2233});
    const auto jeNahrada = [&](const CBoMzdaS& p) {
        return konv09KodNahradyPN(p.kod) && p.kod != nahrada &&
               slozky.GetVypocet(p.kod) == Vypocet::INT_NES07_MINZK;
    };
    konv09Prekoduj(pm.m_neprit, nahrada, false, jeNahrada);
    konv09Prekoduj(pm.m_mzdy, nahrada, false, jeNahrada);

    const quint16 vyrovnani =
        konv09CilovyKod(druh, priznaky, {2607, 2609, 2611, 2613}, {2707, 2709, 2711, 2713});
    // Only the items of the first set are recoded; an item of the second set stays. Items of
    // every origin are recoded, so that a month's difference items keep the code of the items
    // they correct.
    const auto jeVyrovnani = [&](const CBoMzdaS& p) {
        return konv09Jeden(p.kod, {2607, 2609, 2611, 2613}) && p.kod != vyrovnani;
    };
    konv09Prekoduj(pm.m_neprit, vyrovnani, true, jeVyrovnani);
    konv09Prekoduj(pm.m_mzdy, vyrovnani, true, jeVyrovnani);
}

void PrekodujNahradyPNMesice(CBoPracMes& mesic, const CBoMesicKontext& kontext)
{
    const CAoObdobi obdobi = mesic.GetObdobi();
    const qint32 priznaky = kontext.GetStavMes().GetHodnoty(obdobi).informace;
    for (CBoPomerMes& pm : mesic.m_pomery)
        PrekodujNahradyPN(pm, obdobi, priznaky, kontext.GetSlozkyStav());
}

// The relation's benefit days of the month q in its month counters, from the month of its
// registration on.
void KonverzeDnuDavek(CBoPomerMes& pm, CAoPracPomerS& pomer, const CAoObdobi& q,
                      const CBoPracMes& mesic)
{
    if (!IsEvidovanVObdobi(pomer, q))
        return;
    const auto dny = [](qint32 n) { return quint8(std::clamp(n, 0, 255)); };
    UpravSumRadek(pomer, GetObdobiKod(q), [&](CAoPomerSumS& radek) {
        radek.rokd_davkynem = dny(pm.GetDnyDavekNemoc(q, &mesic, false));
        radek.rokd_lhutaoch = dny(pm.GetDnyDavekNemoc(q, &mesic, true));
    });
}

// An older sickness absence of the current month as an absence of the 2009 rules: its
// interval is taken from the older-rules engine, removed with all its parts and split again
// under the new code. False when the older engine holds no interval for it.
bool konv09PrevedNemoc(CBoMzdyStroj& stroj, CBoPracMes& mesic, CBoPomerMes& pm, CBoNeprS neprit,
                       quint16 novyKod, COleDateTime& zacatek)
{
    const quint16 cisloPp = pm.GetCisloPomeru();
    CBoInterval* starsi = nullptr;
    if (stroj.GetNeprInterval(starsi, neprit.kod, cisloPp, &neprit, &mesic) != 0 || !starsi ||
        !starsi->IsPripraven() || starsi->m_od.GetStatus() != COleDateTime::valid)
        return false;
    interval09::Stav stav;
    stav.kod = novyKod;
    stav.vypocet = stroj.GetKontext().GetSlozkyStav().GetVypocet(novyKod);
    stav.plzakKod = pm.GetPomer() ? pm.GetPomer()->GetPlatovyZakon() : 0;
    stav.mesic = mesic.GetObdobi();
    stav.od = starsi->m_od;
    stav.minZac = starsi->m_prvniDenCastecny ? starsi->m_minutyPrvniDen : qint16(-1);
    stav.doDne = starsi->m_do;
    stav.minKon = starsi->m_posledniDenCastecny ? starsi->m_minutyPosledniDen : qint16(-1);
    stav.nenavazuje = starsi->m_nenavazuje;
    stav.hlaseniK = starsi->m_hlaseniK;
    if (starsi->m_sazbaZadana) {
        stav.sazbaZadana = true;
        stav.sazba = starsi->m_sazba;
    }
    if (starsi->m_vydelekZadan && starsi->m_vydelek >= 0) {
        // The older engine keeps the earnings in ten-thousandths, the 2009 one in hundredths.
        stav.vydelekZadan = true;
        stav.vydelek = qint32(starsi->m_vydelek / 100);
    }
    stav.osamely = starsi->m_osamely;
    stav.zdroj = quint32(starsi->m_zdroj);
    stav.stredisko = starsi->m_stredisko;
    stav.cinnost = starsi->m_cinnost;
    stav.zakazka = quint32(starsi->m_zakazka);
    zacatek = stav.od;
    stroj.DeleteNeprPomer(cisloPp, neprit.odkud, neprit.kod, neprit.cislo, false, &mesic);
    CBoPomerMes* cil = mesic.FindPomer(cisloPp);
    if (!cil)
        return true;
    interval09::NastavCasDne(stav, *cil);
    interval09::SpoctiMesic(stav, *cil);
    interval09::Rozdel(stav, *cil, mesic);
    return true;
}

// The older sickness absences of the relation month under the codes of 2009.
void konv09PrevedNemoci(CBoMzdyStroj& stroj, CBoPracMes& mesic, quint16 cisloPp)
{
    // An absence that stays as it was is passed from then on, so the walk ends.
    std::vector<std::tuple<quint16, quint8, quint8>> ponechane;
    for (;;) {
        CBoPomerMes* pm = mesic.FindPomer(cisloPp);
        if (!pm)
            return;
        const auto it =
            std::find_if(pm->m_neprit.begin(), pm->m_neprit.end(), [&](const CBoNeprS& n) {
                return n.odkud == 0 && !konv09KodNemoci09(n.kod) && konv09NovyKodNemoci(n.kod) &&
                       std::find(ponechane.begin(), ponechane.end(),
                                 std::tuple(n.kod, n.odkud, n.cislo)) == ponechane.end();
            });
        if (it == pm->m_neprit.end())
            return;
        const CBoNeprS neprit = *it;
        COleDateTime zacatek;
        if (!konv09PrevedNemoc(stroj, mesic, *pm, neprit, *konv09NovyKodNemoci(neprit.kod),
                               zacatek))
            ponechane.emplace_back(neprit.kod, neprit.odkud, neprit.cislo);
    }
}

} // namespace

// The current month's part of the 9.00 fix.
static void Konverze900Mesic(CBoMzdyStroj& stroj, CBoPracMes& mesic)
{
    const CAoObdobi obdobi = mesic.GetObdobi();
    const CAoObdobi leden09(1, 2009);
    // An agreement that takes part in sickness insurance takes part in all its kinds of 2009.
    for (CBoPomerMes& pm : mesic.m_pomery) {
        CAoPracPomerS* pomer = pm.GetPomer();
        if (pomer && pomer->IsDohoda(leden09) && pm.IsUcastSoc(obdobi))
            pomer->zapoc_mucast = quint16((pomer->zapoc_mucast & ~0x0007) | 0x0001);
    }
    if (obdobi.IsBefore(leden09))
        return;

    // The employee's premium items of the social and the health insurance belong to the
    // relation that carries each insurance.
    CBoPracMes::PomerySada soc;
    CBoPracMes::PomerySada zdr;
    mesic.SortPomerySoc(soc);
    mesic.SortPomeryZdr(zdr);
    const auto nositel = [&mesic](const CBoPracMes::PomerySada& sada) -> CBoPomerMes* {
        return sada.empty() ? nullptr : mesic.FindPomer(sada.front().cisloPp);
    };
    CBoPomerMes* nositelSoc = nositel(soc);
    CBoPomerMes* nositelZdr = nositel(zdr);
    for (auto it = mesic.m_dane.begin(); it != mesic.m_dane.end();) {
        if (it->odkud != 0 || !konv09Jeden(it->kod, {3017, 3024, 3026, 3027})) {
            ++it;
            continue;
        }
        CBoPomerMes* cil = it->kod == 3017 ? nositelSoc : it->kod == 3026 ? nositelZdr : nullptr;
        if (cil) {
            CBoMzdaS kopie = *it;
            kopie.cislo = 0;
            InsertMzda(cil->m_vysledky, kopie);
        }
        it = mesic.m_dane.erase(it);
    }

    std::vector<quint16> pomery;
    for (const CBoPomerMes& pm : mesic.m_pomery)
        pomery.push_back(pm.GetCisloPomeru());
    for (const quint16 cisloPp : pomery)
        konv09PrevedNemoci(stroj, mesic, cisloPp);
}

void CBoMzdyStroj::Konverze900()
{
    const CBoMesicKontext& kontext = GetKontext();
    ProjdiMinuleMesice(kontext.GetObdobiDatZacatek(),
                       [this](CBoPomerMes& pm, CAoPracPomerS& pomer, const CAoObdobi& q) {
                           pm.NavazNepritomnosti(q, true, m_minulyMesic, *this);
                           KonverzeDnuDavek(pm, pomer, q, m_minulyMesic);
                       });
    CBoPracMes* mesic = GetPracMes();
    if (!mesic)
        return;
    Konverze900Mesic(*this, *mesic);
    RozdelitNepritomnosti(*mesic);
    ComputeMzda();
}

bool CBoMzdyStroj::NactiMesicZDb(CBoPracMes& cil, const CAoObdobi& obdobi)
{
    if (m_pracovnikId <= 0)
        return false;
    return LoadPracMes(cil, obdobi);
}

void CBoMzdyStroj::UlozRozdilyPomeru(const CBoPracMes& zmeneny, const CBoPracMes& puvodni,
                                     quint16 obdobiKod)
{
    for (const CBoPomerMes& pm : zmeneny.m_pomery) {
        const CBoPomerMes* stary = puvodni.FindPomer(pm.GetCisloPomeru());
        if (stary && !pm.IsEqual(*stary))
            pm.ZapisRozdily(*stary, obdobiKod, 0, this);
    }
}

void CBoMzdyStroj::Konverze902Prvni()
{
    const CBoMesicKontext& kontext = GetKontext();
    ClearMinuleMesice();
    ClearCache();
    const CAoObdobi aktualni = kontext.GetAktualniObdobi();
    for (CAoObdobi q(1, 2009); q.IsBefore(aktualni); q.Next()) {
        CBoPracMes prace(q);
        if (NactiMesicZDb(prace, q)) {
            const CBoPracMes puvodni = prace;
            PrekodujNahradyPNMesice(prace, kontext);
            UlozRozdilyPomeru(prace, puvodni, GetObdobiKod(q));
        }
        ClearMinuleMesice();
        ClearCache();
    }
    if (CBoPracMes* mesic = GetPracMes())
        PrekodujNahradyPNMesice(*mesic, kontext);
}

// ---- the accounted insurance bases rebuilt from January 2009 ----

namespace {

bool zuctKodZakladu(quint16 kod)
{
    return kod >= 6015 && kod <= 6019;
}

std::list<CBoMzdaS> zuctPolozky(const std::list<CBoMzdaS>& seznam)
{
    std::list<CBoMzdaS> vybrane;
    for (const CBoMzdaS& p : seznam)
        if (zuctKodZakladu(p.kod))
            vybrane.push_back(p);
    return vybrane;
}

const std::list<CBoMzdaS>& zuctPrazdne()
{
    static const std::list<CBoMzdaS> prazdne;
    return prazdne;
}

// Removes the accounted-base items of origin `mesic` (every origin 1-12 for another value)
// from the month's lists.
void OdeberRozdilyZakladu(CBoPracMes& cil, quint8 mesic)
{
    const bool vse = mesic < 1 || mesic > 12;
    const auto odebrat = [&](const CBoMzdaS& p) {
        return zuctKodZakladu(p.kod) && (vse ? (p.odkud >= 1 && p.odkud <= 12) : p.odkud == mesic);
    };
    cil.m_zarazeni.remove_if(odebrat);
    for (CBoPomerMes& pm : cil.m_pomery)
        pm.m_polozky.remove_if(odebrat);
}

} // namespace

void CBoMzdyStroj::UlozZmenyZakladu(const CBoPracMes& nova, const CBoPracMes& stara,
                                    quint16 obdobiKod)
{
    const CBoMesicKontext* kontext = FindKontext();
    CBoMzdyZapis dane(m_pracovnikId, obdobiKod, 0, std::nullopt, nullptr, kontext);
    SaveMzdyRozdil(zuctPolozky(nova.m_zarazeni), zuctPolozky(stara.m_zarazeni), dane);
    for (const CBoPomerMes& pm : nova.m_pomery) {
        const CBoPomerMes* stary = stara.FindPomer(pm.GetCisloPomeru());
        CBoMzdyZapis zapis(m_pracovnikId, obdobiKod, 0, pm.GetCisloPomeru(), nullptr, kontext);
        SaveMzdyRozdil(zuctPolozky(pm.m_polozky),
                       stary ? zuctPolozky(stary->m_polozky) : zuctPrazdne(), zapis);
    }
}

void CBoMzdyStroj::PridejRozdilyZakladu(const CBoPracMes& nova, const CBoPracMes& stara,
                                        quint8 mesic, CBoPracMes& cil)
{
    const CBoMesicKontext* kontext = FindKontext();
    CBoMzdyZapis dane(m_pracovnikId, 0, mesic, std::nullopt, &cil.m_zarazeni, kontext);
    SaveMzdyRozdil(zuctPolozky(nova.m_zarazeni), zuctPolozky(stara.m_zarazeni), dane);
    for (const CBoPomerMes& pm : nova.m_pomery) {
        CBoPomerMes* cilovy = cil.FindPomer(pm.GetCisloPomeru());
        if (!cilovy)
            continue;
        const CBoPomerMes* stary = stara.FindPomer(pm.GetCisloPomeru());
        CBoMzdyZapis zapis(m_pracovnikId, 0, mesic, pm.GetCisloPomeru(), &cilovy->m_polozky,
                           kontext);
        SaveMzdyRozdil(zuctPolozky(pm.m_polozky),
                       stary ? zuctPolozky(stary->m_polozky) : zuctPrazdne(), zapis);
    }
}

void CBoMzdyStroj::ObnovZuctovaneZaklady()
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !m_otevren || m_pracovnikId <= 0)
        return;
    const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
    const CAoObdobi aktualni = m_mesic.GetObdobi();
    CAoObdobi p(1, 2009);
    while (p.IsBefore(aktualni) && !kontext->IsObdobiDostupne(p))
        p.Next();
    // What is written to a month's rows goes into the month kept by the engine as well, so
    // that the later walks read the month as the data set now holds it.
    const auto zapsano = [this](const CAoObdobi& obdobi, const CBoPracMes& mesic) {
        if (CBoPracMes* ulozeny = FindCacheMes(obdobi))
            *ulozeny = mesic;
    };
    for (; p.IsBefore(aktualni); p.Next()) {
        CBoPracMes s(p);
        if (!LoadPracMes(s, p))
            continue;
        CBoPracMes n = s;
        n.NastavZuctZaklady(slozky, false);
        UlozZmenyZakladu(n, s, GetObdobiKod(p));
        zapsano(p, n);
        s = n;
        CAoObdobi konec = p.GetPlusMesice(12);
        if (!konec.IsBefore(aktualni))
            konec = aktualni;
        for (CAoObdobi r = p.GetNext(); !r.IsAfter(konec); r.Next()) {
            CBoPracMes l(r);
            if (r == aktualni) {
                // The current month as it computes now, after the earlier months' rewrites.
                if (PrepocitatMesic(m_mesic) != 0)
                    continue;
                l = m_mesic;
            } else if (!LoadPracMes(l, r)) {
                continue;
            }
            CBoPracMes w = l;
            ZapoctiRozdily(n, w, false);
            n.NastavZuctZaklady(slozky, true);
            OdeberRozdilyZakladu(w, p.mesic);
            PridejRozdilyZakladu(n, s, p.mesic, w);
            s = n;
            UlozZmenyZakladu(w, l, GetObdobiKod(r));
            if (!(r == aktualni))
                zapsano(r, w);
        }
    }
}
