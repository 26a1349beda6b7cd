// Not a timed test: the month's collective bank orders of 10 000 employees' pay-outs
// (ZULPAS_BENCH_PRACOVNIKU sets another number) exported into their file, against writing the
// file's bytes raw, and against the plainest program that makes the same file: its inputs read
// straight through SQLite's own interface and the bytes written raw; run it by hand with
// --gtest_also_run_disabled_tests to see the ratios (ZULPAS_BENCH_VYSTUP names a folder that
// gets a copy of the file).

#include "SestavyExportTest.h"
#include "bench/BenchPodlaha.h"
#include "bench/BenchSqlite.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "export/text/CBoExportHP.h"
#include "reports/CBoExportTxtInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Where a stored text starts, and its length (empty for NULL).
std::string_view textSloupce(sqlite3_stmt* prikaz, int sloupec)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prikaz, sloupec));
    return text ? std::string_view(text, std::size_t(sqlite3_column_bytes(prikaz, sloupec)))
                : std::string_view();
}

// The day of a stored "YYYY-MM-DD" as year * 10000 + month * 100 + day (0 for another text).
int denSloupce(sqlite3_stmt* prikaz, int sloupec)
{
    const std::string_view text = textSloupce(prikaz, sloupec);
    if (text.size() < 10)
        return 0;
    int den = 0;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        den = den * 10 + (text[i] - '0');
    return den;
}

// An order's row as a hand-written program keeps it: the columns the bank's file is made of.
struct RadekPrikazu
{
    qint64 skupina = 0;
    qint64 pozice = 0;
    qint64 castka = 0;
    qint64 poplatky = 0;
    qint64 zpusob = 0;
    int datum = 0;
    int splatnost = 0;
    std::string avizo, dUcet, dBanka, cUcet, cBanka, varSymbol, konstSymbol, specSymbol;
};

// The export's inputs read through SQLite's own interface: the orders with their counts and
// sums as the export asks for them, then every row of their range in the order the file takes
// them, each value into a variable; the rows read.
qint64 cistPrikazy(const bench::SqliteSpojeni& db, const std::string& filtr,
                   std::vector<RadekPrikazu>& radky)
{
    radky.clear();
    qint64 prvni = 0, posledni = 0, soucet = 0;
    bench::SqlitePrikaz skupiny(
        db.db(), bench::spojit({"SELECT group_hprikazy, count(group_hprikazy), sum(castka), "
                                "sum(poplatky) FROM ZSEST_PLATBY_CR WHERE ",
                                filtr,
                                " AND sbmedium=0 AND (zpusob=2 OR zpusob=100) GROUP BY "
                                "group_hprikazy ORDER BY group_hprikazy"}));
    for (bool prvniRadek = true; skupiny.krok(); prvniRadek = false) {
        const qint64 skupina = sqlite3_column_int64(skupiny.get(), 0);
        prvni = prvniRadek ? skupina : std::min(prvni, skupina);
        posledni = std::max(posledni, skupina);
        soucet += sqlite3_column_int64(skupiny.get(), 1) + sqlite3_column_int64(skupiny.get(), 2) +
                  sqlite3_column_int64(skupiny.get(), 3);
    }
    bench::SqlitePrikaz cteni(
        db.db(),
        bench::spojit({"SELECT group_hprikazy, poz_prikazy, castka, poplatky, zpusob, datum, "
                       "splatnost, avizo1_4, d_zadany_ucet, d_bankakod, c_zadany_ucet, "
                       "c_bankakod, c_var_symbol, c_konst_symbol, c_spec_symbol FROM "
                       "ZSEST_PLATBY_CR WHERE ",
                       filtr, " AND group_hprikazy BETWEEN ", std::to_string(prvni), " AND ",
                       std::to_string(posledni), " ORDER BY group_hprikazy, poz_prikazy"}));
    sqlite3_stmt* const p = cteni.get();
    while (cteni.krok()) {
        RadekPrikazu& r = radky.emplace_back();
        r.skupina = sqlite3_column_int64(p, 0);
        r.pozice = sqlite3_column_int64(p, 1);
        r.castka = sqlite3_column_int64(p, 2);
        r.poplatky = sqlite3_column_int64(p, 3);
        r.zpusob = sqlite3_column_int64(p, 4);
        r.datum = denSloupce(p, 5);
        r.splatnost = denSloupce(p, 6);
        r.avizo = textSloupce(p, 7);
        r.dUcet = textSloupce(p, 8);
        r.dBanka = textSloupce(p, 9);
        r.cUcet = textSloupce(p, 10);
        r.cBanka = textSloupce(p, 11);
        r.varSymbol = textSloupce(p, 12);
        r.konstSymbol = textSloupce(p, 13);
        r.specSymbol = textSloupce(p, 14);
    }
    // The sums are kept, as the export keeps the orders it reads.
    return soucet > 0 ? qint64(radky.size()) : 0;
}

