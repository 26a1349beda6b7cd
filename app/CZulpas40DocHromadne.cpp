#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "forms/CAoHromadneParam.h"
#include "forms/CBoKHromadneWiz.h"
#include "forms/CUiKHromadneDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

constexpr int kHromadneNicNenalezeno = 6208;

} // namespace

void CZulpas40Doc::Hromadne(QWidget* okno)
{
    CAoHromadneParam& param = m_hromadne;
    if (param.m_bAktivni) {
        param.m_bAktivni = 0;
        return;
    }
    // The rights are those of the monthly lists whose items the run processes, asked here
    // where it runs, not of the view in front.
    if (GetHromadnePristup() != 0) {
        OdmitnoutPrikaz();
        return;
    }
    const int pohled = m_appStav.GetActiveView();
    CUiKHromadneDlg dlg(&param, pohled, GetKontext(), okno);
    CBoKHromadneWiz& kontroler = dlg.GetKontroler();
    // The rights of the item chosen, in the list of its group, are asked while the flag is
    // still off: during a run the monthly lists refuse every change, which would leave the
    // dialog only viewing.
    const auto seznam = [&kontroler] { return kontroler.GetPrikazSkupiny(); };
    kontroler.SetPrava(
        [this, seznam](quint16 kod) { return CheckKodEditVe(seznam(), kod, false) == 0 ? 0 : 3; },
        [this, seznam](quint16 kod) { return CheckKodEditVe(seznam(), kod, false); },
        [this, seznam](quint16 kod) { return CheckKodDeleteVe(seznam(), kod, false); });
    kontroler.SetReadOnly(false);
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
        return;
    // The choice is the document's from here on; a read-only controller writes nothing and the
    // document goes on with the parameters as they were.
    dlg.CommitData();
    param.m_bAktivni = 1;
    if (param.m_nZpusob == 3)
        return;
    if (RunHromadne() == 0)
        QMessageBox::information(okno, QApplication::applicationName(),
                                 platform::tr(kHromadneNicNenalezeno));
    param.m_bAktivni = 0;
}
