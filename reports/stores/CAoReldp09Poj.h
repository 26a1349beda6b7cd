#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>

// One insurance line of a pension-insurance record sheet of the 2009 form; the arrays hold
// months 1 to 12 at indexes 0 to 11, the month flags a thirteenth flag for the whole year.
struct CAoReldp09Poj
{
    qint16 eldp_typ = 0;
    QString kod;
    qint32 maly_rozsah = 0;
    COleDateTime cinn_od = InitDatumNull();
    COleDateTime cinn_do = InitDatumNull();
    qint16 dny = 0;
    COleDateTime vyd_cinn_od = InitDatumNull();
    std::array<qint32, 13> mesice{};
    std::array<qint16, 12> vylouc_doby{};
    std::array<qint32, 12> vymer_zaklad{};
    std::array<qint16, 12> doby_odecet{};

    void Clear() { *this = CAoReldp09Poj(); }
};
