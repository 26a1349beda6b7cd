// The column sheet under the offscreen platform: a user indicator chosen with the mouse and
// typed with the keyboard through to the indicator set and its stored row, a stored column
// moved or left alone by the sheet's buttons, an order behind the last column corrected with
// its message, a value refined by a component picked from the menu, and the export page's
// names shown and hidden while the attribute is typed.

#include "forms/CUiKUSestSloupecPsh.h"

#include "SloupecFixture.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/SloupceZmeny.h"
#include "forms/CUiKUSestSloupecEPpg.h"
#include "forms/CUiKUSestSloupecZPpg.h"
#include "forms/IKontrolaZpravy.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Z = CBoKUSestSloupecZWiz;
using E = CBoKUSestSloupecEWiz;
using Psh = CUiKUSestSloupecPsh;
using Data = CAoUSestSloupecData;

// Records the messages; every question is answered Yes.
class SloupecZpravy : public IKontrolaZpravy
{
public:
    void ShowChyba(int kod, const QString&) override { kody.append(kod); }
    bool AskAnoNe(int kod, const QString&) override
    {
        kody.append(kod);
        return true;
    }
    void FocusPole(int, int) override {}
    QList<int> kody;
};

// Opens the combo box's list with a click, walks to the item with the data with the arrow
// keys and takes it with Enter.
void sloupecVybrat(QWidget* okno, int id, qint32 hodnota)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(okno, id));
    ASSERT_NE(combo, nullptr) << id;
    const int index = combo->findData(hodnota);
    ASSERT_GE(index, 0) << id << " " << hodnota;
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* seznam = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(seznam->window()));
    QTest::keyClick(seznam, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(seznam, Qt::Key_Down);
    QTest::keyClick(seznam, Qt::Key_Return);
    // The list may be filled again after the choice; the chosen item stays chosen.
    ASSERT_EQ(combo->currentData().toInt(), hodnota) << id;
}

// Clicks into the edit, replaces its text by typing and leaves it with Tab.
void sloupecPsat(QWidget* okno, int id, const QString& text)
{
    PsatDoPoleZnaky(qobject_cast<QLineEdit*>(GetDlgItem(okno, id)), text, id);
}

void sloupecKliknout(QWidget* okno, int id)
{
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    const QPoint bod = qobject_cast<QCheckBox*>(tlacitko) ? QPoint(6, tlacitko->height() / 2)
                                                          : tlacitko->rect().center();
    QTest::mouseClick(tlacitko, Qt::LeftButton, Qt::NoModifier, bod);
}

bool sloupecViditelny(QWidget* okno, int id)
{
    QWidget* prvek = GetDlgItem(okno, id);
    return prvek && prvek->isVisible();
}

void sloupecSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

class SloupecPshTest : public SloupecTest
{
protected:
    void otevrit(Psh& sheet)
    {
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        for (CUiXKontrolaPpg* stranka : *sheet.GetPageList())
            stranka->GetKontroler()->SetZpravy(&zpravy);
    }

    SloupecZpravy zpravy;
};

} // namespace

