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

CDaoSestUData::CDaoSestUData(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 87;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestUData::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_UZIV_SEST]");
}

void CDaoSestUData::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("cislo_radku", m_cislo_radku);
    fx.Long("firma_id", m_firma_id);
    fx.Byte("typ_radku", m_typ_radku);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("kod_lst", m_kod_lst);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("t1", m_t1, 255);
    fx.Text("t2", m_t2, 255);
    fx.Text("t3", m_t3, 255);
    fx.Text("t4", m_t4, 255);
    fx.Text("t5", m_t5, 255);
    fx.Text("t6", m_t6, 255);
    fx.Text("t7", m_t7, 255);
    fx.Text("t8", m_t8, 255);
    fx.Text("t9", m_t9, 255);
    fx.Text("t10", m_t10, 255);
    fx.Text("t11", m_t11, 255);
    fx.Text("t12", m_t12, 255);
    fx.Text("t13", m_t13, 255);
    fx.Text("t14", m_t14, 255);
    fx.Text("t15", m_t15, 255);
    fx.Text("t16", m_t16, 255);
    fx.Text("t17", m_t17, 255);
    fx.Text("t18", m_t18, 255);
    fx.Text("t19", m_t19, 255);
    fx.Text("t20", m_t20, 255);
    fx.Text("t21", m_t21, 255);
    fx.Text("t22", m_t22, 255);
    fx.Text("t23", m_t23, 255);
    fx.Text("t24", m_t24, 255);
    fx.Text("t25", m_t25, 255);
    fx.Text("t26", m_t26, 255);
    fx.Text("t27", m_t27, 255);
    fx.Text("t28", m_t28, 255);
    fx.Text("t29", m_t29, 255);
    fx.Text("t30", m_t30, 255);
    fx.Text("t31", m_t31, 255);
    fx.Text("t32", m_t32, 255);
    fx.Text("t33", m_t33, 255);
    fx.Text("t34", m_t34, 255);
    fx.Text("t35", m_t35, 255);
    fx.Text("t36", m_t36, 255);
    fx.Text("t37", m_t37, 255);
    fx.Text("t38", m_t38, 255);
    fx.Text("t39", m_t39, 255);
    fx.Text("t40", m_t40, 255);
    fx.Text("t41", m_t41, 255);
    fx.Text("t42", m_t42, 255);
    fx.Text("t43", m_t43, 255);
    fx.Text("t44", m_t44, 255);
    fx.Text("t45", m_t45, 255);
    fx.Text("t46", m_t46, 255);
    fx.Text("t47", m_t47, 255);
    fx.Text("t48", m_t48, 255);
    fx.Text("t49", m_t49, 255);
    fx.Text("t50", m_t50, 255);
    fx.Text("t51", m_t51, 255);
    fx.Text("t52", m_t52, 255);
    fx.Text("t53", m_t53, 255);
    fx.Text("t54", m_t54, 255);
    fx.Text("t55", m_t55, 255);
    fx.Text("t56", m_t56, 255);
    fx.Text("t57", m_t57, 255);
    fx.Text("t58", m_t58, 255);
    fx.Text("t59", m_t59, 255);
    fx.Text("t60", m_t60, 255);
    fx.Text("t61", m_t61, 255);
    fx.Text("t62", m_t62, 255);
    fx.Text("t63", m_t63, 255);
    fx.Text("t64", m_t64, 255);
    fx.Text("t65", m_t65, 255);
    fx.Text("t66", m_t66, 255);
    fx.Text("t67", m_t67, 255);
    fx.Text("t68", m_t68, 255);
    fx.Text("t69", m_t69, 255);
    fx.Text("t70", m_t70, 255);
    fx.Text("t71", m_t71, 255);
    fx.Text("t72", m_t72, 255);
    fx.Text("t73", m_t73, 255);
    fx.Text("t74", m_t74, 255);
    fx.Text("t75", m_t75, 255);
    fx.Text("t76", m_t76, 255);
    fx.Text("t77", m_t77, 255);
    fx.Text("t78", m_t78, 255);
    fx.Text("t79", m_t79, 255);
    fx.Text("t80", m_t80, 255);
}
