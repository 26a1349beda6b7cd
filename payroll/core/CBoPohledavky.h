#pragma once

#include "common/CBoSrazkaS.h"
#include "payroll/base/CBoSez2.h"
#include "payroll/core/CBoSrazkyOsrRozhrani.h"

#include <QtGlobal>
#include <functional>
#include <vector>

class CAoObdobi;
class COleDateTime;

// One court-ordered claim of the month: the amount due this month (whole crowns) and the
// deduction item it belongs to (not owned; the division writes the item's `hodnota`).
template <class S> struct CAoPohledavka
{
    qint32 castka = 0;
    S* srazka = nullptr;

    bool IsAfter(const CAoPohledavka& other) const { return srazka->IsAfter(*other.srazka); }
    bool IsEqual(const CAoPohledavka& other) const { return srazka->IsEqual(*other.srazka); }
};

// Divides the seizable part of the net wage among the month's court-ordered deductions:
// maintenance and priority claims from the second third and the part above the limit, then
// every claim by its order date from the first third and what the excess left over.
class CBoPohledavky : public CBoSrazkyOsrRozhrani
{
public:
    // Claim kinds (`informace` bits 1 to 3).
    static constexpr quint16 kBezneVyzivne = 2;
    static constexpr quint16 kDluzneVyzivne = 4;
    static constexpr quint16 kOstatni = 6;
    static constexpr quint16 kPrednostni = 8;

    using Seznam = CBoSez2<CAoPohledavka<CBoSrazkaS>>;

    // The date of the rules of a month before 2009: the first day of the month the employee
    // month is paid out in; null leaves the first day of the month itself.
    explicit CBoPohledavky(std::function<CAoObdobi()> obdobiVyplaty = {});

    // Adds the item as a claim; its `hodnota` becomes 0. `osob` is the number of dependants
    // entered with the claim and `maska` its entitled dependants (bit i: dependant i + 1).
    void Pridej(CBoSrazkaS& srazka, int osob, quint16 maska);
    // Divides `net` among the claims; returns `zbyva` less everything seized.
    qint64 Rozdel(const CAoObdobi& obdobi, qint64 zbyva, qint64 net);

    // The deduction form keeps a claim's dependants in the item's last period: their number in
    // the month, the entitled ones (excluded from the count) in the low byte of the year.
    void AddSrazka(CBoSrazkaS& srazka) override
    {
        Pridej(srazka, srazka.posledni.mesic, quint16(srazka.posledni.rok & 0xFF));
    }
    qint64 Compute(const CAoObdobi& obdobi, qint64 dostupne, qint64 zakladPrijmu) override
    {
        return Rozdel(obdobi, dostupne, zakladPrijmu);
    }

    int GetOsob() const { return m_osob; }
    const Seznam& GetSeznam() const { return m_seznam; }

    // The amount due this month of a deduction item, in whole crowns: `sazba` when the
    // flags have 0x10 of 0x30 and the kind is 2 or `sazba` lies below `pocjed`, else `pocjed`.
    static qint32 GetCastkaMesic(const CBoSrazkaS& srazka);

private:
    static quint16 GetDruh(const CBoSrazkaS& srazka) { return srazka.informace & 0x000E; }
    qint64 Prirad(CAoPohledavka<CBoSrazkaS>& p, qint64 castka, qint64& fond, qint64& zbyva);
    void PodleData(bool jenPrednostni, qint64& fond, qint64& zbyva, qint64* zabaveno);

    Seznam m_seznam;
    std::function<CAoObdobi()> m_obdobiVyplaty;
    int m_osob = 0;
    std::vector<quint16> m_masky;
};
