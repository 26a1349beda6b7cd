/*
 * Binds four monthly item tables to their recordset members. Each constructor sets the number of
 * bound columns and the default open type, and DoFieldExchange then has to make exactly that many
 * calls. MZDA and DAN bind their own leading columns first and hand the common rest to
 * DoFieldExchangePolozky, while NEPRIT and SRAZKA list everything themselves because their columns
 * run in another order or have others in between.
 */
#include "db/recordsets/MesicniPolozkyRecordsets.h"

CDaoMesicniPolozka::CDaoMesicniPolozka(CDaoODBCDatabase* database, int fields)
    : CDaoODBCRecordset(database)
{
    // The count comes from the derived class, since only that class knows how many leading columns
    // it binds before the shared ones.
    m_nFields = fields;
    // In DAO a dynaset can be updated, unlike a snapshot, so rows opened with this default can be
    // edited.
    m_nDefaultType = dbOpenDynaset;
}

// Makes 18 calls. A column added or removed here changes the totals of both CDaoMzda and CDaoDan,
// so correct the number in each of their constructors too.
void CDaoMesicniPolozka::DoFieldExchangePolozky(CDaoFieldExchange& fx)
{
    fx.Byte("odkud", m_odkud);
    fx.Short("kod", m_kod);
    fx.Byte("cislo", m_cislo);
    fx.Long("hodnota", m_hodnota);
    fx.Long("sazba", m_sazba);
    fx.Long("pocjed", m_pocjed);
    fx.Long("pocdal", m_pocdal);
    fx.Long("sazba_mes", m_sazba_mes);
    fx.Long("sazba_hod", m_sazba_hod);
    fx.Long("sazba_ext", m_sazba_ext);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Short("informace", m_informace);
    fx.Short("infoauto", m_infoauto);
    fx.Long("cislo_zdroj", m_cislo_zdroj);
    fx.Long("cislo_stred", m_cislo_stred);
    fx.Long("cislo_cinnost", m_cislo_cinnost);
    fx.Long("cislo_zakazka", m_cislo_zakazka);
    fx.Short("relace_info", m_relace_info);
}

// 22 is the 4 columns bound in DoFieldExchange plus the 18 shared ones.
CDaoMzda::CDaoMzda(CDaoODBCDatabase* database) : CDaoMesicniPolozka(database, 22)
{
    // The shared base constructor leaves this flag alone, so each derived class sets it for
    // itself.
    m_stejneVazby = true;
}

QString CDaoMzda::GetDefaultSQL() const
{
    // The brackets mark the text as an identifier in Access SQL, so the name cannot be read as a
    // keyword.
    return QStringLiteral("[MZDA]");
}

void CDaoMzda::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("mesic", m_mesic);
    // Called last, so that the leading columns come before odkud.
    DoFieldExchangePolozky(fx);
}

// One fewer than CDaoMzda, 3 plus 18, because this table has no cislo_pp.
CDaoDan::CDaoDan(CDaoODBCDatabase* database) : CDaoMesicniPolozka(database, 21)
{
    m_stejneVazby = true;
}

QString CDaoDan::GetDefaultSQL() const
{
    return QStringLiteral("[DAN]");
}

void CDaoDan::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("mesic", m_mesic);
    DoFieldExchangePolozky(fx);
}

CDaoNeprit::CDaoNeprit(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Made up of 4 leading columns, the same 18 item columns as in CDaoMesicniPolozka and 14 of
    // its own.
    m_nFields = 36;
    // Marks both dates as having no value, so a new object does not start with a date that looks
    // real.
    m_zacatek.SetStatus(COleDateTime::null);
    m_konec.SetStatus(COleDateTime::null);
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoNeprit::GetDefaultSQL() const
{
    return QStringLiteral("[NEPRIT]");
}

void CDaoNeprit::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("cislo_pp", m_cislo_pp);
    fx.Short("mesic", m_mesic);
    fx.Byte("odkud", m_odkud);
    // Here cislo comes before kod, and the sazba_ columns before pocjed, which is why
    // DoFieldExchangePolozky does not fit this order.
    fx.Byte("cislo", m_cislo);
    fx.Short("kod", m_kod);
    fx.Long("hodnota", m_hodnota);
    fx.Long("sazba", m_sazba);
    fx.Long("sazba_mes", m_sazba_mes);
    fx.Long("sazba_hod", m_sazba_hod);
    fx.Long("sazba_ext", m_sazba_ext);
    fx.Long("pocjed", m_pocjed);
    fx.Long("pocdal", m_pocdal);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Short("informace", m_informace);
    fx.Short("infoauto", m_infoauto);
    fx.Short("infstatis", m_infstatis);
    fx.Long("cislo_zdroj", m_cislo_zdroj);
    fx.Long("cislo_stred", m_cislo_stred);
    fx.Long("cislo_cinnost", m_cislo_cinnost);
    fx.Long("cislo_zakazka", m_cislo_zakazka);
    fx.Date("zacatek", m_zacatek);
    fx.Short("minzac", m_minzac);
    fx.Date("konec", m_konec);
    fx.Short("minkon", m_minkon);
    fx.Long("zapvyd", m_zapvyd);
    fx.Short("zapdes", m_zapdes);
    fx.Long("doklad_cislo", m_doklad_cislo);
    fx.Long("doklad_mater", m_doklad_mater);
    fx.Short("proc_kratit", m_proc_kratit);
    fx.Short("prac_dny", m_prac_dny);
    fx.Short("predkal_dny", m_predkal_dny);
    fx.Short("predprac_dny", m_predprac_dny);
    fx.Short("relace_info", m_relace_info);
    fx.Text("doklad_list", m_doklad_list, 255);
}

CDaoSrazka::CDaoSrazka(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    m_stejneVazby = true;
    // Made up of 3 leading columns, the 18 common item columns and 9 of its own.
    m_nFields = 30;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSrazka::GetDefaultSQL() const
{
    return QStringLiteral("[SRAZKA]");
}

void CDaoSrazka::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Long("pracovnik_id", m_pracovnik_id);
    fx.Short("mesic", m_mesic);
    fx.Byte("odkud", m_odkud);
    fx.Short("kod", m_kod);
    fx.Byte("cislo", m_cislo);
    fx.Long("hodnota", m_hodnota);
    // This column and exthod split the common run between hodnota and sazba, so the shared method
    // cannot bind it in one call.
    fx.Long("minhod", m_minhod);
    fx.Long("exthod", m_exthod);
    fx.Long("sazba", m_sazba);
    fx.Long("pocjed", m_pocjed);
    fx.Long("pocdal", m_pocdal);
    fx.Long("sazba_mes", m_sazba_mes);
    fx.Long("sazba_hod", m_sazba_hod);
    fx.Long("sazba_ext", m_sazba_ext);
    fx.Short("cislo_obj", m_cislo_obj);
    fx.Short("informace", m_informace);
    fx.Short("infoauto", m_infoauto);
    fx.Long("cislo_zdroj", m_cislo_zdroj);
    fx.Long("cislo_stred", m_cislo_stred);
    fx.Long("cislo_cinnost", m_cislo_cinnost);
    fx.Long("cislo_zakazka", m_cislo_zakazka);
    fx.Byte("zpusob", m_zpusob);
    fx.Short("posledni_rok", m_posledni_rok);
    fx.Byte("posledni_mesic", m_posledni_mesic);
    fx.Long("adresa_id", m_adresa_id);
    fx.Long("bspoj_id", m_bspoj_id);
    fx.Long("org_id", m_org_id);
    fx.Text("poznamka", m_poznamka, 255);
    fx.Short("relace_info", m_relace_info);
}
