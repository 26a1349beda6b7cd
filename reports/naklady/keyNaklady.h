#pragma once

#include <QtGlobal>
#include <array>
#include <compare>

// A cost key: up to four cost dimensions of an employee's assignment, in the order of the
// report's grouping levels. A part of 0 is not set; part 1 equal to -1 excludes the key, so
// amounts booked under it are dropped and defaults never fill it.
struct keyNaklady
{
    std::array<qint32, 4> casti{0, 0, 0, 0};

    keyNaklady() = default;
    keyNaklady(qint32 c1, qint32 c2, qint32 c3, qint32 c4) : casti{c1, c2, c3, c4} {}

    qint32 Cast(int i) const { return casti[static_cast<size_t>(i)]; }
    bool IsVyloucen() const { return casti[0] == -1; }
    bool IsPrazdny() const { return casti == std::array<qint32, 4>{0, 0, 0, 0}; }

    // Every part that is 0 takes the other key's part; all four in one call, so a -1 taken into
    // part 1 does not keep parts 2 to 4 of the same call from being filled.
    void FillFrom(const keyNaklady& jiny);

    // Parts 1 to 4 in turn, each as a signed number.
    auto operator<=>(const keyNaklady&) const = default;
};

// The key completed from up to three defaults in turn: the first default with a part set
// supplies it; an excluded key stays as it is.
keyNaklady MergeKeyNaklady(const keyNaklady& klic, const keyNaklady& d1, const keyNaklady& d2,
                           const keyNaklady& d3);

// The grouping levels of an overview: which cost dimension fills which part of a key. Only the
// codes 102 (funding source) to 105 (job order) select a value; the others (departments,
// divisions, countries, accounting categories) only caption their level.
class CAoUrovneSkupin
{
public:
    enum : qint32
    {
        kUtvary = 100,
        kDivize = 101,
        kZdroje = 102,
        kStrediska = 103,
        kCinnosti = 104,
        kZakazky = 105,
        kZeme = 106,
    };

    void Clear() { Set(0, 0, 0, 0, 0); }
    void SetDefault(qint32 pocet, qint32 kod1) { Set(pocet, kod1, 0, 0, 0); }
    void Set(qint32 pocet, qint32 kod1, qint32 kod2, qint32 kod3, qint32 kod4);

    qint32 GetPocet() const { return m_pocet; }
    // Position 2, 3 or 4 gives its code; any other position the first code.
    qint32 GetLevel(qint32 pozice) const;

    static qint32 SelectByCode(qint32 kod, qint32 a, qint32 b, qint32 c, qint32 d);
    qint32 SelectAtLevel(qint32 index, qint32 a, qint32 b, qint32 c, qint32 d) const;
    static qint32 SelectByCodeFromKey(qint32 kod, const keyNaklady& klic);
    qint32 SelectAtLevelFromKey(qint32 index, const keyNaklady& klic) const;

    // a funding source, b cost centre, c activity, d job order.
    keyNaklady BuildKey(qint32 a, qint32 b, qint32 c, qint32 d) const;
    keyNaklady BuildKeyFromKey(const keyNaklady& klic) const;

    // The string-table id of the level's caption.
    static quint32 GetCaptionId(qint32 kod);

private:
    qint32 m_pocet = 0;
    std::array<qint32, 4> m_kody{0, 0, 0, 0};
};
