/*
 * Collects an employee's insurance bases and premiums month by month and turns them into
 * certificate rows when he is finished. BeginPracovnik clears the sums and builds the single head,
 * ProcessMonth adds the month to the sums, and Finish completes the head and hands the rows to the
 * store. The head list is the gate between these steps: while it is empty, months are refused and
 * Finish runs just the base step. The calls must therefore come as begin, months, finish for each
 * employee, while m_radky keeps growing over the run.
 */
#include "reports/CBoZdrojPotvrzPojisteni.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"

#include <algorithm>
#include <utility>

void AddPojistne(CBoMzdyStroj& stroj, quint16 kod, qint64& zaklad, qint64& pojistne)
{
    const CBoPracMes* prac = stroj.GetPracMes();
    const CBoMesicKontext* kontext = stroj.FindKontext();
    // With no open month or context both sums keep their values, so a caller can pass the same
    // pair through several calls.
    if (!prac || !kontext)
        return;
    // A past period is read with every item it holds; the current one with its own only.
    const bool vse = !(prac->GetObdobi() == kontext->GetAktualniObdobi());
    // The month knows where the rules of its year keep the premiums: 2008 on the employee
    // month itself, other years on the relation months.
    prac->GetPojistneDruh(kod, zaklad, pojistne, vse);
}

namespace {

// Sums of whole crowns kept in 32-bit columns.
qint32 potvrzCastka(qint64 castka)
{
    // A sum outside the column's range stops at its limit instead of wrapping: 3000000000 becomes
    // 2147483647, where a bare cast would give a negative amount.
    return static_cast<qint32>(std::clamp<qint64>(castka, INT32_MIN, INT32_MAX));
}

} // namespace

CBoZdrojPotvrzPojisteni::CBoZdrojPotvrzPojisteni(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                                 const std::set<qint32>& pracovnici)
    // Without an options provider the base asks nothing: the definition's months stand.
    : CBoZdrojPotvrzObdobi(sestavy, param, pracovnici, nullptr)
{
    // The certificate covers every employee of the run, whatever the unit selection.
    m_filtrJednotek = 0;
    // Without a report data service the store stays empty; the rows are then still gathered in
    // m_radky but not written.
    if (sestavy)
        m_potvrzPoj.emplace(*sestavy);
}

CBoZdrojPotvrzZP::CBoZdrojPotvrzZP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                   const std::set<qint32>& pracovnici)
    : CBoZdrojPotvrzPojisteni(sestavy, param, pracovnici)
{
    // The base constructor has already created the store, and opening is left to the derived class
    // because each certificate has rows of its own to empty.
    if (m_potvrzPoj)
        m_potvrzPoj->OpenPotvrzZP();
}

CBoZdrojPotvrzSP::CBoZdrojPotvrzSP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                   const std::set<qint32>& pracovnici)
    : CBoZdrojPotvrzPojisteni(sestavy, param, pracovnici)
{
    if (m_potvrzPoj)
        m_potvrzPoj->OpenPotvrzSP();
}

void CBoZdrojPotvrzPojisteni::BeginPracovnik(qint32 argument)
{
    // Cleared before the checks below, so an employee who is turned away cannot inherit the
    // previous one's head and be certified with it.
    m_hlavy.clear();
    if (!IsActive())
        return;
    CBoCasovyStav* stav = m_param.stav;
    m_stroj = stav ? &stav->GetMzdyStrojRef() : nullptr;
    // The run's unit selection decides once per employee whether he is certified; the
    // months are not filtered (the filter flag is 0), so a certificate covers them all.
    if (!m_stroj || !m_stroj->IsOtevren() || !MatchesVyberJednotek(argument))
        return;
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    CAoPotvrzHlav h;
    h.pracovnik_id = m_stroj->GetPracovnikId();
    // Relation 0 stands for the employee as a whole; the rows written in Finish take the same
    // number from the head.
    h.pomer_id = 0;
    h.cislo_prukaz = p.prukaz_obc;
    h.uplne_jmeno = p.FormatJmenoTituly();
    h.rodne_cislo = p.rodne_cislo;
    h.datum_narozeni = p.datum_narozeni;
    if (const CAoAdresa* a = m_stroj->FindAdresaTrvala()) {
        // Each address line is cut to 80 characters; without a permanent address both lines stay
        // empty.
        h.adresa_cast1 = a->FormatMisto().left(80);
        h.adresa_cast2 = a->FormatPscPosta().left(80);
    }
    m_hlavy.push_back(h);
}

bool CBoZdrojPotvrzPojisteni::ZpracovatMesic(const CBoMesicKontext& kontext, qint32 argument,
                                             qint32 zalohy, qint32 cast1, qint32 cast2)
{
    // The base step runs first and may refuse the month. The second test then guarantees callers a
    // head, an open engine and a non-null employee month, which they use without checking again.
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    return !m_hlavy.empty() && m_stroj && m_stroj->IsOtevren() && m_stroj->GetPracMes();
}

