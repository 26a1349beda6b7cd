// The supplements a clerk types into the wage list of a month and the compensations he types
// into the absence list, in the running program: overtime with its supplement of the average
// earnings, night work, and for an employee paid by the hour the compensation of a public
// holiday he did not work and of an obstacle on the employer's side. Each goes through its form
// into the month of an employee of a firm made by the new-firm set-up, the program computes the
// month, and the amounts are the ones worked by hand from the Labour Code.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "forms/CBoKXPomerWiz.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprDlg.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTime.h"
#include "views/CUiSeznamyView.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

namespace priplatky {

using namespace urednik;

using Pole = std::vector<std::pair<int, QString>>;

// A whole number of crowns as the lists show it ("16 723").
int kc(const QString& text)
{
    return QString(text).remove(u' ').remove(QChar(0xA0)).toInt();
}

// Adam Absolon of the firm of three, forty hours a week, in January 2010: 21 working days of
// 8 hours with the holiday of Friday 1 January, a fund of 168 hours.
class PriplatkyTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // The item of the code typed into the wage list; each pair is a field of its form and the
    // text typed into it, confirmed with OK and no message shown.
    void vlozitMzdu(const QString& kod, const Pole& pole)
    {
        vlozit(ukazat(CUiSeznamyView::kMzdy), kod, [&](QWidget* w) {
            if (!dynamic_cast<CUiKMzdaDlg*>(w))
                return false;
            for (const auto& [id, text] : pole)
                psat(w, id, text);
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        });
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The amount column of the wage list's row of the component's name.
    int castka(const QString& nazev)
    {
        const QStringList seznam = radky(ukazat(CUiSeznamyView::kMzdy));
        return kc(bunka(seznam, nazev, 4));
    }

    // The amount columns of every row of the wage list of the component's name, in its order.
    QList<int> castky(const QString& nazev)
    {
        QList<int> vysledek;
        for (const QString& radek : radky(ukazat(CUiSeznamyView::kMzdy)))
            if (radek.section(u'|', 0, 0) == nazev)
                vysledek << kc(radek.section(u'|', 4, 4));
        return vysledek;
    }

    // The net wage of the row "Částka k výplatě" of the deduction list.
    int cista()
    {
        return kc(
            bunka(radky(ukazat(CUiSeznamyView::kSrazky)), QStringLiteral("Částka k výplatě"), 2));
    }
};

// ---------------------------------------------------------------------------------------------
// The salary of 20 000 a month. January: 10:30 hours of overtime with its supplement of 25 %
// of the average and 22:30 hours of night work at 10 %; February and March the salary alone;
// each month closed with "Výplata vyúčtování...". April's average is that of the first quarter
// (Labour Code § 351-356: the wage of the quarter over the hours worked, overtime counted and
// the public holiday of 1 January not), and April's overtime supplement is priced from it.
TEST_F(PriplatkyTest, TheQuarterOfOvertimeAndSupplementsGivesTheNextQuartersAverage)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    const auto hodiny = CUiKMzdaDlg::kIdHodiny;
    const auto procento = CUiKMzdaDlg::kIdProcento;
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(QStringLiteral("1005"), {{hodiny, QStringLiteral("10:30")}}));
    ASSERT_NO_FATAL_FAILURE(vlozitMzdu(QStringLiteral("1504"), {{hodiny, QStringLiteral("10:30")},
                                                                {procento, QStringLiteral("25")}}));
    ASSERT_NO_FATAL_FAILURE(vlozitMzdu(QStringLiteral("1503"), {{hodiny, QStringLiteral("22:30")},
                                                                {procento, QStringLiteral("10")}}));
    // Overtime: 20 000 / 168 h x 10.5 h = 1 250.00.
    EXPECT_EQ(castka(QStringLiteral("Práce přesčas")), 1250);
    // The average of a relation begun this month is the month's own: the wage without the
    // supplements, 20 000 + 1 250 = 21 250, over the hours worked, 168 - 8 (the holiday)
    // + 10.5 = 170.5 h: 124.633 -> 124.63 Kč/h.
    // Overtime supplement: 124.63 x 10.5 x 25 % = 327.15 -> 327.
    EXPECT_EQ(castka(QStringLiteral("Příplatek za práci přesčas")), 327);
    // Night work: 124.63 x 22.5 x 10 % = 280.42 -> 280.
    EXPECT_EQ(castka(QStringLiteral("Příplatek za práci v nočních hodinách")), 280);
    // Gross 20 000 + 1 250 + 327 + 280 = 21 857; employee's premiums 6.5 % = 1 420.71 -> 1 421
    // and 4.5 % = 983.57 -> 984; the tax base 21 857 x 1.34 = 29 288.38 -> 29 300, its 15 %
    // 4 395 less the credit 2 070 = 2 325; net 21 857 - 1 421 - 984 - 2 325 = 17 127.
    EXPECT_EQ(cista(), 17127);
    for (int mesic = 1; mesic <= 3; ++mesic) {
        ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1);
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    }
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2010));
    ASSERT_NO_FATAL_FAILURE(vlozitMzdu(QStringLiteral("1504"), {{hodiny, QStringLiteral("10:00")},
                                                                {procento, QStringLiteral("25")}}));
    // The quarter's wage: January 21 857, February and March 20 000 each, 61 857; its hours:
    // 170.5 + 160 + 184 = 514.5 h; 61 857 / 514.5 = 120.227 -> 120.23 Kč/h.
    const CBoMzdaS* prumer = stroj().GetPracMes()->FindPomer(1)->FindPolozka(0, 6002, 1);
    ASSERT_NE(prumer, nullptr);
    EXPECT_EQ(prumer->sazba, 12023);
    // 120.23 x 10 h x 25 % = 300.575 -> 301.
    EXPECT_EQ(castka(QStringLiteral("Příplatek za práci přesčas")), 301);
}

