#pragma once

#include <QtGlobal>

// The holiday figures of an employment relation in one month (table PPOMER_DOV), in half
// days.
class CAoPomerDovS
{
public:
    bool IsEqual(const CAoPomerDovS& other) const { return *this == other; }
    bool operator==(const CAoPomerDovS&) const = default;

    quint16 mesic = 0; // period key
    qint16 letosni = 0;
    qint16 dletosni = 0;
    qint16 lonska = 0;
    qint16 predlon = 0;
    qint16 kraceno = 0;
    qint16 kracnep = 0;
    qint16 nekrnep = 0;
    qint16 dkraceno = 0;
    qint16 jina = 0;
    qint16 vycervmes = 0;
    qint16 proplvmes = 0;
    qint16 vracevmes = 0;
    qint16 kracvmes = 0;
    quint16 plat_praxe = 0;
    quint8 plat_pstup = 0;
};
