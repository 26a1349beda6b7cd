#include "db/recordsets/ZsestDaneRecordsets.h"

CDaoSestNemDavky::CDaoSestNemDavky(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 21;
    m_nepr_od.SetStatus(COleDateTime::null);
    m_nepr_do.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestNemDavky::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_NEM_DAVKY]");
}

void CDaoSestNemDavky::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("rodne_cislo", m_rodne_cislo, 12);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Long("socsprava_id", m_socsprava_id);
    fx.Long("utvar_id", m_utvar_id);
    fx.Long("doklad", m_doklad);
    fx.Date("nepr_od", m_nepr_od);
    fx.Date("nepr_do", m_nepr_do);
    fx.Short("dny", m_dny);
    fx.Short("dny_prac", m_dny_prac);
    fx.Long("minuty", m_minuty);
    fx.Long("zap_vyd", m_zap_vyd);
    fx.Short("zap_des", m_zap_des);
    fx.Long("sazba", m_sazba);
    fx.Long("castka", m_castka);
    fx.Short("cast14", m_cast14);
    fx.Short("redu90", m_redu90);
    fx.Short("kod", m_kod);
    fx.Text("osobni_cislo", m_osobni_cislo, 12);
}

CDaoSestDpzv2D::CDaoSestDpzv2D(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 21;
    m_zdobd_od.SetStatus(COleDateTime::null);
    m_zdobd_do.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestDpzv2D::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVD2_VETAD]");
}

void CDaoSestDpzv2D::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("rok", m_rok);
    fx.Byte("vyuctgr", m_vyuctgr);
    fx.Long("fuorg_id", m_fuorg_id);
    fx.Date("zdobd_od", m_zdobd_od);
    fx.Date("zdobd_do", m_zdobd_do);
    fx.Short("poc_zam1", m_poc_zam1);
    fx.Short("poc_zam2", m_poc_zam2);
    fx.Short("poc_zam3", m_poc_zam3);
    fx.Short("poc_zam4", m_poc_zam4);
    fx.Short("poc_zam5", m_poc_zam5);
    fx.Short("poc_zam6", m_poc_zam6);
    fx.Short("poc_zam7", m_poc_zam7);
    fx.Short("poc_zam8", m_poc_zam8);
    fx.Short("poc_zam9", m_poc_zam9);
    fx.Short("poc_zam10", m_poc_zam10);
    fx.Short("poc_zam11", m_poc_zam11);
    fx.Short("poc_zam12", m_poc_zam12);
    fx.Long("kc_dpzi04", m_kc_dpzi04);
    fx.Long("kc_dpzi4a", m_kc_dpzi4a);
}

CDaoSestDpzv2O::CDaoSestDpzv2O(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 19;
    m_d_srazeno.SetStatus(COleDateTime::null);
    m_d_odvedeno.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestDpzv2O::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVD2_VETAO]");
}

void CDaoSestDpzv2O::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("rok", m_rok);
    fx.Byte("vyuctgr", m_vyuctgr);
    fx.Long("fuorg_id", m_fuorg_id);
    fx.Short("mesic", m_mesic);
    fx.Date("d_srazeno", m_d_srazeno);
    fx.Long("kc_dpzi02", m_kc_dpzi02);
    fx.Long("kc_dpzi03", m_kc_dpzi03);
    fx.Long("kc_dpzi04", m_kc_dpzi04);
    fx.Long("kc_dpzi05", m_kc_dpzi05);
    fx.Long("kc_dpzi05a", m_kc_dpzi05a);
    fx.Long("kc_dpzi05b", m_kc_dpzi05b);
    fx.Long("kc_dpzi06", m_kc_dpzi06);
    fx.Long("kc_dpzi07", m_kc_dpzi07);
    fx.Long("kc_dpzi08", m_kc_dpzi08);
    fx.Date("d_odvedeno", m_d_odvedeno);
    fx.Long("kc_odvedeno", m_kc_odvedeno);
}

CDaoSestDpzv2F::CDaoSestDpzv2F(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 13;
    m_b_d_puvsraz.SetStatus(COleDateTime::null);
    m_b_d_dodsraz.SetStatus(COleDateTime::null);
    m_b_d_zadosti.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestDpzv2F::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVD2_VETAF]");
}

void CDaoSestDpzv2F::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("rok", m_rok);
    fx.Byte("vyuctgr", m_vyuctgr);
    fx.Long("fuorg_id", m_fuorg_id);
    fx.Byte("b_pr_opr", m_b_pr_opr);
    fx.Short("b_mesic_nespr", m_b_mesic_nespr);
    fx.Date("b_d_puvsraz", m_b_d_puvsraz);
    fx.Short("b_mesic_opr", m_b_mesic_opr);
    fx.Date("b_d_dodsraz", m_b_d_dodsraz);
    fx.Date("b_d_zadosti", m_b_d_zadosti);
    fx.Long("b_kc_castka", m_b_kc_castka);
}
