#include "common/DatumyMesice.h"

#include "common/Datum.h"

#include <QDate>
#include <array>
#include <gtest/gtest.h>

// Every day number 0 to 32 of the months reads the date and days of the week that InitDatum
// gives, and for a real day the calendar's own.
namespace {

// Months across the range of dates (before and after the epoch, the first and last months of
// dates, leap and common Februaries) and months that are no real month.
const std::array<int, 2> kMesice[] = {{100, 1},   {1899, 12}, {1900, 2},  {1900, 3},  {2000, 2},
                                      {2009, 2},  {2012, 2},  {2026, 12}, {9999, 12}, {99, 12},
                                      {10000, 1}, {2009, 0},  {2009, 13}, {0, 5}};

} // namespace

TEST(DatumyMesiceTest, EachDayIsTheDateInitDatumGivesAndTheCalendarsOwn)
{
    const QDate epoch(1899, 12, 30);
    for (const auto& [rok, mesic] : kMesice) {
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

// The days Monday to Friday of every range of day numbers 1 to 33 of the months, the empty
// ones and those past the month's end included, are those whose own date InitDatum gives a
// day of the week 1 to 5.
TEST(DatumyMesiceTest, TheWorkingDaysOfARangeAreThoseOfItsDays)
{
    for (const auto& [rok, mesic] : kMesice) {
        const DatumyMesice datumy(static_cast<quint16>(rok), static_cast<quint16>(mesic));
        for (int od = 1; od <= 33; ++od) {
            int ocekavany = 0;
            for (int do_ = od - 1; do_ <= 33; ++do_) {
                SCOPED_TRACE(testing::Message() << od << "-" << do_ << "." << mesic << "." << rok);
                if (do_ >= od) {
                    const int den = GetDenTydne(InitDatum(static_cast<quint16>(rok),
                                                          static_cast<quint16>(mesic),
                                                          static_cast<quint16>(do_)));
                    ocekavany += den >= 1 && den <= 5 ? 1 : 0;
                }
                ASSERT_EQ(datumy.PocetDnuPoPa(od, do_), ocekavany);
            }
        }
    }
    EXPECT_EQ(DatumyMesice(2010, 2).PocetDnuPoPa(1, 28), 20);
    EXPECT_EQ(DatumyMesice(2012, 2).PocetDnuPoPa(1, 29), 21);
}
