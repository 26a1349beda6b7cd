/*
 * Exercises the configuration list view by view: deleting with its questions and refusals,
 * exporting and importing code lists and labels, and editing payment settings. A test stores its
 * rows, opens one view with otevrit(), selects a row and sends a key or a command. Message boxes
 * and forms block that call, so their answers are queued beforehand with a timer or a helper, and
 * the texts they showed collect in `zpravy`. The file picker, the progress window and the
 * overwrite choice are replaced by callbacks set on the view. Results are then compared with the
 * rows on screen, the tables, the log files or the recorded progress.
 */
#include "views/CUiSeznKonfView.h"

#include "KonfFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoUcet.h"
#include "db/CDaoFiltrNavestiPolozka.h"
#include "db/CDaoUtvarHodnoty.h"
#include "forms/CUiKPlatbykonfigDlg.h"
#include "forms/CUiKPlatbyutvaryDlg.h"
#include "forms/PlatbaOkno.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "support/DatabazeVBehu.h"
#include "support/ModalAnswers.h"
#include "tests/app/ZaznamPrubehu.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CZulpasListHost.h"
#include "ui/DlgItem.h"
#include "views/UzivCiselnikSoubor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// The UI state as the list sees it: one active view, commands handed back to the list.
class KonfHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return view; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int commandId) override
    {
        // Null until otevrit() links the list, so an earlier command goes nowhere.
        if (list)
            list->OnCommand(commandId);
    }

    int view = 0;
    CUiSeznKonfView* list = nullptr;
};

// The progress as the recorder keeps it, and the bar's position after each step.
class PoziceBaru : public ZaznamPrubehu
{
public:
    // Both lists belong to the test and are held by reference: the view owns and destroys the
    // progress object, and the test still reads the recorded values afterwards. The lists have to
    // outlive it.
    PoziceBaru(QStringList& zaznam, QList<int>& pozice) : ZaznamPrubehu(zaznam), m_pozice(pozice) {}
    void SetStep(int step) override { m_krok = step; }
    void StepIt() override
    {
        ZaznamPrubehu::StepIt();
        // Adds the step size set last, so the list holds running positions and not sizes: steps of
        // 11 and 22 are recorded as 11 and 33.
        m_bar += m_krok;
        m_pozice.append(m_bar);
    }

private:
    QList<int>& m_pozice;
    int m_krok = 1;
    int m_bar = 0;
};

// Fixture for all tests of the list. The answering helpers have to be called before the command
// that raises a window, because that command returns only after the window has closed.
class KonfViewTest : public KonfTest
{
protected:
    // Answers the next message box with `tlacitko` and keeps its text; the dialog about a
    // written file is closed and its text kept.
    void odpovedet(QMessageBox::StandardButton tlacitko)
    {
        // Serves exactly one window, the one whose event loop runs next. A command that raises two
        // boxes needs odpovedetKazde() or a timer of its own.
        QTimer::singleShot(0, [this, tlacitko] {
            // Checked first because this dialog is not a QMessageBox and would fail the assertion
            // below. It is accepted whatever `tlacitko` says.
            if (auto* soubor = dynamic_cast<CUiMsgFileDlg*>(QApplication::activeModalWidget())) {
                zpravy << soubor->GetText();
                soubor->accept();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            zpravy << box->text();
            // `tlacitko` has to be a button the box really offers; button() returns null for any
            // other.
            box->button(tlacitko)->click();
        });
    }

    // Answers each of the next `pocet` message boxes with OK, one after the other, and keeps
    // their texts.
    void odpovedetKazde(int pocet)
    {
        // The second box appears only after the first has been answered, so a repeating timer
        // looks for them. It is a child of the view and goes away with it if fewer boxes come than
        // expected.
        auto* hodiny = new QTimer(&view);
        // Remembers the box answered last, so a tick that comes while it is still closing does not
        // answer it twice. The QPointer turns null when that box is destroyed, so a new box that
        // happens to get the same address is still recognised as new.
        auto posledni = std::make_shared<QPointer<QMessageBox>>();
        QObject::connect(hodiny, &QTimer::timeout, [this, hodiny, posledni, pocet]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == posledni->data())
                return;
            *posledni = box;
            zpravy << box->text();
            box->button(QMessageBox::Ok)->click();
            // `pocet` is the lambda's own copy and counts down over the ticks. The timer is
            // removed with deleteLater() because this code is running inside its signal.
            if (--pocet == 0)
                hodiny->deleteLater();
        });
        hodiny->start(10);
    }

    void otevrit(int viewId)
    {
        // The active view and the link back to the list are set before OnInitialUpdate() fills the
        // rows. Anything a test wants to see listed has to be stored before this call, too.
        host.view = viewId;
        host.list = &view;
        view.resize(800, 300);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    void klikRadek(int radek)
    {
        // A row outside the list, such as a negative result of FindRowByData(), yields no item and
        // stops at the assertion.
        QTreeWidgetItem* polozka = view.topLevelItem(radek);
        ASSERT_NE(polozka, nullptr);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.visualItemRect(polozka).center());
        // Delete, export and edit work on the selected row, so the click is confirmed to have
        // selected the intended one.
        ASSERT_EQ(view.GetSelectedRow(), radek);
    }

    void snimek(const QString& nazev)
    {
        const QString cesta = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        // Saving a picture does not create folders. mkpath() also succeeds when the folder already
        // exists, so tests can share it.
        ASSERT_TRUE(QDir().mkpath(cesta));
        EXPECT_TRUE(view.grab().save(cesta + u'/' + nazev));
    }

    int polozekSeznamu(int ciselnik)
    {
        // An item code holds its list number above the low byte, so integer division by 256 gives
        // the list: codes 3328 (13 * 256) to 3583 belong to list 13. Only the firm's own items are
        // counted.
        return Pocet(
            "UZIV_CISELNIK",
            QStringLiteral("firma_id = %1 AND uzc_kod / 256 = %2").arg(kFirma).arg(ciselnik));
    }

    // Must stay above `view`, which is built with its address and is destroyed first.
    KonfHost host;
    CUiSeznKonfView view{&host, CBoFormKontext(casovyStav)};
    // Texts of the answered windows in order of appearance; they add up over a test unless it
    // clears them.
    QStringList zpravy;
};

