#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>
#include <list>
#include <map>

namespace {

struct SlevyUdaje
{
    qint32 prvni = 0;
    qint32 druhy = 0;
    qint32 treti = 0;
};

// An employee month with relations that run all of 2009 (each may be given other dates), the
// relations on its social participation list and the discount figures of each relation month.
class CBoPracMesSlevyTest : public ::testing::Test
{
protected:
    void mesic(quint8 m, quint16 r, const CAoObdobi& aktualni)
    {
        m_mesic = CBoPracMes(CAoObdobi(m, r));
        m_kontext.aktualni = aktualni;
        m_kontext.udaje = [this](const CBoPomerMes& pm, const CAoObdobi&, qint32& a, qint32& b,
                                 qint32& c) {
            const SlevyUdaje u = m_udaje[pm.GetCisloPomeru()];
            a = u.prvni;
            b = u.druhy;
            c = u.treti;
        };
    }

    CAoPracPomerS& pomer(SlevyUdaje udaje)
    {
        CAoPracPomerS& p = m_pomery.emplace_back(quint16(m_pomery.size() + 1));
        p.praczac = InitDatum(2008, 1, 1);
        m_udaje[p.cislo_pp] = udaje;
        return p;
    }

    void pripravit()
    {
        for (CAoPracPomerS& p : m_pomery) {
            m_mesic.AddPomerMes(&p);
            CBoUcastPomeru ucast;
            ucast.info.cisloPp = p.cislo_pp;
            ucast.pomerMes = m_mesic.FindPomer(p.cislo_pp);
            m_mesic.m_ucastSoc.push_back(ucast);
        }
    }

    const CBoMzdaS* polozka(quint16 kod, quint8 odkud = 0) const
    {
        for (const CBoMzdaS& p : m_mesic.m_dane) {
            if (p.kod == kod && p.odkud == odkud)
                return &p;
        }
        return nullptr;
    }

    const CBoMzdaS* polozkaPomeru(quint16 cislo, quint16 kod) const
    {
        const CBoPomerMes* pm = m_mesic.FindPomer(cislo);
        for (const CBoMzdaS& p : pm->m_vysledky) {
            if (p.kod == kod && p.odkud == 0)
                return &p;
        }
        return nullptr;
    }

    void spocitat() { m_mesic.ComputeSlevyPojistne(0, m_kontext); }

    std::list<CAoPracPomerS> m_pomery;
    std::map<quint16, SlevyUdaje> m_udaje;
    CBoPracMes m_mesic;
    CBoPracMes::SlevaKontext m_kontext;
};

} // namespace

// September 2009: first sum 10 000, second 2 000 -> unused limit 17 100, candidates
// ceil(564,3) = 565 and ceil(500) = 500; the discount is 500 Kč.
TEST_F(CBoPracMesSlevyTest, DiscountOfSeptember2009WorkedByHand)
{
    mesic(9, 2009, CAoObdobi(9, 2009));
    pomer({10000, 2000, 700});
    pripravit();
    spocitat();
    const CBoMzdaS* sleva = polozka(3100);
    ASSERT_NE(sleva, nullptr);
    EXPECT_EQ(sleva->pocjed, -50000);
    EXPECT_EQ(sleva->cislo_stred, 10000);
    EXPECT_EQ(sleva->cislo_zakazka, 700u);
    EXPECT_EQ(sleva->pocdal, 17100);
    EXPECT_EQ(sleva->sazba, 0);
    EXPECT_EQ(sleva->cislo, 1);
    const CBoMzdaS* pomeru = polozkaPomeru(1, 3100);
    ASSERT_NE(pomeru, nullptr);
    EXPECT_EQ(pomeru->pocjed, -50000);
    EXPECT_EQ(pomeru->pocdal, 17100);
    EXPECT_EQ(pomeru->cislo_stred, 10000);

    // Computing again gives the same single item.
    spocitat();
    EXPECT_EQ(m_mesic.m_dane.size(), 1u);
    EXPECT_EQ(polozka(3100)->pocjed, -50000);
}

