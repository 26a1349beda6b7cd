#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

qint32 prumeryTestDatum(int rok, int mesic, int den)
{
    return qint32(quint32(rok) | (quint32(mesic) << 16) | (quint32(den) << 24));
}

// A relation from 1 January 2008 with the average figures of the last quarter of 2008:
// 30 000 + 30 000 + 36 000 crowns over 168 + 160 + 176 hours, 21 + 20 + 22 days.
CAoPracPomerS prumeryTestPomerCtvrtleti()
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2008, 1, 1);
    const struct
    {
        quint8 mesic;
        qint32 vydelek;
        qint16 minut;
        quint8 dny;
    } radky[] = {{10, 30000, 10080, 21}, {11, 30000, 9600, 20}, {12, 36000, 10560, 22}};
    for (const auto& r : radky) {
        CAoPomerMesS radek;
        radek.mesic = MakeObdobiKod(r.mesic, 2008);
        radek.prum_vydelek = r.vydelek;
        radek.prum_rozhodhod = r.minut;
        radek.prum_uvazekhod = r.minut;
        radek.prum_rozhoddny = r.dny;
        radek.prum_odpracdny = r.dny;
        pomer.mesRadky[radek.mesic] = radek;
    }
    return pomer;
}

} // namespace

// 96 000 crowns over 504 hours: 190.476 crowns an hour, stored as 190.48 with the quarter's
// dates, sums and the flags of a quarter with enough days worked.
TEST(PrumeryMzdaPlatTest, QuarterOfStoredRowsGivesTheHourlyAverage)
{
    CAoPracPomerS pomer = prumeryTestPomerCtvrtleti();
    CBoPomerMes mes(&pomer);
    EXPECT_EQ(mes.FillMzdaPlat(nullptr, CAoObdobi(1, 2009), CAoObdobi(), false, 0, 1, false, false),
              19048);
    const CBoMzdaS* p = mes.GetMzdaPlat();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hodnota, 19048);
    EXPECT_EQ(p->sazba, 19048);
    EXPECT_EQ(p->pocjed, 9600000);
    EXPECT_EQ(p->informace, 0x0182);
    EXPECT_EQ(p->cislo_stred, prumeryTestDatum(2008, 10, 1));
    EXPECT_EQ(p->cislo_cinnost, prumeryTestDatum(2008, 12, 31));
    EXPECT_EQ(p->cislo_zakazka, 30240u);
    EXPECT_EQ(p->cislo_obj, 63);
}

// A quarterly bonus credited to December is cut by the days counted against the quarter's
// 66 weekdays: 6 048 x 63 / 66 = 5 773.09, so (96 000 + 5 773.09) x 60 / 30 240 min = 201.93.
// A quarter with 20 days worked (one fewer than 21) marks the item.
TEST(PrumeryMzdaPlatTest, CreditedBonusAndShortQuarter)
{
    CAoPracPomerS pomer = prumeryTestPomerCtvrtleti();
    pomer.mesRadky[MakeObdobiKod(12, 2008)].prum_plusq1 = 6048;
    CBoPomerMes mes(&pomer);
    EXPECT_EQ(mes.FillMzdaPlat(nullptr, CAoObdobi(1, 2009), CAoObdobi(), false, 0, 1, false, false),
              20193);
    EXPECT_EQ(mes.GetMzdaPlat()->pocdal, 5773);

    CAoPracPomerS kratky = prumeryTestPomerCtvrtleti();
    for (auto& [klic, radek] : kratky.mesRadky)
        radek.prum_odpracdny = klic == MakeObdobiKod(10, 2008) ? 20 : 0;
    CBoPomerMes mesKratky(&kratky);
    EXPECT_EQ(
        mesKratky.FillMzdaPlat(nullptr, CAoObdobi(1, 2009), CAoObdobi(), false, 0, 1, false, false),
        19048);
    EXPECT_EQ(mesKratky.GetMzdaPlat()->informace, 0x018A);
}

// 6 000 crowns over 504 hours is below the hourly minimum wage of 2009 (48.10), which is the
// floor for a relation with the full minimum wage.
TEST(PrumeryMzdaPlatTest, MinimumWageFloor)
{
    CAoPracPomerS pomer = prumeryTestPomerCtvrtleti();
    for (auto& [klic, radek] : pomer.mesRadky)
        radek.prum_vydelek = 2000;
    CBoPomerMes mes(&pomer);
    EXPECT_EQ(mes.FillMzdaPlat(nullptr, CAoObdobi(1, 2009), CAoObdobi(), false, 0, 1, false, false),
              4810);
    EXPECT_EQ(mes.GetMzdaPlat()->sazba, 4810);

    // A relation set to 4 hours a day: the minimum for eight hours shared by its four,
    // 480 x 48.10 / 240.
    pomer.SetStanPDoba(240);
    CBoPomerMes polovina(&pomer);
    EXPECT_EQ(
        polovina.FillMzdaPlat(nullptr, CAoObdobi(1, 2009), CAoObdobi(), false, 0, 1, false, false),
        9620);
}

// The on-demand computation in the second month of a quarter stores the item, while the
// lookup that triggered it still answers null and only the out value tells the average.
TEST(PrumeryMzdaPlatTest, ComputingLookupStoresAndAnswersTheOldItem)
{
    CAoPracPomerS pomer = prumeryTestPomerCtvrtleti();
    CBoPomerMes mes(&pomer);
    qint32 prumer = -5;
    EXPECT_EQ(mes.FindMzdaPlat(true, &prumer, CAoObdobi(2, 2009), true), nullptr);
    EXPECT_EQ(prumer, 19048);
    CBoMzdaS* p = mes.GetMzdaPlat();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->informace, 0x01AA);
    EXPECT_EQ(p->cislo_zdroj, 0x10000u);

    // A fixed amount is reported as it stands; the computation refreshes only `sazba`.
    mes.SetMzdaPlatPevne(25000, true);
    EXPECT_EQ(p->informace, 0x01AA | 0x0004 | 0x0010);
    p->informace &= quint16(~0x0002);
    EXPECT_EQ(mes.FindMzdaPlat(true, &prumer, CAoObdobi(2, 2009), true), p);
    EXPECT_EQ(prumer, 25000);
    EXPECT_EQ(p->hodnota, 25000);
    EXPECT_EQ(p->sazba, 19048);
}

