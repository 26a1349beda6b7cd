// Not a timed test: the month's collective bank orders of 10 000 employees' pay-outs
// (ZULPAS_BENCH_PRACOVNIKU sets another number) exported into their file, against writing the
// file's bytes raw; run it by hand with --gtest_also_run_disabled_tests to see the ratio
// (ZULPAS_BENCH_VYSTUP names a folder that gets a copy of the file).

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
#include <gtest/gtest.h>
#include <memory>

namespace {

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
}

} // namespace
