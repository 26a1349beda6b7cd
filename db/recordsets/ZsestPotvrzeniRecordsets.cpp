/*
 * Binds the members of two recordsets to the columns of the confirmation table and of its months
 * table. The constructors set the column count and the dynaset type, GetDefaultSQL names the table
 * to open, and DoFieldExchange pairs each column with its member.
 */
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestPotVpt::CDaoSestPotVpt(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Equals the number of calls in DoFieldExchange; a column added there must raise it too.
    m_nFields = 14;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotVpt::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POT_VPT]");
}

void CDaoSestPotVpt::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Text("uplne_jmeno", m_uplne_jmeno, 255);
    fx.Text("cislo_socpoj", m_cislo_socpoj, 50);
    // Exchanged here like the other dates, whereas VazbaPotVpt leaves this column out of its
    // writes.
    fx.Date("dat_zacatek_nesch", m_dat_zacatek_nesch);
    fx.Date("dat_zamest_zac", m_dat_zamest_zac);
    fx.Date("dat_zamest_kon", m_dat_zamest_kon);
    fx.Byte("kod_zamest_cinn", m_kod_zamest_cinn);
    fx.Short("kod_neprit", m_kod_neprit);
    fx.Text("cis_rozhod", m_cis_rozhod, 255);
    fx.Text("trideni", m_trideni, 255);
}

CDaoSestPotVptRozhObd::CDaoSestPotVptRozhObd(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
    // Five key columns and six values of the month.
    m_nFields = 11;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestPotVptRozhObd::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_POT_VPT_ROZHOBD]");
}

void CDaoSestPotVptRozhObd::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("pomer_id", m_pomer_id);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Long("zap_prijem", m_zap_prijem);
    fx.Short("obd_rozhod_dny", m_obd_rozhod_dny);
    fx.Short("vylouc_doby_01", m_vylouc_doby_01);
    fx.Short("vylouc_doby_02", m_vylouc_doby_02);
    fx.Short("vylouc_doby_03", m_vylouc_doby_03);
    fx.Short("mes_ulozeni", m_mes_ulozeni);
}
