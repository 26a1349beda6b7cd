#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS PojistZaznamyPolozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0,
                              qint32 pocdal = 0, quint8 odkud = 0, quint8 cislo = 1)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod,
                    cislo);
}

CBoNeprS PojistZaznamyNepr(quint16 kod, int odDne, int doDne, quint8 cislo, quint16 informace = 0)
{
    CBoNeprS n(PojistZaznamyPolozka(kod, 0, 0, 0, 0, 0, cislo));
    n.zacatek = InitDatum(2009, 6, quint16(odDne));
    n.konec = InitDatum(2009, 6, quint16(doDne));
    n.informace = informace;
    return n;
}

class PojistZaznamyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        definuj(1000, Vypocet::KCS_MES, 0x19); // social and health base, tax class 1
        definuj(1100, Vypocet::KCS_MES, 0x1A); // the same, tax class 2
        definuj(1300, Vypocet::KCS_MES, 0x11); // health base only
        definuj(2400, Vypocet::KCS_MES, 0x00);
        m_pomer.praczac = InitDatumFromInt(20080101);
        m_mesic.AddPomerMes(&m_pomer);
    }
    void definuj(quint16 kod, quint8 vypocet, quint8 danzapocet, quint32 infsumace = 0)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.danzapocet = danzapocet;
        popis.infsumace = infsumace;
        m_slozky.SetPopis(kod, popis);
    }
    CBoPomerMes& mes() { return *m_mesic.FindPomer(1); }
    // Item 6000 that settles the month's insurance (0x0200 social, 0x0400 health).
    void polozka6000(quint16 informace, quint16 infoauto = 0)
    {
        CBoMzdaS p = PojistZaznamyPolozka(6000, 480, 480);
        p.informace = informace;
        p.infoauto = infoauto;
        mes().AddPolozka(p);
    }
    const CBoMzdaS* najdi(quint16 kod)
    {
        for (const CBoMzdaS& p : mes().m_polozky) {
            if (p.odkud == 0 && p.kod == kod)
                return &p;
        }
        return nullptr;
    }

    CBoSlozkyStav m_slozky;
    CAoPracPomerS m_pomer{1};
    const CAoObdobi m_obdobi{6, 2009};
    CBoPracMes m_mesic{m_obdobi};
};

} // namespace

// ---- accounted bases 6015 to 6019 ----

