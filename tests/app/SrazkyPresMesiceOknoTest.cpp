// Court-ordered deductions typed in the running program as its clerk types them and carried
// through the months the settlement closes. Adam Absolon of the firm of three works a
// forty-hour week on a monthly wage of 9 000 Kč from January 2010.
//
// His net wage each month of 2010: social 6.5 % of 9 000 = 585, health 13.5 % = 1 215, the
// employee's third 405; the advance of the super-gross 9 000 x 1.34 = 12 060, up to 12 100,
// 15 % = 1 815, is used up by the basic relief of 2 070. Net 9 000 - 585 - 405 = 8 010.
// Protected: two thirds of the subsistence minimum 3 126 and the housing costs 4 598 (7 724),
// 5 149.33, up to whole crowns 5 150; 8 010 - 5 150 = 2 860, rounded down to 2 859 divisible
// by three, lies below the limit 7 724: the first third is 953.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CBoSrazkaS.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace srazky_pres_mesice {

using namespace urednik;

class SrazkyPresMesiceTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
        ASSERT_NO_FATAL_FAILURE(vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), m_mzda));
        if (m_mzda == QStringLiteral("9000")) {
            ASSERT_EQ(vyplata(), 8010);
        }
    }

    QString m_mzda = QStringLiteral("9000");

    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // The deduction sheet of `kod` opened from the deduction list, its first page filled by
    // `vyplnit` and confirmed with OK, without a word from the program.
    void vlozitSrazku(const QString& kod, const std::function<void(QWidget*)>& vyplnit)
    {
        CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
        ASSERT_NO_FATAL_FAILURE(vlozit(srazky, kod, [&](QWidget* w) {
            auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
            if (!arch)
                return false;
            vyplnit(arch->GetTabs()->currentWidget());
            m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // A court-ordered deduction (5001, or `kod`) of the kind and class named, at most `mesicne`
    // a month, of `celkem` in all, ordered on `datum`.
    void vlozitExekuci(const QString& druh, const QString& mesicne, const QString& celkem,
                       const QString& datum,
                       const QString& trida = QStringLiteral("Výše maximální částky"),
                       const QString& kod = QStringLiteral("5001"))
    {
        vlozitSrazku(kod, [&](QWidget* stranka) {
            vybrat(stranka, CBoKSrazkaWiz::kIdDruh, druh);
            vybrat(stranka, CBoKSrazkaWiz::kIdTrida, trida);
            // Current maintenance has no total, the statutory amount no monthly limit.
            if (!mesicne.isEmpty())
                psat(stranka, CUiKSrazkaSrPpg::kIdSrazka, mesicne);
            if (!celkem.isEmpty())
                psat(stranka, CUiKSrazkaSrPpg::kIdCelkem, celkem);
            psat(stranka, 4163, datum); // "Datum pořadí:"
        });
    }

    // The month closed with "Výplata vyúčtování...", then another employee opened and Absolon
    // again, so that his next month is the one stored.
    void uzavrit()
    {
        ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1);
        ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
        ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Absolon")));
    }

    const CBoSrazkaS* srazka(quint16 kod, quint8 cislo = 1)
    {
        return stroj().GetPracMes()->FindSrazkaPodleKodu(0, kod, cislo);
    }

    // What the deduction took this month, -1 when the month has no such deduction.
    qint64 srazeno(quint16 kod, quint8 cislo = 1)
    {
        const CBoSrazkaS* s = srazka(kod, cislo);
        return s ? s->hodnota : -1;
    }

    // Current maintenance of `mesicne` a month ordered on `datum`, typed with `osob` dependants
    // of whom the first, when `prvniOpravnena`, is the child it is for.
    void vlozitVyzivne(const QString& mesicne, const QString& datum, const QString& osob,
                       bool prvniOpravnena)
    {
        vlozitSrazku(QStringLiteral("5001"), [&](QWidget* stranka) {
            vybrat(stranka, CBoKSrazkaWiz::kIdDruh, QStringLiteral("Běžné výživné"));
            psat(stranka, CUiKSrazkaSrPpg::kIdSrazka, mesicne);
            psat(stranka, 4163, datum); // "Datum pořadí:"
            psat(stranka, CUiKSrazkaSrPpg::kIdPocetVyzivovanych, osob);
            if (!prvniOpravnena)
                return;
            auto* dite =
                qobject_cast<QCheckBox*>(GetDlgItem(stranka, CUiKSrazkaSrPpg::kIdVyzivovana1));
            ASSERT_NE(dite, nullptr);
            QTest::mouseClick(dite, Qt::LeftButton, {}, QPoint(5, dite->height() / 2));
        });
    }

    // January and February closed one after the other, each taking `srazeno` by the item `kod`
    // and paying out `vyplaceno`.
    void dvaMesice(quint16 kod, qint64 srazeno, qint64 vyplaceno)
    {
        for (int mesic = 1; mesic <= 2; ++mesic) {
            const CBoSrazkaS* s = srazka(kod);
            ASSERT_NE(s, nullptr) << mesic;
            EXPECT_EQ(s->hodnota, srazeno) << mesic;
            EXPECT_EQ(vyplata(), vyplaceno) << mesic;
            ASSERT_NO_FATAL_FAILURE(uzavrit());
        }
    }

    qint64 vyplata()
    {
        const CBoSrazkaS* s = srazka(5099, 0);
        return s ? s->hodnota : -1;
    }
};

// An order of 2 500 in all takes the third, 953, in January and February; March takes what is
// left, 2 500 - 2 x 953 = 594, and pays out 8 010 - 594 = 7 416; April has no deduction left
// and pays out the whole 8 010.
TEST_F(SrazkyPresMesiceTest, AnEnforcementIsCarriedUntilPaidAndThenEnds)
{
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QStringLiteral("2000"),
                                          QStringLiteral("2500"), QStringLiteral("1.12.2009")));
    struct Mesic
    {
        int mesic;
        qint64 srazeno;
        qint64 zbyva; // the remainder the month starts with
        QString srazenoText;
        QString vyplataText;
    };
    for (const Mesic& m : {Mesic{1, 953, 2500, QStringLiteral("953"), QStringLiteral("7 057")},
                           Mesic{2, 953, 1547, QStringLiteral("953"), QStringLiteral("7 057")},
                           Mesic{3, 594, 594, QStringLiteral("594"), QStringLiteral("7 416")}}) {
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().mesic, m.mesic);
        const CBoSrazkaS* exekuce = srazka(5001);
        ASSERT_NE(exekuce, nullptr) << m.mesic;
        EXPECT_EQ(exekuce->hodnota, m.srazeno) << m.mesic;
        EXPECT_EQ(exekuce->pocjed, m.zbyva) << m.mesic;
        EXPECT_EQ(vyplata(), 8010 - m.srazeno) << m.mesic;
        // The pay slip's deductions and the cash paid out.
        const QStringList listek = radkyListku(okno());
        EXPECT_TRUE(listek.contains(QStringLiteral("Zálohy+Penz.př.||Srážky|") + m.srazenoText))
            << listek.join(u'\n').toStdString();
        EXPECT_TRUE(listek.contains(QStringLiteral("Hotovost-Osobně|||") + m.vyplataText))
            << listek.join(u'\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
    EXPECT_EQ(srazka(5001), nullptr);
    EXPECT_EQ(vyplata(), 8010);
}

// An order of 11 536 runs the whole of 2010 at the third, 953 each month (12 x 953 = 11 436),
// and crosses into 2011 with 100 left, which January takes. The net of 2011 stays 8 010 (the
// advance 1 815 is used up by the basic relief of 1 970).
TEST_F(SrazkyPresMesiceTest, AnEnforcementCrossesTheYearEndWithWhatIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QStringLiteral("2000"),
                                          QStringLiteral("11536"), QStringLiteral("1.12.2009")));
    for (int mesic = 1; mesic <= 13; ++mesic) {
        const CBoSrazkaS* exekuce = srazka(5001);
        ASSERT_NE(exekuce, nullptr) << mesic;
        const qint64 srazeno = mesic <= 12 ? 953 : 100;
        EXPECT_EQ(exekuce->hodnota, srazeno) << mesic;
        EXPECT_EQ(exekuce->pocjed, 11536 - 953 * (mesic - 1)) << mesic;
        EXPECT_EQ(vyplata(), 8010 - srazeno) << mesic;
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(2, 2011));
    EXPECT_EQ(srazka(5001), nullptr);
    EXPECT_EQ(vyplata(), 8010);
}

