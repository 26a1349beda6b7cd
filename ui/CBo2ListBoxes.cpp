/*
 * Moves keyed items between two maps and redraws both list boxes from them, so the maps hold the
 * state and the widgets only display it and supply the selection. Each move saves the starting
 * maps if that has not been done, changes the maps, then calls Refresh. GetAdded and GetRemoved
 * compare the present chosen map with the saved one.
 */
#include "ui/CBo2ListBoxes.h"

#include "ui/ComboItems.h"

#include <QListWidget>

CBo2ListBoxes::CBo2ListBoxes(QListWidget* chosen, QListWidget* available)
    : m_pVybrane(chosen), m_pDostupne(available)
{
}

void CBo2ListBoxes::Refresh()
{
    // Clearing also drops the selection, so a move has to read it before it refreshes.
    m_pVybrane->clear();
    m_pDostupne->clear();
    for (const auto& [key, text] : m_vybrane)
        AddListItemText(m_pVybrane, text, key);
    for (const auto& [key, text] : m_dostupne)
        AddListItemText(m_pDostupne, text, key);
}

void CBo2ListBoxes::MoveSelectedToChosen()
{
    TakeSnapshot();
    MoveSelected(m_pDostupne, m_dostupne, m_vybrane);
    Refresh();
}

void CBo2ListBoxes::MoveSelectedToAvailable()
{
    TakeSnapshot();
    MoveSelected(m_pVybrane, m_vybrane, m_dostupne);
    Refresh();
}

void CBo2ListBoxes::MoveAllToChosen()
{
    TakeSnapshot();
    MoveAll(m_dostupne, m_vybrane);
    Refresh();
}

void CBo2ListBoxes::MoveAllToAvailable()
{
    TakeSnapshot();
    MoveAll(m_vybrane, m_dostupne);
    Refresh();
}

bool CBo2ListBoxes::OnCommand(int commandId)
{
    switch (commandId) {
    case kCmdMoveSelectedToChosen:
        MoveSelectedToChosen();
        return true;
    case kCmdMoveAllToChosen:
        MoveAllToChosen();
        return true;
    case kCmdMoveSelectedToAvailable:
        MoveSelectedToAvailable();
        return true;
    case kCmdMoveAllToAvailable:
        MoveAllToAvailable();
        return true;
    default:
        return false;
    }
}

void CBo2ListBoxes::GetAdded(std::vector<qint32>& keys) const
{
    // Until the first move the copies are empty, and without this check every chosen key would
    // count as added.
    if (m_bZmena)
        AppendMissing(m_vybrane, m_vybraneKopie, keys);
}

void CBo2ListBoxes::GetRemoved(std::vector<qint32>& keys) const
{
    if (m_bZmena)
        AppendMissing(m_vybraneKopie, m_vybrane, keys);
}

void CBo2ListBoxes::TakeSnapshot()
{
    // A later move must not overwrite the starting state: with {1} chosen at first, adding 2 and
    // then 3 still reports both 2 and 3.
    if (m_bZmena)
        return;
    m_vybraneKopie = m_vybrane;
    m_dostupneKopie = m_dostupne;
    m_bZmena = true;
}

void CBo2ListBoxes::MoveSelected(QListWidget* source, Polozky& from, Polozky& to)
{
    // Only the maps change in this loop, so the row numbers stay valid until Refresh.
    for (int row = 0; row < source->count(); ++row) {
        if (!source->item(row)->isSelected())
            continue;
        const auto key = static_cast<qint32>(GetListItemWord(source, row));
        const auto found = from.find(key);
        if (found == from.end())
            continue;
        to.insert(*found); // a key already in the target keeps its entry there
        from.erase(found);
    }
}

void CBo2ListBoxes::MoveAll(Polozky& from, Polozky& to)
{
    // For a key in both maps insert keeps the target's entry, and the source's is dropped by the
    // clear.
    to.insert(from.begin(), from.end());
    from.clear();
}

void CBo2ListBoxes::AppendMissing(const Polozky& walked, const Polozky& other,
                                  std::vector<qint32>& keys)
{
    // Keys come out in ascending order, after whatever the vector already holds: walking {1, 2, 5}
    // against {2} appends 1 and 5.
    for (const auto& entry : walked) {
        if (!other.contains(entry.first))
            keys.push_back(entry.first);
    }
}
