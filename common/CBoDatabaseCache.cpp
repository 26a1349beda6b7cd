/*
 * Rows live in a map and their display order in a vector whose entries point into that map. A key
 * added twice gives two entries that share one row, so removing the row can leave an entry with a
 * stale pointer. HasRow therefore decides whether an entry's row may be handed out or erased.
 */
#include "common/CBoDatabaseCache.h"

#include <cstdlib>

void CBoDatabaseCache::Clear()
{
    m_radky.clear();
    m_poradi.clear();
    m_nAktualni = kEnd;
}

CAoDatabaseCache* CBoDatabaseCache::Add(const CAoIdPracPomer& key)
{
    auto row = m_radky.try_emplace(key).first;
    m_poradi.emplace_back(key, &row->second);
    return &row->second;
}

qsizetype CBoDatabaseCache::IndexOf(const CAoIdPracPomer& key) const
{
    for (qsizetype place = 0; place < GetCount(); ++place) {
        if (m_poradi[place] == key)
            return place;
    }
    return -1;
}

CAoDatabaseCache* CBoDatabaseCache::GetRow(qsizetype place) const
{
    if (place == kEnd)
        place = 0;
    if (place < 0 || place >= GetCount())
        return nullptr;
    const CAoIdPracPomerSort& entry = m_poradi[place];
    return HasRow(entry) ? entry.GetRadek() : nullptr;
}

CAoDatabaseCache* CBoDatabaseCache::SetCurrent(qsizetype place)
{
    if (m_poradi.empty()) {
        m_nAktualni = kEnd;
        return nullptr;
    }
    place = qBound<qsizetype>(0, place, GetCount() - 1);
    // Equal keys resolve to their first entry: with the order A, B, A, place 2 makes 0 current.
    m_nAktualni = IndexOf(m_poradi[place]);
    return GetRow(m_nAktualni);
}

std::optional<CAoIdPracPomer> CBoDatabaseCache::GetCurrentKey() const
{
    if (m_nAktualni == kEnd)
        return std::nullopt;
    return m_poradi[m_nAktualni];
}

int CBoDatabaseCache::RemoveRows(const CAoIdPracPomer& rowKey, const CAoIdPracPomer& matchKey)
{
    // A row key that is not found removes nothing, not even rows that match the match key.
    qsizetype place = IndexOf(rowKey);
    while (place != -1) {
        const CAoIdPracPomerSort& entry = m_poradi[place];
        // The row goes before its order entry, because `entry` refers into the vector and is
        // invalid after that erase.
        if (HasRow(entry))
            m_radky.erase(entry);
        m_poradi.erase(m_poradi.begin() + place);
        m_nAktualni = place < GetCount() ? place : kEnd;

        place = -1;
        for (qsizetype next = 0; next < GetCount() && place == -1; ++next) {
            if (m_poradi[next].MatchPomer(matchKey))
                place = next;
        }
    }
    return 1;
}

void CBoDatabaseCache::CollectPracIds(std::set<qint32>& pracIds) const
{
    for (const CAoIdPracPomerSort& entry : m_poradi)
        pracIds.insert(std::abs(entry.GetPracId()));
}

bool CBoDatabaseCache::HasRow(const CAoIdPracPomerSort& entry) const
{
    // The entry's pointer is only compared, not followed, since its row may be gone.
    const auto found = m_radky.find(entry);
    return found != m_radky.end() && &found->second == entry.GetRadek();
}
