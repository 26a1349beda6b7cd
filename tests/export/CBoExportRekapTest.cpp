#include "export/text/CBoExportRekap.h"

#include "../reports/ExportZaznam.h"
#include "SestavyExportTest.h"
#include "StrankyTextu.h"
#include "db/TestProgress.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/ExportBeh.h"
#include "reports/stores/CDBSestavyRekapit.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The recapitulation by department (data kind 3, stored under list code 5) as its source
// lays out its rows.
class CBoExportRekapTest : public SestavyExportTest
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

    std::unique_ptr<CBoExport> zapisovac(const QString& parametry, CBoExportTxtInfo& info)
    {
        CAoSestParam param;
        param.kod_data = 3;
        param.popis = QStringLiteral("Rekapitulace");
        param.lst_param = parametry;
        param.obdobiOd = CAoObdobi(1, 2009);
        param.obdobiDo = CAoObdobi(2, 2009);
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(CBoExportDruh::Rekap, 5, param, m_sestavy, info);
    }
};

CBoExportTxtInfo rekapNastaveni()
{
    return CBoExportTxtInfo(5, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

} // namespace

TEST_F(CBoExportRekapTest, TheDefaultPageAndItsColumns)
{
    CBoExportTxtInfo info = rekapNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(QString(), info);
    const auto& rekap = static_cast<const CBoExportRekap&>(*zapis);
    // 100 characters, 30 % for the captions and 6 value columns: (100 - 30) / 6 = 11, the
    // caption column 100 - 66 = 34.
    EXPECT_EQ(rekap.m_sirky, (std::vector<int>{34, 11, 11, 11, 11, 11, 11}));
    EXPECT_EQ(rekap.m_delka, 65);
    EXPECT_EQ(info.m_soubor, QStringLiteral("REKAPUTV.TXT"));
    EXPECT_TRUE(zapis->m_uspech.startsWith(
        QStringLiteral("Export byl proveden s dodatečně nastavenými parametry.\r\n")));
    // The driver's progress window takes the writer's own caption.
    dukaz::ExportOkno okno;
    OtevritPrubeh(okno, *zapis, CAoSestParam(), true);
    EXPECT_EQ(okno.tituly, QStringList{QStringLiteral(
                               "Čekejte, probíhá export rekapitulace za útvary do souboru")});
    EXPECT_EQ(CBoExportRekap::NormalizeKod(11040), 11000);
    EXPECT_EQ(CBoExportRekap::NormalizeKod(11021), 11001);
    EXPECT_EQ(CBoExportRekap::NormalizeKod(14999), 12000);
    EXPECT_EQ(CBoExportRekap::NormalizeKod(20009), 20003);
}

TEST_F(CBoExportRekapTest, EachBlockIsAPageOfItsRowsBetweenHeaderAndFooter)
{
    m_rekapit->AddRekapitRadek(5, 0, QStringLiteral("Leden\nÚnor\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 11000, QStringLiteral("Útvar 1\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 12000, QStringLiteral("Dílna\n100\n200\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 11, QString(), 0, 0);
    m_rekapit->AddRekapitRadek(5, 12001, QStringLiteral("Sklad\n5\n6\n"), 1, 0);
    CBoExportTxtInfo info = rekapNastaveni();
    // Pages of 12 lines of 40: captions RoundToLong(40 x 30 %) = 12, two value columns of
    // (40 - 12) / 2 = 14.
    const std::unique_ptr<CBoExport> zapis = zapisovac(QStringLiteral("12\n40\n30\n2\n"), info);
    TestProgress prubeh;
    ASSERT_EQ(zapis->ExportTxt(false, &prubeh), 1) << zapis->m_chyba.toStdString();
    // The bar spans the five stored rows and moves once for each of them.
    EXPECT_EQ(prubeh.zaznam, (QStringList{QStringLiteral("range 0-5"), QStringLiteral("step"),
                                          QStringLiteral("step"), QStringLiteral("step"),
                                          QStringLiteral("step"), QStringLiteral("step")}));
    const std::vector<QStringList> s = strankyTextu(zapis->m_cesta);
    // Two pages, the last one ended by its form feed.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[2], QStringList{QString()});
    const QString b = QStringLiteral(" ");
    const QString cary(40, QLatin1Char('-'));
    for (const QStringList& strana : {s[0], s[1]}) {
        ASSERT_EQ(strana.size(), 12);
        EXPECT_EQ(strana[1], QStringLiteral("Za období: Leden - Únor 2009"));
        EXPECT_EQ(strana[2], QString());
    }
    // The heading: its caption cut to 11 and a blank, the months right in 13 after a blank;
    // the first row after it gets the rule line of the three columns; the caption line in the
    // whole width; the column texts; the empty row; then empty lines up to the footer.
    EXPECT_EQ(s[0].mid(3, 8),
              (QStringList{QStringLiteral("Název útvar ") + b.repeated(9) +
                               QStringLiteral("Leden") + b.repeated(10) + QStringLiteral("Únor"),
                           cary, QStringLiteral("Útvar 1") + b.repeated(33),
                           QStringLiteral("Dílna") + b.repeated(18) + QStringLiteral("100") +
                               b.repeated(11) + QStringLiteral("200"),
                           QString(), QString(), QString(), QString()}));
    // The new block starts a page; its first row again after a rule line.
    EXPECT_EQ(s[1].mid(3, 8),
              (QStringList{cary,
                           QStringLiteral("Sklad") + b.repeated(20) + QStringLiteral("5") +
                               b.repeated(13) + QStringLiteral("6"),
                           QString(), QString(), QString(), QString(), QString(), QString()}));
    // The footer: the date on the left, the page number on the right.
    EXPECT_TRUE(s[0][11].endsWith(QStringLiteral(" 1")));
    EXPECT_TRUE(s[1][11].endsWith(QStringLiteral(" 2")));
    EXPECT_EQ(s[1][11].size(), 40);
}

// A recapitulation of one caption heads only its first heading row with it; the accounting
// units' heads each row by its grouping (the default 102, 100: job order, then cost centre).
TEST_F(CBoExportRekapTest, OneCaptionStandsBeforeTheFirstHeadingRowOnly)
{
    CBoExportTxtInfo info = rekapNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(QString(), info);
    const auto& utvary = static_cast<const CBoExportRekap&>(*zapis);
    EXPECT_EQ(utvary.GetNadpisId(3, 0), 6647);
    EXPECT_EQ(utvary.GetNadpisId(3, 1), 0);
    EXPECT_EQ(utvary.GetNadpisId(62, 4), 0);
    EXPECT_EQ(utvary.GetNadpisId(22, 0), 0);
    EXPECT_EQ(utvary.GetNadpisId(55, 3), 9703);
    EXPECT_EQ(utvary.GetNadpisId(56, 0), 6649);
    EXPECT_EQ(utvary.GetNadpisId(57, 1), 6648);
    EXPECT_EQ(utvary.GetNadpisId(56, 2), 0);

    // In the file: the months' row under the caption, the names' row under none.
    m_rekapit->AddRekapitRadek(5, 0, QStringLiteral("Leden\nÚnor\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 1, QStringLiteral("Dílna\nSklad\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 12000, QStringLiteral("Mzda\n100\n200\n"), 0, 0);
    CBoExportTxtInfo info2 = rekapNastaveni();
    const std::unique_ptr<CBoExport> soubor = zapisovac(QStringLiteral("12\n40\n30\n2\n"), info2);
    ASSERT_EQ(soubor->ExportTxt(false, nullptr), 1) << soubor->m_chyba.toStdString();
    const std::vector<QStringList> s = strankyTextu(soubor->m_cesta);
    ASSERT_FALSE(s.empty());
    ASSERT_GE(s[0].size(), 5);
    const QString b = QStringLiteral(" ");
    EXPECT_EQ(s[0][3], QStringLiteral("Název útvar ") + b.repeated(9) + QStringLiteral("Leden") +
                           b.repeated(10) + QStringLiteral("Únor"));
    EXPECT_EQ(s[0][4],
              b.repeated(21) + QStringLiteral("Dílna") + b.repeated(9) + QStringLiteral("Sklad"));
}

// Amount rows by their normalised codes: 20003 (20009 stored) in hundredths with a decimal
// comma, 20005 as stored, 30126 in thousandths, 36000 always empty; the first amount row gets
// the rule line before it, and a row asking for one after is followed by a single rule line
// even though the next row asks for one before.
TEST_F(CBoExportRekapTest, AmountRowsShowTheirValuesByCodeBetweenSingleRuleLines)
{
    m_rekapit->AddRekapitRadek(5, 0, QStringLiteral("Leden\nÚnor\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 20009, QStringLiteral("1250\n"), 0, 0);
    m_rekapit->AddRekapitRadek(5, 20005, QStringLiteral("1250\n"), 0, 1);
    m_rekapit->AddRekapitRadek(5, 30126, QStringLiteral("1234\n"), 0, 2);
    m_rekapit->AddRekapitRadek(5, 36000, QStringLiteral("99\n"), 0, 0);
    CBoExportTxtInfo info = rekapNastaveni();
    // Captions in 12, value columns of 14 (see the page test above).
    const std::unique_ptr<CBoExport> zapis = zapisovac(QStringLiteral("12\n40\n30\n2\n"), info);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    const std::vector<QStringList> s = strankyTextu(zapis->m_cesta);
    ASSERT_GE(s.size(), 1u);
    ASSERT_EQ(s[0].size(), 12);
    const QString b = QStringLiteral(" ");
    const QString cary(40, QLatin1Char('-'));
    EXPECT_EQ(s[0][4], cary);
    // 1250 hundredths = 12,50; 1234 thousandths = 1,234; the second column empty.
    EXPECT_TRUE(s[0][5].startsWith(QStringLiteral("Splněná"))) << s[0][5].toStdString();
    EXPECT_EQ(s[0][5].mid(12), b.repeated(9) + QStringLiteral("12,50") + b.repeated(14));
    EXPECT_EQ(s[0][6].mid(12), b.repeated(10) + QStringLiteral("1250") + b.repeated(14));
    EXPECT_EQ(s[0][7], cary);
    EXPECT_EQ(s[0][8].mid(12), b.repeated(9) + QStringLiteral("1,234") + b.repeated(14));
    EXPECT_EQ(s[0][9].mid(12), b.repeated(28));
}

TEST_F(CBoExportRekapTest, WithoutRowsNothingIsWritten)
{
    CBoExportTxtInfo info = rekapNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(QString(), info);
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(
        zapis->m_chyba.endsWith(QStringLiteral("\"V databázi nejsou pro export žádná data.\"")));
    EXPECT_FALSE(QFile::exists(m_slozka.file(QStringLiteral("REKAPUTV.TXT"))));
}
