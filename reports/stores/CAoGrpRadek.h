#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <map>

// One output row of a user-defined report source: the amounts its columns add up and the
// values they finally show.
struct CAoGrpRadek
{
    quint16 kod = 0;
    quint8 priznak = 0;
    qint32 odkaz = 0;
    QString text;
    QList<qint32> seznam;
    std::map<quint8, qint32> cisla;     // added-up amounts by column
    std::map<quint8, QVariant> hodnoty; // shown values by column

    // A column's first value is its added-up amount (0 without one); a non-empty variant
    // then replaces it.
    void SetHodnota(quint8 sloupec, const QVariant& hodnota);
};

// Totals of two key words and three amounts.
struct CAoSoucet3
{
    quint16 klic1 = 0;
    quint16 klic2 = 0;
    qint32 castka1 = 0;
    qint32 castka2 = 0;
    qint32 castka3 = 0;

    // Takes the other record's keys and adds its amounts.
    void Add(const CAoSoucet3& other);
};
