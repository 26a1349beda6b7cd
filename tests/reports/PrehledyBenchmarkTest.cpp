// Not timed tests: run by hand with --gtest_also_run_disabled_tests to see the ratios.
// - The insurance overview stores fill their tables with the rows of 10 000 employees x 12
//   months, against raw prepared inserts of the same rows in one transaction.
// - The 2009 list of 10 000 insured relations printed to PDF, against drawing the same texts
//   straight onto a PDF writer.

#include "PrvkyStrany.h"
#include "SestavyFirmyFixture.h"
#include "bench/BenchSqlite.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoSestSocPoj09.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "reports/stores/CDBSestavySocial.h"
#include "reports/stores/CDBSestavyZdrav.h"
#include "support/TempFolder.h"

#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>

namespace {

// The product is 120 000 rows. The printed labels spell out 120 000 and 10 000 as text, so they
// must be changed together with these constants.
constexpr int kBenchPracovniku = 10000;
constexpr int kBenchMesicu = 12;

// Holds the timing helpers of both benchmarks and the work-table data that the stores write to.
class PrehledyBenchmarkTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp() returns from that function only. Without this check
        // Init() would go on with a firm that was not fully set up.
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // Raw prepared inserts of `radku` rows of the columns, each row's values from `hodnoty`.
    qint64 surove(const QString& tabulka, const QStringList& sloupce, int radku,
                  const std::function<QVariantList(int)>& hodnoty)
    {
        // The clock starts before the statement is built and stops after the commit, so the
        // preparation, the values made by `hodnoty` and the commit all count.
        QElapsedTimer hodiny;
        hodiny.start();
        QSqlDatabase db = m_data.GetDatabase().connection();
        // Without one transaction around the loop SQLite would commit each INSERT by itself, and
        // the cost of the commits would swamp that of the inserts.
        db.transaction();
        QSqlQuery q(db);
        QStringList otazniky;
        // One placeholder for each column: eleven columns give eleven question marks. Values are
        // bound by position from 0, so `hodnoty` must return as many values as there are columns,
        // in the same order.
        for (int i = 0; i < sloupce.size(); ++i)
            otazniky << QStringLiteral("?");
        // Prepared once and run again for each row with new values, so parsing the SQL is paid for
        // a single time.
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tabulka, sloupce.join(u','), otazniky.join(u',')));
        for (int i = 0; i < radku; ++i) {
            const QVariantList v = hodnoty(i);
            for (int j = 0; j < v.size(); ++j)
                q.bindValue(j, v[j]);
            EXPECT_TRUE(q.exec());
        }
        db.commit();
        return hodiny.elapsed();
    }

    // The ratio is our time over the other one: 600 ms against 300 ms prints 2.00, and above 1
    // ours is slower. A comparison that took 0 ms prints 0.00 instead of dividing by zero.
    static void vypsat(const char* co, qint64 nase, qint64 srovnani)
    {
        std::printf("%s: %lld ms, against %lld ms, ratio %.2f\n", co, static_cast<long long>(nase),
                    static_cast<long long>(srovnani),
                    srovnani > 0 ? double(nase) / double(srovnani) : 0.0);
    }

    // The stores are temporary objects made over this member, so whatever must last from one store
    // call to the next can't live in the store itself.
    CDBSestavy m_sestavy;
};

} // namespace

