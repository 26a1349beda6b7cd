/*
 * Supplies table names and column bindings for firms, users, organisations, addresses, bank
 * connections, units and cost objects. FIRMA, UZIVATEL and ORGANIZACE are served twice, by a full
 * recordset and by a narrow one that exchanges fewer columns. Both variants return the same table
 * name, so they differ in their members, m_nFields and DoFieldExchange. A column used by both must
 * be renamed in both. Rows of different tables are linked by values such as org_id or firma_id,
 * and no class here follows those links itself.
 */
#include "db/recordsets/FirmaRecordsets.h"

CDaoFirma::CDaoFirma(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Four general columns, seven rozp_ texts, then zap_obchrej, rozp_akce and sest_textoou: 4 + 7
    // + 3 = 14.
    m_nFields = 14;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoFirma::GetDefaultSQL() const
{
    // The brackets delimit an identifier in Access-style SQL. They are part of the returned text,
    // so code that builds a longer statement from it must not add its own.
    return QStringLiteral("[FIRMA]");
}

void CDaoFirma::DoFieldExchange(CDaoFieldExchange& fx)
{
    // Spelled ffirma_id in FIRMA and VYBERFIRMY, while the other tables in this file use firma_id.
    // The literal must keep the doubled letter to match the column.
    fx.Long("ffirma_id", m_ffirma_id);
    fx.Text("firnazev", m_firnazev, 255);
    fx.Long("verze", m_verze);
    fx.Short("cislo_prac", m_cislo_prac);
    fx.Text("rozp_kapitola", m_rozp_kapitola, 255);
    fx.Text("rozp_kompetent", m_rozp_kompetent, 255);
    fx.Text("rozp_paragraf", m_rozp_paragraf, 255);
    fx.Text("rozp_podpoloz", m_rozp_podpoloz, 255);
    fx.Text("rozp_polozka", m_rozp_polozka, 255);
    fx.Text("rozp_ucelzdroj", m_rozp_ucelzdroj, 255);
    fx.Text("rozp_zazpoloz", m_rozp_zazpoloz, 255);
    fx.Text("zap_obchrej", m_zap_obchrej, 255);
    fx.Text("rozp_akce", m_rozp_akce, 255);
    fx.Text("sest_textoou", m_sest_textoou, 255);
}

CDaoFirmaStav::CDaoFirmaStav(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Three of the fourteen FIRMA columns. Taking over the 14 from CDaoFirma would announce
    // columns that the exchange below does not pass.
    m_nFields = 3;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoFirmaStav::GetDefaultSQL() const
{
    return QStringLiteral("[FIRMA]");
}

void CDaoFirmaStav::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("ffirma_id", m_ffirma_id);
    fx.Text("firnazev", m_firnazev, 255);
    fx.Long("verze", m_verze);
}

CDaoVyberFirmy::CDaoVyberFirmy(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 7;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberFirmy::GetDefaultSQL() const
{
    // A source of its own that offers firm columns and organisation columns such as nazev and dic
    // in one row, which spares the caller a second lookup in ORGANIZACE.
    return QStringLiteral("[VYBERFIRMY]");
}

void CDaoVyberFirmy::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("ffirma_id", m_ffirma_id);
    fx.Text("firnazev", m_firnazev, 255);
    fx.Text("nazev", m_nazev, 255);
    fx.Text("dic", m_dic, 255);
    fx.Text("misto", m_misto, 255);
    fx.Long("org_id", m_org_id);
    fx.Text("ico_kod", m_ico_kod, 255);
}

CDaoUzivatel::CDaoUzivatel(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // 17 columns up to uziv_param_info plus eight suffixed uzivfunkce_ and uzivfuncfg_ columns
    // make 25.
    m_nFields = 25;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUzivatel::GetDefaultSQL() const
{
    return QStringLiteral("[UZIVATEL]");
}

void CDaoUzivatel::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uuzivatel_id", m_uuzivatel_id);
    fx.Text("uzivjmeno", m_uzivjmeno, 255);
    // A single byte under the bare name; the suffixed uzivfunkce_ columns further down are
    // separate 32-bit values.
    fx.Byte("uzivfunkce", m_uzivfunkce);
    fx.Text("uzivemail", m_uzivemail, 255);
    fx.Long("uzivsidlo", m_uzivsidlo);
    fx.Text("heslo", m_heslo, 255);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("prijmeni", m_prijmeni, 255);
    fx.Text("pjmeno", m_pjmeno, 255);
    fx.Byte("jazyk", m_jazyk);
    fx.Text("telefon", m_telefon, 255);
    fx.Text("tel_linka", m_tel_linka, 255);
    fx.Long("sestavy_id", m_sestavy_id);
    fx.Text("poznamka", m_poznamka, 255);
    fx.Text("uzivcertp", m_uzivcertp, 255);
    fx.Long("uziv_param_info", m_uziv_param_info);
    // Two groups, uzivfunkce_ and uzivfuncfg_, each have omez, edit, new and del. The calls are
    // not sorted by group: omez and edit of both come first, then new and del of both. The names
    // differ by a few letters and the types are equal, so a mixed-up pair compiles and swaps user
    // rights unnoticed.
    fx.Long("uzivfunkce_omez", m_uzivfunkce_omez);
    fx.Long("uzivfunkce_edit", m_uzivfunkce_edit);
    fx.Long("uzivfuncfg_omez", m_uzivfuncfg_omez);
    fx.Long("uzivfuncfg_edit", m_uzivfuncfg_edit);
    fx.Long("uzivfunkce_new", m_uzivfunkce_new);
    fx.Long("uzivfunkce_del", m_uzivfunkce_del);
    fx.Long("uzivfuncfg_new", m_uzivfuncfg_new);
    fx.Long("uzivfuncfg_del", m_uzivfuncfg_del);
}

CDaoUzivStart::CDaoUzivStart(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Seven UZIVATEL columns in a different order from CDaoUzivatel: heslo is second here and
    // seventh there. Column positions therefore cannot be carried over from one class to the
    // other.
    m_nFields = 7;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUzivStart::GetDefaultSQL() const
{
    return QStringLiteral("[UZIVATEL]");
}

void CDaoUzivStart::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Text("heslo", m_heslo, 255);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Byte("jazyk", m_jazyk);
    fx.Long("uuzivatel_id", m_uuzivatel_id);
    fx.Text("uzivjmeno", m_uzivjmeno, 255);
    fx.Byte("uzivfunkce", m_uzivfunkce);
}

CDaoOrganizace::CDaoOrganizace(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoOrganizace::GetDefaultSQL() const
{
    return QStringLiteral("[ORGANIZACE]");
}

void CDaoOrganizace::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("org_id", m_org_id);
    fx.Byte("druh", m_druh);
    fx.Long("info_org", m_info_org);
    fx.Text("nazev", m_nazev, 255);
    fx.Text("misto", m_misto, 255);
    fx.Text("zkratka", m_zkratka, 255);
    fx.Text("ico_kod", m_ico_kod, 255);
    fx.Text("ucetni_kod", m_ucetni_kod, 255);
    fx.Text("dic", m_dic, 255);
    fx.Short("stat_kod", m_stat_kod);
    fx.Short("okres_kod", m_okres_kod);
}

CDaoOrganizaceStart::CDaoOrganizaceStart(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Covers just the first three exchange calls of CDaoOrganizace. Code that needs the name or
    // the codes has to use the full class.
    m_nFields = 3;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoOrganizaceStart::GetDefaultSQL() const
{
    return QStringLiteral("[ORGANIZACE]");
}

void CDaoOrganizaceStart::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("org_id", m_org_id);
    fx.Byte("druh", m_druh);
}

CDaoAdresa::CDaoAdresa(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Set here and in CDaoBankSpoj but in no other constructor of this file. It is an inherited
    // setting, so keep it when the constructor is reworked.
    m_stejneVazby = true;
    m_nFields = 15;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoAdresa::GetDefaultSQL() const
{
    return QStringLiteral("[ADRESA]");
}

void CDaoAdresa::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("adresa_id", m_adresa_id);
    fx.Text("obec", m_obec, 255);
    fx.Text("cast_obce", m_cast_obce, 255);
    fx.Byte("cisdom_typ", m_cisdom_typ);
    fx.Short("cisdom_hod", m_cisdom_hod);
    fx.Text("ulice", m_ulice, 255);
    // The two parts of cisor travel separately, a 16-bit number and a text, so code that displays
    // them has to join cisor_hod and cisor_pis itself.
    fx.Short("cisor_hod", m_cisor_hod);
    fx.Text("cisor_pis", m_cisor_pis, 255);
    fx.Text("nazev_posty", m_nazev_posty, 255);
    fx.Long("org_id", m_org_id);
    // The only fx.Bool call in this file, paired with a real bool member and not with the quint8
    // used for other small values.
    fx.Bool("trv_adr_prac", m_trv_adr_prac);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("stat_kod", m_stat_kod);
    fx.Text("psc", m_psc, 255);
}

CDaoBankSpoj::CDaoBankSpoj(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Five text columns followed by five 32-bit ids give 10.
    m_nFields = 10;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoBankSpoj::GetDefaultSQL() const
{
    return QStringLiteral("[BANK_SPOJ]");
}

void CDaoBankSpoj::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Text("ucet", m_ucet, 255);
    fx.Text("ustav", m_ustav, 255);
    fx.Text("varsymb", m_varsymb, 255);
    fx.Text("konsymb", m_konsymb, 255);
    fx.Text("specsymb", m_specsymb, 255);
    fx.Long("bspoj_id", m_bspoj_id);
    fx.Long("firma_id", m_firma_id);
    fx.Long("org_id", m_org_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("banka_id", m_banka_id);
}

CDaoUtvar::CDaoUtvar(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // By type: 11 Long, 4 Text, 2 Date, 2 Short and 1 Byte, together 20.
    m_nFields = 20;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUtvar::GetDefaultSQL() const
{
    return QStringLiteral("[UTVAR]");
}

void CDaoUtvar::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Text("utvnazev", m_utvnazev, 255);
    fx.Text("poznamka", m_poznamka, 255);
    fx.Long("firma_id", m_firma_id);
    // The unit's own id has the doubled letter. The user id on the next row is spelled uzivatel_id
    // here but uuzivatel_id in UZIVATEL.
    fx.Long("uutvar_id", m_uutvar_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Text("ucetni_kod", m_ucetni_kod, 255);
    fx.Byte("vyuctgr", m_vyuctgr);
    // Four cost-object ids sit in separate columns, so a unit can carry one of each. Their names
    // and codes have to be fetched through CDaoStredCinnZak.
    fx.Long("zdroj_id", m_zdroj_id);
    fx.Long("stred_id", m_stred_id);
    fx.Long("cinn_id", m_cinn_id);
    fx.Long("zakaz_id", m_zakaz_id);
    fx.Short("zeme_cislo", m_zeme_cislo);
    fx.Long("omezproh_id", m_omezproh_id);
    fx.Long("referzp_id", m_referzp_id);
    fx.Long("personal_id", m_personal_id);
    fx.Long("prohlizet_id", m_prohlizet_id);
    fx.Date("platnost_od", m_platnost_od);
    fx.Date("platnost_do", m_platnost_do);
    fx.Text("stat_nuts", m_stat_nuts, 255);
    fx.Short("druh_zar", m_druh_zar);
}

CDaoDivizeStred::CDaoDivizeStred(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Two ids, four texts, two dates and one short: 2 + 4 + 2 + 1 = 9.
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoDivizeStred::GetDefaultSQL() const
{
    return QStringLiteral("[DIVIZE_STRED]");
}

void CDaoDivizeStred::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("ddivize_id", m_ddivize_id);
    fx.Text("diviznazev", m_diviznazev, 255);
    fx.Text("ucetni_kod", m_ucetni_kod, 255);
    fx.Text("stat_nuts", m_stat_nuts, 255);
    fx.Short("druh_zar", m_druh_zar);
    fx.Date("platnost_od", m_platnost_od);
    fx.Date("platnost_do", m_platnost_do);
    fx.Text("poznamka", m_poznamka, 255);
}

CDaoStredCinnZak::CDaoStredCinnZak(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 13;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoStredCinnZak::GetDefaultSQL() const
{
    return QStringLiteral("[STRED_CINZAK]");
}

void CDaoStredCinnZak::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("strcinzak_id", m_strcinzak_id);
    // druh and druh_zar are different columns of different width, a byte and a short, so neither
    // can stand in for the other.
    fx.Byte("druh", m_druh);
    fx.Short("druh_zar", m_druh_zar);
    // Refers to the division that DIVIZE_STRED keeps under the spelling ddivize_id; both sides are
    // 32-bit.
    fx.Long("divize_id", m_divize_id);
    fx.Text("nazev", m_nazev, 255);
    fx.Text("ucetni_kod", m_ucetni_kod, 255);
    fx.Text("stat_nuts", m_stat_nuts, 255);
    fx.Date("platnost_od", m_platnost_od);
    fx.Date("platnost_do", m_platnost_do);
    // bezny_dal comes before bezny_md. Both are 32-bit, so the compiler would not notice a swap.
    fx.Long("bezny_dal", m_bezny_dal);
    fx.Long("bezny_md", m_bezny_md);
    fx.Text("poznamka", m_poznamka, 255);
}