TEST_F(PojistZaznamyTest, AccountedBasesFirstThenCorrectionDifferences)
{
    polozka6000(0x0600);
    mes().AddPolozka(PojistZaznamyPolozka(1000, 20000));
    mes().AddPolozka(PojistZaznamyPolozka(1300, 500));
    mes().AddPolozka(PojistZaznamyPolozka(1000, 7000, 0, 0, 0, 5)); // carried from May: left out
    mes().AddPolozka(PojistZaznamyPolozka(1000, 900, 0, 0, 0, 7));  // a later correction: in
    // Contribution 3000: social 300, pension 200, health 400.
    mes().AddPolozka(PojistZaznamyPolozka(3000, 0, 200, 300, 400));
    mes().AddPolozka(PojistZaznamyPolozka(3015, 20000));
    mes().AddPolozka(PojistZaznamyPolozka(3021, 20500));
    // Employer's bases: social 20 300 (25 % in 2009), health 20 900 with 100 paid by the
    // employee alone and 50 by the employer alone.
    mes().AddPolozka(PojistZaznamyPolozka(6006, 5075, 20300));
    CBoMzdaS zdr = PojistZaznamyPolozka(6008, 1890, 20900);
    zdr.cislo_stred = 100;
    zdr.cislo_cinnost = 50;
    mes().AddPolozka(zdr);

    // Wages in the social base: 20 000 + 900 + social 300 + pension 200; in the health base
    // 20 000 + 500 + 900 + health 400.
    EXPECT_EQ(mes().GetMzdySocZaklad(m_obdobi, m_slozky, 0), 21400);
    EXPECT_EQ(mes().GetMzdyZdrZaklad(m_obdobi, m_slozky, 0), 21800);
    EXPECT_EQ(mes().GetMzdySocZaklad(m_obdobi, m_slozky, 1), 28400);

    mes().ZapisZuctZaklady(false, m_obdobi, m_slozky, 0);
    const CBoMzdaS* z6015 = najdi(6015);
    ASSERT_NE(z6015, nullptr);
    EXPECT_EQ(z6015->pocjed, 20300);
    EXPECT_EQ(z6015->pocdal, 21400);
    EXPECT_EQ(qint32(z6015->cislo_zdroj), mes().GetZakladSocUcast(m_obdobi));
    EXPECT_NE(z6015->cislo_zdroj, 0u);
    EXPECT_EQ(z6015->sazba, 0);
    EXPECT_EQ(z6015->hodnota, 0);
    EXPECT_EQ(z6015->cislo_stred, 0);
    ASSERT_NE(najdi(6017), nullptr);
    EXPECT_EQ(najdi(6017)->pocjed, 20900);
    EXPECT_EQ(najdi(6017)->pocdal, 21800);
    EXPECT_EQ(qint32(najdi(6017)->cislo_zdroj), 20900);
    ASSERT_NE(najdi(6018), nullptr);
    EXPECT_EQ(najdi(6018)->pocjed, 100);
    ASSERT_NE(najdi(6019), nullptr);
    EXPECT_EQ(najdi(6019)->pocjed, 50);
    // The employer's pension base is 0, yet the item holds the wages of pair B.
    ASSERT_NE(najdi(6016), nullptr);
    EXPECT_EQ(najdi(6016)->pocjed, 0);
    EXPECT_EQ(najdi(6016)->pocdal, 21400);

    qint64 c = 0, a = 0, b = 0;
    mes().GetZuctZakladSoc(m_obdobi, m_mesic, c, a, b);
    EXPECT_EQ(a, 20300);
    EXPECT_EQ(b, 21400);

    // A correction: the wage rises by 1 000 and the employer's base with it.
    mes().m_mzdy.front().hodnota = 21000;
    for (CBoMzdaS& p : mes().m_polozky) {
        if (p.kod == 6006)
            p.sazba = 21300;
    }
    mes().ZapisZuctZaklady(true, m_obdobi, m_slozky, 0);
    z6015 = najdi(6015);
    ASSERT_NE(z6015, nullptr);
    EXPECT_EQ(z6015->pocjed, 20300);
    EXPECT_EQ(z6015->sazba, 1000);
    EXPECT_EQ(z6015->pocdal, 21400);
    EXPECT_EQ(z6015->hodnota, 1000);
    EXPECT_EQ(najdi(6017)->pocdal, 21800);
    EXPECT_EQ(najdi(6017)->hodnota, 1000);
    // Rule P with b >= a adds nothing to the bases and keeps the accounted wages.
    mes().GetZuctZakladSoc(m_obdobi, m_mesic, c, a, b);
    EXPECT_EQ(a, 20300);
    EXPECT_EQ(b, 21400);
}

TEST_F(PojistZaznamyTest, AccountedPairsCreateOnlyForValuesAndGoWhenEmpty)
{
    mes().NastavZuctParA(false, 6015, 0);
    EXPECT_EQ(najdi(6015), nullptr);
    mes().NastavZuctParA(false, 6015, 1200);
    mes().NastavZuctParB(false, 6015, 1500);
    ASSERT_NE(najdi(6015), nullptr);
    EXPECT_EQ(najdi(6015)->cislo, 1);
    // A correction to 0 keeps the accounted value with a negative difference.
    mes().NastavZuctParA(true, 6015, 0);
    ASSERT_NE(najdi(6015), nullptr);
    EXPECT_EQ(najdi(6015)->pocjed, 1200);
    EXPECT_EQ(najdi(6015)->sazba, -1200);
    // First mode with zeros empties both pairs and the item goes.
    mes().NastavZuctParA(false, 6015, 0);
    EXPECT_NE(najdi(6015), nullptr);
    mes().NastavZuctParB(false, 6015, 0);
    EXPECT_EQ(najdi(6015), nullptr);
    // A negative base survives pair C.
    mes().NastavZuctParC(false, 6017, -250);
    ASSERT_NE(najdi(6017), nullptr);
    EXPECT_EQ(qint32(najdi(6017)->cislo_zdroj), -250);
    mes().NastavZuctParC(true, 6017, 100);
    EXPECT_EQ(najdi(6017)->cislo_stred, 350);
}

