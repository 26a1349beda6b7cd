#pragma once

#include "platform/COleDateTime.h"

#include <QDialog>

class CAoParamDDX;
class CDataExchange;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Asks for the dates of the health-insurer change notices: the whole month of the run (both
// dates empty) or an interval. Typing a date chooses the interval; choosing the whole month
// empties the dates. Two dates in the wrong order are returned swapped.
class CUiVyberZmenyZP : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16048;
    static constexpr int kIdcCelyMesic = 6236;
    static constexpr int kIdcObdobi = 6237;
    static constexpr int kIdcOd = 6238;
    static constexpr int kIdcDo = 6239;
    static constexpr int kIdcOk = 1;
    static constexpr int kMsgInterval = 15238;

    // `param` completes a partly typed date (none: today's month and year).
    explicit CUiVyberZmenyZP(const CAoParamDDX* param, QWidget* parent = nullptr);

    const COleDateTime& GetDatumOd() const { return m_od; }
    const COleDateTime& GetDatumDo() const { return m_do; }

    QRadioButton* CelyMesicRadio() const { return m_celyMesic; }
    QRadioButton* ObdobiRadio() const { return m_obdobi; }
    QLineEdit* OdEdit() const { return m_editOd; }
    QLineEdit* DoEdit() const { return m_editDo; }
    QPushButton* OkButton() const { return m_ok; }

public Q_SLOTS:
    void accept() override;

private:
    void vymena(CDataExchange* pDX);
    bool ulozit();
    void nacist();
    void obnovit();
    void onZmenaTextu(int idc, QLineEdit* edit);
    void onOpusteni();
    void onRadio();

    const CAoParamDDX* m_param;
    QRadioButton* m_celyMesic;
    QRadioButton* m_obdobi;
    QLineEdit* m_editOd;
    QLineEdit* m_editDo;
    QPushButton* m_ok;
    COleDateTime m_od;
    COleDateTime m_do;
    int m_rezim = 0;
    bool m_obnovaZapnuta = false;
    int m_zmenenyCtrl = 0;
};
