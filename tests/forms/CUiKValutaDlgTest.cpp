/*
 * Drives the currency dialog with simulated clicks and keystrokes, then checks the rows it leaves
 * in the VALUTA_KURZ and VALUTA_KURZ_MES tables. The fixture opens a firm in March 2010, and tests
 * that need existing currencies save them first through the wizard class, without a window. A test
 * then shows the dialog, types into it, confirms, and calls CommitData before it looks for stored
 * changes. Where a message box is expected, its answer has to be queued before the click that
 * opens it. Month keys in the queries are the years since 2000 times 100 plus the month, so March
 * 2010 is 1003 and June 2009 is 906.
 */
#include "forms/CUiKValutaDlg.h"

#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const CAoObdobi kDlgBrezen(3, 2010);

// Answers the next message box with the button, keeping its text.
void valutaDlgOdpovedet(QString* text, QMessageBox::StandardButton tlacitko)
{
    // The message box runs its own event loop inside the click that opens it, so the click returns
    // only once the box is closed. The timer is therefore started beforehand and fires inside that
    // loop. The text pointer must stay valid until then.
    QTimer::singleShot(0, [text, tlacitko] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, not the test, which goes on after the click.
        ASSERT_NE(box, nullptr);
        *text = box->text();
        ASSERT_NE(box->button(tlacitko), nullptr);
        box->button(tlacitko)->click();
    });
}

// Gives null when the id is absent or belongs to something other than a line edit. Several callers
// use the result without a check, so they must pass ids of line edits.
QLineEdit* valutaDlgPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

// Replaces the text of a field as a user does: click into it, select all, type.
void valutaDlgPsat(QWidget* dlg, int id, const QString& text)
{
    QLineEdit* pole = valutaDlgPole(dlg, id);
    ASSERT_NE(pole, nullptr);
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    // Typing key by key, unlike setText, puts the text through the field's length limit and its
    // conversion to upper case, which the tests rely on.
    QTest::keyClicks(pole, text);
}

void valutaDlgOk(QWidget* dlg)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
}

// A data set whose open firm works in March 2010.
class ValutaDlgTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = kDlgBrezen;
    }

    // A currency and its rate for a month, saved through the form's controller.
    void zalozit(const QString& kod, const QString& nazev, double kurz, const CAoObdobi& obdobi,
                 quint16 cislo = 0)
    {
        // With cislo 0 a new currency is created; otherwise the month is saved under the existing
        // number. Loading comes before the assignments so that the values given here replace the
        // loaded ones. The pieces are not set, so these rates show "1" in the history.
        CBoKValutaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        if (cislo)
            wiz.LoadValuta(cislo, obdobi);
        wiz.m_obdobi = obdobi;
        wiz.m_kod = kod;
        wiz.m_nazev = nazev;
        wiz.m_kurz = kurz;
        ASSERT_EQ(wiz.Save(0), 0);
    }

    // Saves a picture of the window in a "screens" folder beside the test program. mkpath also
    // succeeds when the folder already exists, so tests can run in any order.
    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    // This initializer runs when the fixture is constructed, before SetUp, which is why the firm
    // and month are set there and not here.
    StavProgramu casovyStav{&DataCelek(data)};
};

TEST_F(ValutaDlgTest, ANewCurrencyIsTypedAndStoredForTheCurrentMonth)
{
    CUiKValutaDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Valuta");
    EXPECT_EQ(qobject_cast<QGroupBox*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdObdobi))->title(),
              "Aktuální měsíc: Březen 2010");
    auto* jednotky = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdJednotky));
    // The index in this list is the power of ten of the pieces: index 2 is 100 and index 3 is 1
    // 000. The index is what valuta_jedn stores.
    ASSERT_EQ(jednotky->count(), 4);
    EXPECT_EQ(jednotky->itemText(3), "1 000");

    // Typed field after field with the tab key, the pieces chosen with the arrow keys.
    QLineEdit* kod = valutaDlgPole(&dlg, CUiKValutaDlg::kIdKod);
    QTest::mouseClick(kod, Qt::LeftButton);
    QTest::keyClicks(kod, "HUFXYZW"); // the field takes six characters
    EXPECT_EQ(kod->text(), "HUFXYZ");
    kod->selectAll();
    QTest::keyClicks(kod, "HUF");
    // From here the keys go to whichever widget has the focus, so the tab order code, name, rate,
    // pieces is tested too. A changed order would put the texts into the wrong fields.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "forint");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "7,123456");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), jednotky);
    // Two steps down from index 0 reach index 2, which is "100".
    QTest::keyClick(jednotky, Qt::Key_Down);
    QTest::keyClick(jednotky, Qt::Key_Down);
    EXPECT_EQ(jednotky->currentText(), "100");
    snimek(&dlg, "zulpas-valuta.png");

    valutaDlgOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("VALUTA_KURZ", "vvaluta_cislo = 1 AND valuta_zkod = 'HUF' AND "
                                   "valuta_nazev = 'forint'"),
              1);
    // The rate is stored as a whole number of millionths: 7,123456 becomes 7123456.
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1003 AND valuta_jedn = 2 "
                                       "AND valuta_kurz = 7123456"),
              1);
}

