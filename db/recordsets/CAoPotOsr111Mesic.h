#pragma once

#include "common/CAoObdobi.h"
#include "db/recordsets/CAoPotvrzHlav.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// One month of the answer to a court's inquiry about an employee's earnings: the period and
// twenty values in the order of the form's rows (days, overtime minutes, whole crowns).
struct CAoPotOsr111Mesic
{
    enum Hodnota
    {
        kOdpracovano = 0, // row 2, days worked
        kNeodprN,         // row 3 "N:"
        kNeodprD,         // row 3 "D:"
        kNeodprA,         // row 3 "A:"
        kNeodprZ,         // row 3 "Z:"
        kPrescasy,        // row 4, minutes
        kZakladni,        // row 5
        kPriplatky,       // row 6
        kOstatni,         // row 7
        kNahrady,         // row 8
        kPohotovost,      // row 9
        kDavkyNP,         // row 11
        kZalohaDane,      // row 12
        kSocPoj,          // row 13
        kZdrPoj,          // row 14
        kCistaMzda,       // row 16
        kDelsiNezMesic,   // row 17
        kCestNahrady,     // row 18
        kOstatniPlneni,   // row 19
        kOstatniSrazky,   // row 20
        kPocet
    };

    CAoPotOsr111Mesic() = default;
    explicit CAoPotOsr111Mesic(const CAoObdobi& o) : obdobi(o) {}

    void Init(const CAoObdobi& o)
    {
        obdobi = o;
        hodnoty.fill(0);
    }

    // Rows 5 + 6 + 7 + 8 + 9 + 11 - 12 - 13 - 14.
    qint32 GetCistaMzda() const
    {
        return hodnoty[kZakladni] + hodnoty[kPriplatky] + hodnoty[kOstatni] + hodnoty[kNahrady] +
               hodnoty[kPohotovost] + hodnoty[kDavkyNP] - hodnoty[kZalohaDane] - hodnoty[kSocPoj] -
               hodnoty[kZdrPoj];
    }

    CAoObdobi obdobi;
    std::array<qint32, kPocet> hodnoty{};
};

// An employee's answer: the head (relation 0, no employment dates), its sort text and months.
struct CAoPotOsr111Zapis
{
    CAoPotvrzHlav hlava;
    QString trideni;
    std::vector<CAoPotOsr111Mesic> mesice;
};
