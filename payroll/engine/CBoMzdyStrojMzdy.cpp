// The wage items of one relation month as the forms change them through the payroll engine:
// their checks, inserting, changing and deleting, with the relation's leave counters kept in
// step with the items that pay out, return or shorten leave.

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr qint32 kMzdyPoKonciPomeru = 10099;
constexpr qint32 kMzdyBezDistribuce = 15075;
constexpr qint32 kMzdyDistribuceNad100 = 15076;
constexpr qint32 kMzdyNadNarokDovolene = 15234;
constexpr qint64 kMzdySto = 10000; // 100.00 %

// Adds (znamenko 1) or takes away (-1) what an own item does to the relation's leave counters
// of the month's year: leave paid out, returned or shortened by the item's rate.
void mzdyDovolenaUcinek(const CBoSlozkyStav& slozky, CAoPracPomerS& pomer, quint16 kod,
                        qint32 sazba, const CAoObdobi& obdobi, int znamenko)
{
    const qint16 pocet = qint16(qint16(sazba) * znamenko);
    switch (slozky.GetVypocet(kod)) {
    case Vypocet::DOVPR_DNY_HOD:
    case Vypocet::DOVPR_DNY_KC:
    case Vypocet::LDOV_DNY_HOD:
    case Vypocet::PLDOV_DNY_HOD:
        pomer.AddDovProplaceno(pocet, obdobi);
        break;
    case Vypocet::DOVVR_DNY_KC:
        pomer.AddDovVraceno(pocet, obdobi);
        break;
    case Vypocet::DOVKR_DNY:
        pomer.AddDovKraceno(pocet, obdobi);
        break;
    default:
        break;
    }
}

// The relation month's list that holds an item of the code, as CBoPomerMes::AddPolozka files
// it: results 3xxx, month items 6xxx, wage items otherwise (2xxx wage items such as paid-out
// leave included).
std::list<CBoMzdaS>& mzdySeznam(CBoPomerMes& pomerMes, quint16 kod)
{
    if (kod / 1000 == 3)
        return pomerMes.m_vysledky;
    if (kod / 1000 == 6)
        return pomerMes.m_polozky;
    return pomerMes.m_mzdy;
}

std::list<CBoMzdaS>::iterator mzdyNajdi(std::list<CBoMzdaS>& seznam, quint8 odkud, quint16 kod,
                                        quint8 cislo)
{
    return std::find_if(seznam.begin(), seznam.end(), [&](const CBoMzdaS& p) {
        return p.odkud == odkud && p.kod == kod && p.cislo == cislo;
    });
}

} // namespace

CBoMzdyStroj::MzdaKontrola CBoMzdyStroj::MzdaKontrola::Vse(const CBoMzdaS& hodnoty)
{
    MzdaKontrola kontrola;
    kontrola.sazba = hodnoty.sazba;
    kontrola.cislo_zdroj = hodnoty.cislo_zdroj;
    kontrola.cislo_stred = hodnoty.cislo_stred;
    kontrola.cislo_cinnost = hodnoty.cislo_cinnost;
    kontrola.cislo_zakazka = hodnoty.cislo_zakazka;
    return kontrola;
}

bool CBoMzdyStroj::HasPomerPolozka(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo)
{
    CBoPomerMes* pomerMes = GetPracMes()->FindPomer(cisloPp);
    if (!pomerMes)
        return false;
    std::list<CBoMzdaS>& seznam = mzdySeznam(*pomerMes, kod);
    return mzdyNajdi(seznam, odkud, kod, cislo) != seznam.end();
}

bool CBoMzdyStroj::HasPracPolozka(quint8 odkud, quint16 kod, quint8 cislo)
{
    return GetPracMes()->FindPolozka(odkud, kod, cislo) != nullptr;
}

