/*
 * Connects three accounting sources to typed members, one recordset class per source. Each
 * constructor hands the database to the base class and sets the column count and the default open
 * type. GetDefaultSQL then names the source, and DoFieldExchange pairs its columns with the
 * members. These parts have to change together: a column added to an exchange also needs a member
 * in the header and a higher m_nFields. Opening and moving through rows is left to
 * CDaoODBCRecordset.
 */
#include "db/recordsets/UcetniRecordsets.h"

CDaoUcetniOsnova::CDaoUcetniOsnova(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Equals the number of fx calls in DoFieldExchange, here 18. The MFC recordset convention
    // followed here expects the two to agree.
    m_nFields = 18;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUcetniOsnova::GetDefaultSQL() const
{
    // This is only the bracketed source name, not a SELECT; the columns are those listed in
    // DoFieldExchange.
    return QStringLiteral("[UCETNI_OSNOVA]");
}

void CDaoUcetniOsnova::DoFieldExchange(CDaoFieldExchange& fx)
{
    // The fx method follows the width of the member: Long for qint32, Short for qint16, Byte for
    // quint8. Retyping a member therefore means changing its call too.
    fx.Long("firma_id", m_firma_id);
    fx.Byte("druh_uctu", m_druh_uctu);
    // The last argument is a length that depends on the column: 15 for the ucet_ana group, 6 for
    // ucet_syn and 3 for ucet_skup.
    fx.Text("ucet_anal", m_ucet_anal, 15);
    fx.Short("ucet_infow", m_ucet_infow);
    fx.Long("ucet_kod", m_ucet_kod);
    fx.Text("ucet_skup", m_ucet_skup, 3);
    fx.Text("ucet_synt", m_ucet_synt, 6);
    // Bound as a memo, so unlike the Text columns it is given no length.
    fx.Memo("ucet_text", m_ucet_text);
    fx.Text("ucet_ana1", m_ucet_ana1, 15);
    fx.Text("ucet_ana2", m_ucet_ana2, 15);
    fx.Text("ucet_ana3", m_ucet_ana3, 15);
    fx.Byte("ucet_inf1", m_ucet_inf1);
    fx.Byte("ucet_inf2", m_ucet_inf2);
    fx.Byte("ucet_inf3", m_ucet_inf3);
    fx.Short("ucet_infor", m_ucet_infor);
    fx.Text("ucet_syn1", m_ucet_syn1, 6);
    fx.Text("ucet_syn2", m_ucet_syn2, 6);
    fx.Text("ucet_syn3", m_ucet_syn3, 6);
}

CDaoUcetniMedium::CDaoUcetniMedium(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 29;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUcetniMedium::GetDefaultSQL() const
{
    return QStringLiteral("[UCETNI_MEDIUM]");
}

void CDaoUcetniMedium::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("umedium_id", m_umedium_id);
    fx.Long("firma_id", m_firma_id);
    fx.Long("korekce_zdr", m_korekce_zdr);
    fx.Long("korekce_str", m_korekce_str);
    fx.Long("korekce_cin", m_korekce_cin);
    fx.Long("korekce_zak", m_korekce_zak);
    fx.Long("bezny_ucet_md", m_bezny_ucet_md);
    fx.Long("bezny_ucet_dal", m_bezny_ucet_dal);
    fx.Byte("doklad_cis1", m_doklad_cis1);
    fx.Byte("doklad_cis2", m_doklad_cis2);
    fx.Byte("doklad_cis3", m_doklad_cis3);
    fx.Text("doklad_txt1", m_doklad_txt1, 15);
    fx.Text("doklad_txt2", m_doklad_txt2, 15);
    fx.Text("doklad_txt3", m_doklad_txt3, 15);
    fx.Text("ucto_klicmd", m_ucto_klicmd, 255);
    fx.Text("ucto_klicdal", m_ucto_klicdal, 255);
    fx.Text("znam_plus", m_znam_plus, 255);
    fx.Text("znam_minus", m_znam_minus, 255);
    fx.Text("domaci_mena", m_domaci_mena, 255);
    fx.Text("doklad_druh", m_doklad_druh, 6);
    fx.Byte("soub_cis1", m_soub_cis1);
    fx.Byte("soub_cis2", m_soub_cis2);
    fx.Byte("soub_cis3", m_soub_cis3);
    // The three soub_txt columns are not uniform: the first has length 15, the other two 255,
    // whereas all three doklad_txt columns have 15.
    fx.Text("soub_txt1", m_soub_txt1, 15);
    fx.Text("soub_txt2", m_soub_txt2, 255);
    fx.Text("soub_txt3", m_soub_txt3, 255);
    fx.Long("info_medium", m_info_medium);
    fx.Long("spoj_ucet_dal", m_spoj_ucet_dal);
    fx.Long("spoj_ucet_md", m_spoj_ucet_md);
}

CDaoVyberUCMedia::CDaoVyberUCMedia(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // The 29 columns of CDaoUcetniMedium plus eight more, nazev to sestavy_id, make 37.
    m_nFields = 37;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberUCMedia::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERUCMEDIA]");
}

void CDaoVyberUCMedia::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("umedium_id", m_umedium_id);
    fx.Long("firma_id", m_firma_id);
    fx.Long("spoj_ucet_md", m_spoj_ucet_md);
    fx.Long("spoj_ucet_dal", m_spoj_ucet_dal);
    fx.Long("info_medium", m_info_medium);
    fx.Long("bezny_ucet_md", m_bezny_ucet_md);
    fx.Long("bezny_ucet_dal", m_bezny_ucet_dal);
    fx.Long("korekce_zdr", m_korekce_zdr);
    fx.Long("korekce_str", m_korekce_str);
    fx.Long("korekce_cin", m_korekce_cin);
    fx.Long("korekce_zak", m_korekce_zak);
    // Text columns are all bound with 255 here, even where CDaoUcetniMedium is narrower:
    // doklad_druh has 6 there. A length taken from this class is no guide to that table.
    fx.Text("doklad_druh", m_doklad_druh, 255);
    fx.Text("doklad_txt1", m_doklad_txt1, 255);
    fx.Text("doklad_txt2", m_doklad_txt2, 255);
    fx.Text("doklad_txt3", m_doklad_txt3, 255);
    fx.Text("ucto_klicmd", m_ucto_klicmd, 255);
    fx.Text("ucto_klicdal", m_ucto_klicdal, 255);
    fx.Text("znam_plus", m_znam_plus, 255);
    fx.Text("znam_minus", m_znam_minus, 255);
    fx.Text("domaci_mena", m_domaci_mena, 255);
    fx.Text("soub_txt1", m_soub_txt1, 255);
    fx.Text("soub_txt2", m_soub_txt2, 255);
    fx.Text("soub_txt3", m_soub_txt3, 255);
    fx.Text("nazev", m_nazev, 255);
    fx.Text("soubor", m_soubor, 255);
    fx.Text("exp_cesta", m_exp_cesta, 255);
    fx.Text("trideni", m_trideni, 255);
    fx.Short("kod_lst", m_kod_lst);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("sestavy_id", m_sestavy_id);
    fx.Byte("doklad_cis1", m_doklad_cis1);
    fx.Byte("doklad_cis2", m_doklad_cis2);
    fx.Byte("doklad_cis3", m_doklad_cis3);
    fx.Byte("soub_cis1", m_soub_cis1);
    fx.Byte("soub_cis2", m_soub_cis2);
    fx.Byte("soub_cis3", m_soub_cis3);
}
