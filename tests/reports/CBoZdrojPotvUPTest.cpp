// The labour-office confirmation's data of a report run over a firm whose March 2010 the
// program computed and stored: the reason row, the insured periods and the average net
// monthly earnings in figures and words.

#include "reports/CBoZdrojPotvUP.h"

#include "PotvrzeniFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstUP = 95;

class CBoZdrojPotvUPTest : public PotvrzeniFixture
{
protected:
    struct Potvrzeni
    {
        CAoPotvrzHlav hlava;
        CAoP313Vedl vedl;
        std::vector<CAoP313Nesch> obdobi;
    };

    Potvrzeni cist(qint32 pracovnik)
    {
        Potvrzeni p;
        std::vector<CAoP313Pohl> pohl;
        CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvUP::kKodData, pracovnik, 1,
                                                      &p.hlava);
        CDBSestavyPotvrzeni(m_sestavy).ReadP313(CBoZdrojPotvUP::kKodData, pracovnik, 1, &p.vedl,
                                                p.obdobi, pohl);
        return p;
    }
};

} // namespace

TEST(CBoZdrojPotvUPDuvodTest, TheEndingCodeFindsItsReasonRow)
{
    // Three variants per row; the lower row wins when a code stands in two rows.
    std::array<quint16, 15> kody{};
    kody = {11, 12, 13, 21, 0, 0, 1563, 0, 0, 41, 42, 43, 51, 1563, 53};
    EXPECT_EQ(CBoZdrojPotvUP::GetRadekDuvodu(kody, 12), 1);
    EXPECT_EQ(CBoZdrojPotvUP::GetRadekDuvodu(kody, 1563), 3);
    EXPECT_EQ(CBoZdrojPotvUP::GetRadekDuvodu(kody, 53), 5);
    EXPECT_EQ(CBoZdrojPotvUP::GetRadekDuvodu(kody, 99), 0);
    // An empty variant equals an ending code 0: the first empty one is in row 2.
    EXPECT_EQ(CBoZdrojPotvUP::GetRadekDuvodu(kody, 0), 2);
    EXPECT_EQ(CBoZdrojPotvUP::FormatVydelek(0), QString());
    // The words of the number without their syllable marks, a blank before each word.
    EXPECT_EQ(CBoZdrojPotvUP::FormatVydelek(1002), QString::fromUtf8("1 002\n jedentisíc dva\n"));
}

TEST_F(CBoZdrojPotvUPTest, TheConfirmationHoldsTheInsuredPeriodTheEarningsAndTheReason)
{
    // The clerk fixed the March average at 120.00 Kč an hour. The average month, by hand
    // (2010): 480 minutes x 21.74 / 60 = 173.92 hours, x 120.00 = 20 870 gross; employee
    // 6.5 % 1 357 and 4.5 % 940 (rounded up); super-gross 20 870 + 25 % 5 218 + the employer's
    // health part (13.5 % 2 818 less a third 940 = 1 878) = 27 966, to hundreds 28 000, 15 %
    // tax 4 200 less the taxpayer's relief 2 070: 20 870 - 1 357 - 940 - 4 200 + 2 070 = 16 443.
    const qint32 id = odchazejici(12000);
    // His health insurer, an organisation of the firm with its address.
    sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, ico_kod) VALUES "
                       "(1, 111, 2, 'Všeobecná', '111')"));
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    ASSERT_TRUE(s.SetZdravPoj(111, QStringLiteral("7001011234"), false, false));
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    // Ending code 1563 chosen as variant 1 of row 3.
    definice(kLstUP, CBoZdrojPotvUP::kKodData, QStringLiteral("7\n7\n7\n7\n7\n7\n1563\n"));
    VolbyZapListTest volby;
    volby.m_volby = CAoVolbyZapList{CAoObdobi(3, 2010), CAoObdobi(3, 2010), false, {}};
    spustitPotvrzeni(kLstUP, &volby);

    const Potvrzeni p = cist(id);
    EXPECT_EQ(p.hlava.uplne_jmeno, QStringLiteral("Petr Dvořák"));
    EXPECT_EQ(p.vedl.pomer, 0);
    // The insurer's code before its name.
    EXPECT_EQ(p.vedl.zdrav_poj, QString::fromUtf8("(111) Všeobecná"));
    EXPECT_EQ(p.vedl.ukonceni, 1);
    EXPECT_EQ(p.vedl.vzdelani, QStringLiteral("3"));
    EXPECT_EQ(p.vedl.kvalifikace,
              QString::fromUtf8("16 443\n šestnácttisíc čtyřista čtyřicet tři\n"));
    // Insured throughout March, the relation older than the run: the period starts where the
    // sickness insurance began and ends with the relation.
    ASSERT_EQ(p.obdobi.size(), 1u);
    EXPECT_EQ(p.obdobi[0].od, InitDatum(2005, 1, 1));
    EXPECT_EQ(p.obdobi[0].doDne, InitDatum(2010, 3, 31));
    EXPECT_EQ(p.vedl.zamestnani, QStringLiteral(" 1. 1.2005\n31. 3.2010\n"));
}

