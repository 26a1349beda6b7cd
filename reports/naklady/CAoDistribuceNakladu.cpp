/*
 * Gathers weights per cost key and divides amounts over them in whole crowns. AddShare fills the
 * share map and two order lists, one in order of arrival and one reversed. Distribute reads all
 * three: it rounds each proportional part, then passes the leftover crowns to
 * RozdelRozdilKandidatum, with the lists settling ties. SetOrders must therefore follow the adding
 * of shares, as AddShare extends the lists too.
 */
#include "reports/naklady/CAoDistribuceNakladu.h"

#include "common/Money.h"

#include <algorithm>
#include <cstdlib>

void AddRozdeleni(CAoRozdeleni& cil, const CAoRozdeleni& prvni, const CAoRozdeleni& druhe)
{
    for (const CAoRozdeleni* zdroj : {&prvni, &druhe})
        for (const auto& [klic, cast] : *zdroj) {
            CAoRozdeleniCast& c = cil[klic];
            c.cast += cast.cast;
            c.zbytek += cast.zbytek;
            c.oprava += cast.oprava;
        }
}

qint32 RozdelRozdilKandidatum(std::vector<CAoKandidatZbytku> kandidati, qint32 rozdil)
{
    if (rozdil == 0 || kandidati.empty())
        return rozdil;
    // The places compare number by number; Distribute makes the third one unique, so the unstable
    // sort still gives one fixed order.
    std::sort(
        kandidati.begin(), kandidati.end(),
        [](const CAoKandidatZbytku& a, const CAoKandidatZbytku& b) { return a.poradi < b.poradi; });
    const qint32 krok = rozdil > 0 ? 1 : -1;
    // Further rounds start over at the first candidate: a difference of 5 over three candidates
    // adds 2, 2 and 1.
    while (rozdil != 0)
        for (const CAoKandidatZbytku& k : kandidati) {
            *k.hodnota += krok;
            rozdil -= krok;
            if (rozdil == 0)
                break;
        }
    return 0;
}

CAoDistribuceNakladu::CAoDistribuceNakladu(bool pevnaProcenta, qint32 limit)
    : m_limit(limit), m_omezena(true), m_pevnaProcenta(pevnaProcenta)
{
}

void CAoDistribuceNakladu::AddShare(const keyNaklady& klic, const keyNaklady& d1,
                                    const keyNaklady& d2, const keyNaklady& d3, qint32 podil)
{
    const keyNaklady uplny = MergeKeyNaklady(klic, d1, d2, d3);
    if (m_omezena) {
        if (podil < 0)
            return;
        qint64 soucet = 0;
        for (const auto& [k, c] : m_podily)
            soucet += c.cast;
        // A share is cut to the room left, not refused: with a limit of 10000 and 7000 held, 5000
        // becomes 3000.
        const qint64 mistoZbyva = std::max<qint64>(0, qint64(m_limit) - soucet);
        podil = static_cast<qint32>(std::min<qint64>(podil, mistoZbyva));
    }
    if (podil == 0)
        return;
    auto [it, novy] = m_podily.try_emplace(uplny);
    if (novy) {
        m_poradi.push_back(uplny);
        m_obracenePoradi.insert(m_obracenePoradi.begin(), uplny);
    }
    it->second.cast += podil;
}

void CAoDistribuceNakladu::SetOrders(const std::vector<keyNaklady>& poradi,
                                     const std::vector<keyNaklady>& obracene)
{
    m_poradi = poradi;
    m_obracenePoradi = obracene;
}

void CAoDistribuceNakladu::PrevezmiPodily(const CAoDistribuceNakladu& jina)
{
    const keyNaklady prazdny;
    for (const auto& [klic, cast] : jina.m_podily)
        AddShare(klic, prazdny, prazdny, prazdny, cast.cast);
    // The loop above added the shares in key order, so the lists it built are replaced by the
    // source's, which keep its order of arrival.
    SetOrders(jina.m_poradi, jina.m_obracenePoradi);
}

void CAoDistribuceNakladu::Distribute(CAoRozdeleni& vysledek, qint32 castka) const
{
    if (m_podily.empty())
        return;
    qint64 celkem = 0;
    for (const auto& [klic, cast] : m_podily)
        celkem += cast.cast;
    if (celkem == 0) {
        // Puts every key with a share into the result, even those that get nothing.
        for (const auto& [klic, cast] : m_podily)
            vysledek[klic];
        const keyNaklady& prvni = m_poradi.empty() ? m_podily.begin()->first : m_poradi.front();
        vysledek[prvni].cast += castka;
        return;
    }

    qint64 rozdil = castka;
    for (const auto& [klic, podil] : m_podily) {
        CAoRozdeleniCast& c = vysledek[klic];
        // 100 over three equal shares gives 33.33 each: part 33, remainder 3333 - 3300 = 33, and 1
        // crown is left in rozdil. All tie, so the first key of m_poradi gets 34.
        const double x = double(castka) * double(podil.cast) / double(celkem);
        const qint64 cast = RoundToInt64(x);
        const qint64 jemne = RoundToInt64(x * 100.0);
        c.cast += static_cast<qint32>(cast);
        c.zbytek += static_cast<qint32>(jemne - cast * 100);
        rozdil -= cast;
    }
    if (rozdil == 0)
        return;

    // The crowns short go first to the key with the largest remainder, the crowns over first to
    // the key with the most negative one; a tie to the smaller part, then by the order lists.
    std::vector<CAoKandidatZbytku> kandidati;
    const bool chybi = rozdil > 0;
    for (const keyNaklady& klic : chybi ? m_poradi : m_obracenePoradi) {
        auto it = vysledek.find(klic);
        // The lists may come from another distribution and name keys that have no part here.
        if (it == vysledek.end())
            continue;
        CAoRozdeleniCast& c = it->second;
        if (chybi ? c.zbytek <= 0 : c.zbytek >= 0)
            continue;
        const qint32 k = static_cast<qint32>(kandidati.size());
        // The pointer stays valid because map entries do not move and none is added before the
        // crowns are placed.
        kandidati.push_back({{chybi ? 50 - c.zbytek : c.zbytek, c.cast, k}, &c.cast});
    }
    RozdelRozdilKandidatum(std::move(kandidati), static_cast<qint32>(rozdil));
}
