/*
 * Steps a period month by month, orders two periods and converts between a period and its 16-bit
 * code. Next and Prev test only the month when they decide whether the year changes. GetObdobiKod
 * and ObdobiFromKod undo each other only for the years 2000 to 2099, because the code drops the
 * century.
 */
#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>

// The bodies of the period's stepping, comparisons and codes that CAoObdobi.h declares inline:
// the month walks and caches call them a great many times.

inline void CAoObdobi::Set(quint8 month, quint16 year)
{
    mesic = month;
    rok = year;
}

inline void CAoObdobi::Next()
{
    if (mesic < 12) {
        ++mesic;
        return;
    }
    mesic = 1;
    ++rok;
}

inline void CAoObdobi::Prev()
{
    if (mesic > 1) {
        --mesic;
        return;
    }
    mesic = 12;
    --rok;
}

inline CAoObdobi CAoObdobi::GetNext() const
{
    CAoObdobi next(*this);
    next.Next();
    return next;
}

inline CAoObdobi CAoObdobi::GetPrev() const
{
    CAoObdobi previous(*this);
    previous.Prev();
    return previous;
}

inline bool CAoObdobi::IsAfter(const CAoObdobi& b) const
{
    return rok > b.rok || (rok == b.rok && mesic > b.mesic);
}

inline bool CAoObdobi::IsBefore(const CAoObdobi& b) const
{
    return rok < b.rok || (rok == b.rok && mesic < b.mesic);
}

inline int CAoObdobi::GetRozdilMesicu(const CAoObdobi& b) const
{
    // The result is signed: 2/2009 against 11/2008 gives 12 + 2 - 11 = 3, the other way round -3.
    return (rok - b.rok) * 12 + mesic - b.mesic;
}

inline quint8 GetMesicFromKod(quint16 kod)
{
    return static_cast<quint8>(kod % 100);
}

inline quint16 GetRokYYFromKod(quint16 kod)
{
    return kod / 100;
}

inline quint16 GetRokFromKod(quint16 kod)
{
    return static_cast<quint16>(kod / 100 + 2000);
}

inline void CAoObdobi::SetFromKod(quint16 kod)
{
    Set(GetMesicFromKod(kod), GetRokFromKod(kod));
}

inline CAoObdobi ObdobiFromKod(quint16 kod)
{
    return CAoObdobi(GetMesicFromKod(kod), GetRokFromKod(kod));
}

inline quint8 GetRokYY(quint16 rok)
{
    return static_cast<quint8>(rok % 100);
}

inline quint16 MakeObdobiKod(quint8 mesic, quint16 rok)
{
    // For 3/2009 this is 3 + 100 * 9 = 903; the highest code of a real month, 9912, fits 16 bits.
    return static_cast<quint16>(mesic + 100 * GetRokYY(rok));
}

inline quint16 GetObdobiKod(const CAoObdobi& obdobi)
{
    return MakeObdobiKod(obdobi.mesic, obdobi.rok);
}
