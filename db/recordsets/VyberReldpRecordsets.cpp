#include "db/recordsets/VyberReldpRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoVyberReldpData::CDaoVyberReldpData(CDaoODBCDatabase* database) : CDaoSestEldp04(database)
{
    m_nFields = 53;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoVyberReldpData::GetDefaultSQL() const
{
    return QStringLiteral("[VYBERRELDPDATA]");
}

// The query's own binding replaces the work table's: the inherited members under the query's
// lower-case names.
void CDaoVyberReldpData::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("info_davka", m_info_davka);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("davka_reldp_id", m_davka_reldp_id);
    fx.Long("listek_reldp_id", m_listek_reldp_id);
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
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("eldpkod", m_eldpKod);
    fx.Date("eldpod", m_eldpOd);
    fx.Date("eldpdo", m_eldpDo);
    fx.Text("eldppoj", m_eldpPoj, 0);
    fx.Text("eldpvcm", m_eldpVCM, 0);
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
    fx.Short("eldprok", m_eldprok);
}

CDaoVyberReldp09Data::CDaoVyberReldp09Data(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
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
    fx.Long("ddavka_reldp_id", m_ddavka_reldp_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Date("vydano_dat", m_vydano_dat);
    fx.Long("info_davka", m_info_davka);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("sprava_id", m_sprava_id);
    fx.Short("eldp_rok", m_eldp_rok);
    fx.Short("eldp_typ", m_eldp_typ);
    fx.Date("eldp_oprava", m_eldp_oprava);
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
    fx.Long("stranka", m_stranka);
    fx.Long("radek", m_radek);
    fx.Text("kod", m_kod, 3);
    fx.Bool("maly_rozsah", m_maly_rozsah);
    fx.Date("cinn_od", m_cinn_od);
    fx.Date("cinn_do", m_cinn_do);
    fx.Short("dny", m_dny);
    fx.Date("vyd_cinn_od", m_vyd_cinn_od);
    fx.Bool("s1", m_s1);
    fx.Bool("s2", m_s2);
    fx.Bool("s3", m_s3);
    fx.Bool("s4", m_s4);
    fx.Bool("s5", m_s5);
    fx.Bool("s6", m_s6);
    fx.Bool("s7", m_s7);
    fx.Bool("s8", m_s8);
    fx.Bool("s9", m_s9);
    fx.Bool("s10", m_s10);
    fx.Bool("s11", m_s11);
    fx.Bool("s12", m_s12);
    fx.Bool("s1_12", m_s1_12);
    fx.Short("vylouc_doby1", m_vylouc_doby1);
    fx.Long("vymer_zaklad1", m_vymer_zaklad1);
    fx.Short("doby_odecet1", m_doby_odecet1);
    fx.Short("vylouc_doby2", m_vylouc_doby2);
    fx.Long("vymer_zaklad2", m_vymer_zaklad2);
    fx.Short("doby_odecet2", m_doby_odecet2);
    fx.Short("vylouc_doby3", m_vylouc_doby3);
    fx.Long("vymer_zaklad3", m_vymer_zaklad3);
    fx.Short("doby_odecet3", m_doby_odecet3);
    fx.Short("vylouc_doby4", m_vylouc_doby4);
    fx.Long("vymer_zaklad4", m_vymer_zaklad4);
    fx.Short("doby_odecet4", m_doby_odecet4);
    fx.Short("vylouc_doby5", m_vylouc_doby5);
    fx.Long("vymer_zaklad5", m_vymer_zaklad5);
    fx.Short("doby_odecet5", m_doby_odecet5);
    fx.Short("vylouc_doby6", m_vylouc_doby6);
    fx.Long("vymer_zaklad6", m_vymer_zaklad6);
    fx.Short("doby_odecet6", m_doby_odecet6);
    fx.Short("vylouc_doby7", m_vylouc_doby7);
    fx.Long("vymer_zaklad7", m_vymer_zaklad7);
    fx.Short("doby_odecet7", m_doby_odecet7);
    fx.Short("vylouc_doby8", m_vylouc_doby8);
    fx.Long("vymer_zaklad8", m_vymer_zaklad8);
    fx.Short("doby_odecet8", m_doby_odecet8);
    fx.Short("vylouc_doby9", m_vylouc_doby9);
    fx.Long("vymer_zaklad9", m_vymer_zaklad9);
    fx.Short("doby_odecet9", m_doby_odecet9);
    fx.Short("vylouc_doby10", m_vylouc_doby10);
    fx.Long("vymer_zaklad10", m_vymer_zaklad10);
    fx.Short("doby_odecet10", m_doby_odecet10);
    fx.Short("vylouc_doby11", m_vylouc_doby11);
    fx.Long("vymer_zaklad11", m_vymer_zaklad11);
    fx.Short("doby_odecet11", m_doby_odecet11);
    fx.Short("vylouc_doby12", m_vylouc_doby12);
    fx.Long("vymer_zaklad12", m_vymer_zaklad12);
    fx.Short("doby_odecet12", m_doby_odecet12);
}

CDaoVyberReldp09Davka::CDaoVyberReldp09Davka(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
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
    fx.Short("eldp_rok", m_eldp_rok);
}
