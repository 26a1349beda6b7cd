/*
 * Plays the clerk at the message configuration dialog with clicks and keys, then checks the
 * in-memory list and the STAV_MESSAGE table. Both tests load a list through the fixture and open
 * the dialog over it. OK only validates and closes; the opener must then copy the list, call
 * CommitData to change it, and pass list and copy to UlozitZmenyZprav, which writes the
 * differences.
 */
#include "forms/CUiKKonfMsgDlg.h"

#include "KonfMsgFixture.h"
#include "VychoziOdpovedi.h"
#include "common/Datum.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class KonfMsgDlgTest : public KonfMsgTest
{
protected:
    // Replaces a line edit's content: the click gives it focus, the selection is deleted, then the
    // text is typed. Other widgets skip selectAll, so there Delete removes at most one character
    // and the field should start empty, as kIdPopis does here.
    static void psat(QWidget* dlg, int id, const QString& text)
    {
        QWidget* pole = GetDlgItem(dlg, id);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(pole, nullptr) << id;
        QTest::mouseClick(pole, Qt::LeftButton);
        if (auto* edit = qobject_cast<QLineEdit*>(pole))
            edit->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
    }

    static void ok(QWidget* dlg)
    {
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    }

    // As a fixture member it outlives the dialogs, which are locals of the test bodies and are
    // handed its address.
    CAoKontrolaZpravyZaznam zpravy;
};

TEST_F(KonfMsgDlgTest, ANewMessageIsTypedConfirmedAndWritten)
{
    CAoStavMessageList list = nacist();
    CUiKKonfMsgDlg dlg(list, qint32(0), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.GetKontroler().SetZpravy(&zpravy);
    EXPECT_EQ(dlg.windowTitle(), "Konfigurace událostí");
    EXPECT_TRUE(
        qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKKonfMsgDlg::kIdAktivni))->isChecked());
    EXPECT_EQ(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);

    // Without a title the dialog stays open and names the field, whose label is "Název
    // události:".
    {
        // Must exist before the click, because it answers the message box that OK raises and
        // collects its text.
        VychoziOdpovedi odpovedi;
        ok(&dlg);
        EXPECT_EQ(odpovedi.texty,
                  QStringList{QStringLiteral("Údaj je nutné zadat: Název události")});
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, CUiKKonfMsgDlg::kIdNazev));
    // A refused OK must leave the list untouched.
    EXPECT_EQ(list.GetCount(), 0);

    psat(&dlg, CUiKKonfMsgDlg::kIdPlatiOd, QStringLiteral("1.3.2010"));
    psat(&dlg, CUiKKonfMsgDlg::kIdPlatiDo, QStringLiteral("1.3.2010"));
    psat(&dlg, CUiKKonfMsgDlg::kIdNazev, QStringLiteral("Uzaverka mezd"));
    psat(&dlg, CUiKKonfMsgDlg::kIdPopis, QStringLiteral("Podklady do 5. dne"));
    // Equal dates are refused.
    zpravy.Clear();
    // This refusal arrives as a code in zpravy, which was cleared just before, so 15241 can only
    // come from this click.
    ok(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(zpravy.GetKody().contains(15241));

    psat(&dlg, CUiKKonfMsgDlg::kIdPlatiDo, QStringLiteral("31.3.2010"));
    auto* aktivni = qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKKonfMsgDlg::kIdAktivni));
    aktivni->setFocus();
    // Space toggles the focused box from its default checked state, which is why platnost is
    // stored as 0 below.
    QTest::keyClick(aktivni, Qt::Key_Space);
    EXPECT_FALSE(aktivni->isChecked());
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-konfmsg.png")));
    ok(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);

    // The opener: a snapshot, the commit, and the differences written.
    const CAoStavMessageList snimek = list;
    // The copy has to be taken before this call; afterwards it would already contain the new
    // message and no difference would be left to write.
    ASSERT_EQ(dlg.CommitData(), 0);
    ASSERT_TRUE(UlozitZmenyZprav(&casovyStav, list, snimek));
    EXPECT_EQ(ulozeno(), "1:Uzaverka mezd");
    // substr keeps the first ten characters, the date alone, whatever time part follows it.
    EXPECT_EQ(Value(QStringLiteral("SELECT platnost || '|' || substr(plati_od, 1, 10) || '|' || "
                                   "substr(plati_do, 1, 10) || '|' || msg_text FROM "
                                   "STAV_MESSAGE"))
                  .toString(),
              "0|2010-03-01|2010-03-31|Podklady do 5. dne");
}

TEST_F(KonfMsgDlgTest, AStoredMessageIsShownWithTheRowButtonsAndCancellingKeepsIt)
{
    CAoStavMessageList list = nacist();
    list.Add(CAoStavMessage(0, 1, 1, 0, InitDatumNull(), InitDatumNull(),
                            QStringLiteral("Inventura"), QStringLiteral("Sklad")));
    // Compared with an empty list, the added message counts as new and is inserted.
    ASSERT_TRUE(UlozitZmenyZprav(&casovyStav, list, CAoStavMessageList()));

    CUiKKonfMsgDlg dlg(list, qint16(1), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_NE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKKonfMsgDlg::kIdNazev))->text(),
              "Inventura");
    EXPECT_EQ(
        qobject_cast<QPlainTextEdit*>(GetDlgItem(&dlg, CUiKKonfMsgDlg::kIdPopis))->toPlainText(),
        "Sklad");
    // An empty date field may still show its separators, so the dots are removed before the check:
    // ".." counts as empty.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKKonfMsgDlg::kIdPlatiOd))
                    ->text()
                    .trimmed()
                    .remove(u'.')
                    .isEmpty());
    psat(&dlg, CUiKKonfMsgDlg::kIdNazev, QStringLiteral("Jinak"));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    // The typed "Jinak" stayed in the dialog, since CommitData was not called.
    EXPECT_EQ(list.Find(1)->msg_title, "Inventura");
    EXPECT_EQ(ulozeno(), "1:Inventura");
}

} // namespace
