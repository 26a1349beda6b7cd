#include "db/recordsets/ZsestPojisteniRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestPrehlZdrp::CDaoSestPrehlZdrp(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 22;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPrehlZdrp::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_PREHL_ZDRP]");
}

void CDaoSestPrehlZdrp::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("zdrpojist_id", m_zdrpojist_id);
    fx.Long("info_org", m_info_org);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("rodne_cislo", m_rodne_cislo, 11);
    fx.Byte("druh_cinnosti", m_druh_cinnosti);
    fx.Text("popis_prac_pom", m_popis_prac_pom, 255);
    fx.Bool("ucast_poj", m_ucast_poj);
    fx.Bool("zdr_poj", m_zdr_poj);
    fx.Bool("max_poj", m_max_poj);
    fx.Byte("maldoh", m_maldoh);
    fx.Long("platiStat", m_platiStat);
    fx.Short("ppom_stav", m_ppom_stav);
    fx.Byte("koef_poj", m_koef_poj);
    fx.Byte("koef_den", m_koef_den);
    fx.Long("zap_prijem", m_zap_prijem);
    fx.Long("pojist_org", m_pojist_org);
    fx.Long("pojist_zam", m_pojist_zam);
}

CDaoSestPrehlSocp::CDaoSestPrehlSocp(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 40;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPrehlSocp::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_PREHL_SOCP]");
}

void CDaoSestPrehlSocp::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("socsprava_id", m_socsprava_id);
    fx.Long("info_org", m_info_org);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("rodne_cislo", m_rodne_cislo, 11);
    fx.Byte("druh_cinnosti", m_druh_cinnosti);
    fx.Text("popis_prac_pom", m_popis_prac_pom, 255);
    fx.Bool("ucast_poj", m_ucast_poj);
    fx.Bool("nem_poj", m_nem_poj);
    fx.Bool("duch_poj", m_duch_poj);
    fx.Bool("max_poj", m_max_poj);
    fx.Byte("malkrat", m_malkrat);
    fx.Short("ppom_stav", m_ppom_stav);
    fx.Byte("koef_poj", m_koef_poj);
    fx.Byte("koef_den", m_koef_den);
    fx.Long("nemppoj_zap_prijem", m_nemppoj_zap_prijem);
    fx.Long("nemppoj_pojist_org", m_nemppoj_pojist_org);
    fx.Long("nemppoj_pojist_zam", m_nemppoj_pojist_zam);
    fx.Long("nempmes_pojist_slv", m_nempmes_pojist_slv);
    fx.Long("nempmim_pojist_slv", m_nempmim_pojist_slv);
    fx.Long("nempmes_oprava_slv", m_nempmes_oprava_slv);
    fx.Long("nempmim_oprava_slv", m_nempmim_oprava_slv);
    fx.Long("duchpoj_zap_prijem", m_duchpoj_zap_prijem);
    fx.Long("duchpoj_pojist_org", m_duchpoj_pojist_org);
    fx.Long("duchpoj_pojist_zam", m_duchpoj_pojist_zam);
    fx.Long("nahrmzdy_kc", m_nahrmzdy_kc);
    fx.Short("vyl_doby", m_vyl_doby);
    fx.Short("absence", m_absence);
    fx.Short("nemoc_dny", m_nemoc_dny);
    fx.Long("nemoc_kc", m_nemoc_kc);
    fx.Short("osetrovani_dny", m_osetrovani_dny);
    fx.Long("osetrovani_kc", m_osetrovani_kc);
    fx.Long("materstvi_kc", m_materstvi_kc);
    fx.Short("materstvi_n", m_materstvi_n);
    fx.Long("vyrovnani_kc", m_vyrovnani_kc);
    fx.Short("vyrovnani_n", m_vyrovnani_n);
}

CDaoSestOznamSocp::CDaoSestOznamSocp(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 59;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestOznamSocp::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_OZNAM_SOCP]");
}

