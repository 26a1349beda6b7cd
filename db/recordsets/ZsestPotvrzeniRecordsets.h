#pragma once

// Report work tables of the certificates and confirmations for employees and authorities.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_POT313_POHL (work table).
class CDaoSestP313Pohl : public CDaoODBCRecordset
{
public:
    explicit CDaoSestP313Pohl(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_tabulka = 0;
    QString m_poradi;
    QString m_druh;
    qint32 m_bezne_mesicni = 0;
    qint32 m_dluzne = 0;
    qint32 m_srazeno = 0;
    QString m_ve_prospech;
    qint32 m_celkem = 0;
    qint32 m_splatka = 0;
    qint32 m_splaceno = 0;
    QString m_rozhodnuti;
};

// ZSEST_POT313_NESCH (work table).
class CDaoSestP313Nesch : public CDaoODBCRecordset
{
public:
    explicit CDaoSestP313Nesch(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    COleDateTime m_nesch_od;
    COleDateTime m_nesch_do;
    qint16 m_pocet_dnu = 0;
    QString m_druh;
};

// ZSEST_POT313_VEDL (work table).
class CDaoSestP313Vedl : public CDaoODBCRecordset
{
public:
    explicit CDaoSestP313Vedl(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    QString m_zdrav_poj;
    qint16 m_pomer = 0;
    quint8 m_ukonceni = 0;
    QString m_zamestnani;
    QString m_kvalifikace;
    QString m_vzdelani;
};

// ZSEST_POTVRZ_HLAV (work table).
class CDaoSestPotvHlav : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotvHlav(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    QString m_cislo_prukaz;
    QString m_vtrideni;
    QString m_uplne_jmeno;
    QString m_rodne_cislo;
    QString m_nazev_utvaru;
    COleDateTime m_datum_narozeni;
    QString m_adresa_cast1;
    QString m_adresa_cast2;
    COleDateTime m_zamest_od;
    COleDateTime m_zamest_do;
};

// ZSEST_POTVVRZ_OSR111 (work table).
class CDaoSestPotOsr111 : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotOsr111(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_ppomer_id = 0;
    qint16 m_mesic = 0;
    qint32 m_pocdnu_odpr2 = 0;
    qint32 m_pocdnu_neo3n = 0;
    qint32 m_pocdnu_neo3d = 0;
    qint32 m_pocdnu_neo3a = 0;
    qint32 m_pocdnu_neo3z = 0;
    qint32 m_pochod_pres4 = 0;
    qint32 m_hrmzda_zakl5 = 0;
    qint32 m_hrmzda_prip6 = 0;
    qint32 m_hrmzda_osts7 = 0;
    qint32 m_hrnahr_mzdy8 = 0;
    qint32 m_odmena_ppoh9 = 0;
    qint32 m_davnem_poj11 = 0;
    qint32 m_dan_zaloha12 = 0;
    qint32 m_poj_socpoj13 = 0;
    qint32 m_poj_zdrpoj14 = 0;
    qint32 m_prum_cistm16 = 0;
    qint32 m_sloz_delsi17 = 0;
    qint32 m_cest_nahrd18 = 0;
    qint32 m_ostatni_pl19 = 0;
    qint32 m_ostatni_sr20 = 0;
};

// ZSEST_POT_VPT (work table).
class CDaoSestPotVpt : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotVpt(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_cislo_obj = 0;
    QString m_uplne_jmeno;
    QString m_cislo_socpoj;
    COleDateTime m_dat_zacatek_nesch;
    COleDateTime m_dat_zamest_zac;
    COleDateTime m_dat_zamest_kon;
    quint8 m_kod_zamest_cinn = 0;
    qint16 m_kod_neprit = 0;
    QString m_cis_rozhod;
    QString m_trideni;
};

// ZSEST_POT_VPT_ROZHOBD (work table).
class CDaoSestPotVptRozhObd : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotVptRozhObd(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_cislo_obj = 0;
    qint32 m_zap_prijem = 0;
    qint16 m_obd_rozhod_dny = 0;
    qint16 m_vylouc_doby_01 = 0;
    qint16 m_vylouc_doby_02 = 0;
    qint16 m_vylouc_doby_03 = 0;
    qint16 m_mes_ulozeni = 0;
};

// ZSEST_POTVDAV_SSP (work table).
class CDaoSestPotvDavSSP : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotvDavSSP(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_kod_lst = 0;
    QString m_jmeno;
    QString m_prijmeni;
    QString m_rod_prijm;
    QString m_titul;
    QString m_rodne_cislo;
    COleDateTime m_dateOd;
    COleDateTime m_dateDo;
    quint8 m_ctvrtleti = 0;
    qint32 m_zdanit_prij_zavcin = 0;
    qint32 m_prij_uziv_vozidla = 0;
    qint32 m_nahrada_mzdy = 0;
    qint32 m_prij_pracnesch = 0;
    qint32 m_davky_nempoj = 0;
    qint32 m_odpocet_soczab = 0;
    qint32 m_odpocet_dane_zprijmu = 0;
};

// ZSEST_POTVRZ_ZP (work table).
class CDaoSestPotvZP : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotvZP(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_pomer_pg = 0;
    QString m_vtrideni;
    QString m_zdravA_kod;
    qint32 m_zdravA_zak = 0;
    qint32 m_zdravA_poj = 0;
    QString m_zdravB_kod;
    qint32 m_zdravB_zak = 0;
    qint32 m_zdravB_poj = 0;
};

// ZSEST_POTVRZ_SP (work table).
class CDaoSestPotvSP : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotvSP(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_pomer_pg = 0;
    QString m_vtrideni;
    QString m_soc_kod;
    qint32 m_soc_zak = 0;
    qint32 m_soc_poj = 0;
};

// ZSEST_PPOMER_PRAXE (work table).
class CDaoSestPPomerPrax : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPPomerPrax(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    QString m_uplne_jmeno;
    qint16 m_poradi = 0;
    COleDateTime m_praxe_zac;
    COleDateTime m_praxe_kon;
    qint16 m_kraceni_kod = 0;
    qint16 m_delka_dny = 0;
    quint8 m_kratit_vzdel = 0;
    QString m_trideni;
};

// ZSEST_PRIJEM_SSP (work table).
class CDaoSestPrijmySSP : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPrijmySSP(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_kod_lst = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_rok = 0;
    quint8 m_ctvrtleti = 0;
    qint32 m_prijem_hrmes = 0;
    qint32 m_prijem_dalsi = 0;
    qint32 m_prijem_cistmes = 0;
    qint32 m_dnp_pohyblive = 0;
    qint32 m_nahrzp = 0;
    QString m_uplne_jmeno;
    QString m_texty;
    QString m_utvar_nazev;
    QString m_pomer_text;
};
