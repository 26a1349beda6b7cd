#pragma once

#include <QString>
#include <QtGlobal>

// A tagged value as the literal writer takes it: the types of the database engine's VARIANT
// that statements use, with the array and by-reference flags.
class CDaoVariant
{
public:
    enum Type : quint16
    {
        VT_EMPTY = 0,
        VT_NULL = 1,
        VT_I2 = 2,
        VT_I4 = 3,
        VT_R4 = 4,
        VT_R8 = 5,
        VT_CY = 6, // the integer holds ten-thousandths
        VT_DATE = 7,
        VT_BSTR = 8,
        VT_DISPATCH = 9,
        VT_ERROR = 10,
        VT_BOOL = 11,
        VT_UNKNOWN = 13,
        VT_DECIMAL = 14,
        VT_UI1 = 17,
        VT_ARRAY = 0x2000,
        VT_BYREF = 0x4000,
    };

    void Clear() { *this = CDaoVariant(); }

    quint16 vt = VT_EMPTY;
    qint64 integer = 0; // VT_I2, VT_I4, VT_UI1, VT_CY; VT_BOOL -1 or 0
    double real = 0.0;  // VT_R4, VT_R8; VT_DATE: days since 30 December 1899
    QString text;       // VT_BSTR
};
