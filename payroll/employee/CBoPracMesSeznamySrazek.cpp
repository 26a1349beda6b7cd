/*
 * Files deductions by the thousands of their code, 4xxx in `m_zalohy` and 5xxx in `m_srazky`, and
 * works out the amount available for deductions.
 */
#include "payroll/core/CBoPracMes.h"

#include <algorithm>

namespace {

// Null for other groups; the callers turn that into null or false and change nothing.
CBoPracMes::Srazky* pracMesSeznamSkupiny(CBoPracMes& mesic, quint16 kod)
{
    switch (kod / 1000) {
    case 4:
        return &mesic.m_zalohy;
    case 5:
        return &mesic.m_srazky;
    default:
        return nullptr;
    }
}

} // namespace

CBoSrazkaS* CBoPracMes::InsertSrazkaPodleKodu(const CBoSrazkaS& srazka)
{
    Srazky* seznam = pracMesSeznamSkupiny(*this, srazka.kod);
    return seznam ? &*InsertSrazka(*seznam, srazka) : nullptr;
}

bool CBoPracMes::OdeberSrazkuPodleKodu(const CBoSrazkaS& srazka)
{
    Srazky* seznam = pracMesSeznamSkupiny(*this, srazka.kod);
    if (!seznam)
        return false;
    // `srazka` may be the list's own element, since it is not read after the erase.
    const auto it = std::find_if(seznam->begin(), seznam->end(), [&](const CBoSrazkaS& s) {
        return s.odkud == srazka.odkud && s.kod == srazka.kod && s.cislo == srazka.cislo;
    });
    if (it == seznam->end())
        return false;
    seznam->erase(it);
    return true;
}

CBoSrazkaS* CBoPracMes::FindSrazkaPodleKodu(quint8 odkud, quint16 kod, quint8 cislo)
{
    Srazky* seznam = pracMesSeznamSkupiny(*this, kod);
    if (!seznam)
        return nullptr;
    const auto it = std::find_if(seznam->begin(), seznam->end(), [&](const CBoSrazkaS& s) {
        // Number 0 matches any number, so the first item with the origin and code is returned.
        return s.odkud == odkud && s.kod == kod && (cislo == 0 || s.cislo == cislo);
    });
    return it == seznam->end() ? nullptr : &*it;
}

qint64 CBoPracMes::GetCastkaProSrazky(const CBoSlozkyStav& slozky) const
{
    qint64 proSrazky = 0;
    qint64 bezDane = 0;
    qint64 davky = 0;
    qint64 nahrady = 0;
    qint64 nepenezniBezX = 0;
    GetSouctyBezPrevodu(slozky, nullptr, nullptr, &proSrazky, &bezDane, &davky, &nahrady,
                        &nepenezniBezX);
    // Never below zero: 20000 + 1000 - 25000 gives -4000 and is returned as 0.
    return std::max<qint64>(proSrazky + davky + nahrady + nepenezniBezX - bezDane, 0);
}
