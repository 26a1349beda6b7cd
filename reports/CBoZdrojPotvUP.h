#pragma once

#include "db/recordsets/CAoP313Nesch.h"
#include "db/recordsets/CAoP313Vedl.h"
#include "reports/CBoZdrojPotvrzObdobi.h"

#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

class CBoPomerMes;
class CBoPracMes;
class CBoZdrojeTovarna;

// The employer's confirmation for the labour office (data code 95): per covered relation its
// kind, the periods of pension insurance found day by day over the processed months (the last
// four), the average net monthly earnings in figures and words, and whether the employment
// ended for one of the five groups of reasons the definition names by ending codes.
class CBoZdrojPotvUP : public CBoZdrojPotvrzObdobi
{
public:
    static constexpr quint16 kKodData = 95;
    static constexpr quint16 kKodObdobi = 6005;
    static constexpr int kNejvicObdobi = 4;

    CBoZdrojPotvUP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                   const std::set<qint32>& pracovnici, IVolbyZapList* volby);

    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    // The reason row 1 to 5 of an ending code among the fifteen codes (three per row, the
    // lower row first); 0 when none equals it.
    static int GetRadekDuvodu(const std::array<quint16, 15>& kody, quint16 konec);
    // The relation's average net monthly earnings of the month in whole crowns.
    static qint32 GetPrumerCistyMesicni(CBoPracMes& mesic, CBoPomerMes& pomer,
                                        const CAoObdobi& obdobi);
    // "20 870" and its words, each on its own line; empty for no earnings.
    static QString FormatVydelek(qint32 koruny);

protected:
    void ParseParams(const CAoSestParam* definice) override;
    void DoplnitZapis(CAoPotvrz313Zapis& zapis) override;

private:
    void posouditDny(const CAoPracPomerS& pomer, const CBoPomerMes& mesic, const CAoObdobi& m,
                     std::vector<CAoP313Nesch>& obdobi) const;
    CAoP313Nesch noveObdobi(const COleDateTime& od) const;

    std::array<quint16, 15> m_kody{};
    std::vector<CAoP313Vedl> m_vedlejsi;
    std::map<quint16, std::vector<CAoP313Nesch>> m_obdobi;
};

// Registers the labour-office confirmation's source with the provider of its options.
void RegisterZdrojPotvUP(CBoZdrojeTovarna& tovarna, IVolbyZapList* volby);
