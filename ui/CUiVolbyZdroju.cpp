#include "ui/CUiVolbyZdroju.h"

#include "payroll/core/CBoCasovyStav.h"
#include "ui/CUiSestVybObdPrijSSP.h"
#include "ui/CUiVyberZmenyZP.h"

bool CUiVolbyZdroju::ZvolitIntervalZmenZP(COleDateTime& od, COleDateTime& do_)
{
    const CAoParamDDX* param =
        CBoCasovyStav::GetCasovyStav() ? &CBoCasovyStav::GetKonfig().GetParamDDX() : nullptr;
    CUiVyberZmenyZP dialog(param, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    od = dialog.GetDatumOd();
    do_ = dialog.GetDatumDo();
    return true;
}

qint32 CUiVolbyZdroju::ZvolitObdobiPrijSSP(const QString& titulek,
                                           const std::map<qint32, QString>& obdobi)
{
    CUiSestVybObdPrijSSP dialog(m_parent);
    dialog.SetObdobi(titulek, obdobi);
    // The chosen entry counts however the dialog is closed.
    dialog.exec();
    return dialog.GetVybrano();
}
