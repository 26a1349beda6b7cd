/*
 * Drives the organisation picker with mouse and keyboard and checks the rows and columns it lists
 * for a kind, the data shown for the selected row and the result it closes with. Records come from
 * the fixture's organizace() or, with an address and an account, from ulozit(). The picker is
 * mostly shown without blocking, so the test can act on it directly. A form, message box or menu
 * opened over it has its own event loop, so the steps for it are put on a timer before the action
 * that opens it.
 */
#include "forms/CUiOrganVyberDlg.h"

#include "OrgdataFixture.h"
#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/OrgdataOvladace.h"
#include "support/KontextTestu.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The helpers find controls by id in whichever window they are given, so the same ones serve the
// picker and the organisation form.
class OrganVyberTest : public OrgdataTest
{
protected:
    // An organisation stored by the organisation controller, with its address and, when an
    // account is given, its bank connection.
    qint32 ulozit(quint8 druh, const QString& nazev, const QString& obec, const QString& ucet = {})
    {
        // Takes the controller through its order of calls: InitNew() for kind and name, then the
        // fields, then Validate() and Save(). The id is read after saving, and the tests compare
        // it with the one the picker returns.
        CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.InitNew(druh, nazev);
        wiz.GetOrganizace().misto = obec;
        wiz.GetAdresa().obec = obec;
        // House number 7 follows the municipality in the picker's address text, as in "Praha 7".
        wiz.GetAdresa().cisdom_hod = 7;
        wiz.GetAdresa().psc = QStringLiteral("60200");
        // Without an account the bank flag and the bank fields stay as InitNew() left them; the
        // tests use such a record as a firm without a bank connection.
        if (!ucet.isEmpty()) {
            wiz.m_bBankaPouzita = 1;
            wiz.GetAdresa().ucet = ucet;
            wiz.GetAdresa().ustav = QStringLiteral("0710");
        }
        EXPECT_EQ(wiz.Validate(1), 0) << nazev.toStdString();
        EXPECT_EQ(wiz.Save(1), 0);
        return wiz.GetOrganizace().org_id;
    }

    static CUiListCtrlEx* seznam(QWidget* dlg)
    {
        return qobject_cast<CUiListCtrlEx*>(GetDlgItem(dlg, CUiOrganVyberDlg::kIdSeznam));
    }
    static QString text(QWidget* dlg, int id)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        return pole ? pole->text() : QStringLiteral("<none>");
    }
    static QPushButton* tlacitko(QWidget* dlg, int id)
    {
        return qobject_cast<QPushButton*>(GetDlgItem(dlg, id));
    }
    static void klik(QWidget* dlg, int id)
    {
        QPushButton* button = tlacitko(dlg, id);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The mouse events go to the viewport because the rectangle of an item is given in viewport
    // coordinates. A double click is sent after a single one, so the row is already selected when
    // it arrives.
    static void radek(CUiListCtrlEx* list, int row, bool dvakrat = false)
    {
        const QPoint stred = list->visualItemRect(list->topLevelItem(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, stred);
        if (dvakrat)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, stred);
    }
    // Collects the texts in the order shown, so comparing them also checks the sorting.
    static QStringList radky(const QTreeWidget* list, int sloupec)
    {
        QStringList texty;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texty.append(list->topLevelItem(i)->text(sloupec));
        return texty;
    }
    static QStringList hlavicky(const QTreeWidget* list)
    {
        QStringList texty;
        for (int i = 0; i < list->columnCount(); ++i)
            texty.append(list->headerItem()->text(i));
        return texty;
    }
    // Uses show() instead of exec(), so the test keeps control. Waiting for the window also
    // processes events, and queued timers may already run here.
    static void otevrit(QDialog& dlg)
    {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    static void psat(QWidget* dlg, int id, const QString& text)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        ASSERT_NE(pole, nullptr) << id;
        // A form opened over another must be active before it takes the focus.
        if (!pole->window()->isActiveWindow()) {
            pole->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(pole->window()));
        }
        QTest::mouseClick(pole, Qt::LeftButton);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
        // Tab leaves the field, so its editing is finished before the next field or button is
        // used.
        QTest::keyClick(pole, Qt::Key_Tab);
    }
    static void snimek(QWidget* okno, const QString& nazev)
    {
        // The pictures go to a folder beside the test program; mkpath() also succeeds when the
        // folder already exists.
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
    // Runs `akce` on the organisation form as soon as it opens over the picker.
    static void naFormulari(std::function<void(CUiKOrgdataDlg*)> akce, int pokusu = 200)
    {
        // Looks for the form every 10 ms and queues itself again while another window, or none, is
        // the active modal one. With the default of 200 further attempts it gives up after about
        // two seconds and records a failure.
        QTimer::singleShot(10, [akce, pokusu] {
            auto* form = dynamic_cast<CUiKOrgdataDlg*>(QApplication::activeModalWidget());
            if (form != nullptr)
                akce(form);
            else if (pokusu > 0)
                naFormulari(akce, pokusu - 1);
            else
                ADD_FAILURE() << "the organisation form did not open";
        });
    }
};