qint32 CBoMzdyStroj::CheckMzda(const CAoPracPomerS& pomer, const CBoMzdaS* stara,
                               const MzdaKontrola& hodnoty, quint16 kod, CBoPracMes* mesic)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    const CAoObdobi& obdobi = cil->GetObdobi();
    qint32 varovani = 0;
    if (pomer.prackon.GetStatus() == COleDateTime::valid &&
        IsDatumLessDo(pomer.prackon, InitDatum(obdobi.rok, obdobi.mesic, 1)))
        varovani = PridejVarovani(kMzdyPoKonciPomeru);

    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const quint8 vypocet = slozky.GetVypocet(kod);
    if (vypocet == Vypocet::NAKLADYSCZ_PROC) {
        if (hodnoty.cislo_zdroj && hodnoty.cislo_stred && hodnoty.cislo_cinnost &&
            hodnoty.cislo_zakazka && *hodnoty.cislo_zdroj == 0 && *hodnoty.cislo_stred == 0 &&
            *hodnoty.cislo_cinnost == 0 && *hodnoty.cislo_zakazka == 0)
            return kMzdyBezDistribuce;
        if (hodnoty.sazba) {
            qint64 soucet = 0;
            if (const CBoPomerMes* pomerMes = cil->FindPomer(pomer.cislo_pp)) {
                for (const CBoMzdaS& polozka : pomerMes->m_polozky)
                    if (polozka.odkud == 0 &&
                        slozky.GetVypocet(polozka.kod) == Vypocet::NAKLADYSCZ_PROC)
                        soucet += polozka.sazba;
            }
            if (stara)
                soucet -= stara->sazba;
            soucet += *hodnoty.sazba;
            if (soucet > kMzdySto)
                return kMzdyDistribuceNad100;
        }
    }
    if ((vypocet == Vypocet::DOVPR_DNY_HOD || vypocet == Vypocet::DOVPR_DNY_KC) && hodnoty.sazba) {
        // The leave left in the period in use: the selected past period, else the current one;
        // a period of an earlier year sees the movements of the open period carried back.
        const CAoObdobi& pouzite = GetKontext().GetObdobi();
        qint32 zbyva = pomer.GetDovZbyvaCelkemMes(pouzite);
        if (stara)
            zbyva += stara->sazba;
        if (qint16(*hodnoty.sazba) > zbyva)
            return kMzdyNadNarokDovolene;
    }
    return varovani;
}

qint32 CBoMzdyStroj::CheckMzdaDelete(const CAoPracPomerS&, const CBoMzdaS&, CBoPracMes*)
{
    return 0;
}

void CBoMzdyStroj::LoadPomerMzda(quint16 cisloPp, const CBoMzdaS& polozka, CBoPracMes* mesic)
{
    if (!GetPomer(cisloPp))
        return;
    GetPracMes(false, mesic)->AddMzdaPomer(cisloPp, polozka);
}

