/*
 * Stores amounts by month and item, once as totals and once per cost key; the coded tables add a
 * code below that. Add writes both views, whereas AddTotal, AddByKey and AddCosts write one, so
 * the two sums agree only as far as callers feed both. Excluded keys are turned away on the
 * per-key side, and AddTotal relies on its caller to do so. Adding by key also registers the key
 * with the context, if there is one.
 */
#include "reports/naklady/CAoTabKodu.h"

#include "common/CAoObdobiInline.h"

#include <cstdlib>

CAoObdobiPolozka MakeObdobiPolozka(const CAoObdobi& mesic, qint32 polozka)
{
    // The item goes second; the sums over all months pick their entries by that half alone.
    return {GetObdobiKod(mesic), polozka};
}

qint32 CAoCastkyKodu::Get(quint16 kod) const
{
    // Looks up without inserting, so reading leaves no empty entries; a missing code and a kept
    // zero both read as 0.
    const auto it = m_castky.find(kod);
    return it == m_castky.end() ? 0 : it->second;
}

void CAoCastkyKodu::Add(quint16 kod, qint32 castka, bool ponechatNulu)
{
    if (castka == 0 && !ponechatNulu)
        return;
    // Amounts accumulate, and an entry remains when they cancel out: 500 and then -500 leaves the
    // code with 0.
    m_castky[kod] += castka;
}

void CAoPrehVyuctKontext::Reset()
{
    polozky.clear();
    for (CAoCislovani& c : cislovani)
        c.Reset();
    cislovaniKlicu.Reset();
    pocitadloRadku = 0;
    // Clearing this lets CAoNakladyKodu::UseDistribution follow the component table again.
    bezDistribuceNakladu = false;
    bezDistribuceOdvodu = false;
}

void CAoTabPolozek::Clear()
{
    // The context pointer is kept, so the table can be filled again at once.
    m_podleKlicu.clear();
    m_celkem.clear();
}

void CAoTabPolozek::AddTotal(const CAoObdobi& mesic, qint32 polozka, qint32 castka,
                             bool ponechatNulu)
{
    if (castka != 0 || ponechatNulu)
        m_celkem[MakeObdobiPolozka(mesic, polozka)] += castka;
}

void CAoTabPolozek::AddByKey(const CAoObdobi& mesic, qint32 polozka, const keyNaklady& klic,
                             qint32 castka, bool ponechatNulu)
{
    if (klic.IsVyloucen())
        return;
    // Done before the zero check on purpose of order: a key that is not excluded gets its entry
    // and its number even when the amount is then dropped.
    auto& vnitrni = m_podleKlicu[klic];
    if (m_kontext)
        m_kontext->cislovaniKlicu.Register(klic);
    if (castka == 0 && !ponechatNulu)
        return;
    // Unlike the key, the item is recorded only with an amount that is really booked.
    if (m_kontext)
        m_kontext->polozky.insert(polozka);
    vnitrni[MakeObdobiPolozka(mesic, polozka)] += castka;
}

void CAoTabPolozek::AddPartsByKey(const CAoObdobi& mesic, qint32 polozka, const CAoRozdeleni& casti,
                                  bool ponechatNulu)
{
    // Fills the per-key side alone; the totals need their own AddTotal.
    for (const auto& [klic, cast] : casti)
        AddByKey(mesic, polozka, klic, cast.cast, ponechatNulu);
}

void CAoTabKodu::Clear()
{
    m_podleKlicu.clear();
    m_celkem.clear();
}

void CAoTabKodu::AddTotal(const CAoObdobi& mesic, qint32 polozka, quint16 kod, qint32 castka,
                          bool ponechatNulu)
{
    // Add would drop the zero too, but by then the index operator would have created an empty
    // month and item entry.
    if (castka != 0 || ponechatNulu)
        m_celkem[MakeObdobiPolozka(mesic, polozka)].Add(kod, castka, ponechatNulu);
}

void CAoTabKodu::AddByKey(const CAoObdobi& mesic, qint32 polozka, quint16 kod,
                          const keyNaklady& klic, qint32 castka, bool ponechatNulu)
{
    if (klic.IsVyloucen())
        return;
    // As in the item table, the key is entered and registered before the amount is looked at; here
    // no item is recorded in the context.
    auto& vnitrni = m_podleKlicu[klic];
    if (m_kontext)
        m_kontext->cislovaniKlicu.Register(klic);
    if (castka != 0 || ponechatNulu)
        vnitrni[MakeObdobiPolozka(mesic, polozka)].Add(kod, castka, ponechatNulu);
}

void CAoTabKodu::Add(const CAoObdobi& mesic, qint32 polozka, quint16 kod, const keyNaklady& klic,
                     qint32 castka, bool ponechatNulu)
{
    if (!klic.IsVyloucen())
        AddTotal(mesic, polozka, kod, castka, ponechatNulu);
    // This check keeps a dropped zero from registering its key, which a direct call of AddByKey
    // would do.
    if (castka != 0 || ponechatNulu)
        AddByKey(mesic, polozka, kod, klic, castka, ponechatNulu);
}

void CAoTabKodu::AddParts(const CAoObdobi& mesic, qint32 polozka, quint16 kod,
                          const CAoRozdeleni& casti, bool ponechatNulu)
{
    // The total grows by the sum of the parts, so parts of 34, 33 and 33 under keys that are not
    // excluded add 100 to it.
    for (const auto& [klic, cast] : casti)
        Add(mesic, polozka, kod, klic, cast.cast, ponechatNulu);
}

