#include "export/text/CBoExportVypDane.h"

#include "SestavyExportTest.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyVypDane.h"
#include "support/FileBytes.h"
#include "support/SmallDisk.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The rows the annual tax computation report stores for two employees.
class CBoExportVypDaneTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        m_vypocty.BeginVypDane();

        CAoVypDaneRadek novakova;
        novakova.pracovnik_id = 3;
        novakova.uplne_jmeno = QStringLiteral("Nováková Jana");
        novakova.obdobi = QStringLiteral("2006");
        novakova.zuctovani = COleDateTime(2007, 2, 15, 0, 0, 0);
        novakova.text_popl =
            QStringLiteral("Nováková Jana\n805512/1234\nDlouhá 12,  Praha 1\n110 00");
        // Line 0 with blanks before, between and after its digits, line 25 with a thousands
        // blank, every other line L the number L0.
        QStringList castky;
        for (int radek = 0; radek <= 44; ++radek)
            castky << QString::number(radek) + QLatin1Char('0');
        castky[0] = QStringLiteral(" 312 500 ");
        castky[25] = QStringLiteral("12 345");
        novakova.text_castky = castky.join(QLatin1Char('\n'));
        ASSERT_LE(novakova.text_castky.size(), 255);
        m_vypocty.InsertVypDane(novakova);

        // No settlement date, two personal lines and two amount lines.
        CAoVypDaneRadek adamek;
        adamek.pracovnik_id = 1;
        adamek.uplne_jmeno = QStringLiteral("Adámek Petr");
        adamek.obdobi = QStringLiteral("2006");
        adamek.text_popl = QStringLiteral("Adámek Petr\n700101/0001");
        adamek.text_castky = QStringLiteral("1 000\n200");
        m_vypocty.InsertVypDane(adamek);
        m_vypocty.CloseVypDane();
    }

    CAoSestParam parametry(quint16 rok) const
    {
        CAoSestParam param;
        param.kod_data = 11;
        param.obdobiOd = CAoObdobi(1, rok);
        param.vytvor_txt = QStringLiteral("1/2006 - 12/2006; Praha");
        param.popis = QStringLiteral("Výpočet daně\n");
        return param;
    }

    CDBSestavyVypDane m_vypocty{m_sestavy};
};

} // namespace

TEST_F(CBoExportVypDaneTest, TheOverviewFileHoldsTheColumnsOfTheYearInNameOrder)
{
    // The file is proposed in the data set's print folder, not in the export folder.
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    int dialogy = 0;
    CBoExportTxtInfo info(11, 0, 1, {}, [&dialogy](CBoExportTxtInfo&) { return ++dialogy > 0; });
    CBoExportZapisovaceZakladni zapisovace(QStringLiteral("/nonexistent-export-folder"));
    const std::unique_ptr<CBoExport> zapisovac =
        zapisovace.Vytvor(CBoExportDruh::VypDane, 11, parametry(2006), m_sestavy, info);
    ASSERT_NE(zapisovac, nullptr);
    EXPECT_EQ(dialogy, 1);
    EXPECT_EQ(info.m_soubor, QStringLiteral("VYPOCET_DANE-1_2006_12_2006-Praha.XLS"));
    EXPECT_EQ(zapisovac->m_titul, QStringLiteral("Export výpočtu daně do souboru"));

    ASSERT_EQ(zapisovac->ExportTxt(false, nullptr), 1);
    EXPECT_EQ(zapisovac->m_cesta, m_slozka.file(info.m_soubor));
    // Windows-1250, tabs after every column, CR LF.
    const QByteArray vzor =
        readFile(testDataFolder() + QStringLiteral("/export/VYPOCET_DANE-2006.XLS"));
    ASSERT_TRUE(vzor.startsWith("Rok\tDatum\tP\xF8"));
    EXPECT_EQ(readFile(zapisovac->m_cesta), vzor);
}

TEST_F(CBoExportVypDaneTest, EarlierYearsHaveFewerColumns)
{
    // Six personal columns and 20, 27 or 32 amounts; every line ends with a tab.
    const std::pair<quint16, int> pripady[] = {{2004, 26}, {2005, 33}, {2006, 38}, {2010, 38}};
    for (const auto& [rok, sloupcu] : pripady) {
        CBoExportTxtInfo info(11, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
        CBoExportVypDane zapisovac(parametry(rok), m_sestavy, info, m_slozka.path());
        ASSERT_EQ(zapisovac.ExportTxt(false, nullptr), 1) << rok;
        const QList<QByteArray> radky = readFile(zapisovac.m_cesta).split('\n');
        ASSERT_EQ(radky.size(), 4) << rok; // three lines and nothing after the last
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(radky[i].count('\t'), sloupcu) << rok << " " << i;
            EXPECT_TRUE(radky[i].endsWith("\t\r")) << rok << " " << i;
        }
    }
}

TEST_F(CBoExportVypDaneTest, AFolderThatCannotBeWrittenFailsTheExport)
{
    CBoExportTxtInfo info(11, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    CBoExportVypDane zapisovac(parametry(2006), m_sestavy, info,
                               m_slozka.file(QStringLiteral("soubor/podslozka")));
    // A file stands where the folder would be made.
    QFile prekazka(m_slozka.file(QStringLiteral("soubor")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    EXPECT_EQ(zapisovac.ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(
        zapisovac.m_chyba.startsWith(QStringLiteral("Export výpočtu daně nebyl proveden.\n")))
        << zapisovac.m_chyba.toStdString();
}

// On a full disk the export says that writing its file in the folder the clerk chose failed as
// the disk is full, not the system's "No space left on device" with the path of the file
// being staged.
TEST_F(CBoExportVypDaneTest, AFullDiskIsNamedWithTheClerksFolder)
{
    const QString slozka = m_slozka.file(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    const auto disk = FullDisk(slozka);
    if (!disk)
        GTEST_SKIP() << "no memory file system can be mounted here";
    CBoExportTxtInfo info(11, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
    CBoExportVypDane zapisovac(parametry(2006), m_sestavy, info, slozka);
    EXPECT_EQ(zapisovac.ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(NamesTheFullDiskOfFile(
        zapisovac.m_chyba,
        QDir(slozka).filePath(QStringLiteral("VYPOCET_DANE-1_2006_12_2006-Praha.XLS"))));
    EXPECT_TRUE(
        QDir(slozka).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}