// Within a quarter the average of the previous month over the same reference period is taken
// over as it stands (20 000.00 where the rows give 190.48), without the user's fixing marks
// (0x0196 becomes 0x0182) and not raised to the minimum again. The first month of a quarter,
// or a previous month over another period, computes from the rows.
TEST(PrumeryMzdaPlatTest, TheQuartersAverageIsTakenOverFromThePreviousMonth)
{
    CBoMzdaS predchozi;
    predchozi.kod = 6002;
    predchozi.hodnota = 21000;
    predchozi.sazba = 20000;
    predchozi.pocjed = 10000000;
    predchozi.pocdal = 12;
    predchozi.informace = 0x0196;
    predchozi.cislo_stred = prumeryTestDatum(2008, 10, 1);
    predchozi.cislo_cinnost = prumeryTestDatum(2008, 12, 31);
    predchozi.cislo_zakazka = 30000;
    predchozi.cislo_obj = 60;

    CAoPracPomerS pomer = prumeryTestPomerCtvrtleti();
    CBoPomerMes mes(&pomer);
    mes.m_pMzda6002Pred = predchozi;
    EXPECT_EQ(mes.FillMzdaPlat(nullptr, CAoObdobi(2, 2009), CAoObdobi(12, 2008), false, 0, 1, false,
                               false),
              20000);
    const CBoMzdaS* p = mes.GetMzdaPlat();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hodnota, 20000);
    EXPECT_EQ(p->sazba, 20000);
    EXPECT_EQ(p->pocjed, 10000000);
    EXPECT_EQ(p->pocdal, 12);
    EXPECT_EQ(p->informace, 0x0182);
    EXPECT_EQ(p->cislo_zakazka, 30000u);
    EXPECT_EQ(p->cislo_obj, 60);

    // The computing lookup takes it over the same way (0x0196 without 0x0014 and 0x0020).
    CAoPracPomerS pomer2 = prumeryTestPomerCtvrtleti();
    CBoPomerMes mes2(&pomer2);
    mes2.m_pMzda6002Pred = predchozi;
    qint32 prumer = 0;
    mes2.FindMzdaPlat(true, &prumer, CAoObdobi(2, 2009), true);
    EXPECT_EQ(prumer, 20000);
    ASSERT_NE(mes2.GetMzdaPlat(), nullptr);
    EXPECT_EQ(mes2.GetMzdaPlat()->informace, 0x0182);

    // January begins the quarter: computed from the rows.
    CAoPracPomerS pomer3 = prumeryTestPomerCtvrtleti();
    CBoPomerMes mes3(&pomer3);
    mes3.m_pMzda6002Pred = predchozi;
    EXPECT_EQ(
        mes3.FillMzdaPlat(nullptr, CAoObdobi(1, 2009), CAoObdobi(), false, 0, 1, false, false),
        19048);
    // Another reference period of the previous month: computed from the rows.
    CAoPracPomerS pomer4 = prumeryTestPomerCtvrtleti();
    CBoPomerMes mes4(&pomer4);
    predchozi.cislo_stred = prumeryTestDatum(2008, 7, 1);
    mes4.m_pMzda6002Pred = predchozi;
    EXPECT_EQ(mes4.FillMzdaPlat(nullptr, CAoObdobi(2, 2009), CAoObdobi(12, 2008), false, 0, 1,
                                false, false),
              19048);
}

// Without a decisive period nothing is computed and no item appears: a relation that begins
// after the quarter, and one asked for the month it began in.
TEST(PrumeryMzdaPlatTest, RelationWithoutDecisivePeriod)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2009, 3, 1);
    CBoPomerMes mes(&pomer);
    qint32 prumer = -5;
    EXPECT_EQ(mes.FindMzdaPlat(true, &prumer, CAoObdobi(1, 2009), true), nullptr);
    EXPECT_EQ(prumer, 0);
    EXPECT_EQ(mes.FillMzdaPlat(nullptr, CAoObdobi(3, 2009), CAoObdobi(), false, 0, 1, false, false),
              0);
    EXPECT_EQ(mes.FillMzdaPlatMesic(CAoObdobi(2, 2009), false), 0);
    EXPECT_EQ(mes.GetMzdaPlatAny(), nullptr);

    // A relation without a sickness-insurance start has no daily assessment base either.
    qint64 zaklad = -5;
    EXPECT_EQ(mes.FindMzdaSazba(true, &zaklad, CAoObdobi(6, 2008), true, true), nullptr);
    EXPECT_EQ(zaklad, 0);
    EXPECT_EQ(mes.FillMzdaSazba(CAoObdobi(6, 2008), true), 0);
    EXPECT_EQ(mes.GetMzdaSazba(), nullptr);
}

