/*
 * Exercises the export settings dialog through its controls, the way a clerk would, and then looks
 * at the settings object behind it. The fixture presets a CBoExportTxtInfo, opens the dialog over
 * it and offers helpers that find controls by id, type, click and catch messages. Choices stay in
 * the controls until Export is accepted; only then do they show in m_info, while Cancel leaves it
 * as preset. Each test has to call otevrit before any other helper, since the dialog does not
 * exist until then.
 */
#include "ui/CUiExportTiskDlg.h"

#include "reports/CBoExportTxtInfo.h"
#include "support/ModalAnswers.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The dialog over the settings of a report as the writer preset them, shown and active.
class CUiExportTiskDlgTest : public ::testing::Test
{
protected:
    // May be called several times in one test; each call replaces both the settings and the
    // dialog. Call it inside ASSERT_NO_FATAL_FAILURE, because the ASSERT at its end leaves this
    // method only and the test would otherwise run on with an inactive window.
    void otevrit(quint16 kodLst, quint8 typLst, int cil, int sirkaRadku,
                 const QString& ulozeny = {})
    {
        m_info = std::make_unique<CBoExportTxtInfo>(kodLst, typLst, 1);
        m_info->SetTarget(cil, QStringLiteral("HPRIKAZY.TXT"), m_slozka.path(), 0, 0);
        // The writer's line width reaches the dialog through the settings.
        m_info->DoExportDialog(sirkaRadku);
        // Set after DoExportDialog, so the dialog starts from unconfirmed settings whatever state
        // that call left.
        m_info->m_stav = CBoExportTxtInfo::kNepotvrzeno;
        // The dialog works on *m_info itself, not on a copy, and hands a saved target line to the
        // lambda, which keeps it in m_ulozeno.
        m_dlg = std::make_unique<CUiExportTiskDlg>(
            *m_info, ulozeny, [this](const QString& radek) { m_ulozeno = radek; }, QString(),
            CBoFormKontext());
        m_dlg->show();
        // The tests move the focus and read focusWidget, which needs an active window.
        QApplication::setActiveWindow(m_dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
    }

    template <typename T> T* ovladac(int id) const
    {
        // Gives null when no child has this id as its name or when the child is of another type
        // than T.
        return m_dlg->findChild<T*>(QString::number(id));
    }
    QComboBox* cile() const { return ovladac<QComboBox>(CUiExportTiskDlg::kIdcCil); }
    QLineEdit* edit(int id) const { return ovladac<QLineEdit>(id); }
    void kliknout(int id) const
    {
        // The common base class lets one helper click both push buttons and radio buttons. A
        // missing control fails with its id in the output.
        auto* tlacitko = ovladac<QAbstractButton>(id);
        ASSERT_NE(tlacitko, nullptr) << id;
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }
    // Moves the target list by the arrow keys, as the clerk does.
    void zvolitCil(int cil) const
    {
        cile()->setFocus();
        // The target constants serve as list indexes, so cil has to be an index the list contains,
        // or the loop would not end. Going from the file to kLpt2 passes the entries between them,
        // and the dialog reacts to each step.
        while (cile()->currentIndex() < cil)
            QTest::keyClick(cile(), Qt::Key_Down);
        while (cile()->currentIndex() > cil)
            QTest::keyClick(cile(), Qt::Key_Up);
    }
    // The message that pressing Export shows.
    QString zpravaExportu() const
    {
        QString zprava;
        ModalAnswers odpovedi;
        // Queued before the click, because the message blocks inside kliknout until it is
        // answered.
        odpovedi.then(readMessage(zprava));
        kliknout(CUiExportTiskDlg::kIdcExport);
        // Fails when Export showed no message; zprava would then be just the empty string.
        EXPECT_TRUE(odpovedi.allGiven());
        return zprava;
    }
    void prepsat(int id, const QString& text) const
    {
        QLineEdit* pole = edit(id);
        pole->setFocus();
        pole->selectAll();
        // Delete does the clearing: with an empty text keyClicks sends no key, and the old content
        // would stay. That is how the tests blank a field.
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
    }

    TempFolder m_slozka;
    // Declared before m_dlg and so destroyed after it, since the dialog refers to this object.
    std::unique_ptr<CBoExportTxtInfo> m_info;
    std::unique_ptr<CUiExportTiskDlg> m_dlg;
    // The line last passed to the save callback; empty until the save button is clicked.
    QString m_ulozeno;
};

} // namespace

