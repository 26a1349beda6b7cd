#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPomerMes.h"
#include "support/StavProgramu.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class DovolenaUcetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(5, 2009);
        // The relation of the engine of the program's period state, whose movements belong to
        // its current period.
        pomer.SetStroj(&CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
    }

    CAoPomerDovRok& radek(quint16 rok, qint16 letuvaz = 40)
    {
        CAoPomerDovRok& r = pomer.dovRoky.try_emplace(rok, CAoPomerDovRok(rok)).first->second;
        r.letuvaz = letuvaz;
        r.dvanact = 12;
        return r;
    }

    StavProgramu stav{nullptr};
    CAoPracPomerS pomer{1};
};

} // namespace

TEST_F(DovolenaUcetTest, AYearWithoutARowGivesZeroEverywhere)
{
    const CAoObdobi o(5, 2009);
    pomer.vycerppocmes = 4;
    pomer.vycerpbudouc = 2;
    radek(2008).flg_dovolena = 0x01;
    EXPECT_FALSE(pomer.IsDovRokUzavreno(o));
    EXPECT_FALSE(pomer.IsDovRokBezNaroku(o));
    EXPECT_TRUE(pomer.IsDovRokBezNarokuLoni(o));
    EXPECT_EQ(pomer.GetDovRokDvanact(o), 0);
    EXPECT_EQ(pomer.GetDovRokLetosni(o), 0);
    COleDateTime datum = InitDatum(2009, 1, 1);
    pomer.GetDovRokPdovzac(o, datum);
    EXPECT_EQ(datum.GetStatus(), COleDateTime::null);
    EXPECT_EQ(pomer.GetDovCerpanoVse(o), 0);
    EXPECT_EQ(pomer.GetDovZbyvaCelkemObd(o), 0);
    EXPECT_EQ(pomer.GetDovPredlonskaMes(o), 0);
    EXPECT_EQ(pomer.GetDovNarokCelkemVse(o), 0);
    EXPECT_EQ(pomer.GetDovKracenoCelkemNep(o), 0);

    // The flag of last year is read from last year's row only.
    pomer.dovRoky.clear();
    radek(2009).flg_dovolena = 0x01;
    EXPECT_TRUE(pomer.IsDovRokBezNaroku(o));
    EXPECT_FALSE(pomer.IsDovRokBezNarokuLoni(o));
}

TEST_F(DovolenaUcetTest, VariantsCountTheOpenMovementsOfTheRowsYear)
{
    radek(2009).vycerpzuctov = 6;
    radek(2008).vycerpzuctov = 10;
    radek(2007).vycerpzuctov = 12;
    radek(2007).uzavreno = 1;
    pomer.AddDovCerpano(3, InitDatum(2009, 5, 10));  // this month
    pomer.AddDovCerpano(2, InitDatum(2009, 7, 1));   // later this year
    pomer.AddDovCerpano(5, InitDatum(2008, 12, 20)); // charged to last year
    EXPECT_EQ(pomer.vycerppocmes, 3);
    EXPECT_EQ(pomer.vycerpbudouc, 2);
    EXPECT_EQ(pomer.l_vycerppocmes, 5);

    const CAoObdobi kveten(5, 2009);
    EXPECT_EQ(pomer.GetDovCerpano(kveten), 6);
    EXPECT_EQ(pomer.GetDovCerpanoMes(kveten), 9);
    EXPECT_EQ(pomer.GetDovCerpanoVse(kveten), 11);
    EXPECT_EQ(pomer.GetDovCerpanoObd(kveten), 9);
    EXPECT_EQ(pomer.GetDovCerpanoObd(CAoObdobi(4, 2009)), 6);
    EXPECT_EQ(pomer.GetDovCerpanoObd(CAoObdobi(6, 2009)), 6);
    // Taken days come out of last year's remainder (25 with its open movements) first.
    EXPECT_EQ(pomer.GetDovZbyvaCelkemMes(kveten), 40 + 25 - 9);
    EXPECT_EQ(pomer.GetDovZbyvaCelkemVse(kveten), 40 + 25 - 11);

    // Last year sees exactly its own counters; two years back sees none.
    const CAoObdobi loni(12, 2008);
    EXPECT_EQ(pomer.GetDovCerpanoMes(loni), 15);
    EXPECT_EQ(pomer.GetDovCerpanoVse(loni), 15);
    const CAoObdobi predloni(12, 2007);
    EXPECT_EQ(pomer.GetDovCerpanoMes(predloni), pomer.GetDovCerpano(predloni));
    EXPECT_EQ(pomer.GetDovCerpanoVse(predloni), 12);

    // A getter never changes the relation's own counters.
    EXPECT_EQ(pomer.vycerppocmes, 3);
    EXPECT_EQ(pomer.l_vycerppocmes, 5);

    // Last year's remainder of 30 carries into this year with the open movements of 2008.
    EXPECT_EQ(pomer.GetDovLonska(kveten), 30);
    EXPECT_EQ(pomer.GetDovLonskaMes(kveten), 25);
}