// January closed, the clerk types an order of 2 500 in all (at most 2 000 a month) in January
// through "Návrat do Minulosti" while February is current, and goes back to February. January
// was paid out without it; February takes it on under its own rules: the third, 953 (as in
// January above), with 2 500 left before it, paid out 8 010 - 953 = 7 057.
class SrazkaDoMinulostiTest : public SrazkyPresMesiceTest
{
protected:
    void vlozitExekuciDoLedna()
    {
        zvolit(44441);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
        ASSERT_NO_FATAL_FAILURE(exekuce());
        zvolit(44441);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    }
    void exekuce()
    {
        vlozitExekuci(QStringLiteral("Srážka ostatní"), QStringLiteral("2000"),
                      QStringLiteral("2500"), QStringLiteral("1.12.2009"));
    }
};

// March starts with 2 500 - 953 = 1 547 left.
TEST_F(SrazkaDoMinulostiTest, AnOrderTypedIntoAClosedMonthGoesOnInTheCurrentMonth)
{
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    ASSERT_NO_FATAL_FAILURE(vlozitExekuciDoLedna());
    const CBoSrazkaS* unor = srazka(5001);
    ASSERT_NE(unor, nullptr);
    EXPECT_EQ(unor->hodnota, 953);
    EXPECT_EQ(unor->pocjed, 2500);
    EXPECT_EQ(vyplata(), 7057);
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    const CBoSrazkaS* brezen = srazka(5001);
    ASSERT_NE(brezen, nullptr);
    EXPECT_EQ(brezen->pocjed, 1547);
}

