// The collective payment orders printed from a deductions run over March 2010
// (VyplatniceFixture), read back from the PDF.
//
// One payment per order (line 1 of the definition's parameters): Bartoš 22 740 (30 000 gross),
// Dvořák 15 850 and Novák 15 850 (20 000 gross each) to their accounts at 0800, ordered by
// department and name: orders 1 Bartoš, 2 Dvořák, 3 Novák.

#include "reports/CBoSestHPrikaz.h"

#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "VyplatniceFixture.h"
#include "reports/CBoSestavyTovarna.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class CBoSestHPrikazTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        for (const auto& [prijmeni, mzda] :
             {std::pair{"Bartoš", 30000}, std::pair{"Dvořák", 20000}, std::pair{"Novák", 20000}})
            naUcet(zamestnanec({prijmeni, "Jan", "1", mzda, 0}), QStringLiteral("77"));
    }

    // The run with the definition's parameters of report 10, then the report of the same.
    CAoSestParam spustit(const char* parametry)
    {
        spustitSrazky(QString::fromLatin1(parametry));
        CAoSestParam p;
        p.druh = CBoSestHPrikaz::kDruh;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = p.obdobiOd;
        p.lst_param = QString::fromLatin1(parametry);
        return p;
    }
};

using prvky::textNa;

TEST_F(CBoSestHPrikazTest, TheStandardFormHoldsTwoOrdersAPage)
{
    CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, spustit("\n1\n0\n"));
    ASSERT_EQ(s.PreparePages(1), 2);

    CAoTiskInfo info;
    info.m_nCurPage = 1;
    info.m_right = 1950;
    s.DrawPage(info);
    // The upper half: Bartoš's order; the lower half 145 mm lower: Dvořák's.
    const auto& h = s.GetHorni().Prvky();
    EXPECT_EQ(textNa(h, -2, 1100, -370), QStringLiteral("22 740,00"));
    EXPECT_EQ(textNa(h, -2, 1100, -550), QStringLiteral("22 740,00"));
    EXPECT_EQ(textNa(h, -2, 500, -550), QStringLiteral("19-2000145399"));
    EXPECT_EQ(textNa(h, -2, 700, -550), QStringLiteral("0800"));
    EXPECT_EQ(textNa(h, -2, 1420, -550), QStringLiteral("77"));
    EXPECT_EQ(textNa(h, -2, 1420, -370).simplified(), QStringLiteral("12. 4.2010"));
    EXPECT_EQ(textNa(h, -3, 425, -1200), QStringLiteral("; KONTROLNÍ TISK"));
    const auto& d = s.GetDolni().Prvky();
    EXPECT_EQ(textNa(d, -2, 1100, -1820), QStringLiteral("15 850,00"));
    EXPECT_EQ(textNa(d, -2, 1100, -2000), QStringLiteral("15 850,00"));

    const QStringList strany = dukaz::PdfStrany(s, 2);
    for (const char* text :
         {"HROMADNÝ PŘÍKAZ K ÚHRADĚ", "BANCE", "POBOČCE", "číslo účtu plátce", "datum splatnosti",
          "místo a datum vystavení", "22 740,00", "15 850,00", "KONTROLNÍ TISK"})
        EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[0].toStdString();
    EXPECT_EQ(strany[0].count(dukaz::bez("HROMADNÝ PŘÍKAZ K ÚHRADĚ")), 2);
    // The footer under each half: the page of the report's pages. The second page holds
    // Novák's order alone; its empty lower half carries the middle line and the footer too.
    EXPECT_EQ(QString(strany[0]).remove(u' ').count(QStringLiteral("1/2")), 2);
    EXPECT_EQ(QString(strany[1]).remove(u' ').count(QStringLiteral("2/2")), 2);
    EXPECT_FALSE(strany[1].contains(QStringLiteral("22 740,00")));
}

