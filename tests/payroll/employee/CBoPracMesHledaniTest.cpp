/*
 * Checks small date and code helpers, then how a payroll month answers questions about its
 * employment relations, and finally how a wage filter matches items. The relation tests share a
 * fixture in which the month refers to records held beside it, so changing a record's field
 * changes the month's next answer without adding it again. Several tests work in steps, each
 * building on the state left by the one before, so their statements cannot be reordered freely.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/employee/PracMesPomucky.h"
#include "payroll/rules/CAoFiltrMzdy.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The constructor takes its values by position, so the number of zeros decides which field is set:
// pocdal is the 4th argument, informace the 9th, odkud the 16th and kod the 17th.
CBoMzdaS hledaniPolozka(quint8 odkud, quint16 kod, qint32 pocdal = 0, quint16 informace = 0)
{
    return CBoMzdaS(0, 0, 0, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud, kod, 0);
}

TEST(PracMesPomuckyTest, LastDayOfMonth)
{
    // 2008 is a leap year, so February must end on the 29th; the 2009 case below guards the
    // ordinary length.
    EXPECT_EQ(GetDatumInt(GetKonecMesice(CAoObdobi(2, 2008))), 20080229);
    EXPECT_EQ(GetDatumInt(GetKonecMesice(CAoObdobi(2, 2009))), 20090228);
    EXPECT_EQ(GetDatumInt(GetKonecMesice(CAoObdobi(12, 2009))), 20091231);
}

TEST(PracMesPomuckyTest, FourDigitCode)
{
    // Zero is not padded to 0000 but gives the same text as code 1111. Shorter codes are padded on
    // the left, and a fifth digit is kept rather than cut off.
    EXPECT_EQ(FormatKod4(0), QStringLiteral("1111"));
    EXPECT_EQ(FormatKod4(42), QStringLiteral("0042"));
    EXPECT_EQ(FormatKod4(1111), QStringLiteral("1111"));
    EXPECT_EQ(FormatKod4(12345), QStringLiteral("12345"));
}

TEST(PracMesPomuckyTest, KindIndex)
{
    // Kinds outside the known ones, here 0, 3 and 7, must give index 0, which therefore means no
    // match and not a first position.
    const std::vector<std::pair<int, int>> pripady{{1, 1},  {2, 2},  {10, 3}, {11, 4}, {40, 5},
                                                   {41, 6}, {50, 7}, {0, 0},  {3, 0},  {7, 0}};
    for (const auto& [druh, index] : pripady)
        EXPECT_EQ(GetDruhIndex(druh), index) << druh;
}

// April 2009 with two relations: the first ends on 31 March, the second begins on 1 April.
class CBoPracMesHledaniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pomery[0].praczac = InitDatum(2008, 1, 1);
        m_pomery[0].prackon = InitDatum(2009, 3, 31);
        m_pomery[1].praczac = InitDatum(2009, 4, 1);
        m_mesic.AddPomerMes(&m_pomery[0]);
        m_mesic.AddPomerMes(&m_pomery[1]);
    }

    bool navazuje(quint8 druh1, quint8 druh2)
    {
        // Both kinds are overwritten on each call, while the dates stay as the fixture or the test
        // last left them.
        m_pomery[0].druh07 = druh1;
        m_pomery[1].druh07 = druh2;
        return m_mesic.IsNavazujiciPomer(m_pomery[0], m_pomery[1]);
    }

    // Declared before m_mesic so that the records outlive the month that points to them. The third
    // record is never added to the month and serves as a relation without a relation month.
    std::array<CAoPracPomerS, 3> m_pomery{CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3)};
    CBoPracMes m_mesic{CAoObdobi(4, 2009)};
};

TEST_F(CBoPracMesHledaniTest, ContinuingRelationByKinds)
{
    struct Pripad
    {
        quint8 druh1;
        quint8 druh2;
        bool navazuje;
    };
    // Equal kinds alone do not decide: 23 after 23 continues, but 40 after 40 does not. Order
    // matters too, as 51 followed by 1 continues.
    const std::vector<Pripad> pripady{{1, 1, true},    {1, 3, true},    {1, 7, false},
                                      {7, 12, true},   {7, 7, true},    {1, 40, false},
                                      {40, 1, false},  {40, 40, false}, {23, 23, true},
                                      {23, 24, false}, {51, 1, true}};
    // The kinds are cast to int for the failure message because a quint8 would be streamed as a
    // character.
    for (const Pripad& p : pripady)
        EXPECT_EQ(navazuje(p.druh1, p.druh2), p.navazuje) << int(p.druh1) << " " << int(p.druh2);
}

TEST_F(CBoPracMesHledaniTest, ContinuingRelationNeedsTheDayBefore)
{
    EXPECT_TRUE(navazuje(1, 1));
    // An end on 30 March leaves 31 March uncovered before the start on 1 April, and one missing
    // day is enough to break the continuation.
    m_pomery[0].prackon = InitDatum(2009, 3, 30);
    EXPECT_FALSE(navazuje(1, 1));
    // A null end means there is no last day for the second relation to follow.
    m_pomery[0].prackon = InitDatumNull();
    EXPECT_FALSE(navazuje(1, 1));

    // The day before 1 January 2009 lies in 2008.
    m_pomery[0].prackon = InitDatum(2008, 12, 31);
    m_pomery[1].praczac = InitDatum(2009, 1, 1);
    EXPECT_FALSE(navazuje(1, 1));
}

TEST_F(CBoPracMesHledaniTest, ContinuingRelationRefusals)
{
    // The same relation, a relation without a month here, participation of kind 1.
    m_pomery[0].druh07 = m_pomery[1].druh07 = 1;
    EXPECT_FALSE(m_mesic.IsNavazujiciPomer(m_pomery[0], m_pomery[0]));
    // The third record gets the start and kind that let the second one continue, so that the
    // refusal comes from its having no relation month.
    m_pomery[2].praczac = InitDatum(2009, 4, 1);
    m_pomery[2].druh07 = 1;
    EXPECT_FALSE(m_mesic.IsNavazujiciPomer(m_pomery[0], m_pomery[2]));

    m_pomery[1].zapoc_mucast = 0x1;
    EXPECT_FALSE(m_mesic.IsNavazujiciPomer(m_pomery[0], m_pomery[1]));
    // The month's item 6000 decides the participation type over the record.
    m_mesic.AddMzdaPomer(2, hledaniPolozka(0, 6000, 0, 0x2000));
    // The record still holds 0x1 here, so only the item added to relation 2 can have turned the
    // refusal round.
    EXPECT_TRUE(m_mesic.IsNavazujiciPomer(m_pomery[0], m_pomery[1]));
}

TEST_F(CBoPracMesHledaniTest, AllRelationTests)
{
    // With no relations there is nothing to fail the condition, so each test holds for an empty
    // month.
    CBoPracMes prazdny{CAoObdobi(4, 2009)};
    EXPECT_TRUE(prazdny.IsVsechnyPomeryKod7());
    EXPECT_TRUE(prazdny.IsVsechnyPomeryPriznak80());
    EXPECT_TRUE(prazdny.IsVsechnyPomeryPriznak100());
    EXPECT_TRUE(prazdny.IsVsechnyPomeryPriznak200());

    // Both relations carry 0x0080, but 0x0200 is only on the first and 0x0100 only on the second,
    // so a test that accepted one matching relation would be caught.
    m_pomery[0].zapoc_mesice = 0x0080 | 0x0200;
    m_pomery[1].zapoc_mesice = 0x0080 | 0x0100;
    m_pomery[0].plzak_kod = 0x0B07;
    m_pomery[1].plzak_kod = 0x0B06;
    EXPECT_TRUE(m_mesic.IsVsechnyPomeryPriznak80());
    EXPECT_FALSE(m_mesic.IsVsechnyPomeryPriznak100());
    EXPECT_FALSE(m_mesic.IsVsechnyPomeryPriznak200());
    EXPECT_FALSE(m_mesic.IsVsechnyPomeryKod7());

    // A relation that has not begun by the month is not asked.
    m_pomery[1].praczac = InitDatum(2009, 5, 1);
    // Only relation 1 is left to ask: it has 0x0200 and code 0x0B07 but lacks 0x0100.
    EXPECT_TRUE(m_mesic.IsVsechnyPomeryPriznak200());
    EXPECT_TRUE(m_mesic.IsVsechnyPomeryKod7());
    EXPECT_FALSE(m_mesic.IsVsechnyPomeryPriznak100());
}

TEST_F(CBoPracMesHledaniTest, RegimeAndWorkingTimeOfRelation)
{
    // The high byte of the record's code does not come through: 0x0312 gives 0x0C12, with only the
    // low byte 0x12 kept.
    m_pomery[0].tarzv_kod = 0x0312;
    m_pomery[2].tarzv_kod = 0x0C44;
    EXPECT_EQ(m_mesic.GetRezimPomeru(m_pomery[0]), 0x0C12);
    EXPECT_EQ(m_mesic.GetRezimPomeru(m_pomery[2]), 0x0C44);
    // Item 6000 takes precedence over the record: bits 16 to 23 of 0x00050000 are 0x05, which
    // replaces 0x12 and gives 0x0C05.
    m_mesic.AddMzdaPomer(1, hledaniPolozka(0, 6000, 0x00050000));
    EXPECT_EQ(m_mesic.GetRezimPomeru(m_pomery[0]), 0x0C05);

    // Working time is stored in hundredths in item 6000, so 7.5 becomes 750. This relies on the
    // item added to relation 1 above.
    m_mesic.SetUvazekPomeru(1, 7.5);
    EXPECT_EQ(m_mesic.FindPomer(1)->FindPolozka6000()->sazba_hod, 750);
    EXPECT_DOUBLE_EQ(m_mesic.GetUvazekPomeru(m_pomery[0]), 7.5);
    // No item 6000 or no relation month: nothing set, 0 read.
    m_mesic.SetUvazekPomeru(2, 8.0);
    m_mesic.SetUvazekPomeru(3, 8.0);
    EXPECT_EQ(m_mesic.GetUvazekPomeru(m_pomery[1]), 0.0);
    EXPECT_EQ(m_mesic.GetUvazekPomeru(m_pomery[2]), 0.0);
}

TEST_F(CBoPracMesHledaniTest, CopyPomeryBindsByLowByteOfNumber)
{
    // The low byte of 0x0102 is 2, so this relation should bind to the target record number 2.
    // Number 9 has no counterpart among records 1 to 3 and must end up with a null record.
    CAoPracPomerS velky(0x0102);
    CAoPracPomerS jiny(9);
    CBoPracMes zdroj{CAoObdobi(4, 2009)};
    zdroj.AddPomerMes(&velky);
    zdroj.AddPomerMes(&jiny);
    zdroj.AddMzdaPomer(0x0102, hledaniPolozka(0, 1000));

    m_mesic.CopyPomery(zdroj.m_pomery, m_pomery);
    // The copy replaces the two relation months set up by the fixture; appending would give four.
    ASSERT_EQ(m_mesic.m_pomery.size(), 2u);
    // The relation months are in number order: 9 before 0x0102.
    EXPECT_EQ(m_mesic.m_pomery.back().GetPomer(), &m_pomery[1]);
    EXPECT_EQ(m_mesic.m_pomery.back().m_mzdy.size(), 1u);
    EXPECT_EQ(m_mesic.m_pomery.front().GetPomer(), nullptr);
    EXPECT_EQ(m_mesic.FindPomerChk(2), &m_mesic.m_pomery.back());
    EXPECT_EQ(m_mesic.FindPomerIterChk(1), m_mesic.m_pomery.end());
}

TEST(CAoFiltrMzdyTest, MatchByKind)
{
    CBoSlozkyStav slozky;
    CAoPopisSlozka popis;
    // One description object is reused for both codes. The cases below expect 1300 to keep 198 and
    // 0x0140 after the object is changed for 1000. Code 2407 is deliberately left without a
    // description.
    popis.vypocet = 198;
    popis.infsumace = 0x0140;
    slozky.SetPopis(1300, popis);
    popis.vypocet = 5;
    popis.infsumace = 0x0040;
    slozky.SetPopis(1000, popis);

    const CBoMzdaS mzda = hledaniPolozka(0, 1000);
    const CBoMzdaS minimum = hledaniPolozka(0, 1300);
    const CBoMzdaS oprava = hledaniPolozka(3, 1000);
    const CBoMzdaS evidence = hledaniPolozka(0, 2407);
    struct Pripad
    {
        CAoFiltrMzdy filtr;
        // Points at the local items above, which live until the end of the test.
        const CBoMzdaS* polozka;
        bool shoda;
    };
    // The first filter argument lets in items whose odkud is 3. The second picks the comparison: 1
    // by code, 2 by the description's vypocet, 3 and 4 by its infsumace bits. For kind 4 a partial
    // overlap is not enough: 1000 has 0x0040 of the mask 0x0140 and is refused, while 1300 has
    // both bits.
    const std::vector<Pripad> pripady{
        {CAoFiltrMzdy(false, 0, 0, 0), &mzda, true},
        {CAoFiltrMzdy(false, 0, 0, 0), &minimum, false},
        {CAoFiltrMzdy(false, 0, 0, 0), &evidence, false},
        {CAoFiltrMzdy(false, 0, 0, 0), &oprava, false},
        {CAoFiltrMzdy(true, 0, 0, 0), &oprava, true},
        {CAoFiltrMzdy(false, 1, 1000, 0), &mzda, true},
        {CAoFiltrMzdy(false, 1, 1001, 0), &mzda, false},
        {CAoFiltrMzdy(false, 2, 5, 0), &mzda, true},
        {CAoFiltrMzdy(false, 2, 198, 0), &mzda, false},
        {CAoFiltrMzdy(false, 3, 0, 0x0100), &minimum, true},
        {CAoFiltrMzdy(false, 3, 0, 0x0100), &mzda, false},
        {CAoFiltrMzdy(false, 4, 0, 0x0140), &minimum, true},
        {CAoFiltrMzdy(false, 4, 0, 0x0140), &mzda, false},
        {CAoFiltrMzdy(false, 7, 0, 0), &minimum, true},
    };
    // The row index is printed on failure, counted from 0, since the rows have no names.
    for (size_t i = 0; i < pripady.size(); ++i)
        EXPECT_EQ(pripady[i].filtr.IsMatch(*pripady[i].polozka, slozky), pripady[i].shoda) << i;
}

} // namespace