TEST_F(DovolenaUcetTest, PeriodKeyedMovementsGoToTheYearOfThePeriod)
{
    radek(2009);
    pomer.AddDovProplaceno(4, CAoObdobi(5, 2009));
    pomer.AddDovProplaceno(3, CAoObdobi(12, 2008));
    pomer.SubDovProplaceno(1, CAoObdobi(5, 2009));
    pomer.AddDovVraceno(2, CAoObdobi(5, 2009));
    pomer.AddDovKraceno(5, CAoObdobi(11, 2008));
    pomer.SubDovCerpano(1, InitDatum(2009, 3, 1));
    EXPECT_EQ(pomer.GetProplpocmes(), 3);
    EXPECT_EQ(pomer.GetLProplpocmes(), 3);
    EXPECT_EQ(pomer.GetVracpocmes(), 2);
    EXPECT_EQ(pomer.GetLKracpocmes(), 5);
    EXPECT_EQ(pomer.GetVycerppocmes(), -1);
    const CAoObdobi o(5, 2009);
    EXPECT_EQ(pomer.GetDovProplacenoMes(o), 3);
    EXPECT_EQ(pomer.GetDovVracenoMes(o), 2);
    EXPECT_EQ(pomer.GetDovKracenoZuctMes(o), 0);

    pomer.SetDovPohybyLetos(0, 0, 0, 0, 0);
    pomer.SetDovPohybyLoni(0, 0, 0, 0);
    EXPECT_TRUE(pomer.GetDovCitace().IsEqual(CAoMesCitace()));
}

TEST_F(DovolenaUcetTest, SumsAddThePartsInSixteenBits)
{
    CAoPomerDovRok& r = radek(2009, 40);
    r.jina = 2;
    r.kraceno = 4;
    r.kracnep = 1;
    r.lonska = 6;
    r.l_lonsuznana = 3;
    r.dletuvaz = 10;
    r.dkraceno = 2;
    r.kraczuctov = 5;
    pomer.AddDovKraceno(2, CAoObdobi(5, 2009));
    const CAoObdobi o(5, 2009);
    EXPECT_EQ(pomer.GetDovNarokCelkem(o), 37 + 6 + 3 + 8);
    EXPECT_EQ(pomer.GetDovKracenoCelkem(o), 4 + 7);
    EXPECT_EQ(pomer.GetDovKracenoCelkem(CAoObdobi(4, 2009)), 4 + 5);
    EXPECT_EQ(pomer.GetDovKracenoCelkemNep(o), 4 + 1 + 7);

    r.letuvaz = 32000;
    r.jina = 767;
    EXPECT_EQ(pomer.GetDovNarokLetos(o), 32762);
    EXPECT_EQ(pomer.GetDovNarokCelkem(o), qint16(32762 + 6 + 3 + 8));
}

TEST_F(DovolenaUcetTest, RowSettersCreateTheRowOfTheYear)
{
    pomer.SetDovRokHodnoty(CAoObdobi(1, 2010), 10, 6);
    EXPECT_EQ(pomer.GetDovRokLLonsuznana(CAoObdobi(3, 2010)), 10);
    EXPECT_EQ(pomer.GetDovRokLLonspreved(CAoObdobi(3, 2010)), 6);
    pomer.SetDovRokLetzakl(36);
    EXPECT_EQ(pomer.GetDovRokLetzakl(CAoObdobi(1, 2009)), 36);
}

