// Absences the clerk types in one month that run on into the next, as the firm "Pila"
// (UzavreneMesiceFixture: three employees on a monthly salary of 20 000 with a forty-hour week)
// meets them: typed into "Náhrady a dávky" of the month in use, the month closed with the
// closing wizard, the next month opened, and a closed month corrected through "Návrat do
// Minulosti". Each month's figures are worked by hand beside the test (Labour Code 262/2006,
// the sickness insurance act 187/2006, the premiums of 2009 and 2010: 6.5 % social and 4.5 %
// health for the employee, 25 % and 9 % for the employer; the advance 15 % of the gross plus
// the employer's premiums rounded up to hundreds, less the taxpayer's relief of 2 070).

#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "db/DaoTestSupport.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTimeInline.h"
#include "views/CUiSeznamyView.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

class NemocPresKonecMesiceTest : public UzavreneMesiceFixture
{
protected:
    // The firm from January 2010, no month closed: the clerk works in January.
    NemocPresKonecMesiceTest() : UzavreneMesiceFixture(2010, 0) {}

    // The current parts of relation 1's absence `kod` in the open month, "from-to", with
    // ":working days:amount" when `castky`.
    QStringList casti(quint16 kod, bool castky)
    {
        QStringList casti;
        for (const CBoNeprS& n : stroj().GetPracMes()->FindPomer(1)->m_neprit) {
            if (n.odkud != 0 || n.kod != kod)
                continue;
            QString cast = QStringLiteral("%1.%2-%3.%4")
                               .arg(n.zacatek.GetDay())
                               .arg(n.zacatek.GetMonth())
                               .arg(n.konec.GetDay())
                               .arg(n.konec.GetMonth());
            if (castky)
                cast += QStringLiteral(":%1:%2").arg(n.prac_dny).arg(n.hodnota);
            casti << cast;
        }
        return casti;
    }
    // The employer's compensation (code 2030), the waiting days with amount 0.
    QStringList nahrady() { return casti(2030, true); }
    // The sickness's parts (code 2300) kept in the month.
    QStringList nemoc() { return casti(2300, false); }
    // The salary (code 1000) of relation 1 in the open month.
    qint32 plat()
    {
        const CBoMzdaS* p = stroj().GetPracMes()->FindPomer(1)->FindPolozka(0, 1000, 1);
        return p ? p->hodnota : -1;
    }
    // An item of the employee month's tax and deduction lists of origin `odkud` (0 this
    // month's, 1 a corrected past month's difference); -1 when there is none.
    qint32 dan(quint16 kod, quint8 odkud = 0)
    {
        const CBoPracMes& m = *stroj().GetPracMes();
        for (const CBoMzdaS& p : m.m_dane)
            if (p.odkud == odkud && p.kod == kod)
                return p.hodnota;
        for (const CBoSrazkaS& p : m.m_srazky)
            if (p.odkud == odkud && p.kod == kod)
                return p.hodnota;
        return -1;
    }
    // Gross (3004), social (3016) and health (3025) premium of the employee, the advance after
    // the relief (3008 + 3070) and the net (5099) of the open month.
    QString vysledek()
    {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(dan(3004))
            .arg(dan(3016))
            .arg(dan(3025))
            .arg(dan(3008) + dan(3070))
            .arg(dan(5099));
    }

    // The record sheets made from "Výběr sestav" in the month in use, Absolon's lines as "from to
    // days" and, for each month of `mesice`, " excluded days:base".
    QString listAbsolona(std::initializer_list<int> mesice)
    {
        vytvoritAExportovat(
            84, {[this](QWidget* w) { m_ruce->stisknout(urednik::tlacitko(w, 1)); }}, 44147);
        QString sloupce = QStringLiteral("cinn_od || ' ' || cinn_do || ' ' || dny");
        for (const int m : mesice)
            sloupce += QStringLiteral(" || ' ' || vylouc_doby%1 || ':' || vymer_zaklad%1").arg(m);
        return SideConnection(doc().GetRegData()->GetDatabaseName())
            .value(QStringLiteral("SELECT group_concat(%1, '|') FROM ZSEST_RELDP09_POJ WHERE "
                                  "pracovnik_id = %2")
                       .arg(sloupce)
                       .arg(m_pracovnici[0]))
            .toString();
    }

