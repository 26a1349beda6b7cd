/*
 * Finds a fee in two steps: the scales are tried in order of their start dates, and the first that
 * applies prices the amount by its bands or by steps above them. AddHranice and SetDalsi fill the
 * same scale in any order, and the later call decides its end date.
 */
#include "common/CBoPoplatky.h"

#include "common/Datum.h"

bool CAoPoplatekObdobi::IsPlatny(const COleDateTime& od, const COleDateTime& datum) const
{
    // A valid-to date that is not valid is the open end.
    if (IsDatumLessDo(platnost_do, datum))
        return false;
    return !IsDatumGreaterDo(od, datum);
}

qint32 CAoPoplatekObdobi::GetPoplatek(qint32 castka) const
{
    if (hranice.empty() && castka_dalsi == 0)
        return 0;
    // A bound belongs to its own band: with bounds 100 and 500, an amount of 100 still pays the
    // first fee.
    const auto pasmo = hranice.lower_bound(castka);
    if (pasmo != hranice.end())
        return pasmo->second;
    qint64 posledni = 0;
    qint64 poplatek = 0;
    if (!hranice.empty()) {
        posledni = hranice.rbegin()->first;
        poplatek = hranice.rbegin()->second;
    }
    if (castka_dalsi == 0)
        return static_cast<qint32>(poplatek);
    qint64 nad = qint64(castka) - posledni;
    if (nad < 0)
        nad = 0;
    // Rounds up to started steps. With a last bound of 500 costing 10 and steps of 200 costing 3,
    // 750 is 250 over, two steps, fee 16.
    qint64 kroku = nad / castka_dalsi;
    if (nad % castka_dalsi > 0)
        ++kroku;
    return static_cast<qint32>(poplatek + kroku * sazba_dalsi);
}

void CBoPoplatky::AddHranice(const COleDateTime& od, const COleDateTime& platnost_do, qint32 castka,
                             qint32 sazba)
{
    CAoPoplatekObdobi& obdobi = m_obdobi[od];
    obdobi.hranice[castka] = sazba;
    obdobi.platnost_do = platnost_do;
}

void CBoPoplatky::SetDalsi(const COleDateTime& od, const COleDateTime& platnost_do,
                           qint32 castka_dalsi, qint32 sazba)
{
    CAoPoplatekObdobi& obdobi = m_obdobi[od];
    obdobi.castka_dalsi = castka_dalsi;
    obdobi.sazba_dalsi = sazba;
    obdobi.platnost_do = platnost_do;
}

qint32 CBoPoplatky::GetPoplatek(const COleDateTime& datum, qint32 castka) const
{
    for (const auto& [od, obdobi] : m_obdobi) {
        if (obdobi.IsPlatny(od, datum))
            return obdobi.GetPoplatek(castka);
    }
    return 0;
}
