/*
 * Maps code-list, rate, holiday, tariff and fee tables onto recordset members. The classes share
 * one pattern: the constructor hands the database to the base and then changes base settings,
 * GetDefaultSQL supplies the bracketed table name, and DoFieldExchange passes column names with
 * their members to the exchange object. The classes do not call one another; their tables relate
 * only through column values such as kod_navesti. Adding or dropping a column means changing the
 * member, its exchange call and m_nFields together.
 */
#include "db/recordsets/CiselnikRecordsets.h"

CDaoUzivCiselnik::CDaoUzivCiselnik(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // The only constructor in this file that sets m_stejneVazby. The flag is inherited, so the
    // line changes how the base class behaves and should not be copied to other classes by habit.
    m_stejneVazby = true;
    // An inherited member cannot stand in the initialiser list, so it is assigned after the base
    // constructor has run. The value is the number of exchange calls below.
    m_nFields = 7;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoUzivCiselnik::GetDefaultSQL() const
{
    // Just the table is named, with no filter or sort order, so limiting the rows to one firma_id
    // is left to the code that uses the recordset.
    return QStringLiteral("[UZIV_CISELNIK]");
}

void CDaoUzivCiselnik::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("uzc_kod", m_uzc_kod);
    fx.Byte("uzc_ciselnik", m_uzc_ciselnik);
    fx.Text("uzc_text", m_uzc_text, 255);
    fx.Text("uzc_stat", m_uzc_stat, 255);
    fx.Text("czm_vkod", m_czm_vkod, 255);
    fx.Byte("zruseno", m_zruseno);
}

CDaoNavestiUziv::CDaoNavestiUziv(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 4;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoNavestiUziv::GetDefaultSQL() const
{
    return QStringLiteral("[NAVESTI_UZIV]");
}

void CDaoNavestiUziv::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    // The same column with the same 16-bit type occurs in NAVESTI_FILTR, where it ties the filter
    // items to their label.
    fx.Short("kod_navesti", m_kod_navesti);
    fx.Text("nazev", m_nazev, 255);
    fx.Text("poznamka", m_poznamka, 255);
}

CDaoNavestiFiltr::CDaoNavestiFiltr(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Two columns say where the row belongs (firma_id, kod_navesti) and ten describe the filter
    // item: 2 + 10 = 12.
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoNavestiFiltr::GetDefaultSQL() const
{
    return QStringLiteral("[NAVESTI_FILTR]");
}

void CDaoNavestiFiltr::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_navesti", m_kod_navesti);
    fx.Byte("typ_filtru", m_typ_filtru);
    fx.Byte("poradi", m_poradi);
    fx.Short("typ_vyberu", m_typ_vyberu);
    fx.Byte("kategorie", m_kategorie);
    fx.Byte("druh", m_druh);
    fx.Short("kod_polozky", m_kod_polozky);
    // kod_begin and kod_end are passed as two independent values, so keeping them in order is up
    // to the code that fills them.
    fx.Short("kod_begin", m_kod_begin);
    fx.Short("kod_end", m_kod_end);
    fx.Long("zapocty", m_zapocty);
    fx.Long("sazba_pr", m_sazba_pr);
}

CDaoValutaKurz::CDaoValutaKurz(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 4;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoValutaKurz::GetDefaultSQL() const
{
    return QStringLiteral("[VALUTA_KURZ]");
}

void CDaoValutaKurz::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Text("valuta_nazev", m_valuta_nazev, 255);
    fx.Text("valuta_zkod", m_valuta_zkod, 255);
    // Spelled with a doubled v in this table but as valuta_cislo in VALUTA_KURZ_MES and
    // ZEME_PLATKOEF. The literal has to follow the table, so the spellings must not be unified.
    fx.Short("vvaluta_cislo", m_vvaluta_cislo);
}

CDaoValutaMes::CDaoValutaMes(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 5;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoValutaMes::GetDefaultSQL() const
{
    // The table name is longer than the class name suggests; VALUTA_KURZ without the suffix
    // belongs to CDaoValutaKurz.
    return QStringLiteral("[VALUTA_KURZ_MES]");
}

void CDaoValutaMes::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Byte("valuta_jedn", m_valuta_jedn);
    // The rate travels as a whole 32-bit number and valuta_jedn as a separate byte. No scaling
    // happens in this class.
    fx.Long("valuta_kurz", m_valuta_kurz);
    fx.Short("valuta_cislo", m_valuta_cislo);
    fx.Short("mesic", m_mesic);
}

CDaoZemePKoef::CDaoZemePKoef(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 5;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoZemePKoef::GetDefaultSQL() const
{
    return QStringLiteral("[ZEME_PLATKOEF]");
}

void CDaoZemePKoef::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("zzeme_cislo", m_zzeme_cislo);
    fx.Text("zeme_nazev", m_zeme_nazev, 255);
    fx.Text("mesto_nazev", m_mesto_nazev, 255);
    fx.Short("valuta_cislo", m_valuta_cislo);
}

CDaoZemePKoefMes::CDaoZemePKoefMes(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 5;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoZemePKoefMes::GetDefaultSQL() const
{
    return QStringLiteral("[ZEME_PLATKOEF_MES]");
}

void CDaoZemePKoefMes::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("zeme_cislo", m_zeme_cislo);
    // Coefficients go through fx.Double and need double members, unlike the exchange rate above,
    // which is an integer.
    fx.Double("plat_koef", m_plat_koef);
    fx.Short("mesic", m_mesic);
    fx.Double("plat_relace", m_plat_relace);
}

