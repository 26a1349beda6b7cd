#pragma once

// The chart of accounts and the accounting media as the accounting operations take and give
// them.

#include "common/CAoUcet.h"

#include <QString>
#include <QtGlobal>
#include <map>

// Accounts by their key ucet_kod.
using CDaoUcty = std::map<qint32, CAoUcet>;

// UCETNI_MEDIUM: one accounting medium with the file name and export folder of its report
// definition.
struct CDaoUcetniMediumRow
{
    qint32 umedium_id = 0;
    qint32 korekce_zdr = 0;
    qint32 korekce_str = 0;
    qint32 korekce_cin = 0;
    qint32 korekce_zak = 0;
    qint32 bezny_ucet_md = 0;
    qint32 bezny_ucet_dal = 0;
    qint32 spoj_ucet_md = 0;
    qint32 spoj_ucet_dal = 0;
    qint32 info_medium = 0;
    quint8 doklad_cis1 = 0;
    quint8 doklad_cis2 = 0;
    quint8 doklad_cis3 = 0;
    QString doklad_txt1;
    QString doklad_txt2;
    QString doklad_txt3;
    quint8 soub_cis1 = 0;
    quint8 soub_cis2 = 0;
    quint8 soub_cis3 = 0;
    QString soub_txt1;
    QString soub_txt2;
    QString soub_txt3;
    QString ucto_klicmd;
    QString ucto_klicdal;
    QString znam_plus;
    QString znam_minus;
    QString domaci_mena;
    QString soubor;
    QString exp_cesta;
    QString doklad_druh;

    bool operator==(const CDaoUcetniMediumRow&) const = default;
};