    // Through "Návrat do Minulosti" into closed January, where the clerk types `hodnota` into the
    // field `pole` of the sickness's form and confirms it with no message.
    void opravitLeden(int pole, const QString& hodnota)
    {
        zvolit(44441);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
        ASSERT_NO_FATAL_FAILURE(
            upravit(ukazat(CUiSeznamyView::kNahrady), QStringLiteral("Nemoc"), [&](QWidget* w) {
                if (!dynamic_cast<CUiKNeprNemoc09Dlg*>(w))
                    return false;
                urednik::psat(w, pole, hodnota);
                m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
                return true;
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    void zadatNemoc(const QString& od, const QString& doDne,
                    const QString& prijmeni = QStringLiteral("Absolon"))
    {
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(prijmeni));
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitNemoc09(*m_ruce, okno(), od, doDne));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    void uzavritAOtevrit(const QString& prijmeni = QStringLiteral("Absolon"))
    {
        ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(prijmeni));
    }
};

// A sickness from Monday 25 January to Wednesday 10 February 2010 typed whole in January.
// The average: his decisive period (the last quarter of 2009) holds no work of his, so the
// probable earnings, 20 000 over the 160 h January has to be worked = 125.00 an hour; below the
// first reduction limit of 2010 (138.43), 90 % = 112.50, 60 % of it 67.50 an hour.
//
// January (fund 21 shifts with the holiday of 1 January, 168 h): 25 to 27 January wait unpaid,
// 28 and 29 January paid, 16 h x 67.50 = 1 080; the salary 20 000 x 128 / 168 = 15 238.
// February, once January is closed, takes the carried part: 1 February is day 8 of the
// incapacity, 7 February day 14, so 1 to 5 February (5 shifts, 40 h) are paid, 2 700, with no
// second waiting days; the benefit of the insurance from 8 February (day 15). The salary over
// February's 20 shifts, 12 worked (sick 1 to 5 and 8 to 10 February): 20 000 x 12 / 20 =
// 12 000. Social 780, health 540; employer 3 000 and 1 080; the advance's base 12 000 + 2 700
// + 3 000 + 1 080 = 18 780, 18 800, 15 % 2 820 - 2 070 = 750; net 14 700 - 780 - 540 - 750 =
// 12 630.
class NemocPresUnorTest : public NemocPresKonecMesiceTest
{
protected:
    void unorPoLednu()
    {
        ASSERT_NO_FATAL_FAILURE(
            zadatNemoc(QStringLiteral("25.1.2010"), QStringLiteral("10.2.2010")));
        EXPECT_EQ(nahrady(), (QStringList{QStringLiteral("25.1-27.1:3:0"),
                                          QStringLiteral("28.1-31.1:2:1080")}));
        ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
        EXPECT_EQ(nahrady(), QStringList{QStringLiteral("1.2-7.2:5:2700")});
        EXPECT_EQ(nemoc(), (QStringList{QStringLiteral("1.2-7.2"), QStringLiteral("8.2-10.2")}));
        EXPECT_EQ(plat(), 12000);
        EXPECT_EQ(vysledek(), QStringLiteral("14700 780 540 750 12630"));
    }
};

// February closed in its turn, the record sheet of 2010 made in March: insured from 4 January
// (his first shift: 1 January a holiday, 2 and 3 January a weekend) to 28 February, 56 days;
// the days of the incapacity excluded in each month, 7 in January (25 to 31) and 10 in
// February (1 to 10); the bases 15 238 and 12 000 (the compensation is no base).
TEST_F(NemocPresUnorTest, TheNextMonthTakesTheCarriedPartAndTheRecordSheetItsDays)
{
    ASSERT_NO_FATAL_FAILURE(unorPoLednu());
    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    EXPECT_EQ(listAbsolona({1, 2}), QStringLiteral("2010-01-04 2010-02-28 56 7:15238 10:12000"));
}

// In February the clerk learns that the incapacity began on Wednesday 27 January and corrects
// the start in January through "Návrat do Minulosti". January: 27 to 29 January wait, nothing
// paid; the salary 20 000 x 144 / 168 = 17 142.86, 17 143 (was 15 238 with the compensation
// 1 080: gross 16 318). Social 1 114.30, 1 115 (was 991), health 771.44, 772 (was 686); the
// advance's base 17 143 + 4 286 + 1 543 = 22 972, 23 000, 3 450 - 2 070 = 1 380 (was 1 155).
// February again: 1 February is day 6, 9 February day 14: 1 to 5, 8 and 9 February paid, 7
// shifts, 56 h x 67.50 = 3 780; the benefit from 10 February. The salary stays 12 000; the
// advance's base 12 000 + 3 780 + 3 000 + 1 080 = 19 860, 19 900, 2 985 - 2 070 = 915. The
// difference of January comes with it: gross 17 143 - 16 318 = +825, social +124, health +86,
// advance +225. Net 15 780 - 780 - 540 - 915 + 825 - 124 - 86 - 225 = 13 935.
TEST_F(NemocPresUnorTest, FebruaryFollowsTheStartCorrectedInClosedJanuary)
{
    ASSERT_NO_FATAL_FAILURE(unorPoLednu());
    nacistPracovnika(QStringLiteral("Absolon"));
    ASSERT_NO_FATAL_FAILURE(opravitLeden(CUiKNeprNemoc09Dlg::kIdOd, QStringLiteral("27.1.2010")));
    EXPECT_EQ(nahrady(),
              (QStringList{QStringLiteral("27.1-29.1:3:0"), QStringLiteral("30.1-31.1:0:0")}));
    EXPECT_EQ(plat(), 17143);
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));

    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    EXPECT_EQ(nahrady(), QStringList{QStringLiteral("1.2-9.2:7:3780")});
    EXPECT_EQ(nemoc(), (QStringList{QStringLiteral("1.2-9.2"), QStringLiteral("10.2-10.2")}));
    EXPECT_EQ(plat(), 12000);
    EXPECT_EQ(dan(3004, 1), 825);
    EXPECT_EQ(dan(3016, 1), 124);
    EXPECT_EQ(dan(3025, 1), 86);
    EXPECT_EQ(dan(3008, 1), 225);
    EXPECT_EQ(vysledek(), QStringLiteral("15780 780 540 915 13935"));
}

