// Pricing of a relation month's wage items by the calculation method of their component.

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>

namespace {

// Components 1000 + method priced by the method; 1999 marked as not reduced by the ratio.
class PomerMesOceneniTest : public PeriodStateTest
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

    CBoMzdaS& pridej(quint8 vypocet, qint32 sazba, qint32 pocjed, quint16 informace = 0,
                     qint32 hodnota = 7)
    {
        const quint16 kod = quint16(1000 + vypocet);
        popis(kod, vypocet);
        CBoMzdaS m;
        m.kod = kod;
        m.cislo = quint8(++m_cislo);
        m.sazba = sazba;
        m.pocjed = pocjed;
        m.informace = informace;
        m.hodnota = hodnota;
        return m_mes.AddPolozka(m);
    }

    // Prices the month with 9600 minutes worked of a fund of 9600 and 600 standard-hour units.
    void spocti(double pomer = 1.0, bool minuly = false)
    {
        m_q = {0, 0, 0, 0};
        m_mes.SpoctiMzdy(m_obdobi, pomer, m_cil, m_cilDruh, m_nalezeno, m_pozadovano, 9600, 9600,
                         9600, 9600, 600, m_q[0], m_q[1], m_q[2], m_q[3], minuly);
    }

    CAoObdobi m_obdobi{5, 2010};
    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
    int m_cislo = 0;
    qint32 m_cil = 0;
    quint8 m_cilDruh = 0;
    bool m_nalezeno = false;
    qint32 m_pozadovano = 0;
    std::array<qint32, 4> m_q{};
};

} // namespace

TEST_F(PomerMesOceneniTest, AmountsByMethod)
{
    struct Pripad
    {
        quint8 vypocet;
        qint32 sazba, pocjed;
        quint16 informace;
        qint32 hodnota, novePocjed;
    };
    const Pripad pripady[] = {
        {Vypocet::KCS_MES, 3000000, 0, 0, 30000, 9600}, // monthly rate, whole fund
        {Vypocet::KCS, 123456, 0, 0, 1235, 0},          // half away from zero
        {Vypocet::KCS_ODHOD, 15000, 90, 0, 225, 90},    // 150 crowns × 90 minutes
        {Vypocet::KCS_ODNHOD, 15000, (90 << 16) | 5, 0, 225, (90 << 16) | 5},
        {Vypocet::RCASUKOL_HODMINS, 10000, 0, 0, -100, 0},
        {Vypocet::RPREUKOL_HODPLUS, 10000, 0, 0x0002, 7, 0}, // priced by the average
        {Vypocet::SAZ_HOD, 10000, 0, 0, 16000, 9600},        // 100 an hour, 160 hours
        {Vypocet::SAZ_NHOD, 10000, 0, 0, 1000, 600},
        {Vypocet::KCS_JED, 5000, 300, 0, 150, 300},     // 3 units of 50 crowns
        {Vypocet::PROC_KCS, 1000, 50000, 0, 50, 50000}, // 10 % of 500 crowns
        {Vypocet::KCS_DOMINMZDY, 5000, 300, 0, 0, 0},
        {Vypocet::PROC_ODPRUMV, 5000, 300, 0, 7, 300}, // priced by the average later
    };
    for (const Pripad& p : pripady)
        pridej(p.vypocet, p.sazba, p.pocjed, p.informace);
    spocti();
    for (const Pripad& p : pripady) {
        const CBoMzdaS* m = m_mes.FindPolozka(0, quint16(1000 + p.vypocet), 0);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->hodnota, p.hodnota) << int(p.vypocet);
        EXPECT_EQ(m->pocjed, p.novePocjed) << int(p.vypocet);
    }
    EXPECT_FALSE(m_nalezeno);
}

TEST_F(PomerMesOceneniTest, WorkingTimeRatioUnlessTheComponentIsExempt)
{
    CBoMzdaS& m = pridej(Vypocet::KCS_MES, 3000000, 0);
    spocti(0.5);
    EXPECT_EQ(m.hodnota, 15000);
    // "Nekrátit podle Koef. úvazku" of the component definition (summation bit 0x2000).
    popis(m.kod, Vypocet::KCS_MES, 0x2000);
    spocti(0.5);
    EXPECT_EQ(m.hodnota, 30000);
    // The same bit of the component's menu flags exempts nothing.
    CAoPopisSlozka menu;
    menu.vypocet = Vypocet::KCS_MES;
    menu.informace = 0x2000;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(m.kod, menu);
    spocti(0.5);
    EXPECT_EQ(m.hodnota, 15000);
    // No fund: nothing to divide by.
    EXPECT_EQ(m_mes.GetCastkaZaHodiny(m_obdobi, m.kod, false, 3000000, 1.0, 9600, 0), 0);
}

