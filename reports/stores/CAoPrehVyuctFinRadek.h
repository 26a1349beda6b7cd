#pragma once

#include <QString>
#include <QtGlobal>

// A printed line of the financial-settlement overview as the line readers hand it out.
struct CAoPrehVyuctFinRadek
{
    qint32 poradi = 0;
    qint32 kod = 0;
    QString popis_text;
    QString ucetmad_text;
    QString ucetdal_text;
    qint16 format_rad = 0;
    qint16 format_hod = 0;
};
