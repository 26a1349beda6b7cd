// A sickness that began in a closed month, entered as the clerk meets it: the firm "Pila" of
// three employees, each on 20 000 a month from 1 January 2010 with a forty-hour week, works in
// February 2010 with January closed. Adam Absolon is ill from Monday 25 January to Friday
// 5 February; his note comes late.
//
// By hand (Labour Code 262/2006 in its 2010 wording; the employer's first 14 calendar days):
// - 25 January is day 1 of the incapacity, 5 February day 12: all of it lies in the employer's
//   period. Its first three working days, 25 to 27 January, are unpaid; 28 and 29 January
//   (16 h) and 1 to 5 February (5 shifts, 40 h) are paid at 60 % of the reduced average.
// - The average: his decisive period, the last quarter of 2009, holds no work of his (he did not
//   work 21 days in it), so the probable earnings are used (section 355): fixed when the
//   incapacity began, in January, from what he would obviously have earned: 20 000 over the
//   160 hours January has to be worked (21 shifts of 8 h less 1 January, a public holiday, no
//   time worked) = 125.00 an hour. Below the first reduction limit of 2010 (791 x 0.175 =
//   138.43): 90 %, 112.50; 60 % of it 67.50 an hour.
// - January: 16 h x 67.50 = 1 080. February: 40 h x 67.50 = 2 700, the same whichever month's
//   part the clerk enters first. (January's pay after the sick days, 20 000 x 128 / 168 =
//   15 238 over the 120 hours worked, 126.98 an hour, is not the average of this incapacity:
//   it would give 40 x 0.6 x 114.29 = 2 743 in February.)

#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracNepritS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKPracNepritDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "views/CUiPracNepView.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiVyplListekView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class NemocPresMesiceOknoTest : public UzavreneMesiceFixture
{
protected:
    NemocPresMesiceOknoTest() : UzavreneMesiceFixture(2010, 1) {}

    // The sickness typed into "Náhrady a dávky" of the period in use by its code 2300, with the
    // days of the incapacity before its start when `predKal` is not empty.
    void zadatNemoc(const QString& od, const QString& doDne, const QString& predKal = {},
                    const QString& predPrac = {})
    {
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitNemoc09(*m_ruce, okno(), od, doDne, [&](QWidget* nemoc) {
                if (predKal.isEmpty())
                    return;
                urednik::psat(nemoc, CUiKNeprNemoc09Dlg::kIdKalendarniPred, predKal);
                urednik::psat(nemoc, CUiKNeprNemoc09Dlg::kIdPracovniPred, predPrac);
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Absolon's sickness of 8 to 26 February typed with "Vložení" into "Nepřítomnosti
    // pracovníka": the kind 2300, the dates and his relation 1, which `zvolitPomer` picks in the
    // form (from the box's list unless given), before the kind and the dates with
    // `pomerNejdriv`. The list then holds that one interval.
    void zadatInterval(const std::function<void(CUiKPracNepritDlg*)>& zvolitPomer = {},
                       bool pomerNejdriv = false)
    {
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitInterval(
            *m_ruce, okno(), QStringLiteral("Nemoc - 187/2006"), QStringLiteral("8.2.2010"),
            QStringLiteral("26.2.2010"),
            [&](CUiKPracNepritDlg* dlg) {
                if (zvolitPomer)
                    zvolitPomer(dlg);
                else
                    urednik::vybrat(dlg, CUiKPracNepritDlg::kIdPomer, QStringLiteral("1 - 1"));
            },
            pomerNejdriv));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        ASSERT_EQ(stroj().m_pracNeprit.size(), 1u);
        ASSERT_EQ(stroj().m_pracNeprit.front().cislo_pp, 1);
    }

    // The employer's compensation (code 2030) of the open employee's month, its paid parts
    // of the month's own days summed (not those of the month before that it carries), and the
    // average they were priced from.
    struct Nahrada
    {
        qint32 castka = 0;
        qint32 prumer = -1;
    };
    Nahrada nahrada()
    {
        Nahrada n;
        const CBoPomerMes* pomer = stroj().GetPracMes()->FindPomer(1);
        if (!pomer)
            return n;
        for (const CBoNeprS& x : pomer->m_neprit) {
            if (x.kod != 2030 || x.sazba == 0 ||
                !IsDatumInObdobi(x.zacatek, CBoCasovyStav::ProgramovyStav()->GetObdobi()))
                continue;
            n.castka += x.hodnota;
            n.prumer = x.zapvyd * 100 + x.zapdes / 100;
        }
        return n;
    }
};

// The clerk types 25 January as the start in February's sickness form: the form refuses it and
// says where the days of the closed month are entered.
TEST_F(NemocPresMesiceOknoTest, AStartInTheClosedMonthSaysWhereItsDaysAreEntered)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
    ASSERT_NE(nahrady, nullptr);
    QString od;
    ASSERT_TRUE(vlozitKodem(nahrady, QStringLiteral("2300"), [&](QWidget* w) {
        auto* nemoc = dynamic_cast<CUiKNeprNemoc09Dlg*>(w);
        if (!nemoc || !od.isNull())
            return false;
        od = QStringLiteral("");
        // Typed once the hands are free to answer the message it brings.
        m_ruce->pozdeji([&, nemoc] {
            urednik::psat(nemoc, CUiKNeprNemoc09Dlg::kIdOd, QStringLiteral("25.1.2010"));
            od = qobject_cast<QLineEdit*>(GetDlgItem(nemoc, CUiKNeprNemoc09Dlg::kIdOd))->text();
            m_ruce->zamitnout(nemoc);
        });
        return true;
    }));
    ASSERT_EQ(m_ruce->zpravy.size(), 1) << m_ruce->zpravy.join(u'|').toStdString();
    const QString zprava = m_ruce->zpravy.front();
    EXPECT_TRUE(zprava.startsWith(
        QStringLiteral("Nelze zadat starší datum než v začátek měsíce ve kterém pracujete!")))
        << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("Návrat do Minulosti"))) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("uzavřeném měsíci"))) << zprava.toStdString();
    // The start was not taken.
    EXPECT_FALSE(od.contains(QStringLiteral("25"))) << od.toStdString();
}

