#pragma once

#include "platform/COleDateTime.h"

#include <QtGlobal>

// A relation's insurance participation for one month: three participation codes (1 yes, 0 no,
// 255 not decided), the relation's kind, position in the month and income base, the relation's
// shares of the employee month's items 3000, 3001 and 3002, the relation number and the period.
// The insurance reports list a relation's periods in the order of IsLess.
class CAoPojPPInfo
{
public:
    static constexpr quint8 kNenastaveno = 255;

    CAoPojPPInfo() = default;
    CAoPojPPInfo(quint8 kod1, quint8 kod2, quint8 kod3, quint16 hodnotaPp, quint16 druh,
                 quint8 poloha, qint32 zaklad, quint8 dny, const COleDateTime& datumKon,
                 const COleDateTime& datumZac, qint32 podil3000, qint32 podil3001, qint32 podil3002,
                 qint32 hodnota4, quint16 cisloPp);
    CAoPojPPInfo(const CAoPojPPInfo&) = default;
    CAoPojPPInfo& operator=(const CAoPojPPInfo&) = default;
    virtual ~CAoPojPPInfo() = default;

    // Empty when no relation is named and the first two codes are not decided.
    bool IsPrazdne() const { return cisloPp == 0 && kod1 == kNenastaveno && kod2 == kNenastaveno; }
    // The order of the insurance periods; days, end date and the passed values take no part.
    bool IsLess(const CAoPojPPInfo& other) const;

    quint8 kod1 = kNenastaveno;
    quint8 kod2 = kNenastaveno;
    quint8 kod3 = kNenastaveno;
    quint16 hodnotaPp = 0; // the relation record's second 16-bit value
    quint16 druh = 0;      // kind mod 50, plus 100 outside 1 to 6 and 17 to 24
    quint8 poloha = 0;     // 0 whole month, 1 begins, 2 ends, 3 both, 4 ended, 5 other
    qint32 zaklad = 0;     // the month's six income amounts of the relation
    quint8 dny = 0;
    COleDateTime datumKon; // value 0, valid
    qint32 podil3000 = 0;
    qint32 podil3001 = 0;
    qint32 podil3002 = 0;
    qint32 hodnota4 = 0; // the fourth value passed through from the relation month
    quint16 cisloPp = 0;
    COleDateTime datumZac; // value 0, valid
};
