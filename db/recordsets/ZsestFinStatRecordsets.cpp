#include "db/recordsets/ZsestFinStatRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestPrehVyuctFin::CDaoSestPrehVyuctFin(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 16;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPrehVyuctFin::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_PREHVYUCTFIN]");
}

void CDaoSestPrehVyuctFin::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("mesic", m_mesic);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("skupina", m_skupina);
    fx.Long("poradi", m_poradi);
    fx.Short("format_hod", m_format_hod);
    fx.Short("format_rad", m_format_rad);
    fx.Long("kod", m_kod);
    fx.Text("popis_text", m_popis_text, 255);
    fx.Long("hodnota_numb", m_hodnota_numb);
    fx.Text("hodnota_text", m_hodnota_text, 255);
    fx.Text("ucetmad_text", m_ucetmad_text, 255);
    fx.Text("ucetdal_text", m_ucetdal_text, 255);
}

CDaoSestHodnVyuctFin::CDaoSestHodnVyuctFin(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 6;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestHodnVyuctFin::GetDefaultSQL() const
{
    return QStringLiteral("[VSEST_HODNVYUCTFIN]");
}

void CDaoSestHodnVyuctFin::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("skupina", m_skupina);
    fx.Long("kod", m_kod);
    fx.Long("hodnota_numb", m_hodnota_numb);
}

CDaoSestCelkVyuctFin::CDaoSestCelkVyuctFin(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 5;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestCelkVyuctFin::GetDefaultSQL() const
{
    return QStringLiteral("[VSEST_CELKVYUCTFIN]");
}

void CDaoSestCelkVyuctFin::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("kod", m_kod);
    fx.Long("hodnota_numb", m_hodnota_numb);
}

CDaoSestDavkaUcetni::CDaoSestDavkaUcetni(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 43;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestDavkaUcetni::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DAVKA_UCETNI]");
}

void CDaoSestDavkaUcetni::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("umedium_id", m_umedium_id);
    fx.Byte("ucetni_mes", m_ucetni_mes);
    fx.Short("ucetni_rok", m_ucetni_rok);
    fx.Byte("gener_mes", m_gener_mes);
    fx.Short("gener_rok", m_gener_rok);
    fx.Text("doklad_text", m_doklad_text, 255);
    fx.Long("doklad_cislo", m_doklad_cislo);
    fx.Text("doklad_druh", m_doklad_druh, 255);
    fx.Date("doklad_den", m_doklad_den);
    fx.Date("splatnost", m_splatnost);
    fx.Text("uctovani_klic", m_uctovani_klic, 255);
    fx.Text("mducet_skup", m_mducet_skup, 255);
    fx.Text("mducet_synt", m_mducet_synt, 255);
    fx.Text("mducet_anal", m_mducet_anal, 255);
    fx.Text("dalucet_skup", m_dalucet_skup, 255);
    fx.Text("dalucet_synt", m_dalucet_synt, 255);
    fx.Text("dalucet_anal", m_dalucet_anal, 255);
    fx.Long("castka_mddal", m_castka_mddal);
    fx.Text("znam_mddal", m_znam_mddal, 255);
    fx.Text("mena_kod", m_mena_kod, 255);
    fx.Text("rozp_kapitola", m_rozp_kapitola, 255);
    fx.Text("rozp_polozka", m_rozp_polozka, 255);
    fx.Text("rozp_paragraf", m_rozp_paragraf, 255);
    fx.Text("rozp_podpoloz", m_rozp_podpoloz, 255);
    fx.Text("rozp_zazpoloz", m_rozp_zazpoloz, 255);
    fx.Text("rozp_ucelzdroj", m_rozp_ucelzdroj, 255);
    fx.Text("rozp_kompetent", m_rozp_kompetent, 255);
    fx.Text("zdroj", m_zdroj, 255);
    fx.Text("stredisko", m_stredisko, 255);
    fx.Text("cinnost", m_cinnost, 255);
    fx.Text("zakazka", m_zakazka, 255);
    fx.Text("divize", m_divize, 255);
    fx.Text("prac_usek", m_prac_usek, 255);
    fx.Text("radek_text", m_radek_text, 255);
    fx.Text("rozp_akce", m_rozp_akce, 255);
    fx.Text("evid_cislo", m_evid_cislo, 255);
    fx.Text("osobni_cislo", m_osobni_cislo, 255);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("banka_text", m_banka_text, 255);
    fx.Text("uhrada_typ", m_uhrada_typ, 255);
    fx.Text("ukontace_typ", m_ukontace_typ, 255);
}

CDaoSestP104::CDaoSestP104(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 109;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestP104::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_P104]");
}

