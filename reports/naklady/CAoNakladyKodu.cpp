/*
 * Books amounts per cost key and wage code, and uses the booked costs as weights for splitting
 * further amounts. AddCode is the entry point for single keys and split parts alike, and it fills
 * m_naklady. DistributeByCosts and DistributeHealth3 turn those costs, or a fixed-percentage
 * distribution, into shares, fall back to a second distribution when there are none, and let
 * CAoDistribuceNakladu do the rounding. Costs must therefore be booked before anything is split by
 * them.
 */
#include "common/Money.h"
#include "payroll/rules/DistribuceNakladu.h"
#include "reports/naklady/CAoTabKodu.h"

void CAoNakladyKodu::AddCode(quint16 kod, const keyNaklady& klic, qint32 castka, bool ponechatNulu)
{
    if (klic.IsVyloucen())
        return;
    // The key's entry comes into being even if Add then drops a zero amount; such a key reads as 0
    // and so yields no share later.
    m_naklady[klic].Add(kod, castka, ponechatNulu);
}

void CAoNakladyKodu::AddParts(quint16 kod, const CAoRozdeleni& casti, bool ponechatNulu)
{
    for (const auto& [klic, cast] : casti)
        AddCode(kod, klic, cast.cast, ponechatNulu);
}

void CAoNakladyKodu::AddWithKey(quint16 kod, qint32 castka, const keyNaklady& klic,
                                const keyNaklady& d1, const keyNaklady& d2, const keyNaklady& d3,
                                const CAoDistribuceNakladu* distribuce, bool rozdelitPrazdny)
{
    PridejSKlicem(
        m_kontext != nullptr, castka, klic, d1, d2, d3, distribuce, rozdelitPrazdny,
        [&](const keyNaklady& k) { AddCode(kod, k, castka, false); },
        [&](const CAoRozdeleni& casti) { AddParts(kod, casti, false); });
}

bool CAoNakladyKodu::UseDistribution(quint16 kodSlozky) const
{
    const bool distribuce = m_slozky && IsDistribuceNakladu(*m_slozky, MapParamKod(kodSlozky));
    // The context can switch the distribution off but not on; without a component table the answer
    // is false.
    if (m_kontext)
        return distribuce && !m_kontext->bezDistribuceNakladu;
    return distribuce;
}

void CAoNakladyKodu::DistributeByCosts(quint16 kodSlozky, CAoRozdeleni& vysledek,
                                       quint16 kodZakladu, qint32 castka,
                                       const CAoDistribuceNakladu& primarni,
                                       const CAoDistribuceNakladu& nahradni) const
{
    // Unlimited, so negative costs count as negative weights.
    CAoDistribuceNakladu podily;
    if (primarni.IsPevnaProcenta()) {
        // If the component does not use the distribution, podily stays empty and the fallback
        // below takes over.
        if (UseDistribution(kodSlozky))
            podily.PrevezmiPodily(primarni);
    } else {
        const keyNaklady prazdny;
        // Base costs of 3000 and 1000 split an amount of 400 into 300 and 100. Keys without the
        // base code give 0, which AddShare ignores.
        for (const auto& [klic, castky] : m_naklady)
            podily.AddShare(klic, prazdny, prazdny, prazdny, castky.Get(kodZakladu));
    }
    if (podily.IsPrazdna())
        podily.PrevezmiPodily(nahradni);
    podily.Distribute(vysledek, castka);
}

void CAoNakladyKodu::DistributeHealth3(quint16 kodSlozky, CAoRozdeleni& vysledek1,
                                       CAoRozdeleni& vysledek2, CAoRozdeleni& vysledek3,
                                       quint16 kodB, quint16 kodC, quint16 kodD, qint32 castka1,
                                       qint32 castka2, qint32 castka3, const CAoObdobi& mesic,
                                       const CAoDistribuceNakladu& primarni,
                                       const CAoDistribuceNakladu& nahradni) const
{
    Q_UNUSED(mesic);
    std::array<CAoDistribuceNakladu, 3> q;
    if (primarni.IsPevnaProcenta()) {
        if (UseDistribution(kodSlozky))
            for (CAoDistribuceNakladu& d : q)
                d.PrevezmiPodily(primarni);
    } else {
        // The whole premium is 13.5 % of the base; the employee's third is corrected by 4.5 % of
        // D less and 9 % of C more, and the employer pays the rest.
        const keyNaklady prazdny;
        for (const auto& [klic, castky] : m_naklady) {
            // 64 bits, because b * 1350 leaves the 32-bit range once the base passes about 1.59
            // million.
            const qint64 b = castky.Get(kodB);
            const qint64 c = castky.Get(kodC);
            const qint64 d = castky.Get(kodD);
            const qint32 s1 = CeilStovky(double(b * 1350));
            // The rates are in ten-thousandths (450 is 4.5 %), so s1 is scaled by 10000 before its
            // third is combined with them.
            const qint32 s2 =
                CeilStovky(double(s1) * 10000.0 / 3.0 - double(d * 450) + double(c * 900));
            const qint32 s3 = s1 - s2;
            // These are weights only; the amounts handed out are castka1 to castka3.
            q[0].AddShare(klic, prazdny, prazdny, prazdny, s1);
            q[1].AddShare(klic, prazdny, prazdny, prazdny, s2);
            q[2].AddShare(klic, prazdny, prazdny, prazdny, s3);
        }
    }
    // The fallback replaces all three sets or none, so the three amounts do not mix the two
    // sources.
    if (q[0].IsPrazdna() && q[1].IsPrazdna() && q[2].IsPrazdna())
        for (CAoDistribuceNakladu& d : q)
            d.PrevezmiPodily(nahradni);
    // Has to come after the shares are in, since adding them writes the lists as well. Ties in all
    // three splits then follow the same order.
    for (CAoDistribuceNakladu& d : q)
        d.SetOrders(nahradni.GetPoradi(), nahradni.GetObracenePoradi());
    q[0].Distribute(vysledek1, castka1);
    q[1].Distribute(vysledek2, castka2);
    q[2].Distribute(vysledek3, castka3);
}
