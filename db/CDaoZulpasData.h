#pragma once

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

// Reopens the data set of the data-access object (archive, restore, upgrade); with `asOwner`
// under the owner account. 1 when the database is open again, else 0.
int ReopenDatabase(CDaoZulpasData* data, bool asOwner);
