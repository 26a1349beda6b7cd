#pragma once

#include <QString>
#include <QtGlobal>

// The further data of an employment certificate.
struct CAoP313Vedl
{
    quint16 pomer_id = 0; // filled by the reader
    QString zdrav_poj;
    qint16 pomer = 0;
    quint8 ukonceni = 0; // 1 when the employment was terminated
    QString zamestnani;
    QString kvalifikace;
    QString vzdelani;
};
