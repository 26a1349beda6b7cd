#pragma once

#include <QtGlobal>
#include <array>

// Seven totals into which statistics and recapitulation sources add their counts and amounts.
// The totals are 64-bit, so that summing many employees cannot overflow.
struct CAoSouhrn7
{
    std::array<qint64, 7> hodnoty{};

    void Clear() { hodnoty.fill(0); }
    void Add(const CAoSouhrn7& other);
    // Each total increased by new - old.
    void AddRozdil(const CAoSouhrn7& nove, const CAoSouhrn7& stare);
    // Only the first and the fifth total increased by new - old.
    void AddRozdilKlic(const CAoSouhrn7& nove, const CAoSouhrn7& stare);

    bool operator==(const CAoSouhrn7&) const = default;
};

// Two records of seven totals one after the other.
struct CAoSouhrn7Par
{
    CAoSouhrn7 prvni;
    CAoSouhrn7 druhy;

    void Clear();
    void AddRozdil(const CAoSouhrn7Par& nove, const CAoSouhrn7Par& stare);
    void AddRozdilKlic(const CAoSouhrn7Par& nove, const CAoSouhrn7Par& stare);
    // The fifth total of the first half plus the fifth of the second.
    qint64 GetSoucet5() const;

    bool operator==(const CAoSouhrn7Par&) const = default;
};

// Seven totals followed by two further ones.
struct CAoSouhrn9
{
    CAoSouhrn7 souhrn;
    qint64 dalsi1 = 0;
    qint64 dalsi2 = 0;

    void Clear();
    // All nine totals increased by the other's; returns the new last total.
    qint64 Add(const CAoSouhrn9& other);

    bool operator==(const CAoSouhrn9&) const = default;
};
