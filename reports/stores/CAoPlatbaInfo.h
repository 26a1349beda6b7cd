#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>

// How one liability is paid: the key by which the deduction and accounting sources group
// their liability payments. The order compares the members in declaration order.
struct CAoPlatbaInfo
{
    quint8 platba_zpusob = 3; // payment method
    quint16 platba_kod = 0;   // the payment code looked up
    QString banka_text;       // account, bank code, variable, specific, constant symbol lines
    qint32 splat_dny = 0;     // due days
    quint16 platba_priorita = 0;
    qint32 prijemce_id = 0; // recipient organisation
    qint32 banka_id = 0;    // bank organisation of the connection, 0 without one
    qint32 vlastnik_id = 0; // organisation owning the connection, 0 without one

    friend bool operator==(const CAoPlatbaInfo&, const CAoPlatbaInfo&) = default;
    friend std::strong_ordering operator<=>(const CAoPlatbaInfo& a, const CAoPlatbaInfo& b)
    {
        if (auto c = a.platba_zpusob <=> b.platba_zpusob; c != 0)
            return c;
        if (auto c = a.platba_kod <=> b.platba_kod; c != 0)
            return c;
        if (const int c = a.banka_text.compare(b.banka_text); c != 0)
            return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        if (auto c = a.splat_dny <=> b.splat_dny; c != 0)
            return c;
        if (auto c = a.platba_priorita <=> b.platba_priorita; c != 0)
            return c;
        if (auto c = a.prijemce_id <=> b.prijemce_id; c != 0)
            return c;
        if (auto c = a.banka_id <=> b.banka_id; c != 0)
            return c;
        return a.vlastnik_id <=> b.vlastnik_id;
    }
};
