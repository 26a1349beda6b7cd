#include "payroll/rules/SlevaPojistneho.h"

#include "common/CAoObdobi.h"
#include "payroll/rules/PojistneZamestnavatele.h"

#include <algorithm>

qint64 GetLimitSlevyPojistne(const CAoObdobi& obdobi)
{
    return obdobi.GetRok() == 2009 ? 27100 : 0;
}

qint32 GetSazbaSlevyPojistne(const CAoObdobi& obdobi)
{
    return obdobi.GetRok() == 2009 ? 330 : 0;
}

qint32 GetSazbaSlevyPojistne2(const CAoObdobi& obdobi)
{
    return obdobi.GetRok() == 2009 ? 2500 : 0;
}

bool JeObdobiSlevyPojistneho(const CAoObdobi& obdobi)
{
    return !obdobi.IsBefore(CAoObdobi(8, 2009)) && obdobi.GetRok() <= 2010;
}

qint64 ComputeSlevaPojistneho(qint64 a, qint64 b, const CAoObdobi& obdobi)
{
    const qint64 x1 = NasobekSazbyNahoru(std::max<qint64>(a, 0), GetSazbaSlevyPojistne(obdobi));
    const qint64 x2 = NasobekSazbyNahoru(std::max<qint64>(b, 0), GetSazbaSlevyPojistne2(obdobi));
    return 100 * (x1 < x2 ? x1 : x2);
}
