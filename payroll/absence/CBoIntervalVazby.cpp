// The older-rules interval engine joined to its split and its writer: the engine hands its
// fields to the split as one interval, keeps the runs and parts it gets back, and writes the
// parts as day records of the relation month.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "payroll/absence/CBoIntervalRozpis.h"
#include "payroll/absence/CBoIntervalZapis.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

bool vazbyPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The context is dereferenced at once, so each conversion below that asks for a method needs an
// interval whose FindKontext returns one.
quint8 vazbyMetoda(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext->GetSlozkyStav().GetVypocet(kod);
}

// The catalogue look-up of the interval's own month, for the walks over the older records.
IntervalStaryRozpis::MetodaKodu vazbyMetodaIntervalu(const CBoInterval& i)
{
    // The interval is captured by reference and its context is looked up anew at each call, so the
    // returned function must not outlive the interval.
    return [&i](quint16 kod) { return vazbyMetoda(i.FindKontext(), kod); };
}

// An invalid stretch comes back fully reset, with code 0, null dates and rate -1, so no stray
// field of the split's result gets into the interval.
CAoNeprUsek vazbyZUseku(const IntervalStaryRozpis::Usek& u)
{
    CAoNeprUsek r;
    if (!u.IsPlatny()) {
        r.Set(0, InitDatumNull(), InitDatumNull(), 0, -1, 0, 0, 0, false);
        return r;
    }
    r.Set(u.kod, u.od, u.do_, u.dny, u.sazba, u.priznaky, u.statis, u.cisloObj, u.nenavazuje != 0);
    return r;
}

// The way back from vazbyZUseku. For a run that does not exist only the two dates are set to null;
// the other fields keep the defaults of Usek.
IntervalStaryRozpis::Usek vazbyNaUsek(const CAoNeprUsek& u)
{
    IntervalStaryRozpis::Usek r;
    if (!u.IsExistuje()) {
        r.od = InitDatumNull();
        r.do_ = InitDatumNull();
        return r;
    }
    r.kod = u.kod;
    r.od = u.od;
    r.do_ = u.do_;
    r.dny = u.dny;
    r.sazba = u.sazba;
    r.priznaky = u.priznaky;
    r.statis = u.statistika;
    r.nenavazuje = u.nenavazuje ? 1 : 0;
    r.cisloObj = u.cisloObj;
    return r;
}

// Takes a snapshot by value: the split works on this copy, and nothing it changes reaches the
// interval until the calling method copies the field back. A new field that the split may change
// has to be added here and in the copying back.
IntervalStaryRozpis::Interval vazbyInterval(const CBoInterval& i)
{
    IntervalStaryRozpis::Interval r;
    r.kod = i.m_kod;
    r.metoda = vazbyMetoda(i.FindKontext(), i.m_kod);
    r.od = i.m_od;
    r.minOd = i.m_minutyPrvniDen;
    r.do_ = i.m_do;
    r.minDo = i.m_minutyPosledniDen;
    r.mesicOd = i.m_mesicOd;
    r.mesicDo = i.m_mesicDo;
    r.mesicDny = quint16(i.m_mesicDny);
    r.prvniCastecny = i.m_prvniDenCastecny ? 1 : 0;
    r.posledniCastecny = i.m_posledniDenCastecny ? 1 : 0;
    r.nenavazuje = i.m_nenavazuje ? 1 : 0;
    r.sazbaZadana = i.m_sazbaZadana ? 1 : 0;
    r.sazba = i.m_sazba;
    r.kracenyZaklad = i.m_snizenyZaklad ? 1 : 0;
    r.osamely = i.m_osamely ? 1 : 0;
    r.navaz2003 = i.m_navaz2003 ? 1 : 0;
    r.navaz2003Prevzato = i.m_navaz2003Prevzato ? 1 : 0;
    r.navaz2007 = i.m_navaz2007 ? 1 : 0;
    r.navaz2007Prevzato = i.m_navaz2007Prevzato ? 1 : 0;
    // The relation month or its relation may be absent; the code is then passed as 0.
    const CAoPracPomerS* pomer = i.m_pomerMes ? i.m_pomerMes->GetPomer() : nullptr;
    r.plzakKod = pomer ? pomer->GetPlzakKod() : quint16(0);
    r.predchozi2 = vazbyNaUsek(i.m_predPredchozi);
    r.predchozi = vazbyNaUsek(i.m_predchozi);
    r.nasledujici = vazbyNaUsek(i.m_nasledujici);
    return r;
}

