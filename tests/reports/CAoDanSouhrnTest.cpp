// The tax summary: which sums an amount of each tax item and overpayment reaches, how two
// summaries add up and the values the annual settlements derive from it.

#include "reports/CAoDanSouhrn.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Every caption whose sum is not 0, with its sum.
std::map<quint16, qint64> nenulove(const CAoDanSouhrn& s)
{
    // Asks Get for each caption in kPopisky and leaves zeros out, so comparing the result with an
    // expected map catches a sum that was missed as well as one that should have stayed untouched.
    // Amounts that cancel to 0 look like no amount at all.
    std::map<quint16, qint64> v;
    for (const quint16 p : CAoDanSouhrn::kPopisky)
        if (s.Get(p) != 0)
            v[p] = s.Get(p);
    return v;
}

// Gives each listed caption the same signed amount, since an item adds its whole amount to each
// sum it reaches and is never split between them.
std::map<quint16, qint64> vsechny(std::initializer_list<quint16> popisky, qint64 castka)
{
    std::map<quint16, qint64> v;
    for (const quint16 p : popisky)
        v[p] = castka;
    return v;
}

// One row of the table: the four arguments of AddPolozka and the complete set of sums that are not
// 0 afterwards.
struct PripadPolozky
{
    const char* nazev;
    quint16 kod;
    qint64 castka;
    // 0 is the month itself. In the rows with 1, 2 or 3 the amount goes to 35216 and 35222, or to
    // 35242, in place of 35215 and 35221, or 35241.
    quint8 predchozi;
    // Chooses the sums within one item code: 3013 goes to 35212 with part 1 and to 35211 with part
    // 0.
    quint16 cast;
    std::map<quint16, qint64> ocekavane;
};

TEST(CAoDanSouhrnPolozka, EachItemReachesItsSumsAndTotals)
{
    // The first two rows differ in three captions only: 35208, 35215 and 35221 become 35209, 35216
    // and 35222. For 3010 the part decides how far the amount climbs: part 10 reaches 35227 and
    // 35232, part 12 only 35232, part 11 neither. 35225 reaches its own caption with parts 0 and
    // 200 but not with 7, and of these only part 200 carries it into 35227, 35232 and 35235.
    const PripadPolozky pripady[] = {
        // The previous month's advance goes to the "z min. měs." sums, the rest as usual.
        {"3008 of the previous month", 3008, 100, 2, 0,
         vsechny({35201, 35203, 35205, 35209, 35210, 35216, 35217, 35222, 35223, 35224, 35227,
                  35232, 35235, 35236},
                 100)},
        {"3008 of the month", 3008, 100, 0, 0,
         vsechny({35201, 35203, 35205, 35208, 35210, 35215, 35217, 35221, 35223, 35224, 35227,
                  35232, 35235, 35236},
                 100)},
        {"3070 relief", 3070, -20, 0, 0,
         vsechny({35202, 35203, 35205, 35208, 35210, 35215, 35217, 35221, 35223, 35224, 35227,
                  35232, 35235, 35236},
                 -20)},
        // Part code 11: a bonus entered for an earlier month; 111 is not in the tens 10-19.
        {"3010 part 11", 3010, 50, 0, 11, vsechny({35220, 35221, 35223, 35224, 35235, 35236}, 50)},
        {"3010 part 111", 3010, 50, 0, 111,
         vsechny({35219, 35221, 35223, 35224, 35235, 35236}, 50)},
        {"3010 part 10", 3010, 7, 0, 10,
         vsechny(
             {35207, 35208, 35210, 35215, 35217, 35221, 35223, 35224, 35227, 35232, 35235, 35236},
             7)},
        {"3010 part 12", 3010, 9, 1, 12,
         vsechny({35214, 35216, 35217, 35222, 35223, 35224, 35232, 35235, 35236}, 9)},
        {"3010 part 5 adds nothing", 3010, 50, 0, 5, {}},
        {"3013 supplement", 3013, -300, 0, 1,
         vsechny({35212, 35215, 35217, 35221, 35223, 35224, 35232, 35235, 35236}, -300)},
        {"3013 tax", 3013, -300, 0, 0,
         vsechny({35211, 35215, 35217, 35221, 35223, 35224, 35232, 35235, 35236}, -300)},
        {"3076 bonus", 3076, -1000, 0, 0,
         vsechny({35218, 35221, 35223, 35224, 35235, 35236}, -1000)},
        {"3009 withholding", 3009, 804, 0, 0,
         vsechny({35237, 35241, 35243, 35244, 35247, 35248}, 804)},
        {"3011 earlier", 3011, 30, 3, 1, vsechny({35239, 35242, 35243, 35244, 35247, 35248}, 30)},
        {"3012 of the month", 3012, 30, 0, 0,
         vsechny({35240, 35241, 35243, 35244, 35247, 35248}, 30)},
        {"35225 part 0", 35225, -30, 0, 0, vsechny({35225, 35236}, -30)},
        {"35225 part 7", 35225, -30, 0, 7, vsechny({35236}, -30)},
        {"35225 part 200", 35225, -30, 0, 200, vsechny({35225, 35227, 35232, 35235, 35236}, -30)},
        {"35228 part 100", 35228, -5, 0, 100, vsechny({35232, 35235, 35236}, -5)},
        {"35233 part 200", 35233, -5, 0, 200, vsechny({35233, 35235, 35236}, -5)},
        {"35245 part 100", 35245, -5, 0, 100, vsechny({35247, 35248}, -5)},
        {"35226 returned", 35226, 40, 0, 3, vsechny({35226, 35227, 35232, 35235, 35236}, 40)},
        {"35234 returned", 35234, 40, 0, 0, vsechny({35234, 35235, 35236}, 40)},
        {"35246 returned", 35246, 40, 0, 0, vsechny({35246, 35247, 35248}, 40)},
        {"3014 adds nothing", 3014, 100, 0, 0, {}},
        {"35227 adds nothing", 35227, 100, 0, 0, {}},
    };
    for (const PripadPolozky& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A new summary for each row, because AddPolozka accumulates and an earlier row's sums
        // would otherwise show up in this one.
        CAoDanSouhrn s;
        s.AddPolozka(p.kod, p.castka, p.predchozi, p.cast);
        EXPECT_EQ(nenulove(s), p.ocekavane);
    }
}