void CDaoSestOznamSocp::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Short("dep_okres_kod", m_dep_okres_kod);
    fx.Text("ossznazev", m_ossznazev, 255);
    fx.Byte("act_akce_kod", m_act_akce_kod);
    fx.Date("fro_datum_platnosti", m_fro_datum_platnosti);
    fx.Date("dat_datum_vyplneni", m_dat_datum_vyplneni);
    fx.Date("job_fro", m_job_fro);
    fx.Date("job_to", m_job_to);
    fx.Text("sur_prijmeni", m_sur_prijmeni, 50);
    fx.Text("ona_predchozi", m_ona_predchozi, 255);
    fx.Text("fir_jmeno", m_fir_jmeno, 50);
    fx.Text("tit_titul", m_tit_titul, 30);
    fx.Date("dat_narozeni", m_dat_narozeni);
    fx.Text("bno_rodne_cislo", m_bno_rodne_cislo, 10);
    fx.Text("nam_rodne_prijmeni", m_nam_rodne_prijmeni, 50);
    fx.Text("cit_misto_narozeni", m_cit_misto_narozeni, 50);
    fx.Text("mal_pohlavi_kod", m_mal_pohlavi_kod, 10);
    fx.Text("cnt_obcan_kod", m_cnt_obcan_kod, 10);
    fx.Text("str_tp_ulice", m_str_tp_ulice, 50);
    fx.Text("num_tp_cisdom", m_num_tp_cisdom, 12);
    fx.Text("cit_tp_obec", m_cit_tp_obec, 50);
    fx.Text("pos_tp_posta", m_pos_tp_posta, 5);
    fx.Text("pnu_tp_psc", m_pnu_tp_psc, 11);
    fx.Text("cnt_tp_stat_kod", m_cnt_tp_stat_kod, 10);
    fx.Text("str_ka_ulice", m_str_ka_ulice, 50);
    fx.Text("num_ka_cisdom", m_num_ka_cisdom, 12);
    fx.Text("cit_ka_obec", m_cit_ka_obec, 50);
    fx.Text("pos_ka_posta", m_pos_ka_posta, 5);
    fx.Text("pnu_ka_psc", m_pnu_ka_psc, 11);
    fx.Text("cnt_ka_stat_kod", m_cnt_ka_stat_kod, 10);
    fx.Text("str_tpcr_ulice", m_str_tpcr_ulice, 50);
    fx.Text("num_tpcr_cisdom", m_num_tpcr_cisdom, 12);
    fx.Text("cit_tpcr_obec", m_cit_tpcr_obec, 50);
    fx.Text("pos_tpcr_posta", m_pos_tpcr_posta, 5);
    fx.Text("pnu_tpcr_psc", m_pnu_tpcr_psc, 11);
    fx.Text("vs_varsymb", m_vs_varsymb, 10);
    fx.Text("nvs_novy_varsymb", m_nvs_novy_varsymb, 10);
    fx.Text("id_ico", m_id_ico, 35);
    fx.Text("nam_nazev_zam", m_nam_nazev_zam, 255);
    fx.Byte("rel_druhcin_kod", m_rel_druhcin_kod);
    fx.Text("per_stat_kod", m_per_stat_kod, 10);
    fx.Byte("sme_zam_maly_rozsah", m_sme_zam_maly_rozsah);
    fx.Short("typ_duchod_kod", m_typ_duchod_kod);
    fx.Date("tak_duchod_pob_od", m_tak_duchod_pob_od);
    fx.Byte("cur_specifikace", m_cur_specifikace);
    fx.Text("nam_cizpoj_nazev", m_nam_cizpoj_nazev, 255);
    fx.Text("str_cizpoj_ulice", m_str_cizpoj_ulice, 50);
    fx.Text("num_cizpoj_cisdom", m_num_cizpoj_cisdom, 12);
    fx.Text("cit_cizpoj_obec", m_cit_cizpoj_obec, 50);
    fx.Text("pnu_cizpoj_psc", m_pnu_cizpoj_psc, 11);
    fx.Text("cnt_cizpoj_stat_kod", m_cnt_cizpoj_stat_kod, 10);
    fx.Text("id_cizpoj", m_id_cizpoj, 25);
    fx.Text("cnr_kod_zdrpoj", m_cnr_kod_zdrpoj, 10);
    fx.Text("nam_predchorg_nempoj", m_nam_predchorg_nempoj, 255);
    fx.Text("nam_soucorg_nempoj", m_nam_soucorg_nempoj, 255);
}

CDaoSestRegistrCSSZ::CDaoSestRegistrCSSZ(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 55;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestRegistrCSSZ::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_REGISTRCSSZ]");
}

