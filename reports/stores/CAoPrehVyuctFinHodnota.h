#pragma once

#include <QString>
#include <QtGlobal>

// A value of an item code of the financial-settlement overview: a number or a text.
struct CAoPrehVyuctFinHodnota
{
    CAoPrehVyuctFinHodnota() = default;
    CAoPrehVyuctFinHodnota(qint32 kod_, const QString& text_, qint32 hodnota_)
        : kod(kod_), text(text_), hodnota(hodnota_)
    {
    }

    qint32 kod = 0;
    QString text;
    qint32 hodnota = 0;
};
