/*
 * Checks the look-ups that turn classification codes into what a form can offer in a given period.
 * The district test maps one code to another, while the remaining tests expect a string id, or 0
 * when the item is not offered. Because an id counts just when its text exists, most cases pass in
 * tables built by klasifikaceTexty instead of relying on the program's own. Periods are picked on
 * both sides of the months where the rules change.
 */
#include "payroll/rules/KodyKlasifikace.h"

#include "common/CAoObdobi.h"
#include "platform/StringTable.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// String tables that hold a text for every id the look-ups can choose, except those given.
platform::StringTables klasifikaceTexty(std::initializer_list<int> chybejici = {})
{
    // One line per id, with a tab between id and text: id 11877 becomes 11877, a tab, then text
    // 11877.
    QByteArray tsv;
    const auto pridat = [&](int od, int do_) {
        // Both ends of the range are included, so 11811 to 11814 adds four texts.
        for (int id = od; id <= do_; ++id) {
            if (std::find(chybejici.begin(), chybejici.end(), id) == chybejici.end())
                tsv += QByteArray::number(id) + "\ttext " + QByteArray::number(id) + "\n";
        }
    };
    pridat(11700, 11708);
    pridat(11811, 11814);
    pridat(11864, 11913);
    pridat(11957, 11961);
    // Just the first of the three tables is filled; the other two stay empty and can't supply a
    // text that was left out on purpose.
    return platform::StringTables(platform::StringTable::parse(tsv), platform::StringTable(),
                                  platform::StringTable());
}

} // namespace

TEST(KodyKlasifikaceTest, DistrictCodes)
{
    struct Case
    {
        const char* vstup;
        const char* vysledek;
    };
    // A sixth character from 0 to 9 or A to F after CZ010 collapses to CZ0100, and so does the
    // bare CZ010, but G is left alone. CZ0611 to CZ0615 move to CZ063x and CZ0621 to CZ0627 to
    // CZ064x with the last digit kept. Lower case, a seventh character and an empty text pass
    // through unchanged.
    const Case cases[] = {
        {"CZ010", "CZ0100"},  {"CZ0101", "CZ0100"},   {"CZ0109", "CZ0100"},
        {"CZ010A", "CZ0100"}, {"CZ010F", "CZ0100"},   {"CZ010G", "CZ010G"},
        {"CZ0100", "CZ0100"}, {"cz0101", "cz0101"},   {"CZ0611", "CZ0631"},
        {"CZ0615", "CZ0635"}, {"CZ0616", "CZ0616"},   {"CZ0610", "CZ0610"},
        {"CZ0621", "CZ0641"}, {"CZ0627", "CZ0647"},   {"CZ0628", "CZ0628"},
        {"CZ0711", "CZ0711"}, {"CZ01011", "CZ01011"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrevedKodOkresu(QString::fromLatin1(c.vstup)), QString::fromLatin1(c.vysledek))
            << c.vstup;
}

TEST(KodyKlasifikaceTest, SalaryTableSets)
{
    const platform::StringTables texty = klasifikaceTexty();
    struct Case
    {
        quint8 kod;
        int pred2007, od2007;
    };
    // Code 0 is offered just before 2007 and codes 1, 2, 4 and 6 just from 2007, with id 11865
    // plus the code. Code 7 has the same text on both sides.
    const Case cases[] = {{0, 11865, 0}, {1, 0, 11866}, {2, 0, 11867},     {3, 0, 0}, {4, 0, 11869},
                          {5, 0, 0},     {6, 0, 11871}, {7, 11864, 11864}, {8, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetTabulkyText(c.kod, CAoObdobi(12, 2006), &texty), c.pred2007) << int(c.kod);
        EXPECT_EQ(GetTabulkyText(c.kod, CAoObdobi(1, 2007), &texty), c.od2007) << int(c.kod);
    }
    // The program's own tables hold the texts the look-up offers in 2006.
    EXPECT_EQ(GetTabulkyText(0, CAoObdobi(5, 2006)), 11865);
    EXPECT_EQ(GetTabulkyText(0, CAoObdobi(5, 2007)), 0);
    EXPECT_EQ(GetTabulkyText(6, CAoObdobi(5, 2007)), 11871);
    // The public sector's tables of 2010 are offered by their texts, not only "no table" and
    // the user tables.
    EXPECT_EQ(GetTabulkyText(1, CAoObdobi(1, 2010)), 11866);
    EXPECT_EQ(GetTabulkyText(2, CAoObdobi(1, 2010)), 11867);
    EXPECT_EQ(GetTabulkyText(4, CAoObdobi(1, 2010)), 11869);
}

TEST(KodyKlasifikaceTest, WageLawCategories)
{
    const platform::StringTables texty = klasifikaceTexty();
    struct Case
    {
        quint8 kod;
        int pred2005, do2006, od2007;
    };
    // The ids for 2005 and 2006 lie 176 above the earlier ones: 11704 becomes 11880. Codes 9 and
    // 10 share the texts of 0 and 6. The result 1 from 2007 on is no id in the test tables, so it
    // doesn't depend on a text being present.
    const Case cases[] = {
        {0, 11704, 11880, 1}, {1, 11700, 11876, 0}, {2, 11701, 11877, 0},  {3, 11702, 11878, 0},
        {4, 11703, 11879, 1}, {5, 11705, 11881, 1}, {6, 11706, 11882, 1},  {7, 11707, 11883, 1},
        {8, 11708, 11884, 1}, {9, 11704, 11880, 1}, {10, 11706, 11882, 1}, {11, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kod));
        EXPECT_EQ(GetZakonText(c.kod, CAoObdobi(12, 2004), &texty), c.pred2005);
        EXPECT_EQ(GetZakonText(c.kod, CAoObdobi(1, 2005), &texty), c.do2006);
        EXPECT_EQ(GetZakonText(c.kod, CAoObdobi(12, 2006), &texty), c.do2006);
        EXPECT_EQ(GetZakonText(c.kod, CAoObdobi(1, 2007), &texty), c.od2007);
        EXPECT_EQ(GetZakonText(c.kod, CAoObdobi(1, 2008), &texty), c.od2007);
    }
    // An id without a text leaves the item out.
    const platform::StringTables bez11877 = klasifikaceTexty({11877});
    EXPECT_EQ(GetZakonText(2, CAoObdobi(1, 2005), &bez11877), 0);
    EXPECT_EQ(GetZakonText(3, CAoObdobi(1, 2005), &bez11877), 11878);
}

