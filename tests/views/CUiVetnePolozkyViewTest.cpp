/*
 * Drives the list of a collecting medium's layout items with clicks, keys and commands, and
 * compares the rows on screen, the items held in memory and the rows of DETAIL_MEDIA. Changes go
 * first into the CBoVetnePolozky that the window hands out through GetPolozky(), and they reach
 * the table only with SaveChanges(). The items of a section are numbered from 1 without gaps, so
 * an insert, move or removal shifts its neighbours in that section. Forms and questions are modal,
 * so a test sets up its handler before the key press or command that opens the window.
 */
#include "views/CUiVetnePolozkyView.h"

#include "ParamOknoFixture.h"
#include "common/CAoSberneMedium.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "forms/CUiKVetnapolozkaDlg.h"
#include "support/ModalAnswers.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The medium's number is unrelated to the seven items SetUp stores, although Load() is also
// expected to return 7.
constexpr qint32 kVetneMedium = 7;

// The layout of collecting medium 7 stored through the items' own writes: two header items
// (labels 11, 12), four body items (21 to 24, item 2 ending with CR LF) and one closing item.
class VetnePolozkyTest : public ParamOknoTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the store below is built on its data.
        ParamOknoTest::SetUp();
        CDaoMediaStore store(DataCelek(data));
        // The heading is made from the label (label 22 gives "P22"), so a row on screen can be
        // traced to its item even after it has been renumbered.
        const auto polozka = [](quint8 skupina, quint8 poradi, qint32 navesti, quint16 info = 0) {
            return CAoVetnaPolozka(0, kVetneMedium, skupina, poradi, navesti, info, 10, 20, 1, {},
                                   QStringLiteral("P%1").arg(navesti),
                                   CAoVetnaPolozka::kSberneMedium);
        };
        Ulozit([&] {
            for (const CAoVetnaPolozka& p :
                 {polozka(1, 1, 11), polozka(1, 2, 12), polozka(2, 1, 21), polozka(2, 2, 22, 1),
                  polozka(2, 3, 23), polozka(2, 4, 24), polozka(3, 1, 31)})
                p.DbInsert(store);
        });
    }

    // The stored layout as "section.order:label", in section and order.
    QStringList Ulozene()
    {
        // Reads the table and not the window, so a change still unsaved does not show here. Body
        // item 2 with label 22 reads "2.2:22".
        QStringList radky;
        const QString sql = QStringLiteral("SELECT skupina || '.' || poradi || ':' || navesti "
                                           "FROM DETAIL_MEDIA ORDER BY skupina, poradi");
        for (const QString& r : Hodnoty(sql))
            radky << r;
        return radky;
    }

    // Fetches a one-column result row by row, running the query once for each row of DETAIL_MEDIA
    // with a growing OFFSET. The query therefore has to return one row per table row, without a
    // WHERE that drops some, and needs an ORDER BY, or the offsets could pick rows in a different
    // order each time.
    QStringList Hodnoty(const QString& sql)
    {
        QStringList vysledek;
        const int pocet = Pocet("DETAIL_MEDIA");
        for (int i = 0; i < pocet; ++i)
            vysledek << Value(sql + QStringLiteral(" LIMIT 1 OFFSET %1").arg(i)).toString();
        return vysledek;
    }

    // Lists one section in memory as "order:label", in the order the list holds it. Nothing is
    // sorted here, so a comparison checks both the stored numbers and the positions.
    static QStringList Poradi(const CBoVetnePolozky& polozky, quint8 skupina)
    {
        QStringList vysledek;
        for (const CAoVetnaPolozka& p : polozky.Polozky(skupina))
            vysledek << QStringLiteral("%1:%2").arg(p.poradi).arg(p.m_lNavesti);
        return vysledek;
    }
};

