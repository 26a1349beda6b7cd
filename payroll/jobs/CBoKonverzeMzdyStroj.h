#pragma once

#include "payroll/base/CBoZpracovaniStroj.h"

#include <QString>
#include <functional>

class CBoMzdyStroj;

// The payroll engine as the recalculation after a database upgrade drives it: each data fix
// of the old version goes to the engine's own conversion of the open employee.
class CBoKonverzeMzdyStroj : public CBoKonverzeStroj
{
public:
    explicit CBoKonverzeMzdyStroj(CBoMzdyStroj& stroj) : m_stroj(stroj) {}

    int OpenPracovnik(qint32 pracovnik, bool readOnly) override;
    void ClosePracovnik() override;
    QString FormatPracovnik(int formatId) override;
    std::function<QString()> ZpravaPracovnika(int formatId) override;
    void PrepocetMesicuOkna() override;
    void PrepocetMesicuOd(const std::optional<CAoObdobi>& od) override;
    void ComputeMzda() override;
    std::vector<CAoPracPomerS*> GetPomeryMes() override;
    void PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota) override;

    void KonvPrac(Oprava oprava) override;
    void KonvPrac502Obdobi(const CAoObdobi& od) override;
    CDaoTarifniPlaty GetTarifniPlaty() override;
    void PricistZps(CAoStavZpsSum& rok, const CAoObdobi& od) override;
    void PripravitMesiceOd(const CAoObdobi& od) override;

private:
    CBoMzdyStroj& m_stroj;
};