TEST_F(KonfViewTest, DeleteKeyRemovesAUserAfterTheQuestionButNeverTheOwnRow)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    const qint32 personalni = uzivatel(QStringLiteral("PER"), 0x01);
    prihlasit(vedouci, 0x04);
    otevrit(CUiSeznKonfView::kViewUzivatele);
    ASSERT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.headerItem()->text(0), "Jméno (zkr.)");
    // Ordered by the rights byte: the personnel clerk (0x01) before the manager (0x04).
    EXPECT_EQ(view.topLevelItem(0)->text(0), "PER");
    EXPECT_EQ(view.topLevelItem(0)->text(4), "Personální");
    EXPECT_EQ(view.topLevelItem(1)->text(4), "Vedoucí");
    snimek(QStringLiteral("zulpas-konf-uzivatele.png"));

    // The own row: the command is not offered and the key does nothing.
    klikRadek(1);
    EXPECT_FALSE(view.IsCommandEnabled(CZulpasList::kCmdDelete));
    // Pressed although the command is disabled, to show that the key obeys the same rule. No
    // answer is queued, so a question appearing here would leave the test waiting.
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(view.topLevelItemCount(), 2);

    klikRadek(0);
    EXPECT_TRUE(view.IsCommandEnabled(CZulpasList::kCmdDelete));
    // Cancel comes first: the question must appear once and the row must stay.
    odpovedet(QMessageBox::Cancel);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(zpravy, QStringList{"Požadujete skutečně zrušit uživatele?"});
    EXPECT_EQ(view.topLevelItemCount(), 2);

    odpovedet(QMessageBox::Ok);
    // No new click is needed, as the cancelled attempt left row 0 selected.
    QTest::keyClick(&view, Qt::Key_Delete);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), "VED");
    // The row is gone from the table as well, not just from the screen.
    EXPECT_EQ(Pocet("UZIVATEL", QStringLiteral("uuzivatel_id = %1").arg(personalni)), 0);
    // The only personnel clerk's right went to the manager: 0x04 | 0x01.
    EXPECT_EQ(prava(vedouci), 5);
}