TEST(PrumeryMzdaPlatTest, ParkAndRestoreTheSecondCopy)
{
    CBoPomerMes mes;
    CBoMzdaS p1;
    p1.kod = 6002;
    p1.cislo = 1;
    p1.hodnota = 100;
    p1.informace = 0x0100;
    CBoMzdaS p2 = p1;
    p2.cislo = 2;
    p2.hodnota = 200;
    p2.informace = 0;
    mes.AddPolozka(p1);
    mes.AddPolozka(p2);
    mes.ParkMzdaPlat2();
    EXPECT_EQ(mes.GetMzdaPlat2()->informace, 0x0200);
    EXPECT_EQ(mes.GetMzdaPlat()->hodnota, 100);
    // The parked copy is restored; the computed number 1 stays.
    mes.RestoreMzdaPlat2();
    EXPECT_EQ(mes.GetMzdaPlat2()->informace, 0);
    EXPECT_EQ(mes.GetMzdaPlat()->hodnota, 100);
    // Nothing parked: the computed number 1 is dropped.
    mes.RestoreMzdaPlat2();
    EXPECT_EQ(mes.GetMzdaPlat()->hodnota, 200);
    EXPECT_EQ(mes.GetMzdaPlatAny()->cislo, 2);
}

namespace {

// Sickness insurance from January 2007; twelve months of 7 500 crowns up to May 2008 whose
// counted days add up to 365.
CAoPracPomerS prumeryTestPomerNemoc()
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2007, 1, 1);
    pomer.nempzac = InitDatum(2007, 1, 1);
    CAoObdobi m(6, 2007);
    for (int i = 0; i < 12; ++i, m.Next()) {
        CAoPomerMesS radek;
        radek.mesic = MakeObdobiKod(m.mesic, m.rok);
        radek.zapv_vydelek = 7500;
        radek.zapv_rozhoddny = quint8(m.mesic == 2 ? 28 : GetPocetDnu(m.mesic, m.rok));
        pomer.mesRadky[radek.mesic] = radek;
    }
    return pomer;
}

} // namespace

// 90 000 crowns over 365 days: 246.5753 a day with four decimals, 246.58 without.
TEST(PrumeryMzdaSazbaTest, TwelveMonthsOfRowsGiveTheDailyBase)
{
    CAoPracPomerS pomer = prumeryTestPomerNemoc();
    CBoPomerMes ctyri(&pomer);
    EXPECT_EQ(ctyri.FillMzdaSazba(CAoObdobi(6, 2008), true), 2465753);
    const CBoMzdaS* p = ctyri.GetMzdaSazba();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hodnota, 246);
    EXPECT_EQ(p->pocdal, (5753 << 16) | 5753);
    EXPECT_EQ(p->informace, 0x0982);
    EXPECT_EQ(p->cislo_zakazka, 365u);
    EXPECT_EQ(p->cislo_stred, prumeryTestDatum(2007, 6, 1));
    EXPECT_EQ(p->cislo_cinnost, prumeryTestDatum(2008, 5, 31));

    CBoPomerMes dve(&pomer);
    qint64 zaklad = 0;
    dve.FindMzdaSazba(true, &zaklad, CAoObdobi(6, 2008), false, true);
    EXPECT_EQ(zaklad, 2465800);
    EXPECT_EQ(dve.GetMzdaSazba()->informace, 0x01AA);

    // From 2009 nothing is computed.
    CBoPomerMes od2009(&pomer);
    EXPECT_EQ(od2009.FillMzdaSazba(CAoObdobi(1, 2009), true), 0);
    EXPECT_EQ(od2009.FindMzdaSazba(true, &zaklad, CAoObdobi(1, 2009), true, true), nullptr);
    EXPECT_EQ(zaklad, 0);
    EXPECT_EQ(od2009.GetMzdaSazba(), nullptr);
}

// A fixed value of item 6003 is read back with its four decimals; a negative one reads -1.
TEST(PrumeryMzdaSazbaTest, FixedValue)
{
    CBoPomerMes mes;
    mes.SetMzdaSazbaPevne(2465753, false);
    qint64 zaklad = 0;
    mes.FindMzdaSazba(false, &zaklad, CAoObdobi(6, 2008), true, false);
    EXPECT_EQ(zaklad, 2465753);
    EXPECT_EQ(mes.GetMzdaSazba()->informace, 0x0084);
    mes.SetMzdaSazbaPevne(-3, true);
    mes.FindMzdaSazba(false, &zaklad, CAoObdobi(6, 2008), true, false);
    EXPECT_EQ(zaklad, -1);
    EXPECT_EQ(mes.GetMzdaSazba()->informace, 0x0084);
}

// The daily base is reduced by the thresholds of the year of the item's first day and rounded
// up to whole crowns; the daily amount from it is rounded up to whole crowns again.
TEST(PrumeryNahradyTest, DailyBaseReducedByTheThresholdsOfTheYear)
{
    struct Pripad
    {
        int rok;
        qint32 koruny;
        quint16 desetitisiciny;
        bool zamestnavatel; // 90 % of the first band
        qint64 redukovany;
    };
    const Pripad pripady[] = {
        // 786 x 0.9 + 392 x 0.6 + 322 x 0.3 = 1 039.20, up to 1 040
        {2009, 1500, 0, true, 1040},
        // 786 + 392 x 0.6 + 322 x 0.3 = 1 117.80, up to 1 118
        {2009, 1500, 0, false, 1118},
        // 2010: 791 x 0.9 + 395 x 0.6 + 314 x 0.3 = 1 043.10, up to 1 044
        {2010, 1500, 0, true, 1044},
        // 707.40 + 214.5555 x 0.6 = 836.1333, up to 837
        {2009, 1000, 5555, true, 837},
        // above the third threshold of 2010: 711.90 + 237.00 + 355.50 = 1 304.40, up to 1 305
        {2010, 5000, 0, true, 1305},
        // no thresholds before 2009
        {2008, 1500, 0, true, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rok << " " << p.koruny << "." << p.desetitisiciny);
        CBoNeprS x;
        x.zacatek = InitDatum(quint16(p.rok), 3, 2);
        x.zapvyd = p.koruny;
        x.zapdes = p.desetitisiciny;
        x.informace = p.zamestnavatel ? 0x0800 : 0;
        EXPECT_EQ(CBoPomerMes::GetRedukovanyDenniZaklad(x), p.redukovany);
    }
    CBoNeprS bez;
    bez.zapvyd = -1;
    EXPECT_EQ(CBoPomerMes::GetDenniZaklad(bez), -1);
    EXPECT_EQ(CBoPomerMes::GetRedukovanyDenniZaklad(bez), -1);

    // 60 % of the whole-crown base 837 is 502.20, rounded up per day to 503: three days give
    // 1 509 (a base kept at 836.14 would give 3 x 502).
    CBoPomerMes mes;
    CBoNeprS x;
    x.zacatek = InitDatum(2009, 3, 2);
    x.zapvyd = 1000;
    x.zapdes = 5555;
    x.informace = 0x0800;
    x.sazba = 6000;
    x.pocjed = (3 << 16) | 1440;
    EXPECT_EQ(mes.GetNahradaDnuRedukovana(x, false), 1509);
    // Without reduction, the same three days at 60 % of 1 000.5555 (600.3333 up to 601).
    x.prac_dny = 3;
    EXPECT_EQ(mes.GetNahradaDnu(x, false), 1803);
}

