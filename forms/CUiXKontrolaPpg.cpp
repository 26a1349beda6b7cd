/*
 * Runs one page of a validating property sheet: it fills the controls from the controller behind
 * the page's map, passes changes on through m_vazba and decides whether the page may be left or
 * the sheet confirmed. OnInitDialog has to run first, as it attaches the map and connects the
 * changes. OnKillActive checks this page alone, while OnApply reads back this page and then
 * validates the controllers of the whole shared page list. Read-only controllers are not
 * validated. Saving is a separate step, CommitData.
 */
#include "forms/CUiXKontrolaPpg.h"

#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CUiXKontrolaPsh.h"
#include "ui/CDataExchange.h"
#include "ui/ControlState.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QSet>

namespace {

constexpr int kPpgSmazat = 3;
// The result the sheet ends with after a click on the delete button; that way bypasses OnApply, so
// nothing is validated.
constexpr int kPpgVysledekSmazat = 101;

} // namespace

CUiXKontrolaPpg::CUiXKontrolaPpg(int templateId, QList<CUiXKontrolaPpg*>* pages, QWidget* parent,
                                 const CBoFormKontext& kontext)
    : QWidget(parent), CUiKontextOkna(kontext), m_nTemplateId(templateId), m_pPages(pages),
      m_vazba(this)
{
    m_vazba.GetOkno().SetKontext(&Kontext());
}

CUiXKontrolaPpg::~CUiXKontrolaPpg()
{
    // A sheet destroyed before its pages has already set this pointer to null, so the call reaches
    // only a living sheet.
    if (m_pSheet)
        m_pSheet->RemovePage(this);
}

CAoKontrolaData* CUiXKontrolaPpg::GetKontroler() const
{
    // The map is the derived page's member; asking for it changes nothing.
    const CAoKontrolaMapa* mapa = const_cast<CUiXKontrolaPpg*>(this)->GetKontrolaMapa();
    return mapa ? mapa->GetKontroler() : nullptr;
}

void CUiXKontrolaPpg::RegisterControls()
{
    if (CAoKontrolaMapa* mapa = GetKontrolaMapa())
        mapa->ClearRules();
}

void CUiXKontrolaPpg::DoDataExchange(CDataExchange* pDX)
{
    LoadControls(pDX);
}

void CUiXKontrolaPpg::LoadControls(CDataExchange* pDX)
{
    // Only the filling direction is served here; values go back through m_vazba instead.
    if (!pDX->m_bSaveAndValidate)
        LoadControls();
}

void CUiXKontrolaPpg::LoadControls()
{
    m_vazba.Load([this] { UpdateControls(); }, false);
    m_vazba.ApplyRequiredColours(false);
}

bool CUiXKontrolaPpg::OnInitDialog()
{
    if (m_bInitialised)
        return true;
    // The map is attached before the rules are bound and the controls filled. Changes are
    // connected only near the end, so this first fill does not come back through OnControlChanged.
    m_vazba.Attach(GetKontrolaMapa());
    RegisterControls();
    UpdateData(this, false, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
    m_bKontrolaZmen = true;
    // One read-only controller in the list disables confirming for the whole sheet. Pages not
    // initialised yet count too, since GetKontroler needs only their map.
    if (m_pSheet && m_pPages) {
        bool readOnly = false;
        for (const CUiXKontrolaPpg* page : *m_pPages)
            if (page->GetKontroler() && page->GetKontroler()->IsReadOnly())
                readOnly = true;
        if (readOnly)
            m_pSheet->SetConfirmEnabled(false);
    }
    const bool smazat = GetKontroler() && GetKontroler()->IsDeleteMode();
    SetCtrlStateById(this, kPpgSmazat, smazat ? 0 : kCtrlStateHidden);
    if (auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(this, kPpgSmazat)))
        connect(tlacitko, &QAbstractButton::clicked, this, [this] {
            if (m_pSheet)
                m_pSheet->done(kPpgVysledekSmazat);
        });
    m_vazba.GetOkno().ConnectChanges([this](int id) { OnControlChanged(id); });
    m_bInitialised = true;
    return true;
}

void CUiXKontrolaPpg::OnControlChanged(int id)
{
    if (m_bKontrolaZmen)
        m_vazba.ExchangeChanged(id, [this] { LoadControls(); });
}

void CUiXKontrolaPpg::ShowFault(int kod)
{
    // The switch comes first, so that the focus goes to a control on the shown page. SetActivePage
    // does not ask the page being left, so a fault there cannot block it.
    if (m_pSheet)
        m_pSheet->SetActivePage(this);
    LoadControls();
    m_vazba.FocusFault(kod);
}

bool CUiXKontrolaPpg::OnKillActive()
{
    CAoKontrolaData* kontroler = GetKontroler();
    if (!kontroler || kontroler->IsReadOnly())
        return true;
    // The validation below works on the controller, so the controls have to be read into it first.
    if (m_vazba.ReadBack() != 0)
        return false;
    const int stoji = m_vazba.ValidateAndReport();
    if (stoji == 0)
        return true;
    LoadControls();
    m_vazba.FocusFault(stoji);
    return false;
}

bool CUiXKontrolaPpg::OnApply()
{
    CAoKontrolaData* kontroler = GetKontroler();
    if (!kontroler || kontroler->IsReadOnly())
        return true;
    if (m_vazba.ReadBack() != 0)
        return false;
    const QList<CUiXKontrolaPpg*> pages = m_pPages ? *m_pPages : QList<CUiXKontrolaPpg*>{this};
    // Pages whose validation gave a code, even one that ReportResult let pass with 0. The second
    // loop skips them, so they are not reported twice. With codes 0, 7, 0 on three pages and 7 let
    // pass, ReportCollected runs for the first and third only.
    QSet<const CUiXKontrolaPpg*> ohlaseno;
    for (CUiXKontrolaPpg* page : pages) {
        CAoKontrolaData* data = page->GetKontroler();
        if (!data || data->IsReadOnly())
            continue;
        data->ClearCollectedResults();
        const int kod = data->ValidateShown(1);
        if (kod == 0)
            continue;
        ohlaseno.insert(page);
        if (const int stoji = data->ReportResult(kod)) {
            page->ShowFault(stoji);
            return false;
        }
    }
    for (CUiXKontrolaPpg* page : pages) {
        CAoKontrolaData* data = page->GetKontroler();
        if (!data || data->IsReadOnly() || ohlaseno.contains(page))
            continue;
        if (const int stoji = data->ReportCollected()) {
            page->ShowFault(stoji);
            return false;
        }
    }
    if (CAoKontrolaMapa* mapa = GetKontrolaMapa())
        mapa->Reset();
    return true;
}

void CUiXKontrolaPpg::OnCancel()
{
    const QList<CUiXKontrolaPpg*> pages = m_pPages ? *m_pPages : QList<CUiXKontrolaPpg*>{this};
    for (CUiXKontrolaPpg* page : pages)
        if (CAoKontrolaData* data = page->GetKontroler())
            data->ClearResults();
}

bool CUiXKontrolaPpg::OnQueryCancel()
{
    // Leaving without saving: a change of a control is no longer exchanged.
    m_bKontrolaZmen = false;
    return true;
}

int CUiXKontrolaPpg::CommitData()
{
    // A page without a controller has nothing to save and returns 0, the same as a successful
    // save.
    CAoKontrolaData* kontroler = GetKontroler();
    if (!kontroler)
        return 0;
    if (kontroler->IsReadOnly())
        return 1;
    return kontroler->SaveShown(1);
}
