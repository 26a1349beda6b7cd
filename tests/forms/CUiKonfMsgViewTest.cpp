/*
 * Runs the message list view against a stub host and a real store: messages are saved first, the
 * view loads them, and its commands for new, edit and delete are called directly. The outcome is
 * checked twice, in the rows of the view and in the stored list read back by ulozeno(). The
 * commands open modal windows and return only when these are closed, so the steps to take in a
 * window are queued with vOkne() before the command is called.
 */
#include "forms/CUiKonfMsgView.h"

#include "KonfMsgFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CUiKKonfMsgDlg.h"
#include "ui/CZulpasListHost.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives fixed answers so that the view can run without a main window: it is reported as the active
// view, there is no item to look for, and commands sent to the host are dropped.
class KonfMsgHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return CUiKonfMsgView::kView; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int) override {}
};

class KonfMsgViewTest : public KonfMsgTest
{
protected:
    // The messages 1 "Inventura" (active) and 2 with a long title (inactive), stored.
    void ulozit()
    {
        // The numbers 1 and 2 that ulozeno() later shows follow the order in which the messages
        // are added here.
        CAoStavMessageList list;
        list.Add(CAoStavMessage(0, 1, 1, 0, InitDatum(2010, 1, 4), InitDatumNull(),
                                QStringLiteral("Inventura"), QStringLiteral("Sklad")));
        // 90 and 100 characters both exceed the 80 shown in the list, so the cut can be checked in
        // the title and the text column.
        list.Add(CAoStavMessage(0, 0, 1, 0, InitDatumNull(), InitDatumNull(), QString(90, u'N'),
                                QString(100, u't')));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(UlozitZmenyZprav(&casovyStav, list, CAoStavMessageList()));
    }

    // Runs `krok` on the modal window that the next action opens.
    static void vOkne(std::function<void(QWidget*)> krok)
    {
        // The zero timer fires in the next event loop that runs, which is that of the modal window
        // opened by the following action. Nothing between this call and that action may process
        // events. The step is captured by value because vOkne() has returned by the time it runs.
        QTimer::singleShot(0, [krok] {
            QWidget* okno = QApplication::activeModalWidget();
            ASSERT_NE(okno, nullptr);
            krok(okno);
        });
    }

    // Replaces the text as a user would: the click gives the field the focus, then the old content
    // is selected and deleted before typing.
    static void psat(QWidget* okno, int id, const QString& text)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
        ASSERT_NE(pole, nullptr) << id;
        QTest::mouseClick(pole, Qt::LeftButton);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
    }

    static void klik(QWidget* okno, int id)
    {
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, id)), Qt::LeftButton);
    }

    // Views get a pointer to this host. As a fixture member it outlives the views declared in the
    // test bodies.
    KonfMsgHost host;
};

TEST_F(KonfMsgViewTest, TheListShowsTheMessagesWithShortenedTexts)
{
    ulozit();
    CUiKonfMsgView view(&host, 0, CBoFormKontext(casovyStav));
    view.resize(900, 300);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.headerItem()->text(0), "Platí od");
    EXPECT_EQ(view.headerItem()->text(4), "Pořadí");
    QTreeWidgetItem* prvni = view.topLevelItem(0);
    // Day and month are padded with a space to two places.
    EXPECT_EQ(prvni->text(0), " 4. 1.2010");
    EXPECT_EQ(prvni->text(2), "Inventura");
    EXPECT_EQ(prvni->text(4), "1");
    // Titles and texts of more than 80 characters are cut in the list only.
    EXPECT_EQ(view.topLevelItem(1)->text(2), QString(80, u'N'));
    EXPECT_EQ(view.topLevelItem(1)->text(3), QString(80, u't'));
    // The message looked up by its number 2 still has its whole title of 90 characters.
    EXPECT_EQ(view.GetZpravy().Find(2)->msg_title.size(), 90);
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-konfmsg-seznam.png")));

    // Nothing selected: only a new message can be started.
    view.setCurrentItem(nullptr);
    EXPECT_TRUE(view.IsNovaPovolena(0));
    EXPECT_FALSE(view.IsNovaPovolena(1));
    EXPECT_FALSE(view.IsOpravaPovolena(0));
    view.setCurrentItem(prvni);
    // Argument 1 still allows opening the message, as OnOpravit(1) shows it read-only, but it
    // rules out new messages and deleting.
    EXPECT_TRUE(view.IsOpravaPovolena(1));
    EXPECT_FALSE(view.IsOpravaPovolena(3));
    EXPECT_TRUE(view.IsZruseniPovoleno(0));
    EXPECT_FALSE(view.IsZruseniPovoleno(1));
}

