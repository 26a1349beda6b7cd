#include "common/CAoVetnaPolozka.h"

#include "common/CBoVector.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The layout's order numbers, in vector order, as "label:number".
QString cisla(const CBoVector<CAoVetnaPolozka>& v)
{
    QStringList text;
    for (const CAoVetnaPolozka& p : v)
        text << QStringLiteral("%1:%2").arg(p.m_lNavesti).arg(p.poradi);
    return text.join(u' ');
}

CAoVetnaPolozka polozka(qint32 navesti, quint8 poradi)
{
    return CAoVetnaPolozka(0, 7, 2, poradi, navesti, 0, 0, 0, 0, {}, {}, 3);
}

} // namespace

TEST(CAoVetnaPolozkaTest, InsertingByOrderNumberKeepsTheNumberingWithoutGaps)
{
    const struct
    {
        quint8 poradi;
        const char* ocekavane;
    } pripady[] = {
        // First: the new field is 1, the others 2, 3, 4.
        {1, "99:1 11:2 12:3 13:4"},
        // In the middle.
        {2, "11:1 99:2 12:3 13:4"},
        // One above the last: last place, nothing renumbered.
        {4, "11:1 12:2 13:3 99:4"},
        // 0 (the form never gives it) goes first and numbers every other one up.
        {0, "99:0 11:2 12:3 13:4"},
    };
    for (const auto& p : pripady) {
        CBoVector<CAoVetnaPolozka> v;
        for (quint8 i = 1; i <= 3; ++i)
            v.Add(polozka(10 + i, i));
        v.InsertByPoradi(polozka(99, p.poradi));
        EXPECT_EQ(cisla(v), QString::fromUtf8(p.ocekavane)) << int(p.poradi);
    }
}

TEST(CAoVetnaPolozkaTest, TheFlagWordIsBuiltAndReadByItsParts)
{
    CAoVetnaPolozka p;
    EXPECT_EQ(p.SetInfo(false, false, 0, 0, false, false), 0);
    // CR LF 0x001, quotes 0x100, column alignment 3 << 2 = 0x00C, export alignment 6 << 4 =
    // 0x060: 0x16D.
    EXPECT_EQ(p.SetInfo(true, false, 3, 6, false, true), 0x16D);
    EXPECT_EQ(p.m_wPriznaky, 0x16D);
    EXPECT_EQ(p.IsCrLf(), 1);
    EXPECT_EQ(p.IsPevnaDelka(), 0);
    EXPECT_EQ(p.GetZarovnaniSloupce(), 3);
    EXPECT_EQ(p.GetZarovnaniExportu(), 6);
    EXPECT_EQ(p.IsBezOddelovace(), 0);
    EXPECT_EQ(p.IsUvozovky(), 1);
    // Fixed length 0x002 and no separator 0x080, alignments 1 and 2: 0x0A6.
    EXPECT_EQ(p.SetInfo(false, true, 1, 2, true, false), 0x0A6);
    EXPECT_EQ(p.IsPevnaDelka(), 1);
    EXPECT_EQ(p.IsBezOddelovace(), 1);
    EXPECT_EQ(p.GetZarovnaniSloupce(), 1);
    EXPECT_EQ(p.GetZarovnaniExportu(), 2);
}

TEST(CAoVetnaPolozkaTest, EditingKeepsTheRowAndTheMediumAndTheTextsCompareExactly)
{
    CAoVetnaPolozka p(15, 7, 2, 1, 213, 0, 10, 20, 3, QStringLiteral("VS"),
                      QStringLiteral("Označení"), 3);
    CAoVetnaPolozka q = p;
    q.SetHodnoty(2, 1, 0x001, 4, 8, 0, QStringLiteral("HDR"), QStringLiteral("Hlava"));
    EXPECT_EQ(q.m_lDetailId, 15);
    EXPECT_EQ(q.m_lMediumId, 7);
    EXPECT_EQ(q.m_bSkupina, 2);
    EXPECT_EQ(q.m_lDruhMedia, 3);
    EXPECT_EQ(q.poradi, 2);
    EXPECT_EQ(q.m_sText, QStringLiteral("HDR"));
    q.Set(9, 3, 1, 93, 0, 0, 0, 0, {}, {}, 1);
    EXPECT_EQ(q.m_lDetailId, 15);
    EXPECT_EQ(q.m_lMediumId, 9);
    EXPECT_EQ(q.m_bSkupina, 3);
    EXPECT_EQ(q.m_lDruhMedia, 1);

    CAoVetnaPolozka r = p;
    EXPECT_TRUE(r == p);
    r.m_sNadpis = QStringLiteral("označení");
    EXPECT_FALSE(r == p);
}