namespace {

// One computation of the entitlement by twelfths: the relation, the year's row and the stored
// day counts of the year up to the computed month, and what it gives.
struct NarokPripad
{
    const char* nazev;
    CAoObdobi aktualni;
    CAoObdobi obdobi;
    qint32 zacatek;  // YYYYMMDD, 0 for none
    qint32 konec;    // YYYYMMDD, 0 for none
    int odpracovano; // days worked for holiday
    int kratit;      // days that reduce holiday
    quint16 flags;
    quint8 dvanactRuc; // stored twelfths (100 and more by hand)
    quint8 druh;       // working-time kind of the relation month
    quint8 dvanactiny;
    qint16 kracenoDoba;
    qint16 kracenoNep;
};

// Spreads day counts evenly over the month rows of the year up to the period's month, the
// rest in January.
void NarokUlozDny(CAoPracPomerS& pomer, const CAoObdobi& obdobi, int odpracovano, int kratit)
{
    for (int m = 1; m <= obdobi.mesic; ++m) {
        const quint16 klic = MakeObdobiKod(quint8(m), obdobi.rok);
        CAoPomerSumS& sum = pomer.sumRadky[klic];
        sum.mesic = klic;
        const int navic = m == 1 ? 1 : 0;
        sum.rokd_odpracdov =
            quint8(odpracovano / obdobi.mesic + navic * (odpracovano % obdobi.mesic));
        sum.rokd_kratitdov = quint8(kratit / obdobi.mesic + navic * (kratit % obdobi.mesic));
        sum.rokd_nekratdov = 1;
    }
}

CBoMzdaS NarokUvazek(quint8 druh)
{
    return CBoMzdaS(480, 0, qint32(druh) << 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 1);
}

const CAoObdobi kProsinec09(12, 2009);

const NarokPripad kNarokPripady[] = {
    {"whole year", kProsinec09, kProsinec09, 20050101, 0, 200, 0, 0, 0, 0, 12, 0, 0},
    {"from 1 April", kProsinec09, kProsinec09, 20090401, 0, 70, 0, 0, 0, 0, 9, 12, 0},
    {"99 reducing days", kProsinec09, kProsinec09, 20050101, 0, 200, 99, 0, 0, 0, 12, 0, 0},
    {"100 reducing days", kProsinec09, kProsinec09, 20050101, 0, 200, 100, 0, 0, 0, 12, 0, 4},
    {"120 reducing days", kProsinec09, kProsinec09, 20050101, 0, 200, 120, 0, 0, 0, 12, 0, 4},
    {"121 reducing days", kProsinec09, kProsinec09, 20050101, 0, 200, 121, 0, 0, 0, 12, 0, 8},
    {"142 reducing days", kProsinec09, kProsinec09, 20050101, 0, 200, 142, 0, 0, 0, 12, 0, 12},
    {"2006, 22 days a twelfth", CAoObdobi(12, 2006), CAoObdobi(12, 2006), 20050101, 0, 200, 122, 0,
     0, 0, 12, 0, 8},
    {"absence reduction of a partial year", kProsinec09, kProsinec09, 20090401, 0, 200, 100, 0, 0,
     0, 9, 12, 4},
    {"45 days worked", kProsinec09, kProsinec09, 20090101, 0, 45, 0, 0, 0, 0, 2, 40, 0},
    {"45 days with fixed twelfths", kProsinec09, kProsinec09, 20090101, 0, 45, 0, 0x02, 0, 0, 12, 0,
     0},
    {"fixed twelfths of a partial year", kProsinec09, kProsinec09, 20090401, 0, 70, 0, 0x02, 0, 0,
     12, 0, 0},
    {"older year keeps its twelfths", kProsinec09, CAoObdobi(12, 2007), 20070401, 0, 70, 0, 0, 7, 0,
     7, 20, 0},
    {"last year is recomputed", kProsinec09, CAoObdobi(12, 2008), 20080401, 0, 70, 0, 0, 7, 0, 9,
     12, 0},
    {"hand-entered twelfths", kProsinec09, kProsinec09, 20050101, 0, 200, 150, 0, 106, 0, 106, 5,
     3},
    {"ends 20 October", kProsinec09, kProsinec09, 20050101, 20091020, 200, 0, 0, 0, 0, 9, 12, 0},
    {"ends 31 October", kProsinec09, kProsinec09, 20050101, 20091031, 200, 0, 0, 0, 0, 10, 8, 0},
    {"calendar kind without 60 days", kProsinec09, kProsinec09, 20090701, 0, 10, 0, 0, 0, 50, 6, 24,
     0},
    {"kind 40 for the whole year", kProsinec09, kProsinec09, 20050101, 0, 10, 0, 0, 0, 40, 12, 0,
     0},
    // Ends before the last day of January, or begins after the first of December: no whole
    // month of the year is covered, so no twelfth is earned.
    {"ends 20 January", kProsinec09, kProsinec09, 20050101, 20090120, 60, 0, 0, 0, 0, 0, 48, 0},
    {"ends 30 January", kProsinec09, kProsinec09, 20050101, 20090130, 60, 0, 0, 0, 41, 0, 48, 0},
    {"begins 2 December", kProsinec09, kProsinec09, 20091202, 0, 60, 0, 0, 0, 50, 0, 48, 0},
    {"begins 1 December", kProsinec09, kProsinec09, 20091201, 0, 60, 0, 0, 0, 50, 1, 44, 0},
    {"only to the end of the current month", CAoObdobi(6, 2009), CAoObdobi(6, 2009), 20050101, 0,
     100, 0, 0x04, 0, 0, 6, 24, 0},
};

} // namespace

