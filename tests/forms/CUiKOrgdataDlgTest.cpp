/*
 * Drives the organisation dialog through simulated mouse clicks and key presses, then compares the
 * stored database rows with what was entered. Small helpers find a control by its id, fill it or
 * click it, and the tests are built from them. A storing test fills the form, presses OK, checks
 * the dialog's result, calls CommitData itself and only then takes the org_id with which it
 * queries the tables. The fixture adds a temporary folder for the tax offices' code list, needed
 * only where an office is picked.
 */
#include "forms/CUiKOrgdataDlg.h"

#include "OrgdataFixture.h"
#include "VychoziOdpovedi.h"
#include "common/AdresarProgramu.h"
#include "forms/CUiKHCisXMLDlg.h"
#include "forms/OrgdataOvladace.h"
#include "support/TempFolder.h"
#include "support/TestData.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace orgdata;

// Gives null both when the dialog has no such control and when the control is not a line edit.
QLineEdit* orgPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

// Replaces the whole content of the field, so a prefilled value does not mix with the typed one. A
// failed ASSERT ends only this helper, and the calling test goes on.
void orgPsat(QWidget* dlg, int id, const QString& text)
{
    QLineEdit* pole = orgPole(dlg, id);
    ASSERT_NE(pole, nullptr) << id;
    // After a modal window the form must be active again before it takes the focus.
    if (!pole->window()->isActiveWindow()) {
        pole->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pole->window()));
    }
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    // Deleting is a step of its own, so the field is cleared even when the text to type is empty.
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
    // Leaving the field lets the dialog react to the finished input before the caller checks it,
    // as when the place is carried over to the municipality.
    QTest::keyClick(pole, Qt::Key_Tab);
}

// Returns only when the click has been handled. If the button opens a modal window, that means
// after the window has closed.
void orgKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

// Saves a picture beside the test executable, in the format given by the suffix of the name. Only
// the saving is checked; the picture is not compared with anything.
void orgSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

class OrgdataDlgTest : public OrgdataTest
{
protected:
    void TearDown() override
    {
        // Reset while m_program still exists, because members are destroyed only after TearDown.
        // It also runs after tests that never set the folder.
        SetAdresarCiselniku(QString());
        OrgdataTest::TearDown();
    }

    // The code-list folder with the tax offices' list.
    void financniUrady()
    {
        // QFile::copy does not overwrite, so a second call within one test would fail here.
        ASSERT_TRUE(QFile::copy(testDataFolder() + QStringLiteral("/codelist_fufr.xml"),
                                m_program.file(QStringLiteral("epoFUFR.xml"))));
        SetAdresarCiselniku(m_program.path());
    }

    // A new folder for each test, as GoogleTest builds a new fixture object every time.
    TempFolder m_program;
};

