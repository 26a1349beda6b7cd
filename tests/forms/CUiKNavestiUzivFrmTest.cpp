/*
 * Drives the form for a user's label through real mouse and key events and checks three things:
 * what its widgets show, what its controller holds and which rows reach the database. The fixture
 * fills the component catalogue before each test; its helpers open the form, type into it, save it
 * and read back the list and the stored row. A form has to be opened before input is sent to it.
 * Whatever answers a modal window is armed on a timer beforehand, because the call that opens the
 * window does not return until the window is closed.
 */
#include "forms/CUiKNavestiUzivFrm.h"

#include "OrgdataFixture.h"
#include "db/CDaoFiltrNavestiPolozka.h"
#include "forms/CUiKSlozPopisPsh.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/KontextTestu.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The open firm with a small catalogue: components of classes 1, 2 and 6, and one of class 7
// that a label never lists.
class NavestiUzivFrmTest : public OrgdataTest
{
protected:
    void SetUp() override
    {
        // The base goes first: the catalogue below is written into the state it prepares. The
        // thousands digit of a code is its class, so 6100 is of class 6 and 7100 falls outside the
        // classes a label lists.
        OrgdataTest::SetUp();
        CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        for (const auto& [kod, nazev] : {std::pair<quint16, const char*>{1000, "Mzda"},
                                         {1100, "Prémie"},
                                         {2100, "Dovolená"},
                                         {6100, "Úvazek"},
                                         {7100, "Mimo"}}) {
            slozky.SetPopis(kod, CAoPopisSlozka());
            slozky.SetText(kod, QString(), QString::fromUtf8(nazev), QString(), QChar());
        }
    }

    // One text per top-level row, the first two columns joined by a space, as in "1000 Mzda". The
    // order is that of the widget, so comparing with a QStringList checks the sorting too. If the
    // list is not found the result is empty.
    static QStringList radky(QWidget* view)
    {
        auto* list = qobject_cast<QTreeWidget*>(GetDlgItem(view, CUiKNavestiUzivFrm::kIdSeznam));
        QStringList texty;
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            texty.append(list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(1));
        return texty;
    }
    static QString pocet(QWidget* view)
    {
        return qobject_cast<QLabel*>(GetDlgItem(view, CUiKNavestiUzivFrm::kIdPocet))->text();
    }
    // It returns void because the ASSERT macros need that. A failed ASSERT leaves only this
    // helper, not the test that called it.
    static void otevrit(CUiKNavestiUzivFrm& view)
    {
        view.resize(640, 560);
        view.OnInitialUpdate();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Replaces the content of a field the way a user would: click for the focus, select all,
    // delete, type. It serves both single-line and multi-line fields, hence the two casts.
    static void psat(QWidget* view, int id, const QString& text)
    {
        QWidget* pole = GetDlgItem(view, id);
        ASSERT_NE(pole, nullptr) << id;
        QTest::mouseClick(pole, Qt::LeftButton);
        if (auto* edit = qobject_cast<QLineEdit*>(pole))
            edit->selectAll();
        else
            qobject_cast<QPlainTextEdit*>(pole)->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
        // Leaving the field ends the edit, so whatever reacts to the loss of focus has run before
        // the caller goes on.
        QTest::keyClick(pole, Qt::Key_Tab);
    }
    // Saves the view; the text of the message it showed (empty when none).
    static QString ulozit(CUiKNavestiUzivFrm& view, bool& ulozeno)
    {
        QString zprava;
        // Armed before the save, because a message box holds ValidateAndSave until it is closed;
        // the timer fires in the event loop of the box, reads its text and presses OK.
        QTimer::singleShot(0, [&zprava] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                zprava = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        ulozeno = view.ValidateAndSave();
        return zprava;
    }
    qint16 navesti(const QString& nazev)
    {
        qint16 kod = 0;
        Ulozit([&] { kod = data.InsertNavestiUziv(kFirma, nazev, QString(), false); });
        return kod;
    }
    // The stored row as "name|note". In SQL a NULL joined to a text gives NULL, so ifnull keeps
    // the name readable when there is no note: such a row reads "Mzdy celkem|".
    QString radekNavesti(qint16 kod)
    {
        return Value(QStringLiteral("SELECT nazev || '|' || ifnull(poznamka, '') FROM "
                                    "NAVESTI_UZIV WHERE firma_id = %1 AND kod_navesti = %2")
                         .arg(kFirma)
                         .arg(kod))
            .toString();
    }
};

TEST_F(NavestiUzivFrmTest, ANewLabelListsEveryComponentOfClassesOneToSixAndIsSavedByItsName)
{
    CUiKNavestiUzivFrm view{CBoFormKontext(casovyStav)};
    // Collects every call rather than the last one, so that a second handing over would show as a
    // second element.
    std::vector<qint16> predane;
    view.GetKontroler().SetNoveNavesti([&predane](qint16 kod) { predane.push_back(kod); });
    otevrit(view);
    EXPECT_EQ(radky(&view),
              QStringList({"1000 Mzda", "1100 Prémie", "2100 Dovolená", "6100 Úvazek"}));
    EXPECT_EQ(pocet(&view), "4");
    // No file handlers have been given to this view with SetSoubory, so both buttons stay
    // disabled.
    EXPECT_FALSE(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdExport)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdImport)->isEnabled());

