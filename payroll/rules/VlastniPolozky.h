#pragma once

#include "common/CBoMzdaS.h"

#include <QtGlobal>
#include <list>

// The month's own items (origin 0) stand first in an item list, in code order.

// The first own item of the code; null when there is none.
inline CBoMzdaS* FindVlastniPolozka(std::list<CBoMzdaS>& seznam, quint16 kod)
{
    for (CBoMzdaS& polozka : seznam) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            return &polozka;
    }
    return nullptr;
}

// Removes that item from the list (a null item removes nothing).
inline void OdeberPolozku(std::list<CBoMzdaS>& seznam, const CBoMzdaS* polozka)
{
    if (polozka)
        seznam.remove_if([polozka](const CBoMzdaS& p) { return &p == polozka; });
}

// Removes the first own item of the code.
inline void OdeberVlastniPolozku(std::list<CBoMzdaS>& seznam, quint16 kod)
{
    OdeberPolozku(seznam, FindVlastniPolozka(seznam, kod));
}