TEST_F(KonfViewTest, ACodeListGoesToAKcFileAndAnEditedFileComesBack)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    prihlasit(vedouci, 0x04);
    view.SetArchivSlozka(slozka.path());
    otevrit(CUiSeznKonfView::kViewCiselniky);
    // The row data is the number of the code list, so the row is found by 13 and not by its
    // position.
    const int radek = view.FindRowByData(13);
    ASSERT_GE(radek, 0);
    EXPECT_EQ(view.topLevelItem(radek)->text(0), "Rodinný stav");
    // This column shows how many items the list has; it is compared again after the import.
    EXPECT_EQ(view.topLevelItem(radek)->text(1), "6");
    // Code lists are never deleted from this list.
    klikRadek(radek);
    EXPECT_FALSE(view.IsCommandEnabled(CZulpasList::kCmdDelete));
    snimek(QStringLiteral("zulpas-konf-ciselniky.png"));

    // The export shows its progress window: the firm's export, the list written, a step for
    // each of its six items.
    QStringList exportPrubeh;
    // The view asks for a new progress window on each run. The recorder writes into a list owned
    // by the test, so the steps can be read once the window is gone.
    view.SetPrubeh([&exportPrubeh] { return std::make_unique<ZaznamPrubehu>(exportPrubeh); });
    odpovedet(QMessageBox::Ok);
    view.OnCommand(CUiSeznKonfView::kCmdExport);
    const CAoObdobi& obdobi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    // The file name depends on the current month and year, so the expected path is worked out from
    // the same period of the program state.
    const QString cesta = KcSouborCesta(slozka.path(), obdobi.mesic, obdobi.rok);
    ASSERT_TRUE(QFile::exists(cesta));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].endsWith(cesta));
    const QString firma = CBoCasovyStav::ProgramovyStav()->GetFirmaNazev();
    EXPECT_EQ(exportPrubeh, (QStringList{QStringLiteral("create 6155 ") + firma,
                                         QStringLiteral("msg Export číselníku:  Rodinný stav"),
                                         QStringLiteral("range 0 6"), "step", "step", "step",
                                         "step", "step", "step"}));

    // A faulty line: reported with the log where the reading stops and again when the import
    // ends, nothing taken.
    view.SetVyberSouboru([this](const QString&) {
        // The first line has the form that the good files below use; the second carries one field
        // more. The log takes the name of the file read, so chyba.txt leaves chyba.log beside it.
        return soubor(QStringLiteral("chyba.txt"), "@270||13|\r\n@270||13|x|\r\n");
    });
    // Drops the export's text, so the count of two below covers this import alone.
    zpravy.clear();
    odpovedetKazde(2);
    view.OnCommand(CUiSeznKonfView::kCmdImport);
    ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'|').toStdString();
    for (const QString& zprava : zpravy) {
        EXPECT_TRUE(zprava.startsWith(QStringLiteral("Během importu došlo k problémům!")));
        EXPECT_TRUE(zprava.contains(slozka.filePath(QStringLiteral("chyba.log"))))
            << zprava.toStdString();
    }
    // Still six, even though the file's first line was well formed: a faulty file changes nothing
    // in the list.
    EXPECT_EQ(polozekSeznamu(13), 6);

    // A file without records says so and takes nothing.
    view.SetVyberSouboru(
        [this](const QString&) { return soubor(QStringLiteral("prazdny.txt"), "\r\n\r\n"); });
    odpovedet(QMessageBox::Ok);
    view.OnCommand(CUiSeznKonfView::kCmdImport);
    EXPECT_TRUE(zpravy.last().contains(QStringLiteral("neobsahuje žádný záznam")));
    EXPECT_EQ(polozekSeznamu(13), 6);

    // The list replaced by one item, the progress window naming the code list of each line,
    // its bar running over the file's 33 bytes (11 and 22 a line) to the end.
    view.SetVyberSouboru([this](const QString&) {
        return soubor(QStringLiteral("jeden.txt"), "@270||13|\r\n@271||13|0|nic|0|0||\r\n");
    });
    QStringList prubeh;
    QList<int> pozice;
    view.SetPrubeh([&prubeh, &pozice] { return std::make_unique<PoziceBaru>(prubeh, pozice); });
    // No answer is queued here, so an import without errors has to run to its end without raising
    // a box.
    view.OnCommand(CUiSeznKonfView::kCmdImport);
    // Down from six to one: the import replaces the items of the list and does not add to them.
    EXPECT_EQ(polozekSeznamu(13), 1);
    ASSERT_GE(prubeh.size(), 3);
    EXPECT_TRUE(prubeh[0].startsWith(QStringLiteral("create 6219 "))) << prubeh[0].toStdString();
    EXPECT_EQ(prubeh[1], QStringLiteral("msg Import uživatelských číselníků"));
    EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 33"))) << prubeh.join(u'|').toStdString();
    // The general text comes first; the last message names the code list, which shows that the
    // text changed while the lines were being read.
    EXPECT_EQ(prubeh.filter(QStringLiteral("msg ")).last(),
              QStringLiteral("msg Import uživatelského číselníku (Rodinný stav)"));
    EXPECT_EQ(pozice, (QList<int>{11, 33}));
    // The item count on screen follows the import without the view being opened again.
    EXPECT_EQ(view.topLevelItem(view.FindRowByData(13))->text(1), "1");

    // The exported file read back restores the list.
    view.SetVyberSouboru([cesta](const QString&) { return cesta; });
    view.OnCommand(CUiSeznKonfView::kCmdImport);
    EXPECT_EQ(polozekSeznamu(13), 6);
}

} // namespace