TEST_F(CBoZdrojPotvUPTest, WithoutChosenCodesAnEndingCodeZeroIsReasonOne)
{
    const qint32 id = odchazejici();
    Zamestnanec z;
    z.prijmeni = "Novák";
    z.jmeno = "Jan";
    const qint32 novak = zamestnanec(z);
    definice(kLstUP, CBoZdrojPotvUP::kKodData);
    VolbyZapListTest volby;
    volby.m_volby = CAoVolbyZapList{CAoObdobi(3, 2010), CAoObdobi(3, 2010), false, {}};
    spustitPotvrzeni(kLstUP, &volby);
    // Dvořák left with code 1563, which no row names; Novák's relation has code 0.
    EXPECT_EQ(cist(id).vedl.ukonceni, 0);
    EXPECT_EQ(cist(id).vedl.vzdelani, QStringLiteral("0"));
    EXPECT_EQ(cist(novak).vedl.ukonceni, 1);
    EXPECT_EQ(cist(novak).vedl.vzdelani, QStringLiteral("1"));
    // No average earnings without an average: no earnings text.
    EXPECT_TRUE(cist(id).vedl.kvalifikace.isEmpty());
}

TEST_F(CBoZdrojPotvUPTest, ParentalLeaveSplitsTheInsuredPeriod)
{
    // Parental leave (component 2500) from 10 to 20 March 2010 is no insurance: the period
    // from the insurance start ends on 9 March and a new one runs from 21 March to the end of
    // the relation.
    const qint32 id =
        odchazejici(0, {nepritomnost(2500, 1, InitDatum(2010, 3, 10), InitDatum(2010, 3, 20))});
    definice(kLstUP, CBoZdrojPotvUP::kKodData);
    VolbyZapListTest volby;
    volby.m_volby = CAoVolbyZapList{CAoObdobi(3, 2010), CAoObdobi(3, 2010), false, {}};
    spustitPotvrzeni(kLstUP, &volby);
    const Potvrzeni p = cist(id);
    ASSERT_EQ(p.obdobi.size(), 2u);
    EXPECT_EQ(p.obdobi[0].od, InitDatum(2005, 1, 1));
    EXPECT_EQ(p.obdobi[0].doDne, InitDatum(2010, 3, 9));
    EXPECT_EQ(p.obdobi[1].od, InitDatum(2010, 3, 21));
    EXPECT_EQ(p.obdobi[1].doDne, InitDatum(2010, 3, 31));
    EXPECT_EQ(p.vedl.zamestnani,
              QStringLiteral(" 1. 1.2005\n 9. 3.2010\n21. 3.2010\n31. 3.2010\n"));
}

TEST_F(CBoZdrojPotvUPTest, OnlyTheLastFourPeriodsAreKept)
{
    // Four short leaves (3-4, 8-9, 13-14 and 18-19 March) make five periods; the first, from
    // the insurance start to 2 March, is dropped.
    std::vector<CBoNeprS> volna;
    for (quint16 den : {3, 8, 13, 18})
        volna.push_back(
            nepritomnost(2500, den, InitDatum(2010, 3, den), InitDatum(2010, 3, quint16(den + 1))));
    const qint32 id = odchazejici(0, volna);
    definice(kLstUP, CBoZdrojPotvUP::kKodData);
    VolbyZapListTest volby;
    volby.m_volby = CAoVolbyZapList{CAoObdobi(3, 2010), CAoObdobi(3, 2010), false, {}};
    spustitPotvrzeni(kLstUP, &volby);
    const Potvrzeni p = cist(id);
    ASSERT_EQ(p.obdobi.size(), 4u);
    const quint16 od[] = {5, 10, 15, 20};
    const quint16 do_[] = {7, 12, 17, 31};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p.obdobi[i].od, InitDatum(2010, 3, od[i])) << i;
        EXPECT_EQ(p.obdobi[i].doDne, InitDatum(2010, 3, do_[i])) << i;
    }
}
