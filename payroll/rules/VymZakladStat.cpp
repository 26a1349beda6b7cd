/*
 * Finds the base by comparing the month with falling thresholds; months before March 2005 are
 * passed on to the older table.
 */
#include "payroll/rules/VymZakladStat.h"

#include "common/CAoObdobi.h"

qint32 GetVymZakladStat04(const CAoObdobi& obdobi)
{
    // Year and month as one ordered number: July 2004 is 200407.
    const int k = obdobi.rok * 100 + obdobi.mesic;
    if (k > 200407)
        return 0;
    if (k >= 200401)
        return 3520;
    if (k >= 200301)
        return 3458;
    if (k >= 200107)
        return 3250;
    return 2900;
}

qint32 GetVymZakladStat(const CAoObdobi& obdobi)
{
    const int k = obdobi.rok * 100 + obdobi.mesic;
    // The first match wins, so thresholds must stay in falling order.
    if (k >= 201001)
        return 5355;
    if (k >= 200801)
        return 5013;
    if (k >= 200701)
        return 5035;
    if (k >= 200604)
        return 4709;
    if (k >= 200602)
        return 4144;
    if (k >= 200601)
        return 3798;
    if (k >= 200503)
        return 3556;
    return GetVymZakladStat04(obdobi);
}
