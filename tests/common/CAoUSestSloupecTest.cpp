/*
 * Exercises one column of a layout: the switch word packed into info, the equality of two columns,
 * and how a vector of columns is compared and saved. BuildInfo writes the whole word from its
 * seventeen arguments, the GetInfo readers take single bits or fields back out, and SetInfoPole20
 * rewrites one field in place. For the vector tests a Zapis stands in for the store: SaveZmeny
 * calls it once per difference and it notes the call as text, so both the writes and their order
 * can be compared.
 */
#include "common/CAoUSestSloupec.h"

#include "common/CBoVector.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Columns made here share everything but the order number, the heading and, when given, navesti,
// so a difference that a test finds comes from what the test changed.
CAoUSestSloupec Sloupec(quint8 poradi, const QString& nadpis, qint32 navesti = 12102)
{
    return CAoUSestSloupec(1, 0, 0, navesti, poradi, 30, 10, nadpis, {}, 0, 0, 0, {}, {});
}

} // namespace

TEST(CAoUSestSloupecTest, DefaultColumnHasNoSwitches)
{
    const CAoUSestSloupec sloupec;
    EXPECT_EQ(sloupec.info, 0u);
    EXPECT_EQ(sloupec.poradi, 0);
    EXPECT_EQ(sloupec.GetInfoBit0(), 0);
    EXPECT_EQ(sloupec.GetInfoPole4(), 0);
    EXPECT_EQ(sloupec.GetInfoPole6(), 0);
    EXPECT_EQ(sloupec.GetInfoPole20(), 0);
    EXPECT_TRUE(sloupec.text_obsahu.isEmpty());
}

TEST(CAoUSestSloupecTest, BuildInfoPlacesEverySwitch)
{
    CAoUSestSloupec sloupec;
    // Bit 19 is 0x80000 and 5 in the field starting at bit 20 is 0x500000, together 0x580000. This
    // checks the return value; the loop below checks the stored info.
    EXPECT_EQ(sloupec.BuildInfo(false, false, false, false, false, false, false, false, false, 0, 0,
                                5, false, false, false, false, true),
              (1u << 19) | (5u << 20));

    // One switch at a time lands on its own bit.
    const int bity[] = {0, 1, 14, 15, 2, 16, 17, 18, 3, 10, 11, 12, 13, 19};
    // bity follows the order of the arguments, not of the bits: p[4] lands on bit 2, and p[9],
    // passed after the three numbers, on bit 10. The comparison is exact, so a bit left in info by
    // the previous pass would fail the next one.
    for (int i = 0; i < 14; ++i) {
        bool p[14] = {};
        p[i] = true;
        sloupec.BuildInfo(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], 0, 0, 0, p[9],
                          p[10], p[11], p[12], p[13]);
        EXPECT_EQ(sloupec.info, 1u << bity[i]) << i;
    }

    sloupec.BuildInfo(true, true, false, false, false, false, true, false, true, 3, 5, 127, true,
                      false, false, true, false);
    EXPECT_EQ(sloupec.GetInfoBit0(), 1);
    EXPECT_EQ(sloupec.GetInfoBit1(), 1);
    EXPECT_EQ(sloupec.GetInfoBit17(), 1);
    EXPECT_EQ(sloupec.GetInfoBit3(), 1);
    EXPECT_EQ(sloupec.GetInfoPole4(), 3);
    EXPECT_EQ(sloupec.GetInfoPole6(), 5);
    EXPECT_EQ(sloupec.GetInfoBit10(), 1);
    EXPECT_EQ(sloupec.GetInfoBit13(), 1);
    EXPECT_EQ(sloupec.GetInfoPole20(), 127);
    EXPECT_EQ(sloupec.GetInfoBit2(), 0);
    EXPECT_EQ(sloupec.GetInfoBit19(), 0);
    // 127 fills the seven bits 20 to 26, and nothing may spill into bit 27 or above.
    EXPECT_EQ(sloupec.info >> 27, 0u);
}

