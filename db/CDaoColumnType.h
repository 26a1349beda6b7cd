#pragma once

#include <QString>

// The program's value type of a bound column.
enum class CDaoColumnType
{
    Long,     // signed 32-bit
    Short,    // signed 16-bit
    Byte,     // unsigned 8-bit
    Bool,     // Boolean
    Double,   // double
    Currency, // 64-bit integer, stored as it is held
    DateTime, // date and time of day (a date without time is stored as "YYYY-MM-DD")
    Text,     // text with a width the program cuts to
    Memo,     // long text without a width
    Binary,   // bytes
};

// One column of a recordset as its binding describes it.
struct CDaoColumnInfo
{
    QString name;
    CDaoColumnType type = CDaoColumnType::Long;
    int width = 0; // the text width; 0 for every other type

    bool operator==(const CDaoColumnInfo&) const = default;
};
