// The holiday entitlement a new relation takes from the firm, and the refusal of a holiday
// beyond the entitlement that tells the clerk where the entitlement is set, on the firm of three
// as the clerk types the holidays.

#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiKXPDovolFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "support/UsazeniUdalosti.h"
#include "views/CUiPomerKonecDlg.h"
#include "views/CUiSlozInsDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace narok_dovolene {

using namespace urednik;

class NarokDovoleneTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // A holiday (code 2000) typed into "Náhrady a dávky" from `od` to `doDne`: the code into
    // the quick entry box, the dates into the absence dialog, confirmed with OK; a dialog kept
    // open by a refusal is then cancelled.
    void vlozitDovolenou(const QString& od, const QString& doDne)
    {
        CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
        ASSERT_NE(nahrady, nullptr);
        bool kodZadan = false;
        bool vyplneno = false;
        m_ruce->odpoved = [&](QWidget* w) {
            if (auto* vlozit = dynamic_cast<CUiSlozInsDlg*>(w); vlozit && !kodZadan) {
                kodZadan = true;
                psat(vlozit, CUiSlozInsDlg::kIdText, QStringLiteral("2000"));
                m_ruce->stisknout(tlacitko(vlozit, 1));
                return true;
            }
            if (!dynamic_cast<CUiKNeprDlg*>(w))
                return false;
            if (vyplneno) {
                m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdCancel));
                return true;
            }
            vyplneno = true;
            psat(w, CUiKNeprDlg::kIdOd, od);
            psat(w, CUiKNeprDlg::kIdDo, doDne);
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        QApplication::setActiveWindow(okno());
        nahrady->setFocus();
        QTest::keyClick(nahrady, Qt::Key_Insert);
        vyckat([&] { return vyplneno && !QApplication::activeModalWidget(); }, 10000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(vyplneno);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // Cyril Černý opened and his relation's holiday page shown, on the reporter's screen.
    CUiKXPDovolFrm* ukazatDovolenou()
    {
        okno()->resize(1366, 768);
        okno()->activateWindow();
        nacistPracovnika(QStringLiteral("Černý"));
        zobrazit(okno(), 44484);
        return dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
    }

    // The open employee's first item of the code in his first relation's wage list.
    const CBoMzdaS* polozka(quint16 kod)
    {
        for (const CBoMzdaS& p : stroj().GetPracMes()->FindPomer(1)->m_mzdy)
            if (p.kod == kod)
                return &p;
        return nullptr;
    }

    // Cyril Černý at the monthly salary `plat` leaves on 31 January 2010: the clerk types the
    // end on his relation page and leaves the page, which offers to pay the holiday he has not
    // taken; the offer is ticked. How often it was offered, its text and its days.
    struct NabidkaKonce
    {
        int dotazu = 0;
        QString nabidka;
        QString dnu;
    };
    NabidkaKonce ukoncitPomer(const QString& plat)
    {
        NabidkaKonce k;
        okno()->resize(1366, 768);
        okno()->activateWindow();
        nacistPracovnika(QStringLiteral("Černý"));
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), plat);
        zobrazit(okno(), CUiKXPomerFrm::kCmd);
        EXPECT_NE(dynamic_cast<CUiKXPomerFrm*>(okno()->GetViewWidget()), nullptr);
        m_ruce->odpoved = [&](QWidget* w) {
            auto* dlg = qobject_cast<CUiPomerKonecDlg*>(w);
            if (!dlg)
                return false;
            ++k.dotazu;
            auto* proplatit =
                qobject_cast<QAbstractButton*>(GetDlgItem(dlg, CUiPomerKonecDlg::kIdProplatit));
            auto* popis = qobject_cast<QLabel*>(GetDlgItem(dlg, CUiPomerKonecDlg::kIdDnu));
            if (proplatit && proplatit->isVisible()) {
                k.nabidka = proplatit->text();
                k.dnu = popis ? popis->text() : QString();
                QTest::mouseClick(proplatit, Qt::LeftButton, {},
                                  QPoint(5, proplatit->height() / 2));
            }
            m_ruce->stisknout(tlacitko(dlg, 1));
            return true;
        };
        m_ruce->zpravy.clear();
        psat(okno()->GetViewWidget(), CUiKXPomerFrm::kIdKonec, QStringLiteral("31.1.2010"));
        zobrazit(okno(), 44140);
        vyckat([&] { return k.dotazu > 0 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        return k;
    }

    QStringList dovolene()
    {
        QStringList vysledek;
        for (const CBoNeprS& n : stroj().GetPracMes()->FindPomer(1)->m_neprit)
            if (n.kod == 2000)
                vysledek << n.zacatek.Format(u"%d.%m.%Y") + u'-' + n.konec.Format(u"%d.%m.%Y");
        return vysledek;
    }
};

