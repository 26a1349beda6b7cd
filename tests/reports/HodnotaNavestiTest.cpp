/*
 * Pins down how a report variable's value compares, converts and adds up. The first test covers
 * the value alone: empty, typed, and turned into a long or a variant. The second checks which
 * months a period code admits. The third feeds such values through a sum whose numeric code
 * selects the way of adding.
 */
#include "reports/variables/HodnotaNavesti.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <QDateTime>
#include <QVariant>
#include <gtest/gtest.h>

TEST(HodnotaNavesti, EmptyIsNeitherZeroNorEmptyText)
{
    const CAoHodnotaNavesti prazdna;
    EXPECT_TRUE(prazdna.IsEmpty());
    EXPECT_FALSE(prazdna == CAoHodnotaNavesti(qint32(0)));
    EXPECT_FALSE(prazdna == CAoHodnotaNavesti(QString()));
    EXPECT_FALSE(prazdna.ToVariant().isValid());
    // An unsigned byte must widen without a sign: 200 stays 200 and does not become -56.
    EXPECT_EQ(CAoHodnotaNavesti(quint8(200)).ToLong(), 200);
    EXPECT_EQ(CAoHodnotaNavesti(qint16(-3)).ToLong(), -3);
    // Only whole numbers convert. A real is not truncated to 2, and text is not parsed even when
    // it holds digits.
    EXPECT_EQ(CAoHodnotaNavesti(2.5).ToLong(), 0);
    EXPECT_EQ(CAoHodnotaNavesti(QStringLiteral("12")).ToLong(), 0);
    // A null date is not the valid date 0.
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_FALSE(CAoHodnotaNavesti(null) == CAoHodnotaNavesti(COleDateTime()));
    EXPECT_FALSE(CAoHodnotaNavesti(null).ToVariant().toDateTime().isValid());
    EXPECT_EQ(CAoHodnotaNavesti(InitDatum(2009, 3, 5)).ToVariant().toDateTime().date(),
              QDate(2009, 3, 5));
}

TEST(HodnotaNavesti, PeriodRangeCodes)
{
    // Several rows sit on both sides of an edge: 21 admits June but not July, 22 July but not
    // June.
    const struct
    {
        quint16 kod;
        quint8 mesic;
        bool vRozsahu;
    } pripady[] = {{0, 7, true},    {5, 5, true},   {5, 3, false},  {20, 12, true},  {21, 7, false},
                   {21, 6, true},   {22, 7, true},  {22, 6, false}, {26, 5, true},   {26, 7, false},
                   {25, 3, true},   {28, 10, true}, {23, 1, false}, {24, 12, false}, {13, 1, false},
                   {19, 12, false}, {29, 12, false}};
    for (const auto& c : pripady) {
        // The month is a quint8, which would print as a character without the cast.
        SCOPED_TRACE(testing::Message() << c.kod << " " << int(c.mesic));
        EXPECT_EQ(IsMesicVRozsahu(c.kod, c.mesic), c.vRozsahu);
    }
}

// Dates keep the earliest date that a relation has; reals add as reals; whole numbers add.
TEST(HodnotaNavesti, SumOverRelations)
{
    const auto datumy = [](std::initializer_list<CAoHodnotaNavesti> hodnoty) {
        CAoSoucetPomeru s(9);
        for (const CAoHodnotaNavesti& h : hodnoty)
            s.Pridej(h);
        return s.GetHodnota().ToDatum();
    };
    // This is the valid date 0, which would win as the earliest if it were not skipped. It remains
    // the result only when no real date was added.
    const CAoHodnotaNavesti bez(COleDateTime{});
    EXPECT_EQ(datumy({InitDatum(2009, 3, 10), bez, InitDatum(2009, 2, 5)}), InitDatum(2009, 2, 5));
    EXPECT_EQ(datumy({InitDatum(2009, 3, 10), bez}), InitDatum(2009, 3, 10));
    EXPECT_EQ(datumy({bez, CAoHodnotaNavesti()}), COleDateTime());

    CAoSoucetPomeru realne(11);
    realne.Pridej(1.5);
    realne.Pridej(2.25);
    EXPECT_TRUE(realne.GetHodnota() == CAoHodnotaNavesti(3.75));

    CAoSoucetPomeru cela(3);
    cela.Pridej(qint32(1000));
    cela.Pridej(CAoHodnotaNavesti());
    cela.Pridej(qint16(-500));
    EXPECT_TRUE(cela.GetHodnota() == CAoHodnotaNavesti(qint32(500)));
}