TEST_F(ValutaDlgTest, WhileAPastMonthIsLookedAtTheDialogNamesAndKeepsTheProcessedMonth)
{
    // The clerk looks at January; March is still the month being processed.
    CBoCasovyStav::ProgramovyStav()->SelectMinuleObdobi(CAoObdobi(1, 2010));
    // Makes sure the context really reports January; otherwise the March checks below would pass
    // without proving anything.
    ASSERT_EQ(CBoFormKontext(casovyStav).GetObdobi().mesic, 1);
    CUiKValutaDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(qobject_cast<QGroupBox*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdObdobi))->title(),
              "Aktuální měsíc: Březen 2010");
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKod, "HUF");
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdNazev, "forint");
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKurz, "7");
    valutaDlgOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // The rate is March's (month key 1003), not January's.
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1003 AND "
                                       "valuta_kurz = 7000000"),
              1);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1001"), 0);
}

TEST_F(ValutaDlgTest, AnExistingCurrencyShowsItsHistoryAndRefusesOrAsksBeforeSaving)
{
    // The first currency saved gets number 1. The next call and the dialog below depend on that,
    // so EUR must be created before USD.
    zalozit("EUR", "euro", 26.465, kDlgBrezen);
    zalozit("EUR", "euro", 26.125, CAoObdobi(1, 2010), 1);
    zalozit("USD", "dolar", 18.5, kDlgBrezen);

    CUiKValutaDlg dlg(1, kDlgBrezen, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(valutaDlgPole(&dlg, CUiKValutaDlg::kIdKod)->text(), "EUR");
    EXPECT_EQ(valutaDlgPole(&dlg, CUiKValutaDlg::kIdNazev)->text(), "euro");
    const QAbstractItemModel* historie =
        qobject_cast<QTableView*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdHistorie))->model();
    // The edited month is not part of its own history: of the two EUR rates only January's is
    // listed.
    ASSERT_EQ(historie->rowCount(), 1);
    EXPECT_EQ(historie->index(0, 0).data().toString(), "Leden 2010");
    EXPECT_EQ(historie->index(0, 1).data().toString(), "26,125000");
    EXPECT_EQ(historie->index(0, 2).data().toString(), "1");
    const QHeaderView* hlavicka =
        qobject_cast<QTableView*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdHistorie))->horizontalHeader();
    EXPECT_EQ(hlavicka->sectionSize(0), 150);
    EXPECT_EQ(hlavicka->sectionSize(1), 100);
    EXPECT_EQ(hlavicka->sectionSize(2), 100);

    // A rate of 0 is refused with its message and the focus on the rate.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKurz, "0");
    QString text;
    valutaDlgOdpovedet(&text, QMessageBox::Ok);
    valutaDlgOk(&dlg);
    EXPECT_EQ(text, "Není zadaný kurz!");
    EXPECT_TRUE(dlg.isVisible());
    // The dialog's own focusWidget is asked, not the application's, because it remembers the field
    // even if the dialog is not the active window after the message box.
    EXPECT_EQ(dlg.focusWidget(), valutaDlgPole(&dlg, CUiKValutaDlg::kIdKurz));

    // The code of another currency is asked about; No keeps the form open.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKurz, "25,5");
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKod, "USD");
    valutaDlgOdpovedet(&text, QMessageBox::No);
    valutaDlgOk(&dlg);
    EXPECT_TRUE(text.startsWith("Zadaný kód již v seznamu valut existuje"));
    EXPECT_TRUE(dlg.isVisible());
    // Still the one row saved at the start of the test.
    EXPECT_EQ(Pocet("VALUTA_KURZ", "valuta_zkod = 'USD'"), 1);

    // Back to its own code and renamed: saved, March's rate replaced, January's kept.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKod, "EUR");
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdNazev, "Euro");
    // No answer is queued here: a currency keeping its own code must not raise the question. An
    // unexpected box would keep this click from returning.
    valutaDlgOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("VALUTA_KURZ", "vvaluta_cislo = 1 AND valuta_nazev = 'Euro'"), 1);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1003 AND "
                                       "valuta_kurz = 25500000"),
              1);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1001 AND "
                                       "valuta_kurz = 26125000"),
              1);
}

