// The base correction, employee base and premium relief dialogs under the offscreen platform
// on an employee computed by the payroll engine (March 2009, one relation).

#include "forms/CUiKPojZaklDlg.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoPracPomerS.h"
#include "forms/CUiKPracPojZaklDlg.h"
#include "forms/CUiKSocSlevaDlg.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kOprava = 3018; // method 106

class CUiKPojZaklDlgTest : public CelyMesicFixture
{
protected:
    // Computes the month with one default relation and registers components 3018 and 3027 in the
    // callback handed to spocitej, with methods 106 and 134. Tests that need just the state left
    // in m_stav drop the returned engine.
    CBoMzdyStroj& mesic()
    {
        return spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj&) {
            const CAoObdobi obdobi(3, 2009);
            definuj(kOprava, 106, 0, obdobi);
            definuj(3027, 134, 0, obdobi);
        });
    }

    // A control that is missing or is no QLineEdit reads as "?", so a wrong id fails the
    // comparison with a number instead of passing for an empty field.
    static QString text(QWidget* dlg, int id)
    {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        return edit ? edit->text() : QStringLiteral("?");
    }
};

TEST_F(CUiKPojZaklDlgTest, CorrectionTypedGoesToTheRelationMonth)
{
    CBoMzdyStroj& s = mesic();
    const quint16 cisloPP = s.m_pomery.front().cislo_pp;
    CUiKPojZaklDlg dlg(&s.m_pomery, s.FindPomer(cisloPP), kOprava, CBoFormKontext(*m_stav),
                       nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(dlg.windowTitle().startsWith(QStringLiteral("Oprava vyměřovacího základu / ")));
    auto* oprava = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPojZaklDlg::kIdOprava));
    ASSERT_NE(oprava, nullptr);
    QTest::mouseClick(oprava, Qt::LeftButton);
    // The whole content is selected first so that the digits replace it; otherwise 700 would be
    // inserted into the number already shown.
    oprava->selectAll();
    QTest::keyClicks(oprava, QStringLiteral("700"));
    auto* zaklad = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKPojZaklDlg::kIdZaklad));
    ASSERT_NE(zaklad, nullptr);
    EXPECT_TRUE(zaklad->isReadOnly() || !zaklad->isEnabled());
    QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // The relation is looked up again by its number after the commit, and its results are searched
    // by component. The pointer stays null when no 3018 is stored, which the assertion catches
    // before pocdal is read.
    const CBoMzdaS* ulozena = nullptr;
    for (const CBoMzdaS& p : s.GetPracMes()->FindPomer(cisloPP)->m_vysledky)
        if (p.kod == kOprava)
            ulozena = &p;
    ASSERT_NE(ulozena, nullptr);
    EXPECT_EQ(ulozena->pocdal, 700);
}

// Employee base: 21 000 + 250 and past corrections 0 + 0; nothing can be changed.
TEST_F(CUiKPojZaklDlgTest, EmployeeBaseIsShownOnly)
{
    mesic();
    CBoMzdaS polozka(0, 250, 21000, 40, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 3027, 1);
    CUiKPracPojZaklDlg dlg(&polozka, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(text(&dlg, CUiKPracPojZaklDlg::kIdZaklad), QStringLiteral("21250"));
    EXPECT_EQ(text(&dlg, CUiKPracPojZaklDlg::kIdMinule), QStringLiteral("0"));
    // The button must exist before its visibility is read, so a missing one fails here. The
    // premium relief test negates the same expression, and there a missing button passes like a
    // hidden one.
    EXPECT_TRUE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi) &&
                GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi)->isVisible());
}

// 3.3 % of 20 000 = 660; 27 100; 25 % of 30 000 = 7 500; -123 456 hundredths applied = 1 234.
TEST_F(CUiKPojZaklDlgTest, PremiumReliefShowsHowItFollowsFromItsBase)
{
    mesic();
    CBoMzdaS polozka(0, 0, -123456, 20000, 0, 0, 0, 0, 0, 0, 0, 0, 30000, 0, 0, 0, 3100, 1);
    // The copy is taken before the dialog gets the pointer to polozka, and holds the value that
    // pocjed must still have after CommitData.
    const CBoMzdaS pred = polozka;
    CUiKSocSlevaDlg dlg(&polozka, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(text(&dlg, CUiKSocSlevaDlg::kIdVypoctena), QStringLiteral("660"));
    EXPECT_EQ(text(&dlg, CUiKSocSlevaDlg::kIdMaxZaklad), QStringLiteral("27100"));
    EXPECT_EQ(text(&dlg, CUiKSocSlevaDlg::kIdMaxSleva), QStringLiteral("7500"));
    // The relief is shown without its sign and cut to whole crowns: -123456 / 100 = -1234.56 gives
    // 1234, where rounding would give 1235.
    EXPECT_EQ(text(&dlg, CUiKSocSlevaDlg::kIdUplatnena), QStringLiteral("1234"));
    EXPECT_FALSE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi) &&
                 GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi)->isVisible());
    QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(polozka.pocjed, pred.pocjed);
}

} // namespace
