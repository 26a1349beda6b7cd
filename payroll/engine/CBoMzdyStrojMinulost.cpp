// Past months of the open employee: the cache of earlier months read from the data set, the
// three months of a selected past period, the carry of changes made there into the current
// month as correction items, and the recalculation walks over past months.

#include "common/CAoObdobiInline.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/MesicPracovnikaBezRadku.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/UlozenyMesic.h"
#include "payroll/rules/KorekcePolozek.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The month whose period a recalculation walk left in use, to be restored at its end.
CAoObdobi minulostObdobiVUziti(const CBoCasovyStav& stav)
{
    return stav.GetMinuleObdobi().rok ? stav.GetMinuleObdobi() : stav.GetAktualni();
}

// From the period forward over the months before the current one that cannot be selected.
CAoObdobi minulostPrvniDostupne(const CBoCasovyStav& stav, CAoObdobi obdobi)
{
    while (obdobi.IsBefore(stav.GetAktualni()) && !stav.IsObdobiDostupne(obdobi))
        obdobi.Next();
    return obdobi;
}

// The participation lists of `zdroj` taken by `cil`, a copy of it whose list inputs have not
// moved since: each entry bound to the relation month of `cil` in the same place. False, with
// nothing taken, when the relation months do not pair up.
bool minulostPrevzitUcasti(CBoPracMes& cil, const CBoPracMes& zdroj)
{
    if (cil.m_pomery.size() != zdroj.m_pomery.size())
        return false;
    std::vector<std::pair<const CBoPomerMes*, CBoPomerMes*>> vazby;
    vazby.reserve(cil.m_pomery.size());
    auto it = cil.m_pomery.begin();
    for (const CBoPomerMes& pomerMes : zdroj.m_pomery)
        vazby.emplace_back(&pomerMes, &*it++);
    const auto prevazat = [&vazby](CBoPracMes::Ucasti& seznam) {
        for (CBoUcastPomeru& ucast : seznam) {
            const auto vazba = std::find_if(vazby.begin(), vazby.end(), [&ucast](const auto& v) {
                return v.first == ucast.pomerMes;
            });
            ucast.pomerMes = vazba == vazby.end() ? nullptr : vazba->second;
        }
    };
    cil.m_ucast2008Seznam1 = zdroj.m_ucast2008Seznam1;
    cil.m_ucast2008Seznam2 = zdroj.m_ucast2008Seznam2;
    cil.m_ucast2008Seznam3 = zdroj.m_ucast2008Seznam3;
    cil.m_ucastSoc = zdroj.m_ucastSoc;
    cil.m_ucastZdr = zdroj.m_ucastZdr;
    prevazat(cil.m_ucastSoc);
    prevazat(cil.m_ucastZdr);
    return true;
}

// The clerk's own deductions of `zmeneny` (a past month as changed) that are new against
// `puvodni` (as it was) or changed in what he typed (the amount the month computed aside),
// and that `cil` (the current month) does not hold yet; the amount to pay out is none of them.
CBoPracMes::Srazky minulostNoveSrazky(const CBoPracMes& zmeneny, const CBoPracMes& puvodni,
                                      const CBoPracMes& cil)
{
    constexpr quint16 kVyplata = 5099;
    const auto najdi = [](const CBoPracMes::Srazky& seznam,
                          const CBoSrazkaS& klic) -> const CBoSrazkaS* {
        for (const CBoSrazkaS& s : seznam)
            if (s.odkud == 0 && s.kod == klic.kod && s.cislo == klic.cislo)
                return &s;
        return nullptr;
    };
    CBoPracMes::Srazky nove;
    for (const CBoSrazkaS& srazka : zmeneny.m_srazky) {
        if (srazka.odkud != 0 || srazka.kod == kVyplata || najdi(cil.m_srazky, srazka))
            continue;
        if (const CBoSrazkaS* stara = najdi(puvodni.m_srazky, srazka)) {
            CBoSrazkaS zadana = *stara;
            zadana.hodnota = srazka.hodnota;
            if (zadana.IsEqualAll(srazka))
                continue;
        }
        nove.push_back(srazka);
    }
    return nove;
}

