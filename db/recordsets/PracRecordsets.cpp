/*
 * Binds employee tables to recordset members and turns stored name parts into display text.
 * CDaoPrac and CDaoPracJmeno read the same table, the first with 44 columns and the second with
 * nine of them. CDaoPojistitel and CDaoPracNeprit ask IsOracle once, in the constructor, and bind
 * two more columns when it says yes; the same flag sets their field count, so count and binding
 * stay in step. GetCeleJmeno and GetTituly work on the members as they stand, so a row has to be
 * read first.
 */
#include "db/recordsets/PracRecordsets.h"

#include "common/CeleJmeno.h"
#include "db/CDaoODBCDatabase.h"

namespace {

// Two registration columns of some employee tables exist only in the Oracle schema.
bool IsOracle(const CDaoODBCDatabase* database)
{
    // A null database counts as not Oracle, so a recordset built without one leaves the two
    // columns out.
    return database != nullptr && database->GetDatabaseKind() == 6;
}

} // namespace

CDaoPrac::CDaoPrac(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Must equal the number of calls in DoFieldExchange, 44 from firma_id to person_info; a column
    // added there raises it by one.
    m_nFields = 44;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPrac::GetDefaultSQL() const
{
    return QStringLiteral("[PRAC]");
}

void CDaoPrac::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("ppracovnik_id", m_ppracovnik_id);
    // The last argument is the length given for the text column. The lengths of the name, title
    // and number columns are repeated in CDaoPracJmeno and have to agree with it, since both
    // classes bind the same columns.
    fx.Text("rodne_cislo", m_rodne_cislo, 10);
    fx.Text("rodne_prijmeni", m_rodne_prijmeni, 35);
    fx.Text("prijmeni", m_prijmeni, 35);
    fx.Text("jmeno", m_jmeno, 30);
    fx.Text("titul_pred", m_titul_pred, 35);
    fx.Text("titul_za", m_titul_za, 10);
    fx.Text("misto_narozeni", m_misto_narozeni, 48);
    fx.Byte("zapocet_roku", m_zapocet_roku);
    fx.Date("zap_puv_datum", m_zap_puv_datum);
    fx.Byte("zap_puv_roku", m_zap_puv_roku);
    fx.Short("zapocet_dnu", m_zapocet_dnu);
    fx.Text("osobni_cislo", m_osobni_cislo, 12);
    fx.Short("zap_puv_dnu", m_zap_puv_dnu);
    fx.Byte("logicky_zrusen", m_logicky_zrusen);
    fx.Date("zapocet_datum", m_zapocet_datum);
    fx.Short("duchod_kod", m_duchod_kod);
    fx.Date("duchod_pob", m_duchod_pob);
    fx.Short("obcan_kod", m_obcan_kod);
    fx.Text("prukaz_obc", m_prukaz_obc, 20);
    fx.Text("prukaz_pas", m_prukaz_pas, 20);
    fx.Short("zdrav_kod", m_zdrav_kod);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Short("logicky_neuplny", m_logicky_neuplny);
    fx.Date("duchod_nar", m_duchod_nar);
    fx.Byte("nema_rodcis", m_nema_rodcis);
    fx.Byte("pohlavi", m_pohlavi);
    fx.Short("rodst_kod", m_rodst_kod);
    fx.Short("zpsst_kod", m_zpsst_kod);
    fx.Text("evid_cislo", m_evid_cislo, 50);
    fx.Short("pocitane_obdobi", m_pocitane_obdobi);
    fx.Short("vychov_deti", m_vychov_deti);
    fx.Date("duchod_spl", m_duchod_spl);
    fx.Byte("osamel_ziv", m_osamel_ziv);
    fx.Text("cizinec_rc", m_cizinec_rc, 20);
    fx.Date("duchod_pobn", m_duchod_pobn);
    fx.Byte("dovjenodpr", m_dovjenodpr);
    fx.Byte("duchod_eld", m_duchod_eld);
    fx.Short("duchod_pos", m_duchod_pos);
    fx.Short("duchod_vek", m_duchod_vek);
    fx.Byte("duchod_vyp", m_duchod_vyp);
    fx.Short("stat_narozeni", m_stat_narozeni);
    fx.Long("person_info", m_person_info);
}

CDaoPracJmeno::CDaoPracJmeno(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Two ids and seven text columns: 2 + 7 = 9.
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPracJmeno::GetDefaultSQL() const
{
    // The same table as in CDaoPrac, so renaming one of the nine shared columns touches both
    // classes.
    return QStringLiteral("[PRAC]");
}

void CDaoPracJmeno::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("ppracovnik_id", m_ppracovnik_id);
    fx.Text("rodne_cislo", m_rodne_cislo, 10);
    fx.Text("rodne_prijmeni", m_rodne_prijmeni, 35);
    fx.Text("prijmeni", m_prijmeni, 35);
    fx.Text("jmeno", m_jmeno, 30);
    fx.Text("titul_pred", m_titul_pred, 35);
    fx.Text("titul_za", m_titul_za, 10);
    fx.Text("osobni_cislo", m_osobni_cislo, 12);
}

