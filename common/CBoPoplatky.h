#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <map>

// The fee scale valid from one date: fees for amounts up to each threshold and, above the
// last threshold, a fee for every started step of a further amount.
class CAoPoplatekObdobi
{
public:
    // Whether the scale that starts on `od` applies on `datum`.
    bool IsPlatny(const COleDateTime& od, const COleDateTime& datum) const;
    // The fee of a payment of `castka`.
    qint32 GetPoplatek(qint32 castka) const;

    std::map<qint32, qint32> hranice; // upper bound of a band -> its fee
    qint32 castka_dalsi = 0;          // step amount above the last band; 0: no step rule
    qint32 sazba_dalsi = 0;           // fee of each started step
    COleDateTime platnost_do = NullDatumPoplatku();

private:
    static COleDateTime NullDatumPoplatku()
    {
        COleDateTime datum;
        datum.SetStatus(COleDateTime::null);
        return datum;
    }
};

// The fee scale of a collecting medium: its scales by the date they apply from.
class CBoPoplatky
{
public:
    CBoPoplatky() = default;

    void Clear() { m_obdobi.clear(); }
    bool IsEmpty() const { return m_obdobi.empty(); }
    void AddHranice(const COleDateTime& od, const COleDateTime& platnost_do, qint32 castka,
                    qint32 sazba);
    void SetDalsi(const COleDateTime& od, const COleDateTime& platnost_do, qint32 castka_dalsi,
                  qint32 sazba);
    // The fee of a payment of `castka` on `datum`: the earliest-starting scale that applies
    // decides; 0 when none does.
    qint32 GetPoplatek(const COleDateTime& datum, qint32 castka) const;

    const std::map<COleDateTime, CAoPoplatekObdobi>& GetObdobi() const { return m_obdobi; }

private:
    std::map<COleDateTime, CAoPoplatekObdobi> m_obdobi;
};