// The order typed in February first and then in closed January too is one order in February,
// which deducts 953 once.
TEST_F(SrazkaDoMinulostiTest, AnOrderOfTheCurrentMonthTypedIntoTheClosedMonthIsNotDoubled)
{
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    ASSERT_NO_FATAL_FAILURE(exekuce());
    ASSERT_NO_FATAL_FAILURE(vlozitExekuciDoLedna());
    const CBoSrazkaS* unor = srazka(5001);
    ASSERT_NE(unor, nullptr);
    EXPECT_EQ(unor->hodnota, 953);
    EXPECT_EQ(srazka(5001, 2), nullptr);
    EXPECT_EQ(vyplata(), 7057);
}

// Current maintenance of at most 1 500 a month ordered on 1.1.2010 beside an ordinary order of
// 5 000 taken at the statutory amount, ordered earlier, on 1.12.2009. The second third, 953,
// goes to maintenance alone; the first third, 953, to the claims by their order, so all of it
// to the older ordinary one. Maintenance 953, the ordinary claim 953, paid out
// 8 010 - 1 906 = 6 104. February: maintenance again 953, the ordinary 953 of the 4 047 left.
TEST_F(SrazkyPresMesiceTest, MaintenanceTakesTheSecondThirdAndTheOrderOfClaimsTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QString(),
                                          QStringLiteral("5000"), QStringLiteral("1.12.2009"),
                                          QStringLiteral("Srážet zákonnou výši")));
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Běžné výživné"), QStringLiteral("1500"),
                                          QString(), QStringLiteral("1.1.2010")));
    for (int mesic = 1; mesic <= 2; ++mesic) {
        const CBoSrazkaS* ostatni = srazka(5001, 1);
        const CBoSrazkaS* vyzivne = srazka(5001, 2);
        ASSERT_NE(ostatni, nullptr) << mesic;
        ASSERT_NE(vyzivne, nullptr) << mesic;
        EXPECT_EQ(ostatni->hodnota, 953) << mesic;
        EXPECT_EQ(ostatni->pocjed, mesic == 1 ? 5000 : 4047) << mesic;
        EXPECT_EQ(vyzivne->hodnota, 953) << mesic;
        EXPECT_EQ(vyplata(), 6104) << mesic;
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
}

