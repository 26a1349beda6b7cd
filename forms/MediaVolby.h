#pragma once

#include "forms/CAoKontrolaPrvek.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>

// One offered value of a medium page's fixed choice list: its stored code and its text.
struct MediaVolba
{
    quint16 kod;
    const char16_t* text;
};

// Fills a combo or list control with a fixed choice list, the codes as the items' data.
template <std::size_t N> void NaplnitVolby(CAoKontrolaPrvek& prvek, const MediaVolba (&volby)[N])
{
    for (const MediaVolba& volba : volby) {
        prvek.m_polozky.append(QString::fromUtf16(volba.text));
        prvek.m_data.append(volba.kod);
    }
}