TEST_F(DovolenaUcetTest, TwelfthsAndReductionsByTheCases)
{
    for (const NarokPripad& p : kNarokPripady) {
        SCOPED_TRACE(p.nazev);
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = p.aktualni;
        CAoPracPomerS pomer(1);
        pomer.SetStroj(&CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
        pomer.praczac = InitDatumFromInt(p.zacatek);
        pomer.prackon = InitDatumFromInt(p.konec);
        NarokUlozDny(pomer, p.obdobi, p.odpracovano, p.kratit);
        CBoPomerMes pomerMes(&pomer);
        pomerMes.AddPolozka(NarokUvazek(p.druh));
        CAoPomerDovRok& r =
            pomer.dovRoky.try_emplace(p.obdobi.rok, CAoPomerDovRok(p.obdobi.rok)).first->second;
        r.flg_dovolena = qint16(p.flags);
        r.dvanact = p.dvanactRuc;
        r.kraceno = 5;
        r.kracnep = 3;
        r.uvsmrok = 77;

        pomer.UpdateDovNarok(&pomerMes, 48, p.obdobi);
        EXPECT_EQ(r.dvanact, p.dvanactiny);
        EXPECT_EQ(r.kraceno, p.kracenoDoba);
        EXPECT_EQ(r.kracnep, p.kracenoNep);
        EXPECT_EQ(r.letosni, 48);
        EXPECT_EQ(r.letuvaz, 48);
        EXPECT_EQ(r.nekrnep, p.obdobi.mesic);
        EXPECT_EQ(r.flg_dovolena, qint16(p.flags));
        EXPECT_EQ(r.uvsmrok, 77);
    }
}

TEST_F(DovolenaUcetTest, AClosedRowIsNeitherRecomputedNorReduced)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = kProsinec09;
    pomer.praczac = InitDatum(2009, 4, 1);
    NarokUlozDny(pomer, kProsinec09, 200, 150);
    CAoPomerDovRok& r = radek(2009, 48);
    r.letosni = 48;
    r.dletuvaz = 10;
    r.uzavreno = 1;
    const CAoPomerDovRok pred = r;
    pomer.UpdateDovNarok(nullptr, 40, kProsinec09);
    pomer.UpdateDovNarokDod(nullptr, 8, kProsinec09);
    EXPECT_TRUE(r.IsEqual(pred));
    EXPECT_EQ(pomer.GetDovKraceniKeDni(kProsinec09, InitDatum(2009, 6, 15)), 0);
    EXPECT_EQ(pomer.GetDovKraceniDodKeDni(kProsinec09, InitDatum(2009, 6, 15)), 0);

    // Open, the same questions give the reductions without storing them.
    r.uzavreno = 0;
    const CAoPomerDovRok otevreny = r;
    // To 20 October: 6 twelfths (April to September), three more lost for 150 days.
    EXPECT_EQ(pomer.GetDovKraceniKeDni(kProsinec09, InitDatum(2009, 10, 20)), 48 - 12);
    // Additional: 112 days worked from April to October give 5 twelfths of 10.
    EXPECT_EQ(pomer.GetDovKraceniDodKeDni(kProsinec09, InitDatum(2009, 10, 20)), 6);
    EXPECT_TRUE(r.IsEqual(otevreny));
}

