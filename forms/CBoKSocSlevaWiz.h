#pragma once

#include "forms/CBoKPojPolozkaZaklad.h"

class CAoObdobi;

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

    // The relief's rate and share of the assessment base in ten-thousandths, and its maximum
    // base in whole crowns, for a year (the relief was granted in 2009 only).
    static qint32 GetSlevaSazba(quint16 rok);
    static qint32 GetSlevaMaxPodil(quint16 rok);
    static qint32 GetSlevaMaxZaklad(quint16 rok);
    // The same for a period: its value in any month of 2009, else 0.
    static qint32 GetSlevaSazba(const CAoObdobi& obdobi);
    static qint32 GetSlevaMaxPodil(const CAoObdobi& obdobi);
    static qint32 GetSlevaMaxZaklad(const CAoObdobi& obdobi);

    qint32 m_vymerovaciZaklad = 0;
    qint32 m_zakladSlevy = 0;
    qint32 m_vypoctenaSleva = 0;
    qint32 m_uplatnenaSleva = 0;
    qint32 m_maxZaklad = 0;
    qint32 m_maxSleva = 0;

private:
    void Spocitat();
};
