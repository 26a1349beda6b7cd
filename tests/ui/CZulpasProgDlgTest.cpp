#include "ui/CZulpasProgDlg.h"

#include "ui/DlgItem.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

template <class T> T* progDlgItem(const CZulpasProgDlg& progress, int id)
{
    return qobject_cast<T*>(GetDlgItem(progress.GetWindow(), id));
}

TEST(ZulpasProgDlgTest, CaptionIsTheStringFormattedWithTheTextOrTheDefault)
{
    CZulpasProgDlg firma(6560, QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(firma.GetCaption(),
              QStringLiteral("Čekejte, probíhá přepočet pracovníků firmy Alfa s.r.o...."));
    CZulpasProgDlg vychozi;
    EXPECT_EQ(vychozi.GetCaption(), QStringLiteral("Okamžik probíhá zpracování ..."));
    // Without a text the string stands as it is, "%s" and all.
    CZulpasProgDlg bezTextu(6560);
    EXPECT_EQ(bezTextu.GetCaption(),
              QStringLiteral("Čekejte, probíhá přepočet pracovníků firmy %s..."));
    bezTextu.SetCaption(0, QString());
    EXPECT_EQ(bezTextu.GetCaption(), QStringLiteral("Okamžik probíhá zpracování ..."));
}

TEST(ZulpasProgDlgTest, CountsStepsUpToTheEndOfTheRange)
{
    CZulpasProgDlg progress(5155);
    ASSERT_EQ(progress.Create(), 1);
    // Defaults: 0 to 100 in steps of 10.
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 10);
    progress.SetRange(0, 4);
    progress.SetStep(1);
    progress.SetPos(0);
    progress.SetMessage(QStringLiteral("(1) Zpracovává pracovník - Novák"));
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 1);
    // The window shows the state when the events are drained, at the latest by the next poll.
    EXPECT_FALSE(progress.CheckCancel());
    EXPECT_EQ(progDlgItem<QProgressBar>(progress, CZulpasProgDlg::kIdcBar)->value(), 1);
    EXPECT_EQ(progDlgItem<QProgressBar>(progress, CZulpasProgDlg::kIdcBar)->maximum(), 4);
    EXPECT_EQ(progDlgItem<QLabel>(progress, CZulpasProgDlg::kIdcPercent)->text(),
              QStringLiteral("25 %"));
    EXPECT_EQ(progDlgItem<QLabel>(progress, CZulpasProgDlg::kIdcMessage)->text(),
              QStringLiteral("(1) Zpracovává pracovník - Novák"));
    EXPECT_FALSE(progDlgItem<QLabel>(progress, CZulpasProgDlg::kIdcRemaining)->text().isEmpty());
    for (int i = 0; i < 5; ++i)
        progress.StepIt();
    // The bar stops at its end instead of starting over.
    EXPECT_EQ(progress.GetPos(), 4);
    EXPECT_EQ(progress.GetPercentText(), QStringLiteral("100 %"));
    progress.SetRange(0, 10);
    progress.StepToEnd();
    EXPECT_EQ(progress.GetPos(), 10);
}

TEST(ZulpasProgDlgTest, TwoPassesCountWithStepZeroThenWorkWithStepOne)
{
    CZulpasProgDlg progress;
    ASSERT_EQ(progress.Create(), 1);
    progress.SetRange(0, 0);
    progress.SetStep(0);
    for (int krok = 0; krok < 23; ++krok) {
        if (progress.GetStep() == 0)
            progress.ExtendRange(1);
        else
            progress.StepIt();
    }
    EXPECT_EQ(progress.GetUpper(), 23);
    EXPECT_EQ(progress.GetPos(), 0);
    progress.SetStep(1);
    for (int krok = 0; krok < 23; ++krok)
        progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 23);
    EXPECT_EQ(progress.GetPercentText(), QStringLiteral("100 %"));
}

TEST(ZulpasProgDlgTest, OwnerIsDisabledWhileShownAndCancelHiddenUnlessAsked)
{
    QMainWindow main;
    main.show();
    {
        CZulpasProgDlg progress(0, QString(), &main);
        ASSERT_EQ(progress.Create(), 1);
        EXPECT_FALSE(main.isEnabled());
        EXPECT_TRUE(progress.GetWindow()->isVisible());
        EXPECT_FALSE(progDlgItem<QPushButton>(progress, CZulpasProgDlg::kIdcCancel)->isVisible());
    }
    EXPECT_TRUE(main.isEnabled());

    // An owner that was disabled already stays disabled.
    main.setEnabled(false);
    {
        CZulpasProgDlg progress;
        progress.Create(&main);
    }
    EXPECT_FALSE(main.isEnabled());
    main.setEnabled(true);

    CZulpasProgDlg progress(6559);
    progress.SetShowCancel(true);
    ASSERT_EQ(progress.Create(&main), 1);
    EXPECT_TRUE(progDlgItem<QPushButton>(progress, CZulpasProgDlg::kIdcCancel)->isVisible());
}

