// The month work-load calendar: the days of the month laid out under their weekdays, typed as
// hours and minutes, cleared at once by "Vymazat celý kalendář", and taken back by the
// relation's working-time form through its "Kalendář..." button into the stored calendar.

#include "forms/CUiKMesKalendDlg.h"

#include "PomerOknoFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoPomerKalendarS.h"
#include "forms/CUiKTurnusDlg.h"
#include "forms/CUiKXPuvazFrm.h"
#include "forms/CUiKalendarWnd.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "support/KontextTestu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace pomer_okno;

QLineEdit* kalendPole(QWidget* dlg, int bunka)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKMesKalendDlg::kIdPrvniBunka + bunka));
}

QString kalendPopisek(QWidget* dlg, int bunka)
{
    auto* popisek =
        qobject_cast<QLabel*>(GetDlgItem(dlg, CUiKMesKalendDlg::kIdPrvniPopisek + bunka));
    return popisek ? popisek->text() : QStringLiteral("<none>");
}

void kalendKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

// Eight hours on every day of the month but the weekends of May 2010 (1, 2, 8, 9, ...) and
// a marker value 111 on every day.
CBoKMesKalendWiz::Dny kalendKveten()
{
    CBoKMesKalendWiz::Dny dny;
    dny.fill(111);
    for (int den = 1; den <= 31; ++den)
        dny[size_t(den - 1)] = (den % 7 == 1 || den % 7 == 2) ? 0 : 480;
    return dny;
}

class MesKalendDlgTest : public PomerTest
{
};

// May 2010 begins on a Saturday and has 31 days: cells 5 to 35, the sixth row in use.
TEST_F(MesKalendDlgTest, AMonthFromSaturdayUsesTheSixthRowAndTypedDaysComeBack)
{
    CUiKMesKalendDlg dlg(1, CAoObdobi(5, 2010), kalendKveten(), CBoFormKontext(casovyStav),
                         nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Zadávání úvazku v měsíci");
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKMesKalendDlg::kIdNadpis))->text(),
              "Květen 2010");
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKMesKalendDlg::kIdPrvniDenTydne))->text(),
              "po");
    EXPECT_EQ(
        qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKMesKalendDlg::kIdPrvniDenTydne + 6))->text(),
        "ne");
    // Cells 0 to 4 (Monday to Friday before the 1st) and 36 to 41 are hidden and uncaptioned.
    for (const int bunka : {0, 4, 36, 41}) {
        EXPECT_FALSE(kalendPole(&dlg, bunka)->isVisible()) << bunka;
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKMesKalendDlg::kIdPrvniPopisek + bunka)->isVisible());
        EXPECT_EQ(kalendPopisek(&dlg, bunka), "") << bunka;
    }
    // Saturday the 1st in cell 5 is a day off: empty; Monday the 3rd in cell 7 is 8:00; the
    // 31st, a Monday, is cell 35, the first of the sixth row.
    EXPECT_TRUE(kalendPole(&dlg, 5)->isVisible());
    EXPECT_EQ(kalendPopisek(&dlg, 5), " 1 ");
    EXPECT_EQ(kalendPole(&dlg, 5)->text().trimmed(), "");
    EXPECT_EQ(kalendPole(&dlg, 7)->text().trimmed(), "8:00");
    EXPECT_TRUE(kalendPole(&dlg, 35)->isVisible());
    EXPECT_EQ(kalendPopisek(&dlg, 35), " 31 ");

    // The 3rd shortened to 7:30, the 4th (cell 8) emptied, Saturday the 8th (cell 12) 4:00.
    Psat(&dlg, CUiKMesKalendDlg::kIdPrvniBunka + 7, "7:30");
    Psat(&dlg, CUiKMesKalendDlg::kIdPrvniBunka + 8, "");
    Psat(&dlg, CUiKMesKalendDlg::kIdPrvniBunka + 12, "4:00");
    // A text that is not a time is refused and the day keeps its value.
    {
        Odpovedi odpovedi;
        Psat(&dlg, CUiKMesKalendDlg::kIdPrvniBunka + 9, "8h");
        QTest::qWait(50);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_EQ(odpovedi.texty[0], "Políčko je určeno pro zadání časového údaje (hod:min)!");
    }
    EXPECT_EQ(dlg.GetKontroler().m_bunky[9], 480);
    Psat(&dlg, CUiKMesKalendDlg::kIdPrvniBunka + 9, "8:00");
    Snimek(&dlg, "zulpas-mes-kalend.png");
    kalendKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);

    CBoKMesKalendWiz::Dny zpet;
    zpet.fill(999);
    dlg.GetKontroler().GetDny(zpet);
    CBoKMesKalendWiz::Dny cekane = kalendKveten();
    cekane[2] = 450; // 7 x 60 + 30
    cekane[3] = 0;
    cekane[7] = 240;
    EXPECT_EQ(zpet, cekane);
}

