#include "db/recordsets/ZsestReldpRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestEldp04::CDaoSestEldp04(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 45;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestEldp04::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_ELDP2004]");
}

void CDaoSestEldp04::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Text("rodne_cislo", m_rodne_cislo, 0);
    fx.Text("rodne_prijmeni", m_rodne_prijmeni, 0);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 0);
    fx.Text("misto_narozeni", m_misto_narozeni, 0);
    fx.Text("posledni_prijmeni", m_posledni_prijmeni, 0);
    fx.Text("adresa1_3", m_adresa1_3, 0);
    fx.Short("eldpRok", m_eldpRok);
    fx.Short("eldpTyp", m_eldpTyp);
    fx.Date("eldpOd", m_eldpOd);
    fx.Date("eldpDo", m_eldpDo);
    fx.Text("eldpPoj", m_eldpPoj, 0);
    fx.Text("eldpVCM", m_eldpVCM, 0);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Short("eldpKod", m_eldpKod);
    fx.Short("eldpPgn", m_eldpPgn);
    fx.Date("zacatek", m_zacatek);
    fx.Date("eldpOprZeDne", m_eldpOprZeDne);
    fx.Text("eldpDnyM01", m_eldpDnyM01, 0);
    fx.Text("eldpDnyM02", m_eldpDnyM02, 0);
    fx.Text("eldpDnyM03", m_eldpDnyM03, 0);
    fx.Text("eldpDnyM04", m_eldpDnyM04, 0);
    fx.Text("eldpDnyM05", m_eldpDnyM05, 0);
    fx.Text("eldpDnyM06", m_eldpDnyM06, 0);
    fx.Text("eldpDnyM07", m_eldpDnyM07, 0);
    fx.Text("eldpDnyM08", m_eldpDnyM08, 0);
    fx.Text("eldpDnyM09", m_eldpDnyM09, 0);
    fx.Text("eldpDnyM10", m_eldpDnyM10, 0);
    fx.Text("eldpDnyM11", m_eldpDnyM11, 0);
    fx.Text("eldpDnyM12", m_eldpDnyM12, 0);
    fx.Long("zaklVym01", m_zaklVym01);
    fx.Long("zaklVym02", m_zaklVym02);
    fx.Long("zaklVym03", m_zaklVym03);
    fx.Long("zaklVym04", m_zaklVym04);
    fx.Long("zaklVym05", m_zaklVym05);
    fx.Long("zaklVym06", m_zaklVym06);
    fx.Long("zaklVym07", m_zaklVym07);
    fx.Long("zaklVym08", m_zaklVym08);
    fx.Long("zaklVym09", m_zaklVym09);
    fx.Long("zaklVym10", m_zaklVym10);
    fx.Long("zaklVym11", m_zaklVym11);
    fx.Long("zaklVym12", m_zaklVym12);
}

CDaoSestRELDP09Prac::CDaoSestRELDP09Prac(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 19;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestRELDP09Prac::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_RELDP09_PRAC]");
}

void CDaoSestRELDP09Prac::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("sprava_id", m_sprava_id);
    fx.Short("eldp_rok", m_eldp_rok);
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
}

CDaoSestRELDP09Poj::CDaoSestRELDP09Poj(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 63;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestRELDP09Poj::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_RELDP09_POJ]");
}

void CDaoSestRELDP09Poj::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("pomer_id", m_pomer_id);
    fx.Long("sprava_id", m_sprava_id);
    fx.Short("eldp_typ", m_eldp_typ);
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
