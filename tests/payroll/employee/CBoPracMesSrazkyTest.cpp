/*
 * Tests how a month computes its deductions, contributions and advances: each test fills a month
 * with items, runs one computation and checks the values written back into those items. A table of
 * cases drives ComputeSrazky with one deduction at a time. Two fixtures then cover several
 * deductions together, the clean-up of empty items, and the advances, whose values lower the month
 * result. The last settlement test joins these steps and puts a recording calculator in place of
 * the court-deduction one. Item descriptions have to be registered before a computation, because
 * the method set there decides how an item's amount is worked out.
 */
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoSrazkyOsrRozhrani.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoValutyStav.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// The arguments go to a long positional constructor in a different order from this helper's own:
// value, rate, pocjed and pocdal come first, but odkud and kod near the end. Everything the tests
// do not vary is passed as zero.
CBoMzdaS srazkyPolozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba = 0,
                       qint32 pocjed = 0, qint32 pocdal = 0, quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud,
                    kod, 0);
}

// Ties a code to its computation method. Calling it again from a test extends the fixture's set,
// as the clean-up and settlement tests do.
void srazkyDefinuj(CBoSlozkyStav& slozky, quint16 kod, quint8 vypocet, quint8 danzapocet = 0x40)
{
    CAoPopisSlozka popis;
    popis.vypocet = vypocet;
    popis.danzapocet = danzapocet;
    slozky.SetPopis(kod, popis);
}

// A court-deduction calculator that takes each item's entered amount while anything is left,
// recording what it was given.
class SrazkyTestOsr : public CBoSrazkyOsrRozhrani
{
public:
    // Keeps the address, not a copy, so Compute writes straight into the month's own items. Those
    // items must stay where they are until the test has finished with polozky.
    void AddSrazka(CBoSrazkaS& srazka) override { polozky.push_back(&srazka); }
    // Items are served in the order they were added. With 2900000 available and two items of
    // 400000, both are met in full and 2100000 is returned.
    qint64 Compute(const CAoObdobi& o, qint64 d, qint64 z) override
    {
        obdobi = o;
        dostupne = d;
        zaklad = z;
        qint64 zbyva = d;
        for (CBoSrazkaS* s : polozky) {
            // The inner max stops an overdrawn remainder from producing a negative deduction; the
            // outer min caps the item at its entered rate.
            s->hodnota = qint32(std::min<qint64>(s->sazba, std::max<qint64>(zbyva, 0)));
            zbyva -= s->hodnota;
        }
        return zbyva;
    }

    std::vector<CBoSrazkaS*> polozky;
    CAoObdobi obdobi;
    // Starting at -1 lets a calculator that was not run be told apart from one that was handed
    // zero.
    qint64 dostupne = -1;
    qint64 zaklad = -1;
};

// One deduction of code 5000 with the case's method, computed from the given amount left.
struct SrazkyPripad
{
    // Becomes the suffix of the generated test name, so it has to be unique in the table and
    // limited to characters GoogleTest accepts in names.
    const char* nazev;
    quint8 vypocet;
    qint32 sazba;
    qint32 pocjed;
    qint32 pocdal;
    quint16 informace;
    quint8 zpusob;
    CAoObdobi posledni;
    qint64 dostupne;
    qint32 ocekavanaHodnota;
    // Checked separately because some methods rewrite the field: the meal-voucher case enters 9
    // and expects 2000, while a loan keeps its 25000.
    qint32 ocekavanyPocjed;
    qint64 ocekavanyZbytek;
};

// Bases passed to ComputeSrazky: gross 400000, net 150000, benefits 20000, compensations
// 30000 (extended base 200000), income base 250000, month result 140000.
constexpr qint64 kSrazkyHruba = 400000;
constexpr qint64 kSrazkyCista = 150000;
constexpr qint64 kSrazkyDavky = 20000;
constexpr qint64 kSrazkyNahrady = 30000;
// Percentage rates are in hundredths of a percent, so 333 of this base is 250000 x 333 / 10000 =
// 8325. The bases differ from one another so that picking the wrong one shows in the result.
constexpr qint64 kSrazkyPrijem = 250000;
constexpr qint64 kSrazkyVysledek = 140000;

