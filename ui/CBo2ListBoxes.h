#pragma once

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

class QListWidget;

// Splits a set of items between two list boxes: the chosen items on the right, the available
// ones on the left. The owner page fills both maps, calls Refresh, routes its four buttons to
// the moves and, when confirmed, stores only the keys added to and removed from the chosen set.
class CBo2ListBoxes
{
public:
    using Polozky = std::map<qint32, QString>;

    // Button commands of the pages.
    static constexpr int kCmdMoveSelectedToChosen = 6001;
    static constexpr int kCmdMoveAllToChosen = 6002;
    static constexpr int kCmdMoveSelectedToAvailable = 6229;
    static constexpr int kCmdMoveAllToAvailable = 6230;

    // The list boxes belong to the page and must outlive the selector.
    CBo2ListBoxes(QListWidget* chosen, QListWidget* available);
    virtual ~CBo2ListBoxes() = default;

    CBo2ListBoxes(const CBo2ListBoxes&) = delete;
    CBo2ListBoxes& operator=(const CBo2ListBoxes&) = delete;

    Polozky& GetVybrane() { return m_vybrane; }
    Polozky& GetDostupne() { return m_dostupne; }
    const Polozky& GetVybrane() const { return m_vybrane; }
    const Polozky& GetDostupne() const { return m_dostupne; }

    // Shows the chosen and the available items in their list boxes (text, key as item data).
    void Refresh();

    void MoveSelectedToChosen();
    void MoveSelectedToAvailable();
    void MoveAllToChosen();
    void MoveAllToAvailable();
    // Runs the move of a button command; false for another command.
    bool OnCommand(int commandId);

    // Appends the keys chosen now that were not chosen before the first move.
    void GetAdded(std::vector<qint32>& keys) const;
    // Appends the keys chosen before the first move that are not chosen now.
    void GetRemoved(std::vector<qint32>& keys) const;

private:
    void TakeSnapshot();
    void MoveSelected(QListWidget* source, Polozky& from, Polozky& to);
    static void MoveAll(Polozky& from, Polozky& to);
    static void AppendMissing(const Polozky& walked, const Polozky& other,
                              std::vector<qint32>& keys);

    QListWidget* m_pVybrane;
    QListWidget* m_pDostupne;
    Polozky m_vybrane;
    Polozky m_dostupne;
    Polozky m_vybraneKopie;
    Polozky m_dostupneKopie;
    bool m_bZmena = false;
};
