#pragma once

// "Výběr importní dávky": the firm's batches that wait in the staging tables; the clerk chooses
// the one to apply, or deletes one batch or all of them.

#include "common/CAoImpDavka.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QTreeWidget;

class CUiImportDavkaDlg : public QDialog
{
public:
    static constexpr int kIdSeznam = 2591;
    static constexpr int kIdSmazat = 101;
    static constexpr int kIdSmazatVse = 102;

    // The waiting batches, newest first; the deletion of one batch (0: every batch of the firm);
    // the question of a string-table id answered yes.
    using Seznam = std::function<std::vector<CAoImpDavka>()>;
    using Smazat = std::function<void(qint32 davka)>;
    using Otazka = std::function<bool(int id)>;

    CUiImportDavkaDlg(Seznam nacist, Smazat odstranit, Otazka dotaz, QWidget* parent = nullptr);

    // The chosen batch after OK; a batch id of 0 when none was chosen.
    const CAoImpDavka& GetVolba() const { return m_volba; }
    int FillList();

private:
    const CAoImpDavka* vybrana() const;
    void vybrat();
    void smazat(bool vse);

    Seznam m_seznam;
    Smazat m_smazat;
    Otazka m_otazka;
    std::vector<CAoImpDavka> m_davky;
    CAoImpDavka m_volba;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_smazatTlacitko = nullptr;
};