// A new per-employee indicator: group, value and format chosen with the mouse, the heading and
// width typed, sorting ticked; confirmed and committed it is the set's third column, which the
// set's save writes as a row of the report.
TEST_F(SloupecPshTest, ANewIndicatorIsChosenTypedAndStored)
{
    auto v = sloupce({"A", "B"});
    Psh sheet(&v, 1, 3, Psh::kIdTitulekUkazatelPracovnik, nullptr, 0, Data::kRezimUkazatele, -1,
              CBoFormKontext(casovyStav));
    otevrit(sheet);
    EXPECT_EQ(sheet.windowTitle(), "Uživatelský ukazatel - za pracovníka");
    ASSERT_EQ(sheet.GetTabs()->count(), 2);
    EXPECT_EQ(sheet.GetTabs()->tabText(0), "Základní");
    EXPECT_EQ(sheet.GetTabs()->tabText(1), "Export (TXT,XML)");
    EXPECT_NE(GetDlgItem(&sheet, 900), nullptr);
    EXPECT_NE(GetDlgItem(&sheet, 901), nullptr);

    CUiKUSestSloupecZPpg* zaklad = &sheet.GetZaklad();
    sloupecVybrat(zaklad, Z::kIdSkupina, 1);
    sloupecVybrat(zaklad, Z::kIdHodnota, kCisloRadku);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(zaklad, Z::kIdNadpis))->text(), "Číslo řádku");
    sloupecVybrat(zaklad, Z::kIdFormat, 9);
    sloupecPsat(zaklad, Z::kIdNadpis, QStringLiteral("Řádek"));
    sloupecPsat(zaklad, Z::kIdSirka, QStringLiteral("25"));
    sloupecKliknout(zaklad, Z::kIdTriditRadky);
    // Sorting makes grouping possible.
    EXPECT_TRUE(GetDlgItem(zaklad, Z::kIdVytvoritSkupinu)->isEnabled());
    sloupecSnimek(&sheet, QStringLiteral("zulpas-sloupec-zakladni.png"));
    // The export page shows the heading typed on the first page; the width keeps four digits,
    // as its stored field has 16 bits.
    QTabBar* zalozky = sheet.GetTabs()->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, Qt::NoModifier, zalozky->tabRect(1).center());
    ASSERT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&sheet.GetExport(), E::kIdNadpis))->text(),
              "Řádek");
    QTest::mouseClick(zalozky, Qt::LeftButton, Qt::NoModifier, zalozky->tabRect(0).center());
    sloupecPsat(zaklad, Z::kIdSirka, QStringLiteral("40000"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(zaklad, Z::kIdSirka))->text(), "4000");
    sloupecPsat(zaklad, Z::kIdSirka, QStringLiteral("25"));

    sloupecKliknout(&sheet, 1);
    ASSERT_EQ(sheet.result(), 1);
    EXPECT_TRUE(zpravy.kody.isEmpty());
    EXPECT_EQ(sheet.CommitData(), 0);
    EXPECT_EQ(sheet.GetPoradi(), 3);
    ASSERT_EQ(v.GetSize(), 3u);
    const CAoUSestSloupec& s = v[2];
    EXPECT_EQ(s.text_nadpisu, "Řádek");
    EXPECT_EQ(s.navesti_id, kCisloRadku);
    EXPECT_EQ(s.format, 9);
    EXPECT_EQ(s.sirka, 25);
    EXPECT_EQ(s.poradi, 3);
    // Sort (bit 0), left (0x10), padding 3 (0xC0), an indicator is not stored (0x800).
    EXPECT_EQ(s.info, 0x8D1u);

    Ulozit([&] {
        ASSERT_TRUE(data.InsertUzivSestava(5003, 5003, 1, QStringLiteral("Ukazatele"), {}, 1, 0, 0,
                                           0, 4, false));
        SaveSloupceZmeny(DataCelek(data), v, {}, 5003);
    });
    EXPECT_EQ(Value(QStringLiteral("SELECT text_nadpisu || '|' || navesti_id || '|' || format || "
                                   "'|' || sirka || '|' || info FROM SESTAVY_UZIV WHERE "
                                   "kod_lst = 5003 AND poradi = 3"))
                  .toString(),
              QStringLiteral("Řádek|12193|9|25|%1").arg(0x8D1));
}

// A stored column whose heading and order were changed: cancelled, the set stays as it was;
// confirmed with order 1, the column goes first and the others move down.
TEST_F(SloupecPshTest, AStoredColumnMovesOnlyWhenConfirmed)
{
    const struct
    {
        int tlacitko;
        QStringList poradi;
    } pripady[] = {
        {2, {"A:1", "B:2", "C:3"}},
        {1, {"X:1", "A:2", "C:3"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.tlacitko);
        auto v = sloupce({"A", "B", "C"});
        Psh sheet(&v, 1, quint8(2), 4, Psh::kIdTitulekSloupec, nullptr, 0, -1, -1,
                  CBoFormKontext(casovyStav));
        otevrit(sheet);
        EXPECT_EQ(sheet.windowTitle(), "Sloupec sestavy");
        CUiKUSestSloupecZPpg* zaklad = &sheet.GetZaklad();
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(zaklad, Z::kIdNadpis))->text(), "B");
        sloupecPsat(zaklad, Z::kIdNadpis, QStringLiteral("X"));
        sloupecPsat(zaklad, Z::kIdPoradi, QStringLiteral("1"));
        sloupecKliknout(&sheet, p.tlacitko);
        EXPECT_FALSE(sheet.isVisible());
        if (sheet.result() == 1) {
            EXPECT_EQ(sheet.CommitData(), 0);
        }
        EXPECT_EQ(poradi(v), p.poradi);
    }
}

