#pragma once

#include "common/CAoDatabaseCache.h"
#include "common/CAoIdPracPomer.h"

#include <QtGlobal>
#include <map>
#include <optional>
#include <set>
#include <vector>

// The document's cache of the employee list's rows: the rows by key, the keys in display order
// (the order they were added in) and the current entry, the row the list shows as selected.
// A place is an index into the display order; -1 is the end, which also stands for no current
// entry.
class CBoDatabaseCache
{
public:
    static constexpr qsizetype kEnd = -1;

    CBoDatabaseCache() = default;
    virtual ~CBoDatabaseCache() = default;
    CBoDatabaseCache(const CBoDatabaseCache&) = delete;
    CBoDatabaseCache& operator=(const CBoDatabaseCache&) = delete;

    // Removes every row and order entry; the current entry becomes the end.
    void Clear();
    // Adds an empty row under the key (an existing row of the key is used), appends the key to
    // the display order and returns the row.
    CAoDatabaseCache* Add(const CAoIdPracPomer& key);
    // The place of the first order entry equal to the key; -1 when none.
    qsizetype IndexOf(const CAoIdPracPomer& key) const;
    // The row of the entry at the place (the end counts as the first place); none when the
    // order is empty, the place lies beyond it or the entry's row is gone.
    CAoDatabaseCache* GetRow(qsizetype place) const;
    // Makes the first entry equal to the key at the place (clamped to the order) the current
    // entry and returns its row; with an empty order the current entry becomes the end and the
    // result is none.
    CAoDatabaseCache* SetCurrent(qsizetype place);
    // The key of the current entry; none at the end.
    std::optional<CAoIdPracPomer> GetCurrentKey() const;
    qsizetype GetCurrent() const { return m_nAktualni; }
    // Removes the row of the row key and then every row matching the match key (MatchPomer),
    // with their order entries; the current entry ends on the entry after the last one removed.
    // Returns 1.
    int RemoveRows(const CAoIdPracPomer& rowKey, const CAoIdPracPomer& matchKey);
    // Inserts the absolute employee id of every order entry.
    void CollectPracIds(std::set<qint32>& pracIds) const;

    qsizetype GetCount() const { return static_cast<qsizetype>(m_poradi.size()); }
    const std::vector<CAoIdPracPomerSort>& GetPoradi() const { return m_poradi; }

private:
    bool HasRow(const CAoIdPracPomerSort& entry) const;

    // Elements of a map keep their address, so the order entries can point at their rows.
    std::map<CAoIdPracPomer, CAoDatabaseCache> m_radky;
    std::vector<CAoIdPracPomerSort> m_poradi;
    qsizetype m_nAktualni = kEnd;
};
