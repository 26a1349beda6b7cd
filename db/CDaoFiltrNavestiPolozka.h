#pragma once

#include <QtGlobal>

// One item of a user label's filter (a row of NAVESTI_FILTR without the firm). An item is
// identified by the label code, the filter type and the order.
struct CDaoFiltrNavestiPolozka
{
    // Filter types 3 and 103 refer to another label, whose code is `kod_polozky`.
    static constexpr quint8 kOdkaz = 3;
    static constexpr quint8 kOdkaz2 = 103;

    quint8 vlastnik = 1; // owner; 1 for an item of a user label
    qint16 kod_navesti = 0;
    quint8 poradi = 0;
    quint8 typ_filtru = 0;
    qint16 typ_vyberu = 0;
    quint8 kategorie = 0;
    quint8 druh = 0;
    qint16 kod_polozky = 0;
    qint16 kod_begin = 0;
    qint16 kod_end = 0;
    qint32 zapocty = 0;
    qint32 sazba_pr = 0;

    bool IsOdkaz() const { return typ_filtru == kOdkaz || typ_filtru == kOdkaz2; }
    bool operator==(const CDaoFiltrNavestiPolozka&) const = default;
};
