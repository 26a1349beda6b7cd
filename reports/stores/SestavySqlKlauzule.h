#pragma once

// Pieces of the stores' composed SQL that several stores share. Only numbers the program
// holds go into the text; values from outside are bound.

#include <QString>
#include <QtGlobal>

// A number in decimal.
inline QString SqlCislo(qint64 value)
{
    return QString::number(value);
}

// Rows of insured (participating) or of not insured relations.
inline QString UcastKlauzule(bool ucast)
{
    return ucast ? QStringLiteral(" AND ucast_poj<>0 ") : QStringLiteral(" AND ucast_poj=0 ");
}
