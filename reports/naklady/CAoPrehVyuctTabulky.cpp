/*
 * Routes one employee's amounts into the item table and the coded tables. The AddItem family books
 * into an item table, by total and by cost key, while the AddSplit family first has CAoNakladyKodu
 * divide an amount into parts and then adds these to a coded table. All tables share one context,
 * which collects the items used and numbers the cost keys, so it has to be set before amounts are
 * added if they are to be recorded there.
 */
#include "reports/naklady/CAoPrehVyuctTabulky.h"

#include <stdexcept>

CAoPrehVyuctTabulky::CAoPrehVyuctTabulky(CAoPrehVyuctKontext* kontext)
    : m_kontext(kontext), m_polozky(kontext)
{
    // Table numbers start at 1 and the array at 0: table 3 is index 2, with base 10000.
    for (int i = 0; i < kPocetTabulek; ++i)
        m_tabulky[static_cast<size_t>(i)] =
            CAoTabKodu(kontext, kZakladyKodu[static_cast<size_t>(i)]);
}

void CAoPrehVyuctTabulky::Reset(CAoPrehVyuctKontext* kontext)
{
    // Only the tables are emptied; what the context has collected stays until its own Reset.
    m_polozky.Clear();
    for (CAoTabKodu& t : m_tabulky)
        t.Clear();
    SetContext(kontext);
}

void CAoPrehVyuctTabulky::SetContext(CAoPrehVyuctKontext* kontext)
{
    // This pointer and those of the tables must change together: AddItem records items through
    // this one, while the tables register keys through theirs.
    m_kontext = kontext;
    m_polozky.SetContext(kontext);
    for (CAoTabKodu& t : m_tabulky)
        t.SetContext(kontext);
}

void CAoPrehVyuctTabulky::AddItem(CAoTabPolozek& tabulka, const CAoObdobi& mesic, qint32 polozka,
                                  const keyNaklady& klic, qint32 castka, bool ponechatNulu)
{
    // An amount under an excluded key stays out of the total, just as AddByKey keeps it out of the
    // per-key amounts.
    if (!klic.IsVyloucen())
        tabulka.AddTotal(mesic, polozka, castka, ponechatNulu);
    // Stops a zero before AddByKey, which would otherwise create and register the key even for an
    // amount it does not book.
    if (castka == 0 && !ponechatNulu)
        return;
    // The item is recorded here even for an excluded key; AddByKey returns before its own insert
    // in that case.
    if (m_kontext)
        m_kontext->polozky.insert(polozka);
    tabulka.AddByKey(mesic, polozka, klic, castka, ponechatNulu);
}

void CAoPrehVyuctTabulky::AddItemParts(CAoTabPolozek& tabulka, const CAoObdobi& mesic,
                                       qint32 polozka, const CAoRozdeleni& casti, bool ponechatNulu)
{
    // Parts of 300 and 100 under two keys that are not excluded raise the item's total by 400 and
    // give each key its own amount.
    for (const auto& [klic, cast] : casti)
        AddItem(tabulka, mesic, polozka, klic, cast.cast, ponechatNulu);
}

void CAoPrehVyuctTabulky::AddItemWithKey(qint32 polozka, qint32 castka, const keyNaklady& klic,
                                         const keyNaklady& d1, const keyNaklady& d2,
                                         const keyNaklady& d3,
                                         const CAoDistribuceNakladu* distribuce,
                                         bool rozdelitPrazdny, const CAoObdobi& mesic)
{
    // The first callback books the whole amount under one key, the second a finished split; both
    // go to m_polozky and drop zeros.
    PridejSKlicem(
        m_kontext != nullptr, castka, klic, d1, d2, d3, distribuce, rozdelitPrazdny,
        [&](const keyNaklady& k) { AddItem(m_polozky, mesic, polozka, k, castka, false); },
        [&](const CAoRozdeleni& casti) { AddItemParts(m_polozky, mesic, polozka, casti, false); });
}

