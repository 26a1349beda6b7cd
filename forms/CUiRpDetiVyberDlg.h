#pragma once

#include "forms/CUiRpHypoVyberDlg.h"

#include <QList>
#include <QtGlobal>

class CBoMzdyStroj;
class QWidget;

// "Výběr rodinného příslušníka pro nárok na daňové úlevy": the employee's children or spouses that
// the year's declaration does not claim yet, with the same choices and results as the loans'
// picker.
class CUiRpDetiVyberDlg : public CUiRpHypoVyberDlg
{
public:
    static constexpr int kIdd = 18015;

    CUiRpDetiVyberDlg(CBoMzdyStroj& stroj, const QList<quint16>& kandidati, QWidget* parent);
};
