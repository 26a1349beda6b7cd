/*
 * Turns the columns of a user-defined report into lines per employee, work relation, payroll item
 * or month and writes them to the report store or a text file. The constructor sorts the columns,
 * opens the output and loads the filters; ProcessMonth gathers values in m_radky, Finish writes
 * them, and FlushData adds totals, numbering and group lines. Item reports bypass m_radky and
 * write during ProcessMonth, and query reports use BeginDotaz and the recordset ProcessRadek. Cell
 * texts go by stored position, sums and values by index in m_sloupce. A failed write ends in
 * Selhalo, which drops the partial output.
 */
#include "reports/CBoZdrojUzivSestavy.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Money.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/StringTable.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "reports/user/PodminkaSloupce.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/SlozkaValue.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace {

bool ma(const CAoUSestSloupec& s, quint32 bit)
{
    return (s.info & bit) != 0;
}

// Label of the first cell in the heading line when the months run across the page.
constexpr int kIdsUdajHodnota = 9672;
// "Uživatelská sestava bude vytvořena do textového souboru:\n%s\n", then "(Soubor nebude
// obsahovat součty)\n" or "(Soubor nebude obsahovat nadpisy sloupců a součty)\n", then why.
constexpr int kIdsDoSouboru = 6892;
constexpr int kIdsBezSouctu = 6897;
constexpr int kIdsBezNadpisu = 6893;
constexpr int kIdsDuvodSouboru = 6894;
// A run period is never longer than this.
constexpr int kMaxMesicu = 1200;

// A column that is not stored is still evaluated, its row conditions are tested and its sum is
// counted; it just gets no cell. That is why the position of a cell can be lower than the index of
// its column.
bool ulozeny(const CAoUSestSloupec& s)
{
    return !ma(s, CBoZdrojUzivSestavy::kNeukladatSloupecBit);
}

} // namespace

// The order in the body matters: PrepareVystup and LoadFiltry read m_typ, PrepareVystup also reads
// m_informace, m_vystup and the sorted columns, so all of these are set first. The definition is
// kept as a pointer and read again whenever PrepareVystup runs, so the caller's object has to
// outlive that use.
CBoZdrojUzivSestavy::CBoZdrojUzivSestavy(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                         const CAoSestParam* definice,
                                         std::vector<CAoUSestSloupec> sloupce,
                                         const CAoVystupUzivSest& vystup)
    : CBoZdroj(sestavy, param), m_sloupce(std::move(sloupce))
{
    // m_uloziste is filled only when there is a report store, so code that reaches through it
    // depends on a non-null sestavy.
    if (sestavy)
        m_uloziste.emplace(*sestavy);
    m_definice = definice;
    // The stable sort keeps columns with an equal poradi in the order they were loaded, so
    // headings and cells come out the same on each run.
    std::stable_sort(
        m_sloupce.begin(), m_sloupce.end(),
        [](const CAoUSestSloupec& a, const CAoUSestSloupec& b) { return a.poradi < b.poradi; });
    m_typ = definice ? definice->tridit : param.tridit;
    m_tisk = definice ? definice->GetTisknout() : 0;
    GetNavesti().SetMesiceSestavy(param.obdobi_od.mesic, param.obdobi_do.mesic);
    GetNavesti().SetPrvniObdobi(param.obdobi_od.rok, param.obdobi_od.mesic);
    GetNavesti().SetPosledniObdobi(param.obdobi_do.rok, param.obdobi_do.mesic);
    m_informace = definice ? definice->informace : param.informace;
    m_vystup = vystup;
    PrepareVystup();
    LoadFiltry();
    // The variables call back into this object to test items, so what they let through depends on
    // what m_filtr holds at the moment of evaluation.
    GetNavesti().SetFiltrPolozek(this);
}

bool CBoZdrojUzivSestavy::IsPolozkovy() const
{
    return m_typ == kTypPolozky || m_typ == kTypPolozkyZa || m_typ == kTypPolozkyKontrolni;
}

// Item reports load one set of filters by type into m_filtr and keep it for the whole run. The
// other reports load a filter per kod_detail into m_filtryNavesti, and NastavFiltrSloupce copies
// the right one into m_filtr before a column is evaluated. Without a data source no filter is
// loaded.
void CBoZdrojUzivSestavy::LoadFiltry()
{
    CDaoZulpasDataPrihlaseni* data = m_data;
    if (!data)
        return;
    const qint32 firma = GetKontext().GetFirmaId();
    if (IsPolozkovy()) {
        CAoFiltrPolozkyByTyp filtry;
        data->LoadSestavaFiltryByTyp(GetKodLst(), firma, filtry);
        for (const auto& [typ, polozky] : filtry)
            for (const CAoFiltrPolozka& f : polozky)
                m_filtr.GetFiltry()[typ].Add(f);
        return;
    }
    for (const CAoUSestSloupec& s : m_sloupce) {
        // Only columns with a negative navesti_id have a filter of their own. Several columns may
        // share one kod_detail, and the count test loads its filter once.
        if (s.navesti_id >= 0 || m_filtryNavesti.count(s.kod_detail) != 0)
            continue;
        CAoFiltryNavesti& f = m_filtryNavesti[s.kod_detail];
        data->LoadNavestiFiltr(s.kod_detail, firma, f, false);
    }
}

// Has to run before EvaluateSloupec for the same column, because m_filtr is shared by all columns.
// A column whose kod_detail has no loaded filter gets a cleared one, so that it does not inherit
// the filter of the column before it.
void CBoZdrojUzivSestavy::NastavFiltrSloupce(const CAoUSestSloupec& s)
{
    if (s.navesti_id >= 0)
        return;
    const auto it = m_filtryNavesti.find(s.kod_detail);
    if (it != m_filtryNavesti.end())
        m_filtr = it->second;
    else
        m_filtr.Clear();
}

// For items that belong to the employee and not to a relation: no relation can limit them, so all
// three participation flags are passed as true.
bool CBoZdrojUzivSestavy::TestPolozka(const CBoMzdaS& polozka, quint16 kod,
                                      const CBoSlozkyStav& slozky) const
{
    return CAoFiltryNavesti::TestFiltrSkupina(m_filtr, slozky, &polozka, kod, true, true, true) !=
           0;
}

bool CBoZdrojUzivSestavy::TestPolozkaPomeru(const CBoMzdaS& polozka, quint16 kod,
                                            CBoMzdyStroj& stroj,
                                            std::list<CAoPracPomerS>::iterator pomer) const
{
    // The flags start as true and stay so when the month is missing or the iterator points to no
    // relation; then the filter is not narrowed by participation in social insurance, health
    // insurance or tax.
    bool soc = true;
    bool zdr = true;
    bool dan = true;
    if (const CBoPracMes* mesic = stroj.GetPracMes(true); mesic && stroj.IsPomerPos(pomer)) {
        soc = mesic->IsPomerUcastSoc(*pomer);
        zdr = mesic->IsPomerUcastZdr(*pomer);
        dan = mesic->IsPomerUcastDan(*pomer);
    }
    return CAoFiltryNavesti::TestFiltrSkupina(m_filtr, stroj.GetKontext().GetSlozkyStav(), &polozka,
                                              kod, soc, zdr, dan) != 0;
}

// Variant that opens no output and loads no filters. m_bezVystupu makes FlushData and the
// destructor return at once, so neither finishes nor deletes rows in the store.
CBoZdrojUzivSestavy::CBoZdrojUzivSestavy(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                         std::vector<CAoUSestSloupec> sloupce, BezVystupu)
    : CBoZdroj(sestavy, param), m_sloupce(std::move(sloupce)), m_bezVystupu(true)
{
    if (sestavy)
        m_uloziste.emplace(*sestavy);
    std::stable_sort(
        m_sloupce.begin(), m_sloupce.end(),
        [](const CAoUSestSloupec& a, const CAoUSestSloupec& b) { return a.poradi < b.poradi; });
    m_typ = param.tridit;
}