// A loan (5006) repaid by 1 000 a month with 1 500 left: January takes 1 000, February only
// the 500 left, paid out 8 010 - 500 = 7 510, and March has nothing to take.
TEST_F(SrazkyPresMesiceTest, ALoanInstalmentAboveWhatIsLeftTakesTheRest)
{
    ASSERT_NO_FATAL_FAILURE(vlozitSrazku(QStringLiteral("5006"), [](QWidget* stranka) {
        psat(stranka, CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("1000"));
        psat(stranka, CUiKSrazkaSrPpg::kIdCelkem, QStringLiteral("1500"));
        psat(stranka, CUiKSrazkaSrPpg::kIdMinula, QStringLiteral("1000"));
    }));
    for (const auto& [srazeno, zbyva] : {std::pair{1000, 1500}, std::pair{500, 500}}) {
        const CBoSrazkaS* pujcka = srazka(5006);
        ASSERT_NE(pujcka, nullptr) << zbyva;
        EXPECT_EQ(pujcka->hodnota, srazeno);
        EXPECT_EQ(pujcka->pocjed, zbyva);
        EXPECT_EQ(vyplata(), 8010 - srazeno);
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
    EXPECT_EQ(srazka(5006), nullptr);
    EXPECT_EQ(vyplata(), 8010);
}

// On a salary of 20 000 a sickness from Monday 25 January 2010 typed first: the probable
// earnings 20 000 over January's 160 h to be worked = 125.00 an hour, below the first limit of
// 2010 (138.43), 90 % = 112.50, 60 % of it 67.50; 25 to 27 January wait, 28 and 29 January
// paid, 16 h x 67.50 = 1 080; the salary 20 000 x 128 / 168 = 15 238. Social 6.5 % = 990.47,
// 991; health 13.5 % = 2 057.13, 2 058, the employee's third 686; the advance's base 15 238 +
// 1 080 + 3 810 + 1 372 = 21 500, 15 % = 3 225 - 2 070 = 1 155. Net 15 238 + 1 080 - 991 -
// 686 - 1 155 = 13 486, the compensation in it as the wage it stands for.
// The order typed next: 13 486 - 5 150 = 8 336 exceeds the limit 7 724 by 612, taken whole;
// the third of 7 724, rounded down to 7 722, is 2 574: 2 574 + 612 = 3 186 seized, 10 300 paid
// out. (Without the compensation the net would be 12 406 and the third only 2 418.)
class SrazkyVNemociTest : public SrazkyPresMesiceTest
{
protected:
    SrazkyVNemociTest() { m_mzda = QStringLiteral("20000"); }
};

TEST_F(SrazkyVNemociTest, AnEnforcementBegunInASickMonthSeizesTheNetWithTheCompensation)
{
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNemoc09(*m_ruce, okno(), QStringLiteral("25.1.2010"),
                                                   QStringLiteral("10.2.2010")));
    ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(vyplata(), 13486);
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QStringLiteral("5000"),
                                          QStringLiteral("50000"), QStringLiteral("1.12.2009")));
    const CBoSrazkaS* exekuce = srazka(5001);
    ASSERT_NE(exekuce, nullptr);
    EXPECT_EQ(exekuce->hodnota, 3186);
    EXPECT_EQ(vyplata(), 10300);
}

// Current maintenance of 3 000 for his child, the first of his two dependants: the child it is
// for is not counted, the other is. Protected 5 149.33 and a quarter of it, 1 287.33, for the
// one dependant: 6 436.66, up to 6 437; 8 010 - 6 437 = 1 573, down to 1 572, thirds of 524.
// Maintenance takes the second third and, the only claim, the first: 1 048; 6 962 paid out,
// in February again.
TEST_F(SrazkyPresMesiceTest, TheChildTheMaintenanceIsForIsNoDependantOfTheProtectedAmount)
{
    QString nezabavitelna;
    ASSERT_NO_FATAL_FAILURE(vlozitSrazku(QStringLiteral("5001"), [&](QWidget* stranka) {
        vybrat(stranka, CBoKSrazkaWiz::kIdDruh, QStringLiteral("Běžné výživné"));
        psat(stranka, CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("3000"));
        psat(stranka, 4163, QStringLiteral("1.12.2009")); // "Datum pořadí:"
        psat(stranka, CUiKSrazkaSrPpg::kIdPocetVyzivovanych, QStringLiteral("2"));
        auto* dite = qobject_cast<QCheckBox*>(GetDlgItem(stranka, CUiKSrazkaSrPpg::kIdVyzivovana1));
        ASSERT_NE(dite, nullptr);
        QTest::mouseClick(dite, Qt::LeftButton, {}, QPoint(5, dite->height() / 2));
        EXPECT_TRUE(dite->isChecked());
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(stranka, 4226));
        nezabavitelna = pole ? QString(pole->text()).remove(u' ').remove(QChar(0xA0)) : QString();
    }));
    EXPECT_TRUE(nezabavitelna.startsWith(QStringLiteral("6437"))) << nezabavitelna.toStdString();
    // February keeps the dependants the order was typed with.
    ASSERT_NO_FATAL_FAILURE(dvaMesice(5001, 1048, 6962));
}

// On a salary of 25 200, January paid out; in February a holiday of Monday 1 to Wednesday 3
// February: the January average 25 200 over 160 h worked = 157.50 an hour, 24 h x 157.50 =
// 3 780, the salary for the 136 h worked 25 200 x 136 / 160 = 21 420, gross 25 200. Social
// 6.5 % = 1 638; health 13.5 % = 3 402, the employee's third 1 134; the advance 25 200 x 1.34 =
// 33 768, up to 33 800, 15 % = 5 070 - 2 070 = 3 000. Net 25 200 - 1 638 - 1 134 - 3 000 =
// 19 428, the holiday pay in it. An order typed then: 19 428 - 5 150 = 14 278, of which the
// 6 554 above the limit 7 724 is taken whole with the third of 7 722, 2 574: 9 128 seized,
// 10 300 paid out. (Without the holiday pay: 15 648 - 5 150 = 10 498, 2 574 + 2 774 = 5 348.)
class SrazkyVDovoleneTest : public SrazkyPresMesiceTest
{
protected:
    SrazkyVDovoleneTest() { m_mzda = QStringLiteral("25200"); }
};

