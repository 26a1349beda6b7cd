/*
 * Binds five recordset classes to their tables. Each constructor hands the database to the base
 * class and sets the column count and the dynaset type, GetDefaultSQL names the table, and
 * DoFieldExchange pairs each column name with the member that holds its value. These parts have to
 * agree: the count equals the number of fx calls, and the kind of each call fits the declared type
 * of its member. Row values live in public members, so the exchange and the calling code work on
 * the same storage.
 */
#include "db/recordsets/PrijmyRecordsets.h"

CDaoPrijmySSP::CDaoPrijmySSP(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Equals the nine fx calls in DoFieldExchange below; a column added or dropped there needs
    // this number changed as well. The other four constructors in this file also set
    // m_stejneVazby, while this one leaves it as the base class has it.
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPrijmySSP::GetDefaultSQL() const
{
    // The bracketed name alone carries no filter and no ordering, so code that depends on a row
    // order can't get it from this text.
    return QStringLiteral("[PRIJMY_SSP]");
}

void CDaoPrijmySSP::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("rok", m_rok);
    // Byte goes with a quint8 member, which holds 0 to 255; Short goes with qint16 and Long with
    // qint32. Widening a member means changing its call here too.
    fx.Byte("ctvrtleti", m_ctvrtleti);
    fx.Short("mesic", m_mesic);
    fx.Long("vzspoj", m_vzspoj);
    fx.Long("prijem", m_prijem);
    fx.Long("dnp", m_dnp);
    fx.Long("nahrzp", m_nahrzp);
}

CDaoPrijmy::CDaoPrijmy(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // The base constructor has already run at this point, so these three assignments replace its
    // values and can't influence what it did.
    m_stejneVazby = true;
    m_nFields = 40;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPrijmy::GetDefaultSQL() const
{
    return QStringLiteral("[PRIJMY]");
}

void CDaoPrijmy::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("rok", m_rok);
    fx.Byte("cislo_platce", m_cislo_platce);
    fx.Text("platce", m_platce, 255);
    fx.Text("dic_platce", m_dic_platce, 255);
    fx.Text("dic_drezid", m_dic_drezid, 255);
    fx.Short("stat_rezident", m_stat_rezident);
    fx.Long("rezidadr_id", m_rezidadr_id);
    fx.Long("obdobi", m_obdobi);
    // The twelve columns from here to deti_bonus recur in CDaoPrijmyMes with the same names, types
    // and order. A change to one of them usually concerns both classes.
    fx.Long("nez_prijem", m_nez_prijem);
    fx.Long("nez_pojistne", m_nez_pojistne);
    fx.Long("zal_prijem", m_zal_prijem);
    fx.Long("zal_pojistne", m_zal_pojistne);
    fx.Long("zaloha", m_zaloha);
    fx.Long("sraz_prijem", m_sraz_prijem);
    fx.Long("sraz_pojistne", m_sraz_pojistne);
    fx.Long("srazka", m_srazka);
    fx.Long("popl_sleva", m_popl_sleva);
    fx.Long("popl_bonus", m_popl_bonus);
    fx.Long("deti_sleva", m_deti_sleva);
    fx.Long("deti_bonus", m_deti_bonus);
    fx.Long("penzpoj", m_penzpoj);
    fx.Long("penzppr", m_penzppr);
    fx.Long("kzivpoj", m_kzivpoj);
    fx.Long("kzivppr", m_kzivppr);
    fx.Long("duchod", m_duchod);
    fx.Long("dar", m_dar);
    fx.Long("dar_povod", m_dar_povod);
    fx.Long("odbory", m_odbory);
    fx.Long("zkousky", m_zkousky);
    fx.Byte("osobaozp", m_osobaozp);
    fx.Long("hypodpoc", m_hypodpoc);
    fx.Long("hypoteka", m_hypoteka);
    fx.Byte("pocmeshyp", m_pocmeshyp);
    fx.Byte("pocucasthyp", m_pocucasthyp);
    // The two Bool calls pair with bool members. Other small columns such as osobaozp go through
    // Byte and keep their numeric value instead of being reduced to true or false.
    fx.Bool("zal_zuctovat", m_zal_zuctovat);
    fx.Bool("sraz_zuctovat", m_sraz_zuctovat);
    fx.Byte("den_zuctovani", m_den_zuctovani);
    fx.Short("mesic_zuctovani", m_mesic_zuctovani);
}

