/*
 * Binds the tables and queries for payment settings, media, their filters and their details to
 * recordset classes. All the classes work alike: the constructor sets the number of bound columns
 * and the dynaset type, GetDefaultSQL names the source in brackets, and DoFieldExchange ties each
 * column to a member by name. The count and the exchange calls are separate, so a column added or
 * removed must be changed in both places. Several classes share columns, and those need the same
 * type and width wherever values pass from one to another.
 */
#include "db/recordsets/MediaRecordsets.h"

// As in MFC, m_nFields has to equal the number of exchange calls, here 12; the compiler does not
// check it.
CDaoPlatbyKonfig::CDaoPlatbyKonfig(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPlatbyKonfig::GetDefaultSQL() const
{
    return QStringLiteral("[PLATBY_KONFIG]");
}

// The exchange type must suit both the column and the member: Byte holds 0 to 255, Short 16 bits
// and Long 32 bits. Here platba_zpusob is a Byte, while platba_kod, platba_priorita and splat_dny
// are Shorts.
void CDaoPlatbyKonfig::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("platba_kod", m_platba_kod);
    fx.Byte("platba_zpusob", m_platba_zpusob);
    fx.Short("splat_dny", m_splat_dny);
    fx.Long("org_id", m_org_id);
    fx.Long("adresa_id", m_adresa_id);
    fx.Long("bspoj_id", m_bspoj_id);
    fx.Short("platba_priorita", m_platba_priorita);
    fx.Long("ucetni_zdr", m_ucetni_zdr);
    fx.Long("ucetni_str", m_ucetni_str);
    fx.Long("ucetni_cin", m_ucetni_cin);
    fx.Long("ucetni_zak", m_ucetni_zak);
}

// One field more than CDaoPlatbyKonfig, for utvar_id.
CDaoPlatbyUtvary::CDaoPlatbyUtvary(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 13;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPlatbyUtvary::GetDefaultSQL() const
{
    return QStringLiteral("[PLATBY_UTVARY]");
}

// Apart from utvar_id these are the columns of PLATBY_KONFIG with the same types, so a setting can
// be carried from one to the other member by member. The order differs: platba_priorita comes
// before splat_dny here. Match the columns by name, not by position.
void CDaoPlatbyUtvary::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("utvar_id", m_utvar_id);
    fx.Short("platba_kod", m_platba_kod);
    fx.Byte("platba_zpusob", m_platba_zpusob);
    fx.Short("platba_priorita", m_platba_priorita);
    fx.Short("splat_dny", m_splat_dny);
    fx.Long("org_id", m_org_id);
    fx.Long("adresa_id", m_adresa_id);
    fx.Long("bspoj_id", m_bspoj_id);
    fx.Long("ucetni_zdr", m_ucetni_zdr);
    fx.Long("ucetni_str", m_ucetni_str);
    fx.Long("ucetni_cin", m_ucetni_cin);
    fx.Long("ucetni_zak", m_ucetni_zak);
}

// The 25 columns bound here all appear again in CDaoVyberPLMedia, so a change to one of them
// concerns that class too.
CDaoPlatebniMedium::CDaoPlatebniMedium(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 25;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPlatebniMedium::GetDefaultSQL() const
{
    return QStringLiteral("[PLATEBNI_MEDIUM]");
}

// The last argument of a Text call is the greatest length of the column: 5 for cislo_pobocky, 3
// for mena, 15 for the pol_txt and soub_txt texts. The widths for the same names elsewhere can
// differ; cislo_pobocky is 10 wide in FILTR_MEDIA and 255 in FILTR_PMEDIA.
void CDaoPlatebniMedium::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("banka_id", m_banka_id);
    fx.Text("cislo_pobocky", m_cislo_pobocky, 5);
    fx.Short("datum_predani", m_datum_predani);
    fx.Long("firma_id", m_firma_id);
    fx.Long("info_medium", m_info_medium);
    fx.Text("mena", m_mena, 3);
    fx.Text("nazev_klienta", m_nazev_klienta, 25);
    fx.Long("pmedium_id", m_pmedium_id);
    fx.Byte("pol_cis1", m_pol_cis1);
    fx.Byte("pol_cis2", m_pol_cis2);
    fx.Byte("pol_cis3", m_pol_cis3);
    fx.Text("pol_txt1", m_pol_txt1, 15);
    fx.Text("pol_txt2", m_pol_txt2, 15);
    fx.Text("pol_txt3", m_pol_txt3, 15);
    fx.Text("prideleny_kod", m_prideleny_kod, 10);
    fx.Byte("soub_cis1", m_soub_cis1);
    fx.Byte("soub_cis2", m_soub_cis2);
    fx.Byte("soub_cis3", m_soub_cis3);
    fx.Text("soub_txt1", m_soub_txt1, 15);
    fx.Text("soub_txt2", m_soub_txt2, 15);
    fx.Text("soub_txt3", m_soub_txt3, 15);
    fx.Short("soubor_next", m_soubor_next);
    fx.Short("soubor_start", m_soubor_start);
    fx.Short("soubor_stop", m_soubor_stop);
    fx.Text("ustav", m_ustav, 255);
}

