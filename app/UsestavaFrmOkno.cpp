#include "app/UsestavaFrmOkno.h"

#include "app/CAoZulRegData.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasItem.h"
#include "app/ImportSouboru.h"
#include "views/CUiKUsestavaFrm.h"
#include "views/CUiPolFiltrView.h"

namespace {

// A definition stored: the form stays on it in edit mode, and the list it came from and the
// form itself select it by its locator (data code and report id are the same code).
void usestavaUlozena(quint16 kod)
{
    CUiAppStav& stav = GetAppStav();
    const qint32 lokator = qint32(quint32(kod) * 65537u);
    stav.SetViewMode(CUiAppStav::kModeEdit);
    if (const int predchozi = stav.GetPreviousView())
        GetZulpasItem().SetLookForId(predchozi, lokator);
    GetZulpasItem().SetLookForId(CUiKUsestavaFrm::kCmd, lokator);
}

} // namespace

QWidget* VytvoritUsestavaFrm(const CBoFormKontext& kontext, QWidget* parent)
{
    CUiAppStav& stav = GetAppStav();
    const qint32 pending = stav.TakePendingObject().value_or(4);
    const bool novy = stav.IsNewMode();
    const auto klic = quint32(GetZulpasItem().GetLookForItem(CUiKUsestavaFrm::kCmd).m_nId);
    auto* formular = new CUiKUsestavaFrm(pending, novy, klic, kontext, parent);
    QString archiv;
    if (CZulpas40Doc* doc = CZulpas40Doc::GetDoc(); doc && doc->GetRegData())
        archiv = doc->GetRegData()->GetDatabaseArchiv();
    CUiKUsestavaFrm::Sluzby sluzby;
    sluzby.archiv = [archiv] { return archiv; };
    sluzby.souborImportu = [formular] { return ZvolitSouborImportu(formular->window()); };
    sluzby.ulozeno = usestavaUlozena;
    // The item filter list takes the definition's code; leaving the form first stores it.
    sluzby.filtr = [](quint32 lokator, bool) {
        CUiAppStav& s = GetAppStav();
        GetZulpasItem().SetLookForId(CUiKUsestavaFrm::kCmd, qint32(lokator));
        s.SetPendingObject(qint32(lokator & 0xFFFFu));
        if (!s.OpenForm(CUiPolFiltrView::kViewSestava))
            s.TakePendingObject();
    };
    formular->SetSluzby(std::move(sluzby));
    return formular;
}