TEST_F(PomerMesOceneniTest, OnlyTheFirstTargetItemGetsTheTriedAmount)
{
    CBoMzdaS& prvni = pridej(Vypocet::VYSLEDEK_CISTA, 1500050, 0);
    CBoMzdaS druha = prvni;
    druha.cislo = 9;
    CBoMzdaS& dalsi = m_mes.AddPolozka(druha);
    dalsi.sazba = 900000;
    m_cil = 20000;
    spocti();
    EXPECT_EQ(prvni.hodnota, 20000);
    EXPECT_EQ(dalsi.hodnota, 0);
    EXPECT_EQ(m_cil, 0);
    EXPECT_TRUE(m_nalezeno);
    EXPECT_EQ(m_pozadovano, 15001);
    EXPECT_EQ(m_cilDruh, Vypocet::VYSLEDEK_CISTA);
}

TEST_F(PomerMesOceneniTest, RelationNotBegunPricesEverythingToZero)
{
    m_pomer.praczac = InitDatum(2010, 6, 1);
    CBoMzdaS& a = pridej(Vypocet::KCS, 123456, 0);
    CBoMzdaS& b = pridej(Vypocet::KCS_ODHOD, 15000, 90);
    spocti();
    EXPECT_EQ(a.hodnota, 0);
    EXPECT_EQ(b.hodnota, 0);
    EXPECT_EQ(b.pocjed, 90);
}

TEST_F(PomerMesOceneniTest, QuarterlyBonusSplitsOverTheQuarters)
{
    // 100 % of 1000 crowns over three quarters.
    pridej(Vypocet::KCS_CTVRTL, 100000, 0x10000 * 10000 + 3);
    spocti();
    EXPECT_EQ(m_mes.m_mzdy.front().hodnota, 1000);
    EXPECT_EQ(m_q, (std::array<qint32, 4>{334, 333, 333, 0}));
    std::array<qint32, 4> q{};
    m_mes.RozdelCtvrtletniOdmeny(q[0], q[1], q[2], q[3]);
    EXPECT_EQ(q, m_q);
}

TEST_F(PomerMesOceneniTest, AdditionalSalaryMarksTheMonthOnlyWhenPaid)
{
    // 50 % of 2 000 crowns, once: 1000, marked for May in the year's item 6063.
    CBoMzdaS& m = pridej(Vypocet::KCS_RDALSIPL, 200000, 0x10000 * 5000 + 1);
    spocti();
    EXPECT_EQ(m.hodnota, 1000);
    EXPECT_EQ(m_q[0], 1000);
    const CBoMzdaS* znacka = m_mes.FindPolozka(0, 6063, 10);
    ASSERT_NE(znacka, nullptr);
    EXPECT_EQ(znacka->informace, 0x0100);

    // Rounded up to whole hundreds.
    m.sazba = 201000;
    m.informace = 0x0002;
    spocti();
    EXPECT_EQ(m.hodnota, 1100);

    // Too few days worked in the half-year: nothing paid and the marker goes.
    m.informace = 0x0004;
    spocti();
    EXPECT_EQ(m.hodnota, 0);
    EXPECT_EQ(m_mes.FindPolozka(0, 6063, 10), nullptr);

    // A past month leaves the item and the marker alone.
    m.informace = 0;
    spocti(1.0, true);
    EXPECT_EQ(m.hodnota, 0);
    EXPECT_EQ(m_mes.FindPolozka(0, 6063, 10), nullptr);
}

