/*
 * Binds one row of the ZSEST_SOCIAL work table to class members. The constructor sets the column
 * total and the recordset type, GetDefaultSQL names the table, and DoFieldExchange pairs each
 * column with its member.
 */
#include "db/recordsets/ZsestDaneRecordsets.h"

CDaoSestSocial::CDaoSestSocial(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Equals the 30 bindings in DoFieldExchange; a column added or dropped there changes this
    // number too.
    m_nFields = 30;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestSocial::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_SOCIAL]");
}

void CDaoSestSocial::DoFieldExchange(CDaoFieldExchange& fx)
{
    // The leading columns are bound here directly, as this class derives straight from
    // CDaoODBCRecordset and shares no key helper.
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Long("socsprava_id", m_socsprava_id);
    fx.Long("info_org", m_info_org);
    fx.Bool("ucast_poj", m_ucast_poj);
    fx.Short("ppom_stav", m_ppom_stav);
    fx.Byte("koef_poj", m_koef_poj);
    fx.Byte("druh_cinnosti", m_druh_cinnosti);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("rodne_cislo", m_rodne_cislo, 12);
    fx.Long("zap_prijem", m_zap_prijem);
    fx.Long("pojist_org", m_pojist_org);
    fx.Long("pojistne_zam", m_pojistne_zam);
    fx.Short("vyl_doby", m_vyl_doby);
    fx.Short("absence", m_absence);
    fx.Short("nemoc_dny", m_nemoc_dny);
    fx.Long("nemoc_kc", m_nemoc_kc);
    fx.Short("osetrovani_dny", m_osetrovani_dny);
    fx.Long("osetrovani_kc", m_osetrovani_kc);
    fx.Long("materstvi_kc", m_materstvi_kc);
    fx.Short("materstvi_n", m_materstvi_n);
    fx.Long("vyrovnani_kc", m_vyrovnani_kc);
    fx.Short("vyrovnani_n", m_vyrovnani_n);
    fx.Long("davka_e_kc", m_davka_e_kc);
    fx.Short("davka_e_kod", m_davka_e_kod);
    fx.Long("davka_f_kc", m_davka_f_kc);
    fx.Short("davka_f_kod", m_davka_f_kod);
}