TEST_F(VetnePolozkyTest, InsertAndMoveRenumberTheSection)
{
    CBoVetnePolozky polozky;
    // The list is loaded without a window, so this test covers the renumbering alone.
    EXPECT_EQ(polozky.Load(data, kFirma, kVetneMedium), 7);
    CAoVetnaPolozka nova(0, 0, 2, 1, 29, 0, 0, 0, 0, {}, {}, 1);
    // Label 29 enters at order 1 and pushes 21 to 24 from orders 1-4 to 2-5.
    ASSERT_TRUE(polozky.Vlozit(nova));
    EXPECT_EQ(Poradi(polozky, 2), QStringList({"1:29", "2:21", "3:22", "4:23", "5:24"}));
    // Label 29 goes from order 1 to 4: 21, 22 and 23 each move up by one, while 24, beyond the
    // target, keeps 5.
    ASSERT_TRUE(polozky.Presunout(2, 1, 4));
    EXPECT_EQ(Poradi(polozky, 2), QStringList({"1:21", "2:22", "3:23", "4:29", "5:24"}));
    // An order beyond the end puts the item last.
    nova.poradi = 40;
    // The section has five items, so the requested order 40 becomes 6.
    ASSERT_TRUE(polozky.Vlozit(nova));
    EXPECT_EQ(Poradi(polozky, 2).last(), "6:29");
    // Only six items exist, so removing number 9 is refused.
    EXPECT_FALSE(polozky.Odebrat(2, 9));
    // The header section has kept its numbers through all the changes to the body.
    EXPECT_EQ(Poradi(polozky, 1), QStringList({"1:11", "2:12"}));
}

TEST_F(VetnePolozkyTest, DeletingItemTwoOfFourRenumbersTheRestAndIsWrittenWhenLeaving)
{
    CUiVetnePolozkyView seznam(&host, host, kVetneMedium, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    // Two header, four body and one closing item make seven rows: rows 0-1, 2-5 and 6.
    ASSERT_EQ(seznam.topLevelItemCount(), 7);
    // The preset layout is offered under the system's own text.
    EXPECT_TRUE(seznam.GetPrikazy().contains(std::pair<int, QString>(
        CUiVetnePolozkyView::kCmdPrednastaveni, QStringLiteral("Přednastavené hodnoty"))));
    EXPECT_EQ(seznam.headerItem()->text(7), "CRLF");
    // Row 3 is body item 2, the one stored with info 1, which column 7 shows as CRLF.
    const QTreeWidgetItem* druha = seznam.topLevelItem(3);
    EXPECT_EQ(druha->text(0), "2");
    EXPECT_EQ(druha->text(1), "2");
    EXPECT_EQ(druha->text(2), "P22");
    EXPECT_EQ(druha->text(7), "CRLF");
    // Each section's rows carry its own icon: header 434, body 432, closing 433.
    for (const auto& [radek, ikona] : {std::pair{0, 434}, std::pair{3, 432}, std::pair{6, 433}})
        EXPECT_EQ(seznam.topLevelItem(radek)->data(0, kListImageRole).toInt(),
                  host.GetImageIndex(ikona))
            << radek;
    // Body item 1 was stored with info 0, so the same column stays empty.
    EXPECT_EQ(seznam.topLevelItem(2)->text(7), "");
    Snimek(&seznam, "CUiVetnePolozkyView.png");

    // Leaving without changes writes nothing.
    const QString ulozenoPred = Hodnoty("SELECT detail_id || navesti FROM DETAIL_MEDIA ORDER BY "
                                        "detail_id")
                                    .join(u',');
    // The text compared before and after includes detail_id, so rows deleted and written again
    // under new ids would be noticed even with the same labels.
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(
        Hodnoty("SELECT detail_id || navesti FROM DETAIL_MEDIA ORDER BY detail_id").join(u','),
        ulozenoPred);

    // Row 3 is body item 2 (label 22). After the delete, 23 takes its row and number 2, and 24
    // becomes number 3.
    Kliknout(seznam, 3);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    ASSERT_EQ(seznam.topLevelItemCount(), 6);
    EXPECT_EQ(seznam.topLevelItem(3)->text(1), "2");
    EXPECT_EQ(seznam.topLevelItem(3)->text(2), "P23");
    EXPECT_EQ(seznam.topLevelItem(4)->text(1), "3");
    // Not stored before the view is left.
    EXPECT_EQ(Pocet("DETAIL_MEDIA"), 7);
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Ulozene(), QStringList({"1.1:11", "1.2:12", "2.1:21", "2.2:23", "2.3:24", "3.1:31"}));
}