TEST(KodyKlasifikaceTest, IncreasedTariffRules)
{
    const platform::StringTables texty = klasifikaceTexty();
    // One period of each band P1 to P6.
    const CAoObdobi obdobi[] = {CAoObdobi(12, 2002), CAoObdobi(1, 2003), CAoObdobi(6, 2005),
                                CAoObdobi(3, 2009),  CAoObdobi(4, 2009), CAoObdobi(7, 2009)};
    struct Case
    {
        quint8 kod, typ;
        int vysledky[6];
    };
    // The six results follow the order of the periods above. Code 10 of type 0 gives 11812 in
    // 2002, 11898 from 2003 to March 2009 and 0 from April 2009. A 0 hides the item, while 1 is a
    // valid answer without a text in the test tables.
    const Case cases[] = {
        {0, 0, {1, 1, 1, 1, 1, 1}},
        {0, 1, {1, 1, 1, 11959, 11959, 11959}},
        {0, 2, {1, 1, 1, 11960, 11960, 11960}},
        {0, 3, {1, 1, 1, 1, 1, 1}},
        {0, 4, {1, 1, 1, 11961, 11961, 11961}},
        {8, 0, {11811, 11811, 11811, 11811, 0, 0}},
        {8, 1, {0, 0, 0, 0, 0, 0}},
        {10, 0, {11812, 11898, 11898, 11898, 0, 0}},
        {14, 0, {11901, 11901, 11901, 11901, 0, 0}},
        {17, 0, {11813, 11899, 11899, 11899, 0, 0}},
        {25, 0, {11814, 11900, 11900, 11900, 0, 0}},
        {25, 2, {0, 0, 0, 0, 0, 0}},
        {40, 0, {11902, 11902, 11902, 11902, 0, 0}},
        {102, 1, {0, 0, 0, 11912, 0, 0}},
        {102, 2, {0, 0, 0, 0, 0, 11958}},
        {103, 1, {0, 0, 0, 11913, 1, 0}},
        {103, 0, {0, 0, 0, 0, 0, 0}},
        {104, 1, {0, 0, 0, 0, 0, 11957}},
        {5, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int p = 0; p < 6; ++p) {
            EXPECT_EQ(GetZvysenyTarifText(c.kod, c.typ, obdobi[p], &texty), c.vysledky[p])
                << "code " << int(c.kod) << " type " << int(c.typ) << " P" << p + 1;
        }
    }
    // May and June 2009 still belong to the band that starts in April, and August to the one that
    // starts in July, so 103 changes from 1 to 0 between June and July.
    EXPECT_EQ(GetZvysenyTarifText(103, 1, CAoObdobi(5, 2009), &texty), 1);
    EXPECT_EQ(GetZvysenyTarifText(103, 1, CAoObdobi(8, 2009), &texty), 0);
    EXPECT_EQ(GetZvysenyTarifText(103, 1, CAoObdobi(6, 2009), &texty), 1);
    EXPECT_EQ(GetZvysenyTarifText(8, 0, CAoObdobi(12, 2008), &texty), 11811);
}