// ---------------------------------------------------------------------------------------------
// Paid by the hour: the relation's pay set to "Časové/Úkolové" in its working-time form, 120 Kč
// an hour for the 160 hours he worked (the 168 hours of January less the holiday), 7:30 hours
// of overtime at the same rate with the supplement of 25 %. His average of January, the
// month's own: (19 200 + 900) / (160 + 7.5) h = 120.00 Kč/h. The compensation typed into the
// absence list takes the percentage the firm's parameter page shows for the year: 100 % for a
// public holiday on his working day (§ 115 (3)), 60 % for an obstacle on the employer's side;
// the firm of the set-up has never saved that page for 2010.
struct Nahrada
{
    const char* kod;
    const char* den; // the day typed into the form; empty for the holiday the form offers
    const char* nazev;
    int castka;
    int cista;
};

class HodinovyTest : public PriplatkyTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s, 1, 0, 2400, 1); }

    // Adam Absolon opened in the main window made large enough for the lists' columns.
    void otevritAbsolona()
    {
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        otevritPracovnika(QStringLiteral("Absolon"));
    }

    // The hours worked at 120 Kč typed into the open employee's wage list.
    void hodinovaMzda(const QString& hodin)
    {
        vlozitMzdu(QStringLiteral("1200"), {{CUiKMzdaDlg::kIdHodnota, QStringLiteral("120")},
                                            {CUiKMzdaDlg::kIdHodiny, hodin}});
    }

    // The compensation of the code typed into the absence list, for the day when given (to the
    // last day `doDne` when given too).
    void nahrada(const QString& kod, const QString& den, const QString& doDne = QString())
    {
        vlozit(ukazat(CUiSeznamyView::kNahrady), kod, [&](QWidget* w) {
            if (!dynamic_cast<CUiKNeprDlg*>(w))
                return false;
            if (!den.isEmpty()) {
                psat(w, CUiKNeprDlg::kIdOd, den);
                psat(w, CUiKNeprDlg::kIdDo, doDne.isEmpty() ? den : doDne);
            }
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        });
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The amount of the absence list's row of the name.
    int nahradaKc(const QString& nazev)
    {
        return kc(bunka(radky(ukazat(CUiSeznamyView::kNahrady)), nazev, 5));
    }

    // The month closed with "Výplata vyúčtování..." and the employee opened in the next one.
    void uzavrit()
    {
        ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1);
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    }
};