class HPrikazyBenchmarkTest : public SestavyExportTest
{
};

TEST_F(HPrikazyBenchmarkTest, DISABLED_TheMonthsOrdersAgainstRawBytes)
{
    const int pocet = qEnvironmentVariableIsSet("ZULPAS_BENCH_PRACOVNIKU")
                          ? qEnvironmentVariableIntValue("ZULPAS_BENCH_PRACOVNIKU")
                          : 10000;
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    m_platby.BeginPlatby();
    // Each employee's pay-out to his account, from the firm's account: orders of the firm's
    // bank, as the pay-out job writes them.
    for (int i = 1; i <= pocet; ++i) {
        CAoPlatbaRadek p;
        p.kod = 5099;
        p.zpusob = 100;
        p.uplne_jmeno = QStringLiteral("Zaměstnanec %1").arg(i, 5, 10, QChar(u'0'));
        p.castka = 18000 + i % 5000;
        p.d_ucet = QStringLiteral("2000145399");
        p.d_zadany_ucet = QStringLiteral("19-2000145399");
        p.d_bankakod = QStringLiteral("0800");
        p.avizo = QStringLiteral("Česká spořitelna, a.s.\nPraha 4");
        p.c_zadany_ucet = QString::number(100000000 + i);
        p.c_bankakod = QStringLiteral("0100");
        p.c_var_symbol = QString::number(1000 + i);
        p.c_konst_symbol = QStringLiteral("0138");
        p.datum = COleDateTime(2010, 4, 10, 0, 0, 0);
        p.splatnost = COleDateTime(2010, 4, 12, 0, 0, 0);
        m_platby.InsertPlatba(p);
    }
    m_platby.FinishPlatby(10, 0);

    CBoExportTxtInfo info(10, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    CAoSestParam param;
    param.kod_data = 7;
    const std::unique_ptr<CBoExport> zapisovac =
        zapisovace.Vytvor(CBoExportDruh::HP, 10, param, m_sestavy, info);
    ASSERT_NE(zapisovac, nullptr);
    static_cast<CBoExportHP&>(*zapisovac).m_dnes = COleDateTime(2010, 4, 9, 0, 0, 0);
    const bench::Stopky stopky;
    ASSERT_EQ(zapisovac->ExportTxt(false, nullptr), 1);
    const bench::Cas export_ = bench::zmerit(stopky);
    // A copy of the file for comparing two builds' outputs, into the folder the variable names.
    if (const QString kopie = qEnvironmentVariable("ZULPAS_BENCH_VYSTUP"); !kopie.isEmpty())
        QFile::copy(zapisovac->m_cesta, QDir(kopie).filePath(QStringLiteral("HPRIKAZY.TXT")));
    const qint64 bajtu = QFileInfo(zapisovac->m_cesta).size();
    ASSERT_GT(bajtu, qint64(pocet) * 20);
    const bench::SqliteCas surove =
        bench::bajtyZaklad(zapisovac->m_cesta, m_slozka.file(QStringLiteral("surove.txt")));
    bench::vypsatPodlahu("bank orders of the month", "writing their bytes raw", bajtu, export_,
                         {surove.ms, surove.cpuMs});
    // The same file made by reading its inputs through SQLite's own interface and writing its
    // bytes raw; the reading timed on its second run, when its connection holds the pages in
    // its cache as the program's connection does.
    const bench::SqliteSpojeni db(m_path, true);
    const std::string filtr = m_sestavy.GetUzivFiltr().toStdString();
    std::vector<RadekPrikazu> radky;
    radky.reserve(std::size_t(pocet));
    ASSERT_EQ(cistPrikazy(db, filtr, radky), pocet);
    const bench::Stopky cteni;
    const qint64 precteno = cistPrikazy(db, filtr, radky);
    const bench::Cas vstupy = bench::zmerit(cteni);
    ASSERT_EQ(precteno, pocet);
    const bench::SqliteCas zapis =
        bench::bajtyZaklad(zapisovac->m_cesta, m_slozka.file(QStringLiteral("podlaha.txt")));
    bench::vypsatPodlahu("bank orders of the month", "inputs read + bytes written", bajtu, export_,
                         {vstupy.ms + zapis.ms, vstupy.cpuMs + zapis.cpuMs});
}

} // namespace
