/*
 * Turns an hourly average into a monthly gross, the gross into a net month, and the net month back
 * into an hourly figure. Each step leans on the one before, and the first and last both use the
 * monthly hours, so a change there moves the gross and the divisor together. Hourly rates are in
 * hundredths of a crown, monthly amounts in whole crowns, and the tax base inside the net
 * calculation in hundredths.
 */
#include "common/CAoObdobi.h"
#include "common/Money.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/DanZeMzdy.h"

#include <algorithm>
#include <cmath>

// Average net earnings of a relation for certificates of average earnings.

namespace {

constexpr double kCistyPrumerHodinMesice = 21.74;

// A rate per ten thousand of an amount in whole crowns, rounded up in magnitude to whole
// crowns.
qint64 cistyPrumerSazba(qint64 castka, qint64 sazba)
{
    // Division truncates toward zero, so adding 9999 lifts any remainder to the next crown: 20001
    // at 450 gives 9000450, hence 901.
    const qint64 soucin = castka * sazba;
    return soucin >= 0 ? (soucin + 9999) / 10000 : (soucin - 9999) / 10000;
}

// The month's base less what exceeds the annual maximum after the bases of the year so far;
// no maximum before 2008.
qint64 cistyPrumerPodMaximem(qint64 zaklad, qint64 dosud, int rok)
{
    if (rok < 2008)
        return zaklad;
    const qint64 maximum = GetMaxVymerovaciZaklad(rok);
    // The excess is the year's overrun after this month less the overrun before it, so earlier
    // overruns are not deducted twice. With a maximum of 1000, 900 so far and 300 now, 200 is cut
    // and 100 remains.
    const qint64 nad =
        std::max<qint64>(dosud + zaklad - maximum, 0) - std::max<qint64>(dosud - maximum, 0);
    return std::max<qint64>(zaklad - nad, 0);
}

// Highest monthly gross, limit included, at which rezim 1 takes the 15 percent branch instead of
// ComputeDanMesicni.
qint64 cistyPrumerLimitSrazkove(int rok)
{
    if (rok <= 2000)
        return 2000;
    if (rok <= 2003)
        return 3000;
    return 5000;
}

} // namespace

qint64 PojistneZdrZamestnavatel(qint64 castka, const CAoObdobi& /*obdobi*/)
{
    const qint64 celkem = cistyPrumerSazba(castka, 1350);
    // The third is rounded up and the remainder returned in hundredths: 20001 gives 2701 in all, a
    // third of 901, and so 180000.
    const qint64 tretina = celkem >= 0 ? (celkem + 2) / 3 : (celkem - 2) / 3;
    return (celkem - tretina) * 100;
}

double CBoPomerMes::GetPrumerHodinMesic() const
{
    const CBoMzdaS* p6000 = FindPolozka6000();
    // Bits 16 to 23 of pocjed hold the schedule kind. Kinds 40 and 41 have sazba as minutes of a
    // month, the others as minutes of a day. Without the item the result is 0.
    const int rozvrh = p6000 ? int((quint32(p6000->pocjed) >> 16) & 0xFF) : 0;
    const qint32 uvazek = p6000 ? p6000->sazba : 0;
    if (rozvrh == 40 || rozvrh == 41)
        return uvazek / 60.0;
    if (rozvrh == 2) {
        for (const CAoPomerKalendarS& k : m_kalendare) {
            if (k.odkud != 0 || k.kod != 1)
                continue;
            qint32 tyden = 0;
            for (std::size_t i = 0; i < 7; ++i)
                tyden += k.minsmena[i];
            // The week is spread over five days in whole minutes: 2400 gives 480 a day and 173.92
            // hours. Only if no calendar matches does sazba decide.
            return (tyden / 5) * kCistyPrumerHodinMesice / 60.0;
        }
    }
    return uvazek * kCistyPrumerHodinMesice / 60.0;
}

qint32 CBoPomerMes::GetPrumerHrubyMesic(const qint32* prumer, const CAoObdobi& obdobi)
{
    qint32 hodinovy = 0;
    if (prumer)
        hodinovy = *prumer;
    else
        FindOrComputeMzdaPlat(true, nullptr, &hodinovy, obdobi, false);
    return std::max(RoundToInt(hodinovy * GetPrumerHodinMesic() / 100.0), 0);
}

