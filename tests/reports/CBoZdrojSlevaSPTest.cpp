// The premium discount lists: the discount items of a month summed by the rules of 2009, and
// the rows of a report run over a firm whose March 2010 the program computed and stored.

#include "reports/CBoZdrojSlevaSP.h"

#include "VyplatniceFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "reports/stores/CDBSestavySlevaSP.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstSlevy = 45;

CBoMzdaS slevaPolozka(quint16 kod, quint8 odkud, qint32 pocjed, qint32 sazba, qint32 stred,
                      qint32 pocdal)
{
    CBoMzdaS p;
    p.kod = kod;
    p.odkud = odkud;
    p.pocjed = pocjed;
    p.sazba = sazba;
    p.cislo_stred = stred;
    p.pocdal = pocdal;
    return p;
}

// 3.3 % of the decisive base, rounded up: 20 000 -> 660; 12 345 -> 407.385 -> 408; none in
// 2010.
TEST(CBoZdrojSlevaSPPolozky, ThreePointThreePercentOfTheDecisiveBase)
{
    EXPECT_EQ(CBoZdrojSlevaSP::GetMaximum(20000, CAoObdobi(3, 2009)), 660);
    EXPECT_EQ(CBoZdrojSlevaSP::GetMaximum(12345, CAoObdobi(3, 2009)), 408);
    EXPECT_EQ(CBoZdrojSlevaSP::GetMaximum(-500, CAoObdobi(3, 2009)), 0);
    EXPECT_EQ(CBoZdrojSlevaSP::GetMaximum(20000, CAoObdobi(3, 2010)), 0);
}

TEST(CBoZdrojSlevaSPPolozky, DiscountsEqualToTheMaximumAreTheThirtyThreeGroup)
{
    // Base 20 000, decisive 20 000, claimed 660.00 (the maximum): group 33; base 15 000,
    // decisive 12 345, claimed 300.50 -> 300 (not 408): group 25; a correction of -120.99
    // -> 120 less; an item of another origin and the extraordinary discount do not count.
    const std::list<CBoMzdaS> dane{
        slevaPolozka(3100, 0, -66000, 0, 20000, 20000),
        slevaPolozka(3100, 0, -30050, 0, 15000, 12345),
        slevaPolozka(3101, 0, 0, 12099, 0, 0),
        slevaPolozka(3100, 2, -11100, 0, 9000, 9000),
        slevaPolozka(3105, 0, -50000, 0, 9000, 9000),
    };
    CAoSlevaSPRadek r;
    EXPECT_TRUE(CBoZdrojSlevaSP::SectiPolozky(dane, CAoObdobi(3, 2009), false, r));
    EXPECT_EQ(r.pocet_zzamest, 2);
    EXPECT_EQ(r.pocet_zames33, 1);
    EXPECT_EQ(r.pocet_zames25, 1);
    EXPECT_EQ(r.vzakl_sleva33, 20000);
    EXPECT_EQ(r.sleva_sleva33, 660);
    EXPECT_EQ(r.vzakl_sleva25, 15000);
    EXPECT_EQ(r.vypoc_sleva25, 12345);
    EXPECT_EQ(r.sleva_sleva25, 300);
    EXPECT_EQ(r.sumar_vymzakl, 35000);
    EXPECT_EQ(r.vypoc_rzaklad, 32345);
    EXPECT_EQ(r.maxim_slevasp, 660 + 408);
    EXPECT_EQ(r.uplat_slevasp, 960);
    EXPECT_EQ(r.oprav_slevasp, -120);
    EXPECT_EQ(r.sumar_poznvse & 4, 4);
}

TEST(CBoZdrojSlevaSPPolozky, TheExtraordinaryDiscountCountsOnlyInJanuaryToJuly2009)
{
    const std::list<CBoMzdaS> dane{slevaPolozka(3105, 0, -66000, 0, 20000, 20000),
                                   slevaPolozka(3106, 0, 0, 5000, 0, 0),
                                   slevaPolozka(3101, 0, 0, 7000, 0, 0)};
    CAoSlevaSPRadek cerven;
    EXPECT_TRUE(CBoZdrojSlevaSP::SectiPolozky(dane, CAoObdobi(6, 2009), true, cerven));
    EXPECT_EQ(cerven.pocet_zames33, 1);
    // Only 3106 corrects the extraordinary discount.
    EXPECT_EQ(cerven.oprav_slevasp, -50);
    CAoSlevaSPRadek srpen;
    EXPECT_FALSE(CBoZdrojSlevaSP::SectiPolozky(dane, CAoObdobi(8, 2009), true, srpen));
    EXPECT_EQ(srpen.pocet_zzamest, 0);
    EXPECT_EQ(srpen.uplat_slevasp, 0);
}

class CBoZdrojSlevaSPTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        definice(kLstSlevy, CBoZdrojSlevaSP::kKodData);
    }

    // The rows of the run's one office.
    std::vector<CAoSlevaSPRadek> radkySpravy()
    {
        std::vector<qint32> spravy;
        CDBSestavySlevaSP(m_sestavy).ListSlevaSPSpravy(CBoZdrojSlevaSP::kKodData, spravy);
        std::vector<CAoSlevaSPRadek> radky;
        EXPECT_EQ(spravy.size(), 1u);
        if (!spravy.empty())
            CDBSestavySlevaSP(m_sestavy).ReadSlevaSP(CBoZdrojSlevaSP::kKodData, spravy[0], radky, 0,
                                                     10, false, false);
        return radky;
    }
};

// In 2010 no discount is claimed: the row carries the month's assessment base, 20 000, and no
// discount counts.
TEST_F(CBoZdrojSlevaSPTest, ARowPerEmployeeWithTheBaseOfTheMonth)
{
    const qint32 id = zamestnanec({"Novák", "Jan", "1", 20000});
    spustit({kLstSlevy});
    std::vector<qint32> spravy;
    CDBSestavySlevaSP(m_sestavy).ListSlevaSPSpravy(CBoZdrojSlevaSP::kKodData, spravy);
    ASSERT_EQ(spravy.size(), 1u);
    std::vector<CAoSlevaSPRadek> radky;
    CDBSestavySlevaSP(m_sestavy).ReadSlevaSP(CBoZdrojSlevaSP::kKodData, spravy[0], radky, 0, 10,
                                             false, false);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].sumar_vymzakl, 20000);
    EXPECT_EQ(radky[0].pocet_zzamest, 0);
    EXPECT_EQ(radky[0].uplat_slevasp, 0);
    // Surname first, as the office lists its insured.
    EXPECT_EQ(radky[0].uplne_jmeno, QStringLiteral("Novák Jan"));
    // A second run replaces the first run's rows.
    spustit({kLstSlevy});
    CDBSestavySlevaSP(m_sestavy).ReadSlevaSP(CBoZdrojSlevaSP::kKodData, spravy[0], radky, 0, 10,
                                             false, false);
    EXPECT_EQ(radky.size(), 1u);
    Q_UNUSED(id);
}

// The list names the employee with the titles where they stand: before the name, and after it
// behind a comma.
TEST_F(CBoZdrojSlevaSPTest, TheNameCarriesTheTitlesWhereTheyStand)
{
    const qint32 id = zamestnanec({"Novák", "Jan", "1", 20000});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    s.m_pracovnik.titul_pred = QStringLiteral("Ing.");
    s.m_pracovnik.titul_za = QStringLiteral("CSc.");
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustit({kLstSlevy});
    const std::vector<CAoSlevaSPRadek> radky = radkySpravy();
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].uplne_jmeno, QStringLiteral("Ing. Novák Jan, CSc."));
}

} // namespace
