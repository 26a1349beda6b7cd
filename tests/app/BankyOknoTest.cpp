// The banks of the code list as the clerk keeps them: a new bank typed into its form from the
// list's Insert, stored on the way back, opened again with Enter and left with Esc.

#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "forms/CUiKPrijemciFrm.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznKonfView.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QString>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace banky_okno {

using namespace urednik;

constexpr int kFormularBanky = 44096;
constexpr int kNavrat = 44245;

class BankyOknoTest : public UrednikTest
{
protected:
    // The cast gives null while another view is showing, so a null check on seznam() also tells
    // which view the window holds. The test asks for the view again after each change instead of
    // keeping the pointer.
    CUiSeznKonfView* seznam() const
    {
        return dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
    }

    CUiKPrijemciFrm* formular() const
    {
        return dynamic_cast<CUiKPrijemciFrm*>(okno()->GetViewWidget());
    }

    // The list's row that names the bank; null when none does.
    QTreeWidgetItem* radek(const QString& nazev) const
    {
        // Only whole cell texts match, in any column, and the first such row wins. The list must
        // be the view showing, as seznam() is used here without a check for null.
        for (int i = 0; i < seznam()->topLevelItemCount(); ++i)
            for (int j = 0; j < seznam()->columnCount(); ++j)
                if (seznam()->topLevelItem(i)->text(j) == nazev)
                    return seznam()->topLevelItem(i);
        return nullptr;
    }
};

TEST_F(BankyOknoTest, ABankIsAddedFromTheListAndOpenedAgain)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiSeznKonfView::kViewBanky));
    ASSERT_NE(seznam(), nullptr);
    QApplication::setActiveWindow(okno());
    seznam()->setFocus();
    QTest::keyClick(seznam(), Qt::Key_Insert);
    vyckat([] { return GetAppStav().GetActiveView() == kFormularBanky; });
    ASSERT_NE(formular(), nullptr);
    // The same kind, 5, is what the query on ORGANIZACE filters by further down.
    EXPECT_EQ(formular()->GetDruh(), 5);
    psat(formular(), CUiKPrijemciFrm::kIdNazev, QStringLiteral("Komerční banka"));
    psat(formular(), CUiKPrijemciFrm::kIdMisto, QStringLiteral("Praha"));
    psat(formular(), CUiKPrijemciFrm::kIdKod, QStringLiteral("0100"));
    psat(formular(), CUiKPrijemciFrm::kIdZkratka, QStringLiteral("KB"));
    psat(formular(), CUiKPrijemciFrm::kIdObec, QStringLiteral("Praha"));
    psat(formular(), CUiKPrijemciFrm::kIdCisloDomu, QStringLiteral("969"));
    snimek(okno(), QStringLiteral("banky-nova"));
    // Emptied here so that the later checks see only messages raised from the return onwards.
    m_ruce->zpravy.clear();
    // No separate save command is given: the return itself has to store the form, which the query
    // below confirms.
    ASSERT_NO_FATAL_FAILURE(zvolit(kNavrat));
    vyckat([] { return GetAppStav().GetActiveView() == CUiSeznKonfView::kViewBanky; });
    ASSERT_NE(seznam(), nullptr) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // The query reads the table directly, so it does not depend on the list or the form. A count
    // of 1 rules out both a lost and a doubled record.
    QSqlQuery dotaz(doc().GetData<CDaoZulpasDataPrihlaseni>().GetDatabase().connection());
    ASSERT_TRUE(dotaz.exec(QStringLiteral(
        "SELECT count(*) FROM ORGANIZACE WHERE druh = 5 AND nazev = 'Komerční banka' AND "
        "ico_kod = '0100' AND zkratka = 'KB'")));
    ASSERT_TRUE(dotaz.next());
    EXPECT_EQ(dotaz.value(0).toInt(), 1);

    QTreeWidgetItem* banka = radek(QStringLiteral("Komerční banka"));
    ASSERT_NE(banka, nullptr);
    QApplication::setActiveWindow(okno());
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport, while the
    // key after it goes to the list itself. The click picks the row that Enter opens.
    QTest::mouseClick(seznam()->viewport(), Qt::LeftButton, {},
                      seznam()->visualItemRect(banka).center());
    QTest::keyClick(seznam(), Qt::Key_Return);
    vyckat([] { return GetAppStav().GetActiveView() == kFormularBanky; });
    ASSERT_NE(formular(), nullptr);
    auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(formular(), CUiKPrijemciFrm::kIdNazev));
    ASSERT_NE(nazev, nullptr);
    EXPECT_EQ(nazev->text(), QStringLiteral("Komerční banka"));
    snimek(okno(), QStringLiteral("banky-ulozena"));

    // Nothing changed: Esc returns to the list without a question.
    QApplication::setActiveWindow(okno());
    // The focus is put into an edit field, so Esc has to work from inside the form.
    nazev->setFocus();
    QTest::keyClick(nazev, Qt::Key_Escape);
    vyckat([] { return GetAppStav().GetActiveView() == CUiSeznKonfView::kViewBanky; });
    EXPECT_EQ(GetAppStav().GetActiveView(), CUiSeznKonfView::kViewBanky);
    // The messages were last cleared before the first return, so this covers storing, reopening
    // and leaving.
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
}

} // namespace banky_okno