void CAoTabKodu::pridejKody(const CAoObdobi& mesic, qint32 polozka, const CAoSeznamKodu& kody,
                            const keyNaklady& klic, qint32 castka, bool ponechatNulu)
{
    // The sign of a list entry is the sign of the booking: for an amount of 200 the codes 12 and
    // -15 give 200 under 12 and -200 under 15.
    for (const qint16 c : kody)
        Add(mesic, polozka, static_cast<quint16>(std::abs(c)), klic, c > 0 ? castka : -castka,
            ponechatNulu);
}

void CAoTabKodu::AddPartsCodes(const CAoObdobi& mesic, qint32 polozka, const CAoSeznamKodu* kody,
                               const CAoRozdeleni& casti, bool ponechatNulu)
{
    // A null list books nothing and registers no key.
    if (!kody)
        return;
    for (const auto& [klic, cast] : casti)
        pridejKody(mesic, polozka, *kody, klic, cast.cast, ponechatNulu);
}

void CAoTabKodu::AddCosts(const CAoObdobi& mesic, qint32 polozka, quint16 kod,
                          const CAoNakladyKodu& naklady, bool ponechatNulu)
{
    // Copies the costs of one code under the same code, leaving the totals alone. A key without
    // that code gives 0, yet AddByKey still registers it.
    for (const auto& [klic, castky] : naklady.GetNaklady())
        AddByKey(mesic, polozka, kod, klic, castky.Get(kod), ponechatNulu);
}

void CAoTabKodu::AddWithKey(const CAoObdobi& mesic, qint32 polozka, qint32 castka, quint16 kod,
                            const keyNaklady& klic, const keyNaklady& d1, const keyNaklady& d2,
                            const keyNaklady& d3, const CAoDistribuceNakladu* distribuce,
                            bool rozdelitPrazdny, bool ponechatNulu)
{
    // Whether a context exists is passed on as a plain flag. The callbacks differ in what they
    // book: the first the undivided amount under the key it is given, the second one part per key.
    PridejSKlicem(
        m_kontext != nullptr, castka, klic, d1, d2, d3, distribuce, rozdelitPrazdny,
        [&](const keyNaklady& k) { Add(mesic, polozka, kod, k, castka, ponechatNulu); },
        [&](const CAoRozdeleni& casti) { AddParts(mesic, polozka, kod, casti, ponechatNulu); });
}

void CAoTabKodu::AddWithKeyCodes(const CAoObdobi& mesic, qint32 polozka, qint32 castka,
                                 const CAoSeznamKodu& kody, const keyNaklady& klic,
                                 const keyNaklady& d1, const keyNaklady& d2, const keyNaklady& d3,
                                 const CAoDistribuceNakladu* distribuce, bool rozdelitPrazdny,
                                 bool ponechatNulu)
{
    // Same path as AddWithKey, but every amount passes through pridejKody and so reaches each code
    // of the list with its sign.
    PridejSKlicem(
        m_kontext != nullptr, castka, klic, d1, d2, d3, distribuce, rozdelitPrazdny,
        [&](const keyNaklady& k) { pridejKody(mesic, polozka, kody, k, castka, ponechatNulu); },
        [&](const CAoRozdeleni& casti) {
            AddPartsCodes(mesic, polozka, &kody, casti, ponechatNulu);
        });
}

qint32 CAoTabKodu::SumByKeys(const CAoObdobi& mesic, qint32 polozka, quint16 kod) const
{
    const CAoObdobiPolozka klicMesice = MakeObdobiPolozka(mesic, polozka);
    // Summed in 64 bits so that large amounts of opposite sign cannot overflow on the way; the
    // final sum has to fit 32 bits.
    qint64 soucet = 0;
    for (const auto& [klic, vnitrni] : m_podleKlicu) {
        const auto it = vnitrni.find(klicMesice);
        if (it != vnitrni.end())
            soucet += it->second.Get(kod);
    }
    return static_cast<qint32>(soucet);
}

qint32 CAoTabKodu::SumTotal(const CAoObdobi& mesic, qint32 polozka, quint16 kod) const
{
    // Reads the separately kept total, without adding up the keys.
    const auto it = m_celkem.find(MakeObdobiPolozka(mesic, polozka));
    return it == m_celkem.end() ? 0 : it->second.Get(kod);
}

qint32 CAoTabKodu::SumItemByKeys(qint32 polozka, quint16 kod) const
{
    qint64 soucet = 0;
    for (const auto& [klic, vnitrni] : m_podleKlicu)
        for (const auto& [obdobi, castky] : vnitrni)
            if (obdobi.klic2 == polozka)
                soucet += castky.Get(kod);
    return static_cast<qint32>(soucet);
}

qint32 CAoTabKodu::SumItemTotal(qint32 polozka, quint16 kod) const
{
    qint64 soucet = 0;
    // Goes through all entries because the month is the leading half of the key and any month may
    // hold the item.
    for (const auto& [obdobi, castky] : m_celkem)
        if (obdobi.klic2 == polozka)
            soucet += castky.Get(kod);
    return static_cast<qint32>(soucet);
}
