#pragma once

#include "common/CAoObdobi.h"
#include "reports/CAoZdrojParam.h"

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

// Asks for the months a report is made for: a from and a to month out of the offered ones.
// Moving one end past the other moves the other along; confirming a from month after the to
// month is refused with its message.
class CUiSestVybObdOdDo : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16044;
    static constexpr int kIdcPopisek = 6258;
    static constexpr int kIdcOd = 6008;
    static constexpr int kIdcDo = 6007;
    static constexpr int kIdcPotvrdit = 6170;
    static constexpr int kIdcStorno = 2;

    explicit CUiSestVybObdOdDo(QWidget* parent = nullptr);

    // The setup before the dialog runs: caption, label (empty keeps the dialog's own), the
    // offered months, the proposed range and which ends are fixed.
    void Nastavit(const QString& titulek, const QString& popisek,
                  const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od, const CAoObdobi& po,
                  bool odPevne, bool doPevne);

    // Keeps the range at three months at the most, or four when it ends in `konec`.
    void SetKonecRozsahu(const CAoObdobi& konec);

    const CAoObdobi& GetOd() const { return m_od; }
    const CAoObdobi& GetDo() const { return m_do; }

    QComboBox* OdCombo() const { return m_comboOd; }
    QComboBox* DoCombo() const { return m_comboDo; }
    QPushButton* PotvrditButton() const { return m_potvrdit; }

public Q_SLOTS:
    void accept() override;

private:
    void nacist();
    static void vybrat(QComboBox* combo, const CAoObdobi& obdobi);
    void onZmenaOd();
    void onZmenaDo();

    QLabel* m_popisek;
    QComboBox* m_comboOd;
    QComboBox* m_comboDo;
    QPushButton* m_potvrdit;
    CAoObdobi m_od;
    CAoObdobi m_do;
    bool m_doPevne = false;
    bool m_triMesice = false;
    CAoObdobi m_konec;
};

// The period dialog as the report run's chooser of a source's months.
class CUiVolbaObdobi : public IVolbaObdobi
{
public:
    explicit CUiVolbaObdobi(QWidget* parent = nullptr) : m_parent(parent) {}
    int Zvolit(const std::vector<CAoObdobi>& nabidka, const QString& titulek, quint16 popisekId,
               CAoObdobi& od, CAoObdobi& po, bool odPevne, bool doPevne) override;
    int ZvolitTriMesice(const std::vector<CAoObdobi>& nabidka, const QString& titulek,
                        CAoObdobi& od, CAoObdobi& po, const CAoObdobi& konec) override;

private:
    QWidget* m_parent;
};
