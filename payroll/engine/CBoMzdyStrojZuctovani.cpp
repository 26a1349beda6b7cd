// The annual settlement of income tax on advances of one year of the open employee.

#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/DanZeMzdy.h"
#include "payroll/rules/DanoveSlevy.h"

#include <algorithm>

namespace {

// A refund of this much or less is not paid.
constexpr qint32 kZuctovaniNejmensiPreplatek = 50;
// A bonus of exactly this amount is still granted, because the test below is a strict less-than; a
// refund of exactly the limit above is dropped.
constexpr qint32 kZuctovaniNejmensiBonus = 100;

// Twelve monthly amounts with no regard to the months actually worked. The settlement takes a
// nonzero result as the sign that the year uses a deduction from the base instead of a relief from
// the tax.
qint32 zuctovaniRocniPoplatnik(int rok)
{
    return 12 * GetMesicniOdpocet(CAoSubjektSlevy::Poplatnik, rok);
}

qint32 zuctovaniRocniSlevaPoplatnik(int rok)
{
    return 12 * GetMesicniSleva(CAoSubjektSlevy::Poplatnik, rok);
}

qint32 zuctovaniLimitDuchodu(int rok)
{
    return rok < 2001 ? 36000 : 38040;
}

// Returns a ceiling, so 0 means that nothing can be deducted. That is the answer for years before
// 2007 and for any osobaozp above 2.
qint32 zuctovaniLimitZkousek(int rok, quint8 osobaozp)
{
    if (rok < 2007)
        return 0;
    switch (osobaozp) {
    case 0:
        return 10000;
    case 1:
        return 13000;
    case 2:
        return 15000;
    default:
        return 0;
    }
}

// Writes one item of the settlement into the month: a present item of the same key takes the
// new values, so that the month always shows the last computation.
void zuctovaniPolozka(CBoPracMes* mesic, quint16 kod, qint32 hodnota, qint32 sazba = 0,
                      qint32 pocjed = 0, quint8 cislo = 1, qint32 stred = 0, qint32 cinnost = 0,
                      quint16 objekt = 0)
{
    // The taxpayer items are written outside the caller's own check of the month, so a computation
    // without a month depends on this return.
    if (!mesic)
        return;
    CBoMzdaS polozka;
    polozka.odkud = 0;
    polozka.kod = kod;
    polozka.cislo = cislo;
    polozka.cislo_obj = objekt;
    polozka.SetCastky(hodnota, sazba, pocjed, 0);
    polozka.SetStredCinnost(stred, cinnost);
    // A null result from the insert leaves the month without the item. Otherwise the whole item is
    // assigned again, which replaces the values of one that was already there.
    if (CBoMzdaS* vlozena = mesic->InsertPolozka(polozka))
        *vlozena = polozka;
}

} // namespace

