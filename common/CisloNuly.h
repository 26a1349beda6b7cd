#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdlib>

// A number as printf's "%N.Nd" writes it: at least `sirka` digits, zeros in front, the sign
// before them.
inline QString CisloNuly(qint64 hodnota, int sirka)
{
    const QString cislice = QString::number(std::llabs(hodnota)).rightJustified(sirka, u'0');
    return hodnota < 0 ? u'-' + cislice : cislice;
}