namespace {

// The archive folder holds a data set's database under the name of the month's code-list file
// ("KC", the month in two digits, the year, ".TXT"), open in a run: the export writes nothing
// over it and warns which file is the open data set's database.
TEST_F(KonfViewTest, TheCodeListExportDoesNotReplaceTheDatabaseOfAnOpenDataSet)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    prihlasit(vedouci, 0x04);
    const CAoObdobi& obdobi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
    // Takes the very name the export would choose. The month is padded to two digits, so March
    // 2024 gives KC032024.TXT; without the padding the names would not meet and nothing would be
    // refused.
    const DatabazeVBehu sada(slozka.file(
        QStringLiteral("KC%1%2.TXT").arg(obdobi.mesic, 2, 10, QChar(u'0')).arg(obdobi.rok)));
    view.SetArchivSlozka(slozka.path());
    otevrit(CUiSeznKonfView::kViewCiselniky);
    klikRadek(view.FindRowByData(13));
    QStringList prubeh;
    view.SetPrubeh([&prubeh] { return std::make_unique<ZaznamPrubehu>(prubeh); });
    // A single window is expected, the refusal, in place of the usual notice about a written file.
    odpovedet(QMessageBox::Ok);
    view.OnCommand(CUiSeznKonfView::kCmdExport);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0], sada.Odmitnuti());
    // The message alone would not prove that the file was left as it was, so its content is
    // checked to still be a database.
    EXPECT_TRUE(sada.JeDatabaze());
}

TEST_F(KonfViewTest, ACodeListFileWithATooLongTextCodeIsRefusedWithItsLogAndTakesNothing)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    prihlasit(vedouci, 0x04);
    view.SetArchivSlozka(slozka.path());
    otevrit(CUiSeznKonfView::kViewCiselniky);
    // Sets the starting count, so the same figure at the end means that nothing was taken.
    ASSERT_EQ(polozekSeznamu(13), 6);
    // The text code of an item has 255 characters at most; the list would be replaced by the
    // file's one item.
    const QByteArray radek = "@271||13|0|nic|0|0|" + QByteArray(256, 'K') + "|";
    // Puts the line that names list 13 before the item, so the length of the text code, 256
    // characters against the limit of 255, is what the import stumbles on.
    view.SetVyberSouboru([this, radek](const QString&) {
        return soubor(QStringLiteral("dlouhy.txt"), "@270||13|\r\n" + radek + "\r\n");
    });
    // A refused file is reported twice, as with the faulty line in the test above, so two boxes
    // have to be answered.
    odpovedetKazde(2);
    view.OnCommand(CUiSeznKonfView::kCmdImport);
    ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'|').toStdString();
    EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Během importu došlo k problémům!")))
        << zpravy.last().toStdString();
    // The six old items are all there: had the list been emptied before the refusal, the count
    // would be lower.
    EXPECT_EQ(polozekSeznamu(13), 6);
    QFile log(slozka.filePath(QStringLiteral("dlouhy.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log quotes the refused line in full, all 256 characters of the code included. The line
    // is plain ASCII, so the raw bytes can be compared without decoding.
    EXPECT_TRUE(log.readAll().contains(radek));
}

TEST_F(KonfViewTest, ALabelGoesToAFileIsDeletedAndComesBackFromIt)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    prihlasit(vedouci, 0x04);
    qint16 kod = 0;
    // Stored before the view opens, so the list shows it from the start. The returned code lets
    // the test look for this very row after the deletion.
    Ulozit([&] { kod = data.InsertNavestiUziv(kFirma, QStringLiteral("Prémie"), {}, false); });
    view.SetArchivSlozka(slozka.path());
    otevrit(CUiSeznKonfView::kViewNavesti);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), "Prémie");
    klikRadek(0);

    QStringList exportPrubeh;
    view.SetPrubeh([&exportPrubeh] { return std::make_unique<ZaznamPrubehu>(exportPrubeh); });
    odpovedet(QMessageBox::Ok);
    view.OnCommand(CUiSeznKonfView::kCmdExport);
    ASSERT_EQ(zpravy.size(), 1);
    // The path stands on the second line of the message; section() counts from 0. It is taken from
    // there because the test does not work out the label file's name itself.
    const QString cesta = zpravy[0].section(u'\n', 1, 1);
    // Only the first line of the string resource is compared, since the path is looked at
    // separately.
    EXPECT_TRUE(zpravy[0].startsWith(platform::tr(5857).section(u'\n', 0, 0)));
    EXPECT_TRUE(cesta.contains(QStringLiteral("UZIV_NAV_")));
    ASSERT_TRUE(QFile::exists(cesta));
    // The progress window of the firm's export: its text, then the file's path, a step for the
    // chosen label.
    EXPECT_EQ(exportPrubeh,
              (QStringList{QStringLiteral("create 6155 ") +
                               CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(),
                           QStringLiteral("msg Export nastavení uživatelského návěští"),
                           QStringLiteral("range 0 1"), QStringLiteral("msg ") + cesta, "step"}));

    odpovedet(QMessageBox::Ok);
    // Row 0 is still selected from before the export, so the key applies to the exported label.
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(zpravy.last(), "Opravdu si přejete záznam/položku smazat?");
    EXPECT_EQ(view.topLevelItemCount(), 0);
    EXPECT_EQ(Pocet("NAVESTI_UZIV", QStringLiteral("kod_navesti = %1").arg(kod)), 0);

    view.SetVyberSouboru([cesta](const QString&) { return cesta; });
    // The file picker and the overwrite choice are both answered by callbacks, which leaves the
    // import question as the only window, answered with Yes.
    view.SetVolbaPrepsat([] { return std::optional<bool>(false); });
    odpovedet(QMessageBox::Yes);
    view.OnCommand(CUiSeznKonfView::kCmdImport);
    EXPECT_TRUE(zpravy.last().startsWith(QStringLiteral("Přejete si provést import")));
    ASSERT_EQ(view.topLevelItemCount(), 1);
    // Recognised by its name and not by `kod`, as the deleted row that carried that code is gone.
    EXPECT_EQ(view.topLevelItem(0)->text(0), "Prémie");
}

