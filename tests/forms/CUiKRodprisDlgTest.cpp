#include "forms/CUiKRodprisDlg.h"

#include "KlikRadku.h"
#include "PomerOknoFixture.h"
#include "ProhlaseniFixture.h"
#include "common/CAoDanRok.h"
#include "common/CAoRodinaS.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiRpDetiVyberDlg.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

class RodprisDlgTest : public ProhlaseniTest
{
protected:
    static void psat(QWidget* dlg, int id, const QString& text)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        ASSERT_NE(pole, nullptr) << id;
        QApplication::setActiveWindow(dlg);
        pole->setFocus();
        QTest::mouseClick(pole, Qt::LeftButton);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, text);
        QTest::keyClick(pole, Qt::Key_Tab);
    }
    static void kliknout(QWidget* dlg, int id)
    {
        auto* box = qobject_cast<QCheckBox*>(GetDlgItem(dlg, id));
        ASSERT_NE(box, nullptr) << id;
        QApplication::setActiveWindow(dlg);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // A locked control is hidden; a disabled edit shows read-only.
    static bool povolene(QWidget* dlg, int id)
    {
        QWidget* w = GetDlgItem(dlg, id);
        if (!w || !w->isVisible() || !w->isEnabled())
            return false;
        auto* pole = qobject_cast<QLineEdit*>(w);
        return !pole || !pole->isReadOnly();
    }
    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
    // The declaration of 2010 signed from April on.
    void podepsatRok()
    {
        stroj().AddDanRokVlastni(2010, true);
        ASSERT_EQ(stroj().StoreRocniPolozka(stroj().FindDanRokPos(2010), 1, 0, 0,
                                            SetMesicniPriznaky(0, 4, 12, 3), false, false),
                  0);
    }
    static void ukazat(CUiKProhlaseniFrm& form)
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.OnInitialUpdate();
    }
    // The declaration page of April 2010, signed all year: its first children's row opens the
    // dialog of a new child, in which the clerk works; the dialog is then cancelled.
    void novyDite(const std::function<void(CUiKRodprisDlg*)>& urednik)
    {
        ASSERT_NO_FATAL_FAILURE(podepsatRok());
        CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
        ASSERT_NO_FATAL_FAILURE(ukazat(form));
        bool otevreno = false;
        QTimer::singleShot(50, [&] {
            auto* dlg = dynamic_cast<CUiKRodprisDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            otevreno = true;
            urednik(dlg);
            dlg->reject();
        });
        QTest::mouseClick(
            qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdTlacitka[0])),
            Qt::LeftButton);
        ASSERT_TRUE(otevreno);
    }
    static bool zaskrtnuto(QWidget* dlg, int id)
    {
        auto* box = qobject_cast<QCheckBox*>(GetDlgItem(dlg, id));
        return box && box->isChecked();
    }
};