TEST_F(OrgdataDlgTest, ANewTaxOfficeIsPickedFromTheAuthoritiesListAndStored)
{
    financniUrady();
    CUiKOrgdataDlg dlg(CBoKOrgdataWiz::kDruhFinancniUrad, QString(), CBoFormKontext(casovyStav),
                       nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.GetTemplateId(), 17007);
    EXPECT_EQ(dlg.windowTitle(), "Údaje o finančním úřadu");
    EXPECT_EQ(orgPole(&dlg, kIdNazev)->text(), "Finanční úřad pro Brno");
    // A new record has no button to step to the next one; a stored record opened again does.
    EXPECT_EQ(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdDalsi), nullptr);
    auto* predcisli = qobject_cast<QLabel*>(GetDlgItem(&dlg, kIdPredcisli2));
    EXPECT_EQ(predcisli->text(), "7720 - ");
    EXPECT_TRUE(predcisli->font().bold());
    // A tax office's account number has at most 11 characters; the prefix stands before it.
    EXPECT_EQ(orgPole(&dlg, kIdUcet)->maxLength(), 11);

    // Queued before the click below, which does not return while the picker is open. The timer
    // fires inside the picker's own event loop and closes it with OK.
    QTimer::singleShot(0, [] {
        auto* picker = dynamic_cast<CUiKHCisXMLDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        auto* kod = qobject_cast<QLineEdit*>(GetDlgItem(picker, CUiKHCisXMLDlg::kIdKod));
        kod->setFocus();
        QTest::keyClicks(kod, "461");
        orgKlik(picker, CUiXKontrolaDlg::kIdOk);
    });
    orgKlik(&dlg, kIdUfo);
    EXPECT_EQ(orgPole(&dlg, kIdCisloFU)->text(), "461");
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, kIdNazevFU))->text(),
              "Finanční úřad pro Středočeský kraj");

    // The place also becomes the municipality of the empty address.
    orgPsat(&dlg, kIdMisto, QStringLiteral("Kladno"));
    EXPECT_EQ(orgPole(&dlg, kIdObec)->text(), "Kladno");
    orgPsat(&dlg, kIdCisloDomu, QStringLiteral("12"));
    orgPsat(&dlg, kIdPsc, QStringLiteral("27201"));
    // Ten digits, within the limit of 11 checked above.
    orgPsat(&dlg, kIdUcet, QStringLiteral("2000145399"));
    orgPsat(&dlg, kIdUstav, QStringLiteral("0710"));
    orgSnimek(&dlg, "zulpas-organizace.png");
    orgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const qint32 org = dlg.GetKontroler().GetOrganizace().org_id;
    // The id is read after the commit, and the queries below depend on it.
    ASSERT_NE(org, 0);
    // The code 461 comes from the picker, but the name is still the prefilled one; the picked
    // office's name went only to its label. In SQL a null joined with || makes the whole result
    // null, so each of these columns must be set.
    EXPECT_EQ(sloupec("ORGANIZACE", "druh || '|' || ico_kod || '|' || nazev || '|' || misto", org),
              "4|461|Finanční úřad pro Brno|Kladno");
    EXPECT_EQ(sloupec("ADRESA", "obec || '|' || psc", org), "Kladno|27201");
    // The prefix 7720 shown before the field is not part of the stored account number.
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav", org), "2000145399/0710");
}

TEST_F(OrgdataDlgTest, AHealthInsurerIsChosenFromTheBuiltInListWithItsCodeLocked)
{
    CUiKOrgdataDlg dlg(CBoKOrgdataWiz::kDruhZdravotniPojistovna, QString(),
                       CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Údaje o zdravotní pojišťovně");
    EXPECT_TRUE(orgPole(&dlg, kIdKod)->isReadOnly());
    EXPECT_TRUE(orgPole(&dlg, kIdZkratka)->isReadOnly());
    auto* pojistovny = qobject_cast<QComboBox*>(GetDlgItem(&dlg, kIdPojistovna));
    // The choice below starts from a neighbouring item, so one item would not be enough.
    ASSERT_GE(pojistovny->count(), 2);
    const int vzp = pojistovny->findText(QStringLiteral("Všeobecná zdravotní pojišťovna ČR"));
    ASSERT_GE(vzp, 0);

    // Chosen with the arrow keys from the item above it (or below, for the first item).
    pojistovny->setFocus();
    // With the insurer at index 3 the test starts at 2 and presses Down; at index 0 it starts at 1
    // and presses Up. The key press matters because setCurrentIndex alone does not emit the
    // activated signal that a user's choice does.
    pojistovny->setCurrentIndex(vzp > 0 ? vzp - 1 : vzp + 1);
    QTest::keyClick(pojistovny, vzp > 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(pojistovny->currentIndex(), vzp);
    EXPECT_EQ(orgPole(&dlg, kIdKod)->text(), "111");
    EXPECT_EQ(orgPole(&dlg, kIdZkratka)->text(), "VZP");

    orgPsat(&dlg, kIdObec, QStringLiteral("Praha"));
    orgPsat(&dlg, kIdCisloDomu, QStringLiteral("4"));
    orgPsat(&dlg, kIdUcet, QStringLiteral("2000145399"));
    orgPsat(&dlg, kIdUstav, QStringLiteral("0710"));
    orgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const qint32 org = dlg.GetKontroler().GetOrganizace().org_id;
    EXPECT_EQ(
        sloupec("ORGANIZACE", "druh || '|' || ico_kod || '|' || zkratka || '|' || nazev", org),
        "2|111|VZP|Všeobecná zdravotní pojišťovna ČR");
    // The insurers' constant symbol, and the firm's company number with workplace 05.
    EXPECT_EQ(sloupec("BANK_SPOJ", "konsymb || '|' || varsymb", org), "3558|1234567805");
}

TEST_F(OrgdataDlgTest, TheKindChoosesTheTemplateCaptionAndGroups)
{
    struct Pripad
    {
        quint8 druh;
        int sablona;
        const char* titulek;
        // Whether the account field exists at all, not whether it is visible or enabled.
        bool banka;
    };
    const Pripad pripady[] = {
        {3, 17010, "Údaje o správě sociálního zabezpečení", true},
        {5, 17004, "Údaje o bankovní instituci", false},
        {7, 17012, "Údaje o penzijním fondu", true},
        {9, 17008, "Údaje o osobě", true},
        {12, 17014, "", false},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.druh);
        // Built anew for each kind, since the kind is given to the constructor.
        CUiKOrgdataDlg dlg(pripad.druh, QString(), CBoFormKontext(casovyStav), nullptr);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(dlg.GetTemplateId(), pripad.sablona);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(pripad.titulek));
        EXPECT_EQ(GetDlgItem(&dlg, kIdUcet) != nullptr, pripad.banka);
    }
    // The social-security office's code comes from the chosen type; the carrier abroad has
    // its state; the pension fund has the employer's symbols beside the employee's.
    CUiKOrgdataDlg sprava(3, QString(), CBoFormKontext(casovyStav), nullptr);
    sprava.show();
    EXPECT_TRUE(orgPole(&sprava, kIdKod)->isReadOnly());
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&sprava, kIdSprava))->count(), 5);
    // This dialog and the next are never shown: their controls can be found as soon as they are
    // constructed.
    CUiKOrgdataDlg cizi(12, QString(), CBoFormKontext(casovyStav), nullptr);
    EXPECT_NE(qobject_cast<QComboBox*>(GetDlgItem(&cizi, kIdStat)), nullptr);
    CUiKOrgdataDlg fond(7, QString(), CBoFormKontext(casovyStav), nullptr);
    EXPECT_NE(GetDlgItem(&fond, kIdSymbolKZ), nullptr);
}

