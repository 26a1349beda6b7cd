/*
 * Binds the rows of the withheld-tax work tables to class members. Each constructor hands its
 * column total to the shared base, GetDefaultSQL names the table, and DoFieldExchange binds the
 * six leading columns through KlicFieldExchange before the row's own. The total and the bindings
 * are kept apart, so a column added to one has to be added to the other.
 */
#include "db/recordsets/ZsestDanPrehledRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestDpzvRadek::CDaoSestDpzvRadek(CDaoODBCDatabase* database, int pocetPoli)
    : CDaoODBCRecordset(database)
{
    // The total comes from the derived class, since the base knows only its own six columns.
    m_nFields = pocetPoli;
    m_nDefaultType = dbOpenDynaset;
}

// Called first by every DoFieldExchange here, so the six key columns keep one order and one set of
// names across the tables.
void CDaoSestDpzvRadek::KlicFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("rok", m_rok);
    fx.Byte("vyuctgr", m_vyuctgr);
    fx.Long("fuorg_id", m_fuorg_id);
}

// 16 = 6 leading columns + the month + 9 amounts.
CDaoSestDpzvS2O::CDaoSestDpzvS2O(CDaoODBCDatabase* database) : CDaoSestDpzvRadek(database, 16) {}

QString CDaoSestDpzvS2O::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVS2_VETAO]");
}

void CDaoSestDpzvS2O::DoFieldExchange(CDaoFieldExchange& fx)
{
    KlicFieldExchange(fx);
    fx.Short("mesic", m_mesic);
    fx.Long("kc_dpzi01", m_kc_dpzi01);
    fx.Long("kc_dpzi02", m_kc_dpzi02);
    fx.Long("kc_dpzi03", m_kc_dpzi03);
    fx.Long("kc_dpzi04", m_kc_dpzi04);
    fx.Long("kc_dpzi05", m_kc_dpzi05);
    fx.Long("kc_dpzi06", m_kc_dpzi06);
    fx.Long("kc_dpzi07", m_kc_dpzi07);
    fx.Long("kc_dpzi08", m_kc_dpzi08);
    fx.Long("kc_dpzi09", m_kc_dpzi09);
}

// 12 = 6 leading columns + 6 of the correction line; both derived tables rely on this one total.
CDaoSestDpzvVetaE::CDaoSestDpzvVetaE(CDaoODBCDatabase* database) : CDaoSestDpzvRadek(database, 12)
{
}

void CDaoSestDpzvVetaE::DoFieldExchange(CDaoFieldExchange& fx)
{
    KlicFieldExchange(fx);
    fx.Byte("pr_opr", m_pr_opr);
    fx.Short("mesic_nespr", m_mesic_nespr);
    fx.Date("d_puvsraz", m_d_puvsraz);
    fx.Short("mesic_opr", m_mesic_opr);
    fx.Date("d_dodsraz", m_d_dodsraz);
    fx.Long("kc_castka", m_kc_castka);
}

// The two correction classes differ only in the table named here; columns and bindings come from
// CDaoSestDpzvVetaE, so a change there reaches both tables.
QString CDaoSestDpzvS2E::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVS2_VETAE]");
}

QString CDaoSestDpzv2E::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVD2_VETAE]");
}

// 33 = 6 leading columns + 11 for the person and address + 12 month flags + 4 amounts.
CDaoSestDpzv2C::CDaoSestDpzv2C(CDaoODBCDatabase* database) : CDaoSestDpzvRadek(database, 33) {}

QString CDaoSestDpzv2C::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVD2_VETAC]");
}

void CDaoSestDpzv2C::DoFieldExchange(CDaoFieldExchange& fx)
{
    KlicFieldExchange(fx);
    fx.Text("k_stat", m_k_stat, 20);
    fx.Text("prijmeni", m_prijmeni, 50);
    fx.Text("jmeno", m_jmeno, 50);
    fx.Text("naz_obce", m_naz_obce, 50);
    fx.Text("ulice", m_ulice, 50);
    fx.Text("c_pop_or", m_c_pop_or, 20);
    fx.Text("psc", m_psc, 20);
    fx.Date("d_naroz", m_d_naroz);
    fx.Text("dic", m_dic, 50);
    fx.Text("rod_c", m_rod_c, 20);
    fx.Text("c_pasu", m_c_pasu, 50);
    // Twelve separate columns, each bound to its own member; the number in the column name matches
    // the one in the member name.
    fx.Byte("mes_zuct1", m_mes_zuct1);
    fx.Byte("mes_zuct2", m_mes_zuct2);
    fx.Byte("mes_zuct3", m_mes_zuct3);
    fx.Byte("mes_zuct4", m_mes_zuct4);
    fx.Byte("mes_zuct5", m_mes_zuct5);
    fx.Byte("mes_zuct6", m_mes_zuct6);
    fx.Byte("mes_zuct7", m_mes_zuct7);
    fx.Byte("mes_zuct8", m_mes_zuct8);
    fx.Byte("mes_zuct9", m_mes_zuct9);
    fx.Byte("mes_zuct10", m_mes_zuct10);
    fx.Byte("mes_zuct11", m_mes_zuct11);
    fx.Byte("mes_zuct12", m_mes_zuct12);
    fx.Long("kc_prijmy", m_kc_prijmy);
    fx.Long("kc_pojistne", m_kc_pojistne);
    fx.Long("kc_zakldane", m_kc_zakldane);
    fx.Long("kc_zalohy", m_kc_zalohy);
}

// 12 = 6 leading columns + 6 own ones.
CDaoSestDpzv2B::CDaoSestDpzv2B(CDaoODBCDatabase* database) : CDaoSestDpzvRadek(database, 12) {}

QString CDaoSestDpzv2B::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVD2_VETAB]");
}

void CDaoSestDpzv2B::DoFieldExchange(CDaoFieldExchange& fx)
{
    KlicFieldExchange(fx);
    fx.Text("naz_vykonu", m_naz_vykonu, 40);
    fx.Long("poc_zam", m_poc_zam);
    fx.Text("naz_obce_zuj", m_naz_obce_zuj, 40);
    fx.Text("c_obce_zuj", m_c_obce_zuj, 6);
    fx.Text("naz_zko", m_naz_zko, 23);
    fx.Text("c_zko", m_c_zko, 20);
}

// 11 = 6 leading columns + 5 own ones.
CDaoSestDpzv2G::CDaoSestDpzv2G(CDaoODBCDatabase* database) : CDaoSestDpzvRadek(database, 11) {}

QString CDaoSestDpzv2G::GetDefaultSQL() const
{
    return QStringLiteral("[ZSEST_DPZVD2_VETAG]");
}

void CDaoSestDpzv2G::DoFieldExchange(CDaoFieldExchange& fx)
{
    KlicFieldExchange(fx);
    fx.Short("mesic_06", m_mesic_06);
    fx.Long("uhrnprepl_s", m_uhrnprepl_s);
    fx.Long("uhrnprepl_b", m_uhrnprepl_b);
    fx.Long("uhrnprepl_z", m_uhrnprepl_z);
    fx.Date("d_zadosti_06", m_d_zadosti_06);
}
