#pragma once

#include "common/CAoUSestSloupec.h"
#include "db/CDaoFiltrNavestiPolozka.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <QString>
#include <QtGlobal>

// A column of a user report as its form stores it: order, report variable, format code, flag
// word, heading, detail code and content text, 30 characters wide.
inline CAoUSestSloupec UzivSestSloupec(quint8 poradi, qint32 id, quint8 format, quint32 info,
                                       const QString& nadpis, qint16 kod = 0,
                                       const QString& obsah = {})
{
    CAoUSestSloupec s;
    s.poradi = poradi;
    s.navesti_id = id;
    s.format = format;
    s.info = info;
    s.text_nadpisu = nadpis;
    s.kod_detail = kod;
    s.text_obsahu = obsah;
    s.sirka = 30;
    return s;
}

// Stores the filter of user label `navesti` of firm 1 as the label form does: it takes the one
// wage component `kod`.
inline void VlozFiltrNavesti(CDaoZulpasDataPrihlaseni& data, qint16 navesti, qint16 kod)
{
    CDaoFiltrNavestiPolozka f;
    f.kod_navesti = navesti;
    f.poradi = 1;
    f.typ_filtru = 1;
    f.typ_vyberu = 1;
    f.kod_polozky = kod;
    data.InsertNavestiFiltr(1, f);
}