    psat(&view, CUiKNavestiUzivFrm::kIdNazev, QStringLiteral("Mzdy celkem"));
    psat(&view, CUiKNavestiUzivFrm::kIdPoznamka, QStringLiteral("pro vedeni"));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    // The picture of the filled form goes next to the test program; mkpath also succeeds when the
    // folder is already there.
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-navesti.png")));
    bool ulozeno = false;
    EXPECT_EQ(ulozit(view, ulozeno), "");
    ASSERT_TRUE(ulozeno);
    const qint16 kod = view.GetKontroler().GetKod();
    // A user's label takes a code from 2000 on; the new code is handed over.
    EXPECT_GE(kod, 2000);
    EXPECT_EQ(radekNavesti(kod), "Mzdy celkem|pro vedeni");
    EXPECT_EQ(predane, std::vector<qint16>{kod});

    // Changed and saved again: the same row.
    psat(&view, CUiKNavestiUzivFrm::kIdNazev, QStringLiteral("Mzdy"));
    ASSERT_EQ(ulozit(view, ulozeno), "");
    EXPECT_TRUE(ulozeno);
    EXPECT_EQ(view.GetKontroler().GetKod(), kod);
    EXPECT_EQ(radekNavesti(kod), "Mzdy|pro vedeni");
    // One row in the table shows that the second save updated the label instead of inserting
    // another.
    EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV")), 1);
    // A label saved again is no new one: nothing more is handed over.
    EXPECT_EQ(predane, std::vector<qint16>{kod});
}

TEST_F(NavestiUzivFrmTest, ALabelWithoutANameOrWithAnotherLabelsNameIsRefused)
{
    // The only row of this test. The counts of 1 further down show that the refused saves added
    // nothing.
    navesti(QStringLiteral("Premie"));
    // The controller's own checks, as every caller meets them.
    CBoKNavestiUzivWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(wiz.Validate(1), CBoKNavestiUzivWiz::kChybaNazev);
    wiz.m_nazev = QStringLiteral("   ");
    // A name of spaces alone counts as no name.
    EXPECT_EQ(wiz.Validate(1), CBoKNavestiUzivWiz::kChybaNazev);
    wiz.m_nazev = QStringLiteral("Premie");
    EXPECT_EQ(wiz.Validate(1), CBoKNavestiUzivWiz::kChybaNazevExistuje);
    // The labels of an import are checked against each other's names too: a name that another
    // label of the file goes to is taken, the label's own stored name is not.
    const qint16 premie = data.FindNavestiUziv(kFirma, QStringLiteral("Premie"));
    // Names that the labels of one import are to get. Neither is stored, so a clash with them can
    // come only from this list.
    const std::vector<QString> cilove = {QStringLiteral("Souhrn"), QStringLiteral("Mzdy")};
    EXPECT_EQ(
        CBoKNavestiUzivWiz::CheckNavestiUziv(data, kFirma, 0, QStringLiteral("Mzdy"), &cilove),
        CBoKNavestiUzivWiz::kChybaNazevExistuje);
    // The comparison is case-sensitive: "mzdy" is free although "Mzdy" is taken.
    EXPECT_EQ(
        CBoKNavestiUzivWiz::CheckNavestiUziv(data, kFirma, 0, QStringLiteral("mzdy"), &cilove), 0);
    // Without the list only stored names count, and "Mzdy" is not stored.
    EXPECT_EQ(
        CBoKNavestiUzivWiz::CheckNavestiUziv(data, kFirma, 0, QStringLiteral("Mzdy"), nullptr), 0);
    // Passing the label's own code leaves its own row out of the comparison; with 0, as for a new
    // label, "Premie" would be taken.
    EXPECT_EQ(CBoKNavestiUzivWiz::CheckNavestiUziv(data, kFirma, premie, QStringLiteral("Premie"),
                                                   &cilove),
              0);
    EXPECT_EQ(CBoKNavestiUzivWiz::CheckNavestiUziv(data, kFirma, 0, QString(), &cilove),
              CBoKNavestiUzivWiz::kChybaNazev);

    // In the form the empty required name keeps the form open with the focus on it.
    CUiKNavestiUzivFrm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    EXPECT_FALSE(view.ValidateAndSave());
    EXPECT_EQ(GetDlgCtrlID(view.focusWidget()), CUiKNavestiUzivFrm::kIdNazev);
    EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV")), 1);

    // Another label's name: its message.
    psat(&view, CUiKNavestiUzivFrm::kIdNazev, QStringLiteral("Premie"));
    // Starts as true, so the false expected below has to come from the save.
    bool ulozeno = true;
    EXPECT_EQ(ulozit(view, ulozeno), "Uživatelské návěští s tímto názvem již existuje!");
    EXPECT_FALSE(ulozeno);
    EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV")), 1);
}

