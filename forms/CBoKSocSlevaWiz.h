#pragma once

#include "forms/CBoKPojPolozkaZaklad.h"

// The premium relief of the month and how it follows from its base; shown only, nothing is
// stored.
class CBoKSocSlevaWiz : public CBoKPojPolozkaZaklad
{
public:
    using CBoKPojPolozkaZaklad::CBoKPojPolozkaZaklad;

    void SetDefaults() override;
    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }

    void InitEditPomer(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                       CBoMzdaS* polozka);
    void InitEdit(CBoMzdaS* polozka);

    qint32 m_vymerovaciZaklad = 0;
    qint32 m_zakladSlevy = 0;
    qint32 m_vypoctenaSleva = 0;
    qint32 m_uplatnenaSleva = 0;
    qint32 m_maxZaklad = 0;
    qint32 m_maxSleva = 0;

private:
    void Spocitat();
};
