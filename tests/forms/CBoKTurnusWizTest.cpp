// The shift rota controller without a window: the length and start-day checks, the summary
// of the rota's load and the laying of the rota over a month calendar.

#include "forms/CBoKTurnusWiz.h"

#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/StavProgramu.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// The controller works in the form context of a period state of its own.
class TurnusWizTest : public ::testing::Test
{
protected:
    TurnusWizTest() { wiz.SetKontext(CBoFormKontext(stav)); }

    // The period state processes the month (no past period selected).
    void zpracovavat(const CAoObdobi& mesic)
    {
        stav.SetKonfigObdobi(1, 2000, 1, 2000, mesic.mesic, mesic.rok, 0, 0, 0, 0, 0, 0);
    }

    int zadat(int (CBoKTurnusWiz::*kontrola)(int, CAoKontrolaPrvek&, int, const KontrolaPole&),
              quint8* pole, const char* text)
    {
        CAoKontrolaPrvek prvek;
        prvek.m_text = QString::fromLatin1(text);
        return (wiz.*kontrola)(CAoKontrolaData::kSmerSave, prvek, 8, pole);
    }

    StavProgramu stav{nullptr};
    CBoKTurnusWiz wiz{nullptr, 0, CAoParamDDX()};
};

} // namespace

// Lengths: 29 is cut to 28 with 15117, 28 and 0 pass. Start days against the month in use:
// 31 in April (30 days) becomes 30 with 15118; February 2012 (leap) allows 29, not 30.
TEST_F(TurnusWizTest, LengthAndStartDayAreCutBackToTheirBounds)
{
    zpracovavat(CAoObdobi(4, 2010));
    EXPECT_EQ(zadat(&CBoKTurnusWiz::OnDelka, &wiz.m_delka, "29"), CBoKTurnusWiz::kChybaDelka);
    EXPECT_EQ(wiz.m_delka, 28);
    EXPECT_EQ(zadat(&CBoKTurnusWiz::OnDelka, &wiz.m_delka, "28"), 0);
    EXPECT_EQ(zadat(&CBoKTurnusWiz::OnDelka, &wiz.m_delka, "0"), 0);
    EXPECT_EQ(wiz.m_delka, 0);

    struct Pripad
    {
        CAoObdobi obdobi;
        const char* text;
        int kod;
        int zacatek;
    };
    const Pripad pripady[] = {
        {CAoObdobi(4, 2010), "31", CBoKTurnusWiz::kChybaZacatek, 30},
        {CAoObdobi(4, 2010), "30", 0, 30},
        {CAoObdobi(4, 2010), "0", 0, 0},
        {CAoObdobi(2, 2012), "29", 0, 29},
        {CAoObdobi(2, 2012), "30", CBoKTurnusWiz::kChybaZacatek, 29},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        zpracovavat(p.obdobi);
        EXPECT_EQ(zadat(&CBoKTurnusWiz::OnZacatek, &wiz.m_zacatek, p.text), p.kod);
        EXPECT_EQ(wiz.m_zacatek, p.zacatek);
    }
    QString text;
    wiz.GetMessageText(text, CBoKTurnusWiz::kChybaDelka, {});
    EXPECT_EQ(text, "Nepřípustná délka turnusu! Délka turnusu musí být kladné číslo  <=28 !");
}

// Five days of 8 hours and a weekend: 40 hours over 7 days, "40:00/7" in hours and minutes
// (" 40:00" by the format "%3.0f:%02.0f"). Days after the length do not count; a rota of no
// days sums to 0.
TEST_F(TurnusWizTest, TheSummaryCountsTheRotasDaysOnly)
{
    CBoKTurnusWiz::Dny dny{};
    for (int i = 0; i < 5; ++i)
        dny[std::size_t(i)] = 480;
    dny[7] = 600; // beyond the length
    wiz.SetTurnus(1, dny, 1, 0, 7);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_souhrn, " 40:00/7");
    wiz.m_delka = 8;
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_souhrn, " 50:00/8");
    wiz.m_delka = 0;
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_souhrn, "  0:00/0");
}

// A 4-day rota (8, 8, 0, 0 hours) starting on the 3rd: from the month's first day the 1st
// and 2nd are rota days 3 and 4 (counted back), from the start day the days before it are
// kept; no start day leaves the calendar alone.
TEST_F(TurnusWizTest, TheRotaIsLaidOverTheCalendarFromItsStartDay)
{
    CBoKTurnusWiz::Dny dny{};
    dny[0] = dny[1] = 480;
    wiz.SetTurnus(1, dny, 3, 0, 4);
    CBoKTurnusWiz::Kalendar kalendar;
    kalendar.fill(111);
    wiz.PouzitNaKalendar(kalendar, false);
    EXPECT_EQ(kalendar[0], 111);
    EXPECT_EQ(kalendar[1], 111);
    EXPECT_EQ(kalendar[2], 480); // the 3rd: rota day 1
    EXPECT_EQ(kalendar[3], 480);
    EXPECT_EQ(kalendar[4], 0);
    EXPECT_EQ(kalendar[5], 0);
    EXPECT_EQ(kalendar[6], 480);  // the 7th: rota day 1 again
    EXPECT_EQ(kalendar[29], 0);   // the 30th: (30 - 3) mod 4 = 3, rota day 4
    EXPECT_EQ(kalendar[30], 480); // the 31st: (31 - 3) mod 4 = 0, rota day 1
    kalendar.fill(111);
    wiz.PouzitNaKalendar(kalendar, true);
    EXPECT_EQ(kalendar[0], 0); // the 1st: (1 - 3) mod 4 = 2, rota day 3
    EXPECT_EQ(kalendar[1], 0); // rota day 4
    EXPECT_EQ(kalendar[2], 480);
    wiz.m_zacatek = 0;
    kalendar.fill(111);
    wiz.PouzitNaKalendar(kalendar, true);
    EXPECT_EQ(kalendar[0], 111);
}