TEST(CAoDanSouhrnPolozka, AddingSummariesKeepsNegativePaymentsOut)
{
    CAoDanSouhrn a;
    a.AddPolozka(3008, 500, 0, 0);
    a.AddPolozka(3010, 10, 0, 12);
    CAoDanSouhrn b;
    b.AddPolozka(3013, -800, 0, 0); // 35224 -> -800
    b.AddPolozka(3010, 4, 0, 11);   // 35220 4, 35224 -> -796
    b.AddPolozka(3010, 3, 0, 12);   // 35214 3, 35224 -> -793
    // Added into a copy, so that a keeps its own sums for the last check.
    CAoDanSouhrn sum = a;
    sum.Add(b);
    // 500 + 10 of a; b's -793 does not reduce it.
    EXPECT_EQ(sum.GetOdvod(), 510);
    // Ordinary sums simply add up: 10 of a and 3 of b.
    EXPECT_EQ(sum.Get(35214), 13);
    EXPECT_EQ(sum.Get(35220), 4);
    // 35223 is not an amount to pay over: it takes b's sum with its sign (510 - 793).
    EXPECT_EQ(sum.Get(35223), -283);
    CAoDanSouhrn c;
    c.Add(a);
    // A positive amount to pay over is taken whole, even into an empty summary.
    EXPECT_EQ(c.GetOdvod(), 510);
}