// Turns a relation number into m_pomer. The iterator may be used only while m_maPomer is true;
// number 0 stands for a line of the whole employee and leaves it false, as does a number the
// machine does not find.
void CBoZdrojUzivSestavy::SetPomer(quint16 cisloPp)
{
    m_maPomer = false;
    if (cisloPp != 0 && m_stroj) {
        m_pomer = m_stroj->FindPomer(cisloPp);
        m_maPomer = m_stroj->IsPomerPos(m_pomer);
    }
}

CBoZdrojUzivSestavy::~CBoZdrojUzivSestavy()
{
    // A run that did not get to its end (cancelled, or failed elsewhere) leaves no half report:
    // its rows are removed. Nothing is written here.
    if (m_hotovo || m_chyba || m_bezVystupu || m_soubor || !m_sestavy)
        return;
    try {
        m_uloziste->DeleteUzivSest(GetKodLst());
    } catch (const CDaoException&) {
        // The rows stay until the next run of the report replaces them.
    }
}

void CBoZdrojUzivSestavy::Register(CBoZdrojeTovarna& tovarna, CBoUzivSestZapisTvurce zapisovac)
{
    // The lambda holds its own copy of zapisovac because the factory calls it long after Register
    // has returned.
    tovarna.RegisterTypLst(
        4, [zapisovac](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
            std::vector<CAoUSestSloupec> sloupce;
            CAoVystupUzivSest vystup;
            vystup.zapisovac = zapisovac;
            vystup.upozorneni = v.chyby;
            // The report's own id wins; kod_data serves when the id is 0. BeginDotaz picks the
            // code in the same way, so columns are read and rewritten under one code.
            const quint16 kod = v.param.id != 0 ? v.param.id : v.param.kod_data;
            CBoCasovyStav* stav = v.param.stav;
            // Without a state or its data source the column list stays empty. The source is still
            // created, and a query can then supply the columns through BeginDotaz.
            if (CDaoZulpasDataPrihlaseni* data =
                    stav ? CBoMesicKontext::VUziti(*stav).GetData<CDaoZulpasDataPrihlaseni>()
                         : nullptr) {
                data->LoadSestavaSloupce(kod, sloupce);
                QString nazev;
                QString trideni;
                quint8 druh = 0;
                quint8 tridit = 0;
                quint16 informace = 0;
                // Of all these outputs only vystup.oddelovac is used further; the others are
                // locals the call needs to fill.
                data->LoadSestavaLst(stav->GetFirma(), kod, nazev, trideni, druh, tridit,
                                     vystup.oddelovac, informace);
            }
            if (v.sestavy)
                vystup.slozka = v.sestavy->GetSlozkaTisku();
            return std::make_unique<CBoZdrojUzivSestavy>(v.sestavy, v.param, v.definice,
                                                         std::move(sloupce), vystup);
        });
}

// Picks the output and starts it: a text file for more than 79 columns or when the report asks for
// one, otherwise rows in the store. It runs from the constructor and again from BeginDotaz once
// the columns are replaced, so it relies on nothing but the current members.
void CBoZdrojUzivSestavy::PrepareVystup()
{
    // The limit counts all columns, the unstored ones too: 80 columns of which 10 are not stored
    // still go to a file.
    if (m_sloupce.size() > 79 || (m_informace & kTextovySoubor) != 0) {
        std::vector<CAoUSestSloupec> ulozene;
        for (const CAoUSestSloupec& s : m_sloupce)
            if (ulozeny(s))
                ulozene.push_back(s);
        const QStringList nadpisy = NadpisyVystupu();
        // With no store or no writer function m_soubor stays empty, and the test below turns that
        // into a failed run. There is no falling back to the store for a report that needs a file.
        if (m_sestavy && m_vystup.zapisovac) {
            CAoSestParam param;
            // The saved definition is copied when there is one; otherwise the parameters are put
            // together from the run's own, so the writer gets a filled CAoSestParam in both cases.
            if (m_definice) {
                param = *m_definice;
            } else {
                param.kod_data = GetKodLst();
                param.typ_lst = m_param.typ_lst;
                param.tridit = m_param.tridit;
                param.informace = m_informace;
                param.popis = m_param.nazev;
            }
            m_soubor = m_vystup.zapisovac(
                {*m_sestavy, param, std::move(ulozene), m_vystup.oddelovac, m_informace,
                 CBoUzivSestZapis::CestaSouboru(m_vystup.slozka, m_param.nazev),
                 m_typ == kTypMesice});
        }
        if (m_soubor) {
            // Where the file goes, and that it holds neither totals nor, without the headings,
            // the column headings.
            QString text = platform::tr(kIdsDoSouboru);
            // The message carries a printf-style %s, which QString::arg does not recognise, hence
            // the plain replacement.
            text.replace(QStringLiteral("%s"), m_soubor->GetCesta());
            text += platform::tr((m_informace & kHlavickySouboru) != 0 ? kIdsBezSouctu
                                                                       : kIdsBezNadpisu);
            text += platform::tr(kIdsDuvodSouboru);
            if (m_vystup.upozorneni)
                m_vystup.upozorneni(text);
            else
                ShowErrorBox(text);
        }
        // The tests go in this order on purpose: the writer must exist before it is opened, and be
        // open before the headings go in. The heading line is written only when the report asks
        // for it.
        if (!m_soubor || !m_soubor->OpenFile() ||
            ((m_informace & kHlavickySouboru) != 0 &&
             !m_soubor->WriteRadek(CAoUzivSestRadek::kNadpis, nadpisy)))
            Selhalo();
        return;
    }
    if (!m_sestavy)
        return;
    try {
        // BeginUzivSest comes before the heading, which is the first row written for this run.
        m_uloziste->BeginUzivSest(GetKodLst());
        CAoUzivSestRadek nadpis;
        nadpis.kod_lst = GetKodLst();
        nadpis.typ_radku = CAoUzivSestRadek::kNadpis;
        nadpis.texty = NadpisyVystupu();
        Zapsat(nadpis);
    } catch (const CDaoException&) {
        Selhalo();
    }
}

// The number of headings matches the number of cells in a data line: one per stored column, or,
// for the months report, one label and one cell per month. A run from November to January gives
// four headings, the label and three months.
QStringList CBoZdrojUzivSestavy::NadpisyVystupu() const
{
    QStringList nadpisy;
    if (m_typ == kTypMesice) {
        // The lines' heading, then every month of the run.
        nadpisy.append(platform::tr(kIdsUdajHodnota));
        int mesicu = 0;
        // The end month is included, because the loop goes on until the end lies before o. A
        // period whose start is after its end yields the label alone, and kMaxMesicu bounds the
        // loop whatever the dates are.
        for (CAoObdobi o = m_param.obdobi_od; !m_param.obdobi_do.IsBefore(o) && mesicu < kMaxMesicu;
             o.Next(), ++mesicu)
            nadpisy.append(o.Format());
        return nadpisy;
    }
    for (const CAoUSestSloupec& s : m_sloupce)
        if (ulozeny(s))
            nadpisy.append(s.text_nadpisu);
    return nadpisy;
}

QString CBoZdrojUzivSestavy::GetCestaSouboru() const
{
    return m_soubor ? m_soubor->GetCesta() : QString();
}

// Common end of a failed run. It marks the error, cancels the run, forgets the gathered lines and
// removes the output. Callers must not touch m_soubor afterwards, as it has been reset.
void CBoZdrojUzivSestavy::Selhalo()
{
    m_chyba = true;
    // The base class is told as well, so the run as a whole counts as cancelled and not just this
    // output.
    SetZruseno();
    m_radky.clear();
    // The text file is not put in place: the temporary one goes with the writer.
    if (m_soubor) {
        m_soubor.reset();
        return;
    }
    try {
        if (m_sestavy)
            m_uloziste->DeleteUzivSest(GetKodLst());
    } catch (const CDaoException&) {
        // The next run of the report replaces what is left.
    }
}

