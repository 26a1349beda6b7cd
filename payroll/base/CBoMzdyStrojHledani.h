#pragma once

#include "common/CAoHlaseniZPS.h"
#include "common/Datum.h"

#include <QtGlobal>
#include <list>

// Look-ups by key in the open employee's item lists and notice list.

// The first item of the origin and code and, when `cislo` is not 0, of that sequence number;
// null when none (month items, advances and deductions, absence items alike).
template <class Item>
Item* FindMzdaKlic(std::list<Item>& polozky, quint8 odkud, quint16 kod, quint8 cislo)
{
    for (Item& polozka : polozky) {
        if (polozka.odkud == odkud && polozka.kod == kod && (cislo == 0 || polozka.cislo == cislo))
            return &polozka;
    }
    return nullptr;
}

// The first notice of the month key (0: any) and number (0: any); null when none.
inline CAoHlaseniZPS* FindHlaseniZPMesic(std::list<CAoHlaseniZPS>& hlaseni, quint16 mesic,
                                         quint8 cislo)
{
    for (CAoHlaseniZPS& h : hlaseni) {
        if ((mesic == 0 || h.mesic == mesic) && (cislo == 0 || h.cislo == cislo))
            return &h;
    }
    return nullptr;
}

// The first notice of the month key (0: any) with the same date, kind and insurer as `vzor`;
// null when none.
inline CAoHlaseniZPS* FindHlaseniZP(std::list<CAoHlaseniZPS>& hlaseni, quint16 mesic,
                                    const CAoHlaseniZPS& vzor)
{
    for (CAoHlaseniZPS& h : hlaseni) {
        if ((mesic == 0 || h.mesic == mesic) && IsDatumEqual(h.datum, vzor.datum) &&
            h.kod == vzor.kod && h.zdravpoj_id == vzor.zdravpoj_id)
            return &h;
    }
    return nullptr;
}
