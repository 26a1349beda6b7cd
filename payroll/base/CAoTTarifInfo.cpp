/*
 * Holds one tariff table as a vector of grades and answers amounts, practice thresholds and
 * increases from it. Set rebuilds the vector from a database row, and the constructor goes through
 * it too. The increase is always derived from the highest grade, so it is the same amount for
 * every grade.
 */
#include "payroll/base/CAoTTarifInfo.h"

#include "common/Money.h"

CAoTTarifInfo::CAoTTarifInfo(qint32 typ, const CDaoTarifHodnoty& hodnoty)
{
    Set(typ, hodnoty);
}

void CAoTTarifInfo::Set(qint32 typ, const CDaoTarifHodnoty& hodnoty)
{
    m_typ = typ;
    m_minimMes = hodnoty.minimMes;
    m_minimHod = hodnoty.minimHod;
    int pocet = CDaoTarifHodnoty::kStupne;
    // Only trailing zero amounts are dropped; an inner one stays so that position still equals
    // grade: 100, 0, 300, 0 keeps three grades.
    while (pocet > 0 && hodnoty.stupne[pocet - 1] == 0)
        --pocet;
    m_stupne.clear();
    for (int i = 0; i < pocet; ++i)
        m_stupne.emplace_back(hodnoty.stupne[i], hodnoty.praxe[i]);
}

qint32 CAoTTarifInfo::GetStupen(int stupen) const
{
    return stupen >= 1 && stupen <= GetPocetStupnu() ? m_stupne[stupen - 1].castka : 0;
}

quint8 CAoTTarifInfo::GetPraxe(int stupen) const
{
    return stupen >= 1 && stupen <= GetPocetStupnu() ? m_stupne[stupen - 1].praxe : 0;
}

qint32 CAoTTarifInfo::GetNejvyssi() const
{
    return m_stupne.empty() ? 0 : m_stupne.back().castka;
}

qint32 CAoTTarifInfo::GetZvyseni(quint16 uroven100) const
{
    if (uroven100 == 0 || uroven100 >= 10000)
        return 0;
    // Highest grade 20130 at 500 gives x 100650, y 10065, z 10100 and the result 1010. The
    // division by 10 first drops anything under a tenth of a crown, so 1000.05 becomes 1000, not
    // 1010.
    const qint32 x = RoundToInt(double(GetNejvyssi()) * (double(uroven100) / 100.0));
    const qint32 y = x / 10;
    const qint32 z = (y >= 0 ? y + 99 : y - 99) / 100 * 100;
    return z / 10;
}

qint32 CAoTTarifInfo::GetStupenSeZvysenim(int stupen, quint8 uroven) const
{
    return GetStupen(stupen) + GetZvyseni(quint16(uroven * 100));
}

int CAoTTarifInfo::stupenProPraxi(qint8 roky) const
{
    for (int i = 0; i < GetPocetStupnu(); ++i) {
        const CAoTTarifStup& stup = m_stupne[i];
        if (stup.castka == 0)
            return 0;
        // The threshold is exclusive: with thresholds 1 and 2, one year of practice already gives
        // grade 2. A threshold of 0 has no upper limit and ends the search.
        if (stup.praxe == 0 || stup.praxe > roky)
            return i + 1;
    }
    return 0;
}

int CAoTTarifInfo::GetStupenProPraxi(qint8 roky) const
{
    const int stupen = stupenProPraxi(roky);
    return stupen == 0 ? 1 : stupen;
}

qint32 CAoTTarifInfo::GetTarifProPraxi(qint8 roky, quint8 uroven) const
{
    const int stupen = stupenProPraxi(roky);
    return stupen == 0 ? 0 : GetStupenSeZvysenim(stupen, uroven);
}
