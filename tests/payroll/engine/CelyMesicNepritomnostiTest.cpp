// Whole employee months with absences, checked against values worked out by hand from the
// statutory rules of the month's year.

#include "CelyMesicFixture.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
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
    EXPECT_EQ(pojistneOrg(m, 6006), 4546);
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
    EXPECT_EQ(pojistneOrg(m, 6006), 5046);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1816);
}

// March 2010, 20 000 Kč and two hours the employer could give no work for, entered among the
// wage items at 60 % of the average of 120 Kč an hour (method 146). Fund 23 days x 480 =
// 11 040 minutes, 120 of them not worked: worked 10 920. The wage 20 000 x 10 920 / 11 040 =
// 19 782.61, rounded to 19 783; the two hours 2 x 120 x 60 % = 144.
TEST_F(CelyMesicNepritomnostiTest, HoursPaidAtAPercentageOfTheAverageAreNotWorked)
{
    constexpr quint16 kPrekazka = 2040;
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(kPrekazka, Vypocet::PROC_NEODPRUMV, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(3, 2010));
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        CBoMzdaS hodiny = celyPolozka(kPrekazka, 0, 6000);
        hodiny.pocjed = 120;
        mes.AddPolozka(hodiny);
    });
    CBoPracMes& m = s.m_mesic;
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->sazba, 11040);
    EXPECT_EQ(cas->hodnota, 10920);
    EXPECT_EQ(cas->pocjed, 120);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 19783);
    const CBoMzdaS* hodiny = m.FindPomer(1)->FindMzdaPolozka(0, kPrekazka, 1);
    ASSERT_NE(hodiny, nullptr);
    EXPECT_EQ(hodiny->hodnota, 144);
}

// A paid public holiday is no time worked for the average earnings: the average is the wage
// over the hours worked, and on a holiday nobody worked. The relation began on Friday 1 January
// 2010, a public holiday, with 20 000 Kč for the full forty-hour week: January has 21 working
// days, the holiday leaves 20 worked, 160 hours, so the probable average is 20 000 / 160 =
// 125.00 Kč an hour (counting the holiday, 20 000 / 168 would give 119.05). The same at thirty
// hours a week: 15 000 over 20 x 6 = 120 hours, 125.00 too. February takes January's average:
// a day of holiday on Wednesday 10 February pays 8 h x 125.00 = 1 000; a sickness from Monday 15
// to Sunday 28 February is the employer's, three waiting days (15 to 17) and then 18, 19 and 22
// to 26 February, 7 days of 8 h; 125.00 lies below the first reduction limit of 2010 (138.43),
// so 90 % counts, 112.50, and 60 % of it, 67.50 an hour, for 56 h is 3 780.
TEST_F(CelyMesicNepritomnostiTest, APublicHolidayIsNoTimeWorkedForTheAverage)
{
    sql("INSERT INTO SVATEK (firma_id, datum, velikonoce) VALUES (1, '2010-01-01', 0)");
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    for (const qint16 sjednany : {qint16(360), qint16(480)}) {
        SCOPED_TRACE(sjednany);
        Pomer pomer;
        pomer.sjednany = sjednany;
        pomer.druh = sjednany == 480 ? 0 : 1;
        CBoMzdyStroj& s = spocitej(1, 2010, {pomer}, [](CBoMzdyStroj& stroj) {
            // The wage counts into the average, as the firm's catalogue has it.
            definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x20 | 0x40, CAoObdobi(1, 2010));
            stroj.GetPomer(1)->praczac = InitDatum(2010, 1, 1);
        });
        qint32 prumer = 0;
        s.m_mesic.FindPomer(1)->FindMzdaPlat(true, &prumer, CAoObdobi(1, 2010), false);
        EXPECT_EQ(prumer, 12500);
        if (sjednany != 480) {
            s.ClosePracovnik();
            continue;
        }

        pokracujDal(s);
        ASSERT_NO_FATAL_FAILURE(vyuctuj(s, 1, 2010));
        CBoPomerMes& unor = *s.m_mesic.FindPomer(1);
        unor.AddNeprit(nepritomnost(kDovolena, 1, InitDatum(2010, 2, 10), InitDatum(2010, 2, 10)));
        unor.AddNeprit(nemocCast(1, InitDatum(2010, 2, 15), InitDatum(2010, 2, 28), true));
        UlozitOtevritSpocitat(s);
        CBoPracMes& m = s.m_mesic;
        ASSERT_NE(m.FindPomer(1)->GetMzdaPlat(), nullptr);
        EXPECT_EQ(m.FindPomer(1)->GetMzdaPlat()->hodnota, 12500);
        const CBoNeprS* dovolena = nepr(m, kDovolena, 1);
        ASSERT_NE(dovolena, nullptr);
        EXPECT_EQ(dovolena->hodnota, 1000);
        const CBoNeprS* placeno = nepr(m, kNahradaPN, 2);
        ASSERT_NE(placeno, nullptr);
        EXPECT_EQ(placeno->prac_dny, 7);
        EXPECT_EQ(placeno->sazba, 6000); // 60 %
        EXPECT_EQ(placeno->hodnota, 3780);
        s.ClosePracovnik();
    }
}

