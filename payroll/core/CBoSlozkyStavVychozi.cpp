// Built-in attribute words of wage components that nobody typed: written for a new firm, an
// upgrade, an imported component the firm lacks and a component reset by the forms.

#include "common/CAoObdobi.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <initializer_list>

namespace {

bool vychoziMezi(qint32 kod, qint32 od, qint32 do_)
{
    return kod >= od && kod <= do_;
}

// A run of codes with both ends included; a single code is written with equal ends, as {2006,
// 2006}.
struct VychoziRozsah
{
    qint32 od;
    qint32 do_;
};

bool vychoziVRozsazich(qint32 kod, std::initializer_list<VychoziRozsah> rozsahy)
{
    for (const VychoziRozsah& r : rozsahy) {
        if (vychoziMezi(kod, r.od, r.do_))
            return true;
    }
    return false;
}

// The basic wages that make up the hourly wage and the like: the month and tariff wages.
bool vychoziZakladniMzda(qint32 kod)
{
    return vychoziVRozsazich(kod, {{1000, 1003}, {1200, 1215}, {1400, 1406}});
}

} // namespace

// Gives 0x40 to the codes 1000 to 2999 except 1120, 2700 and 2701, which the gaps between the
// three runs leave out. The period has no influence.
quint8 CBoSlozkyStav::GetDefaultDanZapocet(const CAoObdobi&, qint32 kod)
{
    return vychoziVRozsazich(kod, {{1000, 1119}, {1121, 2699}, {2702, 2999}}) ? 0x40 : 0;
}

quint32 CBoSlozkyStav::GetDefaultInfKategor(qint32)
{
    return 0;
}

quint32 CBoSlozkyStav::GetDefaultInfSumaceZaklad(qint32 kod)
{
    // The basic runs return at once. All runs of GetDefaultInfSumaceNepr start at 2006 or higher,
    // so bit 0x40 and the bits below it are never given to the same code.
    if (vychoziVRozsazich(kod, {{1000, 1008}, {1012, 1016}}))
        return 0x40;
    return GetDefaultInfSumaceNepr(kod);
}

quint32 CBoSlozkyStav::GetDefaultInfSumaceNepr(qint32 kod)
{
    // Each test adds its own bit, and a code may pass several of them. 2350 misses only the 0x02
    // list and gets 0x3D; 2006 gets 0x01, 0x02 and 0x04, together 0x07; 2107 gets 0x08 and 0x10,
    // together 0x18. A code in no list gets 0.
    quint32 maska = 0;
    if (vychoziVRozsazich(kod, {{2006, 2006},
                                {2010, 2010},
                                {2100, 2101},
                                {2105, 2106},
                                {2300, 2306},
                                {2350, 2350},
                                {2400, 2406},
                                {2450, 2450},
                                {2500, 2501},
                                {2504, 2504}}))
        maska |= 0x01;
    if (vychoziVRozsazich(kod, {{2006, 2006}, {2100, 2101}}))
        maska |= 0x02;
    if (vychoziVRozsazich(
            kod,
            {{2006, 2006}, {2100, 2101}, {2300, 2306}, {2350, 2350}, {2400, 2406}, {2450, 2450}}))
        maska |= 0x04;
    if (vychoziVRozsazich(kod,
                          {{2100, 2107}, {2350, 2350}, {2450, 2450}, {2500, 2501}, {2504, 2504}}))
        maska |= 0x08;
    if (vychoziVRozsazich(
            kod,
            {{2010, 2011}, {2105, 2107}, {2300, 2306}, {2350, 2350}, {2400, 2406}, {2450, 2450}}))
        maska |= 0x10;
    if (vychoziVRozsazich(kod, {{2300, 2306}, {2350, 2350}, {2400, 2406}, {2450, 2450}}))
        maska |= 0x20;
    return maska;
}

quint32 CBoSlozkyStav::GetDefaultInfSumace100(const CAoObdobi&, qint32 kod)
{
    // Code 1013 lies outside the basic wages and is added by hand, here and for 0x1000, but not
    // for 0x200.
    return vychoziZakladniMzda(kod) || kod == 1013 ? 0x100 : 0;
}

quint32 CBoSlozkyStav::GetDefaultInfSumace200(const CAoObdobi&, qint32 kod)
{
    return vychoziZakladniMzda(kod) ? 0x200 : 0;
}

quint32 CBoSlozkyStav::GetDefaultInfSumace400(const CAoObdobi&, qint32 kod)
{
    // A narrower set than the basic wages: 1002, 1202, 1203, 1206 and 1207 are left out.
    return vychoziVRozsazich(
               kod,
               {{1000, 1001}, {1003, 1003}, {1200, 1201}, {1204, 1205}, {1208, 1215}, {1400, 1406}})
               ? 0x400
               : 0;
}

quint32 CBoSlozkyStav::GetDefaultInfSumace800(const CAoObdobi&, qint32 kod)
{
    // The runs fill the space between the basic wages, so no code gets both 0x400 and 0x800 by
    // default; 1100 to 1199 get neither.
    return vychoziVRozsazich(kod, {{1004, 1099}, {1216, 1399}, {1407, 1899}}) ? 0x800 : 0;
}

quint32 CBoSlozkyStav::GetDefaultInfSumace1000(const CAoObdobi&, qint32 kod)
{
    return vychoziZakladniMzda(kod) || kod == 1013 ? 0x1000 : 0;
}

quint32 CBoSlozkyStav::GetDefaultInfSumaceNula(const CAoObdobi&, qint32)
{
    return 0;
}

quint32 CBoSlozkyStav::GetDefaultInfSumace(const CAoObdobi& obdobi, qint32 kod) const
{
    // The period part takes a 16-bit code. Without the range test a code such as 65536 would wrap
    // to 0 and receive the bits of another component.
    const quint32 obdobiCast =
        vychoziMezi(kod, 0, 0xFFFF) ? GetDefaultInfSumaceObdobi(obdobi, quint16(kod)) : 0;
    // The parts are joined by OR, so their order does not matter. Apart from the period part, code
    // 1000 gets 0x40, 0x100, 0x200, 0x400 and 0x1000, together 0x1740, while 1013 gets 0x40, 0x100
    // and 0x1000, together 0x1140.
    return GetDefaultInfSumaceZaklad(kod) | obdobiCast | GetDefaultInfSumace100(obdobi, kod) |
           GetDefaultInfSumace200(obdobi, kod) | GetDefaultInfSumace1000(obdobi, kod) |
           GetDefaultInfSumace400(obdobi, kod) | GetDefaultInfSumaceNula(obdobi, kod);
}
