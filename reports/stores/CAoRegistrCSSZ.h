#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "reports/stores/CAoRadekPomeru.h"

#include <QString>
#include <QtGlobal>

// One registration in the register of insured persons of the social security administration
// (the form of the years before 2009), as its work table ZSEST_REGISTRCSSZ keeps it; the
// fields are named after the columns, the office text travels in the name line.
struct CAoRegistrCSSZ : CAoOsobaCSSZ, CAoCiziPojistitelCSSZ
{
    static constexpr qint16 kDuchodZadny = kDuchodZadnyCSSZ;

    QString urad; // the office's place or district text
    qint16 dep_okres_kod = 0;
    quint8 act_akce_kod = 0;
    COleDateTime dat_vyhotoveni = InitDatumNull();
    COleDateTime fro_platiod = InitDatumNull();
    QString sta_rodst_kod;
    qint16 chl_vychov_deti = 0;
    QString str_tp_ulice;
    QString num_tp_cisdom;
    QString pnu_tp_psc;
    QString cit_tp_obec;
    QString cnt_tp_stat_kod;
    QString str_tpcr_ulice;
    QString num_tpcr_cisdom;
    QString pnu_tpcr_psc;
    QString cit_tpcr_obec;
    QString vs_varsymb;
    QString id_zamestnavatele;
    QString cni_stat_id_kod;
    QString nam_firma_nazev;
    QString str_firma_ulice;
    QString num_firma_cisdom;
    QString pnu_firma_psc;
    QString cit_firma_obec;
    QString cnt_firma_stat_kod;
    COleDateTime fro_praczac = InitDatumNull();
    COleDateTime to_prackon = InitDatumNull();
    quint8 rel_druh_kod = 0;
    QString per_stat_kod;
    qint32 tim_uvaztyd_hod = 0;
    qint32 day_uvaztyd_dny = 0;
    qint32 ear_prijem = 0;
    qint16 typ_duchod_kod = 0;
    COleDateTime tak_duchod_pob = InitDatumNull();
};

// A stored registration with its keys and its name line (surname, first name, title and
// office, each followed by a line feed).
struct CAoRegistrCSSZRadek : CAoRadekPomeru
{
    CAoRegistrCSSZ registrace;
};
