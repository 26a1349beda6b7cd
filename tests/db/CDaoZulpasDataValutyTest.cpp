/*
 * Checks currencies with monthly rates, countries with monthly coefficients, and holidays by
 * writing them through the fixture's data object and loading them back as rows. Whole vectors of
 * rows are compared, so an extra row fails a test just as a wrong value does. Plain SQL is used
 * where loading would not show enough: NULLs, column types and rows left after a delete.
 */
#include "KonfiguraceTestSupport.h"
#include "common/Datum.h"
#include "db/CiselnikRows.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>

namespace {

using ValutyTest = KonfiguraceTest;

TEST_F(ValutyTest, CurrencyWithItsMonthlyRatesRoundTrips)
{
    // Stores the currency together with its first month, 903; further months are added one by one.
    data.CreateValuta(1, 3, QStringLiteral("Euro"), QStringLiteral("EUR"), 903, 0, 26500000);
    data.InsertValutaKurzMes(1, 3, 904);
    data.UpdateValutaKurzMes(1, 3, 904, 2, 265000000);
    // The null code replaces EUR by NULL in the table, and loading gives it back as an empty text.
    data.UpdateValuta(1, 3, QStringLiteral("Euro (EMU)"), QString());
    // The same currency number in another firm must neither be loaded with firm 1 nor be deleted
    // with it.
    data.CreateValuta(2, 3, QStringLiteral("Jiná firma"), QStringLiteral("XXX"), 903, 0, 1);

    std::vector<CDaoValutaRow> valuty;
    data.LoadValuty(1, valuty);
    EXPECT_EQ(valuty, (std::vector<CDaoValutaRow>{{3, QString(), QStringLiteral("Euro (EMU)")}}));
    EXPECT_TRUE(value("SELECT valuta_zkod FROM VALUTA_KURZ WHERE firma_id=1").isNull());
    std::vector<CDaoValutaKurzRow> kurzy;
    data.LoadValutaKurzy(1, kurzy);
    // Sorted by month so that the comparison does not depend on the order in which rows are
    // loaded.
    std::sort(kurzy.begin(), kurzy.end(),
              [](const auto& a, const auto& b) { return a.mesic < b.mesic; });
    EXPECT_EQ(kurzy,
              (std::vector<CDaoValutaKurzRow>{{3, 903, 0, 26500000}, {3, 904, 2, 265000000}}));

    data.DeleteValuta(1, 3);
    // Counts cannot be negative, so a sum of 0 means that both tables are empty for the firm.
    EXPECT_EQ(count("VALUTA_KURZ", "firma_id=1") + count("VALUTA_KURZ_MES", "firma_id=1"), 0);
    EXPECT_EQ(count("VALUTA_KURZ_MES", "firma_id=2"), 1);
    data.InsertValuta(1, 4, QStringLiteral("Dolar"), QStringLiteral("USD"));
    data.DeleteValuta(1, 4); // a currency without rates
    EXPECT_EQ(count("VALUTA_KURZ", "firma_id=1"), 0);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(ValutyTest, CountryWithItsMonthlyCoefficientsRoundTrips)
{
    data.CreateZeme(1, 7, QStringLiteral("Německo"), QStringLiteral("Berlín"), 3, 903, 1.25, 0.5);
    data.UpdateZeme(1, 7, QStringLiteral("Německo"), QStringLiteral("Mnichov"), 4);
    // A month added this way starts with both coefficients at 0.0, as the loaded row for 904
    // shows.
    data.InsertZemeKoefMes(1, 7, 904);

    std::vector<CDaoZemeRow> zeme;
    data.LoadZeme(1, zeme);
    EXPECT_EQ(zeme, (std::vector<CDaoZemeRow>{
                        {7, QStringLiteral("Německo"), QStringLiteral("Mnichov"), 4}}));
    std::vector<CDaoZemeKoefRow> koeficienty;
    data.LoadZemeKoef(1, koeficienty);
    std::sort(koeficienty.begin(), koeficienty.end(),
              [](const auto& a, const auto& b) { return a.mesic < b.mesic; });
    EXPECT_EQ(koeficienty, (std::vector<CDaoZemeKoefRow>{{7, 903, 1.25, 0.5}, {7, 904, 0.0, 0.0}}));

    data.DeleteZeme(1, 7);
    EXPECT_EQ(count("ZEME_PLATKOEF") + count("ZEME_PLATKOEF_MES"), 0);
}

TEST_F(ValutyTest, ACoefficientIsStoredToFifteenDigitsAsEveryComposedStatementWritesIt)
{
    // 1.325 / 26.5 is 0.05 in decimals, a hair below it in binary; either road stores 0.05.
    const double relace = 1.325 / 26.5;
    // Guards the premise: if the division gave exactly 0.05, the test would pass without any
    // rounding.
    ASSERT_NE(relace, 0.05);
    data.CreateZeme(1, 7, QStringLiteral("Německo"), QStringLiteral("Berlín"), 3, 903, 1.325,
                    relace);
    // An exact comparison is meant here: the value rounded to fifteen digits reads back as the
    // same double as the literal 0.05.
    EXPECT_EQ(value("SELECT plat_relace FROM ZEME_PLATKOEF_MES").toDouble(), 0.05);
    // The coefficient must be stored as a number, not as text that merely converts to one.
    EXPECT_EQ(value("SELECT typeof(plat_koef) FROM ZEME_PLATKOEF_MES").toString(),
              QStringLiteral("real"));
    std::vector<CDaoZemeKoefRow> koeficienty;
    data.LoadZemeKoef(1, koeficienty);
    EXPECT_EQ(koeficienty, (std::vector<CDaoZemeKoefRow>{{7, 903, 1.325, 0.05}}));
}

TEST_F(ValutyTest, GeneratedHolidaysOfAYear)
{
    struct Rok
    {
        quint16 rok;
        size_t pocet;
        // The date of Easter Monday, the one movable holiday of the list.
        COleDateTime velikonoce;
    };
    // Easter falls between 24 March and 25 April in these years. 1999 has two holidays fewer
    // because 28 September and 17 November are missing.
    const Rok roky[] = {{2009, 12, datum(2009, 4, 13)},
                        {1999, 10, datum(1999, 4, 5)},
                        {2011, 12, datum(2011, 4, 25)},
                        {2008, 12, datum(2008, 3, 24)}};
    for (const Rok& r : roky) {
        SCOPED_TRACE(r.rok);
        data.GenerateSvatky(1, r.rok);
        std::vector<CDaoSvatekRow> svatky;
        data.LoadSvatky(1, svatky);
        // Loading takes no year, and the years generated in earlier passes are still stored, so
        // the others are dropped before counting.
        std::erase_if(svatky, [&](const CDaoSvatekRow& s) { return s.datum.GetYear() != r.rok; });
        ASSERT_EQ(svatky.size(), r.pocet);
        const auto velikonoce = std::find_if(svatky.begin(), svatky.end(),
                                             [](const auto& s) { return s.velikonoce == 1; });
        // Stops the test before the end iterator would be dereferenced.
        ASSERT_NE(velikonoce, svatky.end());
        EXPECT_TRUE(IsDatumEqual(velikonoce->datum, r.velikonoce));
        // 28 September and 17 November are holidays from 2000 on, 28 October before as well.
        const bool zari = std::any_of(svatky.begin(), svatky.end(), [](const auto& s) {
            return s.datum.GetMonth() == 9 && s.datum.GetDay() == 28;
        });
        EXPECT_EQ(zari, r.rok >= 2000);
    }
}

TEST_F(ValutyTest, HolidayIsChangedAndRemovedByItsDate)
{
    data.InsertSvatek(1, {datum(2009, 5, 8), 0});
    data.InsertSvatek(1, {datum(2009, 5, 1), 0});
    // The date is the key: the row of 8 May is found by it and only its Easter flag changes.
    data.UpdateSvatek(1, {datum(2009, 5, 8), 1});
    data.DeleteSvatek(1, datum(2009, 5, 1));
    std::vector<CDaoSvatekRow> svatky;
    data.LoadSvatky(1, svatky);
    ASSERT_EQ(svatky.size(), 1u);
    EXPECT_TRUE(IsDatumEqual(svatky[0].datum, datum(2009, 5, 8)));
    EXPECT_EQ(svatky[0].velikonoce, 1);
}

} // namespace
