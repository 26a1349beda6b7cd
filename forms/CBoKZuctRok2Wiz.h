#pragma once

#include "common/CAoParamDDX.h"
#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

class CAoKZuctRokData;
class IKontrolaOkno;

// The controller of the settlement sheet's page "Výpočet daně": it holds no values of its own,
// only the shared settlement data. It checks the settlement item through the data, fills the
// four cost-object lists once and saves the data when no page has saved it yet.
class CBoKZuctRok2Wiz : public CAoKontrolaData
{
public:
    static constexpr int kIdZnamenko = 3182;
    static constexpr int kIdZdroj = 3007;
    static constexpr int kIdStred = 3008;
    static constexpr int kIdCinnost = 3003;
    static constexpr int kIdZakazka = 3009;

    CBoKZuctRok2Wiz(CAoKZuctRokData* data, qint32 id, const CAoParamDDX& param);

    // The settlement item's check (through the base's ValidateAll, which the sheet's
    // confirmation runs; leaving the page does not check, see CUiKZuctRok2Ppg).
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