TEST_F(OrgdataDlgTest, AnotherFirmWithoutBankDataIsStoredWithoutABankConnection)
{
    CUiKOrgdataDlg dlg(CBoKOrgdataWiz::kDruhJinaFirma, QString(), CBoFormKontext(casovyStav),
                       nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(dlg.IsRequiredColoured(kIdUcet));
    orgPsat(&dlg, kIdNazev, QStringLiteral("Dodavatel a.s."));
    orgPsat(&dlg, kIdObec, QStringLiteral("Zlin"));
    orgPsat(&dlg, kIdCisloDomu, QStringLiteral("1"));
    // The place is required for another firm: the form names it by its label "Místo:" and
    // stays open with the focus on it.
    {
        // Must exist before the click, because the message appears while the click is being
        // handled.
        VychoziOdpovedi odpovedi;
        orgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral("Údaj je nutné zadat: Místo")});
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);
    // The refused OK leaves the same dialog usable, and it is completed and confirmed below.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), orgPole(&dlg, kIdMisto));
    orgPsat(&dlg, kIdMisto, QStringLiteral("Zlin"));
    orgKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const qint32 org = dlg.GetKontroler().GetOrganizace().org_id;
    ASSERT_NE(org, 0);
    EXPECT_EQ(sloupec("ORGANIZACE", "druh || '|' || nazev", org), "8|Dodavatel a.s.");
    EXPECT_EQ(sloupec("ADRESA", "obec", org), "Zlin");
    // No row at all is expected, not a row with blank columns.
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"), QStringLiteral("org_id = %1").arg(org)), 0);

    // Opened again, the stored organisation has the record buttons and is changed in place.
    CUiKOrgdataDlg znovu(org, CBoKOrgdataWiz::kDruhJinaFirma, 0, CBoFormKontext(casovyStav),
                         nullptr);
    znovu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&znovu));
    EXPECT_NE(GetDlgItem(&znovu, CUiXKontrolaDlg::kIdDalsi), nullptr);
    EXPECT_EQ(orgPole(&znovu, kIdNazev)->text(), "Dodavatel a.s.");
    orgPsat(&znovu, kIdMisto, QStringLiteral("Otrokovice"));
    orgKlik(&znovu, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(znovu.CommitData(), 0);
    EXPECT_EQ(sloupec("ORGANIZACE", "misto", org), "Otrokovice");
    // Together with the unchanged org_id this shows an update: an insert would have left two
    // organisations of kind 8.
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 8")), 1);
}

} // namespace
