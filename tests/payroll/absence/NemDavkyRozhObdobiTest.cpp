#include "payroll/absence/NemDavkyRozhObdobi.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// A relation with its bases and excluded days by period key.
class RozhObdFalesnyPomer : public NemDavkyRozhPomer
{
public:
    COleDateTime zacatek = InitDatumNull();
    bool druh7 = false;
    std::map<quint16, qint32> vydelky;
    std::map<quint16, qint32> vylouceno;
    const NemDavkyRozhPomer* predchudce = nullptr;
    qint32 vydelekJinak = 0; // the base of every month not in `vydelky`

    COleDateTime GetZacatek() const override { return zacatek; }
    bool IsDruh7() const override { return druh7; }
    qint32 GetVydelek(const CAoObdobi& m) const override
    {
        const auto it = vydelky.find(GetObdobiKod(m));
        return it != vydelky.end() ? it->second : vydelekJinak;
    }
    qint32 GetVyloucDny(const CAoObdobi& m) const override
    {
        const auto it = vylouceno.find(GetObdobiKod(m));
        return it != vylouceno.end() ? it->second : 0;
    }
    COleDateTime GetZacatekVObdobi(const CAoObdobi& m) const override
    {
        if (zacatek.GetYear() == m.GetRok() && zacatek.GetMonth() == m.GetMesic())
            return zacatek;
        if (zacatek.GetYear() * 12 + zacatek.GetMonth() < m.GetRok() * 12 + m.GetMesic())
            return InitDatum(m.GetRok(), m.GetMesic(), 1);
        return InitDatumNull();
    }
    const NemDavkyRozhPomer* GetPredchudce(const CAoObdobi&) const override { return predchudce; }
};

COleDateTime rozhObdDen(int d, int m, int r)
{
    return InitDatum(quint16(r), quint16(m), quint16(d));
}

} // namespace

TEST(NemDavkyRozhObdobiTest, RelationBegunInTheDecisiveMonthHasThatMonthAlone)
{
    RozhObdFalesnyPomer c;
    c.zacatek = rozhObdDen(1, 3, 2010);
    const NemDavkyRozhObdobi r = SpoctiRozhodneObdobiNemoc(c, CAoObdobi(3, 2010), true);
    ASSERT_EQ(r.mesice.size(), 1u);
    const CAoRozhObdMes& brezen = r.mesice.at(1003);
    EXPECT_EQ(brezen.vydelek, 0);
    EXPECT_EQ(brezen.dny, 31);
    EXPECT_TRUE(IsDatumEqual(r.od, rozhObdDen(1, 3, 2010)));
    EXPECT_TRUE(IsDatumEqual(r.doDne, rozhObdDen(31, 3, 2010)));
}

TEST(NemDavkyRozhObdobiTest, TwelveMonthsWithoutBaseGiveAWholeEarlierYear)
{
    RozhObdFalesnyPomer c;
    c.zacatek = rozhObdDen(1, 1, 2005);
    for (int m = 1; m <= 12; ++m)
        c.vydelky[MakeObdobiKod(quint8(m), 2006)] = 1000;
    const NemDavkyRozhObdobi r = SpoctiRozhodneObdobiNemoc(c, CAoObdobi(6, 2008), false);
    ASSERT_EQ(r.mesice.size(), 1u);
    const CAoRozhObdMes& rok = r.mesice.at(600);
    EXPECT_EQ(rok.vydelek, 12000);
    EXPECT_EQ(rok.dny, 365);
    EXPECT_TRUE(IsDatumEqual(r.od, rozhObdDen(1, 1, 2006)));
    EXPECT_TRUE(IsDatumEqual(r.doDne, rozhObdDen(31, 5, 2008)));
}

TEST(NemDavkyRozhObdobiTest, RulesFrom2009NeverReachBeforeJanuary2009)
{
    RozhObdFalesnyPomer c;
    c.zacatek = rozhObdDen(1, 1, 2005);
    c.vylouceno[902] = 30; // more than the month has: no days, not below 0
    const NemDavkyRozhObdobi r = SpoctiRozhodneObdobiNemoc(c, CAoObdobi(3, 2009), true);
    ASSERT_EQ(r.mesice.size(), 2u);
    EXPECT_EQ(r.mesice.begin()->first, 901);
    EXPECT_EQ(r.mesice.at(902).dny, 0);
    EXPECT_EQ(r.mesice.at(901).dny, 31);
    EXPECT_TRUE(IsDatumEqual(r.od, rozhObdDen(1, 1, 2009)));
    EXPECT_TRUE(IsDatumEqual(r.doDne, rozhObdDen(28, 2, 2009)));

    // The decisive month January 2009 stays the period itself.
    const NemDavkyRozhObdobi leden = SpoctiRozhodneObdobiNemoc(c, CAoObdobi(1, 2009), true);
    ASSERT_EQ(leden.mesice.size(), 1u);
    EXPECT_EQ(leden.mesice.begin()->first, 901);
}

