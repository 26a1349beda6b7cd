#pragma once

#include <QString>
#include <QtGlobal>

class CAoPomerSumS;

// The sum of a relation's day and hour rows over a span of months, one field per indicator
// code 30 to 49 (code 49 in half days).
class CAoPomerSumSuma
{
public:
    CAoPomerSumSuma() = default;
    bool operator==(const CAoPomerSumSuma&) const = default;

    void Clear() { *this = CAoPomerSumSuma(); }
    // Adds the row in place; Secti answers this sum plus the row and leaves this one as it is.
    void Pricti(const CAoPomerSumS& radek);
    CAoPomerSumSuma Secti(const CAoPomerSumS& radek) const;
    // As Pricti and Secti, but code 49 counts only the days `odDne`..`doDne` of the row's month.
    void PrictiDny(const CAoPomerSumS& radek, int odDne, int doDne);
    CAoPomerSumSuma SectiDny(const CAoPomerSumS& radek, int odDne, int doDne) const;

    // Codes 30 to 49; else 0.
    qint32 GetHodnota(int kod) const;
    QString FormatHodnota(int kod) const;

    qint32 hodnoty[20] = {}; // codes 30 to 49 at index code - 30
};
