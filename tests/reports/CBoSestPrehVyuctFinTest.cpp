// How the overview of the settlement of financial means cuts its rows into pages.

#include "reports/CBoSestPrehVyuctFin.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using Strana = CBoSestPrehVyuctFin::StranaRadku;

// Item rows 1..n (order numbers 1..n), with some rows given another code or row format.
std::vector<CAoPrehVyuctFinRadek> vyuctRadky(int n,
                                             const std::map<int, std::pair<qint32, qint16>>& zmeny)
{
    std::vector<CAoPrehVyuctFinRadek> radky;
    for (int i = 1; i <= n; ++i) {
        CAoPrehVyuctFinRadek r;
        r.poradi = i;
        r.kod = 1000 + i;
        r.format_hod = 2;
        if (const auto it = zmeny.find(i); it != zmeny.end()) {
            r.kod = it->second.first;
            r.format_rad = it->second.second;
        }
        radky.push_back(r);
    }
    return radky;
}

// Portrait pages: 63 counted rows and a break zone of 7 + 3, so the last ten counted rows
// (54 to 63) may hold a better place to cut.
TEST(CBoSestPrehVyuctFinRadky, PagesAreCutAtTheBestPlaceWithinTheBreakZone)
{
    const struct
    {
        const char* nazev;
        std::vector<CAoPrehVyuctFinRadek> radky;
        std::vector<Strana> strany;
    } pripady[] = {
        // No candidate: the 65th counted row finds 64 placed and opens the second page.
        {"plain", vyuctRadky(70, {}), {{1, 64}, {65, 70}}},
        // A row opened by a rule at counted row 56 begins the next page.
        {"rule", vyuctRadky(70, {{56, {1056, 1}}}), {{1, 55}, {56, 70}}},
        // The same row at 53 lies before the zone: the plain cut.
        {"rule early", vyuctRadky(70, {{53, {1053, 1}}}), {{1, 64}, {65, 70}}},
        // A separator at 58 ends the page and is repeated at the top of the next one.
        {"separator", vyuctRadky(70, {{58, {11, 100}}}), {{1, 58}, {58, 70}}},
        // A later rule replaces an earlier one and wins over a separator.
        {"both",
         vyuctRadky(70, {{55, {1055, 1}}, {57, {11, 100}}, {60, {1060, 1}}}),
         {{1, 59}, {60, 70}}},
        // Rule-only rows 10 and the column descriptors take no line: 64 counted rows and five
        // that are not fit one page.
        {"uncounted",
         vyuctRadky(
             69, {{5, {10, 100}}, {20, {105, 0}}, {30, {10, 0}}, {40, {101, 0}}, {50, {10, 100}}}),
         {{1, 69}}},
        {"none", {}, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(CBoSestPrehVyuctFin::RozdelRadky(p.radky, 63, 10), p.strany);
    }
}

} // namespace
