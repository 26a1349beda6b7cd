// Every page of the employee, the month, the configuration and the code lists, as the clerk
// opens it from the menus on a common laptop screen of 1366 x 768: no field overlaps another
// or lies outside the window, no label or list header is cut short.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40DocKonfigSl.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKSkupinySlView.h"
#include "forms/CUiKSocpojFrm.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKZdravpojFrm.h"
#include "forms/CUiKonfMsgView.h"
#include "forms/CUiXKontrolaFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"
#include "ui/CZulpasListHost.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznKonfView.h"
#include "views/CUiSeznamyView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace vzhled_oken {

struct Stranka
{
    int pohled;
    // Shown with an employee open.
    bool sPracovnikem;
};

class VzhledOkenTest : public UrednikTest, public ::testing::WithParamInterface<Stranka>
{
protected:
    VzhledOkenTest() : UrednikTest({.hlidat = false}) {}
};

TEST_P(VzhledOkenTest, NothingOverlapsOrIsCutAt1366x768)
{
    const Stranka s = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    if (s.sPracovnikem) {
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon"), false));
    }
    okno()->UpdateCommandStates();
    QAction* akce = okno()->FindAction(s.pohled);
    ASSERT_NE(akce, nullptr);
    ASSERT_TRUE(akce->isEnabled()) << akce->text().toStdString();
    akce->trigger();
    vyckat([&] { return GetAppStav().GetActiveView() == s.pohled; });
    ASSERT_EQ(GetAppStav().GetActiveView(), s.pohled);
    QCoreApplication::processEvents();
    QWidget* stranka = okno()->centralWidget();
    ASSERT_NE(stranka, nullptr);
    urednik::snimek(okno(), QStringLiteral("vzhled-%1").arg(s.pohled));
    const QStringList chyby = prekryv::chybySKartami(stranka);
    EXPECT_TRUE(chyby.isEmpty()) << akce->text().toStdString() << "\n"
                                 << chyby.join(u'\n').toStdString();
}

// The employee's pages (those of the new-employee sequence among them) and the month's lists.
INSTANTIATE_TEST_SUITE_P(
    Pracovnik, VzhledOkenTest,
    ::testing::Values(Stranka{44082, true}, Stranka{44138, true}, Stranka{44087, true},
                      Stranka{44143, true}, Stranka{44086, true}, Stranka{44142, true},
                      Stranka{44144, true}, Stranka{44139, true}, Stranka{44485, true},
                      Stranka{44136, true}, Stranka{44484, true}, Stranka{44088, true},
                      Stranka{44089, true}, Stranka{44471, true}, Stranka{44132, false},
                      Stranka{44140, true}, Stranka{44141, true}, Stranka{44133, true},
                      Stranka{44134, true}, Stranka{44510, true}, Stranka{44085, true}),
    [](const ::testing::TestParamInfo<Stranka>& info) {
        return std::to_string(info.param.pohled);
    });

// The firm's pages (those of the new-firm sequence among them), the configuration and the
// code lists.
INSTANTIATE_TEST_SUITE_P(
    Konfigurace, VzhledOkenTest,
    ::testing::Values(Stranka{44154, false}, Stranka{44167, false}, Stranka{44466, false},
                      Stranka{44168, false}, Stranka{44164, false}, Stranka{44177, false},
                      Stranka{44470, false}, Stranka{44107, false}, Stranka{44155, false},
                      Stranka{44163, false}, Stranka{44172, false}, Stranka{44093, false},
                      Stranka{44094, false}, Stranka{44100, false}, Stranka{44098, false},
                      Stranka{44097, false}, Stranka{44099, false}, Stranka{44113, false},
                      Stranka{44114, false}, Stranka{44467, false}, Stranka{44130, false},
                      Stranka{44160, false}, Stranka{44161, false}, Stranka{44162, false},
                      Stranka{44165, false}),
    [](const ::testing::TestParamInfo<Stranka>& info) {
        return std::to_string(info.param.pohled);
    });

