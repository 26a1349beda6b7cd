/*
 * Drives the page with a firm's yearly payroll defaults without its window: LoadRok picks the
 * year, the tests edit the page's fields directly or through its callbacks, and Save stores them.
 * Results are checked in the STAV_DEFAULT row, in the period state behind ProgramovyStav() and in
 * the firm's verze. The page holds minutes per week and plain percentages, the row minutes per day
 * and hundredths of a percent, so many expected values are conversions.
 */
#include "forms/CBoKFirParaWiz.h"

#include "FirNastavFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CBoStavDefault.h"
#include "support/KontextTestu.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

class FirParaWizTest : public FirNastavTest
{
protected:
    // The column text goes into the SELECT as it stands, so one call can join several columns with
    // || and compare a whole row as one string. It is substituted first, so it must contain no %2
    // or %3 of its own.
    QString rok(int r, const QString& sloupce)
    {
        return Value(QStringLiteral("SELECT %1 FROM STAV_DEFAULT WHERE firma_id = %2 AND rok = %3")
                         .arg(sloupce)
                         .arg(kFirma)
                         .arg(r))
            .toString();
    }

    // A value typed into a control whose rule has the callback.
    template <class Callback, class Pole>
    int napsat(CBoKFirParaWiz& wiz, Callback callback, int typ, Pole* pole, const QString& text)
    {
        // Stands in for the page's control: in the save direction the callback reads the text,
        // checks it and writes it through the field pointer. The result is 0 when accepted,
        // otherwise the message code.
        CAoKontrolaPrvek prvek;
        prvek.m_text = text;
        prvek.m_nForma = 1;
        return (wiz.*callback)(CAoKontrolaData::kSmerSave, prvek, typ, pole);
    }
};

TEST_F(FirParaWizTest, AYearWithoutARowShowsTheDefaultsAndSavingCreatesIt)
{
    ASSERT_EQ(Pocet(QStringLiteral("STAV_DEFAULT")), 0);
    CBoKFirParaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    // Only the year of the period selects the row; the month plays no part in what is checked
    // here.
    wiz.LoadRok(CAoObdobi(3, 2010));
    EXPECT_TRUE(wiz.IsModified());
    EXPECT_EQ(wiz.m_velkaOrg, 1);
    EXPECT_EQ(wiz.m_pracDoba, 2400);
    EXPECT_EQ(wiz.m_pracMesic, 10080);
    EXPECT_EQ(wiz.m_procNahrSv, 100.0);
    EXPECT_EQ(wiz.m_procPrekOrg, 60.0);
    EXPECT_EQ(wiz.m_smenaMinut, 180);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    // 2400 minutes a week are 480 a day; 100 % and 60 % are 10000 and 6000 hundredths; the
    // limits 150, 416 and 400 hours in minutes.
    EXPECT_EQ(rok(2010, QStringLiteral(
                            "velkaorg || '/' || pracdoba || '/' || pracden || '/' || pracmesic || "
                            "'/' || procnahrsv || '/' || procprekorg || '/' || prockooper || '/' "
                            "|| procplfksp || '/' || procdalsip || '/' || smena_minut || '/' || "
                            "smena_procent || '/' || limit_presc1 || '/' || limit_presc2 || '/' "
                            "|| limit_pohotna || '/' || limit_pohmimo")),
              "1/480/480/10080/10000/6000/0/0/0/180/0/9000/24960/24000/24000");
    // Save also refreshes the period state, which holds the daily 480 like the row, not the weekly
    // 2400 of the page.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavDefault().GetPracDoba(2010, 0), 480);
    // Outside a guided step the stage stays.
    EXPECT_EQ(verze(), (1 << 16) + 1000);
}

TEST_F(FirParaWizTest, SavedValuesComeBackAndPercentagesRoundToHundredths)
{
    CBoKFirParaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadRok(CAoObdobi(1, 2011));
    wiz.m_velkaOrg = 0;
    // 36 hours 40 minutes a week: 2200 / 5 = 440 minutes a day.
    wiz.m_pracDoba = 2200;
    wiz.m_pracDen = 2100;
    wiz.m_pracMesic = 9450;
    wiz.m_procNahrSv = 12.5;
    // 12.125 % is 1212.5 hundredths, rounded half away from zero to 1213.
    wiz.m_procPrekOrg = 12.125;
    wiz.m_procKooper = 0.28;
    wiz.m_procPlFksp = 2.0;
    wiz.m_procDalsiP = 100.0;
    // Minutes and percentage of the shift exclude each other. Direct assignment runs no callback,
    // so the default minutes have to be cleared by hand.
    wiz.m_smenaMinut = 0;
    wiz.m_smenaProcent = 50.0;
    wiz.m_limitPresc1 = 8000;
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(rok(2011, QStringLiteral("velkaorg || '/' || pracdoba || '/' || pracden || '/' || "
                                       "procnahrsv || '/' || procprekorg || '/' || prockooper || "
                                       "'/' || procplfksp || '/' || procdalsip || '/' || "
                                       "smena_minut || '/' || smena_procent || '/' || "
                                       "limit_presc1")),
              "0/440/420/1250/1213/28/200/10000/0/5000/8000");

    // A large-organisation value other than 1 is stored as 0.
    wiz.m_velkaOrg = 2;
    // The year already has its row now, so this save has to change it.
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(rok(2011, QStringLiteral("velkaorg")), "0");

    // A second page starts without the first one's fields, so what it shows can only come from
    // what Save left behind.
    CBoKFirParaWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.LoadRok(CAoObdobi(7, 2011));
    EXPECT_FALSE(znovu.IsModified());
    EXPECT_EQ(znovu.m_pracDoba, 2200);
    EXPECT_EQ(znovu.m_pracDen, 2100);
    EXPECT_EQ(znovu.m_pracMesic, 9450);
    EXPECT_EQ(znovu.m_procNahrSv, 12.5);
    // The page shows the rounded 1213 hundredths, not the 12.125 entered before.
    EXPECT_EQ(znovu.m_procPrekOrg, 12.13);
    EXPECT_EQ(znovu.m_smenaProcent, 50.0);
    EXPECT_EQ(znovu.m_limitPresc1, 8000);

    // A year without a row keeps the values shown before and is marked to be saved.
    znovu.LoadRok(CAoObdobi(1, 2012));
    EXPECT_TRUE(znovu.IsModified());
    EXPECT_EQ(znovu.m_pracDoba, 2200);
    ASSERT_EQ(znovu.Save(1), 0);
    EXPECT_EQ(rok(2012, QStringLiteral("pracdoba")), "440");
    EXPECT_EQ(rok(2011, QStringLiteral("pracdoba")), "440");
}

