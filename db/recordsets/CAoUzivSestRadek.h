#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <map>

// One row of a user report: its report number, row number (negative in the order of writing
// until the run numbers the rows), row kind (0 heading, 1 data, 2 group, 3 group starting a
// page, 4 empty row after a group, 5 grand total), employee, full name and cell texts, one per
// stored column.
struct CAoUzivSestRadek
{
    static constexpr quint8 kNadpis = 0;
    static constexpr quint8 kData = 1;
    static constexpr quint8 kSkupina = 2;
    static constexpr quint8 kSkupinaStrana = 3;
    static constexpr quint8 kPrazdny = 4;
    static constexpr quint8 kCelkem = 5;
    // The number the grand total keeps until the final numbering.
    static constexpr qint32 kCisloCelkem = -2147483646;

    quint16 kod_lst = 0;
    qint32 cislo_radku = 0;
    quint8 typ_radku = kData;
    qint32 pracovnik_id = 0;
    QString uplne_jmeno;
    QStringList texty;
};

// The group rows of a report being built: by group level (the position of the group column
// among the stored columns), by the key texts of the group.
using CAoUzivSestSkupiny = std::map<quint8, std::map<QStringList, CAoUzivSestRadek>>;