TEST_F(DovolenaUcetTest, AdditionalHolidayByDaysWorkedOrByTheCalendar)
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = kProsinec09;
    pomer.praczac = InitDatum(2005, 1, 1);
    NarokUlozDny(pomer, kProsinec09, 45, 0);
    CAoPomerDovRok& r = radek(2009);
    pomer.UpdateDovNarokDod(nullptr, 12, kProsinec09);
    EXPECT_EQ(r.ddvanact, 2);
    EXPECT_EQ(r.dletuvaz, 12);
    EXPECT_EQ(r.dkraceno, 10);

    r.flg_dovolena = 0x08;
    pomer.UpdateDovNarokDod(nullptr, 12, kProsinec09);
    EXPECT_EQ(r.ddvanact, 12);
    EXPECT_EQ(r.dkraceno, 0);

    // A calendar kind counts the months of the additional-holiday period.
    r.flg_dovolena = 0;
    r.pdodzac = InitDatum(2009, 7, 1);
    CBoPomerMes pomerMes(&pomer);
    pomerMes.AddPolozka(NarokUvazek(50));
    pomer.UpdateDovNarokDod(&pomerMes, 12, kProsinec09);
    EXPECT_EQ(r.ddvanact, 6);
    EXPECT_EQ(r.dkraceno, 6);

    // Days are counted only from the period's start: fewer than 21 from July.
    pomer.UpdateDovNarokDod(nullptr, 12, kProsinec09);
    EXPECT_EQ(r.ddvanact, 0);
    EXPECT_EQ(r.dkraceno, 12);

    r.ddvanact = 104;
    r.dkraceno = 3;
    pomer.UpdateDovNarokDod(nullptr, 12, kProsinec09);
    EXPECT_EQ(r.ddvanact, 104);
    EXPECT_EQ(r.dkraceno, 3);
}

namespace {

// A relation of the firm that began on 1 October 2010 with 20 days (40 half-days) a year,
// computed in December 2010: its kind (the code of the table up to 2008 and from 2009), the
// days of October to December that count, and the twelfths with the reductions they give.
struct NarokPrvniRokPripad
{
    const char* nazev;
    quint8 druh;
    quint8 druh07;
    CAoObdobi obdobi;
    int odpracovano;
    int kratit;
    quint8 dvanactiny;
    qint16 kracenoDoba;
    qint16 zbyva;
};

const NarokPrvniRokPripad kNarokPrvniRok[] = {
    // 21 days worked in October, 12 in November and 23 in December (56), and 9 shifts of
    // sickness from 8 to 19 November: a sickness is no work for the holiday (Labour Code
    // 2010, sections 212 (1) and 348 (1)), so 56 days miss the test of 60 and the holiday is
    // for days worked (section 214): 56 / 21 = 2 twelfths, 40 x 2 / 12 = 6.67, rounded to 7
    // half-days (3.5 days): 33 reduced.
    {"full time with a sickness", 0, 1, CAoObdobi(12, 2010), 56, 9, 2, 33, 7},
    // Never ill, 21 + 21 + 23 = 65 days worked: the three calendar months give 3 twelfths,
    // 40 x 3 / 12 = 10 half-days (5 days), 30 reduced.
    {"full time never ill", 0, 1, CAoObdobi(12, 2010), 65, 0, 3, 30, 10},
    // 30 days worked and 35 of sickness: 30 / 21 = 1 twelfth, 40 / 12 = 3.33, rounded to 3
    // half-days: 37 reduced.
    {"sickness longer than the work", 0, 1, CAoObdobi(12, 2010), 30, 35, 1, 37, 3},
    // 40 days worked and 10 of sickness: 40 / 21 = 1 twelfth, 3 half-days as above.
    {"below sixty with the sickness", 0, 1, CAoObdobi(12, 2010), 40, 10, 1, 37, 3},
    // An agreement to complete a job (code 40 of either table) and an agreement of work
    // activity (code 7 from 2009, 3 up to 2008) earn no holiday at all: the whole 40 half-days
    // are reduced and nothing remains, whatever the days.
    {"agreement to complete a job", 0, 40, CAoObdobi(12, 2010), 21, 0, 0, 40, 0},
    {"agreement of work activity", 0, 7, CAoObdobi(12, 2010), 65, 0, 0, 40, 0},
    {"agreement to complete a job of 2008", 40, 0, CAoObdobi(12, 2008), 21, 0, 0, 40, 0},
    {"agreement of work activity of 2008", 3, 0, CAoObdobi(12, 2008), 65, 0, 0, 40, 0},
};

} // namespace

