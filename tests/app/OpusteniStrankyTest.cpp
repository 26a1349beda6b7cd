// A page outside a guided sequence is never a dead end: a page whose changes cannot be saved
// is left after the clerk agrees to drop them, Esc ("Storno") drops what was typed after a
// question, and whatever was dropped is neither kept in the open employee nor stored.

#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "forms/CUiKPracovFrm.h"
#include "support/UsazeniUdalosti.h"
#include "ui/DlgItem.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace opusteni_stranky {

using namespace urednik;

constexpr int kPohledPracovnik = 44082;
constexpr int kVyber = 44132;
constexpr int kStorno = 44018;

const char kOtazkaOpustit[] = "Změny na této stránce nelze uložit.\nOpustit stránku a změny "
                              "zahodit?\n(„Ne“: stránka zůstane otevřená k opravě.)";
const char kOtazkaKonec[] = "Změny na této stránce nelze uložit.\nUkončit program a změny zahodit?";
const char kOtazkaZahodit[] =
    "Zahodit změny na této stránce?\nCo bylo zapsáno a dosud neuloženo, se zahodí.";

// Adam Absolon's master record shown from the menu on a 1366 x 768 screen; the main window's
// questions answered Yes or No as the test says, each kept with its screen.
class OpusteniStrankyTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        okno()->resize(1366, 768);
        okno()->activateWindow();
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
        ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), kPohledPracovnik));
        m_ruce->odpoved = [this](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->button(QMessageBox::No))
                return false;
            const bool zahodit = box->text().startsWith(QStringLiteral("Zahodit"));
            snimek(box, zahodit ? QStringLiteral("opusteni-stranky-otazka-zahodit")
                                : QStringLiteral("opusteni-stranky-otazka-opustit"));
            m_otazky << box->text();
            m_ruce->stisknout(box->button(m_ano ? QMessageBox::Yes : QMessageBox::No));
            return true;
        };
    }

    CUiKPracovFrm* formular() const
    {
        return dynamic_cast<CUiKPracovFrm*>(okno()->GetViewWidget());
    }

    QLineEdit* pole(int id) const
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(okno()->GetViewWidget(), id));
    }

    // Waits until `pocet` questions were answered and no window is open over the main one.
    void vyckatOtazek(qsizetype pocet)
    {
        vyckat([&] { return m_otazky.size() >= pocet && !QApplication::activeModalWidget(); });
        UsaditUdalosti();
    }

    QStringList m_otazky;
    bool m_ano = false;
};

// The surname typed away: the clerk is told it is required, then asked whether to leave
// without it. No keeps the page to be mended; Yes shows the selection, and the employee keeps
// his surname, in the engine as on the page shown again.
TEST_F(OpusteniStrankyTest, APageThatCannotBeSavedIsLeftOnlyWhenTheClerkDropsItsChanges)
{
    ASSERT_NE(formular(), nullptr);
    psat(formular(), CUiKPracovFrm::kIdPrijmeni, QString());
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(kVyber));
    vyckatOtazek(1);
    ASSERT_EQ(m_otazky, QStringList{QString::fromUtf8(kOtazkaOpustit)});
    EXPECT_EQ(m_ruce->zpravy.size(), 1) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.value(0).contains(QStringLiteral("Příjmení")))
        << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(GetAppStav().GetActiveView(), kPohledPracovnik);
    ASSERT_NE(formular(), nullptr);
    snimek(okno(), QStringLiteral("opusteni-stranky-zustava"));

    psat(formular(), CUiKPracovFrm::kIdPrijmeni, QString());
    m_ano = true;
    ASSERT_NO_FATAL_FAILURE(zvolit(kVyber));
    vyckat([] { return GetAppStav().GetActiveView() == kVyber; });
    EXPECT_EQ(m_otazky.size(), 2);
    EXPECT_EQ(GetAppStav().GetActiveView(), kVyber);
    EXPECT_EQ(stroj().m_pracovnik.prijmeni, QStringLiteral("Absolon"));

    // Shown again, the page holds what is stored and is left without a question.
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), kPohledPracovnik));
    ASSERT_NE(formular(), nullptr);
    EXPECT_EQ(pole(CUiKPracovFrm::kIdPrijmeni)->text(), QStringLiteral("Absolon"));
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), kVyber));
    EXPECT_EQ(m_otazky.size(), 2);
}

