#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"

#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

void CBoPomerMesRozhodnutiPomeru::PrepareUcast(CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    // The day of taking up the employment comes first: the participation dates decided while
    // the lists are built start from it (nothing before 2009).
    pomerMes.NastavNastupZam(obdobi);
}

CAoPojPPInfo CBoPomerMesRozhodnutiPomeru::GetUcastSoc(CBoPomerMes& pomerMes,
                                                      const std::vector<CBoUcastPomeru>& seznam,
                                                      bool jenPrvni, qint32& podil3000,
                                                      qint32& podil3001, qint32& podil3002,
                                                      CBoPracMes& mesic)
{
    // A list built only once does not distribute the contribution shares.
    return pomerMes.GetPojPPInfoSoc(seznam, jenPrvni, podil3000, podil3001, podil3002, mesic);
}

CAoPojPPInfo CBoPomerMesRozhodnutiPomeru::GetUcastZdr(CBoPomerMes& pomerMes,
                                                      const std::vector<CBoUcastPomeru>& seznam,
                                                      bool jenPrvni, qint32& podil3000,
                                                      qint32& podil3001, qint32& podil3002,
                                                      CBoPracMes& mesic)
{
    return pomerMes.GetPojPPInfoZdr(seznam, jenPrvni, podil3000, podil3001, podil3002, mesic);
}

// The second pass of the relation month's lists reads of the first list only which relations
// it names (the health list not even that), and the shares are still 0 in the first pass, so
// that no relation can take them: the first pass only asks whether the month has a record.
CAoPojPPInfo CBoPomerMesRozhodnutiPomeru::GetUcastSocPrvni(CBoPomerMes& pomerMes,
                                                           const std::vector<CBoUcastPomeru>&,
                                                           qint32&, qint32&, qint32&,
                                                           CBoPracMes& mesic)
{
    return pomerMes.GetPojPPInfoClen(mesic);
}

CAoPojPPInfo CBoPomerMesRozhodnutiPomeru::GetUcastZdrPrvni(CBoPomerMes& pomerMes,
                                                           const std::vector<CBoUcastPomeru>&,
                                                           qint32&, qint32&, qint32&,
                                                           CBoPracMes& mesic)
{
    return pomerMes.GetPojPPInfoClen(mesic);
}

void CBoPomerMesRozhodnutiPomeru::SetUcastSoc1(CBoPomerMes& pomerMes, bool ucast,
                                               const CAoObdobi& obdobi)
{
    // The first insurance date is the start of sickness insurance.
    pomerMes.NastavNempZac(ucast, obdobi);
}

void CBoPomerMesRozhodnutiPomeru::SetUcastSoc2(CBoPomerMes& pomerMes, bool ucast,
                                               const CAoObdobi& obdobi)
{
    // The second is the start of pension insurance.
    pomerMes.NastavDuchZac(ucast, obdobi);
}

void CBoPomerMesRozhodnutiPomeru::SetUcastZdr(CBoPomerMes& pomerMes, bool ucast,
                                              const CAoObdobi& obdobi)
{
    // The third is the start of health insurance.
    pomerMes.NastavZdrpZac(ucast, obdobi);
}

void CBoPomerMesRozhodnutiPomeru::InitPojistDatumy(CBoPomerMes&, const CAoObdobi&, CBoPracMes&,
                                                   bool, bool)
{
    // Missing: the relation month has no operation yet that sets up the insurance dates of a
    // relation begun up to 2008 (CBoPomerMes::InitPojistDatumy); those relations keep theirs.
}

CAoPojPPInfo CBoPomerMesRozhodnutiPomeru::GetUcast2008(int, CBoPomerMes&, CBoPracMes&, int)
{
    // Missing: the relation month has no 2008 participation records yet
    // (CBoPomerMes::GetUcast2008); an empty record adds nothing to the 2008 lists.
    return CAoPojPPInfo();
}

qint64 CBoPomerMesRozhodnutiPomeru::GetZakladPrispevku(const CBoPomerMes& pomerMes,
                                                       const CAoObdobi& obdobi, const CBoPracMes&,
                                                       int druh)
{
    return pomerMes.GetZakladSocProPrispevek(obdobi, druh);
}

qint64 CBoPomerMesRozhodnutiPomeru::GetZakladPrispevku09(const CBoPomerMes& pomerMes,
                                                         const CAoObdobi& obdobi, const CBoPracMes&,
                                                         int druh)
{
    return pomerMes.GetZakladDuchProPrispevek(obdobi, druh);
}

qint64 CBoPomerMesRozhodnutiPomeru::GetZakladVyloucenyPrispevku(const CBoPomerMes& pomerMes,
                                                                const CAoObdobi& obdobi,
                                                                const CBoPracMes&, int druh)
{
    return pomerMes.GetZakladSocVyjmuty(obdobi, druh);
}

qint64 CBoPomerMesRozhodnutiPomeru::GetVymZaklad2008(const CBoPracMes& mesic)
{
    return mesic.GetVymZaklad2008();
}

qint64 CBoPomerMesRozhodnutiPomeru::GetVymZakladDo2007(const CBoPracMes& mesic)
{
    return mesic.GetVymZakladDo2007();
}

CBoPrispevkyVstup PrispevkyVstupStroje(CBoMzdyStroj& stroj, const CBoPracMes& mesic,
                                       CBoPomerMesRozhodnuti& rozhodnuti)
{
    CBoPrispevkyVstup vstup;
    if (const CBoMesicKontext* kontext = mesic.FindKontext()) {
        vstup.slozky = &mesic.GetKontext().GetSlozkyStav();
        vstup.aktualni = mesic.GetKontext().GetAktualniObdobi();
        const CAoStavKonfig& konfig = kontext->GetKonfig();
        vstup.denVyplatyPred = konfig.denvyplpred;
        vstup.vyplataPredVMesici = konfig.vpocmesvpred != 0;
    }
    // The year's record with the months already closed added onto it: the contributions of
    // those months count against the yearly limit.
    auto soucet = std::make_shared<CAoDanRok>();
    if (stroj.GetDanRokVlastni(mesic.GetObdobi().rok, *soucet)) {
        vstup.danRokSoucet = soucet;
        vstup.danRok = soucet.get();
    }
    vstup.rozhodnuti = &rozhodnuti;
    return vstup;
}