// The loan cases are placed around this month: an end in April 2010 is still ahead, March is the
// last month, when the whole balance of 25000 is due, and February is past, so nothing is taken.
const CAoObdobi kSrazkyBrezen(3, 2010);

class CBoPracMesSrazkyPripadyTest : public ::testing::TestWithParam<SrazkyPripad>
{
};

// Runs one deduction through ComputeSrazky and checks three things: the item's own fields, the
// amount returned as left, and the pay-out item that the computation adds.
TEST_P(CBoPracMesSrazkyPripadyTest, DeductionTakesItsAmountWithinWhatIsLeft)
{
    const SrazkyPripad& p = GetParam();
    CBoSlozkyStav slozky;
    srazkyDefinuj(slozky, 5000, p.vypocet);
    CBoPracMes mesic(kSrazkyBrezen);
    CBoSrazkaS srazka(srazkyPolozka(0, 5000, 0, p.sazba, p.pocjed, p.pocdal, p.informace));
    srazka.zpusob = p.zpusob;
    srazka.posledni = p.posledni;
    mesic.InsertSrazkaPodleKodu(srazka);

    CBoPracMes::SrazkyZdroje zdroje;
    zdroje.stravenkyDny = 20;
    // All the amounts after the sources are plain integers, so two swapped arguments would still
    // compile. The order is available, income base, month result, gross, net, benefits,
    // compensations.
    const qint64 zbytek =
        mesic.ComputeSrazky(slozky, zdroje, p.dostupne, kSrazkyPrijem, kSrazkyVysledek,
                            kSrazkyHruba, kSrazkyCista, kSrazkyDavky, kSrazkyNahrady);

    const CBoSrazkaS* vysledna = mesic.FindSrazkaPodleKodu(0, 5000, 0);
    ASSERT_NE(vysledna, nullptr);
    EXPECT_EQ(vysledna->hodnota, p.ocekavanaHodnota);
    EXPECT_EQ(vysledna->pocjed, p.ocekavanyPocjed);
    // The rate and pocdal are entered data. They must survive the computation, otherwise computing
    // the month a second time would start from different input.
    EXPECT_EQ(vysledna->sazba, p.sazba);
    EXPECT_EQ(vysledna->pocdal, p.pocdal);
    EXPECT_EQ(zbytek, p.ocekavanyZbytek);

    // Nobody inserted 5099: ComputeSrazky creates it when no pay-out deduction has taken the rest.
    // Its value is what is left, whereas its pocjed carries the month result given by the caller.
    const CBoSrazkaS* vyplata = mesic.FindSrazkaPodleKodu(0, 5099, 0);
    ASSERT_NE(vyplata, nullptr);
    EXPECT_EQ(vyplata->hodnota, std::max<qint64>(p.ocekavanyZbytek, 0));
    EXPECT_EQ(vyplata->pocjed, kSrazkyVysledek);
    EXPECT_EQ(vyplata->informace, 0x0082);
    EXPECT_EQ(mesic.m_srazky.size(), 2u);
}

const CAoObdobi kSrazkyZadne;

