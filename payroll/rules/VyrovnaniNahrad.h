#pragma once

#include <QtGlobal>

// The settlements of wage compensation in sickness and quarantine from 2009 (2607, 2609,
// 2611, 2613 and 2707, 2709, 2711, 2713): items that settle what the month's compensation
// paid short or over.
inline bool IsVyrovnaniNahrady(quint16 kod)
{
    switch (kod) {
    case 2607:
    case 2609:
    case 2611:
    case 2613:
    case 2707:
    case 2709:
    case 2711:
    case 2713:
        return true;
    default:
        return false;
    }
}
