// Working time carried into the earlier months of a relation that is entered now but began
// before: item 6000 with its shift calendar and the employee's assignment items 6100 and 6101
// go into each earlier month of the window that lacks them, and each month so filled is
// recorded in the current month as corrections of its own.

#include "common/CAoObdobiInline.h"
#include "common/CAoPomerKalendarS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/KorekcePolozek.h"

#include <algorithm>

namespace {

constexpr quint16 kMinUvKalendar = 1; // the main calendar: origin 0, number 1

const CBoMzdaS* minUvVlastni(const std::list<CBoMzdaS>& seznam, quint16 kod)
{
    for (const CBoMzdaS& polozka : seznam)
        if (polozka.odkud == 0 && polozka.kod == kod)
            return &polozka;
    return nullptr;
}

// Records the filled past month (the engine's working copy against the month as read) in the
// current month: its corrections replace those recorded for it before, and a shift calendar
// it got is kept under its origin.
void minUvZaznamenej(CBoMzdyStroj& stroj)
{
    const CBoPracMes& zmeneny = stroj.m_minulyMesic;
    const CBoPracMes& puvodni = stroj.m_historie2;
    CBoPracMes& cil = stroj.m_mesic;
    const quint8 odkud = zmeneny.GetObdobi().mesic;
    PridejKorekceMesice(zmeneny, puvodni, cil, stroj.m_pomery, odkud,
                        stroj.GetKontext().GetSlozkyStav());
    // The shift calendars the past month got are kept under its origin as well.
    for (const CAoPracPomerS& pomer : stroj.m_pomery) {
        CBoPomerMes* aktualni = cil.FindPomer(pomer.cislo_pp);
        const CBoPomerMes* nove = zmeneny.FindPomer(pomer.cislo_pp);
        const CBoPomerMes* stare = puvodni.FindPomer(pomer.cislo_pp);
        if (!aktualni || !nove || !stare)
            continue;
        for (const CAoPomerKalendarS& kalendar : nove->m_kalendare) {
            if (kalendar.odkud != 0 ||
                std::find(stare->m_kalendare.begin(), stare->m_kalendare.end(), kalendar) !=
                    stare->m_kalendare.end())
                continue;
            CAoPomerKalendarS kopie = kalendar;
            kopie.odkud = odkud;
            aktualni->AddUvazek(kopie);
        }
    }
}

// The month's own item of the code with the values of the source, numbered 1.
CBoMzdaS minUvKopie(const CBoMzdaS& zdroj, quint16 kod, const CBoMzdaS* uvazek)
{
    CBoMzdaS kopie = zdroj;
    kopie.odkud = 0;
    kopie.kod = kod;
    kopie.cislo = 1;
    kopie.cislo_obj = 0;
    if (uvazek) {
        kopie.relace_info = uvazek->relace_info;
        kopie.infoauto = uvazek->infoauto;
    }
    return kopie;
}

} // namespace

CBoMzdyStroj::ZarazeniPolozky
CBoMzdyStroj::GetZdrojUvazku(const CAoObdobi& od, const CAoPracPomerS& pomer, CAoObdobi& zdroj)
{
    const CBoMesicKontext* kontext = FindKontext();
    const CBoPracMes* mesic = &m_mesic;
    if (kontext && od.IsBefore(GetKontext().GetAktualniObdobi())) {
        SetMinuleObdobi(od, true, 0);
        mesic = &m_minulyMesic;
    }
    zdroj = mesic->GetObdobi();
    ZarazeniPolozky polozky;
    if (const CBoMzdaS* utvar = minUvVlastni(mesic->m_zarazeni, 6100))
        polozky.utvar = *utvar;
    if (const CBoMzdaS* ucet = minUvVlastni(mesic->m_zarazeni, 6101))
        polozky.ucet = *ucet;
    if (const CBoPomerMes* pomerMes = mesic->FindPomer(pomer.cislo_pp)) {
        if (const CBoMzdaS* uvazek = pomerMes->FindPolozka6000())
            polozky.uvazek = *uvazek;
        for (const CAoPomerKalendarS& kalendar : pomerMes->m_kalendare)
            if (kalendar.odkud == 0 && kalendar.kod == kMinUvKalendar && !kalendar.neukladat)
                polozky.kalendare.push_back(kalendar);
    }
    ClearMinuleMesice();
    return polozky;
}

