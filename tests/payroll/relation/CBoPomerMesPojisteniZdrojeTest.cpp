/*
 * Checks how a relation month sums its insurance figures and how an employee month adds those sums
 * over its relations. Items are put straight into m_vysledky and m_polozky, so the getters run on
 * known numbers with no payroll calculation before them. The getters pick items by code and by
 * origin (odkud), where 0 marks the relation's own items. The last test also needs component
 * descriptions and a relation, because whether a wage item counts depends on both.
 */
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CZulpasException.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

CBoMzdaS PojZdrojPolozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba, qint32 pocjed,
                         qint32 pocdal = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, 0);
}

CBoPomerMes PojZdrojPomer()
{
    // The figures read from this month come from its two item lists alone, so it needs no relation
    // behind it.
    CBoPomerMes m(nullptr);
    m.m_vysledky = {PojZdrojPolozka(0, 3016, 1, 10, 100), PojZdrojPolozka(0, 3016, 2, 20, 200),
                    PojZdrojPolozka(0, 3025, 7, 0, 40),   PojZdrojPolozka(0, 3027, 0, 5, 3),
                    PojZdrojPolozka(3, 3016, 4, 40, 50),  PojZdrojPolozka(3, 3027, 0, 9, 8)};
    CBoMzdaS org = PojZdrojPolozka(0, 6008, 500, 60, 0);
    org.SetStredCinnost(12, 34);
    m.m_polozky = {PojZdrojPolozka(0, 6006, 250, 30, 0), org, PojZdrojPolozka(2, 6006, 5, 3, 0)};
    return m;
}

} // namespace

TEST(CBoPomerMesPojisteniZdrojeTest, OriginFilterOfTheColumnFigures)
{
    const CBoPomerMes m = PojZdrojPomer();
    struct Case
    {
        bool vlastni;
        bool jine;
        quint8 odkud;
        qint32 pocjed;
        qint32 hodnota;
    };
    // With vlastni alone the origin argument is ignored: 100 + 200 = 300 for 0 and for 3. With
    // jine, origin 0 means every foreign origin, while a nonzero one selects just that origin and
    // drops the own items even when vlastni is set. So (true, true, 0) gives 300 + 50 = 350, but
    // (true, true, 3) only 50. With neither flag nothing is selected.
    const Case cases[] = {
        {true, false, 0, 300, 3}, {true, false, 3, 300, 3}, {false, true, 0, 50, 4},
        {true, true, 0, 350, 7},  {false, true, 3, 50, 4},  {true, true, 3, 50, 4},
        {false, true, 2, 0, 0},   {false, false, 0, 0, 0},  {false, false, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.GetSocPojPocJed(c.vlastni, c.jine, c.odkud), c.pocjed)
            << c.vlastni << c.jine << int(c.odkud);
        EXPECT_EQ(m.GetSocPojHodnota(c.vlastni, c.jine, c.odkud), c.hodnota)
            << c.vlastni << c.jine << int(c.odkud);
    }
    // Rates are added up like amounts, not averaged: 10 + 20 + 40.
    EXPECT_EQ(m.GetSocPojSazba(true, true, 0), 70);
    EXPECT_EQ(m.GetDuchPojHodnota(true, true, 0), 0);
    // Health insurance units: 3027 adds its units for the own items, its rate for the others.
    EXPECT_EQ(m.GetZdrPojPocJed(true, false, 0), 43);
    EXPECT_EQ(m.GetZdrPojPocJed(false, true, 0), 9);
    // With both flags each 3027 line adds its units and its rate, whatever its origin: 40 from
    // 3025, 3 + 8 units and 5 + 9 rates make 65. That is more than 43 + 9, so the two separate
    // results can't simply be added.
    EXPECT_EQ(m.GetZdrPojPocJed(true, true, 0), 40 + 3 + 8 + 5 + 9);
    EXPECT_EQ(m.GetSocPojOrgHodnota(true, false, 0), 250);
    EXPECT_EQ(m.GetSocPojOrgSazba(false, true, 2), 3);
    EXPECT_EQ(m.GetZdrPojOrgSazba(true, true, 0), 60);
    EXPECT_EQ(m.GetZdrPojOrgStred(true, false, 0), 12);
    EXPECT_EQ(m.GetZdrPojOrgCinnost(true, false, 0), 34);
}