TEST_F(PojistZaznamyTest, WagesInTheBasesAreZeroBefore2009)
{
    const CAoObdobi rok2008(6, 2008);
    polozka6000(0x0600);
    mes().AddPolozka(PojistZaznamyPolozka(1000, 20000));
    mes().AddPolozka(PojistZaznamyPolozka(3000, 0, 200, 300, 400));
    EXPECT_EQ(mes().GetMzdySocZaklad(rok2008, m_slozky, 0), 0);
    EXPECT_EQ(mes().GetMzdyZdrZaklad(rok2008, m_slozky, 0), 0);
    mes().ZapisZuctZaklady(false, rok2008, m_slozky, 0);
    for (const CBoMzdaS& p : mes().m_polozky)
        EXPECT_EQ(p.pocdal, 0) << p.kod;
}

// ---- social base of the items 3015 by year ----

TEST_F(PojistZaznamyTest, SocialBaseOfItemsAddsContributionsOnlyBefore2008)
{
    // Base 18 000 with an addition of 50; the contribution's social part 700.
    mes().AddPolozka(PojistZaznamyPolozka(3015, 50, 18000));
    mes().AddPolozka(PojistZaznamyPolozka(3000, 0, 0, 700));
    EXPECT_EQ(mes().GetZakladSocPolozky(CAoObdobi(5, 2007), true, false), 18700);
    EXPECT_EQ(mes().GetZakladSocPolozky(CAoObdobi(5, 2007), false, false), 18000);
    EXPECT_EQ(mes().GetZakladSocPolozky(CAoObdobi(5, 2007), true, true), 18750);
    EXPECT_EQ(mes().GetZakladSocPolozky(CAoObdobi(5, 2008), true, false), 18000);
    EXPECT_EQ(mes().GetZakladSocPolozky(CAoObdobi(5, 2008), true, true), 18050);
}

// ---- bases of an excluded relation for the month row ----

TEST_F(PojistZaznamyTest, BasesOfAnInsuranceTheRelationIsExcludedFrom)
{
    mes().AddPolozka(PojistZaznamyPolozka(1000, 20000));
    mes().AddPolozka(PojistZaznamyPolozka(1100, 3000));             // tax class 2: out
    mes().AddPolozka(PojistZaznamyPolozka(1300, 500));              // health only
    mes().AddPolozka(PojistZaznamyPolozka(1000, 4000, 0, 0, 0, 5)); // from May: out
    mes().AddPolozka(PojistZaznamyPolozka(3000, 0, 200, 300, 400)); // own contribution
    mes().AddPolozka(PojistZaznamyPolozka(3001, 0, 20, 30, 40, 7)); // any origin counts
    mes().AddPolozka(PojistZaznamyPolozka(3024, 0, 0, 1000));       // state-paid part

    // Without the exclusion nothing is reported.
    polozka6000(0x0600);
    EXPECT_EQ(mes().GetZakladSocMimo(m_obdobi, m_slozky), 0);
    EXPECT_EQ(mes().GetZakladZdrMimo(m_obdobi, m_slozky), 0);

    mes().m_polozky.clear();
    polozka6000(0x0600, 0x03);
    EXPECT_EQ(mes().GetZakladSocMimo(m_obdobi, m_slozky), 20000 + 300 + 30);
    EXPECT_EQ(mes().GetZakladDuchMimo(m_obdobi, m_slozky), 0); // sickness insured
    EXPECT_EQ(mes().GetZakladZdrMimo(m_obdobi, m_slozky), 20000 + 500 + 400 + 40 - 1000);
    EXPECT_EQ(mes().GetZakladSocMimo(CAoObdobi(6, 2008), m_slozky), 0);

    // Pension insurance alone (no sickness insurance): the pension parts.
    m_pomer.zapoc_mesice = 0x0020;
    EXPECT_EQ(mes().GetZakladSocMimo(m_obdobi, m_slozky), 0);
    EXPECT_EQ(mes().GetZakladDuchMimo(m_obdobi, m_slozky), 20000 + 200 + 20);

    // Not taking part for tax: none.
    m_pomer.zapoc_mesice = 0x0024;
    EXPECT_EQ(mes().GetZakladDuchMimo(m_obdobi, m_slozky), 0);
    EXPECT_EQ(mes().GetZakladZdrMimo(m_obdobi, m_slozky), 0);
}

