// What tells the clerk where he is and what his keys do, in the running program: the firm and
// the employee named by the main window, Enter confirming an item form, an unknown code said
// so, the removal question's buttons and the component lists of the configuration.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKSkupinySlView.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "views/CBoPopisSlSeznam.h"
#include "views/CUiPopisSlView.h"
#include "views/CUiSeznamyView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace urednik_orientace {

using urednik::radky;
using urednik::snimek;

class UrednikOrientaceTest : public UrednikTest
{
protected:
    // Adam Absolon's wage list shown in a main window of a common laptop's screen.
    CUiSeznamyView* mzdyAbsolona()
    {
        okno()->resize(1366, 768);
        okno()->activateWindow();
        otevritPracovnika(QStringLiteral("Absolon"));
        if (HasFatalFailure())
            return nullptr;
        return ukazat(CUiSeznamyView::kMzdy);
    }
};

// The title and the status bar name the firm by its short and its full name and, once an
// employee is open, the employee by his surname, first name and personal number.
TEST_F(UrednikOrientaceTest, TheMainWindowNamesTheFirmAndTheOpenEmployee)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    EXPECT_TRUE(okno()->windowTitle().contains(QStringLiteral("Pila")))
        << okno()->windowTitle().toStdString();
    EXPECT_FALSE(okno()->windowTitle().contains(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    vyckat([this] { return okno()->windowTitle().contains(QStringLiteral("Absolon")); });
    const QString titulek = okno()->windowTitle();
    EXPECT_TRUE(titulek.contains(QStringLiteral("Absolon Adam (101)"))) << titulek.toStdString();
    QStringList stav;
    for (const QLabel* popisek : okno()->statusBar()->findChildren<QLabel*>())
        if (popisek->isVisible())
            stav << popisek->text();
    EXPECT_TRUE(stav.contains(QStringLiteral("Absolon Adam (101)")))
        << stav.join(u'|').toStdString();
    snimek(okno(), QStringLiteral("orientace-titulek"));
}

// Enter in the amount field of the item form confirms it like its OK button: the item is in
// the list.
TEST_F(UrednikOrientaceTest, EnterConfirmsTheItemForm)
{
    CUiSeznamyView* mzdy = mzdyAbsolona();
    ASSERT_NE(mzdy, nullptr);
    bool potvrzeno = false;
    vlozitKodem(mzdy, QStringLiteral("1000"), [&](QWidget* w) {
        auto* formular = dynamic_cast<CUiKMzdaDlg*>(w);
        if (!formular || potvrzeno)
            return false;
        potvrzeno = true;
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(formular, CUiKMzdaDlg::kIdHodnota));
        m_ruce->pozdeji([pole = QPointer<QLineEdit>(pole)] {
            if (!pole)
                return;
            pole->setFocus();
            pole->selectAll();
            QTest::keyClicks(pole, QStringLiteral("21000"));
            QTest::keyClick(pole, Qt::Key_Return);
        });
        return true;
    });
    EXPECT_TRUE(potvrzeno);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QStringList seznam = radky(okno()->GetViewWidget());
    EXPECT_EQ(seznam.filter(QStringLiteral("21 000")).size(), 1)
        << seznam.join(u'\n').toStdString();
    snimek(okno(), QStringLiteral("orientace-enter"));
}

// A code the catalogue does not know, typed after "Vložení", is said to be unknown; no form
// opens.
TEST_F(UrednikOrientaceTest, AnUnknownCodeIsSaidSo)
{
    CUiSeznamyView* mzdy = mzdyAbsolona();
    ASSERT_NE(mzdy, nullptr);
    bool formular = false;
    // Nothing confirms a form here: the insert ends once the message is answered. A form
    // would open within the key press, so a short wait after it is enough to see none came.
    vlozitKodem(
        mzdy, QStringLiteral("1999"),
        [&](QWidget* w) {
            formular = formular || !qobject_cast<QMessageBox*>(w);
            return false;
        },
        300);
    EXPECT_FALSE(formular);
    EXPECT_EQ(m_ruce->zpravy, QStringList{QStringLiteral("Neznámý kód složky: (1999)")});
}

