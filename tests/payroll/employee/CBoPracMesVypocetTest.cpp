// The net income kinds of a month, and the net-to-gross search over trials given by hand-made
// rules of net against gross. What a computed month shows of the order of its steps, and the
// search on a real month, are in tests/payroll/engine/PoradiVypoctuTest.cpp.

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/employee/HledaniHrube.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

TEST(CBoPracMesCistaMzdaTest, NetIncomeKindsAddInKindAndNonWageItems)
{
    CBoMesicSoucty soucty;
    soucty.cista = 1000;
    soucty.naturalni = 20;
    soucty.nepenezniBezX = 3;
    soucty.nepenezni = 400;
    const std::pair<quint8, qint32> pripady[] = {
        {30, 1000}, {152, 1000}, {31, 1023}, {153, 1023}, {0, 1000}};
    for (const auto& [druh, cista] : pripady)
        EXPECT_EQ(CBoPracMes::GetCistaMzdaZeSouctu(soucty, druh), cista) << int(druh);
}

// Whole units of `delitel` rounded up, for amounts not below 0.
qint64 hledaniNahoru(qint64 castka, qint64 delitel)
{
    return (castka + delitel - 1) / delitel;
}

// The employer's premiums of 2009 for a gross, in hundredths: 25 % and 9 %, each rounded up to
// whole crowns.
qint64 hledaniPojistneOrg2009(qint64 hruba)
{
    return (hledaniNahoru(hruba * 2500, 1000000) + hledaniNahoru(hruba * 900, 1000000)) * 100;
}

// The net of a gross by the rules of 2009 worked by hand, in hundredths: the employee's
// social (6.5 %) and health (4.5 %) premiums rounded up to crowns; the advance tax is 15 % of
// the super-gross (gross plus the employer's premiums) rounded up to hundreds of crowns, less
// the basic relief of 2070 crowns, not below 0.
qint64 hledaniCista2009(qint64 hruba)
{
    const qint64 soc = hledaniNahoru(hruba * 650, 1000000) * 100;
    const qint64 zdr = hledaniNahoru(hruba * 450, 1000000) * 100;
    const qint64 zaklad = hledaniNahoru(hruba + hledaniPojistneOrg2009(hruba), 10000) * 10000;
    const qint64 dan = std::max<qint64>(zaklad * 15 / 100 - 207000, 0);
    return hruba - soc - zdr - dan;
}

// Trials of a month whose net for a gross follows `pravidlo`, with the advance tax base of the
// super-gross of the gross, or a fixed base (hundredths), or none.
class HledaniPravidlo : public CBoPruchodHledani
{
public:
    std::function<qint64(qint64)> pravidlo = hledaniCista2009;
    std::optional<qint32> pevnyZaklad3008; // hundredths
    bool bez3008 = false;
    std::vector<qint32> hrube;

    qint64 Spocti(qint32 hruba) override
    {
        hrube.push_back(hruba);
        return pravidlo(hruba);
    }
    std::optional<qint64> GetZakladDane() const override
    {
        if (bez3008 || hrube.empty())
            return std::nullopt;
        const qint64 zaklad = pevnyZaklad3008 ? *pevnyZaklad3008
                                              : hrube.back() + hledaniPojistneOrg2009(hrube.back());
        return hledaniNahoru(zaklad, 100);
    }
};

class CBoPracMesHledaniHrubeTest : public ::testing::Test
{
protected:
    HledaniPravidlo hledani;

    // As the month's computation: a first pass without a trial gross, then the search when its
    // net is below the target.
    CBoPracMes::CBoHledaniHrube hledej(qint32 cil, const CAoObdobi& obdobi = CAoObdobi(1, 2009))
    {
        const qint32 cista0 = qint32(hledani.Spocti(0));
        return HledatHrubouZCiste(hledani, obdobi.GetRok(), cil, cista0);
    }
};

TEST_F(CBoPracMesHledaniHrubeTest, FirstHighBoundGuessesFromTheYearsRates)
{
    // Net 0 at gross 0, target 10000 crowns: 1000000 / (1 - 0.125 - 0.4), / 0.275, / 0.29.
    const std::pair<CAoObdobi, qint32> pripady[] = {{CAoObdobi(6, 2007), 2105263},
                                                    {CAoObdobi(6, 2008), 3636364},
                                                    {CAoObdobi(6, 2009), 3448276}};
    for (const auto& [obdobi, horni] : pripady) {
        SCOPED_TRACE(obdobi.GetRok());
        hledani.hrube.clear();
        hledej(1000000, obdobi);
        ASSERT_GE(hledani.hrube.size(), 2u);
        EXPECT_EQ(hledani.hrube[0], 0);
        EXPECT_EQ(hledani.hrube[1], horni);
    }
}

