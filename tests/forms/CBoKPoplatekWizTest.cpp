// The fee scale row controller over an in-memory scale, as the collecting-medium form holds it.

#include "forms/CBoKPoplatekWiz.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Sazebnik = CBoKPoplatekWiz::Sazebnik;

CAoPoplatek poplatekRadek(qint32 castkaDo, qint32 sazba, qint32 castkaDalsi, qint32 od)
{
    return CAoPoplatek(castkaDo, 7, sazba, castkaDalsi, InitDatumFromInt(od), InitDatumNull());
}

std::vector<qint32> poplatekCastky(const Sazebnik& sazebnik)
{
    std::vector<qint32> castky;
    for (const CAoPoplatek& p : sazebnik)
        castky.push_back(p.castka_do);
    return castky;
}

// A scale of 1 January 2010: up to 100 Kč, up to 500 Kč, and 2 Kč for every further 1000 Kč.
class PoplatekWizTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sazebnik.Insert(poplatekRadek(100, 150, 0, 20100101));
        sazebnik.Insert(poplatekRadek(500, 300, 0, 20100101));
        sazebnik.Insert(poplatekRadek(0, 200, 1000, 20100101));
    }

    Sazebnik sazebnik;
    CBoKPoplatekWiz wiz{nullptr, 0, {}};
};

TEST(PoplatekSazebnik, RowsAreOrderedByAmountWithTheOpenBandLast)
{
    Sazebnik sazebnik;
    sazebnik.Insert(poplatekRadek(500, 1, 0, 20100101));
    sazebnik.Insert(poplatekRadek(-1, 2, 0, 20100101));
    sazebnik.Insert(poplatekRadek(100, 3, 0, 20100101));
    EXPECT_EQ(poplatekCastky(sazebnik), (std::vector<qint32>{100, 500, -1}));
    EXPECT_EQ(sazebnik.GetKlicu(), 3u);

    // The same amount of the same start is the row already there: its position comes back.
    const auto pozice = sazebnik.Insert(poplatekRadek(500, 99, 0, 20100101));
    EXPECT_EQ(pozice->sazba, 1);
    EXPECT_EQ(sazebnik.GetCount(), 3u);
    // Of another start it is a row of its own, next to it.
    sazebnik.Insert(poplatekRadek(500, 4, 0, 20110101));
    EXPECT_EQ(poplatekCastky(sazebnik), (std::vector<qint32>{100, 500, 500, -1}));
}

TEST_F(PoplatekWizTest, ANewRowIsCheckedInTheOrderOfItsMessages)
{
    wiz.InitNew(20100101, &sazebnik, 7);
    EXPECT_EQ(wiz.m_existujeDalsi, 1);
    EXPECT_EQ(wiz.m_druh, CBoKPoplatekWiz::kDruhDo);

    // A second further-amount row wins over the missing amount and fee.
    wiz.m_druh = CBoKPoplatekWiz::kDruhDalsi;
    EXPECT_EQ(wiz.Validate(0), CBoKPoplatekWiz::kChybaDalsiExistuje);
    wiz.m_druh = CBoKPoplatekWiz::kDruhDo;
    EXPECT_EQ(wiz.Validate(0), CBoKPoplatekWiz::kChybaCastka);
    wiz.m_castka = 500;
    EXPECT_EQ(wiz.Validate(0), CBoKPoplatekWiz::kChybaSazba);
    wiz.m_sazba = 4.5;
    EXPECT_EQ(wiz.Validate(0), CBoKPoplatekWiz::kChybaCastkaExistuje);
    wiz.m_castka = 200;
    EXPECT_EQ(wiz.Validate(0), 0);

    wiz.SetReadOnly(true);
    wiz.m_castka = 0;
    EXPECT_EQ(wiz.Validate(0), 0);
}

TEST_F(PoplatekWizTest, AnotherValidityStartTakesItsOwnFurtherAmountRow)
{
    wiz.InitNew(20110101, &sazebnik, 7);
    EXPECT_EQ(wiz.m_existujeDalsi, 0);
    wiz.m_druh = CBoKPoplatekWiz::kDruhDalsi;
    wiz.m_castka = 2000;
    // 0,125 Kč is 12.5 hundredths, rounded half away from zero to 13.
    wiz.m_sazba = 0.125;
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);

    ASSERT_EQ(sazebnik.GetCount(), 4u);
    // castka_do 0 sorts in front of the bands 100 and 500; the 2010 further row is first.
    auto it = sazebnik.begin();
    ++it;
    EXPECT_EQ(it->castka_do, 0);
    EXPECT_EQ(it->castka_dalsi, 2000);
    EXPECT_EQ(it->sazba, 13);
    EXPECT_EQ(it->smedium_id, 7);
    EXPECT_EQ(FormatDatum(it->platnost_od), FormatDatum(InitDatum(2011, 1, 1)));
    EXPECT_EQ(it->platnost_do.GetStatus(), COleDateTime::null);
}

TEST_F(PoplatekWizTest, AStoredRowIsChangedInPlace)
{
    CAoPoplatek& dalsi = *sazebnik.begin();
    ASSERT_EQ(dalsi.castka_dalsi, 1000);
    wiz.InitFromRadek(&dalsi);
    EXPECT_FALSE(wiz.IsNovy());
    EXPECT_EQ(wiz.m_druh, CBoKPoplatekWiz::kDruhDalsi);
    EXPECT_EQ(wiz.m_castka, 1000);
    EXPECT_DOUBLE_EQ(wiz.m_sazba, 2.0);
    // Its own further-amount row does not stand against it.
    EXPECT_EQ(wiz.Validate(0), 0);

    wiz.m_castka = 1500;
    wiz.m_sazba = 2.505; // 250.5 hundredths → 251
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(sazebnik.GetCount(), 3u);
    EXPECT_EQ(dalsi.castka_do, 0);
    EXPECT_EQ(dalsi.castka_dalsi, 1500);
    EXPECT_EQ(dalsi.sazba, 251);

    // A band changed into a further-amount row moves its amount to castka_dalsi.
    CAoPoplatek& pasmo = *std::next(sazebnik.begin());
    CBoKPoplatekWiz zmena(nullptr, 0, {});
    zmena.InitFromRadek(&pasmo);
    EXPECT_EQ(zmena.m_castka, 100);
    zmena.m_druh = CBoKPoplatekWiz::kDruhDalsi;
    ASSERT_EQ(zmena.Save(0), 0);
    EXPECT_EQ(pasmo.castka_do, 0);
    EXPECT_EQ(pasmo.castka_dalsi, 100);
}

} // namespace