// Importing a label whose name the firm already has asks whether to overwrite it with No as
// the default button: Enter on that question keeps the firm's label as it was.
TEST_F(KonfViewTest, EnterOnTheOverwriteQuestionKeepsTheFirmsLabel)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    prihlasit(vedouci, 0x04);
    // The stored note "stará" differs from "nová" in the file, so the note alone tells at the end
    // whether the label was overwritten.
    Ulozit([&] { data.InsertNavestiUziv(kFirma, QStringLiteral("Prémie"), {"stará"}, false); });
    view.SetArchivSlozka(slozka.path());
    otevrit(CUiSeznKonfView::kViewNavesti);
    // The accented letters have to be in Windows-1250, the code page in which these tests write
    // label files and read their logs.
    const QByteArray obsah =
        platform::encode(QStringLiteral("@280||Prémie|nová|\r\n"), platform::CodePage::Windows1250);
    view.SetVyberSouboru(
        [this, obsah](const QString&) { return soubor(QStringLiteral("navesti.txt"), obsah); });
    view.SetVolbaPrepsat([] { return std::optional<bool>(true); });
    // The automatic assignment is accepted; the overwrite question gets Enter.
    QTimer hlidac;
    // Polls for two different questions raised by one command. A box whose text is already in
    // `zpravy` is skipped, so a box that is still closing is not answered again; this works
    // because the two texts differ.
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || zpravy.contains(box->text()))
            return;
        zpravy << box->text();
        // The size after adding the text tells which question is open: 1 is the import question,
        // anything later is the overwrite question. That one gets the Return key and no chosen
        // button, so the box's default decides.
        if (zpravy.size() == 1)
            box->button(QMessageBox::Yes)->click();
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
    hlidac.start(10);
    view.OnCommand(CUiSeznKonfView::kCmdImport);
    // The command returns after both boxes have closed, so the poll is no longer needed.
    hlidac.stop();
    ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'|').toStdString();
    EXPECT_EQ(zpravy[1], "Uživatelské návěští s názvem <<Prémie>> již existuje!\nChcete jeho "
                         "definici přepsat?");
    // Had the default been Yes, the note would now read "nová".
    EXPECT_EQ(
        Value(QStringLiteral("SELECT poznamka FROM NAVESTI_UZIV WHERE firma_id = %1").arg(kFirma))
            .toString(),
        "stará");
}