// Cyril Černý's relation, made with the firm's defaults, has the firm's 20 days: the holiday
// page shows them, and a day of holiday on Monday 4 January is taken without a refusal.
TEST_F(NarokDovoleneTest, ANewRelationHasTheFirmsEntitlement)
{
    CUiKXPDovolFrm* dovolena = nullptr;
    ASSERT_NO_FATAL_FAILURE(dovolena = ukazatDovolenou());
    ASSERT_NE(dovolena, nullptr);
    auto* narok = qobject_cast<QLineEdit*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdNarokRadna));
    ASSERT_NE(narok, nullptr);
    EXPECT_EQ(narok->text().trimmed(), QStringLiteral("20"));
    snimek(okno(), QStringLiteral("narok-dovolene-pomer"));

    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(QStringLiteral("4.1.2010"), QStringLiteral("4.1.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(dovolene(), QStringList{QStringLiteral("04.01.2010-04.01.2010")});
}

// A relation without entitlement ("Bez nároku na dovolenou" ticked on its holiday page): three
// days of holiday are refused, and the refusal names the page where the entitlement is set.
TEST_F(NarokDovoleneTest, TheRefusalSaysWhereTheEntitlementIsSet)
{
    CUiKXPDovolFrm* dovolena = nullptr;
    ASSERT_NO_FATAL_FAILURE(dovolena = ukazatDovolenou());
    ASSERT_NE(dovolena, nullptr);
    auto* bez = qobject_cast<QCheckBox*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdBezNaroku));
    ASSERT_NE(bez, nullptr);
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(bez, Qt::LeftButton, {}, QPoint(5, bez->height() / 2));
    ASSERT_TRUE(bez->isChecked());

    m_ruce->zpravy.clear();
    QString zprava;
    m_ruce->predOdpovedi = [&](const QString& text) {
        if (zprava.isEmpty()) {
            zprava = text;
            if (QWidget* box = QApplication::activeModalWidget())
                snimek(box, QStringLiteral("narok-dovolene-odmitnuti"));
        }
    };
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(QStringLiteral("11.1.2010"), QStringLiteral("13.1.2010")));
    m_ruce->predOdpovedi = nullptr;
    EXPECT_TRUE(zprava.startsWith(QStringLiteral("Nelze překročit nárok na dovolenou!")))
        << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("Poměr - dovolená"))) << zprava.toStdString();
    EXPECT_TRUE(dovolene().isEmpty()) << dovolene().join(u' ').toStdString();
}