TEST_F(SrazkyVDovoleneTest, AnEnforcementBegunInAHolidayMonthSeizesTheNetWithTheHolidayPay)
{
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("1.2.2010"), QStringLiteral("3.2.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(vyplata(), 19428);
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QStringLiteral("20000"),
                                          QStringLiteral("50000"), QStringLiteral("1.12.2009")));
    const CBoSrazkaS* exekuce = srazka(5001);
    ASSERT_NE(exekuce, nullptr);
    EXPECT_EQ(exekuce->hodnota, 9128);
    EXPECT_EQ(vyplata(), 10300);
}

// Two ordinary orders typed against their order of delivery, the later one (typed 15.1.10,
// 5 000) first, the earlier one (1.12.2009, 60) second, each with the employee's two dependants.
// Protected: 5 149.33 and a quarter of it, 1 287.33, for each of the two: 7 723.99, up to
// 7 724; 8 010 - 7 724 = 286, down to 285 divisible by three, the first third 95. The earlier
// order takes its whole 60 first, the later one the 35 left of the third; paid out
// 8 010 - 95 = 7 915.
TEST_F(SrazkyPresMesiceTest, TheEarlierDeliveredOrderTakesTheThirdFirstWhateverOrderTyped)
{
    const auto exekuce = [&](const QString& celkem, const QString& datum) {
        vlozitSrazku(QStringLiteral("5001"), [&](QWidget* stranka) {
            vybrat(stranka, CBoKSrazkaWiz::kIdDruh, QStringLiteral("Srážka ostatní"));
            vybrat(stranka, CBoKSrazkaWiz::kIdTrida, QStringLiteral("Srážet zákonnou výši"));
            psat(stranka, CUiKSrazkaSrPpg::kIdCelkem, celkem);
            psat(stranka, 4163, datum); // "Datum pořadí:"
            psat(stranka, CUiKSrazkaSrPpg::kIdPocetVyzivovanych, QStringLiteral("2"));
        });
    };
    ASSERT_NO_FATAL_FAILURE(exekuce(QStringLiteral("5000"), QStringLiteral("15.1.10")));
    ASSERT_NO_FATAL_FAILURE(exekuce(QStringLiteral("60"), QStringLiteral("1.12.2009")));
    const CBoSrazkaS* pozdejsi = srazka(5001, 1);
    const CBoSrazkaS* drivejsi = srazka(5001, 2);
    ASSERT_NE(pozdejsi, nullptr);
    ASSERT_NE(drivejsi, nullptr);
    // The year typed in two digits is this century's.
    EXPECT_EQ(pozdejsi->pocdal, 20100115);
    EXPECT_EQ(drivejsi->hodnota, 60);
    EXPECT_EQ(pozdejsi->hodnota, 35);
    EXPECT_EQ(vyplata(), 7915);
    // February: the earlier order is paid off, the later one takes the whole third.
    ASSERT_NO_FATAL_FAILURE(uzavrit());
    ASSERT_EQ(srazka(5001, 2), nullptr);
    const CBoSrazkaS* unor = srazka(5001, 1);
    ASSERT_NE(unor, nullptr);
    EXPECT_EQ(unor->hodnota, 95);
    EXPECT_EQ(unor->pocjed, 5000 - 35);
    EXPECT_EQ(vyplata(), 7915);
}

// On a salary of 30 000: social 6.5 % = 1 950; health 13.5 % = 4 050, the employee's third
// 1 350; the advance 30 000 x 1.34 = 40 200, 15 % = 6 030 - 2 070 = 3 960. Net 30 000 - 1 950 -
// 1 350 - 3 960 = 22 740.
class SrazkyNadHraniciTest : public SrazkyPresMesiceTest
{
protected:
    SrazkyNadHraniciTest() { m_mzda = QStringLiteral("30000"); }
};