// Two methods are taken along because the writer switches code and method to those of 2210 partway
// through. The values are a snapshot as well, so it has to be taken after Prepocti has refreshed
// the continuation and earnings marks.
IntervalStaryZapis::Data vazbyData(const CBoInterval& i)
{
    IntervalStaryZapis::Data d;
    d.kod = i.m_kod;
    d.metoda = vazbyMetoda(i.FindKontext(), i.m_kod);
    d.metoda2210 = vazbyMetoda(i.FindKontext(), 2210);
    d.cisloObj = i.m_cisloObj;
    d.od = i.m_od;
    d.minOd = i.m_minutyPrvniDen;
    d.do_ = i.m_do;
    d.minDo = i.m_minutyPosledniDen;
    d.mesicOd = i.m_mesicOd;
    d.mesicDo = i.m_mesicDo;
    d.sazba = i.m_sazba;
    d.druh = i.m_druh;
    d.nenavazuje = i.m_nenavazuje;
    d.splatnost = i.m_splatnost;
    d.sazbaZadana = i.m_sazbaZadana;
    d.vydelekZadan = i.m_vydelekZadan;
    d.vydelekPrevzat = i.m_vydelekPrevzat;
    d.vydelek2210Zadan = i.m_vydelek2210Zadan;
    d.vydelek2210Prevzat = i.m_vydelek2210Prevzat;
    d.osamely = i.m_osamely;
    d.pulden = i.m_nelzeKratit;
    d.neplatiOrganizace = i.m_neplatiOrganizace;
    d.navaz2003 = i.m_navaz2003;
    d.navaz2003Prevzato = i.m_navaz2003Prevzato;
    d.navaz2007 = i.m_navaz2007;
    d.navaz2007Prevzato = i.m_navaz2007Prevzato;
    d.hlaseni = i.m_hlaseniK;
    d.hlaseniZaznam = i.m_hlaseniZaznam;
    d.novyPripad = i.m_noveHlaseny;
    d.zapVydelek = i.m_vydelek;
    d.castka2210 = i.m_castka2210;
    d.dokladCislo = i.m_doklad;
    d.dokladMater = i.m_dokladMater;
    d.zdroj = quint32(i.m_zdroj);
    d.stredisko = i.m_stredisko;
    d.cinnost = i.m_cinnost;
    d.zakazka = quint32(i.m_zakazka);
    return d;
}

// The half days of holiday written go onto the relation's holiday counters, the same way
// removing the records takes them back.
void vazbyZapisDovolenou(const CBoMesicKontext* kontext, CAoPracPomerS& pomer,
                         const COleDateTime& od, qint16 pulDny)
{
    // The year is compared first, then the month. With March 2005 as the current month, half days
    // from December 2004 go to last year's counter, those from April 2005 to the later one and
    // those from February 2005 to this year's.
    const CAoObdobi& aktualni = kontext->GetAktualniObdobi();
    const CAoObdobi obdobi = CAoObdobi::InitFromDatum(od);
    if (obdobi.rok < aktualni.rok)
        pomer.SetDovCerpanoLoni(qint16(pomer.GetLVycerppocmes() + pulDny));
    else if (obdobi.IsAfter(aktualni))
        pomer.SetDovCerpanoPozdeji(qint16(qint16(pomer.GetVycerpbudouc()) + pulDny));
    else
        pomer.SetDovCerpanoLetos(qint16(pomer.GetVycerppocmes() + pulDny));
}

// Null when the interval finds no engine. Rozdel then leaves out the wage computation and hands
// the null on to RozdelOstatni.
CBoMzdyStrojKroky* vazbyKroky(const CBoInterval& interval)
{
    const CBoMzdyStroj* stroj = interval.FindStroj();
    return stroj ? stroj->GetKrokyVypoctu() : nullptr;
}

} // namespace

