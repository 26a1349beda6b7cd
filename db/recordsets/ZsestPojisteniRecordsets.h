#pragma once

// Report work tables of the insurance overviews, notices, registers and sickness benefits.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_PREHL_ZDRP (work table).
class CDaoSestPrehlZdrp : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPrehlZdrp(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_zdrpojist_id = 0;
    qint32 m_info_org = 0;
    QString m_uplne_jmeno;
    QString m_rodne_cislo;
    quint8 m_druh_cinnosti = 0;
    QString m_popis_prac_pom;
    bool m_ucast_poj = false;
    bool m_zdr_poj = false;
    bool m_max_poj = false;
    quint8 m_maldoh = 0;
    qint32 m_platiStat = 0;
    qint16 m_ppom_stav = 0;
    quint8 m_koef_poj = 0;
    quint8 m_koef_den = 0;
    qint32 m_zap_prijem = 0;
    qint32 m_pojist_org = 0;
    qint32 m_pojist_zam = 0;
};

// ZSEST_PREHL_SOCP (work table).
class CDaoSestPrehlSocp : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPrehlSocp(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_socsprava_id = 0;
    qint32 m_info_org = 0;
    QString m_uplne_jmeno;
    QString m_rodne_cislo;
    quint8 m_druh_cinnosti = 0;
    QString m_popis_prac_pom;
    bool m_ucast_poj = false;
    bool m_nem_poj = false;
    bool m_duch_poj = false;
    bool m_max_poj = false;
    quint8 m_malkrat = 0;
    qint16 m_ppom_stav = 0;
    quint8 m_koef_poj = 0;
    quint8 m_koef_den = 0;
    qint32 m_nemppoj_zap_prijem = 0;
    qint32 m_nemppoj_pojist_org = 0;
    qint32 m_nemppoj_pojist_zam = 0;
    qint32 m_nempmes_pojist_slv = 0;
    qint32 m_nempmim_pojist_slv = 0;
    qint32 m_nempmes_oprava_slv = 0;
    qint32 m_nempmim_oprava_slv = 0;
    qint32 m_duchpoj_zap_prijem = 0;
    qint32 m_duchpoj_pojist_org = 0;
    qint32 m_duchpoj_pojist_zam = 0;
    qint32 m_nahrmzdy_kc = 0;
    qint16 m_vyl_doby = 0;
    qint16 m_absence = 0;
    qint16 m_nemoc_dny = 0;
    qint32 m_nemoc_kc = 0;
    qint16 m_osetrovani_dny = 0;
    qint32 m_osetrovani_kc = 0;
    qint32 m_materstvi_kc = 0;
    qint16 m_materstvi_n = 0;
    qint32 m_vyrovnani_kc = 0;
    qint16 m_vyrovnani_n = 0;
};