// Needs m_uloziste to be filled. With ponechatCislo the row goes in under the cislo_radku it
// already carries, which the group lines rely on. Store errors come out as CDaoException, and the
// callers that lead here from ProcessMonth, Finish and FlushData catch them.
void CBoZdrojUzivSestavy::Zapsat(CAoUzivSestRadek& radek, bool ponechatCislo)
{
    m_uloziste->AddUzivSestRadek(radek, ponechatCislo);
}

// Returns null for a navesti_id the catalogue does not know; callers have to test for it before
// they read souhrn, uroven or druh.
const CAoUSestNavesti::Polozka* CBoZdrojUzivSestavy::FindPolozka(const CAoUSestSloupec& s) const
{
    return m_katalog.FindPolozka(s.navesti_id);
}

// Computes one column from the state set up beforehand: the machine, the relation in m_pomer, the
// item in m_polozka, the list in m_seznam and the filter in m_filtr. Whoever calls it must have
// set these for the line in hand.
CAoHodnotaNavesti CBoZdrojUzivSestavy::EvaluateSloupec(const CAoUSestSloupec& s,
                                                       const CAoUSestNavesti::Polozka& p)
{
    CAoArgNavesti a;
    a.stroj = m_stroj;
    a.kod = quint16(s.kod_detail);
    a.rezim = 2;
    a.rozsah = quint16(s.hod_mesic);
    a.oprava = quint16(s.hod_oprava);
    // 8 means that no list is forced and the column's own hod_seznam applies. Item reports that
    // list another month set 2 or 4, and then every column reads from that same list.
    a.seznam = m_seznam != 8 ? m_seznam : quint16(s.hod_seznam);
    a.mzda = m_polozka;
    // pomerMes stays at its default for employee lines, where m_maPomer is false.
    if (m_stroj && m_maPomer && m_stroj->IsPomerPos(m_pomer))
        a.pomerMes = m_stroj->FindPomerMes(m_pomer, m_argument != 0);
    // The constant-text variable shows the column's own content text.
    GetNavesti().SetKonstanta(s.text_obsahu);
    // The catalogue entry is const and shared, so the column's id is put into a copy.
    CAoUSestNavesti::Polozka polozka = p;
    polozka.id = s.navesti_id;
    return GetNavesti().GetHodnota(polozka, a);
}

// Decides whether the month belongs to this report. The base class must accept it first, since
// that call also prepares the machine used below. With cast1 = 0 and cast2 = 1 only employees
// marked for the second pay-out pass; with both parts non-zero everyone passes, with both zero no
// one.
bool CBoZdrojUzivSestavy::PrijmoutMesic(const CBoMesicKontext& kontext, qint32 argument,
                                        qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (m_chyba || !CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2) || !m_stroj)
        return false;
    // The two pay-outs: the employees of the second pay-out only with the second part, the
    // others only with the first.
    const bool druha = m_stroj->IsVyplataPriznak(argument != 0);
    return !((cast1 == 0 && druha) || (cast2 == 0 && !druha));
}

// Spreads one accepted month over the lines of the report type. Totals per employee or relation
// build up in m_radky until Finish; item types write their lines right away. A relation whose
// state in the run's period is -2 is left out everywhere.
bool CBoZdrojUzivSestavy::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                       qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!PrijmoutMesic(kontext, argument, zalohy, cast1, cast2))
        return false;
    const CAoObdobi& obdobi = GetObdobiBehu();
    // The tariff data of all relations are gathered before the first column is evaluated, so that
    // a column does not see just the relations handled so far.
    for (auto pos = m_stroj->m_pomery.begin(); pos != m_stroj->m_pomery.end(); ++pos) {
        if (pos->GetStavObdobi(obdobi) == -2)
            continue;
        if (CBoPomerMes* mes = m_stroj->FindPomerMes(pos, argument != 0))
            GetNavesti().UpdateTarifInfo(*m_stroj, *mes);
    }
    switch (m_typ) {
    case kTypPracovnik:
        m_maPomer = false;
        ProcessRadek(0);
        break;
    case kTypPomer:
        for (auto pos = m_stroj->m_pomery.begin(); pos != m_stroj->m_pomery.end(); ++pos) {
            if (pos->GetStavObdobi(obdobi) == -2)
                continue;
            // EvaluateSloupec reads the relation from these two members, so they are set before
            // ProcessRadek and m_maPomer is dropped after the loop. The line is keyed by cislo_pp,
            // which lets the same relation add up over several months.
            m_pomer = pos;
            m_maPomer = true;
            ProcessRadek(pos->cislo_pp);
        }
        m_maPomer = false;
        break;
    case kTypPolozky:
    case kTypPolozkyZa:
    case kTypPolozkyKontrolni:
        m_maPomer = false;
        ProcessPolozky();
        break;
    case kTypMesice:
        m_maPomer = false;
        // The period code is part of the key, so each month gets a line of its own instead of
        // adding to the previous one.
        ProcessRadek(0, MakeObdobiKod(obdobi.mesic, obdobi.rok));
        break;
    default:
        break;
    }
    return true;
}

// Writes one line for each payroll item that passes the filter: first the employee's items, then
// those of each relation. Nothing is kept for Finish, and after an error the remaining items are
// passed over through the m_chyba tests.
void CBoZdrojUzivSestavy::ProcessPolozky()
{
    if (m_sloupce.empty())
        return;
    // The month whose items are listed and the list selector the columns read them with.
    quint16 seznam = 8;
    CBoPracMes* mesic = nullptr;
    if (m_typ == kTypPolozkyKontrolni) {
        // The same number chooses the month here and is handed to the columns through
        // ProcessPolozka, so the item listed and the values beside it come from the same month.
        seznam = 4;
        mesic = VyberPracMes(*m_stroj, m_argument != 0, seznam);
    } else if (m_typ == kTypPolozkyZa) {
        seznam = 2;
        mesic = VyberPracMes(*m_stroj, m_argument != 0, seznam);
    } else {
        mesic = m_stroj->GetPracMes(m_argument != 0);
    }
    if (!mesic)
        return;
    // The year tested below is that of the selected month, which need not be the period of the
    // run.
    const CAoObdobi& obdobi = mesic->GetObdobi();
    try {
        const auto zamestnanec = [&](const CBoMzdaS& p) {
            if (!m_chyba && TestPolozka(p, p.kod, mesic->GetKontext().GetSlozkyStav()))
                ProcessPolozka(0, p, seznam);
        };
        for (const CBoMzdaS& p : mesic->m_zarazeni)
            zamestnanec(p);
        // Before 2008 the premiums were not the employee's items of their own.
        for (const CBoMzdaS& p : mesic->m_dane)
            if (obdobi.rok > 2007 || (p.kod != 3016 && p.kod != 3019 && p.kod != 3025))
                zamestnanec(p);
        for (const CBoSrazkaS& p : mesic->m_zalohy)
            zamestnanec(p);
        for (const CBoSrazkaS& p : mesic->m_srazky)
            zamestnanec(p);
        for (auto pos = m_stroj->m_pomery.begin(); pos != m_stroj->m_pomery.end(); ++pos) {
            if (pos->GetStavObdobi(GetObdobiBehu()) == -2)
                continue;
            // The relation is looked up in the selected month and may be missing there; it then
            // has no items to list.
            const CBoPomerMes* mes = FindPomerMesPomeru(*mesic, pos);
            if (!mes)
                continue;
            const auto pomer = [&](const CBoMzdaS& p) {
                if (m_chyba || !TestPolozkaPomeru(p, p.kod, *m_stroj, pos))
                    return;
                // Set again for each item, because WriteRadek calls SetPomer and so overwrites
                // both members.
                m_pomer = pos;
                m_maPomer = true;
                ProcessPolozka(pos->cislo_pp, p, seznam);
            };
            // The wage items (the compensations and benefits among them), the absences, the
            // tax and insurance items, and last the month's other items.
            for (const CBoMzdaS& p : mes->m_mzdy)
                pomer(p);
            for (const CBoNeprS& p : mes->m_neprit)
                pomer(p);
            for (const CBoMzdaS& p : mes->m_vysledky)
                pomer(p);
            for (const CBoMzdaS& p : mes->m_polozky)
                pomer(p);
        }
    } catch (const CDaoException&) {
        Selhalo();
    }
    m_maPomer = false;
}