TEST_F(DovolenaUcetTest, TheFirstYearsEntitlementByTheLabourCode)
{
    for (const NarokPrvniRokPripad& p : kNarokPrvniRok) {
        SCOPED_TRACE(p.nazev);
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = p.obdobi;
        CAoPracPomerS pomer(1, 0, 0, p.druh, p.druh07);
        pomer.praczac = InitDatum(p.obdobi.rok, 10, 1);
        // The days lie in October to December; the rows of the earlier months hold none.
        for (quint8 m = 10; m <= 12; ++m) {
            const quint16 klic = MakeObdobiKod(m, p.obdobi.rok);
            CAoPomerSumS& sum = pomer.sumRadky[klic];
            sum.mesic = klic;
            sum.rokd_odpracdov = quint8(m == 10 ? p.odpracovano : 0);
            sum.rokd_kratitdov = quint8(m == 11 ? p.kratit : 0);
        }
        CBoPomerMes pomerMes(&pomer);
        pomerMes.AddPolozka(NarokUvazek(0));
        pomer.dovRoky.try_emplace(p.obdobi.rok, CAoPomerDovRok(p.obdobi.rok));

        pomer.UpdateDovNarok(&pomerMes, 40, p.obdobi);
        EXPECT_EQ(pomer.GetDovRokDvanact(p.obdobi), p.dvanactiny);
        EXPECT_EQ(pomer.GetDovRokKraceno(p.obdobi), p.kracenoDoba);
        EXPECT_EQ(pomer.GetDovRokKracnep(p.obdobi), 0);
        EXPECT_EQ(pomer.GetDovZbyvaCelkemObd(p.obdobi), p.zbyva);
    }
}

// An agreement to complete a job by its relation kind has no holiday whatever its insurance
// activity: with the activity code 1 of an employment and 65 days worked from 1 October 2010,
// the whole 40 half-days are reduced, where the employment earns 3 twelfths (30 reduced).
TEST_F(DovolenaUcetTest, AnAgreementByItsKindHasNoHoliday)
{
    const CAoObdobi prosinec(12, 2010);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = prosinec;
    for (const bool dohoda : {true, false}) {
        SCOPED_TRACE(dohoda);
        CAoPracPomerS pomer(1, 0, 0, 0, 1);
        if (dohoda)
            pomer.pprac_kod = CAoPracPomerS::kDruhVztahuDpp;
        pomer.praczac = InitDatum(2010, 10, 1);
        const quint16 rijen = MakeObdobiKod(10, 2010);
        pomer.sumRadky[rijen].mesic = rijen;
        pomer.sumRadky[rijen].rokd_odpracdov = 65;
        pomer.UpdateDovNarok(nullptr, 40, prosinec);
        EXPECT_EQ(pomer.GetDovRokDvanact(prosinec), dohoda ? 0 : 3);
        EXPECT_EQ(pomer.GetDovRokKraceno(prosinec), dohoda ? 40 : 30);
    }
}

// An agreement has no additional holiday either: the 10 half-days of additional holiday are
// reduced whole, where an employment of 65 days worked earns 65 / 21 = 3 twelfths of them,
// 10 x 3 / 12 = 2.5, rounded to 2 half-days (8 reduced).
TEST_F(DovolenaUcetTest, AnAgreementHasNoAdditionalHoliday)
{
    const CAoObdobi prosinec(12, 2010);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = prosinec;
    for (const quint8 druh07 : {quint8(40), quint8(1)}) {
        SCOPED_TRACE(int(druh07));
        CAoPracPomerS pomer(1, 0, 0, 0, druh07);
        pomer.praczac = InitDatum(2010, 10, 1);
        const quint16 rijen = MakeObdobiKod(10, 2010);
        pomer.sumRadky[rijen].mesic = rijen;
        pomer.sumRadky[rijen].rokd_odpracdov = 65;
        pomer.UpdateDovNarokDod(nullptr, 10, prosinec);
        EXPECT_EQ(pomer.GetDovRokDdvanact(prosinec), druh07 == 40 ? 0 : 3);
        EXPECT_EQ(pomer.GetDovRokDkraceno(prosinec), druh07 == 40 ? 10 : 8);
    }
}

