#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// One period of previous practice credited to an employment relation (table PPOMER_PRAXE).
class CAoPomerPraxS
{
public:
    // Item 0 of user code lists 14 (education) and 22 (reduction rules).
    static constexpr qint16 kVzdelaniNezadano = 3584;
    static constexpr qint16 kKraceniPlne = 5632;

    CAoPomerPraxS() = default;
    virtual ~CAoPomerPraxS() = default;
    CAoPomerPraxS(const CAoPomerPraxS&) = default;
    CAoPomerPraxS& operator=(const CAoPomerPraxS&) = default;

    // Every field equal, the marker included; the dates as program dates.
    bool IsEqual(const CAoPomerPraxS& other) const;

    quint32 znacka = 0; // the marker: 1 once the period is placed in a relation's list
    quint16 cislo = 0;
    QString zamestnavatel;
    QString pozice;
    QString kzam;
    COleDateTime praxe_zac = InitDatumNull();
    COleDateTime praxe_kon = InitDatumNull();
    qint16 vzdel_kod = kVzdelaniNezadano;
    qint16 kraceni_kod = kKraceniPlne;
    quint16 delka_dny = 0;
    quint8 kratit_vzdel = 0;
};
