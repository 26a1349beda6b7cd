// The social security office's forms of January 2010 started from "Výběr sestav" of the running
// program: the clerk picks the premium overview, the notice of start of employment (each also in
// its values-only variant) and the list of insured relations in "Formuláře, hlášení", creates
// each for the whole firm and exports it to PDF, which is read back; the notices are previewed.
//
// Each of the three employees of the firm "Pila" works a forty-hour week from 1 January 2010
// on the monthly salary of 20 000, insured with the district office of Brno; the engine computes
// and stores the month.
//
// By hand, from the 2010 rates (employer 25 %, employee 6.5 %): bases 3 x 20 000 = 60 000; the
// employer's share 25 % of 60 000 = 15 000 and the employees' 3 x 1 300 = 3 900 make row 1
// 18 900; no pension-only row; premium total 18 900; no wage compensation, so half of it 0 and
// the premium to pay 18 900.

#include "SocPojFormulareFixture.h"
#include "views/CUiVSestavView.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

class SocPojFormulareOknoTest : public SocPojFormulareFixture
{
};

TEST_F(SocPojFormulareOknoTest, ThePremiumOverviewOfJanuaryIsCreatedAndExported)
{
    const QStringList strany = vytvoritAExportovat(kPrehled);
    // One office, one page.
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    const QString& s = strany[0];
    const std::string text = s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("Prehled o vysi pojistneho"))) << text;
    EXPECT_TRUE(s.contains(QStringLiteral("89 542 6"))) << text;
    EXPECT_TRUE(s.contains(QStringLiteral("I/2010"))) << text;
    EXPECT_TRUE(s.contains(QStringLiteral("Pila Brno s.r.o."))) << text;
    EXPECT_TRUE(s.contains(QStringLiteral("Lesni"))) << text;
    EXPECT_TRUE(s.contains(QStringLiteral("12345678"))) << text;
    EXPECT_TRUE(s.contains(QStringLiteral("60 000"))) << text;
    EXPECT_EQ(s.count(QStringLiteral("18 900")), 3) << text; // rows 1, 3 and 5
}

// The values-only variant prints the same figures without the form.
TEST_F(SocPojFormulareOknoTest, TheValuesOnlyOverviewPrintsTheFiguresWithoutTheForm)
{
    const QStringList strany = vytvoritAExportovat(kPrehledHodnoty);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    const QString& s = strany[0];
    const std::string text = s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("60 000"))) << text;
    EXPECT_EQ(s.count(QStringLiteral("18 900")), 3) << text;
    EXPECT_FALSE(s.contains(QStringLiteral("89 542 6"))) << text;
    EXPECT_FALSE(s.contains(QStringLiteral("Prehled o vysi pojistneho"))) << text;
}

// The notice of start of employment: a page for each relation begun in January, in the order
// of the names; the values-only variant prints the same values without the form. The start
// date prints day and month blank-padded to two places; the birth number whole. The start is
// the start of sickness insurance: the work typed from Friday 1 January 2010, a holiday before
// a weekend, is insured from the first working day, Monday 4 January, " 4. 1.2010".
TEST_F(SocPojFormulareOknoTest, TheNoticeOfStartIsAPagePerRelationBegunInTheMonth)
{
    const char* jmena[] = {"Absolon Adam", "Bily Bedrich", "Cerny Cyril"};
    for (const quint16 kod : {kOznameni, kOznameniHodnoty}) {
        SCOPED_TRACE(kod);
        const bool formular = kod == kOznameni;
        const QStringList strany = vytvoritAExportovat(kod, {potvrditVolby});
        ASSERT_EQ(strany.size(), 3) << m_zpravy.join(u'|').toStdString();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const QString& s = strany[i];
            const std::string text = s.toStdString();
            EXPECT_EQ(s.contains(QStringLiteral("CSSZ 89 503 0 - I/2009")), formular) << text;
            EXPECT_EQ(s.contains(QStringLiteral("Oznameni o nastupu")), formular) << text;
            EXPECT_TRUE(s.contains(QString::fromLatin1(jmena[i]))) << text;
            EXPECT_TRUE(s.contains(QString::fromLatin1(kOsoby[i].rodneCislo))) << text;
            EXPECT_TRUE(s.contains(QStringLiteral(" 4. 1.2010"))) << text;
            EXPECT_TRUE(s.contains(QStringLiteral("Pila Brno s.r.o., Brno 12345678"))) << text;
        }
    }
}

// The list of insured relations of the office: each relation's base and the employee's premium
// (6.5 % of 20 000 = 1 300), and the totals 3 relations, 60 000 and 3 900 on the one page.
TEST_F(SocPojFormulareOknoTest, TheListOfInsuredRelationsOfTheOffice)
{
    const QStringList strany = vytvoritAExportovat(kSeznamPojistencu);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    const QString& s = strany[0];
    const std::string text = s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("Leden 2010"))) << text;
    EXPECT_TRUE(s.contains(QStringLiteral("OSSZ Brno-mesto"))) << text;
    for (const TriPracovniciTest::Osoba& o : kOsoby)
        EXPECT_TRUE(s.contains(QStringLiteral("%1 %2 %3 1 (1) Pracovni pomer 20 000 1 300")
                                   .arg(QString::fromLatin1(o.rodneCislo), dukaz::bez(o.prijmeni),
                                        dukaz::bez(o.jmeno))))
            << text;
    EXPECT_TRUE(s.contains(QStringLiteral("pojistenych zamestnancu:3 60 000 3 900"))) << text;
    EXPECT_TRUE(s.contains(QStringLiteral("1/1"))) << text;
}

// Enter on the created notice previews it in the main window's program: three pages turned
// with the next-page button, a screenshot of each; its values-only kind the same.
TEST_F(SocPojFormulareOknoTest, TheNoticesArePreviewedPageByPage)
{
    CUiVSestavView* view = vyberSestav(okno(), kFormulare);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kOznameni, {potvrditVolby}));
    EXPECT_EQ(nahlednout(view, kOznameni, QStringLiteral("cssz-oznameni")), 3);
    // The values-only notices likewise.
    view = vyberSestav(okno(), kFormulare);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kOznameniHodnoty, {potvrditVolby}));
    EXPECT_EQ(nahlednout(view, kOznameniHodnoty, QStringLiteral("cssz-oznameni-hodnoty")), 3);
}

} // namespace
