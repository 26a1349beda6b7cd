/*
 * Stores the rows of the health-insurance overview and answers questions about one insurer's part
 * of them. Rows come in one by one between BeginPrehlZdrp and ClosePrehlZdrp, or all at once
 * through WritePrehlZdrp. The page, the counts and the sums all start from vyber and add the
 * zdr_poj condition themselves, so with the same arguments they describe the same rows.
 * ListPrehlZdrpPojistovny supplies the insurer numbers these methods take.
 */
#include "reports/stores/CDBSestavyPrehlZdrp.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/StranaPodleJmena.h"

#include <utility>

namespace {

// The two conditions exclude each other, so the counts for true and false can be added without
// counting a row twice.
QString zdravotniKlauzule(bool zdravotni)
{
    return zdravotni ? QStringLiteral(" AND (zdr_poj<>0) ") : QStringLiteral(" AND (zdr_poj=0) ");
}

} // namespace

CDBSestavyPrehlZdrp::CDBSestavyPrehlZdrp(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyPrehlZdrp::~CDBSestavyPrehlZdrp() = default;

void CDBSestavyPrehlZdrp::BeginPrehlZdrp(quint16 kodData)
{
    m_uloziste.Zacit(static_cast<qint16>(kodData));
}

void CDBSestavyPrehlZdrp::ClosePrehlZdrp()
{
    m_uloziste.Zavrit();
}

void CDBSestavyPrehlZdrp::InsertPrehlZdrp(quint16 kodData, const PrehlZdrpZapis& radek)
{
    m_uloziste.Vlozit(radek, kodData);
}

// Leaves zdr_poj open, so a caller must add that condition or it gets insured and uninsured rows
// together.
CDaoSqlText CDBSestavyPrehlZdrp::vyber(quint16 kodData, qint32 pojistovna, bool ucast) const
{
    CDaoSqlText sql = m_uloziste.Vyber(kodData);
    sql += " AND pomer_id<>0 AND zdrpojist_id=";
    sql.appendValue(pojistovna);
    sql += UcastKlauzule(ucast);
    return sql;
}

void CDBSestavyPrehlZdrp::ListPrehlZdrpPojistovny(quint16 kodData,
                                                  std::vector<qint32>& pojistovny) const
{
    // An insurer that appears only on rows with pomer_id 0 is not listed, which fits the other
    // methods: vyber would find nothing for it.
    CDaoSqlText podminka = m_uloziste.Vyber(kodData);
    podminka += " AND pomer_id<>0";
    pojistovny.clear();
    pojistovny = m_uloziste.Cisla(m_uloziste.Dotaz()
                                      .Sloupec("zdrpojist_id", "zdrpoj")
                                      .Kde(podminka)
                                      .Seskupit({"zdrpojist_id"})
                                      .Text(),
                                  QStringLiteral("zdrpoj"));
}

void CDBSestavyPrehlZdrp::CountPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast,
                                         bool zdravotni, qint32& koeficienty, qint32& pocet) const
{
    koeficienty = 0;
    pocet = 0;
    CDaoSqlText podminka = vyber(kodData, pojistovna, ucast);
    podminka += zdravotniKlauzule(zdravotni);
    // The rows are not grouped, so an employee counts once for each relation. Inner rows (7, 1)
    // and (7, 0) give pocet 2 and koeficienty 1.
    const SestavyDotaz radky =
        m_uloziste.Dotaz().Sloupce({"pracovnik_id", "koef_poj"}).Kde(podminka);
    // Mind the argument order: Pocet takes the alias first and then the column, Soucet the column
    // first and then the alias. The callback reads by alias.
    m_uloziste.Prvni(SestavyDotaz::Nad(radky, m_uloziste.DruhDatabaze())
                         .Pocet("prac", "pracovnik_id")
                         .Soucet("koef_poj", "koef")
                         .Text(),
                     [&](CDaoODBCRecordset& rs) {
                         rs.GetFieldLong(QStringLiteral("koef"), koeficienty);
                         rs.GetFieldLong(QStringLiteral("prac"), pocet);
                     });
}