// Only the two partial-day marks and the minutes of the first and last day are taken back from the
// copy; other changes made to it are dropped.
void CBoInterval::NaplnCastecneDny()
{
    if (!m_pomerMes || !m_pracMes)
        return;
    IntervalStaryRozpis::Interval i = vazbyInterval(*this);
    IntervalStaryRozpis::NaplnCastecneDny(i, *m_pomerMes, m_pracMes->GetObdobi());
    m_prvniDenCastecny = i.prvniCastecny != 0;
    m_posledniDenCastecny = i.posledniCastecny != 0;
    m_minutyPrvniDen = i.minOd;
    m_minutyPosledniDen = i.minDo;
}

// Takes back the section of the interval in its month and its day count, which the split holds as
// unsigned and the interval as signed.
void CBoInterval::NaplnMesic()
{
    if (!m_pomerMes || !m_pracMes)
        return;
    IntervalStaryRozpis::Interval i = vazbyInterval(*this);
    IntervalStaryRozpis::NaplnMesic(i, *m_pomerMes, m_pracMes->GetObdobi());
    m_mesicOd = i.mesicOd;
    m_mesicDo = i.mesicDo;
    m_mesicDny = qint16(i.mesicDny);
}

// Refreshes the neighbours, the continuation marks and the parts in one call of the split. The
// split is given the relation month's records and m_cisloObj, so this has to run again after
// either changes.
void CBoInterval::Prepocti()
{
    if (!m_pomerMes || !m_pracMes || m_kod == 0)
        return;
    IntervalStaryRozpis::Interval i = vazbyInterval(*this);
    bool prevzat = false;
    const std::vector<IntervalStaryRozpis::Usek> casti = IntervalStaryRozpis::Prepocti(
        i, *m_pomerMes, m_pracMes->GetObdobi(), m_cisloObj, vazbyMetodaIntervalu(*this), &prevzat);
    m_predPredchozi = vazbyZUseku(i.predchozi2);
    m_predchozi = vazbyZUseku(i.predchozi);
    m_nasledujici = vazbyZUseku(i.nasledujici);
    m_navaz2003 = i.navaz2003 != 0;
    m_navaz2003Prevzato = i.navaz2003Prevzato != 0;
    m_navaz2007 = i.navaz2007 != 0;
    m_navaz2007Prevzato = i.navaz2007Prevzato != 0;
    m_casti.clear();
    for (const IntervalStaryRozpis::Usek& u : casti)
        m_casti.push_back(vazbyZUseku(u));
    // Earnings marked as entered are left alone. Otherwise the amount falls back to -1, meaning
    // none, and the split's answer tells whether it is taken over. The 2210 amount has its own
    // pair of marks and is handled apart.
    if (!m_vydelekZadan) {
        m_vydelekPrevzat = prevzat;
        m_vydelek = -1;
    }
    if (!m_vydelek2210Zadan) {
        m_vydelek2210Prevzat = prevzat;
        m_castka2210 = -1;
    }
}

// The order matters: each step takes a new snapshot of the members, so the month section sees the
// minutes just set, and the parts are cut with both results in place.
void CBoInterval::Obnov()
{
    NaplnCastecneDny();
    NaplnMesic();
    Prepocti();
}

