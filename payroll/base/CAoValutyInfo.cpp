/*
 * Stores one rate per month in a map and derives the unit price from it; a month without an entry
 * reads as 0.
 */
#include "payroll/base/CAoValutyInfo.h"

bool CAoValutyInfo::SetKurz(quint16 mesic, quint8 jednotky, qint32 kurz)
{
    const auto [it, novy] = m_mesice.insert_or_assign(mesic, CAoMesValutyInfo(jednotky, kurz));
    return novy;
}

const CAoMesValutyInfo* CAoValutyInfo::mesic(quint16 mesic) const
{
    const auto it = m_mesice.find(mesic);
    return it == m_mesice.end() ? nullptr : &it->second;
}

double CAoValutyInfo::GetKurz(quint16 mesic) const
{
    // The parameter hides the method of the same name, hence this->.
    const CAoMesValutyInfo* info = this->mesic(mesic);
    if (!info)
        return 0.0;
    // The stored rate counts millionths of a crown for the whole quantity: 25500000 for 100 units
    // gives 0.255.
    return double(info->kurz) / (double(info->GetPocetJednotek()) * 1000000.0);
}

qint32 CAoValutyInfo::GetKurzCislo(quint16 mesic) const
{
    const CAoMesValutyInfo* info = this->mesic(mesic);
    return info ? info->kurz : 0;
}

quint8 CAoValutyInfo::GetJedn(quint16 mesic) const
{
    const CAoMesValutyInfo* info = this->mesic(mesic);
    return info ? info->jednotky : 0;
}
