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
    // The past months are not recomputed here yet: the engine's recalculation of earlier
    // months is not built; both leave the past months as they are stored.
    void PrepocetMesicuOkna() override;
    void PrepocetMesicuOd(const std::optional<CAoObdobi>& od) override;
    void ComputeMzda() override;
    std::vector<CAoPracPomerS*> GetPomeryMes() override;
    // The relation's holiday rows are not recomputed yet (the holiday account is not built):
    // the new entitlement is saved with the relation record.
    void PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota) override;

private:
    CBoMzdyStroj& m_stroj;
};