INSTANTIATE_TEST_SUITE_P(
    Ciselniky, VzhledOkenTest,
    ::testing::Values(Stranka{44115, false}, Stranka{44153, false}, Stranka{44156, false},
                      Stranka{44157, false}, Stranka{44158, false}, Stranka{44159, false},
                      Stranka{44166, false}, Stranka{44169, false}, Stranka{44170, false},
                      Stranka{44171, false}, Stranka{44173, false}, Stranka{44176, false},
                      Stranka{44184, false}, Stranka{44112, false}, Stranka{44123, false},
                      Stranka{44174, false}, Stranka{44175, false}, Stranka{44129, false},
                      Stranka{44102, false}),
    [](const ::testing::TestParamInfo<Stranka>& info) {
        return std::to_string(info.param.pohled);
    });

// The item forms of the month's lists, opened by the code typed after "Vložení" as the clerk
// opens them, with the window at 1366 x 768: nothing overlaps or is cut short in them either.
struct Formular
{
    int seznam;
    const char* kod;
};

class VzhledFormulareTest : public UrednikTest, public ::testing::WithParamInterface<Formular>
{
};

class VzhledOkenVolneTest : public UrednikTest
{
};

TEST_P(VzhledFormulareTest, NothingOverlapsOrIsCutInTheItemForm)
{
    const Formular f = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* seznam = ukazat(f.seznam);
    ASSERT_NE(seznam, nullptr);
    const QString kod = QString::fromLatin1(f.kod);
    QStringList chyby;
    QString titulek;
    const bool otevren = vlozitKodem(seznam, kod, [&](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || qobject_cast<QMessageBox*>(w) || !titulek.isEmpty())
            return false;
        titulek = dialog->windowTitle();
        urednik::snimek(dialog, QStringLiteral("vzhled-formular-%1").arg(kod));
        // The page shown first: a sheet checks a page before it lets another one show.
        chyby = prekryv::chyby(dialog) + prekryv::chybyObrazovky(dialog);
        m_ruce->zamitnout(dialog);
        return true;
    });
    ASSERT_TRUE(otevren) << kod.toStdString() << " " << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << titulek.toStdString() << "\n"
                                 << chyby.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Mesic, VzhledFormulareTest,
                         ::testing::Values(Formular{CUiSeznamyView::kMzdy, "1000"},
                                           Formular{CUiSeznamyView::kNahrady, "2010"},
                                           Formular{CUiSeznamyView::kNahrady, "2300"},
                                           Formular{CUiSeznamyView::kNahrady, "2400"},
                                           Formular{CUiSeznamyView::kDane, "3010"},
                                           Formular{CUiSeznamyView::kSrazky, "4000"},
                                           Formular{CUiSeznamyView::kSrazky, "5002"},
                                           Formular{CUiSeznamyView::kSrazky, "5010"}),
                         [](const ::testing::TestParamInfo<Formular>& info) {
                             return std::string(info.param.kod);
                         });

// The forms of the rows that the month's lists hold from the start, opened by Enter on the row
// picked with the mouse, as the clerk opens them, and closed unconfirmed: the relation's average
// earnings, the health insurer's sheet, the relation's tax and insurance options, and the
// working regime and load of a relation whose working-time form gave it a forty-hour week.
struct Radek
{
    int seznam;
    const char* zacatek;
    // The relation stored with its working regime, so that its month holds the regime's item,
    // and its month computed with the monthly salary.
    bool sRezimem = false;
};

class VzhledRadkuTest : public UrednikTest, public ::testing::WithParamInterface<Radek>
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        if (GetParam().sRezimem)
            tydenCtyricetHodin(s);
    }
};

