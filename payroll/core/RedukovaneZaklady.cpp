/*
 * Reduces daily and hourly earnings by statutory bands and derives benefits, wage compensation and
 * wage deduction limits from them. A base is cut at the period's thresholds, each slice is
 * weighted, and the rounded result is multiplied by the benefit percentage. The rounding steps are
 * part of the result, so their order matters. Small helpers split amounts against a limit or a
 * maximum, and the last functions work from the living minimum valid on a date.
 */
#include "payroll/core/RedukovaneZaklady.h"

#include "common/Money.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <algorithm>
#include <cmath>

namespace {

// Divides rounding up in magnitude.
qint64 delNahoruVAbs(qint64 hodnota, qint64 delitel)
{
    // Adding one less than the divisor leaves exact multiples unchanged and lifts anything else to
    // the next unit away from zero.
    return (hodnota >= 0 ? hodnota + (delitel - 1) : hodnota - (delitel - 1)) / delitel;
}

// A weighted sum of currency values times per-cent weights (units of a millionth of a crown)
// to whole crowns: first up to a whole ten-thousandth, then up to the crown, both in magnitude.
qint64 redukovanyNaKoruny(qint64 vazenySoucet)
{
    // One ten-thousandth is enough to reach the next crown: 5000001 (500.0001 crowns) at weight 90
    // gives 450000090, then 4500001, then 451.
    return delNahoruVAbs(delNahoruVAbs(vazenySoucet, 100), 10000);
}

// Reduced base in whole crowns times a percentage per ten thousand, up to whole crowns.
qint32 davkaZRedukovaneho(qint64 redukovanyKc, qint32 procento)
{
    if (procento <= 0)
        return 0;
    // With 6000 for 60 %, a reduced base of 451 gives 270.6 and so 271.
    return static_cast<qint32>(delNahoruVAbs(redukovanyKc * procento, 10000));
}

// Reduction by the three thresholds with the weight of the first band in per cent.
qint64 redukceTremiHranicemi(const CAoObdobi& obdobi, qint64 zaklad, qint64 vahaPrvni)
{
    const qint64 d1 = GetDenniRedukcniHranice(obdobi);
    const qint64 d2 = GetDenniRedukcniHranice2(obdobi);
    const qint64 d3 = GetDenniRedukcniHranice3(obdobi);
    // With thresholds 1000, 1500 and 3000, a base of 2000 splits into 1000, 500 and 500; at
    // weights 90, 60 and 30 that makes 900 + 300 + 150 = 1350. The floor at 0 keeps a band the
    // base doesn't reach from subtracting, and anything over the third threshold is ignored.
    const qint64 prvni = std::min(zaklad, d1);
    const qint64 druha = std::max<qint64>(std::min(zaklad, d2) - d1, 0);
    const qint64 treti = std::max<qint64>(std::min(zaklad, d3) - d2, 0);
    return redukovanyNaKoruny(prvni * vahaPrvni + druha * 60 + treti * 30);
}

} // namespace

qint64 ComputeRedukovanyZaklad(const CAoObdobi& obdobi, qint64 denniZaklad)
{
    const qint64 t1 = GetRedukcniHranice1(obdobi);
    if (denniZaklad <= t1)
        return redukovanyNaKoruny(denniZaklad * 100);
    // Earnings above the second threshold add nothing. With thresholds 500 and 700, a base of 900
    // counts as 700 and gives 500 + 120 = 620.
    const qint64 c = std::min(denniZaklad, GetRedukcniHranice2(obdobi));
    return redukovanyNaKoruny(t1 * 100 + (c - t1) * 60);
}

qint64 ComputeRedukovanyZaklad09(const CAoObdobi& obdobi, qint64 denniZaklad)
{
    const qint64 t1 = GetRedukcniHranice1(obdobi);
    if (denniZaklad <= t1)
        return redukovanyNaKoruny(denniZaklad * 90);
    // Differs from ComputeRedukovanyZaklad only in the 90 % first band: the same 500, 700 and 900
    // give 450 + 120 = 570.
    const qint64 c = std::min(denniZaklad, GetRedukcniHranice2(obdobi));
    return redukovanyNaKoruny(t1 * 90 + (c - t1) * 60);
}