TEST(NemDavkyRozhObdobiTest, ContinuedRelationAddsIntoTheMonthOfTheChange)
{
    RozhObdFalesnyPomer p;
    p.zacatek = rozhObdDen(1, 6, 2008);
    p.vydelekJinak = 8000;
    p.vylouceno[1001] = 3;
    RozhObdFalesnyPomer c;
    c.zacatek = rozhObdDen(15, 1, 2010);
    c.predchudce = &p;
    c.vydelky = {{1002, 20000}, {1001, 10000}};
    c.vylouceno[1001] = 14;

    const NemDavkyRozhObdobi r = SpoctiRozhodneObdobiNemoc(c, CAoObdobi(3, 2010), true);
    ASSERT_EQ(r.mesice.size(), 12u);
    const CAoRozhObdMes& leden = r.mesice.at(1001);
    EXPECT_EQ(leden.vydelek, 18000);
    EXPECT_EQ(leden.vylouceno1, 17);
    EXPECT_EQ(leden.dny, 14);
    EXPECT_EQ(r.mesice.begin()->first, 903);
    EXPECT_EQ(r.celkem.vydelek, 20000 + 18000 + 10 * 8000);
    EXPECT_TRUE(IsDatumEqual(r.od, rozhObdDen(1, 3, 2009)));
    EXPECT_TRUE(IsDatumEqual(r.doDne, rozhObdDen(28, 2, 2010)));
    // The employment began with the relation continued.
    EXPECT_TRUE(IsDatumEqual(r.zacatekZamestnani, rozhObdDen(1, 6, 2008)));
    // A relation of 2008 is not followed back, nor is one of kind 7.
    c.zacatek = rozhObdDen(15, 1, 2008);
    EXPECT_TRUE(
        IsDatumEqual(SpoctiRozhodneObdobiNemoc(c, CAoObdobi(3, 2008), false).zacatekZamestnani,
                     rozhObdDen(15, 1, 2008)));
}

TEST(NemDavkyRozhObdobiTest, KindSevenTakesTheFirstMonthWithABase)
{
    RozhObdFalesnyPomer c;
    c.zacatek = rozhObdDen(1, 1, 2005);
    c.druh7 = true;
    c.vydelekJinak = 5000;
    const NemDavkyRozhObdobi r = SpoctiRozhodneObdobiNemoc(c, CAoObdobi(3, 2010), false);
    ASSERT_EQ(r.mesice.size(), 1u);
    EXPECT_EQ(r.mesice.at(1002).vydelek, 5000);
    EXPECT_EQ(r.celkem.vydelek, 5000);
    EXPECT_TRUE(IsDatumEqual(r.od, rozhObdDen(1, 2, 2010)));
    EXPECT_TRUE(IsDatumEqual(r.doDne, rozhObdDen(28, 2, 2010)));
}

TEST(NemDavkyRozhObdobiTest, RelationWithoutStartHasNoMonths)
{
    // Nothing bounds the walk back for a relation without a start date: it is not walked.
    RozhObdFalesnyPomer c;
    const NemDavkyRozhObdobi r = SpoctiRozhodneObdobiNemoc(c, CAoObdobi(3, 2008), false);
    EXPECT_TRUE(r.mesice.empty());
    EXPECT_TRUE(IsDatumEqual(r.od, rozhObdDen(1, 3, 2008)));
    EXPECT_TRUE(IsDatumEqual(r.doDne, rozhObdDen(31, 3, 2008)));
}

TEST(NemDavkyRozhObdobiTest, InsuranceBegunInTheMonthOfTheEventEndsThePeriodOnTheDayBefore)
{
    // Act 187/2006, section 18: with no calendar month between the start of the insurance and
    // the month of the event, the period runs from the start to the day before the event;
    // otherwise it ends with the month before the event's month.
    struct Pripad
    {
        const char* nazev;
        COleDateTime nastup;
        COleDateTime udalost;
        COleDateTime od;
        COleDateTime doDne;
        size_t mesicu;
        qint32 celkem;
    };
    const Pripad pripady[] = {
        {"hired on the 1st, sick on the 4th", rozhObdDen(1, 1, 2010), rozhObdDen(4, 1, 2010),
         rozhObdDen(1, 1, 2010), rozhObdDen(3, 1, 2010), 1, 20000},
        {"hired mid-month, sick in that month", rozhObdDen(15, 1, 2010), rozhObdDen(20, 1, 2010),
         rozhObdDen(15, 1, 2010), rozhObdDen(19, 1, 2010), 1, 20000},
        // January lies before the event month: the period is January's part of the insurance.
        {"hired mid-month, sick in the second month", rozhObdDen(15, 1, 2010),
         rozhObdDen(10, 2, 2010), rozhObdDen(15, 1, 2010), rozhObdDen(31, 1, 2010), 1, 20000},
        // Twelve whole months before March 2010: 1.3.2009 to 28.2.2010, 12 x 20 000.
        {"a whole year before", rozhObdDen(1, 1, 2009), rozhObdDen(10, 3, 2010),
         rozhObdDen(1, 3, 2009), rozhObdDen(28, 2, 2010), 12, 240000},
        // Sick on the first day of the insurance: no day lies before the event, the month
        // stays as it was.
        {"sick on the first day", rozhObdDen(1, 1, 2010), rozhObdDen(1, 1, 2010),
         rozhObdDen(1, 1, 2010), rozhObdDen(31, 1, 2010), 1, 20000},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        RozhObdFalesnyPomer c;
        c.zacatek = p.nastup;
        c.vydelekJinak = 20000;
        const NemDavkyRozhObdobi r = SpoctiRozhodneObdobiNemoc(
            c, CAoObdobi::InitFromDatum(p.udalost), true, SubtractDny(p.udalost, 1));
        EXPECT_EQ(r.mesice.size(), p.mesicu);
        EXPECT_EQ(r.celkem.vydelek, p.celkem);
        EXPECT_EQ(FormatDatum(r.od), FormatDatum(p.od));
        EXPECT_EQ(FormatDatum(r.doDne), FormatDatum(p.doDne));
    }
}
