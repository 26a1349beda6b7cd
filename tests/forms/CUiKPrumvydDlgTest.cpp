// The average earnings change dialog over an employee saved through the payroll engine: what
// it shows of the quarter's computed average, an average typed and confirmed through to the
// relation month, the controls a month without an average hides, and the new decisive period
// asked before it is requested.

#include "forms/CUiKPrumvydDlg.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesS.h"
#include "forms/CUiKPrumvydFrm.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The view manager in the guided sequence of a new employee, at the average step.
class PrumvydKrok : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return krok != 0; }
    char GetGuidedStepCode() const override { return krok; }
    char krok = ';';
};

class CUiKPrumvydDlgTest : public CelyMesicFixture
{
protected:
    // January 2009 with the average of the last quarter of 2008 computed from its month rows:
    // 96 000 Kč over 504 hours, 190.48 Kč an hour, 63 days worked.
    CBoMzdyStroj& leden2009(bool prumer = true)
    {
        CBoMzdyStroj& s = spocitej(1, 2009, {Pomer{}});
        const struct
        {
            quint8 mesic;
            qint32 vydelek;
            qint16 minut;
            quint8 dny;
        } radky[] = {{10, 30000, 10080, 21}, {11, 30000, 9600, 20}, {12, 36000, 10560, 22}};
        for (const auto& r : radky) {
            CAoPomerMesS radek;
            radek.mesic = MakeObdobiKod(r.mesic, 2008);
            radek.prum_vydelek = r.vydelek;
            radek.prum_rozhodhod = r.minut;
            radek.prum_uvazekhod = r.minut;
            radek.prum_rozhoddny = r.dny;
            radek.prum_odpracdny = r.dny;
            s.m_pomery.front().mesRadky[radek.mesic] = radek;
        }
        if (prumer)
            s.GetPracMes()->FindPomer(1)->FillMzdaPlat(nullptr, CAoObdobi(1, 2009), CAoObdobi(),
                                                       false, 0, 1, false, false);
        return s;
    }

    static QLineEdit* edit(QWidget* dlg, int id)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    }

    static void psat(QWidget* dlg, int id, const QString& text) { PsatDoPole(edit(dlg, id), text); }

    static void klik(QWidget* dlg, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(dlg, id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Answers the next message box with `odpoved` and keeps its text.
    static void odpovedet(QString& text, QMessageBox::StandardButton odpoved)
    {
        QTimer::singleShot(0, [&text, odpoved] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->button(odpoved)->click();
        });
    }
};

} // namespace

// The quarter's average is shown with its period; 150,25 typed and confirmed is stored as an
// entered average of 15025 hundredths.
TEST_F(CUiKPrumvydDlgTest, ShowsTheComputedAverageAndStoresATypedOne)
{
    CBoMzdyStroj& s = leden2009();
    CUiKPrumvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    EXPECT_EQ(edit(&dlg, CUiKPrumvydDlg::kIdPouzivany)->text(),
              QStringLiteral("Vypočtený pro toto období (190,48)"));
    EXPECT_EQ(edit(&dlg, CUiKPrumvydDlg::kIdVypocteny)->text(), QStringLiteral("190,48"));
    EXPECT_TRUE(edit(&dlg, CUiKPrumvydDlg::kIdVypocteny)->isReadOnly());
    EXPECT_EQ(edit(&dlg, CUiKPrumvydDlg::kIdOdpracDny)->text(), QStringLiteral("63"));
    EXPECT_EQ(edit(&dlg, CUiKPrumvydDlg::kIdZadany)->text(), QString());
    // The thirteen lengths of the decisive period, the quarter by the Labour Code shown.
    auto* delka = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdDelka));
    ASSERT_NE(delka, nullptr);
    EXPECT_EQ(delka->count(), 13);
    EXPECT_EQ(delka->currentText(), QStringLiteral("Čtvrtletí podle ZP"));
    EXPECT_EQ(delka->itemText(6), QStringLiteral("(6)  Šest měsíců"));
    EXPECT_FALSE(delka->isEnabled());
    // 30 240 minutes are 504 hours.
    EXPECT_TRUE(edit(&dlg, CUiKPrumvydDlg::kIdDelkaCas)->text().startsWith(u"504"));
    // Nothing entered: no return to the computed average; no kept earlier average.
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdZpetVypocteny)->isVisible());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdPrepocet440)->isVisible());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdZpetPuvodni)->isVisible());

    psat(&dlg, CUiKPrumvydDlg::kIdZadany, QStringLiteral("150,25"));
    EXPECT_EQ(dlg.GetKontroler().m_zadan, 1);
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-prumvyd.png")));
    klik(&dlg, CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const CBoMzdaS* p = s.GetPracMes()->FindPomer(1)->GetMzdaPlat();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hodnota, 15025);
    EXPECT_EQ(p->informace & 0x0014, 0x0014);
}

// Without an average item only the text "Neexistuje" and the entered average show; the
// period's fields hide with their labels.
TEST_F(CUiKPrumvydDlgTest, AMonthWithoutAnAverageShowsOnlyTheEnteredOne)
{
    CBoMzdyStroj& s = leden2009(false);
    CUiKPrumvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    EXPECT_EQ(edit(&dlg, CUiKPrumvydDlg::kIdPouzivany)->text(), QStringLiteral("Neexistuje"));
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdZadany)->isVisible());
    for (int id : {CUiKPrumvydDlg::kIdDelka, CUiKPrumvydDlg::kIdZacatek, CUiKPrumvydDlg::kIdKonec,
                   CUiKPrumvydDlg::kIdOdpracDny, CUiKPrumvydDlg::kIdUpravaPouzita,
                   CUiKPrumvydDlg::kIdVypocteny, CUiKPrumvydDlg::kIdZpetVypocteny}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(GetDlgItem(&dlg, id)->isVisible());
    }
    const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
    int skryte = 0;
    for (const QLabel* label : labels) {
        const bool obdobi =
            label->text() == u"Vypočtený výdělek:" || label->text() == u"Rozhodné období";
        skryte += obdobi && !label->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(skryte, 2);
}

