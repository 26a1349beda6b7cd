#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

class CAoObdobi;

// The pay tariff of one employment relation and the first day since which it holds.
class CAoPlatTarifInfo
{
public:
    CAoPlatTarifInfo();
    CAoPlatTarifInfo(const CAoPlatTarifInfo&) = default;
    CAoPlatTarifInfo& operator=(const CAoPlatTarifInfo&) = default;
    virtual ~CAoPlatTarifInfo() = default;

    void Init();
    // Taken once per month in ascending order: a changed tariff starts on the month's first day.
    void SetTarif(const CAoObdobi& obdobi, qint32 tarif);

    qint32 tarif = 0;
    COleDateTime zacatek; // empty until the first change
};
