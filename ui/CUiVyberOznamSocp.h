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

// Asks which action the notices of start or end of employment report, from which date, which
// of their items they carry and, for a run of one employee, for which of the employee's
// relations.
class CUiVyberOznamSocp : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16055;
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
    // The item boxes: 0 to 32 the items, 33 to 35 "Všechny položky" of the permanent address,
    // the contact address and the foreign insurer.
    static constexpr int kPolozek = 36;
    static constexpr std::array<int, kPolozek> kIdcPolozky{
        6404, 6408, 6410, 6409, 6411, 6412, 6422, 6418, 6420, 6085, 6419, 6421,
        6417, 6413, 6416, 6414, 6415, 6086, 6424, 6426, 6423, 6428, 6427, 6431,
        6435, 6429, 6433, 6432, 6434, 6430, 6436, 6437, 6438, 6082, 6402, 6084};

    // `pomery`: the relations of the run's only employee; null when the run has none or
    // several, and then no list is shown. `param`: how dates are read.
    CUiVyberOznamSocp(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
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
    QCheckBox* PolozkaCheck(int i) const { return m_polozkyCheck[i]; }
    QTreeWidget* Seznam() const { return m_seznam; }
    QPushButton* OkButton() const { return m_ok; }

    // The fixed item set of an action and which boxes may change.
    void SetPolozkyAkce(quint8 akce);

public Q_SLOTS:
    void accept() override;

private:
    void vymena(CDataExchange* pDX);
    bool ulozit();
    void nacist();
    // A save exchange, then a load exchange once the current handler has returned.
    void obnovitPozdeji(bool sUlozenim);
    void naplnitSeznam();
    void onPolozka(int i);
    void onVsechny(int i, int od, int po);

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