TEST_F(PrehledyBenchmarkTest, DISABLED_OverviewStoresAgainstRawInserts)
{
    const int radku = kBenchPracovniku * kBenchMesicu;
    // The rows are built before the clock starts, so the store's time covers the writing and not
    // the making of the data. The raw inserts read the same vectors.
    std::vector<CAoSocialRadek> socialni(static_cast<std::size_t>(radku));
    std::vector<CAoZdravRadek> zdravotni(static_cast<std::size_t>(radku));
    for (int i = 0; i < radku; ++i) {
        CAoSocialRadek& s = socialni[static_cast<std::size_t>(i)];
        // Twelve rows in a row belong to one employee, with the month standing in the relation
        // number: i = 11 gives employee 1, number 12; i = 12 gives employee 2, number 1; the last,
        // i = 119 999, gives employee 10 000, number 12. No pair occurs twice.
        s.pracovnik_id = i / kBenchMesicu + 1;
        s.cislo_pp = static_cast<qint16>(i % kBenchMesicu + 1);
        s.socsprava_id = 50;
        s.ucast_poj = true;
        s.uplne_jmeno = QStringLiteral("Zaměstnanec %1").arg(s.pracovnik_id);
        s.rodne_cislo = QStringLiteral("8001011234");
        s.zap_prijem = 20000;
        s.pojistne_zam = 1600;
        CAoZdravRadek& z = zdravotni[static_cast<std::size_t>(i)];
        z.pracovnik_id = s.pracovnik_id;
        z.cislo_pp = s.cislo_pp;
        z.zdravpoj_id = 111;
        z.uplne_jmeno = s.uplne_jmeno;
        z.rodne_cislo = s.rodne_cislo;
        z.zap_prijem = 20000;
        z.pojistne_zam = 900;
        z.pojist_org = 1800;
    }
    QElapsedTimer hodiny;
    hodiny.start();
    CDBSestavySocial(m_sestavy).WriteSocial(1, socialni);
    // restart() returns the time so far and sets the clock to zero, so the next reading holds the
    // health rows alone.
    const qint64 social = hodiny.restart();
    CDBSestavyZdrav(m_sestavy).WriteZdrav(2, zdravotni);
    const qint64 zdrav = hodiny.elapsed();
    // The same rows through SQLite's own interface into fresh data sets, before the raw inserts
    // below add theirs.
    const char* const socialTabulka[] = {"ZSEST_SOCIAL"};
    const char* const zdravTabulka[] = {"ZSEST_ZDRAV"};
    const bench::SqliteCas socialSqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("social.db")), socialTabulka);
    const bench::SqliteCas zdravSqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("zdrav.db")), zdravTabulka);

    // These rows repeat the employees and numbers the store has written under data code 1; the
    // user 8 in the second column is what the final count relies on to tell them apart.
    const qint64 socialSurove = surove(
        QStringLiteral("ZSEST_SOCIAL"),
        {QStringLiteral("firma_id"), QStringLiteral("uzivatel_id"), QStringLiteral("kod_data"),
         QStringLiteral("pracovnik_id"), QStringLiteral("cislo_pp"), QStringLiteral("socsprava_id"),
         QStringLiteral("ucast_poj"), QStringLiteral("uplne_jmeno"), QStringLiteral("rodne_cislo"),
         QStringLiteral("zap_prijem"), QStringLiteral("pojistne_zam")},
        radku, [&](int i) -> QVariantList {
            const CAoSocialRadek& s = socialni[static_cast<std::size_t>(i)];
            // The order follows the column list above: firm 1, user 8, data code 1, then the row.
            // The participation is a literal 1 because every row was given true.
            return {1,
                    8,
                    1,
                    s.pracovnik_id,
                    s.cislo_pp,
                    s.socsprava_id,
                    1,
                    s.uplne_jmeno,
                    s.rodne_cislo,
                    s.zap_prijem,
                    s.pojistne_zam};
        });
    const qint64 zdravSurove = surove(
        QStringLiteral("ZSEST_ZDRAV"),
        {QStringLiteral("firma_id"), QStringLiteral("uzivatel_id"), QStringLiteral("kod_data"),
         QStringLiteral("pracovnik_id"), QStringLiteral("cislo_pp"), QStringLiteral("zdravpoj_id"),
         QStringLiteral("uplne_jmeno"), QStringLiteral("rodne_cislo"), QStringLiteral("zap_prijem"),
         QStringLiteral("pojistne_zam"), QStringLiteral("pojist_org")},
        radku, [&](int i) -> QVariantList {
            // The lambda refers to the local vector; surove() calls it only while it runs, so the
            // reference stays valid.
            const CAoZdravRadek& z = zdravotni[static_cast<std::size_t>(i)];
            return {1,
                    8,
                    2,
                    z.pracovnik_id,
                    z.cislo_pp,
                    z.zdravpoj_id,
                    z.uplne_jmeno,
                    z.rodne_cislo,
                    z.zap_prijem,
                    z.pojistne_zam,
                    z.pojist_org};
        });
    vypsat("social-insurance overview, 120 000 rows", social, socialSurove);
    vypsat("health-insurance overview, 120 000 rows", zdrav, zdravSurove);
    bench::vypsatPomerSqlite("social-insurance overview", double(social), socialSqlite);
    bench::vypsatPomerSqlite("health-insurance overview", double(zdrav), zdravSqlite);
    std::vector<CAoSocialRadek> zpet;
    // The table now also holds the raw rows with the same data code, so the sizes agree only if
    // the read keeps to the rows the store wrote; counting both sets would give 240 000.
    CDBSestavySocial(m_sestavy).ReadSocialVse(1, zpet);
    EXPECT_EQ(zpet.size(), socialni.size());
}

