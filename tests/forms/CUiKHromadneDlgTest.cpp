// The bulk processing dialog and the multi-employee bar over an employee saved and opened
// again through the payroll engine: the group from the tool bar, the item from the menu with
// the keyboard, the operation by the rights, the way by its button, and the parameters the
// confirmed choice writes; the bar shows the run's operation and employee and stops the run.

#include "forms/CUiKHromadneDlg.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "VychoziOdpovedi.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CUiHromadneDlgBar.h"
#include "ui/CZulpasTool.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using Dlg = CUiKHromadneDlg;

void hromadneKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    QTest::mouseClick(tlacitko, Qt::LeftButton, {}, QPoint(5, tlacitko->height() / 2));
}

bool hromadnePovolene(QWidget* dlg, int id)
{
    QWidget* prvek = GetDlgItem(dlg, id);
    return prvek && prvek->isVisible() && prvek->isEnabled();
}

QString hromadneText(QWidget* dlg, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    return pole ? pole->text() : QStringLiteral("<none>");
}

// Clicks the tool-bar button of the group (1 "Mzda" to 4 "Srážky").
void hromadneSkupina(Dlg& dlg, int skupina)
{
    QAction* akce = dlg.GetToolBar()->actions().at(skupina - 1);
    QWidget* tlacitko = dlg.GetToolBar()->widgetForAction(akce);
    ASSERT_NE(tlacitko, nullptr);
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

bool hromadneStisknuta(Dlg& dlg, int skupina)
{
    return dlg.GetToolBar()->actions().at(skupina - 1)->isChecked();
}

// Opens "Výběr položky" and walks its menu with the keys: `dolu` steps down in each level (a
// popup opened with Right starts on its first item), Right opens a popup, Return chooses.
void hromadneMenu(Dlg& dlg, const QList<int>& dolu)
{
    QTimer::singleShot(0, [dolu] {
        for (qsizetype uroven = 0; uroven < dolu.size(); ++uroven) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << uroven;
            for (int i = 0; i < dolu[uroven]; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, uroven + 1 < dolu.size() ? Qt::Key_Right : Qt::Key_Return);
        }
    });
    hromadneKlik(&dlg, Dlg::kIdVyber);
}

class HromadneDlgTest : public CelyMesicFixture
{
protected:
    // January 2009 with the employee open, and the catalogue's components the menus offer:
    // the monthly wage 1000 (information bit 0), a bonus 1800 not offered (no bit), the
    // relation's insurance 3016 (method 101) and its premium relief 3100 (method 119).
    CBoMzdyStroj& leden2009()
    {
        CBoMzdyStroj& s = spocitej(1, 2009, {Pomer{}});
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        const auto slozka = [&katalog](quint16 kod, quint8 vypocet, quint16 informace,
                                       const char* nazev) {
            definuj(kod, vypocet);
            CAoPopisSlozka popis;
            katalog.FindPopis(kod, popis);
            popis.informace = informace;
            katalog.SetPopis(kod, popis);
            katalog.SetText(kod, QString(), QString::fromUtf8(nazev), QString(), QChar());
        };
        slozka(kPlat, 1, 0x01, "Měsíční plat");
        slozka(1800, 1, 0x00, "Odměna");
        slozka(3016, 101, 0x01, "Sociální pojištění");
        slozka(3100, 119, 0x00, "Sleva na pojistném");
        return s;
    }

    static void otevrit(QWidget& dlg)
    {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }

    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    CAoHromadneParam param;
};

} // namespace

// From the absence list the group "Náhrady..." is preset. "Daň", then the menu's third popup
// "Pojistné za poměr" and its first item, the relation's tax and insurance as a whole; without
// the right to insert (asked for code 10000) the inserting operations stay disabled. Changing
// the existing items from the selected employee on is confirmed into the parameters.
TEST_F(HromadneDlgTest, AnItemChosenFromTheMenuIsConfirmedIntoTheParameters)
{
    leden2009();
    Dlg dlg(&param, 44141, CBoFormKontext(*m_stav), nullptr);
    QList<quint16> vlozeni;
    dlg.GetKontroler().SetPrava(
        [&vlozeni](quint16 kod) {
            vlozeni.append(kod);
            return 1;
        },
        {}, {});
    otevrit(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Hromadné zpracování pracovníků");
    EXPECT_TRUE(hromadneStisknuta(dlg, 2));
    EXPECT_FALSE(hromadneStisknuta(dlg, 1));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace + i)) << i;
    // An employee is open: going on from him is offered, choosing one directly is not.
    EXPECT_TRUE(hromadnePovolene(&dlg, Dlg::kIdOdVybraneho));
    EXPECT_FALSE(hromadnePovolene(&dlg, Dlg::kIdPrimo));

    hromadneSkupina(dlg, 3);
    EXPECT_TRUE(hromadneStisknuta(dlg, 3));
    EXPECT_FALSE(hromadneStisknuta(dlg, 2));
    hromadneMenu(dlg, {3, 0});
    EXPECT_EQ(hromadneText(&dlg, Dlg::kIdText), "Pracovní poměr - daň, pojištění");
    EXPECT_TRUE(vlozeni.contains(10000));
    EXPECT_FALSE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace));     // Vložení
    EXPECT_FALSE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace + 1)); // jen pokud neexistuje
    EXPECT_TRUE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace + 2));  // Změna (jen pokud existuje)
    EXPECT_FALSE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace + 3)); // needs both rights
    EXPECT_TRUE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace + 4));
    EXPECT_TRUE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace + 5));
    hromadneKlik(&dlg, Dlg::kIdPrvniOperace + 2);
    snimek(&dlg, "zulpas-hromadne.png");
    hromadneKlik(&dlg, Dlg::kIdOdVybraneho);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(param.m_nPrikaz, 44133);
    EXPECT_EQ(param.m_nOperace, 3);
    EXPECT_EQ(param.m_nKod, 0);
    EXPECT_EQ(param.m_nPomer, 1);
    EXPECT_EQ(param.m_nZpusob, 2);
    EXPECT_EQ(param.m_bPreskocit, 1);
}