void CDBSestavyPrehlZdrp::ReadPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast,
                                        bool zdravotni, std::vector<CAoPrehlZdrpRadek>& radky,
                                        int strana, int naStranu) const
{
    radky.clear();
    CDaoSqlText podminka = vyber(kodData, pojistovna, ucast);
    podminka += zdravotniKlauzule(zdravotni);
    // A read that fails is passed on: the overview ends with its message rather than print a
    // sheet with part of its rows.
    std::vector<PrehlZdrpZapis> zapisy;
    // Read without an order, since the sorting by name follows below.
    m_uloziste.Cist(podminka, {}, zapisy);
    // Every row of the selection, ordered by name in the program.
    std::vector<std::pair<quint16, CAoPrehlZdrpRadek>> vse;
    for (const PrehlZdrpZapis& z : zapisy) {
        CAoPrehlZdrpRadek r;
        r.uplne_jmeno = z.uplneJmeno;
        r.rodne_cislo = z.rodneCislo;
        r.druh_cinnosti = z.druhCinnosti;
        r.popis_prac_pom = z.popisPracPom;
        r.max_poj = z.maxPoj;
        r.maldoh = z.maldoh != 0;
        r.platiStat = z.platiStat;
        r.koef_poj = z.koefPoj;
        // The amounts only where the premium is the health insurer's.
        if (zdravotni) {
            r.zap_prijem = z.zapPrijem;
            r.pojist_zam = z.pojistZam;
            r.pojist_org = z.pojistOrg;
        }
        // The relation number travels beside the row as a sort key, because it is not among the
        // fields copied above.
        vse.emplace_back(z.pomerId, std::move(r));
    }
    radky = StranaPodleJmena(vse, strana, naStranu);
}

void CDBSestavyPrehlZdrp::SumPrehlZdrp(quint16 kodData, qint32 pojistovna, bool ucast,
                                       bool zdravotni, qint32& prijem, qint32& pojistZam,
                                       qint32& pojistOrg) const
{
    prijem = 0;
    pojistZam = 0;
    pojistOrg = 0;
    // Matches ReadPrehlZdrp, which leaves the amounts out for these rows, so the totals are 0 and
    // no query is run.
    if (!zdravotni)
        return;
    CDaoSqlText podminka = vyber(kodData, pojistovna, ucast);
    // The same condition as zdravotniKlauzule(true), the only case left after the return above.
    // The two must stay alike, or the totals would no longer belong to the listed rows.
    podminka += " AND (zdr_poj<>0) ";
    m_uloziste.Prvni(m_uloziste.Dotaz()
                         .Soucet("zap_prijem", "sum_zap_prijem")
                         .Soucet("pojist_zam", "sum_pojist_zam")
                         .Soucet("pojist_org", "sum_pojist_org")
                         .Kde(podminka)
                         .Text(),
                     [&](CDaoODBCRecordset& rs) {
                         rs.GetFieldLong(QStringLiteral("sum_zap_prijem"), prijem);
                         rs.GetFieldLong(QStringLiteral("sum_pojist_zam"), pojistZam);
                         rs.GetFieldLong(QStringLiteral("sum_pojist_org"), pojistOrg);
                     });
}

void CDBSestavyPrehlZdrp::WritePrehlZdrp(quint16 kodData, const std::vector<PrehlZdrpZapis>& radky)
{
    // Needs no BeginPrehlZdrp before it, as the filter already names the old rows that go.
    m_uloziste.Nahradit(m_uloziste.Filtr(static_cast<qint16>(kodData)), radky, kodData);
}

void CDBSestavyPrehlZdrp::ReadPrehlZdrpVse(quint16 kodData,
                                           std::vector<PrehlZdrpZapis>& radky) const
{
    // Unlike the methods for one insurer, this sets no condition on pomer_id, so rows with 0 are
    // returned as well.
    m_uloziste.Cist(m_uloziste.Vyber(kodData), QStringLiteral("pracovnik_id, pomer_id"), radky);
}
