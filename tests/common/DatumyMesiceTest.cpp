#include "common/DatumyMesice.h"

#include "common/Datum.h"

#include <QDate>
#include <array>
#include <gtest/gtest.h>

// Every day number 0 to 32 of months across the range of dates (before and after the epoch,
// the first and last months of dates, leap and common Februaries) and of months that are no
// real month reads the date and days of the week that InitDatum gives, and for a real day the
// calendar's own.
TEST(DatumyMesiceTest, EachDayIsTheDateInitDatumGivesAndTheCalendarsOwn)
{
    const QDate epoch(1899, 12, 30);
    const std::array<int, 2> mesice[] = {{100, 1},   {1899, 12}, {1900, 2},  {1900, 3},  {2000, 2},
                                         {2009, 2},  {2012, 2},  {2026, 12}, {9999, 12}, {99, 12},
                                         {10000, 1}, {2009, 0},  {2009, 13}, {0, 5}};
    for (const auto& [rok, mesic] : mesice) {
        const DatumyMesice datumy(static_cast<quint16>(rok), static_cast<quint16>(mesic));
        for (int den = 0; den <= 32; ++den) {
            SCOPED_TRACE(testing::Message() << den << "." << mesic << "." << rok);
            const auto d = static_cast<quint16>(den);
            const COleDateTime ocekavane =
                InitDatum(static_cast<quint16>(rok), static_cast<quint16>(mesic), d);
            const COleDateTime datum = datumy.Den(d);
            EXPECT_EQ(datum.GetStatus(), ocekavane.GetStatus());
            EXPECT_EQ(datum.GetValue(), ocekavane.GetValue());
            EXPECT_EQ(datumy.DenTydneNedele(d), ocekavane.GetDayOfWeek());
            EXPECT_EQ(datumy.DenTydne(d), GetDenTydne(ocekavane));
            const QDate kalendar(rok, mesic, den);
            const bool skutecny = rok >= 100 && rok <= 9999 && kalendar.isValid();
            EXPECT_EQ(datum.GetStatus() == COleDateTime::valid, skutecny);
            if (skutecny) {
                EXPECT_EQ(datum.GetValue(), DATE(epoch.daysTo(kalendar)));
                EXPECT_EQ(datumy.DenTydne(d), kalendar.dayOfWeek());
            }
        }
    }
}