// Builds and writes the line of a single item. The Radek is local, so no sums carry over from one
// item to the next.
void CBoZdrojUzivSestavy::ProcessPolozka(quint16 cisloPp, const CBoMzdaS& polozka, quint16 seznam)
{
    Radek r;
    r.radek.kod_lst = GetKodLst();
    r.radek.typ_radku = CAoUzivSestRadek::kData;
    r.radek.pracovnik_id = m_stroj->GetPracovnikId();
    r.radek.uplne_jmeno = FormatJmenoPracovnika(m_stroj->m_pracovnik);
    // These two must stay set until WriteRadek returns, because FormatBunka evaluates the columns
    // with souhrn 1 only there. Afterwards they go back to the neutral null and 8 so that other
    // evaluations do not see this item.
    m_polozka = &polozka;
    m_seznam = seznam;
    for (size_t i = 0; i < m_sloupce.size(); ++i) {
        const CAoUSestSloupec& s = m_sloupce[i];
        const CAoUSestNavesti::Polozka* p = FindPolozka(s);
        if (!p)
            continue;
        if (p->souhrn == 2)
            UlozHodnotu(r, int(i), *p, EvaluateSloupec(s, *p), true);
        else if (p->uroven == 1 && (m_tisk & kHodnotySkupin) != 0)
            r.hodnoty[int(i)] = EvaluateSloupec(s, *p);
    }
    WriteRadek(cisloPp, r);
    m_polozka = nullptr;
    m_seznam = 8;
}

// Adds one evaluated value to a line. Whole numbers go to cisla, anything else to hodnoty, where
// the last non-empty value wins. Months of 100 and 120 give 220, but for a relation attribute
// (uroven 4) they give 120.
void CBoZdrojUzivSestavy::UlozHodnotu(Radek& r, int index, const CAoUSestNavesti::Polozka& p,
                                      const CAoHodnotaNavesti& v, bool polozka)
{
    if (v.IsLong()) {
        // Whole numbers add up over the months; a relation attribute keeps the last.
        if (p.uroven == 4) {
            r.cisla[index] = v.ToLong();
            // Copied to hodnoty as well so that the group lines can show the attribute; an item
            // line leaves it out.
            if (!polozka)
                r.hodnoty[index] = v;
        } else {
            r.cisla[index] += v.ToLong();
        }
        return;
    }
    auto it = r.hodnoty.find(index);
    if (it == r.hodnoty.end()) {
        // The first value that is not a whole number starts from the number gathered so far, or 0,
        // so an empty value still leaves an entry for the column.
        const auto c = r.cisla.find(index);
        it = r.hodnoty.emplace(index, qint32(c == r.cisla.end() ? 0 : c->second)).first;
    }
    if (!v.IsEmpty())
        it->second = v;
}

// Gathers one month into the line with this key. The operator creates the line on first use and
// returns the same one later, which is how months add up. Columns with souhrn 1 are not summed
// here; FormatBunka evaluates them when the line is written.
void CBoZdrojUzivSestavy::ProcessRadek(quint16 cisloPp, quint16 kodObdobi)
{
    if (m_sloupce.empty())
        return;
    Radek& r = m_radky[{cisloPp, kodObdobi}];
    r.radek.kod_lst = GetKodLst();
    r.radek.typ_radku = CAoUzivSestRadek::kData;
    for (size_t i = 0; i < m_sloupce.size(); ++i) {
        const CAoUSestSloupec& s = m_sloupce[i];
        const CAoUSestNavesti::Polozka* p = FindPolozka(s);
        if (!p)
            continue;
        // The filter must be in place before the evaluation below, since both branches read it
        // through the variables.
        NastavFiltrSloupce(s);
        const int index = int(i);
        if (p->souhrn == 2)
            UlozHodnotu(r, index, *p, EvaluateSloupec(s, *p), false);
        else if (p->uroven == 1 && (m_tisk & kHodnotySkupin) != 0)
            r.hodnoty[index] = EvaluateSloupec(s, *p);
    }
}

// Closes one employee: the gathered lines get the employee's id and name and are written. m_radky
// is emptied on every path, otherwise the next employee would add to these sums.
void CBoZdrojUzivSestavy::Finish()
{
    CBoZdroj::Finish();
    if (m_sloupce.empty() || m_chyba || !m_stroj) {
        m_radky.clear();
        return;
    }
    const qint32 pracovnik = m_stroj->GetPracovnikId();
    const QString jmeno = FormatJmenoPracovnika(m_stroj->m_pracovnik);
    try {
        for (auto& [klic, r] : m_radky) {
            // The id and name are filled in before any writing, because WriteUdajePracovnika takes
            // them from the lines.
            r.radek.pracovnik_id = pracovnik;
            r.radek.uplne_jmeno = jmeno;
        }
        if (m_typ == kTypMesice) {
            WriteUdajePracovnika();
        } else {
            for (auto& [klic, r] : m_radky)
                WriteRadek(klic.first, r);
        }
    } catch (const CDaoException&) {
        Selhalo();
    }
    m_radky.clear();
}

// Turns a sum over months into a monthly average for columns that ask for it. With three months
// 1000 becomes 333. When kMesiceRozlozene is set the value is left whole, and FlushData divides
// the grand total instead, so a value is not divided twice.
qint32 CBoZdrojUzivSestavy::Vydelit(const CAoUSestSloupec& s, qint32 hodnota) const
{
    if (!ma(s, kDelitBit) || (m_param.informace & kMesiceRozlozene) != 0)
        return hodnota;
    // At least 1, so a column without months does not divide by zero.
    const int mesice = std::max(1, GetPocetMesicu(s.hod_mesic));
    return RoundToInt(double(hodnota) / mesice);
}

// Formats the cells, applies the conditions, adds to the totals and writes the line. The order
// matters: a rejected line must leave before any total is touched, and hidden cells must be
// cleared before their numbers are added.
void CBoZdrojUzivSestavy::WriteRadek(quint16 cisloPp, Radek& r)
{
    // Columns with souhrn 1 are evaluated inside FormatBunka and need the relation of this line.
    SetPomer(cisloPp);
    r.radek.texty.clear();
    for (size_t i = 0; i < m_sloupce.size(); ++i) {
        const CAoUSestSloupec& s = m_sloupce[i];
        const CAoUSestNavesti::Polozka* p = FindPolozka(s);
        const QString text = FormatBunka(i, r);
        if (p) {
            // The condition is tested on the formatted text, not on the raw number. One column is
            // enough to reject the whole line, even a column that is not stored.
            const bool splnena = TestPodminkaSloupce(p->druh, s, text);
            if ((ma(s, kNeukladatRadekBit) && splnena) || (ma(s, kUkladatJenBit) && !splnena))
                return;
        }
        // A column without a catalogue entry keeps an empty cell, so that the cells stay
        // under their headings.
        if (ulozeny(s))
            r.radek.texty.append(text);
    }
    ApplyPodminkyRadku(r);
    m_prijatRadek = true;
    std::map<int, qint32> soucty;
    for (size_t i = 0; i < m_sloupce.size(); ++i) {
        const int index = int(i);
        // Only columns marked for summing add anything; the others put a 0 under their index. The
        // value is the rounded one from FormatBunka, so the total agrees with the printed cells:
        // three lines of 333 give 999.
        const qint32 v = ma(m_sloupce[i], kSoucetBit) ? r.cisla[index] : 0;
        m_celkem[index] += v;
        soucty[index] = v;
    }
    // A report of totals alone still runs the line through the sums and groups; just the detail
    // row is held back.
    const bool jenSoucty =
        (m_tisk & kJenSumarniRadky) != 0 ||
        ((m_tisk & kJenSumarniStranka) != 0 && r.radek.typ_radku == CAoUzivSestRadek::kData);
    // A file takes each accepted line, and returns before the groups, which only the store output
    // uses.
    if (m_soubor) {
        if (!m_soubor->WriteRadek(r.radek.typ_radku, r.radek.texty))
            Selhalo();
        return;
    }
    if (!jenSoucty)
        Zapsat(r.radek);
    AddDoSkupin(r, soucty);
}

