#pragma once

#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

// The data-access object of an open document: one object of all the parts, each declared in a
// header of its own (db/CDaoZulpasDataZaklad.h, ...Firma.h, ...Sestavy.h, ...Pracovnik.h,
// ...Media.h, ...Prihlaseni.h).
class CDaoZulpasData : public CDaoZulpasDataPrihlaseni
{
public:
    CDaoZulpasData();
    ~CDaoZulpasData() override;
};
