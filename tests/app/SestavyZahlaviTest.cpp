// The report lists of the running program head their mark columns with the document's images:
// the automatic mark's column with bitmap 395, the hidden mark's column with 360 where the
// category hides the reports marked hidden (the yearly reports) and with 358 where it does not
// (the payment media, which hide nothing).
//
// By hand, from the document's image map: 358 and 360 are registered first, as indexes 0 and 1;
// 395 is not registered, and the map gives an unregistered bitmap index 0.

#include "TriPracovniciFixture.h"
#include "VyberSestav.h"
#include "ui/ListView.h"
#include "views/CUiVSestavView.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

using SestavyZahlaviTest = TriPracovniciTest;

struct Obrazky
{
    QVariant automaticke;
    QVariant skryte;
};

Obrazky obrazkyZahlavi(CZulpas40Main* okno, int pohled)
{
    CUiVSestavView* view = urednik::vyberSestav(okno, pohled);
    if (!view)
        return {};
    const QTreeWidgetItem* zahlavi = view->headerItem();
    return {zahlavi->data(1, kListImageRole), zahlavi->data(3, kListImageRole)};
}

} // namespace

TEST_F(SestavyZahlaviTest, TheMarkColumnsAreHeadedByTheImagesOfTheCategorysHiding)
{
    CZulpas40Main* okno = m_instance->GetMainWindow();
    const Obrazky rocni = obrazkyZahlavi(okno, CUiVSestavView::kViewRocni);
    ASSERT_TRUE(rocni.automaticke.isValid());
    ASSERT_TRUE(rocni.skryte.isValid());
    EXPECT_EQ(rocni.automaticke.toInt(), 0);
    EXPECT_EQ(rocni.skryte.toInt(), 1);

    // Moving to a category without hiding turns the hidden mark's header image.
    const Obrazky media = obrazkyZahlavi(okno, CUiVSestavView::kViewMedia);
    ASSERT_TRUE(media.skryte.isValid());
    EXPECT_EQ(media.skryte.toInt(), 0);
    EXPECT_EQ(media.automaticke.toInt(), 0);
}
