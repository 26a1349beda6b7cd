#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// A result item with its value fields by name (what the relation month's bases are made of).
struct ZakladyPole
{
    qint32 hodnota = 0;
    qint32 sazba = 0;
    qint32 pocjed = 0;
    qint32 pocdal = 0;
    qint32 stred = 0;
    qint32 cinnost = 0;
    quint16 informace = 0;
    quint16 infoauto = 0;
    quint8 odkud = 0;
};

CBoMzdaS zakladyPolozka(quint16 kod, const ZakladyPole& p)
{
    return CBoMzdaS(p.hodnota, p.sazba, p.pocjed, p.pocdal, 0, 0, 0, 0, p.informace, 0, p.infoauto,
                    0, p.stred, p.cinnost, 0, p.odkud, kod, 0);
}

// An employee month of June of the year with relations 1 and 2 begun in 2007 and relation 3
// beginning in December; in 2008 relation 1 heads the social and the health list and
// relation 2 the second health list.
class CBoPracMesZakladyTest : public ::testing::Test
{
protected:
    void naplnit(quint16 rok)
    {
        m_mesic = CBoPracMes(CAoObdobi(6, rok));
        for (CAoPracPomerS& pomer : m_pomery)
            pomer.praczac = InitDatum(2007, 1, 1);
        m_pomery[2].praczac = InitDatum(rok, 12, 1);
        for (CAoPracPomerS& pomer : m_pomery)
            m_mesic.AddPomerMes(&pomer);
        CAoPojPPInfo prvni;
        prvni.cisloPp = 1;
        CAoPojPPInfo druhy;
        druhy.cisloPp = 2;
        m_mesic.m_ucast2008Seznam1 = {prvni};
        m_mesic.m_ucast2008Seznam2 = {prvni};
        m_mesic.m_ucast2008Seznam3 = {druhy};
    }

    void pomerPolozka(quint16 cisloPp, quint16 kod, const ZakladyPole& pole)
    {
        m_mesic.FindPomer(cisloPp)->AddPolozka(zakladyPolozka(kod, pole));
    }

    void mesicPolozka(quint16 kod, const ZakladyPole& pole)
    {
        m_mesic.InsertPolozka(zakladyPolozka(kod, pole));
    }

    // The employer's taxable contributions of the month: 500 Kč own, 111,11 Kč carried over.
    void prispevky()
    {
        mesicPolozka(3000, {.sazba = 30000});
        mesicPolozka(3001, {.sazba = 20000});
        mesicPolozka(3002, {.sazba = 11111, .odkud = 2});
    }

    std::array<CAoPracPomerS, 3> m_pomery{CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3)};
    CBoPracMes m_mesic;
};

TEST_F(CBoPracMesZakladyTest, SocialBaseIn2008CarriesEmployeeCorrectionsOnTheSocialRelation)
{
    naplnit(2008);
    // The 2008 form leaves out `sazba` and `cislo_stred`: 15 000 Kč.
    pomerPolozka(
        1, 3015,
        {.hodnota = 1000000, .sazba = 999, .pocjed = 400000, .pocdal = 100000, .stred = 7});
    // The relation's share of the contributions is not added in 2008.
    pomerPolozka(1, 3000, {.pocjed = 5555});
    pomerPolozka(2, 3015, {.hodnota = 500000});
    prispevky();
    mesicPolozka(3017, {.sazba = 4000});

    EXPECT_EQ(m_mesic.GetVymZakladSoc(1, true), 1500000 + 50000 - 4000);
    EXPECT_EQ(m_mesic.GetVymZakladSoc(m_pomery[0], false), 1500000 - 4000);
    EXPECT_EQ(m_mesic.GetVymZakladSoc(2, true), 500000);
    EXPECT_EQ(m_mesic.GetVymZakladSoc(9, true), 0);
    // From the parts: `sazba` + `pocjed` + `pocdal` + `cislo_stred`, the rest with `vse`, and
    // then the contributions of every origin.
    EXPECT_EQ(m_mesic.GetVymZakladSocCasti(1, true, false), 501006 + 50000 - 4000);
    EXPECT_EQ(m_mesic.GetVymZakladSocCasti(1, true, true), 1501006 + 61111 - 4000);
    EXPECT_EQ(m_mesic.GetVymZakladDuch(1, true), 0);
}