namespace {

// The employees of a firm of 2009 with 20 days (40 half-days) a year, computed in December
// 2009, each case worked out by the Labour Code as it stood then: the holiday for the year, or
// its share of 1/12 for each whole calendar month of the relation, needs 60 days worked in
// the year (sections 212 and 213); with fewer, 1/12 for each 21 days worked (section 214).
// Days worked for the holiday are those of work and of the absences that count as work
// (section 348 (1): a paid public holiday, the holiday itself, an injury at work...); an
// ordinary sickness or unpaid leave is none of them and only reduces a holiday earned, by 1/12
// for the first 100 missed shifts and one more for each further 21 (section 223). November
// 2009 has 21 weekdays with 17 November, December 23 with 24 and 25 December, each a public
// holiday on which a monthly wage is not cut. The days lie in the start's month.
struct Narok2009Pripad
{
    const char* nazev;
    qint32 zacatek; // YYYYMMDD
    qint32 konec;   // YYYYMMDD, 0 for none
    int odpracovano;
    int kratit;
    quint8 dvanactiny;
    qint16 kracenoDoba;
    qint16 kracenoNep;
};

const Narok2009Pripad kNarok2009[] = {
    // From 1 November never ill: 21 + 23 = 44 days, under 60: 44 / 21 = 2 twelfths,
    // 40 x 2 / 12 = 6.67, rounded to 7 half-days (3.5 days): 33 reduced.
    {"from 1 November never ill", 20091101, 0, 44, 0, 2, 33, 0},
    // The same with ten shifts of sickness in December: 21 + 13 = 34 days, 34 / 21 = 1
    // twelfth, 40 / 12 = 3.33, rounded to 3 half-days (1.5 days): 37 reduced.
    {"from 1 November, ten shifts ill", 20091101, 0, 34, 10, 1, 37, 0},
    // From 3 November: 20 + 23 = 43 days, 2 twelfths although November is not whole: 33.
    {"from 3 November, 43 days", 20091103, 0, 43, 0, 2, 33, 0},
    // From 1 September never absent: 22 (28 September a holiday) + 22 (28 October) + 21 + 23
    // = 88 days, the four whole months: 40 x 4 / 12 = 13.33, rounded to 13 half-days (6.5
    // days), 27 reduced.
    {"from 1 September never absent", 20090901, 0, 88, 0, 4, 27, 0},
    // From 1 October with unpaid leave from 5 October to 27 November: worked 1-2 October,
    // 30 November and December, 2 + 1 + 23 = 26 days (38 shifts of leave), 26 / 21 = 1
    // twelfth: 3 half-days, 37 reduced; the three months the relation lasted earn nothing.
    {"from 1 October, unpaid leave", 20091001, 0, 26, 38, 1, 37, 0},
    // From 7 December: 19 days, under 21: no holiday, the whole 40 reduced.
    {"from 7 December, 19 days", 20091207, 0, 19, 0, 0, 40, 0},
    // From 1 April: nine whole months, 40 x 9 / 12 = 30 (10 reduced); 120 shifts of sickness
    // take (120 - 100) / 21 + 1 = 1 twelfth: 8 twelfths, 40 x 8 / 12 = 26.67, rounded to 27,
    // so the absences take 30 - 27 = 3 more.
    {"from 1 April, a long sickness", 20090401, 0, 60, 120, 9, 10, 3},
    // The whole year with 30 days worked and 200 of sickness: not 60 days worked, so the
    // holiday for days worked, 30 / 21 = 1 twelfth, 3 half-days: 37 reduced, and no reduction
    // for the absences (they reduce only the holiday for the year).
    {"whole year, 200 days ill", 20050101, 0, 30, 200, 1, 37, 0},
    // The whole year with 45 days worked and nothing else: 45 / 21 = 2 twelfths, 40 x 2 / 12
    // = 6.67 -> 7: 33 reduced.
    {"whole year, 45 days worked", 20050101, 0, 45, 0, 2, 33, 0},
    // From 1 February to 15 May with 50 days worked: under 60 although the relation lasted
    // 104 days, 50 / 21 = 2 twelfths, 7 half-days: 33 reduced.
    {"1 February to 15 May", 20090201, 20090515, 50, 0, 2, 33, 0},
    // From 1 February to 15 May with 70 days worked: the whole months February to April,
    // 40 x 3 / 12 = 10, 30 reduced.
    {"1 February to 15 May, 70 days", 20090201, 20090515, 70, 0, 3, 30, 0},
};

} // namespace

