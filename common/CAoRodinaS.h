#pragma once

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// A family member or another subject of a tax relief of an employee (table RODINA), keyed by
// its number `cislo_prisl`.
class CAoRodinaS
{
public:
    CAoRodinaS() = default;
    virtual ~CAoRodinaS() = default;
    CAoRodinaS(const CAoRodinaS&) = default;
    CAoRodinaS& operator=(const CAoRodinaS&) = default;

    bool IsEqual(const CAoRodinaS& other) const;

    quint16 cislo_prisl = 0;
    QString rodcislo_ico;
    COleDateTime datum_narozeni = InitDatumNull();
    quint8 pohlavi = 0;
    quint8 nema_rodcis = 0;
    QString prijmeni_nazev;
    QString jmeno;
    QString titul_pred;
    QString titul_za;
    quint8 pomer = 0;
    qint32 sniz_urok = 0;
    CAoObdobi sniz_dan; // sniz_danmes, sniz_danrok
};