// All 36 columns counted here are bound by CDaoVyberSBMedia as well; keep the two in step.
CDaoSberneMedium::CDaoSberneMedium(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 36;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSberneMedium::GetDefaultSQL() const
{
    return QStringLiteral("[SBERNE_MEDIUM]");
}

// Some names shared with PLATEBNI_MEDIUM have another size here. The members soubor_start,
// soubor_stop and soubor_next are Bytes, not Shorts, so a value of 300 fits there but not here,
// and the soub_txt texts are 255 wide instead of 15. Code that handles both kinds of medium has to
// allow for the narrower side.
void CDaoSberneMedium::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("bezny_bkspoj_id", m_bezny_bkspoj_id);
    fx.Text("cislo_klienta", m_cislo_klienta, 10);
    fx.Short("datum_predani", m_datum_predani);
    fx.Short("datum_splatnosti", m_datum_splatnosti);
    fx.Short("datum_transakce", m_datum_transakce);
    fx.Short("datum_prevodu", m_datum_prevodu);
    fx.Text("nazev_klienta", m_nazev_klienta, 25);
    fx.Text("par_kod_obr11", m_par_kod_obr11, 255);
    fx.Text("par_kod_obr32", m_par_kod_obr32, 255);
    fx.Long("smedium_id", m_smedium_id);
    // These three end at 255; a counter raised past that would wrap to 0 in an 8-bit member.
    fx.Byte("soubor_next", m_soubor_next);
    fx.Byte("soubor_start", m_soubor_start);
    fx.Byte("soubor_stop", m_soubor_stop);
    fx.Byte("soub_cis1", m_soub_cis1);
    fx.Byte("soub_cis2", m_soub_cis2);
    fx.Byte("soub_cis3", m_soub_cis3);
    fx.Text("soub_txt1", m_soub_txt1, 255);
    fx.Text("soub_txt2", m_soub_txt2, 255);
    fx.Text("soub_txt3", m_soub_txt3, 255);
    fx.Text("telefon", m_telefon, 255);
    fx.Long("crc", m_crc);
    fx.Long("info_medium", m_info_medium);
    fx.Long("cpopl_bkspoj_id", m_cpopl_bkspoj_id);
    fx.Long("debet_bkspoj_id", m_debet_bkspoj_id);
    fx.Long("dpopl_bkspoj_id", m_dpopl_bkspoj_id);
    fx.Short("prior_prevodu", m_prior_prevodu);
    fx.Long("prijem_id", m_prijem_id);
    fx.Long("ucet_dal", m_ucet_dal);
    fx.Long("ucet_md", m_ucet_md);
    fx.Long("ucetni_zdr", m_ucetni_zdr);
    fx.Long("ucetni_str", m_ucetni_str);
    fx.Long("ucetni_cin", m_ucetni_cin);
    fx.Long("ucetni_zak", m_ucetni_zak);
    fx.Short("datum_popprev", m_datum_popprev);
    fx.Short("prior_popprev", m_prior_popprev);
}

CDaoFiltrMedia::CDaoFiltrMedia(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 18;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoFiltrMedia::GetDefaultSQL() const
{
    return QStringLiteral("[FILTR_MEDIA]");
}

// Linked to a medium by smedium_id. The symbols are limited to 10 characters and popis to 20,
// while the same names in FILTR_PMEDIA allow 255, so a text taken over from there may be too long.
// The filtr_ columns at the end and the two sloz_ columns have no counterpart in that table.
void CDaoFiltrMedia::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("filtr_id", m_filtr_id);
    fx.Long("smedium_id", m_smedium_id);
    fx.Text("cislo_uctu", m_cislo_uctu, 255);
    fx.Text("varsymb", m_varsymb, 10);
    fx.Text("konsymb", m_konsymb, 10);
    fx.Text("specsymb", m_specsymb, 10);
    fx.Text("popis", m_popis, 20);
    fx.Text("cislo_pobocky", m_cislo_pobocky, 10);
    fx.Long("zpusob", m_zpusob);
    fx.Text("sloz_ukod", m_sloz_ukod, 10);
    fx.Long("sloz_pkod", m_sloz_pkod);
    fx.Long("filtr_utvar", m_filtr_utvar);
    fx.Long("filtr_zdr", m_filtr_zdr);
    fx.Long("filtr_divize", m_filtr_divize);
    fx.Long("filtr_str", m_filtr_str);
    fx.Long("filtr_cin", m_filtr_cin);
    fx.Long("filtr_zak", m_filtr_zak);
}

