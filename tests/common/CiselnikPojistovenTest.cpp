/*
 * Checks the code list of health insurers: finding the item in force for a three-digit code in a
 * given month, and splitting an item's text into name, abbreviation, code and cancellation date.
 * Both depend on the period, because an insurer may be cancelled and its code continued by another
 * item.
 */
#include "common/CiselnikPojistoven.h"

#include "common/Datum.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

TEST(CiselnikPojistovenTest, ItemsInForceByPeriod)
{
    struct Case
    {
        const char16_t* kod;
        CAoObdobi obdobi;
        int index;
    };
    const Case cases[] = {
        {u"111", {3, 2009}, 0},  {u"205", {9, 2009}, 2},   // 2050 until its cancellation
        {u"205", {1, 2005}, 2},  {u"205", {10, 2009}, 15}, // then 2051
        {u"205", {1, 2015}, 15}, {u"222", {3, 2009}, 8},   // cancelled without a successor: stays
        {u"222", {1, 2015}, 8},  {u"214", {1, 2003}, 13},
        {u"000", {1, 2010}, 11}, {u"999", {1, 2010}, 0}, // unknown codes give the first item
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QString::fromUtf16(item.kod).toStdString() + " " +
                     std::to_string(item.obdobi.mesic) + "/" + std::to_string(item.obdobi.rok));
        EXPECT_EQ(FindCiselnikPolozka(item.obdobi, QString::fromUtf16(item.kod)), item.index);
    }
}

TEST(CiselnikPojistovenTest, ParseItem)
{
    const QString polozka = platform::tr(5910);
    QString text;
    QString zkratka;
    QString kod3;
    COleDateTime zruseno;

    // The returned number is the three-digit code with one more digit, 2050 for 205. That digit
    // tells apart items sharing a code, such as 2050 and 2051. The cancellation falls on 30
    // September 2009, so September still gives the plain name and October adds the note.
    EXPECT_EQ(ParseCiselnikPolozka(CAoObdobi(9, 2009), polozka, text, zkratka, kod3, zruseno),
              2050);
    EXPECT_EQ(text, u"Hutnická zaměstnanecká pojišťovna");
    EXPECT_EQ(zkratka, u"HZamP");
    EXPECT_EQ(kod3, u"205");
    EXPECT_EQ(GetDatumInt(zruseno), 20090930);

    EXPECT_EQ(ParseCiselnikPolozka(CAoObdobi(10, 2009), polozka, text, zkratka, kod3, zruseno),
              2050);
    EXPECT_EQ(text, u"(zrušeno k 30. 9.2009) Hutnická zaměstnanecká pojišťovna");

    // An item without a cancellation date leaves the date empty.
    EXPECT_EQ(
        ParseCiselnikPolozka(CAoObdobi(10, 2009), platform::tr(5908), text, zkratka, kod3, zruseno),
        1110);
    EXPECT_NE(zruseno.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(text, u"Všeobecná zdravotní pojišťovna ČR");
}
