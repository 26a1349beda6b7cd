/*
 * Tests the page of repair buttons: which rows it shows, what a cancelled and a confirmed click do
 * to the stored data, and that read-only access stops them. Each confirmed run gives two texts,
 * the question and the closing message, so the number collected also tells how many runs took
 * place.
 */
#include "forms/CUiKFirnastFrm.h"

#include "NastavFirmaFixture.h"
#include "ui/DlgItem.h"

#include <QPushButton>
#include <QTest>

namespace {

using FirnastFrmTest = NastavFirmaTest;

QPushButton* tlacitko(QWidget* view, int id)
{
    return qobject_cast<QPushButton*>(GetDlgItem(view, id));
}

TEST_F(FirnastFrmTest, OnlyTheListedRowsShowAndAConfirmedClickRepairsTheRows)
{
    // Bit 32 (0x20) is the fault the repair should clear. The catalogue is reloaded so that memory
    // has it too.
    Exec("UPDATE POPIS_SLOZKA_H SET informace = informace | 32 WHERE psloz_kod = 1100");
    nactiKatalog();
    CUiKFirnastFrm view{CBoFormKontext(casovyStav)};
    view.resize(900, 600);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int id = 5055; id <= 5064; ++id) {
        SCOPED_TRACE(id);
        // Five of the ten ids are active: 5055 to 5057, 5063 and 5064.
        const bool aktivni = id <= 5057 || id >= 5063;
        EXPECT_EQ(tlacitko(&view, id)->isVisible(), aktivni);
        EXPECT_EQ(tlacitko(&view, id)->isEnabled(), aktivni);
    }
    snimek(&view, QStringLiteral("zulpas-firnast.png"));

    {
        // Cancel on the question: nothing changes.
        NastavOdpovedi odpovedi(QMessageBox::Cancel);
        QTest::mouseClick(tlacitko(&view, CUiKFirnastFrm::kIdObracene), Qt::LeftButton);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_TRUE(odpovedi.texty[0].startsWith(QStringLiteral("Před touto operací")));
        EXPECT_EQ(sloupec("informace", 1100) & 0x20, 0x20);
    }
    {
        NastavOdpovedi odpovedi;
        QTest::mouseClick(tlacitko(&view, CUiKFirnastFrm::kIdObracene), Qt::LeftButton);
        // The first text is compared with itself, as its wording was checked above; what counts
        // here is the closing message and the total of two.
        EXPECT_EQ(odpovedi.texty,
                  QStringList({odpovedi.texty.value(0), QStringLiteral("Konverze dat ukončena!")}));
        EXPECT_EQ(sloupec("informace", 1100) & 0x20, 0);
    }
    {
        NastavOdpovedi odpovedi;
        QTest::mouseClick(tlacitko(&view, CUiKFirnastFrm::kIdTrideniSestav), Qt::LeftButton);
        EXPECT_EQ(Value("SELECT trideni FROM SESTAVY_LST WHERE kod_lst = 12").toString(), "01.vyp");
        QTest::mouseClick(tlacitko(&view, CUiKFirnastFrm::kIdSestavy), Qt::LeftButton);
        EXPECT_EQ(Pocet("SESTAVY_LST", "trideni <> ''"), 0);
        // Two confirmed runs with two texts each.
        EXPECT_EQ(odpovedi.texty.size(), 4);
    }
}

TEST_F(FirnastFrmTest, ReadOnlyAccessDisablesEveryButtonAndNothingRuns)
{
    pristup.m_pristup = 1;
    CUiKFirnastFrm view{CBoFormKontext(casovyStav)};
    view.show();
    view.OnInitialUpdate();
    EXPECT_FALSE(tlacitko(&view, CUiKFirnastFrm::kIdSestavy)->isEnabled());
    Exec("UPDATE SESTAVY_LST SET trideni = 'x'");
    NastavOdpovedi odpovedi;
    // Calling the handler directly gets past the disabled button. The 'x' in every row would be
    // lost if the run took place.
    view.Klik(CUiKFirnastFrm::kIdSestavy);
    EXPECT_TRUE(odpovedi.texty.isEmpty());
    EXPECT_EQ(Pocet("SESTAVY_LST", "trideni <> 'x'"), 0);
}

} // namespace
