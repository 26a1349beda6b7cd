#include "app/CZulpas40Main.h"

#include <QCoreApplication>
#include <QMdiArea>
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
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zulpas pro Windows"));
    EXPECT_EQ(window.centralWidget(), window.mdiArea());
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed, 0);
    answer = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(questions, QStringList(2, QStringLiteral("Ukončit program Zulpas pro Windows?")));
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