TEST_P(VzhledRadkuTest, NothingOverlapsOrIsCutInTheRowsForm)
{
    const Radek r = GetParam();
    if (r.sRezimem) {
        // The month computed with the salary typed in, as the clerk has it when he looks at
        // the time worked.
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
        okno()->resize(1366, 768);
    } else {
        okno()->resize(1366, 768);
        okno()->activateWindow();
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    }
    CUiSeznamyView* seznam = ukazat(r.seznam);
    ASSERT_NE(seznam, nullptr);
    const QString zacatek = QString::fromUtf8(r.zacatek);
    // The list laid out first: a click before lands on no row.
    vyckat([&] {
        return seznam->topLevelItemCount() > 0 &&
               !seznam->visualItemRect(seznam->topLevelItem(0)).isEmpty();
    });
    QTreeWidgetItem* radek = kliknoutRadek(seznam, zacatek);
    ASSERT_NE(radek, nullptr) << zacatek.toStdString() << "\n"
                              << urednik::radky(seznam).join(u'\n').toStdString();
    QStringList chyby;
    QString titulek;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || qobject_cast<QMessageBox*>(w) || !titulek.isEmpty())
            return false;
        titulek = dialog->windowTitle();
        urednik::snimek(dialog, QStringLiteral("vzhled-radek-%1-%2").arg(r.seznam).arg(zacatek));
        chyby = prekryv::chybySKartami(dialog) + prekryv::chybyObrazovky(dialog);
        m_ruce->zamitnout(dialog);
        return true;
    };
    vyckat([&] { return seznam->currentItem() == radek; });
    ASSERT_EQ(seznam->currentItem(), radek);
    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Return);
    vyckat([&] { return !titulek.isEmpty() && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_FALSE(titulek.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << titulek.toStdString() << "\n"
                                 << chyby.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Mesic, VzhledRadkuTest,
                         ::testing::Values(Radek{CUiSeznamyView::kNahrady, "Průměrný výdělek"},
                                           Radek{CUiSeznamyView::kDane, "Zdravotní pojišťovna"},
                                           Radek{CUiSeznamyView::kDane, "(1) Pracovní poměr"},
                                           Radek{CUiSeznamyView::kNahrady,
                                                 "Pracovní režim a úvazek", true}),
                         [](const ::testing::TestParamInfo<Radek>& info) {
                             return std::to_string(info.param.seznam) + "_" +
                                    std::to_string(info.index);
                         });

// The sickness form as the clerk fills it on the laptop screen: the dates typed show the rows
// of the employer's compensation, and the form neither grows nor moves its buttons: OK and
// Storno stay on the screen, under the cursor where they were. Nor does a row the dates open
// push the fields below it: each field and caption seen before stands where it stood, and a
// click where the clerk saw the document number's field puts him in that field.
TEST_F(VzhledOkenVolneTest, TheSicknessFormKeepsItsButtonsInPlaceAsTheDatesAreTyped)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* seznam = ukazat(CUiSeznamyView::kNahrady);
    ASSERT_NE(seznam, nullptr);
    const auto naObrazovce = [](const QWidget* w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    QStringList chyby;
    QSize pred;
    QSize po;
    QRect okPred;
    QRect okPo;
    QRect stornoPred;
    QRect stornoPo;
    bool hodinyPred = true;
    bool hodinyPo = false;
    // Each field and caption visible, by where it lies on the screen.
    const auto pole = [&](const QDialog* dialog) {
        QMap<const QWidget*, QRect> vysledek;
        for (const QWidget* w : dialog->findChildren<QWidget*>())
            if (w->isVisible() &&
                (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QCheckBox*>(w) ||
                 qobject_cast<const QComboBox*>(w) || qobject_cast<const QLabel*>(w)))
                vysledek.insert(w, naObrazovce(w));
        return vysledek;
    };
    QMap<const QWidget*, QRect> polePred;
    QStringList posunute;
    qsizetype polePo = 0;
    bool vDokladu = false;
    const bool otevren = vlozitKodem(seznam, QStringLiteral("2300"), [&](QWidget* w) {
        auto* dialog = dynamic_cast<CUiKNeprNemoc09Dlg*>(w);
        if (!dialog)
            return false;
        QWidget* ok = urednik::tlacitko(dialog, CUiXKontrolaDlg::kIdOk);
        QWidget* storno = urednik::tlacitko(dialog, CUiXKontrolaDlg::kIdCancel);
        QWidget* hodiny = GetDlgItem(dialog, CUiKNeprNemoc09Dlg::kIdHodiny1);
        QWidget* doklad = GetDlgItem(dialog, CUiKNeprNemoc09Dlg::kIdDoklad);
        if (!ok || !storno || !hodiny || !doklad)
            return false;
        pred = dialog->size();
        polePred = pole(dialog);
        const QPoint kDokladu = naObrazovce(doklad).center();
        okPred = naObrazovce(ok);
        stornoPred = naObrazovce(storno);
        hodinyPred = hodiny->isVisible() && hodiny->isEnabled();
        chyby = prekryv::chybyObrazovky(dialog);
        urednik::psat(dialog, CUiKNeprNemoc09Dlg::kIdOd, QStringLiteral("8.1.2010"));
        urednik::psat(dialog, CUiKNeprNemoc09Dlg::kIdDo, QStringLiteral("19.1.2010"));
        QCoreApplication::processEvents();
        po = dialog->size();
        okPo = naObrazovce(ok);
        stornoPo = naObrazovce(storno);
        hodinyPo = hodiny->isVisible() && hodiny->isEnabled();
        const QMap<const QWidget*, QRect> poDatech = pole(dialog);
        polePo = poDatech.size();
        for (auto it = polePred.cbegin(); it != polePred.cend(); ++it) {
            if (poDatech.contains(it.key()) &&
                poDatech.value(it.key()).topLeft() == it.value().topLeft())
                continue;
            const auto* popisek = qobject_cast<const QLabel*>(it.key());
            posunute << QStringLiteral("%1 \"%2\" at %3,%4")
                            .arg(QString::fromLatin1(it.key()->metaObject()->className()),
                                 popisek ? popisek->text() : QString())
                            .arg(it.value().x())
                            .arg(it.value().y());
        }
        // The click goes to whatever lies under the mouse now.
        if (QWidget* podMysi = QApplication::widgetAt(kDokladu))
            QTest::mouseClick(podMysi, Qt::LeftButton, {}, podMysi->mapFromGlobal(kDokladu));
        vDokladu = QApplication::focusWidget() == doklad;
        urednik::snimek(dialog, QStringLiteral("vzhled-nemoc-data"));
        for (const QString& chyba : prekryv::chybyObrazovky(dialog) + prekryv::chyby(dialog))
            if (!chyby.contains(chyba))
                chyby << chyba;
        m_ruce->zamitnout(dialog);
        return true;
    });
    ASSERT_TRUE(otevren) << m_ruce->zpravy.join(u'|').toStdString();
    // The dates are what opens the compensation's hours to the clerk.
    EXPECT_FALSE(hodinyPred);
    EXPECT_TRUE(hodinyPo);
    EXPECT_EQ(po, pred);
    EXPECT_EQ(okPo, okPred);
    EXPECT_EQ(stornoPo, stornoPred);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    // Friday 8 and Tuesday 19 January are working days: both day times open with the hours.
    EXPECT_GT(polePo, polePred.size());
    EXPECT_TRUE(posunute.isEmpty()) << posunute.join(u'\n').toStdString();
    EXPECT_TRUE(vDokladu);
}

// The code lists' own forms, for a new record (or the first one where a list makes none), at
// 1366 x 768: the modal dialogs of units, divisions, accounts, cost objects, users and
// liabilities, and the form views of banks, payment recipients of each kind and the media of
// each kind.
struct Zaznam
{
    int seznam;
    // 44023: Insert in the list; 44024: Enter on the first row; else the list's "new"
    // command of that id, picked in the menu of new records that Insert shows (`nabidka`).
    int prikaz;
    bool nabidka = false;
};

constexpr int kVlozit = 44023;
constexpr int kOprava = 44024;

class VzhledCiselnikuTest : public UrednikTest, public ::testing::WithParamInterface<Zaznam>
{
protected:
    VzhledCiselnikuTest() : UrednikTest({.popupy = true}) {}
};

TEST_P(VzhledCiselnikuTest, NothingOverlapsOrIsCutInTheRecordsForm)
{
    const Zaznam z = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), z.seznam));
    auto* seznam = dynamic_cast<CUiSeznKonfView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    const QString nazev = QStringLiteral("vzhled-ciselnik-%1-%2").arg(z.seznam).arg(z.prikaz);
    QStringList chyby;
    bool dialog = false;
    m_ruce->odpoved = [&](QWidget* w) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* a : menu->actions())
                if (a->data().toInt() == z.prikaz)
                    m_ruce->vybratVMenu(menu, a->text());
            return true;
        }
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || qobject_cast<QMessageBox*>(w) || dialog)
            return false;
        dialog = true;
        urednik::snimek(d, nazev);
        // The page shown first: a sheet checks a page before it lets another one show.
        chyby = prekryv::chyby(d) + prekryv::chybyHlavicek(d) + prekryv::chybyObrazovky(d);
        m_ruce->zamitnout(d);
        return true;
    };
    QApplication::setActiveWindow(okno());
    seznam->setFocus();
    if (z.prikaz == kOprava) {
        ASSERT_GT(seznam->topLevelItemCount(), 0);
        QTreeWidgetItem* prvni = seznam->topLevelItem(0);
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                          seznam->visualItemRect(prvni).center());
        QTest::keyClick(seznam, Qt::Key_Return);
    } else {
        QTest::keyClick(seznam, Qt::Key_Insert);
    }
    const auto formular = [this] {
        return dynamic_cast<CUiXKontrolaFrm*>(okno()->GetViewWidget()) != nullptr;
    };
    vyckat([&] { return (dialog || formular()) && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    if (!dialog) {
        ASSERT_TRUE(formular()) << GetAppStav().GetActiveView();
        QCoreApplication::processEvents();
        urednik::snimek(okno(), nazev);
        chyby = prekryv::chybySKartami(okno()->centralWidget());
    }
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ciselniky, VzhledCiselnikuTest,
    ::testing::Values(
        // Units and divisions: Insert opens their dialogs.
        Zaznam{CUiSeznKonfView::kViewUtvary, kVlozit},
        Zaznam{CUiSeznKonfView::kViewDivize, kVlozit},
        // Accounts (credit, debit), cost objects (source, centre, activity, job) and users,
        // each picked in the list's menu of new records; a stored user and liability.
        Zaznam{CUiSeznKonfView::kViewUcty, 44362, true},
        Zaznam{CUiSeznKonfView::kViewUcty, 44363, true},
        Zaznam{CUiSeznKonfView::kViewUcetniJednotky, 44364, true},
        Zaznam{CUiSeznKonfView::kViewUcetniJednotky, 44365, true},
        Zaznam{CUiSeznKonfView::kViewUcetniJednotky, 44366, true},
        Zaznam{CUiSeznKonfView::kViewUcetniJednotky, 44367, true},
        Zaznam{CUiSeznKonfView::kViewUzivatele, 44401, true},
        Zaznam{CUiSeznKonfView::kViewUzivatele, kOprava},
        Zaznam{CUiSeznKonfView::kViewZavazky, kOprava},
        // A bank, and a payment recipient of each kind picked in the list's menu.
        Zaznam{CUiSeznKonfView::kViewBanky, kVlozit},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44412, true},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44413, true},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44414, true},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44415, true},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44416, true},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44417, true},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44418, true},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44419, true},
        Zaznam{CUiSeznKonfView::kViewPrijemci, 44420, true},
        // The media of each kind, picked in the list's menu of new media.
        Zaznam{CUiSeznKonfView::kViewPlatebni, 44428, true},
        Zaznam{CUiSeznKonfView::kViewPlatebni, 44429, true},
        Zaznam{CUiSeznKonfView::kViewPlatebni, 44430, true},
        Zaznam{CUiSeznKonfView::kViewPlatebni, 44431, true},
        Zaznam{CUiSeznKonfView::kViewPlatebni, 44432, true},
        Zaznam{CUiSeznKonfView::kViewPlatebni, 44433, true},
        Zaznam{CUiSeznKonfView::kViewPlatebni, 44434, true},
        Zaznam{CUiSeznKonfView::kViewSberna, 44435, true},
        Zaznam{CUiSeznKonfView::kViewSberna, 44436, true},
        Zaznam{CUiSeznKonfView::kViewSberna, 44437, true},
        Zaznam{CUiSeznKonfView::kViewSberna, 44438, true},
        Zaznam{CUiSeznKonfView::kViewUcetniMedia, 44424, true},
        Zaznam{CUiSeznKonfView::kViewUcetniMedia, 44425, true},
        Zaznam{CUiSeznKonfView::kViewUcetniMedia, 44426, true},
        Zaznam{CUiSeznKonfView::kViewUcetniMedia, 44427, true}),
    [](const ::testing::TestParamInfo<Zaznam>& info) {
        return std::to_string(info.param.seznam) + "_" + std::to_string(info.param.prikaz);
    });