// The clerk's other way with a note that says the incapacity goes on: in January the sickness
// typed to the month's end, 25 to 31 January; January closed; in February its continuation
// typed from 1 to 20 February, the start before the end as the form is filled. It is the same
// incapacity, so no waiting days come again: 1 February is day 8, 7 February day 14; the
// employer pays 1 to 5 February (5 shifts, 40 h x 67.50 = 2 700) and the benefit of the
// insurance runs from 8 February (day 15). The salary over the 5 shifts worked of 20,
// 20 000 x 5 / 20 = 5 000; gross 7 700; social 6.5 % of 5 000 = 325, health 4.5 % = 225 (the
// minimum base less the 20 sick days of 28, 8 000 x 8 / 28 = 2 285.71, lies below 5 000);
// employer 1 250 and 450; the advance's base 5 000 + 2 700 + 1 250 + 450 = 9 400, 1 410, all
// taken by the relief; net 7 700 - 325 - 225 = 7 150. (Taken as a new incapacity it would
// wait 1 to 3 February and pay 4, 5 and 8 to 12 February, 3 780.)
TEST_F(NemocPresKonecMesiceTest, AContinuationTypedInTheNextMonthWaitsNoMore)
{
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("25.1.2010"), QStringLiteral("31.1.2010")));
    EXPECT_EQ(nahrady(),
              (QStringList{QStringLiteral("25.1-27.1:3:0"), QStringLiteral("28.1-31.1:2:1080")}));
    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("1.2.2010"), QStringLiteral("20.2.2010")));
    EXPECT_EQ(nahrady(), QStringList{QStringLiteral("1.2-7.2:5:2700")});
    EXPECT_EQ(nemoc(), (QStringList{QStringLiteral("1.2-7.2"), QStringLiteral("8.2-20.2")}));
    EXPECT_EQ(plat(), 5000);
    EXPECT_EQ(vysledek(), QStringLiteral("7700 325 225 0 7150"));
}