// ---- days without health insurance ----

TEST_F(PojistZaznamyTest, DaysWithoutHealthInsuranceMergeIntoTheMonth)
{
    definuj(2300, Vypocet::INT_RODP_MINNE, 0);
    definuj(2200, Vypocet::INT_NEPL_MINZK, 0);
    definuj(2100, Vypocet::KCS_MES, 0, 0x20);
    m_pomer.prackon = InitDatum(2009, 6, 10);
    polozka6000(0x0620);                               // health insurance with the minimum base
    mes().AddNeprit(PojistZaznamyNepr(2300, 2, 3, 1)); // the state insures
    mes().AddNeprit(PojistZaznamyNepr(2200, 5, 6, 1, 0x0410)); // unpaid leave of both flags
    CBoNeprS vyloucena = PojistZaznamyNepr(2100, 8, 9, 1);
    vyloucena.minzac = 0; // the first day does not count
    mes().AddNeprit(vyloucena);

    std::array<quint16, 31> dny;
    dny.fill(2);
    dny[3] = 2 | 8; // bits the merge does not know are dropped
    mes().NaplnDnyBezZdrPoj(m_obdobi, false, m_slozky, dny);
    std::array<quint16, 31> ocekavane{};
    ocekavane[1] = ocekavane[2] = 1;
    ocekavane[4] = ocekavane[5] = 2;
    ocekavane[8] = 4;
    for (std::size_t i = 10; i < 31; ++i) // after the end, and the 31st of June
        ocekavane[i] = 2;
    EXPECT_EQ(dny, ocekavane);

    // Another relation's marks of 1 and 4 stay; its 2 survives only where this one has 2.
    std::array<quint16, 31> jine{};
    jine.fill(0);
    jine[0] = 1 | 4;
    jine[20] = 2;
    mes().NaplnDnyBezZdrPoj(m_obdobi, false, m_slozky, jine);
    EXPECT_EQ(jine[0], 1 | 4);
    EXPECT_EQ(jine[20], 2);
    EXPECT_EQ(jine[21], 0);
}

TEST_F(PojistZaznamyTest, AnAbsenceWithoutAnEndMarksTheDaysToTheEndOfTheMonth)
{
    // A maternity-type absence from 25 June with no end yet: the state insures 25 to 30 June,
    // its last-day marker 0 notwithstanding (there is no last day in the month); the relation
    // runs on, so no day is outside it.
    definuj(2300, Vypocet::INT_RODP_MINNE, 0);
    polozka6000(0x0620);
    CBoNeprS materska = PojistZaznamyNepr(2300, 25, 25, 1);
    materska.konec = InitDatumNull();
    materska.minkon = 0;
    mes().AddNeprit(materska);

    std::array<quint16, 31> dny{};
    mes().NaplnDnyBezZdrPoj(m_obdobi, false, m_slozky, dny);
    std::array<quint16, 31> ocekavane{};
    for (std::size_t i = 24; i < 30; ++i)
        ocekavane[i] = 1;
    EXPECT_EQ(dny, ocekavane);
}

TEST_F(PojistZaznamyTest, DaysWithoutHealthInsuranceNeedTheMinimumBase)
{
    std::array<quint16, 31> dny;
    dny.fill(6);
    mes().NaplnDnyBezZdrPoj(m_obdobi, false, m_slozky, dny); // no item 6000
    polozka6000(0x0400);                                     // no minimum base
    mes().NaplnDnyBezZdrPoj(m_obdobi, false, m_slozky, dny);
    for (quint16 d : dny)
        EXPECT_EQ(d, 6);

    // A relation excluded from health insurance leaves every day without insurance.
    mes().m_polozky.clear();
    polozka6000(0x0420, 0x02);
    mes().NaplnDnyBezZdrPoj(m_obdobi, false, m_slozky, dny);
    for (quint16 d : dny)
        EXPECT_EQ(d, 6);
}

// ---- insurance bases of the older rules for the contributions ----

