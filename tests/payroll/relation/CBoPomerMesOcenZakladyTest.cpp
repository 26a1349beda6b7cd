// Wage items priced from base sums of the month's other wage items and from the relation's
// tariff. The month is May 2010 with 9 600 minutes worked of a fund of 9 600; the monthly
// salary 1000 of 20 000 crowns is the base of every case that takes one.

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

class PomerMesOcenZakladyTest : public PeriodStateTest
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

    CBoMzdaS& mzda(quint16 kod, quint8 vypocet, qint32 sazba, qint32 pocjed, quint32 infsumace = 0)
    {
        popis(kod, vypocet, infsumace);
        CBoMzdaS m;
        m.kod = kod;
        m.cislo = 1;
        m.sazba = sazba;
        m.pocjed = pocjed;
        m.hodnota = 7;
        return m_mes.AddPolozka(m);
    }

    // The monthly salary of 20 000 crowns in the summation bits given.
    CBoMzdaS& plat(quint32 infsumace)
    {
        return mzda(1000, Vypocet::KCS_MES, 2000000, 0, infsumace);
    }

    void spocti(double pomer = 1.0)
    {
        qint32 cil = 0;
        quint8 druh = 0;
        bool nalezeno = false;
        qint32 pozadovano = 0;
        qint32 q[4] = {};
        m_mes.SpoctiMzdy(m_obdobi, pomer, cil, druh, nalezeno, pozadovano, 9600, 9600, 9600, 9600,
                         0, q[0], q[1], q[2], q[3], false);
    }

    // The shift calendar's day arrays of May 2010 (Monday to Friday, 480 minutes each) and the
    // month's working time of item 6000 with the tariff code given (bits 16 to 23 of `pocdal`).
    void kalendar(quint8 kodTarifu = 0)
    {
        CAoPomerKalendarS k;
        k.kod = 1;
        k.obdobi = m_obdobi;
        k.delkatur = 7;
        k.zactur = 1;
        k.delkames = 31;
        for (int d = 1; d <= 31; ++d)
            k.minden[std::size_t(d - 1)] =
                GetDenTydne(InitDatum(2010, 5, quint16(d))) <= 5 ? 480 : 0;
        m_mes.AddUvazek(k);
        m_mes.AddMzda(480, 480, 10 << 16, qint32(kodTarifu) << 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      6000, 0, 0, 0);
        qint32 a = 0;
        qint32 b = 0;
        m_mes.NaplnKalendar(a, b, m_obdobi, false, false);
    }

    // Class 4 of table type 1 valid from January 2010, its steps in whole crowns.
    quint16 tabulka(std::initializer_list<qint32> stupne)
    {
        const quint16 trida = MakeTridaId(4, 1);
        CBoTTarifStav& tarify = CBoCasovyStav::ProgramovyStav()->GetTarifStav();
        tarify.SetObdobi(m_obdobi, CAoObdobi(1, 2010));
        CDaoTarifRadek radek;
        radek.tridaId = qint16(trida);
        radek.typ = 1;
        std::size_t i = 0;
        for (qint32 castka : stupne)
            radek.hodnoty.stupne[i++] = castka;
        tarify.SetCurrent(radek);
        return trida;
    }

    CAoObdobi m_obdobi{5, 2010};
    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
};

} // namespace