TEST_F(PrehledyBenchmarkTest, DISABLED_List2009ToPdfAgainstAPdfWriter)
{
    // Each relation below names office 50. Its name and seat are the texts the direct drawing puts
    // in its page head.
    sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto) VALUES "
        "(1, 50, 3, 'OSSZ Praha-západ', 'PZ', 'Praha-západ')");
    // The calls go in the order begin, inserts, close, all with data code 80, and each on a new
    // store object over the same m_sestavy.
    CDBSestavyPrehlSocp(m_sestavy).BeginPrehlSocp(80);
    for (int i = 1; i <= kBenchPracovniku; ++i) {
        PrehlSocpZapis r;
        r.firmaId = 1;
        r.pracovnikId = i;
        r.pomerId = 1;
        r.socspravaId = 50;
        r.ucastPoj = true;
        r.nemPoj = true;
        r.ppomStav = 1;
        r.koefPoj = 100;
        r.nemppoj_zap_prijem = 20000;
        r.nemppoj_pojist_zam = 1300;
        // Padding to five digits keeps all texts equally long: i = 1 gives 00001 and the number
        // 8001000001, i = 10 000 gives 8001010000.
        r.uplneJmeno = QStringLiteral("Zaměstnanec %1").arg(i, 5, 10, QLatin1Char('0'));
        r.rodneCislo = QStringLiteral("80010%1").arg(i, 5, 10, QLatin1Char('0'));
        CDBSestavyPrehlSocp(m_sestavy).InsertPrehlSocp(80, r);
    }
    CDBSestavyPrehlSocp(m_sestavy).ClosePrehlSocp();
    CAoSestParam p;
    p.druh = 82;
    // Must be the code the rows were inserted under, and the kind above is the one passed to the
    // report's constructor.
    p.kod_data = 80;
    p.obdobiOd = CAoObdobi(3, 2009);
    p.obdobiDo = p.obdobiOd;
    TempFolder dir;
    QElapsedTimer hodiny;
    // The measured span takes in making the report, laying out its pages and printing them;
    // filling the table stays outside it.
    hodiny.start();
    CBoSestSocPoj09 s(82, &m_sestavy, p);
    // The pages are prepared before printing, which needs their number.
    const int stran = s.PreparePages(1);
    prvky::TisknoutPdf(s, dir.filePath(QStringLiteral("seznam.pdf")), stran);
    const qint64 sestava = hodiny.restart();
    {
        // The same texts of each page's head and rows, straight onto the writer.
        QPdfWriter pdf(dir.filePath(QStringLiteral("primo.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        // The painter is declared after the writer and so is destroyed first, ending the document
        // while the writer still exists. Both go at the end of this block, before the clock is
        // read, so finishing the file is part of the time.
        QPainter painter(&pdf);
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        for (int i = 0; i < kBenchPracovniku; ++i) {
            const int k = i % CBoSestSocPoj09::kRadkuNaStranu;
            // The writer starts with a page already open; without the test for i > 0 the file
            // would begin with an empty one.
            if (i > 0 && k == 0)
                pdf.newPage();
            if (k == 0) {
                // The head of the page: the office, its category and the column headings.
                const char* const hlava[] = {"Kód OSSZ:",
                                             "Název OSSZ:",
                                             "Sídlo OSSZ:",
                                             "KOD",
                                             "OSSZ Praha-západ",
                                             "Praha-západ",
                                             "činnosti nemocensky pojištěné s účastí",
                                             "Číslo",
                                             "pojištěnce",
                                             "Příjmení a jméno zaměstnance",
                                             "MR",
                                             "KR",
                                             "Druh",
                                             "činnosti",
                                             "M",
                                             "Vyměřovací",
                                             "základ",
                                             "Pojistné za",
                                             "pracovníka",
                                             "Pracovní poměr"};
                int x = 20;
                for (const char* t : hlava) {
                    painter.drawText(x, 40, QString::fromUtf8(t));
                    x += 90;
                }
            }
            // Rows start below the head at y = 40: k = 0 stands at 100, k = 1 at 150.
            const int y = 100 + 50 * k;
            // i counts from 0 here and from 1 in the inserts, hence i + 1 to get the same numbers
            // and names.
            painter.drawText(20, y, QStringLiteral("80010%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            painter.drawText(250, y,
                             QStringLiteral("Zaměstnanec %1").arg(i + 1, 5, 10, QLatin1Char('0')));
            painter.drawText(950, y, QStringLiteral("1"));
            painter.drawText(1400, y, QStringLiteral("20 000"));
            painter.drawText(1700, y, QStringLiteral("1 300"));
        }
    }
    const qint64 primo = hodiny.elapsed();
    vypsat("2009 list of 10 000 relations to PDF", sestava, primo);
    // The list's bytes written raw, the plain road's floor under any PDF.
    bench::vypsatPomerBajtu("2009 list to PDF", double(sestava),
                            bench::bajtyZaklad(dir.filePath(QStringLiteral("seznam.pdf")),
                                               dir.filePath(QStringLiteral("surove.pdf"))));
    // Division rounded up, so a last page that is partly filled counts: at 30 rows to a page it
    // would be 10 029 / 30 = 334. An exact multiple adds no empty page.
    EXPECT_EQ(stran, (kBenchPracovniku + CBoSestSocPoj09::kRadkuNaStranu - 1) /
                         CBoSestSocPoj09::kRadkuNaStranu);
}