// A label file with a faulty line takes the labels before it: the reading ends at the line,
// which the log beside the file names, the clerk is told, and the label before it is stored
// with its filter.
TEST_F(KonfViewTest, ALabelFileWithAFaultyLineKeepsTheLabelsBeforeIt)
{
    const qint32 vedouci = uzivatel(QStringLiteral("VED"), 0x04);
    prihlasit(vedouci, 0x04);
    view.SetArchivSlozka(slozka.path());
    otevrit(CUiSeznKonfView::kViewNavesti);
    ASSERT_EQ(view.topLevelItemCount(), 0);
    // Four lines: a complete label, its filter, a label lacking its last field, and another
    // complete label. "Odměny||" has an empty note but the right number of fields, so "Srážky" is
    // the one faulty line.
    const QByteArray obsah = platform::encode(
        QStringLiteral("@280||Prémie|roční|\r\n@282||1|1|0|0|0|0|0|1000|1|1099|\r\n"
                       "@280||Srážky|\r\n@280||Odměny||\r\n"),
        platform::CodePage::Windows1250);
    view.SetVyberSouboru(
        [this, obsah](const QString&) { return soubor(QStringLiteral("navesti.txt"), obsah); });
    view.SetVolbaPrepsat([] { return std::optional<bool>(false); });
    {
        // Takes the windows in a fixed order, first the import question and then the notice about
        // the log. They are of different classes, so each step checks that it got the window it
        // expects.
        ModalAnswers odpovedi;
        odpovedi
            .then([this](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr);
                zpravy << box->text();
                box->button(QMessageBox::Yes)->click();
            })
            .then([this](QWidget* okno) {
                auto* dialog = dynamic_cast<CUiMsgFileDlg*>(okno);
                ASSERT_NE(dialog, nullptr);
                zpravy << dialog->GetText();
                dialog->accept();
            });
        view.OnCommand(CUiSeznKonfView::kCmdImport);
        // Fails if the import ended without showing both windows; their own checks would then
        // never have run.
        EXPECT_TRUE(odpovedi.allGiven());
    }
    ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'|').toStdString();
    EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Přejete si provést import")));
    EXPECT_TRUE(zpravy[1].startsWith(QStringLiteral("Během importu došlo k problémům!")))
        << zpravy[1].toStdString();
    // One row only: "Odměny" is well formed, but it follows the faulty line and is never read.
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), QStringLiteral("Prémie"));
    EXPECT_EQ(Pocet("NAVESTI_UZIV", QStringLiteral("firma_id = %1").arg(kFirma)), 1);
    // The @282 line belongs to the label before it and is stored along with it.
    EXPECT_EQ(Pocet("NAVESTI_FILTR", QStringLiteral("firma_id = %1").arg(kFirma)), 1);
    QFile log(slozka.filePath(QStringLiteral("navesti.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Decoded with the same code page as the file, so the quoted line can be compared with its
    // accents.
    const QString text = platform::decode(log.readAll(), platform::CodePage::Windows1250);
    // Wrong field count: 3 fields where a label has 4.
    EXPECT_EQ(text, QStringLiteral(">>>Error:   \tChybný počet parametrů v řádce (-1)!\r\n"
                                   ">>>Error:   \t@280||Srážky|\r\n"));
}

} // namespace

namespace {

TEST_F(KonfViewTest, AnAccountInBothListsShowsOnceForEachSide)
{
    CAoUcet ucet;
    ucet.ucet_synt = QStringLiteral("221");
    ucet.ucet_anal = QStringLiteral("10");
    ucet.text0 = QStringLiteral("Banka");
    // Two flags in one byte, 0x80 | 0x01, each giving a "u" in its own column.
    ucet.ucet_infow = 0x81;
    // The same account goes under code 7 into both lists, the second argument choosing the list.
    // The test writes nothing to the database, so the rows shown come from the program state.
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetUcet(7, 2, ucet);
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetUcet(7, 1, ucet);
    otevrit(CUiSeznKonfView::kViewUcty);
    ASSERT_EQ(view.topLevelItemCount(), 2);
    // Credit side first; 0x80 marks column 2, 0x01 column 3.
    EXPECT_EQ(view.topLevelItem(0)->text(0), "221 / 10   [D]");
    EXPECT_EQ(view.topLevelItem(1)->text(0), "221 / 10   [MD]");
    EXPECT_EQ(view.topLevelItem(0)->text(1), "Banka");
    EXPECT_EQ(view.topLevelItem(0)->text(2), "u");
    EXPECT_EQ(view.topLevelItem(0)->text(3), "u");
    // Neither of the two flags belongs to this column, so it stays empty.
    EXPECT_EQ(view.topLevelItem(0)->text(4), "");
    // The row carries the account's code, so the code does not tell the sides apart; the "[D]" and
    // "[MD]" in the text do.
    EXPECT_EQ(view.GetRowData(1), 7);
}

} // namespace

namespace {

TEST_F(KonfViewTest, ALabelThatAnotherLabelNamesIsNotDeleted)
{
    qint16 spolecne = 0, odkaz = 0;
    // The filter row needs the codes of both labels, so they are inserted first and all three rows
    // are stored in one step.
    Ulozit([&] {
        spolecne = data.InsertNavestiUziv(kFirma, QStringLiteral("Společné"), {}, false);
        odkaz = data.InsertNavestiUziv(kFirma, QStringLiteral("Odkaz"), {}, false);
        CDaoFiltrNavestiPolozka p;
        p.kod_navesti = odkaz;
        p.poradi = 1;
        // This filter entry of "Odkaz" points to another label, so `kod_polozky` holds the code of
        // "Společné".
        p.typ_filtru = CDaoFiltrNavestiPolozka::kOdkaz;
        p.kod_polozky = spolecne;
        data.InsertNavestiFiltr(kFirma, p);
    });
    otevrit(CUiSeznKonfView::kViewNavesti);
    // By name: "Odkaz" first, then "Společné".
    ASSERT_EQ(view.topLevelItemCount(), 2);
    // Found by its code, as sorting by name puts it second although it was inserted first.
    klikRadek(view.FindRowByData(spolecne));
    odpovedet(QMessageBox::Ok);
    QTest::keyClick(&view, Qt::Key_Delete);
    // The whole list is compared, so the refusal has to be the only window: the user is not asked
    // to confirm a deletion that cannot happen.
    EXPECT_EQ(zpravy, QStringList{"Uživatelské návěští nelze smazat, neboť je použito ve filtru "
                                  "jiného uživatelského návěští!"});
    EXPECT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(Pocet("NAVESTI_UZIV", QStringLiteral("kod_navesti = %1").arg(spolecne)), 1);
}

} // namespace

namespace {

TEST_F(KonfViewTest, ALiabilityOpensItsPerUnitSettingsAndIsNeverDeleted)
{
    // Advance tax (3000) not paid: due day and priority show "Neplatit".
    Ulozit([&] { data.InsertPlatbaKonfig(kFirma, 3000, 3, -3, 5, 0, 0, 0, 0, 0, 0); });
    // Declared ahead of the callback that fills it by reference, and read after the command has
    // returned.
    std::vector<std::pair<int, qint32>> otevrene;
    // Records which list was requested, and for which id, instead of opening it.
    view.SetOtevritSeznam(
        [&otevrene](int viewId, qint32 id) { otevrene.emplace_back(viewId, id); });
    otevrit(CUiSeznKonfView::kViewZavazky);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), "Zálohová daň");
    klikRadek(0);
    EXPECT_FALSE(view.IsCommandEnabled(CZulpasList::kCmdDelete));
    // With no answer queued, the key has to pass without any question or message.
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(view.topLevelItemCount(), 1);
    ASSERT_TRUE(view.IsCommandEnabled(CUiSeznKonfView::kCmdPlatbyUtvary));
    view.OnCommand(CUiSeznKonfView::kCmdPlatbyUtvary);
    // The second value is the code of the selected liability, by which the per-unit list knows
    // whose settings to show.
    EXPECT_EQ(otevrene, (std::vector<std::pair<int, qint32>>{{44108, 3000}}));
}

} // namespace