// The salary is priced first in the walk, so the items after it take it in their base.
TEST_F(PomerMesOcenZakladyTest, PercentagesAndHoursOfTheBases)
{
    struct Pripad
    {
        quint8 vypocet;
        quint32 infsumace; // of the salary
        qint32 sazba, pocjed;
        double pomer;
        qint32 hodnota, novePocjed;
    };
    const Pripad pripady[] = {
        // Overtime: 10 hours of the salary's 160: 20 000 x 600 / 9 600.
        {Vypocet::PRHOD, 0x100, 0, 600, 1.0, 1250, 600},
        {Vypocet::NADHOD_KL, 0x100, 0, 600, 0.5, 625, 600},
        // 25 % of the hourly salary for 10 hours: the monthly minutes are 480 x 21,74.
        {Vypocet::PROC_HOD, 0, 2500, 600, 1.0, 287, 600},
        // Half of the salary's hourly rate for 10 hours of the fund.
        {Vypocet::PROC_HODPLAT, 0x100, 5000, 600, 1.0, 625, 600},
        {Vypocet::PROC_HODPLAT, 0x100, 5000, 600, 0.5, 313, 600},
        // Standby: 10 % for 10 hours.
        {Vypocet::POHOTNA_PROC_HOD, 0x1000, 1000, 600, 1.0, 125, 600},
        // 25 % of the hourly earnings of the time and piece wages for 10 hours: the salary's
        // 20 000 crowns for its 160 hours are 125 an hour, so 312,50; the piece wages' hourly
        // earnings take only piece wages, and a salary is none.
        {Vypocet::CASOV_PROC_HOD, 0, 2500, 600, 1.0, 313, 600},
        {Vypocet::MUKOL_PROC_HOD, 0, 2500, 600, 1.0, 0, 600},
        // 5 % of the salary (built-in base of the percentage of pay).
        {Vypocet::PROC_PLATU, 0, 500, 0, 1.0, 1000, 2000000},
    };
    for (const Pripad& p : pripady) {
        m_mes.m_mzdy.clear();
        CBoMzdaS& s = plat(p.infsumace);
        CBoMzdaS& m = mzda(1500, p.vypocet, p.sazba, p.pocjed);
        spocti(p.pomer);
        ASSERT_EQ(s.hodnota, qint32(20000 * p.pomer)) << int(p.vypocet);
        EXPECT_EQ(m.hodnota, p.hodnota) << int(p.vypocet);
        EXPECT_EQ(m.pocjed, p.novePocjed) << int(p.vypocet);
    }
}

// A relation paid by time and piece (remuneration kind 1): a time wage of 160 hours at 125 Kč
// (20 000 Kč) and a piece wage of 24 000 Kč for the whole fund of 160 hours. A percentage of the
// piece wages' hourly earnings divides their amount by the month's fund: 150 an hour, 10 % of
// it for 10 hours is 150 Kč; the time wage does not count. The time and piece method takes both
// over their own hours: (20 000 + 24 000) / 320 h = 137,50, 10 % for 10 hours 137,50 -> 138.
TEST_F(PomerMesOcenZakladyTest, PercentOfThePieceWagesHourlyEarnings)
{
    m_mes.AddMzda(480, 480, 1 << 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 0, 0, 0);
    CBoMzdaS& cas = mzda(1200, Vypocet::KCS_ODHOD, 12500, 9600);
    CBoMzdaS& ukol = mzda(1204, Vypocet::KCS_ODUKOL, 2400000, 9600);
    CBoMzdaS& mukol = mzda(1500, Vypocet::MUKOL_PROC_HOD, 1000, 600);
    CBoMzdaS& casov = mzda(1501, Vypocet::CASOV_PROC_HOD, 1000, 600);
    spocti();
    ASSERT_EQ(cas.hodnota, 20000);
    ASSERT_EQ(ukol.hodnota, 24000);
    EXPECT_EQ(mukol.hodnota, 150);
    EXPECT_EQ(casov.hodnota, 138);
}

// Method 17 divides by d x 21,74 monthly minutes: no item 6000 gives d = 480 (10 435,2),
// a monthly kind the day itself, any other kind nothing.
TEST_F(PomerMesOcenZakladyTest, PercentOfTheHourlySalaryByWorkingTimeKind)
{
    plat(0);
    CBoMzdaS& m = mzda(1017, Vypocet::PROC_HOD, 2500, 600);
    spocti();
    EXPECT_EQ(m.hodnota, 287); // 500 000 x 600 / 10 435,2 = 28 748,85 hundredths
    m_mes.AddMzda(9600, 9600, 40 << 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 0, 0, 0);
    spocti();
    EXPECT_EQ(m.hodnota, 313); // 500 000 x 600 / 9 600
    m_mes.m_polozky.clear();
    m_mes.AddMzda(480, 480, 7 << 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 0, 0, 0);
    spocti();
    EXPECT_EQ(m.hodnota, 0);
}