TEST_F(CUiExportTiskDlgTest, APrinterPortGetsTheDensityOfTheLineWidthAndItsControlBytes)
{
    ASSERT_NO_FATAL_FAILURE(otevrit(10, 0, CBoExportTxtInfo::kSoubor, 120));
    ASSERT_EQ(cile()->count(), 5);
    EXPECT_EQ(cile()->itemText(2), QStringLiteral("na LPT1"));
    // A file target: its name and folder are required (red on yellow), no printer choices.
    EXPECT_EQ(edit(CUiExportTiskDlg::kIdcSoubor)->palette().color(QPalette::Base),
              QColor(255, 255, 0));
    EXPECT_FALSE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcEpson)->isVisible());

    zvolitCil(CBoExportTxtInfo::kLpt1);
    // The line width of 120 given to otevrit selects this density; the next test opens with 80 and
    // gets kIdcHustota80.
    EXPECT_TRUE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcHustota120)->isChecked());
    EXPECT_TRUE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcEpson)->isChecked());
    // Bytes are shown as pairs of hexadecimal digits, each followed by a space, so this field
    // holds four bytes.
    EXPECT_EQ(edit(CUiExportTiskDlg::kIdcEscFormat)->text(), QStringLiteral("1B 40 1B 32 "));
    EXPECT_EQ(edit(CUiExportTiskDlg::kIdcEscCast1)->text(), QStringLiteral("1B 0F "));
    // A port has no folder, so the field is locked while a port is the target.
    EXPECT_FALSE(edit(CUiExportTiskDlg::kIdcAdresar)->isEnabled());

    kliknout(CUiExportTiskDlg::kIdcLaser);
    // Changing the printer replaces the sequences in the fields at once, with no need to choose
    // the target again.
    EXPECT_EQ(edit(CUiExportTiskDlg::kIdcEscFormat)->text(),
              QStringLiteral("1B 45 1B 26 6C 32 36 41 1B 26 6C 32 45 1B 28 39 45 "));
    EXPECT_EQ(edit(CUiExportTiskDlg::kIdcEscCast2)->text(),
              QStringLiteral("31 30 32 54 1B 26 6C 36 44 1B 28 73 31 36 2E 36 36 48"));
    m_dlg->grab().save(QStringLiteral("CUiExportTiskDlgTest-lpt.png"));

    // A typed byte that is not two hexadecimal digits keeps the dialog open.
    prepsat(CUiExportTiskDlg::kIdcEscCast2, QStringLiteral("1B 4"));
    EXPECT_EQ(zpravaExportu(), QStringLiteral("Neplatná ESC sekvence"));
    EXPECT_TRUE(m_dlg->isVisible());

    // Lower-case digits are bytes as well; the settings get the port and the typed bytes.
    prepsat(CUiExportTiskDlg::kIdcEscCast2, QStringLiteral("1b 4a"));
    kliknout(CUiExportTiskDlg::kIdcExport);
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_info->m_cil, CBoExportTxtInfo::kLpt1);
    EXPECT_EQ(m_info->m_tiskarna, CBoExportTxtInfo::kLaserova);
    EXPECT_EQ(m_info->m_hustota, CBoExportTxtInfo::kHustota120);
    // The text is stored as typed; the lower-case digits are not turned to upper case.
    EXPECT_EQ(m_info->m_escCast2, QStringLiteral("1b 4a"));
}