namespace {

TEST_F(KonfViewTest, TheFirmsHealthInsurerStaysAndAnotherPayeeIsDeleted)
{
    // The ids come from the inserts and are used later to find the rows, so the test does not
    // depend on the order of the payees.
    qint32 pojistovna = 0, osoba = 0;
    Ulozit([&] {
        pojistovna = data.InsertOrganizace(
            kFirma, false, false,
            CAoOrganizace(2, 0, {}, {}, QStringLiteral("VZP"), QStringLiteral("Praha"), {}, {}, 0),
            0, CAoAdresa(), CAoBankSpojeni());
        osoba = data.InsertOrganizace(
            kFirma, false, false,
            CAoOrganizace(9, 0, {}, {}, QStringLiteral("Novák"), QStringLiteral("Brno"), {}, {}, 0),
            0, CAoAdresa(), CAoBankSpojeni());
    });
    // Names the first organisation as the firm's health insurer in the shared configuration. It
    // has to follow the insert, which supplies the id.
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zdr_pojist = pojistovna;
    otevrit(CUiSeznKonfView::kViewPrijemci);
    ASSERT_EQ(view.topLevelItemCount(), 2);

    klikRadek(view.FindRowByData(pojistovna));
    odpovedet(QMessageBox::Ok);
    QTest::keyClick(&view, Qt::Key_Delete);
    // A single text, the refusal: the deletion question is not asked for this payee.
    EXPECT_EQ(zpravy, QStringList{"Organizaci nelze zrušit!"});
    EXPECT_EQ(Pocet("ORGANIZACE", QStringLiteral("org_id = %1").arg(pojistovna)), 1);

    klikRadek(view.FindRowByData(osoba));
    odpovedet(QMessageBox::Ok);
    QTest::keyClick(&view, Qt::Key_Delete);
    // The other payee does get the question, and OK removes it from both the table and the list.
    EXPECT_EQ(zpravy.last(), "Opravdu si přejete záznam/položku smazat?");
    EXPECT_EQ(Pocet("ORGANIZACE", QStringLiteral("org_id = %1").arg(osoba)), 0);
    EXPECT_EQ(view.topLevelItemCount(), 1);
}

} // namespace

