#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoParamDDX.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "payroll/base/CBoSez1.h"
#include "payroll/core/CAoSvatek.h"

#include <QString>
#include <QtGlobal>

class CBoCasovyStav;

// The firm configuration held by the period state: the settings, the firm's public holidays
// in ascending date order and the date parameters of the forms, bound to the period in use.
class CAoStavKonfig : public CAoStavKonfigHodnoty
{
public:
    // Bit of `informace` that allows a decisive period of average earnings other than the
    // quarter.
    static constexpr qint32 kJineRozhodneObdobi = 0x10;

    CAoStavKonfig() = default;
    CAoStavKonfig(const CAoStavKonfig&) = default;
    CAoStavKonfig& operator=(const CAoStavKonfig&) = default;
    ~CAoStavKonfig() = default;

    // Every setting; the decisive period becomes 0 unless the information bit 0x10 is set.
    void SetAll(const CAoStavKonfigHodnoty& hodnoty);
    // The information bits with the same rule.
    void SetInformace(qint32 bity);

    void ClearSvatky() { m_svatky.Clear(); }
    // Puts a holiday in its date order; a date held already keeps its entry and mark.
    void AddSvatek(const COleDateTime& datum, quint8 velikonoce);
    // Whether the date is valid and is one of the firm's holidays.
    bool IsSvatek(const COleDateTime& datum) const;
    // The days of the month that IsSvatek takes for holidays at midnight, as bits (bit 0 the
    // 1st), found in one walk of the list; 0 for a month without real dates.
    quint32 GetSvatkyMesice(const CAoObdobi& obdobi) const;
    const CBoSez1<CAoSvatek>& GetSvatky() const { return m_svatky; }
    // The first holiday of the period that sorts after `po` (later date, or the same date with
    // a greater mark); with no `po` the first holiday of the period; null when none.
    const CAoSvatek* FindSvatek(const CAoObdobi& obdobi, const CAoSvatek* po = nullptr) const;

    // Valid and Monday to Friday; valid, Monday to Friday and not a holiday of the firm.
    static bool IsVsedniDen(const COleDateTime& datum);
    bool IsPracovniDen(const COleDateTime& datum) const;
    // The date when it is a working day, else the nearest earlier one; an invalid date stays
    // invalid.
    COleDateTime GetPredchoziPracovniDen(const COleDateTime& datum) const;
    // The date moved by `n` working days (back when negative); the start day is not counted.
    // A date that is not valid is returned unchanged.
    COleDateTime AddPracovniDny(const COleDateTime& datum, int n) const;

    // The pay date, the pay date of the preliminary pay-day setting and the advance date of
    // the period: the configured day in the period's month or the month after, cut to the
    // month's length (day 0 counts as 1) and moved back to a working day.
    COleDateTime GetDatumVyplaty(const CAoObdobi& obdobi) const;
    COleDateTime GetDatumVyplatyPred(const CAoObdobi& obdobi) const;
    COleDateTime GetDatumZalohy(const CAoObdobi& obdobi) const;
    // The same for the current period of the period state (invalid without one).
    COleDateTime GetDatumVyplaty() const;
    COleDateTime GetDatumVyplatyPred() const;
    COleDateTime GetDatumZalohy() const;

    // The pay day and the preliminary pay day as the firm-data card shows them.
    QString FormatDenVyplaty() const;
    QString FormatDenVyplatyPred() const;

    // What SaveSvatky writes of the differences: everything, or all but the deletions, or
    // the deletions alone.
    static constexpr int kSvatkyVse = 0;
    static constexpr int kSvatkyBezMazani = 1;
    static constexpr int kSvatkyJenMazani = 2;
    // Replaces the year's holidays by the statutory ones and saves the list; nothing happens,
    // and false comes back, when the list has no holiday of the year and `vzdy` is false.
    bool GenerujSvatkyRoku(int rok, bool vzdy);
    // Takes the holidays of the latest year of the list over into the year (with the year's
    // Easter Monday) and saves the list.
    void PrevezmiSvatkyRoku(int rok);
    // Writes the list's differences against the reference to the firm's SVATEK rows in one
    // transaction; a failing write leaves the table as it was and raises.
    void SaveSvatky(const CBoSez1<CAoSvatek>& reference, int rezim) const;

    CAoParamCasovyStavDDX& GetParamDDX() { return m_paramDDX; }
    const CAoParamCasovyStavDDX& GetParamDDX() const { return m_paramDDX; }

    // The period state that holds the configuration: its current period dates the pay days
    // without a period, and the holidays are saved to its firm's rows. A copy is held by the
    // same one; a configuration assigned to keeps its own.
    void SetCasovyStav(CBoCasovyStav* stav) { m_vazba.stav = stav; }

private:
    // Saves the list changed from the reference; a failing save returns the list to it.
    void ulozitZmenySvatku(const CBoSez1<CAoSvatek>& reference);
    COleDateTime datumVMesici(const CAoObdobi& mesic, int den) const;
    COleDateTime vAktualnimObdobi(COleDateTime (CAoStavKonfig::*datum)(const CAoObdobi&)
                                      const) const;

    struct VazbaStavu
    {
        VazbaStavu() = default;
        VazbaStavu(const VazbaStavu&) = default;
        VazbaStavu& operator=(const VazbaStavu&) { return *this; }
        CBoCasovyStav* stav = nullptr;
    };

    CBoSez1<CAoSvatek> m_svatky;
    CAoParamCasovyStavDDX m_paramDDX;
    VazbaStavu m_vazba;
};
