/*
 * Stores and reads back the rows of two social-insurance reports, building SQL conditions piece by
 * piece and running them through m_uloziste. Rows of the premium overview arrive either one by one
 * between BeginPrehlSocp and ClosePrehlSocp or as a whole through WritePrehlSocp. The readers for
 * one office start from spravaVyber and add what they need; ReadPrehlSocp and SumPrehlSocp share
 * vyber, so with the same arguments a list and its totals cover the same rows. The attachment has
 * no data code: OpenPrilohaSocp clears it and WritePrilohaSocp appends. Both classes take the
 * firm's own offices from spravyFirmy.
 */
#include "reports/stores/CDBSestavyPrehlSocp.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/StranaPodleJmena.h"

#include <utility>

namespace {

// Which insurances the rows must (not) have.
QString pojisteniKlauzule(bool nemocenske, bool duchodove)
{
    // The four cases overlap: asking for both takes rows with either insurance, while asking for
    // one shuts out rows that have the other. A row with nem_poj=1 and duch_poj=0 is found by
    // (true, true) and by (true, false), one with both set only by (true, true), so the counts of
    // different cases must not be added up.
    if (nemocenske && duchodove)
        return QStringLiteral(" AND (nem_poj<>0 OR duch_poj<>0) ");
    if (nemocenske)
        return QStringLiteral(" AND nem_poj<>0  AND duch_poj=0 ");
    if (duchodove)
        return QStringLiteral(" AND duch_poj<>0  AND nem_poj=0 ");
    return QStringLiteral(" AND (nem_poj=0 AND duch_poj=0) ");
}

// Returns a fragment that starts with AND, so it must follow an existing condition. Employee 0
// adds no employee condition: (0, false) gives just " AND pomer_id=0". Rows with and without a
// relation number are selected apart, so a sum never mixes the two kinds.
CDaoSqlText spravaPracovnikPomery(qint32 pracovnik, bool pomery)
{
    CDaoSqlText text;
    if (pracovnik != 0) {
        text += " AND pracovnik_id=";
        text.appendValue(pracovnik);
    }
    text += pomery ? " AND pomer_id<>0" : " AND pomer_id=0";
    return text;
}

// Every social security office (organisation of kind 3) the firm records, in the order the
// database gives them.
std::vector<qint32> spravyFirmy(const SestavyUlozisteZaklad& uloziste)
{
    CDaoSqlText podminka("druh=3 AND firma_id=");
    podminka.appendValue(uloziste.GetRozsah().GetFirmaId());
    return uloziste.Cisla(
        SestavyDotaz("ORGANIZACE").Sloupec("org_id", "sprava").Kde(podminka).Text(),
        QStringLiteral("sprava"));
}

} // namespace

