#include "db/recordsets/SestavyRecordsets.h"

CDaoSestavyLst::CDaoSestavyLst(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 14;
    m_nDefaultType = dbOpenSnapshot;
}

QString CDaoSestavyLst::GetDefaultSQL() const
{
    return QStringLiteral("[SESTAVY_LST]");
}

void CDaoSestavyLst::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Byte("druh", m_druh);
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_lst", m_kod_lst);
    fx.Text("trideni", m_trideni, 255);
    fx.Text("nazev", m_nazev, 255);
    fx.Byte("skupina", m_skupina);
    fx.Text("soubor", m_soubor, 255);
    fx.Long("subjekt_id", m_subjekt_id);
    fx.Short("informace", m_informace);
    fx.Text("oddelovac_pol", m_oddelovac_pol, 255);
    fx.Text("oddelovac_rad", m_oddelovac_rad, 255);
    fx.Byte("typcrlf_rad", m_typcrlf_rad);
    fx.Short("kod_data", m_kod_data);
    fx.Byte("typ_lst", m_typ_lst);
}

CDaoSestavyULst::CDaoSestavyULst(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestavyULst::GetDefaultSQL() const
{
    return QStringLiteral("[SESTAVY_ULST]");
}

void CDaoSestavyULst::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Text("exp_cesta", m_exp_cesta, 255);
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_lst", m_kod_lst);
    fx.Byte("papir", m_papir);
    fx.Long("tisknout", m_tisknout);
    fx.Byte("tridit", m_tridit);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Text("lst_param", m_lst_param, 255);
    fx.Text("txt_param", m_txt_param, 255);
    fx.Text("msg_param", m_msg_param, 255);
    fx.Long("pg_margins", m_pg_margins);
    fx.Byte("filtr_zobr", m_filtr_zobr);
}

CDaoSestavyData::CDaoSestavyData(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestavyData::GetDefaultSQL() const
{
    return QStringLiteral("[SESTAVY_UDATA]");
}

void CDaoSestavyData::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("rok", m_rok);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Date("vytvor_dat", m_vytvor_dat);
    fx.Date("vyuct_dat", m_vyuct_dat);
    fx.Text("vytvor_txt", m_vytvor_txt, 255);
    fx.Short("mesic_do", m_mesic_do);
    fx.Short("mesic_od", m_mesic_od);
    fx.Short("kod_data", m_kod_data);
}

CDaoSestUDetaily::CDaoSestUDetaily(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 16;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestUDetaily::GetDefaultSQL() const
{
    return QStringLiteral("[SESTAVY_UZIV]");
}

void CDaoSestUDetaily::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Byte("format", m_format);
    fx.Long("info", m_info);
    fx.Short("kod_detail", m_kod_detail);
    fx.Long("navesti_id", m_navesti_id);
    fx.Byte("poradi", m_poradi);
    fx.Short("sirka", m_sirka);
    fx.Text("text_nadpisu", m_text_nadpisu, 255);
    fx.Text("text_obsahu", m_text_obsahu, 255);
    fx.Long("firma_id", m_firma_id);
    fx.Short("sirka_exp", m_sirka_exp);
    fx.Short("hod_mesic", m_hod_mesic);
    fx.Short("hod_oprava", m_hod_oprava);
    fx.Short("hod_seznam", m_hod_seznam);
    fx.Text("text_xmlattr", m_text_xmlattr, 255);
    fx.Text("text_xmlnode", m_text_xmlnode, 255);
    fx.Short("kod_lst", m_kod_lst);
}

CDaoSestavyFiltr::CDaoSestavyFiltr(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestavyFiltr::GetDefaultSQL() const
{
    return QStringLiteral("[SESTAVY_FILTR]");
}

void CDaoSestavyFiltr::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Short("kod_lst", m_kod_lst);
    fx.Long("firma_id", m_firma_id);
    fx.Byte("poradi", m_poradi);
    fx.Byte("typ_filtru", m_typ_filtru);
    fx.Short("typ_vyberu", m_typ_vyberu);
    fx.Byte("kategorie", m_kategorie);
    fx.Byte("druh", m_druh);
    fx.Short("kod_polozky", m_kod_polozky);
    fx.Short("kod_begin", m_kod_begin);
    fx.Short("kod_end", m_kod_end);
    fx.Long("zapocty", m_zapocty);
    fx.Long("sazba_pr", m_sazba_pr);
}

CDaoSestavyVyber::CDaoSestavyVyber(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 29;
    m_nDefaultType = dbOpenSnapshot;
}

QString CDaoSestavyVyber::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERSESTAVY]");
}

void CDaoSestavyVyber::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Byte("druh", m_druh);
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_lst", m_kod_lst);
    fx.Text("trideni", m_trideni, 255);
    fx.Text("nazev", m_nazev, 255);
    fx.Byte("papir", m_papir);
    fx.Short("rok", m_rok);
    fx.Text("soubor", m_soubor, 255);
    fx.Long("tisknout", m_tisknout);
    fx.Byte("tridit", m_tridit);
    fx.Long("uuzivatel_id", m_uuzivatel_id);
    fx.Date("vytvor_dat", m_vytvor_dat);
    fx.Date("vyuct_dat", m_vyuct_dat);
    fx.Byte("skupina", m_skupina);
    fx.Long("subjekt_id", m_subjekt_id);
    fx.Text("exp_cesta", m_exp_cesta, 255);
    fx.Text("lst_param", m_lst_param, 255);
    fx.Text("txt_param", m_txt_param, 255);
    fx.Text("msg_param", m_msg_param, 255);
    fx.Short("informace", m_informace);
    fx.Long("pg_margins", m_pg_margins);
    fx.Byte("filtr_zobr", m_filtr_zobr);
    fx.Text("vytvor_txt", m_vytvor_txt, 255);
    fx.Short("kod_data", m_kod_data);
    fx.Byte("typ_lst", m_typ_lst);
    fx.Long("sestavy_id", m_sestavy_id);
    fx.Long("usestavy_id", m_usestavy_id);
    fx.Short("mesic_do", m_mesic_do);
    fx.Short("mesic_od", m_mesic_od);
}
