#pragma once

#include "forms/CAoKontrolaData.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QtGlobal>

class CBoMzdaS;

// What the controllers of the monthly insurance items share: the item's columns copied into
// values the dialogs bind, the employment relation the item belongs to (none: the employee
// month) and the hand-over of the values to the payroll engine.
class CBoKPojPolozkaZaklad : public CAoKontrolaData
{
public:
    CBoKPojPolozkaZaklad(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // Whether the item belongs to an employment relation that still exists.
    bool IsPomer() const;

    CBoMzdaS* m_pPolozka = nullptr;
    quint16 m_kod = 0;
    qint32 m_hodnota = 0;
    qint32 m_sazba = 0;
    qint32 m_pocjed = 0;
    qint32 m_pocdal = 0;
    qint32 m_trvale = 1;
    qint32 m_cisloZdroj = 0;
    qint32 m_cisloStred = 0;
    qint32 m_cisloCinnost = 0;
    qint32 m_cisloZakazka = 0;
    quint16 m_cisloObj = 0;
    qint32 m_sazbaExt = 0;
    qint32 m_sazbaHod = 0;
    qint32 m_sazbaMes = 0;
    CBoMzdyStroj::Pomery* m_pPomery = nullptr;
    CBoMzdyStroj::PomerPos m_pomer{};

protected:
    void NastavPomer(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer);
    void KopirovatPolozku(CBoMzdaS* polozka);
    // The item's values with the flag word; a new item carries the code, origin 0 and the
    // sequence number.
    CBoMzdaS Hodnoty(quint16 informace, quint8 cislo) const;
    // Hands the values to the engine: a change of the item, or a new item of the relation or
    // the employee month; the month is computed again, the check ran in Validate.
    int Ulozit(quint16 informace, quint8 cislo);
    // The engine's check of the values (the employee's default month).
    int Zkontrolovat(quint16 informace) const;
};