// February's part first, with the seven calendar and five working days of January before its
// start; then, through "Návrat do Minulosti", January's part in January. February's
// compensation keeps the average fixed when the incapacity began: 2 700 both times (the
// working above).
TEST_F(NemocPresMesiceOknoTest, TheIncapacityKeepsTheAverageOfItsStartWhenItsFirstMonthComesLate)
{
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("1.2.2010"), QStringLiteral("5.2.2010"),
                                       QStringLiteral("7"), QStringLiteral("5")));
    const Nahrada unorPred = nahrada();
    EXPECT_EQ(unorPred.prumer, 12500);
    EXPECT_EQ(unorPred.castka, 2700);

    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("25.1.2010"), QStringLiteral("31.1.2010")));
    const Nahrada leden = nahrada();
    EXPECT_EQ(leden.prumer, 12500);
    EXPECT_EQ(leden.castka, 1080);

    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    const Nahrada unorPo = nahrada();
    EXPECT_EQ(unorPo.prumer, 12500);
    EXPECT_EQ(unorPo.castka, 2700);
}

// The clerk's road of a sickness whose note came before the month's item: in February, with
// January closed, "Vložení" in "Nepřítomnosti pracovníka", the kind 2300 and his relation chosen
// in the interval's form, 8 to 26 February; then item 2300 of the same days in "Náhrady a
// dávky". The month's item takes the typed interval over: the list holds one record of his
// relation, bound to February, and nothing beside it. The interval brings the sickness's
// excluded period from its kind, so the item's two parts (the employer's fourteen days and the
// benefit's) continue one record, as they do when the item is entered without the list.
// By hand: 8 February (Monday) is day 1, 21 February day 14, the employer's end; the benefit
// from 22 February. 8 to 10 February wait unpaid (24 h); 11, 12 and 15 to 19 February are paid,
// 7 shifts, 56 h x 67.50 (the average 20 000 / 160 h of January, 125.00, reduced to 112.50, 60 %
// of it) = 3 780.
TEST_F(NemocPresMesiceOknoTest, TheMonthsItemTakesOverTheIntervalTypedWithItsRelation)
{
    ASSERT_NO_FATAL_FAILURE(zadatInterval());

    ASSERT_NO_FATAL_FAILURE(zadatNemoc(QStringLiteral("8.2.2010"), QStringLiteral("26.2.2010")));
    EXPECT_EQ(nahrada().castka, 3780);
    urednik::zobrazit(okno(), CUiPracNepView::kView);
    auto* seznam = dynamic_cast<CUiPracNepView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    QStringList radky;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
        radky << seznam->topLevelItem(i)->text(0).trimmed() + u'|' +
                     seznam->topLevelItem(i)->text(1).trimmed();
    EXPECT_EQ(radky, QStringList{QStringLiteral("8. 2.2010|26. 2.2010")});
    for (const CAoPracNepritS& z : stroj().m_pracNeprit) {
        EXPECT_EQ(z.cislo_pp, 1);
        // February 2010: period code 2 + 100 x 10.
        EXPECT_EQ(z.mesic, 1002);
    }
}