// The 2xxx items entered among the wage items (not as absences) are priced by the same
// amount methods: leave paid out at 500.50 gives 501, returned 501 back; the employer's one-off
// benefit 2800 is 0 from 2010, another one-off benefit of 1 000.00 gives 1 000.
TEST_F(PomerMesOceneniTest, TwoThousandItemsAmongTheWageItemsArePriced)
{
    struct Pripad
    {
        quint16 kod;
        quint8 vypocet;
        qint32 sazba, pocjed;
        qint32 hodnota;
    };
    const Pripad pripady[] = {
        {2600, Vypocet::DOVPR_DNY_KC, 0, 50050, 501},
        {2601, Vypocet::DOVVR_DNY_KC, 0, 50050, -501},
        {2800, Vypocet::DAVKA_JEDNORAZ, 100000, 0, 0},
        {2801, Vypocet::DAVKA_JEDNORAZ, 100000, 0, 1000},
        {2602, Vypocet::DOVKR_DNY, 100000, 0, 0},
    };
    for (const Pripad& p : pripady) {
        popis(p.kod, p.vypocet);
        CBoMzdaS m;
        m.kod = p.kod;
        m.cislo = 1;
        m.sazba = p.sazba;
        m.pocjed = p.pocjed;
        m.hodnota = 7;
        m_mes.AddPolozka(m);
    }
    m_mes.SpoctiCastkyNepritomnosti(m_obdobi, false);
    for (const Pripad& p : pripady) {
        const auto it = std::find_if(m_mes.m_mzdy.begin(), m_mes.m_mzdy.end(),
                                     [&p](const CBoMzdaS& m) { return m.kod == p.kod; });
        ASSERT_NE(it, m_mes.m_mzdy.end()) << p.kod;
        EXPECT_EQ(it->hodnota, p.hodnota) << p.kod;
    }
}

TEST_F(PomerMesOceneniTest, AbsenceAmountsByMethod)
{
    struct Pripad
    {
        quint16 kod;
        quint8 vypocet;
        qint32 sazba, pocjed;
        quint16 informace;
        qint32 hodnota;
    };
    const Pripad pripady[] = {
        {2001, Vypocet::KCS, 123456, 0, 0, 1235},
        {2002, Vypocet::DOVPR_DNY_KC, 0, 50050, 0, 501},
        {2003, Vypocet::DOVVR_DNY_KC, 0, 50050, 0, -501},
        {2004, Vypocet::DAVKA_JEDNORAZ, 100000, 0, 0, 1000},
        {2005, Vypocet::DAVKA_JEDNORAZ, 100000, 0, 0x0004, 0},
        {2006, Vypocet::DAVKA_JEDNORAZ, 100000, -1, 0, 0},
        {2800, Vypocet::DAVKA_JEDNORAZ, 100000, 0, 0, 0}, // not from 2010
        {2007, Vypocet::DOVKR_DNY, 100000, 0, 0, 0},
    };
    int cislo = 0;
    for (const Pripad& p : pripady) {
        popis(p.kod, p.vypocet);
        CBoNeprS n;
        n.kod = p.kod;
        n.cislo = quint8(++cislo);
        n.sazba = p.sazba;
        n.pocjed = p.pocjed;
        n.informace = p.informace;
        n.hodnota = 7;
        m_mes.AddNeprit(n);
    }
    m_mes.SpoctiCastkyNepritomnosti(m_obdobi, false);
    for (const Pripad& p : pripady) {
        const auto it = std::find_if(m_mes.m_neprit.begin(), m_mes.m_neprit.end(),
                                     [&p](const CBoNeprS& n) { return n.kod == p.kod; });
        ASSERT_NE(it, m_mes.m_neprit.end());
        EXPECT_EQ(it->hodnota, p.hodnota) << p.kod;
    }

    m_pomer.praczac = InitDatum(2010, 6, 1);
    m_mes.SpoctiCastkyNepritomnosti(m_obdobi, false);
    for (const CBoNeprS& n : m_mes.m_neprit)
        EXPECT_EQ(n.hodnota, 0) << n.kod;
}

TEST_F(PomerMesOceneniTest, WorkedTimeWithdrawnFromTheTimeSummary)
{
    CBoMzdaS s;
    s.kod = 6001;
    s.cislo = 1;
    s.hodnota = 9600;
    s.pocdal = 120;
    s.sazba = 9600;
    m_mes.AddPolozka(s);
    m_mes.ZrusOdpracovano(0);
    const CBoMzdaS* m = m_mes.FindPolozka(0, 6001, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->hodnota, 0);
    EXPECT_EQ(m->pocdal, 0);
    EXPECT_EQ(m->sazba, 9600);

    m_mes.FindPolozka(0, 6001, 1)->sazba = 0;
    m_mes.ZrusOdpracovano(0);
    EXPECT_EQ(m_mes.FindPolozka(0, 6001, 1), nullptr);
}

