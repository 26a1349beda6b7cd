#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One health-insurer change notice of an employee (table HLASENI_ZP): `kod` holds the kind in
// its low byte and the phase (1 start, 2 end) in its high byte.
class CAoHlaseniZPS
{
public:
    CAoHlaseniZPS() = default;
    virtual ~CAoHlaseniZPS() = default;
    CAoHlaseniZPS(const CAoHlaseniZPS&) = default;
    CAoHlaseniZPS& operator=(const CAoHlaseniZPS&) = default;

    bool IsEqual(const CAoHlaseniZPS& other) const;

    quint16 mesic = 0; // period key of the month the notice belongs to
    quint8 cislo = 0;
    COleDateTime datum = InitDatumNull();
    quint16 kod = 0;
    QString cislo_pojist;
    quint8 cizin_pojist = 0;
    QString cislo_pojist1;
    quint8 cizin_pojist1 = 255;
    qint32 zdravpoj_id = 0;
    quint16 informace = 0;
    COleDateTime plati_od = InitDatumNull();
    COleDateTime plati_do = InitDatumNull();
    qint32 pocjed = 0;
    qint32 sazba = 0;
    qint32 hodnota = 0;
    quint16 mesic_zad = 0; // period key of the month the notice was made in
    quint8 zruseno = 0;
};
