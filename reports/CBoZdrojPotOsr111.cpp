/*
 * Gathers an employee's monthly earnings, absences, deductions and days into certificate rows and
 * stores them as one record per employee. BeginPracovnik empties the list of months, ProcessMonth
 * adds one entry for a month it could process, and Finish adds the head and writes the record.
 * AddPolozka sorts single items into the rows by their component. The list m_mesice is the state
 * these steps share, so they must run in that order for one employee before the next begins.
 */
#include "reports/CBoZdrojPotOsr111.h"

#include "common/CAoAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoNeprS.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/KlasifikaceSlozek.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"

namespace {

using Radek = CAoPotOsr111Mesic;

} // namespace

CBoZdrojPotOsr111::CBoZdrojPotOsr111(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    // Without report storage m_uloziste stays empty: the months are still collected, but Finish
    // writes nothing.
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenPotOsr111(kKodData);
    }
}

void CBoZdrojPotOsr111::BeginPracovnik(qint32 argument)
{
    CBoZdroj::BeginPracovnik(argument);
    // Finish can return before it empties the list, so months left from the previous employee are
    // dropped here.
    m_mesice.clear();
}

// The first test that holds decides the row, so an item counts in at most one row of the chain and
// the order of the tests matters. The quarterly test stands apart and adds to its own row as well:
// a bonus item of 1000 that is also quarterly raises both kPriplatky and kDelsiNezMesic by 1000.
void CBoZdrojPotOsr111::AddPolozka(const CBoSlozkyStav& slozky, quint16 kod, qint32 castka,
                                   quint16 pomer, Radek& radek)
{
    auto& h = radek.hodnoty;
    if (IsOsrPohotovost(slozky, kod))
        h[Radek::kPohotovost] += castka;
    else if (IsOsrNahrada(slozky, kod))
        h[Radek::kNahrady] += castka;
    else if (IsOsrDoplatekPremie(kod))
        h[Radek::kOstatni] += castka;
    else if (IsOsrPriplatek(slozky, kod))
        h[Radek::kPriplatky] += castka;
    else if (IsOsrMzda(slozky, kod))
        h[Radek::kZakladni] += castka;
    else if (IsOsrDavka(slozky, kod))
        h[Radek::kDavkyNP] += castka;
    else if (IsOsrDan(slozky, kod))
        h[Radek::kZalohaDane] += castka;
    else if (IsOsrSocialni(kod)) {
        // Social insurance counts only from a relation's items. ProcessMonth passes 0 for the
        // employee's own lists, and such an item is dropped here without reaching the later tests.
        if (pomer != 0)
            h[Radek::kSocPoj] += castka;
    } else if (IsOsrZdravotni(kod)) {
        if (pomer != 0)
            h[Radek::kZdrPoj] += castka;
    } else if (IsOsrOstatni(kod))
        h[Radek::kOstatniPlneni] += castka;
    else if (IsOsrSrazka(slozky, kod))
        h[Radek::kOstatniSrazky] += castka;
    // Travel compensation has no component of its own: row 18 stays 0.
    if (IsOsrCtvrtletni(slozky, kod))
        h[Radek::kDelsiNezMesic] += castka;
}

