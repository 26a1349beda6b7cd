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

    void Clear() { *this = CAoEldp04Sluzba(); }
    bool operator==(const CAoEldp04Sluzba& b) const
    {
        return druh == b.druh && IsDatumEqual(od, b.od) && IsDatumEqual(do_, b.do_);
    }
};

// The person part of a sheet: year, sheet type, the replaced sheet's date, the name, birth
// and address texts.
struct CAoEldp04Osoba
{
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

    void Clear() { *this = CAoEldp04Osoba(); }
};

// The organisation part of a sheet: the employer's texts, the employed-since date and the day
// of issue.
struct CAoEldp04Zamestnavatel
{
    QString org_nazev;
    QString org_ico;
    QString org_varsym;
    QString org_ulice;
    QString org_cislo_domu;
    COleDateTime zamestnan_od = InitDatumNull();
    QString org_obec;
    QString org_psc;
    COleDateTime vyhotoveno = InitDatumNull();

    void Clear() { *this = CAoEldp04Zamestnavatel(); }
};

// The image of one page of a record sheet valid to 2008: the built flag, the person, the
// lines, the service periods and boxes, and the organisation. One image serves page after
// page, cleared before each.
struct CAoEldp04Listek : public CAoEldpListek04,
                         public CAoEldp04Osoba,
                         public CAoEldp04Zamestnavatel
{
    qint32 vytvoren = 0;
    std::vector<CAoEldp04Radek> radky;
    std::vector<CAoEldp04Sluzba> sluzby;
    CAoEldp04Sluzba sluzba1;
    CAoEldp04Sluzba sluzba2;

    CAoEldp04Osoba& Osoba() { return *this; }
    const CAoEldp04Osoba& Osoba() const { return *this; }
    CAoEldp04Zamestnavatel& Zamestnavatel() { return *this; }
    const CAoEldp04Zamestnavatel& Zamestnavatel() const { return *this; }

    // Back to the state of a new image: not built, every part empty, no lines or periods.
    void Clear()
    {
        vytvoren = 0;
        CAoEldp04Osoba::Clear();
        radky.clear();
        sluzby.clear();
        sluzba1.Clear();
        sluzba2.Clear();
        CAoEldp04Zamestnavatel::Clear();
    }
};