TEST_F(FirParaWizTest, PercentagesOutsideTheRangeAreRefusedAndShiftRulesExcludeEachOther)
{
    CBoKFirParaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadRok(CAoObdobi(3, 2010));
    const auto procento = &CBoKFirParaWiz::OnProcento;
    // The decimal comma is accepted, but 100.5 lies above 100: the code comes back and the field
    // keeps its old value.
    EXPECT_EQ(napsat(wiz, procento, 10, &wiz.m_procNahrSv, QStringLiteral("100,5")), 15320);
    EXPECT_EQ(wiz.m_procNahrSv, 100.0);
    EXPECT_EQ(napsat(wiz, procento, 10, &wiz.m_procPlFksp, QStringLiteral("-1")), 15320);
    EXPECT_EQ(wiz.m_procPlFksp, 0.0);
    // Both bounds are allowed. Going to 0 first makes the following 100 a real change instead of
    // the default left in place.
    EXPECT_EQ(napsat(wiz, procento, 10, &wiz.m_procNahrSv, QStringLiteral("0")), 0);
    EXPECT_EQ(wiz.m_procNahrSv, 0.0);
    EXPECT_EQ(napsat(wiz, procento, 10, &wiz.m_procNahrSv, QStringLiteral("100")), 0);
    EXPECT_EQ(wiz.m_procNahrSv, 100.0);

    // A percentage of the shift clears its minutes (180), minutes clear the percentage.
    EXPECT_EQ(
        napsat(wiz, &CBoKFirParaWiz::OnSmenaProcent, 10, &wiz.m_smenaProcent, QStringLiteral("40")),
        0);
    EXPECT_EQ(wiz.m_smenaMinut, 0);
    EXPECT_EQ(wiz.m_smenaProcent, 40.0);
    EXPECT_EQ(
        napsat(wiz, &CBoKFirParaWiz::OnSmenaMinut, 17, &wiz.m_smenaMinut, QStringLiteral("2:30")),
        0);
    EXPECT_EQ(wiz.m_smenaMinut, 150);
    EXPECT_EQ(wiz.m_smenaProcent, 0.0);

    // A percentage that got past the page's checks is refused before anything is written.
    wiz.m_smenaProcent = 700.0;
    EXPECT_EQ(wiz.Validate(1), 15320);
}

TEST_F(FirParaWizTest, ARefusedRowLeavesNoYearInMemory)
{
    // Must come before the save. The year has no row, so saving needs an insert, and that is what
    // gets refused.
    OdmitatVlozeni(QStringLiteral("STAV_DEFAULT"));
    CBoKFirParaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadRok(CAoObdobi(3, 2010));
    // Outside a guided step the stage would stay anyway; only with this on does the unchanged
    // verze show that the failed save stopped before moving it.
    wiz.m_krokovyRezim = true;
    // The data layer has shown the refusal; the save does not pass and writes nothing else.
    EXPECT_EQ(wiz.SaveShown(1), kKodBezZpravy);
    EXPECT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(Pocet(QStringLiteral("STAV_DEFAULT")), 0);
    EXPECT_EQ(verze(), (1 << 16) + 1000);
    // A year in memory without its row would let calculations use defaults that were never stored.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavDefault().Find(2010), nullptr);
    EXPECT_TRUE(wiz.IsModified());
}

TEST_F(FirParaWizTest, AGuidedStepMovesTheFirmToStageThreeAndCancellingDropsIt)
{
    CBoKFirParaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.m_krokovyRezim = true;
    wiz.LoadRok(CAoObdobi(3, 2010));
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(verze(), (3 << 16) + 1000);
    // A finished set-up keeps stage 0.
    Exec(QStringLiteral("UPDATE FIRMA SET verze = 1000"));
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(verze(), 1000);

    // Read-only: nothing written.
    wiz.m_pracMesic = 9000;
    wiz.SetReadOnly(true);
    // A read-only save reports success, so the result alone does not tell that the 9000 was left
    // out.
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(rok(2010, QStringLiteral("pracmesic")), "10080");

    // Dropping the results puts the default back over the edited 9000 and leaves the period state
    // with firm 0.
    wiz.ClearResults();
    EXPECT_EQ(wiz.m_pracMesic, 10080);
    EXPECT_EQ(casovyStav.GetFirma(), 0);
}

} // namespace