TEST_F(CBoPracMesZakladyTest, NegativeTotalGivesZeroUnlessThePremiumItemLetsItThrough)
{
    naplnit(2008);
    pomerPolozka(1, 3015, {.hodnota = 1500000});
    pomerPolozka(1, 3021, {.hodnota = 1500000});
    pomerPolozka(1, 3023, {.hodnota = 400000});
    pomerPolozka(2, 3015, {.hodnota = 100000});
    pomerPolozka(2, 3021, {.hodnota = 100000});
    // Relation 3 has not begun by June, its negative bases still count in the totals.
    pomerPolozka(3, 3015, {.hodnota = -2000000});
    pomerPolozka(3, 3021, {.hodnota = -2000000});
    pomerPolozka(3, 3023, {.hodnota = -500000});

    EXPECT_EQ(m_mesic.GetVymZakladSoc(1, true), 0);
    EXPECT_EQ(m_mesic.GetVymZakladSoc(2, false), 0);
    EXPECT_EQ(m_mesic.GetVymZakladZdr(2, true), 0);
    EXPECT_EQ(m_mesic.GetVymZakladZdrOrg(1), 0);

    // A premium item without bit 0x02 changes nothing; with it the bases go through.
    mesicPolozka(3016, {.hodnota = 100});
    EXPECT_EQ(m_mesic.GetVymZakladSoc(1, true), 0);
    mesicPolozka(3016, {.hodnota = 100});
    m_mesic.FindPolozka(0, 3016, 1)->informace = 0x02;
    EXPECT_EQ(m_mesic.GetVymZakladSoc(1, true), 1500000);
    EXPECT_EQ(m_mesic.GetVymZakladSoc(3, true), -2000000);
    // The health bases follow their own premium item 3025.
    EXPECT_EQ(m_mesic.GetVymZakladZdr(2, true), 0);
    mesicPolozka(3025, {.hodnota = 100, .informace = 0x02});
    EXPECT_EQ(m_mesic.GetVymZakladZdr(2, true), 100000);
    EXPECT_EQ(m_mesic.GetVymZakladZdrOrg(1), 400000);
}

TEST_F(CBoPracMesZakladyTest, HealthBasesIn2008CarryStatePaidMinimumAndOverpayments)
{
    naplnit(2008);
    pomerPolozka(1, 3021, {.hodnota = 1500000});
    pomerPolozka(1, 3022, {.hodnota = 700000});
    pomerPolozka(1, 3023, {.hodnota = 800000});
    pomerPolozka(2, 3021, {.hodnota = 500000});
    pomerPolozka(2, 3022, {.hodnota = 100000});
    prispevky();
    mesicPolozka(3024, {.hodnota = 5000, .pocjed = 100000}); // state-paid base 1 050 Kč
    mesicPolozka(3027, {.hodnota = 300, .pocjed = 200000});  // minimum base 2 003 Kč
    mesicPolozka(3026, {.sazba = 2500, .stred = 1000});      // overpayments
    m_mesic.FindPolozka(0, 3026, 0)->cislo_zakazka = 1500;

    // The health relation: + contributions - state-paid base - overpayment.
    EXPECT_EQ(m_mesic.GetVymZakladZdr(1, true), 1500000 + 50000 - 105000 - 2500);
    EXPECT_EQ(m_mesic.GetVymZakladZdr(1, false), 1500000 - 105000 - 2500);
    // The second health relation carries the minimum base.
    EXPECT_EQ(m_mesic.GetVymZakladZdr(m_pomery[1], true), 500000 + 200300);
    EXPECT_EQ(m_mesic.GetVymZakladZdrOrg(1), 800000 - 1000);
    EXPECT_EQ(m_mesic.GetVymZakladZdrPrac(1), 700000 - 1500);
    EXPECT_EQ(m_mesic.GetVymZakladZdrPrac(2), 100000 + 200300);
    EXPECT_EQ(m_mesic.GetVymZakladZdrOrg(2), 0);
    EXPECT_EQ(m_mesic.GetVymZakladZdrOrg(9), 0);
}

