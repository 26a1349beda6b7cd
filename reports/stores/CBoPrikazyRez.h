#pragma once

// Cuts the payment-order rows, taken in the numbering's order, into collective payment orders:
// an order holds rows of one currency, payment medium, priority, due date and debited account,
// at most the maximum number of items and, unless it holds a single item, at most the maximum
// amount in crowns (0: no amount limit). Orders are numbered from 1.

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class CBoPrikazyRez
{
public:
    struct Klic
    {
        QString mena;
        qint32 bkmedium = 0;
        qint16 priorita = 0;
        COleDateTime splatnost;
        QString d_bankakod;
        QString d_pred;
        QString d_ucet;

        bool operator==(const Klic& other) const;
    };

    CBoPrikazyRez(qint32 maxPolozek, qint32 maxCastka)
        : m_maxPolozek(maxPolozek), m_maxCastka(maxCastka)
    {
    }

    // The order of the next row: its key, its amount in crowns and the fee in hundredths that
    // counts for it.
    qint32 Zarad(const Klic& klic, qint32 castka, qint32 poplatek);

private:
    void novyPrikaz(qint32 castka, qint32 poplatek);

    qint32 m_maxPolozek;
    qint32 m_maxCastka;
    qint32 m_cislo = 0;
    qint32 m_pocet = 0;
    qint64 m_castky = 0;
    qint64 m_poplatky = 0;
    std::optional<Klic> m_klic;
};