TEST(ZulpasProgDlgTest, CancelPressedDuringTheRunIsSeenAtTheNextPollAndCleared)
{
    QMainWindow main;
    main.show();
    CZulpasProgDlg progress(6559, QString(), &main, true);
    ASSERT_EQ(progress.Create(), 1);
    progress.SetRange(0, 100);
    progress.SetStep(1);
    EXPECT_FALSE(progress.CheckCancel());

    // The user presses Cancel while the third employee is processed: the press waits in the
    // event queue until the run's own step delivers it, and the next poll ends the run.
    QPushButton* storno = progDlgItem<QPushButton>(progress, CZulpasProgDlg::kIdcCancel);
    int zpracovano = 0;
    for (int pracovnik = 0; pracovnik < 100; ++pracovnik) {
        if (progress.CheckCancel())
            break;
        if (pracovnik == 2)
            QTimer::singleShot(0, storno, [storno] { storno->click(); });
        ++zpracovano;
        progress.StepIt();
    }
    EXPECT_EQ(zpracovano, 3);
    EXPECT_EQ(progress.GetPos(), 3);
    // The flag is cleared by the poll that saw it.
    EXPECT_FALSE(progress.CheckCancel());
}

TEST(ZulpasProgDlgTest, StepsDrainTheEventsAtMostOnceAnIntervalAndThePollEveryTime)
{
    CZulpasProgDlg progress;
    ASSERT_EQ(progress.Create(), 1);
    progress.SetRange(0, 1000);
    progress.SetStep(1);
    int doruceno = 0;
    QObject prijemce;
    const auto poslat = [&] {
        QMetaObject::invokeMethod(
            &prijemce, [&doruceno] { ++doruceno; }, Qt::QueuedConnection);
    };
    // The first step drains what waits.
    poslat();
    progress.StepIt();
    EXPECT_EQ(doruceno, 1);
    auto* bar = progDlgItem<QProgressBar>(progress, CZulpasProgDlg::kIdcBar);
    auto* procenta = progDlgItem<QLabel>(progress, CZulpasProgDlg::kIdcPercent);
    auto* zprava = progDlgItem<QLabel>(progress, CZulpasProgDlg::kIdcMessage);
    EXPECT_EQ(bar->value(), 1);
    // A step right after it leaves the event waiting and counts the step; the window shows it
    // when the events are next drained, as it is drawn only then.
    QElapsedTimer hodiny;
    hodiny.start();
    poslat();
    progress.SetMessage(QStringLiteral("Novák"));
    progress.StepIt();
    if (hodiny.elapsed() < CZulpasProgDlg::kPumpIntervalMs) {
        EXPECT_EQ(doruceno, 1);
        EXPECT_EQ(bar->value(), 1);
        EXPECT_TRUE(zprava->text().isEmpty());
    }
    EXPECT_EQ(progress.GetPos(), 2);
    EXPECT_EQ(progress.GetMessage(), QStringLiteral("Novák"));
    // Once the interval has passed, the next step drains it and shows all up to that step.
    QThread::msleep(CZulpasProgDlg::kPumpIntervalMs + 5);
    progress.StepIt();
    EXPECT_EQ(doruceno, 2);
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(zprava->text(), QStringLiteral("Novák"));
    // The poll drains every time.
    poslat();
    EXPECT_FALSE(progress.CheckCancel());
    EXPECT_EQ(doruceno, 3);
    // A step reaching the end of the range shows it even before the interval has passed.
    progress.SetPos(998);
    hodiny.restart();
    EXPECT_FALSE(progress.CheckCancel());
    progress.StepIt();
    progress.StepIt();
    if (hodiny.elapsed() < CZulpasProgDlg::kPumpIntervalMs) {
        EXPECT_EQ(doruceno, 3);
    }
    EXPECT_EQ(bar->value(), 1000);
    EXPECT_EQ(procenta->text(), QStringLiteral("100 %"));
    poslat();
    progress.SetRange(0, 2000);
    progress.StepToEnd();
    EXPECT_EQ(doruceno, 4);
    EXPECT_EQ(bar->value(), 2000);
    EXPECT_EQ(bar->maximum(), 2000);
}

