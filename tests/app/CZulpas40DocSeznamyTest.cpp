#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "support/TempFolder.h"
#include "views/CUiPrumVydView.h"
#include "views/CUiSeznamyView.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The five monthly lists of the open employee are one list window under their view ids.
TEST(Zulpas40DocSeznamyTest, TheMonthlyListsOpenAsTheirListWindow)
{
    TempFolder slozka;
    CUiAppStav appStav;
    CZulpas40Doc doc(appStav);
    doc.OnOpenDocument(slozka.path(), QStringLiteral("TEST"), QStringLiteral("u"), false);
    for (const int viewId : {44140, 44141, 44133, 44134, 44510}) {
        SCOPED_TRACE(viewId);
        EXPECT_TRUE(doc.IsViewAvailable(viewId));
        std::unique_ptr<QWidget> okno(doc.CreateView(viewId, nullptr));
        EXPECT_NE(dynamic_cast<CUiSeznamyView*>(okno.get()), nullptr);
    }
    EXPECT_TRUE(doc.IsViewAvailable(44085));
    std::unique_ptr<QWidget> prumery(doc.CreateView(44085, nullptr));
    EXPECT_NE(dynamic_cast<CUiPrumVydView*>(prumery.get()), nullptr);
}

} // namespace