CDBSestavyPrehlSocp::CDBSestavyPrehlSocp(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyPrehlSocp::~CDBSestavyPrehlSocp() = default;

void CDBSestavyPrehlSocp::BeginPrehlSocp(quint16 kodData)
{
    m_uloziste.Zacit(static_cast<qint16>(kodData));
}

void CDBSestavyPrehlSocp::ClosePrehlSocp()
{
    m_uloziste.Zavrit();
}

void CDBSestavyPrehlSocp::InsertPrehlSocp(quint16 kodData, const PrehlSocpZapis& radek)
{
    m_uloziste.Vlozit(radek, kodData);
}

// Sets no condition on pomer_id, so rows with a relation number and rows with 0 both pass. Each
// caller has to choose between them, or the amounts of both kinds would be added together.
CDaoSqlText CDBSestavyPrehlSocp::spravaVyber(quint16 kodData, qint32 sprava) const
{
    CDaoSqlText sql = m_uloziste.Vyber(kodData);
    sql += " AND socsprava_id=";
    sql.appendValue(sprava);
    return sql;
}

CDaoSqlText CDBSestavyPrehlSocp::vyber(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske,
                                       bool duchodove) const
{
    CDaoSqlText sql = spravaVyber(kodData, sprava);
    sql += " AND pomer_id<>0";
    sql += UcastKlauzule(ucast) + pojisteniKlauzule(nemocenske, duchodove);
    return sql;
}

// The result tells only that the sum query delivered a row, not that the sums differ from zero.
// When no row comes, both outputs keep the 0 they are given first.
bool CDBSestavyPrehlSocp::SumPrehlSocpPrijmy(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                             bool pomery, qint32& nemPrijem,
                                             qint32& duchPrijem) const
{
    nemPrijem = 0;
    duchPrijem = 0;
    CDaoSqlText podminka = spravaVyber(kodData, sprava);
    podminka += " AND ppom_stav=1";
    podminka += spravaPracovnikPomery(pracovnik, pomery);
    bool radek = false;
    m_uloziste.Prvni(m_uloziste.Dotaz()
                         .Soucet("nemppoj_zap_prijem", "sum_nemppoj_zap_prijem")
                         .Soucet("duchpoj_zap_prijem", "sum_duchpoj_zap_prijem")
                         .Kde(podminka)
                         .Text(),
                     [&](CDaoODBCRecordset& rs) {
                         radek = true;
                         rs.GetFieldLong(QStringLiteral("sum_nemppoj_zap_prijem"), nemPrijem);
                         rs.GetFieldLong(QStringLiteral("sum_duchpoj_zap_prijem"), duchPrijem);
                     });
    return radek;
}

bool CDBSestavyPrehlSocp::SumPrehlSocpPojistne(quint16 kodData, qint32 sprava, qint32 pracovnik,
                                               bool pomery, PrehlSocpPojistne& s) const
{
    // Cleared first, so a structure reused for the next office does not keep the sums of the last
    // one when no row comes.
    s = PrehlSocpPojistne();
    // Ties each column to the field that takes its sum. The query and the reading both walk this
    // array, so a further sum needs one pair here and its field. The pointers lead straight into
    // the caller's structure.
    const std::pair<const char*, qint32*> soucty[] = {
        {"nemppoj_pojist_zam", &s.nemppojPojistZam},
        {"nemppoj_pojist_org", &s.nemppojPojistOrg},
        {"duchpoj_pojist_org", &s.duchpojPojistOrg},
        {"duchpoj_pojist_zam", &s.duchpojPojistZam},
        {"nahrmzdy_kc", &s.nahrmzdy},
        {"nempmes_pojist_slv", &s.nempmesPojistSlv},
        {"nempmim_pojist_slv", &s.nempmimPojistSlv},
        {"nempmes_oprava_slv", &s.nempmesOpravaSlv},
        {"nempmim_oprava_slv", &s.nempmimOpravaSlv},
        {"nemoc_dny", &s.nemocDny},
        {"nemoc_kc", &s.nemocKc},
        {"osetrovani_dny", &s.osetrovaniDny},
        {"osetrovani_kc", &s.osetrovaniKc},
        {"materstvi_n", &s.materstviN},
        {"materstvi_kc", &s.materstviKc},
        {"vyrovnani_n", &s.vyrovnaniN},
        {"vyrovnani_kc", &s.vyrovnaniKc},
    };
    // The sums are named "sum_" and their column.
    std::vector<QByteArray> jmena;
    SestavyDotaz dotaz = m_uloziste.Dotaz();
    for (const auto& [sloupec, cil] : soucty)
        jmena.push_back(QByteArray("sum_") + sloupec);
    // Index i joins a column, its alias and its target: for i = 0 nemppoj_pojist_zam is summed as
    // sum_nemppoj_pojist_zam, and the callback below reads that name into nemppojPojistZam. The
    // names stay in jmena because constData() only lends a pointer and the callback needs them
    // again.
    for (std::size_t i = 0; i < jmena.size(); ++i)
        dotaz.Soucet(soucty[i].first, jmena[i].constData());
    CDaoSqlText podminka = spravaVyber(kodData, sprava);
    podminka += spravaPracovnikPomery(pracovnik, pomery);
    bool radek = false;
    m_uloziste.Prvni(dotaz.Kde(podminka).Text(), [&](CDaoODBCRecordset& rs) {
        radek = true;
        for (std::size_t i = 0; i < jmena.size(); ++i)
            rs.GetFieldLong(QString::fromLatin1(jmena[i]), *soucty[i].second);
    });
    return radek;
}

void CDBSestavyPrehlSocp::ListPrehlSocpSpravy(quint16 kodData, std::vector<qint32>& spravy,
                                              qint32 pracovnik, bool zOrganizaci) const
{
    spravy.clear();
    // This branch uses neither kodData nor pracovnik: an office without overview rows can be
    // listed too, and its page is then empty.
    if (zOrganizaci) {
        spravy = spravyFirmy(m_uloziste);
        return;
    }
    CDaoSqlText podminka = m_uloziste.Vyber(kodData);
    podminka += " AND pomer_id<>0";
    if (pracovnik != 0) {
        podminka += " AND pracovnik_id=";
        podminka.appendValue(pracovnik);
    }
    // Grouping gives each office once, however many relation rows name it. No order is asked for.
    spravy = m_uloziste.Cisla(m_uloziste.Dotaz()
                                  .Sloupec("socsprava_id", "sprava")
                                  .Kde(podminka)
                                  .Seskupit({"socsprava_id"})
                                  .Text(),
                              QStringLiteral("sprava"));
}

void CDBSestavyPrehlSocp::ListPrehlSocpSpravyVse(quint16 kodData, std::vector<qint32>& spravy) const
{
    ListPrehlSocpSpravy(kodData, spravy, 0, false);
}

// Any page costs a read of the whole selection, because the page can be cut only after the program
// has sorted the names.
void CDBSestavyPrehlSocp::ReadPrehlSocp(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske,
                                        bool duchodove, std::vector<CAoPrehlSocpRadek>& radky,
                                        int strana, int naStranu) const
{
    radky.clear();
    // Only the columns the lists print: a long list reads every row once.
    const CDaoSqlText sql =
        m_uloziste.Dotaz()
            .Sloupce({"uplne_jmeno", "pomer_id", "rodne_cislo", "druh_cinnosti", "popis_prac_pom",
                      "max_poj", "malkrat", "koef_poj", "nemppoj_zap_prijem", "nemppoj_pojist_zam",
                      "duchpoj_zap_prijem", "duchpoj_pojist_zam"})
            .Kde(vyber(kodData, sprava, ucast, nemocenske, duchodove))
            .Text();
    // With both insurances asked for, the sickness columns win. A row with pension insurance only
    // is then still selected, but shows its sickness income and premium. SumPrehlSocp chooses in
    // the same way, which keeps the totals in line with the list; change both together.
    const QString prijem =
        nemocenske ? QStringLiteral("nemppoj_zap_prijem") : QStringLiteral("duchpoj_zap_prijem");
    const QString pojistne =
        nemocenske ? QStringLiteral("nemppoj_pojist_zam") : QStringLiteral("duchpoj_pojist_zam");
    // Every row of the selection, ordered by name in the program.
    std::vector<std::pair<quint16, CAoPrehlSocpRadek>> vse;
    // Turns true with the first row. The catch below uses it to tell an error before any row,
    // which is rethrown, from one in the middle of the read, which is reported and leaves radky
    // empty.
    bool otevreno = false;
    try {
        m_uloziste.Projit(sql, {}, [&](CDaoODBCRecordset& rs) {
            otevreno = true;
            CAoPrehlSocpRadek r;
            qint16 pomer = 0;
            qint32 pravda = 0;
            rs.GetFieldString(QStringLiteral("uplne_jmeno"), r.uplne_jmeno);
            rs.GetFieldShort(QStringLiteral("pomer_id"), pomer);
            rs.GetFieldString(QStringLiteral("rodne_cislo"), r.rodne_cislo);
            rs.GetFieldByte(QStringLiteral("druh_cinnosti"), r.druh_cinnosti);
            rs.GetFieldString(QStringLiteral("popis_prac_pom"), r.popis_prac_pom);
            rs.GetFieldBool(QStringLiteral("max_poj"), pravda);
            r.max_poj = pravda != 0;
            rs.GetFieldByte(QStringLiteral("malkrat"), r.malkrat);
            rs.GetFieldByte(QStringLiteral("koef_poj"), r.koef_poj);
            // Without either insurance the selection holds uninsured rows, and their amounts are
            // not filled in.
            if (nemocenske || duchodove) {
                rs.GetFieldLong(prijem, r.zap_prijem);
                rs.GetFieldLong(pojistne, r.pojist_zam);
            }
            // The relation number is read as a signed 16-bit value and passed on unsigned, so a
            // stored -1 becomes 65535.
            vse.emplace_back(static_cast<quint16>(pomer), std::move(r));
        });
    } catch (const CDaoException& e) {
        // A failed open is passed on; no page is made of part of the rows.
        if (!otevreno)
            throw;
        ReportDaoError(e, __func__, __FILE__, __LINE__, sql.text());
        return;
    }
    radky = StranaPodleJmena(vse, strana, naStranu);
}

void CDBSestavyPrehlSocp::SumPrehlSocp(quint16 kodData, qint32 sprava, bool ucast, bool nemocenske,
                                       bool duchodove, qint32& prijem, qint32& pojistZam) const
{
    prijem = 0;
    pojistZam = 0;
    // Uninsured rows have no amounts in the list either, so the totals stay 0 and no query is run.
    if (!nemocenske && !duchodove)
        return;
    SestavyDotaz dotaz = m_uloziste.Dotaz();
    // Both branches use the same two aliases, so one callback can read either insurance.
    if (nemocenske)
        dotaz.Soucet("nemppoj_zap_prijem", "sum_zap_prijem")
            .Soucet("nemppoj_pojist_zam", "sum_pojist_zam");
    else
        dotaz.Soucet("duchpoj_zap_prijem", "sum_zap_prijem")
            .Soucet("duchpoj_pojist_zam", "sum_pojist_zam");
    m_uloziste.Prvni(dotaz.Kde(vyber(kodData, sprava, ucast, nemocenske, duchodove)).Text(),
                     [&](CDaoODBCRecordset& rs) {
                         rs.GetFieldLong(QStringLiteral("sum_zap_prijem"), prijem);
                         rs.GetFieldLong(QStringLiteral("sum_pojist_zam"), pojistZam);
                     });
}

void CDBSestavyPrehlSocp::CountPrehlSocp(quint16 kodData, qint32 sprava, bool ucast,
                                         bool nemocenske, bool duchodove, bool zaPracovniky,
                                         bool sleva, bool koefDen, qint32& pocet, bool osoby) const
{
    pocet = 0;
    CDaoSqlText podminka = spravaVyber(kodData, sprava);
    podminka += " AND pomer_id<>0";
    if (koefDen)
        podminka += QStringLiteral(" AND koef_den<>0 ");
    podminka += UcastKlauzule(ucast) + pojisteniKlauzule(nemocenske, duchodove);
    // The employee number is enough here, as the outer query made by Nad only counts the rows of
    // this inner one.
    SestavyDotaz radky = m_uloziste.Dotaz().Sloupec("pracovnik_id");
    // The discount is tested on single rows before they are grouped. An employee with one relation
    // with the discount and another without it is therefore counted under both values of sleva.
    // Without zaPracovniky, sleva has no effect.
    if (zaPracovniky) {
        podminka += sleva ? QStringLiteral(" AND nempmes_pojist_slv<>0 ")
                          : QStringLiteral(" AND nempmes_pojist_slv=0 ");
    }
    // Grouping turns a count of relations into a count of employees: inner rows for employees 7, 7
    // and 9 count as 3 ungrouped and as 2 grouped.
    if (zaPracovniky || osoby)
        radky.Seskupit({"pracovnik_id"});
    radky.Kde(podminka);
    m_uloziste.Prvni(
        SestavyDotaz::Nad(radky, m_uloziste.DruhDatabaze()).Pocet("prac", "pracovnik_id").Text(),
        [&](CDaoODBCRecordset& rs) { rs.GetFieldLong(QStringLiteral("prac"), pocet); });
}

void CDBSestavyPrehlSocp::WritePrehlSocp(quint16 kodData, const std::vector<PrehlSocpZapis>& radky)
{
    // The filter names the rows to be replaced and the last argument the code of the new ones, so
    // both must come from the same kodData.
    m_uloziste.Nahradit(m_uloziste.Filtr(static_cast<qint16>(kodData)), radky, kodData);
}

void CDBSestavyPrehlSocp::ReadPrehlSocpVse(quint16 kodData,
                                           std::vector<PrehlSocpZapis>& radky) const
{
    // No condition on pomer_id, so rows with and without a relation number are read together.
    // Within an employee, a row with pomer_id 0 comes before those with positive numbers.
    m_uloziste.Cist(m_uloziste.Vyber(kodData), QStringLiteral("pracovnik_id, pomer_id, ppom_stav"),
                    radky);
}

CDBSestavyPrilohaSocp::CDBSestavyPrilohaSocp(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyPrilohaSocp::~CDBSestavyPrilohaSocp() = default;

void CDBSestavyPrilohaSocp::OpenPrilohaSocp()
{
    m_uloziste.Smazat(m_uloziste.Filtr());
}

// Deletes nothing itself: OpenPrilohaSocp has to come first, or the rows join those of an earlier
// run.
void CDBSestavyPrilohaSocp::WritePrilohaSocp(const std::vector<PrilohaSocpZapis>& radky)
{
    static const SestavyTabulka<VazbaPrilohaSocp> tabulka;
    for (const PrilohaSocpZapis& r : radky)
        m_uloziste.VlozitRadek(tabulka, r);
}

void CDBSestavyPrilohaSocp::ReadPrilohaSocp(std::vector<PrilohaSocpZapis>& radky) const
{
    radky.clear();
    m_uloziste.Cist(m_uloziste.Filtr(), QStringLiteral("socsprava_id, mim_obdobi_slv"), radky);
}

void CDBSestavyPrilohaSocp::ReadPrilohaSocp(qint32 sprava,
                                            std::map<qint16, PrilohaSocpZapis>& mesice) const
{
    mesice.clear();
    CDaoSqlText filtr = m_uloziste.Filtr();
    filtr += " AND socsprava_id=";
    filtr.appendValue(sprava);
    std::vector<PrilohaSocpZapis> radky;
    // No order is asked for, so when two rows share a period, the database decides which comes
    // first, and emplace ignores the later one.
    m_uloziste.Cist(filtr, {}, radky);
    for (const PrilohaSocpZapis& r : radky)
        mesice.emplace(r.obdobi, r);
}

void CDBSestavyPrilohaSocp::ListSpravy(bool vsechny, std::vector<qint32>& spravy) const
{
    if (vsechny) {
        spravy = spravyFirmy(m_uloziste);
        return;
    }
    // Filtr without a data code covers all attachment rows of the firm and user; grouping removes
    // the repeats of an office.
    spravy = m_uloziste.Cisla(m_uloziste.Dotaz()
                                  .Sloupec("socsprava_id", "sprava")
                                  .Kde(m_uloziste.Filtr())
                                  .Seskupit({"socsprava_id"})
                                  .Text(),
                              QStringLiteral("sprava"));
}