void CDaoSestRegistrCSSZ::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Short("dep_okres_kod", m_dep_okres_kod);
    fx.Byte("act_akce_kod", m_act_akce_kod);
    fx.Date("dat_vyhotoveni", m_dat_vyhotoveni);
    fx.Date("fro_platiod", m_fro_platiod);
    fx.Text("bno_rodne_cislo", m_bno_rodne_cislo, 10);
    fx.Text("sur_prijmeni", m_sur_prijmeni, 35);
    fx.Text("ona_predchozi", m_ona_predchozi, 255);
    fx.Text("fir_jmeno", m_fir_jmeno, 255);
    fx.Text("tit_titul", m_tit_titul, 10);
    fx.Date("dat_narozeni", m_dat_narozeni);
    fx.Text("nam_rodne_prijmeni", m_nam_rodne_prijmeni, 35);
    fx.Text("cit_misto_narozeni", m_cit_misto_narozeni, 48);
    fx.Text("mal_pohlavi_kod", m_mal_pohlavi_kod, 10);
    fx.Text("sta_rodst_kod", m_sta_rodst_kod, 10);
    fx.Text("cnt_obcan_kod", m_cnt_obcan_kod, 10);
    fx.Short("chl_vychov_deti", m_chl_vychov_deti);
    fx.Text("str_tp_ulice", m_str_tp_ulice, 48);
    fx.Text("num_tp_cisdom", m_num_tp_cisdom, 8);
    fx.Text("pnu_tp_psc", m_pnu_tp_psc, 11);
    fx.Text("cit_tp_obec", m_cit_tp_obec, 48);
    fx.Text("cnt_tp_stat_kod", m_cnt_tp_stat_kod, 10);
    fx.Text("str_tpcr_ulice", m_str_tpcr_ulice, 48);
    fx.Text("num_tpcr_cisdom", m_num_tpcr_cisdom, 8);
    fx.Text("pnu_tpcr_psc", m_pnu_tpcr_psc, 11);
    fx.Text("cit_tpcr_obec", m_cit_tpcr_obec, 48);
    fx.Text("vs_varsymb", m_vs_varsymb, 10);
    fx.Text("id_zamestnavatele", m_id_zamestnavatele, 35);
    fx.Text("cni_stat_id_kod", m_cni_stat_id_kod, 10);
    fx.Text("nam_firma_nazev", m_nam_firma_nazev, 255);
    fx.Text("str_firma_ulice", m_str_firma_ulice, 48);
    fx.Text("num_firma_cisdom", m_num_firma_cisdom, 8);
    fx.Text("pnu_firma_psc", m_pnu_firma_psc, 11);
    fx.Text("cit_firma_obec", m_cit_firma_obec, 48);
    fx.Text("cnt_firma_stat_kod", m_cnt_firma_stat_kod, 10);
    fx.Date("fro_praczac", m_fro_praczac);
    fx.Date("to_prackon", m_to_prackon);
    fx.Byte("rel_druh_kod", m_rel_druh_kod);
    fx.Text("per_stat_kod", m_per_stat_kod, 10);
    fx.Long("tim_uvaztyd_hod", m_tim_uvaztyd_hod);
    fx.Long("day_uvaztyd_dny", m_day_uvaztyd_dny);
    fx.Long("ear_prijem", m_ear_prijem);
    fx.Text("nam_cizpoj_nazev", m_nam_cizpoj_nazev, 255);
    fx.Text("str_cizpoj_ulice", m_str_cizpoj_ulice, 48);
    fx.Text("num_cizpoj_cisdom", m_num_cizpoj_cisdom, 8);
    fx.Text("pnu_cizpoj_psc", m_pnu_cizpoj_psc, 11);
    fx.Text("cit_cizpoj_obec", m_cit_cizpoj_obec, 48);
    fx.Text("cnt_cizpoj_stat_kod", m_cnt_cizpoj_stat_kod, 10);
    fx.Text("id_cizpoj", m_id_cizpoj, 35);
    fx.Short("typ_duchod_kod", m_typ_duchod_kod);
    fx.Date("tak_duchod_pob", m_tak_duchod_pob);
}

CDaoSestZmenyZP::CDaoSestZmenyZP(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestZmenyZP::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_ZMENY_ZP]");
}