// A medium of a kind without a preset layout (an in-house bank) is offered the preset too:
// answered No it keeps its items, answered Yes its sections are emptied, still unsaved.
TEST_F(VetnePolozkyTest, ThePresetOfAKindWithoutPresetItemsEmptiesTheLayoutOnlyWhenAnsweredYes)
{
    // Filled in by the insert below; 0 means that no medium was stored.
    qint32 banka = 0;
    Ulozit([&] {
        CAoSberneMedium m;
        m.nazev = QStringLiteral("Interní banka");
        m.info_medium = 4;
        m.crc = -1;
        banka = data.InsertSberneMedium(m);
        CDaoMediaStore store(DataCelek(data));
        for (const quint8 skupina : {1, 2})
            CAoVetnaPolozka(0, banka, skupina, 1, 10 + skupina, 0, 10, 20, 1, {},
                            QStringLiteral("B"), CAoVetnaPolozka::kSberneMedium)
                .DbInsert(store);
    });
    ASSERT_NE(banka, 0);
    // Counts the whole table, so the items of medium 7 from SetUp are in it as well as the two
    // added here.
    const int ulozeno = Pocet("DETAIL_MEDIA");
    CUiVetnePolozkyView seznam(&host, host, banka, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    ASSERT_EQ(seznam.topLevelItemCount(), 2);
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdPrednastaveni), 1);
    // No has to be tried before Yes: it must leave both rows in place, and Yes then empties the
    // same window.
    for (const auto& [odpoved, radku] :
         {std::pair{QMessageBox::No, 2}, std::pair{QMessageBox::Yes, 0}}) {
        ModalAnswers odpovedi;
        QString otazka;
        // The handler is queued before the command, because the question blocks ExecuteCommand
        // until it is answered. A failed ASSERT leaves only this lambda, so allGiven() and the
        // text are checked again outside.
        odpovedi.then([&otazka, odpoved](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            otazka = box->text();
            box->button(odpoved)->click();
        });
        host.ExecuteCommand(CUiVetnePolozkyView::kCmdPrednastaveni);
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_TRUE(otazka.startsWith(u"Chystáte se obnovit přednastavené hodnoty"));
        EXPECT_EQ(seznam.topLevelItemCount(), radku) << odpoved;
    }
    // SaveChanges() was not called, so the emptied sections exist only in memory.
    EXPECT_EQ(Pocet("DETAIL_MEDIA"), ulozeno);
}

TEST_F(VetnePolozkyTest, APastedItemGoesToTheEndOfItsOwnSection)
{
    CUiVetnePolozkyView seznam(&host, host, kVetneMedium, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    // Nothing has been copied yet, so paste is not offered.
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdVlozitSchranku), 0);

    // Header item 1 copied, pasted while a body row is selected.
    Kliknout(seznam, 0);
    QTest::keyClick(&seznam, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdVlozitSchranku), 1);
    // Row 4 is body item 3. The pasted item still lands in the header, at row 2 with number 3,
    // because its own section decides and not the selected row.
    Kliknout(seznam, 4);
    QTest::keyClick(&seznam, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(seznam.topLevelItem(2)->text(0), "1");
    EXPECT_EQ(seznam.topLevelItem(2)->text(1), "3");
    EXPECT_EQ(seznam.topLevelItem(2)->text(2), "P11");

    // Body item 1 cut: the body renumbers, and the paste puts it last in the body.
    Kliknout(seznam, 3);
    // The header now has three items, so row 3 is body item 1 (label 21). Cutting it leaves 22,
    // 23, 24 as 1 to 3, and the paste adds 21 as 4.
    QTest::keyClick(&seznam, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&seznam, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Poradi(seznam.GetPolozky(), 2), QStringList({"1:22", "2:23", "3:24", "4:21"}));

    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Ulozene(), QStringList({"1.1:11", "1.2:12", "1.3:11", "2.1:22", "2.2:23", "2.3:24",
                                      "2.4:21", "3.1:31"}));
}

// Types the text into the dialog's edit control and leaves it with Tab.
void vetnePsat(QWidget* dlg, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    ASSERT_NE(pole, nullptr);
    // The old content is selected and deleted first, so the typed text replaces it instead of
    // being added to it.
    pole->setFocus();
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
    // Leaving the field ends the editing, as it does for a clerk, so the form can take the value
    // over before another control is used.
    QTest::keyClick(pole, Qt::Key_Tab);
}