// The removal question of a monthly list answers with buttons named after the command:
// "Storno" keeps the item, "Zrušit" removes it.
TEST_F(UrednikOrientaceTest, TheRemovalQuestionHasTheButtonsZrusitAndStorno)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    auto* mzdy = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
    ASSERT_NE(mzdy, nullptr);
    ASSERT_EQ(radky(mzdy).filter(QStringLiteral("20 000")).size(), 1);
    for (const bool zrusit : {false, true}) {
        QStringList tlacitka;
        bool zodpovezeno = false;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || zodpovezeno)
                return false;
            zodpovezeno = true;
            for (QAbstractButton* b : box->buttons())
                tlacitka << b->text();
            if (!zrusit)
                snimek(box, QStringLiteral("orientace-smazat"));
            m_ruce->stisknout(box->button(zrusit ? QMessageBox::Ok : QMessageBox::Cancel));
            return true;
        };
        ASSERT_NE(kliknoutRadek(mzdy, QStringLiteral("Základní plat")), nullptr)
            << radky(mzdy).join(u'\n').toStdString();
        mzdy->setFocus();
        QTest::keyClick(mzdy, Qt::Key_Delete);
        vyckat([&] { return zodpovezeno && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_TRUE(zodpovezeno);
        tlacitka.sort();
        EXPECT_EQ(tlacitka, QStringList({QStringLiteral("&Storno"), QStringLiteral("&Zrušit")}));
        mzdy = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
        ASSERT_NE(mzdy, nullptr);
        EXPECT_EQ(radky(mzdy).filter(QStringLiteral("20 000")).size(), zrusit ? 0 : 1)
            << radky(mzdy).join(u'\n').toStdString();
    }
}

// Each "Složky" entry of the configuration menu, picked with the mouse, lists the code
// groups it names: the wages 1xxx, the compensations and benefits 2xxx, the tax and insurance
// 3xxx with 6xxx, the advances and deductions 4xxx and 5xxx.
TEST_F(UrednikOrientaceTest, EachComponentListEntryShowsTheGroupsItNames)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    const std::pair<QString, QList<int>> polozky[] = {
        {QStringLiteral("Složky mzdy"), {1}},
        {QStringLiteral("Složky náhrady a dávky"), {2}},
        {QStringLiteral("Složky daň a pojištění"), {3, 6}},
        {QStringLiteral("Složky zálohy a srážky"), {4, 5}}};
    for (const auto& [text, skupiny] : polozky) {
        SCOPED_TRACE(text.toStdString());
        // The entry that shows the list, not the switch of the same group under
        // "Nastavení složek".
        QAction* akce = nullptr;
        for (QAction* a : okno()->findChildren<QAction*>())
            if (a->text() == text && GetAppStav().FindRegistrace(a->data().toInt()))
                akce = a;
        ASSERT_NE(akce, nullptr);
        const int pohled = akce->data().toInt();
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), pohled));
        auto* seznam = dynamic_cast<CUiPopisSlView*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        QList<int> ukazane;
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            if (const qint64 data = seznam->GetRowData(i); CBoPopisSlSeznam::IsSkupina(data))
                ukazane << CBoPopisSlSeznam::Skupina(data);
        EXPECT_EQ(ukazane, skupiny);
        urednik::snimek(okno(), QStringLiteral("orientace-popis-slozek-%1").arg(pohled));
    }
}

// No entry of the main window's menus names another operating system or its programs; the
// report lists of the external designer and of the word processor are named by what they are.
TEST_F(UrednikOrientaceTest, NoMenuEntryNamesAnotherSystemOrItsPrograms)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    okno()->UpdateCommandStates();
    const QStringList cizi = {QStringLiteral("Windows"),   QStringLiteral("Microsoft"),
                              QStringLiteral("MS Access"), QStringLiteral("Crystal"),
                              QStringLiteral("MS Sans"),   QStringLiteral("Word")};
    QStringList polozky;
    QMenu* sestavy = nullptr;
    std::function<void(const QList<QAction*>&)> projit = [&](const QList<QAction*>& akce) {
        for (QAction* a : akce) {
            polozky << a->text();
            if (QMenu* podmenu = a->menu()) {
                // Menus built when they open show their entries once opened.
                Q_EMIT podmenu->aboutToShow();
                projit(podmenu->actions());
            }
        }
    };
    for (QAction* a : okno()->menuBar()->actions()) {
        if (a->text().remove(u'&') == QStringLiteral("Sestavy"))
            sestavy = a->menu();
    }
    projit(okno()->menuBar()->actions());
    ASSERT_GT(polozky.size(), 100);
    for (const QString& text : polozky)
        for (const QString& nazev : cizi)
            EXPECT_FALSE(text.contains(nazev)) << text.toStdString();
    EXPECT_TRUE(polozky.contains(QStringLiteral("Sestavy - Textový editor")))
        << polozky.join(u'|').toStdString();
    EXPECT_TRUE(polozky.contains(QStringLiteral("Sestavy - Návrhář sestav")));

    // The report menu as the clerk opens it from the menu bar.
    ASSERT_NE(sestavy, nullptr);
    QAction* sestavyAkce = sestavy->menuAction();
    QTest::mouseClick(okno()->menuBar(), Qt::LeftButton, {},
                      okno()->menuBar()->actionGeometry(sestavyAkce).center());
    urednik::vyckat([sestavy] { return sestavy->isVisible(); }, 2000);
    ASSERT_TRUE(sestavy->isVisible());
    snimek(sestavy, QStringLiteral("orientace-menu-sestavy"));
    sestavy->close();
}

