// The per-employee fixes of the data sets stored before 8.00: the corrections of the annual
// tax settlement kept as differences, and the sickness benefits that continue an absence of
// 2007 marked as such.

#include "common/CAoDanRok.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPrijmyMesS.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/SaveMzdyRozdil.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/KonverzeMesice.h"
#include "payroll/relation/CBoMzdyZapis.h"
#include "payroll/rules/VymZakladStat.h"

#include <algorithm>
#include <list>
#include <vector>

namespace {

constexpr quint16 kKonv800RocniZuct = 3013;
constexpr quint16 kKonv800Rozdil = 0x0004; // the correction is kept as the full new value
constexpr quint16 kKonv800Navazuje2007 = 0x2400;

bool konv800Platne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The older rules let these absences continue one another.
bool IsNavaznyKod(const CBoSlozkyStav& slozky, quint16 a, quint16 b)
{
    const auto nemoc = [](quint16 k) { return k >= 2400 && k <= 2405; };
    if (nemoc(a) && nemoc(b))
        return true;
    if ((a == 2406 && b == 2406) || (a == 2450 && b == 2450))
        return true;
    if (nemoc(a) || nemoc(b) || a == 2406 || b == 2406 || a == 2450 || b == 2450)
        return false;
    const quint8 va = slozky.GetVypocet(a);
    const quint8 vb = slozky.GetVypocet(b);
    return va == vb && (va == Vypocet::INT_VOJ_MINNE || va == Vypocet::INT_VOJPR_MINNE);
}

// The item directly continues the earlier absence: it starts for the whole day on the day
// after the earlier one ends, at the same rate, and is not marked as a case of its own.
bool IsNavazujici(const CBoNeprS& polozka, const CBoNeprS& drivejsi)
{
    if (!konv800Platne(drivejsi.zacatek) || !konv800Platne(drivejsi.konec) ||
        !konv800Platne(polozka.zacatek))
        return false;
    COleDateTime dalsi = drivejsi.konec;
    AddDny(dalsi, 1);
    return IsDatumEqual(dalsi, polozka.zacatek) && polozka.sazba == drivejsi.sazba &&
           polozka.minzac == -1 && (polozka.informace & 0x0002) == 0;
}

// A sickness benefit of 2008 that continues an absence begun in 2007, or one already marked,
// carries the mark on.
void OznacNavazne2007(CBoPomerMes& pm, const CAoObdobi& obdobi, const CBoSlozkyStav& slozky)
{
    if (obdobi.GetRok() < 2008 || !pm.m_pNavazNepr)
        return;
    const CBoNeprS& predchozi = *pm.m_pNavazNepr;
    const int rok = konv800Platne(predchozi.zacatek) ? predchozi.zacatek.GetYear() : 0;
    const bool oznacit =
        rok == 2007 || (predchozi.informace & kKonv800Navazuje2007) == kKonv800Navazuje2007;
    if (!oznacit)
        return;
    for (CBoNeprS& n : pm.m_neprit) {
        if (n.odkud != 0)
            continue;
        const int podskupina = n.kod % 1000 / 100;
        if (podskupina != 4 && podskupina != 5)
            continue;
        const quint8 vypocet = slozky.GetVypocet(n.kod);
        if (vypocet != Vypocet::INT_DAV_MINZ && vypocet != Vypocet::INT_DAV_MINNE)
            continue;
        if (!IsNavaznyKod(slozky, predchozi.kod, n.kod) || !IsNavazujici(n, predchozi))
            continue;
        n.informace |= kKonv800Navazuje2007;
    }
}

} // namespace

bool CBoMzdyStroj::NactiDan(CBoPracMes& mesic, const CAoObdobi& obdobi)
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !m_otevren || m_pracovnikId <= 0 ||
        !obdobi.IsBefore(kontext->GetAktualniObdobi()) ||
        obdobi.IsBefore(kontext->GetCasovyStav().GetObdobiZacatekZpracovani()))
        return false;
    mesic.SetObdobi(obdobi);
    NactiDanMesic(mesic);
    return true;
}

void CBoMzdyStroj::Konverze800RocniZuct()
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !m_otevren || m_pracovnikId <= 0)
        return;
    ClearMinuleMesice();
    ClearCache();
    // The own settlement items of the year's months walked so far, each under its month's
    // number, carrying the value the corrections have reached.
    std::list<CBoMzdaS> rok;
    const CAoObdobi aktualni = kontext->GetAktualniObdobi();
    for (CAoObdobi s = kontext->GetObdobiDatZacatek(); s.IsBefore(aktualni); s.Next()) {
        if (s.mesic == 1)
            rok.clear();
        CBoPracMes a(s);
        if (!NactiDan(a, s))
            continue;
        const CBoPracMes b = a;
        const auto vlastni = FindMzda(a.m_dane.begin(), a.m_dane.end(), 0, kKonv800RocniZuct, 1);
        if (vlastni != a.m_dane.end()) {
            CBoMzdaS kopie = *vlastni;
            kopie.odkud = s.mesic;
            InsertMzda(rok, kopie);
        }
        for (CBoMzdaS& f : a.m_dane) {
            if (f.kod != kKonv800RocniZuct || f.odkud == 0)
                continue;
            for (CBoMzdaS& y : rok) {
                if (y.cislo != f.cislo || y.odkud != f.odkud ||
                    (y.informace & kKonv800Rozdil) == 0 || (f.informace & kKonv800Rozdil) == 0)
                    continue;
                f.pocdal = qint32(qint64(f.pocdal) - y.pocdal);
                y.pocdal = qint32(qint64(y.pocdal) + f.pocdal);
            }
        }
        CBoMzdyZapis zapis(m_pracovnikId, GetObdobiKod(s), 0, std::nullopt, nullptr, kontext);
        SaveMzdyRozdil(a.m_dane, b.m_dane, zapis);
        ClearMinuleMesice();
        ClearCache();
    }
}

