#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "forms/CUiKFirParaFrm.h"
#include "forms/CUiKFirudajFrm.h"
#include "support/TempFolder.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The configuration views of the firm settings and of the annual parameters are real form
// views of the opened document, under their view and command ids.
TEST(Zulpas40DocNastaveniTest, TheSettingsAndAnnualPagesOpenAsTheirFormViews)
{
    TempFolder slozka;
    CUiAppStav appStav;
    CZulpas40Doc doc(appStav);
    doc.OnOpenDocument(slozka.path(), QStringLiteral("TEST"), QStringLiteral("u"), false);
    for (int viewId : {44167, 44466}) {
        SCOPED_TRACE(viewId);
        EXPECT_TRUE(doc.IsViewAvailable(viewId));
    }
    std::unique_ptr<QWidget> nastaveni(doc.CreateView(44167, nullptr));
    EXPECT_NE(dynamic_cast<CUiKFirudajFrm*>(nastaveni.get()), nullptr);
    std::unique_ptr<QWidget> parametry(doc.CreateView(44466, nullptr));
    EXPECT_NE(dynamic_cast<CUiKFirParaFrm*>(parametry.get()), nullptr);
}

} // namespace
