// The sum of a relation's day and hour rows over a span of months.

#include "common/CAoPomerSumSuma.h"

#include "common/CAoPomerSumS.h"

void CAoPomerSumSuma::Pricti(const CAoPomerSumS& radek)
{
    PrictiDny(radek, 1, 31);
}

CAoPomerSumSuma CAoPomerSumSuma::Secti(const CAoPomerSumS& radek) const
{
    return SectiDny(radek, 1, 31);
}

void CAoPomerSumSuma::PrictiDny(const CAoPomerSumS& radek, int odDne, int doDne)
{
    // Codes 30 to 48 are added in full whatever the day range is, since the row holds just one
    // monthly total for each. Code 49 stays out of the loop because GetHodnota(49) would count the
    // whole month.
    for (int kod = 30; kod <= 48; ++kod)
        hodnoty[kod - 30] += radek.GetHodnota(kod);
    hodnoty[49 - 30] += radek.GetDnyKraceniNh(odDne, doDne);
}

CAoPomerSumSuma CAoPomerSumSuma::SectiDny(const CAoPomerSumS& radek, int odDne, int doDne) const
{
    // Works on a copy, which keeps this sum unchanged.
    CAoPomerSumSuma suma = *this;
    suma.PrictiDny(radek, odDne, doDne);
    return suma;
}

qint32 CAoPomerSumSuma::GetHodnota(int kod) const
{
    return kod >= 30 && kod <= 49 ? hodnoty[kod - 30] : 0;
}

QString CAoPomerSumSuma::FormatHodnota(int kod) const
{
    return CAoPomerSumS::FormatKodu(kod, GetHodnota(kod));
}