void CDaoSestZmenyZP::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Text("kod_zmeny", m_kod_zmeny, 0);
    fx.Text("rodne_cislo", m_rodne_cislo, 0);
    fx.Date("datum", m_datum);
    fx.Long("zdravpoj_id", m_zdravpoj_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 0);
    fx.Short("mesic", m_mesic);
}

CDaoSestNemDavky09::CDaoSestNemDavky09(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 26;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestNemDavky09::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_NEM_DAVKY_09]");
}

void CDaoSestNemDavky09::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("rodne_cislo", m_rodne_cislo, 12);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("nazev_utvaru", m_nazev_utvaru, 255);
    fx.Long("socsprava_id", m_socsprava_id);
    fx.Long("utvar_id", m_utvar_id);
    fx.Long("stred_id", m_stred_id);
    fx.Long("doklad", m_doklad);
    fx.Date("nepr_od", m_nepr_od);
    fx.Date("nepr_do", m_nepr_do);
    fx.Short("dny", m_dny);
    fx.Short("dny_prac", m_dny_prac);
    fx.Long("minuty", m_minuty);
    fx.Long("minzac", m_minzac);
    fx.Long("minkon", m_minkon);
    fx.Long("zap_vyd", m_zap_vyd);
    fx.Short("zap_des", m_zap_des);
    fx.Long("sazba", m_sazba);
    fx.Long("castka", m_castka);
    fx.Long("vym_zaklad", m_vym_zaklad);
    fx.Short("kod", m_kod);
    fx.Text("osobni_cislo", m_osobni_cislo, 12);
    fx.Text("varsymb", m_varsymb, 12);
    fx.Byte("skupina", m_skupina);
}

CDaoSestZadNem::CDaoSestZadNem(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 23;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestZadNem::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_ZAD_NEM]");
}

void CDaoSestZadNem::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("cislo_socpoj", m_cislo_socpoj, 50);
    fx.Short("druh_duchodu", m_druh_duchodu);
    fx.Date("dat_duchod_pob", m_dat_duchod_pob);
    fx.Date("dat_zacatek_nesch", m_dat_zacatek_nesch);
    fx.Date("dat_zamest_zac", m_dat_zamest_zac);
    fx.Date("dat_zamest_kon", m_dat_zamest_kon);
    fx.Byte("kod_zamest_cinn", m_kod_zamest_cinn);
    fx.Short("kod_neprit", m_kod_neprit);
    fx.Short("prac_dny", m_prac_dny);
    fx.Short("zbyva_zac", m_zbyva_zac);
    fx.Short("smena_zac", m_smena_zac);
    fx.Date("obdobi_zac", m_obdobi_zac);
    fx.Date("obdobi_kon", m_obdobi_kon);
    fx.Text("trideni", m_trideni, 255);
    fx.Short("cinn_mr", m_cinn_mr);
    fx.Long("prij_mr", m_prij_mr);
    fx.Text("cis_rozhod", m_cis_rozhod, 255);
}

CDaoSestZadNemNesch::CDaoSestZadNemNesch(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 11;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestZadNemNesch::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_ZAD_NEM_NESCH]");
}

void CDaoSestZadNemNesch::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Short("nesch_kod", m_nesch_kod);
    fx.Text("nesch_druh", m_nesch_druh, 255);
    fx.Date("nesch_zacatek", m_nesch_zacatek);
    fx.Date("nesch_konec", m_nesch_konec);
    fx.Short("poc_kaldnu", m_poc_kaldnu);
    fx.Short("poradi", m_poradi);
}

CDaoSestZadNemRozhObd::CDaoSestZadNemRozhObd(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
    m_nFields = 11;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestZadNemRozhObd::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_ZAD_NEM_ROZHOBD]");
}

void CDaoSestZadNemRozhObd::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Long("zap_prijem", m_zap_prijem);
    fx.Short("obd_rozhod_dny", m_obd_rozhod_dny);
    fx.Short("vylouc_doby_01", m_vylouc_doby_01);
    fx.Short("vylouc_doby_02", m_vylouc_doby_02);
    fx.Short("vylouc_doby_03", m_vylouc_doby_03);
    fx.Short("mes_ulozeni", m_mes_ulozeni);
}
