/*
 * Places six texts and a rule by offsets from the edges of the drawing area, in tenths of a
 * millimetre with y growing upwards. Each text gets at most half the width, so the left and right
 * texts of a line cannot run into each other.
 */
#include "reports/HlavickaListku.h"

#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"

#include <algorithm>

int KreslitHlavickuListku(CAoSestStrana& strana, const CAoTiskInfo& info,
                          const CAoHlavickaListku& texty)
{
    constexpr int kFont8 = 8;
    constexpr int kFont10 = 10;
    const int left = info.m_left;
    const int right = info.m_right;
    const int pul = (right - left) / 2;
    strana.SetFont(kFont8);
    strana.TextLeft(left, info.m_top - 50, texty.firma, pul);
    strana.TextRight(right, info.m_top - 50, texty.titul, pul);
    strana.Box(left, info.m_top - 90, right - left, 3, 1);
    strana.SetFont(kFont10);
    strana.TextLeft(left, info.m_top - 100, texty.obdobi, pul);
    strana.TextRight(right, info.m_top - 100, texty.stav, pul);
    // The page's foot 28 cm below the header, or the lowest line the paper prints.
    const int pata = std::max(info.m_top - 2800, info.m_bottom + 50);
    // With m_top 2800 and m_bottom 100 the foot lies at max(0, 150) = 150.
    strana.TextRight(right, pata, QStringLiteral("1/1"), pul);
    strana.TextLeft(left, pata, FormatDatum(COleDateTime::GetCurrentTime()), pul);
    // The smaller font is left selected for what is drawn next.
    strana.SetFont(kFont8);
    return info.m_top - 150;
}