// A non-zero result of Kontrola is returned with m_kod still set, before a record is removed or
// written. On the other paths m_kod ends as 0, which marks the interval as used up, so a second
// call does nothing.
qint32 CBoInterval::Rozdel(bool kontrola, bool prepocet, bool ulozit)
{
    if (m_jenCteni || m_kod == 0 || !m_pomerMes || !m_pracMes) {
        m_kod = 0;
        return 0;
    }
    if (kontrola) {
        const qint32 vysledek = Kontrola(true);
        if (vysledek != 0)
            return vysledek;
    }
    CBoPomerMes::VolnaCisla volna;
    if (m_neprit) {
        // The item goes with the records it belongs to: keep what is needed of it first.
        const CBoNeprS kopie = *m_neprit;
        // The rewritten records keep the case number of those they replace. Only a number of 0
        // leads to a new one below.
        m_cisloObj = kopie.cislo_obj;
        m_neprit = nullptr;
        m_prvniZaznam = nullptr;
        m_pomerMes->OdeberNepr(*m_pracMes, kopie, &volna, false);
    }
    if (m_cisloObj == 0)
        m_cisloObj = m_pomerMes->GetNoveCisloObj(m_kod);
    // This has to wait until the old records are gone and the case number is settled, or the
    // interval could meet its own former records while looking for neighbours.
    Prepocti();

    IntervalStaryZapis zapis(*m_pomerMes, m_pracMes->GetObdobi());
    zapis.SetVolnaCisla(volna);
    // Taken after Prepocti so that the writer gets the new continuation and earnings marks.
    IntervalStaryZapis::Data data = vazbyData(*this);
    std::vector<IntervalStaryRozpis::Usek> casti;
    casti.reserve(m_casti.size());
    for (const CAoNeprUsek& u : m_casti)
        casti.push_back(vazbyNaUsek(u));
    zapis.Zapis(data, casti);
    if (CAoPracPomerS* pomer = m_pomerMes->GetPomer()) {
        // The writer only collects the half days drawn; they reach the relation's counters here,
        // one entry for each holiday record by its own from date.
        for (const auto& [od, pulDny] : zapis.GetCerpani())
            vazbyZapisDovolenou(FindKontext(), *pomer, od, pulDny);
    }

    // Both values are copied out because m_kod is cleared before RozdelOstatni, which still needs
    // them.
    const quint16 kod = m_kod;
    const quint16 cisloObj = m_cisloObj;
    m_kod = 0;
    CBoMzdyStrojKroky* kroky = vazbyKroky(*this);
    if (ulozit)
        m_pomerMes->RozdelOstatni(*m_pracMes, kod, cisloObj, kroky);
    if (prepocet && kroky)
        m_pracMes->ComputeMzda(*kroky, 0);
    return 0;
}

// Moves an absence from the source month to the target month: fills the interval from the item,
// removes the source records, cuts the interval to the target month and writes it there as a new
// case. A non-zero result means that nothing was written to the target.
qint32 CBoInterval::Pokracuj(CBoPracMes& zdrojMes, CBoPomerMes& zdrojPomer, CBoPracMes& cilMes,
                             CBoPomerMes& cilPomer, const CBoNeprS& neprit)
{
    // The local copy stays readable after the source month's records are removed, and Napln takes
    // a pointer to an item that may be changed.
    CBoNeprS polozka = neprit;
    const qint32 vysledek = Napln(polozka.kod, &zdrojMes, &zdrojPomer, &polozka);
    if (vysledek != 0) {
        m_kod = 0;
        return vysledek;
    }
    // The parts leave the source month as they are: the leave they drew stays drawn, the
    // target month's writing draws the days that lie in it.
    zdrojPomer.OdeberNeprInterval(zdrojMes, polozka);

    // From here the interval belongs to the target month. With m_neprit null, Rozdel has no old
    // item to remove there.
    m_pracMes = &cilMes;
    m_pomerMes = &cilPomer;
    m_prvniZaznam = nullptr;
    m_neprit = nullptr;
    m_jenCteni = false;
    m_volnaCisla.clear();
    m_volnaCisla2210.clear();
    // The carried part is a new case of the target month.
    m_cisloObj = 0;

    const CAoObdobi cil = cilMes.GetObdobi();
    // An absence that ended before the target month, or has no valid end, leaves nothing to carry.
    // With May as the target, an end on 30 April returns 1, and by then the source records are
    // already removed.
    if (!vazbyPlatne(m_do) || cil.IsAfter(CAoObdobi::InitFromDatum(m_do))) {
        m_kod = 0;
        return 1;
    }
    const quint8 metoda = vazbyMetoda(FindKontext(), m_kod);
    const bool vojenska = metoda == Vypocet::INT_VOJ_MINNE || metoda == Vypocet::INT_VOJPR_MINNE;
    // An absence from 20 April to 10 May carried into May becomes 1 to 10 May. Its first day loses
    // the starting minute, since the absence was already running.
    if (vazbyPlatne(m_od) && cil.IsAfter(CAoObdobi::InitFromDatum(m_od))) {
        m_od = InitDatum(cil.rok, cil.mesic, 1);
        m_minutyPrvniDen = -1;
        m_nenavazuje = false;
        m_vydelekPrevzat = true;
        // Clearing the entered marks lets Prepocti, called through Obnov, drop the old amounts to
        // -1 and set the taken-over marks anew.
        m_vydelekZadan = false;
        m_vydelek2210Prevzat = true;
        m_vydelek2210Zadan = false;
        // A continuation that applied to the interval itself turns into a taken-over one, because
        // the start it was tied to is cut off. The writer has different flags for the two.
        m_navaz2003Prevzato = m_navaz2003 || m_navaz2003Prevzato;
        m_navaz2003 = false;
        m_navaz2007Prevzato = m_navaz2007 || m_navaz2007Prevzato;
        m_navaz2007 = false;
        if (metoda == Vypocet::INT_DAV_MINNE) {
            // keeps everything
        } else if (vojenska) {
            m_sazbaZadana = false;
            // Kind 0 of a military method becomes kind 1 whether or not the start was cut; the
            // branch below does the same. In the writer this sets flags 0x0010 and 0x0100 and
            // turns off the cut at the month end.
            if (m_druh == 0) {
                m_druh = 1;
                m_osamely = true;
            }
        } else if (metoda != Vypocet::INT_PROCNAHR_MINZK && metoda != Vypocet::INT_KC_MINZK &&
                   metoda != Vypocet::INT_PROCNAHR_MINNE && metoda != Vypocet::INT_KC_MINNE &&
                   metoda != Vypocet::INTNAHR_PLAT_MINZK) {
            // An entered rate survives the cut only for the methods excluded above; for the others
            // its mark is dropped.
            m_sazbaZadana = false;
        }
    } else if (vojenska && m_druh == 0) {
        m_druh = 1;
        m_osamely = true;
    }
    // Both end days count: 1 to 10 May gives a difference of 9 and so 10 days. Without a valid
    // start the count is 0.
    m_kalendarniDny = vazbyPlatne(m_od) ? quint16(GetRozdilDnu(m_do, m_od) + 1) : quint16(0);
    Obnov();
    return Rozdel(false, true, true);
}

