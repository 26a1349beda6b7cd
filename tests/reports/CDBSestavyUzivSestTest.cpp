// The rows of user reports in ZSEST_UZIV_SEST: numbering in the order of writing and in a
// sort order with groups, the counts and the readers, on the data set's SQLite file.

#include "reports/stores/CDBSestavyUzivSest.h"

#include "../db/DaoTestSupport.h"
#include "SestavyFirmyFixture.h"
#include "bench/BenchSqlite.h"
#include "common/CAoUSestSloupec.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>

namespace {

constexpr quint16 kSestava = 12;

class UzivSestTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_uziv.BeginUzivSest(kSestava);
    }

    CAoUzivSestRadek radek(quint8 typ, qint32 pracovnik, const QStringList& texty)
    {
        CAoUzivSestRadek r;
        r.kod_lst = kSestava;
        r.typ_radku = typ;
        r.pracovnik_id = pracovnik;
        r.uplne_jmeno = pracovnik != 0 ? QStringLiteral("Pracovník %1").arg(pracovnik) : QString();
        r.texty = texty;
        return r;
    }

    qint32 pridej(quint8 typ, qint32 pracovnik, const QStringList& texty)
    {
        CAoUzivSestRadek r = radek(typ, pracovnik, texty);
        m_uziv.AddUzivSestRadek(r);
        return r.cislo_radku;
    }

    // (number, kind, first cell) of every row in row order.
    QStringList radky()
    {
        std::vector<CAoUzivSestRadek> vse;
        m_uziv.LoadUzivSest(kSestava, -2147483647, 2147483647, -1, -1, 3, vse);
        QStringList vysledek;
        for (const CAoUzivSestRadek& r : vse)
            vysledek << QStringLiteral("%1:%2:%3")
                            .arg(r.cislo_radku)
                            .arg(r.typ_radku)
                            .arg(r.texty.value(0));
        return vysledek;
    }

    static CAoUSestSloupec sloupec(quint32 info)
    {
        CAoUSestSloupec s;
        s.info = info;
        return s;
    }

    CDBSestavy m_sestavy;
    CDBSestavyUzivSest m_uziv{m_sestavy};
};

} // namespace

// Written -1, -2, ... with the grand total's placeholder; numbered in the order of writing the
// heading is 1 and the total one past the last row.
TEST_F(UzivSestTest, NumberingInTheOrderOfWriting)
{
    EXPECT_EQ(pridej(0, 0, {QStringLiteral("Jméno"), QStringLiteral("Plat")}), -1);
    EXPECT_EQ(pridej(1, 5, {QStringLiteral("Beneš"), QStringLiteral("100")}), -2);
    EXPECT_EQ(pridej(1, 6, {QStringLiteral("Adam"), QStringLiteral("200")}), -3);
    EXPECT_EQ(pridej(5, 0, {QStringLiteral("Celkem"), QStringLiteral("300")}),
              CAoUzivSestRadek::kCisloCelkem);
    EXPECT_EQ(m_uziv.CountUzivSest(kSestava, -1, 5), 4);
    EXPECT_EQ(m_uziv.CountUzivSest(kSestava, 1, -1), 2);
    EXPECT_EQ(m_uziv.CountUzivSest(kSestava, 0, 5), 2);
    m_uziv.RenumberUzivSestAbs(kSestava);
    EXPECT_EQ(radky(), QStringList({QStringLiteral("1:0:Jméno"), QStringLiteral("2:1:Beneš"),
                                    QStringLiteral("3:1:Adam"), QStringLiteral("4:5:Celkem")}));
    EXPECT_EQ(m_uziv.CountUzivSestRozsah(kSestava, 0, 1, 3), 2);
    EXPECT_EQ(m_uziv.CountUzivSestPrac(kSestava, 6, 1), 1);
    EXPECT_EQ(m_uziv.GetUzivSestJmeno(kSestava, 6, 1), QStringLiteral("Pracovník 6"));

    // A new run of the same report starts empty and numbers from -1 again.
    m_uziv.BeginUzivSest(kSestava);
    EXPECT_EQ(m_uziv.CountUzivSest(kSestava, -1, -1), 0);
    EXPECT_EQ(pridej(0, 0, {QStringLiteral("Jméno")}), -1);
}