// Fills v with every intermediate amount and returns the difference to settle: negative for a
// refund, otherwise 0. The month is optional and only receives items. The return value goes
// neither into v nor into the month, so the caller has to keep it.
qint32 CBoMzdyStroj::ComputeRocniZuctovani(quint16 rok, CBoRocniZuctovani& v, CBoPracMes* mesic)
{
    // Cleared before the first exit, so a failed yearly sum leaves zeros and not the amounts of an
    // earlier call. The returned 0 alone does not tell that failure from a settlement without a
    // refund.
    v = CBoRocniZuctovani{};
    CAoDanRok soucet;
    if (!GetDanRokSoucet(rok, soucet))
        return 0;

    // The student items of all payers count as one.
    CAoProhlaseniPolozka* student = soucet.FindPolozka(6);
    if (student) {
        for (auto it = soucet.polozky.begin(); it != soucet.polozky.end();) {
            // Compared by address, so the item that collects the months is neither merged with
            // itself nor erased. Without the merge, a month claimed at two payers would be added
            // twice in the loop over the declaration items.
            if (it->kod == 6 && &*it != student) {
                student->obdobi = MergeMesicniPriznaky(student->obdobi, it->obdobi);
                it = soucet.polozky.erase(it);
            } else {
                ++it;
            }
        }
    }

    v.prijem = soucet.zal_prijem;
    v.pojistne = soucet.zal_pojistne;
    // The base is in hundredths while the income is in whole units. Income 300000 with pojistne
    // 3750000 gives 33750000 from 2008 and 26250000 before. The widening must come before the
    // multiplication, or a large income would overflow 32 bits.
    v.zakladDane =
        rok >= 2008 ? qint64(v.prijem) * 100 + v.pojistne : qint64(v.prijem) * 100 - v.pojistne;

    v.hypoteka = ComputeOdpocetUrokuRocni(soucet.hypoteka, soucet.pocmeshyp, soucet.pocucasthyp);
    const CAoProhlaseniPolozka* hypoteka = soucet.FindPolozka(7);
    const qint16 klicHypoteky = hypoteka ? hypoteka->cislo_prisl : 0;

    // The taxpayer: the non-taxable amount of the old rules or the relief of the new ones.
    const qint32 w = zuctovaniRocniPoplatnik(rok);
    const qint32 z = zuctovaniRocniSlevaPoplatnik(rok);
    const qint32 limitDuchodu = zuctovaniLimitDuchodu(rok);
    if (w != 0) {
        // A pension uses up the amount only up to the limit: with 38040, a pension of 30000 leaves
        // 8040 and one of 40000 leaves 0.
        v.nezdanPoplatnik = soucet.duchod != 0 ? std::max(0, limitDuchodu - soucet.duchod) : w;
        zuctovaniPolozka(mesic, 3046, v.nezdanPoplatnik, w, soucet.duchod);
    } else if (z != 0) {
        // Before 2008 a pension equal to the limit still keeps the full relief; from 2008 any
        // nonzero pension removes it.
        const bool bezSlevy = rok < 2008 ? soucet.duchod > limitDuchodu : soucet.duchod != 0;
        v.slevaPoplatnik = bezSlevy ? 0 : z;
        zuctovaniPolozka(mesic, 3080, v.slevaPoplatnik, z, soucet.duchod);
    }

    // Declaration items: each month's field multiplies the monthly amount.
    for (const CAoProhlaseniPolozka& polozka : soucet.polozky) {
        // Both pointers are set by every case that reaches the sums, since other codes, such as 7
        // handled above, leave through the default branch. A new case must set both.
        qint32* nezdan = nullptr;
        qint32* sleva = nullptr;
        switch (polozka.kod) {
        case 2:
            nezdan = &v.nezdanDeti;
            sleva = &v.slevaDeti;
            break;
        case 3:
            nezdan = &v.nezdanInvalidita;
            sleva = &v.slevaInvalidita;
            break;
        case 4:
            nezdan = &v.nezdanPlnaInvalidita;
            sleva = &v.slevaPlnaInvalidita;
            break;
        case 5:
            nezdan = &v.nezdanZtpp;
            sleva = &v.slevaZtpp;
            break;
        case 6:
            nezdan = &v.nezdanStudent;
            sleva = &v.slevaStudent;
            break;
        case 50:
            nezdan = &v.nezdanManzel;
            sleva = &v.slevaManzel;
            break;
        default:
            continue;
        }
        const qint32 mesicniW = GetMesicniOdpocetKodu(polozka.kod, rok);
        const qint32 mesicniZ = GetMesicniSlevaKodu(polozka.kod, rok);
        for (int m = 1; m <= 12; ++m) {
            const int nasobek = GetMesicniPriznak(polozka.obdobi, m);
            *nezdan += nasobek * mesicniW;
            *sleva += nasobek * mesicniZ;
        }
    }

    // The smallest of three values wins: dues of 2500 on an income of 150000 give 2250, because
    // 1.5 % of the income is below both the dues and 3000.
    if (rok >= 2004 && soucet.odbory != 0)
        v.odbory = std::min({soucet.odbory, RoundToInt(v.prijem * 0.015), 3000});
    v.zkousky = std::min(soucet.zkousky, zuctovaniLimitZkousek(rok, soucet.osobaozp));

    // Gifts below the minimum are deducted only when they reach 2 % of the base.
    const bool povodne = rok == 2002 || rok == 2003;
    const qint32 darPovodne = povodne ? soucet.dar_povod : 0;
    const qint64 sumaDaru = qint64(soucet.dar) + darPovodne;
    const qint64 minimumDaru = rok >= 1993 ? 1000 : 0;
    // The factor 5000 is 2 % against a base in hundredths. Gifts of 800 give 4000000, so they are
    // refused on a base of 20000000 but accepted on one of 3000000.
    const bool daryPodLimit = sumaDaru < minimumDaru && v.zakladDane >= 5000 * sumaDaru;
    if (!daryPodLimit) {
        // Dividing by 1000 gives 10 % of the base in whole units, and 500 below gives 20 % shared
        // by both kinds. On a base of 20000000, gifts of 25000 count as 20000 and flood gifts of
        // 30000 get the remaining 20000. The lower bound of 0 covers a negative base.
        const qint64 dary = std::min<qint64>(soucet.dar, v.zakladDane / 1000);
        v.dary = qint32(std::max<qint64>(0, dary));
        const qint64 povodneDary = std::min<qint64>(darPovodne, v.zakladDane / 500 - v.dary);
        v.daryPovodne = qint32(std::max<qint64>(0, povodneDary));
    }

    // The first 6000 never count: 5000 gives 0, 10000 gives 4000, and from 18000 up the deduction
    // stays at 12000.
    if (rok >= 1993)
        v.penzijni = std::clamp(soucet.penzpoj - 6000, 0, 12000);
    if (rok >= 2001)
        v.zivotni = std::clamp(soucet.kzivpoj, 0, 12000);

    v.nezdanCelkem = v.nezdanPoplatnik + v.nezdanDeti + v.nezdanManzel + v.nezdanInvalidita +
                     v.nezdanPlnaInvalidita + v.nezdanZtpp + v.nezdanStudent + v.hypoteka +
                     v.odbory + v.zkousky + v.dary + v.daryPovodne + v.penzijni + v.zivotni;
    // The child relief is left out on purpose of this sum, because its unused part can become a
    // bonus while the unused part of these reliefs is lost.
    v.slevyCelkem = v.slevaPoplatnik + v.slevaManzel + v.slevaInvalidita + v.slevaPlnaInvalidita +
                    v.slevaZtpp + v.slevaStudent;

    // Converts hundredths to whole units and cuts down to full hundreds: a base of 25678900 less
    // deductions of 1000 gives 25578900, then 255700. The value may be negative here; only the tax
    // computation below raises it to 0.
    v.zakladZaokrouhleny = (v.zakladDane - qint64(100) * v.nezdanCelkem) / 10000 * 100;
    v.dan = ComputeDanRocni(std::max<qint64>(0, v.zakladZaokrouhleny), rok, false);

    // The order matters: the general reliefs go first and children get what is left. With tax
    // 30000, reliefs 24840 and child relief 10000, 5160 remains, all of it is taken by the child
    // relief, and 4840 is left for the bonus.
    v.slevaUplatnena = std::min<qint64>(std::max<qint64>(0, v.dan), v.slevyCelkem);
    v.danPoSlevach = std::max<qint64>(0, v.dan - v.slevaUplatnena);
    v.slevaDetiUplatnena = std::min<qint64>(v.danPoSlevach, v.slevaDeti);
    v.danPoSlevaDeti = std::max<qint64>(0, v.danPoSlevach - v.slevaDetiUplatnena);

    const bool prijemProBonus =
        rok >= 2005 && v.prijem >= 6 * GetMinimalniMzda(COleDateTime(rok, 1, 1, 0, 0, 0));
    if (prijemProBonus) {
        const qint64 zbyva = std::max<qint64>(0, v.slevaDeti - v.slevaDetiUplatnena);
        v.bonusDeti = zbyva < kZuctovaniNejmensiBonus
                          ? 0
                          : qint32(std::min<qint64>(zbyva, LimitBonusRocni(rok)));
    }

    v.zalohy = soucet.zaloha;
    v.mesicniSlevy = soucet.popl_sleva;
    v.mesicniSlevyDeti = soucet.deti_sleva;
    // Advances are reduced by the reliefs already granted monthly, in the same order as the yearly
    // tax, and never fall below 0.
    v.zalohyBezSlev = std::max<qint64>(0, qint64(v.zalohy) - v.mesicniSlevy);
    v.zalohyBezSlevDeti = std::max<qint64>(0, v.zalohyBezSlev - v.mesicniSlevyDeti);
    v.mesicniBonusy = soucet.deti_bonus;

    // Positive means tax still owed, negative an overpayment. Monthly bonuses already paid are
    // added back against the yearly bonus: tax 0, paid bonuses 4000, advances 3000 and bonus 4840
    // give -3840.
    qint64 vysledek = 0;
    if (rok < 2005)
        vysledek = v.dan - v.zalohy;
    else if (prijemProBonus)
        vysledek = v.danPoSlevaDeti + v.mesicniBonusy - v.zalohyBezSlevDeti - v.bonusDeti;
    else
        vysledek = v.danPoSlevaDeti - v.zalohyBezSlevDeti;
    // Also turns every positive difference into 0, so tax still owed is not returned. A result of
    // -50 becomes 0, while -51 stays.
    if (vysledek >= -kZuctovaniNejmensiPreplatek)
        vysledek = 0;

    if (mesic) {
        if (v.nezdanDeti != 0)
            zuctovaniPolozka(mesic, 3047, v.nezdanDeti);
        if (v.slevaDeti != 0)
            zuctovaniPolozka(mesic, 3085, v.slevaDeti);
        if (v.nezdanManzel != 0)
            zuctovaniPolozka(mesic, 3048, v.nezdanManzel);
        if (v.slevaManzel != 0)
            zuctovaniPolozka(mesic, 3081, v.slevaManzel);
        const std::pair<qint32, qint32> invalidita[] = {
            {v.nezdanInvalidita, v.slevaInvalidita},
            {v.nezdanPlnaInvalidita, v.slevaPlnaInvalidita},
            {v.nezdanZtpp, v.slevaZtpp}};
        for (quint8 i = 0; i < 3; ++i) {
            // The numbers 3 to 5 match the declaration codes and serve as sequence number too, so
            // the three kinds can share one item code without overwriting each other.
            const quint8 druh = quint8(3 + i);
            if (invalidita[i].first != 0)
                zuctovaniPolozka(mesic, 3049, invalidita[i].first, 0, 0, druh, druh);
            if (invalidita[i].second != 0)
                zuctovaniPolozka(mesic, 3082, invalidita[i].second, 0, 0, druh, druh);
        }
        if (v.nezdanStudent != 0)
            zuctovaniPolozka(mesic, 3050, v.nezdanStudent);
        if (v.slevaStudent != 0)
            zuctovaniPolozka(mesic, 3083, v.slevaStudent);
        if (v.hypoteka != 0)
            zuctovaniPolozka(mesic, 3053, v.hypoteka, soucet.hypoteka, soucet.pocmeshyp, 1,
                             klicHypoteky, soucet.pocucasthyp);
        // Here and in the similar items below the test is on the amount claimed, not on the
        // deduction, so a claim cut to 0 still shows with its input in the rate field.
        if (soucet.odbory != 0)
            zuctovaniPolozka(mesic, 3055, v.odbory, soucet.odbory);
        if (soucet.zkousky != 0)
            zuctovaniPolozka(mesic, 3056, v.zkousky, soucet.zkousky);
        if (soucet.dar != 0)
            zuctovaniPolozka(mesic, 3051, v.dary, soucet.dar);
        // The flood-relief gifts are a second 3051 (object number 2) beside the gifts: an item
        // is keyed by origin, code and sequence number, so under number 1 it would overwrite
        // the gifts' item and the month would lose them.
        if (darPovodne != 0)
            zuctovaniPolozka(mesic, 3051, v.daryPovodne, darPovodne, 0, 2, 0, 0, 2);
        if (soucet.penzpoj != 0)
            zuctovaniPolozka(mesic, 3052, v.penzijni, soucet.penzpoj);
        if (rok >= 2001 && soucet.kzivpoj != 0)
            zuctovaniPolozka(mesic, 3054, v.zivotni, soucet.kzivpoj);
        // Written for every settled month with amount 0; it only carries the income and the
        // insurance in the rate and unit fields.
        zuctovaniPolozka(mesic, 3045, 0, v.prijem, v.pojistne);
        // Amounts that lower the tax or are paid out are stored as negative values, while v keeps
        // them positive.
        if (v.slevaUplatnena != 0)
            zuctovaniPolozka(mesic, 3090, qint32(-v.slevaUplatnena));
        if (v.slevaDetiUplatnena != 0)
            zuctovaniPolozka(mesic, 3095, qint32(-v.slevaDetiUplatnena));
        if (v.bonusDeti != 0)
            zuctovaniPolozka(mesic, 3096, -v.bonusDeti);
    }
    return qint32(vysledek);
}