TEST_F(NavestiUzivFrmTest, ExportSavesTheLabelFirstAndImportReadsItsFiltersAgain)
{
    CUiKNavestiUzivFrm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    QList<qint16> vyvezene;
    QList<qint16> dovezene;
    qint16 prevzato = 0;
    view.SetSoubory([&](qint16 kod) { vyvezene << kod; },
                    [&](qint16 kod) -> std::optional<qint16> {
                        dovezene << kod;
                        // The file ends with another label, which the import adds.
                        Ulozit([&] {
                            prevzato = data.InsertNavestiUziv(kFirma, QStringLiteral("Jine"),
                                                              QString(), false);
                        });
                        return prevzato;
                    });
    auto* exportovat = qobject_cast<QPushButton*>(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdExport));
    ASSERT_NE(exportovat, nullptr);
    ASSERT_TRUE(exportovat->isEnabled());

    // Without a name the label cannot be saved, so nothing is exported.
    QTest::mouseClick(exportovat, Qt::LeftButton);
    EXPECT_TRUE(vyvezene.isEmpty());
    EXPECT_EQ(Pocet(QStringLiteral("NAVESTI_UZIV")), 0);

    psat(&view, CUiKNavestiUzivFrm::kIdNazev, QStringLiteral("Mzdy celkem"));
    QTest::mouseClick(exportovat, Qt::LeftButton);
    // The label had no code before the click. The export saved it first and then passed on the
    // code it had just received.
    const qint16 kod = view.GetKontroler().GetKod();
    ASSERT_GE(kod, 2000);
    EXPECT_EQ(vyvezene, QList<qint16>{kod});
    EXPECT_EQ(radekNavesti(kod), "Mzdy celkem|");

    QTest::mouseClick(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdImport), Qt::LeftButton);
    // The import is given the code of the label open at that moment, not of the one the file adds.
    EXPECT_EQ(dovezene, QList<qint16>{kod});
    EXPECT_NE(prevzato, 0);
    // The form shows the file's last label, read from the data set.
    EXPECT_EQ(view.GetKontroler().GetKod(), prevzato);
    EXPECT_EQ(view.GetKontroler().m_nazev, QStringLiteral("Jine"));
    // The controller and the widget are checked separately: new data in the controller would not
    // by itself prove that the field was refreshed.
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdNazev))->text(),
              QStringLiteral("Jine"));
}

TEST_F(NavestiUzivFrmTest, AStoredLabelListsOnlyWhatItsFiltersTake)
{
    // Class 1 without 1100: an inclusion by class and an exclusion by code.
    const qint16 kod = navesti(QStringLiteral("Mzdy bez prémií"));
    // Traced over the catalogue: class 1 takes 1000 and 1100, the exclusion removes 1100, and 2100
    // and 6100 were never taken. One row is left, 1000.
    CDaoFiltrNavestiPolozka trida;
    trida.kod_navesti = kod;
    trida.poradi = 1;
    trida.typ_filtru = 1;
    trida.typ_vyberu = 0;
    trida.kategorie = 1;
    trida.druh = 100;
    // The copy keeps the label's code and the order number, so both filters belong to the same
    // label; the fields of the class are then cleared and a component code set instead.
    CDaoFiltrNavestiPolozka bez = trida;
    bez.typ_filtru = 101;
    bez.typ_vyberu = 1;
    bez.kategorie = 0;
    bez.druh = 0;
    bez.kod_polozky = 1100;
    Ulozit([&] {
        data.InsertNavestiFiltr(kFirma, trida);
        data.InsertNavestiFiltr(kFirma, bez);
    });

    CUiKNavestiUzivFrm view{CBoFormKontext(casovyStav)};
    // Chosen before the form is opened, so the first fill already shows the stored label.
    view.SetNavesti(kod);
    otevrit(view);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdNazev))->text(),
              "Mzdy bez prémií");
    EXPECT_EQ(radky(&view), QStringList({"1000 Mzda"}));
    EXPECT_EQ(pocet(&view), "1");
}

