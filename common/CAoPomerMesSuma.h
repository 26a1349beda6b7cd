#pragma once

#include <QString>
#include <QtGlobal>

class CAoPomerMesS;

// The sum of the result rows of an employment relation over a span of months, one field per
// indicator code 1 to 29. Code 13 keeps the latest positive maternity earnings, code 14 the
// date (YYYYMMDD) of the latest row's last maternity day.
class CAoPomerMesSuma
{
public:
    CAoPomerMesSuma() = default;
    bool operator==(const CAoPomerMesSuma&) const = default;

    void Clear() { *this = CAoPomerMesSuma(); }
    // Adds the row in place; Secti answers this sum plus the row and leaves this one as it is.
    void Pricti(const CAoPomerMesS& radek);
    CAoPomerMesSuma Secti(const CAoPomerMesS& radek) const;

    // Code 13 in whole crowns (-1 when negative); 0 outside 1 to 29.
    qint32 GetHodnota(int kod) const;
    qint64 GetHodnota64(int kod) const;
    QString FormatHodnota(int kod) const;
    // Code 14 as a date (empty for 0 or less and for no valid date); else as the row's text.
    static QString FormatSumaKodu(int kod, qint32 hodnota);

    qint32 zaklady[12] = {}; // codes 1 to 12 at index code - 1
    qint64 zapocVydelek = 0; // code 13
    qint32 posledniDen = 0;  // code 14
    qint32 dalsi[15] = {};   // codes 15 to 29 at index code - 15
};
