#pragma once

#include "SrazkaFixture.h"
#include "common/CAoDanRok.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <vector>

// The firm "Pila" of January 2010 with Jana Nováková open in the payroll engine, whose annual
// settlement of 2009 is worked on, and her own income record of 2009 as the payroll kept it.
//
// The record (2009, worked by hand from the statutory rules): income 300 000 with premiums
// 102 000 added (super-gross), so the base is 402 000, rounded down to hundreds 402 000, and
// the tax 15 % = 60 300. Taxpayer credit 24 840 -> 35 460 after it; one child all year, 890 a
// month = 10 680 -> 24 780. Advances 62 300 less the monthly credits 24 840 and 10 680 =
// 26 780. Income above 6 minimum wages (6 x 8 000 = 48 000) and the child credit used up, so
// no bonus: the difference is 24 780 - 26 780 = -2 000, an overpayment of 2 000.
class ZuctRokTest : public SrazkaTest
{
protected:
    static constexpr quint16 kZuctovani = 3013;
    static constexpr qint32 kCelyRok1 = 0x555555; // value 1 in every month

    CAoDanRok& rok2009(bool zuctovat = true)
    {
        stroj().AddDanRokVlastni(2009, zuctovat);
        CAoDanRok& r = *stroj().GetDanRok(2009);
        r.zal_prijem = 300000;
        r.zal_pojistne = 10200000;
        r.zaloha = 62300;
        r.popl_sleva = 24840;
        r.deti_sleva = 10680;
        r.polozky.push_back({2, 1, 1, kCelyRok1});
        return r;
    }

    // The month's settlement items.
    std::vector<const CBoMzdaS*> zuctovani()
    {
        std::vector<const CBoMzdaS*> nalezene;
        for (const CBoMzdaS& p : mesic().m_dane)
            if (p.kod == kZuctovani)
                nalezene.push_back(&p);
        return nalezene;
    }
};
