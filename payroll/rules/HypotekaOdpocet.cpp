/*
 * Compares the interest with the limit, which is 0 from 2006, and keeps the smaller.
 */
#include "payroll/rules/HypotekaOdpocet.h"

#include "common/Money.h"

qint32 GetHypotekaMesicniOdpocet(qint32 uroky, int mesice, int ucastnici, int rok)
{
    const qint32 limit = rok < 2006 ? 25000 : 0;
    qint32 odpocet = 0;
    if (ucastnici > 0) {
        if (mesice < 1 || mesice > 12)
            return 0;
        const qint32 v = RoundToInt(double(uroky) / mesice / ucastnici / 100.0);
        const qint32 podil = limit / ucastnici;
        odpocet = podil < v ? podil : v;
    } else {
        const qint32 koruny = uroky / 100;
        odpocet = koruny < limit ? koruny : limit;
    }
    // Integer division drops the remainder, so 1299 becomes 1200.
    return odpocet / 100 * 100;
}
