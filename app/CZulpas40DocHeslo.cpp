#include "app/CUiUzivHesloDlg.h"
#include "app/CZulpas40Doc.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CBoPrihlaseniPokusy.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// "Po opakovaných neúspěšných pokusech o přihlášení je další pokus ... možný až za %d s. ..."
constexpr int kDocCekatNaPokus = 15881;

} // namespace

bool CZulpas40Doc::ZmenitHesloUzivatele()
{
    const qint32 firma = m_kontext.GetFirmaId();
    if (firma == 0 || !m_stav)
        return false;
    CDaoZulpasDataPrihlaseni& data = GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 uzivatel = m_stav->GetUzivatelRef().GetId();
    QString jmeno;
    const QString ulozene = data.GetUzivatelHeslo(firma, uzivatel, &jmeno);
    CUiUzivHesloDlg dialog(GetAppMainWnd());
    dialog.SetJmeno(jmeno);
    // The old password is a login's password: it is checked under the same count of failures
    // of this name, so that the dialog of a run left logged in guesses no faster than the login.
    dialog.SetZmena([&](const QString& stare) {
        const CBoPrihlaseniPokusy::Overeni overeni =
            CBoPrihlaseniPokusy(data, firma, jmeno).Overit(stare, ulozene);
        if (overeni.cekat > 0)
            return platform::formatPrintf(platform::tr(kDocCekatNaPokus), {qint64(overeni.cekat)});
        return overeni.spravne ? QString() : platform::tr(CUiUzivHesloDlg::kSpatneStare);
    });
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
