#include "export/text/CBoExportSrazka.h"

#include "../reports/ExportZaznam.h"
#include "SestavyExportTest.h"
#include "StrankyTextu.h"
#include "db/TestProgress.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/ExportBeh.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The payments of a deductions run in the print folder.
class CBoExportSrazkaTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
        m_platby.BeginPlatby();
    }

    std::unique_ptr<CBoExport> zapisovac(const QString& parametry, CBoExportTxtInfo& info)
    {
        CAoSestParam param;
        param.kod_data = 7;
        param.lst_param = parametry;
        param.obdobiOd = CAoObdobi(3, 2009);
        param.obdobiDo = CAoObdobi(3, 2009);
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(CBoExportDruh::Srazka, 9, param, m_sestavy, info);
    }
};

CBoExportTxtInfo srazkyNastaveni()
{
    return CBoExportTxtInfo(9, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
}

} // namespace

TEST_F(CBoExportSrazkaTest, TheDefaultPageAndItsColumns)
{
    CBoExportTxtInfo info = srazkyNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(QStringLiteral("65\n100\n60\n0\n"), info);
    const auto& srazky = static_cast<const CBoExportSrazka&>(*zapis);
    // 65 lines of 100: left 60, right 40; columns 9, 24, 15, 12 and 16, 6, 10, 8.
    EXPECT_EQ(srazky.m_delka, 65);
    EXPECT_EQ(srazky.m_sirka, 100);
    EXPECT_EQ(srazky.m_levy, 60);
    EXPECT_EQ(std::vector<int>(srazky.m_sloupce, srazky.m_sloupce + 8),
              (std::vector<int>{9, 24, 15, 12, 16, 6, 10, 8}));
    EXPECT_EQ(zapis->m_uspech, QStringLiteral("Export byl proveden s dodatečně nastavenými "
                                              "parametry.\r\nExport přehledu srážek byl vytvořen "
                                              "do souboru:"));
    // The driver's progress window takes the writer's own caption.
    dukaz::ExportOkno okno;
    OtevritPrubeh(okno, *zapis, CAoSestParam(), true);
    EXPECT_EQ(okno.tituly,
              QStringList{QStringLiteral("Čekejte, probíhá export přehledu srážek do souboru")});
    EXPECT_EQ(info.m_soubor, QStringLiteral("PRSRAZKY.TXT"));
}

TEST_F(CBoExportSrazkaTest, AGroupLongerThanThePageGoesOnOnTheNextAndNoPageRunsOver)
{
    // Fifteen transfers of 100 crowns each to the collecting medium's payee "VZP".
    for (int i = 1; i <= 15; ++i) {
        CAoPlatbaRadek p;
        p.kod = 10001;
        p.zpusob = 100;
        p.castka = 100;
        p.uplne_jmeno = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        p.c_nazev = QStringLiteral("VZP");
        m_platby.InsertPlatba(p);
    }
    m_platby.FinishPlatby(0, 0);
    CBoExportTxtInfo info = srazkyNastaveni();
    // Pages of 12 lines of 50: left 30 (columns 5, 12, 8, 5), right 20 (8, 3, 5, 4).
    const std::unique_ptr<CBoExport> zapis =
        zapisovac(QStringLiteral("12\n50\n60\n15\n40\n25\n40\n15\n25\n"), info);
    TestProgress prubeh;
    ASSERT_EQ(zapis->ExportTxt(false, &prubeh), 1) << zapis->m_chyba.toStdString();
    EXPECT_EQ(zapis->m_cesta, m_slozka.file(QStringLiteral("PRSRAZKY.TXT")));
    // The bar is set to the overview's pieces and filled by them: the heading, the two runs of
    // items, the page breaks between the three pages, the total, the recapitulation's heading,
    // its row and its total; at least these nine, each one step.
    ASSERT_FALSE(prubeh.zaznam.isEmpty());
    const QString rozsah = prubeh.zaznam.front();
    ASSERT_TRUE(rozsah.startsWith(QStringLiteral("range 0-"))) << rozsah.toStdString();
    const int kroku = rozsah.mid(8).toInt();
    EXPECT_GE(kroku, 9);
    EXPECT_EQ(prubeh.zaznam.count(QStringLiteral("step")), kroku);
    EXPECT_EQ(prubeh.zaznam.size(), kroku + 1);
    const std::vector<QStringList> s = strankyTextu(zapis->m_cesta);
    ASSERT_EQ(s.size(), 3u);
    const QString b = QStringLiteral(" ");
    const auto polozka = [&b](int i) -> QString {
        return QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')) + b.repeated(24) +
               QStringLiteral("100VZP") + b.repeated(17);
    };
    // Page 1: the heading, its columns, the line and the nine items that fill it.
    QStringList prvni{QStringLiteral("Sběrná média") + b.repeated(38),
                      QStringLiteral("Příjemce") + b.repeated(13) + QStringLiteral("Částka Kč "),
                      QString(50, QLatin1Char('-'))};
    for (int i = 1; i <= 9; ++i)
        prvni << polozka(i);
    EXPECT_EQ(s[0], prvni);
    // Page 2: the other six items and the group's total (the code text and 1 500 in the left
    // 30, a blank label and "Položek:   15" right-aligned in the right 20); the
    // recapitulation would not fit.
    QStringList druha;
    for (int i = 10; i <= 15; ++i)
        druha << polozka(i);
    druha << QString(50, QLatin1Char('-'))
          << QStringLiteral("Sběrná média") + b.repeated(13) + QStringLiteral("1 500") +
                 b.repeated(7) + QStringLiteral("Položek:   15");
    EXPECT_EQ(s[1], druha);
    // Page 3: the way's recapitulation, its row named after the first payee's employee; the
    // file's last line ends with its line end.
    EXPECT_EQ(s[2], (QStringList{QStringLiteral("Rekapitulace položek k úhradě "),
                                 QString(30, QLatin1Char('-')) + b.repeated(20),
                                 QStringLiteral("Druh položek") + b.repeated(5) +
                                     QStringLiteral("Počet   Částk"),
                                 QStringLiteral("P01") + b.repeated(14) + QStringLiteral("15") +
                                     b.repeated(6) + QStringLiteral("1500 "),
                                 QStringLiteral("Položky celkem:") + b.repeated(2) +
                                     QStringLiteral("15") + b.repeated(6) + QStringLiteral("1500 "),
                                 QString()}));
}

