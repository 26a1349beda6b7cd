/*
 * Implements three recordsets that read and write rows of saved queries. Each constructor sets the
 * field count and the open type, GetDefaultSQL gives the query to open, and DoFieldExchange ties
 * each column to a member by name.
 */
#include "db/recordsets/ZsestFinStatRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestHodnVyuctFin::CDaoSestHodnVyuctFin(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // Must equal the number of exchange calls in DoFieldExchange, here six; a column added there
    // needs this count raised too.
    m_nFields = 6;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestHodnVyuctFin::GetDefaultSQL() const
{
    // This is the bracketed name of a saved query, not a SELECT statement.
    return QStringLiteral("[VSEST_HODNVYUCTFIN]");
}

void CDaoSestHodnVyuctFin::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Short("skupina", m_skupina);
    fx.Long("kod", m_kod);
    fx.Long("hodnota_numb", m_hodnota_numb);
}

CDaoSestCelkVyuctFin::CDaoSestCelkVyuctFin(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
{
    // One fewer than in CDaoSestHodnVyuctFin, as this query has no skupina column.
    m_nFields = 5;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestCelkVyuctFin::GetDefaultSQL() const
{
    return QStringLiteral("[VSEST_CELKVYUCTFIN]");
}

void CDaoSestCelkVyuctFin::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Long("firma_id", m_firma_id);
    fx.Short("kod_data", m_kod_data);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Long("kod", m_kod);
    fx.Long("hodnota_numb", m_hodnota_numb);
}

CDaoSestVyplListkySort::CDaoSestVyplListkySort(CDaoODBCDatabase* database)
    : CDaoODBCRecordset(database)
{
    m_nFields = 10;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestVyplListkySort::GetDefaultSQL() const
{
    return QStringLiteral("[VSEST_VYPL_LISTKY_SORT]");
}

void CDaoSestVyplListkySort::DoFieldExchange(CDaoFieldExchange& fx)
{
    fx.Byte("radek", m_radek);
    fx.Byte("typ", m_typ);
    // The last argument is the greatest length of the text, 255 characters.
    fx.Text("text", m_text, 255);
    fx.Long("firma_id", m_firma_id);
    fx.Long("uzivatel_id", m_uzivatel_id);
    fx.Text("text_pr", m_text_pr, 255);
    fx.Text("text_ut", m_text_ut, 255);
    fx.Byte("typ_pr", m_typ_pr);
    fx.Byte("typ_ut", m_typ_ut);
    fx.Long("pracovnik_id", m_pracovnik_id);
}
