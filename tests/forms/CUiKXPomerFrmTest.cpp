#include "forms/CUiKXPomerFrm.h"

#include "PomerOknoFixture.h"
#include "forms/CBoKPracovWiz.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class XPomerFrmTest : public PomerTest
{
protected:
    // The relation form of the guided sequence shown and its start typed, 1 January 2010.
    void zacitPomer(CUiKXPomerFrm& view)
    {
        view.resize(1100, 900);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        pomer_okno::Psat(&view, CUiKXPomerFrm::kIdZacatek, QStringLiteral("1.1.2010"));
    }
};

// The guided sequence: a new relation is typed in January 2010 and stored with the employee.
TEST_F(XPomerFrmTest, ANewRelationIsTypedAndStored)
{
    novyPracovnik();
    pristup.krok = 'd';
    CUiKXPomerFrm view{CBoFormKontext(casovyStav)};
    view.resize(800, 800);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    EXPECT_EQ(pomer_okno::Text(&view, CUiKXPomerFrm::kIdPopis), "(1) Pracovní poměr");
    EXPECT_TRUE(view.GetKontroler().IsModified());
    // 2010: pension and sickness insurance instead of social insurance; no tax bonus box
    // (only 2006) and the 2009 premium discount is over.
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdSocialni)->isVisible());
    EXPECT_TRUE(GetDlgItem(&view, CUiKXPomerFrm::kIdDuchodove)->isVisible());
    EXPECT_TRUE(GetDlgItem(&view, CUiKXPomerFrm::kIdNemocenske)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdBonus)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdUplatnitSlevu)->isEnabled());
    // Sickness insurance set by default: the pension start date is hidden.
    EXPECT_TRUE(GetDlgItem(&view, CUiKXPomerFrm::kIdUcastSoc)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdUcastDuch)->isVisible());

    // Leaving without a start is refused with its message; nothing reaches the engine.
    {
        pomer_okno::Odpovedi odpovedi;
        EXPECT_FALSE(view.ValidateAndSave());
    }
    EXPECT_EQ(stroj().GetPocetPomeru(), 0);

    pomer_okno::Odpovedi otazky;
    pomer_okno::Psat(&view, CUiKXPomerFrm::kIdZacatek, QStringLiteral("1.1.2010"));
    // The processing start follows the start within the period in use.
    EXPECT_EQ(pomer_okno::Text(&view, CUiKXPomerFrm::kIdZpracovaniOd), "1. 1.2010");
    pomer_okno::Psat(&view, CUiKXPomerFrm::kIdMinMzda, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(view.GetKontroler().m_minMzda, 50.0);
    // Health insurance cleared: the minimum base goes with it and its box is read-only.
    auto* zdravotni = qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKXPomerFrm::kIdZdravotni));
    zdravotni->setFocus();
    QTest::keyClick(zdravotni, Qt::Key_Space);
    EXPECT_EQ(view.GetKontroler().m_zdravotni, 0);
    EXPECT_EQ(view.GetKontroler().m_minimalniZP, 0);
    EXPECT_FALSE(
        qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKXPomerFrm::kIdMinimalniZP))->isChecked());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPomerFrm::kIdMinimalniZP)->isEnabled());
    pomer_okno::Psat(&view, CUiKXPomerFrm::kIdPopis, QStringLiteral("Dělník"));
    // The activity code of the 2009 table is required: "1 - jeden (první) pracovní poměr".
    auto* cinnost = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPomerFrm::kIdCinnostPoj09));
    ASSERT_NE(cinnost, nullptr);
    cinnost->setFocus();
    QTest::keyClick(cinnost, Qt::Key_Home);
    EXPECT_EQ(view.GetKontroler().m_cinnostPoj09, 1);

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-pomer-novy.png")));

    {
        pomer_okno::Odpovedi odpovedi;
        ASSERT_TRUE(view.ValidateAndSave());
        EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();
    }
    EXPECT_TRUE(otazky.texty.isEmpty()) << otazky.texty.join(u'\n').toStdString();
    EXPECT_EQ(view.GetStepParam(), 1);
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    stroj().ClosePracovnik();
    // 50 % of the minimum wage is kept as the complement 50 % in hundredths: 5000; health
    // insurance and the minimum base cleared are bits 0x02 and 0x08 of the flags word.
    EXPECT_EQ(Value(QStringLiteral("SELECT pompopis || '|' || proc_mm || '|' || (zapoc_mesice & 10)"
                                   " FROM PPOMER WHERE pracovnik_id = %1")
                        .arg(id))
                  .toString(),
              "Dělník|5000|10");
}