CDaoSvatek::CDaoSvatek(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 3;
    // Until a holiday is read or entered there is no date, and the null status keeps the default
    // value from passing for one.
    m_datum.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSvatek::GetDefaultSQL() const
{
    return QStringLiteral("[SVATEK]");
}

void CDaoSvatek::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Date("datum", m_datum);
    fx.Byte("velikonoce", m_velikonoce);
    // firma_id is exchanged last here, while the classes above start with it.
    fx.Long("firma_id", m_firma_id);
}

CDaoTarifTrida::CDaoTarifTrida(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Only the two key columns live in this table. Texts are in TARIFNI_TRIDA_T and amounts in
    // TARIFNI_TRIDA_H, so a full picture of a pay-scale class takes three recordsets.
    m_nFields = 2;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoTarifTrida::GetDefaultSQL() const
{
    return QStringLiteral("[TARIFNI_TRIDA]");
}

void CDaoTarifTrida::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("ttrida_id", m_ttrida_id);
}

CDaoTarifTridaT::CDaoTarifTridaT(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 5;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoTarifTridaT::GetDefaultSQL() const
{
    return QStringLiteral("[TARIFNI_TRIDA_T]");
}

void CDaoTarifTridaT::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Byte("jazyk", m_jazyk);
    fx.Text("tt_nazev", m_tt_nazev, 255);
    // Text in this table, although TARIFNI_TRIDA_H uses the same stem with a number behind it for
    // 32-bit values.
    fx.Text("tt_stupen", m_tt_stupen, 255);
    fx.Short("trida_id", m_trida_id);
}

CDaoTarifTridaH::CDaoTarifTridaH(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Six leading columns, 16 tt_stupen, two tt_minim and 16 tt_stpraxe: 6 + 16 + 2 + 16 = 40. A
    // 17th entry in both series would make it 42.
    m_nFields = 40;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoTarifTridaH::GetDefaultSQL() const
{
    return QStringLiteral("[TARIFNI_TRIDA_H]");
}

void CDaoTarifTridaH::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("trida_id", m_trida_id);
    fx.Byte("trida_zvys", m_trida_zvys);
    fx.Date("platnost_od", m_platnost_od);
    fx.Date("platnost_do", m_platnost_do);
    fx.Byte("trida_typ", m_trida_typ);
    // The suffix is padded to two digits, so a name built from a number needs the zero: 7 gives
    // tt_stupen07, not tt_stupen7.
    fx.Long("tt_stupen01", m_tt_stupen01);
    fx.Long("tt_stupen02", m_tt_stupen02);
    fx.Long("tt_stupen03", m_tt_stupen03);
    fx.Long("tt_stupen04", m_tt_stupen04);
    fx.Long("tt_stupen05", m_tt_stupen05);
    fx.Long("tt_stupen06", m_tt_stupen06);
    fx.Long("tt_stupen07", m_tt_stupen07);
    fx.Long("tt_stupen08", m_tt_stupen08);
    fx.Long("tt_stupen09", m_tt_stupen09);
    fx.Long("tt_stupen10", m_tt_stupen10);
    fx.Long("tt_stupen11", m_tt_stupen11);
    fx.Long("tt_stupen12", m_tt_stupen12);
    fx.Long("tt_stupen13", m_tt_stupen13);
    fx.Long("tt_stupen14", m_tt_stupen14);
    fx.Long("tt_stupen15", m_tt_stupen15);
    fx.Long("tt_stupen16", m_tt_stupen16);
    fx.Long("tt_minimMES", m_tt_minimMES);
    fx.Long("tt_minimHOD", m_tt_minimHOD);
    // This series is exchanged as bytes, which limits its values to 0 to 255, while the tt_stupen
    // entries with the same suffixes are 32-bit.
    fx.Byte("tt_stpraxe01", m_tt_stpraxe01);
    fx.Byte("tt_stpraxe02", m_tt_stpraxe02);
    fx.Byte("tt_stpraxe03", m_tt_stpraxe03);
    fx.Byte("tt_stpraxe04", m_tt_stpraxe04);
    fx.Byte("tt_stpraxe05", m_tt_stpraxe05);
    fx.Byte("tt_stpraxe06", m_tt_stpraxe06);
    fx.Byte("tt_stpraxe07", m_tt_stpraxe07);
    fx.Byte("tt_stpraxe08", m_tt_stpraxe08);
    fx.Byte("tt_stpraxe09", m_tt_stpraxe09);
    fx.Byte("tt_stpraxe10", m_tt_stpraxe10);
    fx.Byte("tt_stpraxe11", m_tt_stpraxe11);
    fx.Byte("tt_stpraxe12", m_tt_stpraxe12);
    fx.Byte("tt_stpraxe13", m_tt_stpraxe13);
    fx.Byte("tt_stpraxe14", m_tt_stpraxe14);
    fx.Byte("tt_stpraxe15", m_tt_stpraxe15);
    fx.Byte("tt_stpraxe16", m_tt_stpraxe16);
}

CDaoPoplatek::CDaoPoplatek(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_nFields = 7;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPoplatek::GetDefaultSQL() const
{
    return QStringLiteral("[POPLATKY]");
}

void CDaoPoplatek::DoFieldExchange(CDaoFieldExchange& fx)
{
    // The validity dates stand at opposite ends of the list, platnost_od first and platnost_do
    // seventh.
    fx.Date("platnost_od", m_platnost_od);
    fx.Long("castka_do", m_castka_do);
    fx.Long("firma_id", m_firma_id);
    fx.Long("smedium_id", m_smedium_id);
    fx.Long("sazba", m_sazba);
    fx.Long("castka_dalsi", m_castka_dalsi);
    fx.Date("platnost_do", m_platnost_do);
}