// The discount by the limit when it is the smaller: first 25 000, second 20 000 -> U = 2 100,
// ceil(69,3) = 70 against 5 000.
TEST_F(CBoPracMesSlevyTest, AmountTable)
{
    struct Pripad
    {
        qint64 prvni, druhy;
        bool narok;
        qint64 nevycerpano, sleva;
    } const pripady[] = {
        {10000, 2000, true, 17100, 50000}, {25000, 20000, true, 2100, 7000},
        {27100, 2000, false, 0, 0},        {30000, 2000, false, 0, 0},
        {0, 2000, false, 27100, 0},        {10000, -500, true, 17100, 0},
    };
    mesic(9, 2009, CAoObdobi(9, 2009));
    for (const Pripad& p : pripady) {
        CBoPracMes::SlevaMapa mapa;
        mapa[1].prvni = qint32(p.prvni);
        mapa[1].druhy = qint32(p.druhy);
        qint64 a = 0, b = 0, c = 0, u = 0, s = 0;
        EXPECT_EQ(m_mesic.ComputeSlevaCastka(mapa, a, b, c, u, s), p.narok) << p.prvni;
        EXPECT_EQ(u, p.nevycerpano) << p.prvni;
        EXPECT_EQ(s, p.sleva) << p.prvni;
    }
    // Outside 2009 the limit is 0: no discount.
    mesic(9, 2010, CAoObdobi(9, 2010));
    CBoPracMes::SlevaMapa mapa;
    mapa[1].prvni = 10000;
    mapa[1].druhy = 2000;
    qint64 a = 0, b = 0, c = 0, u = 0, s = 0;
    EXPECT_FALSE(m_mesic.ComputeSlevaCastka(mapa, a, b, c, u, s));
}

// Three equal relations share U = 24 100 and 775 Kč: 8 033 and 258 Kč each, the rounding
// remainder (1 and 1 Kč) to the first.
TEST_F(CBoPracMesSlevyTest, SharesOfThreeRelations)
{
    mesic(10, 2009, CAoObdobi(10, 2009));
    pomer({1000, 1000, 0});
    pomer({1000, 1000, 0});
    pomer({1000, 1100, 0});
    pripravit();
    spocitat();
    EXPECT_EQ(polozka(3100)->pocjed, -77500);
    EXPECT_EQ(polozka(3100)->pocdal, 24100);
    EXPECT_EQ(polozkaPomeru(1, 3100)->pocdal, 8034);
    EXPECT_EQ(polozkaPomeru(1, 3100)->pocjed, -25900);
    for (quint16 c : {2, 3}) {
        EXPECT_EQ(polozkaPomeru(c, 3100)->pocdal, 8033);
        EXPECT_EQ(polozkaPomeru(c, 3100)->pocjed, -25800);
    }
}