// ---- health insurers ----

void CBoZdrojPotvrzZP::BeginPracovnik(qint32 argument)
{
    m_pojistovny.clear();
    CBoZdrojPotvrzPojisteni::BeginPracovnik(argument);
}

bool CBoZdrojPotvrzZP::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                    qint32 cast1, qint32 cast2)
{
    if (!ZpracovatMesic(kontext, argument, zalohy, cast1, cast2))
        return false;
    const CBoPracMes* prac = m_stroj->GetPracMes();
    const quint16 k = GetObdobiKod(GetObdobiBehu());
    qint32 org = 0;
    QString cislo;
    bool druh = false;
    // Months with no insurer assignment are collected together under organisation 0.
    if (!prac->GetZarazeniInfo(org, cislo, druh))
        org = 0;
    // The starting values apply just to an insurer met for the first time; for a known one
    // try_emplace returns the existing entry untouched, so the sums go on growing.
    auto [it, nova] = m_pojistovny.try_emplace(org, Pojistovna{k, k, 0, 0});
    Q_UNUSED(nova);
    AddPojistne(*m_stroj, 3025, it->second.zaklad, it->second.pojistne);
    it->second.prvni = std::min(it->second.prvni, k);
    it->second.posledni = std::max(it->second.posledni, k);
    return true;
}

std::vector<CAoPotvrzZPRadek>
CBoZdrojPotvrzZP::RozdelitStranky(const std::map<qint32, Pojistovna>& pojistovny,
                                  const std::function<QString(qint32)>& text)
{
    std::vector<std::pair<qint32, Pojistovna>> poradi(pojistovny.begin(), pojistovny.end());
    // The map is ordered by organisation id, so it is copied to a vector to sort by last month
    // first. Ids 9 (last month 3), 4 and 7 (both last month 5) come out as 9, 4, 7.
    std::stable_sort(poradi.begin(), poradi.end(), [](const auto& a, const auto& b) {
        return std::pair(a.second.posledni, a.first) < std::pair(b.second.posledni, b.first);
    });
    std::vector<CAoPotvrzZPRadek> stranky;
    CAoPotvrzZPRadek r;
    // Even positions open a new sheet and fill its A half, odd ones fill the B half and close it.
    // Three insurers give positions 0 and 1 on sheet 1 and position 2 on sheet 2, as 2 / 2 + 1 =
    // 2.
    for (std::size_t c = 0; c < poradi.size(); ++c) {
        const auto& [org, p] = poradi[c];
        if (c % 2 == 0) {
            r = CAoPotvrzZPRadek();
            r.pomer_pg = static_cast<qint16>(c / 2 + 1);
            r.zdravA_kod = text(org);
            r.zdravA_zak = potvrzCastka(p.zaklad);
            r.zdravA_poj = potvrzCastka(p.pojistne);
        } else {
            r.zdravB_kod = text(org);
            r.zdravB_zak = potvrzCastka(p.zaklad);
            r.zdravB_poj = potvrzCastka(p.pojistne);
            stranky.push_back(r);
        }
    }
    // With an odd count the last sheet has its A half filled but was not stored in the loop; its B
    // half keeps the defaults. No insurers give no sheet.
    if (poradi.size() % 2 == 1)
        stranky.push_back(r);
    return stranky;
}

void CBoZdrojPotvrzZP::Finish()
{
    if (!IsActive() || m_hlavy.empty() || !m_stroj) {
        CBoZdrojPotvrzObdobi::Finish();
        return;
    }
    // The insured person's number of the month in use; without one the field stays empty, so
    // that the form prints the birth number and never the identity card's number.
    QString cislo;
    if (const CBoPracMes* prac = m_stroj->GetPracMes()) {
        qint32 org = 0;
        bool druh = false;
        if (!prac->GetZarazeniInfo(org, cislo, druh))
            cislo.clear();
    }
    // The heads get the number before the base finishing step, because that step is where heads
    // are written; this replaces the identity card number set in BeginPracovnik.
    for (CAoPotvrzHlav& h : m_hlavy)
        h.cislo_prukaz = cislo;
    CBoZdrojPotvrzObdobi::Finish();
    const QString trideni = m_stroj->m_pracovnik.FormatPracovnikRadek(m_stroj->GetPracovnikId());
    const qint32 firma = m_param.stav ? m_param.stav->GetFirma() : 0;
    CDaoZulpasDataPrihlaseni* data = m_data;
    std::vector<CAoPotvrzZapis<CAoPotvrzZPRadek>> radky;
    for (const CAoPotvrzHlav& h : m_hlavy) {
        // The text callback is used just during this call, so capturing the locals by reference is
        // sound. The sheets are built anew for each head and then stamped with its relation.
        for (CAoPotvrzZPRadek& r : RozdelitStranky(m_pojistovny, [&](qint32 org) {
                 return GetTextOrganizacePotvrzeni(data, firma, org);
             })) {
            r.pomer_id = static_cast<qint16>(h.pomer_id);
            radky.push_back({h.pracovnik_id, trideni, r});
        }
    }
    // The employee's sheets go in as he is finished.
    if (m_potvrzPoj)
        m_potvrzPoj->WritePotvrzZP(radky);
    m_radky.insert(m_radky.end(), radky.begin(), radky.end());
}