// The clerk enters a new child in April 2010: "Nemá rodné číslo" makes the birth date and sex
// editable and unticking it disables them again; the birth number 050601/0010 gives a boy born
// on 1 June 2005. Clearing the claim locks the ZTP/P box and the claim end. Confirmed, the
// child is a relief subject of the employee, read back from the database.
TEST_F(RodprisDlgTest, TheClerkEntersANewChildThroughToTheStoredRecord)
{
    CUiKRodprisDlg dlg(nullptr, nullptr, CAoRodinaS::kDite, CAoObdobi(4, 2010),
                       CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.GetTemplateId(), CUiKRodprisDlg::kIddOsoba);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zadání rodinného příslušníka"));
    EXPECT_FALSE(povolene(&dlg, CUiKRodprisDlg::kIdOdstranit)) << "a new child has no record";
    EXPECT_FALSE(povolene(&dlg, CUiKRodprisDlg::kIdNarozen));
    EXPECT_FALSE(povolene(&dlg, CUiKRodprisDlg::kIdPohlavi));

    kliknout(&dlg, CUiKRodprisDlg::kIdBezRodCisla);
    EXPECT_TRUE(povolene(&dlg, CUiKRodprisDlg::kIdNarozen));
    EXPECT_TRUE(povolene(&dlg, CUiKRodprisDlg::kIdPohlavi));
    kliknout(&dlg, CUiKRodprisDlg::kIdBezRodCisla);
    EXPECT_FALSE(povolene(&dlg, CUiKRodprisDlg::kIdNarozen));

    psat(&dlg, CUiKRodprisDlg::kIdPrijmeni, QStringLiteral("Novak"));
    psat(&dlg, CUiKRodprisDlg::kIdJmeno, QStringLiteral("Petr"));
    psat(&dlg, CUiKRodprisDlg::kIdRodCislo, QStringLiteral("0506010010"));
    EXPECT_EQ(dlg.GetKontroler().m_datumNarozeni, COleDateTime(2005, 6, 1, 0, 0, 0));

    ASSERT_TRUE(povolene(&dlg, CUiKRodprisDlg::kIdZtpp));
    kliknout(&dlg, CUiKRodprisDlg::kIdUplatnit);
    EXPECT_FALSE(povolene(&dlg, CUiKRodprisDlg::kIdZtpp));
    EXPECT_FALSE(povolene(&dlg, CUiKRodprisDlg::kIdKonec));
    kliknout(&dlg, CUiKRodprisDlg::kIdUplatnit);
    ASSERT_TRUE(povolene(&dlg, CUiKRodprisDlg::kIdKonec));
    psat(&dlg, CUiKRodprisDlg::kIdKonec, QStringLiteral("10/2010"));
    // April to October claimed (1), November and December not.
    EXPECT_EQ(mesice(dlg.GetKontroler().m_nMaska), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    snimek(&dlg, QStringLiteral("zulpas-rodpris.png"));

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(dlg.IsUplatnit(), 1);
    EXPECT_EQ(dlg.GetMesicDo(), 10);
    const quint16 cislo = dlg.GetKontroler().GetCislo();
    ASSERT_NE(cislo, 0);

    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    stroj().ClosePracovnik();
    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    const auto pos = stroj().FindPolozkaId(cislo);
    ASSERT_NE(pos, stroj().m_rodina.end());
    EXPECT_EQ(pos->pomer, CAoRodinaS::kDite);
    EXPECT_EQ(pos->rodcislo_ico, QStringLiteral("0506010010"));
    EXPECT_EQ(pos->jmeno, QStringLiteral("Petr"));
    EXPECT_EQ(pos->pohlavi, CBoKRodprisWiz::kPohlaviMuz);
    EXPECT_EQ(pos->sniz_dan.mesic, 10);
}

// A girl's birth number (month + 50): 055601/0004 (055601000 = 11 x 5054636 + 4) shows a
// girl born on 1 June 2005 in the form, and she is stored so. A wrong check digit asks the
// birth-number warning 10000 when the record is confirmed.
TEST_F(RodprisDlgTest, AGirlsBirthNumberShowsHerSexAndBirthDate)
{
    CUiKRodprisDlg dlg(nullptr, nullptr, CAoRodinaS::kDite, CAoObdobi(4, 2010),
                       CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    psat(&dlg, CUiKRodprisDlg::kIdPrijmeni, QStringLiteral("Novakova"));
    psat(&dlg, CUiKRodprisDlg::kIdJmeno, QStringLiteral("Eva"));
    psat(&dlg, CUiKRodprisDlg::kIdRodCislo, QStringLiteral("0556010004"));
    auto* pohlavi = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKRodprisDlg::kIdPohlavi));
    ASSERT_NE(pohlavi, nullptr);
    EXPECT_EQ(pohlavi->currentText(), QStringLiteral("Žena"));
    auto* narozen = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKRodprisDlg::kIdNarozen));
    ASSERT_NE(narozen, nullptr);
    EXPECT_EQ(narozen->text(), QStringLiteral("1. 6.2005"));
    EXPECT_EQ(dlg.GetKontroler().m_nPohlavi, CBoKRodprisWiz::kPohlaviZena);

    // The check digit 5 is wrong: confirming asks whether to go on.
    CBoKRodprisWiz& w = dlg.GetKontroler();
    w.m_strRodCislo = QStringLiteral("0556010005");
    EXPECT_EQ(w.Validate(0), 0);
    QList<int> kody;
    for (const CAoKontrolaData::Vysledek& v : w.GetResults())
        kody << v.kod;
    EXPECT_TRUE(kody.contains(10000)) << kody.size();
}

