// A raise agreed late, on the clerk's road: "Pila" with January and February 2010 closed works
// in March, when Adam Absolon's salary is raised from 20 000 to 22 000 back to 1 January. The
// clerk types 22 000 into March's salary item and January's 2 000 as a bonus beside it, goes
// back to February with "Návrat do Minulosti" and types 22 000 there, and returns to March,
// which carries February's difference.

#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "forms/CUiKMzdaDlg.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class ZvyseniZpetneUrednikaTest : public UzavreneMesiceFixture
{
protected:
    ZvyseniZpetneUrednikaTest() : UzavreneMesiceFixture(2010, 2) {}

    // The salary row of the wage list clicked and opened with Enter, the new monthly rate
    // typed into its form and confirmed.
    void zvysitPlat(const QString& sazba)
    {
        CUiSeznamyView* mzdy = urednik::ukazat(okno(), CUiSeznamyView::kMzdy);
        ASSERT_NE(mzdy, nullptr);
        const QList<QTreeWidgetItem*> radky =
            mzdy->findItems(QStringLiteral("Základní plat"), Qt::MatchStartsWith, 0);
        ASSERT_FALSE(radky.isEmpty());
        QTest::mouseClick(mzdy->viewport(), Qt::LeftButton, {},
                          mzdy->visualItemRect(radky.front()).center());
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(urednik::otevritKlavesou<CUiKMzdaDlg>(
            *m_ruce, okno(), mzdy,
            [&](CUiKMzdaDlg* w) {
                urednik::psat(w, CUiKMzdaDlg::kIdHodnota, sazba);
                m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
            },
            Qt::Key_Return));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
};

// By hand, 2010 (advance 15 % of the super-gross wage, 1.34 x gross, rounded up to whole
// hundreds, less the taxpayer's relief 2 070; social 6.5 %, health a third of 13.5 %):
// February corrected to 22 000: social 1 430, 130 more than the 1 300 paid; health 2 970, the
// third 990, 90 more than 900; 29 480, 29 500, 4 425 - 2 070 = 2 355, 405 more than 1 950.
// March's own 22 000 and January's 2 000: 24 000; social 1 560; health 3 240, the third 1 080;
// 32 160, 32 200, 4 830 - 2 070 = 2 760; net 24 000 - 1 560 - 1 080 - 2 760 = 18 600. Paid out
// with February's difference 2 000 - 130 - 90 - 405 = 1 375: 19 975.
//
// The average of the second quarter, from the first, counts the raise once: January 20 000,
// February 22 000 as corrected (or 20 000 and the 2 000 March settled for it), March 24 000;
// 66 000 over the hours worked, January 160 (1 January a holiday), February 160, March 184,
// 504 h: 130.952, 130.95 an hour; a day's holiday on Thursday 1 April, 8 h, 1 047.60, 1 048.
TEST_F(ZvyseniZpetneUrednikaTest, MarchPaysTheRaiseBackToJanuaryOnceAndTheAverageCountsIt)
{
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2010));
    nacistPracovnika(QStringLiteral("Absolon"));
    ASSERT_NO_FATAL_FAILURE(zvysitPlat(QStringLiteral("22000")));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), QStringLiteral("2000")));
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
    ASSERT_NO_FATAL_FAILURE(zvysitPlat(QStringLiteral("22000")));
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(3, 2010));
    m_zpravy.clear();

    nacistPracovnika(QStringLiteral("Absolon"));
    urednik::listekObsahuje(okno(), {QStringLiteral("Základní plat|22 000|184:00|22 000"),
                                     QStringLiteral("Prémie v Kč|2 000||2 000"),
                                     QStringLiteral("Sociální pojištění|24 000||1 560"),
                                     QStringLiteral("Zdravotní pojištění|24 000||1 080"),
                                     QStringLiteral("Sociální pojištění|Oprava|2/2010|130"),
                                     QStringLiteral("Zdravotní pojištění|Oprava|2/2010|90"),
                                     QStringLiteral("Daň zálohová|Oprava|2/2010|405"),
                                     QStringLiteral("Hotovost-Osobně|||19 975")});

    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    nacistPracovnika(QStringLiteral("Absolon"));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitDovolenou(*m_ruce, okno(), QStringLiteral("1.4.2010"),
                                                     QStringLiteral("1.4.2010")));
    urednik::listekObsahuje(okno(), {QStringLiteral("Dovolená  1[d]|[1]|8:00|1 048")});
    const QStringList listek = urednik::radkyListku(okno());
    EXPECT_FALSE(listek.filter(QStringLiteral("Prům. výdělek|130,95")).isEmpty())
        << listek.join(u'\n').toStdString();
}

} // namespace
