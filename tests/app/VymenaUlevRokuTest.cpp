// The relief months of this employer's yearly record (records 7 and 8) in an exchange file: the
// reliefs of the processed year follow the months of the declaration as soon as they are stored,
// as they do when the clerk ticks them on the declaration page.

#include "TriPracovniciFixture.h"
#include "common/CAoDanRok.h"

class VymenaUlevRokuTest : public TriPracovniciTest
{
protected:
    // Adam's items of this employer's record of 2010, read after opening him afresh
    // (kind:months).
    QStringList polozky2010()
    {
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        QStringList vysledek;
        EXPECT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        if (const CAoDanRok* r = stroj().GetDanRokPlatce(2010, CAoDanRok::kPlatceZamestnavatel))
            for (const CAoProhlaseniPolozka& p : r->polozky)
                if (p.kod == 1 || p.kod == 3)
                    vysledek << QStringLiteral("%1:%2").arg(p.kod).arg(p.obdobi);
        stroj().ClosePracovnik();
        return vysledek;
    }
};

// Processed January 2010. The declaration signed January to June ("222222000000": 2 in each of
// the first six months, 0xAAA = 2730) and the invalidity relief of kind 3 in every month
// ("111111111111", 0x555555): the relief keeps January to June only (0x555 = 1365); the months
// from July on lie after the processed month, so they are cleared without the past-month mark.
// Record 8 then adds the relief in January (its month of the period in use) to a year whose
// declaration stays: nothing outside the signed months comes back.
TEST_F(VymenaUlevRokuTest, ReliefsOfTheProcessedYearFollowTheSignedMonths)
{
    const QString rok = QStringLiteral(
        "@7||101|2010|111111111111|222222000000|111111111111|000000000000|000000000000|0|0|0|0|"
        "0|0|0|0|0|");
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(m_folder.file("ulevy.txt"), {rok}));
    ASSERT_TRUE(importovatBezPrepoctu(m_folder.file("ulevy.txt"), false));
    EXPECT_EQ(polozky2010(), (QStringList{QStringLiteral("1:2730"), QStringLiteral("3:1365")}));
    EXPECT_EQ(importLog("ulevy.log"), QStringList{QStringLiteral(">>>OK:      \t") + rok});
}