void minulostOznam(CDaoProgress* progress, const CAoObdobi& obdobi)
{
    if (!progress)
        return;
    progress->SetMessage(obdobi.FormatNazevMesice(1, 1));
    progress->StepIt();
}

} // namespace

CBoPracMes* CBoMzdyStroj::FindCacheMes(const CAoObdobi& obdobi)
{
    const auto it = m_cache.find(GetObdobiKod(obdobi));
    return it == m_cache.end() ? nullptr : &it->second;
}

CBoPracMes& CBoMzdyStroj::CreateCacheMes(const CAoObdobi& obdobi, qint32 souhrnny)
{
    // A new entry is made as the empty month at once; one already there is emptied so.
    auto [it, novy] = m_cache.try_emplace(GetObdobiKod(obdobi), obdobi, souhrnny);
    CBoPracMes& mesic = it->second;
    if (!novy)
        mesic = CBoPracMes(obdobi, souhrnny);
    mesic.SetStroj(this);
    return mesic;
}

// Whether the open employee's kept months are prepared: read narrowed, a month holds its
// employee items alone, as the current month does, since its sources read nothing that the
// preparation would make; read for its items alone, it holds them unprepared.
static bool minulostPripravovat(const CBoMzdyStroj& stroj)
{
    return !stroj.IsZuzeneOtevreni() && !stroj.IsJenPolozkyMesicu();
}

// Reads the month into a new cache entry: one relation month per relation of the employee,
// the stored items of an employee that is in the data set, the relation months prepared.
// Without any relation the entry is dropped again unless `ponechat`. The participation lists
// are not built here: of a kept month nothing reads them (the months built from it are
// copies, which build their own, and the months after it take over its relation months'
// absences and items alone), so they are built only when NactiCacheMes is asked for it.
// Of an employee open for writing, a month known to hold no stored row (`radky`) has his user
// indicators alone read, which is all that its loads would leave.
static bool minulostNacti(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, bool ponechat,
                          RadkyMesice radky)
{
    CBoPracMes& mesic = stroj.CreateCacheMes(obdobi, 0);
    stroj.CreatePomerMesice(mesic);
    if (mesic.m_pomery.empty() && !ponechat) {
        stroj.m_cache.erase(GetObdobiKod(obdobi));
        return false;
    }
    if (stroj.m_pracovnikId > 0 && stroj.FindKontext() && stroj.GetKontext().GetData()) {
        if (radky == RadkyMesice::Zjistit && !stroj.IsJenProCteni())
            radky = RadkyMinulychMesicu(stroj, obdobi, obdobi);
        if (radky == RadkyMesice::Zadne && !stroj.IsJenProCteni())
            stroj.LoadUUMesic(GetObdobiKod(obdobi));
        else
            stroj.LoadMesData(mesic, GetObdobiKod(obdobi));
    }
    if (minulostPripravovat(stroj))
        stroj.PripravPomeryMes(mesic, true);
    return true;
}

// The cache entry of a past month, read (with the months after it) when it is not there yet;
// null for a month that cannot be had.
static CBoPracMes* minulostMesic(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, RadkyMesice radky)
{
    // Only a month between the first period of the data and the current period is read.
    if (!stroj.FindCasovyStav() || stroj.GetDruhObdobi(obdobi) == 0)
        return nullptr;
    const CAoObdobi aktualni = stroj.GetKontext().GetAktualniObdobi();
    if (CBoPracMes* ulozeny = stroj.FindCacheMes(obdobi))
        return ulozeny;
    if (!minulostNacti(stroj, obdobi, false, radky))
        return nullptr;
    // The months after it up to the current period are read in the same pass.
    for (CAoObdobi dalsi = obdobi.GetNext(); dalsi.IsBefore(aktualni) && !stroj.FindCacheMes(dalsi);
         dalsi.Next())
        minulostNacti(stroj, dalsi, true, RadkyMesice::Zjistit);
    return stroj.FindCacheMes(obdobi);
}

CBoPracMes* UlozenyMesic(CBoMzdyStroj& stroj, const CAoObdobi& obdobi)
{
    return minulostMesic(stroj, obdobi, RadkyMesice::Zjistit);
}

CBoPracMes* UlozenyMesic(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, RadkyMesice radky)
{
    return minulostMesic(stroj, obdobi, radky);
}