// The report menu offers the same entries whatever page is shown, greying those that do not
// apply there; the employee's registrations for the social security administration are his data
// on the employee menu, not a report (the premium overview is under "Formuláře, hlášení").
TEST_F(UrednikOrientaceTest, TheReportMenuKeepsItsEntriesOnEveryPage)
{
    okno()->resize(1366, 768);
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    const auto polozkyMenu = [this](const QString& nazev) {
        QStringList polozky;
        for (QAction* a : okno()->menuBar()->actions()) {
            if (a->text().remove(u'&') != nazev)
                continue;
            Q_EMIT a->menu()->aboutToShow();
            for (QAction* p : a->menu()->actions())
                if (p->isVisible() && !p->isSeparator())
                    polozky << p->text().remove(u'&') + (p->isEnabled() ? QString() : "*");
        }
        return polozky;
    };
    okno()->UpdateCommandStates();
    QStringList naStrance = polozkyMenu(QStringLiteral("Sestavy"));
    for (QString& p : naStrance)
        p = p.remove(u'*').section(u':', 0, 0);
    EXPECT_FALSE(naStrance.contains(QStringLiteral("Přehledy pojistného ČSSZ")));
    EXPECT_TRUE(naStrance.contains(QStringLiteral("Export do souboru PDF")))
        << naStrance.join(u'|').toStdString();
    // Off the report screens their commands are there, greyed.
    EXPECT_TRUE(
        polozkyMenu(QStringLiteral("Sestavy")).contains(QStringLiteral("Export do souboru PDF*")));
    const QStringList pracovnik = polozkyMenu(QStringLiteral("Pracovník"));
    EXPECT_TRUE(pracovnik.contains(QStringLiteral("ČSSZ údaje")))
        << pracovnik.join(u'|').toStdString();
    EXPECT_TRUE(pracovnik.contains(QStringLiteral("OZP údaje")));

    for (const int pohled : {44145, 44146, 44149, 44140}) {
        SCOPED_TRACE(pohled);
        ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), pohled));
        okno()->UpdateCommandStates();
        // (The report screens name the open employee after "pro :".)
        QStringList jinde = polozkyMenu(QStringLiteral("Sestavy"));
        for (QString& p : jinde)
            p = p.remove(u'*').section(u':', 0, 0);
        EXPECT_EQ(jinde, naStrance);
    }
}

