/*
 * Drives the two removal dialogs, one for an employee and one for a single employment relation, as
 * a user would, with real clicks and real message boxes. Each test stores an employee through the
 * fixture, opens it on the shared machine and builds the dialog on that machine. A timer-driven
 * helper answers the boxes while a click is still being processed. The outcome is then read from
 * the dialog's result, the recorded box texts and the database rows. Confirming and removing are
 * separate steps: the dialog ends with its OK id, and the rows go when CommitData is called
 * afterwards.
 */
#include "ZruseniFixture.h"
#include "forms/CUiKZppomDlg.h"
#include "forms/CUiKZpracDlg.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// These texts must match the dialogs' wording exactly, since they are compared with the recorded
// boxes and, for the employee, with a line of the note.
const QString kOtazkaPomer = QStringLiteral("Požadujete skutečně zrušit pracovní poměr?");
const QString kOtazkaPracovnik = QStringLiteral("Požadujete skutečně zrušit pracovníka?");

// Answers every message box shown while it lives with the button (OK where the box has only
// that one), keeping the texts.
class ZruseniOdpovedi
{
public:
    // Polls every 10 ms because the click that opens a modal box does not return until the box is
    // closed, so the test body cannot answer it itself. The lambda captures this; the timer is a
    // member, so the answers stop when the object goes out of scope.
    explicit ZruseniOdpovedi(QMessageBox::StandardButton odpoved)
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this, odpoved] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Recorded before the click, since the click closes the box. One box gives one entry
            // because the next tick no longer finds it active.
            texty.append(box->text());
            QAbstractButton* tlacitko = box->button(odpoved);
            // button() returns null when the box lacks the requested button, as with a plain
            // notice while Yes is being answered.
            if (!tlacitko)
                tlacitko = box->button(QMessageBox::Ok);
            if (tlacitko)
                tlacitko->click();
        });
        m_casovac.start();
    }

    QStringList texty;

private:
    QTimer m_casovac;
};

// Gives null when the id is missing or is not a line edit; the callers use the result unchecked,
// so an id passed here has to exist in the dialog.
QLineEdit* zruseniEdit(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

// A failed ASSERT leaves just this helper, and the calling test goes on without the click. The
// enabled check matters because a disabled button would ignore the click silently.
void zruseniKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    ASSERT_TRUE(tlacitko->isEnabled()) << id;
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

class ZruseniDlgTest : public ZruseniTest
{
protected:
    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

// The dialog shows the employee read-only and the note; "Zrušit pracovníka" asks each distinct
// question once and, answered Yes, ends with IDOK; the opener's CommitData removes the rows.
TEST_F(ZruseniDlgTest, TheEmployeeIsRemovedAfterEveryQuestionIsAnsweredYes)
{
    const qint32 id = ulozitPracovnika(2);
    // The dialog is given the machine and no id, so the employee must be open there before it is
    // built.
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CUiKZpracDlg dlg(stroj(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zrušení pracovníka"));
    EXPECT_EQ(zruseniEdit(&dlg, CUiKZpracDlg::kIdPrijmeni)->text(), QStringLiteral("Nováková"));
    EXPECT_EQ(zruseniEdit(&dlg, CUiKZpracDlg::kIdJmeno)->text(), QStringLiteral("Jana"));
    EXPECT_EQ(zruseniEdit(&dlg, CUiKZpracDlg::kIdTitulPred)->text(), QStringLiteral("Ing."));
    QLineEdit* rodneCislo = zruseniEdit(&dlg, CUiKZpracDlg::kIdRodneCislo);
    // Ten digits and the mask's slash make the 11 characters checked below.
    EXPECT_EQ(rodneCislo->text(), QStringLiteral("855512/0002"));
    EXPECT_EQ(rodneCislo->maxLength(), 11);
    for (const int pole :
         {CUiKZpracDlg::kIdPrijmeni, CUiKZpracDlg::kIdJmeno, CUiKZpracDlg::kIdTitulPred,
          CUiKZpracDlg::kIdTitulZa, CUiKZpracDlg::kIdRodneCislo})
        EXPECT_TRUE(zruseniEdit(&dlg, pole)->isReadOnly()) << pole;
    auto* utvar = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKZpracDlg::kIdUtvar));
    EXPECT_FALSE(utvar->isEnabled());
    EXPECT_EQ(utvar->currentText(), QStringLiteral("Útvar1"));
    // The note's carriage returns end its lines.
    auto* poznamka = qobject_cast<QPlainTextEdit*>(GetDlgItem(&dlg, CUiKZpracDlg::kIdPoznamka));
    ASSERT_NE(poznamka, nullptr);
    EXPECT_EQ(poznamka->document()->blockCount(), 3);
    // Blocks count from 0, so number 2 is the last of the three lines.
    EXPECT_EQ(poznamka->document()->findBlockByNumber(2).text(), kOtazkaPracovnik);
    snimek(&dlg, QStringLiteral("zulpas-zruseni-pracovnika.png"));

    {
        // The inner scope ends the automatic answers before the results are checked.
        ZruseniOdpovedi ano(QMessageBox::Yes);
        zruseniKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        // The employee has two relations, yet the relation question is expected once, followed by
        // the employee's own.
        EXPECT_EQ(ano.texty, (QStringList{kOtazkaPomer, kOtazkaPracovnik}));
    }
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), id), 1) << "the dialog itself removes nothing";
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), id), 0);
    EXPECT_EQ(pocet(QStringLiteral("PPOMER"), id), 0);
}