class HodinovaMzdaTest : public HodinovyTest, public ::testing::WithParamInterface<Nahrada>
{
};

TEST_P(HodinovaMzdaTest, TheCompensationTakesThePercentageTheFirmsPageShows)
{
    const Nahrada& n = GetParam();
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    const auto hodiny = CUiKMzdaDlg::kIdHodiny;
    const auto sazba = CUiKMzdaDlg::kIdHodnota;
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(QStringLiteral("1200"),
                   {{sazba, QStringLiteral("120")}, {hodiny, QStringLiteral("160:00")}}));
    ASSERT_NO_FATAL_FAILURE(vlozitMzdu(QStringLiteral("1300"), {{sazba, QStringLiteral("120")},
                                                                {hodiny, QStringLiteral("7:30")}}));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(QStringLiteral("1504"), {{hodiny, QStringLiteral("7:30")},
                                            {CUiKMzdaDlg::kIdProcento, QStringLiteral("25")}}));
    ASSERT_NO_FATAL_FAILURE(nahrada(QString::fromLatin1(n.kod), QString::fromLatin1(n.den)));
    // 19 200, 120 x 7.5 = 900 and 120.00 x 7.5 x 25 % = 225.
    EXPECT_EQ(castka(QStringLiteral("Mzda časová, jednicová")), 19200);
    EXPECT_EQ(castka(QStringLiteral("Práce přesčas, časová, jednicová")), 900);
    EXPECT_EQ(castka(QStringLiteral("Příplatek za práci přesčas")), 225);
    EXPECT_EQ(nahradaKc(QString::fromUtf8(n.nazev)), n.castka)
        << radky(ukazat(CUiSeznamyView::kNahrady)).join(u'\n').toStdString();
    EXPECT_EQ(cista(), n.cista);
}

// The rate raised from 100 to 120 Kč an hour from Saturday 16 January: the clerk types the
// hours of each half at its rate, the 80 hours of the ten working days 4-15 January and the 80
// of 18-29 January, and the overtime of each half at its rate, 5 hours before and 6 after. The
// overtime supplement of 25 % is priced from one average of the month (Labour Code § 114 (1)),
// the month's own for a relation begun this month: the wage of the hours, 8 000 + 9 600 + 500
// + 720 = 18 820, over the hours worked, 160 + 11 = 171 h: 110.058 -> 110.06 Kč/h.
TEST_F(HodinovyTest, ARateRaisedMidMonthPaysEachHalfAtItsRateAndOneAverage)
{
    ASSERT_NO_FATAL_FAILURE(otevritAbsolona());
    const auto hodiny = CUiKMzdaDlg::kIdHodiny;
    const auto sazba = CUiKMzdaDlg::kIdHodnota;
    for (const auto& [kod, kc, hod] : {std::tuple{"1200", "100", "80:00"},
                                       {"1200", "120", "80:00"},
                                       {"1300", "100", "5:00"},
                                       {"1300", "120", "6:00"}})
        ASSERT_NO_FATAL_FAILURE(
            vlozitMzdu(QString::fromLatin1(kod),
                       {{sazba, QString::fromLatin1(kc)}, {hodiny, QString::fromLatin1(hod)}}));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(QStringLiteral("1504"), {{hodiny, QStringLiteral("11:00")},
                                            {CUiKMzdaDlg::kIdProcento, QStringLiteral("25")}}));
    // 100 x 80 = 8 000 and 120 x 80 = 9 600; 100 x 5 = 500 and 120 x 6 = 720.
    EXPECT_EQ(castky(QStringLiteral("Mzda časová, jednicová")), (QList<int>{8000, 9600}));
    EXPECT_EQ(castky(QStringLiteral("Práce přesčas, časová, jednicová")), (QList<int>{500, 720}));
    const CBoMzdaS* prumer = stroj().GetPracMes()->FindPomer(1)->FindPolozka(0, 6002, 1);
    ASSERT_NE(prumer, nullptr);
    EXPECT_EQ(prumer->sazba, 11006);
    // 110.06 x 11 h x 25 % = 302.665 -> 303.
    EXPECT_EQ(castka(QStringLiteral("Příplatek za práci přesčas")), 303);
    // Gross 17 600 + 1 220 + 303 = 19 123; premiums 6.5 % = 1 242.995 -> 1 243 and 4.5 %
    // = 860.535 -> 861; tax base 19 123 x 1.34 = 25 624.82 -> 25 700, 15 % = 3 855 less 2 070
    // = 1 785; net 19 123 - 1 243 - 861 - 1 785 = 15 234.
    EXPECT_EQ(cista(), 15234);
}

