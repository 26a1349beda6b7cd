#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// The holiday account of an employment relation for one calendar year (table
// PPOMER_DOV_ROK); counts in half days. The relation keeps one row per year.
class CAoPomerDovRok
{
public:
    CAoPomerDovRok() = default;
    explicit CAoPomerDovRok(quint16 rok) : rok(rok) {}

    // `rok` 0 and every other member reset.
    void Clear();
    // Every member but `rok` to 0, the four dates empty.
    void Reset();
    // Every member equal, the dates as program dates.
    bool IsEqual(const CAoPomerDovRok& other) const;

    quint16 rok = 0;
    quint8 uzavreno = 0;
    quint8 dvanact = 0;
    quint8 ddvanact = 0;
    qint16 uvsmrok = 0;
    COleDateTime pdovzac = InitDatumNull();
    COleDateTime pdovkon = InitDatumNull();
    COleDateTime pdodzac = InitDatumNull();
    COleDateTime pdodkon = InitDatumNull();
    qint16 flg_dovolena = 0;
    qint16 letosni = 0;
    qint16 letuvaz = 0;
    qint16 letzakl = 0;
    qint16 dletuvaz = 0;
    qint16 jina = 0;
    qint16 lonska = 0;
    qint16 kraceno = 0;
    qint16 dkraceno = 0;
    qint16 kracnep = 0;
    qint16 nekrnep = 0;
    qint16 vycerpzuctov = 0;
    qint16 proplzuctov = 0;
    qint16 vraczuctov = 0;
    qint16 kraczuctov = 0;
    qint16 l_lonspreved = 0;
    qint16 l_lonsuznana = 0;
    qint16 l_vycerpzuctov = 0;
    qint16 l_proplzuctov = 0;
    qint16 l_vraczuctov = 0;
    qint16 l_kraczuctov = 0;
};
