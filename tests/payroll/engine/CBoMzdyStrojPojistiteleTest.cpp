#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <gtest/gtest.h>

namespace {

QString cisla(const CBoMzdyStroj& stroj)
{
    QStringList text;
    for (const CAoPojistitelS& r : stroj.m_pojistitele)
        text << QString::number(r.cislo);
    return text.join(u' ');
}

quint16 pridat(CBoMzdyStroj& stroj, qint32 org)
{
    quint16 cislo = 99;
    stroj.AddPojistitel(cislo, 203, 0, org, QStringLiteral("X-1"), 2, 0, 0, 0, 0, 0, 0, 0,
                        InitDatum(2010, 1, 1), InitDatumNull(), false);
    return cislo;
}

CAoPojistitelS s(quint16 cislo, qint32 org)
{
    CAoPojistitelS r;
    r.cislo = cislo;
    r.org_id = org;
    return r;
}

} // namespace

TEST(MzdyStrojPojistiteleTest, NewRegistrationsTakeTheNextNumberAndStoredOnesTheirPlace)
{
    CBoMzdyStroj stroj;
    EXPECT_EQ(pridat(stroj, 10), 1);
    EXPECT_EQ(stroj.m_pojistitele.front().org_id, 10);
    EXPECT_EQ(stroj.m_pojistitele.front().cislo_poj, QStringLiteral("X-1"));
    // Loaded with gaps: a new one takes the highest plus 1, not a free lower number.
    stroj.InsertPojistitel(s(5, 50));
    stroj.InsertPojistitel(s(3, 30));
    EXPECT_EQ(cisla(stroj), "1 3 5");
    EXPECT_EQ(pridat(stroj, 60), 6);
    EXPECT_EQ(cisla(stroj), "1 3 5 6");
    // A number already listed inserts nothing and gives the one listed.
    const auto pritomny = stroj.InsertPojistitel(s(3, 99));
    EXPECT_EQ(pritomny->org_id, 30);
    EXPECT_EQ(stroj.InsertPojistitel(s(6, 99))->org_id, 60);
    EXPECT_EQ(cisla(stroj), "1 3 5 6");
    EXPECT_EQ(stroj.FindPojistitel(5)->org_id, 50);
    EXPECT_EQ(stroj.FindPojistitel(4), stroj.m_pojistitele.end());
}

TEST(MzdyStrojPojistiteleTest, ARegistrationARelationUsesCannotBeDeleted)
{
    CBoMzdyStroj stroj;
    pridat(stroj, 10);
    pridat(stroj, 20);
    CAoPracPomerS pomer(1);
    pomer.cizi_pojist_id = 2;
    stroj.m_pomery.push_back(pomer);
    EXPECT_EQ(stroj.DeletePojistitel(stroj.FindPojistitel(2)), CBoMzdyStroj::kPojistitelPouzit);
    EXPECT_EQ(cisla(stroj), "1 2");
    EXPECT_EQ(stroj.DeletePojistitel(stroj.FindPojistitel(1)), 0);
    EXPECT_EQ(cisla(stroj), "2");

    // A change keeps the number.
    auto zaznam = stroj.FindPojistitel(2);
    EXPECT_EQ(stroj.UpdatePojistitel(*zaznam, 203, 0, 77, QStringLiteral("Y"), 1, 0, 0, 0, 0, 0, 0,
                                     0, InitDatumNull(), InitDatumNull()),
              0);
    EXPECT_EQ(zaznam->cislo, 2);
    EXPECT_EQ(zaznam->org_id, 77);
}

TEST(MzdyStrojPraxeTest, PracticeIsCarriedToTheEndOfTheYearsEmployment)
{
    CBoMzdyStroj stroj;
    COleDateTime datum;
    quint8 roky = 0;
    qint16 dny = 0;
    // No relation: what came in goes out.
    stroj.GetPraxeKonecRoku(2009, InitDatum(2009, 2, 28), 2, 100, datum, roky, dny);
    EXPECT_EQ(datum, InitDatum(2009, 2, 28));
    EXPECT_EQ(roky, 2);
    EXPECT_EQ(dny, 100);

    // A relation from 1 March 2009 that runs on: to 31 December 2009 it adds 1 March to
    // 31 December, 31+30+31+30+31+31+30+31+30+31 = 306 days; 100 + 306 = 406 days, of which
    // the 365 days of 2009 make a year: 3 years and 41 days.
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2009, 3, 1);
    stroj.m_pomery.push_back(pomer);
    stroj.GetPraxeKonecRoku(2009, InitDatum(2009, 2, 28), 2, 100, datum, roky, dny);
    EXPECT_EQ(datum, InitDatum(2009, 12, 31));
    EXPECT_EQ(roky, 3);
    EXPECT_EQ(dny, 41);
    // Counted to no date: the same 306 days, the whole employment from its start.
    stroj.GetPraxeKonecRoku(2009, InitDatumNull(), 2, 100, datum, roky, dny);
    EXPECT_EQ(datum, InitDatum(2009, 12, 31));
    EXPECT_EQ(roky, 3);
    EXPECT_EQ(dny, 41);

    // Ended on 15 June 2008, before the year: its end is not after the date counted to.
    stroj.m_pomery.front().prackon = InitDatum(2008, 6, 15);
    stroj.GetPraxeKonecRoku(2009, InitDatum(2009, 2, 28), 2, 100, datum, roky, dny);
    EXPECT_EQ(datum, InitDatum(2009, 2, 28));
    EXPECT_EQ(roky, 2);
    EXPECT_EQ(dny, 100);
}