// Current maintenance of 2 000 for his child, the first of three dependants (the child, his
// wife and another child); an ordinary order taken at the statutory amount, 50 000 in all,
// ordered earlier. Counted dependants two: protected 5 149.33 + 2 x 1 287.33 = 7 723.99, up to
// 7 724; 22 740 - 7 724 = 15 016, of which 7 292 lies above the limit 7 724 and is taken
// whole; the thirds of 7 722 are 2 574. Maintenance takes its 2 000 from the second third;
// the ordinary order the first third and the whole part above the limit, 2 574 + 7 292 =
// 9 866. Paid out 22 740 - 2 000 - 9 866 = 10 874.
TEST_F(SrazkyNadHraniciTest, WhatLiesAboveTheLimitGoesToTheOrdinaryOrderBesideTheMaintenance)
{
    ASSERT_EQ(vyplata(), 22740);
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QString(),
                                          QStringLiteral("50000"), QStringLiteral("1.12.2009"),
                                          QStringLiteral("Srážet zákonnou výši")));
    ASSERT_NO_FATAL_FAILURE(vlozitVyzivne(QStringLiteral("2000"), QStringLiteral("1.1.2010"),
                                          QStringLiteral("3"), true));
    EXPECT_EQ(srazeno(5001, 2), 2000);
    EXPECT_EQ(srazeno(5001, 1), 9866);
    EXPECT_EQ(vyplata(), 10874);
}

// A priority claim of at most 5 000 a month, 20 000 in all, ordered on 1.1.2010, beside an
// ordinary order taken at the statutory amount, 50 000 in all, ordered earlier, on 1.12.2009;
// no dependants. Protected 5 150; 22 740 - 5 150 = 17 590, of which 9 866 lies above the limit
// 7 724; the thirds of 7 722 are 2 574. The priority claim takes its 5 000 from the second
// third and the part above the limit (2 574 + 2 426); the ordinary order, the earlier one, the
// first third and the 9 866 - 2 426 = 7 440 left above the limit: 10 014. Paid out 22 740 -
// 5 000 - 10 014 = 7 726, the protected 5 150, the last third 2 574 and the 2 of the division.
TEST_F(SrazkyNadHraniciTest, APriorityClaimTakesTheSecondThirdAndTheLimitsPartBeforeTheOthers)
{
    ASSERT_EQ(vyplata(), 22740);
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka přednostní"),
                                          QStringLiteral("5000"), QStringLiteral("20000"),
                                          QStringLiteral("1.1.2010")));
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QString(),
                                          QStringLiteral("50000"), QStringLiteral("1.12.2009"),
                                          QStringLiteral("Srážet zákonnou výši")));
    // The sheet of the second order shows the month's figures: the assessed net, the
    // protected amount, the seizable part, the third and the part above the limit.
    QStringList udaje;
    ASSERT_NO_FATAL_FAILURE(
        vlozit(ukazat(CUiSeznamyView::kSrazky), QStringLiteral("5001"), [&](QWidget* w) {
            auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
            if (!arch)
                return false;
            for (int id : {4235, 4226, 4169, 4167, 4168}) {
                auto* pole =
                    qobject_cast<QLineEdit*>(GetDlgItem(arch->GetTabs()->currentWidget(), id));
                udaje << (pole ? QString(pole->text()).remove(u' ').remove(QChar(0xA0))
                               : QString());
            }
            m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdCancel));
            return true;
        }));
    EXPECT_EQ(udaje,
              (QStringList{QStringLiteral("22740"), QStringLiteral("5150"), QStringLiteral("17590"),
                           QStringLiteral("2574"), QStringLiteral("9866")}));
    EXPECT_EQ(srazeno(5001, 1), 5000);
    EXPECT_EQ(srazeno(5001, 2), 10014);
    EXPECT_EQ(vyplata(), 7726);
}

// 2010 closed month by month, the orders typed in January 2011. The net of 2011: social and
// health as in 2010, 1 950 and 1 350; the advance 6 030 less the basic relief of 2011, 1 970,
// 4 060; 30 000 - 1 950 - 1 350 - 4 060 = 22 640. Current maintenance of 2 000 for a child
// of an earlier marriage, ordered on 1.1.2011, typed with two dependants (his wife and their
// child), beside an ordinary order taken at the statutory amount, 50 000 in all, ordered on
// 1.12.2010. The subsistence minimum 3 126 and the housing costs of 2011, 4 597: 7 723, two
// thirds 5 148.67 and a quarter of them 1 287.17 for each dependant, 7 723.00; 22 640 - 7 723 =
// 14 917, of which 14 917 - 7 723 = 7 194 lies above the limit; the thirds of 7 722 are 2 574.
// Maintenance takes its 2 000 from the second third; the ordinary order the first third and
// the part above the limit, 2 574 + 7 194 = 9 768; paid out 22 640 - 11 768 = 10 872.
TEST_F(SrazkyNadHraniciTest, MaintenanceAndAnOrderUnderTheFiguresOfTheNextYear)
{
    for (int mesic = 1; mesic <= 12; ++mesic)
        ASSERT_NO_FATAL_FAILURE(uzavrit()) << mesic;
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));
    ASSERT_EQ(vyplata(), 22640);
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QString(),
                                          QStringLiteral("50000"), QStringLiteral("1.12.2010"),
                                          QStringLiteral("Srážet zákonnou výši")));
    ASSERT_NO_FATAL_FAILURE(vlozitVyzivne(QStringLiteral("2000"), QStringLiteral("1.1.2011"),
                                          QStringLiteral("2"), false));
    EXPECT_EQ(srazeno(5001, 2), 2000);
    EXPECT_EQ(srazeno(5001, 1), 9768);
    EXPECT_EQ(vyplata(), 10872);
}

