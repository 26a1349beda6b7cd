#include "forms/CUiXKontrolaFrm.h"

#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/IKontrolaPristup.h"
#include "ui/CDataExchange.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <algorithm>

CUiXKontrolaFrm::CUiXKontrolaFrm(int templateId, QWidget* parent, const CBoFormKontext& kontext)
    : QWidget(parent), CUiKontextOkna(kontext), m_nTemplateId(templateId), m_vazba(this)
{
    m_vazba.GetOkno().SetKontext(&Kontext());
}

CUiXKontrolaFrm::~CUiXKontrolaFrm() = default;

void CUiXKontrolaFrm::RegisterControls()
{
    if (CAoKontrolaMapa* mapa = GetKontrolaMapa())
        mapa->ClearRules();
}

void CUiXKontrolaFrm::DoDataExchange(CDataExchange* pDX)
{
    LoadControls(pDX);
}

void CUiXKontrolaFrm::LoadControls(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate)
        LoadControls();
}

void CUiXKontrolaFrm::LoadControls()
{
    m_vazba.Load([this] { UpdateControls(); }, m_bInitialised);
    m_vazba.ApplyRequiredColours(true);
    if (IKontrolaPristup* pristup = GetKontrolaPristup())
        pristup->RefreshViewToolbar();
}

int CUiXKontrolaFrm::GetPristup() const
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup ? pristup->GetActiveViewAccess() : 0;
}

void CUiXKontrolaFrm::ApplyAccess()
{
    if (CAoKontrolaData* kontroler = GetKontroler())
        kontroler->SetReadOnly(GetPristup() != 0);
}

void CUiXKontrolaFrm::OnInitialUpdate()
{
    if (m_bInitialised)
        return;
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    m_nHelpId = pristup && pristup->IsGuidedStep() ? kHelpKrok : kHelpView;
    m_vazba.Attach(GetKontrolaMapa());
    RegisterControls();
    ApplyAccess();
    UpdateData(this, false, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
    m_vazba.GetOkno().ConnectChanges([this](int id) { OnControlChanged(id); });
    // Typing into a required field takes its colours away, emptying it brings them back.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this] { m_vazba.ApplyRequiredColours(true); });
        connect(edit, &QLineEdit::textEdited, this, [this] { m_bDotcen = true; });
    }
    // A button may change the values without passing the map (a folder chosen, an item
    // added): its click counts as a touch too.
    for (QAbstractButton* tlacitko : findChildren<QAbstractButton*>())
        connect(tlacitko, &QAbstractButton::clicked, this, [this] { m_bDotcen = true; });
    // The lists filled by the load are as wide as their items need: the layout measures them
    // again rather than keep the size they had empty, which would cut their texts.
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->updateGeometry();
    m_bInitialised = true;
}

void CUiXKontrolaFrm::OnUpdate()
{
    if (!m_bInitialised) {
        OnInitialUpdate();
        return;
    }
    ApplyAccess();
    LoadControls();
}

void CUiXKontrolaFrm::OnControlChanged(int id)
{
    m_bDotcen = true;
    m_vazba.ExchangeChanged(id, [this] { LoadControls(); });
}

bool CUiXKontrolaFrm::ValidateAndSave()
{
    CAoKontrolaData* kontroler = GetKontroler();
    if (!kontroler || kontroler->IsReadOnly() || m_bZahozeno)
        return true;
    if (m_vazba.ReadBack(IsPrazdneOznamovano() ? CUiKontrolaVazba::Prazdne::Vse
                                               : CUiKontrolaVazba::Prazdne::JenVyber) != 0)
        return false;
    if (!kontroler->IsModified())
        return true;
    const int stoji = m_vazba.ValidateAndReport();
    if (stoji != 0) {
        LoadControls();
        m_vazba.FocusFault(stoji);
        return false;
    }
    if (const int chyba = kontroler->SaveShown(1)) {
        // A failed save is shown and the view stays, with its values, for another try.
        kontroler->ShowError(chyba);
        return false;
    }
    kontroler->SetModified(false);
    return true;
}

bool CUiXKontrolaFrm::IsEditable() const
{
    const CAoKontrolaData* kontroler = GetKontroler();
    return kontroler && !kontroler->IsReadOnly() && !m_bZahozeno;
}

bool CUiXKontrolaFrm::HasChanges() const
{
    if (!IsEditable())
        return false;
    if (GetKontroler()->IsModified())
        return true;
    // An edit's text reaches the controller when the edit is left; a loaded text is not a
    // change.
    const QList<QLineEdit*> edity = findChildren<QLineEdit*>();
    return std::any_of(edity.begin(), edity.end(),
                       [](const QLineEdit* edit) { return edit->isModified(); });
}

bool CUiXKontrolaFrm::IsNetknuty() const
{
    if (m_bDotcen)
        return false;
    const QList<QLineEdit*> edity = findChildren<QLineEdit*>();
    return std::none_of(edity.begin(), edity.end(),
                        [](const QLineEdit* edit) { return edit->isModified(); });
}

void CUiXKontrolaFrm::DropChanges()
{
    if (CAoKontrolaData* kontroler = GetKontroler())
        kontroler->ClearResults();
    m_bZahozeno = true;
}
