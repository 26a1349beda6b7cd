#pragma once

#include "forms/CBoKVydelekWiz.h"

// The assessable earnings for sickness benefits of one employment relation (the relation
// month's item 6003, a daily amount with four decimals that the engine computes for months
// before 2009): the earnings controller in that configuration, with the names its forms use.
class CBoKZapvydWiz : public CBoKVydelekWiz
{
public:
    static constexpr int kOtazkaZrusitMinuly = 10097;

    CBoKZapvydWiz(void*, qint32 id, const CAoParamDDX& param) : CBoKVydelekWiz(kZapvyd, id, param)
    {
    }

    int OnZadanyZapvyd(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        return OnZadany(smer, hodnota, typ, pole);
    }

    QString& m_textZapvyd = m_text;
    CBoMzdaS*& m_pZapvyd = m_pPolozka;
    qint32& m_delkaDny = m_delka;
};
