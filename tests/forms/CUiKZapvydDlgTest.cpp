// The assessable earnings change dialog and step view over an employee saved through the
// payroll engine: the computed value with its four decimals and its decisive period, a value
// typed and confirmed through to the relation month, what a month without the item hides, the
// questions before the return to the computed value and before a new decisive period, the
// kept earlier value's two commands, and the step of a guided sequence.

#include "forms/CUiKZapvydDlg.h"

#include "forms/CUiKZapvydFrm.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ZapvydKrokOkna : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return true; }
    char GetGuidedStepCode() const override { return '='; }
};

class CUiKZapvydDlgTest : public CelyMesicFixture
{
protected:
    void TearDown() override
    {
        SetKontrolaPristup(nullptr);
        CelyMesicFixture::TearDown();
    }

    // October 2008: the engine keeps assessable earnings only for months before 2009.
    CBoMzdyStroj& rijen2008() { return spocitej(10, 2008, {Pomer{}}); }

    static CBoPomerMes& pomerMes(CBoMzdyStroj& s) { return *s.GetPracMes()->FindPomer(1); }

    // Item 6003 with 512 Kč in use and 510.2567 computed (2567 ten-thousandths in the high half
    // of `pocdal`) over 1 October 2007 to 30 September 2008, 366 days, base 15 307.50 Kč.
    static void pridejZapvyd(CBoMzdyStroj& s, quint16 informace)
    {
        CBoMzdaS p = celyPolozka(6003, 512, 510, informace);
        p.pocdal = 2567 << 16;
        p.pocjed = 1530750;
        p.cislo_zakazka = 366;
        p.cislo_stred = qint32(2007u | (10u << 16) | (1u << 24));
        p.cislo_cinnost = qint32(2008u | (9u << 16) | (30u << 24));
        pomerMes(s).AddPolozka(p);
    }

    static QLineEdit* edit(QWidget* okno, int id)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
    }

    static bool viditelny(QWidget* okno, int id) { return GetDlgItem(okno, id)->isVisible(); }

    static void psat(QWidget* okno, int id, const QString& text)
    {
        PsatDoPole(edit(okno, id), text);
    }

    static void klik(QWidget* okno, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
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

    static void snimek(QWidget* okno, const char* nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + QString::fromLatin1(nazev)));
    }
};

} // namespace

// The computed 510.2567 is shown with its period; 345,6789 typed and confirmed is stored as an
// entered value of 3 456 789 ten-thousandths, entered in this month (0x0010 | 0x0004).
TEST_F(CUiKZapvydDlgTest, ShowsTheComputedValueAndStoresATypedOne)
{
    CBoMzdyStroj& s = rijen2008();
    pridejZapvyd(s, 0x0002);
    CUiKZapvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    EXPECT_EQ(edit(&dlg, CUiKZapvydDlg::kIdPouzivany)->text(),
              QStringLiteral("Vypočtený pro toto období (510,2567)"));
    EXPECT_TRUE(edit(&dlg, CUiKZapvydDlg::kIdPouzivany)->isReadOnly());
    EXPECT_EQ(edit(&dlg, CUiKZapvydDlg::kIdVypocteny)->text(), QStringLiteral("510,2567"));
    EXPECT_EQ(edit(&dlg, CUiKZapvydDlg::kIdDelka)->text(), QStringLiteral("366"));
    EXPECT_EQ(edit(&dlg, CUiKZapvydDlg::kIdZacatek)->text(), QStringLiteral("1.10.2007"));
    EXPECT_EQ(edit(&dlg, CUiKZapvydDlg::kIdKonec)->text(), QStringLiteral("30. 9.2008"));
    for (int id : {CUiKZapvydDlg::kIdZacatek, CUiKZapvydDlg::kIdKonec, CUiKZapvydDlg::kIdZaklad,
                   CUiKZapvydDlg::kIdDelka, CUiKZapvydDlg::kIdVypocteny}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(viditelny(&dlg, id));
        EXPECT_TRUE(edit(&dlg, id)->isReadOnly());
    }
    EXPECT_EQ(edit(&dlg, CUiKZapvydDlg::kIdZadany)->text(), QString());
    // Nothing entered: no return to the computed value; no kept earlier value; a new period
    // needs only the item.
    EXPECT_FALSE(viditelny(&dlg, CUiKZapvydDlg::kIdZpetVypocteny));
    EXPECT_FALSE(viditelny(&dlg, CUiKZapvydDlg::kIdPrepocet440));
    EXPECT_FALSE(viditelny(&dlg, CUiKZapvydDlg::kIdZpetPuvodni));
    EXPECT_TRUE(viditelny(&dlg, CUiKZapvydDlg::kIdNoveObdobi));

    psat(&dlg, CUiKZapvydDlg::kIdZadany, QStringLiteral("345,6789"));
    EXPECT_EQ(dlg.GetKontroler().m_zadan, 1);
    snimek(&dlg, "zulpas-zapvyd.png");
    klik(&dlg, CUiXKontrolaDlg::kIdOk);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const CBoMzdaS* p = pomerMes(s).GetMzdaSazba();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetHodnota4(), 3456789);
    EXPECT_EQ(p->informace & 0x0014, 0x0014);
}