namespace {

// A benefit absence of the employer period (method 191) in March 2009 with its compensation
// items (method 190) of interval 5, and the relation's average 150.00 in item 6002.
class PrumeryNahradyPNTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
        slozka(2030, 191);
        slozka(2230, 190);
        m_pomer.praczac = InitDatum(2008, 1, 1);
        CBoMzdaS p6002;
        p6002.kod = 6002;
        p6002.cislo = 1;
        p6002.hodnota = 15000;
        p6002.informace = 0x0182;
        m_mes.AddPolozka(p6002);
    }

    static void slozka(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    CBoNeprS& davka(quint16 informace = 0x0800, qint32 sazbaMes = 0)
    {
        CBoNeprS a;
        a.kod = 2030;
        a.cislo = 1;
        a.cislo_obj = 5;
        a.informace = informace;
        a.infoauto = 0x0001;
        a.sazba_mes = sazbaMes;
        a.cislo_stred = 77;
        a.zacatek = InitDatum(2009, 3, 2);
        a.konec = InitDatum(2009, 3, 6);
        return m_mes.AddNeprit(a);
    }

    // A compensation item: percentage, days and minutes, flags and its own rate.
    CBoNeprS& nahrada(quint8 cislo, qint32 sazba, qint32 dny, qint32 minuty, quint16 informace = 0,
                      qint32 sazbaHod = 0)
    {
        CBoNeprS x;
        x.kod = 2230;
        x.cislo = cislo;
        x.cislo_obj = 5;
        x.sazba = sazba;
        x.pocjed = (dny << 16) | minuty;
        x.informace = informace;
        x.sazba_hod = sazbaHod;
        x.hodnota = 77;
        x.zacatek = InitDatum(2009, 3, 2);
        x.konec = InitDatum(2009, 3, 6);
        return m_mes.AddNeprit(x);
    }

    std::vector<const CBoMzdaS*> pojistene() const
    {
        std::vector<const CBoMzdaS*> r;
        for (const CBoMzdaS& p : m_mes.m_mzdy) {
            if (p.kod >= 2620 && p.kod <= 2623)
                r.push_back(&p);
        }
        return r;
    }

    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
    const CAoObdobi m_brezen{3, 2009};
};

} // namespace

// Average 150.00 reduced by the hourly thresholds of 2009 to 131.27; 60 % for 960 minutes is
// 1 260 crowns, the full wage 2 400.
TEST_F(PrumeryNahradyPNTest, StatutoryCompensationWithoutExcess)
{
    davka();
    CBoNeprS& x = nahrada(1, 6000, 2, 960);
    m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
    EXPECT_EQ(x.hodnota, 1260);
    EXPECT_EQ(x.zapvyd, 150);
    EXPECT_EQ(x.zapdes, 0);
    EXPECT_TRUE(pojistene().empty());
}

// Paid from the item's own rate of 150.00 an hour: 2 400 paid, 1 260 statutory, and the
// excess of 1 140 becomes an insured item; a waiting item adds its full wage only.
TEST_F(PrumeryNahradyPNTest, OwnRateAddsTheInsuredExcess)
{
    davka();
    CBoNeprS& x = nahrada(1, 6000, 2, 960, 0x0400, 15000);
    CBoNeprS& cekani = nahrada(2, 0, 3, 1440);
    m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
    EXPECT_EQ(x.hodnota, 1260);
    EXPECT_EQ(cekani.hodnota, 0);
    const auto items = pojistene();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->kod, 2620);
    EXPECT_EQ(items[0]->hodnota, 1140);
    EXPECT_EQ(items[0]->sazba, 114000);
    EXPECT_EQ(items[0]->cislo_obj, 5);
    EXPECT_EQ(items[0]->cislo_stred, 77);

    // The next computation removes the insured items before pricing again.
    m_mes.OdeberNahradyDanPoj();
    EXPECT_TRUE(pojistene().empty());
}

// A total compensation given on the absence caps the paid amount of a capped item.
TEST_F(PrumeryNahradyPNTest, GivenTotal)
{
    struct Pripad
    {
        qint32 sazbaMes;
        qint32 hodnota;
        qint32 pojistena; // 0: none
    };
    for (const Pripad& p : {Pripad{300000, 1260, 1140}, Pripad{100000, 1000, 0}}) {
        SCOPED_TRACE(p.sazbaMes);
        m_mes.m_neprit.clear();
        m_mes.OdeberNahradyDanPoj();
        davka(0x0800 | 0x0200, p.sazbaMes);
        CBoNeprS& x = nahrada(1, 6000, 2, 960, 0x0200);
        m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
        EXPECT_EQ(x.hodnota, p.hodnota);
        const auto items = pojistene();
        if (p.pojistena == 0) {
            EXPECT_TRUE(items.empty());
        } else {
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0]->hodnota, p.pojistena);
        }
    }
}

