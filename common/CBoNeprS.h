#pragma once

#include "common/CBoMzdaS.h"
#include "platform/COleDateTime.h"

#include <QString>

// An absence item of a relation month (table NEPRIT): a wage item with the absence's first and
// last day, the minutes worked on them, the countable earnings, certificate data and the day
// counts of the absence case.
class CBoNeprS : public CBoMzdaS
{
public:
    // The earnings are a value with four decimals in two fields; -1 in the whole part means
    // none given.
    static constexpr qint64 kBezVydelku = -1;

    CBoNeprS();
    // The wage item (its rate taken as given) with the absence's own fields at their defaults.
    explicit CBoNeprS(const CBoMzdaS& mzda);
    CBoNeprS(const CBoNeprS&) = default;
    CBoNeprS& operator=(const CBoNeprS&) = default;
    ~CBoNeprS() override = default;

    // The period of the first day; the empty period when it is not valid.
    void GetObdobi(CAoObdobi& obdobi) const override;

    bool IsEqualAll(const CBoNeprS& other) const;

    // The countable earnings in ten-thousandths; -1 when the whole part is negative.
    qint64 GetZapVydelek() const;
    // Splits the value into its whole part and ten-thousandths; a negative value stores -1
    // and 0.
    void SetZapVydelek(qint64 vydelek);

    COleDateTime zacatek;
    qint16 minzac = -1;
    COleDateTime konec;
    qint16 minkon = -1;
    qint32 zapvyd = -1;
    quint16 zapdes = 65535;
    qint32 doklad_cislo = -1;
    qint32 doklad_mater = 0;
    qint16 proc_kratit = 0;
    qint16 prac_dny = 0;
    qint16 predkal_dny = 0;
    qint16 predprac_dny = 0;
    QString doklad_list;
    quint16 infstatis = 0;

    // ---- absence item: day counts, order and continuity ----
    // Interval kind 1 with flag 0x0800, else 2.
    int GetDruhIntervalu() const;
    // The law markers of the flags word; for codes 2400 to 2406 and 2450 the year of the first
    // day forces them (up to 2003 0x1000, 2004 to 2007 0x1000 with 0x0400).
    bool IsPriznak1000() const;
    bool IsPriznak1400() const;
    // Last day minus first day plus one; without automatic flag 0x0002 the same for
    // GetPocetDnu, with it one day less (the first day was worked).
    qint32 GetKalDny() const;
    qint32 GetPocetDnu() const;
    COleDateTime GetSkutecnyZacatek() const;
    // The calendar days of the units field less the one day that carries worked minutes.
    qint32 GetCeleDny() const;
    // An absence's minutes of a day, `vychozi` where it takes the whole day; 0 for an absence
    // that is not time not worked (`vypocet` the component's calculation method).
    qint32 GetMinutyDne(const COleDateTime& datum, qint32 vychozi, quint8 vypocet) const;
    // The calendar days of the item; marks bit d - 1 of `maska` for each day d of the period
    // that the item covers.
    qint32 GetDnyVMesici(const CAoObdobi& obdobi, quint32& maska) const;
    // The paid days, kept doubled in the high half of the second count.
    void SetDnyProplacene(qint32 dny);
    // Date order of the absences: by first day (empty earliest), a benefit before the
    // employer's compensation of its first days on the same day, by last day (empty latest),
    // then the wage-item order.
    bool IsAfterDatum(const CBoNeprS& other) const;
    // `dalsi` goes on from this item without a break and may be merged into it.
    bool IsPokracovani(const CBoNeprS& dalsi) const;
    // This item goes on from `predchozi` at the same rate with a whole first day.
    bool IsNavazujeNa(const CBoNeprS& predchozi) const;
    // Extends this item by the following piece.
    void Prodluz(const CBoNeprS& dalsi);
    // Restarts the item at the start of its interval with the interval's working days.
    void ZacniIntervalem(const COleDateTime& zacatekIntervalu, qint16 pracDnyIntervalu);
    // The first day equals `datum` and the key matches (origin 100, code or number 0 match
    // anything); IsAfterNalezeny: the item sorts after that position.
    bool IsNalezen(const COleDateTime& datum, quint8 o, quint16 k, quint8 c) const;
    bool IsAfterNalezeny(const COleDateTime& datum, quint8 o, quint16 k, quint8 c) const;
};
