#include "forms/CUiRpStudVyberDlg.h"

#include <QString>

CUiRpStudVyberDlg::CUiRpStudVyberDlg(CBoMzdyStroj& stroj, const QList<quint16>& kandidati,
                                     QWidget* parent)
    : CUiRpHypoVyberDlg(stroj, kandidati, parent)
{
    setWindowTitle(QStringLiteral("Výběr školy pro nárok na daňové úlevy"));
}