TEST_F(DovolenaUcetTest, TheEntitlementOf2009ByTheDaysWorked)
{
    const CAoObdobi prosinec(12, 2009);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = prosinec;
    for (const Narok2009Pripad& p : kNarok2009) {
        SCOPED_TRACE(p.nazev);
        CAoPracPomerS pomer(1, 0, 0, 0, 1);
        pomer.praczac = InitDatumFromInt(p.zacatek);
        pomer.prackon = InitDatumFromInt(p.konec);
        const quint8 mesic = p.zacatek < 20090101 ? 1 : quint8(p.zacatek / 100 % 100);
        const quint16 klic = MakeObdobiKod(mesic, 2009);
        pomer.sumRadky[klic].mesic = klic;
        pomer.sumRadky[klic].rokd_odpracdov = quint8(p.odpracovano);
        pomer.sumRadky[klic].rokd_kratitdov = quint8(p.kratit);
        CBoPomerMes pomerMes(&pomer);
        pomerMes.AddPolozka(NarokUvazek(0));

        pomer.UpdateDovNarok(&pomerMes, 40, prosinec);
        EXPECT_EQ(pomer.GetDovRokDvanact(prosinec), p.dvanactiny);
        EXPECT_EQ(pomer.GetDovRokKraceno(prosinec), p.kracenoDoba);
        EXPECT_EQ(pomer.GetDovRokKracnep(prosinec), p.kracenoNep);
    }
}

namespace {

// A relation entered in a firm taken over: its start, its processing start ("Zpracování od"),
// the days worked of the running-sums rows of November and December 2010, and the twelfths
// and partial-year reduction of 40 half-days worked out in December.
struct NarokPredZpracovanimPripad
{
    const char* nazev;
    qint32 zacatek;
    qint32 zpracovaniOd;
    quint8 listopad;
    quint8 prosinec;
    quint8 dvanactiny;
    qint16 kracenoDoba;
};

constexpr NarokPredZpracovanimPripad kNarokPredZpracovanim[] = {
    // January to October count as worked, 10 x 21 = 210, with 43: the whole year.
    {"since 2005, processed from November", 20050301, 20101101, 21, 22, 12, 0},
    // October from the 15th: 17 of its 31 days, 21 x 17 / 31 = 11 days; 11 + 21 + 11 = 43,
    // under 60: 43 / 21 = 2 twelfths, 40 x 2 / 12 = 6.67, 7 half-days, 33 reduced (without
    // October 32 days, 1 twelfth, 37 reduced).
    {"from 15 October, processed from November", 20101015, 20101101, 21, 11, 2, 33},
    // Processed from January: no month before it, 43 days give 2 twelfths.
    {"processed from January", 20050301, 20100101, 21, 22, 2, 33},
    // A relation that begins in the processing start's month has no month before it.
    {"from 15 November", 20101115, 20101101, 12, 22, 1, 37},
};

} // namespace

TEST_F(DovolenaUcetTest, TheMonthsBeforeTheProcessingStartCountAsWorked)
{
    const CAoObdobi prosinec(12, 2010);
    for (const NarokPredZpracovanimPripad& p : kNarokPredZpracovanim) {
        SCOPED_TRACE(p.nazev);
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = prosinec;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatumFromInt(p.zacatek);
        pomer.evidzac = InitDatumFromInt(p.zpracovaniOd);
        for (const auto& [mesic, dny] :
             {std::pair{quint8(11), p.listopad}, {quint8(12), p.prosinec}}) {
            const quint16 klic = MakeObdobiKod(mesic, 2010);
            CAoPomerSumS& sum = pomer.sumRadky[klic];
            sum.mesic = klic;
            sum.rokd_odpracdov = dny;
        }
        CBoPomerMes pomerMes(&pomer);
        pomerMes.AddPolozka(NarokUvazek(0));
        pomer.dovRoky.try_emplace(quint16(2010), CAoPomerDovRok(2010));
        pomer.UpdateDovNarok(&pomerMes, 40, prosinec);
        EXPECT_EQ(pomer.GetDovRokDvanact(prosinec), p.dvanactiny);
        EXPECT_EQ(pomer.GetDovRokKraceno(prosinec), p.kracenoDoba);
        EXPECT_EQ(pomer.GetDovZpracovaniOd(2010).GetStatus() == COleDateTime::valid,
                  p.zpracovaniOd == 20101101 && p.zacatek < 20101101);
    }
}
