#include "db/recordsets/SlozkaRecordsets.h"

CDaoPopisSlozka::CDaoPopisSlozka(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 2;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPopisSlozka::GetDefaultSQL() const
{
    return QStringLiteral("[POPIS_SLOZKA]");
}

void CDaoPopisSlozka::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("ppsloz_kod", m_ppsloz_kod);
}

CDaoPopisSlozkaH::CDaoPopisSlozkaH(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 28;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPopisSlozkaH::GetDefaultSQL() const
{
    return QStringLiteral("[POPIS_SLOZKA_H]");
}

void CDaoPopisSlozkaH::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("psloz_kod", m_psloz_kod);
    fx.Byte("vypocet", m_vypocet);
    fx.Byte("danzapocet", m_danzapocet);
    fx.Short("sazbaproc", m_sazbaproc);
    fx.Short("informace", m_informace);
    fx.Long("infsumace", m_infsumace);
    fx.Long("infstatist", m_infstatist);
    fx.Long("infstat104", m_infstat104);
    fx.Long("infkategor", m_infkategor);
    fx.Text("rozp_kapitola", m_rozp_kapitola, 255);
    fx.Text("rozp_paragraf", m_rozp_paragraf, 255);
    fx.Text("rozp_polozka", m_rozp_polozka, 255);
    fx.Text("rozp_podpoloz", m_rozp_podpoloz, 255);
    fx.Text("rozp_zazpoloz", m_rozp_zazpoloz, 255);
    fx.Text("rozp_ucelzdroj", m_rozp_ucelzdroj, 255);
    fx.Text("rozp_kompetent", m_rozp_kompetent, 255);
    fx.Text("rozp_akce", m_rozp_akce, 255);
    fx.Long("default_sazba", m_default_sazba);
    fx.Long("default_pocjed", m_default_pocjed);
    fx.Long("default_str", m_default_str);
    fx.Long("default_cin", m_default_cin);
    fx.Long("default_zak", m_default_zak);
    fx.Long("default_info", m_default_info);
    fx.Long("default_org", m_default_org);
    fx.Long("dal_ucet_kod", m_dal_ucet_kod);
    fx.Long("dat_ucet_kod", m_dat_ucet_kod);
    fx.Long("kontrola_info", m_kontrola_info);
}

CDaoPopisSlozkaT::CDaoPopisSlozkaT(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 8;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPopisSlozkaT::GetDefaultSQL() const
{
    return QStringLiteral("[POPIS_SLOZKA_T]");
}

void CDaoPopisSlozkaT::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Byte("jazyk", m_jazyk);
    fx.Short("psloz_kod", m_psloz_kod);
    fx.Text("nazev", m_nazev, 255);
    fx.Text("zkratka", m_zkratka, 255);
    fx.Text("popis", m_popis, 255);
    fx.Text("zkrklav", m_zkrklav, 255);
    fx.Text("mnemo", m_mnemo, 255);
}
