#pragma once

#include "common/CAoObdobi.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QWidget;

// "Změna počítaného období": the choice of the period from which an employee is computed,
// among the periods offered; the period in use is preselected when it is offered.
class CUiVPracovObdobiDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdObdobi = 1001;

    CUiVPracovObdobiDlg(const QList<CAoObdobi>& obdobi, const CAoObdobi& vychozi,
                        QWidget* parent = nullptr);

    // The chosen period; none (month 0) when nothing is offered.
    CAoObdobi GetVybrane() const;

private:
    QList<CAoObdobi> m_obdobi;
    QComboBox* m_pCombo;
};

// "MM/YYYY".
QString FormatPocitaneObdobi(const CAoObdobi& obdobi);
