#pragma once

#include <QtGlobal>

// The income of one month for the state social support documents (table PRIJMY_SSP).
class CAoPrijmySSPS
{
public:
    bool IsEqual(const CAoPrijmySSPS& other) const { return *this == other; }
    bool operator==(const CAoPrijmySSPS&) const = default;

    quint16 mesic = 0; // period key
    qint32 vzspoj = 0;
    qint32 prijem = 0;
    qint32 dnp = 0;
    qint32 nahrzp = 0;
};