TEST_F(NavestiUzivFrmTest, ADoubleClickShowsTheDefinitionAndTheRecordButtonsBrowseTheList)
{
    CUiKNavestiUzivFrm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    auto* list = qobject_cast<QTreeWidget*>(GetDlgItem(&view, CUiKNavestiUzivFrm::kIdSeznam));
    ASSERT_EQ(list->topLevelItemCount(), 4);
    // Each sheet that opens: its code, whether it is read-only and the page it opens on; then
    // the third tab is chosen and the button pressed.
    std::vector<quint16> kody;
    std::vector<bool> jenCteni;
    std::vector<int> stranky;
    std::vector<int> tlacitka;
    // Item rectangles are in viewport coordinates, so the events go to the viewport and not to the
    // tree. The sheets open inside the double click, and this returns only when the browsing has
    // ended.
    const auto dvojklik = [list](int radek) {
        const QPoint stred = list->visualItemRect(list->topLevelItem(radek)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, stred);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, stred);
    };
    // Waits for a sheet by asking every 10 ms, so 200 attempts give it about two seconds. It is a
    // std::function because it calls itself; the attempt count is captured by value, as the call
    // that set the timer has returned by the time it fires.
    std::function<void(int)> naListech = [&](int pokusu) {
        QTimer::singleShot(10, [&, pokusu] {
            auto* sheet = dynamic_cast<CUiKSlozPopisPsh*>(QApplication::activeModalWidget());
            if (sheet == nullptr) {
                if (pokusu > 0)
                    naListech(pokusu - 1);
                return;
            }
            kody.push_back(sheet->GetData().m_kod);
            jenCteni.push_back(sheet->GetStranka1().GetKontroler().IsReadOnly());
            // Read before the tab is clicked, so it is the page the sheet opened on and not the
            // one chosen here.
            stranky.push_back(sheet->GetActiveIndex());
            if (auto* zalozky = sheet->findChild<QTabBar*>())
                QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(2).center());
            // The code of this sheet has just been added, so size minus one is its place in the
            // plan: the first sheet gets button 0.
            const int tlacitko = tlacitka[kody.size() - 1];
            auto* button = qobject_cast<QPushButton*>(GetDlgItem(sheet, tlacitko));
            if (button == nullptr || !button->isEnabled()) {
                ADD_FAILURE() << "no button " << tlacitko;
                // Closes the sheet after the failure is noted; left open, it would keep the double
                // click from returning.
                sheet->reject();
                return;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            // Waits for another sheet only while planned buttons remain: with three buttons it
            // stops after the third sheet.
            if (kody.size() < tlacitka.size())
                naListech(200);
        });
    };

    // From the first row "next" twice, then "Storno": 1000, 1100, 2100, and 2100 stays selected.
    tlacitka = {CUiXKontrolaDlg::kIdDalsi, CUiXKontrolaDlg::kIdDalsi, CUiXKontrolaDlg::kIdCancel};
    // Has to come before the double click, which blocks while a sheet is open.
    naListech(200);
    dvojklik(0);
    EXPECT_EQ(kody, std::vector<quint16>({1000, 1100, 2100}));
    EXPECT_EQ(jenCteni, std::vector<bool>({true, true, true}));
    // The next definition opens on the page the previous one was left on.
    EXPECT_EQ(stranky, std::vector<int>({0, 2, 2}));
    ASSERT_FALSE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->selectedItems().front()->text(0), "2100");

    // "Next" on the last row ends the browsing and forgets the page.
    kody.clear();
    jenCteni.clear();
    stranky.clear();
    tlacitka = {CUiXKontrolaDlg::kIdDalsi};
    naListech(200);
    dvojklik(3);
    EXPECT_EQ(kody, std::vector<quint16>({6100}));
    // Page 2 is still remembered from the run above: "Storno" keeps the page, while running off
    // the end of the list sets it back to 0.
    EXPECT_EQ(stranky, std::vector<int>({2}));
    EXPECT_EQ(view.GetStranka(), 0);
}

} // namespace