qint32 CBoPomerMes::GetPrumerCistyMesic(const qint32* prumer, qint64 socDosud, qint64 zdrDosud,
                                        qint64 zdrVyjmout, qint64 danVyjmout, qint64 sleva1,
                                        qint64 sleva2, int rezim, const CAoObdobi& obdobi)
{
    const qint64 hruby = GetPrumerHrubyMesic(prumer, obdobi);
    if (hruby <= 0)
        return 0;
    const int rok = obdobi.rok;
    const qint64 hrubyZdr = std::max<qint64>(hruby - zdrVyjmout, 0);
    // Social and health bases are capped separately, each against its own sum for the year; only
    // the health base is first reduced by zdrVyjmout.
    const qint64 zakladSoc = cistyPrumerPodMaximem(hruby, socDosud, rok);
    const qint64 zakladZdr = cistyPrumerPodMaximem(hrubyZdr, zdrDosud, rok);

    qint64 cisty = hruby;
    qint64 zakladDane = 0; // hundredths
    if (rok < 2008) {
        cisty -= cistyPrumerSazba(hruby, 800) + cistyPrumerSazba(hrubyZdr, 450);
        zakladDane = (cisty - danVyjmout) * 100;
    } else if (rok == 2008) {
        cisty -= cistyPrumerSazba(zakladSoc, 800) + cistyPrumerSazba(zakladZdr, 450);
        qint64 zamestnavatel = 0;
        // Crowns times 26 is already 26 percent in hundredths, so no rounding happens here, unlike
        // in the later years.
        if (IsPojSoc())
            zamestnavatel += zakladSoc * 26;
        if (IsUcastZdr())
            zamestnavatel += PojistneZdrZamestnavatel(zakladZdr, obdobi);
        zakladDane = hruby * 100 + zamestnavatel - danVyjmout * 100;
    } else {
        qint64 zamestnavatel = 0;
        if (IsUcastSoc(obdobi))
            zamestnavatel += cistyPrumerSazba(zakladSoc, 2500) * 100;
        else if (IsUcastJenDuchodove(obdobi))
            zamestnavatel += cistyPrumerSazba(zakladSoc, 2150) * 100;
        if (IsUcastZdr())
            zamestnavatel += PojistneZdrZamestnavatel(zakladZdr, obdobi);
        zakladDane = hruby * 100 + zamestnavatel - danVyjmout * 100;
        // The employee's own premiums count only for insurance at home.
        if ((IsUcastSoc(obdobi) || IsUcastJenDuchodove(obdobi)) && !IsZahrPojSoc())
            cisty -= cistyPrumerSazba(zakladSoc, 650);
        if (IsUcastZdr() && !IsZahrPojZdr())
            cisty -= cistyPrumerSazba(zakladZdr, 450);
    }

    qint64 zaloha = 0;
    if (zakladDane > 0) {
        if (rezim == 1 && hruby <= cistyPrumerLimitSrazkove(rok)) {
            cisty -= RoundZakladZalohy(zakladDane, quint16(rok), false) * 15 / 100;
        } else {
            zaloha = ComputeDanMesicni(zakladDane, quint16(rok), rezim != 0);
            cisty -= zaloha;
        }
    }
    if (rezim != 0)
        return qint32(cisty);
    // sleva1 is used up first and sleva2 only on what is left, so together they return at most the
    // advance: with 3000, 2070 and 1500, the second gives 930.
    const qint64 prvni = std::min(sleva1, std::max<qint64>(zaloha, 0));
    return qint32(cisty + prvni + std::min(std::max<qint64>(zaloha - prvni, 0), sleva2));
}

qint32 CBoPomerMes::GetPrumerCistyHod(const qint32* prumer, qint64 socDosud, qint64 zdrDosud,
                                      qint64 zdrVyjmout, qint64 danVyjmout, qint64 sleva1,
                                      qint64 sleva2, int rezim, const CAoObdobi& obdobi)
{
    const qint32 cisty = GetPrumerCistyMesic(prumer, socDosud, zdrDosud, zdrVyjmout, danVyjmout,
                                             sleva1, sleva2, rezim, obdobi);
    const double hodin = GetPrumerHodinMesic();
    // No working time gives no hourly figure rather than a division by zero.
    if (cisty == 0 || hodin <= 0.0)
        return 0;
    return RoundToInt(cisty / hodin * 100.0);
}