// The same continuation, and then, in February, the clerk learns that January's certificate
// ended on Friday 29 January and February's is a new incapacity; he shortens January's part
// through "Návrat do Minulosti". January keeps its figures (25 to 27 January wait, 28 and 29
// January paid, the same five sick shifts), but February's sickness no longer continues it: 1 to
// 3 February wait unpaid, 1 February is day 1 and 14 February day 14, so 4, 5 and 8 to 12
// February are paid, 7 shifts, 56 h x 67.50 = 3 780; the benefit from 15 February. The salary
// stays 5 000; gross 8 780; social 325, health 225, employer 1 250 and 450; the advance's base
// 5 000 + 3 780 + 1 250 + 450 = 10 480, 10 500, 1 575, all taken by the relief; net 8 780 - 325
// - 225 = 8 230.
TEST_F(NemocPresKonecMesiceTest, AContinuationBecomesANewIncapacityWhenTheMonthBeforeIsShortened)
{
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("25.1.2010"), QStringLiteral("31.1.2010")));
    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("1.2.2010"), QStringLiteral("20.2.2010")));
    ASSERT_EQ(nahrady(), QStringList{QStringLiteral("1.2-7.2:5:2700")});

    ASSERT_NO_FATAL_FAILURE(opravitLeden(CUiKNeprNemoc09Dlg::kIdDo, QStringLiteral("29.1.2010")));
    EXPECT_EQ(nahrady(),
              (QStringList{QStringLiteral("25.1-27.1:3:0"), QStringLiteral("28.1-29.1:2:1080")}));
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));

    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    EXPECT_EQ(nahrady(),
              (QStringList{QStringLiteral("1.2-3.2:3:0"), QStringLiteral("4.2-14.2:7:3780")}));
    EXPECT_EQ(nemoc(), (QStringList{QStringLiteral("1.2-14.2"), QStringLiteral("15.2-20.2")}));
    EXPECT_EQ(plat(), 5000);
    EXPECT_EQ(vysledek(), QStringLiteral("8780 325 225 0 8230"));
}

// The sickness of 25 January to 10 February typed whole in January, January closed; in
// February the clerk deletes the part the closing carried (the employee came back), and his
// February is a month without absence: 20 000; social 1 300, health 900; employer 5 000 and
// 1 800; the advance's base 26 800, 4 020 - 2 070 = 1 950; net 20 000 - 1 300 - 900 - 1 950 =
// 15 850. Then a new certificate says he was ill to Friday 5 February after all, and the clerk
// types it from 1 February: it continues January's incapacity again, days 8 to 12, no waiting
// days; 1 to 5 February paid, 40 h x 67.50 = 2 700. The salary 20 000 x 15 / 20 = 15 000;
// gross 17 700; social 975, health 675; employer 3 750 and 1 350; the advance's base 15 000 +
// 2 700 + 3 750 + 1 350 = 22 800, 3 420 - 2 070 = 1 350; net 17 700 - 975 - 675 - 1 350 =
// 14 700.
TEST_F(NemocPresKonecMesiceTest, TheCarriedPartDeletedAndTypedAgainStillContinuesTheIncapacity)
{
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("25.1.2010"), QStringLiteral("10.2.2010")));
    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    ASSERT_EQ(nahrady(), QStringList{QStringLiteral("1.2-7.2:5:2700")});

    ASSERT_NO_FATAL_FAILURE(smazat(ukazat(CUiSeznamyView::kNahrady), QStringLiteral("Nemoc")));
    EXPECT_EQ(nemoc(), QStringList{});
    EXPECT_EQ(nahrady(), QStringList{});
    EXPECT_EQ(plat(), 20000);
    EXPECT_EQ(vysledek(), QStringLiteral("20000 1300 900 1950 15850"));

    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("1.2.2010"), QStringLiteral("5.2.2010")));
    EXPECT_EQ(nahrady(), QStringList{QStringLiteral("1.2-5.2:5:2700")});
    EXPECT_EQ(plat(), 15000);
    EXPECT_EQ(vysledek(), QStringLiteral("17700 975 675 1350 14700"));
}

