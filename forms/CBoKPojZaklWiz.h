#pragma once

#include "forms/CBoKPojPolozkaZaklad.h"

// The correction of an insurance assessment base. The dialog edits the correction total and
// shows the base total and the corrections from past months; before the item is checked or
// stored the totals go back into the columns: while a past period is shown the difference
// goes to the later-entered parts (`cislo_stred`, `sazba`), else to the month's own parts
// (`pocdal`, `pocjed`), the later-entered parts staying out of them so that they do not count
// twice.
class CBoKPojZaklWiz : public CBoKPojPolozkaZaklad
{
public:
    using CBoKPojPolozkaZaklad::CBoKPojPolozkaZaklad;

    void SetDefaults() override;
    int Validate(int mode) override;
    int Save(int mode) override;

    void InitNew(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer, quint16 kod);
    void InitEdit(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer, CBoMzdaS* polozka);

    quint16 SestavInformace() const;

    // `pocdal` + `cislo_stred`, `pocjed` + `sazba`, `hodnota` + `cislo_cinnost`.
    qint32 m_opravaCelkem = 0;
    qint32 m_zakladCelkem = 0;
    qint32 m_minuleCelkem = 0;

protected:
    void Soucty();
    // `oprava`: whether the correction total is written back (not for the employee's base).
    void Rozdelit(bool oprava);
};
