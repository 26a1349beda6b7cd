// Absences the clerk types first into "Nepřítomnosti pracovníka" (Měsíc → Nepřítomnosti
// pracovníka) and then meets in the month's "Náhrady a dávky": the firm "Pila" of three
// employees, each on a monthly salary of 21 000 from 1 January 2010 with a forty-hour week,
// its first months closed. The interval's dialog says what the month's pay does with it, and
// the month's new item of the same kind opens with the interval's days that no item of the
// month pays yet, across the month's end too, "Navazuje na předcházející nepřítomnost" ticked
// only where an earlier absence ends the day before.

#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracNepritS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiKNeprMAT09Dlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKNeprOCR09Dlg.h"
#include "forms/CUiKPracNepritDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/CUiVyberELDP09.h"
#include "ui/DlgItem.h"
#include "views/CUiPracNepView.h"
#include "views/CUiSeznamyView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

class NepritomnostZeSeznamuTest : public UzavreneMesiceFixture
{
protected:
    explicit NepritomnostZeSeznamuTest(int mesicu) : UzavreneMesiceFixture(2010, mesicu) {}

    qint32 mesicniPlat() const override { return 2100000; } // 21 000.00

    // Absolon's interval of the component named `nazev` typed with "Vložení" into
    // "Nepřítomnosti pracovníka", his relation 1 chosen; the text the dialog says about the
    // month's pay; the excluded-period choice the dialog shows into `vyloucena`.
    QString zadatInterval(const QString& nazev, const QString& od, const QString& doDne,
                          QString* vyloucena = nullptr)
    {
        QString poznamka;
        otevritPracovnika(QStringLiteral("Absolon"));
        urednik::zobrazit(okno(), CUiPracNepView::kView);
        auto* seznam = dynamic_cast<CUiPracNepView*>(okno()->GetViewWidget());
        EXPECT_NE(seznam, nullptr);
        if (!seznam)
            return poznamka;
        urednik::otevritKlavesou<CUiKPracNepritDlg>(
            *m_ruce, okno(), seznam,
            [&](CUiKPracNepritDlg* dlg) {
                urednik::vybrat(dlg, CUiKPracNepritDlg::kIdTyp, nazev);
                urednik::psat(dlg, CUiKPracNepritDlg::kIdZacatek, od);
                urednik::psat(dlg, CUiKPracNepritDlg::kIdKonec, doDne);
                urednik::vybrat(dlg, CUiKPracNepritDlg::kIdPomer, QStringLiteral("1 - 1"));
                if (!m_porod.isEmpty())
                    urednik::psat(dlg, CUiKPracNepritDlg::kIdPorod, m_porod);
                auto* popis =
                    qobject_cast<QLabel*>(GetDlgItem(dlg, CUiKPracNepritDlg::kIdMesicPlati));
                if (popis && popis->isVisible())
                    poznamka = popis->text();
                auto* volba =
                    qobject_cast<QComboBox*>(GetDlgItem(dlg, CUiKPracNepritDlg::kIdVyloucena));
                if (vyloucena && volba)
                    *vyloucena = volba->currentText();
                m_ruce->stisknout(urednik::tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
            },
            Qt::Key_Insert);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        return poznamka;
    }

    // The month's value of Absolon's wage item `kod` of relation 1 (0 without one).
    qint32 mzda(quint16 kod)
    {
        const CBoPomerMes* pomer = stroj().GetPracMes()->FindPomer(1);
        qint32 castka = 0;
        for (const CBoMzdaS& m : pomer ? pomer->m_mzdy : std::list<CBoMzdaS>{})
            if (m.kod == kod)
                castka += m.hodnota;
        return castka;
    }

    // The month's own compensation (2030) of Absolon's relation 1, its paid parts summed.
    qint32 nahrada()
    {
        qint32 n = 0;
        const CBoPomerMes* pomer = stroj().GetPracMes()->FindPomer(1);
        for (const CBoNeprS& x : pomer ? pomer->m_neprit : std::list<CBoNeprS>{}) {
            if (x.kod != 2030 || x.sazba == 0 ||
                !IsDatumInObdobi(x.zacatek, CBoCasovyStav::ProgramovyStav()->GetObdobi()))
                continue;
            n += x.hodnota;
        }
        return n;
    }

    // Absolon's absence records: code, relation, month key, first and last day.
    QStringList zaznamy()
    {
        QStringList radky;
        for (const CAoPracNepritS& z : stroj().m_pracNeprit)
            radky << QStringLiteral("%1 %2 %3 %4-%5")
                         .arg(z.kod)
                         .arg(z.cislo_pp)
                         .arg(z.mesic)
                         .arg(z.zacat.Format(QStringLiteral("%d.%m.%Y")))
                         .arg(z.konec.Format(QStringLiteral("%d.%m.%Y")));
        return radky;
    }

    // The child's birth date typed into the interval's dialog, none when empty.
    QString m_porod;

    static QString text(QWidget* dlg, int id)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        return pole ? pole->text().trimmed() : QStringLiteral("(chybí)");
    }
};

