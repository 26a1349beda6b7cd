/*
 * Binds stored record sheets and their batches for two generations of the form, with a detail and
 * a batch recordset for each. The batch classes carry six columns, while the detail classes repeat
 * the batch columns next to the person and line data, so both can be matched by firm and batch id.
 * Column names and widths differ between the generations, so a binding cannot be copied from one
 * to the other unchecked. The newer detail class binds part of its columns through a shared
 * helper.
 */
#include "db/recordsets/VyberReldpRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoVyberReldpData::CDaoVyberReldpData(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Counts the fx calls below: 29 up to eldpvcm, then twelve eldpdnym and twelve zaklvym
    // columns, 53 in all.
    m_nFields = 53;
    // All four classes here default to a dynaset, which in DAO keeps keys and fetches the rows as
    // they are visited, unlike a snapshot's fixed copy.
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberReldpData::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERRELDPDATA]");
}

void CDaoVyberReldpData::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("info_davka", m_info_davka);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("davka_reldp_id", m_davka_reldp_id);
    fx.Long("listek_reldp_id", m_listek_reldp_id);
    // The column names are all lower case while many members are mixed case, as with eldppgn and
    // m_eldpPgn. Search for both spellings when tracing a column.
    fx.Short("eldppgn", m_eldpPgn);
    fx.Date("vydano_dat", m_vydano_dat);
    fx.Byte("neprijata", m_neprijata);
    fx.Byte("logicky_zrusen", m_logicky_zrusen);
    fx.Long("info_eldp", m_info_eldp);
    fx.Short("eldprok", m_eldpRok);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Text("rodne_cislo", m_rodne_cislo, 0);
    fx.Text("rodne_prijmeni", m_rodne_prijmeni, 0);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 0);
    fx.Text("misto_narozeni", m_misto_narozeni, 0);
    fx.Text("posledni_prijmeni", m_posledni_prijmeni, 0);
    fx.Text("adresa1_3", m_adresa1_3, 0);
    fx.Short("eldptyp", m_eldpTyp);
    fx.Date("zacatek", m_zacatek);
    fx.Date("eldpvydzedne", m_eldpvydzedne);
    fx.Date("eldpoprzedne", m_eldpOprZeDne);
    // Bound as a 16-bit Short here but as a Long in CDaoVyberReldp09Data; code serving both forms
    // should hold the id in 32 bits.
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("eldpkod", m_eldpKod);
    fx.Date("eldpod", m_eldpOd);
    fx.Date("eldpdo", m_eldpDo);
    fx.Text("eldppoj", m_eldpPoj, 0);
    fx.Text("eldpvcm", m_eldpVCM, 0);
    // The twelve eldpdnym columns are text, whereas the zaklvym columns with the same numbers are
    // integers, so these need converting before any arithmetic.
    fx.Text("eldpdnym01", m_eldpDnyM01, 0);
    fx.Text("eldpdnym02", m_eldpDnyM02, 0);
    fx.Text("eldpdnym03", m_eldpDnyM03, 0);
    fx.Text("eldpdnym04", m_eldpDnyM04, 0);
    fx.Text("eldpdnym05", m_eldpDnyM05, 0);
    fx.Text("eldpdnym06", m_eldpDnyM06, 0);
    fx.Text("eldpdnym07", m_eldpDnyM07, 0);
    fx.Text("eldpdnym08", m_eldpDnyM08, 0);
    fx.Text("eldpdnym09", m_eldpDnyM09, 0);
    fx.Text("eldpdnym10", m_eldpDnyM10, 0);
    fx.Text("eldpdnym11", m_eldpDnyM11, 0);
    fx.Text("eldpdnym12", m_eldpDnyM12, 0);
    // The suffix pairs each value with the eldpdnym column of the same number; keep both series in
    // step when editing.
    fx.Long("zaklvym01", m_zaklVym01);
    fx.Long("zaklvym02", m_zaklVym02);
    fx.Long("zaklvym03", m_zaklVym03);
    fx.Long("zaklvym04", m_zaklVym04);
    fx.Long("zaklvym05", m_zaklVym05);
    fx.Long("zaklvym06", m_zaklVym06);
    fx.Long("zaklvym07", m_zaklVym07);
    fx.Long("zaklvym08", m_zaklVym08);
    fx.Long("zaklvym09", m_zaklVym09);
    fx.Long("zaklvym10", m_zaklVym10);
    fx.Long("zaklvym11", m_zaklVym11);
    fx.Long("zaklvym12", m_zaklVym12);
}

CDaoVyberReldpDavka::CDaoVyberReldpDavka(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 6;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberReldpDavka::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERRELDPDAVKA]");
}

void CDaoVyberReldpDavka::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("davka_reldp_id", m_davka_reldp_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Date("vydano_dat", m_vydano_dat);
    fx.Long("info_davka", m_info_davka);
    // The member is m_eldprok in this class but m_eldpRok in CDaoVyberReldpData, although both
    // bind a column called eldprok.
    fx.Short("eldprok", m_eldprok);
}

CDaoVyberReldp09Data::CDaoVyberReldp09Data(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Only 24 columns are bound directly below. The other 57 are left to VymenitRadekReldp09, so a
    // change in the columns that helper binds has to be reflected in this number as well.
    m_nFields = 81;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberReldp09Data::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERRELDP09DATA]");
}

void CDaoVyberReldp09Data::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    // The batch id has a doubled d in this source only; CDaoVyberReldp09Davka calls it
    // davka_reldp_id. Matching a line to its batch means comparing these two differently named
    // members.
    fx.Long("ddavka_reldp_id", m_ddavka_reldp_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Date("vydano_dat", m_vydano_dat);
    fx.Long("info_davka", m_info_davka);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("sprava_id", m_sprava_id);
    fx.Short("eldp_rok", m_eldp_rok);
    fx.Short("eldp_typ", m_eldp_typ);
    fx.Date("eldp_oprava", m_eldp_oprava);
    // The name comes in separate parts here, unlike the single uplne_jmeno of the older form, and
    // the address is split up too.
    fx.Text("prijmeni", m_prijmeni, 255);
    fx.Text("jmeno", m_jmeno, 255);
    fx.Text("titul", m_titul, 50);
    fx.Text("rodne_prijmeni", m_rodne_prijmeni, 255);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Text("rodne_cislo", m_rodne_cislo, 12);
    fx.Text("ulice", m_ulice, 255);
    fx.Text("cislo_domu", m_cislo_domu, 50);
    fx.Text("obec", m_obec, 255);
    fx.Text("posta", m_posta, 50);
    fx.Text("psc", m_psc, 10);
    fx.Text("stat", m_stat, 2);
    fx.Text("misto_narozeni", m_misto_narozeni, 255);
    fx.Long("pomer_id", m_pomer_id);
    // Binds the insurance line held in the CDaoReldp09Radek base, which keeps those columns out of
    // this list. Dropping the call would leave the line members unread and the field count wrong.
    VymenitRadekReldp09(fx, 3);
}

CDaoVyberReldp09Davka::CDaoVyberReldp09Davka(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
    // Six columns, as in the older batch class, so the two differ only in their source and in the
    // name of the year column.
    m_nFields = 6;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberReldp09Davka::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERRELDP09DAVKA]");
}

void CDaoVyberReldp09Davka::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("davka_reldp_id", m_davka_reldp_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Date("vydano_dat", m_vydano_dat);
    fx.Long("info_davka", m_info_davka);
    // Written eldp_rok with an underscore, whereas the older batch source has eldprok.
    fx.Short("eldp_rok", m_eldp_rok);
}