// A message set lazily is made when the window shows it or it is read, never for a message
// replaced before that, and once: the texts of the steps nobody sees are not made at all.
TEST(ZulpasProgDlgTest, ALazyMessageIsMadeOnlyWhenShownOrRead)
{
    CZulpasProgDlg progress;
    ASSERT_EQ(progress.Create(), 1);
    progress.SetRange(0, 1000);
    progress.SetStep(1);
    auto* zprava = progDlgItem<QLabel>(progress, CZulpasProgDlg::kIdcMessage);
    std::map<QString, int> udelano;
    const auto lina = [&udelano](const QString& text) {
        return [&udelano, text] {
            ++udelano[text];
            return text;
        };
    };
    // The first step drains the events and shows the message.
    progress.SetMessageLazy(lina(QStringLiteral("(1) Novák")));
    progress.StepIt();
    EXPECT_EQ(zprava->text(), QStringLiteral("(1) Novák"));
    EXPECT_EQ(udelano[QStringLiteral("(1) Novák")], 1);
    // Steps within the interval show nothing: the messages they replace are never made.
    QElapsedTimer hodiny;
    hodiny.start();
    progress.SetMessageLazy(lina(QStringLiteral("(2) Svoboda")));
    progress.StepIt();
    progress.SetMessageLazy(lina(QStringLiteral("(3) Dvořák")));
    progress.StepIt();
    if (hodiny.elapsed() < CZulpasProgDlg::kPumpIntervalMs) {
        EXPECT_EQ(zprava->text(), QStringLiteral("(1) Novák"));
        EXPECT_EQ(udelano.count(QStringLiteral("(3) Dvořák")), 0U);
    }
    // The poll shows the last one set; a read after it makes it no second time.
    EXPECT_FALSE(progress.CheckCancel());
    EXPECT_EQ(zprava->text(), QStringLiteral("(3) Dvořák"));
    EXPECT_EQ(progress.GetMessage(), QStringLiteral("(3) Dvořák"));
    EXPECT_EQ(udelano[QStringLiteral("(3) Dvořák")], 1);
    if (hodiny.elapsed() < CZulpasProgDlg::kPumpIntervalMs) {
        EXPECT_EQ(udelano.count(QStringLiteral("(2) Svoboda")), 0U);
    }
    // A read before the window shows it makes it, and the window then shows that text.
    progress.SetMessageLazy(lina(QStringLiteral("(4) Černá")));
    EXPECT_EQ(progress.GetMessage(), QStringLiteral("(4) Černá"));
    progress.StepToEnd();
    EXPECT_EQ(zprava->text(), QStringLiteral("(4) Černá"));
    EXPECT_EQ(udelano[QStringLiteral("(4) Černá")], 1);
    // A plain message replaces a lazy one not yet made.
    progress.SetMessageLazy(lina(QStringLiteral("(5) Malá")));
    progress.SetMessage(QStringLiteral("Ukládání"));
    EXPECT_EQ(progress.GetMessage(), QStringLiteral("Ukládání"));
    EXPECT_FALSE(progress.CheckCancel());
    EXPECT_EQ(zprava->text(), QStringLiteral("Ukládání"));
    EXPECT_EQ(udelano.count(QStringLiteral("(5) Malá")), 0U);
    // A window created after a lazy message opens with it.
    CZulpasProgDlg pozdejsi;
    pozdejsi.SetMessageLazy(lina(QStringLiteral("(6) Veselý")));
    ASSERT_EQ(pozdejsi.Create(), 1);
    EXPECT_EQ(progDlgItem<QLabel>(pozdejsi, CZulpasProgDlg::kIdcMessage)->text(),
              QStringLiteral("(6) Veselý"));
}

TEST(ZulpasProgDlgTest, ServesTheDataLayerAsItsProgressInterface)
{
    QMainWindow main;
    main.show();
    CZulpasProgDlg window;
    CBoPrubehSeZrusenim& progress = window;
    progress.Create(6560, QStringLiteral("Beta a.s."));
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(window.GetWindow()->windowTitle(),
              QStringLiteral("Čekejte, probíhá přepočet pracovníků firmy Beta a.s...."));
    progress.SetRange(0, 2);
    progress.BeginWaitCursor();
    progress.SetMessage(QStringLiteral("Přepočet všech pracovníků"));
    progress.StepIt();
    progress.EndWaitCursor();
    EXPECT_EQ(window.GetStep(), 1);
    EXPECT_EQ(window.GetPos(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(progress.CheckCancel());
}

TEST(ZulpasProgDlgTest, MessageIdAndTariffClassStep)
{
    CZulpasProgDlg progress;
    ASSERT_EQ(progress.Create(), 1);
    progress.SetMessage(QStringLiteral("před"));
    progress.SetMessageId(0);
    progress.SetMessageId(999999);
    EXPECT_EQ(progress.GetMessage(), QStringLiteral("před"));
    progress.SetMessageId(5155);
    EXPECT_EQ(progress.GetMessage(), QStringLiteral("Přepočet všech pracovníků"));

    progress.SetRange(0, 16);
    progress.SetStep(1);
    progress.StepTrida(5163, 7, 0);
    EXPECT_EQ(progress.GetMessage(), QStringLiteral("Import tarifní třídy (T 07)"));
    EXPECT_EQ(progress.GetPos(), 1);
}

TEST(ZulpasProgDlgTest, EscapeCancelsOnlyAWindowWithCancelAndNeverClosesIt)
{
    CZulpasProgDlg bezStorna;
    ASSERT_EQ(bezStorna.Create(), 1);
    QTest::keyClick(bezStorna.GetWindow(), Qt::Key_Escape);
    EXPECT_TRUE(bezStorna.GetWindow()->isVisible());
    EXPECT_FALSE(bezStorna.CheckCancel());

    CZulpasProgDlg seStornem(0, QString(), nullptr, true);
    ASSERT_EQ(seStornem.Create(), 1);
    QTest::keyClick(seStornem.GetWindow(), Qt::Key_Escape);
    EXPECT_TRUE(seStornem.GetWindow()->isVisible());
    EXPECT_TRUE(seStornem.CheckCancel());
}

} // namespace