// Work on the public holiday of Friday 1 January, his rostered day, and on Saturday 9 January
// as overtime, 8 hours each at 120 Kč: 168 hours of time wage (the 160 of the other working
// days and the holiday's 8, all worked) and 8 of overtime. The holiday's supplement of 100 %
// instead of time off (Labour Code § 115 (1)), the overtime supplement of 25 % (§ 114 (1)) and
// the clerk's own weekend supplement of 10 % are priced from the month's average: the hours
// worked count the holiday's, (20 160 + 960) / (168 + 8) h = 120.00 Kč/h. No compensation of
// the holiday is due for a day he worked (§ 115 (3)), and none is typed.
TEST_F(HodinovyTest, WorkOnAHolidayAndASaturdayCountsInTheAverageItPays)
{
    ASSERT_NO_FATAL_FAILURE(otevritAbsolona());
    const auto hodiny = CUiKMzdaDlg::kIdHodiny;
    const auto sazba = CUiKMzdaDlg::kIdHodnota;
    const auto procento = CUiKMzdaDlg::kIdProcento;
    ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("168:00")));
    ASSERT_NO_FATAL_FAILURE(vlozitMzdu(QStringLiteral("1300"), {{sazba, QStringLiteral("120")},
                                                                {hodiny, QStringLiteral("8:00")}}));
    for (const auto& [kod, proc] : {std::pair{"1504", "25"}, {"1500", "100"}, {"1501", "10"}})
        ASSERT_NO_FATAL_FAILURE(
            vlozitMzdu(QString::fromLatin1(kod),
                       {{hodiny, QStringLiteral("8:00")}, {procento, QString::fromLatin1(proc)}}));
    const CBoMzdaS* prumer = stroj().GetPracMes()->FindPomer(1)->FindPolozka(0, 6002, 1);
    ASSERT_NE(prumer, nullptr);
    EXPECT_EQ(prumer->sazba, 12000);
    // 120 x 168 = 20 160; 120 x 8 = 960; 120.00 x 8 h x 25 % = 240, x 100 % = 960, x 10 % = 96.
    EXPECT_EQ(castka(QStringLiteral("Mzda časová, jednicová")), 20160);
    EXPECT_EQ(castka(QStringLiteral("Práce přesčas, časová, jednicová")), 960);
    EXPECT_EQ(castka(QStringLiteral("Příplatek za práci přesčas")), 240);
    EXPECT_EQ(castka(QStringLiteral("Příplatek zvýhodnění práce ve svátek")), 960);
    EXPECT_EQ(castka(QStringLiteral("Příplatek zvýhodnění práce o sob. a neděl.")), 96);
    EXPECT_FALSE(radky(ukazat(CUiSeznamyView::kNahrady)).join(u'\n').contains(u"Náhrada svátku"));
    // Gross 20 160 + 960 + 240 + 960 + 96 = 22 416; premiums 6.5 % = 1 457.04 -> 1 458 and
    // 4.5 % = 1 008.72 -> 1 009; tax base 22 416 x 1.34 = 30 037.44 -> 30 100, 15 % = 4 515
    // less 2 070 = 2 445; net 22 416 - 1 458 - 1 009 - 2 445 = 17 504.
    EXPECT_EQ(cista(), 17504);
}