// A new third column given the order 7 is not taken: the message says the order is behind the
// next possible one, the order is set back to 3 and the sheet stays open.
TEST_F(SloupecPshTest, AnOrderBehindTheLastColumnIsSetBack)
{
    auto v = sloupce({"A", "B"});
    Psh sheet(&v, 1, 3, Psh::kIdTitulekSloupec, nullptr, 0, -1, -1, CBoFormKontext(casovyStav));
    otevrit(sheet);
    CUiKUSestSloupecZPpg* zaklad = &sheet.GetZaklad();
    sloupecVybrat(zaklad, Z::kIdSkupina, 1);
    sloupecVybrat(zaklad, Z::kIdHodnota, kCisloRadku);
    sloupecVybrat(zaklad, Z::kIdFormat, 2);
    sloupecPsat(zaklad, Z::kIdPoradi, QStringLiteral("7"));
    sloupecKliknout(&sheet, 1);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(zpravy.kody, QList<int>{Z::kChybaPoradiNovy});
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(zaklad, Z::kIdPoradi))->text(), "3");
    EXPECT_EQ(v.GetSize(), 2u);
    sheet.reject();
}

// The export page: typing the first letter of the attribute shows the node and the
// attribute-or-text choices, deleting it hides them again; a spreadsheet export shows the
// cell name in place of the XML frame.
TEST_F(SloupecPshTest, TheExportPageShowsTheXmlNamesWhileAnAttributeIsTyped)
{
    auto v = sloupce({"A"});
    Psh sheet(&v, 1, 2, Psh::kIdTitulekSloupec, nullptr, 1, -1, -1, CBoFormKontext(casovyStav));
    otevrit(sheet);
    CUiKUSestSloupecEPpg* vystup = &sheet.GetExport();
    ASSERT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_FALSE(sloupecViditelny(vystup, E::kIdUzel));
    EXPECT_FALSE(sloupecViditelny(vystup, E::kIdBunka));
    auto* atribut = qobject_cast<QLineEdit*>(GetDlgItem(vystup, E::kIdAtribut));
    QTest::mouseClick(atribut, Qt::LeftButton);
    QTest::keyClick(atribut, 'p');
    EXPECT_TRUE(sloupecViditelny(vystup, E::kIdUzel));
    EXPECT_TRUE(sloupecViditelny(vystup, E::kIdXmlText));
    sloupecSnimek(&sheet, QStringLiteral("zulpas-sloupec-export.png"));
    QTest::keyClick(atribut, Qt::Key_Backspace);
    EXPECT_FALSE(sloupecViditelny(vystup, E::kIdUzel));
    EXPECT_FALSE(sloupecViditelny(vystup, E::kIdXmlText));
    sheet.reject();

    Psh excel(&v, E::kTypExcel, 2, Psh::kIdTitulekSloupec, nullptr, 1, -1, -1,
              CBoFormKontext(casovyStav));
    otevrit(excel);
    EXPECT_TRUE(sloupecViditelny(&excel.GetExport(), E::kIdBunka));
    EXPECT_FALSE(sloupecViditelny(&excel.GetExport(), E::kIdAtribut));
    excel.reject();
}

// "Upřesnit ..." opens the wage-item menu; the component picked in it refines the value: its
// name fills the refinement text and the empty heading.
TEST_F(SloupecPshTest, AComponentPickedFromTheMenuRefinesTheValue)
{
    const QString nazev = Value(QStringLiteral("SELECT nazev FROM POPIS_SLOZKA_T WHERE "
                                               "psloz_kod = 1100 AND jazyk = 1"))
                              .toString();
    auto v = sloupce({"A"});
    Psh sheet(&v, 1, 2, Psh::kIdTitulekSloupec, nullptr, 0, -1, -1, CBoFormKontext(casovyStav));
    otevrit(sheet);
    CUiKUSestSloupecZPpg* zaklad = &sheet.GetZaklad();
    sloupecVybrat(zaklad, Z::kIdSkupina, 1024);
    sloupecVybrat(zaklad, Z::kIdHodnota, kVypocetKc);
    ASSERT_TRUE(GetDlgItem(zaklad, Z::kIdUpresnit)->isEnabled());
    bool nabidnuto = false;
    QTimer::singleShot(0, [&nabidnuto] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The menu stays open until a pick is made: the item of 1100 is taken.
        const std::function<QAction*(QMenu*)> najit = [&najit](QMenu* m) -> QAction* {
            for (QAction* akce : m->actions()) {
                if (akce->menu()) {
                    if (QAction* a = najit(akce->menu()))
                        return a;
                } else if (akce->data().toInt() == 51100) {
                    return akce;
                }
            }
            return nullptr;
        };
        QAction* akce = najit(menu);
        ASSERT_NE(akce, nullptr);
        nabidnuto = true;
        akce->trigger();
        menu->close();
    });
    sloupecKliknout(zaklad, Z::kIdUpresnit);
    ASSERT_TRUE(nabidnuto);
    EXPECT_EQ(sheet.GetData().m_kodDetail, 1100);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(zaklad, Z::kIdUpresneni))->text(), nazev);
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(zaklad, Z::kIdNadpis))->text(), nazev);
    sheet.reject();
}
