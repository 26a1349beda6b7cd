#pragma once

#include "forms/CBoKHromadneWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

struct CAoHromadneParam;
class CZulpasTool;
class QAction;
class QMenu;
class QWidget;

// "Hromadné zpracování pracovníků": the clerk chooses the group of items on the tool bar, the
// item from a menu of the catalogue's components, the operation and how the employees are
// chosen; confirmed, the choice is committed into the document's bulk-processing parameters.
class CUiKHromadneDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12014;
    static constexpr int kIdVyber = 2142;
    static constexpr int kIdText = 2141;
    static constexpr int kIdPrvniOperace = 2143; // to 2148
    static constexpr int kIdPreskocit = 2152;
    static constexpr int kIdVybrani = 2150;
    static constexpr int kIdOdVybraneho = 2149;
    static constexpr int kIdPrimo = 2151;
    static constexpr int kIdToolBar = 0xE800;
    // The tool bar's commands of the item groups 1 to 4.
    static constexpr int kPrvniPrikazSkupiny = 44196;
    // The command of the relation's tax and insurance as a whole.
    static constexpr int kPrikazPomer = 60000;

    CUiKHromadneDlg(CAoHromadneParam* param, int aktivniPohled, const CBoFormKontext& kontext,
                    QWidget* parent);

    CBoKHromadneWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

    // A tool-bar command: the item group; a new group clears the chosen item.
    void OnSkupina(int prikaz);
    // The menu of the group's items at the right edge of "Výběr položky"; nothing when the group
    // offers none.
    void OnVyberPolozky();
    // An item command of the menu.
    void OnPolozkaVybrana(int prikaz);
    // A way of choosing the employees, then the dialog's confirmation.
    void OnZpusob(qint32 zpusob);

    // Fills `root` with the items of the thousand-groups `prvni` to `posledni` (a popup of its
    // own for each group when there are more); whether any item was added.
    static bool BuildMenuPolozek(QMenu* root, int prvni, int posledni,
                                 const CBoFormKontext& kontext);
    // Whether the component is offered for bulk processing, by its calculation method.
    static bool IsSlozkaNabizena(quint16 kod, const CBoFormKontext& kontext);

    CZulpasTool* GetToolBar() const { return m_pToolBar; }

private:
    void ObnovitToolBar();

    CZulpasTool* m_pToolBar = nullptr;
    QAction* m_skupiny[4] = {};
    CBoKontrolaMapa<CBoKHromadneWiz, CAoKontrolaData> m_mapa;
};
