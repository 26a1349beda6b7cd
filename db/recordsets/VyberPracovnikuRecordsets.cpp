/*
 * Reads employee rows from two monthly sources into typed members. Both classes open as snapshots
 * by default and follow the same pattern: the constructor sets counts and null dates,
 * GetDefaultSQL names the source and DoFieldExchange binds the columns. The wider class can also
 * build a display name from the row it holds. The narrower one can limit itself to a month, which
 * has to be set before opening because it works through the filter.
 */
#include "db/recordsets/VyberPracovnikuRecordsets.h"

#include "common/CeleJmeno.h"

CDaoVyberPracovniky::CDaoVyberPracovniky(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Must stay equal to the number of fx calls in DoFieldExchange; a new column needs both
    // changed.
    m_nFields = 58;
    // The dates are set to null explicitly, so that before a row is read they count as missing and
    // not as some calendar date.
    m_datum_narozeni.SetStatus(COleDateTime::null);
    m_prackon.SetStatus(COleDateTime::null);
    m_praczac.SetStatus(COleDateTime::null);
    // A DAO snapshot is a fixed copy of the rows: changes made after opening show up only after a
    // requery, and the rows cannot be edited.
    m_nDefaultType = dbOpenSnapshot;
}

QString CDaoVyberPracovniky::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERPRACOVNIKY]");
}

void CDaoVyberPracovniky::DoFieldExchange(CDaoFieldExchange& fx)
{
    // The doubled first letter, also in ppracovnik_id, uutvar_id and uuzivatel_id, belongs to the
    // column name. Correcting the spelling would break the binding.
    fx.Long("ffirma_id", m_ffirma_id);
    fx.Text("firnazev", m_firnazev, 255);
    fx.Long("ppracovnik_id", m_ppracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Byte("mesic", m_mesic);
    fx.Byte("logicky_zrusen", m_logicky_zrusen);
    fx.Short("prac_neuplny", m_prac_neuplny);
    fx.Short("vyuct_cast", m_vyuct_cast);
    fx.Long("cislo_zdroj", m_cislo_zdroj);
    fx.Long("cislo_stred", m_cislo_stred);
    fx.Long("cislo_cinnost", m_cislo_cinnost);
    fx.Long("cislo_zakazka", m_cislo_zakazka);
    fx.Long("uutvar_id", m_uutvar_id);
    fx.Text("utvnazev", m_utvnazev, 255);
    fx.Short("zeme_cislo", m_zeme_cislo);
    fx.Byte("vyuctgr", m_vyuctgr);
    fx.Long("utpres_id", m_utpres_id);
    fx.Text("uprnazev", m_uprnazev, 255);
    fx.Long("uuzivatel_id", m_uuzivatel_id);
    fx.Text("uzivjmeno", m_uzivjmeno, 255);
    fx.Long("personal_id", m_personal_id);
    fx.Long("prohlizet_id", m_prohlizet_id);
    fx.Long("omezproh_id", m_omezproh_id);
    fx.Long("referzp_id", m_referzp_id);
    fx.Long("uziv_pres", m_uziv_pres);
    fx.Long("pers_pres", m_pers_pres);
    fx.Long("proh_pres", m_proh_pres);
    fx.Long("omez_pres", m_omez_pres);
    fx.Long("refz_pres", m_refz_pres);
    fx.Long("utvar_zdroj", m_utvar_zdroj);
    fx.Long("utvar_stred", m_utvar_stred);
    fx.Long("utvar_cinn", m_utvar_cinn);
    fx.Long("utvar_zakaz", m_utvar_zakaz);
    fx.Long("upres_zdroj", m_upres_zdroj);
    fx.Long("upres_stred", m_upres_stred);
    fx.Long("upres_cinn", m_upres_cinn);
    fx.Long("upres_zakaz", m_upres_zakaz);
    fx.Text("osobni_cislo", m_osobni_cislo, 255);
    fx.Text("ppomer_cislo", m_ppomer_cislo, 255);
    fx.Text("pompopis", m_pompopis, 255);
    fx.Text("prijmeni", m_prijmeni, 255);
    fx.Text("jmeno", m_jmeno, 255);
    fx.Text("titul_pred", m_titul_pred, 255);
    fx.Text("titul_za", m_titul_za, 255);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Text("rodne_cislo", m_rodne_cislo, 255);
    fx.Byte("nema_rodcis", m_nema_rodcis);
    fx.Byte("pohlavi", m_pohlavi);
    fx.Date("prackon", m_prackon);
    fx.Date("praczac", m_praczac);
    fx.Byte("druh", m_druh);
    fx.Byte("druh07", m_druh07);
    fx.Text("funkce", m_funkce, 255);
    fx.Long("kzam", m_kzam);
    fx.Short("praxe_dnu", m_praxe_dnu);
    fx.Byte("praxe_roku", m_praxe_roku);
    fx.Long("platova_trida", m_platova_trida);
    fx.Byte("platovy_stupen", m_platovy_stupen);
}

CDaoKrokujAllPrac::CDaoKrokujAllPrac(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // All but two of these 20 columns also occur in CDaoVyberPracovniky; uzivatel_id and
    // pocitane_obdobi do not.
    m_nFields = 20;
    m_datum_narozeni.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenSnapshot;
}

QString CDaoKrokujAllPrac::GetDefaultSQL() const
{
    return QStringLiteral("[KROKUJPRACOVNIKY]");
}

void CDaoKrokujAllPrac::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("ffirma_id", m_ffirma_id);
    fx.Text("firnazev", m_firnazev, 255);
    fx.Long("ppracovnik_id", m_ppracovnik_id);
    fx.Text("rodne_cislo", m_rodne_cislo, 255);
    fx.Text("osobni_cislo", m_osobni_cislo, 255);
    fx.Text("prijmeni", m_prijmeni, 255);
    fx.Text("jmeno", m_jmeno, 255);
    fx.Text("titul_pred", m_titul_pred, 255);
    fx.Text("titul_za", m_titul_za, 255);
    fx.Byte("logicky_zrusen", m_logicky_zrusen);
    fx.Long("uutvar_id", m_uutvar_id);
    fx.Text("utvnazev", m_utvnazev, 255);
    fx.Byte("mesic", m_mesic);
    fx.Byte("vyuctgr", m_vyuctgr);
    fx.Short("zeme_cislo", m_zeme_cislo);
    // Spelled with a single u here, unlike uuzivatel_id in CDaoVyberPracovniky, so code cannot be
    // moved between the classes unchanged.
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Short("pocitane_obdobi", m_pocitane_obdobi);
    fx.Short("prac_neuplny", m_prac_neuplny);
    fx.Short("vyuct_cast", m_vyuct_cast);
}

QString CDaoVyberPracovniky::GetCeleJmeno() const
{
    // Computed anew from the members at each call, so it follows the current row. The surname goes
    // first and the given name second; all four arguments are strings, so a swap would compile
    // unnoticed.
    return FormatJmenoSTituly(m_prijmeni, m_jmeno, m_titul_pred, m_titul_za);
}

void CDaoKrokujAllPrac::SetMesicParam(quint8 mesic)
{
    m_nMesicId = mesic;
    // Clearing first lets the method be called again for another month, but it also discards any
    // filter the caller had set. Add further conditions afterwards.
    m_strFilter.clear();
    m_strFilter += "[mesic]=";
    // The value goes in through appendValue, not as hand-written text: for month 3 the condition
    // compares [mesic] with 3. No range check is made, so 0 or 13 is accepted too.
    m_strFilter.appendValue(m_nMesicId);
    m_nParams = 1;
}