TEST_F(CBoSestHPrikazTest, TheFormOfFortyPrintsAnOrderOfOnePaymentAsASingleOrder)
{
    CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, spustit("31.3.2010\n1\n2\n"));
    ASSERT_EQ(s.PreparePages(1), 2);
    const QStringList strany = dukaz::PdfStrany(s, 2);
    EXPECT_FALSE(strany[0].contains(dukaz::bez("HROMADNÝ")));
    EXPECT_EQ(strany[0].count(dukaz::bez("PŘÍKAZ K ÚHRADĚ")), 2);
    // The due date the parameters give stands in place of the payments' own.
    EXPECT_TRUE(strany[0].contains(QStringLiteral("31.3.2010")));
    EXPECT_FALSE(strany[0].contains(QStringLiteral("12. 4.2010")));
}

TEST_F(CBoSestHPrikazTest, AFormThatCannotBePrintedIsSaidAndGivesNoPages)
{
    for (const char* parametry : {"\n1\n9\n", "\n1\n-1\n"}) {
        QStringList zpravy;
        CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, spustit(parametry),
                         [&](const QString& t) { zpravy << t; });
        EXPECT_EQ(s.PreparePages(1), 0) << parametry;
        ASSERT_EQ(zpravy.size(), 1) << parametry;
        EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Formulář číslo"))) << parametry;
    }
}

TEST_F(CBoSestHPrikazTest, TheFormOfSeventeenAndTheBilingualFormHoldOneOrderAPage)
{
    {
        // Form 1: the order of Bartoš alone, rows 2 to 17 struck out twice (six strokes each).
        CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, spustit("\n1\n1\n"));
        ASSERT_EQ(s.PreparePages(1), 3);
        EXPECT_TRUE(s.IsPortrait(nullptr));
        CAoTiskInfo info;
        info.m_nCurPage = 1;
        s.DrawPage(info);
        const auto& h = s.GetHorni().Prvky();
        EXPECT_EQ(textNa(h, -2, 1000, -947), QStringLiteral("22 740,00"));
        EXPECT_EQ(textNa(h, -2, 1320, -480), QStringLiteral("22 740,00"));
        EXPECT_EQ(textNa(h, -1, 280, -2424), QStringLiteral("KONTROLNÍ TISK"));
        int cary = 0;
        for (const CAoSestPrvek& p : h)
            cary += p.Kind() == -4 ? 1 : 0;
        EXPECT_EQ(cary, 16 * 6 * 2);
        const QStringList strany = dukaz::PdfStrany(s, 3);
        for (const char* text : {"HROMADNÝ PŘÍKAZ K ÚHRADĚ", "Textová zpráva (AV)",
                                 "Datum vystavení", "Podpis(y) za klienta", "22 740,00", "CZK"})
            EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                              << strany[0].toStdString();
        EXPECT_TRUE(strany[2].contains(QStringLiteral("15 850,00")));
    }
    {
        // Form 3, landscape: each payment's constant symbol, the total in the check-sum box.
        CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, spustit("\n1\n3\n"));
        ASSERT_EQ(s.PreparePages(1), 3);
        CAoTiskInfo info;
        info.m_nCurPage = 2;
        EXPECT_FALSE(s.IsPortrait(&info));
        s.DrawPage(info);
        const auto& h = s.GetHorni().Prvky();
        EXPECT_EQ(textNa(h, -2, 1645, -770), QStringLiteral("15 850,00"));
        EXPECT_EQ(textNa(h, -2, 1655, -1530), QStringLiteral("15 850,00"));
        // The test's PDF pages are portrait A4: what stands right of 21 cm is cut off there.
        const QStringList strany = dukaz::PdfStrany(s, 3);
        for (const char* text :
             {"Multiple payment order", "Value date", "Check sum", "Place and date", "15 850,00"})
            EXPECT_TRUE(strany[1].contains(dukaz::bez(text))) << text << "\n"
                                                              << strany[1].toStdString();
    }
}