// ---- social insurance bases ----

void CBoZdrojPotvrzSP::BeginPracovnik(qint32 argument)
{
    m_sumy.clear();
    CBoZdrojPotvrzPojisteni::BeginPracovnik(argument);
}

bool CBoZdrojPotvrzSP::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                    qint32 cast1, qint32 cast2)
{
    if (!ZpracovatMesic(kontext, argument, zalohy, cast1, cast2))
        return false;
    for (const CAoPotvrzHlav& h : m_hlavy) {
        // A new entry starts from zero sums and gets its relation number once; later months find
        // it and add to it.
        auto [it, nova] = m_sumy.try_emplace(h.pomer_id);
        if (nova)
            it->second.pomer_id = static_cast<qint16>(h.pomer_id);
        // The sums are widened to 64 bits before adding and clamped on the way back, so the
        // addition cannot overflow the 32-bit columns. Both codes go into the same pair: with
        // 40000 stored, bases of 20000 and 5000 would give 65000.
        qint64 zaklad = it->second.soc_zak;
        qint64 pojistne = it->second.soc_poj;
        AddPojistne(*m_stroj, 3016, zaklad, pojistne);
        AddPojistne(*m_stroj, 3019, zaklad, pojistne);
        it->second.soc_zak = potvrzCastka(zaklad);
        it->second.soc_poj = potvrzCastka(pojistne);
    }
    return true;
}

void CBoZdrojPotvrzSP::Finish()
{
    if (!IsActive() || m_hlavy.empty() || !m_stroj) {
        CBoZdrojPotvrzObdobi::Finish();
        return;
    }
    CBoCasovyStav* stav = m_param.stav;
    const qint32 firma = stav ? stav->GetFirma() : 0;
    // The office of the month's accounting assignment, else the firm's.
    qint32 urad = 0;
    QString zarazeni;
    if (const CBoPracMes* prac = m_stroj->GetPracMes()) {
        prac->GetZarazeniUcet(urad);
        prac->GetCisloPojistenceSoc(zarazeni);
    }
    // The fallback applies when the month names no office. If the configuration has none either,
    // urad stays 0, and both the symbol and the office text of the row are left empty.
    if (urad == 0 && stav)
        urad = m_param.stav->GetKonfigRef().soc_sprava;
    QString symbol;
    if (urad != 0 && m_sestavy) {
        // The bank connection's variable symbol is taken first, and a non-empty dic of the loaded
        // organisation then replaces it, so the order of these two steps decides which one is
        // printed.
        if (const CAoBankSpojeni* b = m_sestavy->FindBankSpojeni(urad))
            symbol = b->varsymb;
        CAoOrganizace o;
        if (m_data && m_data->LoadOrganizace(firma, urad, &o) != 0 && !o.dic.isEmpty())
            symbol = o.dic;
    }
    // The second line of the identity field is the variable symbol the form prints.
    for (CAoPotvrzHlav& h : m_hlavy)
        h.cislo_prukaz += zarazeni + QLatin1Char('\n') + symbol + QLatin1Char('\n');
    CBoZdrojPotvrzObdobi::Finish();
    const QString trideni = m_stroj->m_pracovnik.FormatPracovnikRadek(m_stroj->GetPracovnikId());
    const QString textUradu = GetTextOrganizacePotvrzeni(m_data, firma, urad);
    std::vector<CAoPotvrzZapis<CAoPotvrzSPRadek>> radky;
    for (const CAoPotvrzHlav& h : m_hlavy) {
        const auto it = m_sumy.find(h.pomer_id);
        // A head for which no month was accepted has no sums and gets no row.
        if (it == m_sumy.end())
            continue;
        CAoPotvrzSPRadek r = it->second;
        r.pomer_pg = 0;
        if (urad != 0)
            r.soc_kod = textUradu;
        radky.push_back({h.pracovnik_id, trideni, r});
    }
    // The employee's certificate goes in as he is finished.
    if (m_potvrzPoj)
        m_potvrzPoj->WritePotvrzSP(radky);
    m_radky.insert(m_radky.end(), radky.begin(), radky.end());
}

// Ties each data code to the class that serves it. The factory's input also supplies the employee
// set, which both constructors pass on to the base.
void RegisterZdrojePotvrzPojisteni(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojPotvrzZP::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPotvrzZP>(vstup.sestavy, vstup.param, vstup.pracovnici);
    });
    tovarna.Register(CBoZdrojPotvrzSP::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPotvrzSP>(vstup.sestavy, vstup.param, vstup.pracovnici);
    });
}
