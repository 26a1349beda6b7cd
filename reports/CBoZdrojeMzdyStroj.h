#pragma once

#include "reports/CZulpasZdrojeSestav.h"

#include <QString>
#include <functional>

class CBoMzdyStroj;

// The report run's employee in the payroll engine of the program.
class CBoZdrojeMzdyStroj : public CBoZdrojeStroj
{
public:
    explicit CBoZdrojeMzdyStroj(CBoMzdyStroj& stroj) : m_stroj(stroj) {}

    int OpenPracovnik(qint32 pracovnik) override;
    void ClosePracovnik() override;
    bool IsOtevren() const override;
    QString FormatPracovnik() override;
    std::function<QString()> ZpravaPracovnika() override;
    // The values the indicator sources left in the engine's months are written.
    void UlozUkazatele() override;
    void SetZuzeneCteni(bool zuzene) override;
    void SetJenPolozkyMesicu(bool jen) override;

private:
    CBoMzdyStroj& m_stroj;
};
