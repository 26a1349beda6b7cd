#pragma once

#include <QtGlobal>

struct CDaoFiltrNavestiPolozka;

// A filter set as the label filter load fills it: the items grouped by filter type, and per
// filter type one nested set for the labels that items of that type refer to. The report
// layer's filter set implements it.
// Breaks the cycle db -> payroll: the label filter load fills the filter set that lives above it.
class CDaoFiltryNavestiCil
{
public:
    virtual ~CDaoFiltryNavestiCil() = default;

    // Appends the item to the list of its filter type.
    virtual void AddPolozka(const CDaoFiltrNavestiPolozka& polozka) = 0;
    // A new, empty nested set for one reference of the filter type.
    virtual CDaoFiltryNavestiCil& GetVnorene(quint8 typFiltru) = 0;
};