void CBoMzdyStroj::Konverze800NepritMesic(CBoPracMes& mesic, bool spocitat)
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    for (CBoPomerMes& pm : mesic.m_pomery)
        OznacNavazne2007(pm, mesic.GetObdobi(), slozky);
    if (spocitat)
        PrepocitatMesic(mesic);
    RozdelitNepritomnosti(mesic);
}

void CBoMzdyStroj::Konverze800Neprit()
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !m_otevren)
        return;
    CBoCasovyStav& stav = kontext->GetCasovyStav();
    const CAoObdobi konec = m_mesic.GetObdobi();
    CAoObdobi p = kontext->GetObdobiOd12();
    while (!p.IsAfter(konec) && !(p.GetRok() >= 2008 && stav.IsObdobiDostupne(p)))
        p.Next();
    for (; !p.IsAfter(konec); p.Next()) {
        // Leaving a past period carries its changes into the months after it.
        if (!stav.SetObdobi(p))
            continue;
        Konverze800NepritMesic(p == konec ? m_mesic : m_minulyMesic, true);
    }
    stav.ResetObdobi();
    Konverze800NepritMesic(m_mesic, true);
}

// ---- the second run of 8.00: income rows, relation month rows and the current month ----

namespace {

constexpr quint16 kKonv800Auto = 1100;   // the car benefit taxed only
constexpr quint16 kKonv800Auto08 = 1108; // taxed and insured from 2008

// The state-insured person's base of 2007 becomes that of 2008.
void PrevedZakladStat2008(CBoPracMes& mesic)
{
    const CAoObdobi leden(1, 2008);
    PrevedZakladStat(mesic, leden, GetVymZakladStat(CAoObdobi(12, 2007)), GetVymZakladStat(leden));
}

// A relation begun from 2008 takes part in sickness insurance from the day the rules of 2008
// give (unless it keeps its own start); the current month's car benefit becomes the benefit
// that is insured as well, its amount left to the computation.
void Konverze800Pomer(CBoPomerMes& pm, const CAoObdobi& obdobi, const CAoObdobi& aktualni)
{
    CAoPracPomerS* pomer = pm.GetPomer();
    if (!pomer)
        return;
    if (obdobi.GetRok() > 2007 && konv800Platne(pomer->praczac) &&
        pomer->praczac.GetYear() > 2007 && (pomer->zapoc_trvale & 0x40) == 0)
        pomer->nempzac = pm.GetDenVznikuUcasti(CAoObdobi::InitFromDatum(pomer->praczac));
    if (obdobi.IsBefore(aktualni) || obdobi.GetRok() < 2008)
        return;
    std::vector<CBoMzdaS> nove;
    for (auto it = pm.m_mzdy.begin(); it != pm.m_mzdy.end();) {
        if (it->odkud != 0 || it->kod != kKonv800Auto) {
            ++it;
            continue;
        }
        CBoMzdaS n = *it;
        n.kod = kKonv800Auto08;
        n.hodnota = 0;
        n.cislo = 0;
        nove.push_back(n);
        it = pm.m_mzdy.erase(it);
    }
    for (const CBoMzdaS& n : nove)
        InsertMzda(pm.m_mzdy, n);
}

} // namespace

void CBoMzdyStroj::Konverze800()
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !m_otevren)
        return;
    SavePracovnik();
    const CAoObdobi aktualni = m_mesic.GetObdobi();
    const CAoObdobi okno = kontext->GetObdobiOd12();
    const quint16 rok = std::max<quint16>(okno.GetRok(), 2007);

    // The income rows of the year are built again from its months.
    if (CAoDanRok* r = GetDanRokPlatce(rok, 1)) {
        r->nez_prijem = r->nez_pojistne = r->zal_prijem = r->zal_pojistne = r->zaloha = 0;
        r->sraz_prijem = r->sraz_pojistne = r->srazka = r->popl_sleva = r->popl_bonus = 0;
        r->deti_sleva = r->deti_bonus = r->penzpoj = r->penzppr = r->kzivpoj = 0;
        r->kzivppr = r->hypodpoc = 0;
    }
    m_prijmyMes.remove_if([rok](const CAoPrijmyMesS& r) {
        return GetRokFromKod(r.mesic) == rok && r.cislo_platce == 1;
    });
    m_prijmySSP.remove_if([rok](const CAoPrijmySSPS& r) { return GetRokFromKod(r.mesic) == rok; });

    ProjdiMesiceOkna(*this, *kontext, [&](CBoPracMes& mesic, const CAoObdobi& p, bool soucasny) {
        if (p.GetRok() >= rok && !soucasny) {
            PridejPrijmySSP(mesic, true);
            UlozPrijmyMes(mesic, true);
        }
        for (CBoPomerMes& pm : mesic.m_pomery)
            pm.ObnovMesRadky(p, mesic);
    });
    // What was rebuilt is saved here; the current month is saved with the employee.
    SavePracovnik();

    PrevedZakladStat2008(m_mesic);
    for (CBoPomerMes& pm : m_mesic.m_pomery)
        Konverze800Pomer(pm, aktualni, aktualni);
    ComputeMzda();
}
