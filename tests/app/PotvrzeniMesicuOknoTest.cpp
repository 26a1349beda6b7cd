// The certificates over closed months started from "Roční sestavy" of the running program: the
// firm "Pila" of three employees, each on 20 000 a month from January 2010 with a forty-hour
// week, whose January to March the clerk closes with the month-closing wizard. Each report is
// created for the whole firm with the defaults and exported to PDF, which is read back.
//
// By hand, each month of each employee (2010): social 6.5 % of 20 000 = 1 300, health 4.5 % =
// 900; the tax base 20 000 x 1.34 = 26 800, 15 % = 4 020, less the basic credit 2 070 = 1 950;
// net 20 000 - 1 300 - 900 - 1 950 = 15 850. January to March: bases 3 x 20 000 = 60 000,
// the employee's health premium 3 x 900 = 2 700; the average net income 15 850.
// Closing each month stores its income for state social support: January to March 3 x 15 850
// = 47 550 of net income, no sickness benefits, no wage compensation.

#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "ui/CUiSestVybObdPrijSSP.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr int kRocniSestavy = 44147;
constexpr quint16 kSoudniDotaz = 102;
constexpr quint16 kZakladySP = 77;
constexpr quint16 kZdravotniPojistovna = 78;
constexpr quint16 kCistyProUver = 27;
constexpr quint16 kOznameniZps = 31;
constexpr quint16 kPrijmySSPRok = 24;
constexpr quint16 kPrijmySSPCtvrtleti = 25;

class PotvrzeniMesicuOknoTest : public UzavreneMesiceFixture
{
protected:
    // The report created for the firm from "Roční sestavy" and exported: a page per employee.
    QStringList potvrzeni(quint16 kod, const std::vector<ModalAnswers::Answer>& odpovedi = {})
    {
        return vytvoritAExportovat(kod, odpovedi, kRocniSestavy);
    }
};

TEST_F(PotvrzeniMesicuOknoTest, TheCourtInquiryShowsTheClosedMonthsAndTheAverageNetIncome)
{
    const QStringList strany = potvrzeni(kSoudniDotaz);
    ASSERT_EQ(strany.size(), 3) << m_zpravy.join(u'|').toStdString();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        obsahuje(strany[i],
                 {dukaz::bez(kOsoby[i].prijmeni), QStringLiteral("1/2010 2/2010 3/2010"),
                  // February and March: 20 and 23 working days, all worked
                  QStringLiteral(" 20 23 3. Pocet neodpracovanych dnu"),
                  QStringLiteral("naturalni mzdy"), QStringLiteral("20 000 20 000 20 000"),
                  QStringLiteral("fyzickych osob 1 950 1 950 1 950"),
                  QStringLiteral("1 300 1 300 1 300"),
                  QStringLiteral("zdravotni pojisteni 900 900 900"),
                  QStringLiteral("Cista mzda (plat) 15 850 15 850 15 850"),
                  QStringLiteral("uvedene mesice cinni 15 850 Kc")});
    }
}

TEST_F(PotvrzeniMesicuOknoTest, TheInsuranceCertificatesSumTheYearsClosedMonths)
{
    const QStringList sp = potvrzeni(kZakladySP);
    // Two certificates a page: three employees on two pages.
    ASSERT_EQ(sp.size(), 2) << m_zpravy.join(u'|').toStdString();
    const QString vse = sp.join(u'|');
    EXPECT_EQ(vse.count(QStringLiteral("odvedeno pojistne **) 60 000")), 3) << vse.toStdString();
    for (const TriPracovniciTest::Osoba& o : kOsoby)
        obsahuje(vse, {dukaz::bez(o.prijmeni), QString::fromLatin1(o.rodneCislo)});
    obsahuje(vse, {QStringLiteral("za kalendarni rok 2010"), QStringLiteral("OSSZ Brno-mesto")});

    const QStringList zp = potvrzeni(kZdravotniPojistovna);
    ASSERT_EQ(zp.size(), 3) << m_zpravy.join(u'|').toStdString();
    for (int i = 0; i < 3; ++i)
        obsahuje(zp[i], {dukaz::bez(kOsoby[i].prijmeni), QStringLiteral("A1 60 000"),
                         QStringLiteral("A2 2 700"), QStringLiteral("B1 0"),
                         QStringLiteral("za kalendarni rok 2010")});
}