TEST_F(CBoSestHPrikazTest, TheCommonConstantSymbolSkipsLeadingEmptyOnes)
{
    CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, spustit("\n10\n0\n"));
    ASSERT_EQ(s.PreparePages(1), 1);
    sql(QStringLiteral("UPDATE ZSEST_PLATBY_CR SET c_konst_symbol='0558' WHERE poz_prikazy>1"));
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    info.m_right = 1950;
    s.DrawPage(info);
    EXPECT_EQ(s.GetSpolecnyKS(1), QStringLiteral("0558"));
    EXPECT_EQ(textNa(s.GetHorni().Prvky(), -2, 1700, -370), QStringLiteral("0558"));
    EXPECT_EQ(textNa(s.GetHorni().Prvky(), -2, 1100, -370), QStringLiteral("54 440,00"));
}

// Form 2 with all the payments in one order (line 1 of the parameters 0): the three of the
// fixture and Zeman 0 to 8 (20 000 gross, 15 850 each), ordered by name after them. Eleven
// payments stay on the half form; twelve fill the full-page form: rows r = 1 to 12 at
// -500 - 50 r (down to -1100), with n = 12 + 2 = 14 the column lines 50 n = 700 long from -465
// (760: 205 + 700 from -260, 1165: 165 + 700 from -300), a double stroke through the free rows
// from (150, -2600) and (150, -2595) rising 2600 - 500 - 700 = 1400 over 1750, and the place
// and date at -2700. Totals 22 740 + 10 x 15 850 = 181 240 and 22 740 + 11 x 15 850 = 197 090.
TEST_F(CBoSestHPrikazTest, TheFormOfFortyFillsAFullPageFromTwelvePayments)
{
    int pridano = 0;
    for (const auto& [platby, celkem] : {std::pair{11, QStringLiteral("181 240,00")},
                                         std::pair{12, QStringLiteral("197 090,00")}}) {
        for (; 3 + pridano < platby; ++pridano) {
            const QByteArray prijmeni = QByteArray("Zeman ") + QByteArray::number(pridano);
            naUcet(zamestnanec({prijmeni.constData(), "Jan", "1", 20000, 0}), QStringLiteral("77"));
        }
        CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, spustit("\n0\n2\n"));
        ASSERT_EQ(s.PreparePages(1), 1) << platby;
        CAoTiskInfo info;
        info.m_nCurPage = 1;
        info.m_right = 1950;
        s.DrawPage(info);
        const auto& h = s.GetHorni().Prvky();
        EXPECT_EQ(textNa(h, -2, 1100, -370), celkem) << platby;
        EXPECT_EQ(textNa(h, -2, 1100, -550), QStringLiteral("22 740,00")) << platby;
        EXPECT_EQ(textNa(h, -2, 1100, -500 - 50 * platby), QStringLiteral("15 850,00")) << platby;
        const bool cela = platby >= 12;
        EXPECT_EQ(textNa(h, -3, 425, cela ? -2700 : -1200), QStringLiteral("; KONTROLNÍ TISK"))
            << platby;
        const auto cara = [&h](int x, int y) {
            const CAoSestPrvek* p = prvky::najit(h, -4, x, y);
            return p ? std::pair{p->A(), p->B()} : std::pair{-1, -1};
        };
        if (cela) {
            EXPECT_EQ(cara(150, -2600), (std::pair{1750, -1400}));
            EXPECT_EQ(cara(150, -2595), (std::pair{1750, -1400}));
            for (const int x : {550, 1460, 1710})
                EXPECT_EQ(cara(x, -465), (std::pair{0, 700})) << x;
            EXPECT_EQ(cara(760, -260), (std::pair{0, 905}));
            EXPECT_EQ(cara(1165, -300), (std::pair{0, 865}));
        } else {
            EXPECT_EQ(cara(150, -2600), (std::pair{-1, -1}));
        }
        const QStringList strany = dukaz::PdfStrany(s, 1);
        EXPECT_EQ(strany[0].count(dukaz::bez("HROMADNÝ PŘÍKAZ K ÚHRADĚ")), 1) << platby;
        EXPECT_TRUE(strany[0].contains(celkem)) << platby;
    }
}

} // namespace