bool CBoZdrojPotOsr111::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                     qint32 cast1, qint32 cast2)
{
    CBoPracMes* prac = ProcessMonthPracMes(kontext, argument, zalohy, cast1, cast2, true);
    // A month that cannot be processed adds no entry to the certificate.
    if (!prac)
        return false;
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    const CAoObdobi p = GetObdobiBehu();
    Radek r(p);
    // The days are judged on the month's relations together, day by day: a day is worked or
    // not worked for the reason that takes most of its absence time.
    r.hodnoty[Radek::kOdpracovano] = prac->GetDnyOdpracPotvrzeni(slozky);
    // The four reasons are stored right behind kOdpracovano, so those row constants must stay
    // consecutive and in the order of druh.
    for (int druh = 1; druh <= 4; ++druh)
        r.hodnoty[Radek::kOdpracovano + druh] = prac->GetDnyNeodpracPotvrzeni(slozky, druh);
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        CBoPomerMes* mes = prac->FindPomer(pomer.cislo_pp);
        // A relation without data in this month contributes nothing.
        if (!mes)
            continue;
        // The overtime summary's amount and its fifth value (the first and third output).
        qint32 hodnota = 0;
        qint32 pocjed = 0;
        mes->GetPrescasy(&hodnota, nullptr, &pocjed, nullptr);
        r.hodnoty[Radek::kPrescasy] += hodnota + pocjed;
        const quint16 n = pomer.cislo_pp;
        for (const CBoMzdaS& x : m_stroj->GetPomerMzdy(*mes))
            AddPolozka(slozky, x.kod, x.hodnota, n, r);
        for (const CBoNeprS& x : m_stroj->GetPomerNeprit(*mes))
            AddPolozka(slozky, x.kod, x.hodnota, n, r);
        for (const CBoMzdaS& x : m_stroj->GetPomerDanpoj(*mes))
            AddPolozka(slozky, x.kod, x.hodnota, n, r);
        for (const CBoMzdaS& x : m_stroj->GetPomerMzdyDalsi(*mes))
            AddPolozka(slozky, x.kod, x.hodnota, n, r);
    }
    // Items of these lists belong to the employee, not to one relation, hence the relation number
    // 0.
    for (const CBoMzdaS& x : prac->m_dane)
        AddPolozka(slozky, x.kod, x.hodnota, 0, r);
    for (const CBoMzdaS& x : prac->m_zarazeni)
        AddPolozka(slozky, x.kod, x.hodnota, 0, r);
    for (const CBoSrazkaS& x : prac->m_srazky)
        AddPolozka(slozky, x.kod, x.hodnota, 0, r);
    // Computed last, because it is derived from this record, whose rows must be complete by then.
    r.hodnoty[Radek::kCistaMzda] = r.GetCistaMzda();
    m_mesice.push_back(r);
    return true;
}

void CBoZdrojPotOsr111::Finish()
{
    CBoZdroj::Finish();
    // An inactive source or an employee who is not open leaves no record.
    if (!IsActive() || !m_stroj || !m_stroj->IsOtevren())
        return;
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    CAoPotOsr111Zapis z;
    z.hlava.pracovnik_id = m_stroj->GetPracovnikId();
    // The record covers all relations of the employee together, so it names none.
    z.hlava.pomer_id = 0;
    z.hlava.cislo_prukaz = p.prukaz_obc;
    z.hlava.uplne_jmeno = p.FormatJmenoTituly();
    // Whole, as every certificate keeps it.
    z.hlava.rodne_cislo = p.GetRodneCisloText();
    z.hlava.datum_narozeni = p.datum_narozeni;
    // Without a permanent address both parts stay at their defaults; otherwise each is cut to 80
    // characters.
    if (const CAoAdresa* a = m_stroj->FindAdresaTrvala()) {
        z.hlava.adresa_cast1 = a->FormatMisto().left(80);
        z.hlava.adresa_cast2 = a->FormatPscPosta().left(80);
    }
    // Sorted as the other certificates' heads.
    z.trideni = p.prijmeni + QLatin1Char(' ') + p.jmeno + QLatin1Char('\t') + p.osobni_cislo;
    z.mesice = std::move(m_mesice);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_mesice.clear();
    // Written as the employee is finished: a Storno later in the run keeps his answer.
    if (m_uloziste)
        m_uloziste->InsertPotOsr111(kKodData, z);
}

void RegisterZdrojPotOsr111(CBoZdrojeTovarna& tovarna)
{
    // The factory keeps a function that builds a new source for each request, so no state is
    // shared between runs.
    tovarna.Register(CBoZdrojPotOsr111::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPotOsr111>(vstup.sestavy, vstup.param);
    });
}