TEST_F(OrganVyberTest, TheSelectedOfficeShowsItsDataAndIsHandedBackByVybrat)
{
    // State offices are listed by name and place.
    const qint32 brno =
        organizace(10, QStringLiteral("Úřad práce"), QStringLiteral("Brno"), QStringLiteral("UP"));
    const qint32 praha = ulozit(10, QStringLiteral("Celní úřad"), QStringLiteral("Praha"),
                                QStringLiteral("2000145399"));
    CUiOrganVyberDlg dlg(10, 0, CBoFormKontext(casovyStav));
    otevrit(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Výběr organizace");
    CUiListCtrlEx* list = seznam(&dlg);
    EXPECT_EQ(hlavicky(list), QStringList({"Správa", "Název", "Místo - Pobočka"}));
    // The first column shows the short name given to organizace(). The record from ulozit() has
    // none, so its cell is empty.
    EXPECT_EQ(radky(list, 0), QStringList({"", "UP"}));
    EXPECT_EQ(radky(list, 1), QStringList({"Celní úřad", "Úřad práce"}));
    // With no row selected there is nothing to choose or correct, so both buttons are disabled.
    EXPECT_FALSE(tlacitko(&dlg, CUiOrganVyberDlg::kIdVybrat)->isEnabled());
    EXPECT_FALSE(tlacitko(&dlg, CUiOrganVyberDlg::kIdOprava)->isEnabled());

    radek(list, 0);
    // The id follows the selection at once, before the choice is confirmed.
    EXPECT_EQ(dlg.GetOrganizace(), praha);
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdNazev), "Celní úřad");
    // Municipality and house number; postcode; account "/" bank code; symbols.
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdUlice), "Praha 7");
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdObec), "60200");
    EXPECT_TRUE(text(&dlg, CUiOrganVyberDlg::kIdUcet).startsWith("2000145399/0710"));
    EXPECT_TRUE(text(&dlg, CUiOrganVyberDlg::kIdSymboly).startsWith("VS:"));
    EXPECT_TRUE(tlacitko(&dlg, CUiOrganVyberDlg::kIdVybrat)->isEnabled());

    // The other office has neither address nor account: its texts are empty.
    radek(list, 1);
    EXPECT_EQ(dlg.GetOrganizace(), brno);
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdNazev), "Úřad práce");
    // The texts of the first office must be cleared here, not left standing from the previous
    // selection.
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdUlice), "");
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdUcet), "");
    snimek(&dlg, "zulpas-vyber-organizace.png");
    klik(&dlg, CUiOrganVyberDlg::kIdVybrat);
    EXPECT_EQ(dlg.result(), CUiOrganVyberDlg::kVybrano);
    // The chosen id can still be read after the picker has closed.
    EXPECT_EQ(dlg.GetOrganizace(), brno);

    // A double click chooses too; "Storno" returns 2.
    CUiOrganVyberDlg dvojklik(10, 0, CBoFormKontext(casovyStav));
    otevrit(dvojklik);
    radek(seznam(&dvojklik), 0, true);
    EXPECT_EQ(dvojklik.result(), CUiOrganVyberDlg::kVybrano);
    EXPECT_EQ(dvojklik.GetOrganizace(), praha);
    CUiOrganVyberDlg storno(10, 0, CBoFormKontext(casovyStav));
    otevrit(storno);
    klik(&storno, CUiOrganVyberDlg::kStorno);
    EXPECT_EQ(storno.result(), CUiOrganVyberDlg::kStorno);
}