// Answering No keeps the dialog open and the employee; "Storno" ends it with nothing removed.
TEST_F(ZruseniDlgTest, AnsweringNoKeepsTheDialogAndTheEmployee)
{
    const qint32 id = ulozitPracovnika(1);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CUiKZpracDlg dlg(stroj(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    {
        ZruseniOdpovedi ne(QMessageBox::No);
        zruseniKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        // The first No ends the questioning: the question about the employee is not reached.
        EXPECT_EQ(ne.texty, QStringList{kOtazkaPomer});
    }
    EXPECT_TRUE(dlg.isVisible());
    // No answering helper is alive here, so Storno has to close the dialog without a message box;
    // one would block the test.
    zruseniKlik(&dlg, CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), id), 1);
}

// The only relation: the note and, on confirmation, an exclamation box say why it cannot be
// removed, and the dialog stays open until "Storno".
TEST_F(ZruseniDlgTest, TheOnlyRelationIsRefusedAndTheDialogStays)
{
    const qint32 id = ulozitPracovnika(1);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CUiKZppomDlg dlg(stroj(), 1, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QString odmitnuti = QStringLiteral("Pracovní poměr nelze zrušit!\nPracovník musí mít "
                                             "alespoň jeden pracovní poměr!");
    // The note is looked up under the id declared by CUiKZpracDlg, so both dialogs have to use the
    // same number for it.
    auto* poznamka = qobject_cast<QPlainTextEdit*>(GetDlgItem(&dlg, CUiKZpracDlg::kIdPoznamka));
    ASSERT_NE(poznamka, nullptr);
    EXPECT_EQ(poznamka->document()->blockCount(), 2);
    EXPECT_EQ(poznamka->document()->firstBlock().text(),
              QStringLiteral("Pracovní poměr nelze zrušit!"));
    {
        ZruseniOdpovedi ok(QMessageBox::Ok);
        zruseniKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        // The box shows both lines as one text, whereas the note splits the same text at the line
        // break into two blocks.
        EXPECT_EQ(ok.texty, QStringList{odmitnuti});
    }
    EXPECT_TRUE(dlg.isVisible());
    zruseniKlik(&dlg, CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdCancel);
    // Closed before counting, so that the count also covers whatever closing the employee does to
    // the stored rows.
    stroj().ClosePracovnik();
    EXPECT_EQ(pocet(QStringLiteral("PPOMER"), id), 1);
}

// A relation of two: its data shown read-only, its question asked, and after CommitData and
// closing the employee only the other relation is stored.
TEST_F(ZruseniDlgTest, ARelationIsShownAndRemoved)
{
    const qint32 id = ulozitPracovnika(2);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CUiKZppomDlg dlg(stroj(), 2, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zrušení pracovního poměru"));
    EXPECT_EQ(zruseniEdit(&dlg, CUiKZppomDlg::kIdPopis)->text(), QStringLiteral("Brigáda"));
    // A one-digit month is shown with a space before it, a one-digit day without one.
    EXPECT_EQ(zruseniEdit(&dlg, CUiKZppomDlg::kIdZacatek)->text(), QStringLiteral("1. 1.2010"));
    EXPECT_EQ(zruseniEdit(&dlg, CUiKZppomDlg::kIdKonec)->text(), QStringLiteral("30. 6.2010"));
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKZppomDlg::kIdDruhCinnosti));
    EXPECT_FALSE(druh->isEnabled());
    EXPECT_TRUE(druh->currentText().startsWith(u'1')) << druh->currentText().toStdString();
    auto* duvod = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKZppomDlg::kIdDuvodKonce));
    // Two numbers packed into one item value: 6 in the high byte and 2 in the low one, 6 * 256 + 2
    // = 1538.
    EXPECT_EQ(duvod->currentData().toInt(), 6 * 256 + 2);
    snimek(&dlg, QStringLiteral("zulpas-zruseni-pomeru.png"));
    {
        ZruseniOdpovedi ano(QMessageBox::Yes);
        zruseniKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_EQ(ano.texty, QStringList{kOtazkaPomer});
    }
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    stroj().ClosePracovnik();
    // Joining the numbers checks count and identity at once: "1" means relation 2 is gone and 1 is
    // left, while two remaining rows would give both numbers with a comma.
    EXPECT_EQ(Value(QStringLiteral("SELECT group_concat(cislo_pp) FROM PPOMER WHERE "
                                   "pracovnik_id = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("1"));
}

// An employee without a birth number shows the stored text without the mask, at most ten
// characters.
TEST_F(ZruseniDlgTest, NoBirthNumberShowsThePlainText)
{
    // The second argument makes this the employee without a birth number; the same digits then
    // appear without the slash.
    const qint32 id = ulozitPracovnika(1, true);
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CUiKZpracDlg dlg(stroj(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QLineEdit* rodneCislo = zruseniEdit(&dlg, CUiKZpracDlg::kIdRodneCislo);
    EXPECT_EQ(rodneCislo->text(), QStringLiteral("8555120002"));
    EXPECT_EQ(rodneCislo->maxLength(), 10);
    EXPECT_TRUE(rodneCislo->inputMask().isEmpty());
}

} // namespace
