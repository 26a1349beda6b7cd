/*
 * Keeps month counters in two sets, the plain ones and their `l_` counterparts, and moves a record
 * on by one year by turning the `l_` set into the plain one.
 */
#include "common/CAoMesCitace.h"

CAoMesCitace::CAoMesCitace(const CAoMesCitace& zdroj, bool posun) : CAoMesCitace(zdroj)
{
    if (posun)
        PosunRok(zdroj);
}

void CAoMesCitace::Clear()
{
    *this = CAoMesCitace();
}

bool CAoMesCitace::IsEqual(const CAoMesCitace& other) const
{
    return vycerppocmes == other.vycerppocmes && proplpocmes == other.proplpocmes &&
           vracpocmes == other.vracpocmes && kracpocmes == other.kracpocmes &&
           l_vycerppocmes == other.l_vycerppocmes && l_proplpocmes == other.l_proplpocmes &&
           l_vracpocmes == other.l_vracpocmes && l_kracpocmes == other.l_kracpocmes;
}

void CAoMesCitace::PosunRok(const CAoMesCitace& zdroj)
{
    // Without this copy, Clear would wipe the `l_` counters before they are read.
    const CAoMesCitace minulyRok = zdroj; // zdroj may be *this
    Clear();
    vycerppocmes = minulyRok.l_vycerppocmes;
    proplpocmes = minulyRok.l_proplpocmes;
    vracpocmes = minulyRok.l_vracpocmes;
    kracpocmes = minulyRok.l_kracpocmes;
}