// Nine of the ten columns share their names with FILTR_MEDIA; the tenth is pmedium_id, which takes
// the place of smedium_id.
CDaoFiltrPMedia::CDaoFiltrPMedia(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 10;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoFiltrPMedia::GetDefaultSQL() const
{
    return QStringLiteral("[FILTR_PMEDIA]");
}

// All six text columns are 255 wide, so these bindings do not hold a symbol to the 10 characters
// that CDaoFiltrMedia and the import's bank columns allow.
void CDaoFiltrPMedia::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("filtr_id", m_filtr_id);
    fx.Long("pmedium_id", m_pmedium_id);
    fx.Long("zpusob", m_zpusob);
    fx.Text("cislo_uctu", m_cislo_uctu, 255);
    fx.Text("varsymb", m_varsymb, 255);
    fx.Text("konsymb", m_konsymb, 255);
    fx.Text("specsymb", m_specsymb, 255);
    fx.Text("popis", m_popis, 255);
    fx.Text("cislo_pobocky", m_cislo_pobocky, 255);
}

// The count includes three separate medium numbers, pmedium_id, smedium_id and umedium_id, which
// sit side by side in each row.
CDaoDetailMedia::CDaoDetailMedia(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 14;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoDetailMedia::GetDefaultSQL() const
{
    return QStringLiteral("[DETAIL_MEDIA]");
}

// A row has room for all three kinds of medium number, so code that looks for the details of one
// medium must pick the column that fits its kind; the same number in another column means a
// different medium. The columns skupina, poradi and format_typ are Bytes and end at 255, while the
// two widths sirka_exp and sirka_op are Shorts.
void CDaoDetailMedia::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("detail_id", m_detail_id);
    fx.Long("pmedium_id", m_pmedium_id);
    fx.Long("smedium_id", m_smedium_id);
    fx.Long("umedium_id", m_umedium_id);
    fx.Byte("skupina", m_skupina);
    fx.Byte("poradi", m_poradi);
    fx.Long("navesti", m_navesti);
    fx.Short("info", m_info);
    fx.Short("sirka_exp", m_sirka_exp);
    fx.Short("sirka_op", m_sirka_op);
    fx.Byte("format_typ", m_format_typ);
    fx.Text("format_str", m_format_str, 255);
    fx.Text("nadpis", m_nadpis, 255);
}

// 33 is the 25 columns of CDaoPlatebniMedium plus eight more: nazev, soubor, exp_cesta,
// uzivatel_id, trideni, kod_data, kod_lst and sestavy_id.
CDaoVyberPLMedia::CDaoVyberPLMedia(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 33;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberPLMedia::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERPLMEDIA]");
}

// Columns shared with PLATEBNI_MEDIUM keep the type and width they have there, for example Short
// for soubor_next and 15 for soub_txt1. The numbered groups are not bound together: pol_cis1
// stands in the middle, pol_cis2 and pol_cis3 near the end. Check the whole list before adding a
// column that seems to be absent, as a second binding would also upset the count.
void CDaoVyberPLMedia::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pmedium_id", m_pmedium_id);
    fx.Long("info_medium", m_info_medium);
    fx.Long("banka_id", m_banka_id);
    fx.Text("ustav", m_ustav, 255);
    fx.Text("cislo_pobocky", m_cislo_pobocky, 5);
    fx.Text("nazev_klienta", m_nazev_klienta, 25);
    fx.Text("prideleny_kod", m_prideleny_kod, 10);
    fx.Short("soubor_start", m_soubor_start);
    fx.Short("soubor_stop", m_soubor_stop);
    fx.Short("soubor_next", m_soubor_next);
    fx.Short("datum_predani", m_datum_predani);
    fx.Byte("pol_cis1", m_pol_cis1);
    fx.Text("pol_txt1", m_pol_txt1, 15);
    fx.Text("pol_txt2", m_pol_txt2, 15);
    fx.Text("pol_txt3", m_pol_txt3, 15);
    fx.Text("soub_txt1", m_soub_txt1, 15);
    fx.Text("soub_txt2", m_soub_txt2, 15);
    fx.Text("soub_txt3", m_soub_txt3, 15);
    fx.Text("mena", m_mena, 3);
    fx.Text("nazev", m_nazev, 255);
    fx.Text("soubor", m_soubor, 255);
    fx.Text("exp_cesta", m_exp_cesta, 255);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Text("trideni", m_trideni, 255);
    fx.Short("kod_data", m_kod_data);
    fx.Short("kod_lst", m_kod_lst);
    fx.Long("sestavy_id", m_sestavy_id);
    fx.Byte("pol_cis2", m_pol_cis2);
    fx.Byte("pol_cis3", m_pol_cis3);
    fx.Byte("soub_cis1", m_soub_cis1);
    fx.Byte("soub_cis2", m_soub_cis2);
    fx.Byte("soub_cis3", m_soub_cis3);
}

