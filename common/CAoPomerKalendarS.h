#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>
#include <array>

// A calendar record of an employment relation's month (table UVAZEK): a repeating cycle of up
// to 28 days with the planned minutes of each cycle day, the day of the month the cycle starts
// on, and the planned minutes of every day of its month. Keyed by origin and number (1 the
// shift calendar, 2 a second calendar).
class CAoPomerKalendarS
{
public:
    static constexpr int kDnuCyklu = 28;
    static constexpr int kDnuMesice = 31;
    using Cyklus = std::array<quint16, kDnuCyklu>;
    using Dny = std::array<quint16, kDnuMesice>;

    CAoPomerKalendarS() = default;
    // Takes the first `delkatur` cycle values (at most 28) and the days of the period's month,
    // zero-filling the rest.
    CAoPomerKalendarS(bool vazanyNaDny, quint8 delkatur, const quint16* minsmena,
                      quint16 minpronepr, quint8 zactur, const CAoObdobi& obdobi,
                      const quint16* minden, quint8 odkud, quint16 kod, bool neukladat = false);

    // Every field but origin and number, as the constructor takes them.
    void SetHodnoty(bool vazanyNaDny, quint8 delkatur, const quint16* minsmena, quint16 minpronepr,
                    quint8 zactur, const CAoObdobi& obdobi, const quint16* minden);
    bool IsEqual(const CAoPomerKalendarS& other) const { return *this == other; }
    bool operator==(const CAoPomerKalendarS&) const = default;

    quint8 odkud = 0;
    quint16 kod = 0;
    bool vazanyNaDny = false; // bit 0x40 of `delkatur` in the table
    quint8 delkatur = 0;      // cycle length in days
    Cyklus minsmena{};
    quint16 minpronepr = 0;
    quint8 zactur = 0;
    CAoObdobi obdobi;
    quint8 delkames = 0;
    Dny minden{};
    bool neukladat = false; // the record is not kept in the table
};