namespace {

TEST_F(KonfViewTest, EditingALiabilityOpensItsPaymentFormAndStoresTheChange)
{
    // Advance tax paid from the main account, priority 9 ("Priorita [6]").
    Ulozit([&] { data.InsertPlatbaKonfig(kFirma, 3000, 1, 0, 9, 0, 0, 0, 0, 0, 0); });
    otevrit(CUiSeznKonfView::kViewZavazky);
    klikRadek(0);
    ASSERT_TRUE(view.IsCommandEnabled(CZulpasList::kCmdEdit));
    // Queued before the edit command, which does not return until the form has closed.
    QTimer::singleShot(0, [] {
        auto* dlg = dynamic_cast<CUiKPlatbykonfigDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* priorita = qobject_cast<QComboBox*>(GetDlgItem(dlg, kIdPlatbaPriorita));
        ASSERT_NE(priorita, nullptr);
        priorita->setFocus(Qt::TabFocusReason);
        // One key press moves one entry up, from "Priorita [6]" to "Priorita [5]". The label
        // counts down from 15 while the table stores the difference, so the stored 9 has to become
        // 10.
        QTest::keyClick(priorita, Qt::Key_Up);
        EXPECT_EQ(priorita->currentText(), "Priorita [5]");
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
    view.OnCommand(CZulpasList::kCmdEdit);
    // "Priorita [5]" is 15 - 5 = 10.
    EXPECT_EQ(Value("SELECT platba_priorita FROM PLATBY_KONFIG WHERE platba_kod = 3000").toInt(),
              10);
}

TEST_F(KonfViewTest, ALiabilityChangedByAnotherUserWhileItsFormIsOpenIsNotOverwritten)
{
    Ulozit([&] { data.InsertPlatbaKonfig(kFirma, 3000, 1, 0, 9, 0, 0, 0, 0, 0, 0); });
    otevrit(CUiSeznKonfView::kViewZavazky);
    klikRadek(0);
    QTimer::singleShot(0, [this] {
        auto* dlg = dynamic_cast<CUiKPlatbykonfigDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* priorita = qobject_cast<QComboBox*>(GetDlgItem(dlg, kIdPlatbaPriorita));
        ASSERT_NE(priorita, nullptr);
        priorita->setFocus(Qt::TabFocusReason);
        // The form was loaded with priority 9 and now shows the one stored as 10, but has not
        // saved it. The update below puts 14 into the table behind its back, so the row no longer
        // matches what the form was opened with.
        QTest::keyClick(priorita, Qt::Key_Up);
        // Meanwhile another user stores priority 14 ("Priorita [1]") for the same code.
        Ulozit([&] { data.UpdatePlatbaKonfig(kFirma, 3000, 1, 0, 14, 0, 0, 0, 0, 0, 0); });
        // The refusal comes once the form has closed and the list commits it.
        auto* cekani = new QTimer(&view);
        // Started before the click on OK because the refusal appears later, inside the edit
        // command. Ticks that come while the payment form is still open find no QMessageBox and do
        // nothing.
        cekani->setInterval(10);
        QObject::connect(cekani, &QTimer::timeout, [this, cekani] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before anything else, so a later tick cannot record or answer the same box
            // again.
            cekani->stop();
            zpravy << box->text();
            EXPECT_TRUE(box->grab().save(QCoreApplication::applicationDirPath() +
                                         QStringLiteral("/screens/zulpas-platba-zmenena.png")));
            box->button(QMessageBox::Ok)->click();
        });
        cekani->start();
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
    // The folder is made before the command, as saving the picture inside the timer would fail
    // without it.
    ASSERT_TRUE(QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/screens")));
    view.OnCommand(CZulpasList::kCmdEdit);
    // Exactly one box: the conflict is reported once and no other question comes with it.
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0], "Řádek platby závazku mezitím změnil jiný uživatel, změny nebyly "
                         "uloženy!\nOtevřete jej znovu a upravte jeho nové hodnoty.");
    // The other user's priority stays, not this form's "Priorita [5]" (15 - 5 = 10).
    EXPECT_EQ(Value("SELECT platba_priorita FROM PLATBY_KONFIG WHERE platba_kod = 3000").toInt(),
              14);
}

TEST_F(KonfViewTest, EditingAUnitRowOpensTheUnitsPaymentForm)
{
    CDaoUtvarHodnoty hodnoty;
    hodnoty.utvnazev = QStringLiteral("Sklad");
    qint32 sklad = 0;
    Ulozit([&] { sklad = data.InsertUtvar(true, kFirma, hodnoty); });
    // Tells the per-unit list which liability it is about, here 3100, and has to be set before the
    // view is filled. It is the counterpart of the id that the liabilities list hands over when it
    // opens this one.
    view.SetZapamatovaneId(3100);
    otevrit(CUiSeznKonfView::kViewPlatbyUtvary);
    // The unit is listed although the test has stored no payment row for it.
    ASSERT_EQ(view.topLevelItemCount(), 1);
    klikRadek(0);
    QTimer::singleShot(0, [] {
        auto* dlg = dynamic_cast<CUiKPlatbyutvaryDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* zpusob = qobject_cast<QComboBox*>(GetDlgItem(dlg, kIdPlatbaZpusob));
        ASSERT_NE(zpusob, nullptr);
        zpusob->setFocus(Qt::TabFocusReason);
        // End jumps to the last payment method, whatever the form had preselected.
        QTest::keyClick(zpusob, Qt::Key_End);
        EXPECT_EQ(zpusob->currentText(), "Neplatit");
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
    view.OnCommand(CZulpasList::kCmdEdit);
    // "Neplatit" is stored as 3, the same value the unpaid advance tax has in the liability test
    // above. The row is looked up by unit and liability, so it shows that the form saved its
    // setting for this pair.
    EXPECT_EQ(Value(QStringLiteral("SELECT platba_zpusob FROM PLATBY_UTVARY WHERE utvar_id = %1 "
                                   "AND platba_kod = 3100")
                        .arg(sklad))
                  .toInt(),
              3);
}

} // namespace