// Without an item the confirmation names what is missing and the dialog stays; a wage chosen
// from the wages' first block, then the group switched to "Daň", empties the item again.
TEST_F(HromadneDlgTest, TheChoiceIsCheckedAndAnotherGroupClearsTheItem)
{
    leden2009();
    Dlg dlg(&param, 0, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    EXPECT_TRUE(hromadneStisknuta(dlg, 1));
    {
        VychoziOdpovedi odpovedi;
        hromadneKlik(&dlg, Dlg::kIdVybrani);
        QTest::qWait(50);
        EXPECT_EQ(odpovedi.texty, QStringList{"Není vybraná položka!"});
    }
    EXPECT_TRUE(dlg.isVisible());
    // Group 1 has one block with an offered code ("Měsíční mzda"), whose item is the wage.
    QMenu menu;
    ASSERT_TRUE(Dlg::BuildMenuPolozek(&menu, 1, 1, CBoFormKontext(*m_stav)));
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "Měsíční mzda");
    hromadneMenu(dlg, {1, 0});
    EXPECT_EQ(hromadneText(&dlg, Dlg::kIdText), "Měsíční plat");
    EXPECT_TRUE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace));
    {
        VychoziOdpovedi odpovedi;
        hromadneKlik(&dlg, Dlg::kIdVybrani);
        QTest::qWait(50);
        EXPECT_EQ(odpovedi.texty, QStringList{"Není vybraná operace s položkou!"});
    }
    hromadneSkupina(dlg, 3);
    EXPECT_EQ(hromadneText(&dlg, Dlg::kIdText), "");
    EXPECT_FALSE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace));
    EXPECT_EQ(dlg.GetKontroler().m_kod, 0);
    // The tax group shows its three category popups even where one stays empty; the premium
    // relief (method 119, always offered) is in the first.
    QMenu dane;
    ASSERT_TRUE(Dlg::BuildMenuPolozek(&dane, 3, 3, CBoFormKontext(*m_stav)));
    ASSERT_EQ(dane.actions().size(), 3);
    EXPECT_TRUE(dane.actions()[1]->menu()->isEmpty());
    QStringList celkem;
    for (const QAction* a : dane.actions()[0]->menu()->actions())
        celkem << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(celkem, (QStringList{"Sociální pojištění", "-", "Sleva na pojistném"}));
    // The group "Srážky" covers two thousand-groups, each in a popup of its own; the firm has
    // deductions but no advances, so the empty "Zálohy" is left out.
    QMenu srazky;
    ASSERT_TRUE(Dlg::BuildMenuPolozek(&srazky, 4, 5, CBoFormKontext(*m_stav)));
    ASSERT_EQ(srazky.actions().size(), 1);
    EXPECT_EQ(srazky.actions()[0]->text(), "Srážky");
    EXPECT_FALSE(srazky.actions()[0]->menu()->isEmpty());
    // Offered by the calculation method and the information word.
    const auto nabizene = [this](quint16 kod) {
        return Dlg::IsSlozkaNabizena(kod, CBoFormKontext(*m_stav));
    };
    EXPECT_FALSE(nabizene(1800)); // no information bit
    EXPECT_TRUE(nabizene(3100));  // method 119, always
}

