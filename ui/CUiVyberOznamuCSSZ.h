#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <set>
#include <span>
#include <vector>

class CAoParamDDX;
class CAoPomeryVyber;
class CDataExchange;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// What the selection dialogs of the notices to the social security administration share: the
// action, the date and its filter, the months, the item boxes and, for a run of one employee,
// the list of the employee's relations. A dialog adds its actions, its items and their groups
// and what an action does to the items.
class CUiVyberOznamuCSSZ : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdcAkce = 6051;
    static constexpr int kIdcFiltr = 6047;
    static constexpr int kIdcPopisDatumu = 6081;
    static constexpr int kIdcDatum = 6050;
    static constexpr int kIdcOd = 6008;
    static constexpr int kIdcDo = 6007;
    static constexpr int kIdcBudouci = 6045;
    static constexpr int kIdcSeznam = 6046;
    static constexpr int kIdcOznacVse = 6048;
    static constexpr int kIdcZrusVyber = 6049;
    static constexpr int kIdcOk = 1;
    // The id of an item that has no box of its own.
    static constexpr int kBezBoxu = 0;

    // The months offered and the proposed range; relations that start after the proposed to
    // month are listed only with "Zahrnout budoucí".
    void SetObdobi(const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od, const CAoObdobi& po);

    quint8 GetAkce() const { return m_akce; }
    const COleDateTime& GetDatum() const { return m_datum; }
    bool IsFiltr() const { return m_filtr; }
    bool IsBudouci() const { return m_budouci; }
    bool GetPolozka(int i) const { return m_polozky[i]; }
    const std::set<quint16>& GetVybranePomery() const { return m_vybrane; }

    QComboBox* AkceCombo() const { return m_akceCombo; }
    QCheckBox* FiltrCheck() const { return m_filtrCheck; }
    QCheckBox* BudouciCheck() const { return m_budouciCheck; }
    QLineEdit* DatumEdit() const { return m_datumEdit; }
    QLabel* PopisDatumu() const { return m_popisDatumu; }
    // Null for an item without a box.
    QCheckBox* PolozkaCheck(int i) const { return m_polozkyCheck[i]; }
    QTreeWidget* Seznam() const { return m_seznam; }
    QPushButton* OkButton() const { return m_ok; }

public Q_SLOTS:
    void accept() override;

protected:
    // `pomery`: the relations of the run's only employee; null when the run has none or
    // several, and then no list is shown. `param`: how dates are read. `idcPolozky`: the
    // ids of the item boxes (`kBezBoxu` for an item without one), `textPolozky` their texts.
    CUiVyberOznamuCSSZ(const CAoPomeryVyber* pomery, const CAoParamDDX* param, int idd,
                       std::span<const int> idcPolozky, QString (*textPolozky)(int),
                       QWidget* parent);

    // Whether the action registers or deregisters, the only actions the filter serves.
    static bool AkceVyberu(quint8 akce);

    // A box of the items' group box, each "Všechny položky" box at its foot.
    QGroupBox* Skupina(const char* nazev, std::initializer_list<int> polozky) const;
    QGridLayout* MrizkaPolozek() const { return m_mrizka; }
    // Checks or clears the items as the box `i` stands; with `jenPovolene` enabled ones only.
    void ZaskrtnoutJako(int i, std::initializer_list<int> polozky, bool jenPovolene = false);
    // Ends the construction: the first load, then the refreshes are on.
    void Dokoncit();

    bool ulozit();
    void nacist();
    // A save exchange, then a load exchange once the current handler has returned.
    void obnovitPozdeji(bool sUlozenim);

    // What the dialog's action does once the clerk has chosen it.
    virtual void onAkce() = 0;
    // What a click on the item box `i` does beside the refresh.
    virtual void onPolozka(int i) = 0;
    // The part of an exchange that follows the action: `vyber` whether the filter serves it.
    virtual void vymenaAkce(bool vyber) = 0;

    const CAoPomeryVyber* m_pomery;
    const CAoParamDDX* m_param;
    QComboBox* m_akceCombo;
    QCheckBox* m_filtrCheck;
    QLabel* m_popisDatumu;
    QLineEdit* m_datumEdit;
    QComboBox* m_comboOd;
    QComboBox* m_comboDo;
    QCheckBox* m_budouciCheck;
    std::vector<QCheckBox*> m_polozkyCheck;
    QTreeWidget* m_seznam;
    QPushButton* m_oznacVse;
    QPushButton* m_zrusVyber;
    QPushButton* m_ok;
    QGridLayout* m_mrizka;

    quint8 m_akce = 1;
    COleDateTime m_datum;
    bool m_filtr = true;
    bool m_budouci = false;
    std::vector<bool> m_polozky;
    CAoObdobi m_od;
    CAoObdobi m_do;
    CAoObdobi m_pocatecniDo;
    std::set<quint16> m_vybrane;

private:
    void vymena(CDataExchange* pDX);
    void naplnitSeznam();

    bool m_obnovaZapnuta = false;
    bool m_zmenaData = false;
};