// Esc on the page outside a sequence: "Storno" is on the page's bar; with a first name typed
// and the field not left yet, Esc asks whether to drop it. No keeps what was typed; Yes shows
// the page as stored. Esc on an unchanged page opened from the menu asks nothing and stays.
TEST_F(OpusteniStrankyTest, EscDropsWhatWasTypedOnAPageAfterAQuestion)
{
    ASSERT_NE(formular(), nullptr);
    okno()->UpdateCommandStates();
    QAction* storno = okno()->FindAction(kStorno);
    ASSERT_NE(storno, nullptr);
    EXPECT_TRUE(storno->isVisible());
    EXPECT_TRUE(storno->isEnabled());
    auto* lista = okno()->findChild<QToolBar*>(QStringLiteral("pohled"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->actions().contains(storno));

    QLineEdit* jmeno = pole(CUiKPracovFrm::kIdJmeno);
    ASSERT_NE(jmeno, nullptr);
    const QString puvodni = jmeno->text();
    ASSERT_FALSE(puvodni.isEmpty());
    QApplication::setActiveWindow(okno());
    jmeno->setFocus();
    jmeno->selectAll();
    QTest::keyClicks(jmeno, QStringLiteral("Bedrich"));
    QTest::keyClick(jmeno, Qt::Key_Escape);
    vyckatOtazek(1);
    ASSERT_EQ(m_otazky, QStringList{QString::fromUtf8(kOtazkaZahodit)});
    ASSERT_NE(formular(), nullptr);
    EXPECT_EQ(pole(CUiKPracovFrm::kIdJmeno)->text(), QStringLiteral("Bedrich"));

    m_ano = true;
    jmeno = pole(CUiKPracovFrm::kIdJmeno);
    QApplication::setActiveWindow(okno());
    jmeno->setFocus();
    QTest::keyClick(jmeno, Qt::Key_Escape);
    vyckatOtazek(2);
    EXPECT_EQ(m_otazky.size(), 2);
    EXPECT_EQ(GetAppStav().GetActiveView(), kPohledPracovnik);
    ASSERT_NE(formular(), nullptr);
    EXPECT_EQ(pole(CUiKPracovFrm::kIdJmeno)->text(), puvodni);
    EXPECT_EQ(stroj().m_pracovnik.jmeno, puvodni);
    snimek(okno(), QStringLiteral("opusteni-stranky-zahozeno"));

    // Nothing to drop and nowhere to go back to: Esc leaves the page as it is.
    CUiKPracovFrm* zobrazeny = formular();
    QApplication::setActiveWindow(okno());
    pole(CUiKPracovFrm::kIdJmeno)->setFocus();
    QTest::keyClick(pole(CUiKPracovFrm::kIdJmeno), Qt::Key_Escape);
    UsaditUdalosti();
    EXPECT_EQ(m_otazky.size(), 2);
    EXPECT_EQ(formular(), zobrazeny);
    // The page left without a question.
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), kVyber));
    EXPECT_EQ(m_otazky.size(), 2);
}

// The surname typed away, then the window's close button: the clerk is told why the page
// cannot be saved and asked whether to end without it. No keeps the program and the page;
// with the surname typed away again, Konec answered Yes ends it, and the program started again
// finds the surname as stored.
TEST_F(OpusteniStrankyTest, ThePageThatCannotBeSavedDoesNotKeepTheProgramOpen)
{
    ASSERT_NE(formular(), nullptr);
    psat(formular(), CUiKPracovFrm::kIdPrijmeni, QString());
    m_ruce->zpravy.clear();
    EXPECT_FALSE(okno()->close());
    vyckatOtazek(1);
    ASSERT_EQ(m_otazky, QStringList{QString::fromUtf8(kOtazkaKonec)});
    EXPECT_TRUE(m_ruce->zpravy.value(0).contains(QStringLiteral("Příjmení")))
        << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(okno()->isVisible());
    ASSERT_NE(formular(), nullptr);
    snimek(okno(), QStringLiteral("opusteni-stranky-konec-zustava"));
    // The refused surname is not kept on the page: it shows the stored one.
    EXPECT_EQ(pole(CUiKPracovFrm::kIdPrijmeni)->text(), QStringLiteral("Absolon"));

    psat(formular(), CUiKPracovFrm::kIdPrijmeni, QString());
    m_ano = true;
    ASSERT_NO_FATAL_FAILURE(zvolit(57665));
    vyckat([this] { return !okno()->isVisible(); }, 3000);
    EXPECT_EQ(m_otazky.size(), 2);
    EXPECT_EQ(m_otazky.value(1), QString::fromUtf8(kOtazkaKonec));
    ASSERT_FALSE(okno()->isVisible());
    m_ruce.reset();
    m_instance.reset();
    ASSERT_NO_FATAL_FAILURE(spustit());
    m_ruce = std::make_unique<Ruce>();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    EXPECT_EQ(stroj().m_pracovnik.prijmeni, QStringLiteral("Absolon"));
}

// Esc that closes the open list of a choice box closes that list only: no question whether to
// drop the page's changes, and the page stays with what it holds.
TEST_F(OpusteniStrankyTest, EscOnAnOpenListClosesTheListOnly)
{
    ASSERT_NE(formular(), nullptr);
    QComboBox* volba = nullptr;
    for (QComboBox* c : formular()->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled() && c->count() > 1) {
            volba = c;
            break;
        }
    ASSERT_NE(volba, nullptr);
    const int puvodni = volba->currentIndex();
    QApplication::setActiveWindow(okno());
    QLineEdit* jmeno = pole(CUiKPracovFrm::kIdJmeno);
    jmeno->setFocus();
    jmeno->selectAll();
    QTest::keyClicks(jmeno, QStringLiteral("Bedrich"));
    volba->setFocus();
    QTest::keyClick(volba, Qt::Key_F4);
    vyckat([&] { return volba->view()->isVisible(); });
    ASSERT_TRUE(volba->view()->isVisible());
    QTest::keyClick(volba->view(), Qt::Key_Escape);
    UsaditUdalosti();
    QTest::qWait(200);
    EXPECT_FALSE(volba->view()->isVisible());
    EXPECT_TRUE(m_otazky.isEmpty()) << m_otazky.join(u'|').toStdString();
    EXPECT_EQ(volba->currentIndex(), puvodni);
    EXPECT_EQ(GetAppStav().GetActiveView(), kPohledPracovnik);
    EXPECT_EQ(pole(CUiKPracovFrm::kIdJmeno)->text(), QStringLiteral("Bedrich"));
}

} // namespace opusteni_stranky
