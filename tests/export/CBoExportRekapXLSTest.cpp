// The payroll recapitulation as a spreadsheet, from rows stored as the recapitulation source
// stores them: two column groups (blocks) side by side, matched by position and code, every
// cell padded to the layout's widths, in the printed page frame.

#include "export/spreadsheet/CBoExportRekapXLS.h"

#include "SestavyExportTest.h"
#include "XlsSoubor.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyRekapit.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

class CBoExportRekapXLSTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        m_rekapit.emplace(m_sestavy);
        m_rekapit->OpenRekapit(true, 3);
    }

    std::optional<CDBSestavyRekapit> m_rekapit;

    std::unique_ptr<CBoExport> zapisovac(const QString& rozvrzeni, CBoExportTxtInfo& info)
    {
        CAoSestParam param;
        param.kod_data = 3;
        param.popis = QStringLiteral("Rekapitulace");
        param.lst_param = rozvrzeni;
        param.obdobiOd = CAoObdobi(1, 2009);
        param.obdobiDo = CAoObdobi(2, 2009);
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(CBoExportDruh::RekapXLS, 5, param, m_sestavy, info);
    }
};

CBoExportTxtInfo rekapXlsNastaveni()
{
    return CBoExportTxtInfo(5, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

QString mezery(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

TEST_F(CBoExportRekapXLSTest, TheDefaultLayoutAndTheRowKinds)
{
    CBoExportTxtInfo info = rekapXlsNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(QString(), info);
    const auto& rekap = static_cast<const CBoExportRekapXLS&>(*zapis);
    // 100 characters, 30 % captions, 6 values a line: (100 - 30) / 6 = 11, 100 - 66 = 34.
    EXPECT_EQ(rekap.m_sirkaHodnoty, 11);
    EXPECT_EQ(rekap.m_sirkaPopisu, 34);
    EXPECT_EQ(rekap.m_sirka, 100);
    EXPECT_EQ(rekap.m_delka, 65);
    EXPECT_EQ(info.m_soubor, QStringLiteral("REKAPUTV.XLS"));
    EXPECT_EQ(zapis->m_uspech, QStringLiteral("Export byl proveden s dodatečně nastavenými "
                                              "parametry.\r\nExport rekapitulace byl vytvořen do "
                                              "souboru:"));
    // Section titles of every insurer share a kind; 11023 takes 11003's caption; absence
    // hours stand for their component.
    EXPECT_EQ(CBoExportRekapXLS::DruhRadku(11020), 11000);
    EXPECT_EQ(CBoExportRekapXLS::DruhRadku(11040), 11000);
    EXPECT_EQ(CBoExportRekapXLS::DruhRadku(11023), 11003);
    EXPECT_EQ(CBoExportRekapXLS::DruhRadku(35300), 2300);
    EXPECT_EQ(CBoExportRekapXLS::DruhRadku(20009), 20003);
    EXPECT_EQ(CBoExportRekapXLS::HlavickovaBunka(QStringLiteral("Název útvaru"), 8),
              QStringLiteral("Název ú "));
}

TEST_F(CBoExportRekapXLSTest, TheGroupsStandSideBySideInThePageFrame)
{
    // Block 0: heading, section title, head count, empty row, a currency row.
    m_rekapit->AddRekapitRadek(5, 0, QStringLiteral("Útvar A\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 11000, QStringLiteral("Mzdy celkem\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 30126, QStringLiteral("1234\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 11, QString(), 0, 0);
    m_rekapit->AddRekapitRadek(5, 30160, QStringLiteral("EUR\n150\n"), 0, 0);
    // Block 1 lacks the empty row: its currency row stands at position 4.
    m_rekapit->AddRekapitRadek(5, 0, QStringLiteral("Útvar B\n"), 1, 0);
    m_rekapit->AddRekapitRadek(5, 11000, QStringLiteral("Mzdy celkem\n"), 1, 0);
    m_rekapit->AddRekapitRadek(5, 30126, QStringLiteral("5678\n"), 1, 0);
    m_rekapit->AddRekapitRadek(5, 30160, QStringLiteral("USD\n7\n"), 1, 0);

    CBoExportTxtInfo info = rekapXlsNastaveni();
    // Pages of 12 lines of 40: captions RoundToLong(40 x 30 %) = 12, two values a line of
    // (40 - 12) / 2 = 14, the caption cell 40 - 28 = 12.
    const std::unique_ptr<CBoExport> zapis = zapisovac(QStringLiteral("12\n40\n30\n2\n"), info);
    EXPECT_EQ(zapis->m_uspech, QStringLiteral("Export rekapitulace byl vytvořen do souboru:"));
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("REKAPUTV.XLS")));

    const QDate dnes = QDate::currentDate();
    const QString datum =
        QStringLiteral("%1.%2.%3").arg(dnes.day(), 2).arg(dnes.month(), 2).arg(dnes.year(), 4);
    const QStringList radky{
        mezery(28) + QStringLiteral("Rekapitulace"), QStringLiteral("Za období: Leden - Únor 2009"),
        QString(),
        // Header cells: the caption cut to 11 and a blank, the names padded to 13 and a blank.
        QStringLiteral("Název útvar \tÚtvar A") + mezery(7) + QStringLiteral("\tÚtvar B") +
            mezery(7) + QLatin1Char('\t'),
        // A section title in the whole width, no tab.
        QStringLiteral("Mzdy celkem") + mezery(29),
        // The caption "Prům.evid.počet - fyz." cut to 10 and two blanks; thousandths with
        // three decimals right in 14.
        QStringLiteral("Prům.evid.  \t") + mezery(9) + QStringLiteral("1,234\t") + mezery(9) +
            QStringLiteral("5,678\t"),
        QString(),
        // Position 4 of block 1 and position 5 of block 0: each keeps its column, the other
        // block's cell empty.
        QStringLiteral("USD") + mezery(9) + QLatin1Char('\t') + mezery(14) + QLatin1Char('\t') +
            mezery(13) + QStringLiteral("7\t"),
        QStringLiteral("EUR") + mezery(9) + QLatin1Char('\t') + mezery(11) +
            QStringLiteral("150\t") + mezery(14) + QLatin1Char('\t'),
        // Filled to line 10, one more empty line, the footer in line 12.
        QString(), QString()};
    const QByteArray zapati =
        (datum + mezery(40 - int(datum.size()) - 1) + QStringLiteral("1\f")).toLatin1();
    EXPECT_EQ(readFile(zapis->m_cesta), souborXls(radky) + zapati);
}

TEST_F(CBoExportRekapXLSTest, AValueLongerThanItsCellBecomesHashesAndTheClerkIsTold)
{
    m_rekapit->AddRekapitRadek(5, 30160, QStringLiteral("CZK\n12345678\n"), 0, 0);
    CBoExportTxtInfo info = rekapXlsNastaveni();
    // Values of (20 - 12) / 2 = 4 characters.
    const std::unique_ptr<CBoExport> zapis = zapisovac(QStringLiteral("10\n20\n60\n2\n"), info);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    EXPECT_TRUE(zapis->m_uspech.startsWith(
        QStringLiteral("Vzhledem k nastavené šířce sloupců nemohly být některé údaje")));
    const QByteArray soubor = readFile(zapis->m_cesta);
    EXPECT_TRUE(soubor.contains("CZK         \t####\t\r\n")) << soubor.toStdString();
}

TEST_F(CBoExportRekapXLSTest, WithoutRowsNothingIsWritten)
{
    CBoExportTxtInfo info = rekapXlsNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(QString(), info);
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(zapis->m_chyba, QStringLiteral("Export rekapitulace nebyl vytvořen.\n\"V databázi "
                                             "nejsou pro export žádná data.\""));
    EXPECT_FALSE(QFile::exists(m_slozka.file(QStringLiteral("REKAPUTV.XLS"))));
}