bool CBoMzdyStroj::FillMinulyUvazek(const CAoObdobi& obdobi, const CAoObdobi& zdroj,
                                    const CAoPracPomerS& pomer, const ZarazeniPolozky& polozky)
{
    SetMinuleObdobi(obdobi, true, 0);
    CBoPracMes& mesic = m_minulyMesic;
    const CBoMzdaS* zdrojUvazek = polozky.uvazek ? &*polozky.uvazek : nullptr;
    if (!minUvVlastni(mesic.m_zarazeni, 6100) && polozky.utvar)
        AddMzda(minUvKopie(*polozky.utvar, 6100, zdrojUvazek), &mesic, false, false);
    if (!minUvVlastni(mesic.m_zarazeni, 6101) && polozky.ucet)
        AddMzda(minUvKopie(*polozky.ucet, 6101, zdrojUvazek), &mesic, false, false);

    CBoPomerMes* pomerMes = mesic.FindPomer(pomer.cislo_pp);
    if (!pomerMes)
        return false;
    if (!pomerMes->FindPolozka6000()) {
        if (zdrojUvazek) {
            CBoMzdaS kopie = minUvKopie(*zdrojUvazek, 6000, nullptr);
            kopie.informace &= quint16(~0x0060);
            InsertMzdaPomeru(pomer, kopie, &mesic, false, false);
        }
        if (!polozky.kalendare.empty()) {
            const CAoPomerKalendarS& k = polozky.kalendare.front();
            // The cycle keeps its rhythm: the day of this month on which a cycle begins.
            quint8 zacatek = 1;
            const COleDateTime denZdroje = InitDatum(zdroj.rok, zdroj.mesic, k.zactur);
            if (k.delkatur > 0 && denZdroje.GetStatus() == COleDateTime::valid) {
                const qint32 dny = GetRozdilDnu(denZdroje, InitDatum(obdobi.rok, obdobi.mesic, 1));
                zacatek = quint8(dny % k.delkatur + 1);
            }
            std::array<quint16, 31> dnyMesice{};
            const int pocet = GetPocetDnu(obdobi.mesic, obdobi.rok);
            for (int den = 1; den <= pocet && k.delkatur > 0; ++den)
                dnyMesice[den - 1] =
                    k.minsmena[((den - zacatek) % k.delkatur + k.delkatur) % k.delkatur];
            SetPomerKalendar(pomer.cislo_pp, k.vazanyNaDny, k.delkatur, k.minsmena.data(),
                             k.minpronepr, zacatek, dnyMesice.data(), 0, k.neukladat, false,
                             &mesic);
        }
    }
    if (!pomerMes->FindPolozka6000())
        return false;
    PrepocitatMesic(mesic);
    return true;
}

void CBoMzdyStroj::FillMinuleUvazky(const CAoObdobi& od, PomerPos pomer, const CAoObdobi* dolni)
{
    const CBoMesicKontext* kontext = FindKontext();
    if (pomer == m_pomery.end() || !kontext)
        return;
    CAoObdobi spodni = od;
    const COleDateTime& zacatek = pomer->praczac;
    if (zacatek.GetStatus() == COleDateTime::valid && IsDatumBeforeObdobi(zacatek, od)) {
        spodni = GetKontext().GetObdobiOd12();
        if (dolni) {
            if (dolni->IsAfter(spodni))
                spodni = *dolni;
        } else if (const CAoObdobi mesicZacatku = CAoObdobi::InitFromDatum(zacatek);
                   mesicZacatku.IsAfter(spodni)) {
            spodni = mesicZacatku;
        }
    }
    CAoObdobi zdroj;
    const ZarazeniPolozky polozky = GetZdrojUvazku(od, *pomer, zdroj);
    if (!od.IsAfter(spodni))
        return;
    for (CAoObdobi mesic = od.GetPrev(); !mesic.IsBefore(spodni); mesic = mesic.GetPrev()) {
        if (FillMinulyUvazek(mesic, zdroj, *pomer, polozky))
            minUvZaznamenej(*this);
    }
    ClearMinuleMesice();
}

void CBoMzdyStroj::FillMinuleUvazkyPomer(const CAoObdobi& od, quint16 cisloPp,
                                         const CAoObdobi* dolni)
{
    FillMinuleUvazky(od, FindPomer(cisloPp), dolni);
}

void CBoMzdyStroj::FillMinuleUvazkyVse(const CAoObdobi& od, const CAoObdobi* dolni)
{
    for (auto pomer = m_pomery.begin(); pomer != m_pomery.end(); ++pomer)
        FillMinuleUvazky(od, pomer, dolni);
}
