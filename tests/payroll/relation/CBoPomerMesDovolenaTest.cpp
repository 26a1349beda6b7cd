/*
 * Checks three month-end steps of CBoPomerMes: paying out holiday left from the year before last,
 * storing the month's holiday figures, and linking absences into continuous records. The base
 * fixture sets the current period and the component catalogue in the global program state, and
 * both influence the results. Inputs go into the relation record or the month's lists; results
 * come back as items in m_mzdy, as changed year and month rows of the record, or as records in a
 * CBoMzdyStroj. Several tests run a step twice, since a recalculated month must replace its
 * earlier result rather than add to it.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

// Sets just the three fields that identify an item: origin, code and number. Tests fill in the
// amounts they need afterwards.
CBoMzdaS PomerMesPolozka(quint8 odkud, quint16 kod, quint8 cislo)
{
    CBoMzdaS p;
    p.odkud = odkud;
    p.kod = kod;
    p.cislo = cislo;
    return p;
}

class PomerMesDovolenaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(1, 2010);
        vypocet(2605, Vypocet::PLDOV_DNY_HOD);
        vypocet(2915, Vypocet::PLDOV_DNY_HOD);
    }

    // Registers a description that carries nothing but the calculation method. It goes into the
    // catalogue of the program state, which the tested methods consult although no catalogue is
    // passed to them.
    static void vypocet(quint16 kod, quint8 metoda)
    {
        CAoPopisSlozka popis;
        popis.vypocet = metoda;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    // Returns the row of the given year and creates it on first use. Later calls reach the same
    // row, so a test can change one field and keep the others.
    CAoPomerDovRok& radek(quint16 rok)
    {
        return pomer.dovRoky.try_emplace(rok, CAoPomerDovRok(rok)).first->second;
    }

    // The holiday of the year before last carried into 2010: 12 days left in 2009.
    void predlonska(qint16 uznana, qint16 prevedena)
    {
        // The 12 days of 2009 are the upper limit for what 2010 may recognise. The days to pay out
        // are recognised less transferred, so predlonska(10, 6) leaves 4.
        radek(2009).lonska = 12;
        radek(2010).l_lonsuznana = uznana;
        radek(2010).l_lonspreved = prevedena;
    }

    // Finds items of a code that carry the 0x2 bit, which marks those the calculation made itself.
    // The pointers lead into m_mzdy and a new run may replace the items, so tests call this again
    // after each run.
    std::vector<const CBoMzdaS*> automaticke(quint16 kod) const
    {
        std::vector<const CBoMzdaS*> nalezene;
        for (const CBoMzdaS& p : pomerMes.m_mzdy)
            if (p.kod == kod && (p.informace & 0x2) != 0)
                nalezene.push_back(&p);
        return nalezene;
    }

    StavProgramu stav{nullptr};
    // Must be declared before pomerMes, which takes its address; members are built in declaration
    // order and destroyed in reverse.
    CAoPracPomerS pomer{1};
    CBoPomerMes pomerMes{&pomer};
    CBoPracMes pracMes{CAoObdobi(1, 2010)};
};

} // namespace

TEST_F(PomerMesDovolenaTest, SummaryReadersWithoutItemsGiveNothing)
{
    // The non-zero start values prove that the readers clear their outputs even when they find no
    // item and return null.
    qint32 a = 7, b = 7, c = 7, d = 7, e = 7, f = 7;
    EXPECT_EQ(pomerMes.FindOdpracovano(), nullptr);
    EXPECT_EQ(pomerMes.GetOdpracovano(&a, &b, &c, &d, &e, &f, true), nullptr);
    EXPECT_EQ(a + b + c + d + e + f, 0);
    a = 7;
    EXPECT_EQ(pomerMes.GetPrescasyDalsi(&a), nullptr);
    EXPECT_EQ(a, 0);
    // Setting 0 where no item exists must not create an empty one; only the 45 below adds item
    // 6001 number 2.
    EXPECT_EQ(pomerMes.SetPrescasyDalsi(0), nullptr);
    EXPECT_TRUE(pomerMes.m_polozky.empty());

    CBoMzdaS* pridana = pomerMes.SetPrescasyDalsi(45);
    ASSERT_NE(pridana, nullptr);
    EXPECT_EQ(pridana->kod, 6001);
    EXPECT_EQ(pridana->cislo, 2);
    EXPECT_EQ(pridana->odkud, 0);
    EXPECT_EQ(pridana->cislo_cinnost, 45);
    EXPECT_EQ(pridana->hodnota, 0);
}

TEST_F(PomerMesDovolenaTest, SummaryReadersSumOwnItemsOrEveryOrigin)
{
    CBoMzdaS odprac = PomerMesPolozka(0, 6001, 1);
    odprac.hodnota = 9000;
    odprac.pocjed = 480;
    odprac.cislo_stred = 120;
    pomerMes.AddPolozka(odprac);
    CBoMzdaS prescasy = PomerMesPolozka(0, 6001, 2);
    prescasy.SetCastky(60, 30, 15, 0);
    prescasy.cislo_stred = 5;
    prescasy.cislo_cinnost = 20;
    pomerMes.AddPolozka(prescasy);
    // Same code and number as the first item but origin 3, so it counts only when every origin is
    // requested: 9000 + 600 = 9600. The returned pointer still leads to the month's own item.
    CBoMzdaS oprava = PomerMesPolozka(3, 6001, 1);
    oprava.hodnota = 600;
    pomerMes.AddPolozka(oprava);

    qint32 hodnota = 0, pocjed = 0, stred = 0;
    const CBoMzdaS* vlastni =
        pomerMes.GetOdpracovano(&hodnota, nullptr, &pocjed, &stred, nullptr, nullptr);
    ASSERT_NE(vlastni, nullptr);
    EXPECT_EQ(vlastni->odkud, 0);
    EXPECT_EQ(hodnota, 9000);
    EXPECT_EQ(pocjed, 480);
    EXPECT_EQ(stred, 120);
    EXPECT_EQ(pomerMes.GetOdpracovano(&hodnota, nullptr, nullptr, nullptr, nullptr, nullptr, true),
              vlastni);
    EXPECT_EQ(hodnota, 9600);
    EXPECT_EQ(pomerMes.FindOdpracovano(), vlastni);

    qint32 p1 = 0, p2 = 0, p3 = 0, p4 = 0, dalsi = 0;
    EXPECT_NE(pomerMes.GetPrescasy(&p1, &p2, &p3, &p4), nullptr);
    // The four results add up to 60 + 30 + 15 + 0 from SetCastky plus the 5 in cislo_stred. The 20
    // in cislo_cinnost stays out of them and is read separately by GetPrescasyDalsi.
    EXPECT_EQ(p1 + p2 + p3 + p4, 110);
    pomerMes.GetPrescasyDalsi(&dalsi);
    EXPECT_EQ(dalsi, 20);
    // An existing item is kept and set to 0 rather than removed, so the list still holds three
    // items.
    EXPECT_EQ(pomerMes.SetPrescasyDalsi(0)->cislo_cinnost, 0);
    EXPECT_EQ(pomerMes.m_polozky.size(), 3u);
}

TEST_F(PomerMesDovolenaTest, JanuaryPaysOutTheHolidayOfTheYearBeforeLastOnce)
{
    predlonska(10, 6);
    const CAoObdobi leden(1, 2010);
    pomerMes.ProplatDovolenouPredlonskou(leden, false, pracMes);
    ASSERT_EQ(automaticke(2605).size(), 1u);
    // 10 recognised less 6 transferred gives 4 days. The item carries them in sazba, while hodnota
    // stays 0.
    EXPECT_EQ(automaticke(2605)[0]->sazba, 4);
    EXPECT_EQ(automaticke(2605)[0]->hodnota, 0);
    EXPECT_EQ(pomer.GetProplpocmes(), 4);
    EXPECT_EQ(pomer.GetDovRokLLonsuznana(leden), 10);
    EXPECT_EQ(pomer.GetDovRokLLonspreved(leden), 6);

    // Computed again, the item is replaced, not added twice.
    pomerMes.ProplatDovolenouPredlonskou(leden, false, pracMes);
    ASSERT_EQ(automaticke(2605).size(), 1u);
    EXPECT_EQ(pomer.GetProplpocmes(), 4);

    // Now 10 - 8 = 2 days. Both the item and the count in the relation record must drop to 2, not
    // accumulate with the earlier 4.
    radek(2010).l_lonspreved = 8;
    pomerMes.ProplatDovolenouPredlonskou(leden, false, pracMes);
    ASSERT_EQ(automaticke(2605).size(), 1u);
    EXPECT_EQ(automaticke(2605)[0]->sazba, 2);
    EXPECT_EQ(pomer.GetProplpocmes(), 2);

    radek(2010).l_lonspreved = 10; // all transferred: nothing to pay
    pomerMes.ProplatDovolenouPredlonskou(leden, false, pracMes);
    EXPECT_TRUE(automaticke(2605).empty());
    EXPECT_EQ(pomer.GetProplpocmes(), 0);
}

TEST_F(PomerMesDovolenaTest, OtherMonthsAndPastMonthsOnlyStoreTheRecognisedDays)
{
    // Both values exceed the 12 days left in 2009, so both limits apply: 20 recognised becomes 12,
    // and 30 transferred becomes 12 as well.
    predlonska(20, 30);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(2, 2010);
    pomerMes.ProplatDovolenouPredlonskou(CAoObdobi(2, 2010), false, pracMes);
    EXPECT_TRUE(pomerMes.m_mzdy.empty());
    // Recognised at most what was carried (12), transferred at most what was recognised.
    EXPECT_EQ(radek(2010).l_lonsuznana, 12);
    EXPECT_EQ(radek(2010).l_lonspreved, 12);

    // 12 recognised less 2 transferred would leave 10 days to pay in January; the true argument,
    // for a past month, prevents the item.
    radek(2010).l_lonspreved = 2;
    pomerMes.ProplatDovolenouPredlonskou(CAoObdobi(1, 2010), true, pracMes);
    EXPECT_TRUE(pomerMes.m_mzdy.empty());
    EXPECT_EQ(pomer.GetProplpocmes(), 0);
}

TEST_F(PomerMesDovolenaTest, PayOutAsOtherPersonalCostsAndClerksItemsStay)
{
    predlonska(10, 6);
    // With this flag in the year row the pay-out goes to code 2915 instead of 2605.
    radek(2010).flg_dovolena = 0x10;
    // A clerk's item has the code of the usual pay-out but lacks the 0x2 bit. The calculation must
    // leave it alone, because a match by code only would delete or overwrite it.
    CBoMzdaS rucni = PomerMesPolozka(0, 2605, 0);
    rucni.sazba = 3;
    pomerMes.AddPolozka(rucni);
    pomerMes.ProplatDovolenouPredlonskou(CAoObdobi(1, 2010), false, pracMes);
    ASSERT_EQ(automaticke(2915).size(), 1u);
    EXPECT_EQ(automaticke(2915)[0]->sazba, 4);
    ASSERT_EQ(pomerMes.m_mzdy.size(), 2u);
    EXPECT_EQ(pomerMes.m_mzdy.front().sazba, 3);
    EXPECT_EQ(pomerMes.m_mzdy.front().informace, 0);
}

TEST_F(PomerMesDovolenaTest, HolidayFiguresOfTheMonthAreWrittenBack)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2010);
    pomer.evidzac = InitDatum(2010, 3, 1);
    pomer.praczac = InitDatum(2010, 3, 1);
    pomer.praxe_roku = 3;
    pomer.platovy_stupen = 5;
    pomer.vycerppocmes = 2;
    radek(2010).letosni = 40;
    radek(2010).jina = 1;
    // Holiday by calendar months: item 6000 with working-time kind 50.
    CBoMzdaS uvazek = PomerMesPolozka(0, 6000, 1);
    uvazek.pocjed = 50 << 16;
    pomerMes.AddPolozka(uvazek);

    // February precedes the start of the relation on 1 March, so neither a month row nor the
    // number of twelfths may appear.
    pomerMes.UlozDovolenouMesic(CAoObdobi(2, 2010), false, pracMes);
    EXPECT_TRUE(pomer.dovRadky.empty());
    EXPECT_EQ(radek(2010).dvanact, 0);

    pomerMes.UlozDovolenouMesic(CAoObdobi(3, 2010), false, pracMes);
    // March to December makes ten months.
    EXPECT_EQ(radek(2010).dvanact, 10);
    EXPECT_EQ(radek(2010).kraceno, 7); // 40 less 33 for ten twelfths
    // Month rows are keyed by year and month in one number: 10 * 100 + 3 = 1003 for March 2010.
    ASSERT_EQ(pomer.dovRadky.count(1003), 1u);
    const CAoPomerDovS& r = pomer.dovRadky.at(1003);
    EXPECT_EQ(r.letosni, 40);
    EXPECT_EQ(r.kraceno, 7);
    EXPECT_EQ(r.jina, 1);
    EXPECT_EQ(r.vycervmes, 2);
    EXPECT_EQ(r.plat_praxe, 3);
    EXPECT_EQ(r.plat_pstup, 5);

    // A past month recomputes the entitlement but keeps its stored figures.
    pomer.dovRadky.clear();
    // Ten twelfths of 48 are 40, so the reduction becomes 8. The rows were emptied first, so a row
    // written for the past month would show up.
    radek(2010).letosni = 48;
    pomerMes.UlozDovolenouMesic(CAoObdobi(3, 2010), true, pracMes);
    EXPECT_EQ(radek(2010).kraceno, 8);
    EXPECT_TRUE(pomer.dovRadky.empty());
}

TEST_F(PomerMesDovolenaTest, AMonthWithoutHolidayFiguresLosesItsRow)
{
    // The record has no year row with holiday figures here, so the 1003 row stored earlier is out
    // of date and must go.
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2010);
    CAoPomerDovS stary;
    stary.mesic = 1003;
    stary.letosni = 40;
    pomer.dovRadky[1003] = stary;
    pomerMes.UlozDovolenouMesic(CAoObdobi(3, 2010), false, pracMes);
    EXPECT_TRUE(pomer.dovRadky.empty());
}

namespace {

class PomerMesNavazTest : public PomerMesDovolenaTest
{
protected:
    // The base members already exist when this body runs, and the base SetUp comes later. SetUp
    // describes only 2605 and 2915, so the description of 2300 set here remains.
    PomerMesNavazTest()
    {
        // Sickness counts as an excluded period, so its records carry the excluded-period flag
        // that lets the next item of the same mark extend them.
        CAoPopisSlozka popis;
        popis.infsumace = 0x0004;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(2300, popis);
    }

    // Adds an absence over whole days, both ends included. Tests vary the informace argument to
    // give neighbouring items different marks.
    CBoNeprS& neprit(quint16 kod, const COleDateTime& od, const COleDateTime& do_,
                     quint16 informace = 0)
    {
        CBoNeprS n;
        n.kod = kod;
        n.zacatek = od;
        n.konec = do_;
        n.informace = informace;
        return pomerMes.AddNeprit(n);
    }

    CBoMzdyStroj stroj;
    const CAoObdobi leden{1, 2010};
};

} // namespace

// The second item starts the day after the first ends, so the two become one record of 5 to 20
// January, 16 days counting both ends.
TEST_F(PomerMesNavazTest, ConsecutiveSicknessItemsMakeOneRecordWhileTheirMarksAgree)
{
    neprit(2300, InitDatum(2010, 1, 5), InitDatum(2010, 1, 10));
    neprit(2300, InitDatum(2010, 1, 11), InitDatum(2010, 1, 20));
    pomerMes.NavazNepritomnosti(leden, false, pracMes, stroj);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 1u);
    const CAoPracNepritS& z = stroj.m_pracNeprit.front();
    EXPECT_EQ(z.kod, 2300);
    EXPECT_EQ(z.cislo_pp, 1);
    EXPECT_EQ(GetDatumInt(z.zacat), 20100105);
    EXPECT_EQ(GetDatumInt(z.konec), 20100120);
    EXPECT_EQ(z.pocet_dny, 16);

    // Linking the same month again changes nothing.
    pomerMes.NavazNepritomnosti(leden, false, pracMes, stroj);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 1u);
    EXPECT_EQ(stroj.m_pracNeprit.front().pocet_dny, 16);
}

TEST_F(PomerMesNavazTest, ASicknessItemWithTheOtherMarkGetsItsOwnRecord)
{
    neprit(2300, InitDatum(2010, 1, 5), InitDatum(2010, 1, 10));
    // The dates adjoin as in the previous test; only the 0x40 bit differs. It splits the absence
    // into 6 and 10 days, and the second record takes the next number, 2.
    neprit(2300, InitDatum(2010, 1, 11), InitDatum(2010, 1, 20), 0x40);
    pomerMes.NavazNepritomnosti(leden, false, pracMes, stroj);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 2u);
    EXPECT_EQ(stroj.m_pracNeprit.front().pocet_dny, 6);
    EXPECT_EQ(stroj.m_pracNeprit.back().pocet_dny, 10);
    EXPECT_EQ(stroj.m_pracNeprit.back().cislo, 2);
}

TEST_F(PomerMesNavazTest, CareItemsJoinWhateverTheirMarks)
{
    neprit(2306, InitDatum(2010, 1, 4), InitDatum(2010, 1, 8));
    // For code 2306 the differing 0x40 bit does not split the absence: 4 to 12 January is one
    // record of 9 days.
    neprit(2306, InitDatum(2010, 1, 9), InitDatum(2010, 1, 12), 0x40);
    pomerMes.NavazNepritomnosti(leden, false, pracMes, stroj);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 1u);
    EXPECT_EQ(stroj.m_pracNeprit.front().pocet_dny, 9);
}

TEST_F(PomerMesNavazTest, OnlyTheKeptKindsOfOtherAbsencesMakeRecords)
{
    // Codes 2011 and 2012 get the same method, yet only 2012 ends up with a record, so the method
    // by itself does not qualify an absence.
    vypocet(2011, Vypocet::INT_NEPL_MINZK);
    vypocet(2012, Vypocet::INT_NEPL_MINZK);
    vypocet(2010, Vypocet::INT_DOV_MINZKPUL);
    neprit(2010, InitDatum(2010, 1, 4), InitDatum(2010, 1, 5));
    neprit(2011, InitDatum(2010, 1, 6), InitDatum(2010, 1, 6));
    neprit(2012, InitDatum(2010, 1, 7), InitDatum(2010, 1, 8));
    pomerMes.NavazNepritomnosti(leden, false, pracMes, stroj);
    ASSERT_EQ(stroj.m_pracNeprit.size(), 1u);
    EXPECT_EQ(stroj.m_pracNeprit.front().kod, 2012);
    EXPECT_EQ(stroj.m_pracNeprit.front().pocet_dny, 2);
}

TEST_F(PomerMesNavazTest, ASicknessRunningOverTheMonthEndGetsARecordPerMonth)
{
    CAoPracNepritS prosinec;
    prosinec.cislo = 4;
    prosinec.kod = 2300;
    prosinec.cislo_pp = 1;
    prosinec.zacat = InitDatum(2009, 12, 1);
    // December ends the day before the first January item and has the same code and relation, so
    // only the month boundary keeps the two from being joined.
    prosinec.konec = InitDatum(2009, 12, 31);
    prosinec.pocet_dny = 31;
    prosinec.informace = 0x04;
    stroj.m_pracNeprit.push_back(prosinec);
    neprit(2300, InitDatum(2010, 1, 1), InitDatum(2010, 1, 15));
    neprit(2300, InitDatum(2010, 1, 16), InitDatum(2010, 1, 20));
    // An item of December kept in the month is not the month's own.
    neprit(2300, InitDatum(2009, 12, 28), InitDatum(2009, 12, 31));
    pomerMes.NavazNepritomnosti(leden, false, pracMes, stroj);
    // December's record stays as it was; January's pieces make a record of their own.
    ASSERT_EQ(stroj.m_pracNeprit.size(), 2u);
    EXPECT_EQ(GetDatumInt(stroj.m_pracNeprit.front().konec), 20091231);
    EXPECT_EQ(stroj.m_pracNeprit.front().pocet_dny, 31);
    // Numbering continues after the 4 of the December record.
    EXPECT_EQ(stroj.m_pracNeprit.back().cislo, 5);
    EXPECT_EQ(GetDatumInt(stroj.m_pracNeprit.back().zacat), 20100101);
    EXPECT_EQ(GetDatumInt(stroj.m_pracNeprit.back().konec), 20100120);
    EXPECT_EQ(stroj.m_pracNeprit.back().pocet_dny, 20);

    // A relation that starts within the absence counts from its start.
    CBoMzdyStroj dalsiStroj;
    // The relation record must outlive novyMes, which keeps its address.
    CAoPracPomerS novy(2);
    novy.praczac = InitDatum(2010, 1, 11);
    CBoPomerMes novyMes(&novy);
    CBoNeprS n;
    n.kod = 2300;
    n.zacatek = InitDatum(2010, 1, 5);
    n.konec = InitDatum(2010, 2, 10);
    novyMes.AddNeprit(n);
    novyMes.NavazNepritomnosti(leden, false, pracMes, dalsiStroj);
    ASSERT_EQ(dalsiStroj.m_pracNeprit.size(), 1u);
    // The absence is cut at both ends, by the start on 11 January and by the end of the month: 11
    // to 31 January is 21 days.
    EXPECT_EQ(dalsiStroj.m_pracNeprit.front().pocet_dny, 21);
}
