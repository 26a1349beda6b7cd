#include "forms/CUiRpDetiVyberDlg.h"

#include <QString>

CUiRpDetiVyberDlg::CUiRpDetiVyberDlg(CBoMzdyStroj& stroj, const QList<quint16>& kandidati,
                                     QWidget* parent)
    : CUiRpHypoVyberDlg(stroj, kandidati, parent)
{
    setWindowTitle(QStringLiteral("Výběr rodinného příslušníka pro nárok na daňové úlevy"));
}
