#pragma once

#include <QtGlobal>

// One item of a taxpayer's declaration or of the annual settlement (table PROHLASENI),
// belonging to the yearly tax record of its year and payer.
class CAoProhlaseniPolozka
{
public:
    bool operator==(const CAoProhlaseniPolozka&) const = default;
    // The same item: code and number equal.
    bool IsStejnyKlic(const CAoProhlaseniPolozka& o) const
    {
        return kod == o.kod && cislo == o.cislo;
    }
    // Order by code, then by number with 0 after the numbered items.
    bool IsAfter(const CAoProhlaseniPolozka& o) const
    {
        if (kod != o.kod)
            return o.kod < kod;
        if (cislo == 0)
            return o.cislo != 0;
        return o.cislo != 0 && o.cislo < cislo;
    }

    // A number 0 becomes the predecessor's number + 1 when it has the same code, else 1.
    void NumberFrom(const CAoProhlaseniPolozka* predchozi)
    {
        if (cislo == 0)
            cislo = predchozi && predchozi->kod == kod ? quint8(predchozi->cislo + 1) : 1;
    }

    quint16 kod = 0;
    quint8 cislo = 0;
    qint16 cislo_prisl = 0; // the family member, 0 for none
    qint32 obdobi = 0;      // month mask, two bits per month
};