// In the guided sequence the activity "X - Dohoda o provedení práce, Ostatní bez účasti na
// pojištění" (the last of the list) clears every insurance box without a question, and the
// participation panel goes with the category.
TEST_F(XPomerFrmTest, TheActivityWithoutParticipationClearsTheInsurance)
{
    novyPracovnik();
    pristup.krok = 'd';
    CUiKXPomerFrm view{CBoFormKontext(casovyStav)};
    pomer_okno::Odpovedi odpovedi;
    ASSERT_NO_FATAL_FAILURE(zacitPomer(view));
    const auto zaskrtnuto = [&](int id) {
        return qobject_cast<QCheckBox*>(GetDlgItem(&view, id))->isChecked();
    };
    ASSERT_TRUE(zaskrtnuto(CUiKXPomerFrm::kIdDuchodove));
    ASSERT_TRUE(pomer_okno::Viditelne(&view, CUiKXPomerFrm::kIdVerdikt[3]));
    auto* cinnost = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPomerFrm::kIdCinnostPoj09));
    ASSERT_NE(cinnost, nullptr);
    QApplication::setActiveWindow(&view);
    cinnost->setFocus();
    QTest::keyClick(cinnost, Qt::Key_End);
    EXPECT_EQ(view.GetKontroler().m_cinnostPoj09, 40);
    EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();
    for (const int id : {CUiKXPomerFrm::kIdDuchodove, CUiKXPomerFrm::kIdNemocenske,
                         CUiKXPomerFrm::kIdZdravotni, CUiKXPomerFrm::kIdMinimalniZP})
        EXPECT_FALSE(zaskrtnuto(id)) << id;
    EXPECT_TRUE(zaskrtnuto(CUiKXPomerFrm::kIdPoplatnik));
    for (const int id : CUiKXPomerFrm::kIdVerdikt)
        EXPECT_FALSE(pomer_okno::Viditelne(&view, id)) << id;
    pomer_okno::Snimek(&view, QStringLiteral("zulpas-pomer-dohoda.png"));
    // Stored so with the relation.
    ASSERT_NE(stroj().GetPomer(1), nullptr);
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mesice & 0x2B, 0x2B);
}

} // namespace

namespace {

class XPomerKategorieTest : public PomerTest
{
};

// A short relation of 2010 with sickness insurance: the short-term categories open, the chosen
// one turns dark blue and is stored at once; the verdicts follow; the holiday button switches
// the group's holiday part on.
TEST_F(XPomerKategorieTest, AShortEmploymentChoosesItsCategory)
{
    novyPomer();
    pomer_okno::Pohledy pohledy;
    pohledy.pomer = 1;
    CUiKXPomerFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    view.resize(1100, 900);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // Open-ended: only the two long-term categories are open, category 0 is chosen.
    const auto radio = [&](int i) {
        return qobject_cast<QRadioButton*>(GetDlgItem(&view, CUiKXPomerFrm::kIdKategorie[i]));
    };
    EXPECT_TRUE(radio(0)->isChecked());
    EXPECT_TRUE(radio(1)->isEnabled());
    EXPECT_FALSE(radio(2)->isEnabled());
    EXPECT_FALSE(pomer_okno::Povolene(&view, CUiKXPomerFrm::kIdDuvodKonce));
    // The previous participation is shown only in category 2.
    EXPECT_FALSE(pomer_okno::Viditelne(&view, CUiKXPomerFrm::kIdVerdikt[2]));
    const auto verdikt = [&](int i) {
        return qobject_cast<QLabel*>(GetDlgItem(&view, CUiKXPomerFrm::kIdVerdikt[i]));
    };
    EXPECT_EQ(verdikt(0)->text(), " ANO, 2 000 Kč a více");

    pomer_okno::Odpovedi odpovedi;
    // Ten days, 1 to 10 January 2010: a short employment; the end reason opens.
    pomer_okno::Psat(&view, CUiKXPomerFrm::kIdKonec, QStringLiteral("10.1.2010"));
    EXPECT_EQ(stroj().GetPomer(1)->prackon, COleDateTime(2010, 1, 10, 0, 0, 0));
    EXPECT_TRUE(pomer_okno::Povolene(&view, CUiKXPomerFrm::kIdDuvodKonce));
    ASSERT_TRUE(radio(2)->isEnabled());

    // "Zaměstnání (příjem min.2000 Kč)" of the short group is category 2.
    QApplication::setActiveWindow(&view);
    radio(2)->setFocus();
    QTest::keyClick(radio(2), Qt::Key_Space);
    EXPECT_EQ(view.GetKontroler().m_kategorie, 2);
    // Stored at once: the type bits 0x2 and 0x4.
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mucast & 0x07, 0x06);
    EXPECT_EQ(radio(2)->palette().color(QPalette::WindowText), QColor(0, 0, 120));
    EXPECT_EQ(radio(0)->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(pomer_okno::Viditelne(&view, CUiKXPomerFrm::kIdVerdikt[2]));
    EXPECT_EQ(verdikt(1)->text(), " NE, KRÁTKÁ");
    EXPECT_EQ(verdikt(1)->palette().color(QPalette::WindowText), QColor(180, 50, 20));
    EXPECT_EQ(verdikt(0)->palette().color(QPalette::WindowText), QColor(40, 90, 40));
    EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();
    pomer_okno::Snimek(&view, QStringLiteral("zulpas-pomer-kategorie.png"));

    // "Údaje o dovolené..." shows the holiday part: 0x22 from the initial 0x21.
    QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(&view, CUiKXPomerFrm::kIdDovolena)),
                      Qt::LeftButton);
    EXPECT_EQ(pohledy.parametry.value(44139), 0x22);
    EXPECT_EQ(pohledy.prikazy, QList<int>({44223}));
    EXPECT_TRUE(view.OnUpdatePomerDovolena());
}

