#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The line collector of the 2009 record sheets; the sheets valid to 2008 have records of the
// same names of their own (CAoEldpRok.h), hence the namespace.
namespace Eldp09 {

// Period kinds of a line of the 2009 pension-insurance record sheet.
namespace EldpDruh {
constexpr quint8 kCinnost = 0;
constexpr quint8 kCinnostDuchod = 10;
constexpr quint8 kNemoc = 101;
constexpr quint8 kMaterstvi = 102;
constexpr quint8 kOses = 103;
constexpr quint8 kZakladBezDoby = 200;
} // namespace EldpDruh

// The key of a sheet line: what kind of period, of which relation, in which scope.
struct CAoEldpObdobi
{
    quint8 druh = 0;
    COleDateTime zacatek_pp = InitDatumNull();
    quint16 cislo_pp = 0;
    quint8 maly_rozsah = 0;
    COleDateTime prvni_den = InitDatumNull();

    // Kind, relation start, relation number and scope equal; the first day does not count.
    bool operator==(const CAoEldpObdobi& o) const;
};

// The order of the lines of a group: kind, relation start (empty last), relation number; keys
// of the same scope are equivalent, else the first day decides (empty last).
struct CAoEldpObdobiLess
{
    bool operator()(const CAoEldpObdobi& a, const CAoEldpObdobi& b) const;
};

// One month of a line; bases in whole crowns.
struct CAoEldpMesic
{
    qint32 zaklad = 0;
    qint16 vylouc_doby = 0;
    qint16 doby_odecet = 0;
    bool znacka = false;
    qint16 odecist = 0;
    bool ucast = false;

    CAoEldpMesic& operator+=(const CAoEldpMesic& o);
};

// The value of a line: its dates, flags and months (1 to 12).
struct CAoEldpRadek
{
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
    quint8 priznak_pp = 0;
    quint8 cviceni = 0;
    std::map<quint16, CAoEldpMesic> mesice;

    // The part continues this line: its end, its military flag and its months join it.
    void Prodluz(const CAoEldpRadek& cast);
};

using EldpRadky = std::map<CAoEldpObdobi, CAoEldpRadek, CAoEldpObdobiLess>;

// A relation (or a chain of relations continuing one another) whose lines make its sheets.
struct CAoEldpPomer
{
    quint8 druh = 0; // relation kind code modulo 50
    COleDateTime zacatek = InitDatumNull();
    COleDateTime konec = InitDatumNull();
    quint16 cislo_pp = 0;
    quint8 druh07 = 0;
    COleDateTime vyd_cinn_od = InitDatumNull();
    quint8 eldp_typ = 0;
    quint8 vyber = 0;
    qint32 zaklad_bez_doby = 0;

    EldpRadky radky;
    // The relations (number, start) found to continue this one.
    std::vector<std::pair<quint16, COleDateTime>> navazne;
    std::optional<CAoEldpObdobi> aktualni;
    // The last line of each benefit class: sickness, maternity, care.
    std::optional<CAoEldpObdobi> posledni[3];

    bool HasNavazny(quint16 cislo, const COleDateTime& zacatekPP) const;
    // The line stored under the key (the key must be in the map).
    CAoEldpRadek& Radek(const CAoEldpObdobi& klic) { return radky.find(klic)->second; }
    // The part becomes a line of its own (joining an equivalent one already there) and the
    // current line.
    void PridejRadek(const CAoEldpObdobi& klic, const CAoEldpRadek& radek);
};

using EldpPomery = std::map<quint16, CAoEldpPomer>;

} // namespace Eldp09
