// Items priced by the average hourly earnings and the top-ups to the minimum and guaranteed
// wage. May 2010 has 21 weekdays; the statutory minimum wage of 2010 is 8 000 crowns a month
// and 48,10 an hour; the guaranteed wage of work groups 3 and 4 is 8 900 and 53,10.

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/ZarucenaMzda.h"

#include <gtest/gtest.h>

namespace {

class PomerMesOcenPrumerTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2010, 1, 2010, 5, 2010, 0, 0, 0, 0, 0, 0);
        m_pomer.praczac = InitDatum(2005, 1, 1);
    }

    void popis(quint16 kod, quint8 vypocet, quint32 infsumace = 0)
    {
        CAoPopisSlozka p;
        p.vypocet = vypocet;
        p.infsumace = infsumace;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, p);
    }

    CBoMzdaS& mzda(quint16 kod, quint8 vypocet, qint32 sazba, qint32 pocjed, quint16 informace = 0,
                   qint32 pocdal = 0)
    {
        popis(kod, vypocet);
        CBoMzdaS m;
        m.kod = kod;
        m.cislo = 1;
        m.sazba = sazba;
        m.pocjed = pocjed;
        m.pocdal = pocdal;
        m.informace = informace;
        m.hodnota = 7;
        return m_mes.AddPolozka(m);
    }

    CBoNeprS& nepr(quint16 kod, quint8 vypocet, qint32 sazba, qint32 pocjed, quint16 informace = 0)
    {
        popis(kod, vypocet);
        CBoNeprS n;
        n.kod = kod;
        n.cislo = 1;
        n.sazba = sazba;
        n.pocjed = pocjed;
        n.informace = informace;
        n.hodnota = 7;
        return m_mes.AddNeprit(n);
    }

    // The average hourly earnings of the month, fixed with its own period so nothing
    // recomputes it.
    void prumer(qint32 halere)
    {
        CBoMzdaS p;
        p.kod = 6002;
        p.cislo = 1;
        p.hodnota = halere;
        p.informace = 0x0006;
        m_mes.AddPolozka(p);
    }

    // Item 6000: full and agreed 480 minutes a day, five-day week, the worked-time source.
    void uvazek(int zdroj)
    {
        m_mes.AddMzda(480, 480, zdroj << 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 0, 0, 0);
    }

    // The time summary: worked minutes of a fund of 21 x 480.
    void odpracovano(qint32 minuty)
    {
        m_mes.AddMzda(minuty, 21 * 480, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 6001, 0, 1, 1);
    }

    // A wage of `koruny` that counts toward the minimum wage.
    void zapocitatelna(qint32 koruny)
    {
        mzda(1001, Vypocet::KCS, koruny * 100, 0).hodnota = koruny;
        popis(1001, Vypocet::KCS, 0x80);
    }

    CAoObdobi m_obdobi{5, 2010};
    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
};

} // namespace

TEST_F(PomerMesOcenPrumerTest, StatutoryFiguresOfMay2010)
{
    const COleDateTime den = InitDatum(2010, 5, 1);
    EXPECT_EQ(GetMinimalniMzda(den), 8000);
    EXPECT_EQ(GetMinimalniMzdaHod(den), 4810);
    EXPECT_EQ(GetZarucenaMzda(3, den), 8900);
    EXPECT_EQ(CBoPomerMes::GetPocetDnuPoPa(m_obdobi), 21);
}

// Absence items by the average: a holiday day in minutes or half days, a percentage of the
// average for hours not worked, half a crown rounded away from zero.
TEST_F(PomerMesOcenPrumerTest, AbsenceItemsAtTheAverage)
{
    uvazek(0);
    struct Pripad
    {
        quint16 kod;
        quint8 vypocet;
        qint32 prumer, sazba, pocjed;
        quint16 informace;
        qint32 hodnota, novePocjed;
    };
    const Pripad pripady[] = {
        // 8 hours at 150,00.
        {2001, Vypocet::DOVPR_DNY_HOD, 15000, 0, 480, 0, 1200, 480},
        // One half day of a 480-minute day: 240 minutes.
        {2002, Vypocet::DOVPR_DNY_HOD, 15000, 1, 0, 0x0002, 600, 240},
        // Half of 2 hours at 150,00.
        {2003, Vypocet::PROC_NEODPRUMV, 15000, 5000, 120, 0, 150, 120},
        // One hour at 123,45 and at 123,50.
        {2004, Vypocet::PROC_NEODPRUMV, 12345, 10000, 60, 0, 123, 60},
        {2005, Vypocet::PROC_NEODPRUMV, 12350, 10000, 60, 0, 124, 60},
        // Three days of holiday paid out: 6 half days are 1 440 minutes at 100,00.
        {2006, Vypocet::LDOV_DNY_HOD, 10000, 6, 0, 0, 2400, 1440},
    };
    for (const Pripad& p : pripady) {
        CBoNeprS& n = nepr(p.kod, p.vypocet, p.sazba, p.pocjed, p.informace);
        prumer(p.prumer);
        m_mes.SpoctiNahradyPrumerem(m_obdobi, false);
        EXPECT_EQ(n.hodnota, p.hodnota) << p.kod;
        EXPECT_EQ(n.pocjed, p.novePocjed) << p.kod;
        m_mes.m_neprit.clear();
        m_mes.m_polozky.remove_if([](const CBoMzdaS& m) { return m.kod == 6002; });
    }
}