void vetneOk(QWidget* dlg)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
}

TEST_F(VetnePolozkyTest, ANewBodyItemTypedInTheFormIsInsertedAtItsNumber)
{
    CUiVetnePolozkyView seznam(&host, host, kVetneMedium, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    // The label column shows the label's text.
    EXPECT_EQ(seznam.topLevelItem(0)->text(3), "Počet položek v médiu");
    // The command number carries the section: kCmdVlozitPrvni + 1 inserts into the body.
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdVlozitPrvni + 1), 1);

    // A constant "ABC" as body item 2 of the four: the items from 2 on move one down.
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKVetnapolozkaDlg*>(okno);
        if (!dlg)
            return false;
        // The form proposes the number after the last body item, 4 + 1 = 5.
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(dlg, CBoKVetnapolozkaWiz::kIdPoradi))->text(),
                  "5");
        auto* navesti = qobject_cast<QComboBox*>(GetDlgItem(dlg, CBoKVetnapolozkaWiz::kIdNavesti));
        navesti->setFocus();
        // Home selects the first entry of the label list, which is stored as label 1.
        QTest::keyClick(navesti, Qt::Key_Home);
        vetnePsat(dlg, CBoKVetnapolozkaWiz::kIdKonstanta, "ABC");
        vetnePsat(dlg, CBoKVetnapolozkaWiz::kIdPoradi, "2");
        vetneOk(dlg);
        return true;
    });
    seznam.OnCommand(CUiVetnePolozkyView::kCmdVlozitPrvni + 1);
    ASSERT_EQ(seznam.topLevelItemCount(), 8);
    // The typed 2 wins over the proposed 5: label 1 takes order 2, and 22, 23 and 24 move to 3, 4
    // and 5.
    EXPECT_EQ(Poradi(seznam.GetPolozky(), 2), QStringList({"1:21", "2:1", "3:22", "4:23", "5:24"}));
    EXPECT_EQ(Pocet("DETAIL_MEDIA"), 7);
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Ulozene(), QStringList({"1.1:11", "1.2:12", "2.1:21", "2.2:1", "2.3:22", "2.4:23",
                                      "2.5:24", "3.1:31"}));
    // No width was typed in the form; the stored 3 matches the three characters of "ABC".
    EXPECT_EQ(Value("SELECT format_str || '/' || sirka_exp FROM DETAIL_MEDIA WHERE navesti = 1")
                  .toString(),
              "ABC/3");
}

TEST_F(VetnePolozkyTest, AnEditedItemMovesToItsNewNumber)
{
    CUiVetnePolozkyView seznam(&host, host, kVetneMedium, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    // Body item 1 (label 21) gets the heading "Novy" and becomes item 3.
    Kliknout(seznam, 2);
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdEdit), 1);
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKVetnapolozkaDlg*>(okno);
        if (!dlg)
            return false;
        vetnePsat(dlg, CBoKVetnapolozkaWiz::kIdNadpis, "Novy");
        vetnePsat(dlg, CBoKVetnapolozkaWiz::kIdPoradi, "3");
        Snimek(dlg, "CUiVetnePolozkyView-polozka.png");
        vetneOk(dlg);
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Return);
    // Label 21 goes from 1 to 3, so 22 and 23 move up by one and 24 keeps 4.
    EXPECT_EQ(Poradi(seznam.GetPolozky(), 2), QStringList({"1:22", "2:23", "3:21", "4:24"}));
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Ulozene(),
              QStringList({"1.1:11", "1.2:12", "2.1:22", "2.2:23", "2.3:21", "2.4:24", "3.1:31"}));
    EXPECT_EQ(Value("SELECT nadpis FROM DETAIL_MEDIA WHERE skupina = 2 AND poradi = 3").toString(),
              "Novy");

    // Without the right to change, no item is inserted; the edit is offered to show one.
    host.pristup = 1;
    // The right is taken away while the window is open, so the command states must follow the
    // host's current value.
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdEdit), 1);
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdVlozitPrvni), 0);
}