TEST_F(CBoPracMesHledaniHrubeTest, FindsTheGrossOfAReachableNet)
{
    for (const qint64 hledana : {qint64(1500000), qint64(3000000), qint64(4567800)}) {
        SCOPED_TRACE(hledana);
        const qint32 cil = qint32(hledaniCista2009(hledana));
        hledani.hrube.clear();
        const CBoPracMes::CBoHledaniHrube vysledek = hledej(cil);
        EXPECT_EQ(vysledek.stav, CBoPracMes::StavHledaniHrube::Dokonceno);
        EXPECT_EQ(vysledek.cil, cil);
        EXPECT_EQ(vysledek.cista, cil);
        // The month stays computed by the last pass, whose gross gives the target.
        EXPECT_EQ(hledani.hrube.back(), vysledek.hruba);
        EXPECT_EQ(hledaniCista2009(vysledek.hruba), cil);
        EXPECT_EQ(vysledek.pocetPruchodu + 1, qint64(hledani.hrube.size()));
        EXPECT_LT(vysledek.pocetPruchodu, CBoPracMes::kMaxPruchoduHledani);
    }
}

TEST_F(CBoPracMesHledaniHrubeTest, NoCorrectionForATaxBaseOnWholeHundredsOrUpToHundred)
{
    const qint32 cil = qint32(hledaniCista2009(3000000));
    hledani.bez3008 = true;
    hledej(cil);
    const std::vector<qint32> bezPolozky = hledani.hrube;
    hledani.bez3008 = false;
    for (const qint32 zaklad : {10000, 500000, 9000}) {
        SCOPED_TRACE(zaklad);
        hledani.hrube.clear();
        hledani.pevnyZaklad3008 = zaklad;
        hledej(cil);
        EXPECT_EQ(hledani.hrube, bezPolozky);
    }
    // 5050 crowns: the correction steps the gross.
    hledani.hrube.clear();
    hledani.pevnyZaklad3008 = 505000;
    hledej(cil);
    EXPECT_NE(hledani.hrube, bezPolozky);
}

TEST_F(CBoPracMesHledaniHrubeTest, StopsAfterItsBoundWhenTheNetCannotBeReached)
{
    struct Pripad
    {
        const char* nazev;
        std::function<qint64(qint64)> pravidlo;
        qint32 cil;
        int pruchodu;
    };
    const Pripad pripady[] = {
        {"net capped below the target",
         [](qint64 g) { return std::min<qint64>(hledaniCista2009(g), 1500000); }, 2000000,
         CBoPracMes::kMaxPruchoduHledani},
        {"net that does not grow", [](qint64) { return qint64(0); }, 2000000,
         CBoPracMes::kMaxPruchoduHledani},
        // The first high bound already lies beyond an amount's range.
        {"gross beyond 32 bits", [](qint64 g) { return g / 1000; }, 2000000000, 0},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        hledani.pravidlo = pripad.pravidlo;
        hledani.hrube.clear();
        const CBoPracMes::CBoHledaniHrube vysledek = hledej(pripad.cil);
        EXPECT_EQ(vysledek.stav, CBoPracMes::StavHledaniHrube::Nekonverguje);
        EXPECT_EQ(vysledek.pocetPruchodu, pripad.pruchodu);
        EXPECT_EQ(vysledek.hruba, hledani.hrube.back());
        EXPECT_EQ(vysledek.cista, pripad.pravidlo(hledani.hrube.back()));
    }
}

TEST_F(CBoPracMesHledaniHrubeTest, BisectionEndsOneUnitApartAndTheFinalStepStillRuns)
{
    // Net 2 x gross never reaches an odd target: the bounds close in to 500 and 501.
    hledani.pravidlo = [](qint64 g) { return 2 * g; };
    hledani.bez3008 = true;
    const CBoPracMes::CBoHledaniHrube vysledek = hledej(1001);
    EXPECT_EQ(vysledek.stav, CBoPracMes::StavHledaniHrube::Dokonceno);
    ASSERT_GE(hledani.hrube.size(), 3u);
    EXPECT_EQ(std::vector<qint32>(hledani.hrube.end() - 3, hledani.hrube.end()),
              (std::vector<qint32>{500, 499, 501}));
    EXPECT_EQ(vysledek.cista, 1002);
}

TEST_F(CBoPracMesHledaniHrubeTest, FinalStepStaysTwoUnitsLowerWhenThatGivesTheSameNet)
{
    // Net in whole crowns: a gross one or two hundredths lower gives the same net, so the
    // month stays computed with the second of the two lower trials, without a further pass.
    hledani.pravidlo = [](qint64 g) { return g / 100 * 100; };
    hledani.bez3008 = true;
    const CBoPracMes::CBoHledaniHrube vysledek = hledej(1000000);
    EXPECT_EQ(vysledek.stav, CBoPracMes::StavHledaniHrube::Dokonceno);
    EXPECT_EQ(vysledek.cista, 1000000);
    ASSERT_GE(hledani.hrube.size(), 3u);
    const qint32 horni = hledani.hrube[hledani.hrube.size() - 3];
    EXPECT_EQ(std::vector<qint32>(hledani.hrube.end() - 2, hledani.hrube.end()),
              (std::vector<qint32>{horni - 1, horni - 2}));
    EXPECT_EQ(vysledek.hruba, horni - 2);
}

} // namespace