// A sickness from Sunday 20 December 2009 to Friday 15 January 2010, typed in December; the firm
// from January 2009, November closed. An incapacity keeps the rules of the day it began: the
// employer's 14 calendar days (20 December to 2 January), the average of its start.
// The average of the third quarter of 2009: 60 000 over the hours worked, July 22 shifts
// (6 July a holiday), August 21, September 21 (28 September a holiday), 64 x 8 = 512 h:
// 117.1875, 117.19; below the reduction limit of 2009 (137.55) and of 2010 (138.43) alike,
// 90 % = 105.471, 60 % of it 63.2826 an hour.
// December (fund 23 shifts, 184 h): 21 to 23 December wait unpaid; 24 and 25 December, public
// holidays on working days for which the monthly salary is not cut, and 28 to 31 December are
// paid: 6 shifts, 48 h x 63.2826 = 3 037.56, 3 038. The salary 20 000 x 14 / 23 = 12 173.91,
// 12 174. Social 791.31, 792; health 547.83, 548; employer 3 044 and 1 096; the advance's base
// 12 174 + 3 038 + 3 044 + 1 096 = 19 352, 19 400, 2 910 - 2 070 = 840; net 15 212 - 792 - 548
// - 840 = 13 032.
// January 2010 (fund 21 shifts with the holiday of 1 January, 168 h): 1 January, a holiday on a
// Friday and day 13, is paid at the incapacity's average (not the new quarter's), 8 h x
// 63.2826 = 506.26, 506; the benefit of the insurance from 3 January (day 15). The salary over
// the 10 shifts left (sick 1, 4 to 8 and 11 to 15 January): 20 000 x 10 / 21 = 9 523.81, 9 524.
// Social 619.06, 620; health 428.58, 429; employer 2 381 and 857; the advance's base 9 524 +
// 506 + 2 381 + 857 = 13 268, 13 300, 1 995, all of it taken by the relief; net 10 030 - 620 -
// 429 = 8 981.
class NemocPresRokTest : public NemocPresKonecMesiceTest
{
protected:
    NemocPresRokTest()
    {
        m_rok = 2009;
        m_mesicu = 11;
    }
};

TEST_F(NemocPresRokTest, EachYearsMonthTakesItsDaysOfTheIncapacity)
{
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("20.12.2009"), QStringLiteral("15.1.2010")));
    EXPECT_EQ(nahrady(), (QStringList{QStringLiteral("20.12-23.12:3:0"),
                                      QStringLiteral("24.12-31.12:6:3038")}));
    EXPECT_EQ(plat(), 12174);
    EXPECT_EQ(vysledek(), QStringLiteral("15212 792 548 840 13032"));

    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
    EXPECT_EQ(nahrady(), QStringList{QStringLiteral("1.1-2.1:1:506")});
    EXPECT_EQ(nemoc(), (QStringList{QStringLiteral("1.1-2.1"), QStringLiteral("3.1-15.1")}));
    EXPECT_EQ(plat(), 9524);
    EXPECT_EQ(vysledek(), QStringLiteral("10030 620 429 0 8981"));
}

// The same incapacity typed month by month: 20 to 31 December in December, December closed,
// then 1 to 15 January in January. The January part continues it: no waiting days, 1 January
// (day 13) paid at the average of the incapacity's start, 117.19 (not the new quarter's 118.58,
// which would give 8 x 0.6 x 0.9 x 118.58 = 512.23, 512), so the same 506 and the same month as
// above.
TEST_F(NemocPresRokTest, AContinuationTypedInTheNewYearKeepsTheAverageOfItsStart)
{
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("20.12.2009"), QStringLiteral("31.12.2009")));
    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("1.1.2010"), QStringLiteral("15.1.2010")));
    EXPECT_EQ(nahrady(), QStringList{QStringLiteral("1.1-2.1:1:506")});
    EXPECT_EQ(nemoc(), (QStringList{QStringLiteral("1.1-2.1"), QStringLiteral("3.1-15.1")}));
    EXPECT_EQ(plat(), 9524);
    EXPECT_EQ(vysledek(), QStringLiteral("10030 620 429 0 8981"));
}