qint32 ComputeDavkaZRedukovaneho(const CAoObdobi& obdobi, qint64 denniZaklad, qint32 procento)
{
    // A percentage that isn't positive ends here, before any threshold is looked up.
    if (procento <= 0)
        return 0;
    return davkaZRedukovaneho(ComputeRedukovanyZaklad(obdobi, denniZaklad), procento);
}

qint32 ComputeDavkaZRedukovaneho09(const CAoObdobi& obdobi, qint64 denniZaklad, qint32 procento)
{
    if (procento <= 0)
        return 0;
    return davkaZRedukovaneho(ComputeRedukovanyZaklad09(obdobi, denniZaklad), procento);
}

qint64 ComputeRedukovanyDenniZaklad100(const CAoObdobi& obdobi, qint64 denniZaklad)
{
    return redukceTremiHranicemi(obdobi, denniZaklad, 100);
}

qint64 ComputeRedukovanyDenniZaklad90(const CAoObdobi& obdobi, qint64 denniZaklad)
{
    return redukceTremiHranicemi(obdobi, denniZaklad, 90);
}

// Takes the same parameters as the reducing functions, but the period has no effect.
qint64 GetNeredukovanyDenniZaklad(const CAoObdobi& /*obdobi*/, qint64 denniZaklad)
{
    return denniZaklad;
}

qint32 ComputeDavkaZDennihoZakladu(const CAoObdobi& obdobi, qint64 denniZaklad, qint32 procento)
{
    if (procento <= 0)
        return 0;
    // Uses the variant that counts the first band in full, not the 90 % one.
    return davkaZRedukovaneho(ComputeRedukovanyDenniZaklad100(obdobi, denniZaklad), procento);
}

qint32 ComputeRedukovanaHodSazba(const CAoObdobi& obdobi, qint32 hodinovyVydelek)
{
    // Widened so that the weighted products are formed in 64 bits.
    const qint64 h = hodinovyVydelek;
    const qint64 h1 = GetHodRedukcniHranice1(obdobi);
    const qint64 h2 = GetHodRedukcniHranice2(obdobi);
    const qint64 h3 = GetHodRedukcniHranice3(obdobi);
    const qint64 prvni = std::min(h1, h);
    const qint64 druha = std::max<qint64>(std::min(h2, h) - h1, 0);
    const qint64 treti = std::max<qint64>(std::min(h3, h) - h2, 0);
    // Earnings of 20000 with limits 15000 and 22000 give 1350000 + 300000, hence 16500.
    const qint64 soucet = prvni * 90 + druha * 60 + treti * 30;
    // Half away from zero at the hundredth.
    return static_cast<qint32>(soucet >= 0 ? (soucet + 50) / 100 : (soucet - 50) / 100);
}

double ComputeNahradaZaMinuty(const CAoObdobi& obdobi, qint32 hodinovyVydelek, qint32 procento,
                              qint32 minuty)
{
    if (procento <= 0)
        return 0.0;
    const qint32 r = ComputeRedukovanaHodSazba(obdobi, hodinovyVydelek);
    // Here the percentage is in whole per cent, unlike the per ten thousand of the benefit
    // functions. A reduced rate of 16500 at 60 % for 90 minutes gives 9900 * 1.5 / 100 = 148.5
    // crowns, returned unrounded.
    return (procento / 100.0 * r) * (minuty / 60.0) / 100.0;
}

qint32 GetCastDoLimitu(qint32 hodnota, qint32 limit)
{
    if (hodnota <= 0)
        return 0;
    // A limit of zero or less means no limit. This part and GetNadLimitem always add up to the
    // value: 120 against 100 splits into 100 and 20.
    if (limit <= 0)
        return hodnota;
    return std::min(hodnota, limit);
}