// Without item 6003 only "Neexistuje" and the entered value show: the period's fields hide
// with their labels, the heading and the line, and both commands are locked; 400 typed
// creates the item.
TEST_F(CUiKZapvydDlgTest, AMonthWithoutTheItemShowsOnlyTheEnteredValue)
{
    CBoMzdyStroj& s = rijen2008();
    CUiKZapvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    EXPECT_EQ(edit(&dlg, CUiKZapvydDlg::kIdPouzivany)->text(), QStringLiteral("Neexistuje"));
    EXPECT_TRUE(viditelny(&dlg, CUiKZapvydDlg::kIdZadany));
    for (int id : {CUiKZapvydDlg::kIdZacatek, CUiKZapvydDlg::kIdKonec, CUiKZapvydDlg::kIdZaklad,
                   CUiKZapvydDlg::kIdDelka, CUiKZapvydDlg::kIdVypocteny,
                   CUiKZapvydDlg::kIdZpetVypocteny, CUiKZapvydDlg::kIdNoveObdobi,
                   CUiKZapvydDlg::kIdPrepocet440, CUiKZapvydDlg::kIdZpetPuvodni}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(viditelny(&dlg, id));
    }
    int skryte = 0;
    for (const QLabel* label : dlg.findChildren<QLabel*>()) {
        const bool obdobi = label->text() == u"Vypočtený výdělek:" ||
                            label->text() == u"Rozhodné období" ||
                            label->text() == u"Konec období:";
        skryte += obdobi && !label->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(skryte, 3);
    psat(&dlg, CUiKZapvydDlg::kIdZadany, QStringLiteral("400"));
    klik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const CBoMzdaS* p = pomerMes(s).GetMzdaSazba();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetHodnota4(), 4000000);
}

// A value entered in an earlier month (0x0004 without 0x0010): the return to the computed
// value asks 10097 and No keeps the dialog open; a new period is asked with 10106, No keeps
// the dialog open with nothing requested, Yes ends it and the commit drops the item.
TEST_F(CUiKZapvydDlgTest, TheReturnAndTheNewPeriodAreAskedFirst)
{
    CBoMzdyStroj& s = rijen2008();
    pridejZapvyd(s, 0x0006);
    CUiKZapvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(edit(&dlg, CUiKZapvydDlg::kIdPouzivany)->text(), QStringLiteral("Zadaný"));
    ASSERT_TRUE(viditelny(&dlg, CUiKZapvydDlg::kIdZpetVypocteny));
    ASSERT_TRUE(viditelny(&dlg, CUiKZapvydDlg::kIdNoveObdobi));

    QString text;
    odpovedet(text, QMessageBox::No);
    klik(&dlg, CUiKZapvydDlg::kIdZpetVypocteny);
    EXPECT_TRUE(text.startsWith(u"Započitatelný výdělek byl zadán v minulosti"));
    EXPECT_TRUE(dlg.isVisible());

    dlg.GetKontroler().m_zpetVypocteny = 0;
    text.clear();
    odpovedet(text, QMessageBox::No);
    klik(&dlg, CUiKZapvydDlg::kIdNoveObdobi);
    EXPECT_EQ(text, QStringLiteral("Chcete opravdu nastavit nové rozhodné období\npro  Z A P O Č "
                                   "I T A T E L N Ý  výdělek,\ntato operace je nevratná!"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.GetKontroler().m_noveObdobi, 0);

    odpovedet(text, QMessageBox::Yes);
    klik(&dlg, CUiKZapvydDlg::kIdNoveObdobi);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(pomerMes(s).GetMzdaSazba(), nullptr);
}

// A value entered in this month (0x0010 | 0x0004) returns to the computed 510.2567 at once.
TEST_F(CUiKZapvydDlgTest, AValueEnteredThisMonthReturnsWithoutAQuestion)
{
    CBoMzdyStroj& s = rijen2008();
    pridejZapvyd(s, 0x0016);
    CUiKZapvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    klik(&dlg, CUiKZapvydDlg::kIdZpetVypocteny);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const CBoMzdaS* p = pomerMes(s).GetMzdaSazba();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetHodnota4(), 5102567);
    EXPECT_EQ(p->informace & 0x0014, 0);
}