// 44 is the 36 columns of CDaoSberneMedium plus the same eight extra names that CDaoVyberPLMedia
// adds to its own table.
CDaoVyberSBMedia::CDaoVyberSBMedia(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 44;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberSBMedia::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERSBMEDIA]");
}

// The shared columns follow SBERNE_MEDIUM, not VYBERPLMEDIA: soubor_next, soubor_start and
// soubor_stop are Bytes and the soub_txt texts are 255 wide. The eight extra columns have the same
// types and widths in both selections, so code that reads only those can treat the two alike.
void CDaoVyberSBMedia::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("bezny_bkspoj_id", m_bezny_bkspoj_id);
    fx.Text("cislo_klienta", m_cislo_klienta, 10);
    fx.Long("cpopl_bkspoj_id", m_cpopl_bkspoj_id);
    fx.Long("crc", m_crc);
    fx.Short("datum_popprev", m_datum_popprev);
    fx.Short("datum_predani", m_datum_predani);
    fx.Short("datum_prevodu", m_datum_prevodu);
    fx.Short("datum_splatnosti", m_datum_splatnosti);
    fx.Short("datum_transakce", m_datum_transakce);
    fx.Long("debet_bkspoj_id", m_debet_bkspoj_id);
    fx.Long("dpopl_bkspoj_id", m_dpopl_bkspoj_id);
    fx.Text("exp_cesta", m_exp_cesta, 255);
    fx.Long("firma_id", m_firma_id);
    fx.Long("info_medium", m_info_medium);
    fx.Text("trideni", m_trideni, 255);
    fx.Short("kod_data", m_kod_data);
    fx.Short("kod_lst", m_kod_lst);
    fx.Text("nazev", m_nazev, 255);
    fx.Text("nazev_klienta", m_nazev_klienta, 25);
    fx.Text("par_kod_obr11", m_par_kod_obr11, 255);
    fx.Text("par_kod_obr32", m_par_kod_obr32, 255);
    fx.Long("prijem_id", m_prijem_id);
    fx.Short("prior_popprev", m_prior_popprev);
    fx.Short("prior_prevodu", m_prior_prevodu);
    fx.Long("sestavy_id", m_sestavy_id);
    fx.Long("smedium_id", m_smedium_id);
    fx.Text("soubor", m_soubor, 255);
    fx.Byte("soubor_next", m_soubor_next);
    fx.Byte("soubor_start", m_soubor_start);
    fx.Byte("soubor_stop", m_soubor_stop);
    fx.Byte("soub_cis1", m_soub_cis1);
    fx.Byte("soub_cis2", m_soub_cis2);
    fx.Byte("soub_cis3", m_soub_cis3);
    fx.Text("soub_txt1", m_soub_txt1, 255);
    fx.Text("soub_txt2", m_soub_txt2, 255);
    fx.Text("soub_txt3", m_soub_txt3, 255);
    fx.Text("telefon", m_telefon, 255);
    fx.Long("ucet_dal", m_ucet_dal);
    fx.Long("ucet_md", m_ucet_md);
    fx.Long("ucetni_zdr", m_ucetni_zdr);
    fx.Long("ucetni_str", m_ucetni_str);
    fx.Long("ucetni_cin", m_ucetni_cin);
    fx.Long("ucetni_zak", m_ucetni_zak);
    fx.Long("uzivatel_id", m_uzivatel_id);
}