// An amount of 50000 against 30000 available takes nothing without flag 0x0002 and takes 30000
// with it. The instalment with interest is taken whole even then, and the rest is reported as 0,
// not -20000. Ten percent of the net 150000 would be 15000, but pocdal raises it to the minimum of
// 20000. A refund is stored as a negative value and leaves the available amount as it was; with
// method 3 it becomes 0. A negative available amount comes back as 0.
INSTANTIATE_TEST_SUITE_P(
    Metody, CBoPracMesSrazkyPripadyTest,
    ::testing::Values(SrazkyPripad{"KcBezKraceniNeberNic", Vypocet::SRAZKY_KC, 50000, 0, 0, 0, 0,
                                   kSrazkyZadne, 30000, 0, 0, 30000},
                      SrazkyPripad{"KcSKracenimBereZbytek", Vypocet::SRAZKY_KC, 50000, 0, 0, 0x0002,
                                   0, kSrazkyZadne, 30000, 30000, 0, 0},
                      SrazkyPripad{"KcVejdeSe", Vypocet::SRAZKY_KC, 10000, 7, 0, 0, 0, kSrazkyZadne,
                                   30000, 10000, 7, 20000},
                      SrazkyPripad{"SplatkaSUrokemVzdyCela", Vypocet::SRAZKY_KCZBYVAUROK, 50000,
                                   80000, 0, 0, 0, kSrazkyZadne, 30000, 50000, 80000, 0},
                      SrazkyPripad{"SplatkaNejvyseZustatek", Vypocet::SRAZKY_KCZBYVA, 10000, 4000,
                                   0, 0, 0, kSrazkyZadne, 30000, 4000, 4000, 26000},
                      SrazkyPripad{"ProcentoCisteMinimum", Vypocet::SRAZKY_PROCCISTA, 1000, 0,
                                   20000, 0, 0, kSrazkyZadne, 100000, 20000, 0, 80000},
                      SrazkyPripad{"ProcentoHrube", Vypocet::SRAZKY_PROCHRUBA, 1250, 0, 0, 0, 0,
                                   kSrazkyZadne, 100000, 50000, 0, 50000},
                      SrazkyPripad{"ProcentoRozsirene", Vypocet::SRAZKY_PROCCIDAV, 1000, 0, 0, 0, 0,
                                   kSrazkyZadne, 100000, 20000, 0, 80000},
                      SrazkyPripad{"ProcentoPrijmu", Vypocet::SRAZKY_PROCCIS_PRJ, 333, 0, 0, 0, 0,
                                   kSrazkyZadne, 100000, 8325, 0, 91675},
                      SrazkyPripad{"PujckaPredKoncem", Vypocet::SRAZKY_PUJCKADO, 10000, 25000, 0, 0,
                                   0, CAoObdobi(4, 2010), 100000, 10000, 25000, 90000},
                      SrazkyPripad{"PujckaVPoslednimMesiciCelyZustatek", Vypocet::SRAZKY_PUJCKADO,
                                   10000, 25000, 0, 0, 0, CAoObdobi(3, 2010), 100000, 25000, 25000,
                                   75000},
                      SrazkyPripad{"PujckaPoslednimMesicemOmezena", Vypocet::SRAZKY_PUJCKADO, 10000,
                                   25000, 0, 0x0002, 0, CAoObdobi(3, 2010), 20000, 20000, 25000, 0},
                      SrazkyPripad{"PujckaPoKonci", Vypocet::SRAZKY_PUJCKADO, 10000, 25000, 0, 0, 0,
                                   CAoObdobi(2, 2010), 100000, 0, 25000, 100000},
                      SrazkyPripad{"PujckaBezKonce", Vypocet::SRAZKY_PUJCKADO, 10000, 25000, 0, 0,
                                   0, kSrazkyZadne, 100000, 10000, 25000, 90000},
                      SrazkyPripad{"HotovostNikdyZaporna", Vypocet::SRAZKY_HOTOVOST, -500, 0, 0, 0,
                                   0, kSrazkyZadne, 100000, 0, 0, 100000},
                      // 12345 x 150 / 10000 = 185.175
                      SrazkyPripad{"SazbaKratJednotky", Vypocet::SRAZKY_KCSJED, 12345, 150, 0, 0, 0,
                                   kSrazkyZadne, 100000, 185, 150, 99815},
                      // 20 days: u = 2000; 5500 x 2000 / 10000 = 1100
                      SrazkyPripad{"Stravenky", Vypocet::SRAZKY_KCKUS_STRAV, 5500, 9, 0, 0, 0,
                                   kSrazkyZadne, 100000, 1100, 2000, 98900},
                      SrazkyPripad{"VratkaZapisanaZbytekNezmenen", Vypocet::SRAZKY_KC, -50000, 0, 0,
                                   0, 0, kSrazkyZadne, 30000, -50000, 0, 30000},
                      SrazkyPripad{"VratkaVyplacenaNikomuNeniZaporna", Vypocet::SRAZKY_KC, -50000,
                                   0, 0, 0, 3, kSrazkyZadne, 30000, 0, 0, 30000},
                      SrazkyPripad{"JinaMetodaNic", Vypocet::NEZADAN, 50000, 5, 0, 0, 0,
                                   kSrazkyZadne, 30000, 0, 5, 30000},
                      SrazkyPripad{"ZapornyDostupnyJeNula", Vypocet::SRAZKY_KC, 100, 0, 0, 0x0002,
                                   0, kSrazkyZadne, -5000, 0, 0, 0}),
    [](const ::testing::TestParamInfo<SrazkyPripad>& info) { return info.param.nazev; });