TEST_F(PotvrzeniMesicuOknoTest, TheLoanConfirmationAveragesTheThreeClosedMonths)
{
    // The period dialog offers the three months before the month in use; the clerk confirms.
    bool potvrzeno = false;
    const QStringList strany = potvrzeni(
        kCistyProUver, {[&potvrzeno](QWidget* okno) {
            auto* dialog = qobject_cast<CUiSestVybObdOdDo*>(okno);
            ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
            EXPECT_EQ(dialog->OdCombo()->currentData().toInt(), GetObdobiKod(CAoObdobi(1, 2010)));
            EXPECT_EQ(dialog->DoCombo()->currentData().toInt(), GetObdobiKod(CAoObdobi(3, 2010)));
            potvrzeno = true;
            QTest::mouseClick(dialog->PotvrditButton(), Qt::LeftButton);
        }});
    EXPECT_TRUE(potvrzeno);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(strany[0].count(QStringLiteral("POTVRZENI O PRUMERNEM CISTEM VYDELKU")), 3)
        << strany[0].toStdString();
    obsahuje(strany[0], {QStringLiteral("( 1. 1.2010 - 31. 3.2010 ) cinil: 15 850")});
}

// The yearly and the quarterly income confirmations for state social support read the incomes
// that closing the months stored. Each asks for its year or quarter among those stored (only
// 2010 and its first quarter); both end with March, the month before the month in use. The
// relations run from 1 January 2010 without an end: the interval is 1 January to 31 March. The
// firm pays no sickness benefits itself, so each block says the office pays them.
TEST_F(PotvrzeniMesicuOknoTest, TheIncomeConfirmationsForStateSocialSupportSumTheClosedMonths)
{
    struct Pripad
    {
        quint16 kod;
        const char* nabidka;
        const char* obdobi;
    };
    const Pripad pripady[] = {
        {kPrijmySSPRok, " rok 2010 ", "za kalendarni rok 2010 ( 1. 1.2010 - 31. 3.2010 )"},
        {kPrijmySSPCtvrtleti, " rok 2010  1.ctvrtleti",
         "za 1. ctvrtleti 2010 ( 1. 1.2010 - 31. 3.2010 )"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        QStringList nabidka;
        const QStringList strany = potvrzeni(
            p.kod, {[&nabidka](QWidget* okno) {
                auto* dialog = qobject_cast<CUiSestVybObdPrijSSP*>(okno);
                ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
                for (int i = 0; i < dialog->ObdobiCombo()->count(); ++i)
                    nabidka << dukaz::bez(dialog->ObdobiCombo()->itemText(i).toUtf8().constData());
                QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
            }});
        EXPECT_EQ(nabidka, QStringList({QString::fromLatin1(p.nabidka)}));
        // Three blocks a page.
        ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
        const QString& strana = strany[0];
        EXPECT_EQ(strana.count(QStringLiteral("POTVRZENI PRIJMU")), 3) << strana.toStdString();
        EXPECT_EQ(strana.count(QString::fromLatin1(p.obdobi)), 3) << strana.toStdString();
        EXPECT_EQ(strana.count(QStringLiteral("zalohy na dan: 47 550")), 3) << strana.toStdString();
        EXPECT_EQ(strana.count(QStringLiteral("vyplacenych v zahranici: 0")), 3)
            << strana.toStdString();
        EXPECT_EQ(strana.count(QStringLiteral("platcem nemocenskych davek je sprava")), 3)
            << strana.toStdString();
        // The birth number in its text form, with the slash.
        for (const TriPracovniciTest::Osoba& o : kOsoby)
            obsahuje(strana,
                     {dukaz::bez(o.prijmeni), QString::fromLatin1(o.rodneCislo).insert(6, u'/')});
    }
}

// The notice of the share of employees with disabilities reads the year's quota totals that
// closing the months gathered. Three employees: the firm has no more than 25, so the share of
// 4 % of 2010 requires nobody (0.00 persons), and nothing is unmet.
TEST_F(PotvrzeniMesicuOknoTest, TheDisabledEmployeesNoticeOfTheYear)
{
    CUiVSestavView* view = urednik::vyberSestav(okno(), kRocniSestavy);
    ASSERT_NE(view, nullptr);
    // Its creation asks for a period, which the notice does not read: the clerk confirms the
    // one offered.
    ASSERT_NO_FATAL_FAILURE(urednik::vytvoritSestavu(
        view, kOznameniZps, {[](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Return); }}));
    const QStringList strany = urednik::exportovatSestavu(
        view, kOznameniZps, m_folder.file(QStringLiteral("zps.PDF")), m_zpravy);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[0],
             {QStringLiteral("Oznameni za rok 2010"),
              QStringLiteral("uradu prace mistne prislusnemu podle sidla zamestnavatele"),
              QStringLiteral("Pila Brno s.r.o. Lesni 7 12345678"),
              QStringLiteral("A. Prumerny rocni prepocteny pocet zamestnancu"),
              QStringLiteral("4.00% 0.00 osob"),
              QStringLiteral("1. odvod do statniho rozpoctu za 0.00 osob"),
              QStringLiteral("podpis zamestnavatele (poverene osoby)")});
}

} // namespace