// The dialogs that the pages of the new-employee sequence open from their buttons: a new
// health insurer, a new social security office and the last year's holiday, each opened with a
// click as the clerk opens it and closed unsaved. (The declaration's child dialog is checked
// with every number of children in its own test.)
struct DialogStranky
{
    int pohled;
    int tlacitko;
};

class VzhledDialoguTest : public UrednikTest, public ::testing::WithParamInterface<DialogStranky>
{
};

TEST_P(VzhledDialoguTest, NothingOverlapsOrIsCutInThePagesDialog)
{
    const DialogStranky d = GetParam();
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), d.pohled));
    QWidget* stranka = okno()->GetViewWidget();
    ASSERT_NE(stranka, nullptr);
    auto* tlacitko = urednik::tlacitko(stranka, d.tlacitko);
    ASSERT_NE(tlacitko, nullptr);
    ASSERT_TRUE(tlacitko->isVisible() && tlacitko->isEnabled());
    const QString nazev = QStringLiteral("vzhled-dialog-%1-%2").arg(d.pohled).arg(d.tlacitko);
    QStringList chyby;
    bool dialog = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* okenko = qobject_cast<QDialog*>(w);
        if (!okenko || qobject_cast<QMessageBox*>(w) || dialog)
            return false;
        dialog = true;
        urednik::snimek(okenko, nazev);
        chyby = prekryv::chyby(okenko) + prekryv::chybyHlavicek(okenko) +
                prekryv::chybyObrazovky(okenko);
        m_ruce->zamitnout(okenko);
        return true;
    };
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    vyckat([&] { return dialog && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(dialog) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pracovnik, VzhledDialoguTest,
                         ::testing::Values(DialogStranky{44143, CUiKZdravpojFrm::kIdNovy},
                                           DialogStranky{44086, CUiKSocpojFrm::kIdNovy},
                                           DialogStranky{44484, CUiKXPDovolFrm::kIdLonskaTlacitko}),
                         [](const ::testing::TestParamInfo<DialogStranky>& info) {
                             return std::to_string(info.param.pohled);
                         });

// Lists each filling a window of 1366 x 768 as the main window's page would: the statistics
// groups of the components (44103 to 44106) and the events (44194) with its own dialog for a
// new event.
class SedyHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return pohled; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int) override {}

    int pohled = 0;
};