// The steps build on each other in one view: 1,2 becomes 1,2,3, then 1 is renamed, 2 is deleted,
// and the last new message makes 1,3,4.
TEST_F(KonfMsgViewTest, NewEditAndDeleteAreWrittenAtOnce)
{
    ulozit();
    CUiKonfMsgView view(&host, 0, CBoFormKontext(casovyStav));
    view.show();
    view.OnInitialUpdate();

    vOkne([](QWidget* okno) {
        psat(okno, CUiKKonfMsgDlg::kIdNazev, QStringLiteral("Audit"));
        klik(okno, CUiXKontrolaDlg::kIdOk);
    });
    view.OnNovaZprava();
    EXPECT_EQ(ulozeno(), QStringLiteral("1:Inventura,2:%1,3:Audit").arg(QString(90, u'N')));
    ASSERT_EQ(view.topLevelItemCount(), 3);
    // The new message comes last, in row 2 counted from 0, and is selected.
    EXPECT_EQ(view.GetSelectedRow(), 2);

    // The first row edited; its "next" button saves it and opens the second, which is left.
    view.setCurrentItem(view.topLevelItem(0));
    vOkne([](QWidget* okno) {
        psat(okno, CUiKKonfMsgDlg::kIdNazev, QStringLiteral("Inventura skladu"));
        klik(okno, CUiXKontrolaDlg::kIdDalsi);
        // Queued only after the click on "next": if both steps were queued at the start, both
        // would run on the first dialog.
        vOkne([](QWidget* dalsi) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(dalsi, CUiKKonfMsgDlg::kIdNazev))->text(),
                      QString(90, u'N'));
            klik(dalsi, CUiXKontrolaDlg::kIdCancel);
        });
    });
    view.OnOpravit();
    // Cancel in the second dialog does not take back the first message, which "next" has already
    // saved.
    EXPECT_EQ(ulozeno(), QStringLiteral("1:Inventura skladu,2:%1,3:Audit").arg(QString(90, u'N')));

    // Deleting asks first; Cancel keeps the message, OK removes it.
    view.setCurrentItem(view.topLevelItem(1));
    // Row 1 holds message 2. It stays selected after Cancel, so the second OnZrusit() acts on it
    // without a new selection.
    vOkne([](QWidget* okno) {
        auto* otazka = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(otazka, nullptr);
        EXPECT_EQ(otazka->text(), "Opravdu si přejete záznam/položku smazat?");
        otazka->button(QMessageBox::Cancel)->click();
    });
    view.OnZrusit();
    EXPECT_EQ(view.topLevelItemCount(), 3);
    vOkne(
        [](QWidget* okno) { qobject_cast<QMessageBox*>(okno)->button(QMessageBox::Ok)->click(); });
    view.OnZrusit();
    EXPECT_EQ(ulozeno(), "1:Inventura skladu,3:Audit");
    ASSERT_EQ(view.topLevelItemCount(), 2);

    // A new message after the deletion still follows the highest number.
    vOkne([](QWidget* okno) {
        psat(okno, CUiKKonfMsgDlg::kIdNazev, QStringLiteral("Dovolena"));
        klik(okno, CUiXKontrolaDlg::kIdOk);
    });
    view.OnNovaZprava();
    // Numbers 1 and 3 were left, so the next is 4; the freed 2 is not used again.
    EXPECT_EQ(ulozeno(), "1:Inventura skladu,3:Audit,4:Dovolena");
}

TEST_F(KonfMsgViewTest, WithoutEditAccessTheDialogChangesNothing)
{
    ulozit();
    CUiKonfMsgView view(&host, 0, CBoFormKontext(casovyStav));
    view.show();
    view.OnInitialUpdate();
    view.setCurrentItem(view.topLevelItem(0));
    vOkne([](QWidget* okno) {
        auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKKonfMsgDlg::kIdNazev));
        ASSERT_NE(nazev, nullptr);
        EXPECT_TRUE(nazev->isReadOnly() || !nazev->isEnabled());
        // Even a confirmed read-only dialog saves nothing into the list.
        static_cast<CUiKKonfMsgDlg*>(okno)->GetKontroler().m_nazev = QStringLiteral("Jinak");
        // The field cannot be typed into, so the name is set in the controller and the dialog is
        // closed with the OK result directly, without its button.
        static_cast<QDialog*>(okno)->done(CUiXKontrolaDlg::kIdOk);
    });
    view.OnOpravit(1);
    EXPECT_EQ(ulozeno(), QStringLiteral("1:Inventura,2:%1").arg(QString(90, u'N')));
}

} // namespace
