#pragma once

// Report work tables of the financial-settlement overview, the labour statistics, the accounting
// batch and the ordered pay-slip lines.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_PREHVYUCTFIN (work table).
class CDaoSestPrehVyuctFin : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPrehVyuctFin(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_mesic = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_skupina = 0;
    qint32 m_poradi = 0;
    qint16 m_format_hod = 0;
    qint16 m_format_rad = 0;
    qint32 m_kod = 0;
    QString m_popis_text;
    qint32 m_hodnota_numb = 0;
    QString m_hodnota_text;
    QString m_ucetmad_text;
    QString m_ucetdal_text;
};

// VSEST_HODNVYUCTFIN (saved query).
class CDaoSestHodnVyuctFin : public CDaoODBCRecordset
{
public:
    explicit CDaoSestHodnVyuctFin(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_skupina = 0;
    qint32 m_kod = 0;
    qint32 m_hodnota_numb = 0;
};

// VSEST_CELKVYUCTFIN (saved query).
class CDaoSestCelkVyuctFin : public CDaoODBCRecordset
{
public:
    explicit CDaoSestCelkVyuctFin(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_kod = 0;
    qint32 m_hodnota_numb = 0;
};

// ZSEST_DAVKA_UCETNI (work table).
class CDaoSestDavkaUcetni : public CDaoODBCRecordset
{
public:
    explicit CDaoSestDavkaUcetni(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_umedium_id = 0;
    quint8 m_ucetni_mes = 0;
    qint16 m_ucetni_rok = 0;
    quint8 m_gener_mes = 0;
    qint16 m_gener_rok = 0;
    QString m_doklad_text;
    qint32 m_doklad_cislo = 0;
    QString m_doklad_druh;
    COleDateTime m_doklad_den;
    COleDateTime m_splatnost;
    QString m_uctovani_klic;
    QString m_mducet_skup;
    QString m_mducet_synt;
    QString m_mducet_anal;
    QString m_dalucet_skup;
    QString m_dalucet_synt;
    QString m_dalucet_anal;
    qint32 m_castka_mddal = 0;
    QString m_znam_mddal;
    QString m_mena_kod;
    QString m_rozp_kapitola;
    QString m_rozp_polozka;
    QString m_rozp_paragraf;
    QString m_rozp_podpoloz;
    QString m_rozp_zazpoloz;
    QString m_rozp_ucelzdroj;
    QString m_rozp_kompetent;
    QString m_zdroj;
    QString m_stredisko;
    QString m_cinnost;
    QString m_zakazka;
    QString m_divize;
    QString m_prac_usek;
    QString m_radek_text;
    QString m_rozp_akce;
    QString m_evid_cislo;
    QString m_osobni_cislo;
    QString m_uplne_jmeno;
    QString m_banka_text;
    QString m_uhrada_typ;
    QString m_ukontace_typ;
};

// ZSEST_P104 (work table).
class CDaoSestP104 : public CDaoODBCRecordset
{
public:
    explicit CDaoSestP104(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_druh_zar = 0;
    QString m_nazev_zar;
    qint32 m_r0201 = 0;
    qint32 m_r0202 = 0;
    qint32 m_r0203 = 0;
    qint32 m_r0204 = 0;
    qint32 m_r0205 = 0;
    qint32 m_r0206 = 0;
    qint32 m_r0501 = 0;
    qint32 m_r0502 = 0;
    qint32 m_r0503 = 0;
    qint32 m_r0504 = 0;
    qint32 m_r0505 = 0;
    qint32 m_r0506 = 0;
    qint32 m_r0507 = 0;
    qint32 m_r0508 = 0;
    qint32 m_r0509 = 0;
    qint32 m_r0510 = 0;
    qint32 m_r0511 = 0;
    qint32 m_r0520 = 0;
    qint32 m_r0521 = 0;
    qint32 m_r0512 = 0;
    qint32 m_r0513 = 0;
    qint32 m_r0514 = 0;
    qint32 m_r0515 = 0;
    qint32 m_r0516 = 0;
    qint32 m_r0517 = 0;
    qint32 m_r0101 = 0;
    qint32 m_r0102 = 0;
    qint32 m_r0103 = 0;
    qint32 m_r0104 = 0;
    qint32 m_r0105 = 0;
    qint32 m_r0130 = 0;
    qint32 m_r0106 = 0;
    qint32 m_r0107 = 0;
    qint32 m_r0108 = 0;
    qint32 m_r0109 = 0;
    qint32 m_r0110 = 0;
    qint32 m_r0111 = 0;
    qint32 m_r0112 = 0;
    qint32 m_r0113 = 0;
    qint32 m_r0114 = 0;
    qint32 m_r0131 = 0;
    qint32 m_r0116 = 0;
    qint32 m_r0117 = 0;
    qint32 m_r0118 = 0;
    qint32 m_r0119 = 0;
    qint32 m_r0120 = 0;
    qint32 m_r0132 = 0;
    qint32 m_r0121 = 0;
    qint32 m_r0122 = 0;
    qint32 m_r0123 = 0;
    qint32 m_r0124 = 0;
    qint32 m_r0126 = 0;
    qint32 m_r0127 = 0;
    qint32 m_r0128 = 0;
    qint32 m_r0133 = 0;
    qint32 m_r0601 = 0;
    qint32 m_r0602 = 0;
    qint32 m_r0603 = 0;
    qint32 m_r0604 = 0;
    qint32 m_r0301 = 0;
    qint32 m_r0302 = 0;
    qint32 m_r0350 = 0;
    qint32 m_r0303 = 0;
    qint32 m_r0304 = 0;
    qint32 m_r0305 = 0;
    qint32 m_r0306 = 0;
    qint32 m_r0307 = 0;
    qint32 m_r0308 = 0;
    qint32 m_r0309 = 0;
    qint32 m_r0351 = 0;
    qint32 m_r0311 = 0;
    qint32 m_r0312 = 0;
    qint32 m_r0352 = 0;
    qint32 m_r0340 = 0;
    qint32 m_r0341 = 0;
    qint32 m_r0313 = 0;
    qint32 m_r0314 = 0;
    qint32 m_r0315 = 0;
    qint32 m_r0316 = 0;
    qint32 m_r0317 = 0;
    qint32 m_r0318 = 0;
    qint32 m_r0353 = 0;
    qint32 m_r0354 = 0;
    qint32 m_r0319 = 0;
    qint32 m_r0355 = 0;
    qint32 m_r0320 = 0;
    qint32 m_r0321 = 0;
    qint32 m_r0322 = 0;
    qint32 m_r0323 = 0;
    qint32 m_r0324 = 0;
    qint32 m_r0325 = 0;
    qint32 m_r0326 = 0;
    qint32 m_r0328 = 0;
    qint32 m_r0329 = 0;
    qint32 m_r0356 = 0;
    qint32 m_r0342 = 0;
    qint32 m_r0343 = 0;
    qint32 m_r0330 = 0;
    qint32 m_r0331 = 0;
    qint32 m_r0332 = 0;
    qint32 m_r0333 = 0;
    qint32 m_r0334 = 0;
    qint32 m_r0335 = 0;
    qint32 m_r0338 = 0;
    qint32 m_r0339 = 0;
};

// ZSEST_P104_TAR (work table).
class CDaoSestP104Tar : public CDaoODBCRecordset
{
public:
    explicit CDaoSestP104Tar(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_radek = 0;
    qint32 m_tt_stupen01 = 0;
    qint32 m_tt_stupen02 = 0;
    qint32 m_tt_stupen03 = 0;
    qint32 m_tt_stupen04 = 0;
    qint32 m_tt_stupen05 = 0;
    qint32 m_tt_stupen06 = 0;
    qint32 m_tt_stupen07 = 0;
    qint32 m_tt_stupen08 = 0;
    qint32 m_tt_stupen09 = 0;
    qint32 m_tt_stupen10 = 0;
    qint32 m_tt_stupen11 = 0;
    qint32 m_tt_stupen12 = 0;
    qint32 m_tt_stupen13 = 0;
    qint32 m_tt_stupen14 = 0;
    qint32 m_tt_stupen15 = 0;
    qint32 m_tt_stupen16 = 0;
};

// VSEST_VYPL_LISTKY_SORT (saved query).
class CDaoSestVyplListkySort : public CDaoODBCRecordset
{
public:
    explicit CDaoSestVyplListkySort(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    quint8 m_radek = 0;
    quint8 m_typ = 0;
    QString m_text;
    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    QString m_text_pr;
    QString m_text_ut;
    quint8 m_typ_pr = 0;
    quint8 m_typ_ut = 0;
    qint32 m_pracovnik_id = 0;
};