CDaoOsdata::CDaoOsdata(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Set here and in CDaoHlaseniZP; the other four recordsets bound here keep the value from the
    // base class.
    m_stejneVazby = true;
    m_nFields = 18;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoOsdata::GetDefaultSQL() const
{
    return QStringLiteral("[OSDATA]");
}

void CDaoOsdata::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Text("osd_jkov", m_osd_jkov, 255);
    fx.Byte("osd_skup_ridic", m_osd_skup_ridic);
    fx.Text("osd_telefon1", m_osd_telefon1, 255);
    fx.Byte("osd_telefon1_typ", m_osd_telefon1_typ);
    fx.Text("osd_telefon2", m_osd_telefon2, 255);
    fx.Byte("osd_telefon2_typ", m_osd_telefon2_typ);
    fx.Byte("osd_vojak", m_osd_vojak);
    // A Long, while the similarly named prech_adr_eldp at the end of the list is a Byte.
    fx.Long("prech_adr", m_prech_adr);
    fx.Text("osdata", m_osdata, 255);
    fx.Short("osd_oborv_kod", m_osd_oborv_kod);
    fx.Short("osd_vzdel_kod", m_osd_vzdel_kod);
    fx.Text("poznamka", m_poznamka, 255);
    fx.Text("predchozi", m_predchozi, 255);
    fx.Text("praccertp", m_praccertp, 255);
    fx.Text("pracemail", m_pracemail, 255);
    fx.Byte("prech_adr_eldp", m_prech_adr_eldp);
}

CDaoPojistitel::CDaoPojistitel(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database), m_oracleColumns(IsOracle(database))
{
    // The flag was set in the initializer list, so it is ready here. Database kind 6 gives 17 + 2
    // = 19; another kind, or a null database, gives 17.
    m_nFields = m_oracleColumns ? 19 : 17;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPojistitel::GetDefaultSQL() const
{
    return QStringLiteral("[POJISTITEL]");
}

void CDaoPojistitel::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo", m_cislo);
    fx.Long("adresa_id", m_adresa_id);
    fx.Long("org_id", m_org_id);
    fx.Text("cislo_poj", m_cislo_poj, 255);
    fx.Short("druh_cssz", m_druh_cssz);
    fx.Short("info_cssz", m_info_cssz);
    fx.Short("nepritkod", m_nepritkod);
    fx.Long("pocjed", m_pocjed);
    fx.Long("sazba", m_sazba);
    fx.Long("hodnota", m_hodnota);
    fx.Short("zdrav_kod", m_zdrav_kod);
    fx.Short("zpsst_kod", m_zpsst_kod);
    fx.Date("plati_od", m_plati_od);
    fx.Date("plati_do", m_plati_do);
    fx.Short("stat_kod", m_stat_kod);
    // Bound last and under the same flag as the count, so the first 17 columns are the same for
    // every database kind. Without the test, the recordset would name columns that the table does
    // not have outside Oracle.
    if (m_oracleColumns) {
        fx.Date("reg_datum", m_reg_datum);
        fx.Long("reg_logid", m_reg_logid);
    }
}

CDaoHlaseniZP::CDaoHlaseniZP(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // This 19 is fixed and does not depend on the database kind, unlike the 19 that CDaoPojistitel
    // reaches with its two extra columns.
    m_nFields = 19;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoHlaseniZP::GetDefaultSQL() const
{
    return QStringLiteral("[HLASENI_ZP]");
}

void CDaoHlaseniZP::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("mesic", m_mesic);
    // cislo is a Byte in this table but a Short in CDaoPojistitel and CDaoPracNeprit.
    fx.Byte("cislo", m_cislo);
    fx.Short("informace", m_informace);
    fx.Short("mesic_zad", m_mesic_zad);
    fx.Date("datum", m_datum);
    fx.Text("cislo_pojist", m_cislo_pojist, 255);
    fx.Short("zruseno", m_zruseno);
    fx.Long("zdravpoj_id", m_zdravpoj_id);
    fx.Text("cislo_pojist1", m_cislo_pojist1, 255);
    fx.Short("kod", m_kod);
    fx.Byte("cizin_pojist", m_cizin_pojist);
    fx.Byte("cizin_pojist1", m_cizin_pojist1);
    fx.Date("plati_od", m_plati_od);
    fx.Date("plati_do", m_plati_do);
    fx.Long("pocjed", m_pocjed);
    fx.Long("sazba", m_sazba);
    fx.Long("hodnota", m_hodnota);
}

CDaoPracNeprit::CDaoPracNeprit(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database), m_oracleColumns(IsOracle(database))
{
    // 18 columns in every case and two more on Oracle: 18 + 2 = 20. A new column bound without a
    // condition raises both numbers.
    m_nFields = m_oracleColumns ? 20 : 18;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPracNeprit::GetDefaultSQL() const
{
    return QStringLiteral("[PRAC_NEPRIT]");
}

void CDaoPracNeprit::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_ser", m_cislo_ser);
    fx.Short("cislo", m_cislo);
    fx.Short("kod", m_kod);
    fx.Short("mesic", m_mesic);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Long("hodnota", m_hodnota);
    fx.Short("informace", m_informace);
    fx.Short("inforauto", m_inforauto);
    fx.Date("zacat", m_zacat);
    fx.Date("konec", m_konec);
    fx.Date("porod", m_porod);
    fx.Short("pocet_dny", m_pocet_dny);
    fx.Text("nazev_zam", m_nazev_zam, 255);
    fx.Text("ickod_zam", m_ickod_zam, 255);
    fx.Text("cisdoklad", m_cisdoklad, 255);
    // Reads the flag kept by the constructor instead of asking the database again, so the number
    // of columns bound here matches the count chosen there.
    if (m_oracleColumns) {
        fx.Date("reg_datum", m_reg_datum);
        fx.Long("reg_logid", m_reg_logid);
    }
}

QString CDaoPracJmeno::GetCeleJmeno() const
{
    // The surname goes first, then the first name, then the titles before and after the name. All
    // four are strings, so a wrong order would still compile.
    return FormatJmenoSTituly(m_prijmeni, m_jmeno, m_titul_pred, m_titul_za);
}

QString CDaoPracJmeno::GetTituly() const
{
    // Uses the same two title members as GetCeleJmeno, in the same order, without the name.
    return FormatTituly(m_titul_pred, m_titul_za);
}