TEST(CAoDanSouhrnOdvozene, EarlierPeriodsAndCoveredAmounts)
{
    CAoDanSouhrn s;
    s.AddPolozka(3010, 10, 0, 10);        // 35207 = 10
    s.AddPolozka(3013, 5, 0, 1);          // 35212 = 5
    EXPECT_EQ(s.GetZaPredchObdobi(), 10); // d = 0: e is not added
    s.AddPolozka(3013, 1, 0, 0);          // 35211 = 1
    // 10 + 1 + 5: now that 35211 is not 0, the 5 in 35212 counts too.
    EXPECT_EQ(s.GetZaPredchObdobi(), 16);

    // Advances 1 000 in the month, an annual settlement of -300 and its overpayment -100:
    // X = 35227 - 35207 = (1000 + 10) - 10 = 1000 (35227 takes 3008 and 3010 part 10, not
    // 3013); s = 5 + (1 - 300) + 0 + (-100) + 0 = -394; covered min(1000, 394) = 394.
    s.AddPolozka(3008, 1000, 0, 0);
    // Joins the 1 already in 35211, which makes -299; the amounts added above stay in force
    // through the whole test.
    s.AddPolozka(3013, -300, 0, 0);
    s.AddPolozka(35228, -100, 0, 0);
    EXPECT_EQ(s.GetZalohyBezPredch(), 1000);
    EXPECT_EQ(s.GetZuctovaniKryte(), 394);
    // Bonuses: p = 5, q = 35218 -200: min(1000 - 394, 0 + 200) = 200.
    s.AddPolozka(3076, -200, 0, 0);
    // The settlement leaves 1000 - 394 = 606 of the advances, more than the bonus of 200, so the
    // bonus is covered in full.
    EXPECT_EQ(s.GetBonusyKryte(), 200);
    // The bonus getters keep the sign of their sums, while the covered amounts come out as
    // positive numbers.
    EXPECT_EQ(s.GetMesBonus(), -200);
    EXPECT_EQ(s.GetDoplBonus(), 5);

    CAoDanSouhrn kladne;
    kladne.AddPolozka(3008, 1000, 0, 0);
    kladne.AddPolozka(3013, 50, 0, 0); // s = 50: nothing covered
    EXPECT_EQ(kladne.GetZuctovaniKryte(), 0);

    s.Clear();
    EXPECT_EQ(nenulove(s), (std::map<quint16, qint64>{}));
    // The derived values are asked for as well, since they are worked out from the sums and must
    // fall to 0 with them.
    EXPECT_EQ(s.GetZaPredchObdobi(), 0);
    EXPECT_EQ(s.GetBonusyKryte(), 0);
    EXPECT_EQ(s.GetSrazBezPredch(), 0);
}

TEST(CAoDanSouhrnOdvozene, WithholdingWithoutEarlierCorrections)
{
    CAoDanSouhrn s;
    s.AddPolozka(3009, 804, 0, 0);
    s.AddPolozka(3011, 100, 0, 1); // entered for an earlier period
    // 804 + 100; the next getter leaves out the 100 entered for an earlier period and gives 804.
    EXPECT_EQ(s.GetSrazCelkemKladne(), 904);
    EXPECT_EQ(s.GetSrazBezPredch(), 804);
    CAoDanSouhrn zaporna;
    zaporna.AddPolozka(3011, -100, 0, 0);
    // A negative total is cut off at 0, not returned as -100.
    EXPECT_EQ(zaporna.GetSrazCelkemKladne(), 0);
}

TEST(CAoDanSouhrnPolozka, EveryCaptionHasOneField)
{
    // A set drops repeats, so 48 distinct captions from 35201 to 35248 fill that range without a
    // gap (35248 - 35201 + 1 = 48).
    std::set<quint16> popisky(CAoDanSouhrn::kPopisky.begin(), CAoDanSouhrn::kPopisky.end());
    EXPECT_EQ(popisky.size(), 48u);
    EXPECT_EQ(*popisky.begin(), 35201);
    EXPECT_EQ(*popisky.rbegin(), 35248);
    // Fields do not follow the caption numbers: 35224 - 35201 would give 23, so an index has to
    // come from GetIndex. An item code such as 3008 is no caption and gives -1.
    EXPECT_EQ(CAoDanSouhrn::GetIndex(35224), 36);
    EXPECT_EQ(CAoDanSouhrn::GetIndex(3008), -1);
}

} // namespace
