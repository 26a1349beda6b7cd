// The working-time fund and the time worked of a relation without a regime and load, entered
// in the running program from the employee's list of compensations and benefits: the clerk
// double-clicks the working-regime row, types the fund and the time worked, confirms, and the
// month is recomputed with them. A relation with a weekly regime opens the same window with the
// computed figures only.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKOdpracDlg.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>

namespace fond_ze_seznamu {

using namespace urednik;

bool upravitelne(QWidget* okno, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
    return pole && pole->isVisible() && pole->isEnabled() && !pole->isReadOnly();
}

void snimekOkna(QWidget* w, const QString& nazev)
{
    snimek(w, QStringLiteral("fond-ze-seznamu-") + nazev);
}

// Adam Absolon of the firm of three, his relation given its remuneration kind by the
// working-time form's controller (`odmenovani`), and the monthly salary of 20 000 typed into
// the wage list. January 2010 has 21 working days of 8 hours, the holiday of 1 January counted
// in: 168 hours.
class FondZeSeznamuTest : public UrednikTest
{
protected:
    explicit FondZeSeznamuTest(quint8 odmenovani) : m_odmenovani(odmenovani) {}

    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    }

    void doplnitPomer(CBoMzdyStroj& s) override
    {
        CBoKXPuvazWiz uvazek(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        ASSERT_EQ(uvazek.LoadPomer(s, s.GetPomer(1)), 0);
        uvazek.m_odmenovani = m_odmenovani;
        if (m_odmenovani == CBoKXPuvazWiz::kOdmenaBezUvazku) {
            uvazek.m_rozvrh = CBoKXPuvazWiz::kRozvrhBezUvazku;
            uvazek.m_rezimMinut = uvazek.m_uvazekMinut = 0;
        } else {
            uvazek.m_rozvrh = 1;
            uvazek.m_rezimMinut = uvazek.m_uvazekMinut = 2400;
        }
        ASSERT_EQ(uvazek.Validate(0), 0);
        ASSERT_EQ(uvazek.Save(0), 0);
    }

    // The working-regime row of the list of compensations and benefits, shown and clicked.
    QTreeWidgetItem* vybratRadekFondu()
    {
        CUiSeznamyView* seznam = ukazat(CUiSeznamyView::kNahrady);
        EXPECT_NE(seznam, nullptr);
        if (!seznam)
            return nullptr;
        QTreeWidgetItem* radek = nullptr;
        for (int i = 0; i < seznam->topLevelItemCount() && !radek; ++i)
            if (seznam->topLevelItem(i)->text(0).trimmed() ==
                QStringLiteral("Pracovní režim a úvazek"))
                radek = seznam->topLevelItem(i);
        EXPECT_NE(radek, nullptr) << radky(seznam).join(u'\n').toStdString();
        if (radek) {
            QApplication::setActiveWindow(okno());
            QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                              seznam->visualItemRect(radek).center());
        }
        return radek;
    }

    // Double-clicks the working-regime row; the window it opens goes to `formular`, which
    // returns true once it has pressed a button. False when no working-time window came up.
    bool otevritFond(const std::function<bool(CUiKOdpracDlg*)>& formular)
    {
        QTreeWidgetItem* radek = vybratRadekFondu();
        if (!radek)
            return false;
        QTreeWidget* seznam = radek->treeWidget();
        bool hotovo = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* dlg = dynamic_cast<CUiKOdpracDlg*>(modalni);
            if (!hotovo && dlg && formular(dlg)) {
                hotovo = true;
                return true;
            }
            return false;
        };
        m_ruce->zpravy.clear();
        QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {},
                           seznam->visualItemRect(radek).center());
        vyckat([&] { return hotovo && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        return hotovo;
    }

    // The salary's row of the wage list, columns joined by '|'.
    QString platRadek()
    {
        ukazat(CUiSeznamyView::kMzdy);
        return radky(okno()->GetViewWidget()).filter(QStringLiteral("Základní plat|")).value(0);
    }

    // The time summary 6001 of the first relation as the open month holds it.
    const CBoMzdaS* souhrn() { return stroj().GetPracMes()->FindPomer(1)->FindOdpracovano(); }

private:
    quint8 m_odmenovani;
};

// Remuneration without a regime and load: the fund and the time worked are the clerk's.
class FondBezUvazkuTest : public FondZeSeznamuTest
{
protected:
    FondBezUvazkuTest() : FondZeSeznamuTest(CBoKXPuvazWiz::kOdmenaBezUvazku) {}
};

// The weekly regime of 40 hours, whose month gives the fund and the time worked itself.
class FondTydennihoRezimuTest : public FondZeSeznamuTest
{
protected:
    FondTydennihoRezimuTest() : FondZeSeznamuTest(0) {}
};

