// The boxes in which the clerk names a wage component or an organisation, and what a window says
// where it has nothing to show, walked in the running program: the code box of the monthly lists
// offers the components to pick from, the greyed kind of an absence interval names its item, the
// list's own insert lets the kind be chosen, the health insurers' picker shows each insurer's
// own town, and the preview of a payout list without cash says that there is nothing to print.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "VyberSestav.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKPracNepritDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/OrgdataOvladace.h"
#include "ui/CZuPreviewView.h"
#include "ui/DlgItem.h"
#include "views/CUiPracNepView.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"
#include "views/CUiVSestavView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace kody_slozek {

using namespace urednik;

// The firm of three (Pila of Brno, made by the new-firm set-up) with the clerk's hands, which
// are handed the popup menus too.
class KodySlozekOknoTest : public UrednikTest
{
protected:
    KodySlozekOknoTest() : UrednikTest({.popupy = true}) {}

    // Picks the entry of the menu by its text; false when the menu has no such entry.
    bool vybratVMenu(QMenu* menu, const QString& text)
    {
        for (const QAction* a : menu->actions())
            if (a->text() == text) {
                m_ruce->vybratVMenu(menu, text);
                return true;
            }
        return false;
    }
};

// A clerk who does not know that the basic salary is item 1000 presses Insert in the wage list,
// finds "Vybrat složku..." beside the empty code box and picks "Měsíční mzda" → "Základní plat"
// from the components' menu: the salary's form opens at once, and the 20 000 typed into it is
// the list's new row.
TEST_F(KodySlozekOknoTest, TheCodeBoxOffersTheComponentsToPickFrom)
{
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* mzdy = ukazat(CUiSeznamyView::kMzdy);
    ASSERT_NE(mzdy, nullptr);
    QStringList kroky;
    QStringList chybyBoxu;
    m_ruce->odpoved = [&](QWidget* w) {
        if (auto* box = dynamic_cast<CUiSlozInsDlg*>(w)) {
            if (kroky.contains(QStringLiteral("box")))
                return true;
            kroky << QStringLiteral("box");
            QAbstractButton* vyber = tlacitko(box, CUiSlozInsDlg::kIdVyber);
            EXPECT_NE(vyber, nullptr);
            if (!vyber)
                return false;
            EXPECT_EQ(vyber->text(), QStringLiteral("Vybrat složku..."));
            chybyBoxu = prekryv::chyby(box);
            snimek(box, QStringLiteral("kod-slozky-vyber"));
            m_ruce->stisknout(vyber);
            return true;
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            if (vybratVMenu(menu, QStringLiteral("Měsíční mzda")))
                kroky << QStringLiteral("skupina");
            else if (vybratVMenu(menu, QStringLiteral("Základní plat")))
                kroky << QStringLiteral("slozka");
            return true;
        }
        if (auto* formular = dynamic_cast<CUiKMzdaDlg*>(w)) {
            if (kroky.contains(QStringLiteral("formular")))
                return true;
            kroky << QStringLiteral("formular");
            EXPECT_TRUE(formular->windowTitle().contains(QStringLiteral("Základní plat")))
                << formular->windowTitle().toStdString();
            psat(formular, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
            m_ruce->stisknout(tlacitko(formular, CUiXKontrolaDlg::kIdOk));
            return true;
        }
        return false;
    };
    QApplication::setActiveWindow(okno());
    mzdy->setFocus();
    QTest::keyClick(mzdy, Qt::Key_Insert);
    vyckat(
        [&] {
            return kroky.contains(QStringLiteral("formular")) && !QApplication::activeModalWidget();
        },
        15000);
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(kroky, QStringList({QStringLiteral("box"), QStringLiteral("skupina"),
                                  QStringLiteral("slozka"), QStringLiteral("formular")}));
    EXPECT_TRUE(chybyBoxu.isEmpty()) << chybyBoxu.join(u'\n').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    mzdy = ukazat(CUiSeznamyView::kMzdy);
    ASSERT_NE(mzdy, nullptr);
    EXPECT_EQ(radky(mzdy).filter(QStringLiteral("Základní plat|Kč/měsíc|20 000|")).size(), 1)
        << radky(mzdy).join(u'\n').toStdString();
}

// The list of the employee's absence intervals: its own Insert names no component, so the
// dialog lets the clerk choose the kind, each offered by the component's display name
// ("Nemoc - 187/2006 Sb."); the interval then opened from the sickness's own row shows its
// kind greyed, by the same name.
TEST_F(KodySlozekOknoTest, TheAbsenceIntervalsKindIsChosenByTheComponentsName)
{
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiPracNepView::kView));
    auto* seznam = dynamic_cast<CUiPracNepView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    const QString nemoc = QStringLiteral("Nemoc - 187/2006 Sb.");
    bool vlozeno = false;
    QStringList chybyOkna;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = dynamic_cast<CUiKPracNepritDlg*>(w);
        if (!dialog || vlozeno)
            return dialog != nullptr;
        vlozeno = true;
        auto* typ = qobject_cast<QComboBox*>(GetDlgItem(dialog, CUiKPracNepritDlg::kIdTyp));
        EXPECT_NE(typ, nullptr);
        if (!typ)
            return false;
        EXPECT_TRUE(typ->isEnabled());
        EXPECT_GE(typ->findText(nemoc), 0);
        vybrat(dialog, CUiKPracNepritDlg::kIdTyp, nemoc);
        psat(dialog, CUiKPracNepritDlg::kIdZacatek, QStringLiteral("4.1.2010"));
        psat(dialog, CUiKPracNepritDlg::kIdKonec, QStringLiteral("8.1.2010"));
        psat(dialog, CUiKPracNepritDlg::kIdDoklad, QStringLiteral("PN 1"));
        chybyOkna = prekryv::chyby(dialog);
        snimek(dialog, QStringLiteral("interval-nepritomnosti-typ"));
        m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    QApplication::setActiveWindow(okno());
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Insert);
    vyckat([&] { return vlozeno && !QApplication::activeModalWidget(); }, 15000);
    ASSERT_TRUE(vlozeno);
    EXPECT_TRUE(chybyOkna.isEmpty()) << chybyOkna.join(u'\n').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(stroj().m_pracNeprit.size(), 1u);
    EXPECT_EQ(stroj().m_pracNeprit.front().kod, 2300);

    // The stored interval opened again from its row: the kind is greyed, by its name.
    seznam = dynamic_cast<CUiPracNepView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    ASSERT_GE(seznam->topLevelItemCount(), 1);
    QString typZaznamu;
    bool typZamcen = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = dynamic_cast<CUiKPracNepritDlg*>(w);
        if (!dialog)
            return false;
        if (typZaznamu.isEmpty())
            if (auto* typ =
                    qobject_cast<QComboBox*>(GetDlgItem(dialog, CUiKPracNepritDlg::kIdTyp))) {
                typZaznamu = typ->currentText();
                typZamcen = !typ->isEnabled();
            }
        m_ruce->zamitnout(dialog);
        return true;
    };
    const QPoint bod = seznam->visualItemRect(seznam->topLevelItem(0)).center();
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, bod);
    vyckat([&] { return !typZaznamu.isEmpty() && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(typZaznamu, nemoc);
    EXPECT_TRUE(typZamcen);
}

// The firm of Brno: every health insurer the new-firm set-up gave it carries the firm's town in
// its place, but its address holds its own (Praha 2 for the VZP, Ostrava for the ČPZP). The
// picker of the firm's health-insurer page shows each insurer's own town as its branch.
TEST_F(KodySlozekOknoTest, TheHealthInsurersPickerShowsEachInsurersOwnTown)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44172));
    QWidget* stranka = okno()->GetViewWidget();
    ASSERT_NE(stranka, nullptr);
    auto* vyber = qobject_cast<QPushButton*>(GetDlgItem(stranka, orgdata::kIdVyber));
    ASSERT_NE(vyber, nullptr);
    QStringList radkyVyberu;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = dynamic_cast<CUiOrganVyberDlg*>(w);
        if (!dialog)
            return false;
        if (radkyVyberu.isEmpty())
            if (auto* seznam =
                    qobject_cast<QTreeWidget*>(GetDlgItem(dialog, CUiOrganVyberDlg::kIdSeznam))) {
                for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
                    QStringList sloupce;
                    for (int j = 0; j < seznam->columnCount(); ++j)
                        sloupce << seznam->topLevelItem(i)->text(j);
                    radkyVyberu << sloupce.join(u'|');
                }
                snimek(dialog, QStringLiteral("pojistovny-pobocky"));
            }
        m_ruce->zamitnout(dialog);
        return true;
    };
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(vyber, Qt::LeftButton);
    vyckat([&] { return !radkyVyberu.isEmpty() && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(
        radkyVyberu.contains(QStringLiteral("111|VZP|Všeobecná zdravotní pojišťovna ČR|Praha 2")))
        << radkyVyberu.join(u'\n').toStdString();
    EXPECT_TRUE(radkyVyberu.contains(
        QStringLiteral("205|ČPZP|Česká průmyslová zdravotní pojišťovna|Ostrava")))
        << radkyVyberu.join(u'\n').toStdString();
    EXPECT_TRUE(radkyVyberu.filter(QStringLiteral("|Brno")).isEmpty())
        << radkyVyberu.join(u'\n').toStdString();
}

// January of the firm of three, nothing computed yet: no one is paid in cash. The payout list
// created for the whole firm has no page, and its preview, rather than an empty window with
// "0" pages, tells the clerk that there is nothing to print and why.
TEST_F(KodySlozekOknoTest, ThePreviewOfAPayoutListWithoutCashSaysThereIsNothingToPrint)
{
    constexpr int kFormulare = 44145;
    constexpr quint16 kVyplatniListina = 16;
    CUiVSestavView* view = vyberSestav(okno(), kFormulare);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kVyplatniListina));
    ASSERT_NO_FATAL_FAILURE(kliknoutSestavu(view, kVyplatniListina));
    bool nahled = false;
    m_ruce->odpoved = [&](QWidget* w) {
        // The preview shows no window of its own to answer.
        nahled = nahled || dynamic_cast<CZuPreviewView*>(w) != nullptr;
        return false;
    };
    m_ruce->zpravy.clear();
    QApplication::setActiveWindow(okno());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(m_ruce->zpravy, QStringList(QStringLiteral("Sestava nemá žádnou stranu k tisku.\n"
                                                         "V měsíci není žádná výplata v "
                                                         "hotovosti.")));
    EXPECT_FALSE(nahled);
}

} // namespace kody_slozek