// Several deductions in one month, where the outcome of one depends on what the others took.
class CBoPracMesSrazkyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        srazkyDefinuj(m_slozky, 5000, Vypocet::SRAZKY_KC);
        srazkyDefinuj(m_slozky, 5010, Vypocet::SRAZKY_SRAZKAOSR);
        srazkyDefinuj(m_slozky, 5050, Vypocet::SRAZKY_VYPLATA);
        srazkyDefinuj(m_slozky, 5060, Vypocet::SRAZKY_KC);
        srazkyDefinuj(m_slozky, 5070, Vypocet::SRAZKY_VALUTA);
        srazkyDefinuj(m_slozky, 5099, Vypocet::NEZADAN);
    }

    // Keeps the bases fixed so that a test varies just the available amount. It may be called
    // repeatedly on the same month, which the recomputation tests rely on.
    qint64 srazky(qint64 dostupne)
    {
        return m_mesic.ComputeSrazky(m_slozky, m_zdroje, dostupne, kSrazkyPrijem, kSrazkyVysledek,
                                     kSrazkyHruba, kSrazkyCista, kSrazkyDavky, kSrazkyNahrady);
    }

    CBoSlozkyStav m_slozky;
    CBoPracMes m_mesic{kSrazkyBrezen};
    CBoPracMes::SrazkyZdroje m_zdroje;
};

// The first deduction takes 10000 of 30000, the pay-out deduction 5050 takes the remaining 20000,
// and 5060 finds nothing left.
TEST_F(CBoPracMesSrazkyTest, PayOutDeductionTakesTheRestAndReplacesTheAmountToPayOut)
{
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5000, 0, 10000)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5050, 0, 0, 0, 0, 0x0100)));
    // Flag 0x0002 would let this item take even a partial amount, so its zero proves that the
    // pay-out before it used up everything.
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5060, 0, 5000, 0, 0, 0x0002)));

    EXPECT_EQ(srazky(30000), 0);
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5000, 0)->hodnota, 10000);
    const CBoSrazkaS* vyplata = m_mesic.FindSrazkaPodleKodu(0, 5050, 0);
    EXPECT_EQ(vyplata->hodnota, 20000);
    EXPECT_EQ(vyplata->pocjed, kSrazkyVysledek);
    // The entered 0x0100 is kept and 0x0080 is added to it. A computation that overwrote the field
    // would lose the entered flag.
    EXPECT_EQ(vyplata->informace, 0x0180);
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5060, 0)->hodnota, 0);
    // With a pay-out deduction present no separate 5099 may exist, or the same money would be paid
    // out twice.
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5099, 0), nullptr);
}

// Only the plain 5000 counts: 30000 - 10000 = 20000. Item 5010 is passed over because of its
// method, and the second 5000 because of its origin 2, although its method is an ordinary one.
TEST_F(CBoPracMesSrazkyTest, CourtOrderedAndCarriedOverItemsAreNotTouched)
{
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5000, 0, 10000)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5010, 4444, 9999, 12)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(2, 5000, 777, 10000, 3)));

    EXPECT_EQ(srazky(30000), 20000);
    const CBoSrazkaS* soudni = m_mesic.FindSrazkaPodleKodu(0, 5010, 0);
    EXPECT_EQ(soudni->hodnota, 4444);
    EXPECT_EQ(soudni->pocjed, 12);
    const CBoSrazkaS* prenesena = m_mesic.FindSrazkaPodleKodu(2, 5000, 0);
    EXPECT_EQ(prenesena->hodnota, 777);
    EXPECT_EQ(prenesena->pocjed, 3);
}

// The second run must find the 5099 left by the first and rewrite it: 30000 - 12000 = 18000, still
// with two items in the list and number 1.
TEST_F(CBoPracMesSrazkyTest, ComputingAgainRewritesTheAmountToPayOut)
{
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5000, 0, 10000)));
    srazky(30000);
    m_mesic.FindSrazkaPodleKodu(0, 5000, 0)->sazba = 12000;
    EXPECT_EQ(srazky(30000), 18000);

    ASSERT_EQ(m_mesic.m_srazky.size(), 2u);
    const CBoSrazkaS* vyplata = m_mesic.FindSrazkaPodleKodu(0, 5099, 0);
    EXPECT_EQ(vyplata->hodnota, 18000);
    EXPECT_EQ(vyplata->cislo, 1);
}