TEST(PojistZaznamyStareTest, BaseUpTo2007SumsTheRunningRelationsEmployerBases)
{
    CAoPracPomerS bezi(1), skoncil(2), zacne(3);
    bezi.praczac = InitDatumFromInt(20060101);
    skoncil.praczac = InitDatumFromInt(20060101);
    skoncil.prackon = InitDatumFromInt(20070331); // ended before May
    zacne.praczac = InitDatumFromInt(20070510);   // begins in May
    const CAoObdobi kveten(5, 2007);
    CBoPracMes mesic(kveten);
    mesic.AddPomerMes(&bezi);
    mesic.AddPomerMes(&skoncil);
    mesic.AddPomerMes(&zacne);
    // Employer's social bases of item 6006 (26 % in 2007): 20 000, 9 000 and 5 000.
    mesic.FindPomer(1)->AddPolozka(PojistZaznamyPolozka(6006, 5200, 20000));
    mesic.FindPomer(2)->AddPolozka(PojistZaznamyPolozka(6006, 2340, 9000));
    mesic.FindPomer(3)->AddPolozka(PojistZaznamyPolozka(6006, 1300, 5000));
    EXPECT_EQ(mesic.GetVymZakladDo2007(), 25000);
    EXPECT_EQ(mesic.GetVymZaklad2008(), 0);
    // The contribution steps read it through the relation months' decisions.
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    EXPECT_EQ(rozhodnuti.GetVymZakladDo2007(mesic), 25000);

    CBoPracMes mesic2009(CAoObdobi(5, 2009));
    mesic2009.AddPomerMes(&bezi);
    mesic2009.FindPomer(1)->AddPolozka(PojistZaznamyPolozka(6006, 5000, 20000));
    EXPECT_EQ(mesic2009.GetVymZakladDo2007(), 0);
}

TEST(PojistZaznamyStareTest, Base2008IsTheEmployeeMonthsCappedSocialBase)
{
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatumFromInt(20060101);
    CBoPracMes mesic(CAoObdobi(5, 2008));
    mesic.AddPomerMes(&pomer);
    // 6006 of 2008: employer's premium 26 % of the base 30 000 in `sazba`.
    mesic.AddPolozkaMesice(PojistZaznamyPolozka(6006, 7800, 30000));
    EXPECT_EQ(mesic.GetVymZaklad2008(), 30000);
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    EXPECT_EQ(rozhodnuti.GetVymZaklad2008(mesic), 30000);
    EXPECT_EQ(mesic.GetVymZakladDo2007(), 0);
}

// ---- the day of taking up the work in the period in use ----

namespace {

class PojistZaznamyDatumyTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        // March 2009 is the period in use; the firm keeps Monday 9 March as its own holiday.
        m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 3, 2009, 0, 0, 0, 0, 0, 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2009, 3, 9), 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2009, 4, 6), 0);
    }
    static qint32 den(const COleDateTime& datum)
    {
        return datum.GetStatus() == COleDateTime::valid ? GetDatumInt(datum) : 0;
    }
    // Item 6000 of a Monday-to-Friday schedule (kind 0) with the full and the agreed minutes.
    void uvazek(CBoPomerMes& mes, qint32 plne, qint32 dohodnuto)
    {
        mes.AddPolozka(PojistZaznamyPolozka(6000, plne, dohodnuto));
    }
};

} // namespace

TEST_F(PojistZaznamyDatumyTest, AgreementInThePeriodInUseSkipsTheFirmsHolidays)
{
    CAoPracPomerS dohoda(1);
    dohoda.druh07 = 8;                      // an agreement
    dohoda.praczac = InitDatum(2009, 3, 7); // a Saturday
    CBoPomerMes mes(&dohoda);
    ASSERT_FALSE(dohoda.IsPracPomer(CAoObdobi(3, 2009)));
    // Without a schedule: the first weekday that is not the firm's holiday.
    EXPECT_EQ(den(mes.GetDatumUcasti(CAoObdobi(3, 2009))), 20090310);
    // Another month counts only the statutory holidays.
    dohoda.praczac = InitDatum(2009, 4, 4);
    EXPECT_EQ(den(mes.GetDatumUcasti(CAoObdobi(4, 2009))), 20090406);
}