// The same road taken other ways a clerk takes it, each of which must end as the road above
// with the month's record of one relation bound to February and no second record beside it:
// the relation picked before the kind and the dates, or by typing its number on the closed box;
// the pay slip looked at (the month computed) between the two steps; and Absolon with a
// second, part-time relation from 1 February (20 h a week) offered beside the first in the
// interval's form, the interval and the item both of his first relation, which the month's
// lists show.
struct CestaNemoci
{
    const char* nazev;
    bool pomerNejdriv = false;
    bool pomerKlavesou = false;
    bool listekMezi = false;
    bool druhyPomer = false;
};

class NemocZeSeznamuTest : public NemocPresMesiceOknoTest,
                           public ::testing::WithParamInterface<CestaNemoci>
{
protected:
    // Relation 2 from 1 February at half of the forty-hour week, as its forms store it.
    void pridatPolovicniPomer()
    {
        CBoMzdyStroj& s = stroj();
        if (s.IsOtevren())
            s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
        ASSERT_NO_FATAL_FAILURE(pridatPomer(s, COleDateTime(2010, 2, 1, 0, 0, 0)));
        ASSERT_NO_FATAL_FAILURE(tydenCtyricetHodin(s, 2, 1, 1200));
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }
};

TEST_P(NemocZeSeznamuTest, TheMonthsItemTakesOverTheTypedInterval)
{
    const CestaNemoci& c = GetParam();
    if (c.druhyPomer) {
        ASSERT_NO_FATAL_FAILURE(pridatPolovicniPomer());
    }
    // Typed on the closed box, the relation's number picks it.
    const auto klavesou = [](CUiKPracNepritDlg* dlg) {
        auto* box = qobject_cast<QComboBox*>(GetDlgItem(dlg, CUiKPracNepritDlg::kIdPomer));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("1"));
    };
    ASSERT_NO_FATAL_FAILURE(zadatInterval(c.pomerKlavesou
                                              ? std::function<void(CUiKPracNepritDlg*)>(klavesou)
                                              : std::function<void(CUiKPracNepritDlg*)>(),
                                          c.pomerNejdriv));
    if (c.listekMezi)
        urednik::zobrazit(okno(), CUiVyplListekView::kView);

    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNemoc09(*m_ruce, okno(), QStringLiteral("8.2.2010"),
                                                   QStringLiteral("26.2.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    QStringList zaznamy;
    for (const CAoPracNepritS& z : stroj().m_pracNeprit)
        zaznamy << QStringLiteral("%1 %2 %3 %4-%5")
                       .arg(z.kod)
                       .arg(z.cislo_pp)
                       .arg(z.mesic)
                       .arg(z.zacat.GetDay())
                       .arg(z.konec.GetDay());
    // The employer's fourteen days, 8 to 21 February, continued by the benefit's 22 to 26
    // February.
    EXPECT_EQ(zaznamy, QStringList{QStringLiteral("2300 1 1002 8-26")}) << c.nazev;
}

INSTANTIATE_TEST_SUITE_P(
    Cesty, NemocZeSeznamuTest,
    ::testing::Values(CestaNemoci{"the relation first", true}, CestaNemoci{"by key", false, true},
                      CestaNemoci{"the pay slip between", false, false, true},
                      CestaNemoci{"the second relation", false, false, false, true}),
    [](const ::testing::TestParamInfo<CestaNemoci>& i) { return std::to_string(i.index); });

} // namespace
