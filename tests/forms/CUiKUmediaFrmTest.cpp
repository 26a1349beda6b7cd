// The accounting medium page under the offscreen platform: a new TWIST Inspire medium with its
// default items, one item removed, the cost objects chosen by keyboard, through to the stored
// rows.

#include "forms/CUiKUmediaFrm.h"

#include "MediaFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds on the shared media fixture by giving the firm one cost object per kind, so that each of
// the four cost combos in the test has a real entry below "<nezadáno>". Without these rows the
// keyboard choice would have nothing to move to.
class UmediaFrmTest : public MediaFrmTest
{
protected:
    void SetUp() override
    {
        MediaFrmTest::SetUp();
        // One cost object of each kind: source, centre, activity, job order.
        for (quint8 druh : {CDaoZulpasDataFirma::kDruhZdroj, CDaoZulpasDataFirma::kDruhStred,
                            CDaoZulpasDataFirma::kDruhCinnost, CDaoZulpasDataFirma::kDruhZakazka}) {
            CDaoStredCinnZakHodnoty h;
            h.druh = druh;
            h.nazev = QStringLiteral("K%1").arg(druh);
            h.platnost_od = InitDatum(2000, 1, 1);
            // Each insert runs in a transaction of its own: the reference is taken before the
            // insert and committed straight after it, so the rows are in the database before the
            // form is created.
            data.GetTransScope().AddTransRef();
            data.InsertStredCinnZak(false, 1, h);
            data.GetTransScope().CommitTrans();
        }
    }
};

TEST_F(UmediaFrmTest, ANewTwistMediumKeepsItsDefaultsLosesOneItemAndIsStored)
{
    CUiKUmediaFrm view{CBoFormKontext(casovyStav)};
    QStringList polozky;
    // The callback receives the popup menu and writes down its entries, so the test can compare
    // them as plain strings. The list is cleared first, so it holds the last menu only; separators
    // are left out and a disabled entry gets the suffix " (sedá)".
    view.SetSpustitMenu([&polozky](QMenu& menu) {
        polozky.clear();
        for (const QAction* a : menu.actions()) {
            if (!a->isSeparator())
                polozky << a->text() + (a->isEnabled() ? "" : " (sedá)");
        }
    });
    view.OtevritNovy(3);
    view.resize(1000, 760);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();

    EXPECT_EQ(prvek<QLineEdit>(&view, CUiKUmediaFrm::kIdCesta)->text(), "C:\\");
    EXPECT_TRUE(prvek<QLineEdit>(&view, CUiKUmediaFrm::kIdCesta)->isReadOnly());
    EXPECT_FALSE(prvek<QComboBox>(&view, CBoKUmediaWiz::kIdSystem)->isEnabled());
    EXPECT_EQ(prvek<QComboBox>(&view, CBoKUmediaWiz::kIdSystem)->currentText(), "TWIST Inspire");
    // Current-account mode "Nepoužívat": its accounts are hidden.
    EXPECT_FALSE(prvek<QComboBox>(&view, CBoKUmediaWiz::kIdBeznyMd)->isVisible());

    // The regular record's tab shows its own list.
    prvek<QTabBar>(&view, CUiKUmediaFrm::kIdZalozky)->setCurrentIndex(1);
    CUiListCtrlEx* bezne = view.GetSeznam();
    EXPECT_TRUE(bezne->isVisible());
    EXPECT_FALSE(prvek<QWidget>(&view, CUiKUmediaFrm::kIdUvodni)->isVisible());
    // The number of default items is remembered instead of being fixed in the test. At least three
    // are required, so two or more remain after the removal; the second item's text is kept
    // because that item must move up to the first place.
    const int pocet = bezne->topLevelItemCount();
    ASSERT_GE(pocet, 3);
    const QString druhy = bezne->topLevelItem(1)->text(1);

    // Removing the first item renumbers the rest and selects the first row.
    bezne->setCurrentItem(bezne->topLevelItem(0));
    bezne->RestoreVyber();
    // Item views take mouse input on their viewport, so the click goes there, at the centre of the
    // first row.
    QTest::mouseClick(bezne->viewport(), Qt::LeftButton, {},
                      bezne->visualItemRect(bezne->topLevelItem(0)).center());
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKUmediaFrm::kIdZrusit), Qt::LeftButton);
    ASSERT_EQ(bezne->topLevelItemCount(), pocet - 1);
    EXPECT_EQ(bezne->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(bezne->topLevelItem(0)->text(1), druhy);
    view.OnRClickPolozky();
    EXPECT_EQ(polozky, QStringList({"Větné položky (sedá)", "Opravit", "Zrušit", "Nová položka"}));

    // The four cost objects chosen by keyboard: the one entry after "<nezadáno>".
    for (int id : {CBoKUmediaWiz::kIdZdroj, CBoKUmediaWiz::kIdStred, CBoKUmediaWiz::kIdCinnost,
                   CBoKUmediaWiz::kIdZakazka}) {
        // The combo starts on "<nezadáno>", so one Down reaches the second entry, which is why at
        // least two are required. Tab then leaves the combo as a user would.
        auto* combo = prvek<QComboBox>(&view, id);
        ASSERT_GE(combo->count(), 2) << id;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Tab);
    }
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-umedia.png")));

    ASSERT_TRUE(view.ValidateAndSave());
    // The id is read from the controller after saving; a value other than 0 shows that the medium
    // received its key, and the detail rows below are looked up by it.
    const qint32 id = view.GetKontroler().m_medium.umedium_id;
    ASSERT_NE(id, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT doklad_druh FROM UCETNI_MEDIUM")), QStringList{"MZDY"});
    // The removal must reach the table too: had the list begun with 5 items, 4 rows would be
    // expected here.
    EXPECT_EQ(count("DETAIL_MEDIA", QStringLiteral("umedium_id = %1 AND skupina = 2").arg(id)),
              pocet - 1);
    // The row stored with order 1 must carry the text of the former second item, which proves that
    // the new numbering was saved and not just displayed.
    EXPECT_EQ(value(QStringLiteral("SELECT nadpis FROM DETAIL_MEDIA WHERE umedium_id = %1 AND "
                                   "skupina = 2 AND poradi = 1")
                        .arg(id))
                  .toString(),
              druhy);
}

} // namespace