// The group buttons are the program's tool bar: each carries its command, its caption under
// its image and the command's text as its tip; a click chooses its group alone.
TEST_F(HromadneDlgTest, TheGroupButtonsAreTheProgramsToolBar)
{
    leden2009();
    Dlg dlg(&param, 0, CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    auto* lista = qobject_cast<CZulpasTool*>(GetDlgItem(&dlg, Dlg::kIdToolBar));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->GetButtonCount(), 4);
    const QStringList popisy{"Mzda", "Náhrady...", "Daň", "Srážky"};
    const QStringList tipy{"Složky mzdy", "Náhrady a dávky", "Daň a pojištění", "Zálohy a srážky"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lista->GetItemID(i), 44196 + i);
        QAction* akce = lista->GetButtonAction(i);
        EXPECT_EQ(akce->iconText(), popisy[i]);
        EXPECT_EQ(akce->toolTip(), tipy[i]);
        EXPECT_FALSE(akce->icon().isNull());
        auto* tlacitko = qobject_cast<QToolButton*>(lista->widgetForAction(akce));
        ASSERT_NE(tlacitko, nullptr);
        EXPECT_EQ(tlacitko->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    hromadneSkupina(dlg, 4);
    EXPECT_EQ(dlg.GetKontroler().m_skupina, 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(hromadneStisknuta(dlg, i), i == 4) << i;
}

// A user who may neither insert, change nor delete the item gets "Prohlížení" preset, the
// other operations disabled; Cancel leaves the parameters as they were.
TEST_F(HromadneDlgTest, WithoutRightsOnlyViewingIsLeft)
{
    leden2009();
    param.m_nOperace = 4;
    Dlg dlg(&param, 44140, CBoFormKontext(*m_stav), nullptr);
    const auto nic = [](quint16) { return 1; };
    dlg.GetKontroler().SetPrava(nic, nic, nic);
    otevrit(dlg);
    hromadneMenu(dlg, {1, 0});
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace + i)) << i;
    ASSERT_TRUE(hromadnePovolene(&dlg, Dlg::kIdPrvniOperace + 5));
    EXPECT_TRUE(
        qobject_cast<QAbstractButton*>(GetDlgItem(&dlg, Dlg::kIdPrvniOperace + 5))->isChecked());
    hromadneKlik(&dlg, CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(param.m_nOperace, 4);
}

// Outside a run the bar shows only its information button, whose tip is the description of
// the item's calculation method, and the host grows by the bar; in a run of deleting it shows
// "Rušení/" and the open employee's name, and its toggle stops the run with the host open.
TEST_F(HromadneDlgTest, TheBarShowsTheRunAndStopsIt)
{
    CBoMzdyStroj& s = leden2009();
    definuj(1010, 4);
    s.m_pracovnik.titul_pred = QStringLiteral("Ing.");
    s.m_pracovnik.jmeno = QStringLiteral("Jana");

    QDialog hostitel;
    auto* sloupec = new QVBoxLayout(&hostitel);
    auto* pole = new QLineEdit(&hostitel);
    sloupec->addWidget(pole);
    otevrit(hostitel);
    const int vyska = hostitel.height();
    auto* lista = new CUiHromadneDlgBar(CBoFormKontext(*m_stav));
    ASSERT_TRUE(lista->CreateBar(&hostitel, HromadneInfoSlozky(lista->Kontext(), 1010), &param));
    hostitel.adjustSize();
    QTest::qWait(10);
    EXPECT_GT(hostitel.height(), vyska);
    EXPECT_LT(lista->geometry().bottom(), pole->geometry().top());
    EXPECT_FALSE(lista->findChild<QToolButton*>()->isVisible() &&
                 GetDlgItem(lista, CUiHromadneDlgBar::kIdPrepinac)->isVisible());
    EXPECT_FALSE(GetDlgItem(lista, CUiHromadneDlgBar::kIdText)->isVisible());
    EXPECT_TRUE(GetDlgItem(lista, CUiHromadneDlgBar::kIdInfo)->isVisible());
    EXPECT_TRUE(GetDlgItem(lista, CUiHromadneDlgBar::kIdInfo)
                    ->toolTip()
                    .contains("Zadavá se PŘÍMO ČÁSTKA v Kč. Tato hodnota neprochází žádným "
                              "výpočtem."));

    param.m_bAktivni = 1;
    param.m_nOperace = 5;
    QDialog beh;
    new QVBoxLayout(&beh);
    auto* listaBehu = new CUiHromadneDlgBar(CBoFormKontext(*m_stav));
    ASSERT_TRUE(listaBehu->CreateBar(&beh, QString(), &param));
    otevrit(beh);
    EXPECT_EQ(hromadneText(listaBehu, CUiHromadneDlgBar::kIdText), "Rušení/Ing. Jana Nováková");
    EXPECT_TRUE(GetDlgItem(listaBehu, CUiHromadneDlgBar::kIdInfo)->toolTip().isEmpty());
    snimek(&beh, "zulpas-hromadne-lista.png");
    hromadneKlik(listaBehu, CUiHromadneDlgBar::kIdPrepinac);
    EXPECT_EQ(param.m_bAktivni, 0);
    EXPECT_TRUE(beh.isVisible());
    EXPECT_EQ(CUiHromadneDlgBar::FormatText(9, QStringLiteral("X")), "/X");
}
