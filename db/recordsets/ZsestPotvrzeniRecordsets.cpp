#include "db/recordsets/ZsestPotvrzeniRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestP313Pohl::CDaoSestP313Pohl(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 16;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestP313Pohl::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POT313_POHL]");
}

void CDaoSestP313Pohl::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("tabulka", m_tabulka);
    fx.Text("poradi", m_poradi, 255);
    fx.Text("druh", m_druh, 255);
    fx.Long("bezne_mesicni", m_bezne_mesicni);
    fx.Long("dluzne", m_dluzne);
    fx.Long("srazeno", m_srazeno);
    fx.Text("ve_prospech", m_ve_prospech, 255);
    fx.Long("celkem", m_celkem);
    fx.Long("splatka", m_splatka);
    fx.Long("splaceno", m_splaceno);
    fx.Text("rozhodnuti", m_rozhodnuti, 255);
}

CDaoSestP313Nesch::CDaoSestP313Nesch(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestP313Nesch::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POT313_NESCH]");
}

void CDaoSestP313Nesch::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Date("nesch_od", m_nesch_od);
    fx.Date("nesch_do", m_nesch_do);
    fx.Short("pocet_dnu", m_pocet_dnu);
    fx.Text("druh", m_druh, 255);
}

CDaoSestP313Vedl::CDaoSestP313Vedl(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 11;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestP313Vedl::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POT313_VEDL]");
}

void CDaoSestP313Vedl::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Text("zdrav_poj", m_zdrav_poj, 255);
    fx.Short("pomer", m_pomer);
    fx.Byte("ukonceni", m_ukonceni);
    fx.Text("zamestnani", m_zamestnani, 255);
    fx.Text("kvalifikace", m_kvalifikace, 255);
    fx.Text("vzdelani", m_vzdelani, 255);
}

CDaoSestPotvHlav::CDaoSestPotvHlav(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 15;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotvHlav::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POTVRZ_HLAV]");
}

void CDaoSestPotvHlav::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Text("cislo_prukaz", m_cislo_prukaz, 255);
    fx.Text("vtrideni", m_vtrideni, 255);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("rodne_cislo", m_rodne_cislo, 12);
    fx.Text("nazev_utvaru", m_nazev_utvaru, 255);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Text("adresa_cast1", m_adresa_cast1, 80);
    fx.Text("adresa_cast2", m_adresa_cast2, 80);
    fx.Date("zamest_od", m_zamest_od);
    fx.Date("zamest_do", m_zamest_do);
}

CDaoSestPotOsr111::CDaoSestPotOsr111(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 25;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotOsr111::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POTVVRZ_OSR111]");
}

void CDaoSestPotOsr111::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("ppomer_id", m_ppomer_id);
    fx.Short("mesic", m_mesic);
    fx.Long("pocdnu_odpr2", m_pocdnu_odpr2);
    fx.Long("pocdnu_neo3n", m_pocdnu_neo3n);
    fx.Long("pocdnu_neo3d", m_pocdnu_neo3d);
    fx.Long("pocdnu_neo3a", m_pocdnu_neo3a);
    fx.Long("pocdnu_neo3z", m_pocdnu_neo3z);
    fx.Long("pochod_pres4", m_pochod_pres4);
    fx.Long("hrmzda_zakl5", m_hrmzda_zakl5);
    fx.Long("hrmzda_prip6", m_hrmzda_prip6);
    fx.Long("hrmzda_osts7", m_hrmzda_osts7);
    fx.Long("hrnahr_mzdy8", m_hrnahr_mzdy8);
    fx.Long("odmena_ppoh9", m_odmena_ppoh9);
    fx.Long("davnem_poj11", m_davnem_poj11);
    fx.Long("dan_zaloha12", m_dan_zaloha12);
    fx.Long("poj_socpoj13", m_poj_socpoj13);
    fx.Long("poj_zdrpoj14", m_poj_zdrpoj14);
    fx.Long("prum_cistm16", m_prum_cistm16);
    fx.Long("sloz_delsi17", m_sloz_delsi17);
    fx.Long("cest_nahrd18", m_cest_nahrd18);
    fx.Long("ostatni_pl19", m_ostatni_pl19);
    fx.Long("ostatni_sr20", m_ostatni_sr20);
}

CDaoSestPotVpt::CDaoSestPotVpt(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 14;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotVpt::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POT_VPT]");
}