// A kept earlier value in use: recomputing by 4.40 is offered and the return to it is not;
// after the recomputation sets it aside the next run offers only the return. Opened with a
// month from the list, neither is offered.
TEST_F(CUiKZapvydDlgTest, TheKeptEarlierValueSwitchesTheTwoCommands)
{
    CBoMzdyStroj& s = rijen2008();
    pridejZapvyd(s, 0x0002);
    pomerMes(s).AddPolozka(celyPolozka(6003, 480, 480, 0x0002, 2));
    {
        CUiKZapvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
        dlg.show();
        EXPECT_TRUE(GetDlgItem(&dlg, CUiKZapvydDlg::kIdPrepocet440)->isEnabled());
        EXPECT_TRUE(viditelny(&dlg, CUiKZapvydDlg::kIdZpetPuvodni));
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKZapvydDlg::kIdZpetPuvodni)->isEnabled());
        klik(&dlg, CUiKZapvydDlg::kIdPrepocet440);
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
    }
    const CBoMzdaS* druha = pomerMes(s).GetMzdaSazba2();
    ASSERT_NE(druha, nullptr);
    EXPECT_EQ(druha->informace & 0x0200, 0x0200);
    CUiKZapvydDlg dlg(&s, s.FindPomer(1), nullptr, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKZapvydDlg::kIdPrepocet440)->isEnabled());
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKZapvydDlg::kIdZpetPuvodni)->isEnabled());

    CUiKZapvydDlg zMesice(&s, s.FindPomer(1), s.GetPracMes(), CBoFormKontext(*m_stav), nullptr);
    zMesice.show();
    EXPECT_FALSE(viditelny(&zMesice, CUiKZapvydDlg::kIdPrepocet440));
    EXPECT_FALSE(viditelny(&zMesice, CUiKZapvydDlg::kIdZpetPuvodni));
}

// The step of the guided sequence: 0 typed is an entered value of 0, committed when the step
// is left although the view has no callback; without a sequence and a relation the view shows
// nothing.
TEST_F(CUiKZapvydDlgTest, TheGuidedStepCommitsATypedZero)
{
    CBoMzdyStroj& s = rijen2008();
    {
        CUiKZapvydFrm mimo{CBoFormKontext(*m_stav)};
        mimo.OnInitialUpdate();
        EXPECT_EQ(edit(&mimo, CUiKZapvydFrm::kIdPouzivany)->text(), QString());
        EXPECT_EQ(edit(&mimo, CUiKZapvydFrm::kIdZadany)->text(), QString());
    }
    ZapvydKrokOkna krok;
    SetKontrolaPristup(&krok);
    CUiKZapvydFrm frm{CBoFormKontext(*m_stav)};
    frm.SetCisloPomeru(1);
    frm.resize(500, 200);
    frm.show();
    frm.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    EXPECT_EQ(edit(&frm, CUiKZapvydFrm::kIdPouzivany)->text(), QStringLiteral("Neexistuje"));
    psat(&frm, CUiKZapvydFrm::kIdZadany, QStringLiteral("0"));
    snimek(&frm, "zulpas-zapvyd-krok.png");
    ASSERT_TRUE(frm.ValidateAndSave());
    const CBoMzdaS* p = pomerMes(s).GetMzdaSazba();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetHodnota4(), 0);
    EXPECT_EQ(p->informace & 0x0014, 0x0014);
}