TEST_F(PojistZaznamyDatumyTest, EmploymentInThePeriodInUseTakesTheFirstPlannedDay)
{
    CAoPracPomerS pomer(1);
    pomer.druh07 = 1;
    pomer.praczac = InitDatum(2009, 3, 7);
    CBoPomerMes mes(&pomer);
    // Without a schedule the firm's holiday does not matter to an employment relation.
    EXPECT_EQ(den(mes.GetDatumUcasti(CAoObdobi(3, 2009))), 20090309);
    uvazek(mes, 480, 480);
    EXPECT_EQ(den(mes.GetDatumUcasti(CAoObdobi(3, 2009))), 20090309);
    EXPECT_EQ(den(mes.GetDatumUcastiNem(CAoObdobi(3, 2009))), 20090309);
    // Agreed hours without planned minutes on any day: no day of the month qualifies.
    mes.m_polozky.clear();
    uvazek(mes, 480, 0);
    EXPECT_EQ(den(mes.GetDatumUcasti(CAoObdobi(3, 2009))), 0);
    // A relation begun earlier takes part from the first day.
    pomer.praczac = InitDatum(2009, 1, 5);
    EXPECT_EQ(den(mes.GetDatumUcasti(CAoObdobi(3, 2009))), 20090301);
}

// ---- day figures of the relations for the report variables ----

TEST(PojistZaznamyDenTest, DayFiguresOfOneRelationAndOfAllTogether)
{
    // March 2010 (1 March a Monday): shift calendars of 480 and 240 minutes on weekdays; the
    // second relation ends on Wednesday 3 March.
    CAoPracPomerS prvni(1), druhy(2);
    prvni.praczac = druhy.praczac = InitDatum(2009, 1, 1);
    druhy.prackon = InitDatum(2010, 3, 3);
    CBoPracMes mesic(CAoObdobi(3, 2010));
    mesic.AddPomerMes(&prvni);
    mesic.AddPomerMes(&druhy);
    for (auto [cislo, minuty] : {std::pair{1, 480}, {2, 240}}) {
        CAoPomerKalendarS k;
        k.kod = 1;
        for (int d = 1; d <= 31; ++d)
            k.minden[std::size_t(d - 1)] =
                GetDenTydne(InitDatum(2010, 3, quint16(d))) <= 5 ? minuty : 0;
        mesic.FindPomer(quint16(cislo))->AddUvazek(k);
    }
    const CBoSlozkyStav slozky;
    const auto bezSvatku = [](const COleDateTime&) { return false; };

    qint32 plan = -1, dovolena = -1, prekazky = -1, nemoc = -1;
    EXPECT_EQ(mesic.SumaDenniData(InitDatum(2010, 3, 2), plan, dovolena, prekazky, nemoc, false,
                                  slozky, bezSvatku),
              2);
    EXPECT_EQ(plan, 720);
    EXPECT_EQ(dovolena + prekazky + nemoc, 0);
    // After the second relation's end only the first has figures.
    EXPECT_EQ(mesic.SumaDenniData(InitDatum(2010, 3, 4), plan, dovolena, prekazky, nemoc, false,
                                  slozky, bezSvatku),
              1);
    EXPECT_EQ(plan, 480);
    // A Saturday has none.
    EXPECT_EQ(mesic.SumaDenniData(InitDatum(2010, 3, 6), plan, dovolena, prekazky, nemoc, false,
                                  slozky, bezSvatku),
              0);
    EXPECT_EQ(plan, 0);

    qint32 uvazek = -1, celkem = -1;
    EXPECT_TRUE(mesic.GetPomerDenniData(InitDatum(2010, 3, 2), 2, uvazek, plan, dovolena, prekazky,
                                        nemoc, celkem, false, slozky, bezSvatku));
    EXPECT_EQ(plan, 240);
    EXPECT_FALSE(mesic.GetPomerDenniData(InitDatum(2010, 3, 2), 3, uvazek, plan, dovolena, prekazky,
                                         nemoc, celkem, false, slozky, bezSvatku));
    EXPECT_EQ(plan, 0);
}

// ---- dates in absences that exclude the minimum health base ----