// Sent home by the employer on Monday 4 and Tuesday 5 January: the clerk types the 144 hours
// he worked, 16 below the 160 of January's working days, and the obstacle on the employer's
// side over both days in the absence list. It is paid at the percentage the firm's page shows
// for 2010, 60 % on a page never saved: 120.00 x 16 h x 60 % = 1 152. Neither the
// compensation nor the hours he did not work enter the next quarter's average (Labour Code
// § 351-356): January 144 h at 120 Kč, February 160 h and March 184 h, 58 560 / 488 h
// = 120.00 Kč/h, which prices an obstacle of Thursday 1 April, 120.00 x 8 h x 60 % = 576.
TEST_F(HodinovyTest, HoursBelowTheFundWithAnObstacleLeaveTheNextAverageAtTheRate)
{
    ASSERT_NO_FATAL_FAILURE(otevritAbsolona());
    ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("144:00")));
    ASSERT_NO_FATAL_FAILURE(
        nahrada(QStringLiteral("2007"), QStringLiteral("4.1.2010"), QStringLiteral("5.1.2010")));
    EXPECT_EQ(nahradaKc(QStringLiteral("Překážka ze strany organizace")), 1152);
    // Gross 17 280 + 1 152 = 18 432; premiums 6.5 % = 1 198.08 -> 1 199 and 4.5 % = 829.44
    // -> 830; tax base 18 432 x 1.34 = 24 698.88 -> 24 700, 15 % = 3 705 less 2 070 = 1 635;
    // net 18 432 - 1 199 - 830 - 1 635 = 14 768.
    EXPECT_EQ(cista(), 14768);
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    for (const char* hodin : {"160:00", "184:00"}) {
        ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QString::fromLatin1(hodin)));
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2010));
    ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("160:00")));
    ASSERT_NO_FATAL_FAILURE(nahrada(QStringLiteral("2007"), QStringLiteral("1.4.2010")));
    EXPECT_EQ(nahradaKc(QStringLiteral("Překážka ze strany organizace")), 576);
}

// Adam Absolon has worked for the firm since 1 March 2005, the program keeping his relation
// from January 2010 on, when the firm began its payroll here: the relation form gives the start
// the clerk types.
class StaryPomerTest : public HodinovyTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        CBoKXPomerWiz pomer(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        ASSERT_EQ(pomer.LoadPomer(s, s.GetPomer(1)), 0);
        pomer.m_zacatek = COleDateTime(2005, 3, 1, 0, 0, 0);
        ASSERT_EQ(pomer.Validate(0), 0);
        ASSERT_EQ(pomer.Save(0), 0);
        HodinovyTest::doplnitPomer(s);
    }
};

// The quarter before January, the reference period of his average (Labour Code § 351-356),
// lies before the months the program keeps, so the average is the probable earnings of the
// month itself, as for a relation begun in it: 160 hours at 120 Kč and 8 of overtime,
// (19 200 + 960) / 168 h = 120.00 Kč/h, not an average of nothing that paid no supplement.
// February, in the same quarter, keeps January's average for an obstacle on the employer's
// side of Monday 1 February: 120.00 x 8 h x 60 % = 576.
TEST_F(StaryPomerTest, AnOlderRelationsFirstQuarterTakesTheProbableEarnings)
{
    ASSERT_NO_FATAL_FAILURE(otevritAbsolona());
    ASSERT_EQ(stroj().GetPomer(1)->praczac.GetYear(), 2005);
    const auto hodiny = CUiKMzdaDlg::kIdHodiny;
    ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("160:00")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(QStringLiteral("1300"), {{CUiKMzdaDlg::kIdHodnota, QStringLiteral("120")},
                                            {hodiny, QStringLiteral("8:00")}}));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(QStringLiteral("1504"), {{hodiny, QStringLiteral("8:00")},
                                            {CUiKMzdaDlg::kIdProcento, QStringLiteral("25")}}));
    const CBoMzdaS* prumer = stroj().GetPracMes()->FindPomer(1)->FindPolozka(0, 6002, 1);
    ASSERT_NE(prumer, nullptr);
    EXPECT_EQ(prumer->sazba, 12000);
    // 120.00 x 8 h x 25 % = 240.
    EXPECT_EQ(castka(QStringLiteral("Příplatek za práci přesčas")), 240);
    // Gross 19 200 + 960 + 240 = 20 400; premiums 6.5 % = 1 326 and 4.5 % = 918; tax base
    // 20 400 x 1.34 = 27 336 -> 27 400, 15 % = 4 110 less 2 070 = 2 040; net 20 400 - 1 326
    // - 918 - 2 040 = 16 116.
    EXPECT_EQ(cista(), 16116);
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("152:00")));
    ASSERT_NO_FATAL_FAILURE(nahrada(QStringLiteral("2007"), QStringLiteral("1.2.2010")));
    EXPECT_EQ(nahradaKc(QStringLiteral("Překážka ze strany organizace")), 576);
}