TEST_F(PomerMesOceneniTest, OrderingRecordsOfTheInsurancePasses)
{
    const CBoPracMes mesic(m_obdobi);
    CBoMzdaS zaklad;
    zaklad.kod = 3015;
    zaklad.cislo = 1;
    zaklad.hodnota = 15000;
    m_mes.AddPolozka(zaklad);
    // Taking part in social insurance through the relation's flags.
    const auto soc = m_mes.GetPoradiSoc(false, mesic);
    EXPECT_EQ(soc, (std::array<qint32, 4>{1, -15000, 0, 1}));
    // Only participants: the base counts as 0 and the relation must take part.
    m_pomer.praczac = InitDatum(2010, 5, 10); // begins in the month
    EXPECT_EQ(m_mes.GetPoradiSoc(true, mesic), (std::array<qint32, 4>{-1, 0, -1, 1}));
    // Out of social insurance: counted only when not restricted to participants.
    m_pomer.zapoc_mesice = 0x0001;
    EXPECT_EQ(m_mes.GetPoradiSoc(true, mesic), (std::array<qint32, 4>{}));
    EXPECT_EQ(m_mes.GetPoradiSoc(false, mesic), (std::array<qint32, 4>{1, -15000, -1, 1}));
    m_pomer.zapoc_mesice = 0;

    // Ended before the month with no base: kind 2 also without taking part.
    m_mes.m_vysledky.clear();
    m_pomer.praczac = InitDatum(2005, 1, 1);
    m_pomer.prackon = InitDatum(2010, 3, 31);
    EXPECT_EQ(m_mes.GetPoradiSoc(true, mesic), (std::array<qint32, 4>{2, 0, -4, 1}));
    EXPECT_EQ(m_mes.GetPoradiZdr(true, mesic), (std::array<qint32, 4>{2, 0, -4, 1}));

    // Not yet begun: all zero, whatever the base.
    m_mes.AddPolozka(zaklad);
    m_pomer.prackon = InitDatumNull();
    m_pomer.praczac = InitDatum(2010, 6, 1);
    EXPECT_EQ(m_mes.GetPoradiZdrMin(false, mesic), (std::array<qint32, 4>{}));
}

TEST_F(PomerMesOceneniTest, QuarterCreditsAreBookedFromTheMonthsQuarter)
{
    // In May (second quarter) 1000 crowns over four quarters: 6021 250 + the rest, 6022,
    // 6023 and 6020 250 each.
    pridej(Vypocet::KCS_CTVRTL, 100000, 0x10000 * 10000 + 4);
    CBoMzdaS stary;
    stary.kod = 6020;
    stary.hodnota = 900; // 100 booked earlier by this month, 800 from elsewhere
    stary.sazba = 100;
    m_mes.AddPolozka(stary);
    qint32 cil = 0;
    quint8 druh = 0;
    EXPECT_EQ(
        m_mes.SpoctiMzdyACtvrtleti(m_obdobi, 1.0, cil, druh, 9600, 9600, 9600, 9600, 600, false),
        0);
    EXPECT_EQ(m_mes.FindPolozka(0, 6021, 0)->hodnota, 250);
    EXPECT_EQ(m_mes.FindPolozka(0, 6022, 0)->hodnota, 250);
    EXPECT_EQ(m_mes.FindPolozka(0, 6023, 0)->hodnota, 250);
    EXPECT_EQ(m_mes.FindPolozka(0, 6020, 0)->hodnota, 1050);
    EXPECT_EQ(m_mes.FindPolozka(0, 6020, 0)->sazba, 250);
    // A credit item made here is the month's permanent item number 1 of object 1.
    const CBoMzdaS* nova = m_mes.FindPolozka(0, 6022, 0);
    EXPECT_EQ(nova->cislo, 1);
    EXPECT_EQ(nova->cislo_obj, 1);
    EXPECT_EQ(nova->informace, 0x0080);

    // The bonus gone: the credits go back out, items left empty disappear.
    m_mes.m_mzdy.clear();
    m_mes.SpoctiMzdyACtvrtleti(m_obdobi, 1.0, cil, druh, 9600, 9600, 9600, 9600, 600, false);
    EXPECT_EQ(m_mes.FindPolozka(0, 6021, 0), nullptr);
    EXPECT_EQ(m_mes.FindPolozka(0, 6020, 0)->hodnota, 800);

    // A past month books nothing.
    pridej(Vypocet::KCS_CTVRTL, 100000, 0x10000 * 10000 + 1);
    m_mes.SpoctiMzdyACtvrtleti(m_obdobi, 1.0, cil, druh, 9600, 9600, 9600, 9600, 600, true);
    EXPECT_EQ(m_mes.FindPolozka(0, 6021, 0), nullptr);
}