// February 2010 begins on a Monday: exactly four rows. Days 29 to 31 are neither shown nor
// returned; clearing the calendar empties every field at once and, confirmed, returns 0 for
// the 28 days, while "Storno" after clearing returns nothing.
TEST_F(MesKalendDlgTest, ClearingThenCancelOrConfirm)
{
    const CAoObdobi unor(2, 2010);
    CBoKMesKalendWiz::Dny dny;
    dny.fill(480);
    {
        CUiKMesKalendDlg dlg(1, unor, dny, CBoFormKontext(casovyStav), nullptr);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_TRUE(kalendPole(&dlg, 27)->isVisible());
        EXPECT_EQ(kalendPopisek(&dlg, 27), " 28 ");
        for (int bunka = 28; bunka < CBoKMesKalendWiz::kBunek; ++bunka)
            EXPECT_FALSE(kalendPole(&dlg, bunka)->isVisible()) << bunka;
        kalendKlik(&dlg, CUiKMesKalendDlg::kIdVymazat);
        for (int bunka = 0; bunka < 28; ++bunka)
            EXPECT_EQ(kalendPole(&dlg, bunka)->text().trimmed(), "") << bunka;
    }

    const auto spustit = [&](int tlacitko) {
        QTimer::singleShot(0, [tlacitko] {
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr);
            kalendKlik(dlg, CUiKMesKalendDlg::kIdVymazat);
            kalendKlik(dlg, tlacitko);
        });
        return UpravitMesicniKalendar(1, unor, dny, CBoFormKontext(casovyStav), nullptr);
    };
    EXPECT_FALSE(spustit(CUiXKontrolaDlg::kIdCancel).has_value());
    const auto potvrzene = spustit(CUiXKontrolaDlg::kIdOk);
    ASSERT_TRUE(potvrzene.has_value());
    for (int den = 1; den <= 28; ++den)
        EXPECT_EQ((*potvrzene)[size_t(den - 1)], 0) << den;
    for (int den = 29; den <= 31; ++den)
        EXPECT_EQ((*potvrzene)[size_t(den - 1)], 480) << den;
}