// Kind 0 lists all kinds together, without the "Správa" column that kind 10 has.
TEST_F(OrganVyberTest, EveryKindIsListedByKindNameAndPlaceWithTheIconOfItsOwnKind)
{
    organizace(9, QStringLiteral("Novák Jan"), QStringLiteral("Alfa"));
    organizace(6, QStringLiteral("Kooperativa"), QStringLiteral("Brno"));
    organizace(6, QStringLiteral("Allianz"), QStringLiteral("Praha"));
    // The image index of a resource is the resource id itself here, to see which icon a row got.
    CUiOrganVyberDlg dlg(0, 0, CBoFormKontext(casovyStav), nullptr,
                         [](int zdroj) { return zdroj; });
    otevrit(dlg);
    QTreeWidget* list = seznam(&dlg);
    EXPECT_EQ(hlavicky(list), QStringList({"Název", "Místo - Pobočka"}));
    // The fixture's own firm (kind 1) first, then the insurers by name, then the person.
    EXPECT_EQ(radky(list, 0), QStringList({"Firma s.r.o.", "Allianz", "Kooperativa", "Novák Jan"}));
    EXPECT_EQ(radky(list, 1), QStringList({"Brno", "Praha", "Brno", "Alfa"}));
    QList<int> ikony;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        ikony.append(list->topLevelItem(i)->data(0, kListImageRole).toInt());
    // Both insurers share 388, while the firm has 391 and the person 385: the icon depends on the
    // kind of the row, not on the kind 0 the picker was opened with.
    EXPECT_EQ(ikony, QList<int>({391, 388, 388, 385}));

    // "Nový..." offers the five kinds of recipients under a disabled title.
    QStringList nabidka;
    // The menu is a popup, not a modal window, so it is found through activePopupWidget().
    // Disabled entries are noted with a leading "-".
    QTimer::singleShot(0, [&nabidka] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* akce : menu->actions())
            nabidka.append((akce->isEnabled() ? "" : "-") + akce->text());
        // Closing the menu without a choice lets the click below return; no form opens and the
        // picker stays.
        menu->close();
    });
    klik(&dlg, CUiOrganVyberDlg::kIdNovy);
    EXPECT_EQ(nabidka, QStringList({"-Příjemci", "Pojisťovny", "Penzijní fondy", "Firmy", "Osoby",
                                    "Životní pojišťovny"}));
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(OrganVyberTest, KindsHaveTheirOwnColumnsAndThePersonPickerItsOwnTexts)
{
    organizace(10, QStringLiteral("Úřad práce"), QStringLiteral("Brno"), QStringLiteral("UP"));
    CUiOrganVyberDlg urad(10, 0, CBoFormKontext(casovyStav));
    otevrit(urad);
    EXPECT_EQ(hlavicky(seznam(&urad)), QStringList({"Správa", "Název", "Místo - Pobočka"}));
    EXPECT_EQ(radky(seznam(&urad), 0), QStringList({"UP"}));
    EXPECT_EQ(radky(seznam(&urad), 1), QStringList({"Úřad práce"}));

    organizace(9, QStringLiteral("Novák Jan"), QStringLiteral("Alfa"));
    CUiOrganVyberDlg osoba(9, 0, CBoFormKontext(casovyStav));
    otevrit(osoba);
    EXPECT_EQ(osoba.windowTitle(), "Výběr osoby");
    EXPECT_EQ(hlavicky(seznam(&osoba)), QStringList({"Příjemní, jméno", "Firma"}));

    // A right click with no row selected: the title, "Opravit" and "Vybrat" greyed.
    QStringList polozky;
    // Separators are left out, so that only the entries with a text are compared.
    QTimer::singleShot(0, [&polozky] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* akce : menu->actions())
            if (!akce->isSeparator())
                polozky.append((akce->isEnabled() ? "" : "-") + akce->text());
        menu->close();
    });
    QWidget* plocha = seznam(&osoba)->viewport();
    // Five pixels above the lower edge lies below the only row, so the click hits empty space and
    // selects nothing.
    const QPoint dole(5, plocha->height() - 5);
    // The event is built by hand with its local and global position and sent to the viewport
    // directly; the menu entries are collected before the comparison below.
    QContextMenuEvent pravy(QContextMenuEvent::Mouse, dole, plocha->mapToGlobal(dole));
    QApplication::sendEvent(plocha, &pravy);
    EXPECT_EQ(polozky, QStringList({"-Osoba", "-Opravit", "-Vybrat", "Nová osoba"}));
}

