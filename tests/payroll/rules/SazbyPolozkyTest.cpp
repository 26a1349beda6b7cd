/*
 * Checks how an item's rate, held in hundredths, becomes whole crowns, with and without a
 * coefficient. The item supplies the numbers, while the catalogue in the fixture supplies the
 * computation method that selects the field and decides on scaling. Definitions therefore have to
 * be entered before the rates are asked for.
 */
#include "payroll/rules/SazbyPolozky.h"

#include "common/CBoMzdaS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

class SazbyPolozkyTest : public testing::Test
{
protected:
    // Defines one code in the catalogue. The fixture is built anew for each test, so definitions
    // do not carry over.
    void metoda(quint16 kod, quint8 vypocet, quint32 infsumace = 0)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = infsumace;
        m_slozky.SetPopis(kod, popis);
    }

    static CBoMzdaS sazbyPolozka(quint16 kod, qint32 sazba, qint32 pocdal = 0)
    {
        CBoMzdaS p;
        p.kod = kod;
        p.sazba = sazba;
        p.pocdal = pocdal;
        return p;
    }

    CBoSlozkyStav m_slozky;
};

} // namespace

TEST_F(SazbyPolozkyTest, RateInCrownsByMethodGroup)
{
    metoda(1000, Vypocet::KCS_MES);
    metoda(1001, Vypocet::TARPRZA_MESINT);
    metoda(1002, Vypocet::KCS);
    metoda(1003, Vypocet::KCS_RDALSIPL);
    metoda(1004, Vypocet::KCS_ROKINT);
    metoda(1005, Vypocet::KCS_HOD);
    const struct
    {
        quint16 kod;
        qint32 sazba, pocdal, koruny;
    } cases[] = {
        {1000, 123456, 999, 1234}, {1000, -123456, 0, -1234}, {1001, 199, 0, 1},
        {1002, 5099, 0, 50},       {1003, -99, 0, 0},         {1004, 999, 1200050, 12000},
        {1005, 123456, 0, 0},      {1999, 123456, 0, 0}, // no definition: method 0
    };
    // The plain rate is cut toward zero: 5099 gives 50 and -99 gives 0. Code 1004 takes its amount
    // from pocdal, so 1200050 gives 12000 and its rate of 999 is ignored.
    for (const auto& c : cases)
        EXPECT_EQ(GetSazbaKorun(sazbyPolozka(c.kod, c.sazba, c.pocdal), m_slozky), c.koruny)
            << c.kod << " " << c.sazba;
}

TEST_F(SazbyPolozkyTest, MonthlyAndAnnualRatesAreScaledUnlessFixed)
{
    metoda(1000, Vypocet::KCS_MES);
    metoda(1001, Vypocet::KCS_MES, 0x2000);
    metoda(1002, Vypocet::KCS);
    metoda(1004, Vypocet::KCS_ROKINT);
    metoda(1005, Vypocet::PRHOD);
    const struct
    {
        quint16 kod;
        qint32 sazba, pocdal;
        double koeficient;
        qint32 koruny;
    } cases[] = {
        {1000, 2000000, 0, 0.5, 10000}, {1001, 2000000, 0, 0.5, 20000}, // fixed amount
        {1000, 250, 0, 1.0, 3},         {1000, -250, 0, 1.0, -3},       // half away from zero
        {1000, 299, 0, 0.5, 1},         {1002, 123456, 0, 0.5, 1234},   // a rate is not scaled
        {1004, 0, 1200050, 0.25, 3000}, {1004, 0, 1200050, 1.0, 12001}, {1005, 123456, 0, 0.5, 0},
    };
    // A scaled amount is rounded once, at the end: 299 x 0.5 / 100 = 1.495 gives 1, where rounding
    // to 150 first would give 2. The unscaled 123456 is still cut, to 1234.
    for (const auto& c : cases)
        EXPECT_EQ(
            GetSazbaPrepoctena(sazbyPolozka(c.kod, c.sazba, c.pocdal), c.koeficient, m_slozky),
            c.koruny)
            << c.kod << " " << c.sazba << " " << c.koeficient;
}