void CDaoSestP104::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("druh_zar", m_druh_zar);
    fx.Text("nazev_zar", m_nazev_zar, 255);
    fx.Long("r0201", m_r0201);
    fx.Long("r0202", m_r0202);
    fx.Long("r0203", m_r0203);
    fx.Long("r0204", m_r0204);
    fx.Long("r0205", m_r0205);
    fx.Long("r0206", m_r0206);
    fx.Long("r0501", m_r0501);
    fx.Long("r0502", m_r0502);
    fx.Long("r0503", m_r0503);
    fx.Long("r0504", m_r0504);
    fx.Long("r0505", m_r0505);
    fx.Long("r0506", m_r0506);
    fx.Long("r0507", m_r0507);
    fx.Long("r0508", m_r0508);
    fx.Long("r0509", m_r0509);
    fx.Long("r0510", m_r0510);
    fx.Long("r0511", m_r0511);
    fx.Long("r0520", m_r0520);
    fx.Long("r0521", m_r0521);
    fx.Long("r0512", m_r0512);
    fx.Long("r0513", m_r0513);
    fx.Long("r0514", m_r0514);
    fx.Long("r0515", m_r0515);
    fx.Long("r0516", m_r0516);
    fx.Long("r0517", m_r0517);
    fx.Long("r0101", m_r0101);
    fx.Long("r0102", m_r0102);
    fx.Long("r0103", m_r0103);
    fx.Long("r0104", m_r0104);
    fx.Long("r0105", m_r0105);
    fx.Long("r0130", m_r0130);
    fx.Long("r0106", m_r0106);
    fx.Long("r0107", m_r0107);
    fx.Long("r0108", m_r0108);
    fx.Long("r0109", m_r0109);
    fx.Long("r0110", m_r0110);
    fx.Long("r0111", m_r0111);
    fx.Long("r0112", m_r0112);
    fx.Long("r0113", m_r0113);
    fx.Long("r0114", m_r0114);
    fx.Long("r0131", m_r0131);
    fx.Long("r0116", m_r0116);
    fx.Long("r0117", m_r0117);
    fx.Long("r0118", m_r0118);
    fx.Long("r0119", m_r0119);
    fx.Long("r0120", m_r0120);
    fx.Long("r0132", m_r0132);
    fx.Long("r0121", m_r0121);
    fx.Long("r0122", m_r0122);
    fx.Long("r0123", m_r0123);
    fx.Long("r0124", m_r0124);
    fx.Long("r0126", m_r0126);
    fx.Long("r0127", m_r0127);
    fx.Long("r0128", m_r0128);
    fx.Long("r0133", m_r0133);
    fx.Long("r0601", m_r0601);
    fx.Long("r0602", m_r0602);
    fx.Long("r0603", m_r0603);
    fx.Long("r0604", m_r0604);
    fx.Long("r0301", m_r0301);
    fx.Long("r0302", m_r0302);
    fx.Long("r0350", m_r0350);
    fx.Long("r0303", m_r0303);
    fx.Long("r0304", m_r0304);
    fx.Long("r0305", m_r0305);
    fx.Long("r0306", m_r0306);
    fx.Long("r0307", m_r0307);
    fx.Long("r0308", m_r0308);
    fx.Long("r0309", m_r0309);
    fx.Long("r0351", m_r0351);
    fx.Long("r0311", m_r0311);
    fx.Long("r0312", m_r0312);
    fx.Long("r0352", m_r0352);
    fx.Long("r0340", m_r0340);
    fx.Long("r0341", m_r0341);
    fx.Long("r0313", m_r0313);
    fx.Long("r0314", m_r0314);
    fx.Long("r0315", m_r0315);
    fx.Long("r0316", m_r0316);
    fx.Long("r0317", m_r0317);
    fx.Long("r0318", m_r0318);
    fx.Long("r0353", m_r0353);
    fx.Long("r0354", m_r0354);
    fx.Long("r0319", m_r0319);
    fx.Long("r0355", m_r0355);
    fx.Long("r0320", m_r0320);
    fx.Long("r0321", m_r0321);
    fx.Long("r0322", m_r0322);
    fx.Long("r0323", m_r0323);
    fx.Long("r0324", m_r0324);
    fx.Long("r0325", m_r0325);
    fx.Long("r0326", m_r0326);
    fx.Long("r0328", m_r0328);
    fx.Long("r0329", m_r0329);
    fx.Long("r0356", m_r0356);
    fx.Long("r0342", m_r0342);
    fx.Long("r0343", m_r0343);
    fx.Long("r0330", m_r0330);
    fx.Long("r0331", m_r0331);
    fx.Long("r0332", m_r0332);
    fx.Long("r0333", m_r0333);
    fx.Long("r0334", m_r0334);
    fx.Long("r0335", m_r0335);
    fx.Long("r0338", m_r0338);
    fx.Long("r0339", m_r0339);
}

CDaoSestP104Tar::CDaoSestP104Tar(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 19;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestP104Tar::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_P104_TAR]");
}

void CDaoSestP104Tar::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("radek", m_radek);
    fx.Long("tt_stupen01", m_tt_stupen01);
    fx.Long("tt_stupen02", m_tt_stupen02);
    fx.Long("tt_stupen03", m_tt_stupen03);
    fx.Long("tt_stupen04", m_tt_stupen04);
    fx.Long("tt_stupen05", m_tt_stupen05);
    fx.Long("tt_stupen06", m_tt_stupen06);
    fx.Long("tt_stupen07", m_tt_stupen07);
    fx.Long("tt_stupen08", m_tt_stupen08);
    fx.Long("tt_stupen09", m_tt_stupen09);
    fx.Long("tt_stupen10", m_tt_stupen10);
    fx.Long("tt_stupen11", m_tt_stupen11);
    fx.Long("tt_stupen12", m_tt_stupen12);
    fx.Long("tt_stupen13", m_tt_stupen13);
    fx.Long("tt_stupen14", m_tt_stupen14);
    fx.Long("tt_stupen15", m_tt_stupen15);
    fx.Long("tt_stupen16", m_tt_stupen16);
}

CDaoSestVyplListkySort::CDaoSestVyplListkySort(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
    m_nFields = 10;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestVyplListkySort::GetDefaultSQL() const
{
    return QStringLiteral("[VSEST_VYPL_LISTKY_SORT]");
}

void CDaoSestVyplListkySort::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Byte("radek", m_radek);
    fx.Byte("typ", m_typ);
    fx.Text("text", m_text, 255);
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Text("text_pr", m_text_pr, 255);
    fx.Text("text_ut", m_text_ut, 255);
    fx.Byte("typ_pr", m_typ_pr);
    fx.Byte("typ_ut", m_typ_ut);
    fx.Long("pracovnik_id", m_pracovnik_id);
}