qint32 GetZbyvaDoLimitu(qint32 hodnota, qint32 limit)
{
    // A negative value enlarges the room: -20 against 100 leaves 120.
    if (hodnota <= 0)
        return limit - hodnota;
    if (limit <= 0)
        return limit;
    return std::max(limit - hodnota, 0);
}

qint32 GetNadLimitem(qint32 hodnota, qint32 limit)
{
    // Negative values pass through unchanged, since GetCastDoLimitu gives 0 for them.
    if (hodnota <= 0)
        return hodnota;
    if (limit <= 0)
        return 0;
    return std::max(hodnota - limit, 0);
}

qint32 GetZbyvajiciMaximum(qint32 maximum, qint32 pouzito)
{
    // A negative maximum leaves nothing here, whereas OmezitMaximem and GetCastPodMaximem take it
    // as no cap.
    if (maximum < 0)
        return 0;
    return static_cast<qint32>(std::max<qint64>(qint64(maximum) - pouzito, 0));
}

qint32 OmezitMaximem(qint32 maximum, qint32 hodnota)
{
    if (maximum < 0)
        return std::max(hodnota, 0);
    const qint64 v = hodnota;
    // Subtracting the excess yields the smaller of value and maximum, never below 0.
    return static_cast<qint32>(std::max<qint64>(v - std::max<qint64>(v - maximum, 0), 0));
}

qint32 GetCastPodMaximem(qint32 maximum, qint32 pouzito, qint32 aktualni)
{
    if (maximum < 0)
        return std::max(aktualni, 0);
    // The excess after the current amount less the excess before it is the share of the current
    // amount over the maximum. With maximum 100, used 80 and current 50 that is 30 - 0, so 20
    // remain; with used 120 it is 70 - 20 = 50, so nothing remains.
    const qint64 nad = std::max<qint64>(qint64(pouzito) + aktualni - maximum, 0) -
                       std::max<qint64>(qint64(pouzito) - maximum, 0);
    return static_cast<qint32>(std::max<qint64>(aktualni - nad, 0));
}

qint32 ComputeNezabavitelnaCastka(const COleDateTime& datum, int vyzivovane)
{
    const CAoZakonneHodnoty& radek = GetZakonneHodnoty(datum);
    const qint64 s = GetZivotniMinimumSBydlenim(datum);
    if (radek.srazkyZlomkem) {
        // Two thirds of S and a quarter of that per dependant, in hundredths.
        const qint64 d = s * 200 / 3;
        const qint64 e = d / 4;
        return static_cast<qint32>(CeilKorunyInt64(d + e * vyzivovane));
    }
    // Here the own amount and the amount per dependant are rounded separately, the latter before
    // it is multiplied by the number of dependants.
    return static_cast<qint32>(CeilKorunyInt64(s * radek.nezabavitelnaProcent) +
                               vyzivovane * CeilKorunyInt64(s * radek.vyzivovanaProcent));
}

qint32 GetHraniceSrazek(const COleDateTime& datum)
{
    const qint64 s = GetZivotniMinimumSBydlenim(datum);
    return static_cast<qint32>(
        delNahoruVAbs(s * GetZakonneHodnoty(datum).hraniceSrazekPromile, 1000));
}

qint32 GetTretinaSrazek(const COleDateTime& datum, qint32 zbytek)
{
    // The limit is applied before dividing, and the division drops the remainder: 1000 under the
    // limit gives 333.
    return std::min(GetHraniceSrazek(datum), zbytek) / 3;
}

qint32 GetNadHraniciSrazek(const COleDateTime& datum, qint32 zbytek)
{
    // The part GetTretinaSrazek leaves out: with a limit of 15000, a remainder of 20000 gives a
    // third of 5000 there and 5000 here.
    return std::max(zbytek - GetHraniceSrazek(datum), 0);
}