TEST_F(ValutaDlgTest, BetweenClosingsTheRateIsKeptAndANewCurrencyCannotBeConfirmed)
{
    casovyStav.SetMeziUzaverkami(true);
    CUiKValutaDlg dlg(CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QLineEdit* kurz = valutaDlgPole(&dlg, CUiKValutaDlg::kIdKurz);
    // A new currency has no rate yet and the field cannot be typed into, so OK can only end in the
    // missing-rate message checked below.
    EXPECT_TRUE(kurz->isReadOnly());
    EXPECT_EQ(kurz->text(), ""); // a rate of 0 shows as an empty field
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKValutaDlg::kIdJednotky)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi)); // no record buttons when new

    // The code is taken in upper case; the name takes 22 characters.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKod, "huf");
    EXPECT_EQ(valutaDlgPole(&dlg, CUiKValutaDlg::kIdKod)->text(), "HUF");
    // The text has 23 characters, one more than the field takes, so the final "i" is dropped.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdNazev, "forint madarsky narodni");
    EXPECT_EQ(valutaDlgPole(&dlg, CUiKValutaDlg::kIdNazev)->text(), "forint madarsky narodn");
    snimek(&dlg, "zulpas-valuta-uzaverka.png");

    QString text;
    valutaDlgOdpovedet(&text, QMessageBox::Ok);
    valutaDlgOk(&dlg);
    EXPECT_EQ(text, "Není zadaný kurz!");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), kurz);

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdCancel)),
                      Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdCancel);
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(Pocet("VALUTA_KURZ") + Pocet("VALUTA_KURZ_MES"), 0);
}

TEST_F(ValutaDlgTest, AnEarlierMonthListsTwelveMonthsBackAndMovesOnToTheNextRecord)
{
    // January 2010 is edited; December 2008 is thirteen months back and stays out.
    zalozit("JPY", "jen", 40.0, CAoObdobi(12, 2008));
    for (const CAoObdobi& obdobi : {CAoObdobi(1, 2009), CAoObdobi(1, 2010)})
        zalozit("JPY", "jen", 41.0, obdobi, 1);
    {
        CBoKValutaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        // June 2009 has no rate of its own yet. Loading the currency for that month brings its
        // code and name, so only the rate and the pieces need setting before the save.
        wiz.LoadValuta(1, CAoObdobi(6, 2009));
        wiz.m_kurz = 25.5;
        wiz.m_jednotky = 2; // quoted for 100 yen
        ASSERT_EQ(wiz.Save(0), 0);
    }

    CUiKValutaDlg dlg(1, CAoObdobi(1, 2010), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // The caption names the current month, whichever month is edited.
    EXPECT_EQ(qobject_cast<QGroupBox*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdObdobi))->title(),
              "Aktuální měsíc: Březen 2010");
    // The edit field drops trailing zeros, while the history below shows the same kind of rate
    // with six decimals.
    EXPECT_EQ(valutaDlgPole(&dlg, CUiKValutaDlg::kIdKurz)->text(), "41");
    const QAbstractItemModel* historie =
        qobject_cast<QTableView*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdHistorie))->model();
    EXPECT_EQ(historie->headerData(2, Qt::Horizontal).toString(), "Jednotky");
    // The list covers January to December 2009, oldest first. Of the four saved months, December
    // 2008 is too old and January 2010 is the one being edited, which leaves two.
    ASSERT_EQ(historie->rowCount(), 2);
    EXPECT_EQ(historie->index(0, 0).data().toString(), "Leden 2009");
    EXPECT_EQ(historie->index(0, 1).data().toString(), "41,000000");
    EXPECT_EQ(historie->index(0, 2).data().toString(), "1");
    // 25.5 crowns for 10^2 yen: six decimals, and the pieces as a plain number.
    EXPECT_EQ(historie->index(1, 0).data().toString(), "Červen 2009");
    EXPECT_EQ(historie->index(1, 1).data().toString(), "25,500000");
    EXPECT_EQ(historie->index(1, 2).data().toString(), "100");

    // The next-record button confirms like OK; the opener commits. A code typed in lower case
    // is stored in upper case.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKod, "yen");
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKurz, "41,5");
    auto* dalsi = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi));
    ASSERT_NE(dalsi, nullptr);
    EXPECT_TRUE(dalsi->isVisible());
    QTest::mouseClick(dalsi, Qt::LeftButton);
    // The result differs from that of OK, so the opener can tell that the next record is wanted.
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdDalsi);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1001 AND "
                                       "valuta_kurz = 41500000"),
              1);
    EXPECT_EQ(Pocet("VALUTA_KURZ", "vvaluta_cislo = 1 AND valuta_zkod = 'YEN'"), 1);
    // Saving January must leave the other months alone: June keeps its rate and its pieces.
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 906 AND valuta_jedn = 2 AND "
                                       "valuta_kurz = 25500000"),
              1);
}

} // namespace