TEST_F(CBoPracMesZakladyTest, Before2008ContributionsEnterOnlyThroughTheRelationMonth)
{
    naplnit(2007);
    pomerPolozka(1, 3015, {.hodnota = 1500000});
    pomerPolozka(1, 3021, {.hodnota = 1400000});
    pomerPolozka(1, 3000, {.sazba = 111, .pocjed = 5555, .pocdal = 222});
    prispevky();
    // The 2008 corrections throw for an earlier month: they must not be asked.
    mesicPolozka(3017, {.sazba = 4000});
    mesicPolozka(3026, {.sazba = 4000});

    EXPECT_EQ(m_mesic.GetVymZakladSoc(1, true), 1505555);
    EXPECT_EQ(m_mesic.GetVymZakladSoc(1, false), 1500000);
    EXPECT_EQ(m_mesic.GetVymZakladZdr(1, true), 1400222);
    EXPECT_EQ(m_mesic.GetVymZakladDuch(1, true), 0);
    qint64 a = 0, b = 0, c = 0, d = 0, e = 0;
    EXPECT_THROW(m_mesic.SumaZakladyZdr2008(a, b, c, d, e), CZulpasException);
}

TEST_F(CBoPracMesZakladyTest, After2009BasesAreTheRelationMonthsOwn)
{
    naplnit(2009);
    pomerPolozka(1, 3015, {.hodnota = 1000000, .sazba = 999, .stred = 7});
    pomerPolozka(1, 3018, {.hodnota = 900000});
    pomerPolozka(1, 3021, {.hodnota = 1100000, .cinnost = 50});
    pomerPolozka(1, 3000, {.sazba = 111, .pocjed = 5555, .pocdal = 222});
    pomerPolozka(2, 3015, {.hodnota = -5000000});
    prispevky();
    mesicPolozka(3017, {.sazba = 4000});

    EXPECT_EQ(m_mesic.GetVymZakladSoc(1, true), 1001006 + 5555);
    EXPECT_EQ(m_mesic.GetVymZakladSoc(1, false), 1001006);
    EXPECT_EQ(m_mesic.GetVymZakladSocCasti(1, true, false), 1001006 + 5555);
    EXPECT_EQ(m_mesic.GetVymZakladDuch(1, true), 900111);
    EXPECT_EQ(m_mesic.GetVymZakladZdr(1, true), 1100050 + 222);
    // No negative-total rule after 2008.
    EXPECT_EQ(m_mesic.GetVymZakladSoc(2, true), -5000000);
}

TEST_F(CBoPracMesZakladyTest, SumsTakeRelationsWithParticipationDecidedForTheMonth)
{
    naplnit(2010);
    for (quint16 cislo = 1; cislo <= 3; ++cislo) {
        pomerPolozka(cislo, 3015, {.hodnota = 100000 * cislo});
        pomerPolozka(cislo, 3018, {.hodnota = 10000 * cislo});
        pomerPolozka(cislo, 3021, {.hodnota = 1000 * cislo});
        pomerPolozka(cislo, 3022, {.hodnota = 100 * cislo});
        pomerPolozka(cislo, 3023, {.hodnota = 10 * cislo});
    }
    // Relation 1: social and health decided; relation 2: pension without sickness decided;
    // relation 3: decided, but foreign-insured for both.
    pomerPolozka(1, 6000, {.informace = 0x0600});
    m_pomery[1].zapoc_mesice = 0x0020;
    pomerPolozka(2, 6000, {.informace = 0x0200});
    pomerPolozka(3, 6000, {.informace = 0x0600, .infoauto = 0x03});

    EXPECT_EQ(m_mesic.SumaZakladSocMes(), 100000);
    EXPECT_EQ(m_mesic.SumaZakladDuchMes(), 20000);
    EXPECT_EQ(m_mesic.SumaZakladZdrMes(), 1000);
    EXPECT_EQ(m_mesic.SumaZakladZdrPracMes(), 100);
    EXPECT_EQ(m_mesic.SumaZakladZdrOrgMes(), 10);
    // The 2008-form sum skips relation 3, not begun by June.
    EXPECT_EQ(m_mesic.SumaZaklad2008(3015), 300000);
}