// Premiums of the overtime pay priced before them in the same walk.
TEST_F(PomerMesOcenZakladyTest, PremiumOfTheOvertimePay)
{
    CBoMzdaS& prescas = mzda(1006, Vypocet::KCS_PRHOD, 20000, 120); // 2 hours at 200
    CBoMzdaS& premie = mzda(1021, Vypocet::PROC_PRES, 2500, 0);
    CBoMzdaS& klid = mzda(1050, Vypocet::PROC_PRES_KL, 2500, 0);
    spocti();
    EXPECT_EQ(prescas.hodnota, 400);
    EXPECT_EQ(premie.hodnota, 100);
    EXPECT_EQ(premie.pocjed, 40000);
    EXPECT_EQ(klid.hodnota, 0); // no overtime of the second kind
    EXPECT_EQ(klid.pocjed, 0);
}

// The tariff methods take the rate of the item's class and grade, record it with the tariff
// key in the high half of the units, and price the fund's share worked.
TEST_F(PomerMesOcenZakladyTest, TariffSalary)
{
    const quint16 klic = MakeKodZTridy(tabulka({15000, 16000}), 2);

    CBoMzdaS& mes = mzda(1032, Vypocet::TARIF_MES, 0, qint32(quint32(klic) << 16));
    CBoMzdaS& hod = mzda(1033, Vypocet::TARIF_ODHOD, 0, qint32(quint32(klic) << 16) | 4800);
    spocti();
    EXPECT_EQ(mes.hodnota, 16000);
    EXPECT_EQ(mes.sazba, 1600000);
    EXPECT_EQ(mes.pocjed, qint32(quint32(klic) << 16) | 9600);
    EXPECT_EQ(hod.hodnota, 8000); // half the fund
    EXPECT_EQ(hod.sazba, 1600000);
    EXPECT_EQ(hod.pocjed, qint32(quint32(klic) << 16) | 4800);
    spocti(0.5);
    EXPECT_EQ(mes.hodnota, 8000);
}

// The interval methods take the minutes of the item's days from the day arrays, which a month
// without a shift calendar does not have.
TEST_F(PomerMesOcenZakladyTest, IntervalWithoutDayArraysPricesNothing)
{
    CBoMzdaS& m = mzda(1034, Vypocet::KCS_MESINT, 2000000, (10 << 24) | (1 << 16) | 77);
    spocti();
    EXPECT_EQ(m.hodnota, 0);
    EXPECT_EQ(m.pocjed, (10 << 24) | (1 << 16));
}

// With the shift calendar's day arrays: the interval of days 3 to 7 of May 2010 (Monday to
// Friday, 480 minutes each) is 2 400 minutes of the fund of 9 600.
TEST_F(PomerMesOcenZakladyTest, IntervalAndTariffIntervalFromTheDayArrays)
{
    kalendar();
    const quint32 klic = MakeKodZTridy(tabulka({0, 16000}), 2);

    CBoMzdaS& interval = mzda(1034, Vypocet::KCS_MESINT, 2000000, (7 << 24) | (3 << 16) | 77);
    CBoMzdaS& tarif = mzda(1125, Vypocet::TARIF_MESINT, 0, qint32(klic << 16));
    tarif.cislo_obj = 3 | (7 << 8);
    CBoMzdaS& casova = mzda(1151, Vypocet::TARIF_CASODHOD, 1600000, qint32(klic << 16) | 90);
    CBoMzdaS& jina = mzda(1152, Vypocet::TARIF_CASODHOD, 5, qint32(klic << 16) | 90);
    spocti();
    EXPECT_EQ(interval.hodnota, 5000);
    EXPECT_EQ(interval.pocjed, (7 << 24) | (3 << 16) | 2400);
    EXPECT_EQ(tarif.hodnota, 4000);
    EXPECT_EQ(tarif.sazba, 1600000);
    EXPECT_EQ(tarif.pocjed, qint32((klic << 16) | 2400));
    // The hourly tariff method: the table's rate as it stands for an item carrying it, in
    // whole crowns otherwise; 90 minutes either way.
    EXPECT_EQ(casova.hodnota, 24000);
    EXPECT_EQ(jina.hodnota, 240);
    EXPECT_EQ(jina.sazba, 16000);
}

