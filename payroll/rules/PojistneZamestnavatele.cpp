#include "payroll/rules/PojistneZamestnavatele.h"

#include "common/CAoObdobi.h"

#include <algorithm>
#include <array>

namespace {

// The total rate of health insurance and the employee's share of it, per ten thousand.
constexpr qint32 kPojistneZdrSazba = 1350;

// The employer's social premium rates by the first month they apply, latest first: sickness
// insurance went from 3.3 % to 2.3 % in 2009 and to 2.1 % in July 2019.
struct SazbaOd
{
    quint16 rok;
    quint8 mesic;
    qint32 sazba;
};
constexpr std::array<SazbaOd, 3> kSazbySocPojOrg{{{2019, 7, 2480}, {2009, 1, 2500}, {0, 0, 2600}}};
constexpr qint32 kSazbaDuchPojOrg = 2150;

} // namespace

qint32 GetSazbaSocPojOrg(const CAoObdobi& obdobi)
{
    for (const SazbaOd& s : kSazbySocPojOrg)
        if (obdobi.rok > s.rok || (obdobi.rok == s.rok && obdobi.mesic >= s.mesic))
            return s.sazba;
    return kSazbySocPojOrg.back().sazba;
}

qint32 GetSazbaDuchPojOrg(const CAoObdobi& /*obdobi*/)
{
    return kSazbaDuchPojOrg;
}

qint64 PodilNahoru(qint64 a, qint64 b)
{
    if (a >= 0)
        return (a + b - 1) / b;
    return -((-a + b - 1) / b);
}

qint64 NasobekSazbyNahoru(qint64 castka, qint32 sazba)
{
    return PodilNahoru(castka * sazba, 10000);
}

qint64 ZdrPojistneZam(qint64 zaklad, const CAoObdobi& /*obdobi*/)
{
    const qint64 celkem = NasobekSazbyNahoru(zaklad, kPojistneZdrSazba);
    return (celkem - PodilNahoru(celkem, 3)) * 100;
}

qint64 LimitVymZaklad(qint64 maximum, qint64 pouzito, qint64 bezny)
{
    const qint64 nad =
        std::max<qint64>(0, pouzito + bezny - maximum) - std::max<qint64>(0, pouzito - maximum);
    return std::max<qint64>(bezny - nad, 0);
}
