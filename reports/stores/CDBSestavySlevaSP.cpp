/*
 * Keeps the rows of one report table, separated by data code and by the user filter of the
 * surrounding store. Rows come in by two routes: one at a time, where the slot is created, begun
 * (which deletes the old rows of the code) and then inserted into until it is closed, or as a
 * whole set in a single replacing call that needs no slot. The readers don't use the slot: they
 * open their own recordsets, and the count, the page of rows and the totals share one condition,
 * so the same arguments select the same rows in all three.
 */
#include "reports/stores/CDBSestavySlevaSP.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"
#include "reports/stores/SlotZapisu.h"

#include <string>

namespace {

// The two flags narrow the choice only when they differ: true and false gives " AND
// pocet_bezslev=0", false and true gives " AND pocet_bezslev<>0". The text starts with AND, so it
// can only follow another condition.
QString slevaKlauzule(bool seSlevou, bool bezSlevy)
{
    if (bezSlevy && !seSlevou)
        return QStringLiteral(" AND pocet_bezslev<>0");
    if (seSlevou && !bezSlevy)
        return QStringLiteral(" AND pocet_bezslev=0");
    // Both flags set and both flags clear mean the same here: no restriction, not an empty result.
    return {};
}

// The columns the office totals add up.
const char* const kSoucty[] = {"pocet_zzamest", "pocet_zames25", "pocet_zames33", "pocet_bezslev",
                               "sumar_vymzakl", "vypoc_rzaklad", "maxim_slevasp", "uplat_slevasp",
                               "oprav_slevasp", "vypoc_sleva25", "vypoc_sleva33", "vzakl_sleva25",
                               "vzakl_sleva33", "sleva_sleva25", "sleva_sleva33"};

SestavyDotaz dotaz()
{
    return SestavyDotaz(VazbaSlevaSP::kTabulka);
}

} // namespace

CDBSestavySlevaSP::CDBSestavySlevaSP(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavySlevaSP::~CDBSestavySlevaSP() = default;

void CDBSestavySlevaSP::CreateSlevaSP()
{
    VytvoritSlot(m_slevaSP, m_zaklad.GetDatabase());
}

// Starts a new set of rows for the data code. Without a prior CreateSlevaSP it does nothing, and
// InsertSlevaSP then drops its rows silently too.
void CDBSestavySlevaSP::BeginSlevaSP(quint16 kodData)
{
    if (!m_slevaSP)
        return;
    // A slot still open from an earlier run is closed first, because the filter set below applies
    // to the next open. The delete uses that same filter, so it has to come after the assignment.
    if (m_slevaSP->IsOpen())
        m_slevaSP->Close();
    m_slevaSP->m_strFilter = m_zaklad.Filtr(static_cast<qint16>(kodData));
    // A failed delete is shown by the recordset; an exception of the open is passed on.
    m_slevaSP->DeleteByFilter();
    m_slevaSP->Open();
}

void CDBSestavySlevaSP::CloseSlevaSP()
{
    ZavritSlot(m_slevaSP);
}

void CDBSestavySlevaSP::InsertSlevaSP(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                      const CAoSlevaSPRadek& r, const QString& trideni)
{
    // The slot serves only as a switch here: the row itself is written through m_zaklad.
    if (!m_slevaSP)
        return;
    // Built on the first insert and reused by later ones. The braces in the next call fill the
    // record by position, so their order must follow its fields.
    static const SestavyTabulka<VazbaSlevaSP> tabulka;
    m_zaklad.VlozitRadek(tabulka, {sprava, pracovnik, trideni, r}, kodData);
}

// The user filter comes first and carries no AND, so it must not be empty. Data code 3, office 12
// and only seSlevou set give that filter followed by " AND kod_data=3 AND socsprava_id=12 AND
// pocet_bezslev=0".
CDaoSqlText CDBSestavySlevaSP::slevaSPVyber(quint16 kodData, qint32 sprava, bool seSlevou,
                                            bool bezSlevy) const
{
    return CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr() + QStringLiteral(" AND kod_data=") +
                       SqlCislo(kodData) + QStringLiteral(" AND socsprava_id=") + SqlCislo(sprava) +
                       slevaKlauzule(seSlevou, bezSlevy));
}

void CDBSestavySlevaSP::ListSlevaSPSpravy(quint16 kodData, std::vector<qint32>& spravy) const
{
    spravy.clear();
    CDaoODBCRecordset rs(m_zaklad.GetDatabase());
    // Grouping makes each office appear once, however many rows it has. No order is requested, so
    // callers can't rely on one.
    rs.OpenSQL(dotaz()
                   .Sloupec("socsprava_id", "sprava")
                   .Kde(CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr() +
                                    QStringLiteral(" AND kod_data=") + SqlCislo(kodData)))
                   .Seskupit({"socsprava_id"})
                   .Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("sprava"), id);
        spravy.push_back(id);
    }
}

