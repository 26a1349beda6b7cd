// Not a timed test: run by hand with --gtest_also_run_disabled_tests to see the ratio. The
// pay-slip XML of 10 000 employees for each of 12 months (the slips' lines stored once, the
// month of each export its own), against writing the same bytes of the 12 files raw.
// ZULPAS_BENCH_PRACOVNIKU sets another number of employees. The time of the export's own read of
// the stored lines is shown beside it: the part of the export that is no XML. ZULPAS_BENCH_KOPIE
// names a folder that keeps the twelve files, so that the bytes of two builds can be compared.

#include "ExportBenchmarkTest.h"
#include "bench/BenchPrubeh.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <QElapsedTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

class VypListekXMLBenchmarkTest : public ExportBenchmarkTest
{
};

} // namespace

TEST_F(VypListekXMLBenchmarkTest, DISABLED_TwelveMonthsOfTenThousandSlipsAgainstRawBytes)
{
    const int pracovniku = ExportBenchmarkTest::pracovniku();
    struct Radek
    {
        quint8 radek;
        quint8 typ;
        const char* text;
    };
    const Radek vzor[] = {
        {1, 0x01, "Firma s.r.o.\nVýroba\nSklad\n\nBřezen 2010"},
        {2, 0x02, "Zaměstnanec\n100\nBřezen 2010\nTarif A"},
        {4, 0x44, "PP 1\nHlavní\nOdprac. dny\n22"},
        {5, 0x44, "Úvazek\n40,00\nHodiny\n176"},
        {6, 0x45, "Mzda měsíční\n\n22\n20 000"},
        {7, 0x45, "Prémie\n\n\n2 000"},
        {8, 0x46, ""},
        {11, 0x48, "Hrubá mzda\n22 000\nZáklad daně\n29 480"},
        {12, 0x47, ""},
        {13, 0x49, "Zdravotní pojištění\n990\n\n"},
        {14, 0x84, "Pojistné\n2 420\nSrážky\n0"},
        {15, 0xC9, "Bankovní účet\n\n\n17 630"},
    };
    // One store for all the lines, as the pay-slip source holds it: a store made for each line
    // would open its table again for every line.
    CDBSestavyVyplListky listky(m_sestavy);
    listky.OpenVyplListky(true);
    for (int p = 1; p <= pracovniku; ++p)
        for (const Radek& r : vzor)
            listky.AddVyplListkyRow(p, r.radek, r.typ, QString::fromUtf8(r.text));
    listky.CloseVyplListky();

    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    qint64 xml = 0;
    qint64 cteni = 0;
    for (int mesic = 1; mesic <= 12; ++mesic) {
        CAoSestParam param;
        param.obdobiOd = CAoObdobi(quint8(mesic), 2010);
        param.obdobiDo = param.obdobiOd;
        param.vytvor_txt = QString::number(mesic);
        CBoExportTxtInfo info(12, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
        const auto w = zapisovace.Vytvor(CBoExportDruh::VypListekXML, 12, param, m_sestavy, info);
        ASSERT_TRUE(w);
        QElapsedTimer t;
        t.start();
        bench::TichyPrubeh okno;
        ASSERT_EQ(w->ExportXml(false, &okno), 1) << w->m_chyba.toStdString();
        xml += t.nsecsElapsed();
        t.restart();
        std::vector<qint32> poradi;
        std::vector<std::pair<int, int>> velikosti;
        std::vector<QString> skupiny;
        CDBSestavyVyplListky::VyplListkyCteni listky;
        CDBSestavyVyplListky(m_sestavy).LoadVyplListkyPoradi(poradi, velikosti, skupiny, 1, listky);
        cteni += t.nsecsElapsed();
        ASSERT_EQ(int(poradi.size()), pracovniku);

        ASSERT_NO_FATAL_FAILURE(porovnatSurove(QStringLiteral("LISTKYW-%1.XML").arg(mesic), mesic));
    }
    std::printf("pay-slip XML, %d employees x 12 months, %lld bytes: XML %.3f s, raw %.3f s, "
                "ratio %.1f; the read of the stored lines alone %.3f s, ratio %.1f\n",
                pracovniku, static_cast<long long>(m_bajtu), double(xml) / 1e9,
                double(m_surove) / 1e9, double(xml) / double(m_surove), double(cteni) / 1e9,
                double(cteni) / double(m_surove));
    bench::vypsatPomerBajtu("pay-slip XML export", double(xml) / 1e6, m_primo);
}