// Outside the employer period nothing changes; outside sickness insurance, or without a
// document, the items get nothing and no average.
TEST_F(PrumeryNahradyPNTest, AbsencesThatGetNoCompensation)
{
    davka(0);
    CBoNeprS& x = nahrada(1, 6000, 2, 960);
    m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
    EXPECT_EQ(x.hodnota, 77);

    m_mes.m_neprit.clear();
    CBoNeprS& a = davka();
    a.infoauto = 0;
    CBoNeprS& bezDokladu = nahrada(1, 6000, 2, 960, 0x0400, 15000);
    m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
    EXPECT_EQ(bezDokladu.hodnota, 0);
    EXPECT_EQ(bezDokladu.zapvyd, -1);
    EXPECT_TRUE(pojistene().empty());

    m_mes.m_neprit.clear();
    davka(0x0800 | 0x0004);
    CBoNeprS& nepojisten = nahrada(1, 6000, 2, 960, 0x0020);
    nepojisten.zapvyd = 140;
    nepojisten.zapdes = 5000;
    m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
    EXPECT_EQ(nepojisten.hodnota, 0);
    EXPECT_EQ(nepojisten.zapvyd, 140);
    EXPECT_EQ(nepojisten.zapdes, 5000);
}

// An incapacity continuing from February (five days before 2 March, typed on the absence) is
// paid from February's average of 140.00: 60 % of it reduced by the 2009 thresholds (137.55 x
// 0.9 + 2.45 x 0.6 = 125.265, 125.27) for 960 minutes is 16 x 75.162 = 1 202.59, 1 203 crowns,
// with 140.00 kept on the item. Outside sickness insurance, or for a constitutional official
// whose reduced salary is priced by days, the item keeps no average at all.
TEST_F(PrumeryNahradyPNTest, OnlyAnHourlyCompensationKeepsTheAverageOfTheMonthBefore)
{
    CBoMzdaS unor;
    unor.kod = 6002;
    unor.hodnota = 14000;
    m_mes.m_pMzda6002Pred = unor;
    struct Pripad
    {
        quint16 informace;
        quint16 zakon;
        qint32 hodnota;
        qint32 zapvyd;
    };
    for (const Pripad& p : {Pripad{0x0800, 4, 1203, 140}, Pripad{0x0800 | 0x0004, 4, 0, -1},
                            Pripad{0x0800, 10, 0, -1}}) {
        SCOPED_TRACE(p.informace + p.zakon * 100000);
        m_pomer.plzak_kod = p.zakon;
        m_mes.m_neprit.clear();
        CBoNeprS& a = davka(p.informace);
        a.predkal_dny = 5;
        CBoNeprS& x = nahrada(1, 6000, 2, 960);
        m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
        EXPECT_EQ(x.hodnota, p.hodnota);
        EXPECT_EQ(x.zapvyd, p.zapvyd);
        EXPECT_EQ(x.zapdes, 0);
    }
}

namespace {

// Item 6000 with the working-time kind and the agreed minutes (daily, or of the month for
// the month kinds).
CBoMzdaS prumeryTestUvazek(int rozvrh, qint32 uvazek)
{
    CBoMzdaS p;
    p.kod = 6000;
    p.cislo = 1;
    p.hodnota = 480;
    p.sazba = uvazek;
    p.pocjed = rozvrh << 16;
    return p;
}

} // namespace

// 150.00 an hour over 480 x 21.74 / 60 = 173.92 hours is a gross month of 26 088. In 2009
// the employee pays 1 696 + 1 174, the advance from the super-gross base 34 958 (35 000) is
// 5 250, and the relief of 2 070 comes back: 20 038, 115.21 an hour.
TEST(PrumeryCistyTest, NetMonthOf2009WithRelief)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    mes.AddPolozka(prumeryTestUvazek(0, 480));
    const qint32 prumer = 15000;
    const CAoObdobi leden(1, 2009);
    EXPECT_DOUBLE_EQ(mes.GetPrumerHodinMesic(), 173.92);
    EXPECT_EQ(mes.GetPrumerHrubyMesic(&prumer, leden), 26088);
    EXPECT_EQ(mes.GetPrumerCistyMesic(&prumer, 0, 0, 0, 0, 2070, 0, 0, leden), 20038);
    EXPECT_EQ(mes.GetPrumerCistyHod(&prumer, 0, 0, 0, 0, 2070, 0, 0, leden), 11521);
    // Reliefs larger than the tax give back no more than the tax.
    EXPECT_EQ(mes.GetPrumerCistyMesic(&prumer, 0, 0, 0, 0, 4000, 4000, 0, leden), 23218);
}

// In 2008 a year whose social base has reached the annual maximum charges no social
// insurance, neither the employee's nor the employer's in the tax base: 26 088 - 1 174 health,
// advance 15 % of 28 500.
TEST(PrumeryCistyTest, AnnualMaximumReachedIn2008)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    mes.AddPolozka(prumeryTestUvazek(0, 480));
    const qint32 prumer = 15000;
    EXPECT_EQ(mes.GetPrumerCistyMesic(&prumer, 1034880, 0, 0, 0, 0, 0, 1, CAoObdobi(6, 2008)),
              20639);
}

