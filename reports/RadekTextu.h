#pragma once

#include "reports/MistoZnaku.h"

#include <QStringView>

// A line of text made again and again in room of its own (MistoZnaku): each field is written
// straight into the line's room.
class RadekTextu : public MistoZnaku<char16_t>
{
public:
    QStringView Text() const { return {data(), size()}; }
    operator QStringView() const { return Text(); }

    using MistoZnaku<char16_t>::Pripojit;
    // `text`, which does not lie in the line's room, appended.
    void Pripojit(QStringView text) { Pripojit(text.utf16(), text.size()); }
    // The line made again as `text`, which does not lie in the line's room.
    void Znovu(QStringView text)
    {
        Zkratit(0);
        Pripojit(text);
    }
};
