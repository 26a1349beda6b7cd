/*
 * Pins down two generations of employment relation codes, the older valid to the end of 2008 and
 * the newer from January 2009. The first tests fix the printed characters, the translation between
 * the tables and the sets of codes that the predicates accept. The period tests then pass a code
 * from each table and check that the month decides which one counts. The last tests cover the
 * length of a relation and the participation type, which is derived from bits and then turned into
 * texts or flags.
 */
#include "payroll/rules/DruhPomeruKody.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

TEST(DruhPomeruKodyTest, OneCharacterCodesOfBothTables)
{
    struct Case
    {
        quint8 kod;
        const char* do2008;
        const char* od2009;
    };
    // Equal numbers can print differently: 7 is 7 in the older table and A in the newer. The
    // expected texts of the codes above 50 agree with their remainder by 50: 73 prints like 23, 90
    // like 40.
    const Case cases[] = {
        {0, "0", ""},   {1, "1", "1"},  {6, "6", "6"},   {7, "7", "A"},  {9, "9", "C"},
        {10, "A", "D"}, {20, "K", "N"}, {21, "T", "O"},  {22, "Z", "P"}, {23, "", "R"},
        {24, "", "S"},  {25, "", ""},   {40, "X", "X"},  {41, "", ""},   {53, "3", "3"},
        {90, "X", "X"}, {73, "", "R"},  {255, "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(FormatKodDruhu(c.kod), QString::fromLatin1(c.do2008));
        EXPECT_EQ(FormatKodCinnosti09(c.kod), QString::fromLatin1(c.od2009));
    }
}

TEST(DruhPomeruKodyTest, TranslationBetweenTheTables)
{
    // The index is the older code, from 0 to 22, so the sixth entry says that 5 becomes 8. Several
    // older codes share a target, as 5 and 6 do, so the original code can't be recovered from the
    // result.
    const quint8 naDruh09[] = {1,  2, 3,  7,  17, 8,  8,  24, 21, 18, 4, 5,
                               19, 9, 10, 11, 12, 13, 14, 15, 16, 40, 40};
    // The code is cast for the failure message because a quint8 would be streamed as a character.
    for (quint8 kod = 0; kod < std::size(naDruh09); ++kod)
        EXPECT_EQ(MapDruhNaDruh09(kod), naDruh09[kod]) << int(kod);
    // Code 40 lies beyond the array but maps to itself, while the unknown codes 23 and 41 fall
    // back to 1.
    EXPECT_EQ(MapDruhNaDruh09(40), 40);
    EXPECT_EQ(MapDruhNaDruh09(23), 1);
    EXPECT_EQ(MapDruhNaDruh09(41), 1);

    // This array starts at code 1, hence the index kod - 1 below: code 17 is found at index 16 and
    // becomes 4. Code 0 is outside the newer table and takes the fallback 1, as 25 does.
    const quint8 naDruh[] = {0,  1,  2,  10, 11, 12, 3,  6, 13, 14, 15, 16,
                             17, 18, 19, 20, 4,  9,  12, 1, 8,  8,  7,  7};
    for (quint8 kod = 1; kod <= std::size(naDruh); ++kod)
        EXPECT_EQ(MapDruh09NaDruh(kod), naDruh[kod - 1]) << int(kod);
    EXPECT_EQ(MapDruh09NaDruh(40), 40);
    EXPECT_EQ(MapDruh09NaDruh(0), 1);
    EXPECT_EQ(MapDruh09NaDruh(25), 1);
    // Not inverse: the sixth relation goes to 19, and 19 and 6 both come back to 12.
    EXPECT_EQ(MapDruh09NaDruh(MapDruhNaDruh09(12)), 12);
    EXPECT_EQ(MapDruh09NaDruh(6), 12);
}

TEST(DruhPomeruKodyTest, KindPredicatesOverBothTables)
{
    // Each predicate against the set of codes 0 to 50 it is true for.
    struct Case
    {
        const char* nazev;
        bool (*predikat)(quint8);
        // The codes must be listed in ascending order, because the loop below collects them that
        // way and the two vectors are compared element by element.
        std::vector<int> kody;
    };
    // The sets overlap in ways the names don't tell. Code 40 belongs to IsDohoda09 and
    // IsDohodaNeboClen09 but not to IsDohodaNeboDobrovolnik09, and the older code 4 and the newer
    // code 0 are accepted by none of the predicates listed for their table.
    const Case cases[] = {
        {"IsDohodaDo2008", IsDohodaDo2008, {3, 6, 13, 14, 15, 16, 17, 18, 19, 20, 40}},
        {"IsDohodaNeboVypomocDo2008",
         IsDohodaNeboVypomocDo2008,
         {3, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20, 40}},
        {"IsVypomocDo2008", IsVypomocDo2008, {5}},
        {"IsPomerDo2008", IsPomerDo2008, {0, 1, 2, 7, 8, 9, 10, 11, 12, 21, 22}},
        {"IsDohoda09", IsDohoda09, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 40}},
        {"IsPomer09", IsPomer09, {1, 2, 3, 4, 5, 6}},
        {"IsPomerNeboClen09",
         IsPomerNeboClen09,
         {1, 2, 3, 4, 5, 6, 17, 18, 19, 20, 21, 22, 23, 24}},
        {"IsDohodaNeboDobrovolnik09",
         IsDohodaNeboDobrovolnik09,
         {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"IsClenNeboSpolecnik09", IsClenNeboSpolecnik09, {22, 23, 24}},
        {"IsDohodaNeboClen09",
         IsDohodaNeboClen09,
         {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 40}},
    };
    for (const Case& c : cases) {
        std::vector<int> pravda;
        // Sweeping the whole range also catches a code that is accepted by mistake, which checking
        // just the listed codes would miss.
        for (int kod = 0; kod <= 50; ++kod) {
            if (c.predikat(quint8(kod)))
                pravda.push_back(kod);
        }
        EXPECT_EQ(pravda, c.kody) << c.nazev;
    }
}

TEST(DruhPomeruKodyTest, PeriodChoosesTheTable)
{
    // Two adjacent months, so a boundary moved by a single month fails the test.
    const CAoObdobi prosinec2008(12, 2008);
    const CAoObdobi leden2009(1, 2009);
    // Old code 5 (irregular help) against new code 23 (manager).
    EXPECT_TRUE(IsVypomocObdobi(prosinec2008, 5, 23));
    EXPECT_FALSE(IsVypomocObdobi(leden2009, 5, 23));
    EXPECT_FALSE(IsClenNeboSpolecnikObdobi(prosinec2008, 5, 23));
    EXPECT_TRUE(IsClenNeboSpolecnikObdobi(leden2009, 5, 23));
    EXPECT_TRUE(IsDohodaNeboVypomocObdobi(prosinec2008, 5, 23));
    EXPECT_FALSE(IsDohodaNeboVypomocObdobi(leden2009, 5, 23));
    EXPECT_FALSE(IsPomerObdobi(prosinec2008, 5, 23));
    // Code 23 is not in the set of IsPomer09, so from 2009 this check has to follow the wider set
    // that IsPomerNeboClen09 accepts.
    EXPECT_TRUE(IsPomerObdobi(leden2009, 5, 23));
    EXPECT_TRUE(IsDohodaObdobi(prosinec2008, 3, 1));
    EXPECT_FALSE(IsDohodaObdobi(leden2009, 3, 1));
    EXPECT_TRUE(IsBezUcastiObdobi(prosinec2008, 40, 1));
    EXPECT_FALSE(IsBezUcastiObdobi(leden2009, 40, 1));
    // The same number counts in either table, but just in the argument that belongs to the period:
    // here the older code is 0 and the newer 40 decides.
    EXPECT_TRUE(IsBezUcastiObdobi(leden2009, 0, 40));

    EXPECT_EQ(FormatKodCinnostiObdobi(prosinec2008, 23), QString());
    EXPECT_EQ(FormatKodCinnostiObdobi(leden2009, 23), QStringLiteral("R"));
    // A period without a month has no first day and keeps the older table.
    EXPECT_FALSE(IsObdobiOd2009(CAoObdobi(0, 2010)));
    EXPECT_EQ(FormatKodCinnostiObdobi(CAoObdobi(0, 2010), 23), QString());
    // The newer code 7 is an agreement and the older code 1 is not, so false shows that the older
    // table was used although the year is 2010.
    EXPECT_FALSE(IsDohodaObdobi(CAoObdobi(0, 2010), 1, 7));
}

TEST(DruhPomeruKodyTest, KindTextsOfThePeriod)
{
    EXPECT_EQ(FormatDruhTextObdobi(CAoObdobi(6, 2008), 40), platform::tr(11749));
    EXPECT_EQ(FormatDruhTextObdobi(CAoObdobi(6, 2009), 1), platform::tr(11823));
    EXPECT_EQ(FormatDruhTextObdobi(CAoObdobi(6, 2009), 0), platform::tr(11822));
    // Without this check the comparison above would also pass if both sides were empty for lack of
    // a text.
    EXPECT_FALSE(platform::tr(11822).isEmpty());
    // The variant with two codes takes 1 for 2008 and 40 for 2009, so the same arguments lead to
    // different texts.
    EXPECT_EQ(FormatDruhTextObdobi2(CAoObdobi(6, 2008), 1, 40), platform::tr(11710));
    EXPECT_EQ(FormatDruhTextObdobi2(CAoObdobi(6, 2009), 1, 40), platform::tr(11863));
}

TEST(DruhPomeruKodyTest, RelationLongerThanFourteenDays)
{
    // Both end days count: 1 to 14 March is 14 days and not longer, 1 to 15 March is 15. A null
    // end means an open relation and counts as longer. From 19 February to 5 March 2009 there are
    // 10 + 5 = 15 days.
    const COleDateTime prvniBrezen = InitDatum(2009, 3, 1);
    EXPECT_FALSE(IsDobaDelsi14Dni(prvniBrezen, InitDatum(2009, 3, 14)));
    EXPECT_TRUE(IsDobaDelsi14Dni(prvniBrezen, InitDatum(2009, 3, 15)));
    EXPECT_TRUE(IsDobaDelsi14Dni(prvniBrezen, InitDatumNull()));
    EXPECT_TRUE(IsDobaDelsi14Dni(InitDatum(2009, 2, 19), InitDatum(2009, 3, 5)));
}

TEST(DruhPomeruKodyTest, ParticipationCodeOfTheBits)
{
    struct Case
    {
        quint32 bity;
        quint8 kod;
    };
    // Bits 0x1 and 0x2 together give 3 and 0x1 without 0x2 gives 1, whatever 0x4 holds. Bit 0x4
    // matters just when 0x2 stands without 0x1: 0x6 gives 2, 0x2 gives 4.
    const Case cases[] = {{0x0, 0}, {0x4, 0}, {0x1, 1}, {0x5, 1},
                          {0x6, 2}, {0x3, 3}, {0x7, 3}, {0x2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bity);
        EXPECT_EQ(MapTypUcastiKod(c.bity), c.kod);
        EXPECT_EQ(IsUcastTyp1(c.bity), c.kod == 1);
        EXPECT_EQ(IsUcastTyp0nebo4(c.bity, false), c.kod == 0 || c.kod == 4);
        // The second argument set to true widens the accepted codes by 2, so 0x6 passes here and
        // fails in the line above.
        EXPECT_EQ(IsUcastTyp0nebo4(c.bity, true), c.kod == 0 || c.kod == 4 || c.kod == 2);
    }
}

TEST(DruhPomeruKodyTest, ParticipationTexts)
{
    const QString prijemAno = " ANO, 2 000 Kč a více";
    const QString prijemNe = " NE, MALÝ/NENÍ SJEDNÁN";
    const QString dobaAno = " ANO, 15 dní a delší";
    const QString dobaNe = " NE, KRÁTKÁ";
    struct Case
    {
        int typ;
        bool ucastnil, dostatecny;
        QString prijem, doba, ucast, stav;
    };
    // For type 2 the participation text depends on whether the person took part, as the rows with
    // true and false show. Types outside 0 to 4 clear all four texts.
    const Case cases[] = {
        {0, true, true, prijemAno, dobaAno, " ANO, od začátku", " ANO"},
        {1, false, true, prijemNe, dobaAno, " ANO, pouze v měsících", " NE, NEBYLA"},
        {2, true, true, prijemAno, dobaNe, " ANO, z předchozího zaměstnání", " ANO"},
        {2, true, false, prijemAno, dobaNe, " ANO, z předchozího zaměstnání", " NE, MALÝ PŘÍJEM"},
        {2, false, true, prijemAno, dobaNe, " NE, NENÍ", " NE, NEBYLA"},
        {3, true, false, prijemNe, dobaNe, " NE, NENÍ", " NE, MALÝ PŘÍJEM"},
        {4, true, true, prijemAno, dobaNe, " ANO, od začátku", " ANO"},
        {5, true, true, "", "", "", ""},
        {-1, false, false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typ << c.ucastnil << c.dostatecny);
        // Starting from x proves that the call overwrites the texts even when the result is empty,
        // as for types 5 and -1.
        QString prijem = "x", doba = "x", ucast = "x", stav = "x";
        FormatUcastTexty(c.typ, prijem, doba, ucast, stav, c.ucastnil, c.dostatecny,
                         InitDatumNull());
        EXPECT_EQ(prijem, c.prijem);
        EXPECT_EQ(doba, c.doba);
        EXPECT_EQ(ucast, c.ucast);
        EXPECT_EQ(stav, c.stav);
    }

    QString prijem, doba, ucast, stav;
    const COleDateTime konec = InitDatum(2009, 3, 5);
    // An end date that is not null is appended to the state text, after the reason when there is
    // one; the other three texts have no part in it.
    FormatUcastTexty(0, prijem, doba, ucast, stav, true, true, konec);
    EXPECT_EQ(stav, " ANO, konec:" + FormatDatum(konec));
    FormatUcastTexty(0, prijem, doba, ucast, stav, true, false, konec);
    EXPECT_EQ(stav, " NE, MALÝ PŘÍJEM, konec:" + FormatDatum(konec));
}

TEST(DruhPomeruKodyTest, ParticipationFlags)
{
    struct Case
    {
        int typ;
        bool dostatecny;
        bool prijem, doba, ucast, stav;
    };
    // For type 2 the participation flag follows dostatecny. An unknown type such as 7 sets the
    // first three flags and leaves stav false even with dostatecny true, unlike the texts, which
    // become empty.
    const Case cases[] = {
        {0, false, true, true, true, false},  {1, true, false, true, false, true},
        {2, true, true, false, true, true},   {2, false, true, false, false, false},
        {3, true, false, false, false, true}, {4, false, true, false, true, false},
        {7, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typ << c.dostatecny);
        bool prijem = false, doba = false, ucast = false, stav = false;
        GetUcastPriznaky(c.typ, prijem, doba, ucast, stav, c.dostatecny);
        EXPECT_EQ(prijem, c.prijem);
        EXPECT_EQ(doba, c.doba);
        EXPECT_EQ(ucast, c.ucast);
        EXPECT_EQ(stav, c.stav);
    }
}
