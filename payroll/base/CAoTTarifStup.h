#pragma once

#include <QtGlobal>

// One grade of a salary tariff table: its amount in whole crowns and the years of practice up
// to which it applies.
class CAoTTarifStup
{
public:
    CAoTTarifStup() = default;
    CAoTTarifStup(qint32 castka, quint8 praxe) : castka(castka), praxe(praxe) {}
    virtual ~CAoTTarifStup() = default;
    CAoTTarifStup(const CAoTTarifStup&) = default;
    CAoTTarifStup& operator=(const CAoTTarifStup&) = default;

    qint32 castka = 0;
    quint8 praxe = 0;
};
