/*
 * Computes the levy per person and the required head count by year; a zero base is replaced by the
 * statutory one of 1 January.
 */
#include "payroll/OdvodOZP.h"

#include "common/Money.h"
#include "payroll/ZakonneHodnoty.h"

qint32 GetZakladOdvoduOsob(const COleDateTime& datum)
{
    return GetZakonneHodnoty(datum).zakladOdvoduOsob;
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
    // Widened before the factor 100, so that product is formed in 64 bits.
    return qint64(CeilStovky(double(pocet) * GetOdvodOZPOsobaZaklad(rok, zaklad))) * 100;
}

qint32 GetPovinnyPodilOZP(quint16 rok, qint32 zamestnanci, bool kontrola)
{
    const bool od2002 = rok >= 2002;
    // With the check on, 2500 in 2002 gives 0, while 2501 gives 100.
    if (kontrola && zamestnanci <= (od2002 ? 2500 : 2000))
        return 0;
    return RoundToLong(zamestnanci * (od2002 ? 0.04 : 0.05));
}
