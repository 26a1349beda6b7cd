#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "reports/stores/CAoRadekPomeru.h"

#include <QString>
#include <QtGlobal>

// An address block of a notice to the social security office: street, house number, postal
// code, municipality, post office and country code.
struct CAoOznamSocpAdresa
{
    QString ulice;
    QString cisdom;
    QString psc;
    QString obec;
    QString posta;
    QString stat;
};

// One notice of start or end of employment for the social security office, as its work
// table ZSEST_OZNAM_SOCP keeps it (the fields are named after the columns).
struct CAoOznamSocp : CAoOsobaCSSZ, CAoCiziPojistitelCSSZ
{
    static constexpr qint16 kDuchodZadny = kDuchodZadnyCSSZ;

    qint16 dep_okres_kod = 0;
    QString ossznazev;
    quint8 act_akce_kod = 0;
    COleDateTime dat_datum_vyplneni = InitDatumNull();
    COleDateTime fro_datum_platnosti = InitDatumNull();
    CAoOznamSocpAdresa tp;   // permanent address
    CAoOznamSocpAdresa tpcr; // residence in the Czech Republic (its country is not kept)
    CAoOznamSocpAdresa ka;   // contact address
    QString vs_varsymb;
    QString nvs_novy_varsymb;
    QString id_ico;
    QString nam_nazev_zam;
    COleDateTime job_fro = InitDatumNull();
    COleDateTime job_to = InitDatumNull();
    quint8 rel_druhcin_kod = 0;
    QString per_stat_kod;
    quint8 sme_zam_maly_rozsah = 0;
    quint8 cur_specifikace = 0;
    qint16 typ_duchod_kod = kDuchodZadny;
    COleDateTime tak_duchod_pob_od = InitDatumNull();
    QString cnr_kod_zdrpoj;
    QString nam_soucorg_nempoj;
    QString nam_predchorg_nempoj;
};

// A stored notice with its keys.
struct CAoOznamSocpRadek : CAoRadekPomeru
{
    CAoOznamSocp oznameni;
};

// The post-office name as the notice keeps it: blanks, dashes, commas, semicolons and slashes
// removed, then the first five characters ("Praha 1" -> "Praha").
QString NormalizovatPostuOznamu(const QString& posta);