void CDBSestavySlevaSP::CountSlevaSP(quint16 kodData, qint32 sprava, qint32& pocet, bool seSlevou,
                                     bool bezSlevy) const
{
    // Set before the query, so the result is 0 when the read yields no row or throws.
    pocet = 0;
    const CDaoSqlText sql = dotaz()
                                .Pocet("prac", "pracovnik_id")
                                .Kde(slevaSPVyber(kodData, sprava, seSlevou, bezSlevy))
                                .Text();
    CDaoODBCRecordset rs(m_zaklad.GetDatabase());
    rs.OpenSQL(sql);
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("prac"), pocet);
}

// Reads one page in vtrideni order: preskocit 20 and cist 10 return the 21st to 30th rows.
// Skipping past the end leaves the list empty.
void CDBSestavySlevaSP::ReadSlevaSP(quint16 kodData, qint32 sprava,
                                    std::vector<CAoSlevaSPRadek>& radky, int preskocit, int cist,
                                    bool seSlevou, bool bezSlevy) const
{
    radky.clear();
    const CDaoSqlText sql = dotaz().Kde(slevaSPVyber(kodData, sprava, seSlevou, bezSlevy)).Text();
    CDaoODBCRecordset rs(m_zaklad.GetDatabase());
    rs.m_strSort = QStringLiteral("vtrideni");
    // The open stands outside the try block, so its errors reach the caller, while those raised
    // during reading are only reported.
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    try {
        for (int i = 0; i < preskocit && !rs.IsEOF(); ++i)
            rs.MoveNext();
        for (int i = 0; i < cist && !rs.IsEOF(); ++i, rs.MoveNext()) {
            SlevaSPZapis z;
            SestavyTabulka<VazbaSlevaSP>::Nacti(rs, z);
            radky.push_back(z.radek);
        }
    } catch (const CDaoException& e) {
        // The rows read so far are kept.
        ReportDaoError(e, __func__, __FILE__, __LINE__, sql.text());
    }
}

void CDBSestavySlevaSP::SumSlevaSP(quint16 kodData, qint32 sprava, CAoSlevaSPRadek& s,
                                   bool seSlevou, bool bezSlevy) const
{
    s.Clear();
    SestavyDotaz soucty = dotaz();
    // Each total is named after its column with "sum_" in front, and the reads below depend on
    // those names. A new column needs an entry in kSoucty and a matching read.
    for (const char* sloupec : kSoucty)
        soucty.Soucet(sloupec, (std::string("sum_") + sloupec).c_str());
    const CDaoSqlText sql = soucty.Kde(slevaSPVyber(kodData, sprava, seSlevou, bezSlevy)).Text();
    CDaoODBCRecordset rs(m_zaklad.GetDatabase());
    rs.OpenSQL(sql);
    // A sum without grouping returns one row even when nothing matches, so passing this test
    // doesn't mean that rows were found.
    if (rs.IsEOF())
        return;
    rs.GetFieldShort(QStringLiteral("sum_pocet_zzamest"), s.pocet_zzamest);
    rs.GetFieldShort(QStringLiteral("sum_pocet_zames25"), s.pocet_zames25);
    rs.GetFieldShort(QStringLiteral("sum_pocet_zames33"), s.pocet_zames33);
    rs.GetFieldShort(QStringLiteral("sum_pocet_bezslev"), s.pocet_bezslev);
    rs.GetFieldLong(QStringLiteral("sum_sumar_vymzakl"), s.sumar_vymzakl);
    rs.GetFieldLong(QStringLiteral("sum_vypoc_rzaklad"), s.vypoc_rzaklad);
    rs.GetFieldLong(QStringLiteral("sum_maxim_slevasp"), s.maxim_slevasp);
    rs.GetFieldLong(QStringLiteral("sum_uplat_slevasp"), s.uplat_slevasp);
    rs.GetFieldLong(QStringLiteral("sum_oprav_slevasp"), s.oprav_slevasp);
    rs.GetFieldLong(QStringLiteral("sum_vypoc_sleva25"), s.vypoc_sleva25);
    rs.GetFieldLong(QStringLiteral("sum_vypoc_sleva33"), s.vypoc_sleva33);
    rs.GetFieldLong(QStringLiteral("sum_vzakl_sleva25"), s.vzakl_sleva25);
    rs.GetFieldLong(QStringLiteral("sum_vzakl_sleva33"), s.vzakl_sleva33);
    rs.GetFieldLong(QStringLiteral("sum_sleva_sleva25"), s.sleva_sleva25);
    rs.GetFieldLong(QStringLiteral("sum_sleva_sleva33"), s.sleva_sleva33);
}

void CDBSestavySlevaSP::WriteSlevaSP(quint16 kodData, const std::vector<SlevaSPZapis>& radky)
{
    // Uses the same filter as BeginSlevaSP, so both routes replace the same set of rows.
    SestavyUloziste<VazbaSlevaSP>(m_zaklad.GetRozsah())
        .Nahradit(m_zaklad.Filtr(static_cast<qint16>(kodData)), radky, kodData);
}