// Two incapacities that began in December 2010 and run on into 2011, the year the employer's
// period grew from 14 to 21 calendar days for an incapacity that begins from 1 January 2011
// (Labour Code section 192 (1) as act 347/2010 Coll. worded it); one that began before keeps
// the 14 days of the day it began. The firm from January 2010, January to November closed, every
// employee on 60 000 a month; the clerk types both sicknesses whole in December.
// The average of the third quarter of 2010: 180 000 over the hours worked, July 20 shifts (5 and
// 6 July holidays), August 22, September 21 (28 September a holiday), 63 x 8 = 504 h: 357.142,
// 357.14. It is reduced by the limits of the year of each month's days, to the hundredth:
// - 2010 (138.43, 207.55, 414.93): 0.9 x 138.43 + 0.6 x 69.12 + 0.3 x 149.59 = 124.587 +
//   41.472 + 44.877 = 210.936, 210.94; 60 % of it 126.564 an hour;
// - 2011 (146.65, 219.98, 439.95): 0.9 x 146.65 + 0.6 x 73.33 + 0.3 x 137.16 = 131.985 +
//   43.998 + 41.148 = 217.131, 217.13; 60 % of it 130.278 an hour.
// December 2010: fund 23 shifts with 24 December, a holiday on a Friday; a holiday the
// compensation pays is cut from the salary like the sick shifts. January 2011: 21 shifts (1
// January a Saturday). The tax credit of 2011 is 1 970 a month.
class NemocDoRoku2011Test : public NemocPresKonecMesiceTest
{
protected:
    NemocDoRoku2011Test() { m_mesicu = 11; }
    qint32 mesicniPlat() const override { return 6000000; }
};

// Absolon ill from Monday 20 December 2010 to Friday 14 January 2011. 20 to 22 December wait;
// 23, 24 and 27 to 31 December paid, 7 shifts, 56 h x 126.564 = 7 087.58, 7 088. The salary
// 60 000 x 13 / 23 = 33 913.04, 33 913; gross 41 001; social 2 204.35, 2 205; health 1 526.09,
// 1 527; employer 8 478.25, 8 479 and 3 052.17, 3 053; the advance's base 33 913 + 7 088 +
// 8 479 + 3 053 = 52 533, 52 600, 7 890 - 2 070 = 5 820; net 41 001 - 2 205 - 1 527 - 5 820 =
// 31 449.
// January: 1 January is day 13, 2 January (Sunday) day 14, the end of the employer's period; the
// benefit of the insurance from 3 January, so no shift of January is paid by the employer (by 21
// days it would pay 3 to 7 January, 40 h). The salary 60 000 x 11 / 21 = 31 428.57, 31 429;
// social 2 042.89, 2 043; health 1 414.31, 1 415; employer 7 857.25, 7 858 and 2 828.61, 2 829;
// the advance's base 31 429 + 7 858 + 2 829 = 42 116, 42 200, 6 330 - 1 970 = 4 360; net 31 429
// - 2 043 - 1 415 - 4 360 = 23 611.
// The record sheet of 2010, made in January 2011: insured from 4 January 2010 (his first shift:
// 1 January a holiday, 2 and 3 January a weekend) to 31 December, 362 days; January to November
// with no day excluded and the base 60 000; December with the 12 days of the incapacity
// excluded (20 to 31 December) and the base of the salary alone, 33 913 (the compensation is
// no base).
// The clerk types the sickness into "Náhrady a dávky", or first its interval into "Nepřítomnosti
// pracovníka" with his relation, which the month's item then takes over.
class NemocDoRoku2011IntervalTest : public NemocDoRoku2011Test,
                                    public ::testing::WithParamInterface<bool>
{
};

TEST_P(NemocDoRoku2011IntervalTest, AnIncapacityOf2010KeepsItsFourteenDaysInTheNewYear)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(12, 2010));
    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitInterval(
            *m_ruce, okno(), QStringLiteral("Nemoc - 187/2006"), QStringLiteral("20.12.2010"),
            QStringLiteral("14.1.2011"), [](CUiKPracNepritDlg* dlg) {
                urednik::vybrat(dlg, CUiKPracNepritDlg::kIdPomer, QStringLiteral("1 - 1"));
            }));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("20.12.2010"), QStringLiteral("14.1.2011")));
    EXPECT_EQ(nahrady(), (QStringList{QStringLiteral("20.12-22.12:3:0"),
                                      QStringLiteral("23.12-31.12:7:7088")}));
    EXPECT_EQ(plat(), 33913);
    EXPECT_EQ(vysledek(), QStringLiteral("41001 2205 1527 5820 31449"));

    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2011));
    QStringList placene;
    for (const QString& n : nahrady())
        if (!n.endsWith(QStringLiteral(":0")))
            placene << n;
    EXPECT_EQ(placene, QStringList{});
    EXPECT_EQ(nemoc().value(nemoc().size() - 1), QStringLiteral("3.1-14.1"));
    EXPECT_EQ(plat(), 31429);
    EXPECT_EQ(vysledek(), QStringLiteral("31429 2043 1415 4360 23611"));

    EXPECT_EQ(listAbsolona({1, 11, 12}),
              QStringLiteral("2010-01-04 2010-12-31 362 0:60000 0:60000 12:33913"));
}

