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
    VymenitRadekReldp09(fx, 3);
}
