#pragma once

#include "common/CAoVecBaseItem.h"

#include <QtGlobal>
#include <map>
#include <vector>

// One item filter of a user-defined report (a row of SESTAVY_FILTR without its firm); the
// base's byte is the item's position `poradi`.
class CAoFiltrPolozka : public CAoVecBaseItem
{
public:
    CAoFiltrPolozka() = default;
    CAoFiltrPolozka(quint16 kod_lst, quint8 poradi, quint8 typ_filtru, qint16 typ_vyberu,
                    quint8 kategorie, quint8 druh, quint16 kod_polozky, quint16 kod_begin,
                    quint16 kod_end, qint32 zapocty, qint32 sazba_pr)
        : CAoVecBaseItem(poradi), kod_lst(kod_lst), typ_filtru(typ_filtru), typ_vyberu(typ_vyberu),
          kategorie(kategorie), druh(druh), kod_polozky(kod_polozky), kod_begin(kod_begin),
          kod_end(kod_end), zapocty(zapocty), sazba_pr(sazba_pr)
    {
    }

    bool operator==(const CAoFiltrPolozka& other) const
    {
        return poradi == other.poradi && kod_lst == other.kod_lst &&
               typ_filtru == other.typ_filtru && typ_vyberu == other.typ_vyberu &&
               kategorie == other.kategorie && druh == other.druh &&
               kod_polozky == other.kod_polozky && kod_begin == other.kod_begin &&
               kod_end == other.kod_end && zapocty == other.zapocty && sazba_pr == other.sazba_pr;
    }

    quint16 kod_lst = 0;
    quint8 typ_filtru = 0; // 1 or 2
    qint16 typ_vyberu = 0;
    quint8 kategorie = 0;
    quint8 druh = 0;
    quint16 kod_polozky = 0;
    quint16 kod_begin = 0;
    quint16 kod_end = 0;
    qint32 zapocty = 0;
    qint32 sazba_pr = 0;
};

using CAoFiltrPolozky = std::vector<CAoFiltrPolozka>;
// Filter items by filter type.
using CAoFiltrPolozkyByTyp = std::map<quint8, CAoFiltrPolozky>;
