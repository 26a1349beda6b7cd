/*
 * Computes income tax and the deductible housing-loan interest in integer crowns, with rates and
 * most limits taken from the table row of the year. Monthly bases and interest come in hundredths
 * of a crown, while the yearly and the flat-rate tax expect whole crowns, so the monthly tax
 * rounds its base first and passes that on.
 */
#include "payroll/rules/DanZeMzdy.h"

#include "common/Money.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <algorithm>
#include <cmath>

namespace {

// The yearly cap of the annual housing-loan interest allowance, whole crowns.
constexpr qint64 kLimitUrokuRocni = 300000;

// A base equal to a band's upper limit stays in that band, and the last band's limit is never
// read. With a limit of 100000, then 190 per mille, a step of 100 and a fixed 12000, a base of
// 150000 gives 500 * 190 * 100 / 1000 + 12000 = 21500.
qint64 danDleStupnice(const CAoDanovaStupnice& stupnice, qint64 zaklad)
{
    int pasmo = 0;
    while (pasmo < stupnice.pocetPasem - 1 && zaklad > stupnice.horniMez[pasmo])
        ++pasmo;
    const qint64 dolniMez = pasmo == 0 ? 0 : stupnice.horniMez[pasmo - 1];
    const qint64 rez = stupnice.zaokrouhleni[pasmo];
    return (zaklad / rez - dolniMez / rez) * stupnice.sazbaPromile[pasmo] * rez / 1000 +
           stupnice.pevnaCastka[pasmo];
}

// Hundredths rounded up in magnitude to whole crowns.
qint32 korunyNahoru(qint64 halere)
{
    return static_cast<qint32>(CeilKorunyInt64(halere));
}

} // namespace

qint64 ComputeDanRocni(qint64 zaklad, quint16 rok, bool priznak)
{
    if (zaklad <= 0)
        return 0;
    const CAoZakonneHodnoty& radek = GetZakonneHodnotyRoku(rok);
    return danDleStupnice(priznak ? *radek.danStupniceSPriznakem : *radek.danStupnice, zaklad);
}

qint64 RoundZakladZalohy(qint64 zaklad, quint16 /*rok*/, bool priznak)
{
    if (!priznak || zaklad < 0)
        return zaklad / 100;
    // Above 100 crowns the base goes up to whole hundreds: 1234501 hundredths become 12400 crowns.
    // Smaller bases go up to whole crowns, 5001 to 51.
    if (zaklad > 10000)
        return (zaklad + 9999) / 10000 * 100;
    return CeilKorunyInt64(zaklad);
}

qint32 ComputeDanZalohyRovna(qint64 zaklad, quint16 rok)
{
    const CAoZakonneHodnoty& radek = GetZakonneHodnotyRoku(rok);
    if (zaklad <= 0 || radek.pasmo == CAoPasmoRoku::Do2007)
        return 0;
    // The base is cut down to whole hundreds before the rate: 12350 at 150 per mille gives 1845.
    return static_cast<qint32>(zaklad / 100 * 100 * radek.danStupnice->sazbaPromile[0] / 1000);
}

qint32 ComputeDanMesicni(qint64 zaklad, quint16 rok, bool nepodepsal)
{
    const CAoZakonneHodnoty& radek = GetZakonneHodnotyRoku(rok);
    const qint64 b = RoundZakladZalohy(zaklad, rok, true);
    const quint16 sazbaPrvni = radek.danStupniceSPriznakem->sazbaPromile[0];
    if (radek.pasmo != CAoPasmoRoku::Do2007) {
        if (b > 10000)
            return ComputeDanZalohyRovna(b, rok);
        // Crowns times per mille over 10 are hundredths: 51 at 150 gives 765, rounded up to 8
        // crowns.
        return korunyNahoru(b * sazbaPrvni / 10);
    }
    // The limit is compared with the unrounded base in hundredths.
    if (nepodepsal && zaklad <= radek.limitNepodepsal)
        return korunyNahoru(b * radek.sazbaNepodepsal);
    if (zaklad > 10000)
        return static_cast<qint32>(ComputeDanRocni(12 * b, rok, true) / 12);
    return korunyNahoru(b * sazbaPrvni / 10);
}

qint32 ComputeOdpocetUrokuMesicni(qint64 uroky, int mesice, int osoby, quint16 rok)
{
    const qint64 limit = GetZakonneHodnotyRoku(rok).limitUrokuMesicni;
    qint64 odpocet = 0;
    if (osoby > 0) {
        if (mesice <= 0 || mesice > 12)
            return 0;
        const qint64 podil = RoundToInt64(double(uroky) / mesice / osoby / 100);
        odpocet = std::min(limit / osoby, podil);
    } else {
        // Without a number of persons the months are ignored and the interest is taken undivided.
        odpocet = std::min(uroky / 100, limit);
    }
    // Cut down to whole hundreds: 1521 becomes 1500.
    return static_cast<qint32>(odpocet / 100 * 100);
}

qint32 ComputeOdpocetUrokuRocni(qint64 uroky, int mesice, int osoby)
{
    if (uroky <= 0)
        return 0;
    if (osoby > 0) {
        if (mesice <= 0 || mesice > 12)
            return 0;
        const qint64 podil = RoundToInt64(double(uroky) / osoby / 100);
        const qint64 naOsobu = RoundToInt64(double(kLimitUrokuRocni) / osoby);
        // The cap is split by persons, then by months: two persons and 6 months give 150000, then
        // 75000. The interest itself is divided by persons only.
        const qint64 strop = RoundToInt64(double(naOsobu) * mesice / 12);
        return static_cast<qint32>(std::min(podil, strop));
    }
    return static_cast<qint32>(std::min(RoundToInt64(double(uroky) / 100), kLimitUrokuRocni));
}