TEST(CAoUSestSloupecTest, TestedColumnIsReplacedAlone)
{
    CAoUSestSloupec sloupec;
    sloupec.BuildInfo(true, false, false, false, false, false, false, false, false, 0, 0, 5, false,
                      false, false, false, true);
    // The field has to be cleared before the new value goes in: 5 (101) or-ed with 3 (011) would
    // leave 7.
    sloupec.SetInfoPole20(3);
    EXPECT_EQ(sloupec.info, 1u | (1u << 19) | (3u << 20));
    EXPECT_EQ(sloupec.GetInfoPole20Or(7), 3);
    sloupec.SetInfoPole20(0);
    EXPECT_EQ(sloupec.info, 1u | (1u << 19));
    // 0 in the field means that nothing was chosen, so GetInfoPole20Or falls back to its argument.
    EXPECT_EQ(sloupec.GetInfoPole20Or(7), 7);
}

TEST(CAoUSestSloupecTest, EqualityComparesAllFourteenValues)
{
    const CAoUSestSloupec a(4, 0x3, 1000, 12203, 2, 25, 8, u"Plat"_qs, u"x"_qs, 20, 1, 2,
                            u"plat"_qs, u"radek"_qs);
    CAoUSestSloupec b;
    b.Set(4, 0x3, 1000, 12203, 2, 25, 8, u"Plat"_qs, u"x"_qs, 20, 1, 2, u"plat"_qs, u"radek"_qs);
    EXPECT_TRUE(a.IsEqual(b));
    // Texts compare with case, so Plat and PLAT differ.
    b.text_nadpisu = u"PLAT"_qs;
    EXPECT_FALSE(a.IsEqual(b));
    // b is reset to a before each further change, so one differing field alone has to break the
    // equality.
    b = a;
    b.poradi = 3;
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.text_xmlnode.clear();
    EXPECT_FALSE(a.IsEqual(b));
}

namespace {

// Records what a vector save walk hands to the store.
struct Zapis
{
    void Insert(const CAoUSestSloupec& s) { kroky.push_back("insert " + Text(s)); }
    // The new column is the first argument and the stored one the second; the noted text turns
    // them round to read old -> new.
    void Update(const CAoUSestSloupec& s, const CAoUSestSloupec& stary)
    {
        kroky.push_back("update " + Text(stary) + " -> " + Text(s));
    }
    void Delete(const CAoUSestSloupec& s) { kroky.push_back("delete " + Text(s)); }
    static std::string Text(const CAoUSestSloupec& s) { return s.text_nadpisu.toStdString(); }
    std::vector<std::string> kroky;
};

} // namespace

TEST(CAoUSestSloupecTest, ColumnVectorsCompareAndSaveByPosition)
{
    CBoVector<CAoUSestSloupec> ulozene;
    ulozene.Add(Sloupec(1, u"A"_qs));
    ulozene.Add(Sloupec(2, u"B"_qs));
    ulozene.Add(Sloupec(3, u"C"_qs));
    CBoVector<CAoUSestSloupec> upravene = ulozene;
    EXPECT_TRUE(upravene.IsEqual(ulozene));

    Zapis beze;
    // Called on the edited vector with the stored one as the argument; swapping them would turn
    // inserts into deletes.
    upravene.SaveZmeny(ulozene, beze);
    EXPECT_TRUE(beze.kroky.empty());

    upravene[1].text_nadpisu = u"B2"_qs;
    EXPECT_FALSE(upravene.IsEqual(ulozene));
    Zapis zmena;
    upravene.SaveZmeny(ulozene, zmena);
    EXPECT_EQ(zmena.kroky, std::vector<std::string>{"update B -> B2"});

    upravene.Add(Sloupec(4, u"D"_qs));
    EXPECT_FALSE(upravene.IsEqual(ulozene));
    Zapis pridani;
    upravene.SaveZmeny(ulozene, pridani);
    // Elements are paired by index: B2 differs from B at index 1, and D at index 3 has no partner.
    // Saving does not change ulozene, so the update of B is reported again.
    EXPECT_EQ(pridani.kroky, (std::vector<std::string>{"update B -> B2", "insert D"}));

    CBoVector<CAoUSestSloupec> kratsi;
    kratsi.Add(Sloupec(1, u"A"_qs));
    Zapis odebrani;
    kratsi.SaveZmeny(ulozene, odebrani);
    // Indexes 1 and 2 exist in the stored vector alone, so both are deleted, the lower one first.
    EXPECT_EQ(odebrani.kroky, (std::vector<std::string>{"delete B", "delete C"}));

    kratsi.Clear();
    EXPECT_EQ(kratsi.GetSize(), 0u);
}