// An existing child claimed to December that no month of the declaration claims can be removed
// (the dialog ends with 6); one claimed from April cannot.
TEST_F(RodprisDlgTest, OnlyAnUnclaimedChildCanBeRemoved)
{
    const quint16 cislo = dite(QStringLiteral("Jan"));
    CAoRodinaS* zaznam = &*stroj().FindPolozkaId(cislo);
    zaznam->sniz_dan = CAoObdobi(12, 2010);
    CAoProhlaseniPolozka uplatnene;
    uplatnene.obdobi = SetMesicniPriznaky(0, 4, 12, 1);
    for (const bool uplatneno : {false, true}) {
        CUiKRodprisDlg dlg(uplatneno ? &uplatnene : nullptr, zaznam, 0, CAoObdobi(4, 2010),
                           CBoFormKontext(casovyStav), nullptr);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        ASSERT_EQ(povolene(&dlg, CUiKRodprisDlg::kIdOdstranit), !uplatneno);
        if (!uplatneno) {
            QTest::mouseClick(
                qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKRodprisDlg::kIdOdstranit)),
                Qt::LeftButton);
            EXPECT_EQ(dlg.result(), CUiKRodprisDlg::kVysledekOdstranit);
        }
    }
}

// The declaration page of April 2010, signed all year: the first children's row opens the
// dialog for a new child, and the confirmed child gets its entry of the year (kind 2) with
// April to December claimed, shown in the row; the next row then offers the next child.
TEST_F(RodprisDlgTest, TheDeclarationPageAddsAChildWithItsEntry)
{
    ASSERT_NO_FATAL_FAILURE(podepsatRok());
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazat(form));
    const int prvni = CUiKProhlaseniFrm::kIdTlacitka[0];
    const int druhy = CUiKProhlaseniFrm::kIdTlacitka[1];
    ASSERT_TRUE(povolene(&form, prvni));
    EXPECT_FALSE(povolene(&form, druhy)) << "only the first empty row offers a new child";

    bool vyplneno = false;
    QTimer::singleShot(50, [&vyplneno] {
        auto* dlg = dynamic_cast<CUiKRodprisDlg*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        psat(dlg, CUiKRodprisDlg::kIdPrijmeni, QStringLiteral("Novak"));
        psat(dlg, CUiKRodprisDlg::kIdJmeno, QStringLiteral("Petr"));
        psat(dlg, CUiKRodprisDlg::kIdRodCislo, QStringLiteral("0506010010"));
        vyplneno = true;
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&form, prvni)), Qt::LeftButton);
    ASSERT_TRUE(vyplneno);

    ASSERT_EQ(stroj().m_rodina.size(), 1u);
    const CAoProhlaseniPolozka* polozka = rok2010()->FindPolozka(CBoKProhlaseniWiz::kKodDite);
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(polozka->cislo_prisl, stroj().m_rodina.front().cislo_prisl);
    EXPECT_EQ(mesice(polozka->obdobi), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(form.GetKontroler().m_astrRadek[0].contains(QStringLiteral("Novak")));
    EXPECT_TRUE(povolene(&form, druhy));
    snimek(&form, QStringLiteral("zulpas-prohlaseni-dite.png"));
}

// A child recorded before but without an entry of the year is offered first; chosen and
// confirmed with the claim to December, it gets its entry (kind 2) with April to December
// claimed, instead of the row working on an entry it does not have.
TEST_F(RodprisDlgTest, AChildWithoutAnEntryGetsOneThroughThePicker)
{
    ASSERT_NO_FATAL_FAILURE(podepsatRok());
    const quint16 cislo = dite(QStringLiteral("Jan"));
    stroj().FindPolozkaId(cislo)->rodcislo_ico = QStringLiteral("0506010010");
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazat(form));

    bool vybrano = false;
    bool potvrzeno = false;
    QTimer::singleShot(50, [&] {
        auto* vyber = dynamic_cast<CUiRpDetiVyberDlg*>(QApplication::activeModalWidget());
        if (!vyber)
            return;
        auto* seznam = qobject_cast<QTreeWidget*>(GetDlgItem(vyber, CUiRpDetiVyberDlg::kIdSeznam));
        if (!seznam || seznam->topLevelItemCount() != 1)
            return;
        klikRadku(seznam, 0);
        vybrano = vyber->GetVybrany() == cislo;
        QTimer::singleShot(50, [&potvrzeno] {
            auto* dlg = dynamic_cast<CUiKRodprisDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            // Without an entry the child is not claimed yet: the clerk ticks the claim.
            kliknout(dlg, CUiKRodprisDlg::kIdUplatnit);
            psat(dlg, CUiKRodprisDlg::kIdKonec, QStringLiteral("12/2010"));
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                              Qt::LeftButton);
            // A refused confirmation leaves the dialog open: it is closed so the test ends.
            potvrzeno = !dlg->isVisible();
            if (!potvrzeno)
                dlg->reject();
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(vyber, CUiRpBaseVyberDlg::kVybrat)),
                          Qt::LeftButton);
    });
    QTest::mouseClick(
        qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdTlacitka[0])),
        Qt::LeftButton);
    ASSERT_TRUE(vybrano);
    ASSERT_TRUE(potvrzeno);

    EXPECT_EQ(stroj().m_rodina.size(), 1u);
    const CAoProhlaseniPolozka* polozka = rok2010()->FindPolozkaKod2(2, qint16(cislo));
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(mesice(polozka->obdobi), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(stroj().FindPolozkaId(cislo)->sniz_dan.mesic, 12);
}