// A deduction agreement of at most 500 a month, 5 000 in all, concluded on 1.11.2009 and typed
// under the other code of court-ordered deductions, 5000, beside an enforcement order of
// 5 000 at the statutory amount under 5001, delivered on 1.12.2009: both share the one first
// third of 953 by their dates, the agreement its 500 of the month, the order the 453 left;
// paid out 8 010 - 953 = 7 057. February starts with 4 500 and 4 547 left and divides alike.
TEST_F(SrazkyPresMesiceTest, AnAgreementUnderTheOtherCodeSharesTheThirdWithTheOrder)
{
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QString(),
                                          QStringLiteral("5000"), QStringLiteral("1.12.2009"),
                                          QStringLiteral("Srážet zákonnou výši")));
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Srážka ostatní"), QStringLiteral("500"),
                                          QStringLiteral("5000"), QStringLiteral("1.11.2009"),
                                          QStringLiteral("Výše maximální částky"),
                                          QStringLiteral("5000")));
    for (const auto& [dohodaZbyva, exekuceZbyva] : {std::pair{5000, 5000}, std::pair{4500, 4547}}) {
        const CBoSrazkaS* dohoda = srazka(5000);
        const CBoSrazkaS* exekuce = srazka(5001);
        ASSERT_NE(dohoda, nullptr);
        ASSERT_NE(exekuce, nullptr);
        EXPECT_EQ(dohoda->pocjed, dohodaZbyva);
        EXPECT_EQ(exekuce->pocjed, exekuceZbyva);
        EXPECT_EQ(dohoda->hodnota, 500);
        EXPECT_EQ(exekuce->hodnota, 453);
        EXPECT_EQ(vyplata(), 7057);
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
}

// Current maintenance of 500 a month and maintenance arrears of 6 000 in all, repaid by 1 000
// a month, both ordered on 1.1.2010. The second third, 953, goes first to the current 500,
// then the 453 left to the arrears (its weight 1 000 of the arrears' 1 000); the first third,
// 953, to the claims by date, both of one day: the arrears take it for the 5 547 they still
// owe. Arrears 453 + 953 = 1 406, paid out 8 010 - 500 - 1 406 = 6 104.
TEST_F(SrazkyPresMesiceTest, ArrearsOfMaintenanceTakeWhatTheCurrentLeavesOfBothThirds)
{
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Běžné výživné"), QStringLiteral("500"),
                                          QString(), QStringLiteral("1.1.2010")));
    ASSERT_NO_FATAL_FAILURE(vlozitExekuci(QStringLiteral("Dlužné výživné"), QStringLiteral("1000"),
                                          QStringLiteral("6000"), QStringLiteral("1.1.2010"),
                                          QStringLiteral("Měsíční výše pravidelné splátky")));
    EXPECT_EQ(srazeno(5001, 1), 500);
    EXPECT_EQ(srazeno(5001, 2), 1406);
    EXPECT_EQ(vyplata(), 6104);
}

// Absolon on 20 000 Kč a month, with the employer's contributions to his pension insurance
// (4021, 2 000) and to his life insurance (4026, 500) typed on his deduction sheets in January.
// Together 2 500 a month are free of tax up to 24 000 a year; life insurance is weighed first,
// then the pension contribution with it. September ends at 22 500; October's life insurance
// reaches 23 000 and its pension contribution 25 000: 1 000 taxable. November and December: all
// 2 500 taxable (500 life, 2 000 pension); the year 1 000 + 2 x 2 500 = 6 000 = 30 000 - 24 000.
// The taxable part is income that the tax does not exempt, so it enters the social and the
// health base; the contributions go to the funds, not to the employee's pay.
//   Jan-Sep: base 20 000, social 6.5 % 1 300, health 13.5 % 2 700 of which a third 900; tax
//     base 20 000 + 25 % 5 000 + 9 % 1 800 = 26 800, 15 % 4 020 - 2 070 = 1 950; paid out
//     20 000 - 1 300 - 900 - 1 950 = 15 850.
//   Oct: base 21 000, social 1 365, health 2 835, a third 945, the employer's 1 890; tax base
//     21 000 + 5 250 + 1 890 = 28 140, up to 28 200, 4 230 - 2 070 = 2 160; paid out
//     20 000 - 1 365 - 945 - 2 160 = 15 530.
//   Nov, Dec: base 22 500, social 1 462.50 up to 1 463, health 3 037.50 up to 3 038, a third
//     1 012.67 up to 1 013, the employer's 2 025; tax base 22 500 + 5 625 + 2 025 = 30 150, up
//     to 30 200, 4 530 - 2 070 = 2 460; paid out 20 000 - 1 463 - 1 013 - 2 460 = 15 064.
class PrispevkyZamestnavateleTest : public SrazkyPresMesiceTest
{
protected:
    PrispevkyZamestnavateleTest() { m_mzda = QStringLiteral("20000"); }
};

