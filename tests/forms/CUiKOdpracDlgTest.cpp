// The worked time dialog over an employee month computed and saved through the payroll engine:
// in the manual fund mode the typed fund and time worked reach the stored time summary; in any
// other mode the computed figures are only shown and confirming stores nothing.

#include "forms/CUiKOdpracDlg.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QLineEdit* odpracPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

bool odpracUpravitelne(QWidget* dlg, int id)
{
    QLineEdit* pole = odpracPole(dlg, id);
    return pole && pole->isVisible() && pole->isEnabled() && !pole->isReadOnly();
}

// Replaces a field's text as the clerk does: click into it, select all, type, leave with Tab.
void odpracPsat(QWidget* dlg, int id, const QString& text)
{
    PsatDoPole(odpracPole(dlg, id), text, id);
}

class OdpracDlgTest : public CelyMesicFixture
{
protected:
    // March 2009, one full-time relation of 8 hours a day; `rucne` puts its working-time item
    // into the manual fund mode 50.
    CBoMzdyStroj& mesic(bool rucne)
    {
        return spocitej(3, 2009, {Pomer{}}, [rucne](CBoMzdyStroj& s) {
            definuj(6000, 0, 0, CAoObdobi(3, 2009));
            definuj(6001, 0, 0, CAoObdobi(3, 2009));
            if (rucne)
                s.m_mesic.FindPomer(1)->FindPolozka(0, 6000, 1)->pocjed |=
                    qint32(CBoKOdpracWiz::kRezimRucne) << 8;
        });
    }

    static CBoPomerMes* pomer(CBoMzdyStroj& s) { return s.GetPracMes()->FindPomer(1); }
    static CBoMzdaS* souhrn(CBoMzdyStroj& s) { return pomer(s)->FindPolozka(0, 6001, 1); }

    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    static void otevrit(CUiKOdpracDlg& dlg)
    {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }

    static void potvrdit(CUiKOdpracDlg& dlg)
    {
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    }
};

TEST_F(OdpracDlgTest, ManualModeStoresTheTypedFundAndTimeWorked)
{
    CBoMzdyStroj& s = mesic(true);
    CUiKOdpracDlg dlg(1, pomer(s)->FindPolozka(0, 6000, 1), souhrn(s), nullptr,
                      CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Pracovní fond a odpracovaná doba");
    // The entered time worked stands in place of the computed one.
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKOdpracDlg::kIdOdpracHodiny)->isVisible());
    for (const int id : {CUiKOdpracDlg::kIdFondHodiny, CUiKOdpracDlg::kIdFondDny,
                         CUiKOdpracDlg::kIdZadaneHodiny, CUiKOdpracDlg::kIdOdpracDny})
        EXPECT_TRUE(odpracUpravitelne(&dlg, id)) << id;
    // The cost assignment is the working-time item's and cannot be changed.
    for (const int id : {CUiKOdpracDlg::kIdZdroj, CUiKOdpracDlg::kIdStred,
                         CUiKOdpracDlg::kIdCinnost, CUiKOdpracDlg::kIdZakazka}) {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(&dlg, id));
        ASSERT_NE(combo, nullptr);
        EXPECT_FALSE(combo->isEnabled()) << id;
        EXPECT_EQ(combo->currentText(), "<nezadáno>") << id;
    }

    // 168:00 of fund in 21 days; 160:00 worked in 20 days.
    odpracPsat(&dlg, CUiKOdpracDlg::kIdFondHodiny, "168:00");
    odpracPsat(&dlg, CUiKOdpracDlg::kIdFondDny, "21");
    odpracPsat(&dlg, CUiKOdpracDlg::kIdZadaneHodiny, "160:00");
    odpracPsat(&dlg, CUiKOdpracDlg::kIdOdpracDny, "20");
    snimek(&dlg, "zulpas-odprac.png");
    potvrdit(dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);

    // 168 h x 60 = 10080 minutes of fund, 160 h x 60 = 9600 entered; the days in half days,
    // worked above fund: 40 x 65536 + 42 = 2621482.
    const auto overit = [](const CBoMzdaS* p) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->sazba, 10080);
        EXPECT_EQ(p->cislo_stred, 10080);
        EXPECT_EQ(p->cislo_zdroj, 9600u);
        EXPECT_EQ(p->pocdal, 2621482);
    };
    overit(souhrn(s));
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    const qint32 id = s.GetPracovnikId();
    s.ClosePracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    overit(souhrn(s));
}

TEST_F(OdpracDlgTest, OtherModesShowTheComputedFiguresReadOnlyAndStoreNothing)
{
    CBoMzdyStroj& s = mesic(false);
    const CBoMzdaS* pred = souhrn(s);
    const qint32 sazbaPred = pred ? pred->sazba : -1;
    const qint32 pocdalPred = pred ? pred->pocdal : -1;
    CUiKOdpracDlg dlg(1, pomer(s)->FindPolozka(0, 6000, 1), souhrn(s), nullptr,
                      CBoFormKontext(*m_stav), nullptr);
    otevrit(dlg);
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKOdpracDlg::kIdZadaneHodiny)->isVisible());
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKOdpracDlg::kIdOdpracHodiny)->isVisible());
    for (const int id : {CUiKOdpracDlg::kIdFondHodiny, CUiKOdpracDlg::kIdOdpracHodiny,
                         CUiKOdpracDlg::kIdFondDny, CUiKOdpracDlg::kIdOdpracDny})
        EXPECT_FALSE(odpracUpravitelne(&dlg, id)) << id;
    // March 2009 has 22 working days (the 2nd to the 31st without the weekends), 8 hours
    // each: a fund of 176:00 in 22 days, all of them worked.
    EXPECT_EQ(odpracPole(&dlg, CUiKOdpracDlg::kIdFondHodiny)->text().trimmed(), "176:00");
    EXPECT_EQ(odpracPole(&dlg, CUiKOdpracDlg::kIdFondDny)->text().trimmed(), "22");
    EXPECT_EQ(odpracPole(&dlg, CUiKOdpracDlg::kIdOdpracDny)->text().trimmed(), "22");

    potvrdit(dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const CBoMzdaS* po = souhrn(s);
    EXPECT_EQ(po ? po->sazba : -1, sazbaPred);
    EXPECT_EQ(po ? po->pocdal : -1, pocdalPred);
}

} // namespace
