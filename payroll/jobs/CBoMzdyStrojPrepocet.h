/*
 * Declares the adapter through which a recalculation request reaches the payroll engine and its
 * period state.
 */
#pragma once

#include "common/CAoPracPrepocet.h"

class CBoMzdyStroj;

// The payroll engine and the global period state as a recalculation request drives them.
class CBoMzdyStrojPrepocet : public CAoPrepocetStroj
{
public:
    explicit CBoMzdyStrojPrepocet(CBoMzdyStroj& stroj) : m_stroj(stroj) {}

    bool IsOtevren() const override;
    // Read from the engine's month, whereas GetObdobi reads the period in use from the period
    // state.
    CAoObdobi GetObdobiMesice() const override;
    void ComputeMzda() override;
    void PrepocetVse() override;
    void PrepocetOdObdobi(const CAoObdobi& od, quint8 aktualni) override;
    CAoObdobi GetObdobi() const override;
    bool IsObdobiDostupne(const CAoObdobi& obdobi) const override;
    void SelectMinuleObdobi(const CAoObdobi& obdobi) override;
    void ResetObdobi() override;
    bool SetObdobi(const CAoObdobi& obdobi) override;

private:
    // Not owned; the engine must outlive this object.
    CBoMzdyStroj& m_stroj;
};
