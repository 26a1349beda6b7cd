#pragma once

// The rows of the sickness-benefit list of 2009 as the tests compare them.

#include "common/Datum.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyNemDavky.h"

#include <QStringList>
#include <vector>

// "code|from|to|certificate|days|working days|second count|minutes|daily base|reduced
// base|rate|amount|group" of the office's rows in the list's order.
inline QStringList RadkyNemDavek09(CDBSestavy& sestavy, qint32 sprava)
{
    std::vector<CAoNemDavkaRadek09> radky;
    std::vector<CAoNemDavkaSkupina> skupiny;
    CDBSestavyNemDavky(sestavy).LoadNemDavky09(sprava, radky, skupiny);
    QStringList vysledek;
    for (const CAoNemDavkaRadek09& r : radky)
        vysledek << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9.%10|%11|%12|%13|%14")
                        .arg(r.kod)
                        .arg(FormatDatum(r.nepr_od), FormatDatum(r.nepr_do))
                        .arg(r.doklad)
                        .arg(r.dny)
                        .arg(r.dny_prac)
                        .arg(r.dny2)
                        .arg(r.minuty)
                        .arg(r.zap_vyd)
                        .arg(r.zap_des, 4, 10, QLatin1Char('0'))
                        .arg(r.vym_zaklad)
                        .arg(r.sazba)
                        .arg(r.castka)
                        .arg(r.skupina);
    return vysledek;
}
