#pragma once

#include "db/CDaoMzdyStroj.h"

class CBoMzdyStroj;

// The payroll engine as the data-access object's bulk runs drive it: each operation goes to
// the engine's open employee.
class CBoMzdyStrojDao : public CDaoMzdyStroj
{
public:
    explicit CBoMzdyStrojDao(CBoMzdyStroj& stroj) : m_stroj(stroj) {}

    bool OpenPracovnik(qint32 pracovnik, bool readOnly) override;
    void ClosePracovnik() override;
    QString FormatPracovnik(int formatId) const override;
    void PrepocetMesicuOkna() override;
    void PrepocetMesicuOd(const std::optional<CAoObdobi>& od) override;
    void ComputeMzda() override;
    std::vector<CAoPracPomerS*> GetPomeryMes() override;
    void PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota) override;

private:
    CBoMzdyStroj& m_stroj;
};
