#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One absence interval of an employee (table PRAC_NEPRIT), keyed by its number.
class CAoPracNepritS
{
public:
    CAoPracNepritS() = default;
    virtual ~CAoPracNepritS() = default;
    CAoPracNepritS(const CAoPracNepritS&) = default;
    CAoPracNepritS& operator=(const CAoPracNepritS&) = default;

    bool IsEqual(const CAoPracNepritS& other) const;

    quint16 cislo = 0;
    quint16 kod = 0;
    quint16 mesic = 0; // period key; 0 for an interval entered as such
    quint16 cislo_pp = 0;
    quint16 cislo_obj = 0;
    quint16 cislo_ser = 0;
    qint32 hodnota = 0;
    quint16 informace = 0;
    quint16 inforauto = 0;
    COleDateTime zacat = InitDatumNull();
    COleDateTime konec = InitDatumNull();
    COleDateTime porod = InitDatumNull();
    quint16 pocet_dny = 0;
    QString nazev_zam;
    QString ickod_zam;
    QString cisdoklad;
};
