#pragma once

#include "common/CAoParamDDX.h"
#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

class CAoKZuctRokData;
class IKontrolaOkno;

// The controller of the settlement sheet's page "Základ daně": it holds no values of its own,
// only the shared settlement data, which it resets, clears and saves. The page checks nothing.
class CBoKZuctRok1Wiz : public CAoKontrolaData
{
public:
    static constexpr int kIdZnamenko = 3182;

    CBoKZuctRok1Wiz(CAoKZuctRokData* data, qint32 id, const CAoParamDDX& param);

    // Leaving or changing pages never fails.
    int ValidateAll(int mode) override;
    int Validate(int mode) override;
    // Writes the shared data once: only while it has not been written since its last reset.
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    CAoKZuctRokData& GetZuctRok() { return *m_pData; }

private:
    CAoKZuctRokData* m_pData;
};
