#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>
#include <array>
#include <list>

// A calendar record of an employment relation's month (table UVAZEK): a repeating cycle of up
// to 28 days with the planned minutes of each cycle day, the day of the month the cycle starts
// on, and the planned minutes of every day of its month. Keyed by origin and number (1 the
// shift calendar, 2 a second calendar).
class COleDateTime;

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

    // ---- look-ups and calculations ----
    // The origin 100 and the number 0 stand for any in look-ups.
    static constexpr quint8 kKazdyOdkud = 100;

    void Clear() { *this = CAoPomerKalendarS(); }
    bool IsStejnyKlic(const CAoPomerKalendarS& other) const
    {
        return odkud == other.odkud && kod == other.kod;
    }
    // Ordered by origin, then number.
    bool IsPred(const CAoPomerKalendarS& other) const;
    bool IsShoda(quint8 druh, quint16 cislo) const;
    // Planned minutes of the date: 0 before the record's month, the day's minutes within it,
    // after it the cycle continued from its start day (0 for a record without a cycle).
    quint16 GetMinutyDne(const COleDateTime& datum) const;
    // The working-time ratio of the cycle: kind 2 (and kind 11 with a seven-day cycle bound to
    // the weekdays) the cycle's minutes against five full days, other kind 11 the agreed
    // against the full minutes, any other kind 1.0; 0 against 0 is 1.0.
    double GetPomerUvazku(quint8 druh, quint16 denniMinuty, quint32 plneMinuty,
                          quint32 sjednaneMinuty) const;
    // Days with minutes among the first seven cycle days.
    int GetPocetDnuTydne() const;
    // The minutes of the month's days and the number of days with minutes.
    void SumaDnu(qint32& minuty, qint32& dny) const;
};

// The first record of the origin (or any, with origin 100) and the number (or any, with 0);
// null for none.
const CAoPomerKalendarS* FindKalendar(const std::list<CAoPomerKalendarS>& kalendare, quint16 cislo,
                                      quint8 odkud);
CAoPomerKalendarS* FindKalendar(std::list<CAoPomerKalendarS>& kalendare, quint16 cislo,
                                quint8 odkud);
// The same within a range of a list; `konec` for none.
std::list<CAoPomerKalendarS>::const_iterator
FindKalendarIter(std::list<CAoPomerKalendarS>::const_iterator od,
                 std::list<CAoPomerKalendarS>::const_iterator konec, quint16 cislo, quint8 odkud);
