#include "app/CZulpas40Main.h"

#include <QMdiArea>

#include <gtest/gtest.h>

TEST(CZulpas40MainTest, ShowsTitledWindowAndClosesOnRequest)
{
    CZulpas40Main window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zulpas pro Windows"));
    EXPECT_EQ(window.centralWidget(), window.mdiArea());
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}
