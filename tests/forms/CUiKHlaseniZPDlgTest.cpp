#include "forms/CUiKHlaseniZPDlg.h"

#include "DovolOkna.h"
#include "HlaseniZPFixture.h"
#include "VychoziOdpovedi.h"
#include "common/CAoHlaseniZPS.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class HlaseniZPDlgTest : public HlaseniZPTest
{
protected:
    static bool povolene(QWidget* dlg, int id)
    {
        QWidget* w = GetDlgItem(dlg, id);
        // A disabled edit is a read-only one.
        const auto* edit = qobject_cast<QLineEdit*>(w);
        return w && w->isVisible() && w->isEnabled() && !(edit && edit->isReadOnly());
    }
    static void vybrat(QWidget* dlg, int id, int kroku)
    {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
        ASSERT_NE(combo, nullptr) << id;
        QApplication::setActiveWindow(dlg);
        combo->setFocus();
        for (int i = 0; i < kroku; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Tab);
    }
};

// The clerk enters the end of a registration (kind 6, the first item of "Druh HLÁŠENÍ"; "Konec"
// one below "Začátek"): without a date the dialog stays open and adds nothing; with the date
// the notice follows the last one, number 7, as number 8 with kind code 2 x 256 + 6 = 518.
TEST_F(HlaseniZPDlgTest, TheClerkEntersANewNotice)
{
    ASSERT_TRUE(stroj().SetZdravPoj(pojistovna, QStringLiteral("8555120002"), false, false));
    stroj().m_hlaseni.clear();
    generovane(7, QStringLiteral("8555120002"));
    CUiKHlaseniZPDlg dlg(stroj(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QApplication::setActiveWindow(&dlg);
    // A notice entered here cannot be cancelled, and only kind 50 changes the number.
    EXPECT_FALSE(povolene(&dlg, CBoKHlaseniZPWiz::kIdZruseno));
    EXPECT_FALSE(povolene(&dlg, CBoKHlaseniZPWiz::kIdCislo1));
    EXPECT_TRUE(povolene(&dlg, CBoKHlaseniZPWiz::kIdCislo));
    EXPECT_TRUE(povolene(&dlg, CBoKHlaseniZPWiz::kIdPojistovna));
    EXPECT_EQ(dovolEdit(&dlg, CBoKHlaseniZPWiz::kIdCislo)->text(), QStringLiteral("8555120002"));
    EXPECT_EQ(dovolEdit(&dlg, CBoKHlaseniZPWiz::kIdNazev)->text(),
              QStringLiteral("Pojišťovna 901"));

    vybrat(&dlg, CBoKHlaseniZPWiz::kIdDruh, 1);
    vybrat(&dlg, CBoKHlaseniZPWiz::kIdDruhDatumu, 1);
    // The empty required date is refused with the message and gets the focus; the box has no
    // label of its own (it stands beside the kind of date), so the message names none.
    {
        VychoziOdpovedi odpovedi;
        dlg.OnOK();
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral("Údaj je nutné zadat")});
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);
    EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&dlg, CBoKHlaseniZPWiz::kIdDatum));
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(stroj().m_hlaseni.size(), 1u);

    dovolPsat(&dlg, CBoKHlaseniZPWiz::kIdDatum, QStringLiteral("31.01.2010"));
    dovolSnimek(&dlg, QStringLiteral("zulpas-hlaseni-zp-dialog.png"));
    dlg.OnOK();
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.CommitData(), 0);
    const CAoHlaseniZPS* h = dlg.GetKontroler().GetHlaseni();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->cislo, 8);
    EXPECT_EQ(h->kod, 518);
    EXPECT_EQ(h->datum, COleDateTime(2010, 1, 31, 0, 0, 0));
    EXPECT_EQ(h->informace & 0x01, 0x01);
    EXPECT_EQ(h->zdravpoj_id, pojistovna);
}

// On a notice made elsewhere only the marks change: the clerk ticks "Zrušeno" and confirms.
TEST_F(HlaseniZPDlgTest, AGeneratedNoticeLetsOnlyItsMarksChange)
{
    stroj().m_hlaseni.clear();
    CAoHlaseniZPS& h = generovane(3, QStringLiteral("123"));
    CUiKHlaseniZPDlg dlg(stroj(), h, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QApplication::setActiveWindow(&dlg);
    EXPECT_TRUE(povolene(&dlg, CBoKHlaseniZPWiz::kIdZruseno));
    EXPECT_TRUE(povolene(&dlg, CBoKHlaseniZPWiz::kIdNehlasit));
    for (const int id : {CBoKHlaseniZPWiz::kIdCislo, CBoKHlaseniZPWiz::kIdDatum,
                         CBoKHlaseniZPWiz::kIdDruh, CBoKHlaseniZPWiz::kIdPojistovna})
        EXPECT_FALSE(povolene(&dlg, id)) << id;
    dovolKlik(&dlg, CBoKHlaseniZPWiz::kIdZruseno);
    dlg.OnOK();
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(h.zruseno, 1);
    EXPECT_EQ(h.kod, 0x0106);
    EXPECT_EQ(h.cislo_pojist, QStringLiteral("123"));
    EXPECT_EQ(stroj().m_hlaseni.size(), 1u);
}

} // namespace
