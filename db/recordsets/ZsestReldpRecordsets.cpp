#include "db/recordsets/ZsestReldpRecordsets.h"

#include "db/CDaoFieldExchange.h"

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