TEST_F(CBoPracMesZakladyTest, RelationItemLookUps)
{
    naplnit(2009);
    pomerPolozka(1, 3015, {.hodnota = 1, .pocjed = 2, .pocdal = 3});
    pomerPolozka(1, 3015, {.hodnota = 10, .pocjed = 20, .pocdal = 30});
    pomerPolozka(1, 3027, {.hodnota = 5, .pocjed = 6});

    qint64 zaklad = -1, castka = -1;
    ASSERT_NE(m_mesic.GetPomerZakladSoc(1, zaklad, castka), nullptr);
    EXPECT_EQ(zaklad, 50);
    EXPECT_EQ(castka, 10);
    EXPECT_EQ(m_mesic.GetPomerZakladZdr(1, zaklad, castka), nullptr);
    EXPECT_EQ(zaklad, 0);
    EXPECT_EQ(castka, 0);
    zaklad = castka = -1;
    EXPECT_EQ(m_mesic.GetPomerZakladZdr(9, zaklad, castka), nullptr);
    EXPECT_EQ(zaklad, -1);
    EXPECT_EQ(castka, -1);

    qint32 a = -1, b = -1;
    ASSERT_NE(m_mesic.GetPomerZdrMin(1, a, b), nullptr);
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(m_mesic.GetPomerZdrStat(9, a, b), nullptr);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(CBoPracMesZakladyTest, HealthBaseTotalsOf2008AddEveryRelation)
{
    naplnit(2008);
    pomerPolozka(1, 3021, {.hodnota = 2000000});
    pomerPolozka(1, 3022, {.hodnota = 600000, .pocdal = 100000});
    pomerPolozka(3, 3023, {.hodnota = 800000, .cinnost = 50000});
    qint64 zdr = 1, prac = 1, org = 1, castPrac = 1, castOrg = 1;
    m_mesic.SumaZakladyZdr2008(zdr, prac, org, castPrac, castOrg);
    EXPECT_EQ(zdr, 2000000);
    EXPECT_EQ(prac, 700000);
    EXPECT_EQ(org, 850000);
    EXPECT_EQ(castPrac, 100000);
    EXPECT_EQ(castOrg, 50000);
}

TEST_F(CBoPracMesZakladyTest, CapsItemsAtTheRelationsBases)
{
    naplnit(2008);
    pomerPolozka(1, 3015, {.hodnota = 1500000});
    pomerPolozka(1, 3016, {.pocjed = 200000});
    pomerPolozka(2, 3015, {.hodnota = 500000});
    pomerPolozka(2, 3016, {.pocjed = 900000});
    pomerPolozka(3, 3015, {.hodnota = 100000});
    pomerPolozka(3, 3016, {.pocjed = 50000});
    prispevky();

    bool nalezeno = false;
    EXPECT_EQ(m_mesic.OmezPolozkyPomeru(true, 3015, 3016, nalezeno),
              (1500000 - 200000) + (500000 - 500000) + 50000);
    EXPECT_TRUE(nalezeno);
    EXPECT_EQ(m_mesic.FindPomer(1)->FindPolozka(0, 3016, 0)->sazba, 200000);
    EXPECT_EQ(m_mesic.FindPomer(2)->FindPolozka(0, 3016, 0)->sazba, 500000);
    EXPECT_EQ(m_mesic.FindPomer(3)->FindPolozka(0, 3016, 0)->sazba, 0);

    EXPECT_EQ(m_mesic.OmezPolozkyPomeru(false, 3015, 3016, nalezeno), 1300000 - 400000 + 50000);
    EXPECT_EQ(m_mesic.FindPomer(2)->FindPolozka(0, 3016, 0)->sazba, 900000);

    // Another base code adds no contributions; no item leaves `nalezeno` false.
    EXPECT_EQ(m_mesic.OmezPolozkyPomeru(true, 3015, 3019, nalezeno), 2000000 + 50000);
    EXPECT_FALSE(nalezeno);
    EXPECT_EQ(m_mesic.OmezPolozkyPomeru(true, 3018, 3019, nalezeno), 0);
}

TEST_F(CBoPracMesZakladyTest, DistributesItemsOverTheRooms)
{
    struct Pripad
    {
        bool omezit;
        qint64 vysledek, p, q, r;
        qint32 sazba2, stred2;
    };
    // Relation 1 fits its rooms; relation 2 overdraws rooms 1 and 2.
    for (const Pripad& pripad : {Pripad{true, 1200000, -100000, 500000, 800000, 300000, 100000},
                                 Pripad{false, 600000, -550000, 350000, 800000, 900000, 250000}}) {
        SCOPED_TRACE(pripad.omezit);
        naplnit(2008);
        pomerPolozka(1, 3021, {.hodnota = 2000000});
        pomerPolozka(1, 3022, {.hodnota = 700000});
        pomerPolozka(1, 3023, {.hodnota = 800000});
        pomerPolozka(1, 3025, {.pocjed = 1000000, .pocdal = 300000, .cinnost = 200000});
        pomerPolozka(2, 3021, {.hodnota = 300000});
        pomerPolozka(2, 3022, {.hodnota = 100000});
        pomerPolozka(2, 3025, {.pocjed = 900000, .pocdal = 250000});
        // Relation 3 has not begun: skipped.
        pomerPolozka(3, 3021, {.hodnota = 300000});
        pomerPolozka(3, 3025, {.pocjed = 900000});

        bool nalezeno = false;
        qint64 p = 600000, q = 900000, r = 1000000;
        EXPECT_EQ(
            m_mesic.RozdelZakladPomerum(pripad.omezit, 3021, 3025, nalezeno, p, 3022, q, 3023, r),
            pripad.vysledek);
        EXPECT_TRUE(nalezeno);
        EXPECT_EQ(p, pripad.p);
        EXPECT_EQ(q, pripad.q);
        EXPECT_EQ(r, pripad.r);
        const CBoMzdaS* prvni = m_mesic.FindPomer(1)->FindPolozka(0, 3025, 0);
        EXPECT_EQ(prvni->sazba, 1000000);
        EXPECT_EQ(prvni->cislo_stred, 300000);
        EXPECT_EQ(prvni->cislo_zakazka, 200000u);
        const CBoMzdaS* druhy = m_mesic.FindPomer(2)->FindPolozka(0, 3025, 0);
        EXPECT_EQ(druhy->sazba, pripad.sazba2);
        EXPECT_EQ(druhy->cislo_stred, pripad.stred2);
        EXPECT_EQ(m_mesic.FindPomer(3)->FindPolozka(0, 3025, 0)->sazba, 0);
    }
}

} // namespace