INSTANTIATE_TEST_SUITE_P(Cesty, NemocDoRoku2011IntervalTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "IntervalFirst" : "ItemOnly");
                         });

// Bílý ill from Monday 27 December 2010 to Friday 21 January 2011. 27 to 29 December wait; 30
// and 31 December paid, 16 h x 126.564 = 2 025.02, 2 025. The salary 60 000 x 18 / 23 =
// 46 956.52, 46 957; gross 48 982; social 3 052.21, 3 053; health 2 113.07, 2 114; employer
// 11 739.25, 11 740 and 4 226.13, 4 227; the advance's base 46 957 + 2 025 + 11 740 + 4 227 =
// 64 949, 65 000, 9 750 - 2 070 = 7 680; net 48 982 - 3 053 - 2 114 - 7 680 = 36 135.
// January: 1 January is day 6, 9 January day 14: 3 to 7 January paid, 5 shifts, 40 h at the
// average of the incapacity's start reduced by the limits of 2011, 40 x 130.278 = 5 211.12,
// 5 211 (by the limits of 2010 it would be 5 063; by 21 days 10 shifts). The salary over the 6
// shifts worked, 60 000 x 6 / 21 = 17 142.86, 17 143; gross 22 354; social 1 114.30, 1 115;
// health 771.44, 772; employer 4 285.75, 4 286 and 1 542.87, 1 543; the advance's base 17 143 +
// 5 211 + 4 286 + 1 543 = 28 183, 28 200, 4 230 - 1 970 = 2 260; net 22 354 - 1 115 - 772 -
// 2 260 = 18 207.
// The premium overview of January 2011: the bases 60 000 + 17 143 + 60 000 = 137 143; the
// employer's 25 % 34 285.75, 34 286, and the employees' 3 900 + 1 115 + 3 900 = 8 915 make
// 43 201; half of the compensation paid, 5 211 / 2 = 2 605.50, 2 606, is deducted (every
// employer until 2011): 40 595 to pay.
// An incapacity that begins in 2011 takes the 21 days over the month's end. December 2010
// closed, Absolon is ill from Monday 24 January to Friday 18 February 2011, typed whole in
// January. Its average, of the last quarter of 2010: 180 000 over October's 20 shifts (28
// October a holiday), November's 21 (17 November) and December's 22 (24 December), 504 h,
// 357.14, reduced by the limits of 2011 to 217.13, 60 % of it 130.278 an hour.
// January: 24 to 26 January wait; 27, 28 and 31 January paid, 24 h x 130.278 = 3 126.67, 3 127.
// The salary 60 000 x 15 / 21 = 42 857.14, 42 857; gross 45 984; social 2 785.71, 2 786; health
// 1 928.57, 1 929; employer 10 714.25, 10 715 and 3 857.13, 3 858; the advance's base 42 857 +
// 3 127 + 10 715 + 3 858 = 60 557, 60 600, 9 090 - 1 970 = 7 120; net 45 984 - 2 786 - 1 929 -
// 7 120 = 34 149.
// February (20 shifts): 1 February is day 9, 13 February (Sunday) day 21; 1 to 4 and 7 to 11
// February paid, 9 shifts, 72 h x 130.278 = 9 380.02, 9 380 (by 14 days it would end on 6
// February, 4 shifts); the benefit from 14 February. The salary 60 000 x 6 / 20 = 18 000;
// gross 27 380; social 1 170, health 810; employer 4 500 and 1 620; the advance's base 18 000 +
// 9 380 + 4 500 + 1 620 = 33 500, 5 025 - 1 970 = 3 055; net 27 380 - 1 170 - 810 - 3 055 =
// 22 345.
TEST_F(NemocDoRoku2011Test, AnIncapacityOf2011TakesItsTwentyOneDaysOverTheMonthsEnd)
{
    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2011));
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("24.1.2011"), QStringLiteral("18.2.2011")));
    EXPECT_EQ(nahrady(),
              (QStringList{QStringLiteral("24.1-26.1:3:0"), QStringLiteral("27.1-31.1:3:3127")}));
    EXPECT_EQ(plat(), 42857);
    EXPECT_EQ(vysledek(), QStringLiteral("45984 2786 1929 7120 34149"));

    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    EXPECT_EQ(nahrady(), QStringList{QStringLiteral("1.2-13.2:9:9380")});
    EXPECT_EQ(nemoc(), (QStringList{QStringLiteral("1.2-13.2"), QStringLiteral("14.2-18.2")}));
    EXPECT_EQ(plat(), 18000);
    EXPECT_EQ(vysledek(), QStringLiteral("27380 1170 810 3055 22345"));

    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit());
    EXPECT_EQ(listAbsolona({1, 2}), QStringLiteral("2011-01-01 2011-02-28 59 8:42857 18:18000"));
}

