/*
 * Gives the stores their common reads and writes, with the firm, the user, the database and the
 * filters all taken from the one m_rozsah they work in. Reads run a composed statement and hand
 * the recordset to a callback at each row. Writes either add a single row or, in nahradit, replace
 * the filtered rows with a new set inside one transaction scope.
 */
#include "reports/stores/SestavyUloziste.h"

#include "db/CDaoException.h"
#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DaoErrorReport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyTabulka.h"

CDaoSqlText SestavyUlozisteZaklad::Filtr(std::optional<qint16> kodData) const
{
    return m_rozsah->StoreFiltr(kodData);
}

CDaoSqlText SestavyUlozisteZaklad::Vyber(quint16 kodData) const
{
    return m_rozsah->StoreVyber(kodData);
}

CDaoSqlText SestavyUlozisteZaklad::VyberUzivatele() const
{
    // Starts with a condition and not with AND, so it can stand alone or have further " AND ..."
    // parts added. It does not narrow by kodData.
    CDaoSqlText vyber("firma_id=");
    vyber.appendValue(m_rozsah->GetFirmaId());
    vyber += " AND uzivatel_id=";
    vyber.appendValue(m_rozsah->GetUzivatelId());
    return vyber;
}

int SestavyUlozisteZaklad::DruhDatabaze() const
{
    return m_rozsah->GetDatabase()->GetDatabaseKind();
}

CDaoODBCDatabase* SestavyUlozisteZaklad::databaze() const
{
    return m_rozsah->GetDatabase();
}

SestavyKontext SestavyUlozisteZaklad::kontext(quint16 kodData) const
{
    return {m_rozsah->GetFirmaId(), m_rozsah->GetUzivatelId(), kodData};
}

void SestavyUlozisteZaklad::Projit(const CDaoSqlText& sql, const QString& trideni,
                                   const std::function<void(CDaoODBCRecordset&)>& radek,
                                   bool ukazatChybu) const
{
    // The callback gets the recordset itself, already on the row to read, and must not move it, as
    // the loop does the stepping. The sort has to be set before the opening.
    CDaoODBCRecordset rs(databaze());
    rs.m_strSort = trideni;
    if (ukazatChybu)
        rs.OpenSQL(sql);
    else
        rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    for (; !rs.IsEOF(); rs.MoveNext())
        radek(rs);
}

void SestavyUlozisteZaklad::Prvni(const CDaoSqlText& sql,
                                  const std::function<void(CDaoODBCRecordset&)>& radek) const
{
    CDaoODBCRecordset rs(databaze());
    rs.OpenSQL(sql);
    // Without a row the callback is not called, so whatever the caller set beforehand stays.
    if (!rs.IsEOF())
        radek(rs);
}

std::vector<qint32> SestavyUlozisteZaklad::Cisla(const CDaoSqlText& sql,
                                                 const QString& sloupec) const
{
    std::vector<qint32> cisla;
    Projit(sql, {}, [&](CDaoODBCRecordset& rs) {
        // A fresh zero for each row, so no number carries over from the row before; duplicates are
        // kept.
        qint32 cislo = 0;
        rs.GetFieldLong(sloupec, cislo);
        cisla.push_back(cislo);
    });
    return cisla;
}

CDaoTransactionScope& SestavyUlozisteZaklad::GetTransScope() const
{
    return m_rozsah->GetData<CDaoZulpasDataZaklad>()->GetTransScope();
}

void SestavyUlozisteZaklad::smazat(CDaoODBCRecordset& rs, const CDaoSqlText& filtr)
{
    // The filter stays set on the recordset, so the Open that follows in nahradit selects by it
    // too.
    rs.m_strFilter = filtr;
    rs.DeleteByFilter();
}

void SestavyUlozisteZaklad::zacit(CDaoODBCRecordset& slot, std::optional<qint16> kodData)
{
    m_rozsah->BeginStore(slot, kodData);
}

void SestavyUlozisteZaklad::vlozit(const SestavyVlozeni& vlozeni, const CDaoRadekZapisu& hodnoty)
{
    CBoCasovyStav* stav = m_rozsah->GetCasovyStav();
    stav->AddTransRef();
    stav->BeginTrans();
    try {
        // Zapsat does not apply the width rule, which the writes in nahradit check first.
        vlozeni.Zapsat(*databaze(), hodnoty);
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, vlozeni.GetPrikaz());
    }
    stav->CommitTrans();
}

void SestavyUlozisteZaklad::zapsatVTransakci(const SestavyVlozeni& vlozeni,
                                             const CDaoRadekZapisu& hodnoty) const
{
    m_rozsah->ZapsatVTransakci(vlozeni, hodnoty);
}

void SestavyUlozisteZaklad::nahradit(
    CDaoODBCRecordset& rs, const CDaoSqlText& filtr, const SestavyVlozeni& vlozeni,
    std::size_t pocet, const std::function<void(std::size_t, CDaoRadekZapisu&)>& pripojit)
{
    // The delete and the inserts share this scope, and its Commit is reached only once every row
    // is written. With pocet 0 the old rows are removed and none are added.
    CDaoTransScopeGuard scope(GetTransScope());
    smazat(rs, filtr);
    // No row goes through rs, as the INSERTs run on the database directly; it is opened so that
    // PozadovatZapis can ask whether it may be written.
    rs.Open();
    std::size_t i = 0;
    // The values of the rows one INSERT writes, their room kept from INSERT to INSERT.
    CDaoRadekZapisu hodnoty;
    // On the desktop kind the rows go in batches of one INSERT each, the rest one by one:
    // the same rows in the same order as row by row.
    if (const std::size_t davka = vlozeni.GetRadkuDavky(); davka > 1 && DruhDatabaze() == 1) {
        hodnoty.reserve(davka * vlozeni.GetHodnotRadku());
        // With 40 columns a batch is 999 / 40 = 24 rows, so 50 rows go as two batches and 2 single
        // rows. The subtraction cannot wrap, since i never passes pocet.
        for (; pocet - i >= davka; i += davka) {
            PozadovatZapis(rs);
            hodnoty.clear();
            // pripojit must append exactly one row's values and keep those already there:
            // ZapsatDavkuVeSirce raises std::logic_error unless the list holds a full batch.
            for (std::size_t j = 0; j < davka; ++j)
                pripojit(i + j, hodnoty);
            vlozeni.ZapsatDavkuVeSirce(*databaze(), hodnoty);
        }
    }
    // Goes on from where the batches stopped, or from the first row when there were none.
    for (; i < pocet; ++i) {
        PozadovatZapis(rs);
        hodnoty.clear();
        pripojit(i, hodnoty);
        vlozeni.ZapsatVeSirce(*databaze(), hodnoty);
    }
    rs.Close();
    scope.Commit();
}