// The entry under the keyboard's selection in an opened menu puts its prompt in the status bar:
// the first line of the command's text, so the school page says "Nastavení pro školy" and the
// ISPV page "Nastavení ISPV"; the configuration pages of statistics, the quota of disabled
// persons, recalculation and repair of settings each name what they do, and the firm's
// identification says what it holds.
TEST_F(UrednikOrientaceTest, AMenuEntryShowsItsPromptInTheStatusBar)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno()));
    const struct
    {
        int prikaz;
        const char* vyzva;
    } pripady[] = {{44111, "Nastavení pro školy"},
                   {44186, "Nastavení ISP"},
                   {44109, "Nastavení ISPV"},
                   {44110, "Nastavení ISROPO"},
                   {44164, "Statistické výkazy"},
                   {44177, "Zaměstnávání občanů s OZP"},
                   {44470, "Přepočty"},
                   {44107, "Nastavení"},
                   {44154, "Název, adresa, bankovní spojení"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.prikaz);
        QAction* cil = okno()->FindAction(p.prikaz);
        ASSERT_NE(cil, nullptr);
        // The menu that holds the entry and, up its chain, the one on the menu bar.
        QList<QMenu*> cesta;
        for (QObject* o : cil->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                cesta.prepend(m);
        ASSERT_EQ(cesta.size(), 1);
        while (auto* nad =
                   qobject_cast<QMenu*>(cesta.first()->menuAction()->associatedObjects().value(0)))
            cesta.prepend(nad);
        QTest::mouseClick(okno()->menuBar(), Qt::LeftButton, {},
                          okno()->menuBar()->actionGeometry(cesta.first()->menuAction()).center());
        vyckat([&] { return cesta.first()->isVisible(); }, 2000);
        ASSERT_TRUE(cesta.first()->isVisible());
        for (qsizetype i = 0; i < cesta.size(); ++i) {
            QMenu* menu = cesta[i];
            QAction* hledana = i + 1 < cesta.size() ? cesta[i + 1]->menuAction() : cil;
            for (int k = 0; k < menu->actions().size() && menu->activeAction() != hledana; ++k)
                QTest::keyClick(menu, Qt::Key_Down);
            ASSERT_EQ(menu->activeAction(), hledana);
            if (i + 1 < cesta.size()) {
                QTest::keyClick(menu, Qt::Key_Right);
                vyckat([&] { return cesta[i + 1]->isVisible(); }, 2000);
            }
        }
        EXPECT_EQ(okno()->statusBar()->currentMessage(), QString::fromUtf8(p.vyzva));
        for (qsizetype i = cesta.size(); i-- > 0;)
            cesta[i]->close();
        vyckat([&] { return !cesta.first()->isVisible(); }, 2000);
    }
    // The events entry is offered to the head and carries its prompt as well.
    QAction* udalosti = okno()->FindAction(44194);
    ASSERT_NE(udalosti, nullptr);
    okno()->UpdateCommandStates();
    EXPECT_TRUE(udalosti->isEnabled());
    EXPECT_EQ(udalosti->statusTip(), QString::fromUtf8("Nastavení událostí"));
}

// The units and the users are added from the page's bar as well as with the Insert key: its
// "Vložení" button opens the form of a new unit, and for a user the choice of his function,
// each left unconfirmed.
TEST_F(UrednikOrientaceTest, UnitsAndUsersAreAddedFromThePagesBar)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    urednik::Ruce nabidky({true, false});
    for (const int seznam : {44170, 44171}) {
        SCOPED_TRACE(seznam);
        ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), seznam));
        okno()->UpdateCommandStates();
        auto* lista = okno()->findChild<QToolBar*>(QStringLiteral("pohled"));
        ASSERT_NE(lista, nullptr);
        QAction* vlozeni = okno()->FindAction(44023);
        ASSERT_NE(vlozeni, nullptr);
        ASSERT_TRUE(lista->actions().contains(vlozeni));
        QWidget* tlacitko = lista->widgetForAction(vlozeni);
        ASSERT_NE(tlacitko, nullptr);
        EXPECT_TRUE(tlacitko->isVisible());
        ASSERT_TRUE(tlacitko->isEnabled());
        QString nabidnuto;
        const auto zaznamenat = [&](QWidget* w) {
            if (!nabidnuto.isEmpty())
                return false;
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                for (QAction* a : menu->actions())
                    nabidnuto += a->text() + u'|';
                menu->close();
                return true;
            }
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || qobject_cast<QMessageBox*>(w))
                return false;
            nabidnuto = dialog->windowTitle();
            m_ruce->zamitnout(dialog);
            return true;
        };
        m_ruce->odpoved = zaznamenat;
        nabidky.odpoved = zaznamenat;
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        vyckat([&] {
            return !nabidnuto.isEmpty() && !QApplication::activeModalWidget() &&
                   !QApplication::activePopupWidget();
        });
        m_ruce->odpoved = nullptr;
        nabidky.odpoved = nullptr;
        if (seznam == 44171)
            EXPECT_TRUE(nabidnuto.contains(QStringLiteral("Personální")))
                << nabidnuto.toStdString();
        else
            EXPECT_FALSE(nabidnuto.isEmpty());
    }
}

// The past-period commands of the main window's menu give the status bar the first line of
// their string-table text, the archive-year entries too, whatever year their menu text names;
// so do the two employee imports.
TEST_F(UrednikOrientaceTest, ThePastPeriodCommandsHaveTheirPrompts)
{
    const struct
    {
        int prikaz;
        const char* vyzva;
    } pripady[] = {
        {44054, "Zpřístupní data uzavřeného roku"},
        {44063, "Zpřístupní data uzavřeného roku"},
        {44308, "Návrat do přítomnosti"},
        {44250, "Import dat ze souboru"},
        {44251, "Import dat z dávky"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.prikaz);
        QAction* akce = okno()->FindAction(p.prikaz);
        ASSERT_NE(akce, nullptr);
        EXPECT_EQ(akce->statusTip(), QString::fromUtf8(p.vyzva));
    }
}

