#pragma once

#include "db/CDaoZulpasDataCasti.h"

#include <memory>

// Deletes a data-access object where its whole class is known, so that its holder needs only
// the forward declaration of the class, its destructor included.
struct CDaoZulpasDataSmazat
{
    void operator()(CDaoZulpasData* data) const;
};

// The owner of a data-access object made by VytvorZulpasData.
using CDaoZulpasDataVlastnik = std::unique_ptr<CDaoZulpasData, CDaoZulpasDataSmazat>;

// A new data-access object with no data set open yet.
CDaoZulpasDataVlastnik VytvorZulpasData();
