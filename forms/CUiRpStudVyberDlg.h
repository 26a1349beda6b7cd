#pragma once

#include "forms/CUiRpHypoVyberDlg.h"

#include <QList>
#include <QtGlobal>

class CBoMzdyStroj;
class QWidget;

// "Výběr školy pro nárok na daňové úlevy": the employee's schools that the year's declaration does
// not claim yet, with the same choices and results as the loans' picker.
class CUiRpStudVyberDlg : public CUiRpHypoVyberDlg
{
public:
    static constexpr int kIdd = 18016;

    CUiRpStudVyberDlg(CBoMzdyStroj& stroj, const QList<quint16>& kandidati, QWidget* parent);
};
