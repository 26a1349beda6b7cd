#pragma once

#include <QtGlobal>
#include <compare>
#include <map>

// The tariff-salary items of an employee as the period processing collects them before and
// after it recomputes the employee: by the item's component code, origin and sequence number.
struct CDaoTarifniPlatKlic
{
    quint16 kod = 0;
    quint8 odkud = 0;
    quint8 cislo = 0;
    auto operator<=>(const CDaoTarifniPlatKlic&) const = default;
};

struct CDaoTarifniPlat
{
    quint16 pomer = 0; // the relation number
    qint32 castka = 0; // hundredths of a crown
};

using CDaoTarifniPlaty = std::map<CDaoTarifniPlatKlic, CDaoTarifniPlat>;
