/*
 * Binds the columns of the PPOMER table to the members of the recordset, so that one current row
 * at a time is held in them. The constructor sets the field count and the open type, GetDefaultSQL
 * names the table, and DoFieldExchange pairs each column with its member. The base class gets all
 * three through these settings and overrides.
 */
#include "db/recordsets/CDaoPPomer.h"

CDaoPPomer::CDaoPPomer(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Equals the number of calls in DoFieldExchange, one per column; adding or removing a column
    // there means changing this count too.
    m_nFields = 57;
    m_nDefaultType = dbOpenDynaset;
}

// The brackets are the DAO quoting of a table name, so the recordset is based on the table itself
// and not on a query with its own column list.
QString CDaoPPomer::GetDefaultSQL() const
{
    return QStringLiteral("[PPOMER]");
}

// Each column name is its member's name without the "m_" prefix, and the call used fixes the type:
// Long takes a qint32, Short a qint16, Byte a quint8. A member whose type is changed in the header
// needs the matching call here.
void CDaoPPomer::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Long("firma_id", m_firma_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("priorit", m_priorit);
    fx.Byte("druh", m_druh);
    fx.Byte("druh07", m_druh07);
    fx.Short("predpom", m_predpom);
    fx.Date("nastzac", m_nastzac);
    fx.Date("praczac", m_praczac);
    fx.Date("prackon", m_prackon);
    fx.Date("pracvyp", m_pracvyp);
    fx.Text("pompopis", m_pompopis, 50);
    fx.Text("funkce", m_funkce, 255);
    fx.Byte("platovy_stupen", m_platovy_stupen);
    fx.Byte("praxe_roku", m_praxe_roku);
    fx.Short("praxe_dnu", m_praxe_dnu);
    fx.Short("soc_zdr_dan", m_soc_zdr_dan);
    fx.Short("konec_kod", m_konec_kod);
    fx.Short("kvalif_kod", m_kvalif_kod);
    fx.Short("nastup_kod", m_nastup_kod);
    fx.Short("pprac_kod", m_pprac_kod);
    fx.Short("tdoba_kod", m_tdoba_kod);
    fx.Date("nempzac", m_nempzac);
    fx.Date("duchzac", m_duchzac);
    fx.Date("zdrpzac", m_zdrpzac);
    fx.Short("kracpocmes", m_kracpocmes);
    fx.Date("pdovkon", m_pdovkon);
    fx.Date("pdovzac", m_pdovzac);
    fx.Long("icse", m_icse);
    fx.Short("plzak_kod", m_plzak_kod);
    fx.Short("tarzv_kod", m_tarzv_kod);
    fx.Text("ppomer_cislo", m_ppomer_cislo, 255);
    fx.Date("evidzac", m_evidzac);
    fx.Text("kzam", m_kzam, 6);
    fx.Short("narokdodat", m_narokdodat);
    fx.Short("narokdovol", m_narokdovol);
    fx.Short("logicky_neuplny", m_logicky_neuplny);
    fx.Short("platova_trida", m_platova_trida);
    fx.Byte("platova_trtyp", m_platova_trtyp);
    fx.Long("stan_pdoba", m_stan_pdoba);
    fx.Short("l_kracpocmes", m_l_kracpocmes);
    fx.Short("l_proplpocmes", m_l_proplpocmes);
    fx.Short("l_vracpocmes", m_l_vracpocmes);
    fx.Short("l_vycerppocmes", m_l_vycerppocmes);
    fx.Short("proplpocmes", m_proplpocmes);
    fx.Short("vracpocmes", m_vracpocmes);
    fx.Short("vycerpbudouc", m_vycerpbudouc);
    fx.Short("vycerppocmes", m_vycerppocmes);
    fx.Short("proc_mm", m_proc_mm);
    fx.Short("narokzakld", m_narokzakld);
    fx.Date("nastzam", m_nastzam);
    fx.Short("prcin_kod", m_prcin_kod);
    fx.Short("cizi_pojist_id", m_cizi_pojist_id);
    fx.Short("zapoc_mesice", m_zapoc_mesice);
    fx.Short("zapoc_mucast", m_zapoc_mucast);
    fx.Short("zapoc_trvale", m_zapoc_trvale);
    fx.Short("flg_dovolena", m_flg_dovolena);
}
