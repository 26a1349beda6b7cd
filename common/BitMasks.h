#pragma once

#include <QtGlobal>

// Flag words: setting, clearing and testing groups of bits.

// With `flag` the mask bits set, without it cleared.
inline quint8 SetBitMask8(bool flag, quint8 value, quint8 mask)
{
    return flag ? quint8(value | mask) : quint8(value & ~mask);
}
inline quint16 SetBitMask(bool flag, quint16 value, quint16 mask)
{
    return flag ? quint16(value | mask) : quint16(value & ~mask);
}
inline quint32 SetBitMask32(bool flag, quint32 value, quint32 mask)
{
    return flag ? value | mask : value & ~mask;
}
// The reverse of SetBitMask: with `flag` the mask bits cleared, without it set.
inline quint16 ClearBitMask(bool flag, quint16 value, quint16 mask)
{
    return SetBitMask(!flag, value, mask);
}
// The mask bits replaced by `bits`.
inline quint8 ReplaceBits8(quint8 value, quint8 mask, quint8 bits)
{
    return quint8((value & ~mask) | bits);
}
inline quint32 ReplaceBits32(quint32 value, quint32 mask, quint32 bits)
{
    return (value & ~mask) | bits;
}
inline bool HasAllBits16(quint16 value, quint16 mask)
{
    return (value & mask) == mask;
}
inline bool HasAllBits(quint32 value, quint32 mask)
{
    return (value & mask) == mask;
}
inline bool HasAnyBit(quint32 value, quint32 mask)
{
    return (value & mask) != 0;
}
