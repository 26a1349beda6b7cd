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
#include "app/CAoZulRegData.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKPojistOZPWiz.h"
#include "platform/COleDateTime.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "ui/CUiSestVybObdPrijSSP.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr int kRocniSestavyPotvrzeni = 44147;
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
    PotvrzeniMesicuOknoTest() = default;
    PotvrzeniMesicuOknoTest(int rok, int mesicu) : UzavreneMesiceFixture(rok, mesicu) {}

    // The report created for the firm from "Roční sestavy" and exported: a page per employee.
    QStringList potvrzeni(quint16 kod, const std::vector<ModalAnswers::Answer>& odpovedi = {})
    {
        return vytvoritAExportovat(kod, odpovedi, kRocniSestavyPotvrzeni);
    }

    // The notice of the share of employees with disabilities, made the same way. Its creation
    // asks for a period, which the notice does not read: the clerk confirms the one offered.
    QStringList oznameniZps()
    {
        return potvrzeni(kOznameniZps,
                         {[](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Return); }});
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
    const QStringList strany = oznameniZps();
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

// The notice over a firm the share applies to: the firm "Pila" of 2009 with 23 more employees
// on the same terms, 26 in all, whose January to March 2009 the clerk closes. Two of them are
// registered as persons with a disability by the records of their decisions, both entered in
// January and left open: Absolon as a disabled person from 1 February, Bílý as a person with a
// severe disability (full invalidity) from 23 March.
//
// By hand (Act 435/2004 §81 and §82, decree 518/2004): 2009 has 22 weekdays in January, of
// which 1 January is a public holiday, 20 in February and 22 in March. The fund of a
// forty-hour week over the three months leaves the holiday out: (21 + 20 + 22) x 8 = 504 h.
// Everybody works every working day. The month's worked time of a monthly salary follows from
// the fund and keeps the holiday, for which the salary is not cut; the day counts of the notice
// take the holiday out of it again, so each employee has the fund's (21 + 20 + 22) x 8 = 504 h
// and counts one person.
//   A: 26 x 504 / 504 = 26.00;
//   26.00 is over 25, so the share of 4 % applies: 26.00 x 4 % = 1.04;
//   B.1: Absolon from 1 February, (20 + 22) x 8 = 336 h, 336 / 504 = 0.667, 0.67; Bílý from
//      23 March, 23 to 27 and 30, 31 March, 7 x 8 = 56 h, 56 / 504 = 0.111, 0.11, counted
//      three times; 0.67 + 3 x 0.11 = 1.00;
//   B.2: no purchases, 0.00; B.3: 1.00 + 0.00 = 1.00;
//   C.1: 1.04 - 1.00 = 0.04;
//   per person: 2.5 times the base amount of 2009, 22 896.00, 57 240.00;
//   C.2: 0.04 x 57 240 = 2 289.60, rounded up to whole crowns, 2 290.
class PotvrzeniZpsOknoTest : public PotvrzeniMesicuOknoTest
{
protected:
    static constexpr int kDalsich = 23;

    PotvrzeniZpsOknoTest() : PotvrzeniMesicuOknoTest(2009, 3) {}

    // The further employees entered through the same wizards as the first three; each birth
    // number is a date of January 1975 with the least ending that makes it divisible by 11.
    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        ASSERT_NO_FATAL_FAILURE(PotvrzeniMesicuOknoTest::doplnitFirmu(data, stav));
        for (int i = 0; i < kDalsich; ++i) {
            const qint64 datum = 750100 + i + 1;
            qint64 konec = 0;
            while ((datum * 10000 + konec) % 11 != 0)
                ++konec;
            ASSERT_NO_FATAL_FAILURE(
                ulozitPracovnika(stav, QString::number(104 + i),
                                 QStringLiteral("Dělník%1").arg(i + 1, 2, 10, QChar(u'0')),
                                 QStringLiteral("Jan"), QString::number(datum * 10000 + konec)));
        }
    }

    // The record of the decision as the disability record's form stores it: the health state
    // and the category from their code lists, valid from `od` on, the district office as the
    // issuing body; the employee's month computed again and stored.
    void upravitLeden() override
    {
        struct Registrace
        {
            int pracovnik;
            quint16 zdravi;    // 2 "OZP", 7 "plná invalidita"
            quint16 kategorie; // 1 "částečná", 2 "úplná"
            COleDateTime od;
        };
        const Registrace registrace[] = {{0, 2, 1, COleDateTime(2009, 2, 1, 0, 0, 0)},
                                         {1, 7, 2, COleDateTime(2009, 3, 23, 0, 0, 0)}};
        CBoMzdyStroj& s = stroj();
        for (const Registrace& r : registrace) {
            SCOPED_TRACE(r.pracovnik);
            if (s.IsOtevren())
                s.ClosePracovnik();
            ASSERT_EQ(s.OpenPracovnik(m_pracovnici[r.pracovnik]), 0);
            CBoKPojistOZPWiz ozp(nullptr, 0, CAoParamKontextDDX({}, kontext()));
            ozp.m_zdravStav = quint16(1 * 256 + r.zdravi);
            ozp.m_kategorie = quint16(15 * 256 + r.kategorie);
            ozp.m_platiOd = r.od;
            ozp.SetVydavatel(m_ossz);
            ASSERT_EQ(ozp.Validate(0), 0);
            ASSERT_EQ(ozp.Save(0), 0);
            ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
            s.GetVarovani().clear();
            s.SetStav(CBoMzdyStroj::kStavHotovo);
            ASSERT_TRUE(s.SavePracovnik());
            s.ClosePracovnik();
        }
    }

    // The first column of the first row of `dotaz` over the data set, as text.
    QString sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz).toString();
    }
};

TEST_F(PotvrzeniZpsOknoTest, TheNoticeCountsTheDisabledEmployeesAgainstTheShare)
{
    const QStringList strany = oznameniZps();
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[0], {QStringLiteral("Oznameni za rok 2009"),
                         QStringLiteral("vyhl.c.518/2004 Sb.) 26.00 osob"),
                         QStringLiteral("povinny podil4.00% 1.04 osob"),
                         QStringLiteral("1. zamestnanim u zamestnavatele 1.00 osob"),
                         QStringLiteral("zadanim zakazek 0.00 osob"),
                         QStringLiteral("3. soucet (r.1 + r.2) 1.00 osob"),
                         QStringLiteral("1. odvod do statniho rozpoctu za 0.04 osob"),
                         QStringLiteral("(57 240,00 Kc x r.1) 2 290 ")});

    // The year's stored totals, summed afresh from the months by each closing: 26 employees
    // in each of the 3 months, 78 x 100; their 26 x 504 h = 13 104 h, of which 336 h of the
    // disabled employee and 56 h of the severely disabled one, in minutes.
    EXPECT_EQ(sql(QStringLiteral("SELECT meszacat || ' ' || meskonec || ' ' || pocetprac_fpd || "
                                 "' ' || (odprachod_ph + neodovhod_ph + neoprehod_ph + "
                                 "neonemhod_ph) || ' ' || odpraczps_ph || ' ' || odpracztp_ph || "
                                 "' ' || pocetzame_ppz || ' ' || pocetboda_bod || ' ' || "
                                 "pocetbodc_bod || ' ' || rplatbakc_kc FROM STAV_OZP WHERE rok = "
                                 "2009 AND coalesce(stan_pdoba, 0) = 0")),
              QStringLiteral("1 3 7800 786240 20160 3360 2600 100 4 229000"));
}

} // namespace