// In a past month (March 2010) the row of a child claimed from April opens the month's form:
// the child's data are shown only; ticking "Uplatnit úlevu na dani" claims March as well.
TEST_F(RodprisDlgTest, APastMonthClaimsTheChildForThatMonthOnly)
{
    stroj().AddDanRokVlastni(2010, true);
    auto pos = stroj().FindDanRokPos(2010);
    ASSERT_EQ(
        stroj().StoreRocniPolozka(pos, 1, 0, 0, SetMesicniPriznaky(0, 1, 12, 3), false, false), 0);
    const quint16 cislo = dite(QStringLiteral("Jan"));
    stroj().FindPolozkaId(cislo)->rodcislo_ico = QStringLiteral("0506010010");
    stroj().FindPolozkaId(cislo)->sniz_dan = CAoObdobi(12, 2010);
    ASSERT_EQ(stroj().StoreRocniPolozka(pos, CBoKProhlaseniWiz::kKodDite, 0, qint16(cislo),
                                        SetMesicniPriznaky(0, 4, 12, 1), false, false),
              0);
    casovyStav.SelectMinuleObdobi(CAoObdobi(3, 2010));
    CUiKProhlaseniFrm form{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(ukazat(form));
    auto* tlacitko =
        qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKProhlaseniFrm::kIdTlacitka[0]));
    ASSERT_NE(tlacitko, nullptr);
    ASSERT_TRUE(tlacitko->isEnabled());
    bool vyplneno = false;
    QTimer::singleShot(50, [&vyplneno] {
        auto* dlg = dynamic_cast<CUiKRodprisDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        QApplication::setActiveWindow(dlg);
        auto* prijmeni = qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKRodprisDlg::kIdPrijmeni));
        ASSERT_NE(prijmeni, nullptr);
        EXPECT_TRUE(prijmeni->isReadOnly() || !prijmeni->isEnabled());
        auto* box = qobject_cast<QCheckBox*>(GetDlgItem(dlg, CUiKRodprisDlg::kIdUplatnitMesic));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        vyplneno = true;
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
    });
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    casovyStav.SelectMinuleObdobi(CAoObdobi());
    ASSERT_TRUE(vyplneno);
    const CAoProhlaseniPolozka* polozka =
        rok2010()->FindPolozkaKod2(CBoKProhlaseniWiz::kKodDite, qint16(cislo));
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(mesice(polozka->obdobi), (Mesice{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

// A new child's birth number is checked as the clerk leaves it with Tab, before the names
// are typed: month 13 holds no date; 050601001 = 11 x 4600091 leaves 0, so the check digit
// 1 is wrong and the clerk is asked; with 0 it is right, and no name missing is reported
// there: the surname can still be typed after it. The birth date and the sex come from the
// number.
TEST_F(RodprisDlgTest, TheBirthNumberIsCheckedAtItsFieldAndTheNamesCanFollow)
{
    const struct
    {
        QString cislo;
        QStringList zpravy;
    } pripady[] = {
        {QStringLiteral("0513010010"), {QStringLiteral("Chybné datum narození!")}},
        {QStringLiteral("0506010011"),
         {QStringLiteral("Pozor, chyba v rodném čísle, nesouhlasí kontrolní číslice! Přesto "
                         "uložit?")}},
        {QStringLiteral("0506010010"), {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cislo.toStdString());
        QStringList zpravy;
        COleDateTime narozeni;
        ASSERT_NO_FATAL_FAILURE(novyDite([&](CUiKRodprisDlg* dlg) {
            pomer_okno::Odpovedi odpovedi;
            psat(dlg, CUiKRodprisDlg::kIdRodCislo, p.cislo);
            zpravy = odpovedi.texty;
            narozeni = dlg->GetKontroler().m_datumNarozeni;
        }));
        EXPECT_EQ(zpravy, p.zpravy);
        if (p.zpravy.isEmpty()) {
            EXPECT_EQ(narozeni, COleDateTime(2005, 6, 1, 0, 0, 0));
        }
    }
}

// "Nemá rodné číslo" ticked, the clerk types the birth date 1 June 2005 and picks "Žena": the
// missing number takes her date part 055601 (month 06 + 50). Unticked, the number keeps it
// and the date and sex stay hers; a number typed then gives the date and sex again.
TEST_F(RodprisDlgTest, TheNoBirthNumberSwitchKeepsTheNumberDateAndSexTogether)
{
    ASSERT_NO_FATAL_FAILURE(novyDite([&](CUiKRodprisDlg* dlg) {
        CBoKRodprisWiz& w = dlg->GetKontroler();
        kliknout(dlg, CUiKRodprisDlg::kIdBezRodCisla);
        ASSERT_TRUE(povolene(dlg, CUiKRodprisDlg::kIdNarozen));
        ASSERT_TRUE(povolene(dlg, CUiKRodprisDlg::kIdPohlavi));
        pomer_okno::Odpovedi odpovedi;
        psat(dlg, CUiKRodprisDlg::kIdNarozen, QStringLiteral("01.06.2005"));
        EXPECT_EQ(w.m_strRodCislo, QStringLiteral("050601"));
        pomer_okno::Vybrat(dlg, CUiKRodprisDlg::kIdPohlavi, 1);
        EXPECT_EQ(w.m_nPohlavi, CBoKRodprisWiz::kPohlaviZena);
        EXPECT_EQ(w.m_strRodCislo, QStringLiteral("055601"));

        kliknout(dlg, CUiKRodprisDlg::kIdBezRodCisla);
        ASSERT_FALSE(zaskrtnuto(dlg, CUiKRodprisDlg::kIdBezRodCisla));
        EXPECT_FALSE(povolene(dlg, CUiKRodprisDlg::kIdNarozen));
        EXPECT_EQ(w.m_strRodCislo, QStringLiteral("055601"));
        EXPECT_EQ(w.m_datumNarozeni, COleDateTime(2005, 6, 1, 0, 0, 0));
        EXPECT_EQ(w.m_nPohlavi, CBoKRodprisWiz::kPohlaviZena);

        // A boy's number of 3 March 2004: 040303001 = 11 x 3663909 + 2.
        psat(dlg, CUiKRodprisDlg::kIdRodCislo, QStringLiteral("0403030012"));
        EXPECT_EQ(w.m_datumNarozeni, COleDateTime(2004, 3, 3, 0, 0, 0));
        EXPECT_EQ(w.m_nPohlavi, CBoKRodprisWiz::kPohlaviMuz);
        EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'|').toStdString();
    }));
}

// Without a birth number the birth date is checked at its own field: a child born on 1 June
// 2010 is not born yet in April 2010, one born on 1 June 2005 is.
TEST_F(RodprisDlgTest, ABirthDateAfterTheMonthIsRefusedAtItsField)
{
    const struct
    {
        QString datum;
        QStringList zpravy;
    } pripady[] = {
        {QStringLiteral("01.06.2010"),
         {QStringLiteral("Osoba se v počítaném období ještě nenarodila! Pozor rodná čísla s 4 "
                         "cifernou koncovkou (za lomítkem) se občanům přidělují až od 1.1.1954. "
                         "Před tímto datem se používala koncovka pouze s třemi ciframi.")}},
        {QStringLiteral("01.06.2005"), {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.datum.toStdString());
        QStringList zpravy;
        ASSERT_NO_FATAL_FAILURE(novyDite([&](CUiKRodprisDlg* dlg) {
            kliknout(dlg, CUiKRodprisDlg::kIdBezRodCisla);
            pomer_okno::Odpovedi odpovedi;
            psat(dlg, CUiKRodprisDlg::kIdNarozen, p.datum);
            zpravy = odpovedi.texty;
        }));
        EXPECT_EQ(zpravy, p.zpravy);
    }
}

} // namespace
