#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "reports/CAoFormReldpRozvrh.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// One insurance line of a record sheet valid to 2008 as the sheet prints it: the three-character
// code, the period, the counted days, the month marks (marks 1 to 12 hold the month number or
// 0, the thirteenth 13 for the whole year), the excluded days, the base in whole crowns and the
// deducted days.
struct CAoEldp04Radek
{
    qint16 pomer = 0;
    QString kod;
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
    qint16 dny = 0;
    std::array<quint8, 13> mesice{};
    qint16 vylouceno = 0;
    qint32 zaklad = 0;
    qint16 odecteno = 0;
};

// A service period box: kind letter 'M', 'V' or 'C' (0 for none), the number of periods it
// stands for (0 when fewer than 2), start and end.
struct CAoEldp04Sluzba
{
    char druh = 0;
    quint8 pocet = 0;
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();

    bool operator==(const CAoEldp04Sluzba& b) const
    {
        return druh == b.druh && IsDatumEqual(od, b.od) && IsDatumEqual(do_, b.do_);
    }
};

// The image of one page of a record sheet valid to 2008: the person, the lines, the service
// boxes and the organisation.
struct CAoEldp04Listek : public CAoEldpListek04
{
    qint32 vytvoren = 0;
    qint16 rok = 0;
    quint8 typ = 0;
    COleDateTime oprava = InitDatumNull();
    QString prijmeni;
    QString jmeno;
    QString titul;
    COleDateTime datum_narozeni = InitDatumNull();
    QString rodne_cislo;
    QString ulice;
    QString cislo_domu;
    QString rodne_prijmeni;
    QString obec;
    QString posta;
    QString psc;
    QString misto_narozeni;
    std::vector<CAoEldp04Radek> radky;
    std::vector<CAoEldp04Sluzba> sluzby;
    CAoEldp04Sluzba sluzba1;
    CAoEldp04Sluzba sluzba2;
    QString org_nazev;
    QString org_ico;
    QString org_varsym;
    QString org_ulice;
    QString org_cislo_domu;
    COleDateTime zamestnan_od = InitDatumNull();
    QString org_obec;
    QString org_psc;
    COleDateTime vyhotoveno = InitDatumNull();
};