TEST(CBoPomerMesPojisteniZdrojeTest, DiscountsInWholeCrowns)
{
    struct Case
    {
        qint32 pocjed;
        qint32 sleva;
        bool ma;
    };
    // The stored discount is in hundredths and is cut towards zero, so -150 gives -1 and not -2.
    // MaSlevuSoc looks at the amount before the cut: 99 is a discount although its whole crowns
    // are 0.
    const Case cases[] = {{150, 1, true}, {-150, -1, true}, {99, 0, true}, {0, 0, false}};
    for (const Case& c : cases) {
        CBoPomerMes m(nullptr);
        m.m_vysledky = {PojZdrojPolozka(0, 3100, 0, 0, c.pocjed)};
        EXPECT_EQ(m.GetSlevaSoc(true, false, 0), c.sleva) << c.pocjed;
        EXPECT_EQ(m.MaSlevuSoc(true, false, 0), c.ma) << c.pocjed;
    }
    CBoPomerMes m(nullptr);
    m.m_vysledky = {PojZdrojPolozka(0, 3100, 0, 0, 150), PojZdrojPolozka(0, 3100, 0, 0, -150),
                    PojZdrojPolozka(0, 3101, 0, -250, 0), PojZdrojPolozka(0, 3105, 0, 0, 420),
                    PojZdrojPolozka(0, 3106, 0, 199, 0)};
    // The two 3100 lines cancel out, and the test for a discount goes by their sum, not by the
    // presence of lines.
    EXPECT_FALSE(m.MaSlevuSoc(true, true, 0));
    // Corrections (3101, 3106) are read from the rate column, whereas the discounts themselves
    // (3100, 3105) are read from the units.
    EXPECT_EQ(m.GetOpravaSlevySoc(true, true, 0), -2);
    EXPECT_EQ(m.GetMimSlevaSoc(true, true, 0), 4);
    EXPECT_EQ(m.GetOpravaMimSlevySoc(true, true, 0), 1);
}

TEST(CBoPomerMesPojisteniZdrojeTest, EmployeeMonthAddsUpItsRelationMonths)
{
    CBoPracMes prazdny;
    EXPECT_EQ(prazdny.GetSocPojPocJed(true, true, 0), 0);
    EXPECT_EQ(prazdny.GetZdrPojPocJed(true, true, 0), 0);
    EXPECT_EQ(prazdny.GetZdrPojOrgHodnota(true, true, 0), 0);

    CBoPracMes mesic;
    mesic.m_pomery.push_back(PojZdrojPomer());
    mesic.m_pomery.push_back(PojZdrojPomer());
    EXPECT_EQ(mesic.GetSocPojPocJed(true, false, 0), 600);
    EXPECT_EQ(mesic.GetZdrPojPocJed(true, true, 0), 130);
    EXPECT_EQ(mesic.GetZdrPojOrgHodnota(true, true, 0), 1000);

    // Only the first relation is replaced. Its own sum still fits in qint32; the overflow comes
    // from adding the second relation's 1 + 2 + 4 = 7, and it must throw rather than wrap.
    mesic.m_pomery.front().m_vysledky = {
        PojZdrojPolozka(0, 3016, std::numeric_limits<qint32>::max(), 0, 0)};
    EXPECT_THROW(mesic.GetSocPojHodnota(true, true, 0), CZulpasException);
}

