#include "forms/CUiKalendarWnd.h"

#include "DovolFixture.h"
#include "DovolOkna.h"
#include "common/CAoPomerKalendarS.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoPracMes.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class KalendarWndTest : public DovolTest
{
protected:
    static CUiKalendarWnd::DnyMinuty dny(quint16 minuty)
    {
        CUiKalendarWnd::DnyMinuty d{};
        d.fill(minuty);
        return d;
    }
};

// January 2010 begins on a Friday: the weekend days and a public holiday get their styles,
// working days none; the hours show as hours and minutes or, when asked, as decimal hours for
// whole quarter hours only.
TEST_F(KalendarWndTest, TheMonthShowsItsHoursAndDayStyles)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(COleDateTime(2010, 1, 2, 0, 0, 0), 0);
    CUiKalendarWnd kalendar{CBoFormKontext(casovyStav)};
    kalendar.resize(420, 320);
    kalendar.show();
    kalendar.NastavStyly();
    kalendar.NastavMesic();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kalendar));
    EXPECT_EQ(kalendar.GetTitulek(), "Leden");
    EXPECT_EQ(kalendar.GetPopisDne(1), "Po");
    EXPECT_EQ(kalendar.GetPopisDne(7), "Ne");
    EXPECT_EQ(kalendar.GetStyly().value("Svat").text, QColor(255, 0, 0));
    EXPECT_EQ(kalendar.GetStyly().value("So").text, QColor(0, 0, 255));

    CUiKalendarWnd::DnyMinuty minuty = dny(0);
    minuty[3] = 450;  // Monday 4th: 7 h 30 min
    minuty[4] = 440;  // Tuesday 5th: 7 h 20 min
    minuty[5] = 2880; // Wednesday 6th: two whole days are no working time of a day
    minuty[6] = 2879; // Thursday 7th: a minute less is
    CBoCasovyStav::ProgramovyStav()->GetKonfig().GetParamDDX().bHodMin = 1;
    kalendar.NaplnDny(minuty);
    EXPECT_EQ(kalendar.GetTextDne(4), " 7:30");
    EXPECT_EQ(kalendar.GetTextDne(5), " 7:20");
    EXPECT_EQ(kalendar.GetTextDne(6), "");
    EXPECT_FALSE(kalendar.GetTextDne(7).isEmpty());
    EXPECT_EQ(kalendar.GetTextDne(8), "");
    CBoCasovyStav::ProgramovyStav()->GetKonfig().GetParamDDX().bHodMin = 0;
    kalendar.NaplnDny(minuty);
    EXPECT_EQ(kalendar.GetTextDne(4), " 7,50");
    EXPECT_EQ(kalendar.GetTextDne(5), " 7:20");

    // The holiday on Saturday the 2nd is a holiday; Sunday the 3rd and Saturday the 9th.
    EXPECT_EQ(kalendar.GetStylDne(2), "Svat");
    EXPECT_EQ(kalendar.GetStylDne(3), "Ne");
    EXPECT_EQ(kalendar.GetStylDne(9), "So");
    EXPECT_EQ(kalendar.GetStylDne(4), "");
    dovolSnimek(&kalendar, QStringLiteral("zulpas-kalendar.png"));
}

// February 2009: only days 1 to 28 are written.
TEST_F(KalendarWndTest, OnlyTheDaysOfTheMonthAreRead)
{
    const CAoObdobi puvodni = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(2, 2009);
    CUiKalendarWnd kalendar{CBoFormKontext(casovyStav)};
    kalendar.NastavStyly();
    kalendar.NastavMesic();
    kalendar.NaplnDny(dny(480));
    EXPECT_EQ(kalendar.GetTitulek(), "Únor");
    EXPECT_FALSE(kalendar.GetTextDne(28).isEmpty());
    for (int den = 29; den <= 31; ++den)
        EXPECT_TRUE(kalendar.GetTextDne(den).isEmpty()) << den;
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = puvodni;
}

// The relation's shift calendar is found through the employee month; none for a relation
// the month does not hold.
TEST_F(KalendarWndTest, TheShiftCalendarIsLookedUpByRelation)
{
    CBoPracMes* mesic = stroj().GetPracMes();
    ASSERT_NE(mesic, nullptr);
    CAoPracPomerS cizi(9);
    EXPECT_EQ(GetKalendarPomeru(*mesic, cizi), nullptr);
    const CBoPomerMes* pomerMes = mesic->FindPomer(1);
    ASSERT_NE(pomerMes, nullptr);
    EXPECT_EQ(GetKalendarPomeru(*mesic, *pomer()), pomerMes->GetKalendar());
}

} // namespace