TEST_F(CBoPracMesSrazkyTest, DeductionInCurrencyIsConvertedForTheMonth)
{
    CBoValutyStav valuty;
    valuty.AddValuta(1, "EUR", "euro", false);
    // The month 1003 is March 2010, the month of the fixture, and 26465000 stands for a rate of
    // 26.465. The source holds a pointer to this local object, which therefore has to outlive the
    // calls below.
    valuty.SetValutaMes(1, 1003, 0, 26465000, false);
    m_zdroje.valuty = &valuty;
    CBoSrazkaS srazka(srazkyPolozka(0, 5070, 0, 0, 0, 10000)); // 10000 in the currency
    srazka.cislo_obj = 1;
    m_mesic.InsertSrazkaPodleKodu(srazka);

    // 10000 x 26.465 = 264650, rk = 2647
    EXPECT_EQ(srazky(30000), 27353);
    const CBoSrazkaS* vysledna = m_mesic.FindSrazkaPodleKodu(0, 5070, 0);
    // For this method the rate is an output: the converted amount, 2646.5 rounded up, is stored
    // there as well as in the value.
    EXPECT_EQ(vysledna->sazba, 2647);
    EXPECT_EQ(vysledna->hodnota, 2647);

    // With no currencies the conversion cannot be done. The value of 2647 from the first run must
    // be reset to 0, so that the whole 30000 remains.
    m_zdroje.valuty = nullptr;
    EXPECT_EQ(srazky(30000), 30000);
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5070, 0)->hodnota, 0);
}

TEST_F(CBoPracMesSrazkyTest, AmountThatItsFieldCannotHoldIsRefused)
{
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5050, 0)));
    // 3 x 2^32 has its low 32 bits all zero, so a plain cast to qint32 would quietly store a
    // pay-out of 0. The range has to be checked before narrowing.
    EXPECT_THROW(srazky(qint64(3) << 32), std::overflow_error);
}

TEST_F(CBoPracMesSrazkyTest, CleanUpRemovesEmptyItems)
{
    srazkyDefinuj(m_slozky, 4010, Vypocet::POHLED_PENZZAMT);
    srazkyDefinuj(m_slozky, 4011, Vypocet::POHLED_ZIVPZAMT);
    // A rate alone does not save an advance: with value and pocjed both zero this one is removed,
    // while 4010 below stays because of its pocjed of 15.
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 4000, 0, 500)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 4001, 300)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 4010, 0, 0, 15)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 4011, 0)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(1, 4000, 0)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5000, 0)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5060, -10)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5099, 0)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(2, 5000, 0)));
    m_mesic.InsertPolozka(srazkyPolozka(0, 3008, 0));

    // The copy keeps the full set of items for the next call. Mode 5 removes nothing, so all five
    // advances and four deductions are still there.
    CBoPracMes kopie = m_mesic;
    kopie.UklidSrazky(m_slozky, 5, 0);
    EXPECT_EQ(kopie.m_zalohy.size(), 5u);
    EXPECT_EQ(kopie.m_srazky.size(), 4u);

    m_mesic.UklidSrazky(m_slozky, -1, 0);
    std::vector<std::pair<int, int>> zalohy;
    for (const CBoSrazkaS& s : m_mesic.m_zalohy)
        zalohy.emplace_back(s.odkud, s.kod);
    // Mode -1 also spares the empty advance of origin 1.
    EXPECT_EQ(zalohy, (std::vector<std::pair<int, int>>{{0, 4001}, {0, 4010}, {1, 4000}}));
    std::vector<int> srazky;
    for (const CBoSrazkaS& s : m_mesic.m_srazky)
        srazky.push_back(s.kod);
    // The refund of -10 stays because it is not zero, and the pay-out 5099 stays even when empty.
    // Both empty 5000 items go, the one of origin 2 included.
    EXPECT_EQ(srazky, (std::vector<int>{5060, 5099}));
    EXPECT_EQ(m_mesic.m_dane.size(), 1u);

    // Mode -2 empties all three lists whatever the values are, the tax items too, which mode -1
    // left alone.
    m_mesic.UklidSrazky(m_slozky, -2, 0);
    EXPECT_TRUE(m_mesic.m_zalohy.empty());
    EXPECT_TRUE(m_mesic.m_srazky.empty());
    EXPECT_TRUE(m_mesic.m_dane.empty());
}