// Without a declaration a month of at most 5 000 crowns bears the withholding tax of its
// base cut to whole crowns; one crown more takes the advance tax. Kind 40 has the agreed
// minutes of the month as its hours.
TEST(PrumeryCistyTest, WithholdingLimit)
{
    CAoPracPomerS pomer(1);
    CBoPomerMes mes(&pomer);
    mes.AddPolozka(prumeryTestUvazek(40, 6000));
    EXPECT_DOUBLE_EQ(mes.GetPrumerHodinMesic(), 100.0);
    const CAoObdobi leden(1, 2009);
    const qint32 do5000 = 5000;
    const qint32 nad5000 = 5001;
    EXPECT_EQ(mes.GetPrumerCistyMesic(&do5000, 0, 0, 0, 0, 0, 0, 1, leden), 3445);
    EXPECT_EQ(mes.GetPrumerCistyMesic(&nad5000, 0, 0, 0, 0, 0, 0, 1, leden), 3429);
    // No average and no working time: nothing.
    CBoPomerMes prazdny(&pomer);
    const qint32 nula = 0;
    EXPECT_EQ(prazdny.GetPrumerCistyMesic(&nula, 0, 0, 0, 0, 0, 0, 0, leden), 0);
    EXPECT_EQ(prazdny.GetPrumerCistyHod(&nula, 0, 0, 0, 0, 0, 0, 0, leden), 0);
}

namespace {

// A relation month of June 2008 whose sickness reference period begins in the month itself.
class PrumeryZapVydMesicTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
        slozka(1000, 4, 0x08);  // wage counting for sickness insurance
        slozka(1001, 1, 0x08);  // monthly salary
        slozka(2100, 73, 0x00); // an absence of excluded-period class 1
        m_mes.AddPolozka(prumeryTestUvazek(0, 480));
    }

    static void slozka(quint16 kod, quint8 vypocet, quint8 danzapocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.danzapocet = danzapocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    void nepritomnost(int od, int do_)
    {
        CBoNeprS n;
        n.kod = 2100;
        n.cislo = 1;
        n.zacatek = InitDatum(2008, 6, quint16(od));
        n.konec = InitDatum(2008, 6, quint16(do_));
        m_mes.AddNeprit(n);
    }

    void polozka(quint16 kod, qint32 hodnota, qint32 sazba)
    {
        CBoMzdaS p;
        p.kod = kod;
        p.cislo = 1;
        p.hodnota = hodnota;
        p.sazba = sazba;
        m_mes.AddPolozka(p);
    }

    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
    const CAoObdobi m_cerven{6, 2008};
};

} // namespace

// Insured from Monday 2 June: 29 days of which 8 are Saturdays and Sundays, less the five
// days of an excluded absence, 24 days for 20 000 crowns: 833.3333 a day (833.33 without the
// four decimals).
TEST_F(PrumeryZapVydMesicTest, StartMonthCountsItsOwnDays)
{
    m_pomer.praczac = InitDatum(2008, 6, 2);
    m_pomer.nempzac = InitDatum(2008, 6, 2);
    polozka(1000, 20000, 0);
    nepritomnost(16, 20);
    qint32 dny = 0;
    qint32 vikendy = 0;
    m_mes.GetRozhodneDny(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav(), m_cerven, dny, vikendy);
    EXPECT_EQ(dny, 24);
    EXPECT_EQ(vikendy, 8);

    qint64 zaklad = 0;
    EXPECT_EQ(m_mes.ComputeMzdaSazba(nullptr, &zaklad, m_cerven, true, nullptr, true), nullptr);
    EXPECT_EQ(zaklad, 8333333);
    const CBoMzdaS* p = m_mes.GetMzdaSazba();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cislo_zakazka, 24u);
    EXPECT_EQ(p->pocjed, 2000000);
    EXPECT_EQ(p->cislo_stred, prumeryTestDatum(2008, 6, 2));
    EXPECT_EQ(p->cislo_cinnost, prumeryTestDatum(2008, 6, 30));

    CBoPomerMes dve(&m_pomer);
    dve.m_mzdy = m_mes.m_mzdy;
    dve.m_neprit = m_mes.m_neprit;
    dve.AddPolozka(prumeryTestUvazek(0, 480));
    dve.ComputeMzdaSazba(nullptr, &zaklad, m_cerven, false, nullptr, false);
    EXPECT_EQ(zaklad, 8333300);
    EXPECT_EQ(dve.GetMzdaSazba(), nullptr);
}

// From Saturday 28 to Monday 30 June with the Monday excluded only the weekend counts, and
// fewer than six days without a working day take the monthly salary for the scheduled time
// instead: 480 of the month's 10 080 agreed minutes of 30 000 crowns (1 428.57 up to 1 429)
// over the three calendar days.
TEST_F(PrumeryZapVydMesicTest, ShortStartTakesTheMonthlyRate)
{
    m_pomer.praczac = InitDatum(2008, 6, 28);
    m_pomer.nempzac = InitDatum(2008, 6, 28);
    m_pomer.prackon = InitDatum(2008, 6, 30);
    polozka(1001, 0, 3000000);
    CBoMzdaS souhrn;
    souhrn.kod = 6001;
    souhrn.cislo = 1;
    souhrn.sazba = 10080;
    m_mes.AddPolozka(souhrn);
    nepritomnost(30, 30);
    qint64 zaklad = 0;
    m_mes.ComputeMzdaSazba(nullptr, &zaklad, m_cerven, true, nullptr, true);
    EXPECT_EQ(zaklad, 4763333);
    EXPECT_EQ(m_mes.GetMzdaSazba()->cislo_zakazka, 3u);
}

namespace {

// A relation that begins on Monday 2 March 2009 with its items of the month.
class PrumeryMesicTest : public PrumeryZapVydMesicTest
{
protected:
    void SetUp() override
    {
        PrumeryZapVydMesicTest::SetUp();
        slozka(1000, 4, 0x20);  // wage counting for averages
        slozka(1001, 1, 0x20);  // monthly salary counting for averages
        slozka(1010, 15, 0x20); // paid from the average
        slozka(1020, 4, 0x00);  // not counting
        m_pomer.praczac = InitDatum(2009, 3, 2);
        polozka(1000, 20000, 0);
        polozka(1010, 500, 0);
        polozka(1020, 900, 0);
        souhrn(1, 9600, 10560);
        souhrn(2, 240, 0);
        m_brezen.Set(3, 2009);
    }