RadkyMesice RadkyMinulychMesicu(CBoMzdyStroj& stroj, const CAoObdobi& od, const CAoObdobi& po)
{
    // The reading walks are left to their rows read ahead, which tell the loads of a table
    // without rows at once (the narrowed opens and those for the items alone are theirs).
    CDaoZulpasDataPrihlaseni* data =
        stroj.FindKontext() ? stroj.GetKontext().GetData<CDaoZulpasDataPrihlaseni>() : nullptr;
    if (!data || stroj.IsJenProCteni() || stroj.m_pracovnikId <= 0 || !IsObdobiVKodu(od) ||
        !IsObdobiVKodu(po))
        return RadkyMesice::Zjistit;
    // Months that are not read at all (before the first period of the data, or none of a
    // past month) are not asked about either.
    if (!stroj.FindCasovyStav() || stroj.GetDruhObdobi(od) == 0 || stroj.GetDruhObdobi(po) == 0)
        return RadkyMesice::Zjistit;
    // A relation month record is stored with every month computed: such a month holds rows,
    // and asking first would only add a statement to its loads.
    const quint16 prvni = GetObdobiKod(od);
    const quint16 posledni = GetObdobiKod(po);
    for (const CAoPracPomerS& pomer : stroj.m_pomery) {
        const auto zaznam = pomer.mesRadky.lower_bound(prvni);
        if (zaznam != pomer.mesRadky.end() && !pomer.mesRadky.key_comp()(posledni, zaznam->first))
            return RadkyMesice::Zjistit;
    }
    return MesicePracovnikaBezRadku(*data, stroj.GetKontext().GetFirmaId(), stroj.m_pracovnikId,
                                    prvni, posledni)
               ? RadkyMesice::Zadne
               : RadkyMesice::Cist;
}

const CBoPracMes* CBoMzdyStroj::NactiCacheMes(const CAoObdobi& obdobi)
{
    CBoPracMes* mesic = minulostMesic(*this, obdobi, RadkyMesice::Zjistit);
    // The month's participation lists of its year, as its relations decide them now.
    if (mesic && minulostPripravovat(*this)) {
        CBoPomerMesRozhodnutiPomeru rozhodnuti;
        mesic->PrepareUcastSeznamy(0, rozhodnuti);
    }
    return mesic;
}

bool CBoMzdyStroj::LoadPracMes(CBoPracMes& cil, const CAoObdobi& obdobi)
{
    const CBoPracMes* mesic = minulostMesic(*this, obdobi, RadkyMesice::Zjistit);
    if (!mesic)
        return false;
    cil = *mesic;
    return true;
}

// Adds to `prace` what the months after `obdobi` changed in it (up to the current month, at
// most twelve of them) and prepares it unless told not to; the last of those months, null for
// none. The later months are only read here, straight from the cache: a copy of each month
// (all its relations and items) would cost more than adding its changes.
static const CBoPracMes* minulostPozdejsi(CBoMzdyStroj& stroj, CBoPracMes& prace,
                                          const CAoObdobi& obdobi, bool pripravit = true)
{
    const CBoPracMes* posledni = nullptr;
    if (const CBoCasovyStav* stav = stroj.FindCasovyStav()) {
        const CAoObdobi aktualni = stroj.GetKontext().GetAktualniObdobi();
        const CAoObdobi zacatek = stav->GetObdobiDatZacatek();
        for (CAoObdobi dalsi = obdobi.GetNext();
             dalsi.IsBefore(aktualni) && dalsi.GetRozdilMesicu(obdobi) <= 12; dalsi.Next()) {
            // A later month is mostly cached already: of the reading's tests only the first
            // period of the data is left to ask.
            CBoPracMes* mesic = dalsi.IsBefore(zacatek) ? nullptr : stroj.FindCacheMes(dalsi);
            if (!mesic)
                mesic = minulostMesic(stroj, dalsi, RadkyMesice::Zjistit);
            if (mesic) {
                stroj.ZapoctiRozdily(prace, *mesic, false);
                posledni = mesic;
            }
        }
    }
    if (!pripravit)
        return posledni;
    stroj.PripravPomeryMes(prace, true);
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    prace.PrepareUcastSeznamy(0, rozhodnuti);
    return posledni;
}

