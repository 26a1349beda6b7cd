#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

// A relation's insurance participation for one month: three participation codes (1 yes, 0 no,
// 255 not decided), the relation's shares of the employee month's items 3000, 3001 and 3002,
// the relation number and two dates.
class CAoPojPPInfo
{
public:
    static constexpr quint8 kNenastaveno = 255;

    // Empty when no relation is named and the first two codes are not decided.
    bool IsEmpty() const { return cisloPp == 0 && kod1 == kNenastaveno && kod2 == kNenastaveno; }

    quint8 kod1 = kNenastaveno;
    quint8 kod2 = kNenastaveno;
    quint8 kod3 = kNenastaveno;
    qint32 podil3000 = 0;
    qint32 podil3001 = 0;
    qint32 podil3002 = 0;
    quint16 cisloPp = 0;
    COleDateTime datum1;
    COleDateTime datum2;
};