TEST_F(CBoExportSrazkaTest, WithoutPaymentsNoFileIsWritten)
{
    m_platby.FinishPlatby(0, 0);
    CBoExportTxtInfo info = srazkyNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(QString(), info);
    EXPECT_EQ(zapis->ExportTxt(false, nullptr), 0);
    EXPECT_EQ(zapis->m_chyba, QStringLiteral("Export přehledu srážek nebyl vytvořen.\nV databázi "
                                             "nejsou pro export žádná data."));
    EXPECT_FALSE(QFile::exists(m_slozka.file(QStringLiteral("PRSRAZKY.TXT"))));
}

TEST_F(CBoExportSrazkaTest, ADeductionToABankAccountShowsTheAccountBankAndSymbols)
{
    CAoPlatbaRadek p;
    p.kod = 5001;
    p.zpusob = 3;
    p.castka = 1500;
    p.uplne_jmeno = QStringLiteral("Nováková Jana");
    p.c_zadany_ucet = QStringLiteral("19-2000145399");
    p.c_pred = QStringLiteral("19");
    p.c_ucet = QStringLiteral("2000145399");
    p.c_bankakod = QStringLiteral("0800");
    p.c_var_symbol = QStringLiteral("1234567");
    p.c_konst_symbol = QStringLiteral("0308");
    p.d_zadany_ucet = QStringLiteral("2000145399");
    p.d_ucet = QStringLiteral("2000145399");
    p.d_bankakod = QStringLiteral("0800");
    m_platby.InsertPlatba(p);
    m_platby.FinishPlatby(0, 0);
    CBoExportTxtInfo info = srazkyNastaveni();
    const std::unique_ptr<CBoExport> zapis = zapisovac(QString(), info);
    ASSERT_EQ(zapis->ExportTxt(false, nullptr), 1) << zapis->m_chyba.toStdString();
    const std::vector<QStringList> s = strankyTextu(zapis->m_cesta);
    ASSERT_FALSE(s.empty());
    // A deduction (class 2) on the default page: unit (9), employee (24), birth number (15),
    // amount right in 12; account right in 16, bank in 6, the symbols in 10 and 8.
    const QString b = QStringLiteral(" ");
    EXPECT_TRUE(s[0].contains(b.repeated(9) + QStringLiteral("Nováková Jana").leftJustified(24) +
                              b.repeated(15) + b.repeated(8) + QStringLiteral("1500") +
                              b.repeated(3) + QStringLiteral("19-2000145399  0800   1234567") +
                              b.repeated(4) + QStringLiteral("0308")))
        << s[0].join(QLatin1Char('\n')).toStdString();
    // Its columns: unit, employee, birth number, amount; account, bank and the symbols.
    EXPECT_TRUE(s[0].contains(QStringLiteral("Útvar").leftJustified(9) +
                              QStringLiteral("Pracovník").leftJustified(24) +
                              QStringLiteral("Rodné číslo").leftJustified(15) +
                              QStringLiteral("Částka Kč").rightJustified(12) +
                              QStringLiteral("Číslo účtu").rightJustified(16) +
                              QStringLiteral(" Banka  V_symbolK_symbol")))
        << s[0].join(QLatin1Char('\n')).toStdString();
}
