#pragma once

#include <QtGlobal>
#include <array>

// The value-field layout of one calculation method: which value fields of a wage item the
// method uses (one-bit masks; 0x80000000 is the item's result amount) and which computed value
// each feeds (one-bit roles), in pair order. Unused positions hold mask 0 and role 0.
class CAoRozlozeni
{
public:
    static constexpr int kPocetPoli = 8;

    qint32 textId = 0; // string-table id of the method's unit, description and explanation
    // The code groups whose components may be given the method: 1 wages (1000 to 1999),
    // 2 compensations (2000 to 2299), 4 one-off compensations (2600 to 2799), 8 advances and
    // refunds (4000 to 4999), 16 deductions (5000 to 5999).
    quint8 druh = 0;
    std::array<quint32, kPocetPoli> masky{};
    std::array<quint32, kPocetPoli> druhy{};
};