void CBoMzdyStroj::SestavHistorii(CBoPracMes& zaklad, CBoPracMes& prace, CBoPracMes* pomocny,
                                  bool pripravit)
{
    const CAoObdobi obdobi = zaklad.GetObdobi();
    LoadPracMes(zaklad, obdobi);
    if (&prace != &zaklad)
        prace = zaklad;
    // The scratch month ends as the last of the later months, as the caller may look at it.
    if (const CBoPracMes* posledni = minulostPozdejsi(*this, prace, obdobi, pripravit);
        posledni && pomocny)
        *pomocny = *posledni;
}

bool CBoMzdyStroj::LoadHistorii(CBoPracMes& cil, const CAoObdobi& obdobi)
{
    if (!LoadPracMes(cil, obdobi))
        return false;
    minulostPozdejsi(*this, cil, obdobi);
    return true;
}

bool CBoMzdyStroj::GetMinulyMesSouhrn(CBoPracMes& cil, CBoPracMes& druhy, const CAoObdobi& obdobi)
{
    if (!LoadPracMes(cil, obdobi))
        return false;
    druhy = cil;
    CBoPracMes pomocny;
    for (CAoObdobi dalsi = obdobi.GetNext();
         dalsi.IsBefore(GetKontext().GetAktualniObdobi()) && dalsi.GetRozdilMesicu(obdobi) <= 12;
         dalsi.Next()) {
        if (!LoadPracMes(pomocny, dalsi))
            return false;
        ZapoctiRozdily(druhy, pomocny, false);
    }
    return true;
}

void CBoMzdyStroj::SetMinuleObdobi(const CAoObdobi& obdobi, bool spocitat, int argument)
{
    if (!m_otevren)
        return;
    if (m_zuzeneOtevreni) {
        // The month as stored, with its employee items; what shows a computed month (the
        // months before it, the later months' changes) is not read.
        m_historie1.SetObdobi(obdobi);
        LoadPracMes(m_historie1, obdobi);
        m_historie2.SetObdobi(obdobi);
        m_minulyMesic.SetObdobi(obdobi);
        return;
    }
    if (spocitat) {
        // The shown month starts as the second history month; the last later month is not
        // copied into it first, as the copy would be overwritten at once.
        m_historie1.SetObdobi(obdobi);
        // Read for their items alone, the history is left unprepared.
        SestavHistorii(m_historie1, m_historie2, nullptr, !m_jenPolozkyMesicu);
        m_minulyMesic = m_historie2;
        // The corrections of the month the current month already holds show in it too.
        const CBoCasovyStav* stav = FindCasovyStav();
        const bool opravy = stav &&
                            GetKontext().GetAktualniObdobi().GetRozdilMesicu(obdobi) <= 12 &&
                            MaRozdily(m_mesic, m_minulyMesic.GetObdobi().mesic);
        if (opravy)
            ZapoctiRozdily(m_minulyMesic, m_mesic, false);
        // Read for their items alone, neither month is linked to the months before it or
        // prepared.
        if (m_jenPolozkyMesicu)
            return;
        // Both months take over what runs on from the months before them: the first as
        // computed, the shown one with what later months changed in those months.
        const std::size_t nactenych = m_cache.size();
        NastavPredchozi(m_historie1, false, argument);
        NastavPredchozi(m_minulyMesic, true, argument);
        PripravPomeryMes(m_minulyMesic, true);
        // The lists read the relation months' items and records and the month's own items.
        // Without corrections, without a split of a running absence (argument 0) and without
        // a month read meanwhile (a read may update the relation records), the shown month
        // holds for them what the second month held when its lists were built a moment ago:
        // what it took over since are the running values of the month before it and the
        // working calendars, which the lists do not read. Its lists are then the second
        // month's.
        if (opravy || argument != 0 || m_cache.size() != nactenych ||
            !minulostPrevzitUcasti(m_minulyMesic, m_historie2)) {
            CBoPomerMesRozhodnutiPomeru rozhodnuti;
            m_minulyMesic.PrepareUcastSeznamy(0, rozhodnuti);
        }
    } else {
        // The month shown keeps its period; the later months are only read.
        m_minulyMesic.SetObdobi(obdobi);
        m_historie2.SetObdobi(obdobi);
        SestavHistorii(m_historie2, m_historie2);
    }
}

