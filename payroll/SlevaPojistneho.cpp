#include "payroll/SlevaPojistneho.h"

#include "common/CAoObdobi.h"
#include "payroll/PojistneZamestnavatele.h"

#include <algorithm>

namespace {

// The two rates of the discount, per ten thousand: 3.3 % of the base and 25 % of the second
// amount, only for the months of 2009.
qint32 slevaPojistnehoSazba1(const CAoObdobi& obdobi)
{
    return obdobi.GetRok() == 2009 ? 330 : 0;
}

qint32 slevaPojistnehoSazba2(const CAoObdobi& obdobi)
{
    return obdobi.GetRok() == 2009 ? 2500 : 0;
}

} // namespace

bool JeObdobiSlevyPojistneho(const CAoObdobi& obdobi)
{
    return !obdobi.IsBefore(CAoObdobi(8, 2009)) && obdobi.GetRok() <= 2010;
}

qint64 ComputeSlevaPojistneho(qint64 a, qint64 b, const CAoObdobi& obdobi)
{
    const qint64 x1 = NasobekSazbyNahoru(std::max<qint64>(a, 0), slevaPojistnehoSazba1(obdobi));
    const qint64 x2 = NasobekSazbyNahoru(std::max<qint64>(b, 0), slevaPojistnehoSazba2(obdobi));
    return 100 * (x1 < x2 ? x1 : x2);
}