// The two record-sheet screens of the reports menu give the status bar the first line of their
// string-table text.
TEST_F(UrednikOrientaceTest, TheRecordSheetScreensHaveTheirPrompts)
{
    for (const int pohled : {44187, 44489}) {
        SCOPED_TRACE(pohled);
        QAction* akce = okno()->FindAction(pohled);
        ASSERT_NE(akce, nullptr);
        EXPECT_EQ(akce->statusTip(), QString::fromUtf8("Zobrazí roční evidenční list"));
    }
}

// The configuration menu names each firm page as the clerk looks for it: the year's defaults
// are the annual parameters and the firm-wide ones the firm parameters, so the two are told
// apart, the form of a payment recipient is told from the form of a bank, and each list of the
// P 1-04 groups has its mnemonic; the page's window carries the same name.
TEST_F(UrednikOrientaceTest, TheConfigurationMenuNamesTheFirmPages)
{
    const struct
    {
        int prikaz;
        const char* text;
    } pripady[] = {{44154, "&Identifikace firmy"},     {44167, "&Nastavení firmy"},
                   {44466, "Parametry &roční"},        {44168, "Parametry &firmy"},
                   {44467, "Parametry &měsíční"},      {44164, "&Statistické údaje"},
                   {44177, "&Podíl občanů OZP"},       {44095, "Příjemci plateb - formulář"},
                   {44096, "Banky - formulář"},        {44506, "&P 1-04 mzdy"},
                   {44507, "&P 1-04 náhrady a dávky"}, {44508, "&P 1-04 daň a pojištění"},
                   {44509, "&P 1-04 zálohy a srážky"}, {44100, "Uživatelské návěští - formulář"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.prikaz);
        QAction* akce = okno()->FindAction(p.prikaz);
        ASSERT_NE(akce, nullptr);
        EXPECT_EQ(akce->text(), QString::fromUtf8(p.text));
    }
    ASSERT_TRUE(okno()->RunCommand(44466));
    QStringList tituly;
    for (const QMdiSubWindow* okenko : okno()->findChildren<QMdiSubWindow*>())
        tituly << okenko->windowTitle();
    EXPECT_TRUE(tituly.contains(QString::fromUtf8("Parametry roční")))
        << tituly.join(u'|').toStdString();
}

// A column of the wage list that the clerk widens by dragging its header's edge keeps its width
// when he comes back to the list and after the program has been closed and started again; the
// tax list beside it keeps its own widths.
TEST_F(UrednikOrientaceTest, AWidenedColumnKeepsItsWidthPerListAfterARestart)
{
    CUiSeznamyView* mzdy = mzdyAbsolona();
    ASSERT_NE(mzdy, nullptr);
    QHeaderView* hlavicka = mzdy->header();
    constexpr int kSloupec = 0;
    const int puvodni = hlavicka->sectionSize(kSloupec);
    const int danePuvodni = ukazat(CUiSeznamyView::kDane)->header()->sectionSize(kSloupec);
    mzdy = ukazat(CUiSeznamyView::kMzdy);
    hlavicka = mzdy->header();
    // The edge of the section, dragged 80 pixels to the right with the mouse.
    const int okraj = hlavicka->sectionViewportPosition(kSloupec) + puvodni - 1;
    const int y = hlavicka->height() / 2;
    QTest::mousePress(hlavicka->viewport(), Qt::LeftButton, {}, QPoint(okraj, y));
    for (int dx = 10; dx <= 80; dx += 10)
        QTest::mouseMove(hlavicka->viewport(), QPoint(okraj + dx, y));
    QTest::mouseRelease(hlavicka->viewport(), Qt::LeftButton, {}, QPoint(okraj + 80, y));
    const int sirsi = hlavicka->sectionSize(kSloupec);
    ASSERT_GT(sirsi, puvodni + 40) << puvodni;
    snimek(okno(), QStringLiteral("orientace-sloupec"));

    EXPECT_EQ(ukazat(CUiSeznamyView::kDane)->header()->sectionSize(kSloupec), danePuvodni);
    EXPECT_EQ(ukazat(CUiSeznamyView::kMzdy)->header()->sectionSize(kSloupec), sirsi);

    // Konec, then the program started again on the same profile.
    zvolit(57665);
    vyckat([this] { return !okno()->isVisible(); }, 3000);
    ASSERT_FALSE(okno()->isVisible());
    m_ruce.reset();
    m_instance.reset();
    ASSERT_NO_FATAL_FAILURE(spustit());
    m_ruce = std::make_unique<urednik::Ruce>();
    mzdy = mzdyAbsolona();
    ASSERT_NE(mzdy, nullptr);
    EXPECT_EQ(mzdy->header()->sectionSize(kSloupec), sirsi);
    EXPECT_EQ(ukazat(CUiSeznamyView::kDane)->header()->sectionSize(kSloupec), danePuvodni);
}