// Cyril Černý leaves: 20 000 a month, and on his holiday page the clerk types 1,5 into
// "P r o p l a c e n o" to pay out the holiday he has not taken. The day and a half go into
// January as item 2600, 3 half-days of 12 hours, priced at his average: the probable one of
// January, 20 000 over the 160 hours worked (168 of the fund less 1 January, a public holiday),
// 125.00 an hour, so 12 x 125.00 = 1 500. The remainder of the year, 20 days of a relation of
// the whole year, falls to 18,5.
TEST_F(NarokDovoleneTest, PaidOutHolidayIsTypedOnTheHolidayPage)
{
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Černý")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    zobrazit(okno(), 44484);
    auto* dovolena = dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
    ASSERT_NE(dovolena, nullptr);
    auto* zbyva = qobject_cast<QLineEdit*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdZbyvaLetos));
    ASSERT_NE(zbyva, nullptr);
    EXPECT_EQ(zbyva->text().trimmed(), QStringLiteral("20"));

    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(psat(dovolena, CUiKXPDovolFrm::kIdProplaceno, QStringLiteral("1,5")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    UsaditUdalosti();
    snimek(okno(), QStringLiteral("narok-dovolene-proplaceno"));
    EXPECT_EQ(zbyva->text().trimmed(), QStringLiteral("18,5"));
    const CBoMzdaS* proplacena = polozka(2600);
    ASSERT_NE(proplacena, nullptr);
    EXPECT_EQ(proplacena->sazba, 3);
    EXPECT_EQ(proplacena->pocjed, 720);
    EXPECT_EQ(proplacena->hodnota, 1500);
}

// Cyril Černý, at 20 000 a month, leaves on 31 January 2010: the clerk types the end on his
// relation page, and leaving the page offers to pay the holiday he has not taken. His right:
// January has 21 weekdays with 1 January, a public holiday paid by the monthly wage, so 21
// days worked for the holiday, under 60, and the holiday for days worked (Labour Code 2010,
// section 214): 21 / 21 = 1 twelfth of 20 days, 1.67, 1,5 days to the nearest half day. Ticked,
// the compensation for the holiday not taken at the end (section 222 (2)) goes into January as
// item 2600 "Proplacená dovolená", 3 half-days of 12 hours at his average, the probable one of
// January, 20 000 over the 160 hours worked (168 less 1 January) = 125.00 an hour: 1 500.
// The slip lists it under its name; it is no holiday taken, and nothing remains.
TEST_F(NarokDovoleneTest, ALeaversUnusedHolidayIsOfferedAndPaidInTheMonthOfTheEnd)
{
    NabidkaKonce k;
    ASSERT_NO_FATAL_FAILURE(k = ukoncitPomer(QStringLiteral("20000")));
    EXPECT_EQ(k.dotazu, 1);
    EXPECT_EQ(k.nabidka, QStringLiteral("Proplatit nevyčerpanou dovolenou"));
    EXPECT_EQ(k.dnu.trimmed(), QStringLiteral("(1,5 dnů)"));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    const CBoMzdaS* proplacena = polozka(2600);
    ASSERT_NE(proplacena, nullptr);
    EXPECT_EQ(proplacena->sazba, 3);
    EXPECT_EQ(proplacena->pocjed, 720);
    EXPECT_EQ(proplacena->hodnota, 1500);

    const QStringList listek = radkyListku(okno());
    const QString radky = listek.join(u'\n');
    EXPECT_TRUE(listek.contains(QStringLiteral("Proplacená dovolená|1 a půl dne|12:00|1 500")))
        << radky.toStdString();
    // The hours worked are the 168 of the fund less 1 January, a public holiday not worked.
    EXPECT_TRUE(listek.contains(QStringLiteral("Odpracováno|160:00|Prům. výdělek|125,00")))
        << radky.toStdString();
    for (const QString& r : listek) {
        const QStringList sloupce = r.split(u'|');
        for (const char* popisek : {"Dovolená čerpáno", "Zbývá z nároku"}) {
            const qsizetype i = sloupce.indexOf(QString::fromUtf8(popisek));
            if (i >= 0) {
                EXPECT_EQ(sloupce.value(i + 1), QString()) << popisek << ": " << r.toStdString();
            }
        }
    }
}

// The same leaver at 21 000 a month, his 1,5 days left paid out at the end; on his holiday page
// the clerk then corrects "P r o p l a c e n o" to 1 day. January's item 2600 holds the day
// typed, 2 half-days of 8 hours, and no returned holiday stands beside it: by hand his average
// is the probable one of January, 21 000 over its 160 hours worked = 131.25 an hour, so
// 8 x 131.25 = 1 050. Before, the slip kept "Proplacená dovolená" of 1 a půl dne (1 575) and
// added "Vrácená dovolená" of 1/2 dne (-525), the money right and the days not those typed.
TEST_F(NarokDovoleneTest, ALeaversPaidOutHolidayShowsTheDaysTyped)
{
    NabidkaKonce k;
    ASSERT_NO_FATAL_FAILURE(k = ukoncitPomer(QStringLiteral("21000")));
    ASSERT_EQ(k.dotazu, 1);
    ASSERT_NE(polozka(2600), nullptr);
    ASSERT_EQ(polozka(2600)->sazba, 3);

    zobrazit(okno(), 44484);
    auto* dovolena = dynamic_cast<CUiKXPDovolFrm*>(okno()->GetViewWidget());
    ASSERT_NE(dovolena, nullptr);
    auto* proplaceno =
        qobject_cast<QLineEdit*>(GetDlgItem(dovolena, CUiKXPDovolFrm::kIdProplaceno));
    ASSERT_NE(proplaceno, nullptr);
    EXPECT_EQ(proplaceno->text().trimmed(), QStringLiteral("1,5"));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(psat(dovolena, CUiKXPDovolFrm::kIdProplaceno, QStringLiteral("1")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    const CBoMzdaS* proplacena = polozka(2600);
    ASSERT_NE(proplacena, nullptr);
    EXPECT_EQ(proplacena->sazba, 2);
    EXPECT_EQ(proplacena->pocjed, 480);
    EXPECT_EQ(proplacena->hodnota, 1050);
    EXPECT_EQ(polozka(2601), nullptr);

    const QStringList listek = radkyListku(okno());
    const QString radky = listek.join(u'\n');
    // One line of the day typed, its 8 hours and 1 050.
    const QStringList proplacene = listek.filter(QStringLiteral("Proplacená dovolená|"));
    ASSERT_EQ(proplacene.size(), 1) << radky.toStdString();
    EXPECT_TRUE(proplacene.front().startsWith(QStringLiteral("Proplacená dovolená|1 ")))
        << radky.toStdString();
    EXPECT_TRUE(proplacene.front().endsWith(QStringLiteral("|8:00|1 050"))) << radky.toStdString();
    EXPECT_FALSE(radky.contains(QStringLiteral("Vrácená dovolená"))) << radky.toStdString();
}

} // namespace narok_dovolene