// Returns the text of a cell and also leaves in r.cisla the number the totals will use. Call it
// once per line and column: a gathered number is divided in place, so a second call would divide
// it again.
QString CBoZdrojUzivSestavy::FormatBunka(size_t i, Radek& r)
{
    const CAoUSestSloupec& s = m_sloupce[i];
    const CAoUSestNavesti::Polozka* p = FindPolozka(s);
    const CZuFormat& format = GetFormat();
    const int index = int(i);
    if (p && p->souhrn == 1) {
        const CAoHodnotaNavesti v = EvaluateSloupec(s, *p);
        // A summed column is taken as a whole number, divided if asked, and remembered for the
        // totals. An empty value or a column without a sum counts as 0 and is shown as it came.
        if (ma(s, kSoucetBit) && !v.IsEmpty()) {
            const qint32 cislo = Vydelit(s, v.ToLong());
            r.cisla[index] = cislo;
            return format.FormatHodnota(s.format, cislo);
        }
        r.cisla[index] = 0;
        return format.FormatHodnota(s.format, v.ToVariant());
    }
    if (p && p->souhrn == 2) {
        // A gathered number takes precedence over an entry in hodnoty; the latter is shown only
        // when the column never received a whole number.
        if (const auto c = r.cisla.find(index); c != r.cisla.end()) {
            c->second = Vydelit(s, c->second);
            return format.FormatHodnota(s.format, c->second);
        }
        if (const auto h = r.hodnoty.find(index); h != r.hodnoty.end())
            return format.FormatHodnota(s.format, h->second.ToVariant());
    }
    return QString();
}

// Turns the table: months are the lines of m_radky, but columns become the lines of the output.
// Two stored columns over three months give two lines of four cells, the heading and three values.
void CBoZdrojUzivSestavy::WriteUdajePracovnika()
{
    // One line per stored column: its heading, then its value in each month in order.
    std::map<qint32, QStringList> radky;
    for (size_t i = 0; i < m_sloupce.size(); ++i)
        if (ulozeny(m_sloupce[i]))
            radky[qint32(i)].append(m_sloupce[i].text_nadpisu);
    qint32 pracovnik = 0;
    QString jmeno;
    for (auto& [klic, r] : m_radky) {
        pracovnik = r.radek.pracovnik_id;
        jmeno = r.radek.uplne_jmeno;
        SetPomer(klic.first);
        r.radek.texty.clear();
        for (size_t i = 0; i < m_sloupce.size(); ++i) {
            // Called for unstored columns too, since it prepares the number that is added to
            // m_celkem below.
            const QString text = FormatBunka(i, r);
            if (ulozeny(m_sloupce[i])) {
                r.radek.texty.append(text);
                radky[qint32(i)].append(text);
            }
        }
        for (size_t i = 0; i < m_sloupce.size(); ++i)
            if (ma(m_sloupce[i], kSoucetBit))
                m_celkem[int(i)] += r.cisla[int(i)];
        m_prijatRadek = true;
    }
    // Has to wait until all months are in, because the conditions compare whole lines with each
    // other.
    ApplyPodminkyUdaju(radky);
    if (m_soubor) {
        for (const auto& [sloupec, radek] : radky)
            if (!m_soubor->WriteRadek(CAoUzivSestRadek::kData, radek)) {
                Selhalo();
                // The loop must stop here: Selhalo has reset m_soubor, which the next turn would
                // use.
                return;
            }
        return;
    }
    m_uloziste->AddUzivSestRadky(GetKodLst(), pracovnik, jmeno, radky);
}

// Blanks the cells of one line according to another line, month by month. The reference is the
// column's 1-based number, so 3 means the index 2; one beyond the last column is ignored, as is
// one pointing to an unstored column, which has no line here.
void CBoZdrojUzivSestavy::ApplyPodminkyUdaju(std::map<qint32, QStringList>& radky) const
{
    for (size_t i = 0; i < m_sloupce.size(); ++i) {
        const CAoUSestSloupec& s = m_sloupce[i];
        const auto radek = radky.find(qint32(i));
        if (radek == radky.end())
            continue;
        // A condition that names no column (0) is none: the cells stand.
        const int ref = s.GetInfoPole20();
        if (ref == 0 || !(ma(s, kNezobrazovatBit) || ma(s, kZobrazitJenBit)) ||
            size_t(ref) > m_sloupce.size())
            continue;
        const auto vzor = radky.find(qint32(ref - 1));
        if (vzor == radky.end())
            continue;
        const CAoUSestNavesti::Polozka* p = FindPolozka(m_sloupce[size_t(ref - 1)]);
        // The heading stands first in both lines; the months follow in the same order.
        for (qsizetype j = 1; j < radek->second.size() && j < vzor->second.size(); ++j) {
            // The cells are changed in place and in column order. A line that refers to an earlier
            // one therefore tests the text left after that line's own condition.
            const bool t = p && TestPodminkaSloupce(p->druh, s, vzor->second[j]);
            if ((ma(s, kNezobrazovatBit) && t) || (ma(s, kZobrazitJenBit) && !t))
                radek->second[j].clear();
        }
    }
}

// Converts a column index to the position of its cell, or -1 for a column without one. If the
// column 1 of three is not stored, the column 2 stands at position 1.
int CBoZdrojUzivSestavy::GetUlozenaPozice(size_t sloupec) const
{
    if (sloupec >= m_sloupce.size() || !ulozeny(m_sloupce[sloupec]))
        return -1;
    int pozice = 0;
    for (size_t i = 0; i < sloupec; ++i)
        pozice += ulozeny(m_sloupce[i]) ? 1 : 0;
    return pozice;
}

// Hides single cells of a line by the text of another column. The reference counts columns from 1
// and is converted to a cell position; if the referred column is not stored there is no text to
// test and the cell stands.
void CBoZdrojUzivSestavy::ApplyPodminkyRadku(Radek& r) const
{
    for (size_t i = 0; i < m_sloupce.size(); ++i) {
        const CAoUSestSloupec& s = m_sloupce[i];
        const int ref = s.GetInfoPole20();
        if (ref == 0 || !(ma(s, kNezobrazovatBit) || ma(s, kZobrazitJenBit)) ||
            size_t(ref) > m_sloupce.size())
            continue;
        // Cells stand at the stored positions of their columns.
        const int bunka = GetUlozenaPozice(i);
        const int bunkaRef = GetUlozenaPozice(size_t(ref - 1));
        if (bunkaRef < 0 || bunkaRef >= r.radek.texty.size())
            continue;
        const CAoUSestNavesti::Polozka* p = FindPolozka(m_sloupce[size_t(ref - 1)]);
        const bool t = p && TestPodminkaSloupce(p->druh, s, r.radek.texty[bunkaRef]);
        if ((ma(s, kNezobrazovatBit) && t) || (ma(s, kZobrazitJenBit) && !t)) {
            if (bunka >= 0 && bunka < r.radek.texty.size())
                r.radek.texty[bunka].clear();
            // The number goes to 0 with the text, so WriteRadek does not add a value that the
            // reader cannot see. This holds also for a column that has no cell.
            if (const auto c = r.cisla.find(int(i)); c != r.cisla.end())
                c->second = 0;
        }
    }
}

