/*
 * Supplies table names, field counts and column bindings for five tables with monthly values of an
 * employment relation. Nothing is computed here: each constructor sets up the base recordset, and
 * DoFieldExchange hands the exchange object one column name and one member per call. m_nFields has
 * to equal the number of those calls, so a new column means an edit to the constructor, the
 * binding and the header. The key columns do not stand in the same order in all five tables.
 */
#include "db/recordsets/PomerMesicRecordsets.h"

CDaoPPomerOzp::CDaoPPomerOzp(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Six columns of its own plus the fourteen that CDaoOzpHodiny also has: 6 + 14 = 20.
    m_nFields = 20;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPPomerOzp::GetDefaultSQL() const
{
    return QStringLiteral("[PPOMER_OZP]");
}

void CDaoPPomerOzp::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("mesic", m_mesic);
    fx.Long("stan_pdoba", m_stan_pdoba);
    fx.Short("rok", m_rok);
    // From here on the names, types and order are those of CDaoOzpHodiny::VymenitOzpHodiny,
    // written out again. A change to one list has to be made in the other as well if they are to
    // stay alike.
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
}

CDaoPPomerSum::CDaoPPomerSum(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Four key columns, then nine Byte, ten Short and two Long calls make 25.
    m_nFields = 25;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPPomerSum::GetDefaultSQL() const
{
    return QStringLiteral("[PPOMER_SUM]");
}

void CDaoPPomerSum::DoFieldExchange(CDaoFieldExchange& fx)
{
    // The key columns are in alphabetical order here, cislo_pp, firma_id, mesic, pracovnik_id,
    // unlike in CDaoPPomerOzp.
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Long("firma_id", m_firma_id);
    fx.Short("mesic", m_mesic);
    fx.Long("pracovnik_id", m_pracovnik_id);
    // The rokd columns are bytes, so a counter kept in one ends at 255; the rokh and konh columns
    // have 16 bits.
    fx.Byte("rokd_davkynem", m_rokd_davkynem);
    fx.Byte("rokd_kratitdov", m_rokd_kratitdov);
    fx.Byte("rokd_nekratdov", m_rokd_nekratdov);
    fx.Byte("rokd_kratitnh", m_rokd_kratitnh);
    fx.Byte("rokd_lhutaoch", m_rokd_lhutaoch);
    fx.Byte("rokd_odpracdal", m_rokd_odpracdal);
    fx.Byte("rokd_odpracdov", m_rokd_odpracdov);
    fx.Byte("rokd_odprstrav", m_rokd_odprstrav);
    fx.Byte("rokd_vyloucene", m_rokd_vyloucene);
    fx.Short("rokh_neprplat", m_rokh_neprplat);
    fx.Short("rokh_odpracov", m_rokh_odpracov);
    fx.Short("rokh_pohmimop", m_rokh_pohmimop);
    fx.Short("rokh_pohotnap", m_rokh_pohotnap);
    fx.Short("rokh_prescasc", m_rokh_prescasc);
    fx.Short("rokh_prescasp", m_rokh_prescasp);
    fx.Short("konh_odpracnh", m_konh_odpracnh);
    fx.Short("konh_odpracov", m_konh_odpracov);
    fx.Short("konh_prescasc", m_konh_prescasc);
    fx.Short("konh_prescsnh", m_konh_prescsnh);
    fx.Long("mzvd_kratitnh", m_mzvd_kratitnh);
    fx.Long("mzvp_kratitnh", m_mzvp_kratitnh);
}

CDaoPPomerMes::CDaoPPomerMes(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Counts the calls from mesic to rodd_posledden.
    m_nFields = 34;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPPomerMes::GetDefaultSQL() const
{
    return QStringLiteral("[PPOMER_MES]");
}

void CDaoPPomerMes::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Short("mesic", m_mesic);
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("prum_hrezimhod", m_prum_hrezimhod);
    fx.Byte("prum_rozhodzac", m_prum_rozhodzac);
    fx.Byte("prum_mesicdny", m_prum_mesicdny);
    fx.Byte("prum_odpracdny", m_prum_odpracdny);
    // Byte, Short and Long calls are mixed within the prum group, so the right call follows from
    // the declared type of the member, not from its neighbours.
    fx.Long("prum_plusq1", m_prum_plusq1);
    fx.Long("prum_plusq2", m_prum_plusq2);
    fx.Long("prum_plusq3", m_prum_plusq3);
    fx.Long("prum_plusq4", m_prum_plusq4);
    fx.Byte("prum_rozhoddny", m_prum_rozhoddny);
    fx.Byte("prum_uvazekdny", m_prum_uvazekdny);
    fx.Short("prum_rozhodhod", m_prum_rozhodhod);
    fx.Short("prum_uvazekhod", m_prum_uvazekhod);
    fx.Long("prum_vydelek", m_prum_vydelek);
    fx.Long("prum_sumames", m_prum_sumames);
    fx.Long("prum_sumafix", m_prum_sumafix);
    // Nine columns follow in a fixed pattern: the prefixes spoj, dpoj and zpoj, in that order, for
    // each of odvodzakl, sumavzakl and sumasuper.
    fx.Long("spoj_odvodzakl", m_spoj_odvodzakl);
    fx.Long("dpoj_odvodzakl", m_dpoj_odvodzakl);
    fx.Long("zpoj_odvodzakl", m_zpoj_odvodzakl);
    fx.Long("spoj_sumavzakl", m_spoj_sumavzakl);
    fx.Long("dpoj_sumavzakl", m_dpoj_sumavzakl);
    fx.Long("zpoj_sumavzakl", m_zpoj_sumavzakl);
    fx.Long("spoj_sumasuper", m_spoj_sumasuper);
    fx.Long("dpoj_sumasuper", m_dpoj_sumasuper);
    fx.Long("zpoj_sumasuper", m_zpoj_sumasuper);
    fx.Byte("zapv_rozhoddny", m_zapv_rozhoddny);
    fx.Byte("zapv_rozsobned", m_zapv_rozsobned);
    fx.Long("zapv_vydelek", m_zapv_vydelek);
    fx.Long("rodd_zapocvydl", m_rodd_zapocvydl);
    fx.Short("rodd_zapocvydw", m_rodd_zapocvydw);
    fx.Byte("rodd_posledden", m_rodd_posledden);
}

CDaoUvazek::CDaoUvazek(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUvazek::GetDefaultSQL() const
{
    return QStringLiteral("[UVAZEK]");
}

void CDaoUvazek::DoFieldExchange(CDaoFieldExchange& fx)
{
    // pracovnik_id comes before firma_id here, and mesic is the last column instead of standing
    // with the other keys. Both ids are Long, so swapping their members would still compile.
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("firma_id", m_firma_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Byte("odkud", m_odkud);
    fx.Short("kod", m_kod);
    fx.Byte("delkatur", m_delkatur);
    fx.Short("minpronepr", m_minpronepr);
    // Bound as text among numeric columns; 255 is the length passed, for minden too.
    fx.Text("minsmena", m_minsmena, 255);
    fx.Byte("zactur", m_zactur);
    fx.Byte("delkames", m_delkames);
    fx.Text("minden", m_minden, 255);
    fx.Short("mesic", m_mesic);
}

CDaoUzivDataPPomer::CDaoUzivDataPPomer(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // m_stejneVazby is not set here, unlike in the four classes above, so the value from the base
    // class stays.
    m_nFields = 6;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUzivDataPPomer::GetDefaultSQL() const
{
    return QStringLiteral("[UZIV_DATA_PPOMER]");
}

void CDaoUzivDataPPomer::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("mesic", m_mesic);
    fx.Byte("poradi", m_poradi);
    fx.Long("hodnota", m_hodnota);
}