TEST_F(CUiExportTiskDlgTest, TheFileFolderTypedSurvivesAPrinterPortAndTheSavedTargetReturns)
{
    ASSERT_NO_FATAL_FAILURE(otevrit(12, 0, CBoExportTxtInfo::kSoubor, 80, QString()));
    // Opened with an empty saved line, the dialog has no target to bring back, so the button is
    // disabled.
    EXPECT_FALSE(ovladac<QPushButton>(CUiExportTiskDlg::kIdcZobrazit)->isEnabled());
    const QString jiny = m_slozka.file(QStringLiteral("jiny"));
    prepsat(CUiExportTiskDlg::kIdcAdresar, jiny);
    zvolitCil(CBoExportTxtInfo::kLpt2);
    // The density again follows the line width, here 80, before the clerk picks another one.
    EXPECT_TRUE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcHustota80)->isChecked());
    kliknout(CUiExportTiskDlg::kIdcLaser);
    kliknout(CUiExportTiskDlg::kIdcHustota100);
    kliknout(CUiExportTiskDlg::kIdcUlozit);
    // Report 12 on LPT2, laser printer, 100 characters.
    EXPECT_EQ(m_ulozeno, QStringLiteral("12 3 1 1 "));
    // Saving makes the line available in the same dialog; it need not be opened again.
    EXPECT_TRUE(ovladac<QPushButton>(CUiExportTiskDlg::kIdcZobrazit)->isEnabled());

    zvolitCil(CBoExportTxtInfo::kSoubor);
    // Comes back as typed, not as the preset folder, although the target was a port in between.
    EXPECT_EQ(edit(CUiExportTiskDlg::kIdcAdresar)->text(), jiny);
    kliknout(CUiExportTiskDlg::kIdcZobrazit);
    // Target, printer and density all return from the saved line, undoing the switch to the file
    // target just above.
    EXPECT_EQ(cile()->currentIndex(), CBoExportTxtInfo::kLpt2);
    EXPECT_TRUE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcLaser)->isChecked());
    EXPECT_TRUE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcHustota100)->isChecked());

    // "Storno", as the other dialogs name it, leaves the settings as the writer preset them.
    EXPECT_EQ(ovladac<QPushButton>(CUiExportTiskDlg::kIdcCancel)->text(), QStringLiteral("Storno"));
    kliknout(CUiExportTiskDlg::kIdcCancel);
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
    // Cancel drops everything done in the controls: the target was LPT2 and the folder jiny, yet
    // the settings still hold the preset file target and folder.
    EXPECT_EQ(m_info->m_cil, CBoExportTxtInfo::kSoubor);
    EXPECT_EQ(m_info->GetFolder(), m_slozka.path());
}

TEST_F(CUiExportTiskDlgTest, PagesAndNamesAreCheckedBeforeTheExport)
{
    ASSERT_NO_FATAL_FAILURE(otevrit(5, 0, CBoExportTxtInfo::kSoubor, 80));
    QString zprava;
    kliknout(CUiExportTiskDlg::kIdcVyber);
    // Choosing the page selection moves the focus to the range field, which is still empty, so
    // Export complains about the missing range.
    EXPECT_EQ(m_dlg->focusWidget(), edit(CUiExportTiskDlg::kIdcStranky));
    zprava = zpravaExportu();
    EXPECT_EQ(zprava, QStringLiteral("Není zadán rozsah stránek!"));

    QTest::keyClicks(edit(CUiExportTiskDlg::kIdcStranky), QStringLiteral("1;3"));
    zprava = zpravaExportu();
    // A semicolon may be refused either as a character or as a format, so both messages pass; the
    // text is printed if it is neither.
    EXPECT_TRUE(zprava == QStringLiteral("Zadaný rozsah stránek obsahuje nepovolené znaky!") ||
                zprava == QStringLiteral("Chybný formát rozsahu stránek!"))
        << zprava.toStdString();
    EXPECT_EQ(m_dlg->focusWidget(), edit(CUiExportTiskDlg::kIdcStranky));

    prepsat(CUiExportTiskDlg::kIdcSoubor, QString());
    // The range is valid now, so the emptied file name is the one thing left to refuse.
    prepsat(CUiExportTiskDlg::kIdcStranky, QStringLiteral("1, 3-5"));
    zprava = zpravaExportu();
    EXPECT_EQ(zprava, QStringLiteral("Není zadáno jméno souboru!"));
    EXPECT_EQ(m_dlg->focusWidget(), edit(CUiExportTiskDlg::kIdcSoubor));

    QTest::keyClicks(edit(CUiExportTiskDlg::kIdcSoubor), QStringLiteral("REKAP.TXT"));
    // The name is filled in again and the folder blanked, so the next refusal has to be about the
    // folder.
    prepsat(CUiExportTiskDlg::kIdcAdresar, QString());
    zprava = zpravaExportu();
    EXPECT_EQ(zprava, QStringLiteral("Není zadán adresář pro umístění souboru!"));

    QTest::keyClicks(edit(CUiExportTiskDlg::kIdcAdresar), m_slozka.path());
    m_dlg->grab().save(QStringLiteral("CUiExportTiskDlgTest-file.png"));
    kliknout(CUiExportTiskDlg::kIdcExport);
    ASSERT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_info->m_soubor, QStringLiteral("REKAP.TXT"));
    // The range "1, 3-5" selects the pages 1, 3, 4 and 5: page 4 lies inside the interval, page 2
    // falls between the two parts.
    EXPECT_TRUE(m_info->IsStranaVybrana(4));
    EXPECT_FALSE(m_info->IsStranaVybrana(2));
}

