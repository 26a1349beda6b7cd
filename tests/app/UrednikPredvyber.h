#pragma once

#include "UrednikRuce.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "views/CUiPracPredvyber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace urednik {

// "Předvýběr pracovníků..." picked from the Pracovník menu of the main window; `upravit` works
// on the sheet "Výběr pracovníků" as the clerk does and returns the button that ends it, which
// the hands press. Call it under ASSERT_NO_FATAL_FAILURE.
inline void predvyber(Ruce& ruce, CZulpas40Main* okno,
                      const std::function<QAbstractButton*(CUiPracPredvyber*)>& upravit)
{
    bool hotovo = false;
    ruce.odpoved = [&](QWidget* w) {
        auto* sheet = qobject_cast<CUiPracPredvyber*>(w);
        if (!sheet || hotovo)
            return false;
        hotovo = true;
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Výběr pracovníků"));
        ruce.stisknout(upravit(sheet));
        return true;
    };
    zvolit(okno, CZulpas40Doc::kPrikazPredvyber);
    if (!::testing::Test::HasFatalFailure())
        vyckat([&] { return hotovo && !QApplication::activeModalWidget(); });
    ruce.odpoved = nullptr;
    EXPECT_TRUE(hotovo);
}

} // namespace urednik
