#pragma once

// Finding the drawing elements of a built page.

#include "reports/CAoSestPrvek.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace prvky {

// The elements of page n (from 1) of a report, drawn as the framework does.
inline std::vector<CAoSestPrvek> Nakreslit(CBoSestava& sestava, int n)
{
    CAoTiskInfo info;
    info.m_nCurPage = sestava.PrvniStrana() + n - 1;
    sestava.DrawPage(info);
    return sestava.Definice().GetStrana(static_cast<std::size_t>(n - 1)).Prvky();
}

// The element of the kind at (x, y), or null.
inline const CAoSestPrvek* najit(const std::vector<CAoSestPrvek>& prvky, int kind, int x, int y)
{
    for (const CAoSestPrvek& p : prvky)
        if (p.Kind() == kind && p.X() == x && p.Y() == y)
            return &p;
    return nullptr;
}

// The text element of the kind at (x, y), or an empty text.
inline QString textNa(const std::vector<CAoSestPrvek>& prvky, int kind, int x, int y)
{
    const CAoSestPrvek* p = najit(prvky, kind, x, y);
    return p ? p->Text() : QString();
}

// Whether an element of the same kind, place, sizes and text is among them.
inline bool obsahuje(const std::vector<CAoSestPrvek>& prvky, const CAoSestPrvek& hledany)
{
    return std::any_of(prvky.begin(), prvky.end(), [&](const CAoSestPrvek& p) {
        return p.Kind() == hledany.Kind() && p.X() == hledany.X() && p.Y() == hledany.Y() &&
               p.A() == hledany.A() && p.B() == hledany.B() && p.Text() == hledany.Text();
    });
}

} // namespace prvky
