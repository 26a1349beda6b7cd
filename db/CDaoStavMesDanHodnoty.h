#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// One organisation's overpayments of a month (a row of STAV_MES_DAN without firm and month),
// in the order the month tax-state row keeps them. Amounts in hundredths of a crown.
struct CDaoStavMesDanHodnoty
{
    qint32 fuorg_id = 0;
    quint8 druh_org = 0;
    qint32 preplslv = 0;
    qint32 prepldan = 0;
    qint32 preplrok = 0;
    qint32 preplmes = 0;
    qint32 preplslvpo1 = 0;
    qint32 prepldanpo1 = 0;
    qint32 preplrokpo1 = 0;
    qint32 preplmespo1 = 0;
    qint32 vraceno_slv = 0;
    qint32 vraceno_dan = 0;
    qint32 vraceno_rok = 0;
    qint32 vraceno_mes = 0;
    qint32 prepldansr = 0;
    qint32 prepldansrpo1 = 0;
    qint32 vraceno_dansr = 0;
    COleDateTime vracdat_slv = InitDatumNull();
    COleDateTime vracdat_dan = InitDatumNull();
    COleDateTime vracdat_rok = InitDatumNull();
    COleDateTime vracdat_mes = InitDatumNull();
    COleDateTime vracdat_dansr = InitDatumNull();
};