// The P 1-04 groups of the components, picked from the configuration menu: the bar's indicator
// drop-down selects "Zúčtovaná základní mzda" (bit 29), the sub-group row of the codes 1200 to
// 1299 is clicked and "Nastavit skupinu" of the group drop-down sets the bit in every listed
// component of that hundred and nowhere else, as stored; "Oprava" is greyed on that row.
TEST_F(UrednikOrientaceTest, TheP104GroupListSetsAnIndicatorForASubGroupFromItsBar)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    QHash<quint16, quint32> pred;
    QList<quint16> vSkupine;
    for (quint16 kod = 1000; kod < 2000; ++kod) {
        if (!katalog.ExistsSlozka(kod))
            continue;
        pred.insert(kod, katalog.GetInfStat104(kod));
        if (kod >= 1200 && kod <= 1299 && (katalog.GetInformace(kod) & 0x08))
            vSkupine << kod;
    }
    ASSERT_FALSE(vSkupine.isEmpty());
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), 44506));
    auto* seznam = dynamic_cast<CUiKon104SlView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);

    QAction* indikatory = okno()->FindAction(CUiKSkupinySlView::kCmdIndikatory);
    ASSERT_NE(indikatory, nullptr);
    ASSERT_NE(indikatory->menu(), nullptr);
    EXPECT_TRUE(indikatory->isVisible());
    QAction* zuctovana = nullptr;
    int nabizeno = 0;
    for (QAction* a : indikatory->menu()->actions()) {
        if (a->isSeparator())
            continue;
        ++nabizeno;
        if (a->data().toInt() == 57030)
            zuctovana = a;
    }
    EXPECT_EQ(nabizeno, 32);
    ASSERT_NE(zuctovana, nullptr);
    EXPECT_EQ(zuctovana->text(), QStringLiteral("Zúčtovaná základní mzda"));
    zuctovana->trigger();
    EXPECT_EQ(seznam->headerItem()->text(1), QStringLiteral("Název -> Zúčtovaná základní mzda"));

    const int radek = seznam->FindRowByData(81200);
    ASSERT_GE(radek, 0);
    QTreeWidgetItem* podskupina = seznam->topLevelItem(radek);
    seznam->scrollToItem(podskupina);
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                      seznam->visualItemRect(podskupina).center());
    ASSERT_EQ(seznam->GetSelectedRow(), radek);
    okno()->UpdateCommandStates();
    QAction* skupina = okno()->FindAction(CUiKSkupinySlView::kCmdSkupinaHromadne);
    ASSERT_NE(skupina, nullptr);
    ASSERT_NE(skupina->menu(), nullptr);
    Q_EMIT skupina->menu()->aboutToShow();
    QAction* nastavit = okno()->FindAction(CUiKSkupinySlView::kCmdNastavitSkupinu);
    ASSERT_NE(nastavit, nullptr);
    EXPECT_TRUE(skupina->menu()->actions().contains(nastavit));
    EXPECT_TRUE(nastavit->isEnabled());
    EXPECT_FALSE(okno()->FindAction(CUiKSkupinySlView::kCmdOprava)->isEnabled());
    nastavit->trigger();
    snimek(okno(), QStringLiteral("orientace-p104-skupina"));

    // As stored: the catalogue read again from the database.
    katalog.Load(*CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>(),
                 CBoCasovyStav::ProgramovyStav()->GetFirmaId(),
                 CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetJazyk());
    constexpr quint32 kBit29 = 0x20000000;
    for (auto it = pred.cbegin(); it != pred.cend(); ++it) {
        SCOPED_TRACE(it.key());
        const quint32 cekana = vSkupine.contains(it.key()) ? (it.value() | kBit29) : it.value();
        EXPECT_EQ(katalog.GetInfStat104(it.key()), cekana);
    }
}

} // namespace urednik_orientace
