/*
 * Checks and edits the previous-practice periods held in a relation's list in memory. Adding and
 * updating follow one order: find the relation, check the dates if asked, change the list, then
 * recompute if asked. An error code returns before the change, so a refused edit leaves the list
 * and the computed month as they were.
 */
#include "payroll/engine/PraxeOpravy.h"

#include "common/CAoObdobi.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

namespace {

constexpr int kPraxeDatumChybne = 15240;
constexpr int kPraxeDoPredOd = 15241;
constexpr int kPraxePoKonciMesice = 15201;
constexpr int kPraxeKoliduje = 15205;
constexpr int kPraxeBezPomeru = 15490;

bool praxePlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

void praxePrepocet(CBoMzdyStroj& stroj, CBoPracMes* mesic, bool prepocitat)
{
    if (prepocitat)
        stroj.PrepocetDane(mesic);
}

} // namespace

int CheckPraxe(const CBoMzdyStroj& stroj, const CAoPracPomerS* pomer, const quint16* cislo,
               const COleDateTime* od, const COleDateTime* do_)
{
    // This comes before the validity test, so 15240 is given for dates that are passed but
    // invalid, not for missing ones.
    if (!od || !do_)
        return 0;
    if (!praxePlatne(*od) || !praxePlatne(*do_))
        return kPraxeDatumChybne;
    // Equal dates are refused too: a period from 5 May to 5 May gives 15241.
    if (IsDatumLessEqualOd(*do_, *od))
        return kPraxeDoPredOd;
    // A period starts at the latest on the day before the processed month's last day.
    const CBoMesicKontext* kontext = stroj.FindKontext();
    const CAoObdobi zpracovane = kontext ? kontext->GetAktualniObdobi() : CAoObdobi();
    // For a processed April the bound is 30 April: a start on the 30th gives 15201, one on the
    // 29th passes. Without a valid processed period the test is skipped.
    if (IsPlatneObdobi(zpracovane) &&
        IsDatumGreaterEqualOd(*od, InitDatum(zpracovane.rok, zpracovane.mesic,
                                             GetPocetDnu(zpracovane.mesic, zpracovane.rok))))
        return kPraxePoKonciMesice;
    if (!pomer)
        return 0;
    // Both ends count; a stored period without an end is earliest as an end and so never
    // collides.
    for (const CAoPomerPraxS& jina : pomer->praxe) {
        // When a new period is checked, the number is null and it is compared with every stored
        // one.
        if (cislo && jina.cislo == *cislo)
            continue;
        // Against a stored 1 January to 31 March, a period starting on 31 March collides, one
        // starting on 1 April does not.
        if (IsDatumLessEqualOd(*od, jina.praxe_kon) && IsDatumGreaterEqualOd(*do_, jina.praxe_zac))
            return kPraxeKoliduje;
    }
    return 0;
}

int AddPraxe(CBoMzdyStroj& stroj, bool znacka, quint16 cisloPp, const CAoPomerPraxS& udaje,
             CBoPracMes* mesic, bool prepocitat, bool kontrola)
{
    CAoPracPomerS* pomer = stroj.GetPomer(cisloPp);
    if (!pomer)
        return kPraxeBezPomeru;
    if (kontrola) {
        // The number in the new data is not passed on, so a stored period that has the same number
        // is still tested for overlap.
        if (const int chyba = CheckPraxe(stroj, pomer, nullptr, &udaje.praxe_zac, &udaje.praxe_kon))
            return chyba;
    }
    // The period is built from single values, so a marker set in the given data is not passed
    // along; the flag below decides it.
    CAoPomerPraxS& vlozena = pomer->AddPraxe(CAoPomerPraxS(
        udaje.cislo, udaje.zamestnavatel, udaje.pozice, udaje.kzam, udaje.praxe_zac,
        udaje.praxe_kon, udaje.vzdel_kod, udaje.kraceni_kod, udaje.delka_dny, udaje.kratit_vzdel));
    if (znacka)
        vlozena.znacka = 1;
    praxePrepocet(stroj, mesic, prepocitat);
    return 0;
}

int UpdatePraxe(CBoMzdyStroj& stroj, quint16 cisloPp, CAoPomerPraxS& praxe,
                const CAoPomerPraxS& udaje, CBoPracMes* mesic, bool prepocitat, bool kontrola)
{
    CAoPracPomerS* pomer = stroj.GetPomer(cisloPp);
    if (!pomer)
        return kPraxeBezPomeru;
    if (kontrola) {
        // The period's own number is passed so that its old dates, still in the list, don't count
        // as a collision with the new ones.
        if (const int chyba =
                CheckPraxe(stroj, pomer, &praxe.cislo, &udaje.praxe_zac, &udaje.praxe_kon))
            return chyba;
    }
    praxe.SetUdaje(udaje.zamestnavatel, udaje.pozice, udaje.kzam, udaje.praxe_zac, udaje.praxe_kon,
                   udaje.vzdel_kod, udaje.kraceni_kod, udaje.delka_dny, udaje.kratit_vzdel);
    // The recalculation comes after the new values are in place, so that it can work with them.
    praxePrepocet(stroj, mesic, prepocitat);
    return 0;
}

int DeletePraxe(CBoMzdyStroj& stroj, quint16 cisloPp, quint16 cislo, CBoPracMes* mesic,
                bool prepocitat)
{
    CAoPracPomerS* pomer = stroj.GetPomer(cisloPp);
    if (!pomer)
        return 0;
    // The result doesn't tell whether a period had this number; the recalculation runs either way
    // when asked for.
    pomer->RemovePraxe(cislo);
    praxePrepocet(stroj, mesic, prepocitat);
    return 0;
}