TEST_F(CBoPracMesSlevyTest, NoItemWithoutEntitlement)
{
    struct Pripad
    {
        const char* popis;
        quint16 priznaky;
        quint16 typ;
        bool bezSlevy;
        COleDateTime konec;
        bool sleva;
        COleDateTime zacatek = InitDatum(2008, 1, 1);
    } const pripady[] = {
        {"plain", 0, 0, false, InitDatumNull(), true},
        {"not claimed", 0x0100, 0, false, InitDatumNull(), false},
        {"no sickness insurance", 0x0020, 0, false, InitDatumNull(), false},
        {"small scale", 0, 1, false, InitDatumNull(), false},
        {"small scale, claimed", 0x0200, 1, false, InitDatumNull(), true},
        {"no right: notice", 0x0400, 0, false, InitDatumNull(), false},
        {"firm claims none", 0, 0, true, InitDatumNull(), false},
        {"ends in the month", 0, 0, false, InitDatum(2009, 9, 20), false},
        // Begun on the month's first day or ended on its last, the relation covers the whole
        // month all the same.
        {"begins on the 1st", 0, 0, false, InitDatumNull(), true, InitDatum(2009, 9, 1)},
        {"ends on the 30th", 0, 0, false, InitDatum(2009, 9, 30), true},
        {"begins on the 2nd", 0, 0, false, InitDatumNull(), false, InitDatum(2009, 9, 2)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        m_pomery.clear();
        mesic(9, 2009, CAoObdobi(9, 2009));
        CAoPracPomerS& r = pomer({10000, 2000, 0});
        r.zapoc_mesice = p.priznaky;
        r.zapoc_mucast = p.typ;
        r.prackon = p.konec;
        r.praczac = p.zacatek;
        m_kontext.bezSlevy = p.bezSlevy;
        pripravit();
        EXPECT_EQ(m_mesic.IsNarokSlevaZaklad(r, CAoObdobi(9, 2009)),
                  p.priznaky != 0x0100 && p.priznaky != 0x0020 && (p.typ == 0 || p.priznaky));
        spocitat();
        EXPECT_EQ(polozka(3100) != nullptr, p.sleva);
    }
}

// A month that is not past loses its own 3100 and 3105; outside the discount period nothing
// new is made.
TEST_F(CBoPracMesSlevyTest, July2010RemovesItemsAndMakesNone)
{
    mesic(7, 2010, CAoObdobi(7, 2010));
    pomer({10000, 2000, 0});
    pripravit();
    m_mesic.InsertPolozka(CBoMzdaS(0, 0, -50000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3100, 1));
    m_mesic.InsertPolozka(CBoMzdaS(0, 0, -10000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3105, 1));
    m_mesic.InsertPolozka(CBoMzdaS(0, 0, -10000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 4, 3100, 1));
    m_mesic.AddMzdaPomer(1, CBoMzdaS(0, 0, -5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3100, 1));
    spocitat();
    EXPECT_EQ(polozka(3100), nullptr);
    EXPECT_EQ(polozka(3105), nullptr);
    EXPECT_NE(polozka(3100, 4), nullptr);
    EXPECT_EQ(polozkaPomeru(1, 3100), nullptr);

    // With the pay-run flag nothing is touched.
    m_mesic.InsertPolozka(CBoMzdaS(0, 0, -50000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3100, 1));
    m_mesic.ComputeSlevyPojistne(1, m_kontext);
    EXPECT_NE(polozka(3100), nullptr);
}

// A past month keeps its stored values; a new figure goes to the differences.
TEST_F(CBoPracMesSlevyTest, PastMonthRecordsDifferences)
{
    mesic(9, 2009, CAoObdobi(9, 2009));
    pomer({10000, 2000, 0});
    pripravit();
    spocitat();
    // Computed again in November with unchanged figures: zero differences.
    m_kontext.aktualni = CAoObdobi(11, 2009);
    spocitat();
    const CBoMzdaS* sleva = polozka(3100);
    ASSERT_NE(sleva, nullptr);
    EXPECT_EQ(sleva->pocjed, -50000);
    EXPECT_EQ(sleva->sazba, 0);
    EXPECT_EQ(sleva->cislo_zdroj, 0u);

    // The first figure rises to 20 000: U = 7 100, ceil(234,3) = 235 Kč.
    m_udaje[1].prvni = 20000;
    spocitat();
    sleva = polozka(3100);
    EXPECT_EQ(sleva->pocjed, -50000);
    EXPECT_EQ(sleva->cislo_stred, 10000);
    EXPECT_EQ(sleva->sazba, -23500 + 50000);
    EXPECT_EQ(sleva->cislo_zdroj, 10000u);
    EXPECT_EQ(sleva->pocdal, 7100);
    const CBoMzdaS* pomeru = polozkaPomeru(1, 3100);
    EXPECT_EQ(pomeru->pocjed, -50000);
    EXPECT_EQ(pomeru->sazba, 26500);
}

// Corrections: items of the code carried from other months with a positive difference make a
// correction item of the current month, except in August 2009.
TEST_F(CBoPracMesSlevyTest, CorrectionsOfEarlierMonths)
{
    for (quint8 m : {8, 10}) {
        SCOPED_TRACE(int(m));
        m_pomery.clear();
        mesic(m, 2009, CAoObdobi(m, 2009));
        pomer({0, 0, 0});
        pripravit();
        CBoMzdaS oprava(0, 26500, -50000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 3100, 1);
        m_mesic.InsertPolozka(oprava);
        m_mesic.AddMzdaPomer(1, oprava);
        spocitat();
        const CBoMzdaS* k = polozka(3101);
        if (m == 8) {
            EXPECT_EQ(k, nullptr);
            continue;
        }
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->pocjed, 0);
        EXPECT_EQ(k->sazba, 26500);
        ASSERT_NE(polozkaPomeru(1, 3101), nullptr);
        EXPECT_EQ(polozkaPomeru(1, 3101)->sazba, 26500);
    }
}

