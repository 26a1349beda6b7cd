/*
 * Drives the mortgage loan dialog, the declaration page that opens it and the loan picker with
 * simulated mouse and key input, then checks both the widgets and the payroll engine's data behind
 * them. A loan is a record with the relation kVeritel in the engine's m_rodina list; a claim on it
 * is an item of code 7 in the tax year, which refers to the loan by its record number. Four tests
 * build the dialog directly, two go through the page, where timers armed beforehand operate the
 * modal dialogs, and the last works on the picker alone. Amounts are typed in crowns and kept in
 * hundredths.
 */
#include "forms/CUiKHypotekaDlg.h"

#include "DovolOkna.h"
#include "KlikRadku.h"
#include "ProhlaseniFixture.h"
#include "VychoziOdpovedi.h"
#include "common/CAoRodinaS.h"
#include "forms/CUiCalendarList.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiRpHypoVyberDlg.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <list>

namespace {

// The helpers are static and take the window as a parameter, so the same ones serve a dialog, the
// declaration page and the timer callbacks that find their dialog at run time.
class HypotekaDlgTest : public ProhlaseniTest
{
protected:
    // Gives null both when the control is absent and when it is not a line edit, so a caller that
    // dereferences the result relies on the id being a line edit of that window.
    static QLineEdit* edit(QWidget* dlg, int id)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    }
    // Replaces a field's text the way a user would: activate, click, select the old text, delete
    // it, type, leave. A failed ASSERT in here ends this helper and not the calling test, which
    // goes on with the field unfilled.
    static void psat(QWidget* dlg, int id, const QString& text)
    {
        QLineEdit* pole = edit(dlg, id);
        ASSERT_NE(pole, nullptr) << id;
        // Keyboard focus belongs to the active window, so the window is activated before the field
        // is asked to take the focus.
        QApplication::setActiveWindow(dlg);
        pole->setFocus();
        QTest::mouseClick(pole, Qt::LeftButton);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
        // Leaving the field ends the edit, as QLineEdit reports editingFinished when it loses the
        // focus; the tests read computed values right after this call.
        QTest::keyClick(pole, Qt::Key_Tab);
    }
    static void kliknout(QWidget* dlg, int id)
    {
        auto* box = qobject_cast<QCheckBox*>(GetDlgItem(dlg, id));
        ASSERT_NE(box, nullptr) << id;
        QApplication::setActiveWindow(dlg);
        // The click lands 6 pixels from the left edge, on the box itself, because the middle of a
        // wide check box can lie to the right of its caption.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // A locked control is hidden; a disabled edit shows read-only.
    static bool povolene(QWidget* dlg, int id)
    {
        QWidget* w = GetDlgItem(dlg, id);
        if (!w || !w->isVisible() || !w->isEnabled())
            return false;
        // Read-only has a meaning for line edits alone; a button or check box that got past the
        // visibility test counts as enabled.
        auto* pole = qobject_cast<QLineEdit*>(w);
        return !pole || !pole->isReadOnly();
    }
    // Saves a picture of the window into "screens" beside the test program. It is an output to
    // look at and is not compared with anything, but a failure to write it fails the test.
    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

// The clerk records a new loan in the declaration of April 2010: a 14-character contract,
// the bank, the annual interest 60000 over 12 months, the claim to December. Confirmed, the
// loan is a relief subject of the employee, stored with the employee and read back.
TEST_F(HypotekaDlgTest, TheClerkRecordsANewLoanThroughToTheStoredRecord)
{
    stroj().AddDanRokVlastni(2010, true);
    CUiKHypotekaDlg dlg(rok2010(), nullptr, nullptr, CAoObdobi(4, 2010), CBoFormKontext(casovyStav),
                        nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.GetTemplateId(), CUiKHypotekaDlg::kIddProhlaseni);
    // A new loan cannot be removed; the claim end waits for the claim.
    EXPECT_FALSE(povolene(&dlg, CUiKHypotekaDlg::kIdOdstranit));
    EXPECT_FALSE(povolene(&dlg, CUiKHypotekaDlg::kIdKonec));
    EXPECT_FALSE(povolene(&dlg, CUiKHypotekaDlg::kIdMesicniCastka)) << "computed in annual mode";
    EXPECT_TRUE(povolene(&dlg, CUiKHypotekaDlg::kIdRocniCastka));

    psat(&dlg, CUiKHypotekaDlg::kIdSmlouva, QStringLiteral("HU-20100123456"));
    psat(&dlg, CUiKHypotekaDlg::kIdBanka, QStringLiteral("Komercni banka"));
    psat(&dlg, CUiKHypotekaDlg::kIdAdresa, QStringLiteral("Polni 12, Brno"));
    psat(&dlg, CUiKHypotekaDlg::kIdRocniCastka, QStringLiteral("60000"));
    psat(&dlg, CUiKHypotekaDlg::kIdMesicu, QStringLiteral("12"));
    kliknout(&dlg, CUiKHypotekaDlg::kIdUplatnit);
    ASSERT_TRUE(povolene(&dlg, CUiKHypotekaDlg::kIdKonec));
    psat(&dlg, CUiKHypotekaDlg::kIdKonec, QStringLiteral("12/2010"));
    // A month typed as 12/2010 is held as a full date on the first day of that month.
    EXPECT_EQ(dlg.GetKontroler().m_konec, COleDateTime(2010, 12, 1, 0, 0, 0));
    // April to December claimed (1), shown in the month row from the employee's start.
    EXPECT_EQ(mesice(dlg.GetKontroler().m_nMaska), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Index 3 is April, the month the dialog was opened for: its claimed state 1 is shown with
    // kAktualni added.
    EXPECT_EQ(dlg.GetMesice()->GetShown()[3], 1 + CUiCalendarList::kAktualni);
    snimek(&dlg, QStringLiteral("zulpas-hypoteka.png"));

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    // The dialog was opened with show() and not by the page, so the test itself commits the data
    // once OK has closed the dialog; 0 means success.
    ASSERT_EQ(dlg.CommitData(), 0);
    CBoKHypotekaWiz& w = dlg.GetKontroler();
    // 60000 crowns in hundredths. The annual amount goes with one participant here, while a loan
    // claimed by a monthly amount has none.
    EXPECT_EQ(w.GetCastka(), 6000000);
    EXPECT_EQ(w.GetPocetMesicu(), 12);
    EXPECT_EQ(w.GetPocetUcastniku(), 1);
    EXPECT_EQ(w.GetUplatnit(), 1);
    EXPECT_EQ(w.GetMesicDo(), 12);
    // The record number is noted before the employee is closed, since it is the key by which the
    // loan is found again after reopening.
    const quint16 cislo = w.GetCislo();
    ASSERT_NE(cislo, 0);

    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    // Closing and reopening by id makes the checks below read the stored employee and not the one
    // still held in memory.
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    const auto pos = stroj().FindPolozkaId(cislo);
    ASSERT_NE(pos, stroj().m_rodina.end());
    EXPECT_EQ(pos->pomer, CAoRodinaS::kVeritel);
    // The contract number is split over two fields: of the 14 characters of "HU-20100123456" the
    // last ten go to rodcislo_ico and the four before them, "HU-2", to titul_za.
    EXPECT_EQ(pos->titul_za, QStringLiteral("HU-2"));
    EXPECT_EQ(pos->rodcislo_ico, QStringLiteral("0100123456"));
    EXPECT_EQ(pos->jmeno, QStringLiteral("Komercni banka"));
    // The end of the claim is kept in the loan's own record, as month and year.
    EXPECT_EQ(pos->sniz_dan.mesic, 12);
    EXPECT_EQ(pos->sniz_dan.rok, 2010);
}

// An empty contract number, a required field, is named by its label, keeps the dialog open with
// the focus on it and writes nothing.
TEST_F(HypotekaDlgTest, AnEmptyContractKeepsTheDialogOpen)
{
    CUiKHypotekaDlg dlg(nullptr, nullptr, nullptr, CAoObdobi(4, 2010), CBoFormKontext(casovyStav),
                        nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(dlg.IsRequiredColoured(CUiKHypotekaDlg::kIdSmlouva));
    psat(&dlg, CUiKHypotekaDlg::kIdRocniCastka, QStringLiteral("1000"));
    psat(&dlg, CUiKHypotekaDlg::kIdMesicu, QStringLiteral("12"));
    {
        // Collects the texts of the message boxes shown during its block, so it has to exist
        // before OnOK is called.
        VychoziOdpovedi odpovedi;
        dlg.OnOK();
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral(
                                      "Údaj je nutné zadat: Smlouva o hypotéčním úvěru č.")});
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), GetDlgItem(&dlg, CUiKHypotekaDlg::kIdSmlouva));
    // The amount and the months were filled in validly, yet no loan record may appear while the
    // contract number is missing.
    EXPECT_TRUE(stroj().m_rodina.empty());
}

// An existing loan that no month claims can be removed: the button ends the dialog with 6.
TEST_F(HypotekaDlgTest, AnUnclaimedLoanCanBeRemoved)
{
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.rodcislo_ico = QStringLiteral("111");
    // The dialog is given the address of the record inside the engine's list, not of the local
    // variable, because it has to recognise the loan as an existing one.
    const CAoRodinaS* zaznam = &*stroj().AddRodina(uver);
    CUiKHypotekaDlg dlg(nullptr, nullptr, zaznam, CAoObdobi(4, 2010), CBoFormKontext(casovyStav),
                        nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* odstranit = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKHypotekaDlg::kIdOdstranit));
    ASSERT_NE(odstranit, nullptr);
    ASSERT_TRUE(odstranit->isEnabled());
    QTest::mouseClick(odstranit, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), CUiKHypotekaDlg::kVysledekOdstranit);
}

