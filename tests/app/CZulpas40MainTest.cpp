#include "app/CZulpas40Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(CZulpas40MainTest, ShowsTitledWindowAndClosesOnlyWhenTheUserAgrees)
{
    CZulpas40Main window;
    QStringList questions;
    bool answer = false;
    window.SetQuestionHook([&](const QString& question) {
        questions.append(question);
        return answer;
    });
    int closed = 0;
    window.SetCloseHook([&] { ++closed; });
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zulpas"));
    EXPECT_EQ(window.centralWidget(), window.mdiArea());
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed, 0);
    answer = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(questions, QStringList(2, QStringLiteral("Ukončit program Zulpas?")));
}

TEST(CZulpas40MainTest, TheLoginMessageIsPostedOnceAndRunsFromTheEventLoop)
{
    CZulpas40Main window;
    int logins = 0;
    window.SetLoginHook([&] { ++logins; });
    window.PostLogin();
    window.PostLogin();
    EXPECT_EQ(logins, 0);
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(logins, 1);
    window.PostLogin();
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(logins, 1);
}

TEST(CZulpas40MainTest, TheSecondPaneShowsBelowTheViewAndGoesWhenReplaced)
{
    CZulpas40Main window;
    window.show();
    ASSERT_NE(window.GetViewWidget(), nullptr);
    auto* pane = new QWidget;
    window.SetSecondPane(pane);
    EXPECT_EQ(window.GetSecondPane(), pane);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->parentWidget(), window.GetViewWidget()->parentWidget());
    window.SetSecondPane(nullptr);
    EXPECT_EQ(window.GetSecondPane(), nullptr);
}

// The window system closes the window again (its close button) while the closing question is
// still open: the close waits for the answer, nothing is asked twice and the window is not
// closed under the question.
TEST(CZulpas40MainTest, ClosingAgainWhileTheQuestionIsOpenWaitsForTheAnswer)
{
    CZulpas40Main window;
    int closed = 0;
    window.SetCloseHook([&] { ++closed; });
    window.show();
    int otazek = 0;
    bool odpoved = false;
    bool znovuPoslano = false;
    bool znovuHotovo = false;
    bool znovuPrijato = true;
    QPointer<QMessageBox> prvni;
    const auto odpovedet = [](QMessageBox* box, bool ano) {
        QTest::mouseClick(box->button(ano ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    };
    // The clerk's hands: a question is met, the window closed again from outside, then the
    // question answered with a click.
    QTimer ruce;
    ruce.setInterval(10);
    QObject::connect(&ruce, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != prvni && prvni) {
            // A second question under the first: counted, and refused.
            ++otazek;
            odpovedet(box, false);
            return;
        }
        if (!prvni) {
            prvni = box;
            ++otazek;
        }
        if (!znovuPoslano) {
            znovuPoslano = true;
            QTimer::singleShot(0, [&] {
                QCloseEvent zavrit;
                QCoreApplication::sendEvent(&window, &zavrit);
                znovuPrijato = zavrit.isAccepted();
                znovuHotovo = true;
            });
            return;
        }
        if (znovuHotovo) {
            EXPECT_TRUE(window.isVisible());
            odpovedet(box, odpoved);
        }
    });
    ruce.start();
    const auto kolo = [&](bool ano) {
        odpoved = ano;
        otazek = 0;
        znovuPoslano = znovuHotovo = false;
        znovuPrijato = true;
        prvni = nullptr;
        return window.close();
    };
    EXPECT_FALSE(kolo(false));
    EXPECT_EQ(otazek, 1);
    EXPECT_FALSE(znovuPrijato);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(kolo(true));
    EXPECT_EQ(otazek, 1);
    EXPECT_FALSE(znovuPrijato);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed, 1);
}