// The same March 2010 with meal vouchers of 55 Kč deducted for each day worked at least four
// hours (the year's shift minutes 240): 23 working days less the two of holiday = 21 days, so
// 21 vouchers, u = 2 100 and 55.00 x 21 = 1 155 deducted. Net 15 965 - 1 155 = 14 810.
TEST_F(CelyMesicNepritomnostiTest, MealVouchersOfTheDaysWorkedInMarch2010)
{
    constexpr quint16 kStravenky = 5040;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetSmena(true, 2010, 240, 0);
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

// Military service from Monday 22 February to Friday 5 March 2010 is paid before it begins:
// February's computation refunds March's five working days (1 to 5 March, 5 x 480 = 2 400
// minutes) at February's average of 120 Kč an hour (no quarter ends in February): 40 h x 120 =
// 4 800 Kč. The refund is stored with the month's wage rows, not as an absence without dates;
// read back and computed again it stays one item of that amount.
TEST_F(CelyMesicNepritomnostiTest, AMilitaryServiceRefundIsStoredWithTheWageRows)
{
    constexpr quint16 kSluzba = 2150;
    CBoMzdyStroj& s = spocitej(2, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(kSluzba, Vypocet::INT_VOJ_MINNE, 0, CAoObdobi(2, 2010));
        definuj(2702, Vypocet::VOJ_KC, 0x01 | 0x40, CAoObdobi(2, 2010));
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddNeprit(nepritomnost(kSluzba, 1, InitDatum(2010, 2, 22), InitDatum(2010, 3, 5)));
    });
    const auto refundace = [&]() -> const CBoMzdaS* {
        return s.m_mesic.FindPomer(1)->FindMzdaPolozka(0, 2702, 1);
    };
    ASSERT_NE(refundace(), nullptr);
    EXPECT_EQ(refundace()->pocjed, 2400);
    EXPECT_EQ(refundace()->hodnota, 4800);
    EXPECT_EQ(s.m_mesic.FindPomer(1)->FindNepr(0, 2702, 1), nullptr);

    const qint32 id = UlozitOtevritSpocitat(s);
    const QString radky =
        QStringLiteral("SELECT count(*) || '/' || coalesce(sum(hodnota), 0) FROM %1 "
                       "WHERE pracovnik_id = %2 AND kod = 2702");
    EXPECT_EQ(value(radky.arg(QStringLiteral("MZDA")).arg(id)).toString(),
              QStringLiteral("1/4800"));
    EXPECT_EQ(value(radky.arg(QStringLiteral("NEPRIT")).arg(id)).toString(), QStringLiteral("0/0"));
    ASSERT_NE(refundace(), nullptr);
    EXPECT_EQ(refundace()->hodnota, 4800);
    EXPECT_EQ(s.m_mesic.FindPomer(1)->m_neprit.size(), 1u);
}