TEST_F(OrganVyberTest, AnEmptyKindOpensTheNewFormAtOnceAndItsCancelClosesThePicker)
{
    CUiOrganVyberDlg dlg(11, 0, CBoFormKontext(casovyStav));
    // Must be queued before exec(), which returns only when the picker has closed.
    naFormulari([](CUiKOrgdataDlg* form) { klik(form, CUiXKontrolaDlg::kIdCancel); });
    EXPECT_EQ(dlg.exec(), CUiOrganVyberDlg::kStorno);
    // An id of 0 means that nothing was chosen, and the cancelled form has left no record of kind
    // 11 behind.
    EXPECT_EQ(dlg.GetOrganizace(), 0);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 11")), 0);
}

TEST_F(OrganVyberTest, ANewRecordConfirmedInTheFormIsListedSelectedAndChosen)
{
    CUiOrganVyberDlg dlg(11, 0, CBoFormKontext(casovyStav));
    // Kind 11 has no record yet, so the picker opens the form by itself; the steps must be waiting
    // before the picker is shown.
    naFormulari([](CUiKOrgdataDlg* form) {
        psat(form, orgdata::kIdNazev, QStringLiteral("Alfa Life"));
        // The place also becomes the municipality of the empty address.
        psat(form, orgdata::kIdMisto, QStringLiteral("Brno"));
        psat(form, orgdata::kIdCisloDomu, QStringLiteral("3"));
        psat(form, orgdata::kIdUcet, QStringLiteral("2000145399"));
        psat(form, orgdata::kIdUstav, QStringLiteral("0710"));
        klik(form, CUiXKontrolaDlg::kIdOk);
        // A form that refuses the data stays open. It is closed by force after the failure is
        // noted, as its modal loop would otherwise keep the test from going on.
        if (form->isVisible()) {
            ADD_FAILURE() << "the organisation form refused the record";
            form->reject();
        }
    });
    otevrit(dlg);
    // Polls for the row, because the form may still be open when otevrit() returns.
    QTRY_COMPARE(seznam(&dlg)->topLevelItemCount(), 1);
    const qint32 org = dlg.GetOrganizace();
    ASSERT_NE(org, 0);
    // Reads kind and name back from the database, so the record is known to be stored and not just
    // listed.
    EXPECT_EQ(sloupec("ORGANIZACE", "druh || '|' || nazev", org), "11|Alfa Life");
    // The new record is selected without a click, which also fills the texts and enables the
    // choice.
    EXPECT_TRUE(seznam(&dlg)->topLevelItem(0)->isSelected());
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdNazev), "Alfa Life");
    EXPECT_TRUE(tlacitko(&dlg, CUiOrganVyberDlg::kIdVybrat)->isEnabled());
    klik(&dlg, CUiOrganVyberDlg::kIdVybrat);
    EXPECT_EQ(dlg.result(), CUiOrganVyberDlg::kVybrano);
    EXPECT_EQ(dlg.GetOrganizace(), org);
}

