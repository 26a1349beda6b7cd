#pragma once

#include "payroll/core/CBoPomerMesRozhodnuti.h"
#include "payroll/core/CBoPrispevkyVstup.h"

class CBoMzdyStroj;

// The participation decisions and contribution bases answered by the relation month itself.
// Holds no state: every answer comes from the relation month and its relation record.
class CBoPomerMesRozhodnutiPomeru : public CBoPomerMesRozhodnuti
{
public:
    void PrepareUcast(CBoPomerMes& pomerMes, const CAoObdobi& obdobi) override;
    CAoPojPPInfo GetUcastSoc(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam,
                             bool jenPrvni, qint32& podil3000, qint32& podil3001, qint32& podil3002,
                             CBoPracMes& mesic) override;
    CAoPojPPInfo GetUcastZdr(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam,
                             bool jenPrvni, qint32& podil3000, qint32& podil3001, qint32& podil3002,
                             CBoPracMes& mesic) override;
    CAoPojPPInfo GetUcastSocPrvni(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam,
                                  qint32& podil3000, qint32& podil3001, qint32& podil3002,
                                  CBoPracMes& mesic) override;
    CAoPojPPInfo GetUcastZdrPrvni(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam,
                                  qint32& podil3000, qint32& podil3001, qint32& podil3002,
                                  CBoPracMes& mesic) override;
    void SetUcastSoc1(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi& obdobi) override;
    void SetUcastSoc2(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi& obdobi) override;
    void SetUcastZdr(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi& obdobi) override;
    void InitPojistDatumy(CBoPomerMes& pomerMes, const CAoObdobi& obdobi, CBoPracMes& mesic,
                          bool minuly, bool tichy) override;
    CAoPojPPInfo GetUcast2008(int seznam, CBoPomerMes& pomerMes, CBoPracMes& mesic,
                              int priznak) override;
    qint64 GetZakladPrispevku(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                              const CBoPracMes& mesic, int druh) override;
    qint64 GetZakladPrispevku09(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                                const CBoPracMes& mesic, int druh) override;
    qint64 GetZakladVyloucenyPrispevku(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                                       const CBoPracMes& mesic, int druh) override;
    qint64 GetVymZaklad2008(const CBoPracMes& mesic) override;
    qint64 GetVymZakladDo2007(const CBoPracMes& mesic) override;
};

// What the employee month's contribution steps read when the engine computes it: the period
// state's catalogue, current period and preliminary pay day (none without a period state), the
// engine's tax record of the month's year and the relation months' bases from `rozhodnuti`.
CBoPrispevkyVstup PrispevkyVstupStroje(CBoMzdyStroj& stroj, const CBoPracMes& mesic,
                                       CBoPomerMesRozhodnuti& rozhodnuti);
