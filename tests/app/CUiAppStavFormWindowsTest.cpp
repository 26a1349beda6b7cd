/*
 * Drives one CUiAppStav through its IKontrolaPristup reference: the guided step follows the view
 * mode, and toolbar refreshes reach the installed hook.
 */
#include "app/CUiAppStav.h"
#include "forms/IKontrolaPristup.h"

#include <gtest/gtest.h>

namespace {

TEST(CUiAppStavFormWindowsTest, FormViewsLearnTheStepModeAndRebuildTheToolbarThroughTheAccessSource)
{
    CUiAppStav stav;
    IKontrolaPristup& pristup = stav;
    stav.SetViewMode(CUiAppStav::kModeStep);
    EXPECT_TRUE(pristup.IsGuidedStep());
    stav.SetViewMode(CUiAppStav::kModeEdit);
    EXPECT_FALSE(pristup.IsGuidedStep());

    // Without a frame nothing happens; with one, each refresh reaches it.
    pristup.RefreshViewToolbar();
    int obnoveni = 0;
    stav.SetToolbarHook([&obnoveni] { ++obnoveni; });
    pristup.RefreshViewToolbar();
    pristup.RefreshViewToolbar();
    // The refresh made before the hook was set is not replayed: three calls, two counted.
    EXPECT_EQ(obnoveni, 2);
}

} // namespace