// March 2009 with one relation begun in January that earns 30000.00, so that the month result
// is 3000000 less the advances' values.
class CBoPracMesZalohyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        srazkyDefinuj(m_slozky, 1000, Vypocet::KCS_MES);
        srazkyDefinuj(m_slozky, 4020, Vypocet::POHLED_PENZPRAC);
        srazkyDefinuj(m_slozky, 4021, Vypocet::POHLED_ZIVPPRAC);
        srazkyDefinuj(m_slozky, 4022, Vypocet::POHLED_PENZZAMT);
        m_pomer.praczac = InitDatum(2009, 1, 1);
        m_pomer.druh07 = 1;
        // The month is given the relation's address, so m_pomer is declared before m_mesic and is
        // destroyed after it.
        m_mesic.AddPomerMes(&m_pomer);
        m_mesic.AddMzdaPomer(1, srazkyPolozka(0, 1000, 3000000));
        m_zdroje.zakladPrispevku = 2000000;
    }

    // Returns the item stored in the month, so a test can read the result through the reference.
    // Tests hold several of these while inserting more, which requires that insertion does not
    // move existing items. The default value 99 is a marker: if it is still there afterwards, the
    // computation did not write the value.
    CBoSrazkaS& zaloha(quint16 kod, qint32 sazba, qint32 pocdal = 0, quint8 odkud = 0,
                       qint32 hodnota = 99)
    {
        return *m_mesic.InsertSrazkaPodleKodu(
            CBoSrazkaS(srazkyPolozka(odkud, kod, hodnota, sazba, 0, pocdal)));
    }

    CBoSlozkyStav m_slozky;
    CAoPracPomerS m_pomer{1};
    CBoPracMes m_mesic{CAoObdobi(3, 2009)};
    CBoPracMes::SrazkyZdroje m_zdroje;
};

// Rates of contributions are at 100 times the scale of values: 123456 becomes 1234.56, rounded to
// 1235. Where both a rate and a percentage are given, the rate is the ceiling, so 6000000 is cut
// to 5000000 and gives 50000. Method POHLED_PENZZAMT has its value cleared to 0.
TEST_F(CBoPracMesZalohyTest, ContributionsByMethod)
{
    CBoSrazkaS& pevna = zaloha(4020, 123456);
    CBoSrazkaS& procentem = zaloha(4020, 0, 300);
    CBoSrazkaS& omezena = zaloha(4020, 5000000, 300);
    CBoSrazkaS& zivotni = zaloha(4021, 123456);
    CBoSrazkaS& zamestnavatel = zaloha(4022, 500000);
    // Contributions are still computed after the advances have been paid out; the flag holds back
    // just the regular advances.
    m_zdroje.zalohyVyplaceny = true;
    m_mesic.ComputeZalohy(m_slozky, m_zdroje);

    EXPECT_EQ(pevna.hodnota, 1235);
    // 3 % of 2000000 = 60000, at 100 times the scale 6000000
    EXPECT_EQ(procentem.hodnota, 60000);
    EXPECT_EQ(omezena.hodnota, 50000);
    EXPECT_EQ(zivotni.hodnota, 1235);
    EXPECT_EQ(zamestnavatel.hodnota, 0);
    EXPECT_EQ(pevna.pocjed, 0);
}

TEST_F(CBoPracMesZalohyTest, RegularAdvancesTakeWhatTheMonthLeaves)
{
    // Contribution 50000 (d = 5000000); the month result is 3000000 less the advances' values
    // (50000 and the carried-over 99) = 2949901, so the room before the first 4001 is
    // 294990100 - 5000000 - the advance 4000.
    zaloha(4020, 5000000);
    // The room is 294990100 - 5000000 = 289990100, so this advance leaves exactly 3000 for the
    // next. The value is passed as 0 because the default 99 would itself lower the month result.
    CBoSrazkaS& nekratit = zaloha(4000, 289987100, 0, 0, 0);
    CBoSrazkaS& kratit = zaloha(4001, 5000, 0, 0, 0);
    CBoSrazkaS& dalsi = zaloha(4001, 100, 0, 0, 0);
    CBoSrazkaS& prenesena = zaloha(4001, 100, 0, 2);
    m_mesic.ComputeZalohy(m_slozky, m_zdroje);

    EXPECT_EQ(nekratit.hodnota, 0);
    EXPECT_EQ(nekratit.pocjed, 289987100);
    EXPECT_EQ(kratit.hodnota, 0);
    // Of the 5000 asked for, 3000 fits, and the following 4001 gets nothing. The granted amount
    // goes to pocjed, while the value stays 0.
    EXPECT_EQ(kratit.pocjed, 3000);
    EXPECT_EQ(dalsi.pocjed, 0);
    EXPECT_EQ(prenesena.hodnota, 99);
}

