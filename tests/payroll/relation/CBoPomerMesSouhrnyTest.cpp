// Leave paid out by the relation's holiday account: last year's leave (method 137) and the
// recognised leave of the year before last (method 144). May 2010 is the current period; a
// day is 480 minutes (two half days of 240) and the average hourly earnings are 100,00, so a
// half day pays 400 crowns.

#include "../PayrollTestSupport.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

class SouhrnyProplacenaDovolenaTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2010, 1, 2010, 5, 2010, 0, 0, 0, 0, 0, 0);
        m_pomer.praczac = InitDatum(2005, 1, 1);
        popis(2604, Vypocet::LDOV_DNY_HOD);
        popis(2605, Vypocet::PLDOV_DNY_HOD);
        // Item 6000: 480 minutes a day, five-day week.
        m_mes.AddMzda(480, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 0, 0, 0);
        CBoMzdaS prumer;
        prumer.kod = 6002;
        prumer.cislo = 1;
        prumer.hodnota = 10000;
        prumer.informace = 0x0006;
        m_mes.AddPolozka(prumer);
    }

    static void popis(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka p;
        p.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, p);
    }

    CAoPomerDovRok& radek2010()
    {
        return m_pomer.dovRoky.try_emplace(2010, CAoPomerDovRok(2010)).first->second;
    }

    // A paid-out item as the engine files it: in the wage list, its days already counted as
    // paid out.
    CBoMzdaS& polozka(quint16 kod, qint32 sazba)
    {
        CBoMzdaS m;
        m.kod = kod;
        m.cislo = 1;
        m.sazba = sazba;
        m.pocjed = 99;
        m.pocdal = 5;
        m.informace = 0x0002;
        m_pomer.AddDovProplaceno(qint16(sazba), m_obdobi);
        return m_mes.AddPolozka(m);
    }

    CAoObdobi m_obdobi{5, 2010};
    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
};

} // namespace

TEST_F(SouhrnyProplacenaDovolenaTest, HolidayRowWordsAndLastYearsRemainder)
{
    CAoPomerDovRok& r = radek2010();
    r.jina = 3;
    r.l_lonspreved = 6;
    r.l_lonsuznana = 10;
    r.lonska = 8;
    EXPECT_EQ(m_pomer.GetDovRokPole33(m_obdobi), 3);
    EXPECT_EQ(m_pomer.GetDovRokPole43(m_obdobi), 6);
    EXPECT_EQ(m_pomer.GetDovRokPole44(m_obdobi), 10);
    // Paid-out days come out of the recognised leave before last year's.
    m_pomer.AddDovProplaceno(12, m_obdobi);
    EXPECT_EQ(m_pomer.ComputeDovRok(m_obdobi), 6);
    // Another year has no row.
    const CAoObdobi loni(5, 2009);
    EXPECT_EQ(m_pomer.GetDovRokPole44(loni), 0);
    EXPECT_EQ(m_pomer.GetDovRokPole33(loni), 0);
    EXPECT_EQ(m_pomer.ComputeDovRok(loni), 0);
}

// Last year's 5 days are paid out whatever the item held, and computing again pays the same.
TEST_F(SouhrnyProplacenaDovolenaTest, LastYearsLeavePaysTheWholeRemainderOnce)
{
    radek2010().lonska = 10;
    CBoMzdaS& p = polozka(2604, 4);
    ASSERT_EQ(m_pomer.ComputeDovRok(m_obdobi), 6);
    for (int i = 0; i < 2; ++i) {
        m_mes.SpoctiNahradyPrumerem(m_obdobi, false);
        EXPECT_EQ(p.sazba, 10);
        EXPECT_EQ(p.pocjed, 2400);
        EXPECT_EQ(p.pocdal, 0);
        EXPECT_EQ(p.hodnota, 4000);
        EXPECT_EQ(m_pomer.GetDovProplacenoMes(m_obdobi), 10);
        EXPECT_EQ(m_pomer.ComputeDovRok(m_obdobi), 0);
    }
}

TEST_F(SouhrnyProplacenaDovolenaTest, PastMonthPaysTheItemsDaysAndLeavesTheAccount)
{
    radek2010().lonska = 10;
    CBoMzdaS& p = polozka(2604, 3);
    m_mes.SpoctiNahradyPrumerem(m_obdobi, true);
    EXPECT_EQ(p.sazba, 3);
    EXPECT_EQ(p.pocjed, 720);
    EXPECT_EQ(p.hodnota, 1200);
    EXPECT_EQ(m_pomer.GetDovProplacenoMes(m_obdobi), 3);
}

// The recognised leave of the year before last less its transferred part; nothing when the
// transferred part is larger, and the item's old days leave the account.
TEST_F(SouhrnyProplacenaDovolenaTest, LeaveOfTheYearBeforeLast)
{
    struct Pripad
    {
        qint16 uznana, prevedena;
        qint32 sazba;
        qint32 dny, hodnota;
    };
    const Pripad pripady[] = {
        {10, 6, 0, 4, 1600},
        {10, 6, 4, 4, 1600},
        {10, 6, 7, 4, 1600},
        {6, 10, 4, 0, 0},
    };
    for (const Pripad& c : pripady) {
        m_pomer.dovRoky.clear();
        m_pomer.SetDovPohybyLetos(0, 0, 0, 0, 0);
        CAoPomerDovRok& r = radek2010();
        r.l_lonsuznana = c.uznana;
        r.l_lonspreved = c.prevedena;
        CBoMzdaS& p = polozka(2605, c.sazba);
        m_mes.SpoctiNahradyPrumerem(m_obdobi, false);
        EXPECT_EQ(p.sazba, c.dny) << c.sazba;
        EXPECT_EQ(p.pocjed, c.dny * 240) << c.sazba;
        EXPECT_EQ(p.hodnota, c.hodnota) << c.sazba;
        EXPECT_EQ(m_pomer.GetDovProplacenoMes(m_obdobi), c.dny) << c.sazba;
        m_mes.m_mzdy.clear();
    }
}

// The same pricing for an item in the absence list, and nothing for a relation not begun.
TEST_F(SouhrnyProplacenaDovolenaTest, AbsenceListAndRelationNotBegun)
{
    radek2010().lonska = 10;
    CBoNeprS n;
    n.kod = 2604;
    n.cislo = 1;
    n.sazba = 0;
    CBoNeprS& nepr = m_mes.AddNeprit(n);
    m_mes.SpoctiNahradyPrumerem(m_obdobi, false);
    EXPECT_EQ(nepr.sazba, 10);
    EXPECT_EQ(nepr.hodnota, 4000);

    m_pomer.praczac = InitDatum(2010, 6, 1);
    CBoMzdaS& p = polozka(2605, 2);
    p.hodnota = 7;
    m_mes.SpoctiNahradyPrumerem(m_obdobi, false);
    EXPECT_EQ(p.hodnota, 0);
    EXPECT_EQ(p.sazba, 2);
}
