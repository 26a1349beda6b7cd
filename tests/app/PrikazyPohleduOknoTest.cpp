// The commands that views serve themselves, reached as the clerk reaches them in the running
// program: the event messages from their menu entry, bar and context menu; the relation
// groups' display commands on the forms' bar with their radio marks; the analysis of inactive
// employees and the pension record sheets from their bars.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKKonfMsgDlg.h"
#include "forms/CUiKUzivcisFrm.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKXPPlatFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKXPuvazFrm.h"
#include "forms/CUiKonfMsgView.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiEldpListekView.h"
#include "views/CUiVAnalyzView.h"
#include "views/CUiVyberAnalyzList.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace prikazy_pohledu {

class PrikazyPohleduOknoTest : public UrednikTest
{
protected:
    PrikazyPohleduOknoTest() : UrednikTest(urednik::Ruce::Volby{true, true}) {}

    template <class Formular> static bool je(QWidget* w)
    {
        return dynamic_cast<Formular*>(w) != nullptr;
    }

    // Whether the view's bar offers the command (a long bar puts some behind its arrow).
    bool naListe(int prikaz) const
    {
        QAction* akce = okno()->FindAction(prikaz);
        for (QToolBar* lista : okno()->findChildren<QToolBar*>())
            if (lista->objectName() == QStringLiteral("pohled"))
                return akce && akce->isVisible() && lista->actions().contains(akce);
        return false;
    }

    // Whether the command, picked from its button, opens a window of the kind; it is closed
    // unconfirmed.
    template <class Okno> bool otevreOkno(int prikaz)
    {
        bool otevreno = false;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* d = dynamic_cast<Okno*>(w);
            if (!d || otevreno)
                return false;
            otevreno = true;
            m_ruce->zamitnout(d);
            return true;
        };
        zvolit(prikaz);
        vyckat([&] { return otevreno && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        return otevreno;
    }
};

// "Události" opens the list of the firm's messages; "Vložení" on its bar opens the message
// dialog, whose confirmed message is stored and listed (also when the list is opened again);
// the list's context menu offers "Nová událost", "Opravit" and "Zrušit", and "Zrušit" there
// removes the message after the question.
TEST_F(PrikazyPohleduOknoTest, TheEventMessagesAreKeptFromTheirMenuBarAndContextMenu)
{
    okno()->resize(1280, 900);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiKonfMsgView::kView));
    auto* seznam = dynamic_cast<CUiKonfMsgView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    EXPECT_EQ(seznam->topLevelItemCount(), 0);
    ASSERT_TRUE(naListe(CZulpasList::kCmdInsert));
    okno()->UpdateCommandStates();
    EXPECT_FALSE(okno()->FindAction(CZulpasList::kCmdEdit)->isEnabled());

    bool ulozeno = false;
    m_ruce->odpoved = [&](QWidget* w) {
        if (ulozeno || !dynamic_cast<CUiKKonfMsgDlg*>(w))
            return false;
        ulozeno = true;
        urednik::psat(w, CUiKKonfMsgDlg::kIdNazev, QStringLiteral("Inventura skladu"));
        m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CZulpasList::kCmdInsert));
    vyckat([&] { return ulozeno && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(ulozeno);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("Inventura skladu"));

    // Shown again, the list reads the stored message.
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44132));
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiKonfMsgView::kView));
    seznam = dynamic_cast<CUiKonfMsgView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("Inventura skladu"));
    QTreeWidgetItem* radek = seznam->topLevelItem(0);
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                      seznam->visualItemRect(radek).center());
    okno()->UpdateCommandStates();
    EXPECT_TRUE(okno()->FindAction(CZulpasList::kCmdEdit)->isEnabled());
    EXPECT_TRUE(okno()->FindAction(CZulpasList::kCmdDelete)->isEnabled());

    QStringList nabidka;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu || !nabidka.isEmpty())
            return false;
        for (QAction* a : menu->actions())
            nabidka << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (šedá)"));
        m_ruce->vybratVMenu(menu, QStringLiteral("Zrušit"));
        return true;
    };
    m_ruce->zpravy.clear();
    const QPoint misto = seznam->visualItemRect(radek).center();
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, misto,
                              seznam->viewport()->mapToGlobal(misto));
    QApplication::sendEvent(seznam->viewport(), &udalost);
    vyckat([&] { return seznam->topLevelItemCount() == 0 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral("Nová událost"), QStringLiteral("Opravit"),
                                    QStringLiteral("Zrušit")}));
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Opravdu si přejete záznam/položku smazat?")});
    EXPECT_EQ(seznam->topLevelItemCount(), 0);
    EXPECT_EQ(seznam->GetZpravy().GetCount(), 0);
}