void CBoMzdyStroj::PrenesZmenyMinulosti(bool spocitatAktualni)
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || kontext->IsJenProCteni() || m_jenProCteni || !m_otevren)
        return;
    const CAoObdobi posledni = kontext->GetAktualniObdobi().GetPrev();
    CAoObdobi obdobi = m_minulyMesic.GetObdobi();
    if (obdobi.rok == 0 || !obdobi.IsBefore(kontext->GetAktualniObdobi())) {
        ClearMinuleMesice();
        return;
    }
    const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
    for (;;) {
        PridejKorekceMesice(m_minulyMesic, m_historie2, m_mesic, m_pomery, obdobi.mesic, slozky);
        // The past month was paid out without the deductions typed into it now: they go on in
        // the current month as the close of the past month hands its deductions on.
        CBoPracMes noveSrazky(obdobi);
        noveSrazky.m_srazky = minulostNoveSrazky(m_minulyMesic, m_historie2, m_mesic);
        if (!noveSrazky.m_srazky.empty())
            PrevodSrazek(noveSrazky, m_minulyMesic, GetStavPomeruObdobi(obdobi));
        // The month just before the current one hands on what runs on into it as changed.
        if (obdobi.IsEqual(posledni))
            m_mesic.NavazatPredchozi(&m_minulyMesic, 1, m_vlastniKroky.get());
        ClearMinuleMesice();
        obdobi.Next();
        if (obdobi.IsAfter(posledni))
            break;
        // The following months are computed anew from the changed data and carried as well.
        SetMinuleObdobi(obdobi, true, 1);
        PrepocitatMesic(m_minulyMesic);
    }
    if (spocitatAktualni)
        PrepocitatMesic(m_mesic);
    ClearMinuleMesice();
}

// ---- recalculation walks ----

// Computes the month as a recalculation does (not quietly).
static void minulostSpocitej(CBoMzdyStroj& stroj, CBoPracMes& mesic)
{
    if (CBoMzdyStrojKroky* kroky = stroj.GetKrokyVypoctu())
        mesic.ComputeMzda(*kroky, 0);
}

// Selects the month as the past period and makes sure the engine's past months show it.
static void minulostVyber(CBoMzdyStroj& stroj, CBoCasovyStav& stav, const CAoObdobi& obdobi,
                          bool setObdobi)
{
    if (setObdobi)
        stav.SetObdobi(obdobi);
    else
        stav.SelectMinuleObdobi(obdobi);
    if (!stroj.m_historie1.GetObdobi().IsEqual(obdobi))
        stroj.SetMinuleObdobi(obdobi, true, 1);
}

// Puts the period that was in use back, with the engine's past months showing it again.
static void minulostObnov(CBoMzdyStroj& stroj, CBoCasovyStav& stav, const CAoObdobi& puvodni)
{
    stav.SetObdobi(puvodni);
    if (stav.GetMinuleObdobi().rok && !stroj.m_historie1.GetObdobi().IsEqual(puvodni))
        stroj.SetMinuleObdobi(puvodni, true, 1);
}

// A job's walk over past months: each month is looked at through a context of its own, as
// selecting it in the period state would show it, while the clerk's selection stays as it is.
class MinulostUlohy
{
public:
    explicit MinulostUlohy(CBoMzdyStroj& stroj) : m_stroj(stroj), m_zaklad(stroj.GetKontext()) {}

    // As CBoCasovyStav::SelectMinuleObdobi.
    void Vyber(const CAoObdobi& obdobi)
    {
        Reset();
        m_mesic.emplace(m_zaklad.ProMinule(obdobi));
        m_pouziti.emplace(&m_stroj, *m_mesic);
        if (m_stroj.IsOtevren())
            m_stroj.SetMinuleObdobi(obdobi, true, 0);
    }
    // As CBoCasovyStav::ResetObdobi: the changes made in the past month go into the months
    // after it.
    void Reset()
    {
        if (!m_mesic)
            return;
        m_pouziti.reset();
        m_mesic.reset();
        if (m_stroj.IsOtevren())
            m_stroj.PrenesZmenyMinulosti(true);
    }

private:
    CBoMzdyStroj& m_stroj;
    const CBoMesicKontext m_zaklad;
    std::optional<CBoMesicKontext> m_mesic;
    std::optional<CBoMzdyStroj::KontextMesice> m_pouziti;
};

