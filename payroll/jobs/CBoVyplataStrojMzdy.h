#pragma once

#include "payroll/base/CBoZpracovaniStroj.h"

class CBoMzdyStroj;

// The payroll engine as the pay-out job drives it: each operation goes to the engine's open
// employee. A settlement that fails raises CZulpasException with the reason, after the engine
// has dropped the employee unsaved and the period state shows the job month again.
class CBoVyplataStrojMzdy : public CBoVyplataStroj
{
public:
    explicit CBoVyplataStrojMzdy(CBoMzdyStroj& stroj) : m_stroj(stroj) {}

    bool OpenPracovnik(qint32 pracovnik, bool readOnly) override;
    void ClosePracovnik() override;
    QString FormatPracovnik(int formatId) const override;
    void PrepocetMesicuOkna() override;
    void PrepocetMesicuOd(const std::optional<CAoObdobi>& od) override;
    void ComputeMzda() override;
    std::vector<CAoPracPomerS*> GetPomeryMes() override;
    void PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota) override;

    int GetStavPomeruObdobi(const CAoObdobi& obdobi) override;
    void PrepareZalohy() override;
    std::vector<CBoPodpurciDoba> GetDnyPodpurciDoby() override;
    qint32 GetUradSocialni() override;
    qint32 GetZdravPojistovna() override;
    CBoVyuctovaniPracovnika VyuctujPracovnika(const CAoObdobi& dalsi) override;
    void SetObdobi(const CAoObdobi& obdobi) override;

private:
    CBoMzdyStroj& m_stroj;
};