// A run without data rows: heading 1, grand total 2, whichever numbering.
TEST_F(UzivSestTest, RunWithoutDataRows)
{
    pridej(0, 0, {QStringLiteral("Jméno")});
    pridej(5, 0, {QStringLiteral("Celkem")});
    m_uziv.RenumberUzivSest(kSestava, QStringLiteral("t1"), nullptr, {sloupec(1)});
    EXPECT_EQ(radky(), QStringList({QStringLiteral("1:0:Jméno"), QStringLiteral("2:5:Celkem")}));
}

// Sorted by department (a group, key column 1) and name (key column 2): after the last row of
// each department a pair of numbers for its group row and the empty row after it; two levels
// that end at the same row reserve two pairs, the inner one first.
TEST_F(UzivSestTest, NumberingInSortOrderWithGroups)
{
    pridej(0, 0, {QStringLiteral("Útvar"), QStringLiteral("Středisko"), QStringLiteral("Jméno")});
    pridej(1, 1, {QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("Cyril")});
    pridej(1, 2, {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("Bohouš")});
    pridej(1, 3, {QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("Adam")});
    pridej(1, 4, {QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("Dan")});
    pridej(5, 0, {QStringLiteral("Celkem")});
    // Department groups and key, centre groups and key, name key.
    const std::vector<CAoUSestSloupec> sloupce = {sloupec(0x4001), sloupec(0x4001), sloupec(1)};
    CAoUzivSestSkupiny skupiny;
    skupiny[0];
    m_uziv.RenumberUzivSest(kSestava, QStringLiteral("UPPER(t1), t2, t3"), &skupiny, sloupce);
    // Rows: A/1 Adam 2, Bohouš 3 (a and A are one group); then A/1 ends: centre 4, department
    // 6; B/1 Cyril 8, centre 9; B/2 Dan 11, centre 12, department 14; total 16.
    EXPECT_EQ(radky(), QStringList({QStringLiteral("1:0:Útvar"), QStringLiteral("2:1:a"),
                                    QStringLiteral("3:1:A"), QStringLiteral("8:1:B"),
                                    QStringLiteral("11:1:B"), QStringLiteral("16:5:Celkem")}));
    const auto cislo = [&](quint8 uroven, const QStringList& klic) {
        const auto u = skupiny.find(uroven);
        if (u == skupiny.end())
            return -1;
        const auto k = u->second.find(klic);
        return k == u->second.end() ? -1 : k->second.cislo_radku;
    };
    // The key lists are those of the previous row at the level that ends.
    EXPECT_EQ(cislo(1, {QStringLiteral("A"), QStringLiteral("1")}), 4);
    EXPECT_EQ(cislo(0, {QStringLiteral("A")}), 6);
    EXPECT_EQ(cislo(1, {QStringLiteral("B"), QStringLiteral("1")}), 9);
    EXPECT_EQ(cislo(1, {QStringLiteral("B"), QStringLiteral("2")}), 12);
    EXPECT_EQ(cislo(0, {QStringLiteral("B")}), 14);
}

// A sort the database refuses: the dialog shows the statement, the rows keep their numbers of
// writing and the failure reaches the caller, which drops the report.
TEST_F(UzivSestTest, RefusedSortIsShownWithItsStatement)
{
    RecordingHandler dialog;
    pridej(0, 0, {QStringLiteral("Jméno")});
    pridej(1, 5, {QStringLiteral("Beneš")});
    EXPECT_THROW(m_uziv.RenumberUzivSest(kSestava, QStringLiteral("t99"), nullptr, {sloupec(1)}),
                 CDaoException);
    ASSERT_EQ(dialog.errors.size(), 1);
    EXPECT_TRUE(dialog.errors[0].statement.contains(QStringLiteral("t99")));
    // In row order, the later written row (-2) first.
    EXPECT_EQ(radky(), QStringList({QStringLiteral("-2:1:Beneš"), QStringLiteral("-1:0:Jméno")}));
}

