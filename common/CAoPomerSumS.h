#pragma once

#include <QtGlobal>

// The running day and hour counters of an employment relation at one month (table
// PPOMER_SUM); hours in minutes, the two masks mark days 1 to 31 of the month.
class CAoPomerSumS
{
public:
    bool IsEqual(const CAoPomerSumS& other) const { return *this == other; }
    bool operator==(const CAoPomerSumS&) const = default;

    quint16 mesic = 0; // period key
    qint16 rokh_odpracov = 0;
    qint16 rokh_prescasp = 0;
    qint16 rokh_prescasc = 0;
    qint16 rokh_pohotnap = 0;
    qint16 rokh_pohmimop = 0;
    qint16 rokh_neprplat = 0;
    quint8 rokd_davkynem = 0;
    quint8 rokd_kratitnh = 0;
    quint8 rokd_lhutaoch = 0;
    quint8 rokd_vyloucene = 0;
    quint8 rokd_odpracdov = 0;
    quint8 rokd_kratitdov = 0;
    quint8 rokd_nekratdov = 0;
    quint8 rokd_odpracdal = 0;
    quint8 rokd_odprstrav = 0;
    qint16 konh_odpracov = 0;
    qint16 konh_prescasc = 0;
    qint16 konh_odpracnh = 0;
    qint16 konh_prescsnh = 0;
    qint32 mzvd_kratitnh = 0;
    qint32 mzvp_kratitnh = 0;
};