TEST_F(CBoPracMesZakladyTest, TaxableContributionsFollowTheInsuranceParticipation)
{
    naplnit(2009);
    prispevky();
    // Everyone takes part: own items 500 Kč, with the carried-over loan benefit 611,11 Kč.
    EXPECT_EQ(m_mesic.GetZdanPrispevky(false), 50000);
    EXPECT_EQ(m_mesic.GetZdanPrispevky(true), 61111);
    EXPECT_EQ(m_mesic.GetZdanPrispevkyDruh(1, false), 20000);
    EXPECT_EQ(m_mesic.GetZdanPrispevkyDruh(2, false), 30000);
    EXPECT_EQ(m_mesic.GetZdanPrispevkyDruh(1, true), 31111);
    EXPECT_EQ(m_mesic.GetZdanPrispevkyDruh(0, true), 61111);
    EXPECT_EQ(m_mesic.GetZdanPrispevkyZdr(true), 61111);

    // Without sickness insurance nobody takes part in social insurance in the sense of 2009;
    // the health base still gets the contributions.
    for (CAoPracPomerS& pomer : m_pomery)
        pomer.zapoc_mesice = 0x0020;
    EXPECT_EQ(m_mesic.GetZdanPrispevky(true), 0);
    EXPECT_EQ(m_mesic.GetZdanPrispevkyDruh(1, true), 0);
    EXPECT_EQ(m_mesic.GetZdanPrispevkyZdr(false), 50000);
    // One relation in sickness insurance but none with the social flag is not enough either.
    m_pomery[0].zapoc_mesice = 0x0001;
    EXPECT_EQ(m_mesic.GetZdanPrispevky(false), 0);

    for (CAoPracPomerS& pomer : m_pomery)
        pomer.zapoc_mesice = 0x0002;
    EXPECT_EQ(m_mesic.GetZdanPrispevky(false), 50000);
    EXPECT_EQ(m_mesic.GetZdanPrispevkyZdr(true), 0);
}

