#pragma once

#include <QtGlobal>

// The carried holiday counters of an employment relation in half days: days taken, paid out,
// returned and reduced, for the processed year and for the year before it.
class CAoMesCitace
{
public:
    CAoMesCitace() = default;
    CAoMesCitace(const CAoMesCitace&) = default;
    CAoMesCitace& operator=(const CAoMesCitace&) = default;
    // With `posun` the source viewed one year back; the callers always pass true.
    CAoMesCitace(const CAoMesCitace& zdroj, bool posun);
    ~CAoMesCitace() = default;

    void Clear();
    bool IsEqual(const CAoMesCitace& other) const;
    // The counters of the year before become this year's, the year before is emptied;
    // `zdroj` may be this set itself.
    void PosunRok(const CAoMesCitace& zdroj);

    // The processed year.
    qint16 vycerppocmes = 0;
    qint16 proplpocmes = 0;
    qint16 vracpocmes = 0;
    qint16 kracpocmes = 0;
    // The year before it.
    qint16 l_vycerppocmes = 0;
    qint16 l_proplpocmes = 0;
    qint16 l_vracpocmes = 0;
    qint16 l_kracpocmes = 0;
};
