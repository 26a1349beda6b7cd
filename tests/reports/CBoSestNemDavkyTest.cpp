// The reduced base and the daily amount that the sickness-benefit list before 2009 shows for a
// row, by hand from the year of the row's first day (crowns; the base is rounded up).
//
// 2008, the older rule (the annual thresholds 550 and 790): a daily base of 600 counts 550 in
// full and 60 % of the 50 above it, 580; at 60 % the daily amount is 348. 2009 with the
// 14-day or the 90-% flag, the 2009 rule (90 % up to the first threshold, 610): 600 gives
// 540, at 60 % 324. A code 2406 row without either flag and without a rate shows neither.

#include "reports/CBoSestNemDavky.h"

#include <gtest/gtest.h>

namespace {

CBoSestNemDavkyList::Radek radekDavky(int rok, quint16 kod, qint32 sazba, qint16 cast14 = 0)
{
    CBoSestNemDavkyList::Radek r;
    r.od = COleDateTime(rok, 3, 2, 0, 0, 0);
    r.kod = kod;
    r.zapVyd = 600;
    r.zapDes = 0;
    r.sazba = sazba;
    r.cast14 = cast14;
    return r;
}

} // namespace

TEST(CBoSestNemDavkyTest, TheOlderListReducesTheBaseByTheRuleOfTheRow)
{
    struct Pripad
    {
        CBoSestNemDavkyList::Radek radek;
        qint64 zaklad;
        qint64 denni;
    };
    const Pripad pripady[] = {
        {radekDavky(2008, 2401, 6000), 580, 348},
        {radekDavky(2009, 2401, 6000, 1), 540, 324},
        {radekDavky(2008, 2406, 0), 0, 0},
        // Without a rate the base is shown and the daily amount is not.
        {radekDavky(2008, 2401, 0), 580, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.radek.kod);
        qint64 zaklad = -1;
        qint64 denni = -1;
        CBoSestNemDavkyList::SpocitatRedukovany(p.radek, zaklad, denni);
        EXPECT_EQ(zaklad, p.zaklad);
        EXPECT_EQ(denni, p.denni);
    }
}
