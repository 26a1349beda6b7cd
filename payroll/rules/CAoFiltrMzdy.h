#pragma once

#include <QtGlobal>

class CBoMzdaS;
class CBoSlozkyStav;

// A filter of wage items: by default the month's own items alone (`vsechnyOdkud` takes every
// origin), then by its kind: 0 every item but the minimum-base records (methods 67, 196 and
// 198, codes 2210, 2211, 2407, 2502 and 2503); 1 the code `hodnota`; 2 the calculation method
// `hodnota`; 3 a summation mask sharing a bit with `maska`; 4 a summation mask holding every
// bit of `maska`; any other kind every item.
class CAoFiltrMzdy
{
public:
    CAoFiltrMzdy() = default;
    CAoFiltrMzdy(bool vsechnyOdkud, quint8 druh, quint16 hodnota, quint32 maska)
        : m_vsechnyOdkud(vsechnyOdkud), m_druh(druh), m_hodnota(hodnota), m_maska(maska)
    {
    }

    bool IsMatch(const CBoMzdaS& polozka, const CBoSlozkyStav& slozky) const;

private:
    bool m_vsechnyOdkud = false;
    quint8 m_druh = 0;
    quint16 m_hodnota = 0;
    quint32 m_maska = 0;
};
