#include "app/CBoHesloUzivatele.h"
#include "app/CUiUzivHesloDlg.h"
#include "app/CZulpas40Doc.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QMessageBox>

bool CZulpas40Doc::ZmenitHesloUzivatele()
{
    const qint32 firma = CBoCasovyStav::GetFirmaId();
    if (firma == 0 || !m_stav)
        return false;
    CDaoZulpasDataPrihlaseni& data = GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 uzivatel = m_stav->GetUzivatelRef().GetId();
    QString jmeno;
    const QString ulozene = data.GetUzivatelHeslo(firma, uzivatel, &jmeno);
    CUiUzivHesloDlg dialog(GetAppMainWnd());
    dialog.SetJmeno(jmeno);
    dialog.SetZmena(ulozene);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The password is kept only in its salted form.
    const QString nove = CBoHesloUzivatele::Vytvorit(dialog.GetHeslo());
    if (nove.isEmpty()) {
        QMessageBox::warning(GetAppMainWnd(), QApplication::applicationName(),
                             QStringLiteral("Nové heslo nelze uložit."));
        return false;
    }
    data.SetUzivatelHeslo(firma, uzivatel, nove);
    return true;
}