qint32 CBoMzdyStroj::InsertMzdaPomeru(const CAoPracPomerS& pomer, const CBoMzdaS& polozka,
                                      CBoPracMes* mesic, bool prepocet, bool kontrola)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    if (kontrola) {
        if (const qint32 vysledek =
                CheckMzda(pomer, nullptr, MzdaKontrola::Vse(polozka), polozka.kod, cil))
            return vysledek;
    }
    const auto pozice = cil->FindPomerIter(pomer.cislo_pp);
    if (pozice == cil->m_pomery.end())
        return 0;
    // Past 255 the number would wrap to an unnumbered item, which the next one would follow as
    // number 1 again: two rows of one key, one of them lost when the month is stored.
    if (polozka.cislo == 0 && pozice->FindMzdaPolozka(polozka.odkud, polozka.kod, 255))
        return kChybaPolozekKodu;
    // The counters belong to the engine's relation record, which the month refers to.
    if (CAoPracPomerS* zaznam = pozice->GetPomer(); zaznam && polozka.odkud == 0)
        mzdyDovolenaUcinek(GetKontext().GetSlozkyStav(), *zaznam, polozka.kod, polozka.sazba,
                           cil->GetObdobi(), 1);
    cil->AddPomerMzda(pozice, polozka, nullptr);
    if (prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

qint32 CBoMzdyStroj::UpdateMzda(const CAoPracPomerS& pomer, CBoMzdaS& polozka,
                                const CBoMzdaS& hodnoty, CBoPracMes* mesic, bool prepocet,
                                bool kontrola)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    if (kontrola) {
        if (const qint32 vysledek =
                CheckMzda(pomer, &polozka, MzdaKontrola::Vse(hodnoty), polozka.kod, cil))
            return vysledek;
    }
    if (polozka.odkud == 0) {
        if (CBoPomerMes* pomerMes = cil->FindPomer(pomer.cislo_pp);
            pomerMes && pomerMes->GetPomer()) {
            const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
            mzdyDovolenaUcinek(slozky, *pomerMes->GetPomer(), polozka.kod, polozka.sazba,
                               cil->GetObdobi(), -1);
            mzdyDovolenaUcinek(slozky, *pomerMes->GetPomer(), polozka.kod, hodnoty.sazba,
                               cil->GetObdobi(), 1);
        }
    }
    polozka.SetAll(hodnoty.hodnota, hodnoty.sazba, hodnoty.pocjed, hodnoty.pocdal,
                   hodnoty.sazba_mes, hodnoty.sazba_hod, hodnoty.sazba_ext, hodnoty.informace,
                   hodnoty.relace_info, hodnoty.infoauto, hodnoty.cislo_zdroj, hodnoty.cislo_stred,
                   hodnoty.cislo_cinnost, hodnoty.cislo_zakazka);
    polozka.SetCisloObj(hodnoty.cislo_obj);
    if (prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

qint32 CBoMzdyStroj::DeleteMzda(const CAoPracPomerS& pomer, const CBoMzdaS& polozka,
                                CBoPracMes* mesic, bool prepocet, bool kontrola)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    if (kontrola) {
        if (const qint32 vysledek = CheckMzdaDelete(pomer, polozka, cil))
            return vysledek;
    }
    const auto pozice = cil->FindPomerIter(pomer.cislo_pp);
    if (pozice == cil->m_pomery.end())
        return 0;
    // A copy: the item may live in the list it is removed from.
    const CBoMzdaS klic = polozka;
    if (CAoPracPomerS* zaznam = pozice->GetPomer(); zaznam && klic.odkud == 0)
        mzdyDovolenaUcinek(GetKontext().GetSlozkyStav(), *zaznam, klic.kod, klic.sazba,
                           cil->GetObdobi(), -1);
    cil->RemovePomerMzda(pozice, klic);
    if (prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

qint32 CBoMzdyStroj::DeleteMzdaKlic(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo,
                                    bool kontrola)
{
    const CAoPracPomerS* pomer = GetPomer(cisloPp);
    CBoPracMes* cil = GetPracMes();
    CBoPomerMes* pomerMes = pomer ? cil->FindPomer(cisloPp) : nullptr;
    if (!pomerMes)
        return 0;
    std::list<CBoMzdaS>& seznam = mzdySeznam(*pomerMes, kod);
    const auto polozka = mzdyNajdi(seznam, odkud, kod, cislo);
    if (polozka == seznam.end())
        return 0;
    return DeleteMzda(*pomer, *polozka, cil, true, kontrola);
}

qint32 CBoMzdyStroj::AddDovolenaPropl(quint16 cisloPp, qint16 pocet, bool prepocet,
                                      CBoPracMes* mesic)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    if (cil == nullptr || IsMinulyMesic(*cil))
        return 0;
    const CAoPracPomerS* pomer = GetPomer(cisloPp);
    CBoPomerMes* pomerMes = pomer ? cil->FindPomer(cisloPp) : nullptr;
    if (pomerMes == nullptr)
        return 0;
    // Holiday paid out as other personal costs has its own pair of components.
    const bool oon = pomer->IsDovRokOon(cil->GetObdobi());
    const qint32 minuty = pomerMes->GetMinutyPulDnu(std::abs(qint32(pocet)));
    CBoMzdaS polozka;
    polozka.odkud = 0;
    polozka.cislo = 0;
    if (pocet >= 0) {
        polozka.kod = oon ? 2910 : 2600;
        polozka.sazba = pocet;
        polozka.pocjed = minuty;
    } else {
        polozka.kod = oon ? 2911 : 2601;
        polozka.sazba = -qint32(pocet);
        polozka.pocjed =
            RoundKoruny(pomerMes->GetNahradaZaMinuty(minuty, cil->GetObdobi(), nullptr) * 100.0);
    }
    return InsertMzdaPomeru(*pomer, polozka, cil, prepocet, false);
}