// The firm allows a decisive period of its own: the new period is asked first; No keeps the
// dialog open with nothing requested, Yes on "(6)  Šest měsíců" requests six months. The
// question empties the engine's collected warnings: one the clerk accepted before is asked
// again afterwards.
TEST_F(CUiKPrumvydDlgTest, ANewPeriodIsAskedBeforeItIsRequested)
{
    CBoMzdyStroj& s = leden2009();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().informace |= CAoStavKonfig::kJineRozhodneObdobi;
    constexpr qint32 kPrijato = 10096;
    s.PridejPotvrzeneVarovani(kPrijato);
    ASSERT_NE(s.IsVarovaniPotvrzeno(kPrijato), 0);
    CUiKPrumvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdNoveObdobi)->isVisible());
    QString text;
    odpovedet(text, QMessageBox::No);
    klik(&dlg, CUiKPrumvydDlg::kIdNoveObdobi);
    EXPECT_EQ(text, QStringLiteral("Chcete opravdu nastavit nové rozhodné období\npro  P R Ů M Ě "
                                   "R N Ý  výdělek,\ntato operace je nevratná!"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.GetKontroler().m_noveObdobi, 0);
    EXPECT_EQ(s.IsVarovaniPotvrzeno(kPrijato), 0);

    // The menu beside the button: "(6)  Šest měsíců", then Yes.
    QTimer::singleShot(0, [&text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> akce = menu->actions();
        ASSERT_EQ(akce.size(), 13);
        EXPECT_EQ(akce[6]->text(), QStringLiteral("(6)  Šest měsíců"));
        odpovedet(text, QMessageBox::Yes);
        menu->setActiveAction(akce[6]);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    klik(&dlg, CUiKPrumvydDlg::kIdNoveObdobiMenu);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.GetKontroler().m_noveObdobi, 1);
    EXPECT_EQ(dlg.GetKontroler().m_noveObdobiKod, 6);

    // Opened from the month list with its month, the period commands are not offered.
    CUiKPrumvydDlg zMesice(&s, s.FindPomer(1), s.GetPracMes(), CBoFormKontext(*m_stav), nullptr);
    zMesice.show();
    EXPECT_FALSE(GetDlgItem(&zMesice, CUiKPrumvydDlg::kIdNoveObdobi)->isVisible());
    EXPECT_FALSE(GetDlgItem(&zMesice, CUiKPrumvydDlg::kIdNoveObdobiMenu)->isVisible());
}

// The step of the guided sequence: 0 typed is an entered average of 0 hundredths, committed
// when the step is left although the view has no callback; without a sequence and without a
// relation the view shows nothing.
TEST_F(CUiKPrumvydDlgTest, TheGuidedStepCommitsATypedZero)
{
    CBoMzdyStroj& s = leden2009(false);
    {
        CUiKPrumvydFrm mimo{CBoFormKontext(*m_stav)};
        mimo.OnInitialUpdate();
        EXPECT_EQ(edit(&mimo, CUiKPrumvydFrm::kIdPouzivany)->text(), QString());
        EXPECT_EQ(edit(&mimo, CUiKPrumvydFrm::kIdZadany)->text(), QString());
    }
    PrumvydKrok krok;
    SetKontrolaPristup(&krok);
    CUiKPrumvydFrm frm{CBoFormKontext(*m_stav)};
    frm.SetCisloPomeru(1);
    frm.resize(500, 200);
    frm.show();
    frm.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    EXPECT_EQ(edit(&frm, CUiKPrumvydFrm::kIdPouzivany)->text(), QStringLiteral("Neexistuje"));
    psat(&frm, CUiKPrumvydFrm::kIdZadany, QStringLiteral("0"));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(frm.grab().save(slozka + QStringLiteral("/zulpas-prumvyd-krok.png")));
    const bool ulozeno = frm.ValidateAndSave();
    SetKontrolaPristup(nullptr);
    ASSERT_TRUE(ulozeno);
    const CBoMzdaS* p = s.GetPracMes()->FindPomer(1)->GetMzdaPlat();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hodnota, 0);
    EXPECT_EQ(p->informace & 0x0014, 0x0014);
}

// A kept earlier average in use: recomputing by version 4.40 is offered and the return to it
// is not; after the recomputation sets it aside the next run offers only the return.
TEST_F(CUiKPrumvydDlgTest, TheKeptEarlierAverageSwitchesTheTwoCommands)
{
    CBoMzdyStroj& s = leden2009();
    s.GetPracMes()->FindPomer(1)->AddPolozka(celyPolozka(6002, 17000, 17000, 0x0002, 2));
    {
        CUiKPrumvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
        dlg.show();
        EXPECT_TRUE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdPrepocet440)->isEnabled());
        EXPECT_TRUE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdZpetPuvodni)->isVisible());
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdZpetPuvodni)->isEnabled());
        klik(&dlg, CUiKPrumvydDlg::kIdPrepocet440);
        EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
    }
    const CBoMzdaS* druha = s.GetPracMes()->FindPomer(1)->GetMzdaPlat2();
    ASSERT_NE(druha, nullptr);
    EXPECT_EQ(druha->informace & 0x0200, 0x0200);
    CUiKPrumvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdPrepocet440)->isEnabled());
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKPrumvydDlg::kIdZpetPuvodni)->isEnabled());
}
