#pragma once

#include <QString>
#include <QtGlobal>

// One row of the social-insurance overview of a month up to 2008: a relation's month, or
// (relation number 0, 2008 only) the employee's month with the employee's premiums. Amounts in
// whole crowns, days as counts.
struct CAoSocialRadek
{
    qint32 pracovnik_id = 0;
    qint16 cislo_pp = 0;
    qint32 socsprava_id = 0;
    qint32 info_org = 0;
    bool ucast_poj = false;
    qint16 ppom_stav = 0;
    quint8 koef_poj = 0;
    quint8 druh_cinnosti = 0;
    QString uplne_jmeno;
    QString rodne_cislo;
    qint32 zap_prijem = 0;
    qint32 pojist_org = 0;
    qint32 pojistne_zam = 0;
    qint16 vyl_doby = 0;
    qint16 absence = 0;
    qint16 nemoc_dny = 0;
    qint32 nemoc_kc = 0;
    qint16 osetrovani_dny = 0;
    qint32 osetrovani_kc = 0;
    qint32 materstvi_kc = 0;
    qint16 materstvi_n = 0;
    qint32 vyrovnani_kc = 0;
    qint16 vyrovnani_n = 0;
    qint32 davka_e_kc = 0;
    qint16 davka_e_kod = 0;
    qint32 davka_f_kc = 0;
    qint16 davka_f_kod = 0;
    // Of a 2008 relation row read beside its employee row: the employee's over-maximum flag,
    // assessment base and premiums.
    quint8 max_vymzakl = 0;
    qint32 sum_prijem = 0;
    qint32 pojsum_zam = 0;
    qint32 pojsum_org = 0;
};

// The sums of an office's rows for the printed overviews.
struct CAoSocialSoucty
{
    qint32 zap_prijem = 0;
    qint32 pojistne_zam = 0;
    qint32 pojist_org = 0;
    qint32 koef_poj = 0;
    qint32 nemoc_dny = 0;
    qint32 nemoc_kc = 0;
    qint32 osetrovani_dny = 0;
    qint32 osetrovani_kc = 0;
    qint32 materstvi_n = 0;
    qint32 materstvi_kc = 0;
    qint32 vyrovnani_n = 0;
    qint32 vyrovnani_kc = 0;
    qint32 davka_e_kod = 0;
    qint32 davka_e_kc = 0;
    qint32 davka_f_kod = 0;
    qint32 davka_f_kc = 0;
};
