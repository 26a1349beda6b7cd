// A leaver found again after his last month was closed: the firm "Pila" of three employees
// from January 2010, Adam Absolon's relation ended on 31 January through the relation form,
// January closed with the month-closing wizard; the firm then works in February.

#include "UrednikPredvyber.h"
#include "UzavreneMesiceFixture.h"
#include "app/CZulpas40Doc.h"
#include "ui/DlgItem.h"
#include "views/CUiPracFiltruj.h"
#include "views/CUiPracPredvyber.h"
#include "views/CUiVPracovView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ByvalyPracovnikOknoTest : public UzavreneMesiceFixture
{
protected:
    ByvalyPracovnikOknoTest() : UzavreneMesiceFixture(2010, 1) {}

    void upravitLeden() override
    {
        // The program's messages from here on, as the clerk reads them.
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        ASSERT_NO_FATAL_FAILURE(ukoncitPomer(COleDateTime(2010, 1, 31, 0, 0, 0)));
        ASSERT_NO_FATAL_FAILURE(ulozit());
    }

    // The rows of the employee list as the window shows them: personal number, name, start
    // and end.
    QStringList seznam(int pohled = CUiVPracovView::kView)
    {
        urednik::zobrazit(okno(), pohled);
        return radky();
    }

    // The same rows of the list the window shows now.
    QStringList radky()
    {
        auto* list = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
        EXPECT_NE(list, nullptr);
        QStringList radky;
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = list->topLevelItem(i);
            radky.append(QStringList{r->text(0), r->text(4), r->text(5)}.join(u'|'));
        }
        return radky;
    }

    void predvyber(const std::function<QAbstractButton*(CUiPracPredvyber*)>& upravit)
    {
        urednik::predvyber(*m_ruce, okno(), upravit);
    }

    QStringList m_zpravy;
};

// The settlement of January, run through the month-closing wizard by the fixture, ends by saying
// what it did.
TEST_F(ByvalyPracovnikOknoTest, TheSettlementSaysWhatItDid)
{
    EXPECT_TRUE(m_zpravy.contains(
        QStringLiteral("Výplata za období 1/2010 je provedena, zpracovává se období 2/2010.")))
        << m_zpravy.join(u'\n').toStdString();
}

// In February Absolon, whose relation ended in January, is not in the list of the month; the
// past period, January, picked from its command, lists him with his end as who was employed
// then, and the return to February lists the two again.
TEST_F(ByvalyPracovnikOknoTest, ThePastPeriodListsTheLeaverOfItsMonth)
{
    const QStringList unor = seznam();
    EXPECT_EQ(unor.size(), 2) << unor.join(u'\n').toStdString();
    EXPECT_FALSE(unor.join(u' ').contains(QStringLiteral("Absolon")));

    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
    const QStringList leden = seznam();
    ASSERT_EQ(leden.size(), 3) << leden.join(u'\n').toStdString();
    EXPECT_TRUE(leden.contains(QStringLiteral("Absolon Adam| 1. 1.2010|31. 1.2010")))
        << leden.join(u'\n').toStdString();

    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    EXPECT_EQ(seznam(), unor);
}

// In February the clerk ticks "Neaktivní pracovní poměry" in the pre-selection picked from the
// Pracovník menu: the list of the current month shows Absolon, who left on 31 January, beside
// the two who work on, and the sheet's first tab carries the mark of a narrowed selection when
// opened again. "Žádný filtr" lists the two again.
TEST_F(ByvalyPracovnikOknoTest, ThePreSelectionShowsTheLeaverInTheCurrentMonth)
{
    const QStringList unor = seznam();
    ASSERT_EQ(unor.size(), 2) << unor.join(u'\n').toStdString();

    ASSERT_NO_FATAL_FAILURE(predvyber([](CUiPracPredvyber* sheet) {
        auto* neaktivni = qobject_cast<QCheckBox*>(GetDlgItem(sheet, CUiPracFiltruj::kIdUkonceno));
        EXPECT_NE(neaktivni, nullptr);
        if (neaktivni) {
            EXPECT_EQ(neaktivni->text().remove(u'&'), QStringLiteral("Neaktivní pracovní poměry"));
            QTest::mouseClick(neaktivni, Qt::LeftButton, {}, QPoint(5, neaktivni->height() / 2));
            EXPECT_TRUE(neaktivni->isChecked());
        }
        return urednik::tlacitko(sheet, 1);
    }));
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    const QStringList sBylymi = seznam();
    ASSERT_EQ(sBylymi.size(), 3) << sBylymi.join(u'\n').toStdString();
    EXPECT_TRUE(sBylymi.contains(QStringLiteral("Absolon Adam| 1. 1.2010|31. 1.2010")))
        << sBylymi.join(u'\n').toStdString();
    for (const QString& radek : unor)
        EXPECT_TRUE(sBylymi.contains(radek)) << radek.toStdString();

    ASSERT_NO_FATAL_FAILURE(predvyber([](CUiPracPredvyber* sheet) {
        EXPECT_TRUE(sheet->HasTabIcon(CUiPracPredvyber::kStranaFiltr));
        return urednik::tlacitko(sheet, CUiPracPredvyber::kIdZadnyFiltr);
    }));
    EXPECT_EQ(seznam(), unor);
}

// The list shown under its second id, after "Aktualizace sloupců výpisu" of the Pracovník menu,
// is the list of February under the same name, with the same two rows: it brings back no
// Absolon, who left on 31 January (he is found through the pre-selection, above), and no menu
// offers that id or a list of leavers.
TEST_F(ByvalyPracovnikOknoTest, TheListsSecondIdIsTheListOfTheMonth)
{
    const QStringList unor = seznam();
    ASSERT_EQ(unor.size(), 2) << unor.join(u'\n').toStdString();
    EXPECT_EQ(okno()->FindAction(CUiVPracovView::kViewSloupce), nullptr);
    QStringList ukonceni;
    for (const QAction* a : okno()->findChildren<QAction*>())
        if (a->text().contains(QStringLiteral("ukončení")))
            ukonceni << a->text();
    EXPECT_TRUE(ukonceni.isEmpty()) << ukonceni.join(u'|').toStdString();

    zvolit(CUiVPracovView::kCmdAktualizaceSloupcu);
    vyckat([] { return GetAppStav().GetActiveView() == CUiVPracovView::kViewSloupce; });
    ASSERT_EQ(GetAppStav().GetActiveView(), CUiVPracovView::kViewSloupce);
    const CZulpas40Doc* doc = m_instance->GetDocument();
    EXPECT_EQ(doc->GetViewTitle(CUiVPracovView::kViewSloupce),
              QStringLiteral("Výběr pracovníků ke zpracování"));
    EXPECT_EQ(radky(), unor);
}

} // namespace
