// Whole employee months with absences, checked against values worked out by hand from the
// statutory rules of the month's year.

#include "CelyMesicFixture.h"
#include "payroll/core/CBoStavDefault.h"

namespace {

class CelyMesicNepritomnostiTest : public CelyMesicFixture
{
};

} // namespace

// March 2009, 20 000 Kč and two days of unpaid leave (Wednesday 11th and Thursday 12th).
// Fund 22 days x 480 = 10 560 minutes, 960 not worked: wage 20 000 x 9 600 / 10 560 =
// 18 181.82, rounded to 18 182. Social 6.5 % = 1 181.83, up to 1 182; employer 25 % =
// 4 545.50, up to 4 546. Health: the unpaid days add the minimum wage for their share of the
// month to the base, 8 000 x 2 / 31 = 516.13, rounded to 516 (the leave's default way of
// paying, shared like the rest): 18 698 x 13.5 % = 2 524.23, up to 2 525, the employee's third
// 841.67, up to 842, the employer 1 683. Super-gross from the wage and the employer's premiums
// on it: 18 182 + 4 546 + 1 636 (2 455 - 819) = 24 364, up to 24 400; advance 3 660 - 2 070 =
// 1 590. Net 18 182 - 1 182 - 842 - 1 590 = 14 568.
TEST_F(CelyMesicNepritomnostiTest, UnpaidLeaveOfMarch2009)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddNeprit(
            nepritomnost(kNeplacene, 1, InitDatum(2009, 3, 11), InitDatum(2009, 3, 12)));
    });
    CBoPracMes& m = s.m_mesic;
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->sazba, 10560);
    EXPECT_EQ(cas->hodnota, 9600);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 18182);
    EXPECT_EQ(hodnota(m, 3016), 1182);
    const CBoNeprS* volno = nepr(m, kNeplacene, 1);
    ASSERT_NE(volno, nullptr);
    EXPECT_EQ(volno->hodnota, 0);
    EXPECT_EQ(volno->sazba, 516);
    EXPECT_EQ(hodnota(m, 3025), 842);
    EXPECT_EQ(hodnota(m, 3008), 3660);
    EXPECT_EQ(hodnota(m, 5099), 14568);
    EXPECT_EQ(m.FindPolozka6006()->hodnota, 4546);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1683);
}

// March 2010, 20 000 Kč, two days of holiday (Wednesday 10th and Thursday 11th) and an
// average of 120 Kč an hour fixed for the quarter. Fund 23 days x 480 = 11 040 minutes, 960
// on holiday: wage 20 000 x 10 080 / 11 040 = 18 260.87, rounded to 18 261; the holiday
// 16 h x 120 = 1 920. Gross 20 181: social 1 311.77, up to 1 312; employer 5 045.25, up to
// 5 046; health 2 724.44, up to 2 725, the employee 909, the employer 1 816. Super-gross
// 20 181 + 5 046 + 1 816 = 27 043, up to 27 100; advance 4 065 - 2 070 = 1 995.
// Net 20 181 - 1 312 - 909 - 1 995 = 15 965.
TEST_F(CelyMesicNepritomnostiTest, HolidayOfMarch2010)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, pridejDovolenou2010);
    CBoPracMes& m = s.m_mesic;
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 18261);
    const CBoNeprS* dovolena = nepr(m, kDovolena, 1);
    ASSERT_NE(dovolena, nullptr);
    EXPECT_EQ(dovolena->hodnota, 1920);
    EXPECT_EQ(hodnota(m, 3016), 1312);
    EXPECT_EQ(hodnota(m, 3025), 909);
    EXPECT_EQ(hodnota(m, 3008), 4065);
    EXPECT_EQ(hodnota(m, 5099), 15965);
    EXPECT_EQ(m.FindPolozka6006()->hodnota, 5046);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1816);
}

// The same March 2010 with meal vouchers of 55 Kč deducted for each day worked at least four
// hours (the year's shift minutes 240): 23 working days less the two of holiday = 21 days, so
// 21 vouchers, u = 2 100 and 55.00 x 21 = 1 155 deducted. Net 15 965 - 1 155 = 14 810.
TEST_F(CelyMesicNepritomnostiTest, MealVouchersOfTheDaysWorkedInMarch2010)
{
    constexpr quint16 kStravenky = 5040;
    CBoCasovyStav::GetStavDefault().SetSmena(true, 2010, 240, 0);
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(kStravenky, 142, 0, CAoObdobi(3, 2010)); // SRAZKY_KCKUS_STRAV
        pridejDovolenou2010(stroj);
        stroj.m_mesic.AddSrazka(CBoSrazkaS(celyPolozka(kStravenky, 0, 5500)));
    });
    CBoPracMes& m = s.m_mesic;
    const CBoSrazkaS* stravenky = m.FindSrazkaPodleKodu(0, kStravenky, 0);
    ASSERT_NE(stravenky, nullptr);
    EXPECT_EQ(stravenky->pocjed, 2100);
    EXPECT_EQ(stravenky->hodnota, 1155);
    EXPECT_EQ(hodnota(m, 5099), 14810);
}

// The unpaid leave of March 2009 is kept as one of the employee's absence records of the
// month; once the leave is deleted from the month, computing the month again removes that
// record, while a record the clerk entered as an interval stays.
TEST_F(CelyMesicNepritomnostiTest, AbsenceRecordsFollowTheMonthsAbsences)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddNeprit(
            nepritomnost(kNeplacene, 1, InitDatum(2009, 3, 11), InitDatum(2009, 3, 12)));
        // Entered in the interval form: month code 0.
        const CAoPracNepritS zadany(0, 0, kNeplacene, 0, 1, 0, 0, 0, 0, InitDatum(2009, 3, 25),
                                    InitDatum(2009, 3, 26), InitDatumNull(), 2, QString(),
                                    QString(), QString());
        quint16 serie = 0;
        quint16 prvni = 0;
        ASSERT_EQ(stroj.AddPracNeprit(zadany, serie, prvni, false, true), 0);
    });
    const auto zaznamyBrezna = [&s]() {
        std::vector<std::pair<quint16, int>> zaznamy;
        for (const CAoPracNepritS& z : s.m_pracNeprit)
            zaznamy.emplace_back(z.mesic, z.zacat.GetDay());
        std::sort(zaznamy.begin(), zaznamy.end());
        return zaznamy;
    };
    EXPECT_EQ(zaznamyBrezna(), (std::vector<std::pair<quint16, int>>{{0, 25}, {903, 11}}));

    s.GetPomerNeprit(*s.m_mesic.FindPomer(1)).clear();
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    EXPECT_EQ(zaznamyBrezna(), (std::vector<std::pair<quint16, int>>{{0, 25}}));
}