// Adds an accepted line to each group it belongs to. The key grows from left to right with the
// texts of the sort columns, so if the first two columns both sort and group, a line with A and B
// adds to the group A at position 0 and to the group A, B at position 1.
void CBoZdrojUzivSestavy::AddDoSkupin(const Radek& r, const std::map<int, qint32>& soucty)
{
    quint8 pozice = 0;
    QStringList klic;
    for (const CAoUSestSloupec& s : m_sloupce) {
        if (!ulozeny(s))
            continue;
        if (ma(s, kTriditBit))
            klic.append(r.radek.texty.value(pozice));
        if (ma(s, kSkupinaBit)) {
            // The entry is created, or its number reset, so that the numbering starts from 0; the
            // line itself is filled in by WriteSkupiny.
            m_skupiny[pozice][klic].cislo_radku = 0;
            std::map<int, qint32>& sumy = m_souctySkupin[pozice][klic];
            for (const auto& [index, v] : soucty)
                sumy[index] += v;
            std::map<int, CAoHodnotaNavesti>& hodnoty = m_hodnotySkupin[pozice][klic];
            for (const auto& [index, v] : r.hodnoty) {
                auto it = hodnoty.find(index);
                // A value that is empty still gets an entry, started from the group's sum for that
                // column; a later non-empty value replaces it.
                if (it == hodnoty.end())
                    it = hodnoty.emplace(index, qint32(sumy[index])).first;
                if (!v.IsEmpty())
                    it->second = v;
            }
        }
        ++pozice;
    }
}

// Writes the total line of each group from what AddDoSkupin gathered. It runs after the numbering
// in FlushData, because the lines are stored under the numbers held in m_skupiny.
void CBoZdrojUzivSestavy::WriteSkupiny()
{
    const bool hodnotySkupin = (m_tisk & kHodnotySkupin) != 0;
    const bool jenSoucty = (m_tisk & kJenSumarniRadky) != 0;
    // Used only when the report consists of totals: with 2 rows already stored the groups get 3, 4
    // and so on.
    qint32 dalsi = m_uloziste->CountUzivSest(GetKodLst(), -1, -1);
    for (auto& [uroven, skupiny] : m_skupiny) {
        for (auto& [klic, skupina] : skupiny) {
            skupina.kod_lst = GetKodLst();
            skupina.typ_radku = CAoUzivSestRadek::kSkupina;
            skupina.texty.clear();
            // The label: the key texts of the sort columns up to the group's level.
            QString popisek;
            std::map<int, QString> hodnotyKlice;
            int k = 0;
            int q = 0;
            for (size_t i = 0; i < m_sloupce.size(); ++i) {
                const CAoUSestSloupec& s = m_sloupce[i];
                // Here k is the stored position reached so far, so sort columns to the right of
                // the group's own column are left out. For a group at position 1 with the key A, B
                // the label is A/B. The line type follows the last sort column taken.
                if (ma(s, kTriditBit) && k <= uroven) {
                    const QString text = klic.value(q);
                    hodnotyKlice[int(i)] = text;
                    if (!popisek.isEmpty())
                        popisek += QLatin1Char('/');
                    popisek += text;
                    skupina.typ_radku = ma(s, kStrankaSkupinyBit) ? CAoUzivSestRadek::kSkupinaStrana
                                                                  : CAoUzivSestRadek::kSkupina;
                    if (ulozeny(s))
                        ++q;
                }
                if (ulozeny(s))
                    ++k;
            }
            const auto& sumy = m_souctySkupin[uroven][klic];
            const auto& hodnoty = m_hodnotySkupin[uroven][klic];
            int viditelne = 0;
            for (size_t i = 0; i < m_sloupce.size(); ++i) {
                const CAoUSestSloupec& s = m_sloupce[i];
                if (!ulozeny(s))
                    continue;
                const int index = int(i);
                const CAoUSestNavesti::Polozka* p = FindPolozka(s);
                QString text;
                if (ma(s, kSoucetBit)) {
                    const auto it = sumy.find(index);
                    // A column marked for summing always shows a number, 0 when nothing was
                    // gathered for it.
                    text = GetFormat().FormatHodnota(s.format, it == sumy.end() ? 0 : it->second);
                } else if (hodnotySkupin && p && p->uroven == 1) {
                    if (const auto it = hodnoty.find(index); it != hodnoty.end())
                        text = GetFormat().FormatHodnota(s.format, it->second.ToVariant());
                }
                if (s.sirka != 0)
                    ++viditelne;
                // A column without a sum shows either the label in the first visible column, or,
                // when the report prints group values, the key text in the sort column it came
                // from. Key texts replace a group value in the same cell.
                if (!ma(s, kSoucetBit)) {
                    if (!hodnotySkupin)
                        text = viditelne == 1 ? QStringLiteral("Celkem za %1").arg(popisek)
                                              : QString();
                    else if (const QString t = hodnotyKlice[index]; !t.isEmpty())
                        text = t;
                }
                skupina.texty.append(text);
            }
            if (jenSoucty)
                skupina.cislo_radku = ++dalsi;
            Zapsat(skupina, true);
            // Among detail lines each group is followed by a blank row, numbered one higher than
            // the group. A report of totals alone has no such rows and is renumbered at the end.
            if (!jenSoucty) {
                CAoUzivSestRadek prazdny;
                prazdny.kod_lst = GetKodLst();
                prazdny.typ_radku = CAoUzivSestRadek::kPrazdny;
                prazdny.cislo_radku = skupina.cislo_radku + 1;
                Zapsat(prazdny, true);
            }
        }
    }
    if (jenSoucty)
        m_uloziste->RenumberUzivSestAbs(GetKodLst());
}

// Decides which formatted texts are ordered by value. FormatTrideni and GetPorovnani both ask
// here, so that the ordering in the database and the one in memory agree on what is a number.
bool CBoZdrojUzivSestavy::IsCiselnyFormat(quint8 format)
{
    switch (format) {
    case 2:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 48:
        return true;
    default:
        return false;
    }
}

// Builds the ORDER BY list for the numbering, or an empty text when no stored column sorts. Line
// types come first, so the heading, data and totals do not mix.
QString CBoZdrojUzivSestavy::FormatTrideni() const
{
    const CDaoODBCDatabase* db = m_sestavy ? m_sestavy->GetDatabase() : nullptr;
    const int druh = db ? db->GetDatabaseKind() : 1;
    QString text = QStringLiteral("typ_radku");
    bool cokoli = false;
    int n = 0;
    for (const CAoUSestSloupec& s : m_sloupce) {
        if (!ulozeny(s))
            continue;
        // The store's cell columns are t1, t2 and so on, counted over stored columns only. If the
        // second of three columns is not stored and the third one sorts, the key is t2.
        ++n;
        if (!ma(s, kTriditBit))
            continue;
        cokoli = true;
        const QString t = QStringLiteral("t%1").arg(n);
        if (!IsCiselnyFormat(s.format)) {
            text += QLatin1Char(',') + t;
            continue;
        }
        switch (druh) {
        case 6:
            text += QStringLiteral(",TO_NUMBER(REPLACE(REPLACE(REPLACE(%1,' ',''),'.',''),',',''))")
                        .arg(t);
            break;
        case 10:
            text += QStringLiteral(",CONVERT(int, REPLACE(%1,' ',''))").arg(t);
            break;
        default:
            // The formatted number with its blanks removed and its decimal comma read as a
            // point sorts with its decimals; a time "hhh:mm" by its hours and then its text.
            text += QStringLiteral(",CAST(REPLACE(REPLACE(%1,' ',''),',','.') AS REAL),%1").arg(t);
            break;
        }
    }
    if (!cokoli)
        return {};
    // Equal keys keep the order of writing.
    return text + QStringLiteral(",cislo_radku DESC");
}

