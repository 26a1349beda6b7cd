/*
 * Ties three holiday and practice tables to the members of their recordset classes. Each class
 * follows the same path: the constructor sets the field count and the default open type,
 * GetDefaultSQL names the table, and DoFieldExchange pairs each column with a member. The count
 * and the pairs are kept by hand and must change together.
 */
#include "db/recordsets/PomerDovolenaRecordsets.h"

CDaoPPomerDovRok::CDaoPPomerDovRok(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Equals the number of fx calls in DoFieldExchange below: 34, from firma_id to l_lonsuznana.
    m_nFields = 34;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPPomerDovRok::GetDefaultSQL() const
{
    // A bare table name in brackets, not a SELECT statement.
    return QStringLiteral("[PPOMER_DOV_ROK]");
}

void CDaoPPomerDovRok::DoFieldExchange(CDaoFieldExchange& fx)
{
    // Long goes with qint32 members, Short with qint16 and Byte with quint8; a member that changes
    // width needs another call here.
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("rok", m_rok);
    fx.Byte("uzavreno", m_uzavreno);
    fx.Date("pdovzac", m_pdovzac);
    fx.Date("pdovkon", m_pdovkon);
    fx.Byte("dvanact", m_dvanact);
    fx.Date("pdodzac", m_pdodzac);
    fx.Date("pdodkon", m_pdodkon);
    fx.Byte("ddvanact", m_ddvanact);
    fx.Byte("jenodpr", m_jenodpr);
    fx.Short("uvsmrok", m_uvsmrok);
    fx.Short("flg_dovolena", m_flg_dovolena);
    fx.Short("lonska", m_lonska);
    fx.Short("letzakl", m_letzakl);
    fx.Short("letosni", m_letosni);
    fx.Short("letuvaz", m_letuvaz);
    fx.Short("jina", m_jina);
    fx.Short("kraceno", m_kraceno);
    fx.Short("kracnep", m_kracnep);
    fx.Short("nekrnep", m_nekrnep);
    fx.Short("dletuvaz", m_dletuvaz);
    fx.Short("dkraceno", m_dkraceno);
    fx.Short("vycerpzuctov", m_vycerpzuctov);
    fx.Short("proplzuctov", m_proplzuctov);
    fx.Short("vraczuctov", m_vraczuctov);
    fx.Short("kraczuctov", m_kraczuctov);
    // These four repeat the names of the four columns above with an l_ prefix and have the same
    // type, so a mixed-up pair would still compile.
    fx.Short("l_vycerpzuctov", m_l_vycerpzuctov);
    fx.Short("l_proplzuctov", m_l_proplzuctov);
    fx.Short("l_vraczuctov", m_l_vraczuctov);
    fx.Short("l_kraczuctov", m_l_kraczuctov);
    fx.Short("l_lonspreved", m_l_lonspreved);
    fx.Short("l_lonsuznana", m_l_lonsuznana);
}

CDaoPPomerDov::CDaoPPomerDov(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Two Long, sixteen Short and one Byte call make 19.
    m_nFields = 19;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPPomerDov::GetDefaultSQL() const
{
    return QStringLiteral("[PPOMER_DOV]");
}

void CDaoPPomerDov::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("mesic", m_mesic);
    // letosni comes before lonska here, while the yearly table has lonska first, so the two lists
    // cannot be copied as a block.
    fx.Short("letosni", m_letosni);
    fx.Short("lonska", m_lonska);
    fx.Short("predlon", m_predlon);
    fx.Short("jina", m_jina);
    fx.Short("kraceno", m_kraceno);
    fx.Short("kracnep", m_kracnep);
    fx.Short("nekrnep", m_nekrnep);
    fx.Short("dletosni", m_dletosni);
    fx.Short("dkraceno", m_dkraceno);
    fx.Short("vycervmes", m_vycervmes);
    fx.Short("proplvmes", m_proplvmes);
    fx.Short("vracevmes", m_vracevmes);
    fx.Short("kracvmes", m_kracvmes);
    fx.Short("plat_praxe", m_plat_praxe);
    fx.Byte("plat_pstup", m_plat_pstup);
}

CDaoPPomerPrax::CDaoPPomerPrax(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Two Long, five Short, three Text, two Date and one Byte call make 13.
    m_nFields = 13;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPPomerPrax::GetDefaultSQL() const
{
    return QStringLiteral("[PPOMER_PRAXE]");
}

void CDaoPPomerPrax::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("cislo", m_cislo);
    // 255 is the length passed for each of the three text columns.
    fx.Text("zamestnavatel", m_zamestnavatel, 255);
    fx.Text("pozice", m_pozice, 255);
    fx.Text("kzam", m_kzam, 255);
    fx.Date("praxe_zac", m_praxe_zac);
    fx.Date("praxe_kon", m_praxe_kon);
    fx.Short("vzdel_kod", m_vzdel_kod);
    fx.Short("kraceni_kod", m_kraceni_kod);
    fx.Short("delka_dny", m_delka_dny);
    fx.Byte("kratit_vzdel", m_kratit_vzdel);
}
