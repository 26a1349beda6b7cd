#pragma once

// The rows of the firm's state tables as the table operations take and give them. The period
// state keeps its own records of these rows; the members are named after the columns, so a
// record and its row convert member by member.

#include "common/Datum.h"
#include "db/CDaoStavMesDanHodnoty.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <map>

// STAV_MES: the state of one month of the firm (key: the month key).
struct CDaoStavMesRow
{
    quint16 mesic = 0;
    qint32 informace = 0;
    COleDateTime vypzal = InitDatumNull();
    COleDateTime vyuct = InitDatumNull();
    COleDateTime vyuctpred = InitDatumNull();
    quint8 uzav_dan = 0;
    quint16 proczivnakl_norm = 0;
    quint16 proczivnakl_sml = 0;

    bool operator==(const CDaoStavMesRow&) const = default;
};

// STAV_MES_DAN: the tax state of one tax office in one month (key: month, office).
struct CDaoStavDanRow : CDaoStavMesDanHodnoty
{
    quint16 mesic = 0;
};

// STAV_STAT: the yearly statistics parameters (key: the year).
struct CDaoStavStatRow
{
    qint16 rok = 0;
    quint8 stat_vlast = 0;
    quint8 stat_mzak = 0;
    quint8 stat_limd = 0;
    quint8 stat_ksml = 0;
    quint16 stat_okres = 0;
    quint16 stat_kzam5 = 0;
    quint16 stat_prfor = 0;
    QString stat_nuts;
    QString stat_utvar;
    QString stat_nace;
    QString stat_okec;
    QString stat_icz;
    qint32 rozpoc_zam = 0;
    qint32 rozpoc_plat = 0;
    qint32 rozpoc_mimo = 0;

    bool operator==(const CDaoStavStatRow&) const = default;
};

// STAV_DEFAULT: the yearly defaults (key: the year).
struct CDaoStavDefaultRow
{
    qint16 rok = 0;
    bool velkaorg = false;
    quint16 pracdoba = 0;
    quint16 pracden = 0;
    qint32 pracmesic = 0;
    quint16 procnahrsv = 0;
    quint16 procprekorg = 0;
    quint16 prockooper = 0;
    quint16 procplfksp = 0;
    quint16 procdalsip = 0; // a long column: 65535 stays 65535
    quint16 smena_minut = 0;
    quint16 smena_procent = 0;
    qint32 limit_presc1 = 0;
    qint32 limit_presc2 = 0;
    qint32 limit_pohotna = 0;
    qint32 limit_pohmimo = 0;

    bool operator==(const CDaoStavDefaultRow&) const = default;
};

// STAV_OZP: a year's summary of the quota report (stan_pdoba 0) or one of its rows per set
// working time (stan_pdoba the working time, never 0).
struct CDaoStavOzpRow
{
    // The twelve hour sums in column order.
    static constexpr int kHodiny = 12;

    qint16 rok = 0;
    qint32 stan_pdoba = 0;
    quint8 meszacat = 0;
    quint8 meskonec = 0;
    qint32 mzda1az3q_pm = 0; // summary only
    qint32 rplatbakc_kc = 0; // summary only
    qint32 fpracdhod_fpd = 0;
    qint32 pocetprac_fpd = 0;
    // odprachod, neodovhod, neoprehod, neonemhod, odpraczps, neodovzps, neoprezps, neonemzps,
    // odpracztp, neodovztp, neopreztp, neonemztp (the "_ph" columns).
    std::array<qint32, kHodiny> hodiny{};
    qint32 pocetzame_ppz = 0;
    qint32 pocetzzps_ppz = 0;
    qint32 pocetzztp_ppz = 0;
    qint32 pocetboda_bod = 0; // summary only, as the three below
    qint32 pocetbodb_bod = 0;
    qint32 pocetbodc_bod = 0;
    qint32 pocetkcsb_bod = 0;

    bool operator==(const CDaoStavOzpRow&) const = default;
};

// One year of the quota report: its summary and its rows by set working time.
struct CDaoStavOzpRok
{
    CDaoStavOzpRow souhrn;
    std::map<qint32, CDaoStavOzpRow> doby;

    bool operator==(const CDaoStavOzpRok&) const = default;
};

// STRED_ROZPOCET: one budget entry of a cost object (key: rozpocet_id). The cost object's
// kind, name and validity are those its record looked up; the load leaves them empty.
struct CDaoStredRozpocetRow
{
    static constexpr int kHodnoty = 15;

    qint32 rozpocet_id = 0;
    qint32 strcinzak_id = 0;
    quint8 strcinzak_druh = 0;
    QString strcinzak_nazev;
    COleDateTime platnost_od = InitDatumNull();
    COleDateTime platnost_do = InitDatumNull();
    quint16 rok = 0;
    COleDateTime datum = InitDatumNull();
    quint8 druh = 0;
    quint16 zmena_kod = 0;
    std::array<qint32, kHodnoty> rozp_data{};
    QString poznamka;

    bool operator==(const CDaoStredRozpocetRow&) const = default;
};
