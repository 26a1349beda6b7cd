#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QDialog>
#include <QtGlobal>
#include <array>
#include <set>
#include <vector>

class CAoParamDDX;
class CAoPomeryVyber;
class CDataExchange;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Asks which action the register of insured persons reports, from which date, which of its
// items a change or correction carries and, for a run of one employee, for which of the
// employee's relations. Registrations, deregistrations and the collection carry fixed items.
class CUiVyberRegistrCSSZ : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16046;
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
    // The flags: 0 to 30 the items (20 and 21 without a box, set by the fixed sets), 31 to 33
    // "Všechny položky" of the permanent residence, the residence in the Czech Republic and
    // the foreign insurer.
    static constexpr int kPolozek = 34;
    static constexpr int kBezBoxu = 0;
    static constexpr std::array<int, kPolozek> kIdcPolozky{
        6052, 6053, 6054, 6055, 6056, 6057, 6058, 6059, 6060,     6061,     6062, 6063,
        6064, 6065, 6066, 6067, 6068, 6069, 6070, 6071, kBezBoxu, kBezBoxu, 6072, 6073,
        6074, 6075, 6076, 6077, 6078, 6079, 6080, 6082, 6083,     6084};

    // `pomery`: the relations of the run's only employee; null when the run has none or
    // several, and then no list is shown. `param`: how dates are read.
    CUiVyberRegistrCSSZ(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                        QWidget* parent = nullptr);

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
    // Null for the flags without a box.
    QCheckBox* PolozkaCheck(int i) const { return m_polozkyCheck[i]; }
    QTreeWidget* Seznam() const { return m_seznam; }
    QPushButton* OkButton() const { return m_ok; }

public Q_SLOTS:
    void accept() override;

private:
    void vymena(CDataExchange* pDX);
    void pevnePolozky();
    bool ulozit();
    void nacist();
    // A save exchange, then a load exchange once the current handler has returned.
    void obnovitPozdeji(bool sUlozenim);
    void naplnitSeznam();
    void onPolozka(int i);

    const CAoPomeryVyber* m_pomery;
    const CAoParamDDX* m_param;
    QComboBox* m_akceCombo;
    QCheckBox* m_filtrCheck;
    QLabel* m_popisDatumu;
    QLineEdit* m_datumEdit;
    QComboBox* m_comboOd;
    QComboBox* m_comboDo;
    QCheckBox* m_budouciCheck;
    std::array<QCheckBox*, kPolozek> m_polozkyCheck{};
    QTreeWidget* m_seznam;
    QPushButton* m_oznacVse;
    QPushButton* m_zrusVyber;
    QPushButton* m_ok;

    quint8 m_akce = 1;
    COleDateTime m_datum;
    bool m_filtr = true;
    bool m_budouci = false;
    std::array<bool, kPolozek> m_polozky{};
    CAoObdobi m_od;
    CAoObdobi m_do;
    CAoObdobi m_pocatecniDo;
    std::set<quint16> m_vybrane;
    bool m_obnovaZapnuta = false;
    bool m_zmenaData = false;
};
