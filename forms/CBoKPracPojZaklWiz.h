#pragma once

#include "forms/CBoKPojZaklWiz.h"

// The assessment base of the employee as a whole and its corrections from past months, shown
// only; storing it gives the engine back the item as it was read.
class CBoKPracPojZaklWiz : public CBoKPojZaklWiz
{
public:
    using CBoKPojZaklWiz::CBoKPojZaklWiz;

    int Validate(int mode) override;
    int Save(int mode) override;

    void InitEdit(CBoMzdaS* polozka);
};
