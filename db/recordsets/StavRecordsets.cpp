#include "db/recordsets/StavRecordsets.h"

CDaoStavKonfig::CDaoStavKonfig(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 39;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavKonfig::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_KONFIG]");
}

void CDaoStavKonfig::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Byte("meszacatek", m_meszacatek);
    fx.Short("rokzacatek", m_rokzacatek);
    fx.Byte("mesdatazac", m_mesdatazac);
    fx.Short("rokdatazac", m_rokdatazac);
    fx.Byte("pocitanymes", m_pocitanymes);
    fx.Short("pocitanyrok", m_pocitanyrok);
    fx.Bool("uzavrenrok", m_uzavrenrok);
    fx.Byte("denvyplaty", m_denvyplaty);
    fx.Byte("denvyplpred", m_denvyplpred);
    fx.Bool("vpocmesv", m_vpocmesv);
    fx.Bool("vpocmesvpred", m_vpocmesvpred);
    fx.Byte("denzaloh", m_denzaloh);
    fx.Byte("zpusodmen", m_zpusodmen);
    fx.Byte("pracuvazek", m_pracuvazek);
    fx.Byte("zpusvyplaty", m_zpusvyplaty);
    fx.Byte("narokdovol", m_narokdovol);
    fx.Byte("zvysdovol", m_zvysdovol);
    fx.Byte("zaklddovol", m_zaklddovol);
    fx.Byte("dovjenodpr", m_dovjenodpr);
    fx.Byte("jazyk", m_jazyk);
    fx.Byte("slozka_mkod", m_slozka_mkod);
    fx.Long("fin_urad", m_fin_urad);
    fx.Long("soc_sprava", m_soc_sprava);
    fx.Long("zdr_pojist", m_zdr_pojist);
    fx.Long("zps_odvody", m_zps_odvody);
    fx.Long("poj_kooper", m_poj_kooper);
    fx.Long("org_plfksp", m_org_plfksp);
    fx.Byte("vyuctkde", m_vyuctkde);
    fx.Bool("vyuctmzdl", m_vyuctmzdl);
    fx.Long("vyuctprac", m_vyuctprac);
    fx.Byte("konvpkde", m_konvpkde);
    fx.Long("konvpprac", m_konvpprac);
    fx.Long("informace", m_informace);
    fx.Byte("kontrola_dob", m_kontrola_dob);
    fx.Byte("nekratit_pvq", m_nekratit_pvq);
    fx.Byte("neprepoc_ppv", m_neprepoc_ppv);
    fx.Byte("rozobdob_ppv", m_rozobdob_ppv);
    fx.Byte("skutecne_ppv", m_skutecne_ppv);
}

CDaoStavMes::CDaoStavMes(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavMes::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_MES]");
}

void CDaoStavMes::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("mesic", m_mesic);
    fx.Date("vypzal", m_vypzal);
    fx.Date("vyuctpred", m_vyuctpred);
    fx.Date("vyuct", m_vyuct);
    fx.Byte("uzav_dan", m_uzav_dan);
    fx.Long("informace", m_informace);
    fx.Short("proczivnakl_norm", m_proczivnakl_norm);
    fx.Short("proczivnakl_sml", m_proczivnakl_sml);
}

CDaoStavMesDan::CDaoStavMesDan(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 24;
    m_vracdat_slv.SetStatus(COleDateTime::null);
    m_vracdat_dan.SetStatus(COleDateTime::null);
    m_vracdat_rok.SetStatus(COleDateTime::null);
    m_vracdat_mes.SetStatus(COleDateTime::null);
    m_vracdat_dansr.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavMesDan::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_MES_DAN]");
}

void CDaoStavMesDan::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("mesic", m_mesic);
    fx.Long("fuorg_id", m_fuorg_id);
    fx.Byte("druh_org", m_druh_org);
    fx.Long("preplslv", m_preplslv);
    fx.Long("prepldan", m_prepldan);
    fx.Long("preplrok", m_preplrok);
    fx.Long("preplmes", m_preplmes);
    fx.Long("prepldansr", m_prepldansr);
    fx.Long("preplslvpo1", m_preplslvpo1);
    fx.Long("prepldanpo1", m_prepldanpo1);
    fx.Long("preplrokpo1", m_preplrokpo1);
    fx.Long("preplmespo1", m_preplmespo1);
    fx.Long("prepldansrpo1", m_prepldansrpo1);
    fx.Long("vraceno_slv", m_vraceno_slv);
    fx.Long("vraceno_dan", m_vraceno_dan);
    fx.Long("vraceno_rok", m_vraceno_rok);
    fx.Long("vraceno_mes", m_vraceno_mes);
    fx.Long("vraceno_dansr", m_vraceno_dansr);
    fx.Date("vracdat_slv", m_vracdat_slv);
    fx.Date("vracdat_dan", m_vracdat_dan);
    fx.Date("vracdat_rok", m_vracdat_rok);
    fx.Date("vracdat_mes", m_vracdat_mes);
    fx.Date("vracdat_dansr", m_vracdat_dansr);
}

CDaoStavStat::CDaoStavStat(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 17;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavStat::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_STAT]");
}

