#include "reports/naklady/keyNaklady.h"

void keyNaklady::FillFrom(const keyNaklady& jiny)
{
    if (IsVyloucen())
        return;
    for (size_t i = 0; i < casti.size(); ++i)
        if (casti[i] == 0)
            casti[i] = jiny.casti[i];
}

keyNaklady MergeKeyNaklady(const keyNaklady& klic, const keyNaklady& d1, const keyNaklady& d2,
                           const keyNaklady& d3)
{
    keyNaklady vysledek = klic;
    vysledek.FillFrom(d1);
    vysledek.FillFrom(d2);
    vysledek.FillFrom(d3);
    return vysledek;
}

void CAoUrovneSkupin::Set(qint32 pocet, qint32 kod1, qint32 kod2, qint32 kod3, qint32 kod4)
{
    m_pocet = pocet;
    m_kody = {kod1, kod2, kod3, kod4};
}

qint32 CAoUrovneSkupin::GetLevel(qint32 pozice) const
{
    if (pozice >= 2 && pozice <= 4)
        return m_kody[static_cast<size_t>(pozice - 1)];
    return m_kody[0];
}

qint32 CAoUrovneSkupin::SelectByCode(qint32 kod, qint32 a, qint32 b, qint32 c, qint32 d)
{
    switch (kod) {
    case kZdroje:
        return a;
    case kStrediska:
        return b;
    case kCinnosti:
        return c;
    case kZakazky:
        return d;
    default:
        return 0;
    }
}

qint32 CAoUrovneSkupin::SelectAtLevel(qint32 index, qint32 a, qint32 b, qint32 c, qint32 d) const
{
    return SelectByCode(GetLevel(index + 1), a, b, c, d);
}

qint32 CAoUrovneSkupin::SelectByCodeFromKey(qint32 kod, const keyNaklady& klic)
{
    return SelectByCode(kod, klic.Cast(0), klic.Cast(1), klic.Cast(2), klic.Cast(3));
}

qint32 CAoUrovneSkupin::SelectAtLevelFromKey(qint32 index, const keyNaklady& klic) const
{
    return SelectAtLevel(index, klic.Cast(0), klic.Cast(1), klic.Cast(2), klic.Cast(3));
}

keyNaklady CAoUrovneSkupin::BuildKey(qint32 a, qint32 b, qint32 c, qint32 d) const
{
    keyNaklady klic;
    for (qint32 i = 0; i < m_pocet && i < 4; ++i)
        klic.casti[static_cast<size_t>(i)] = SelectAtLevel(i, a, b, c, d);
    return klic;
}

keyNaklady CAoUrovneSkupin::BuildKeyFromKey(const keyNaklady& klic) const
{
    return BuildKey(klic.Cast(0), klic.Cast(1), klic.Cast(2), klic.Cast(3));
}

quint32 CAoUrovneSkupin::GetCaptionId(qint32 kod)
{
    switch (kod) {
    case kUtvary:
        return 9752;
    case kDivize:
        return 9753;
    case kZdroje:
        return 9754;
    case kStrediska:
        return 9755;
    case kCinnosti:
        return 9756;
    case kZakazky:
        return 9757;
    case kZeme:
        return 9758;
    default:
        return 9751;
    }
}
