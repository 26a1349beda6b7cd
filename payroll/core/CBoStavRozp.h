#pragma once

#include "payroll/core/CAoStavRozp.h"
#include "payroll/core/CBoStavSez1One.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <list>
#include <map>
#include <utility>
#include <vector>

// The list of budget rows: the rows in key order (key 0 last) and an index placed by the
// rows' display order when a row is inserted; a row does not move in the index when it
// changes later. Rows stay at their address until erased.
class CBoSezRozp
{
public:
    using const_iterator = std::list<CAoStavRozp>::const_iterator;

    CAoStavRozp* Find(qint32 key);
    const CAoStavRozp* Find(qint32 key) const;
    // Inserts a copy; a key of 0 becomes the highest key plus 1 (1 in an empty list). When a
    // row with the key is held already, that row is returned and nothing is inserted.
    // Add places the row in the index by its key, as the collection's set-or-create does
    // (a new row there holds only the defaults of its key when it is placed); InsertSorted
    // places a complete row by the display order.
    CAoStavRozp* Add(CAoStavRozp row) { return insert(std::move(row), false); }
    CAoStavRozp* InsertSorted(CAoStavRozp row) { return insert(std::move(row), true); }
    // Erases the row of the key; false when there is none.
    bool Erase(qint32 key);
    void Clear();

    std::size_t GetCount() const { return m_rows.size(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }
    // The rows in the order of the index.
    const std::vector<CAoStavRozp*>& GetIndex() const { return m_index; }

private:
    CAoStavRozp* insert(CAoStavRozp row, bool podleZobrazeni);

    std::list<CAoStavRozp> m_rows;
    std::vector<CAoStavRozp*> m_index;
};

// The budget rows of a period state's firm, as the period state holds them.
class CBoStavRozp : public CBoStavSez1One<CBoSezRozp, CAoStavRozp, qint32>
{
public:
    // Message of a base row that still has change rows.
    static constexpr int kMaZmeny = 16055;

    // The budget rows of the period state, which reads and stores through them.
    explicit CBoStavRozp(CBoCasovyStav& stav) : CBoStavSez1One(stav) {}
    // Budget rows in memory only.
    CBoStavRozp() = default;

    // Empties the collection and takes every STRED_ROZPOCET row of the period state's firm
    // without writing; nothing for rows in memory only.
    void Load();

    // Set-or-create of the row of the key (0: a new row with the next key); with `store` the
    // row writes itself. A write that fails leaves the collection as it was.
    CAoStavRozp* SetRozp(bool store, qint32 key, const CAoStavRozp::Hodnoty& hodnoty);
    // 0 when the row may be removed: a change row always, a base row when no other row has
    // its year and cost object; else kMaZmeny.
    int CanRemoveRozp(bool zmena, quint16 rok, qint32 strcinzak, qint32 key) const;
    // Removes the row of the key after CanRemoveRozp, deleting its table row in a transaction
    // of its own; the result of CanRemoveRozp (nothing is removed when it is not 0).
    int RemoveRozp(qint32 key);
    bool NoOtherRozp(quint16 rok, qint32 strcinzak, qint32 key) const;
    bool HasRozp(quint16 rok, qint32 strcinzak) const;
    // Adds the year of every row (not 0) and, for a year not 0, that year and the one before,
    // each with an empty text.
    void CollectRozpYears(std::map<quint16, QString>& roky, quint16 rok) const;
};

// The text of a refusal of CanRemoveRozp.
QString GetRozpZpravaText(int kod);