// The extraordinary discount: March 2009 computed while August 2009 is processed gets its
// 3105 afresh; August sums the 3105 items carried from the months before.
TEST_F(CBoPracMesSlevyTest, ExtraordinaryDiscountClaimedInAugust)
{
    mesic(3, 2009, CAoObdobi(8, 2009));
    pomer({10000, 2000, 0});
    pripravit();
    spocitat();
    ASSERT_NE(polozka(3105), nullptr);
    EXPECT_EQ(polozka(3105)->pocjed, -50000);
    EXPECT_EQ(polozka(3100), nullptr);
    EXPECT_EQ(polozkaPomeru(1, 3105)->pocjed, -50000);

    // A relation that ended before 31 August 2009 has no extraordinary discount.
    m_mesic.m_dane.clear();
    m_mesic.m_pomery.front().m_vysledky.clear();
    m_pomery.front().prackon = InitDatum(2009, 6, 30);
    spocitat();
    EXPECT_EQ(polozka(3105), nullptr);

    m_pomery.clear();
    mesic(8, 2009, CAoObdobi(8, 2009));
    pomer({0, 0, 0});
    pripravit();
    m_mesic.InsertPolozka(CBoMzdaS(0, 0, -50000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3105, 1));
    m_mesic.InsertPolozka(CBoMzdaS(0, 0, -30000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 3105, 1));
    m_mesic.AddMzdaPomer(1, CBoMzdaS(0, 0, -50000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3105, 1));
    spocitat();
    ASSERT_NE(polozka(3105), nullptr);
    EXPECT_EQ(polozka(3105)->pocjed, -80000);
    EXPECT_EQ(polozkaPomeru(1, 3105)->pocjed, -50000);
    EXPECT_EQ(polozka(3106), nullptr);
}

// A relation without a known start cannot be shown to last on 31 August 2009, so its months
// of 2009 before August claim no extraordinary discount; one begun in 2008 does.
TEST_F(CBoPracMesSlevyTest, ExtraordinaryDiscountNeedsAKnownStart)
{
    mesic(3, 2009, CAoObdobi(8, 2009));
    CAoPracPomerS& r = pomer({10000, 2000, 0});
    EXPECT_TRUE(m_mesic.IsNarokMimoradnaSleva(r, CAoObdobi(3, 2009)));
    r.praczac = InitDatumNull();
    pripravit();
    EXPECT_FALSE(m_mesic.IsNarokMimoradnaSleva(r, CAoObdobi(3, 2009)));
    EXPECT_FALSE(m_mesic.IsNarokMimoradnaSlevaPomer());
    spocitat();
    EXPECT_EQ(polozka(3105), nullptr);
}