// Wage items by the average: a percentage of the average for the item's hours, worked-time
// corrections priced by the average only when flagged so, and the shift bonus.
TEST_F(PomerMesOcenPrumerTest, WageItemsAtAPercentageOfTheAverage)
{
    prumer(20000);
    CBoMzdaS& procento = mzda(1014, Vypocet::PROC_ODPRUMV, 2500, 600);
    CBoMzdaS& plus = mzda(1128, Vypocet::RCASUKOL_HODPLUS, 0, 90, 0x0002);
    CBoMzdaS& minus = mzda(1129, Vypocet::RCASUKOL_HODMINS, 0, 90, 0x0002);
    CBoMzdaS& castkou = mzda(1130, Vypocet::RPREUKOL_HODPLUS, 0, 90);
    CBoMzdaS& smena = mzda(1148, Vypocet::PROC_SMENPRUMV, 0, 0, 0, (5000 << 16) | 480);
    m_mes.SpoctiProcentaPrumeru(m_obdobi, 1.0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(procento.hodnota, 500); // a quarter of 10 hours at 200,00
    EXPECT_EQ(plus.hodnota, 300);     // 90 minutes at 200,00
    EXPECT_EQ(minus.hodnota, -300);
    EXPECT_EQ(castkou.hodnota, 7); // priced by its amount, not here
    // 480 x 200,00 / 100 = 960,00 per shift, half of it.
    EXPECT_EQ(smena.sazba, 96000);
    EXPECT_EQ(smena.hodnota, 480);
}

TEST_F(PomerMesOcenPrumerTest, RelationNotBegunGetsNothing)
{
    m_pomer.praczac = InitDatum(2010, 6, 1);
    prumer(20000);
    CBoMzdaS& procento = mzda(1014, Vypocet::PROC_ODPRUMV, 2500, 600);
    CBoNeprS& dovolena = nepr(2001, Vypocet::DOVPR_DNY_HOD, 0, 480);
    m_mes.SpoctiProcentaPrumeru(m_obdobi, 1.0, 0, 0, 0, 0, 0, false);
    m_mes.SpoctiNahradyPrumerem(m_obdobi, false);
    EXPECT_EQ(procento.hodnota, 0);
    EXPECT_EQ(dovolena.hodnota, 0);
}

// The top-up to the minimum wage by worked-time source, share and counted wages.
TEST_F(PomerMesOcenPrumerTest, MinimumWageTopUp)
{
    struct Pripad
    {
        int zdroj;
        qint32 minuty, podil, zapocteno;
        qint32 doplatek, plna;
    };
    const Pripad pripady[] = {
        {0, 21 * 240, 10000, 3000, 1000, 4000}, // half the fund: 4 000 against 3 000
        {0, 21 * 480, 5000, 3000, 1000, 4000},  // the whole fund at half the minimum
        {0, 21 * 480, 10000, 9000, 0, 8000},    // earned more than the minimum
        {0, 100, 10000, 0, 80, 80},             // 79,37 rounded up
        {1, 6000, 10000, 0, 4810, 4810},        // 100 hours at 48,10
        {1, 6000, 5000, 1000, 1405, 2405},
        {2, 21 * 480, 0, 0, 8000, 8000}, // share 0: the relation's full share
    };
    for (const Pripad& p : pripady) {
        m_mes = CBoPomerMes{&m_pomer};
        uvazek(p.zdroj);
        odpracovano(p.minuty);
        zapocitatelna(p.zapocteno);
        CBoMzdaS& m = mzda(1057, Vypocet::KCS_DOMINMZDY, p.podil, 0);
        m_mes.SpoctiDoplatky(m_obdobi, 1.0, &m, nullptr, nullptr, nullptr, false);
        EXPECT_EQ(m.hodnota, p.doplatek) << p.zdroj << ' ' << p.minuty;
        EXPECT_EQ(m.pocjed, p.plna * 100) << p.zdroj << ' ' << p.minuty;
    }
}

// The automatic item goes when there is nothing to top up, and for a source of 3 or more
// also the user's item is priced to 0.
TEST_F(PomerMesOcenPrumerTest, AutomaticTopUpsGoWhenNotNeeded)
{
    uvazek(0);
    odpracovano(21 * 480);
    zapocitatelna(9000);
    CBoMzdaS* automat =
        m_mes.AddMzda(0, 10000, 0, 0, 0, 0, 0, 0x0002, 0, 0, 0, 0, 0, 0, 1600, 0, 0, 0);
    popis(1600, Vypocet::KCS_DOMINMZDY);
    m_mes.SpoctiDoplatky(m_obdobi, 1.0, nullptr, automat, nullptr, nullptr, false);
    EXPECT_EQ(m_mes.FindPolozka(0, 1600, 0), nullptr);

    m_mes = CBoPomerMes{&m_pomer};
    uvazek(3);
    odpracovano(21 * 240);
    CBoMzdaS& vlastni = mzda(1057, Vypocet::KCS_DOMINMZDY, 10000, 0);
    vlastni.hodnota = 500;
    CBoMzdaS* zarucena =
        m_mes.AddMzda(0, 10000, 3 << 16, 0, 0, 0, 0, 0x4000, 0, 0, 0, 0, 0, 0, 1022, 0, 0, 0);
    m_mes.SpoctiDoplatky(m_obdobi, 1.0, &vlastni, nullptr, nullptr, zarucena, false);
    EXPECT_EQ(vlastni.hodnota, 0);
    EXPECT_EQ(vlastni.pocjed, 0);
    EXPECT_EQ(m_mes.FindPolozka(0, 1022, 0), nullptr);
}

// The guaranteed wage of the item's work group (high half of pocjed) for the time worked.
TEST_F(PomerMesOcenPrumerTest, GuaranteedWageTopUp)
{
    uvazek(0);
    odpracovano(21 * 240);
    zapocitatelna(3000);
    CBoMzdaS* zarucena =
        m_mes.AddMzda(0, 10000, 3 << 16, 0, 0, 0, 0, 0x4000, 0, 0, 0, 0, 0, 0, 1022, 0, 0, 0);
    popis(1022, Vypocet::TARIF_DOMINMZDY);
    m_mes.SpoctiDoplatky(m_obdobi, 1.0, nullptr, nullptr, nullptr, zarucena, false);
    ASSERT_EQ(m_mes.FindPolozka(0, 1022, 0), zarucena);
    EXPECT_EQ(zarucena->hodnota, 4450 - 3000);
    EXPECT_EQ(zarucena->pocdal, 445000);
    EXPECT_EQ(zarucena->pocjed, 3 << 16);
    // By the hours: 100 hours at 53,10.
    m_mes.m_polozky.clear();
    uvazek(1);
    odpracovano(6000);
    EXPECT_EQ(m_mes.GetZarucenaMzdaPlna(m_obdobi, 10000, 3, false), 5310);
}

// An item the steps before have erased is not touched through its stale pointer.
TEST_F(PomerMesOcenPrumerTest, ItemNoLongerInTheListIsIgnored)
{
    uvazek(0);
    odpracovano(21 * 240);
    CBoMzdaS cizi;
    cizi.kod = 1600;
    cizi.sazba = 10000;
    m_mes.SpoctiDoplatky(m_obdobi, 1.0, nullptr, &cizi, nullptr, nullptr, false);
    EXPECT_EQ(cizi.hodnota, 0);
    EXPECT_EQ(cizi.pocjed, 0);
}

TEST_F(PomerMesOcenPrumerTest, HalfTheMinimumWageOfJanuary)
{
    EXPECT_DOUBLE_EQ(m_mes.GetPolovinaMinMzdy(m_obdobi), 4000.0);
}

// The compute entry prices the percentage of the average and tops the wages up after the
// pricing: a whole month worked against 5 000 crowns counted.
TEST_F(PomerMesOcenPrumerTest, ComputeEntryRunsTheAverageStepsAndTheTopUps)
{
    uvazek(0);
    prumer(20000);
    zapocitatelna(5000);
    CBoMzdaS& procento = mzda(1014, Vypocet::PROC_ODPRUMV, 2500, 600);
    CBoMzdaS& doplatek = mzda(1057, Vypocet::KCS_DOMINMZDY, 10000, 0);
    CBoPracMes pracMes{m_obdobi};
    quint8 druh = 0;
    m_mes.Spocti(pracMes, m_obdobi, 0, false, 0, druh, 0);
    EXPECT_EQ(procento.hodnota, 500);
    EXPECT_EQ(doplatek.hodnota, 3000);
    EXPECT_EQ(doplatek.pocjed, 800000);
}

// Military service paid before it begins: the minutes at the month's average, not in a past
// month.
TEST_F(PomerMesOcenPrumerTest, MilitaryServiceAmountsAtTheAverage)
{
    prumer(15000);
    CBoNeprS& voj = nepr(2702, Vypocet::VOJ_KC, 0, 480);
    CBoNeprS& vojPr = nepr(2703, Vypocet::VOJPR_KC, 0, 90);
    m_mes.SpoctiCastkyNepritomnosti(m_obdobi, true);
    EXPECT_EQ(voj.hodnota, 7);
    m_mes.SpoctiCastkyNepritomnosti(m_obdobi, false);
    EXPECT_EQ(voj.hodnota, 1200);
    EXPECT_EQ(voj.sazba, 15000);
    EXPECT_EQ(vojPr.hodnota, 225);
}