TEST_F(PrispevkyZamestnavateleTest, ContributionsAboveTheYearlyLimitAreTaxedAndInsured)
{
    for (const auto& [kod, castka] : {std::pair{QStringLiteral("4021"), QStringLiteral("2000")},
                                      std::pair{QStringLiteral("4026"), QStringLiteral("500")}}) {
        ASSERT_NO_FATAL_FAILURE(vlozitSrazku(kod, [&](QWidget* stranka) {
            psat(stranka, CUiKSrazkaSrPpg::kIdSrazka, castka);
            psat(stranka, CUiKSrazkaSrPpg::kIdIdentifikace, QStringLiteral("7001234567"));
        }));
    }
    struct Mesic
    {
        qint64 penzijni, zivotni, vyplaceno;
    };
    for (int mesic = 1; mesic <= 12; ++mesic) {
        const Mesic m = mesic <= 9    ? Mesic{0, 0, 15850}
                        : mesic == 10 ? Mesic{1000, 0, 15530}
                                      : Mesic{2000, 500, 15064};
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(mesic, 2010));
        const CBoPracMes* pracMes = stroj().GetPracMes();
        EXPECT_EQ(pracMes->SumaPolozky3000(true), m.penzijni) << mesic;
        EXPECT_EQ(pracMes->SumaPolozky3001(true), m.zivotni) << mesic;
        EXPECT_EQ(vyplata(), m.vyplaceno) << mesic;
        ASSERT_NO_FATAL_FAILURE(uzavrit());
    }
    CAoDanRok rok;
    ASSERT_TRUE(stroj().GetDanRokVlastni(2010, rok));
    // The year's income taxed by advances: 12 x 20 000 + 6 000 taxable = 246 000. The
    // employer's premiums added to the tax base (kept in hundredths): 9 x (5 000 + 1 800) +
    // (5 250 + 1 890) + 2 x (5 625 + 2 025) = 61 200 + 7 140 + 15 300 = 83 640. The advances
    // before the relief 9 x 4 020 + 4 230 + 2 x 4 530 = 49 470, the relief 12 x 2 070 = 24 840
    // (24 630 withheld). The contributions of the year: 12 x 2 000 and 12 x 500.
    EXPECT_EQ(rok.zal_prijem, 246000);
    EXPECT_EQ(rok.zal_pojistne, 8364000);
    EXPECT_EQ(rok.zaloha, 49470);
    EXPECT_EQ(rok.popl_sleva, 24840);
    EXPECT_EQ(rok.penzppr, 24000);
    EXPECT_EQ(rok.kzivppr, 6000);
}

// His own contribution to his pension insurance (4020, 500 a month) typed on his deduction
// sheet: it lowers neither the bases nor the advance (relieved only in the year's settlement),
// so it comes off the 8 010 paid out, 7 510, and the closed months sum it for the settlement:
// 2 x 500 = 1 000 after February.
TEST_F(SrazkyPresMesiceTest, TheEmployeesOwnPensionContributionComesOffThePay)
{
    ASSERT_NO_FATAL_FAILURE(vlozitSrazku(QStringLiteral("4020"), [](QWidget* stranka) {
        psat(stranka, CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("500"));
        psat(stranka, CUiKSrazkaSrPpg::kIdIdentifikace, QStringLiteral("7001234567"));
    }));
    ASSERT_NO_FATAL_FAILURE(dvaMesice(4020, 500, 7510));
    CAoDanRok rok;
    ASSERT_TRUE(stroj().GetDanRokVlastni(2010, rok));
    EXPECT_EQ(rok.penzpoj, 1000);
}

} // namespace srazky_pres_mesice
