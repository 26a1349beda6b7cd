#include "ui/CUiDaoErrorHandler.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

// The close runs before the exit, and once: a fatal report raised while it runs (its own
// writes failing) exits without starting the close over, and the close after it still ends
// in the exit.
TEST(CUiDaoErrorHandlerTest, TheCloseRunsOnceBeforeTheExitAlsoWhenItFailsFatally)
{
    CUiDaoErrorHandler handler;
    QStringList kroky;
    handler.SetExitHook([&kroky](int kod) { kroky.append(QStringLiteral("exit %1").arg(kod)); });
    handler.SetCloseHook([&] {
        kroky.append(QStringLiteral("close"));
        handler.EndProgram();
        throw std::runtime_error("the close's own write failed");
    });

    handler.EndProgram();
    EXPECT_EQ(kroky, (QStringList{"close", "exit 1", "exit 1"}));

    // A later fatal report (the exit hook returned) closes again.
    kroky.clear();
    handler.SetCloseHook([&] { kroky.append(QStringLiteral("close")); });
    handler.EndProgram();
    EXPECT_EQ(kroky, (QStringList{"close", "exit 1"}));
}