static void minulostProjdiUlohy(CBoMzdyStroj& stroj, CDaoProgress* progress, bool prvni,
                                bool setObdobi, const CAoObdobi* zacatek)
{
    const CBoMesicKontext kontext = stroj.GetKontext();
    const CAoObdobi aktualni = kontext.GetAktualniObdobi();
    CAoObdobi od = zacatek ? *zacatek : kontext.GetObdobiOd12();
    while (od.IsBefore(aktualni) && !kontext.IsObdobiDostupne(od))
        od.Next();
    if (progress)
        progress->SetRange(0, aktualni.GetRozdilMesicu(od) + 1);
    MinulostUlohy mesice(stroj);
    for (CAoObdobi obdobi = od; obdobi.IsBefore(aktualni); obdobi.Next()) {
        minulostOznam(progress, obdobi);
        if (!setObdobi || kontext.IsObdobiDostupne(obdobi))
            mesice.Vyber(obdobi);
        if (!stroj.m_historie1.GetObdobi().IsEqual(obdobi))
            stroj.SetMinuleObdobi(obdobi, true, 1);
        minulostSpocitej(stroj, *stroj.GetPracMes(prvni));
    }
    minulostOznam(progress, aktualni);
    mesice.Reset();
    minulostSpocitej(stroj, stroj.m_mesic);
}

static void minulostProjdi(CBoMzdyStroj& stroj, CDaoProgress* progress, bool prvni, bool setObdobi,
                           const CAoObdobi* zacatek = nullptr)
{
    CBoCasovyStav* stav = stroj.FindCasovyStav();
    if (!stav || !stroj.m_otevren)
        return;
    if (stroj.IsKontextUlohy()) {
        minulostProjdiUlohy(stroj, progress, prvni, setObdobi, zacatek);
        return;
    }
    const CAoObdobi puvodni = minulostObdobiVUziti(*stav);
    const CAoObdobi aktualni = stav->GetAktualni();
    const CAoObdobi od = minulostPrvniDostupne(*stav, zacatek ? *zacatek : stav->GetObdobiOd12());
    if (progress)
        progress->SetRange(0, aktualni.GetRozdilMesicu(od) + 1);
    for (CAoObdobi obdobi = od; obdobi.IsBefore(aktualni); obdobi.Next()) {
        minulostOznam(progress, obdobi);
        minulostVyber(stroj, *stav, obdobi, setObdobi);
        minulostSpocitej(stroj, *stroj.GetPracMes(prvni));
    }
    minulostOznam(progress, aktualni);
    if (!setObdobi || stav->GetMinuleObdobi().rok)
        stav->ResetObdobi();
    minulostSpocitej(stroj, stroj.m_mesic);
    minulostObnov(stroj, *stav, puvodni);
}

void CBoMzdyStroj::PrepocetOd12(CDaoProgress* progress, bool prvni)
{
    minulostProjdi(*this, progress, prvni, false);
}

void CBoMzdyStroj::PrepocetMinulost(CDaoProgress* progress, bool prvni, const CAoObdobi* od)
{
    minulostProjdi(*this, progress, prvni, true, od);
}

void CBoMzdyStroj::PrepocetObdobi(const CAoObdobi& obdobi, bool prvni, bool znovu)
{
    CBoCasovyStav* stav = FindCasovyStav();
    if (!stav || !m_otevren)
        return;
    const CAoObdobi puvodni = minulostObdobiVUziti(*stav);
    const CAoObdobi prvniDostupne = minulostPrvniDostupne(*stav, obdobi);
    if (stav->SetObdobi(prvniDostupne)) {
        if (stav->GetMinuleObdobi().rok && !m_historie1.GetObdobi().IsEqual(prvniDostupne))
            SetMinuleObdobi(prvniDostupne, true, 1);
        minulostSpocitej(*this, *GetPracMes(prvni));
        stav->ResetObdobi();
        if (znovu)
            minulostSpocitej(*this, *GetPracMes(prvni));
    }
    minulostObnov(*this, *stav, puvodni);
}
