#pragma once

#include <QtGlobal>

class CAoObdobi;

// The income of one month for the state social support documents (table PRIJMY_SSP).
class CAoPrijmySSPS
{
public:
    CAoPrijmySSPS() = default;
    // The row of the period's month.
    CAoPrijmySSPS(const CAoObdobi& obdobi, qint32 vzspoj, qint32 prijem, qint32 dnp, qint32 nahrzp);

    bool IsEqual(const CAoPrijmySSPS& other) const { return *this == other; }
    bool operator==(const CAoPrijmySSPS&) const = default;
    // ---- income rows of the open employee ----
    // The same row: the same month.
    bool IsStejnyKlic(const CAoPrijmySSPS& other) const { return mesic == other.mesic; }
    // Rows ascend by month.
    bool IsAfter(const CAoPrijmySSPS& other) const { return other.mesic < mesic; }

    quint16 mesic = 0; // period key
    qint32 vzspoj = 0;
    qint32 prijem = 0;
    qint32 dnp = 0;
    qint32 nahrzp = 0;
};