TEST_F(FondBezUvazkuTest, TheTypedFundAndTimeWorkedAreStoredAndTheSalaryFollows)
{
    const bool otevreno = otevritFond([&](CUiKOdpracDlg* dlg) {
        for (const int id : {CUiKOdpracDlg::kIdFondHodiny, CUiKOdpracDlg::kIdFondDny,
                             CUiKOdpracDlg::kIdZadaneHodiny, CUiKOdpracDlg::kIdOdpracDny})
            EXPECT_TRUE(upravitelne(dlg, id)) << id;
        // 160 hours of fund in 20 days, 120 hours worked in 15 days.
        psat(dlg, CUiKOdpracDlg::kIdFondHodiny, QStringLiteral("160:00"));
        psat(dlg, CUiKOdpracDlg::kIdFondDny, QStringLiteral("20"));
        psat(dlg, CUiKOdpracDlg::kIdZadaneHodiny, QStringLiteral("120:00"));
        psat(dlg, CUiKOdpracDlg::kIdOdpracDny, QStringLiteral("15"));
        snimekOkna(dlg, QStringLiteral("bez-uvazku"));
        m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        return true;
    });
    ASSERT_TRUE(otevreno) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // 160 h x 60 = 9 600 minutes of fund, 120 h x 60 = 7 200 worked; the days in half days,
    // worked above fund: 30 x 65 536 + 40 = 1 966 120.
    const auto overit = [](const CBoMzdaS* p) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->sazba, 9600);
        EXPECT_EQ(p->cislo_stred, 9600);
        EXPECT_EQ(p->cislo_zdroj, 7200u);
        EXPECT_EQ(p->hodnota, 7200);
        EXPECT_EQ(p->pocdal, 1966120);
    };
    overit(souhrn());
    // The salary is paid for the typed time against the typed fund:
    // 20 000 x 120 / 160 = 15 000.
    EXPECT_EQ(platRadek(), QStringLiteral("Základní plat|Kč/měsíc|20 000|120:00|15 000|"));

    // What the window stored is the employee's: read back from the database.
    const qint32 id = stroj().GetPracovnikId();
    ASSERT_TRUE(stroj().SavePracovnik());
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    overit(souhrn());
}

// The row's delete command is offered like the edit, but the list never deletes the
// working-regime item: the clerk is told so and both items stay.
TEST_F(FondBezUvazkuTest, DeletingTheWorkingRegimeRowKeepsItsItems)
{
    ASSERT_NE(vybratRadekFondu(), nullptr);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(44022));
    vyckat([this] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); });
    EXPECT_TRUE(
        m_ruce->zpravy.contains(QStringLiteral("Tuto položku nelze v tomto seznamu zrušit.")))
        << m_ruce->zpravy.join(u'|').toStdString();
    const CBoPomerMes* pomer = stroj().GetPracMes()->FindPomer(1);
    EXPECT_NE(pomer->FindPolozka6000(), nullptr);
    EXPECT_NE(pomer->FindOdpracovano(), nullptr);
}

TEST_F(FondTydennihoRezimuTest, TheComputedFiguresAreShownAndNothingIsWritten)
{
    const CBoMzdaS* pred = souhrn();
    ASSERT_NE(pred, nullptr);
    const CBoMzdaS kopie = *pred;
    const QString platPred = platRadek();
    const bool otevreno = otevritFond([&](CUiKOdpracDlg* dlg) {
        for (const int id : {CUiKOdpracDlg::kIdFondHodiny, CUiKOdpracDlg::kIdFondDny,
                             CUiKOdpracDlg::kIdOdpracHodiny, CUiKOdpracDlg::kIdOdpracDny})
            EXPECT_FALSE(upravitelne(dlg, id)) << id;
        EXPECT_FALSE(GetDlgItem(dlg, CUiKOdpracDlg::kIdZadaneHodiny)->isVisible());
        // The month's fund: 21 working days of 8 hours.
        auto* fond = qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKOdpracDlg::kIdFondHodiny));
        EXPECT_TRUE(fond && fond->text().trimmed() == QStringLiteral("168:00"))
            << (fond ? fond->text().toStdString() : std::string());
        snimekOkna(dlg, QStringLiteral("tydenni-rezim"));
        m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        return true;
    });
    ASSERT_TRUE(otevreno);
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const CBoMzdaS* po = souhrn();
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->sazba, kopie.sazba);
    EXPECT_EQ(po->hodnota, kopie.hodnota);
    EXPECT_EQ(po->cislo_zdroj, kopie.cislo_zdroj);
    EXPECT_EQ(po->cislo_stred, kopie.cislo_stred);
    EXPECT_EQ(po->pocdal, kopie.pocdal);
    // The whole month of 168 hours is worked: the salary stays whole.
    EXPECT_EQ(platPred, QStringLiteral("Základní plat|Kč/měsíc|20 000|168:00|20 000|"));
    EXPECT_EQ(platRadek(), platPred);
}

} // namespace fond_ze_seznamu
