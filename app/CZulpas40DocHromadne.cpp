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
    const int pohled = m_appStav.GetActiveView();
    CUiKHromadneDlg dlg(&param, pohled, okno);
    CBoKHromadneWiz& kontroler = dlg.GetKontroler();
    // The rights of the item chosen are asked while the flag is still off: during a run the
    // monthly lists refuse every change, which would leave the dialog only viewing.
    kontroler.SetPrava([this](quint16 kod) { return GetInsertAccess(kod, false); },
                       [this](quint16 kod) { return CheckKodEdit(kod, false); },
                       [this](quint16 kod) { return CheckKodDelete(kod, false); });
    kontroler.SetReadOnly(GetViewAccess(pohled) != 0);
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
