#pragma once

#include <QtGlobal>

// A currency's exchange rate of one month (VALUTA_KURZ_MES): the rate is the price in
// millionths of a crown of 10^jednotky units of the currency.
class CAoMesValutyInfo
{
public:
    CAoMesValutyInfo() = default;
    CAoMesValutyInfo(quint8 jednotky, qint32 kurz) : jednotky(jednotky), kurz(kurz) {}
    CAoMesValutyInfo(const CAoMesValutyInfo&) = default;
    CAoMesValutyInfo& operator=(const CAoMesValutyInfo&) = default;
    virtual ~CAoMesValutyInfo() = default;

    // 10 to the power of the unit exponent.
    qint32 GetPocetJednotek() const;

    quint8 jednotky = 0; // valuta_jedn
    qint32 kurz = 0;     // valuta_kurz
};
