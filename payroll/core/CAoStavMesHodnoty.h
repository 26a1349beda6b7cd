#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// The values of one processed month of the firm: the STAV_MES row without its key and items
// (CAoStavMes::Hodnoty). Kept apart so that the period state can hand them out by value
// without pulling in the month's tax rows.
struct CAoStavMesHodnoty
{
    qint32 informace = 0;
    COleDateTime vypzal = InitDatumNull();
    COleDateTime vyuct = InitDatumNull();
    COleDateTime vyuctpred = InitDatumNull();
    quint8 uzav_dan = 0;
    quint16 proczivnakl_norm = 0;
    quint16 proczivnakl_sml = 0;
};
