/*
 * Connects five recordsets for record sheets and their batches to their tables. Two of them serve
 * the older layout as a sheet with separate lines, and two serve the layout from 2009 as an
 * identification part with insurance lines; the fifth holds the batches. In each class the
 * constructor's field count has to equal the number of columns that DoFieldExchange binds. The
 * last class binds most of its columns through the inherited VymenitRadekReldp09, so its count
 * also depends on that method.
 */
#include "db/recordsets/ReldpRecordsets.h"

CDaoUzivReldpDavka::CDaoUzivReldpDavka(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // One for each fx call in DoFieldExchange below; nothing in this class computes the count, so
    // the two have to be changed together.
    m_nFields = 6;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUzivReldpDavka::GetDefaultSQL() const
{
    return QStringLiteral("[UZIV_RELDP_DAVKA]");
}

void CDaoUzivReldpDavka::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    // The doubled first letter is part of the column name and marks the table's own numbering
    // column. The sheet tables hold the same id as davka_reldp_id, so the two spellings must not
    // be swapped.
    fx.Long("ddavka_reldp_id", m_ddavka_reldp_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Date("vydano_dat", m_vydano_dat);
    fx.Byte("neprijata", m_neprijata);
    fx.Long("info_davka", m_info_davka);
}

CDaoPracReldpListek::CDaoPracReldpListek(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 20;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPracReldpListek::GetDefaultSQL() const
{
    return QStringLiteral("[PRAC_RELDP_LISTEK]");
}

void CDaoPracReldpListek::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    // The sheet's own number, again with a doubled first letter; lines in PRAC_RELDP_DATA refer to
    // it as listek_reldp_id.
    fx.Long("llistek_reldp_id", m_llistek_reldp_id);
    fx.Short("eldppgn", m_eldppgn);
    // Refers to ddavka_reldp_id of UZIV_RELDP_DAVKA, which links the sheet to its batch.
    fx.Long("davka_reldp_id", m_davka_reldp_id);
    fx.Byte("logicky_zrusen", m_logicky_zrusen);
    fx.Short("eldprok", m_eldprok);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Text("rodne_cislo", m_rodne_cislo, 255);
    fx.Text("rodne_prijmeni", m_rodne_prijmeni, 255);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("misto_narozeni", m_misto_narozeni, 255);
    fx.Text("posledni_prijmeni", m_posledni_prijmeni, 255);
    fx.Text("adresa1_3", m_adresa1_3, 255);
    fx.Short("eldptyp", m_eldptyp);
    fx.Date("zacatek", m_zacatek);
    fx.Date("eldpvydzedne", m_eldpvydzedne);
    fx.Date("eldpoprzedne", m_eldpoprzedne);
    fx.Long("info_eldp", m_info_eldp);
    fx.Long("uzivatel_id", m_uzivatel_id);
}

CDaoPracReldpData::CDaoPracReldpData(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Nine leading columns, twelve texts, twelve amounts and the closing eldpvcm: 9 + 12 + 12 + 1
    // = 34.
    m_nFields = 34;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPracReldpData::GetDefaultSQL() const
{
    return QStringLiteral("[PRAC_RELDP_DATA]");
}

void CDaoPracReldpData::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("listek_reldp_id", m_listek_reldp_id);
    fx.Short("eldppgn", m_eldppgn);
    // A Short here, while CDaoPracRELDP09DataPoj binds the column of the same name as a Long; a
    // value copied from there has to fit into 16 bits.
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("eldpkod", m_eldpkod);
    fx.Date("eldpod", m_eldpod);
    fx.Date("eldpdo", m_eldpdo);
    fx.Text("eldppoj", m_eldppoj, 255);
    // The monthly columns carry two-digit suffixes, 01 to 12. The 2009 line uses 1 to 12 without
    // the zero, so a column name built from a month number needs different formatting for the two
    // layouts.
    fx.Text("eldpdnym01", m_eldpdnym01, 255);
    fx.Text("eldpdnym02", m_eldpdnym02, 255);
    fx.Text("eldpdnym03", m_eldpdnym03, 255);
    fx.Text("eldpdnym04", m_eldpdnym04, 255);
    fx.Text("eldpdnym05", m_eldpdnym05, 255);
    fx.Text("eldpdnym06", m_eldpdnym06, 255);
    fx.Text("eldpdnym07", m_eldpdnym07, 255);
    fx.Text("eldpdnym08", m_eldpdnym08, 255);
    fx.Text("eldpdnym09", m_eldpdnym09, 255);
    fx.Text("eldpdnym10", m_eldpdnym10, 255);
    fx.Text("eldpdnym11", m_eldpdnym11, 255);
    fx.Text("eldpdnym12", m_eldpdnym12, 255);
    // The monthly amounts form a second run of twelve after all the texts, whereas the 2009 line
    // keeps the values of one month side by side.
    fx.Long("zaklvym01", m_zaklvym01);
    fx.Long("zaklvym02", m_zaklvym02);
    fx.Long("zaklvym03", m_zaklvym03);
    fx.Long("zaklvym04", m_zaklvym04);
    fx.Long("zaklvym05", m_zaklvym05);
    fx.Long("zaklvym06", m_zaklvym06);
    fx.Long("zaklvym07", m_zaklvym07);
    fx.Long("zaklvym08", m_zaklvym08);
    fx.Long("zaklvym09", m_zaklvym09);
    fx.Long("zaklvym10", m_zaklvym10);
    fx.Long("zaklvym11", m_zaklvym11);
    fx.Long("zaklvym12", m_zaklvym12);
    fx.Text("eldpvcm", m_eldpvcm, 255);
}

CDaoPracRELDP09DataPrac::CDaoPracRELDP09DataPrac(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
    // Equals the twenty calls below, the address columns included: the address is spread over
    // several columns here, while CDaoPracReldpListek has the single text adresa1_3.
    m_nFields = 20;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPracRELDP09DataPrac::GetDefaultSQL() const
{
    return QStringLiteral("[PRAC_RELDP09_DATA_PRAC]");
}

void CDaoPracRELDP09DataPrac::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    // uzivatel_id is the second column here and in CDaoPracRELDP09DataPoj, but the last one in
    // CDaoPracReldpListek.
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("davka_reldp_id", m_davka_reldp_id);
    fx.Long("sprava_id", m_sprava_id);
    fx.Short("eldp_rok", m_eldp_rok);
    fx.Date("eldp_oprava", m_eldp_oprava);
    fx.Text("prijmeni", m_prijmeni, 255);
    fx.Text("jmeno", m_jmeno, 255);
    fx.Text("titul", m_titul, 255);
    fx.Text("rodne_prijmeni", m_rodne_prijmeni, 255);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Text("rodne_cislo", m_rodne_cislo, 255);
    fx.Text("ulice", m_ulice, 255);
    fx.Text("cislo_domu", m_cislo_domu, 255);
    fx.Text("obec", m_obec, 255);
    fx.Text("posta", m_posta, 255);
    fx.Text("psc", m_psc, 255);
    fx.Text("stat", m_stat, 255);
    fx.Text("misto_narozeni", m_misto_narozeni, 255);
}

CDaoPracRELDP09DataPoj::CDaoPracRELDP09DataPoj(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
    // Seven columns bound directly in DoFieldExchange plus the 57 of VymenitRadekReldp09: 7 + 57 =
    // 64. A change to either part alters this sum.
    m_nFields = 64;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPracRELDP09DataPoj::GetDefaultSQL() const
{
    return QStringLiteral("[PRAC_RELDP09_DATA_POJ]");
}

void CDaoPracRELDP09DataPoj::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("pomer_id", m_pomer_id);
    fx.Long("davka_reldp_id", m_davka_reldp_id);
    fx.Long("sprava_id", m_sprava_id);
    fx.Short("eldp_typ", m_eldp_typ);
    // Has to stay after the seven calls above, as the line's columns come last in this table's
    // order. Without it the inherited members would not be bound to any column.
    VymenitRadekReldp09(fx, 255);
}
