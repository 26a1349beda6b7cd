#pragma once

#include "payroll/core/CBoPracMesKroky.h"

class CBoMzdyStroj;

// The calculation steps of an employee month as the payroll engine runs them for its open
// employee. The engine's own steps (its state, the current period, read-only, the state of
// the relations, the month's absence records and notices) answer from the engine and the
// period state; a step that belongs elsewhere forwards to the employee month or the relation
// month.
class CBoMzdyStrojKroky : public CBoPracMesKroky
{
public:
    explicit CBoMzdyStrojKroky(CBoMzdyStroj& stroj) : m_stroj(stroj) {}

    qint32 GetStavStroje() override;
    CAoObdobi GetAktualniObdobi() override;
    bool IsJenProCteni() override;
    void PrepareUcastPomeru(CBoPracMes& mesic) override;
    void PrepareDnyPomeru(CBoPracMes& mesic, bool minuly) override;
    qint8 GetStavPomeruObdobi(const CBoPracMes& mesic) override;
    void DropPrazdnyRokMinuly() override;
    void BeginHlaseniZP(CBoPracMes& mesic) override;
    void EndHlaseniZP(CBoPracMes& mesic, qint32 tichy) override;
    void StoreMesic(CBoPracMes& mesic, qint32 tichy) override;
    void PrepareNepritomnosti(CBoPracMes& mesic, bool minuly) override;
    void PrepareMesic(CBoPracMes& mesic, qint32 tichy) override;
    void CreateMesic(CBoPracMes& mesic, qint32 tichy) override;
    void CompleteMesic(CBoPracMes& mesic, qint32 tichy) override;
    void DropSocPolozky(CBoPracMes& mesic, qint32 tichy) override;
    void DropZdrPolozky(CBoPracMes& mesic, qint32 tichy) override;
    void PrepareDanPolozky(CBoPracMes& mesic, bool minuly) override;
    qint32 GetZdrStatZaklad(CBoPracMes& mesic) override;
    qint64 GetZbyvaMinZaklad(CBoPracMes& mesic, qint64 zaklad) override;
    void ComputePolozka3002(CBoPracMes& mesic) override;
    void ComputePolozka3001(CBoPracMes& mesic) override;
    void ComputePolozka3000(CBoPracMes& mesic) override;
    qint64 SumaPolozky3002(const CBoPracMes& mesic) override;
    qint64 SumaPolozky3000(const CBoPracMes& mesic) override;
    qint64 SumaPolozky3001(const CBoPracMes& mesic) override;
    void PrepareZarazeniZiv(CBoPracMes& mesic) override;
    void PrepareZarazeniPenz(CBoPracMes& mesic) override;
    void CompletePomery(CBoPracMes& mesic, bool minuly) override;
    void ComputeZalohy(CBoPracMes& mesic) override;
    qint64 ComputeSrazkyOsr(CBoPracMes& mesic, qint64 kDispozici, qint64 zaklad) override;
    qint64 ComputeSrazky(CBoPracMes& mesic, qint64 kDispozici, qint64 zakladPrijmu, qint64 vysledek,
                         qint64 hruba, qint64 cista, qint64 davky, qint64 nahrady) override;
    qint32 ComputePomer(CBoPomerMes& pomer, CBoPracMes& mesic, qint32 hruba, quint8& druh,
                        qint32& statniPojistenec, qint32 tichy) override;
    void PrepareKrok(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                     CBoPracMes& mesic) override;
    void CompleteKrok1(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                       CBoPracMes& mesic) override;
    void CompleteKrok2(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                       CBoPracMes& mesic) override;
    void CompleteKrok3(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                       CBoPracMes& mesic) override;
    void ComputeHlaseniZP(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                          CBoPracMes& mesic) override;
    bool IsUcastSoc(const CBoPomerMes& pomer, const CAoObdobi& obdobi) override;
    bool IsUcastZdr(const CBoPomerMes& pomer) override;
    bool IsMinZP(const CBoPomerMes& pomer, bool minuly) override;
    void SetPodilSoc2008(CBoPomerMes& pomer, const CAoObdobi& obdobi, qint64 podil3000,
                         qint64 podil3001, qint64 podil3002) override;
    void SetPodilZdr2008(CBoPomerMes& pomer, const CAoObdobi& obdobi, qint64 podil3000,
                         qint64 podil3001, qint64 podil3002) override;
    void Krok2008(CBoPomerMes& pomer, CBoPracMes& mesic) override;
    void KrokStary(CBoPomerMes& pomer, CBoPracMes& mesic) override;
    qint64 GetZdrZaklad2008A(CBoPomerMes& pomer, CBoPracMes& mesic) override;
    qint64 GetZdrZaklad2008B(CBoPomerMes& pomer, CBoPracMes& mesic) override;
    qint64 GetZdrZakladA(CBoPomerMes& pomer, CBoPracMes& mesic, qint32& statniPojistenec,
                         qint64 dorovnani) override;
    qint64 GetZdrZakladB(CBoPomerMes& pomer, CBoPracMes& mesic, qint32& hodnota,
                         qint64 dorovnani) override;
    void RozdelNepritomnost(CBoPomerMes& pomer, CBoNeprS& neprit, bool pravidla09,
                            CBoPracMes& mesic) override;
    void SetPodilSoc(CBoPomerMes& pomer, quint16 kod, qint32 castka) override;
    void SetPodilDuch(CBoPomerMes& pomer, quint16 kod, qint32 castka) override;
    void SetPodilZdr(CBoPomerMes& pomer, quint16 kod, qint32 castka) override;
    void ComputeKrokPojisteni(CBoPomerMes& pomer, KrokPojisteni krok, const CAoObdobi& obdobi,
                              CBoPracMes& mesic) override;
    qint64 SumMesRadky(const CBoPomerMes& pomer, int vyber, int rok, int odMesice,
                       int doMesice) override;
    bool IsUcastNavaz(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) override;
    bool IsUcastNavaz2(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) override;

private:
    CBoMzdyStroj& m_stroj;
};