// Once paid out, neither field may change: the value keeps its marker 99 and pocjed stays 0
// although the month has plenty of room.
TEST_F(CBoPracMesZalohyTest, PaidOutAdvancesStayAsTheyAre)
{
    CBoSrazkaS& nekratit = zaloha(4000, 5000);
    CBoSrazkaS& kratit = zaloha(4001, 5000);
    m_zdroje.zalohyVyplaceny = true;
    m_mesic.ComputeZalohy(m_slozky, m_zdroje);
    EXPECT_EQ(nekratit.hodnota, 99);
    EXPECT_EQ(nekratit.pocjed, 0);
    EXPECT_EQ(kratit.pocjed, 0);
}

// An entry without a date counts as not paid out, just like no entry at all. The month is written
// 903 for March 2009, and a date set for it says nothing about April.
TEST_F(CBoPracMesZalohyTest, AdvancePayDateOfTheCurrentPeriod)
{
    CBoStavMes stavMes;
    const CAoObdobi brezen(3, 2009);
    EXPECT_FALSE(CBoPracMes::IsZalohyVyplaceny(stavMes, brezen));
    stavMes.SetDatumZaloh(false, 903, nullptr);
    EXPECT_FALSE(CBoPracMes::IsZalohyVyplaceny(stavMes, brezen));
    const COleDateTime datum = InitDatum(2009, 3, 15);
    stavMes.SetDatumZaloh(false, 903, &datum);
    EXPECT_TRUE(CBoPracMes::IsZalohyVyplaceny(stavMes, brezen));
    EXPECT_FALSE(CBoPracMes::IsZalohyVyplaceny(stavMes, CAoObdobi(4, 2009)));
}

// The contribution takes 100000 of 3000000, leaving 2900000. The calculator takes 400000 twice,
// the ordinary deduction 2000000, and the pay-out receives the last 100000.
TEST_F(CBoPracMesZalohyTest, WholeSettlementHandsTheCourtOrderedDeductionsWhatIsLeft)
{
    srazkyDefinuj(m_slozky, 5010, Vypocet::SRAZKY_SRAZKAOSR);
    srazkyDefinuj(m_slozky, 5020, Vypocet::SRAZKY_KC);
    zaloha(4021, 10000000); // 100000.00 at 100 times the scale: value 100000
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5010, 0, 400000)));
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(0, 5020, 0, 2000000, 0, 0, 0x0002)));
    // Origin 3 does not keep a court-ordered item from the calculator, unlike the ordinary
    // carried-over deductions, which ComputeSrazky leaves alone.
    m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(srazkyPolozka(3, 5010, 0, 400000)));
    m_zdroje.zalohyVyplaceny = true;
    SrazkyTestOsr osr;
    m_mesic.ComputeZalohySrazky(m_slozky, m_zdroje, osr);

    // Both court-ordered items, the carried-over one too; the month result 2900000.
    ASSERT_EQ(osr.polozky.size(), 2u);
    EXPECT_EQ(osr.obdobi, CAoObdobi(3, 2009));
    EXPECT_EQ(osr.dostupne, 2900000);
    // The base is still the full 3000000: the contribution lowers the available amount but not
    // this figure.
    EXPECT_EQ(osr.zaklad, 3000000);
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5010, 0)->hodnota, 400000);
    EXPECT_EQ(m_mesic.FindSrazkaPodleKodu(0, 5020, 0)->hodnota, 2000000);
    const CBoSrazkaS* vyplata = m_mesic.FindSrazkaPodleKodu(0, 5099, 0);
    ASSERT_NE(vyplata, nullptr);
    EXPECT_EQ(vyplata->hodnota, 2900000 - 800000 - 2000000);
    EXPECT_EQ(vyplata->pocjed, 2900000);
}

} // namespace