INSTANTIATE_TEST_SUITE_P(
    Leden2010, HodinovaMzdaTest,
    ::testing::Values(
        // 120.00 x 8 h x 100 % = 960. Gross 19 200 + 900 + 225 + 960 = 21 285; premiums
        // 6.5 % = 1 383.53 -> 1 384 and 4.5 % = 957.83 -> 958; tax base 21 285 x 1.34
        // = 28 521.9 -> 28 600, 15 % = 4 290 less 2 070 = 2 220; net 21 285 - 1 384 - 958
        // - 2 220 = 16 723.
        Nahrada{"2001", "", "Náhrada svátku", 960, 16723},
        // Monday 4 January: 120.00 x 8 h x 60 % = 576. Gross 20 901; premiums 1 358.57
        // -> 1 359 and 940.55 -> 941; tax base 20 901 x 1.34 = 28 007.34 -> 28 100, 15 %
        // = 4 215 less 2 070 = 2 145; net 20 901 - 1 359 - 941 - 2 145 = 16 456.
        Nahrada{"2007", "4.1.2010", "Překážka ze strany organizace", 576, 16456}),
    [](const ::testing::TestParamInfo<Nahrada>& info) {
        return std::string("Kod") + info.param.kod;
    });

// The firm of the set-up has never saved its parameter page, and its months of 2010 are closed
// one by one through December. The new year keeps what the page showed for 2010, so 2011 pays
// the compensations at 100 % and 60 % as 2010 did. 160 hours at 120 Kč each month of a quarter
// make the next quarter's average 3 x 19 200 / 3 x 160 h = 120.00 Kč/h (Labour Code § 351-356).
TEST_F(HodinovyTest, TheNewYearPaysTheCompensationsAtThePercentagesOfTheClosedOne)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    for (int mesic = 1; mesic <= 12; ++mesic) {
        if (mesic >= 10) {
            ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("160:00")));
        }
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));
    // Monday 3 January 2011, an obstacle on the employer's side: 120.00 x 8 h x 60 % = 576.
    ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("160:00")));
    ASSERT_NO_FATAL_FAILURE(nahrada(QStringLiteral("2007"), QStringLiteral("3.1.2011")));
    EXPECT_EQ(nahradaKc(QStringLiteral("Překážka ze strany organizace")), 576);
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    for (int mesic = 2; mesic <= 3; ++mesic) {
        ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("160:00")));
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2011));
    // Easter Monday, 25 April 2011, the holiday the form offers, on his working day:
    // 120.00 x 8 h x 100 % = 960 (§ 115 (3)).
    ASSERT_NO_FATAL_FAILURE(hodinovaMzda(QStringLiteral("160:00")));
    ASSERT_NO_FATAL_FAILURE(nahrada(QStringLiteral("2001"), QString()));
    EXPECT_EQ(nahradaKc(QStringLiteral("Náhrada svátku")), 960);
}

} // namespace priplatky
