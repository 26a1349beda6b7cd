#pragma once

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <map>

// One month of the decisive period of a sickness claim: the assessment base for sickness
// insurance, the calendar days that count and the days excluded from them.
struct CAoRozhObdMes
{
    qint32 vydelek = 0;
    qint16 dny = 0;
    qint16 vylouceno1 = 0;
    qint16 vylouceno2 = 0;
    qint16 vylouceno3 = 0;

    bool operator==(const CAoRozhObdMes&) const = default;
    void Clear() { *this = CAoRozhObdMes(); }
    bool IsPlatny() const { return vydelek >= 1 && dny >= 1; }
    bool IsAspon30() const { return vydelek >= 1 && dny >= 30; }
    qint32 GetVyloucDny() const { return vylouceno1 + vylouceno2 + vylouceno3; }
    qint32 GetDny() const { return dny; }
    void Pricti(const CAoRozhObdMes& m);
    void Odecti(const CAoRozhObdMes& m);
    CAoRozhObdMes Secti(const CAoRozhObdMes& m) const;
    CAoRozhObdMes Rozdil(const CAoRozhObdMes& m) const;
};

// What the decisive-period walk reads of an employment relation.
class NemDavkyRozhPomer
{
public:
    virtual ~NemDavkyRozhPomer() = default;
    virtual COleDateTime GetZacatek() const = 0;
    // Relation of kind 7 (pay-law code 7).
    virtual bool IsDruh7() const = 0;
    // The month's assessment base for sickness insurance and the relation's excluded days.
    virtual qint32 GetVydelek(const CAoObdobi& mesic) const = 0;
    virtual qint32 GetVyloucDny(const CAoObdobi& mesic) const = 0;
    // The relation's first day within the month (invalid when none).
    virtual COleDateTime GetZacatekVObdobi(const CAoObdobi& mesic) const = 0;
    // The earlier relation that this one continues, judged for the decisive month; null: none.
    virtual const NemDavkyRozhPomer* GetPredchudce(const CAoObdobi& rozhodnyMesic) const = 0;
};

// The decisive period: its months by period key (a whole calendar year standing for it under
// month 0 of that year), their total and the period's first and last day.
struct NemDavkyRozhObdobi
{
    // The start of the employment: the relation's start, or that of the earliest relation of
    // an uninterrupted chain it continues (from 2009, not for kind 7); invalid when unknown.
    COleDateTime zacatekZamestnani;
    std::map<quint16, CAoRozhObdMes> mesice;
    CAoRozhObdMes celkem;
    COleDateTime od;
    COleDateTime doDne;
};

// Walks the months before the decisive month `rozhodnyMesic` back to twelve months (or, when
// they have no base, by whole calendar years), following the relation into the relation it
// continues. `pravidla09`: the relation is judged by the rules from 2009, which never reach
// before January 2009. `predDnem` is the day before the insured event: when the insurance began
// in the decisive month itself, no month lies before the event and the period runs from the
// start of the insurance to that day. `prvniZpracovany` is the firm's first processed month
// (none by default): the months before it are months the data hold no figures of, so twelve
// months reaching before it stay the period, their bases left to the clerk, and the walk does
// not go on through the years before on account of bases it has never had.
NemDavkyRozhObdobi SpoctiRozhodneObdobiNemoc(const NemDavkyRozhPomer& pomer,
                                             const CAoObdobi& rozhodnyMesic, bool pravidla09,
                                             const COleDateTime& predDnem = InitDatumNull(),
                                             const CAoObdobi& prvniZpracovany = CAoObdobi());