class NemocZeSeznamuPresMesicTest : public NepritomnostZeSeznamuTest
{
protected:
    NemocZeSeznamuPresMesicTest() : NepritomnostZeSeznamuTest(2) {}
};

// A sickness of Friday 12 March to Friday 9 April 2010 typed into the absence list in March
// (January and February closed), then item 2300 in "Náhrady a dávky": the item's form opens
// with 12. 3.2010 to 9. 4.2010, "Navazuje" not ticked (no absence ends on 11 March); the clerk
// types the certificate's number only. March then pays by hand (Labour Code 262/2006 in its
// 2010 wording, section 192):
// - March 2010 has 23 working days (no public holiday), 184 hours; he worked 1 to 11 March,
//   9 shifts, 72 hours: the salary 21 000 x 72 / 184 = 8 217.39, 8 217.
// - 12 March (a Friday) is day 1 of the incapacity, 25 March day 14. The first three working
//   days, 12, 15 and 16 March, wait unpaid (section 192 (1)); 17 to 19 and 22 to 25 March,
//   7 shifts, 56 hours, are paid at 60 % of the reduced average.
// - His decisive period, the last quarter of 2009, holds no work of his, so the average is the
//   probable one (section 355 (3)), from what he earned since: 21 000 in each of January
//   (20 shifts, 1 January a public holiday) and February (20 shifts), 42 000 over their
//   320 hours worked = 131.25 an hour; below the first reduction limit of 2010
//   (791 x 0.175 = 138.43), so 90 % of it, 118.125; 56 x 0.60 x 118.125 = 3 969.
// Before, the form opened empty with "Navazuje" ticked and March paid the whole 21 000.
TEST_F(NemocZeSeznamuPresMesicTest, TheSicknessItemOpensWithTheIntervalTypedAcrossTheMonthsEnd)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(3, 2010));
    const QString poznamka = zadatInterval(QStringLiteral("Nemoc - 187/2006"),
                                           QStringLiteral("12.3.2010"), QStringLiteral("9.4.2010"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(poznamka.contains(QStringLiteral("Měsíc → Náhrady a dávky")))
        << poznamka.toStdString();
    EXPECT_TRUE(poznamka.contains(QStringLiteral("2300"))) << poznamka.toStdString();
    EXPECT_TRUE(poznamka.contains(QStringLiteral("Náhradu mzdy"))) << poznamka.toStdString();
    EXPECT_EQ(zaznamy(), (QStringList{QStringLiteral("2300 1 0 12.03.2010-31.03.2010"),
                                      QStringLiteral("2300 1 0 01.04.2010-09.04.2010")}));

    CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
    ASSERT_NE(nahrady, nullptr);
    QStringList videno;
    bool navazuje = true;
    ASSERT_TRUE(vlozitKodem(nahrady, QStringLiteral("2300"), [&](QWidget* w) {
        auto* nemoc = dynamic_cast<CUiKNeprNemoc09Dlg*>(w);
        if (!nemoc)
            return false;
        videno << text(nemoc, CUiKNeprNemoc09Dlg::kIdOd) << text(nemoc, CUiKNeprNemoc09Dlg::kIdDo);
        auto* box = qobject_cast<QCheckBox*>(GetDlgItem(nemoc, CUiKNeprNemoc09Dlg::kIdNavazuje));
        navazuje = !box || box->isChecked();
        urednik::psat(nemoc, CUiKNeprNemoc09Dlg::kIdDoklad, QStringLiteral("1234567"));
        m_ruce->stisknout(urednik::tlacitko(nemoc, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(videno, (QStringList{QStringLiteral("12. 3.2010"), QStringLiteral("9. 4.2010")}));
    EXPECT_FALSE(navazuje);

    EXPECT_EQ(mzda(1000), 8217);
    EXPECT_EQ(nahrada(), 3969);
    // 12 to 31 March, 20 calendar days, are the month's excluded period, as they are when the
    // item is entered without the list (before, the list's "<nezadáno>" left March none).
    EXPECT_EQ(stroj().GetVyloucDny(1, CAoObdobi(3, 2010)), 20);

    // March closed, April carries the incapacity on from 1 April: its days 21 to 29 are the
    // benefit's, no compensation; the April piece typed into the list is the month's record
    // of those days, not a second one beside it.
    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(4, 2010));
    otevritPracovnika(QStringLiteral("Absolon"));
    EXPECT_EQ(nahrada(), 0);
    QStringList duben;
    for (const QString& z : zaznamy())
        if (z.contains(QStringLiteral(".04.2010")))
            duben << z;
    // April 2010: period code 4 + 100 x 10.
    EXPECT_EQ(duben, QStringList{QStringLiteral("2300 1 1004 01.04.2010-09.04.2010")});
}

class RodicovskaZeSeznamuTest : public NepritomnostZeSeznamuTest
{
protected:
    RodicovskaZeSeznamuTest() : NepritomnostZeSeznamuTest(1) {}
};

// A parental leave from Monday 22 February 2010 to 31 December 2012 typed into the absence
// list in February (January closed); its dialog says the month pays its days as worked until
// the item is entered. Item 2500 in "Náhrady a dávky" then opens with its days from 22.2.2010:
// confirmed as it opens, February pays by hand the 15 of its 20 working days before the
// leave, 21 000 x 15 / 20 = 15 750; March, the month closed, carries the leave on and pays
// no salary at all, and its record of the leave is the month's one, not a second.
// Before, the dialog said nothing for the parental leave, the item opened empty and both
// months paid the whole 21 000.
TEST_F(RodicovskaZeSeznamuTest, TheParentalLeaveItemOpensWithTheIntervalAndStopsThePay)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    const QString poznamka =
        zadatInterval(QStringLiteral("Rodičovská dovolená - rodičovský příspěvek"),
                      QStringLiteral("22.2.2010"), QStringLiteral("31.12.2012"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(poznamka.contains(QStringLiteral("jako odpracované"))) << poznamka.toStdString();
    EXPECT_TRUE(poznamka.contains(QStringLiteral("2500"))) << poznamka.toStdString();
    EXPECT_FALSE(poznamka.contains(QStringLiteral("Náhradu mzdy"))) << poznamka.toStdString();
    // 22 February 2010 to December 2012: 35 months' pieces.
    EXPECT_EQ(stroj().m_pracNeprit.size(), 35u);

    CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
    ASSERT_NE(nahrady, nullptr);
    QStringList videno;
    ASSERT_TRUE(vlozitKodem(nahrady, QStringLiteral("2500"), [&](QWidget* w) {
        auto* dlg = dynamic_cast<CUiKNeprDlg*>(w);
        if (!dlg)
            return false;
        videno << text(dlg, 4048) << text(dlg, 4047);
        m_ruce->stisknout(urednik::tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(videno.size(), 2);
    EXPECT_EQ(videno.front(), QStringLiteral("22. 2.2010"));
    EXPECT_EQ(mzda(1000), 15750);

    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(3, 2010));
    otevritPracovnika(QStringLiteral("Absolon"));
    EXPECT_EQ(mzda(1000), 0);
    int brezen = 0;
    for (const CAoPracNepritS& z : stroj().m_pracNeprit)
        if (z.kod == 2500 && IsDatumInObdobi(z.zacat, CAoObdobi(3, 2010)))
            ++brezen;
    EXPECT_EQ(brezen, 1) << zaznamy().join(u'\n').toStdString();
}

class NeplaceneZeSeznamuTest : public NepritomnostZeSeznamuTest
{
protected:
    NeplaceneZeSeznamuTest() : NepritomnostZeSeznamuTest(2) {}

    // Item `kod` inserted in "Náhrady a dávky", its form of the kind `Dlg` given the
    // certificate's number `doklad` (none when empty) and confirmed; the texts of its fields
    // `pole` as it opened.
    template <class Dlg>
    QStringList vlozitPolozku(const QString& kod, std::initializer_list<int> pole,
                              const QString& doklad = {})
    {
        CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
        EXPECT_NE(nahrady, nullptr);
        QStringList videno;
        if (!nahrady)
            return videno;
        EXPECT_TRUE(vlozitKodem(nahrady, kod, [&](QWidget* w) {
            auto* dlg = dynamic_cast<Dlg*>(w);
            if (!dlg)
                return false;
            for (const int id : pole)
                videno << text(dlg, id);
            if (!doklad.isEmpty())
                urednik::psat(dlg, Dlg::kIdDoklad, doklad);
            m_ruce->stisknout(urednik::tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        return videno;
    }
};

// Unpaid leave from Monday 22 March to Friday 2 April 2010 typed into the absence list in
// March (January and February closed), then item 2010 in each month's "Náhrady a dávky":
// - March 2010: 23 working days, 184 hours; the leave takes 22 to 26 and 29 to 31 March,
//   8 shifts, so the salary pays 15 of 23: 21 000 x 15 / 23 = 13 695.65, 13 696.
// - The item opens with the whole interval, and closing March carries its April days on, so
//   April needs no item of its own: its 22 weekdays hold Easter Monday 5 April, a public
//   holiday that does not reduce a monthly salary and so counts among the month's shifts (Good
//   Friday no holiday before 2016); the leave takes 1 and 2 April: 21 000 x 20 / 22
//   = 19 090.91, 19 091. The pieces typed into the list become the months' records.
TEST_F(NeplaceneZeSeznamuTest, TheUnpaidLeaveTypedAcrossTheMonthsEndReducesEachMonth)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(3, 2010));
    zadatInterval(QStringLiteral("Omluvené pracovní volno bez náhrady"),
                  QStringLiteral("22.3.2010"), QStringLiteral("2.4.2010"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(zaznamy(), (QStringList{QStringLiteral("2010 1 0 22.03.2010-31.03.2010"),
                                      QStringLiteral("2010 1 0 01.04.2010-02.04.2010")}));

    EXPECT_EQ(vlozitPolozku<CUiKNeprDlg>(QStringLiteral("2010"),
                                         {CUiKNeprDlg::kIdOd, CUiKNeprDlg::kIdDo}),
              (QStringList{QStringLiteral("22. 3.2010"), QStringLiteral("2. 4.2010")}));
    EXPECT_EQ(mzda(1000), 13696);

    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(4, 2010));
    otevritPracovnika(QStringLiteral("Absolon"));
    EXPECT_EQ(mzda(1000), 19091);
    EXPECT_EQ(zaznamy(), (QStringList{QStringLiteral("2010 1 1003 22.03.2010-31.03.2010"),
                                      QStringLiteral("2010 1 1004 01.04.2010-02.04.2010")}));
}

// The care of a sick child from Monday 15 to Friday 19 March 2010 typed into the absence list
// in March, then item 2306 in "Náhrady a dávky" with the certificate's number: the care
// benefit is the sickness insurance's from its first day, so the employer pays no compensation;
// the salary pays 18 of March's 23 shifts, 21 000 x 18 / 23 = 16 434.78, 16 435. The five
// calendar days are the month's excluded period, which a later benefit's decisive period
// leaves out, as when the item is entered without the list; before, the interval typed with
// "Vyloučená doba: <nezadáno>" kept that choice and March counted none.
TEST_F(NeplaceneZeSeznamuTest, TheCareTypedInTheListPaysNoCompensationAndIsExcluded)
{
    zadatInterval(QStringLiteral("Ošetřovné - 187/2006 Sb."), QStringLiteral("15.3.2010"),
                  QStringLiteral("19.3.2010"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList videno = vlozitPolozku<CUiKNeprOCR09Dlg>(
        QStringLiteral("2306"), {CUiKNeprOCR09Dlg::kIdOd, CUiKNeprOCR09Dlg::kIdDo},
        QStringLiteral("7654321"));
    EXPECT_EQ(videno, (QStringList{QStringLiteral("15. 3.2010"), QStringLiteral("19. 3.2010")}));
    EXPECT_EQ(mzda(1000), 16435);
    EXPECT_EQ(nahrada(), 0);
    EXPECT_EQ(stroj().GetVyloucDny(1, CAoObdobi(3, 2010)), 5);
    EXPECT_EQ(zaznamy(), QStringList{QStringLiteral("2306 1 1003 15.03.2010-19.03.2010")});
}

// The care of a family member from Monday 8 to Friday 12 February 2010 typed into the absence
// list in March, February closed, as a clerk records a past absence for a later benefit: the
// list takes it without a message (its check is the dates' only) and February's pay stays
// closed; the dialog shows the care's own "ANO, posuzovat jako VYLOUČENOU DOBU", which it
// leaves to the clerk only for the unpaid and parental leaves, and February counts the five
// calendar days as its excluded period. Before, the kind chosen in the dialog kept
// "<nezadáno>" and February counted none.
TEST_F(NeplaceneZeSeznamuTest, TheCareTypedIntoAClosedMonthIsItsExcludedPeriod)
{
    QString vyloucena;
    zadatInterval(QStringLiteral("Ošetřovné - 187/2006 Sb."), QStringLiteral("8.2.2010"),
                  QStringLiteral("12.2.2010"), &vyloucena);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(vyloucena, QStringLiteral("ANO, posuzovat jako VYLOUČENOU DOBU"));
    EXPECT_EQ(zaznamy(), QStringList{QStringLiteral("2306 1 0 08.02.2010-12.02.2010")});
    EXPECT_EQ(stroj().GetVyloucDny(1, CAoObdobi(2, 2010)), 5);
    // March, which the care does not touch, pays the whole salary.
    EXPECT_EQ(mzda(1000), 21000);
}

// A maternity leave from Monday 15 March 2010, the child born on 26 April 2010, typed into
// the absence list in March with its birth date, then item 2350 in "Náhrady a dávky": its form
// opens with the interval's days and the birth date. The maternity benefit is the sickness
// insurance's, so the employer pays no compensation; March pays its 10 shifts of 23 before the
// leave, 21 000 x 10 / 23 = 9 130.43, 9 130; 15 to 31 March, 17 calendar days, are the month's
// excluded period.
TEST_F(NeplaceneZeSeznamuTest, TheMaternityTypedInTheListOpensItsItemWithTheBirthDate)
{
    m_porod = QStringLiteral("26.4.2010");
    zadatInterval(QStringLiteral("Mateřská dovolená - Peněžitá pomoc v mateřství - 187/2006 Sb."),
                  QStringLiteral("15.3.2010"), QStringLiteral("26.9.2010"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList videno = vlozitPolozku<CUiKNeprMAT09Dlg>(
        QStringLiteral("2350"),
        {CUiKNeprMAT09Dlg::kIdOd, CUiKNeprMAT09Dlg::kIdDo, CUiKNeprMAT09Dlg::kIdDatumPorodu},
        QStringLiteral("1112223"));
    EXPECT_EQ(videno, (QStringList{QStringLiteral("15. 3.2010"), QStringLiteral("26. 9.2010"),
                                   QStringLiteral("26. 4.2010")}));
    EXPECT_EQ(mzda(1000), 9130);
    EXPECT_EQ(nahrada(), 0);
    EXPECT_EQ(stroj().GetVyloucDny(1, CAoObdobi(3, 2010)), 17);
}

// A sickness from Monday 8 to Friday 19 March 2010 and, inside it, unpaid leave on Monday 15
// and Tuesday 16 March, both typed into the absence list in March, then items 2300 and 2010 in
// "Náhrady a dávky"; the month's list asks whether the leave may overlap the sickness and the
// clerk confirms it. The two days are taken out of the salary once: March's 23 shifts less the
// sickness's 10 (8 to 12 and 15 to 19 March) leave 13, 21 000 x 13 / 23 = 11 869.57, 11 870.
// The compensation stays the sickness's, 7 shifts after the three waiting days (8 to 10
// March), 56 hours x 60 % x 118.125 = 3 969. Before, the leave's 16 hours were taken off the
// worked time a second time: 88 hours, 21 000 x 11 / 23 = 10 043.
TEST_F(NeplaceneZeSeznamuTest, UnpaidLeaveInsideASicknessTakesItsDaysOutOfThePayOnce)
{
    zadatInterval(QStringLiteral("Nemoc - 187/2006"), QStringLiteral("8.3.2010"),
                  QStringLiteral("19.3.2010"));
    ASSERT_FALSE(HasFatalFailure());
    zadatInterval(QStringLiteral("Omluvené pracovní volno bez náhrady"),
                  QStringLiteral("15.3.2010"), QStringLiteral("16.3.2010"));
    ASSERT_FALSE(HasFatalFailure());
    vlozitPolozku<CUiKNeprNemoc09Dlg>(QStringLiteral("2300"), {}, QStringLiteral("1234567"));
    EXPECT_EQ(mzda(1000), 11870);

    CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
    ASSERT_NE(nahrady, nullptr);
    ASSERT_TRUE(vlozitKodem(nahrady, QStringLiteral("2010"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKNeprDlg*>(w))
            return false;
        m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Zadaný interval nepřítomnosti koliduje s nepřítomností "
                                         "od  8. 3.2010 do 19. 3.2010.\nPřejete si tuto změnu "
                                         "provést?")});
    EXPECT_EQ(mzda(1000), 11870);
    EXPECT_EQ(nahrada(), 3969);
}

// An unexcused absence on Monday 8 and Tuesday 9 March 2010 (January and February closed):
// the absence list leaves it out, so the clerk types item 2011 with its dates into "Náhrady a
// dávky", and cuts the holiday for it as he chooses (Labour Code 262/2006 in its 2010 wording,
// section 223 (2)): one day for each shift, item 2603 "Krácená dovolená" of 2 days in the wage
// list. March pays 21 of its 23 shifts, 21 000 x 21 / 23 = 19 173.91, 19 174; the two shifts
// are no missed shifts of section 223 (1), whose cut of a twelfth waits for 100, and of the
// year's 20 days 18 are left.
TEST_F(NeplaceneZeSeznamuTest, AnUnexcusedAbsenceCutsTheHolidayByTheDaysTheClerkChooses)
{
    otevritPracovnika(QStringLiteral("Absolon"));
    ASSERT_TRUE(
        vlozitKodem(ukazat(CUiSeznamyView::kNahrady), QStringLiteral("2011"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKNeprDlg*>(w))
                return false;
            urednik::psat(w, CUiKNeprDlg::kIdOd, QStringLiteral("8.3.2010"));
            urednik::psat(w, CUiKNeprDlg::kIdDo, QStringLiteral("9.3.2010"));
            m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_EQ(mzda(1000), 19174);
    ASSERT_TRUE(vlozitKodem(ukazat(CUiSeznamyView::kMzdy), QStringLiteral("2603"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        urednik::psat(w, CUiKMzdaDlg::kIdDny, QStringLiteral("2"));
        m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    urednik::listekObsahuje(okno(), {QStringLiteral("Nemoc||Zbývá z nároku|18 dnů")});
}

class MaterskaPresRokTest : public NepritomnostZeSeznamuTest
{
protected:
    MaterskaPresRokTest() : NepritomnostZeSeznamuTest(6) {}
};

// A maternity leave from Thursday 15 July 2010 to Wednesday 26 January 2011 (196 days, the
// child born on 26 August 2010) typed into the absence list in July (January to June closed),
// item 2350 inserted with the certificate's number, the months to December closed; in January
// 2011 the pension record sheets of 2010 are made. By hand, by the rules of 2010:
// - July: 22 weekdays, 5 and 6 July public holidays inside the monthly salary's fund; the leave
//   takes 15, 16, 19 to 23 and 26 to 30 July, 12 shifts, so the salary pays 10 of 22:
//   21 000 x 10 / 22 = 9 545.45, 9 545. Social 6.5 % = 620.43, 621. Health 13.5 % = 1 288.58,
//   1 289, a third of it 430 the employee's; the state pays for the days of the maternity
//   benefit (Act 48/1997, section 7), so only 1 to 14 July owe the minimum base, 8 000 x
//   14 / 31 = 3 612.90, which the pay exceeds: no top-up. The tax base 9 545 + 25 % 2 387
//   (2 386.25) + 1 289 - 430 = 859: 12 791, up to 12 800, 15 % = 1 920, which the basic
//   relief of 2 070 takes away. Net 9 545 - 621 - 430 = 8 494.
// - August: no pay, no premium, the state insuring the whole month.
// - The year's holiday: January to July's 14 days worked exceed 60 and the leave counts as
//   work (Labour Code 262/2006, section 216 (2)): the 20 days whole, none taken, carried into
//   2011.
// - The record sheet of 2010 ("Výběr sestav" → "Roční", as its dialog offers it): insured from
//   Monday 4 January, the first working day, to 31 December; the maternity benefit before the
//   birth is the excluded period, 15 to 31 July and 1 to 25 August, 17 + 25 = 42 days; the
//   months wholly after the birth without a base, September to December (30 + 31 + 30 + 31 =
//   122 days), are left to the administration, so the line counts 4 January to 31 December,
//   362 days, less 122: 240; the base 6 x 21 000 + 9 545 = 135 545.
TEST_F(MaterskaPresRokTest, TheMaternityAcrossTheYearsEndIsPaidInsuredAndRecorded)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(7, 2010));
    m_porod = QStringLiteral("26.8.2010");
    zadatInterval(QStringLiteral("Mateřská dovolená - Peněžitá pomoc v mateřství - 187/2006 Sb."),
                  QStringLiteral("15.7.2010"), QStringLiteral("26.1.2011"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        vlozitKodem(ukazat(CUiSeznamyView::kNahrady), QStringLiteral("2350"), [&](QWidget* w) {
            auto* dlg = dynamic_cast<CUiKNeprMAT09Dlg*>(w);
            if (!dlg)
                return false;
            urednik::psat(dlg, CUiKNeprMAT09Dlg::kIdDoklad, QStringLiteral("1112223"));
            m_ruce->stisknout(urednik::tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    urednik::listekObsahuje(okno(), {QStringLiteral("Základní plat|21 000|80:00|9 545"),
                                     QStringLiteral("Hrubá mzda|9 545|Čistá mzda|8 494"),
                                     QStringLiteral("Sociální pojištění|9 545||621"),
                                     QStringLiteral("Zdravotní pojištění|9 545||430"),
                                     QStringLiteral("Nemoc||Zbývá z nároku|20 dnů")});

    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    otevritPracovnika(QStringLiteral("Absolon"));
    const QStringList srpen = urednik::radkyListku(okno());
    EXPECT_TRUE(srpen.filter(QStringLiteral("pojištění|")).isEmpty())
        << srpen.join(u'\n').toStdString();
    EXPECT_TRUE(srpen.contains(QStringLiteral("Nemoc||Zbývá z nároku|20 dnů")))
        << srpen.join(u'\n').toStdString();
    for (int mesic = 8; mesic <= 12; ++mesic)
        ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1) << mesic;
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2011));

    const QStringList strany = vytvoritAExportovat(
        84, {[](QWidget* w) {
            ASSERT_NE(qobject_cast<CUiVyberELDP09*>(w), nullptr);
            QTest::mouseClick(urednik::tlacitko(w, CUiVyberELDP09::kIdcOk), Qt::LeftButton);
        }},
        44147);
    const QStringList absolon = strany.filter(QStringLiteral("Absolon Adam"));
    ASSERT_EQ(absolon.size(), 1) << strany.join(u'\n').toStdString();
    EXPECT_TRUE(absolon.front().contains(QStringLiteral("4.1. - 31.12. 240 42 135 545")))
        << absolon.front().toStdString();
}

// A long absence of Monday 1 February to Friday 30 July 2010 typed into the absence list in
// February (January closed), its item inserted in "Náhrady a dávky" and the months to July
// closed; August's pay slip shows what is left of the year's 20 days (Labour Code 262/2006 in
// its 2010 wording). The absence takes February's 20 shifts, March's 23, April's 21 (Easter
// Monday 5 April a public holiday), May's 21 (1 and 8 May are Saturdays), June's 22 and
// July's 20 (5 and 6 July public holidays): 127 shifts. Section 223 (1) takes a twelfth for
// the first 100 missed shifts and one more for each further 21: 2 twelfths, 20 x 10 / 12 =
// 16.67, to the nearest half day 16.5. He worked January's 21 days and works from August, over
// the 60 days that earn the whole year's holiday (section 212 (1)). Maternity leave counts as work
// for the holiday (section 216 (2)), so it leaves the 20 days whole, as do an injury at work
// and the father's parental leave while the mother could be on maternity leave; an ordinary
// sickness and the parental leave after the maternity leave do not, and cut like the unpaid
// leave.
struct DlouhaNepritomnost
{
    const char* nazev;  // the interval's kind in the absence list
    const char* kod;    // the month's item in "Náhrady a dávky"
    const char* doklad; // the certificate's number, none when empty
    const char* porod;  // the child's birth date, none when empty
    const char* zbyva;  // what August's slip leaves of the holiday
};

class DlouhaNepritomnostTest : public NepritomnostZeSeznamuTest,
                               public ::testing::WithParamInterface<DlouhaNepritomnost>
{
protected:
    DlouhaNepritomnostTest() : NepritomnostZeSeznamuTest(1) {}
};

TEST_P(DlouhaNepritomnostTest, TheYearsHolidayIsCutForTheShiftsMissed)
{
    const DlouhaNepritomnost& p = GetParam();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    m_porod = QString::fromUtf8(p.porod);
    zadatInterval(QString::fromUtf8(p.nazev), QStringLiteral("1.2.2010"),
                  QStringLiteral("30.7.2010"));
    ASSERT_FALSE(HasFatalFailure());
    CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
    ASSERT_NE(nahrady, nullptr);
    ASSERT_TRUE(vlozitKodem(nahrady, QString::fromUtf8(p.kod), [&](QWidget* w) {
        // The item's own form, whichever kind the code opens.
        auto* dlg = dynamic_cast<CUiXKontrolaDlg*>(w);
        if (!dlg || !GetDlgItem(dlg, CUiKNeprDlg::kIdOd))
            return false;
        if (*p.doklad != 0)
            urednik::psat(dlg, CUiKNeprDlg::kIdDoklad, QString::fromUtf8(p.doklad));
        m_ruce->stisknout(urednik::tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // The whole of February is the absence's: no salary.
    EXPECT_EQ(mzda(1000), 0);

    for (int mesic = 2; mesic <= 7; ++mesic)
        ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1) << mesic;
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(8, 2010));
    otevritPracovnika(QStringLiteral("Absolon"));
    EXPECT_EQ(mzda(1000), 2100000 / 100);
    urednik::listekObsahuje(
        okno(), {QStringLiteral("Nemoc||Zbývá z nároku|%1").arg(QString::fromUtf8(p.zbyva))});
}

INSTANTIATE_TEST_SUITE_P(
    Druhy, DlouhaNepritomnostTest,
    ::testing::Values(
        DlouhaNepritomnost{"Omluvené pracovní volno bez náhrady", "2010", "", "", "16,5 dne"},
        DlouhaNepritomnost{"Nemoc - 187/2006", "2300", "1234567", "", "16,5 dne"},
        DlouhaNepritomnost{"Mateřská dovolená - Peněžitá pomoc v mateřství - 187/2006 Sb.", "2350",
                           "1112223", "1.3.2010", "20 dnů"},
        DlouhaNepritomnost{"Rodičovská dovolená - rodičovský příspěvek", "2500", "", "",
                           "16,5 dne"},
        DlouhaNepritomnost{"Pracovní úraz - 187/2006", "2302", "1234568", "", "20 dnů"},
        DlouhaNepritomnost{"Rodičovská dovolená otce - po dobu Mateřské dovolené", "2504", "", "",
                           "20 dnů"}));

} // namespace
