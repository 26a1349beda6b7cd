#pragma once

// The payments of one way of payment and code (per currency): their first position, count and
// sums, as the deductions overview lists them.

#include <QString>
#include <QtGlobal>
#include <utility>

struct CAoPlatbaSkupina
{
    QString mena;
    quint8 zpusob = 0;
    qint32 kod = 0;
    qint32 prvniPozice = 0;
    qint32 pocet = 0;
    qint32 castka = 0;   // whole crowns
    qint32 poplatky = 0; // hundredths

    // The fee sum counts only for way 100.
    std::pair<qint32, qint32> GetCastka() const { return {castka, zpusob == 100 ? poplatky : 0}; }
};
