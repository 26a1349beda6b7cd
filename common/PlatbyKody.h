#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// The liabilities the firm pays out of a payroll, each with one payment configuration row.

// Ways of paying (platba_zpusob).
inline constexpr quint8 kPlatbaZHlavnihoUctu = 1;
inline constexpr quint8 kPlatbaZJinehoUctu = 2;
inline constexpr quint8 kPlatbaNeplatit = 3;
// In a unit's row: the way, due day or priority of the firm applies.
inline constexpr qint32 kPlatbaPodleFirmy = 100;

struct CAoPlatbaKod
{
    quint16 kod;
    int textId; // string id of the name
};

// Every payment code, in the order the configuration lists them.
inline constexpr std::array<CAoPlatbaKod, 16> kPlatbyKody{{
    {3000, 5425},
    {3001, 5426},
    {3002, 5435},
    {3003, 5438},
    {3004, 5440},
    {3100, 5427},
    {3500, 5428},
    {4000, 5429},
    {4001, 5430},
    {4050, 5431},
    {4051, 5439},
    {5000, 5432},
    {5010, 5433},
    {5100, 5434},
    {10001, 5436},
    {10002, 5437},
}};

// The name of a payment code; empty for a code that is not one of them.
QString GetPlatbaKodNazev(quint16 kod);
