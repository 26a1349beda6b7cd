#pragma once

#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

class CBoCasovyStav;

// The controller of the firm parameters page: five yes/no switches of the firm, kept as the low
// five bits of the configuration's information word. Saving changes the configuration held by
// the period state first and then the firm's configuration row, so the rest of the program
// sees the new switches at once.
class CBoKFirKonfWiz : public CAoKontrolaData
{
public:
    static constexpr int kPocetPrepinacu = 5;

    CBoKFirKonfWiz(void*, qint32 id, const CAoParamDDX& param);

    // The switches from the configuration held by the period state (not from the database).
    void LoadKonfig(const CBoCasovyStav& stav);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // The word that Save writes: one bit for each switch that is on.
    qint32 GetSlozeneInformace() const;

    qint32 m_informace = 0;
    // Bits 0 to 4: consent to processing personal data at login, more than half of the
    // employees disabled, import from the HR system, restricted choice of units, another
    // decisive period of average earnings than the quarter.
    qint32 m_prepinac[kPocetPrepinacu] = {};
};
