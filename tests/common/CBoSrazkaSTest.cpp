/*
 * Checks a deduction, which is a wage item with a second amount, a last period and a three-line
 * note. The note and its flags are built by SestavText and read back by GetText1 and GetText2,
 * with bits in informace saying which lines give way to a text supplied by the caller.
 * InsertSrazka keeps lists in the order of the wage items.
 */
#include "common/CBoSrazkaS.h"

#include "common/CZulpasException.h"

#include <gtest/gtest.h>
#include <list>

namespace {

// The two amounts the tests read back are minhod 250 and hodnota 1000. The number is fixed at 1,
// so a test that wants automatic numbering has to reset it to 0.
CBoSrazkaS srazkaSTextem(const QString& poznamka, quint16 informace, quint16 kod = 5010)
{
    return CBoSrazkaS(CAoObdobi(12, 2009), 3, 17, 250, 99, poznamka, 1000, 0, 0, 0, 0, 0, 0, 0,
                      informace, 0, 0, 0, 0, 0, 0, 0, kod, 1);
}

TEST(CBoSrazkaSTest, SuppliedLinesReplaceTheStoredOnes)
{
    // Bit 0x0040 covers the second line of the note, which GetText1 reads. The third line, read by
    // GetText2, has no flag here and comes from the note itself. The return value says whether the
    // supplied text was used.
    const CBoSrazkaS srazka = srazkaSTextem(QStringLiteral("Soud\nŘádek 2\nŘádek 3\n"), 0x0040);
    QString text;
    EXPECT_TRUE(srazka.GetText1(text, QStringLiteral("dodaný")));
    EXPECT_EQ(text, QStringLiteral("dodaný"));
    EXPECT_FALSE(srazka.GetText2(text, QStringLiteral("dodaný")));
    EXPECT_EQ(text, QStringLiteral("Řádek 3"));

    const CBoSrazkaS jedenRadek = srazkaSTextem(QStringLiteral("Jen jeden\n"), 0);
    // The leftover x shows that a missing line empties the output instead of leaving the old text
    // in it.
    text = QStringLiteral("x");
    EXPECT_FALSE(jedenRadek.GetText1(text, QStringLiteral("dodaný")));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(jedenRadek.GetText2(text, QStringLiteral("dodaný")));
    EXPECT_TRUE(text.isEmpty());
}

TEST(CBoSrazkaSTest, NoteIsComposedOfThreeLinesWithTheirFlags)
{
    // Starting with all bits set shows that the flags are assigned and not merged into what was
    // there: only 0x0040 remains.
    quint16 priznaky = 0xFFFF;
    EXPECT_EQ(CBoSrazkaS::SestavText(QStringLiteral("a"), true, QStringLiteral("b"), false,
                                     QStringLiteral("c"), priznaky),
              QStringLiteral("a\nb\nc\n"));
    EXPECT_EQ(priznaky, 0x0040);
    CBoSrazkaS::SestavText(QString(), false, QString(), true, QString(), priznaky);
    EXPECT_EQ(priznaky, 0x0080);
    CBoSrazkaS::SestavText(QString(), true, QString(), true, QString(), priznaky);
    EXPECT_EQ(priznaky, 0x00C0);
    // A composed note reads back line by line.
    const QString poznamka = CBoSrazkaS::SestavText(QStringLiteral("a"), false, QStringLiteral("b"),
                                                    false, QStringLiteral("c"), priznaky);
    const CBoSrazkaS srazka = srazkaSTextem(poznamka, priznaky);
    QString text;
    srazka.GetText2(text, QString());
    EXPECT_EQ(text, QStringLiteral("c"));
}

TEST(CBoSrazkaSTest, SecondAmountAnswersItsOwnMask)
{
    const CBoSrazkaS srazka = srazkaSTextem(QString(), 0);
    EXPECT_EQ(srazka.GetHodnota(CBoSrazkaS::kMaskaMinHod), 250);
    EXPECT_EQ(srazka.GetHodnota(0x20), 1000);
    // Through the base class as well.
    const CBoMzdaS& mzda = srazka;
    // The call is dispatched to the deduction even through a base reference. Copying into a
    // CBoMzdaS cuts off the second amount, so the copy answers the same mask with 0.
    EXPECT_EQ(mzda.GetHodnota(0x4000000), 250);
    EXPECT_EQ(CBoMzdaS(mzda).GetHodnota(0x4000000), 0);
}

TEST(CBoSrazkaSTest, ConstructionCopyingAndComparison)
{
    // The code check of the wage item applies here too: 7100 lies in the refused block.
    EXPECT_THROW(srazkaSTextem(QString(), 0, 7100), CZulpasException);

    CBoSrazkaS srazka = srazkaSTextem(QStringLiteral("a\n"), 0);
    CBoSrazkaS kopie;
    kopie.Assign(srazka);
    EXPECT_TRUE(kopie.IsEqualAll(srazka));
    kopie.exthod = 1;
    EXPECT_FALSE(kopie.IsEqualAll(srazka));
    kopie = srazka;
    // Only the case of one letter differs, so notes are compared case-sensitively.
    kopie.poznamka = QStringLiteral("A\n");
    EXPECT_FALSE(kopie.IsEqualAll(srazka));

    // From a wage item: the base taken over, the deduction's fields emptied.
    kopie.AssignMzda(srazka);
    // The argument is itself a deduction, yet only its wage item part is taken over; the fields
    // checked below go back to their empty state.
    EXPECT_EQ(kopie.hodnota, 1000);
    EXPECT_EQ(kopie.kod, 5010);
    EXPECT_TRUE(kopie.posledni.IsEqual(CAoObdobi()));
    EXPECT_EQ(std::tuple(int(kopie.zpusob), kopie.cil, kopie.minhod, kopie.exthod),
              std::tuple(0, 0, 0, 0));
    EXPECT_TRUE(kopie.poznamka.isEmpty());

    // The wage item's fourteen values come first, then the deduction's own. Here cislo_obj is set
    // as well, by the last argument.
    kopie.SetAll(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, CAoObdobi(6, 2010), 2, 44, 45, 46,
                 QStringLiteral("p\n"), 47);
    EXPECT_EQ(std::tuple(kopie.hodnota, kopie.cislo_zakazka, kopie.posledni.mesic,
                         int(kopie.zpusob), kopie.cil, kopie.minhod, kopie.exthod,
                         int(kopie.cislo_obj)),
              std::tuple(1, 14u, quint8(6), 2, 44, 45, 46, 47));
    EXPECT_EQ(kopie.poznamka, QStringLiteral("p\n"));
}

TEST(CBoSrazkaSTest, DeductionListsFollowTheWageItemOrder)
{
    std::list<CBoSrazkaS> seznam;
    CBoSrazkaS nova = srazkaSTextem(QString(), 0, 5020);
    nova.cislo = 0;
    EXPECT_EQ(InsertSrazka(seznam, nova)->cislo, 1);
    EXPECT_EQ(InsertSrazka(seznam, nova)->cislo, 2);
    // The key 5020/1 is already in the list, so the stored item is returned and the new note is
    // dropped.
    const auto existujici = InsertSrazka(seznam, srazkaSTextem(QStringLiteral("jiná"), 0, 5020));
    EXPECT_EQ(existujici->minhod, 250);
    EXPECT_TRUE(existujici->poznamka.isEmpty());
    EXPECT_EQ(seznam.size(), 2u);
    // The lower code must go to the front although it is added last.
    InsertSrazka(seznam, srazkaSTextem(QString(), 0, 4000));
    EXPECT_EQ(seznam.front().kod, 4000);
}

} // namespace