// A clerk without the right to change opens body item 1 (label 21): the form shows it with no
// confirming button; what she types there, and the record button to the next item (22), keep
// nothing, and leaving the list writes nothing.
TEST_F(VetnePolozkyTest, WithoutTheRightToChangeTheFormShowsTheItemAndKeepsNothing)
{
    // Set before the window is built, so the list is read-only from the start.
    host.pristup = 1;
    CUiVetnePolozkyView seznam(&host, host, kVetneMedium, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    Kliknout(seznam, 2);
    ASSERT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdEdit), 1);
    qint32 prvni = 0;
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKVetnapolozkaDlg*>(okno);
        if (!dlg)
            return false;
        // Read while the form is open, since the dialog may be gone once the key press below
        // returns.
        prvni = dlg->GetKontroler().m_navestiKod;
        auto* ok = GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_TRUE(ok && !ok->isEnabled());
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, CBoKVetnapolozkaWiz::kIdNadpis));
        // The heading may be locked or open to typing; the checks after the form hold in both
        // cases, as the text must not be kept.
        if (pole && pole->isEnabled() && !pole->isReadOnly())
            vetnePsat(dlg, CBoKVetnapolozkaWiz::kIdNadpis, "Jiny");
        auto* dalsi = qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdDalsi));
        EXPECT_TRUE(dalsi && dalsi->isEnabled());
        if (dalsi)
            QTest::mouseClick(dalsi, Qt::LeftButton);
        else
            dlg->reject();
        return true;
    });
    // This handler is for the second form, which the click on the next-record button brings up
    // during the same Return key press, so both must be set up beforehand.
    qint32 druha = 0;
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKVetnapolozkaDlg*>(okno);
        if (!dlg)
            return false;
        druha = dlg->GetKontroler().m_navestiKod;
        dlg->reject();
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_EQ(prvni, 21);
    EXPECT_EQ(druha, 22);
    // Stops the test before index 0 is read from an empty section.
    ASSERT_FALSE(seznam.GetPolozky().Polozky(2).IsEmpty());
    EXPECT_EQ(seznam.GetPolozky().Polozky(2)[0].m_sNadpis, "P21");
    // Looking through two items must not mark the list as changed.
    EXPECT_FALSE(seznam.GetPolozky().IsZmeneno());
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Value("SELECT nadpis FROM DETAIL_MEDIA WHERE skupina = 2 AND poradi = 1").toString(),
              "P21");
}

// The form's "next" record button keeps the edit of body item 1 and opens the form for the
// row below, body item 2 (label 22).
TEST_F(VetnePolozkyTest, TheRecordButtonKeepsTheEditAndOpensTheNextItem)
{
    CUiVetnePolozkyView seznam(&host, host, kVetneMedium, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    Kliknout(seznam, 2);
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKVetnapolozkaDlg*>(okno);
        if (!dlg)
            return false;
        vetnePsat(dlg, CBoKVetnapolozkaWiz::kIdNadpis, "Prvni");
        auto* dalsi = qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdDalsi));
        EXPECT_NE(dalsi, nullptr);
        EXPECT_TRUE(dalsi && dalsi->isVisible() && dalsi->isEnabled());
        if (dalsi)
            QTest::mouseClick(dalsi, Qt::LeftButton);
        return true;
    });
    qint32 druhaNavesti = 0;
    // A message box here would mean the edit was questioned or refused; its text is reported as
    // the failure.
    Obslouzit([&](QWidget* okno) {
        if (auto* box = qobject_cast<QMessageBox*>(okno))
            ADD_FAILURE() << box->text().toStdString();
        auto* dlg = dynamic_cast<CUiKVetnapolozkaDlg*>(okno);
        if (!dlg)
            return false;
        druhaNavesti = dlg->GetKontroler().m_navestiKod;
        // Rejecting the second form must not undo the heading already kept from the first.
        dlg->reject();
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Return);
    ASSERT_FALSE(seznam.GetPolozky().Polozky(2).IsEmpty());
    // The kept edit is looked for in memory only; nothing is saved in this test.
    EXPECT_EQ(seznam.GetPolozky().Polozky(2)[0].m_sNadpis, "Prvni");
    EXPECT_EQ(druhaNavesti, 22);
}

} // namespace
