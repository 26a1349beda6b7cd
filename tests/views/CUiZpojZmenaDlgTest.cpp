// The change of the open employee's health insurer: the date the change takes effect by the
// relations' positions in the month, when the change may be confirmed, and the dialog driven
// by the clerk on a firm of the new-firm set-up (January 2010) through to the employee's month.

#include "views/CUiZpojZmenaDlg.h"

#include "../forms/PomerFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <list>

namespace {

CAoPracPomerS zpojPomer(const COleDateTime& od, const COleDateTime& do_ = InitDatumNull())
{
    CAoPracPomerS pomer;
    pomer.praczac = od;
    pomer.prackon = do_;
    return pomer;
}

QString zpojText(QWidget* dlg, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    return pole ? pole->text() : QStringLiteral("<none>");
}

} // namespace

// March 2010. The first of the month unless no relation covers the whole month and some
// relation begins in it; then the earliest such start.
TEST(ZpojZmenaTest, TheChangeTakesEffectOnTheFirstOrOnTheEarliestStartInTheMonth)
{
    const CAoObdobi brezen(3, 2010);
    const COleDateTime prvni = InitDatum(2010, 3, 1);
    const COleDateTime patnacty = InitDatum(2010, 3, 15);
    const COleDateTime desaty = InitDatum(2010, 3, 10);
    const COleDateTime leden = InitDatum(2010, 1, 1);
    struct Pripad
    {
        const char* nazev;
        std::list<CAoPracPomerS> pomery;
        COleDateTime datum;
    } pripady[] = {
        {"only relation from the 15th", {zpojPomer(patnacty)}, patnacty},
        {"and one covering the month", {zpojPomer(patnacty), zpojPomer(leden)}, prvni},
        {"the whole-month one first", {zpojPomer(leden), zpojPomer(patnacty)}, prvni},
        {"two starting, the earlier wins", {zpojPomer(patnacty), zpojPomer(desaty)}, desaty},
        {"one ending in the month", {zpojPomer(leden, InitDatum(2010, 3, 20))}, prvni},
        {"one that ended before", {zpojPomer(leden, InitDatum(2010, 2, 28))}, prvni},
        {"none", {}, prvni},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(GetDatumInt(CBoZpojZmena::GetDatumZmeny(p.pomery, brezen)), GetDatumInt(p.datum));
    }
    CBoZpojZmena zmena;
    EXPECT_EQ(zmena.GetMesicZmeny(brezen), CAoObdobi(4, 2010));
    zmena.m_zacatek = CBoZpojZmena::kOdTohoMesice;
    EXPECT_EQ(zmena.GetMesicZmeny(CAoObdobi(12, 2010)), CAoObdobi(12, 2010));
}

// An insurer must be chosen; a foreigner also needs the insured number, a citizen does not.
TEST(ZpojZmenaTest, AChangeIsConfirmedWithAnInsurerAndAForeignersNumber)
{
    struct Pripad
    {
        qint32 pojistovna;
        const char* cislo;
        qint32 druh;
        bool mozne;
    } pripady[] = {
        {0, "", CBoZpojZmena::kDruhObcan, false},      {0, "123", CBoZpojZmena::kDruhObcan, false},
        {7, "", CBoZpojZmena::kDruhObcan, true},       {7, "", CBoZpojZmena::kDruhCizinec, false},
        {7, "9001", CBoZpojZmena::kDruhCizinec, true},
    };
    for (const Pripad& p : pripady) {
        CBoZpojZmena zmena;
        zmena.m_pojistovna = p.pojistovna;
        zmena.m_cislo = QString::fromLatin1(p.cislo);
        zmena.m_druh = p.druh;
        EXPECT_EQ(zmena.IsPotvrzeniMozne(), p.mozne) << p.pojistovna << " " << p.cislo;
    }
}

using ZpojZmenaDlgTest = PomerTest;

// Jana's one relation begins on 1 January 2010, the month processed. The dialog opens with no
// insurer and "začátku následujícího měsíce": the change would take effect on 1 February,
// which her relation covers whole. The clerk picks the first health insurer of the list,
// chooses "začátku počítaného měsíce" (1 January, the start of her relation), makes her a
// foreigner, for whom OK waits for the insured number, types "8555120002" and confirms: the
// month holds the insurer with the number and the kind.
TEST_F(ZpojZmenaDlgTest, TheClerkRecordsANewInsurerFromTheProcessedMonth)
{
    novyPomer();
    ASSERT_EQ(CBoCasovyStav::GetObdobi(), CAoObdobi(1, 2010));
    const auto datum = [](int mesic) {
        return QLocale().toString(QDate(2010, mesic, 1), QLocale::ShortFormat);
    };

    CUiZpojZmenaDlg dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* ok = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiZpojZmenaDlg::kIdOk));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(zpojText(&dlg, CUiZpojZmenaDlg::kIdDatum), datum(2));

    qint32 vybrana = 0;
    QTimer::singleShot(0, [&vybrana] {
        auto* vyber = dynamic_cast<CUiOrganVyberDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(vyber, nullptr);
        auto* seznam = qobject_cast<CUiListCtrlEx*>(GetDlgItem(vyber, CUiOrganVyberDlg::kIdSeznam));
        ASSERT_NE(seznam, nullptr);
        ASSERT_GT(seznam->topLevelItemCount(), 0);
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                          seznam->visualItemRect(seznam->topLevelItem(0)).center());
        vybrana = vyber->GetOrganizace();
        QTest::mouseClick(
            qobject_cast<QPushButton*>(GetDlgItem(vyber, CUiOrganVyberDlg::kIdVybrat)),
            Qt::LeftButton);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiZpojZmenaDlg::kIdPojistovna)),
                      Qt::LeftButton);
    ASSERT_NE(vybrana, 0);
    EXPECT_EQ(dlg.GetZmena().m_pojistovna, vybrana);
    EXPECT_FALSE(zpojText(&dlg, CUiZpojZmenaDlg::kIdNazev).isEmpty());
    EXPECT_TRUE(ok->isEnabled());

    QApplication::setActiveWindow(&dlg);
    auto* zacatek = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiZpojZmenaDlg::kIdZacatek));
    zacatek->setFocus();
    QTest::keyClick(zacatek, Qt::Key_Up);
    EXPECT_EQ(zpojText(&dlg, CUiZpojZmenaDlg::kIdDatum), datum(1));
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiZpojZmenaDlg::kIdDruh));
    druh->setFocus();
    QTest::keyClick(druh, Qt::Key_Down);
    EXPECT_FALSE(ok->isEnabled());
    auto* cislo = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiZpojZmenaDlg::kIdCislo));
    QTest::mouseClick(cislo, Qt::LeftButton);
    QTest::keyClicks(cislo, QStringLiteral("8555120002"));
    EXPECT_TRUE(ok->isEnabled());
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-zmena-pojistovny.png")));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    qint32 kod = 0;
    QString ulozene;
    bool cizinec = false;
    ASSERT_NE(stroj().GetPracMes()->GetZarazeniInfo(kod, ulozene, cizinec), nullptr);
    EXPECT_EQ(kod, vybrana);
    EXPECT_EQ(ulozene, "8555120002");
    EXPECT_TRUE(cizinec);
}
