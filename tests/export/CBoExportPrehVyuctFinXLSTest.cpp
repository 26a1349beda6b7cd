// The overview of the settlement of financial means as a spreadsheet, from rows written
// through the overview store as its source writes them: layout lines, group descriptors and
// month values that the store's sums add up.

#include "export/spreadsheet/CBoExportPrehVyuctFinXLS.h"

#include "SestavyExportTest.h"
#include "XlsSoubor.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyPrehVyuctFin.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class CBoExportPrehVyuctFinXLSTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        m_prehled.BeginPrehVyuctFin(99);
    }

    void TearDown() override
    {
        m_prehled.ClosePrehVyuctFin();
        SestavyExportTest::TearDown();
    }

    CDBSestavyPrehVyuctFin m_prehled{m_sestavy};

    std::unique_ptr<CBoExport> zapisovac(CBoExportTxtInfo& info, const QString& vyber = {})
    {
        CAoSestParam param;
        param.kod_data = 99;
        param.popis = QStringLiteral("Přehled vyúčtování");
        param.vytvor_txt = vyber;
        param.obdobiOd = CAoObdobi(1, 2009);
        param.obdobiDo = CAoObdobi(12, 2009);
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(CBoExportDruh::PrehVyuctFinXLS, 99, param, m_sestavy, info);
    }
};

CBoExportTxtInfo vyuctXlsNastaveni()
{
    return CBoExportTxtInfo(99, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

} // namespace

TEST_F(CBoExportPrehVyuctFinXLSTest, GroupsBecomeColumnsInTheOrderOfTheirDescriptions)
{
    // Header lines: the described one and one of code 106, which has no line.
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 1, 100, QStringLiteral("Útvar"), 200, 0);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 2, 106, QStringLiteral("Skrytý"), 200, 0);
    // Items: an empty line, crowns, thousandths, a code below the summed ones, a caption.
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 3, 11, QString(), 100, 0);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 4, 1000, QStringLiteral("Mzdové náklady"), 100, 2);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 5, 1001, QStringLiteral("Osoby"), 100, 3);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 6, 500, QStringLiteral("Pod tisícem"), 100, 2);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 7, 20, QStringLiteral("Oddíl"), 1, 0);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 8, 10, QStringLiteral("Nic"), 1, 0);
    // Groups 1 to 4 described B, A, 10 and 9: as text 10 < 9 < A < B.
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 100, 1, QStringLiteral("B"), 0);
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 100, 2, QStringLiteral("A"), 0);
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 100, 3, QStringLiteral("10"), 0);
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 100, 4, QStringLiteral("9"), 0);
    // Month values: group B 1 234 + 100, group A 567 (total 1 901); 1,500 persons in group 9.
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 0, 1, 1000, 1, 1234);
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 0, 2, 1000, 1, 100);
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 0, 1, 1000, 2, 567);
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 0, 3, 1001, 4, 1500);
    // A value of the code below 1000 is never summed.
    m_prehled.InsertPrehVyuctFinHodnota(99, 1, 0, 1, 500, 1, 77);

    CBoExportTxtInfo info = vyuctXlsNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info, QStringLiteral("A 1; B 2"));
    EXPECT_EQ(info.m_soubor, QStringLiteral("PREHLED_VFIN-A_1-B_2.XLS"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    const QStringList radky{QStringLiteral("Útvar\t10\t9\tA\tB\tCelkem\t"),
                            QString(),
                            QStringLiteral("Mzdové náklady\t0\t0\t567\t1 334\t1 901\t"),
                            QStringLiteral("Osoby\t0,000\t1,500\t0,000\t0,000\t1,500\t"),
                            QStringLiteral("Pod tisícem\t0\t0\t0\t0\t0\t"),
                            QStringLiteral("Oddíl\t")};
    EXPECT_EQ(readFile(zapis->m_cesta), souborXls(radky));
}

TEST_F(CBoExportPrehVyuctFinXLSTest, AGroupWithoutADescriptionKeepsItsColumnEmpty)
{
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 1, 100, QStringLiteral("Útvar"), 200, 0);
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 2, 101, QStringLiteral("Zdroj"), 200, 0);
    // Group 1 has no source, group 2 no unit; equal descriptions each keep a column.
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 100, 1, QStringLiteral("Dílna"), 0);
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 101, 2, QStringLiteral("Dotace"), 0);
    m_prehled.InsertPrehVyuctFinText(99, 1, 0, 101, 3, QStringLiteral("Dotace"), 0);

    CBoExportTxtInfo info = vyuctXlsNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    EXPECT_EQ(info.m_soubor, QStringLiteral("PREHLED_VFIN.XLS"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    // Keys: group 2 ("", Dotace, 0) and 3 alike before group 1 ("", Dílna, 0); the total is
    // headed where group 1, the lowest, is described.
    const QStringList radky{QStringLiteral("Útvar\t\t\tDílna\tCelkem\t"),
                            QStringLiteral("Zdroj\tDotace\tDotace\t\t\t")};
    EXPECT_EQ(readFile(zapis->m_cesta), souborXls(radky));
}

TEST_F(CBoExportPrehVyuctFinXLSTest, AnExistingFileIsKeptWhenTheClerkDeclinesToReplaceIt)
{
    m_prehled.InsertPrehVyuctFinRadek(99, 1, 1, 20, QStringLiteral("Oddíl"), 1, 0);
    CBoExportTxtInfo info = vyuctXlsNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(info);
    QFile stary(m_slozka.file(QStringLiteral("PREHLED_VFIN.XLS")));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    zapis->SetOverwriteQuestion([](const QString&) { return false; });
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(zapis->m_chyba, QStringLiteral("Export rekapitulace nebyl vytvořen."));
    EXPECT_EQ(readFile(stary.fileName()), QByteArray("stary"));
}