// The rota relation's "Kalendář..." opens the calendar of the open month (January 2010, from
// a Friday); a day typed there reaches the relation's calendar and is stored with the employee.
TEST_F(MesKalendDlgTest, TheWorkingTimeFormTakesTheTypedDaysIntoTheRelation)
{
    novyPomer();
    {
        CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
        w.m_rozvrh = 10;
        ASSERT_EQ(w.UlozitZmenu(), 0);
    }
    Pohledy pohledy;
    pohledy.pomer = 1;
    CUiKXPuvazFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    view.resize(1000, 800);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(Viditelne(&view, CUiKXPuvazFrm::kIdKalendar));
    const CAoPomerKalendarS* pred = stroj().GetPracMes()->FindPomer(1)->GetKalendar();
    ASSERT_NE(pred, nullptr);
    CBoKMesKalendWiz::Dny cekane = pred->minden;
    // The form's month calendar: the month's name, New Year's Day a public holiday, the
    // weekend of the 2nd and 3rd in its styles.
    const CUiKalendarWnd* mesic = view.GetKalendar();
    ASSERT_EQ(GetDlgItem(&view, CUiKalendarWnd::kId), mesic);
    EXPECT_FALSE(mesic->isEnabled());
    EXPECT_EQ(mesic->GetTitulek(), "Leden");
    EXPECT_EQ(mesic->GetStylDne(1), "Svat");
    EXPECT_EQ(mesic->GetStylDne(2), "So");
    EXPECT_EQ(mesic->GetStylDne(3), "Ne");
    EXPECT_EQ(mesic->GetStylDne(4), "");

    QString nadpis;
    QTimer::singleShot(0, [&nadpis] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        nadpis = qobject_cast<QLabel*>(GetDlgItem(dlg, CUiKMesKalendDlg::kIdNadpis))->text();
        // Friday the 1st is cell 4; Saturday the 2nd (cell 5) gets 6:15.
        Psat(dlg, CUiKMesKalendDlg::kIdPrvniBunka + 5, "6:15");
        kalendKlik(dlg, CUiXKontrolaDlg::kIdOk);
    });
    kalendKlik(&view, CUiKXPuvazFrm::kIdKalendar);
    EXPECT_EQ(nadpis, "Leden 2010");
    cekane[1] = 375; // 6 x 60 + 15
    const CAoPomerKalendarS* po = stroj().GetPracMes()->FindPomer(1)->GetKalendar();
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->minden, cekane);
    EXPECT_EQ(view.GetKontroler().m_dnyMesice, cekane);
    // The calendar follows at once: 375 minutes are 6 hours 15 minutes.
    EXPECT_EQ(mesic->GetTextDne(2), " 6:15");

    ulozitAOtevrit();
    const CAoPomerKalendarS* ulozeny = stroj().GetPracMes()->FindPomer(1)->GetKalendar();
    ASSERT_NE(ulozeny, nullptr);
    EXPECT_EQ(ulozeny->minden, cekane);
}

TEST_F(MesKalendDlgTest, TheRotaIsLaidOverTheMonthFromItsStartDayAndKept)
{
    novyPomer();
    {
        CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
        w.m_rozvrh = 10;
        ASSERT_EQ(w.UlozitZmenu(), 0);
    }
    Pohledy pohledy;
    pohledy.pomer = 1;
    CUiKXPuvazFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    view.resize(1000, 800);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(Viditelne(&view, CUiKXPuvazFrm::kIdTurnus));
    CBoKMesKalendWiz::Dny cekane = stroj().GetPracMes()->FindPomer(1)->GetKalendar()->minden;

    // A rota of two days, 8 hours and free, from the 3rd of January 2010, confirmed with
    // "Od dne začátku": the 1st and 2nd keep their hours, then 480, 0, 480, ...
    QTimer::singleShot(0, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        Psat(dlg, CUiKTurnusDlg::kIdDelka, "2");
        Psat(dlg, CUiKTurnusDlg::kIdZacatek, "3");
        Psat(dlg, CUiKTurnusDlg::kIdPrvniDen, "8:00");
        Psat(dlg, CUiKTurnusDlg::kIdPrvniDen + 1, "");
        kalendKlik(dlg, CUiXKontrolaDlg::kIdOk);
    });
    kalendKlik(&view, CUiKXPuvazFrm::kIdTurnus);
    for (int den = 3; den <= 31; ++den)
        cekane[size_t(den - 1)] = den % 2 == 1 ? 480 : 0;
    const CAoPomerKalendarS* po = stroj().GetPracMes()->FindPomer(1)->GetKalendar();
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->minden, cekane);
    EXPECT_EQ(po->delkatur, 2);
    EXPECT_EQ(po->zactur, 3);
    EXPECT_EQ(po->minsmena[0], 480);
    EXPECT_EQ(po->minsmena[1], 0);
}

} // namespace
