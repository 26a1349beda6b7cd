/*
 * Keeps a relation's salary step in line with its credited practice. SetPraxe and ObnovTarif write
 * the step into the relation, while ZmenaPlatovehoStupne works on local copies of the practice and
 * reports the outcome through its reference arguments. These three share one test for automatic
 * steps and one tariff look-up, so they agree on which relations are touched.
 */
#include "payroll/relation/PomerPlatovyStupen.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoDataCache.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/PraxeNormalizace.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

constexpr quint16 kPlatovyStupenAutomaticky = 0x0002;
constexpr int kTextZmenaStupne = 6529;

bool platStupenAutomaticky(const CAoPracPomerS& pomer)
{
    return (pomer.zapoc_trvale & kPlatovyStupenAutomaticky) != 0 && pomer.platova_trida != 0;
}

// The tariff increase level is the item number of the increase code.
quint8 platStupenUroven(const CAoPracPomerS& pomer)
{
    // Keeps the low byte alone, so a code of 0x1203 gives level 3.
    return quint8(pomer.tarzv_kod & 0xFF);
}

quint8 platStupenZTarifu(const CAoPracPomerS& pomer, const CBoTTarifStav& tarify,
                         const CAoObdobi& obdobi, int roky)
{
    return quint8(tarify.GetStupenProPraxi(obdobi, qint16(pomer.platova_trida),
                                           platStupenUroven(pomer), qint8(roky)));
}

} // namespace

void SetPraxe(CAoPracPomerS& pomer, const CBoTTarifStav& tarify, const CAoObdobi& obdobi, int roky,
              int dny)
{
    pomer.praxe_roku = quint8(roky);
    pomer.praxe_dnu = quint16(dny);
    if (platStupenAutomaticky(pomer))
        pomer.platovy_stupen = platStupenZTarifu(pomer, tarify, obdobi, roky);
}

void ObnovTarif(CAoPracPomerS& pomer, const CBoTTarifStav& tarify, const CAoObdobi& obdobi)
{
    if (platStupenAutomaticky(pomer))
        pomer.platovy_stupen = platStupenZTarifu(pomer, tarify, obdobi, pomer.praxe_roku);
}

int ZmenaPlatovehoStupne(const CAoPracPomerS& pomer, const CBoTTarifStav& tarify, QString& zprava,
                         const CAoObdobi& od, const CAoObdobi& do_, quint8& stupen)
{
    int roky = pomer.praxe_roku;
    int dny = pomer.praxe_dnu;
    // The month of `od` counts as already credited: from March to May the loop adds 30 and 31
    // days. When `do_` is not after `od`, the stored practice is used unchanged.
    for (CAoObdobi mesic = od.GetNext(); !mesic.IsAfter(do_); mesic.Next()) {
        dny += GetPocetDnu(mesic.mesic, mesic.rok);
        NormalizePraxe(mesic, roky, dny);
    }
    // Filled in before the automatic test, so a caller passing 0 gets the stored step back even
    // when the result is 0.
    if (stupen == 0)
        stupen = pomer.platovy_stupen;
    if (!platStupenAutomaticky(pomer))
        return 0;
    // Only the step at `do_` is compared, so several steps gained on the way give one message.
    const quint8 novy = platStupenZTarifu(pomer, tarify, do_, roky);
    if (novy == stupen)
        return 0;
    zprava = platform::formatPrintf(
        platform::tr(kTextZmenaStupne),
        {do_.Format(), tarify.GetStupenText(qint16(pomer.platova_trida), novy, true)});
    stupen = novy;
    return 1;
}

void FormatUdaje(const CAoPracPomerS& pomer, CAoPracPomerS::Udaje& udaje, const CBoCasovyStav& stav)
{
    pomer.FormatUdaje(udaje, stav.GetKlasZamNazev(pomer.kzam));
}

qint32 GetDelkaPraxeMesice(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer)
{
    const CBoMesicKontext* kontext = stroj.FindKontext();
    // The cache below is built on this data, so its absence has to end the call first.
    if (!kontext || !kontext->GetData())
        return 0;
    CBoPracMes* mesic = stroj.GetPracMes();
    CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(pomer.cislo_pp) : nullptr;
    if (!pomerMes)
        return 0;
    const CDaoDataCache cache(*kontext->GetData());
    return pomerMes->ComputeDelkaPraxe(mesic->GetObdobi(), false, cache,
                                       stroj.m_person.osd_vzdel_kod, kontext->GetTarifStav());
}
