#include "forms/CUiKValutaDlg.h"

#include "common/CAoObdobi.h"
#include "db/DataServicesFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "ui/DlgItem.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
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
    QTimer::singleShot(0, [text, tlacitko] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *text = box->text();
        ASSERT_NE(box->button(tlacitko), nullptr);
        box->button(tlacitko)->click();
    });
}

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
        CBoCasovyStav::GetObdobi() = kDlgBrezen;
    }

    // A currency and its rate for a month, saved through the form's controller.
    void zalozit(const QString& kod, const QString& nazev, double kurz, const CAoObdobi& obdobi,
                 quint16 cislo = 0)
    {
        CBoKValutaWiz wiz(nullptr, 0, CAoParamDDX());
        if (cislo)
            wiz.LoadValuta(cislo, obdobi);
        wiz.m_obdobi = obdobi;
        wiz.m_kod = kod;
        wiz.m_nazev = nazev;
        wiz.m_kurz = kurz;
        ASSERT_EQ(wiz.Save(0), 0);
    }

    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    CBoCasovyStav casovyStav{&data};
};

TEST_F(ValutaDlgTest, ANewCurrencyIsTypedAndStoredForTheCurrentMonth)
{
    CUiKValutaDlg dlg(nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Valuta");
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdObdobi))->text(), "3/2010");
    auto* jednotky = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdJednotky));
    ASSERT_EQ(jednotky->count(), 4);
    EXPECT_EQ(jednotky->itemText(3), "1 000");

    // Typed field after field with the tab key, the pieces chosen with the arrow keys.
    QLineEdit* kod = valutaDlgPole(&dlg, CUiKValutaDlg::kIdKod);
    QTest::mouseClick(kod, Qt::LeftButton);
    QTest::keyClicks(kod, "HUFXYZW"); // the field takes six characters
    EXPECT_EQ(kod->text(), "HUFXYZ");
    kod->selectAll();
    QTest::keyClicks(kod, "HUF");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "forint");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "7,123456");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), jednotky);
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
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 1 AND mesic = 1003 AND valuta_jedn = 2 "
                                       "AND valuta_kurz = 7123456"),
              1);
}

TEST_F(ValutaDlgTest, AnExistingCurrencyShowsItsHistoryAndRefusesOrAsksBeforeSaving)
{
    zalozit("EUR", "euro", 26.465, kDlgBrezen);
    zalozit("EUR", "euro", 26.125, CAoObdobi(1, 2010), 1);
    zalozit("USD", "dolar", 18.5, kDlgBrezen);

    CUiKValutaDlg dlg(1, kDlgBrezen, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(valutaDlgPole(&dlg, CUiKValutaDlg::kIdKod)->text(), "EUR");
    EXPECT_EQ(valutaDlgPole(&dlg, CUiKValutaDlg::kIdNazev)->text(), "euro");
    const QAbstractItemModel* historie =
        qobject_cast<QTableView*>(GetDlgItem(&dlg, CUiKValutaDlg::kIdHistorie))->model();
    ASSERT_EQ(historie->rowCount(), 1);
    EXPECT_EQ(historie->index(0, 0).data().toString(), "1/2010");
    EXPECT_EQ(historie->index(0, 1).data().toString(), "26,125000");
    EXPECT_EQ(historie->index(0, 2).data().toString(), "1");

    // A rate of 0 is refused with its message and the focus on the rate.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKurz, "0");
    QString text;
    valutaDlgOdpovedet(&text, QMessageBox::Ok);
    valutaDlgOk(&dlg);
    EXPECT_EQ(text, "Není zadaný kurz!");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), valutaDlgPole(&dlg, CUiKValutaDlg::kIdKurz));

    // The code of another currency is asked about; No keeps the form open.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKurz, "25,5");
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKod, "USD");
    valutaDlgOdpovedet(&text, QMessageBox::No);
    valutaDlgOk(&dlg);
    EXPECT_TRUE(text.startsWith("Zadaný kód již v seznamu valut existuje"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Pocet("VALUTA_KURZ", "valuta_zkod = 'USD'"), 1);

    // Back to its own code and renamed: saved, March's rate replaced, January's kept.
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdKod, "EUR");
    valutaDlgPsat(&dlg, CUiKValutaDlg::kIdNazev, "Euro");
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

} // namespace
