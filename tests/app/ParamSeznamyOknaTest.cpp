#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "support/TempFolder.h"
#include "views/CUiPTarifyView.h"
#include "views/CUiPValutyView.h"
#include "views/CUiSRozpocetView.h"
#include "views/CUiVetnePolozkyView.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The salary tariff, currency and country, and budget lists open as their list views under
// every view id of theirs, and the list hands its keys to its own commands.
TEST(ParamSeznamyOknaTest, TheParameterListsOpenUnderTheirViewIds)
{
    TempFolder slozka;
    CUiAppStav appStav;
    CZulpas40Doc doc(appStav);
    doc.OnOpenDocument(slozka.path(), QStringLiteral("TEST"), QStringLiteral("u"), false);
    for (int viewId : {44112, 44117, 44127, 44503, 44504}) {
        SCOPED_TRACE(viewId);
        EXPECT_TRUE(doc.IsViewAvailable(viewId));
        std::unique_ptr<QWidget> okno(doc.CreateView(viewId, nullptr));
        EXPECT_NE(dynamic_cast<CUiPTarifyView*>(okno.get()), nullptr);
    }
    for (int viewId : {CUiPValutyView::kViewValuty, CUiPValutyView::kViewZeme}) {
        SCOPED_TRACE(viewId);
        std::unique_ptr<QWidget> okno(doc.CreateView(viewId, nullptr));
        EXPECT_NE(dynamic_cast<CUiPValutyView*>(okno.get()), nullptr);
    }
    appStav.SetViewParam(CUiSRozpocetView::kViewRozpocty, CUiSRozpocetView::kModeSouhrn);
    std::unique_ptr<QWidget> rozpocty(doc.CreateView(CUiSRozpocetView::kViewRozpocty, nullptr));
    auto* seznam = dynamic_cast<CUiSRozpocetView*>(rozpocty.get());
    ASSERT_NE(seznam, nullptr);
    // The mode the UI state kept for the view group.
    EXPECT_EQ(seznam->GetMode(), CUiSRozpocetView::kModeSouhrn);
    EXPECT_EQ(doc.GetViewTitle(CUiPValutyView::kViewZeme), "Země");
    // The layout view takes the medium handed to it.
    appStav.SetPendingObject(7);
    std::unique_ptr<QWidget> vety(doc.CreateView(CUiVetnePolozkyView::kViewVetnePolozky, nullptr));
    auto* polozky = dynamic_cast<CUiVetnePolozkyView*>(vety.get());
    ASSERT_NE(polozky, nullptr);
    EXPECT_EQ(polozky->GetPolozky().GetMedium(), 0); // no firm is open: nothing is read
    EXPECT_FALSE(appStav.TakePendingObject().has_value());
}

} // namespace