class VzhledSedychSeznamuTest : public UrednikTest
{
protected:
    // The list in a window of the screen's size: the faults the check finds.
    static QStringList zkontrolovat(CZulpasList& seznam, const QString& nazev)
    {
        QWidget okno;
        auto* vrstva = new QVBoxLayout(&okno);
        vrstva->setContentsMargins(0, 0, 0, 0);
        vrstva->addWidget(&seznam);
        okno.resize(1366, 768);
        okno.show();
        seznam.OnInitialUpdate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&okno));
        QCoreApplication::processEvents();
        urednik::snimek(&okno, nazev);
        const QStringList vysledek = prekryv::chybySKartami(&okno);
        vrstva->removeWidget(&seznam);
        seznam.setParent(nullptr);
        return vysledek;
    }
};

TEST_F(VzhledSedychSeznamuTest, TheStatisticsGroupsAndTheEventsShowEveryTitleWhole)
{
    CZulpas40DocKonfigSl vyber(*m_instance->GetDocument());
    SedyHost host;
    for (const int pohled : {44103, 44104, 44105, 44106}) {
        host.pohled = pohled;
        CUiKonfigSlView seznam(vyber, &host, kontext());
        const QStringList chyby =
            zkontrolovat(seznam, QStringLiteral("vzhled-sedy-%1").arg(pohled));
        EXPECT_TRUE(chyby.isEmpty()) << pohled << "\n" << chyby.join(u'\n').toStdString();
    }

    host.pohled = CUiKonfMsgView::kView;
    CUiKonfMsgView udalosti(&host, CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetId(),
                            kontext());
    const QStringList chyby = zkontrolovat(udalosti, QStringLiteral("vzhled-sedy-44194"));
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    // Its dialog of a new event, closed unsaved.
    QStringList chybyDialogu;
    bool dialog = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || qobject_cast<QMessageBox*>(w) || dialog)
            return false;
        dialog = true;
        urednik::snimek(d, QStringLiteral("vzhled-sedy-44194-udalost"));
        chybyDialogu = prekryv::chyby(d) + prekryv::chybyHlavicek(d) + prekryv::chybyObrazovky(d);
        m_ruce->zamitnout(d);
        return true;
    };
    udalosti.OnNovaZprava();
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(chybyDialogu.isEmpty()) << chybyDialogu.join(u'\n').toStdString();
}

} // namespace vzhled_oken