void CDaoSestPotVpt::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("cislo_socpoj", m_cislo_socpoj, 50);
    fx.Date("dat_zacatek_nesch", m_dat_zacatek_nesch);
    fx.Date("dat_zamest_zac", m_dat_zamest_zac);
    fx.Date("dat_zamest_kon", m_dat_zamest_kon);
    fx.Byte("kod_zamest_cinn", m_kod_zamest_cinn);
    fx.Short("kod_neprit", m_kod_neprit);
    fx.Text("cis_rozhod", m_cis_rozhod, 255);
    fx.Text("trideni", m_trideni, 255);
}

CDaoSestPotVptRozhObd::CDaoSestPotVptRozhObd(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
    m_nFields = 11;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotVptRozhObd::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POT_VPT_ROZHOBD]");
}

void CDaoSestPotVptRozhObd::DoFieldExchange(CDaoFieldExchange& fx)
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

CDaoSestPotvDavSSP::CDaoSestPotvDavSSP(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 19;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotvDavSSP::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POTVDAV_SSP]");
}

void CDaoSestPotvDavSSP::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("kod_lst", m_kod_lst);
    fx.Text("jmeno", m_jmeno, 255);
    fx.Text("prijmeni", m_prijmeni, 255);
    fx.Text("rod_prijm", m_rod_prijm, 255);
    fx.Text("titul", m_titul, 50);
    fx.Text("rodne_cislo", m_rodne_cislo, 12);
    fx.Date("dateOd", m_dateOd);
    fx.Date("dateDo", m_dateDo);
    fx.Byte("ctvrtleti", m_ctvrtleti);
    fx.Long("zdanit_prij_zavcin", m_zdanit_prij_zavcin);
    fx.Long("prij_uziv_vozidla", m_prij_uziv_vozidla);
    fx.Long("nahrada_mzdy", m_nahrada_mzdy);
    fx.Long("prij_pracnesch", m_prij_pracnesch);
    fx.Long("davky_nempoj", m_davky_nempoj);
    fx.Long("odpocet_soczab", m_odpocet_soczab);
    fx.Long("odpocet_dane_zprijmu", m_odpocet_dane_zprijmu);
}

CDaoSestPotvZP::CDaoSestPotvZP(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotvZP::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POTVRZ_ZP]");
}

void CDaoSestPotvZP::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("pomer_pg", m_pomer_pg);
    fx.Text("vtrideni", m_vtrideni, 255);
    fx.Text("zdravA_kod", m_zdravA_kod, 255);
    fx.Long("zdravA_zak", m_zdravA_zak);
    fx.Long("zdravA_poj", m_zdravA_poj);
    fx.Text("zdravB_kod", m_zdravB_kod, 255);
    fx.Long("zdravB_zak", m_zdravB_zak);
    fx.Long("zdravB_poj", m_zdravB_poj);
}

CDaoSestPotvSP::CDaoSestPotvSP(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotvSP::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POTVRZ_SP]");
}

void CDaoSestPotvSP::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("pomer_pg", m_pomer_pg);
    fx.Text("vtrideni", m_vtrideni, 255);
    fx.Text("soc_kod", m_soc_kod, 255);
    fx.Long("soc_zak", m_soc_zak);
    fx.Long("soc_poj", m_soc_poj);
}

CDaoSestPPomerPrax::CDaoSestPPomerPrax(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPPomerPrax::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_PPOMER_PRAXE]");
}

void CDaoSestPPomerPrax::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Short("poradi", m_poradi);
    fx.Date("praxe_zac", m_praxe_zac);
    fx.Date("praxe_kon", m_praxe_kon);
    fx.Short("kraceni_kod", m_kraceni_kod);
    fx.Short("delka_dny", m_delka_dny);
    fx.Byte("kratit_vzdel", m_kratit_vzdel);
    fx.Text("trideni", m_trideni, 255);
}

CDaoSestPrijmySSP::CDaoSestPrijmySSP(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 15;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPrijmySSP::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_PRIJEM_SSP]");
}

void CDaoSestPrijmySSP::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("kod_lst", m_kod_lst);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("rok", m_rok);
    fx.Byte("ctvrtleti", m_ctvrtleti);
    fx.Long("prijem_hrmes", m_prijem_hrmes);
    fx.Long("prijem_dalsi", m_prijem_dalsi);
    fx.Long("prijem_cistmes", m_prijem_cistmes);
    fx.Long("dnp_pohyblive", m_dnp_pohyblive);
    fx.Long("nahrzp", m_nahrzp);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("texty", m_texty, 255);
    fx.Text("utvar_nazev", m_utvar_nazev, 255);
    fx.Text("pomer_text", m_pomer_text, 50);
}