TEST(CBoPomerMesPojisteniZdrojeTest, ItemsCountingTowardsTheOrganisationsInsurance)
{
    CBoSlozkyStav slozky;
    // Descriptions are registered before the first query, since each item's method and danzapocet
    // flags decide whether it counts and which column is taken.
    const auto definuj = [&](quint16 kod, quint8 vypocet, quint8 danzapocet) {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.danzapocet = danzapocet;
        slozky.SetPopis(kod, popis);
    };
    definuj(1000, Vypocet::KCS_MES, 0x18);
    definuj(1001, Vypocet::KCS_MES, 0x00);
    definuj(1120, Vypocet::KCS_MES, 0x08);
    definuj(3300, Vypocet::DANE_DOPL_POJ, 0);
    definuj(1300, Vypocet::INT_NEPL_MINZK, 0);

    CAoPracPomerS pomer(1);
    CBoPomerMes m(&pomer);
    // These items all hold zeros: it is their presence for a code and origin that lets wage items
    // count. Origin 2 has 6006 but no 6007.
    m.m_polozky = {PojZdrojPolozka(0, 6006, 0, 0, 0), PojZdrojPolozka(0, 6007, 0, 0, 0),
                   PojZdrojPolozka(0, 6008, 0, 0, 0), PojZdrojPolozka(2, 6006, 0, 0, 0)};
    const CBoMzdaS mzda = PojZdrojPolozka(0, 1000, 500, 0, 0);
    const CBoMzdaS bezZapoctu = PojZdrojPolozka(0, 1001, 500, 0, 0);
    const CBoMzdaS jinyPuvod = PojZdrojPolozka(2, 1000, 700, 0, 0);
    const CBoMzdaS doplatek = PojZdrojPolozka(0, 3300, 0, 12345, 0);
    const CBoMzdaS minimum = PojZdrojPolozka(0, 1300, 9, 456, 0);
    const CBoMzdaS pestoun = PojZdrojPolozka(0, 1120, 300, 0, 0);

    EXPECT_EQ(m.GetPolozkaSocPojOrg(0, mzda, slozky), 500);
    EXPECT_EQ(m.GetPolozkaDuchPojOrg(0, mzda, slozky), 500);
    EXPECT_EQ(m.GetPolozkaZdrPojOrg(0, mzda, slozky), 500);
    EXPECT_EQ(m.GetPolozkaSocPojOrg(0, bezZapoctu, slozky), 0);
    EXPECT_EQ(m.GetPolozkaZdrPojOrg(0, bezZapoctu, slozky), 0);
    // This method takes the rate in hundredths, cut to whole crowns: 12345 gives 123.
    EXPECT_EQ(m.GetPolozkaZdrPojOrg(0, doplatek, slozky), 123);
    // Here the rate is taken as it stands, and the item's value of 9 plays no part.
    EXPECT_EQ(m.GetPolozkaZdrPojOrg(0, minimum, slozky), 456);
    // Origins: the wage item's must be the given one, and the month needs the insurance item
    // of exactly that origin.
    EXPECT_EQ(m.GetPolozkaSocPojOrg(0, jinyPuvod, slozky), 0);
    EXPECT_EQ(m.GetPolozkaSocPojOrg(2, jinyPuvod, slozky), 700);
    EXPECT_EQ(m.GetPolozkaDuchPojOrg(2, jinyPuvod, slozky), 0);
    EXPECT_EQ(m.GetPolozkaSocPojOrg(2, mzda, slozky), 0);

    // The month reads the relation through its pointer at each call, so this change takes effect
    // without rebuilding m. It affects the social and pension figures only; the health figure
    // below stays at 500.
    pomer.plzak_kod = 7; // a foster parent: only the remuneration in a special case
    EXPECT_EQ(m.GetPolozkaSocPojOrg(0, mzda, slozky), 0);
    EXPECT_EQ(m.GetPolozkaDuchPojOrg(0, mzda, slozky), 0);
    EXPECT_EQ(m.GetPolozkaSocPojOrg(0, pestoun, slozky), 300);
    EXPECT_EQ(m.GetPolozkaZdrPojOrg(0, mzda, slozky), 500);

    CBoPracMes mesic;
    EXPECT_EQ(mesic.GetPolozkaZdrPojOrg(0, mzda, slozky), 0);
    // Both copies are made after plzak_kod became 7, so item 1000 still gives no pension figure
    // here, while the others double.
    mesic.m_pomery.push_back(m);
    mesic.m_pomery.push_back(m);
    EXPECT_EQ(mesic.GetPolozkaZdrPojOrg(0, mzda, slozky), 1000);
    EXPECT_EQ(mesic.GetPolozkaSocPojOrg(0, pestoun, slozky), 600);
    EXPECT_EQ(mesic.GetPolozkaDuchPojOrg(0, mzda, slozky), 0);
}