TEST_F(PojistZaznamyTest, DateInAnExcludedAbsenceCountsOnlyInAStateInsuredPeriod)
{
    definuj(2100, Vypocet::KCS_MES, 0, 0x20); // excluded by the catalogue
    definuj(2300, Vypocet::INT_RODP_MINNE, 0);
    polozka6000(0x0620); // pays health insurance
    mes().AddNeprit(PojistZaznamyNepr(2100, 5, 8, 1));
    mes().AddNeprit(PojistZaznamyNepr(2300, 20, 21, 1));
    // Item 3014: the state insures from 6 to 10 June and, by its second period, on 20 June.
    auto baleny = [](int den) { return qint32(2009 | (6 << 16) | (den << 24)); };
    CBoMzdaS statni = PojistZaznamyPolozka(3014, baleny(10), 0x0100);
    statni.cislo_stred = baleny(6);
    statni.cislo_cinnost = baleny(20);
    statni.cislo_zakazka = quint32(baleny(20));
    m_mesic.AddPolozkaMesice(statni);

    auto vylouceno = [&](int den, int vychozi = 0) {
        return mes().IsDatumVylouceno(m_mesic, m_obdobi, InitDatum(2009, 6, quint16(den)), vychozi,
                                      m_slozky);
    };
    EXPECT_TRUE(vylouceno(6));
    EXPECT_FALSE(vylouceno(5));  // in the absence, before the state's period
    EXPECT_FALSE(vylouceno(10)); // in the state's period, after the absence
    EXPECT_TRUE(vylouceno(10, 1));
    EXPECT_TRUE(vylouceno(20));
    EXPECT_FALSE(vylouceno(21));

    // From 2009 the catalogue's exclusion needs a relation that pays health insurance.
    mes().m_polozky.clear();
    polozka6000(0x0620, 0x02);
    EXPECT_FALSE(vylouceno(6));
    EXPECT_TRUE(vylouceno(20)); // parental leave excludes in any case

    // Before 2009 the catalogue's exclusion alone decides.
    const CAoObdobi cerven2008(6, 2008);
    CBoNeprS loni = PojistZaznamyNepr(2100, 5, 8, 2);
    loni.zacatek = InitDatum(2008, 6, 5);
    loni.konec = InitDatum(2008, 6, 8);
    mes().AddNeprit(loni);
    CBoPracMes mesic2008(cerven2008);
    mesic2008.AddPomerMes(&m_pomer);
    CBoMzdaS statni2008 = statni;
    statni2008.cislo_stred = qint32(2008 | (6 << 16) | (6 << 24));
    statni2008.hodnota = qint32(2008 | (6 << 16) | (10 << 24));
    mesic2008.AddPolozkaMesice(statni2008);
    EXPECT_TRUE(mes().IsDatumVylouceno(mesic2008, cerven2008, InitDatum(2008, 6, 6), 0, m_slozky));

    // Nobody employed on the date: the state's period does not help.
    m_pomer.praczac = InitDatum(2009, 6, 21);
    EXPECT_FALSE(vylouceno(20));
}

TEST_F(PojistZaznamyTest, OnlyTheFirstStateInsuranceItemDecidesForAnExcludedAbsence)
{
    definuj(2300, Vypocet::INT_RODP_MINNE, 0);
    polozka6000(0x0620);
    mes().AddNeprit(PojistZaznamyNepr(2300, 1, 30, 1)); // parental leave all June
    // Two own items 3014: the first from 6 to 10 June, the second from 20 to 25 June. The
    // minimum base's days are decided by the first alone, and so is a day of the absence.
    auto baleny = [](int den) { return qint32(2009 | (6 << 16) | (den << 24)); };
    CBoMzdaS prvni = PojistZaznamyPolozka(3014, baleny(10));
    prvni.cislo_stred = baleny(6);
    CBoMzdaS druha = PojistZaznamyPolozka(3014, baleny(25), 0, 0, 0, 0, 2);
    druha.cislo_stred = baleny(20);
    m_mesic.AddPolozkaMesice(prvni);
    m_mesic.AddPolozkaMesice(druha);

    for (const int den : {6, 10, 20, 25}) {
        SCOPED_TRACE(den);
        const COleDateTime datum = InitDatum(2009, 6, quint16(den));
        const bool vylouceno = mes().IsDatumVylouceno(m_mesic, m_obdobi, datum, 0, m_slozky);
        EXPECT_EQ(vylouceno, den <= 10);
        EXPECT_EQ(vylouceno, m_mesic.IsDenBezMinZakladu(m_obdobi, datum, 0, 1));
    }
}
