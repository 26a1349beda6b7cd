#pragma once

#include "forms/CBoKPojPolozkaZaklad.h"

// A social or health insurance item of a relation month or of the employee month: the
// premium corrections for the employee (`sazba`) and the employer (`pocdal`), the computed
// base (`pocjed`), the cost objects and whether a negative premium is settled.
class CBoKSoczdrWiz : public CBoKPojPolozkaZaklad
{
public:
    using CBoKPojPolozkaZaklad::CBoKPojPolozkaZaklad;

    void SetDefaults() override;
    int Validate(int mode) override;
    int Save(int mode) override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    void InitNewPomer(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer, quint16 kod);
    void InitEditPomer(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                       CBoMzdaS* polozka);
    void InitNew(quint16 kod);
    void InitEdit(CBoMzdaS* polozka);

    // The flag word stored: a changed item keeps its bits except 0x02, 0x10, 0x20 and 0x40.
    quint16 SestavInformace() const;

    // "Zúčtovat záporné pojistné" (item flag 0x02).
    qint32 m_zuctovatZaporne = 0;
};