void CAoPrehVyuctTabulky::AddItemWithKeyForItems(const std::set<qint32>& polozky, qint32 castka,
                                                 const keyNaklady& klic, const keyNaklady& d1,
                                                 const keyNaklady& d2, const keyNaklady& d3,
                                                 const CAoDistribuceNakladu* distribuce,
                                                 bool rozdelitPrazdny, const CAoObdobi& mesic)
{
    for (const qint32 polozka : polozky)
        AddItemWithKey(polozka, castka, klic, d1, d2, d3, distribuce, rozdelitPrazdny, mesic);
}

void CAoPrehVyuctTabulky::AddSplit(int tabulka, const CAoObdobi& mesic, qint32 polozka,
                                   quint16 kodSlozky, const CAoNakladyKodu& naklady,
                                   quint16 kodZakladu, qint32 castka, quint16 kodRadku,
                                   const CAoDistribuceNakladu& primarni,
                                   const CAoDistribuceNakladu& nahradni)
{
    // Narrower than Tabulka, which also accepts 8 and 9; the exception comes before anything is
    // booked.
    if (tabulka < 1 || tabulka > 7)
        throw std::out_of_range("CAoPrehVyuctTabulky::AddSplit: table 1 to 7");
    // The component code matters just for fixed percentages, where UseDistribution looks it up.
    if (tabulka == 1 || tabulka == 2 || tabulka == 7)
        kodSlozky = 0;
    CAoRozdeleni casti;
    // kodZakladu picks the booked costs that serve as weights; kodRadku below is the code the
    // parts are stored under.
    naklady.DistributeByCosts(kodSlozky, casti, kodZakladu, castka, primarni, nahradni);
    Tabulka(tabulka).AddParts(mesic, polozka, kodRadku, casti, false);
}

void CAoPrehVyuctTabulky::AddSplitCodes(const CAoObdobi& mesic, qint32 polozka, quint16 kodSlozky,
                                        const CAoNakladyKodu& naklady, quint16 kodZakladu,
                                        qint32 castka, const CAoSeznamKodu& kody,
                                        const CAoDistribuceNakladu& primarni,
                                        const CAoDistribuceNakladu& nahradni)
{
    CAoRozdeleni casti;
    naklady.DistributeByCosts(kodSlozky, casti, kodZakladu, castka, primarni, nahradni);
    // The amount is split once and each code gets the full parts, negated where the list holds the
    // code as negative.
    Tabulka(4).AddPartsCodes(mesic, polozka, &kody, casti, false);
}

void CAoPrehVyuctTabulky::AddSplitHealth3(const CAoObdobi& mesic, qint32 polozka, quint16 kodSlozky,
                                          const CAoNakladyKodu& naklady, quint16 kodB,
                                          qint32 castka1, quint16 kodRadku1,
                                          const CAoDistribuceNakladu& primarni,
                                          const CAoDistribuceNakladu& nahradni, quint16 kodC,
                                          quint16 kodD, qint32 castka2, quint16 kodRadku2,
                                          qint32 castka3, quint16 kodRadku3)
{
    // One map per amount: Distribute adds to what a map already holds and reads its remainders
    // when placing crowns, so a shared map would mix the three roundings.
    CAoRozdeleni casti1;
    CAoRozdeleni casti2;
    CAoRozdeleni casti3;
    naklady.DistributeHealth3(kodSlozky, casti1, casti2, casti3, kodB, kodC, kodD, castka1, castka2,
                              castka3, mesic, primarni, nahradni);
    CAoTabKodu& t = Tabulka(6);
    // A part of 0 leaves no entry, as zeros are not kept here.
    t.AddParts(mesic, polozka, kodRadku1, casti1, false);
    t.AddParts(mesic, polozka, kodRadku2, casti2, false);
    t.AddParts(mesic, polozka, kodRadku3, casti3, false);
}