// Walks back from the current item to the first one of its unbroken chain. The pointer returned
// can lead into the month's item list, so it must not be kept across a change of that list.
const CBoNeprS* CBoInterval::GetZacatekRetezce() const
{
    if (!m_pomerMes || !m_neprit)
        return nullptr;
    const quint8 vlastni = vazbyMetoda(FindKontext(), m_kod);
    // The item of the same case that the current one continues directly, if any.
    auto predchozi = [&](const CBoNeprS& dalsi) -> const CBoNeprS* {
        for (const CBoNeprS& n : m_pomerMes->m_neprit) {
            // Skipped are the item itself, items with a non-zero odkud, and items whose code and
            // method make them a different case.
            if (&n == &dalsi || n.odkud != 0 ||
                !IntervalStaryRozpis::IsStejnyPripad(m_kod, vlastni, n.kod,
                                                     vazbyMetoda(FindKontext(), n.kod)))
                continue;
            CAoNeprUsek beh;
            beh.SetFromNepr(n);
            if (beh.IsNavazujeNepr(dalsi))
                return &n;
        }
        return nullptr;
    };
    const CBoNeprS* zacatek = m_neprit;
    // Each step moves at least a day back, so the walk ends within the month's items.
    for (std::size_t krok = 0; krok < m_pomerMes->m_neprit.size(); ++krok) {
        const CBoNeprS* pred = predchozi(*zacatek);
        if (!pred)
            break;
        zacatek = pred;
    }
    return zacatek;
}

// Refreshes only the neighbours and the continuation marks. Unlike Prepocti it leaves the parts
// and the earnings as they are, so it can be used without losing an amount. Both searches work on
// the same copy.
void CBoInterval::NajdiUseky()
{
    if (!m_pomerMes || !m_pracMes || m_kod == 0)
        return;
    IntervalStaryRozpis::Interval i = vazbyInterval(*this);
    IntervalStaryRozpis::NajdiPredchozi(i, *m_pomerMes, m_pracMes->GetObdobi(), m_cisloObj,
                                        vazbyMetodaIntervalu(*this));
    IntervalStaryRozpis::NajdiNasledujici(i, *m_pomerMes, m_cisloObj, vazbyMetodaIntervalu(*this));
    m_predPredchozi = vazbyZUseku(i.predchozi2);
    m_predchozi = vazbyZUseku(i.predchozi);
    m_nasledujici = vazbyZUseku(i.nasledujici);
    m_navaz2003 = i.navaz2003 != 0;
    m_navaz2003Prevzato = i.navaz2003Prevzato != 0;
    m_navaz2007 = i.navaz2007 != 0;
    m_navaz2007Prevzato = i.navaz2007Prevzato != 0;
}