// Without sickness insurance no category applies: all buttons are read-only in brick red and
// the verdicts are hidden.
TEST_F(XPomerKategorieTest, WithoutSicknessInsuranceNoCategoryApplies)
{
    novyPomer();
    stroj().GetPomer(1)->zapoc_mesice |= 0x20;
    pomer_okno::Pohledy pohledy;
    pohledy.pomer = 1;
    CUiKXPomerFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.GetKontroler().m_kategorie, -1);
    for (const int id : CUiKXPomerFrm::kIdKategorie) {
        auto* button = qobject_cast<QRadioButton*>(GetDlgItem(&view, id));
        EXPECT_FALSE(button->isEnabled()) << id;
        EXPECT_EQ(button->palette().color(QPalette::WindowText), QColor(180, 50, 20)) << id;
    }
    for (const int id : CUiKXPomerFrm::kIdVerdikt)
        EXPECT_FALSE(pomer_okno::Viditelne(&view, id)) << id;
    // The pension start date shows instead of the social one, read-only while computed.
    EXPECT_TRUE(pomer_okno::Viditelne(&view, CUiKXPomerFrm::kIdUcastDuch));
    EXPECT_FALSE(pomer_okno::Viditelne(&view, CUiKXPomerFrm::kIdUcastSoc));
    EXPECT_FALSE(pomer_okno::Povolene(&view, CUiKXPomerFrm::kIdUcastDuch));
}

// In the guided sequence an end typed before the start is not saved: the start's message is
// shown with the focus on the start, and the employee has no relation.
TEST_F(XPomerKategorieTest, AnEndBeforeAStartAsksForTheStart)
{
    novyPracovnik();
    pristup.krok = 'd';
    CUiKXPomerFrm view{CBoFormKontext(casovyStav)};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    pomer_okno::Odpovedi odpovedi;
    pomer_okno::Psat(&view, CUiKXPomerFrm::kIdKonec, QStringLiteral("31.12.2010"));
    EXPECT_EQ(odpovedi.texty, QStringList({"Není zadán začátek pracovního poměru!"}));
    EXPECT_EQ(view.focusWidget(), GetDlgItem(&view, CUiKXPomerFrm::kIdZacatek));
    EXPECT_EQ(stroj().GetPocetPomeru(), 0);
}

// An agreement to perform work in 2010, picked in the guided sequence by its activity "A -
// dohoda o pracovní činnosti" (typed on the box): agreements have no holiday (Labour Code in
// its 2010 wording, section 77 (2)), so the relation is stored with "Bez nároku na dovolenou"
// and no entitlement instead of the firm's 20 days, and named "(1) Dohoda o pracovní
// činnosti", which the papers print, instead of "(1) Pracovní poměr". It stays insured.
TEST_F(XPomerFrmTest, AnAgreementToPerformWorkHasNoHolidayAndIsNamedSo)
{
    novyPracovnik();
    pristup.krok = 'd';
    CUiKXPomerFrm view{CBoFormKontext(casovyStav)};
    pomer_okno::Odpovedi odpovedi;
    ASSERT_NO_FATAL_FAILURE(zacitPomer(view));
    auto* cinnost = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPomerFrm::kIdCinnostPoj09));
    ASSERT_NE(cinnost, nullptr);
    QApplication::setActiveWindow(&view);
    cinnost->setFocus();
    QTest::keyClicks(cinnost, QStringLiteral("A"));
    ASSERT_TRUE(cinnost->currentText().startsWith(QStringLiteral("A - dohoda o pracovní činnosti")))
        << cinnost->currentText().toStdString();
    EXPECT_EQ(pomer_okno::Text(&view, CUiKXPomerFrm::kIdPopis), "(1) Dohoda o pracovní činnosti");
    ASSERT_TRUE(view.ValidateAndSave());
    const CAoPracPomerS* pomer = stroj().GetPomer(1);
    ASSERT_NE(pomer, nullptr);
    EXPECT_EQ(pomer->narokdovol, 0);
    EXPECT_EQ(pomer->pompopis, QStringLiteral("(1) Dohoda o pracovní činnosti"));
    EXPECT_TRUE(
        qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKXPomerFrm::kIdDuchodove))->isChecked());
}

} // namespace
