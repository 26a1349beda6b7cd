// Not a timed test: run by hand with --gtest_also_run_disabled_tests to see the ratio. The
// pay slips of 10 000 employees as text for each of 12 months (the slips' lines stored once,
// each month's export a file of its own), against writing the same bytes of the 12 files raw.
// ZULPAS_BENCH_PRACOVNIKU sets another number of employees; ZULPAS_BENCH_KOPIE names a folder
// that keeps a copy of each month's file (to compare the bytes of two builds).

#include "ExportBenchmarkTest.h"
#include "bench/BenchPrubeh.h"
#include "db/CDaoProgress.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <QElapsedTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

class VLExportTxtBenchmarkTest : public ExportBenchmarkTest
{
};

} // namespace

TEST_F(VLExportTxtBenchmarkTest, DISABLED_TwelveMonthsOfTenThousandSlipsAgainstRawBytes)
{
    const int pracovniku = ExportBenchmarkTest::pracovniku();
    const std::pair<quint8, const char*> vzor[] = {
        {1, "Div\nVýroba\nSklad\nTarif A\nBřezen 2010"},
        {2, "Zaměstnanec\n100\nMzda"},
        {7, ""},
        {4, "Odprac. dny\n22\nHodiny\n176"},
        {8, "Mzda měsíční\n20 000\nPrémie\n2 000"},
        {5, "Nemoc\n3\nKč\n1 200"},
        {12, ""},
        {8, "Hrubá mzda\n22 000\nZáklad daně\n29 480"},
        {8, "Zdravotní\n990\nSociální\n1 430"},
        {9, "K výplatě\n17 630\nKč\n"},
    };
    // One store for all the lines, as the pay-slip source holds it: a store made for each line
    // would open its table again for every line.
    CDBSestavyVyplListky listky(m_sestavy);
    listky.OpenVyplListky(true);
    for (int p = 1; p <= pracovniku; ++p) {
        quint8 n = 1;
        for (const auto& [typ, text] : vzor)
            listky.AddVyplListkyRow(p, n++, typ, QString::fromUtf8(text));
    }
    listky.CloseVyplListky();

    m_sestavy.SetSlozkaTisku(m_slozka.path());
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    // The export's own window, stepped and polled as the program's.
    zapisovace.SetPrubehVL(
        []() -> std::unique_ptr<CDaoProgress> { return std::make_unique<bench::TichyPrubeh>(); });
    qint64 export_ = 0;
    for (int mesic = 1; mesic <= 12; ++mesic) {
        CAoSestParam param;
        param.kod_data = 8;
        param.obdobiOd = CAoObdobi(quint8(mesic), 2010);
        param.obdobiDo = param.obdobiOd;
        param.vytvor_txt = QString::number(mesic);
        param.lst_param = QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n1\n");
        CBoExportTxtInfo info(12, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
        const auto w = zapisovace.Vytvor(CBoExportDruh::VLExportTxt, 12, param, m_sestavy, info);
        ASSERT_TRUE(w);
        QElapsedTimer t;
        t.start();
        ASSERT_EQ(w->ExportTxt(false, nullptr), 1) << w->m_chyba.toStdString();
        export_ += t.nsecsElapsed();

        ASSERT_NO_FATAL_FAILURE(porovnatSurove(QStringLiteral("LISTKYW-%1.TXT").arg(mesic), mesic));
    }
    std::printf("pay-slip text, %d employees x 12 months, %lld bytes: export %.3f s, raw %.3f s, "
                "ratio %.1f\n",
                pracovniku, static_cast<long long>(m_bajtu), double(export_) / 1e9,
                double(m_surove) / 1e9, double(export_) / double(m_surove));
    bench::vypsatPomerBajtu("pay-slip text export", double(export_) / 1e6, m_primo);
}