// Returns a comparison of two lines by their cell texts, or an empty function when the database is
// of another kind or nothing sorts. The list must hold just the stored columns in order, because
// its indexes are used directly as cell positions.
std::function<bool(const QStringList&, const QStringList&)>
CBoZdrojUzivSestavy::GetPorovnani(const std::vector<CAoUSestSloupec>& ulozene) const
{
    const CDaoODBCDatabase* db = m_sestavy ? m_sestavy->GetDatabase() : nullptr;
    if (db && db->GetDatabaseKind() != 1)
        return {};
    // The desktop kind orders texts by the Czech rules (ch after h, č after c) and formatted
    // numbers by their value, decimals included.
    std::vector<std::pair<int, bool>> klice;
    for (size_t i = 0; i < ulozene.size(); ++i)
        if (ma(ulozene[i], kTriditBit))
            klice.emplace_back(int(i), IsCiselnyFormat(ulozene[i].format));
    if (klice.empty())
        return {};
    // Shared by the copies of the returned function, so a sort does not build a collator again and
    // again.
    auto collator = std::make_shared<QCollator>(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    return [klice, collator](const QStringList& a, const QStringList& b) {
        for (const auto& [bunka, ciselny] : klice) {
            const QString& x = a.value(bunka);
            const QString& y = b.value(bunka);
            int c = 0;
            if (ciselny) {
                // Takes a copy to edit. Ordinary and non-breaking blanks go out and the decimal
                // comma becomes a point, so "1 234,50" reads as 1234.5. An empty text counts as 0.
                const auto cislo = [](QString t) {
                    t.remove(QLatin1Char(' '))
                        .remove(QChar(0xA0))
                        .replace(QLatin1Char(','), QLatin1Char('.'));
                    return t.toDouble();
                };
                const double dx = cislo(x);
                const double dy = cislo(y);
                c = dx < dy ? -1 : dx > dy ? 1 : 0;
            } else {
                c = collator->compare(x, y);
            }
            // The first column that differs decides. Equal lines fall through to false, as a sort
            // requires of its comparison.
            if (c != 0)
                return c < 0;
        }
        return false;
    };
}

// Finishes the output once all employees are through. For the store the order is the grand total,
// the numbering, then the group lines; m_hotovo is set last so that an exception on the way leaves
// the run unfinished.
void CBoZdrojUzivSestavy::FlushData()
{
    if (m_chyba || m_bezVystupu)
        return;
    if (m_soubor) {
        // A text file has no totals and no order of its own.
        if (m_soubor->Finish())
            m_hotovo = true;
        else
            Selhalo();
        return;
    }
    if (!m_sestavy)
        return;
    try {
        bool soucty = false;
        for (const CAoUSestSloupec& s : m_sloupce)
            soucty = soucty || ma(s, kSoucetBit);
        // The grand total needs a summed column and at least one accepted line, and is left out
        // when the report prints group values.
        if (soucty && m_prijatRadek && (m_tisk & kHodnotySkupin) == 0) {
            CAoUzivSestRadek celkem;
            celkem.kod_lst = GetKodLst();
            celkem.typ_radku = CAoUzivSestRadek::kCelkem;
            int prvniViditelny = -1;
            bool prvniSoucet = false;
            bool prvniUlozeny = true;
            for (size_t i = 0; i < m_sloupce.size(); ++i) {
                const CAoUSestSloupec& s = m_sloupce[i];
                if (!ulozeny(s))
                    continue;
                QString text;
                if (ma(s, kSoucetBit)) {
                    qint32 v = m_celkem[int(i)];
                    // The counterpart of Vydelit: the lines were kept whole, so the division
                    // happens here once, on the sum. Three lines of 1000 over three months give
                    // 3000 / 3 = 1000.
                    if ((m_param.informace & kMesiceRozlozene) != 0 && ma(s, kDelitBit))
                        v = RoundToInt(double(v) / std::max(1, GetPocetMesicu(s.hod_mesic)));
                    text = GetFormat().FormatHodnota(s.format, v);
                }
                if (prvniUlozeny)
                    prvniSoucet = ma(s, kSoucetBit);
                prvniUlozeny = false;
                if (prvniViditelny < 0 && s.sirka != 0)
                    prvniViditelny = int(celkem.texty.size());
                celkem.texty.append(text);
            }
            // The label goes to the first column with a width: with a zero-width first column it
            // lands in the second cell. If the first stored column is itself summed there is no
            // label, so its number stays.
            if (!prvniSoucet && !celkem.texty.isEmpty())
                celkem.texty[std::max(0, prvniViditelny)] = QStringLiteral("Celkem");
            Zapsat(celkem);
        }
        m_uloziste->EndUzivSest();
        std::vector<CAoUSestSloupec> ulozene;
        for (const CAoUSestSloupec& s : m_sloupce)
            if (ulozeny(s))
                ulozene.push_back(s);
        // The lines of months (type 8) are the columns turned: they keep their order.
        const QString trideni = m_typ == kTypMesice ? QString() : FormatTrideni();
        // Without sort columns, or with no detail lines to sort, the rows are simply numbered as
        // they stand. Otherwise the groups are passed along, because WriteSkupiny needs their
        // numbers next.
        if (trideni.isEmpty() || (m_tisk & kJenSumarniRadky) != 0)
            m_uloziste->RenumberUzivSestAbs(GetKodLst());
        else
            m_uloziste->RenumberUzivSest(GetKodLst(), trideni, &m_skupiny, ulozene,
                                         GetPorovnani(ulozene));
        if (!m_skupiny.empty())
            WriteSkupiny();
        m_hotovo = true;
    } catch (const CDaoException&) {
        Selhalo();
    }
}

namespace {

// Booleans are left out on purpose: sloupecPole and celeCislo treat them as a kind of their own.
bool isCelyTyp(int typ)
{
    switch (typ) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

bool isRealnyTyp(int typ)
{
    return typ == QMetaType::Float || typ == QMetaType::Double;
}

// What a column's declared type says of its values: SQLite keeps a date as text and a yes/no
// as a number, and a NULL without any type. Empty for no type (an expression's column).
enum class DeklarovanyDruh
{
    Zadny,
    Text,
    Cele,
    Realne,
    Datum,
    Logicky
};

// The tests run from the most specific to the loosest, and the first match wins. TIMESTAMP is a
// date, BIGINT and DECIMAL(10,2) are whole numbers, VARCHAR(20) is text; a word not recognised
// counts as no type.
DeklarovanyDruh deklarovanyDruh(const QString& deklarace)
{
    const QString typ = deklarace.toUpper();
    if (typ.isEmpty())
        return DeklarovanyDruh::Zadny;
    if (typ.contains(u"DATE") || typ.contains(u"TIME"))
        return DeklarovanyDruh::Datum;
    if (typ.startsWith(u"BOOL") || typ == u"BIT")
        return DeklarovanyDruh::Logicky;
    if (typ.contains(u"INT") || typ.startsWith(u"DEC") || typ.startsWith(u"NUMERIC"))
        return DeklarovanyDruh::Cele;
    if (typ.contains(u"REAL") || typ.contains(u"FLOA") || typ.contains(u"DOUB"))
        return DeklarovanyDruh::Realne;
    if (typ.contains(u"CHAR") || typ.contains(u"TEXT") || typ.contains(u"CLOB"))
        return DeklarovanyDruh::Text;
    return DeklarovanyDruh::Zadny;
}

// The column a query's field makes, by the type of its value in the first row, its variable
// (format and paper alignment follow from it). A field declared as a date or a yes/no is one
// whatever its stored value; a NULL takes the declared type, and makes no variable without one.
CAoUSestSloupec sloupecPole(const QVariant& hodnota, const QString& deklarace, const QString& nazev,
                            int poradi, bool posledni)
{
    // Each generic column with its format and paper alignment.
    struct ObecnySloupec
    {
        qint32 navesti;
        quint8 format;
        quint32 zarovnani;
    };
    constexpr ObecnySloupec kText{14000, 1, 1};
    constexpr ObecnySloupec kCele{14001, 2, 3};
    constexpr ObecnySloupec kDatum{14002, 14, 2};
    constexpr ObecnySloupec kRealne{14003, 45, 3};
    constexpr ObecnySloupec kLogicke{14004, 42, 1};
    constexpr ObecnySloupec kZadny{0, 0, 1};
    const DeklarovanyDruh druh = deklarovanyDruh(deklarace);
    const int typ = hodnota.typeId();
    ObecnySloupec sloupec = kZadny;
    // Date and yes/no come from the declaration even when there is a value, because the value may
    // be stored as text or a number. The other declarations are asked only when the value is NULL.
    if (druh == DeklarovanyDruh::Datum)
        sloupec = kDatum;
    else if (druh == DeklarovanyDruh::Logicky)
        sloupec = kLogicke;
    else if (hodnota.isNull()) {
        if (druh == DeklarovanyDruh::Text)
            sloupec = kText;
        else if (druh == DeklarovanyDruh::Cele)
            sloupec = kCele;
        else if (druh == DeklarovanyDruh::Realne)
            sloupec = kRealne;
    } else if (typ == QMetaType::QString)
        sloupec = kText;
    else if (isCelyTyp(typ))
        sloupec = kCele;
    else if (isRealnyTyp(typ))
        sloupec = kRealne;
    else if (typ == QMetaType::QDate || typ == QMetaType::QDateTime)
        sloupec = kDatum;
    else if (typ == QMetaType::Bool)
        sloupec = kLogicke;
    const qint32 navesti = sloupec.navesti;
    const quint8 format = sloupec.format;
    const quint32 zarovnani = sloupec.zarovnani;
    // Paper alignment in bits 4-5, export alignment 3, the last item ends its line.
    const quint32 info = (zarovnani << 4) | (3u << 6) | (posledni ? 1u << 10 : 0u);
    return CAoUSestSloupec(format, info, 0, navesti, quint8(poradi), 20, 0, nazev, QString(), 0, 0,
                           0, QString(), QString());
}

// A field's value as a whole number: integers and booleans (true -1) as they are, real numbers
// rounded; anything else (NULL, text, date) none.
std::optional<qint32> celeCislo(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    if (isCelyTyp(v.typeId()))
        return qint32(v.toLongLong());
    if (isRealnyTyp(v.typeId()))
        return RoundToInt(v.toDouble());
    return std::nullopt;
}

} // namespace

// Makes the report's columns from the fields of a query, using the record the set stands on, and
// saves them in place of the old ones. It does nothing on an empty set, so it must be called
// before the set is moved past its first record. Existing columns stay unless prepsat is true.
void CBoZdrojUzivSestavy::BeginDotaz(CDaoODBCRecordset& radky, bool prepsat)
{
    const QStringList pole = radky.GetFieldNames();
    if (radky.IsEOF() || pole.isEmpty() || m_chyba)
        return;
    if (!m_sloupce.empty() && !prepsat)
        return;
    const QStringList deklarace = radky.GetFieldDeclaredTypes();
    std::vector<CAoUSestSloupec> nove;
    for (int i = 0; i < pole.size(); ++i)
        nove.push_back(sloupecPole(radky.GetFieldValue(i), deklarace.value(i), pole[i], i + 1,
                                   i + 1 == pole.size()));
    try {
        if (CDaoZulpasDataPrihlaseni* data = m_data) {
            const quint16 kod = m_param.id != 0 ? m_param.id : m_param.kod_data;
            std::vector<CAoUSestSloupec> stare;
            data->LoadSestavaSloupce(kod, stare);
            // Deleting the old columns and inserting the new ones are committed together. On an
            // exception Commit is not reached, and m_sloupce still holds the old columns, since it
            // is replaced only further down.
            CDaoTransScopeGuard scope(data->GetTransScope());
            for (const CAoUSestSloupec& s : stare)
                data->DeleteSestavaSloupec(kod, s);
            for (const CAoUSestSloupec& s : nove)
                data->InsertSestavaSloupec(kod, s);
            scope.Commit();
        }
    } catch (const CDaoException&) {
        Selhalo();
        return;
    }
    // The new columns must be in place before PrepareVystup, which takes the headings from them
    // and decides by their number between the store and a file. The output begun earlier is closed
    // or dropped first.
    m_sloupce = std::move(nove);
    if (m_sestavy && !m_soubor)
        m_uloziste->EndUzivSest();
    m_soubor.reset();
    PrepareVystup();
}

// Writes one query record. Fields and columns are paired by position, and whichever list is
// shorter sets the end. Values come straight from the record, so the payroll machine and the
// variables are not used.
void CBoZdrojUzivSestavy::ProcessRadek(CDaoODBCRecordset& radky)
{
    if (m_chyba)
        return;
    Radek r;
    r.radek.kod_lst = GetKodLst();
    r.radek.typ_radku = CAoUzivSestRadek::kData;
    const int pocetPoli = int(radky.GetFieldNames().size());
    const CZuFormat& format = GetFormat();
    std::map<int, qint32> soucty;
    for (int i = 0; i < int(m_sloupce.size()) && i < pocetPoli; ++i) {
        const CAoUSestSloupec& s = m_sloupce[size_t(i)];
        const CAoUSestNavesti::Polozka* p = FindPolozka(s);
        if (!p)
            continue;
        const QVariant v = radky.GetFieldValue(i);
        QString text;
        if (p->souhrn == 2) {
            // A NULL, a text or a date counts as 0 in such a column, and the cell then shows a
            // formatted 0; in a column with souhrn 1 a NULL leaves the cell empty.
            r.cisla[i] += celeCislo(v).value_or(0);
            text = format.FormatHodnota(s.format, r.cisla[i]);
            if (ma(s, kSoucetBit))
                soucty[i] = r.cisla[i];
        } else if (p->souhrn == 1) {
            if (v.isNull())
                text.clear();
            else if (v.typeId() == QMetaType::QString && s.format == 1)
                text = v.toString();
            else if (v.typeId() == QMetaType::QString && s.format == 36)
                text = v.toString().toUpper();
            else
                text = format.FormatHodnota(s.format, v);
            if (ma(s, kSoucetBit) && !v.isNull())
                soucty[i] = celeCislo(v).value_or(0);
        }
        const bool splnena = TestPodminkaSloupce(p->druh, s, text);
        // The columns are tested one by one while the sums are collected. With three summed
        // columns of 10, 20 and 30 and a condition in the second that rejects the line, 10 and 20
        // go to the grand total and 30 does not.
        if ((ma(s, kNeukladatRadekBit) && splnena) || (ma(s, kUkladatJenBit) && !splnena)) {
            // The sums of the columns before the condition stay in the grand total.
            for (const auto& [index, v] : soucty)
                m_celkem[index] += v;
            return;
        }
        if (ulozeny(s))
            r.radek.texty.append(text);
    }
    for (const auto& [index, v] : soucty)
        m_celkem[index] += v;
    ApplyPodminkyRadku(r);
    m_prijatRadek = true;
    try {
        if (m_soubor) {
            if (!m_soubor->WriteRadek(r.radek.typ_radku, r.radek.texty))
                Selhalo();
            return;
        }
        // These lines are plain data lines, so either of the two flags holds the row back; the
        // groups still receive its sums.
        if ((m_tisk & (kJenSumarniRadky | kJenSumarniStranka)) == 0)
            Zapsat(r.radek);
        AddDoSkupin(r, soucty);
    } catch (const CDaoException&) {
        Selhalo();
    }
}