// ZSEST_OZNAM_SOCP (work table).
class CDaoSestOznamSocp : public CDaoODBCRecordset
{
public:
    explicit CDaoSestOznamSocp(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    QString m_uplne_jmeno;
    qint16 m_dep_okres_kod = 0;
    QString m_ossznazev;
    quint8 m_act_akce_kod = 0;
    COleDateTime m_fro_datum_platnosti;
    COleDateTime m_dat_datum_vyplneni;
    COleDateTime m_job_fro;
    COleDateTime m_job_to;
    QString m_sur_prijmeni;
    QString m_ona_predchozi;
    QString m_fir_jmeno;
    QString m_tit_titul;
    COleDateTime m_dat_narozeni;
    QString m_bno_rodne_cislo;
    QString m_nam_rodne_prijmeni;
    QString m_cit_misto_narozeni;
    QString m_mal_pohlavi_kod;
    QString m_cnt_obcan_kod;
    QString m_str_tp_ulice;
    QString m_num_tp_cisdom;
    QString m_cit_tp_obec;
    QString m_pos_tp_posta;
    QString m_pnu_tp_psc;
    QString m_cnt_tp_stat_kod;
    QString m_str_ka_ulice;
    QString m_num_ka_cisdom;
    QString m_cit_ka_obec;
    QString m_pos_ka_posta;
    QString m_pnu_ka_psc;
    QString m_cnt_ka_stat_kod;
    QString m_str_tpcr_ulice;
    QString m_num_tpcr_cisdom;
    QString m_cit_tpcr_obec;
    QString m_pos_tpcr_posta;
    QString m_pnu_tpcr_psc;
    QString m_vs_varsymb;
    QString m_nvs_novy_varsymb;
    QString m_id_ico;
    QString m_nam_nazev_zam;
    quint8 m_rel_druhcin_kod = 0;
    QString m_per_stat_kod;
    quint8 m_sme_zam_maly_rozsah = 0;
    qint16 m_typ_duchod_kod = 0;
    COleDateTime m_tak_duchod_pob_od;
    quint8 m_cur_specifikace = 0;
    QString m_nam_cizpoj_nazev;
    QString m_str_cizpoj_ulice;
    QString m_num_cizpoj_cisdom;
    QString m_cit_cizpoj_obec;
    QString m_pnu_cizpoj_psc;
    QString m_cnt_cizpoj_stat_kod;
    QString m_id_cizpoj;
    QString m_cnr_kod_zdrpoj;
    QString m_nam_predchorg_nempoj;
    QString m_nam_soucorg_nempoj;
};

// ZSEST_REGISTRCSSZ (work table).
class CDaoSestRegistrCSSZ : public CDaoODBCRecordset
{
public:
    explicit CDaoSestRegistrCSSZ(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    QString m_uplne_jmeno;
    qint16 m_dep_okres_kod = 0;
    quint8 m_act_akce_kod = 0;
    COleDateTime m_dat_vyhotoveni;
    COleDateTime m_fro_platiod;
    QString m_bno_rodne_cislo;
    QString m_sur_prijmeni;
    QString m_ona_predchozi;
    QString m_fir_jmeno;
    QString m_tit_titul;
    COleDateTime m_dat_narozeni;
    QString m_nam_rodne_prijmeni;
    QString m_cit_misto_narozeni;
    QString m_mal_pohlavi_kod;
    QString m_sta_rodst_kod;
    QString m_cnt_obcan_kod;
    qint16 m_chl_vychov_deti = 0;
    QString m_str_tp_ulice;
    QString m_num_tp_cisdom;
    QString m_pnu_tp_psc;
    QString m_cit_tp_obec;
    QString m_cnt_tp_stat_kod;
    QString m_str_tpcr_ulice;
    QString m_num_tpcr_cisdom;
    QString m_pnu_tpcr_psc;
    QString m_cit_tpcr_obec;
    QString m_vs_varsymb;
    QString m_id_zamestnavatele;
    QString m_cni_stat_id_kod;
    QString m_nam_firma_nazev;
    QString m_str_firma_ulice;
    QString m_num_firma_cisdom;
    QString m_pnu_firma_psc;
    QString m_cit_firma_obec;
    QString m_cnt_firma_stat_kod;
    COleDateTime m_fro_praczac;
    COleDateTime m_to_prackon;
    quint8 m_rel_druh_kod = 0;
    QString m_per_stat_kod;
    qint32 m_tim_uvaztyd_hod = 0;
    qint32 m_day_uvaztyd_dny = 0;
    qint32 m_ear_prijem = 0;
    QString m_nam_cizpoj_nazev;
    QString m_str_cizpoj_ulice;
    QString m_num_cizpoj_cisdom;
    QString m_pnu_cizpoj_psc;
    QString m_cit_cizpoj_obec;
    QString m_cnt_cizpoj_stat_kod;
    QString m_id_cizpoj;
    qint16 m_typ_duchod_kod = 0;
    COleDateTime m_tak_duchod_pob;
};

// ZSEST_ZMENY_ZP (work table).
class CDaoSestZmenyZP : public CDaoODBCRecordset
{
public:
    explicit CDaoSestZmenyZP(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    QString m_kod_zmeny;
    QString m_rodne_cislo;
    COleDateTime m_datum;
    qint32 m_zdravpoj_id = 0;
    qint32 m_pracovnik_id = 0;
    QString m_uplne_jmeno;
    qint16 m_mesic = 0;
};

// ZSEST_NEM_DAVKY_09 (work table).
class CDaoSestNemDavky09 : public CDaoODBCRecordset
{
public:
    explicit CDaoSestNemDavky09(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    QString m_rodne_cislo;
    QString m_uplne_jmeno;
    QString m_nazev_utvaru;
    qint32 m_socsprava_id = 0;
    qint32 m_utvar_id = 0;
    qint32 m_stred_id = 0;
    qint32 m_doklad = 0;
    COleDateTime m_nepr_od;
    COleDateTime m_nepr_do;
    qint16 m_dny = 0;
    qint16 m_dny_prac = 0;
    qint32 m_minuty = 0;
    qint32 m_minzac = 0;
    qint32 m_minkon = 0;
    qint32 m_zap_vyd = 0;
    qint16 m_zap_des = 0;
    qint32 m_sazba = 0;
    qint32 m_castka = 0;
    qint32 m_vym_zaklad = 0;
    qint16 m_kod = 0;
    QString m_osobni_cislo;
    QString m_varsymb;
    quint8 m_skupina = 0;
};

// ZSEST_ZAD_NEM (work table).
class CDaoSestZadNem : public CDaoODBCRecordset
{
public:
    explicit CDaoSestZadNem(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_cislo_obj = 0;
    QString m_uplne_jmeno;
    QString m_cislo_socpoj;
    qint16 m_druh_duchodu = 0;
    COleDateTime m_dat_duchod_pob;
    COleDateTime m_dat_zacatek_nesch;
    COleDateTime m_dat_zamest_zac;
    COleDateTime m_dat_zamest_kon;
    quint8 m_kod_zamest_cinn = 0;
    qint16 m_kod_neprit = 0;
    qint16 m_prac_dny = 0;
    qint16 m_zbyva_zac = 0;
    qint16 m_smena_zac = 0;
    COleDateTime m_obdobi_zac;
    COleDateTime m_obdobi_kon;
    QString m_trideni;
    qint16 m_cinn_mr = 0;
    qint32 m_prij_mr = 0;
    QString m_cis_rozhod;
};

// ZSEST_ZAD_NEM_NESCH (work table).
class CDaoSestZadNemNesch : public CDaoODBCRecordset
{
public:
    explicit CDaoSestZadNemNesch(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_cislo_obj = 0;
    qint16 m_nesch_kod = 0;
    QString m_nesch_druh;
    COleDateTime m_nesch_zacatek;
    COleDateTime m_nesch_konec;
    qint16 m_poc_kaldnu = 0;
    qint16 m_poradi = 0;
};

// ZSEST_ZAD_NEM_ROZHOBD (work table).
class CDaoSestZadNemRozhObd : public CDaoODBCRecordset
{
public:
    explicit CDaoSestZadNemRozhObd(CDaoODBCDatabase* database);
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
