#pragma once

#include <QtGlobal>
#include <array>

// The tax record of one tax office and month: 48 values (value 1 to value 48). Each tax item
// adds to the values its code and sub-kind name: the advance tax before and after the reliefs,
// the month's and the earlier months' parts, the bonuses, the withholding tax and the
// overpayments and refunds.
class CAoDanHodnoty
{
public:
    // Adds the amount of a tax item; `minuly` for an item of an earlier month. A code the
    // record does not know changes nothing.
    void AddPolozka(quint16 kod, qint32 castka, bool minuly, quint16 druh);
    void Pricti(const CAoDanHodnoty& jiny);
    void Vynuluj() { m_hodnoty.fill(0); }
    // Value n, 1 to 48.
    qint32 Hodnota(int n) const { return m_hodnoty[std::size_t(n - 1)]; }

private:
    std::array<qint32, 48> m_hodnoty{};
};