// Cells: a long text keeps 251 characters and "...", an empty cell reads back empty; the
// column count does not stop at an empty heading between set ones.
TEST_F(UzivSestTest, CellsAndColumnCount)
{
    EXPECT_EQ(m_uziv.GetUzivSestPocetSloupcu(kSestava, 80), 0);
    pridej(0, 0, {QStringLiteral("Jméno"), QString(), QStringLiteral("Plat"), QString()});
    pridej(1, 5, {QString(300, QLatin1Char('x')), QString(), QStringLiteral("100")});
    EXPECT_EQ(m_uziv.GetUzivSestPocetSloupcu(kSestava, 80), 3);
    EXPECT_EQ(m_uziv.GetUzivSestPocetSloupcu(kSestava, 2), 1);
    std::map<qint32, CAoUzivSestRadek> prac;
    m_uziv.LoadUzivSestPrac(prac, kSestava, 5, 1, 0);
    ASSERT_EQ(prac.size(), 1u);
    const QStringList& t = prac.begin()->second.texty;
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0], QString(251, QLatin1Char('x')) + QStringLiteral("..."));
    EXPECT_EQ(t[1], QString());
    EXPECT_EQ(t[2], QStringLiteral("100"));
}

// The rows of one report are the firm's and the report user's alone: another report of the
// same user and the same report of another user are left as they are.
TEST_F(UzivSestTest, RowsOfOneReportAndUser)
{
    pridej(1, 5, {QStringLiteral("moje")});
    CAoUzivSestRadek jina = radek(1, 5, {QStringLiteral("jiná sestava")});
    jina.kod_lst = kSestava + 1;
    m_uziv.AddUzivSestRadek(jina);
    CBoUzivatelHodnoty druhy;
    druhy.uuzivatel_id = 8;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(druhy);
    CDBSestavy cizi;
    cizi.Init(DataCelek(m_data), *m_stav);
    CDBSestavyUzivSest ciziUziv(cizi);
    ciziUziv.BeginUzivSest(kSestava);
    EXPECT_EQ(ciziUziv.CountUzivSest(kSestava, -1, -1), 0);
    EXPECT_EQ(m_uziv.CountUzivSest(kSestava, -1, -1), 1);
    EXPECT_EQ(m_uziv.CountUzivSest(kSestava + 1, -1, -1), 1);
}

// Not a timed test: the time of 10 000 rows of 10 cells written as a run writes them, against
// raw prepared inserts of the same rows in one transaction; run by hand with
// --gtest_also_run_disabled_tests to see the ratio.
TEST_F(UzivSestTest, DISABLED_BenchmarkAgainstRawInserts)
{
    constexpr int kRadku = 10000;
    QStringList bunky;
    for (int i = 0; i < 10; ++i)
        bunky << QStringLiteral("%1 234,50").arg(i);
    QElapsedTimer hodiny;
    hodiny.start();
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        for (int i = 0; i < kRadku; ++i) {
            CAoUzivSestRadek r = radek(1, i, bunky);
            m_uziv.AddUzivSestRadek(r);
        }
        scope.Commit();
    }
    const qint64 radky = hodiny.restart();
    // The same rows through SQLite's own interface into a fresh data set, before the raw
    // inserts below add theirs.
    const char* const tabulkySqlite[] = {"ZSEST_UZIV_SEST"};
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("sqlite.db")), tabulkySqlite);
    hodiny.restart();
    {
        QSqlDatabase db = m_data.GetDatabase().connection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO ZSEST_UZIV_SEST (uzivatel_id,firma_id,kod_lst,"
                                 "cislo_radku,pracovnik_id,uplne_jmeno,typ_radku,t1,t2,t3,t4,t5,"
                                 "t6,t7,t8,t9,t10) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < kRadku; ++i) {
            const QVariantList hodnoty = {
                7, 1, 99, -i - 1, i, QStringLiteral("Pracovník %1").arg(i), 1};
            for (int j = 0; j < hodnoty.size(); ++j)
                q.bindValue(j, hodnoty[j]);
            for (int j = 0; j < bunky.size(); ++j)
                q.bindValue(int(hodnoty.size()) + j, bunky[j]);
            ASSERT_TRUE(q.exec());
        }
        db.commit();
    }
    const qint64 surove = hodiny.elapsed();
    std::printf("work table %lld ms, raw inserts %lld ms, ratio %.2f\n",
                static_cast<long long>(radky), static_cast<long long>(surove),
                surove > 0 ? double(radky) / double(surove) : 0.0);
    bench::vypsatPomerSqlite("work table", double(radky), sqlite);
    EXPECT_EQ(m_uziv.CountUzivSest(kSestava, 1, -1), kRadku);
}
