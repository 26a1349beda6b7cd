#pragma once

#include "reports/naklady/keyNaklady.h"

#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

// A part of a split: whole crowns, the remainder below a crown in hundredths (the part computed
// to two decimals minus the whole crowns) and the correction of the rounding pass per key.
struct CAoRozdeleniCast
{
    qint32 cast = 0;
    qint32 zbytek = 0;
    qint32 oprava = 0;
};

// Cost key to part; carries the shares of a distribution, the parts of a split and the rounding
// remainders alike.
using CAoRozdeleni = std::map<keyNaklady, CAoRozdeleniCast>;

// Adds every entry of the first and then of the second map into the target.
void AddRozdeleni(CAoRozdeleni& cil, const CAoRozdeleni& prvni, const CAoRozdeleni& druhe);

// One candidate of a rounding pass: the value a step changes and its place in the visiting
// order (three numbers compared in turn, the smallest first).
struct CAoKandidatZbytku
{
    std::array<qint32, 3> poradi{0, 0, 0};
    qint32* hodnota = nullptr;
};

// Settles a difference of whole crowns one crown at a time over the candidates, in ascending
// order of their places and again from the first after the last; +1 per step for a positive
// difference, -1 for a negative one. Returns what stays unplaced (all of it without a
// candidate).
qint32 RozdelRozdilKandidatum(std::vector<CAoKandidatZbytku> kandidati, qint32 rozdil);

// Shares per cost key and the split of an amount in whole crowns over them so that the parts
// add up to the amount: each key's part is rounded, and the crowns the rounding gained or lost
// go to the keys with the largest remainders.
class CAoDistribuceNakladu
{
public:
    // Unlimited: shares of any sign.
    CAoDistribuceNakladu() = default;
    // Limited: no negative shares, and together at most the limit (10000 = 100 %).
    CAoDistribuceNakladu(bool pevnaProcenta, qint32 limit);

    void AddShare(const keyNaklady& klic, const keyNaklady& d1, const keyNaklady& d2,
                  const keyNaklady& d3, qint32 podil);
    void SetOrders(const std::vector<keyNaklady>& poradi, const std::vector<keyNaklady>& obracene);
    // Adds the parts of the amount into the result. Shares that add up to 0 have no proportion:
    // the whole amount then goes to the first key that received a share, so nothing is lost.
    void Distribute(CAoRozdeleni& vysledek, qint32 castka) const;

    const CAoRozdeleni& GetPodily() const { return m_podily; }
    const std::vector<keyNaklady>& GetPoradi() const { return m_poradi; }
    const std::vector<keyNaklady>& GetObracenePoradi() const { return m_obracenePoradi; }
    bool IsPrazdna() const { return m_podily.empty(); }
    bool IsPevnaProcenta() const { return m_pevnaProcenta; }
    qint32 GetLimit() const { return m_limit; }
    bool IsOmezena() const { return m_omezena; }

    // Takes over every share of the other distribution (its keys as they stand) and then its two
    // order lists.
    void PrevezmiPodily(const CAoDistribuceNakladu& jina);

private:
    CAoRozdeleni m_podily;
    std::vector<keyNaklady> m_poradi;
    std::vector<keyNaklady> m_obracenePoradi;
    qint32 m_limit = 0;
    bool m_omezena = false;
    bool m_pevnaProcenta = false;
};