void CDaoStavStat::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("rok", m_rok);
    fx.Byte("stat_vlast", m_stat_vlast);
    fx.Byte("stat_mzak", m_stat_mzak);
    fx.Byte("stat_limd", m_stat_limd);
    fx.Long("stat_ksml", m_stat_ksml);
    fx.Short("stat_okres", m_stat_okres);
    fx.Short("stat_kzam5", m_stat_kzam5);
    fx.Short("stat_prfor", m_stat_prfor);
    fx.Text("stat_nuts", m_stat_nuts, 255);
    fx.Text("stat_utvar", m_stat_utvar, 255);
    fx.Text("stat_okec", m_stat_okec, 255);
    fx.Text("stat_nace", m_stat_nace, 255);
    fx.Text("stat_icz", m_stat_icz, 255);
    fx.Long("rozpoc_zam", m_rozpoc_zam);
    fx.Long("rozpoc_plat", m_rozpoc_plat);
    fx.Long("rozpoc_mimo", m_rozpoc_mimo);
}

CDaoStavDefault::CDaoStavDefault(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 17;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavDefault::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_DEFAULT]");
}

void CDaoStavDefault::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("rok", m_rok);
    fx.Bool("velkaorg", m_velkaorg);
    fx.Short("pracdoba", m_pracdoba);
    fx.Short("pracden", m_pracden);
    fx.Long("pracmesic", m_pracmesic);
    fx.Short("procnahrsv", m_procnahrsv);
    fx.Short("procprekorg", m_procprekorg);
    fx.Short("prockooper", m_prockooper);
    fx.Short("procplfksp", m_procplfksp);
    fx.Long("procdalsip", m_procdalsip);
    fx.Short("smena_minut", m_smena_minut);
    fx.Short("smena_procent", m_smena_procent);
    fx.Long("limit_presc1", m_limit_presc1);
    fx.Long("limit_presc2", m_limit_presc2);
    fx.Long("limit_pohmimo", m_limit_pohmimo);
    fx.Long("limit_pohotna", m_limit_pohotna);
}

CDaoStavOzp::CDaoStavOzp(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 28;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavOzp::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_OZP]");
}

void CDaoStavOzp::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("rok", m_rok);
    fx.Long("stan_pdoba", m_stan_pdoba);
    fx.Byte("meszacat", m_meszacat);
    fx.Byte("meskonec", m_meskonec);
    fx.Long("mzda1az3q_pm", m_mzda1az3q_pm);
    fx.Long("rplatbakc_kc", m_rplatbakc_kc);
    fx.Long("fpracdhod_fpd", m_fpracdhod_fpd);
    fx.Long("pocetprac_fpd", m_pocetprac_fpd);
    fx.Long("odprachod_ph", m_odprachod_ph);
    fx.Long("neodovhod_ph", m_neodovhod_ph);
    fx.Long("neoprehod_ph", m_neoprehod_ph);
    fx.Long("neonemhod_ph", m_neonemhod_ph);
    fx.Long("odpraczps_ph", m_odpraczps_ph);
    fx.Long("neodovzps_ph", m_neodovzps_ph);
    fx.Long("neoprezps_ph", m_neoprezps_ph);
    fx.Long("neonemzps_ph", m_neonemzps_ph);
    fx.Long("odpracztp_ph", m_odpracztp_ph);
    fx.Long("neodovztp_ph", m_neodovztp_ph);
    fx.Long("neopreztp_ph", m_neopreztp_ph);
    fx.Long("neonemztp_ph", m_neonemztp_ph);
    fx.Long("pocetzame_ppz", m_pocetzame_ppz);
    fx.Long("pocetzzps_ppz", m_pocetzzps_ppz);
    fx.Long("pocetzztp_ppz", m_pocetzztp_ppz);
    fx.Long("pocetboda_bod", m_pocetboda_bod);
    fx.Long("pocetbodb_bod", m_pocetbodb_bod);
    fx.Long("pocetbodc_bod", m_pocetbodc_bod);
    fx.Long("pocetkcsb_bod", m_pocetkcsb_bod);
}

CDaoStavSemafor::CDaoStavSemafor(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 11;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavSemafor::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_SEMAFOR]");
}

void CDaoStavSemafor::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("semaf_type", m_semaf_type);
    fx.Long("semaf_flag", m_semaf_flag);
    fx.Text("semaf_guid", m_semaf_guid, 255);
    fx.Date("semaf_time", m_semaf_time);
    fx.Long("server_sid", m_server_sid);
    fx.Text("wwks_name", m_wwks_name, 255);
    fx.Text("wwks_user", m_wwks_user, 255);
    fx.Long("serial_num", m_serial_num);
    fx.Long("pracov_id", m_pracov_id);
}

CDaoStavMessage::CDaoStavMessage(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavMessage::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_MESSAGE]");
}

void CDaoStavMessage::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("cislo", m_cislo);
    fx.Short("platnost", m_platnost);
    fx.Short("typ_mssg", m_typ_mssg);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Date("plati_od", m_plati_od);
    fx.Date("plati_do", m_plati_do);
    fx.Text("msg_title", m_msg_title, 255);
    fx.Text("msg_text", m_msg_text, 255);
}

CDaoStavPrihlaseni::CDaoStavPrihlaseni(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 4;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavPrihlaseni::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_PRIHLASENI]");
}

void CDaoStavPrihlaseni::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Text("uzivjmeno", m_uzivjmeno, 255);
    fx.Long("pocet", m_pocet);
    fx.Double("cekat_do", m_cekat_do);
}

CDaoStavDatabaze::CDaoStavDatabaze(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 2;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStavDatabaze::GetDefaultSQL() const
{
    return QStringLiteral("[STAV_DATABAZE]");
}

void CDaoStavDatabaze::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("verze", m_verze);
    fx.Text("heslo", m_heslo, 255);
}