// The settlement variant: the amount entered directly locks the computed fields; choosing the
// computed amount unlocks them with one participant.
TEST_F(HypotekaDlgTest, SettlementSwitchesBetweenComputedAndDirectAmounts)
{
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.rodcislo_ico = QStringLiteral("111");
    const CAoRodinaS* zaznam = &*stroj().AddRodina(uver);
    // The settlement constructor takes the amount in hundredths: 40000000 is the 400000 crowns
    // expected in the final amount below.
    CUiKHypotekaDlg dlg(zaznam, 40000000, 6, 0, 2009, CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // This variant has no month row at all, so the control is missing and not merely hidden.
    EXPECT_EQ(GetDlgItem(&dlg, CUiKHypotekaDlg::kIdMesice), nullptr);
    EXPECT_FALSE(povolene(&dlg, CUiKHypotekaDlg::kIdUcastniku));
    EXPECT_TRUE(povolene(&dlg, CUiKHypotekaDlg::kIdPrimaCastka));
    // Spaces that group the digits are removed and the first six characters compared, so whatever
    // follows the whole crowns does not matter.
    EXPECT_EQ(edit(&dlg, CUiKHypotekaDlg::kIdKonecna)->text().remove(u' ').left(6),
              QStringLiteral("400000"));
    auto* vypocet = GetDlgItem(&dlg, CUiKHypotekaDlg::kIdVypocet);
    ASSERT_NE(vypocet, nullptr);
    QApplication::setActiveWindow(&dlg);
    QTest::mouseClick(vypocet, Qt::LeftButton, {}, QPoint(6, vypocet->height() / 2));
    EXPECT_EQ(dlg.GetKontroler().m_bPrimo, 0);
    EXPECT_EQ(dlg.GetKontroler().m_nUcastniku, 1);
    EXPECT_TRUE(povolene(&dlg, CUiKHypotekaDlg::kIdUcastniku));
    EXPECT_FALSE(povolene(&dlg, CUiKHypotekaDlg::kIdPrimaCastka));
    snimek(&dlg, QStringLiteral("zulpas-hypoteka-zuctovani.png"));
}

// The declaration page of April 2005, signed all year: "Oprava" opens the loan dialog, the
// clerk records 60000 Kč a year over 12 months claimed to December, and the year keeps the
// interest with the months from April claimed; the row shows the annual amount and the monthly
// deduction min(25000, 60000 / 12) = 5000. A second new loan while April is claimed is refused.
TEST_F(HypotekaDlgTest, TheDeclarationPageRecordsANewLoanForTheYear)
{
    casovyStav.SetKonfigObdobi(1, 2005, 1, 2005, 4, 2005, 0, 0, 0, 0, 0, 0);
    stroj().AddDanRokVlastni(2005, true);
    // Item code 1 with the flag 3 in months 1 to 12 is the signed declaration; it has to be stored
    // before the page is created and loaded.
    ASSERT_EQ(stroj().StoreRocniPolozka(stroj().FindDanRokPos(2005), 1, 0, 0,
                                        SetMesicniPriznaky(0, 1, 12, 3), false, false),
              0);
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnInitialUpdate();
    // Without a loan "Oprava" starts the first one; "Nová" replaces a present loan.
    auto* oprava = qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdHypoteka));
    auto* nova = qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdNovaHypoteka));
    ASSERT_NE(oprava, nullptr);
    ASSERT_NE(nova, nullptr);
    ASSERT_TRUE(povolene(&form, CUiKProhlaseniFrm::kIdHypoteka));
    EXPECT_FALSE(povolene(&form, CUiKProhlaseniFrm::kIdNovaHypoteka));

    // Stays false if the callback finds no loan dialog, so the check after the click also proves
    // that the dialog was opened.
    bool vyplneno = false;
    // The timer is armed before the click because the modal dialog runs its own event loop: the
    // click does not return until the dialog closes, and the callback runs inside that loop.
    QTimer::singleShot(50, [&vyplneno] {
        auto* dlg = dynamic_cast<CUiKHypotekaDlg*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        psat(dlg, CUiKHypotekaDlg::kIdSmlouva, QStringLiteral("777"));
        psat(dlg, CUiKHypotekaDlg::kIdRocniCastka, QStringLiteral("60000"));
        psat(dlg, CUiKHypotekaDlg::kIdMesicu, QStringLiteral("12"));
        kliknout(dlg, CUiKHypotekaDlg::kIdUplatnit);
        psat(dlg, CUiKHypotekaDlg::kIdKonec, QStringLiteral("12/2005"));
        // Read before OK, while the dialog still exists: 60000 / 12 = 5000 crowns a month.
        vyplneno = dlg->GetKontroler().m_dMesicne == 5000.0;
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
    QTest::mouseClick(oprava, Qt::LeftButton);
    EXPECT_TRUE(vyplneno);

    CAoDanRok* rok = stroj().GetDanRok(2005);
    ASSERT_NE(rok, nullptr);
    EXPECT_EQ(rok->hypoteka, 6000000);
    EXPECT_EQ(rok->pocmeshyp, 12);
    EXPECT_EQ(rok->pocucasthyp, 1);
    const CAoProhlaseniPolozka* polozka = rok->FindPolozka(7);
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(mesice(polozka->obdobi), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The claim holds the loan's record number, converted back here to the unsigned type by which
    // records are looked up.
    const auto pos = stroj().FindPolozkaId(quint16(polozka->cislo_prisl));
    ASSERT_NE(pos, stroj().m_rodina.end());
    EXPECT_EQ(pos->rodcislo_ico, QStringLiteral("777"));
    EXPECT_EQ(form.GetKontroler().m_astrRadek[9],
              QStringLiteral("Roční částka:60000 ;měsíční částka:5000"));
    ASSERT_TRUE(povolene(&form, CUiKProhlaseniFrm::kIdNovaHypoteka));
    snimek(&form, QStringLiteral("zulpas-prohlaseni-hypoteka.png"));

    // Created just before the click on "Nová" so that it catches the refusal and no earlier
    // message.
    DovolOdpovedi odpovedi;
    QTest::mouseClick(nova, Qt::LeftButton);
    EXPECT_TRUE(odpovedi.texty.contains(
        QStringLiteral("Novou hypotéku/úvěr lze zadat až po ukončení uplatňování daňové úlevy u "
                       "stávající hypotéky/úvěru!")))
        << odpovedi.texty.join(u'|').toStdString();
    // The refused attempt must leave the one loan recorded above and add no second.
    EXPECT_EQ(stroj().m_rodina.size(), 1u);
}

// A loan recorded before but not claimed in the year is offered first; chosen, it opens in the
// loan dialog, and confirming claims it from April with 2000 Kč a month (200000 hundredths).
TEST_F(HypotekaDlgTest, AnUnclaimedLoanIsOfferedBeforeANewOne)
{
    casovyStav.SetKonfigObdobi(1, 2005, 1, 2005, 4, 2005, 0, 0, 0, 0, 0, 0);
    stroj().AddDanRokVlastni(2005, true);
    ASSERT_EQ(stroj().StoreRocniPolozka(stroj().FindDanRokPos(2005), 1, 0, 0,
                                        SetMesicniPriznaky(0, 1, 12, 3), false, false),
              0);
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.rodcislo_ico = QStringLiteral("555");
    uver.jmeno = QStringLiteral("Banka");
    const quint16 cislo = stroj().AddRodina(uver)->cislo_prisl;
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnInitialUpdate();

    // The start value tells a picker that never appeared (-1) from one that opened with an empty
    // list (0).
    int nabidnuto = -1;
    QString smlouva;
    QTimer::singleShot(50, [&] {
        auto* vyber = dynamic_cast<CUiRpHypoVyberDlg*>(QApplication::activeModalWidget());
        if (!vyber)
            return;
        auto* seznam = qobject_cast<QTreeWidget*>(GetDlgItem(vyber, CUiRpHypoVyberDlg::kIdSeznam));
        nabidnuto = seznam ? seznam->topLevelItemCount() : -1;
        if (nabidnuto > 0)
            klikRadku(seznam, 0);
        // Armed before the choice is clicked, since the loan dialog follows from that click. The
        // callback may use the test's own variables, which outlive both dialogs, but not the outer
        // callback's locals such as vyber, which may be gone when it runs.
        QTimer::singleShot(50, [&] {
            auto* dlg = dynamic_cast<CUiKHypotekaDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            // Read before anything is typed, so 555 can come only from the record that was chosen
            // in the picker.
            smlouva = edit(dlg, CUiKHypotekaDlg::kIdSmlouva)->text();
            // The year holds no participants: the loan opens with a monthly amount.
            psat(dlg, CUiKHypotekaDlg::kIdMesicniCastka, QStringLiteral("2000"));
            psat(dlg, CUiKHypotekaDlg::kIdMesicu, QStringLiteral("12"));
            kliknout(dlg, CUiKHypotekaDlg::kIdUplatnit);
            psat(dlg, CUiKHypotekaDlg::kIdKonec, QStringLiteral("12/2005"));
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                              Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(vyber, CUiRpBaseVyberDlg::kVybrat)),
                          Qt::LeftButton);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdHypoteka)),
                      Qt::LeftButton);
    EXPECT_EQ(nabidnuto, 1);
    EXPECT_EQ(smlouva, QStringLiteral("555"));
    EXPECT_EQ(stroj().m_rodina.size(), 1u) << "the chosen loan, no new one";
    // Looks the claim up by code 7 together with the loan's number, which proves that it belongs
    // to the chosen loan and not just that some loan is claimed.
    const CAoProhlaseniPolozka* polozka =
        stroj().GetDanRok(2005)->FindPolozkaKod2(7, qint16(cislo));
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(mesice(polozka->obdobi), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(stroj().GetDanRok(2005)->hypoteka, 200000);
    // Zero participants marks the monthly way, so hypoteka above is the amount of one month; the
    // annual way in the test before stores 1 and the whole year's amount.
    EXPECT_EQ(stroj().GetDanRok(2005)->pocucasthyp, 0);
}

// "Smazat" in the picker removes a loan for good, but one that the declaration names stays and
// the clerk is told why. The newest loan is on top.
TEST_F(HypotekaDlgTest, ThePickerRemovesOnlyALoanNothingNames)
{
    CAoRodinaS uver;
    uver.pomer = CAoRodinaS::kVeritel;
    uver.rodcislo_ico = QStringLiteral("111");
    const quint16 pouzity = stroj().AddRodina(uver)->cislo_prisl;
    uver.rodcislo_ico = QStringLiteral("222");
    const quint16 volny = stroj().AddRodina(uver)->cislo_prisl;
    stroj().AddDanRokVlastni(2010, true);
    // The item names the loan with an empty month mask: being referred to is enough to block the
    // removal, even if no month is claimed.
    ASSERT_EQ(stroj().StoreRocniPolozka(stroj().FindDanRokPos(2010), 7, 0, qint16(pouzity), 0,
                                        false, false),
              0);
    std::list<CAoRodinaS> kandidati = CUiRpBaseVyberDlg::Kandidati(stroj(), {pouzity, volny});
    CUiRpHypoVyberDlg vyber(stroj(), kandidati, nullptr);
    vyber.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vyber));
    auto* seznam = qobject_cast<QTreeWidget*>(GetDlgItem(&vyber, CUiRpHypoVyberDlg::kIdSeznam));
    ASSERT_NE(seznam, nullptr);
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    auto* smazat = qobject_cast<QPushButton*>(GetDlgItem(&vyber, CUiRpHypoVyberDlg::kIdSmazat));
    ASSERT_NE(smazat, nullptr);

    DovolOdpovedi odpovedi;
    // Row 1 is the older loan, 111, the one that the 2010 declaration refers to.
    klikRadku(seznam, 1);
    ASSERT_EQ(vyber.GetVybrany(), pouzity);
    QTest::mouseClick(smazat, Qt::LeftButton);
    EXPECT_TRUE(odpovedi.texty.contains(
        QStringLiteral("Položka je použitá v některém prohlášení, proto ji nelze zrušit!")));
    EXPECT_EQ(seznam->topLevelItemCount(), 2);
    // A refusal must leave the candidate list as complete as the rows on the screen.
    EXPECT_EQ(kandidati.size(), 2u);
    klikRadku(seznam, 0);
    ASSERT_EQ(vyber.GetVybrany(), volny);
    QTest::mouseClick(smazat, Qt::LeftButton);
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    // The row carries its loan's record number as item data, which shows that the right one of the
    // two rows was removed.
    EXPECT_EQ(GetListItemData(seznam, 0), pouzity);
    EXPECT_TRUE(vyber.isVisible());
    EXPECT_NE(stroj().FindPolozkaId(pouzity), stroj().m_rodina.end());
    // The removal reaches the engine's records and not just the picker's rows, while the loan in
    // use is still found there.
    EXPECT_EQ(stroj().FindPolozkaId(volny), stroj().m_rodina.end());
}

} // namespace