    void souhrn(quint8 cislo, qint32 hodnota, qint32 sazba)
    {
        CBoMzdaS p;
        p.kod = 6001;
        p.cislo = cislo;
        p.hodnota = hodnota;
        p.sazba = sazba;
        m_mes.AddPolozka(p);
    }

    CAoObdobi m_brezen;
};

} // namespace

// The items of the month: everything counting, without the average-based methods, the
// monthly rates scaled by the part-time ratio 240 / 480, and the rest.
TEST_F(PrumeryMesicTest, ItemSumsOfTheMonth)
{
    polozka(1001, 7000, 3000000);
    // A taxed compensation item is no wage item of the month, whatever its component says.
    slozka(2620, 4, 0x20);
    polozka(2620, 3000, 300000);
    m_mes.m_polozky.front().pocjed = 1 << 16; // shortened week
    m_mes.m_polozky.front().sazba = 240;
    const CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    EXPECT_EQ(m_mes.SumVydelekPrumer(slozky, false), 27500);
    EXPECT_EQ(m_mes.SumVydelekBezPrumeru(slozky, false), 27000);
    EXPECT_EQ(m_mes.SumMesicniSazby(slozky, m_brezen, false), 15000);
    EXPECT_EQ(m_mes.SumOstatniVydelek(slozky, false), 20000);

    // An individual week of five 240-minute days against the regime of 480: the calendar's
    // week over five regime days, 1 200 / 2 400, halves the monthly rate as well.
    m_mes.m_polozky.front().pocjed = 2 << 16;
    m_mes.m_polozky.front().sazba = 0;
    CAoPomerKalendarS tyden;
    tyden.kod = 1;
    tyden.obdobi = m_brezen;
    tyden.delkatur = 7;
    for (std::size_t d = 0; d < 5; ++d)
        tyden.minsmena[d] = 240;
    m_mes.AddUvazek(tyden);
    EXPECT_EQ(m_mes.SumMesicniSazby(slozky, m_brezen, false), 15000);
}

// The reference period of a relation that began in the month is the month itself: 20 000
// crowns (the average-based item left out) over 160 hours worked and 4 of overtime, 121.95 an
// hour. The days worked are the 22 weekdays from the 2nd less two days of a whole absence; a
// day half absent still counts.
TEST_F(PrumeryMesicTest, AverageOfTheStartMonth)
{
    CBoNeprS cele;
    cele.kod = 2100;
    cele.cislo = 1;
    cele.zacatek = InitDatum(2009, 3, 10);
    cele.konec = InitDatum(2009, 3, 11);
    m_mes.AddNeprit(cele);
    CBoNeprS pul = cele;
    pul.cislo = 2;
    pul.zacatek = InitDatum(2009, 3, 12);
    pul.konec = InitDatum(2009, 3, 12);
    pul.minzac = 240;
    m_mes.AddNeprit(pul);
    EXPECT_EQ(m_mes.GetOdpracovaneDny(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav(), m_brezen),
              20);

    qint32 prumer = 0;
    m_mes.FindMzdaPlat(true, &prumer, m_brezen, true);
    EXPECT_EQ(prumer, 12195);
    const CBoMzdaS* p = m_mes.GetMzdaPlat();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pocjed, 2000000);
    EXPECT_EQ(p->cislo_zakazka, 9840u);
    EXPECT_EQ(p->cislo_obj, 20);
    EXPECT_EQ(p->cislo_stred, prumeryTestDatum(2009, 3, 2));
    EXPECT_EQ(p->cislo_cinnost, prumeryTestDatum(2009, 3, 31));
}

// Without a daily base given on the item, the reduced salary is priced from the month's salary
// of 30 000 (in the overtime base) shared over 30 days: 1 000 a day. A constitutional official
// (law code 10) gets 60 % of it unreduced: 600 a day, 1 800 for three days; a municipal
// representative (9) 60 % of the base reduced 90/60/30 by the 2009 thresholds (786 x 0.9 +
// 214 x 0.6 = 835.8, up to 836): 501.6, up to 502 a day, 1 506; a judge (6) shares it over the
// days of the shift calendar, and without a calendar there is no base and nothing is paid.
TEST_F(PrumeryNahradyPNTest, ReducedSalaryFromTheMonthsSalaryBase)
{
    CAoPopisSlozka plat;
    plat.vypocet = 1;
    plat.infsumace = 0x100;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1000, plat);
    m_mes.AddPolozka(CBoMzdaS(480, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    CBoMzdaS mzda;
    mzda.kod = 1000;
    mzda.cislo = 1;
    mzda.sazba = 3000000;
    m_mes.AddPolozka(mzda);
    for (const auto& [zakon, hodnota] :
         std::initializer_list<std::pair<quint16, qint32>>{{10, 1800}, {9, 1506}, {6, 0}}) {
        SCOPED_TRACE(zakon);
        m_pomer.plzak_kod = zakon;
        m_mes.m_neprit.clear();
        davka();
        CBoNeprS& x = nahrada(1, 6000, 3, 1440, 0x0800);
        x.prac_dny = 3;
        x.proc_kratit = 10000;
        x.doklad_cislo = 1;
        m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
        EXPECT_EQ(x.hodnota, hodnota);
        // The computed base is not kept: only a base given on the item is.
        EXPECT_EQ(x.zapvyd, -1);
        EXPECT_TRUE(pojistene().empty());
    }
}

// A municipal representative (law code 9) with the daily base 1 000.5555 given on the item:
// the base reduced 90/60/30 by the thresholds of 2009 (707.40 + 60 % of 214.5555 = 836.1333) is
// 837 whole crowns, 60 % of it 502.20, up to 503 a day, 1 509 for three days; the full daily
// amount (914.74 up to 915) 2 745. Paid from the own rate of 900 a day, the excess of 2 700 over
// 1 509 (1 191) is an insured item 2623; the base is written back to the hundredth.
TEST_F(PrumeryNahradyPNTest, RepresentativesReducedDailyBase)
{
    m_pomer.plzak_kod = 9;
    davka();
    CBoNeprS& x = nahrada(1, 6000, 3, 1440, 0x0020 | 0x0800);
    x.zapvyd = 1000;
    x.zapdes = 5555;
    x.proc_kratit = 10000;
    x.doklad_cislo = 1;
    m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
    EXPECT_EQ(x.hodnota, 1509);
    EXPECT_EQ(x.zapvyd, 1000);
    EXPECT_EQ(x.zapdes, 5500);
    EXPECT_TRUE(pojistene().empty());

    x.informace |= 0x0400;
    x.sazba_hod = 90000;
    x.zapdes = 5555;
    m_mes.RozdelNahradyDanPoj(m_brezen, 1.0);
    EXPECT_EQ(x.hodnota, 1509);
    const auto items = pojistene();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->kod, 2623);
    EXPECT_EQ(items[0]->hodnota, 1191);
}

