/*
 * Ties the work tables of the sheet to recordset members. Each constructor announces a column
 * count that the matching DoFieldExchange must meet call for call, and sets any dates to null
 * before the first row arrives. Two of the classes can also run in a narrow form: the flag given
 * to the constructor picks both the count and the short list of columns, and it stays the same for
 * the life of the object. Most sheet values travel as text with a size given per column, so they
 * are already formatted when they get here.
 */
#include "db/recordsets/MzdovyListRecordsets.h"

CDaoSestPracovnici::CDaoSestPracovnici(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Must equal the number of calls in DoFieldExchange, here 33; adding a column means changing
    // both places.
    m_nFields = 33;
    // In MFC a default COleDateTime is a valid 30 December 1899, so all five dates are set to null
    // explicitly to read as absent.
    m_datum_narozeni.SetStatus(COleDateTime::null);
    m_duchod_narok.SetStatus(COleDateTime::null);
    m_duchod_pobira.SetStatus(COleDateTime::null);
    m_zapocet_datum.SetStatus(COleDateTime::null);
    m_duchod_splnil.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPracovnici::GetDefaultSQL() const
{
    // A bracketed table name instead of a SELECT: the source is the whole table, and any
    // restriction by user or employee has to come from the caller.
    return QStringLiteral("[ZSEST_MLPRACOV]");
}

void CDaoSestPracovnici::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Text("adresa_cast1", m_adresa_cast1, 80);
    fx.Text("adresa_cast2", m_adresa_cast2, 80);
    fx.Text("c_pasu", m_c_pasu, 15);
    fx.Text("c_prukaz", m_c_prukaz, 15);
    fx.Text("cizin_rc", m_cizin_rc, 15);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Date("duchod_narok", m_duchod_narok);
    fx.Date("duchod_pobira", m_duchod_pobira);
    fx.Long("firma_id", m_firma_id);
    fx.Text("misto_narozeni", m_misto_narozeni, 48);
    fx.Text("nejv_vzdel", m_nejv_vzdel, 50);
    fx.Text("obcanstvi", m_obcanstvi, 40);
    fx.Text("osobni_cislo", m_osobni_cislo, 12);
    fx.Text("osobni_data", m_osobni_data, 255);
    fx.Text("poznamka", m_poznamka, 255);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("prech_adresa_cast1", m_prech_adresa_cast1, 80);
    fx.Text("prech_adresa_cast2", m_prech_adresa_cast2, 80);
    // The size is 10 here but 11 for the column of the same name in CDaoSestNezdanit, so do not
    // copy sizes between tables.
    fx.Text("rodne_cislo", m_rodne_cislo, 10);
    fx.Text("rodne_prijmeni", m_rodne_prijmeni, 35);
    fx.Text("stav", m_stav, 20);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Text("zapocet_roku", m_zapocet_roku, 20);
    fx.Short("deti", m_deti);
    fx.Text("evid_cislo", m_evid_cislo, 20);
    fx.Text("utvar_nazev", m_utvar_nazev, 20);
    fx.Date("zapocet_datum", m_zapocet_datum);
    fx.Date("duchod_splnil", m_duchod_splnil);
    fx.Text("rezid_adresa_cast1", m_rezid_adresa_cast1, 80);
    fx.Text("rezid_adresa_cast2", m_rezid_adresa_cast2, 80);
    fx.Text("rezid_dic", m_rezid_dic, 20);
    fx.Text("rezid_stat", m_rezid_stat, 40);
}

CDaoSestPPomery::CDaoSestPPomery(CDaoODBCDatabase* database, quint8 narrow)
    : CDaoODBCRecordset(database), m_narrow(narrow != 0)
{
    // The flag is already set by the initializer list when this line reads it. The two numbers
    // belong to the two branches of DoFieldExchange: 1 call when narrow, 30 otherwise.
    m_nFields = m_narrow ? 1 : 30;
    // Done in the narrow form too, where the dates are never bound and so stay null.
    m_zacatek.SetStatus(COleDateTime::null);
    m_ucast_nem_poj.SetStatus(COleDateTime::null);
    m_konec.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPPomery::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_MLPOMERY]");
}