// The personal supplement (136) and the supplement of the base table (140) are their
// percentage (`pocdal`, per ten thousand) of the class's highest step for the minutes of
// their interval. The month's tariff code 10 raises the highest step 17 000 by 10 %: 1 700.
// Days 3 to 7 of May are 2 400 minutes of the fund of 9 600, a quarter.
TEST_F(PomerMesOcenZakladyTest, SupplementsInPercentOfTheHighestStep)
{
    kalendar(10);
    const quint32 klic = MakeKodZTridy(tabulka({15000, 16000, 17000}), 1);
    const auto priplatek = [&](quint16 kod, quint8 vypocet, qint32 procento) -> CBoMzdaS& {
        CBoMzdaS& m = mzda(kod, vypocet, 0, qint32(klic << 16) | 77);
        m.pocdal = procento;
        m.cislo_obj = 3 | (7 << 8);
        return m;
    };
    CBoMzdaS& osobni = priplatek(1020, Vypocet::TARPR_MESINT, 2000);
    CBoMzdaS& zaklad = priplatek(1021, Vypocet::TARPRZA_MESINT, 1500);
    spocti();
    EXPECT_EQ(osobni.sazba, 1870000);
    EXPECT_EQ(osobni.hodnota, 935); // 18 700 x 20 % / 4
    EXPECT_EQ(osobni.pocjed, qint32((klic << 16) | 2400));
    EXPECT_EQ(osobni.pocdal, 2000);
    EXPECT_EQ(zaklad.sazba, 1700000);
    EXPECT_EQ(zaklad.hodnota, 638); // 17 000 x 15 % / 4 = 637,50
    spocti(0.5);
    EXPECT_EQ(osobni.hodnota, 468); // half the working time: 467,50
}

// A tariff typed without a table (no class in the item's position) is kept and priced, and a
// supplement typed so takes its percentage of the amount typed with it.
TEST_F(PomerMesOcenZakladyTest, TypedTariffWithoutATableIsKept)
{
    kalendar();
    const qint32 bezTabulky = qint32(quint32(MakeKodTarifu(7, 0, 0)) << 16);
    CBoMzdaS& tarif = mzda(1002, Vypocet::TARIF_MESINT, 2000000, bezTabulky);
    CBoMzdaS& mesicni = mzda(1032, Vypocet::TARIF_MES, 2400000, bezTabulky);
    CBoMzdaS& osobni = mzda(1020, Vypocet::TARPR_MESINT, 2500000, bezTabulky);
    osobni.pocdal = 1000;
    tarif.cislo_obj = osobni.cislo_obj = 3 | (7 << 8); // days 3 to 7: a quarter of the fund
    spocti();
    EXPECT_EQ(tarif.sazba, 2000000);
    EXPECT_EQ(tarif.hodnota, 5000);
    EXPECT_EQ(mesicni.sazba, 2400000);
    EXPECT_EQ(mesicni.hodnota, 24000); // the whole fund worked
    EXPECT_EQ(osobni.hodnota, 625);    // 25 000 x 10 % / 4
}
