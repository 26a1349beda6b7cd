#include "payroll/OdvodOZP.h"

#include "common/Money.h"

qint32 GetZakladOdvoduOsob(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return 0;
    switch (datum.GetYear()) {
    case 2000:
        return 1295800;
    case 2001:
        return 1414400;
    case 2002:
        return 1517200;
    case 2003:
        return 1632100;
    case 2004:
        return 1741800;
    case 2005:
        return 1842100;
    case 2006:
        return 1963500;
    case 2007:
        return 2111900;
    case 2008:
        return 2294200;
    case 2009:
        return 2289600;
    default:
        return 0;
    }
}

qint32 GetZakladOdvoduOsobRoku(quint16 rok)
{
    return GetZakladOdvoduOsob(COleDateTime(rok, 1, 1, 0, 0, 0));
}

qint32 GetOdvodOZPOsobaZaklad(quint16 rok, qint32 zaklad)
{
    if (zaklad == 0)
        zaklad = GetZakladOdvoduOsobRoku(rok);
    const double nasobek = rok >= 2005 ? 2.5 : rok >= 2002 ? 1.5 : 0.5;
    return RoundToInt(zaklad * nasobek);
}

qint64 GetOdvodOZPZaklad(quint16 rok, qint32 pocet, qint32 zaklad)
{
    if (pocet <= 0)
        return 0;
    return qint64(CeilStovky(double(pocet) * GetOdvodOZPOsobaZaklad(rok, zaklad))) * 100;
}

qint32 GetPovinnyPodilOZP(quint16 rok, qint32 zamestnanci, bool kontrola)
{
    const bool od2002 = rok >= 2002;
    if (kontrola && zamestnanci <= (od2002 ? 2500 : 2000))
        return 0;
    return RoundToLong(zamestnanci * (od2002 ? 0.04 : 0.05));
}