void CDaoSestPPomery::DoFieldExchange(CDaoFieldExchange& fx)
{
    // The early return keeps the full list from running. The members left out keep their initial
    // values, so a narrow object must not be read for anything but m_pomer_id.
    if (m_narrow) {
        fx.Short("pomer_id", m_pomer_id);
        return;
    }
    // Bound again here because the narrow branch has returned; this call is the first of the 30.
    fx.Short("pomer_id", m_pomer_id);
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("popis", m_popis, 31);
    fx.Text("druh", m_druh, 255);
    fx.Text("funkce", m_funkce, 255);
    fx.Text("praxe", m_praxe, 20);
    fx.Text("plat_trida", m_plat_trida, 15);
    fx.Text("plat_stupen", m_plat_stupen, 15);
    fx.Date("zacatek", m_zacatek);
    fx.Date("ucast_nem_poj", m_ucast_nem_poj);
    fx.Date("konec", m_konec);
    fx.Short("dny_neodprac", m_dny_neodprac);
    fx.Short("dov_narok", m_dov_narok);
    fx.Short("dov_dodat", m_dov_dodat);
    fx.Short("dov_letos", m_dov_letos);
    fx.Short("dov_loni", m_dov_loni);
    fx.Short("dov_predl", m_dov_predl);
    fx.Short("dov_jina", m_dov_jina);
    fx.Short("dov_kraceno", m_dov_kraceno);
    fx.Short("dov_cerpano", m_dov_cerpano);
    fx.Short("dov_placeno", m_dov_placeno);
    fx.Short("dov_zbyva", m_dov_zbyva);
    fx.Text("kzam", m_kzam, 8);
    fx.Text("prac_pravni_vztah", m_prac_pravni_vztah, 255);
    fx.Text("d_nastupu", m_d_nastupu, 255);
    fx.Text("d_ukonceni", m_d_ukonceni, 255);
    fx.Text("t_doba", m_t_doba, 255);
    fx.Text("kvalif", m_kvalif, 255);
}

CDaoSestMzdList::CDaoSestMzdList(CDaoODBCDatabase* database, quint8 narrow)
    : CDaoODBCRecordset(database), m_narrow(narrow != 0)
{
    // 3 matches the narrow branch and 19 the full list; a change to either list needs its own
    // number changed.
    m_nFields = m_narrow ? 3 : 19;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestMzdList::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_MLMESICE]");
}

void CDaoSestMzdList::DoFieldExchange(CDaoFieldExchange& fx)
{
    // The three columns bound here are also the last three of the full list, so a change to their
    // type or size has to be made twice.
    if (m_narrow) {
        fx.Long("kod", m_kod);
        fx.Text("oprava", m_oprava, 7);
        fx.Long("pomer_id", m_pomer_id);
        return;
    }
    fx.Text("celkem", m_celkem, 20);
    fx.Long("firma_id", m_firma_id);
    fx.Text("mes1", m_mes1, 20);
    // The months run in name order and not in calendar order: mes10 is the fourth call and mes2
    // only the seventh. Address them by name, since counting positions from mes1 would give
    // October for February.
    fx.Text("mes10", m_mes10, 20);
    fx.Text("mes11", m_mes11, 20);
    fx.Text("mes12", m_mes12, 20);
    fx.Text("mes2", m_mes2, 20);
    fx.Text("mes3", m_mes3, 20);
    fx.Text("mes4", m_mes4, 20);
    fx.Text("mes5", m_mes5, 20);
    fx.Text("mes6", m_mes6, 20);
    fx.Text("mes7", m_mes7, 20);
    fx.Text("mes8", m_mes8, 20);
    fx.Text("mes9", m_mes9, 20);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("kod", m_kod);
    fx.Text("oprava", m_oprava, 7);
    // Bound as Long, while the other two tables that have pomer_id bind it as Short; the call has
    // to fit the 32-bit member.
    fx.Long("pomer_id", m_pomer_id);
}

CDaoSestNeprit::CDaoSestNeprit(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Counts all 15 calls below, the three short columns at the end included.
    m_nFields = 15;
    // Both ends of the period start as null, so a row without a date can be told from one with a
    // date.
    m_datum_do.SetStatus(COleDateTime::null);
    m_datum_od.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestNeprit::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_MLNEPRIT]");
}

void CDaoSestNeprit::DoFieldExchange(CDaoFieldExchange& fx)
{
    // Text and not a number, so adding up amounts needs a conversion first.
    fx.Text("castka", m_castka, 12);
    fx.Date("datum_do", m_datum_do);
    fx.Date("datum_od", m_datum_od);
    fx.Text("dny", m_dny, 20);
    fx.Text("doklad", m_doklad, 10);
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod", m_kod);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("sazba", m_sazba, 20);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Text("zap_vydelek", m_zap_vydelek, 12);
    fx.Text("minuty", m_minuty, 20);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("dny_pdoba", m_dny_pdoba);
    fx.Short("dny_plocr", m_dny_plocr);
}

CDaoSestNezdanit::CDaoSestNezdanit(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // There are no dates in this table, so the count and the open type are all that needs setting.
    m_nFields = 8;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestNezdanit::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_MLNEZDAN]");
}

void CDaoSestNezdanit::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Text("castka", m_castka, 12);
    fx.Text("duvod", m_duvod, 25);
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("rodne_cislo", m_rodne_cislo, 11);
    fx.Text("sniz_do", m_sniz_do, 20);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    // Last of the 8 calls; the user id is an ordinary column here, and nothing in this class
    // filters by it.
    fx.Long("uzivatel_id", m_uzivatel_id);
}
