#pragma once

#include "reports/CBoNumIntervals.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;

// Asks which pages of a previewed report to print: all of them, or the pages typed as
// numbers and ranges ("1,3-5"). The typed text is checked on confirming; a faulty text keeps
// the dialog open with its message and the focus in the field.
class CUiTiskRangeDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16009;
    static constexpr int kIdcInterval = 6121;
    static constexpr int kIdcVsechny = 1056;
    static constexpr int kIdcVyber = 1058;
    static constexpr int kChybnyFormat = 15532;

    explicit CUiTiskRangeDlg(QWidget* parent = nullptr);

    // 0 all pages, 1 the pages typed.
    int Volba() const { return m_volba; }
    QString IntervalText() const { return m_text; }
    const CBoNumIntervals& Intervaly() const { return m_intervaly; }

    QLineEdit* Edit() const { return m_edit; }
    QRadioButton* VsechnyButton() const { return m_vsechny; }
    QRadioButton* VyberButton() const { return m_vyber; }

public Q_SLOTS:
    void accept() override;

private:
    void nactiOvladace();
    void zapisOvladace();
    void onVolba();
    void onTextEdited();
    void aktualizujBarvy();
    void chyba(int id);

    QRadioButton* m_vsechny;
    QRadioButton* m_vyber;
    QLineEdit* m_edit;
    int m_volba = 0;
    QString m_text;
    CBoNumIntervals m_intervaly;
};