TEST_F(CUiExportTiskDlgTest, TheTargetsAndSplitChoicesFollowTheReport)
{
    // A mail-merge report cannot go to a printer port.
    ASSERT_NO_FATAL_FAILURE(otevrit(200, 8, CBoExportTxtInfo::kSoubor, 80));
    EXPECT_EQ(cile()->count(), 2);
    EXPECT_EQ(cile()->itemText(1), QStringLiteral("na disketu (A:\\)"));
    EXPECT_FALSE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcJedenSoubor)->isVisible());

    // A PDF of a report that splits neither way: all three choices disabled, one file.
    ASSERT_NO_FATAL_FAILURE(otevrit(5, 0, CBoExportTxtInfo::kPdf, 80));
    EXPECT_FALSE(cile()->isEnabled());
    EXPECT_EQ(cile()->currentText(), QStringLiteral("do souboru PDF"));
    for (const int id : {CUiExportTiskDlg::kIdcJedenSoubor, CUiExportTiskDlg::kIdcPoPracovnicich,
                         CUiExportTiskDlg::kIdcPoSkupinach}) {
        // Visible but disabled differs from the mail-merge case above, where the single-file
        // choice is not shown at all.
        EXPECT_TRUE(ovladac<QRadioButton>(id)->isVisible());
        EXPECT_FALSE(ovladac<QRadioButton>(id)->isEnabled());
    }
    EXPECT_TRUE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcJedenSoubor)->isChecked());

    // Report 13 splits per employee only; the choice reaches the export flags.
    ASSERT_NO_FATAL_FAILURE(otevrit(13, 0, CBoExportTxtInfo::kPdf, 80));
    EXPECT_FALSE(ovladac<QRadioButton>(CUiExportTiskDlg::kIdcPoSkupinach)->isEnabled());
    kliknout(CUiExportTiskDlg::kIdcPoPracovnicich);
    m_dlg->grab().save(QStringLiteral("CUiExportTiskDlgTest-pdf.png"));
    bool potvrzeno = false;
    // A second settings object plays the report run. Its callback takes over the settings of the
    // dialog and sets the split by hand, because Export is clicked further down and m_info does
    // not hold the choice yet. The assignment in the return both records the call and confirms the
    // export.
    CBoExportTxtInfo beh(13, 0, 1, QString(), [&](CBoExportTxtInfo& info) {
        info.PrevzitNastaveni(*m_info);
        info.m_rozdeleni = 1;
        return potvrzeno = true;
    });
    beh.DoExportDialog();
    EXPECT_TRUE(potvrzeno);
    kliknout(CUiExportTiskDlg::kIdcExport);
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
    EXPECT_EQ(m_info->m_rozdeleni, 1);
    // Split 1, per employee, sets m_flag2 and leaves m_flag3 at zero.
    EXPECT_EQ(beh.m_expInfo.m_flag2, 1);
    EXPECT_EQ(beh.m_expInfo.m_flag3, 0);
}