TEST_F(OrganVyberTest, AFirmWithoutBankConnectionIsRefusedOnlyWhereOneIsRequired)
{
    const qint32 bez = ulozit(8, QStringLiteral("Alfa s.r.o."), QStringLiteral("Brno"));
    ulozit(8, QStringLiteral("Beta s.r.o."), QStringLiteral("Brno"), QStringLiteral("2000145399"));
    // The second argument decides whether a bank connection is required: 1 here, 0 for the picker
    // at the end of the test.
    CUiOrganVyberDlg povinna(8, 1, CBoFormKontext(casovyStav));
    otevrit(povinna);
    EXPECT_EQ(hlavicky(seznam(&povinna)), QStringList({"Název", "Místo", "IČ"}));
    // Alfa sorts before Beta, so row 0 is the firm without an account; the ASSERT makes sure of it
    // before the refusal is tested.
    radek(seznam(&povinna), 0);
    ASSERT_EQ(povinna.GetOrganizace(), bez);
    QString zprava;
    // The message box blocks the click on "Vybrat", so its text is read and the box closed from
    // the timer.
    QTimer::singleShot(0, [&zprava] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        zprava = box->text();
        box->close();
    });
    klik(&povinna, CUiOrganVyberDlg::kIdVybrat);
    EXPECT_EQ(zprava, "Bankovní spojení (účet) firmy/osoby neexistuje!");
    EXPECT_TRUE(povinna.isVisible());
    // Result 0 is neither kVybrano nor kStorno: the refusal leaves the picker open for another
    // choice.
    EXPECT_EQ(povinna.result(), 0);
    // The firm with an account passes.
    radek(seznam(&povinna), 1);
    klik(&povinna, CUiOrganVyberDlg::kIdVybrat);
    EXPECT_EQ(povinna.result(), CUiOrganVyberDlg::kVybrano);

    CUiOrganVyberDlg volna(8, 0, CBoFormKontext(casovyStav));
    otevrit(volna);
    // The same firm as the one refused above is accepted when no bank connection is required.
    radek(seznam(&volna), 0);
    klik(&volna, CUiOrganVyberDlg::kIdVybrat);
    EXPECT_EQ(volna.result(), CUiOrganVyberDlg::kVybrano);
    EXPECT_EQ(volna.GetOrganizace(), bez);
}

TEST_F(OrganVyberTest, ACorrectedRecordStaysSelectedWithItsNewData)
{
    const QString ucet = QStringLiteral("2000145399");
    ulozit(6, QStringLiteral("Allianz"), QStringLiteral("Praha"), ucet);
    const qint32 koop = ulozit(6, QStringLiteral("Kooperativa"), QStringLiteral("Brno"), ucet);
    CUiOrganVyberDlg dlg(6, 0, CBoFormKontext(casovyStav));
    otevrit(dlg);
    radek(seznam(&dlg), 1);
    ASSERT_EQ(dlg.GetOrganizace(), koop);
    // The new name starts with Z and still sorts after Allianz, so the corrected record is
    // expected in row 1 again.
    naFormulari([](CUiKOrgdataDlg* form) {
        psat(form, orgdata::kIdNazev, QStringLiteral("Zkooperativa"));
        psat(form, orgdata::kIdObec, QStringLiteral("Jihlava"));
        klik(form, CUiXKontrolaDlg::kIdOk);
    });
    klik(&dlg, CUiOrganVyberDlg::kIdOprava);
    // The correction is followed from the database through the list row to the texts of the
    // picker, while the id stays the same.
    EXPECT_EQ(sloupec("ORGANIZACE", "nazev", koop), "Zkooperativa");
    EXPECT_EQ(radky(seznam(&dlg), 0), QStringList({"Allianz", "Zkooperativa"}));
    EXPECT_TRUE(seznam(&dlg)->topLevelItem(1)->isSelected());
    EXPECT_EQ(dlg.GetOrganizace(), koop);
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdNazev), "Zkooperativa");
    // Only the municipality was retyped; the 7 is the house number stored by ulozit().
    EXPECT_EQ(text(&dlg, CUiOrganVyberDlg::kIdUlice), "Jihlava 7");
}

} // namespace
