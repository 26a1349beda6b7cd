/*
 * Finds a built-in report's sort group text by scanning a constant table of code ranges.
 */
#include "db/VestaveneSestavy.h"

#include <utility>

namespace {

// Sort groups of the built-in reports: the group text and its report codes (ranges inclusive).
struct Skupina
{
    const char* text;
    // The group 04.soc fills all seven places; an eighth range needs a larger array.
    std::pair<quint16, quint16> kody[7]; // unused places stay {0, 0}
};

// No two ranges overlap, so the order of the groups does not matter.
const Skupina kSkupiny[] = {
    {"01.vyp", {{12, 12}, {16, 18}, {20, 21}, {32, 33}, {37, 37}}},
    {"02.plt", {{9, 11}}},
    {"03.fin", {{5, 8}, {29, 31}, {50, 63}, {99, 99}}},
    {"04.soc", {{1, 2}, {43, 44}, {80, 82}, {90, 90}, {92, 92}, {94, 94}, {96, 98}}},
    {"05.zdr", {{3, 4}, {28, 28}, {100, 100}}},
    {"06.dan", {{14, 15}, {22, 23}, {64, 73}}},
    {"07.nem", {{13, 13}, {83, 83}, {91, 91}}},
    {"08.eldp", {{19, 19}, {34, 34}, {38, 39}, {45, 46}, {84, 84}, {93, 93}}},
    {"09.potv", {{27, 27}, {47, 47}, {76, 79}, {95, 95}}},
    {"10.ssp", {{24, 25}, {48, 48}, {85, 89}}},
    {"11.pers", {{40, 40}, {49, 49}}},
    {"12.stat", {{41, 42}, {75, 75}}},
};

} // namespace

QString GetSestavaSkupina(quint16 kodLst, bool skupiny)
{
    if (!skupiny)
        return {};
    for (const Skupina& skupina : kSkupiny) {
        for (const auto& [od, do_] : skupina.kody) {
            // Without the zero test an unused place would match code 0. Code 17 fails {12, 12} and
            // matches {16, 18}, giving 01.vyp.
            if (od != 0 && kodLst >= od && kodLst <= do_)
                return QString::fromLatin1(skupina.text);
        }
    }
    return {};
}