// Each relation group's form offers its group's display commands on its bar, the shown form's
// command marked: on the relation's page "Poměr - zákl.údaje" and "Poměr - dovolená", on the
// working time's page "Údaje o úvazku" and "Platové náležitosti". The other command shows the
// sister form in its place, whose bar then marks that command alone.
TEST_F(PrikazyPohleduOknoTest, TheRelationGroupsDisplayCommandsAreOnTheBarWithTheirMarks)
{
    struct Skupina
    {
        int formular;
        int oznaceny;
        int druhy;
        int druhyFormular;
        bool (*jeFormular)(QWidget*);
        bool (*jeDruhy)(QWidget*);
    };
    const Skupina skupiny[] = {
        {CUiKXPomerFrm::kCmd, CUiKXPomerFrm::kCmdZaklUdaje, CUiKXPomerFrm::kCmdDovolena,
         CUiKXPDovolFrm::kCmd, je<CUiKXPomerFrm>, je<CUiKXPDovolFrm>},
        {CUiKXPuvazFrm::kCmd, CUiKXPuvazFrm::kCmdUvazek, CUiKXPuvazFrm::kCmdPlat,
         CUiKXPPlatFrm::kCmd, je<CUiKXPuvazFrm>, je<CUiKXPPlatFrm>},
    };
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    for (const Skupina& s : skupiny) {
        SCOPED_TRACE(s.formular);
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), s.formular));
        ASSERT_TRUE(s.jeFormular(okno()->GetViewWidget()));
        okno()->UpdateCommandStates();
        QAction* oznaceny = okno()->FindAction(s.oznaceny);
        QAction* druhy = okno()->FindAction(s.druhy);
        ASSERT_NE(oznaceny, nullptr);
        ASSERT_NE(druhy, nullptr);
        EXPECT_TRUE(naListe(s.oznaceny));
        EXPECT_TRUE(naListe(s.druhy));
        EXPECT_TRUE(oznaceny->isCheckable() && oznaceny->isChecked());
        EXPECT_TRUE(druhy->isCheckable() && !druhy->isChecked());

        ASSERT_NO_FATAL_FAILURE(zvolit(s.druhy));
        vyckat([&] { return GetAppStav().GetActiveView() == s.druhyFormular; });
        ASSERT_EQ(GetAppStav().GetActiveView(), s.druhyFormular);
        ASSERT_TRUE(s.jeDruhy(okno()->GetViewWidget()));
        okno()->UpdateCommandStates();
        EXPECT_TRUE(naListe(s.oznaceny));
        EXPECT_TRUE(naListe(s.druhy));
        EXPECT_FALSE(oznaceny->isChecked());
        EXPECT_TRUE(druhy->isChecked());
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

        // Elsewhere the commands are not offered.
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44132));
        okno()->UpdateCommandStates();
        EXPECT_FALSE(oznaceny->isVisible());
        EXPECT_FALSE(druhy->isVisible());
    }
}

// The analysis of inactive employees shows its four buttons; the analysis opens its period
// dialog from the bar, and with no marked row the removal is greyed.
TEST_F(PrikazyPohleduOknoTest, TheAnalysisOfInactiveEmployeesRunsFromItsBar)
{
    okno()->resize(1280, 900);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiVAnalyzView::kView));
    okno()->UpdateCommandStates();
    for (const int prikaz : {CUiVAnalyzView::kCmdAnalyza, CUiVAnalyzView::kCmdOznacitVse,
                             CUiVAnalyzView::kCmdZrusitOznaceni, CUiVAnalyzView::kCmdOdstranit})
        EXPECT_TRUE(naListe(prikaz)) << prikaz;
    EXPECT_FALSE(okno()->FindAction(CUiVAnalyzView::kCmdOdstranit)->isEnabled());
    EXPECT_TRUE(otevreOkno<CUiVyberAnalyzList>(CUiVAnalyzView::kCmdAnalyza));
}

// The 2009 record sheets of the open employee: "Vytvoření", the preview and the print are on
// the bar and enabled; the preview opens from there.
TEST_F(PrikazyPohleduOknoTest, TheRecordSheetsBarCreatesAndPreviews)
{
    okno()->resize(1280, 900);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiEldpListekView::kView2009));
    ASSERT_NE(dynamic_cast<CUiEldpListekView*>(okno()->GetViewWidget()), nullptr);
    okno()->UpdateCommandStates();
    for (const int prikaz : {CUiEldpListekView::kCmdPreview, CUiEldpListekView::kCmdPrint,
                             CUiEldpListekView::kCmdVytvoreni}) {
        EXPECT_TRUE(naListe(prikaz)) << prikaz;
        EXPECT_TRUE(okno()->FindAction(prikaz)->isEnabled()) << prikaz;
    }
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiEldpListekView::kCmdVytvoreni));
    UsaditUdalosti();
    EXPECT_NE(dynamic_cast<CUiEldpListekView*>(okno()->GetViewWidget()), nullptr);
    EXPECT_TRUE(otevreOkno<CZuPreviewView>(CUiEldpListekView::kCmdPreview));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
}

} // namespace prikazy_pohledu

namespace prikazy_pohledu {

// The overview of the user code lists opens the list of the chosen row with Enter: the form of
// that list, its items in its list, under the title of the form.
TEST_F(PrikazyPohleduOknoTest, AUserCodeListOpensFromTheOverviewOfTheLists)
{
    okno()->resize(1280, 900);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44176));
    auto* prehled = dynamic_cast<CZulpasList*>(okno()->GetViewWidget());
    ASSERT_NE(prehled, nullptr);
    ASSERT_GT(prehled->topLevelItemCount(), 0);
    QTreeWidgetItem* radek = prehled->topLevelItem(0);
    const auto druh = quint8(prehled->GetRowData(0));
    QTest::mouseClick(prehled->viewport(), Qt::LeftButton, {},
                      prehled->visualItemRect(radek).center());
    prehled->setFocus();
    QTest::keyClick(prehled, Qt::Key_Return);
    vyckat([] { return GetAppStav().GetActiveView() == CUiKUzivcisFrm::kCmd; });
    auto* ciselnik = dynamic_cast<CUiKUzivcisFrm*>(okno()->GetViewWidget());
    ASSERT_NE(ciselnik, nullptr);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(ciselnik->GetKontroler().GetDruh(), druh);
    EXPECT_EQ(okno()->findChild<QMdiSubWindow*>()->windowTitle(),
              QStringLiteral("Uživatelský číselník"));
}

} // namespace prikazy_pohledu