TEST_F(CBoPracMesZakladyTest, TaxableContributionsOf2008GoToTheFirstSocialRelation)
{
    naplnit(2008);
    prispevky();
    CAoPojPPInfo ucast;
    ucast.cisloPp = 1;
    EXPECT_EQ(m_mesic.GetZdanPrispevky2008(ucast, false), 50000);
    EXPECT_EQ(m_mesic.GetZdanPrispevky2008(ucast, true), 61111);
    ucast.cisloPp = 2;
    EXPECT_EQ(m_mesic.GetZdanPrispevky2008(ucast, true), 0);
    // A first entry naming a relation the month does not have.
    ucast.cisloPp = 9;
    m_mesic.m_ucast2008Seznam1.front().cisloPp = 9;
    EXPECT_EQ(m_mesic.GetZdanPrispevky2008(ucast, true), 0);
    m_mesic.m_ucast2008Seznam1.front().cisloPp = 1;
    ucast.cisloPp = 1;
    for (CAoPracPomerS& pomer : m_pomery)
        pomer.zapoc_mesice = 0x0001;
    EXPECT_EQ(m_mesic.GetZdanPrispevky2008(ucast, true), 0);

    for (CAoPracPomerS& pomer : m_pomery)
        pomer.zapoc_mesice = 0;
    naplnit(2009);
    prispevky();
    EXPECT_EQ(m_mesic.GetZdanPrispevky(true), 61111);
    EXPECT_EQ(m_mesic.GetZdanPrispevky2008(ucast, true), 0);
}

// The accounted bases are a rule of 2009: a month of 2008 gets none, neither on the employee
// nor on its relations, while the same wages in 2009 are recorded (the wages in the social
// base, pair B, over both relations: 15 000 + 5 000).
TEST(CBoPracMesZuctZakladyTest, AMonthBefore2009RecordsNoAccountedBases)
{
    CBoSlozkyStav slozky;
    CAoPopisSlozka popis;
    popis.vypocet = 1;
    popis.danzapocet = 0x18;
    slozky.SetPopis(1000, popis);
    std::array<CAoPracPomerS, 2> pomery{CAoPracPomerS(1), CAoPracPomerS(2)};
    for (CAoPracPomerS& pomer : pomery)
        pomer.praczac = InitDatum(2007, 1, 1);
    for (const CAoObdobi& obdobi : {CAoObdobi(12, 2008), CAoObdobi(1, 2009)}) {
        CBoPracMes mesic(obdobi);
        for (CAoPracPomerS& pomer : pomery)
            mesic.AddPomerMes(&pomer);
        mesic.FindPomer(1)->AddPolozka(
            CBoMzdaS(15000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 1));
        mesic.FindPomer(2)->AddPolozka(
            CBoMzdaS(5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 1));
        const std::size_t polozek1 = mesic.FindPomer(1)->m_polozky.size();
        mesic.NastavZuctZaklady(slozky, false);
        if (obdobi.GetRok() == 2008) {
            EXPECT_TRUE(mesic.m_zarazeni.empty());
            EXPECT_EQ(mesic.FindPomer(1)->m_polozky.size(), polozek1);
            continue;
        }
        ASSERT_FALSE(mesic.m_zarazeni.empty());
        const CBoMzdaS& z6015 = mesic.m_zarazeni.front();
        EXPECT_EQ(z6015.kod, 6015);
        EXPECT_EQ(z6015.pocdal, 20000);
        EXPECT_EQ(z6015.hodnota, 0);
    }
}
