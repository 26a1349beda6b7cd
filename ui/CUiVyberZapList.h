#pragma once

#include "common/CAoObdobi.h"

#include <QDialog>
#include <QtGlobal>
#include <set>
#include <vector>

class CAoPomeryVyber;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// Asks how a report made at the end of employment covers the employees (those whose last
// relation ends in the month, or everybody in the current month), for which months, and, for
// a run of one employee, for which of the employee's relations (every listed one checked).
class CUiVyberZapList : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16049;
    static constexpr int kIdcPopisek = 6258;
    static constexpr int kIdcOd = 6008;
    static constexpr int kIdcDo = 6007;
    static constexpr int kIdcUkoncene = 6330;
    static constexpr int kIdcVsichni = 6331;
    static constexpr int kIdcSeznam = 6093;
    static constexpr int kIdcOznacVse = 6101;
    static constexpr int kIdcZrusVyber = 6103;
    static constexpr int kIdcOk = 1;

    // `pomery`: the relations of the run's only employee; null when the run has none or
    // several, and then no list is shown.
    explicit CUiVyberZapList(const CAoPomeryVyber* pomery, QWidget* parent = nullptr);

    // The months offered, oldest first, and the proposed range; relations that start after
    // the proposed to month are not listed.
    void SetObdobi(const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od, const CAoObdobi& po);

    // 0: employees whose last relation ends in the month; 1: every employee.
    int GetRozsah() const { return m_rozsah; }
    const CAoObdobi& GetOd() const { return m_od; }
    const CAoObdobi& GetDo() const { return m_do; }
    const std::set<quint16>& GetVybranePomery() const { return m_vybrane; }

    QComboBox* OdCombo() const { return m_comboOd; }
    QComboBox* DoCombo() const { return m_comboDo; }
    QRadioButton* VsichniRadio() const { return m_vsichni; }
    QTreeWidget* Seznam() const { return m_seznam; }
    QPushButton* OznacVseButton() const { return m_oznacVse; }
    QPushButton* ZrusVyberButton() const { return m_zrusVyber; }
    QPushButton* OkButton() const { return m_ok; }

public Q_SLOTS:
    void accept() override;

private:
    void naplnitSeznam();
    void oznacit(bool zaskrtnout);
    void nacistObdobi();
    void onZmenaOd();
    void onZmenaDo();

    const CAoPomeryVyber* m_pomery;
    QComboBox* m_comboOd;
    QComboBox* m_comboDo;
    QRadioButton* m_ukoncene;
    QRadioButton* m_vsichni;
    QTreeWidget* m_seznam;
    QPushButton* m_oznacVse;
    QPushButton* m_zrusVyber;
    QPushButton* m_ok;
    CAoObdobi m_od;
    CAoObdobi m_do;
    CAoObdobi m_pocatecniDo;
    int m_rozsah = 0;
    std::set<quint16> m_vybrane;
};