CDaoPrijmyMes::CDaoPrijmyMes(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Five leading columns, the twelve amounts shared with CDaoPrijmy and two closing ones: 5 + 12
    // + 2 = 19.
    m_nFields = 19;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoPrijmyMes::GetDefaultSQL() const
{
    return QStringLiteral("[PRIJMY_MES]");
}

void CDaoPrijmyMes::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    // The order differs from CDaoPrijmy: mesic and cislo_platce come before rok here, while there
    // rok precedes cislo_platce. The leading calls of the two classes are therefore not
    // interchangeable.
    fx.Short("mesic", m_mesic);
    fx.Byte("cislo_platce", m_cislo_platce);
    fx.Short("rok", m_rok);
    fx.Long("nez_prijem", m_nez_prijem);
    fx.Long("nez_pojistne", m_nez_pojistne);
    fx.Long("zal_prijem", m_zal_prijem);
    fx.Long("zal_pojistne", m_zal_pojistne);
    fx.Long("zaloha", m_zaloha);
    fx.Long("sraz_prijem", m_sraz_prijem);
    fx.Long("sraz_pojistne", m_sraz_pojistne);
    fx.Long("srazka", m_srazka);
    fx.Long("popl_sleva", m_popl_sleva);
    fx.Long("popl_bonus", m_popl_bonus);
    fx.Long("deti_sleva", m_deti_sleva);
    fx.Long("deti_bonus", m_deti_bonus);
    // CDaoPrijmy binds penzpoj and kzivpoj beside penzppr and kzivppr; the monthly row has just
    // the latter two.
    fx.Long("penzppr", m_penzppr);
    fx.Long("kzivppr", m_kzivppr);
}

CDaoRodina::CDaoRodina(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Covers the calls from firma_id to sniz_danmes_ztp; the two _ztp columns count separately
    // from the pair they follow.
    m_nFields = 17;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoRodina::GetDefaultSQL() const
{
    return QStringLiteral("[RODINA]");
}

void CDaoRodina::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_prisl", m_cislo_prisl);
    fx.Byte("pomer", m_pomer);
    fx.Text("rodcislo_ico", m_rodcislo_ico, 255);
    fx.Byte("nema_rodcis", m_nema_rodcis);
    fx.Byte("pohlavi", m_pohlavi);
    fx.Date("datum_narozeni", m_datum_narozeni);
    fx.Text("prijmeni_nazev", m_prijmeni_nazev, 255);
    fx.Text("jmeno", m_jmeno, 255);
    fx.Text("titul_pred", m_titul_pred, 255);
    fx.Text("titul_za", m_titul_za, 255);
    fx.Long("sniz_urok", m_sniz_urok);
    fx.Short("sniz_danrok", m_sniz_danrok);
    fx.Byte("sniz_danmes", m_sniz_danmes);
    // Same Short and Byte pairing as the two calls above, bound to members of its own, so the two
    // pairs can hold different values.
    fx.Short("sniz_danrok_ztp", m_sniz_danrok_ztp);
    fx.Byte("sniz_danmes_ztp", m_sniz_danmes_ztp);
}

CDaoProhlaseni::CDaoProhlaseni(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    m_nFields = 8;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoProhlaseni::GetDefaultSQL() const
{
    return QStringLiteral("[PROHLASENI]");
}

void CDaoProhlaseni::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("rok", m_rok);
    fx.Byte("cislo_platce", m_cislo_platce);
    fx.Short("kod", m_kod);
    fx.Byte("cislo", m_cislo);
    // Has the name and the Short type of cislo_prisl in CDaoRodina, so values of the two rows
    // compare without conversion.
    fx.Short("cislo_prisl", m_cislo_prisl);
    fx.Long("obdobi", m_obdobi);
}
