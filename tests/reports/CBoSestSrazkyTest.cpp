// The control list of the payment orders printed from a deductions run over March 2010
// (VyplatniceFixture), read back from the PDF.
//
// Payouts, in crowns: Adámková 15 850 in cash (not an order, not listed); Bartoš 22 740
// (30 000 gross) and Novák 15 850 (20 000 gross) to their accounts at 0800: one group of one
// block, 2 payments, 38 590 together.

#include "reports/CBoSestSrazky.h"

#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "VyplatniceFixture.h"
#include "reports/CBoSestavyTovarna.h"

#include <gtest/gtest.h>

namespace {

// Runs the fixture's payroll for one month and checks the resulting payment order list at three
// stages: the prepared records, the elements drawn for a page and the text of the PDF. Pay dates
// and employees are set up first, then any bank accounts, then the deductions run, and only then
// is the report built on the shared m_sestavy. The second test covers a run in which nobody has an
// account.
class CBoSestSrazkyTest : public VyplatniceFixture
{
protected:
    static CAoSestParam param()
    {
        CAoSestParam p;
        p.druh = CBoSestSrazky::kDruh;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = p.obdobiOd;
        return p;
    }
};

using prvky::textNa;

TEST_F(CBoSestSrazkyTest, ThePaymentsToAccountsAreListedByGroupAndBlock)
{
    datumyVyplat();
    // This name is what the bullet line of the block, at y -200, and the PDF must show later.
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(5099, QStringLiteral("VYPL"),
                                                             QStringLiteral("Výplata"),
                                                             QStringLiteral("Výplata"), QChar());
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    const qint32 bartos = zamestnanec({"Bartoš", "Jan", "102", 30000, 0});
    const qint32 novak = zamestnanec({"Novák", "Jan", "103", 20000, 0});
    naUcet(bartos, QStringLiteral("1234567890"));
    naUcet(novak, QStringLiteral("55"));
    spustitSrazky();

    CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
    RegisterSestavySrazek(tovarna, &m_sestavy);
    EXPECT_NE(dynamic_cast<CBoSestSrazky*>(tovarna.CreateSestava(11, param()).get()), nullptr);

    CBoSestSrazky s(CBoSestSrazky::kDruh, &m_sestavy, param());
    // ASSERT stops the test here, because the code below reads page 0 and its element 1.
    ASSERT_EQ(s.PreparePages(1), 1);
    // Captions on line 1, the group on 3, the block on 5, the payments on 6 and 7.
    std::vector<std::pair<int, int>> zaznamy;
    for (const CAoSestPrvek& p : s.Definice().GetStrana(0).Prvky())
        zaznamy.emplace_back(p.Kind(), -p.Y() / 40);
    EXPECT_EQ(zaznamy,
              (std::vector<std::pair<int, int>>{{53, 1}, {50, 3}, {51, 5}, {52, 6}, {52, 7}}));
    // Element 1 is the group record (kind 50); its second row is 22 740 + 15 850.
    EXPECT_EQ(s.Definice().GetStrana(0).Prvky()[1].Text(), QStringLiteral("1\n38 590,00"));

    CAoTiskInfo info;
    info.m_nCurPage = 1;
    // The right edge is also the x at which the group's total is looked up below.
    info.m_right = 1830;
    s.DrawPage(info);
    const std::vector<CAoSestPrvek>& d = s.GetVykreslena().Prvky();
    EXPECT_EQ(textNa(d, -1, 0, -240), QStringLiteral("Bartoš Jan"));
    EXPECT_EQ(textNa(d, -2, 575, -240), QStringLiteral("0800"));
    EXPECT_EQ(textNa(d, -1, 1390, -240), QStringLiteral("1234567890"));
    EXPECT_EQ(textNa(d, -1, 0, -280), QStringLiteral("Novák Jan"));
    EXPECT_EQ(textNa(d, -1, 1390, -280), QStringLiteral("55"));
    EXPECT_TRUE(textNa(d, -1, 0, -120).startsWith(QStringLiteral("Splatnost do ")));
    EXPECT_EQ(textNa(d, -2, 1830, -120), QStringLiteral("38 590,00"));
    EXPECT_TRUE(textNa(d, -1, 0, -200).startsWith(QStringLiteral("\u2022 "))) << "bullet";
    EXPECT_TRUE(textNa(d, -1, 0, -200).contains(QStringLiteral("Výplata")));

    const QStringList strany = dukaz::PdfStrany(s, 1);
    for (const char* text :
         {"Banka", "Účet", "Konst. sym.", "Spec. sym.", "Var. sym.", "Částka", "Splatnost do",
          "Bartoš Jan", "Novák Jan", "0800", "22 740,00", "15 850,00", "38 590,00", "Výplata"})
        EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[0].toStdString();
    // The absent name needs bez() too: the page text has no diacritics, so the accented form would
    // never be found and the check would prove nothing.
    EXPECT_FALSE(strany[0].contains(dukaz::bez("Adámková")));
}

TEST_F(CBoSestSrazkyTest, WithoutPaymentsToAccountsTheListHasNoPages)
{
    datumyVyplat();
    // One cash payout exists, so the zero pages come from leaving it out, not from an empty run.
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    spustitSrazky();
    CBoSestSrazky s(CBoSestSrazky::kDruh, &m_sestavy, param());
    EXPECT_EQ(s.PreparePages(1), 0);
}

} // namespace