// The clerk types the sickness whole in December, or month by month: 27 to 31 December in
// December and its continuation, 1 to 21 January, once January is open; or, the note come late,
// only in January, from 1 January with the 5 calendar days and 5 shifts of December before it
// (December then pays nothing). The January part continues the incapacity of 2010 every way.
enum class CestaRoku
{
    Cela,
    PoMesicich,
    SeDnyPred
};

class NemocDoRoku2011CestyTest : public NemocDoRoku2011Test,
                                 public ::testing::WithParamInterface<CestaRoku>
{
};

TEST_P(NemocDoRoku2011CestyTest, TheNewYearsDaysOfAnIncapacityOf2010TakeTheNewYearsLimits)
{
    const CestaRoku cesta = GetParam();
    const QString bily = QStringLiteral("Bílý");
    nacistPracovnika(bily);
    if (cesta != CestaRoku::SeDnyPred) {
        ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("27.12.2010"),
                                           cesta == CestaRoku::PoMesicich
                                               ? QStringLiteral("31.12.2010")
                                               : QStringLiteral("21.1.2011"),
                                           bily));
        EXPECT_EQ(nahrady(), (QStringList{QStringLiteral("27.12-29.12:3:0"),
                                          QStringLiteral("30.12-31.12:2:2025")}));
        EXPECT_EQ(plat(), 46957);
        EXPECT_EQ(vysledek(), QStringLiteral("48982 3053 2114 7680 36135"));
    }

    ASSERT_NO_FATAL_FAILURE(uzavritAOtevrit(bily));
    ASSERT_EQ(stroj().m_pracovnik.prijmeni, bily);
    if (cesta == CestaRoku::PoMesicich) {
        ASSERT_NO_FATAL_FAILURE(
            zadatNemoc(QStringLiteral("1.1.2011"), QStringLiteral("21.1.2011"), bily));
    } else if (cesta == CestaRoku::SeDnyPred) {
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitNemoc09(
            *m_ruce, okno(), QStringLiteral("1.1.2011"), QStringLiteral("21.1.2011"),
            [](QWidget* nemoc) {
                urednik::psat(nemoc, CUiKNeprNemoc09Dlg::kIdKalendarniPred, QStringLiteral("5"));
                urednik::psat(nemoc, CUiKNeprNemoc09Dlg::kIdPracovniPred, QStringLiteral("5"));
            }));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    EXPECT_EQ(nahrady(), QStringList{QStringLiteral("1.1-9.1:5:5211")});
    EXPECT_EQ(nemoc(), (QStringList{QStringLiteral("1.1-9.1"), QStringLiteral("10.1-21.1")}));
    EXPECT_EQ(plat(), 17143);
    EXPECT_EQ(vysledek(), QStringLiteral("22354 1115 772 2260 18207"));

    const QStringList prehled = vytvoritAExportovat(kPrehled);
    ASSERT_EQ(prehled.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(prehled[0], {QStringLiteral("1/2011 za obdobi"), QStringLiteral("137 143"),
                          QStringLiteral("43 201"), QStringLiteral("5 211"),
                          QStringLiteral("2 606"), QStringLiteral("40 595")});
}

INSTANTIATE_TEST_SUITE_P(Cesty, NemocDoRoku2011CestyTest,
                         ::testing::Values(CestaRoku::Cela, CestaRoku::PoMesicich,
                                           CestaRoku::SeDnyPred),
                         [](const ::testing::TestParamInfo<CestaRoku>& i) {
                             return std::string(i.param == CestaRoku::Cela         ? "Whole"
                                                : i.param == CestaRoku::PoMesicich ? "MonthByMonth"
                                                                                   : "DaysBefore");
                         });

} // namespace