// Earnings taken back in the reference period with the minimum-wage floor switched off give
// a negative quotient (-5.95 an hour); the item stores 0 as both its computed and its
// effective amount, as the out value reports, never a negative hourly rate.
TEST_F(PrumeryZapVydMesicTest, NegativeEarningsStoreNoNegativeAverage)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().skutecne_ppv = 1;
    CAoPracPomerS pomer = prumeryTestPomerCtvrtleti();
    for (auto& [klic, radek] : pomer.mesRadky)
        radek.prum_vydelek = -1000;
    CBoPomerMes mes(&pomer);
    qint32 prumer = -5;
    mes.FindMzdaPlat(true, &prumer, CAoObdobi(2, 2009), true);
    EXPECT_EQ(prumer, 0);
    const CBoMzdaS* p = mes.GetMzdaPlat();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 0);
    EXPECT_EQ(p->hodnota, 0);
    EXPECT_EQ(p->pocjed, -300000);
}

// The month end stores the quarter's average also for a relation that ended on the last day
// of the month before, not for one that ended earlier; the forecast of the next month's
// average computes without writing.
TEST(PrumeryMzdaPlatTest, MonthEndEntry)
{
    CAoPracPomerS konci = prumeryTestPomerCtvrtleti();
    konci.prackon = InitDatum(2008, 12, 31);
    CBoPomerMes mes(&konci);
    EXPECT_EQ(mes.FillMzdaPlatMesic(CAoObdobi(1, 2009), false), 19048);
    ASSERT_NE(mes.GetMzdaPlat(), nullptr);
    EXPECT_EQ(mes.GetMzdaPlat()->cislo_cinnost, prumeryTestDatum(2008, 12, 31));

    konci.prackon = InitDatum(2008, 12, 30);
    CBoPomerMes drive(&konci);
    EXPECT_EQ(drive.FillMzdaPlatMesic(CAoObdobi(1, 2009), false), 0);
    EXPECT_EQ(drive.GetMzdaPlatAny(), nullptr);

    CAoPracPomerS trva = prumeryTestPomerCtvrtleti();
    CBoPomerMes predpoved(&trva);
    EXPECT_EQ(predpoved.FillMzdaPlatMesic(CAoObdobi(12, 2008), true), 19048);
    EXPECT_EQ(predpoved.GetMzdaPlatAny(), nullptr);
}

// Up to 2003 a relation that began on Monday 2 June 2003 and fell ill on the 16th counts the
// 14 days before the illness and their 10 x 480 minutes: the salary of 21 000 for the month's
// 10 080 minutes gives 10 000 crowns, 714.2857 a day. An illness from the first working day
// leaves nothing.
TEST_F(PrumeryZapVydMesicTest, UpTo2003TheDaysBeforeTheAbsence)
{
    slozka(2400, 61, 0x00);
    m_pomer.praczac = InitDatum(2003, 6, 2);
    m_pomer.nempzac = InitDatum(2003, 6, 2);
    polozka(1001, 0, 2100000);
    CBoMzdaS souhrn;
    souhrn.kod = 6001;
    souhrn.cislo = 1;
    souhrn.sazba = 10080;
    m_mes.AddPolozka(souhrn);
    CBoNeprS nemoc;
    nemoc.kod = 2400;
    nemoc.cislo = 1;
    nemoc.zacatek = InitDatum(2003, 6, 16);
    nemoc.konec = InitDatum(2003, 6, 30);
    const CAoObdobi cerven03(6, 2003);

    qint32 dny = 0;
    qint32 vikendy = 0;
    qint64 minuty = 0;
    m_mes.GetRozhodneDnyDo2003(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav(), cerven03, &nemoc,
                               dny, vikendy, minuty);
    EXPECT_EQ(dny, 14);
    EXPECT_EQ(vikendy, 4);
    EXPECT_EQ(minuty, 4800);
    qint64 zaklad = 0;
    m_mes.ComputeMzdaSazba(nullptr, &zaklad, cerven03, true, &nemoc, false);
    EXPECT_EQ(zaklad, 7142857);

    nemoc.zacatek = InitDatum(2003, 6, 2);
    m_mes.GetRozhodneDnyDo2003(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav(), cerven03, &nemoc,
                               dny, vikendy, minuty);
    EXPECT_EQ(dny, 0);
    EXPECT_EQ(minuty, 0);
    m_mes.ComputeMzdaSazba(nullptr, &zaklad, cerven03, true, &nemoc, false);
    EXPECT_EQ(zaklad, 0);
}
