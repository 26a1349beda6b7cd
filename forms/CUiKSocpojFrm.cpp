/*
 * Lets the clerk pick the social security office for an employee and type the insured person's
 * number. The constructor builds the controls and connects the list and the button, and
 * OnInitialUpdate loads the employee's data and fills the list. Both a row selection and a newly
 * founded office go through VybratSpravu of the controller, are marked as a change and are shown
 * again by LoadControls. The office fields are display only, so the list and the button are the
 * ways to change them.
 */
#include "forms/CUiKSocpojFrm.h"

#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/FirmaData.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/VyberOrganizaceBox.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <map>

namespace {

// Without an access object the page counts as an ordinary one, not as a guided step.
bool socpojFrmKrok()
{
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    return pristup && pristup->IsGuidedStep();
}

// The list's columns: string id of the title and width.
constexpr struct
{
    int titulek;
    int sirka;
} kSocpojSloupce[] = {{5634, 90}, {5635, 310}, {5636, 117}};

// The new-organisation form for an office of the firm; the stored organisation's id, 0 when
// the clerk cancelled it or the store failed.
qint32 socpojNovaSprava(const CBoFormKontext& kontext, QWidget* rodic)
{
    CUiKOrgdataDlg dlg(CBoKSocpojWiz::kDruhSprava, QString(), kontext, rodic);
    // CommitData runs only after OK, because the condition stops at the first true operand. The id
    // is read after the store has succeeded, since a new organisation has no usable id for the
    // caller before that.
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
        return 0;
    return dlg.GetKontroler().GetOrganizace().org_id;
}

} // namespace

CUiKSocpojFrm::CUiKSocpojFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* hlavni = new QVBoxLayout(this);
    auto* nadpis = new QLabel(platform::tr(kIdNadpis), this);
    nadpis->setWordWrap(true);
    SetDlgCtrlID(nadpis, kIdNadpis);
    hlavni->addWidget(nadpis);

    auto* udaje = new QGridLayout;
    hlavni->addLayout(udaje);
    PridatEdit(this, udaje, 0, 0, QStringLiteral("Název:"), kIdNazev, 0, 3);
    PridatEdit(this, udaje, 1, 0, QStringLiteral("Správa:"), kIdSprava, 0);
    PridatEdit(this, udaje, 2, 0, QStringLiteral("Adresa:"), kIdAdresa, 0, 3);

    m_seznam = VytvoritVyberOrganizace(
        this, hlavni, QStringLiteral("Výběr Správy sociálního zabezpečení"), kIdSeznam, kIdNovy);

    auto* cislo = new QGridLayout;
    hlavni->addLayout(cislo);
    PridatEdit(this, cislo, 0, 0, QStringLiteral("Číslo pojištěnce:"), kIdCislo,
               CBoKSocpojWiz::kMaxCislo);
    // The empty column takes the spare width, so the number field does not stretch across the
    // page.
    cislo->setColumnStretch(2, 1);

    connect(m_seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
        if (zprava == CUiListCtrlEx::kMsgSelChanged)
            OnVyberChanged();
    });
    // The button is made by VytvoritVyberOrganizace and is known here only by its id, so this must
    // come after that call.
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdNovy)), &QPushButton::clicked, this,
            [this] { OnNovy(); });
    // This is the default way to found an office; SetNovaSprava can replace it, and OnNovy calls
    // whichever is set.
    m_novaSprava = [this] { return socpojNovaSprava(Kontext(), this); };
}

void CUiKSocpojFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKSocpojWiz& w = m_mapa.GetData();
    // The rules point at the controller's current organisation. VybratSpravu changes that data,
    // and the disabled fields follow at the next LoadControls.
    m_mapa.AddRule(kIdSprava, 1, &w.m_organizace.ico_kod, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdNazev, 1, &w.m_organizace.nazev, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdAdresa, 1, &w.m_adresaText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdCislo, 1, &w.m_cisloPojistence, nullptr, false, 0, 0,
                   CBoKSocpojWiz::kMaxCislo);
}

void CUiKSocpojFrm::OnInitialUpdate()
{
    CBoKSocpojWiz& kontroler = m_mapa.GetData();
    // A guided step loads nothing and is marked as changed from the start, so it counts as a
    // change even if the clerk types nothing. Otherwise the open employee is loaded, if there is a
    // time state to take it from.
    if (socpojFrmKrok())
        kontroler.MarkModified();
    else if (CBoCasovyStav* stav = Kontext().GetCasovyStav())
        kontroler.LoadPracovnik(&stav->GetMzdyStrojRef());
    CUiXKontrolaFrm::OnInitialUpdate();
    // Dropping the columns first keeps a repeated initial update from adding the three columns
    // again.
    m_seznam->setColumnCount(0);
    int sloupec = 0;
    for (const auto& s : kSocpojSloupce) {
        InsertListColumnId(m_seznam, sloupec, sloupec, s.titulek, -1, kColFmtLeft, s.sirka);
        ++sloupec;
    }
    NaplnitSeznam();
}

void CUiKSocpojFrm::NaplnitSeznam()
{
    // OnNovy fills the list a second time, so the old rows must go first or each office would
    // appear twice.
    m_seznam->clear();
    // Each row shows the icon of its organisation's kind.
    const std::map<quint8, int> obrazky = CUiOrganVyberDlg::GetIkonyDruhu(m_obrazky);
    CTreeWidgetRows radky(m_seznam);
    FirmaData::NaplnitOrganizace(Kontext(), radky, obrazky, CBoKSocpojWiz::kDruhSprava);
}

void CUiKSocpojFrm::OnVyberChanged()
{
    CBoKSocpojWiz& kontroler = m_mapa.GetData();
    if (kontroler.IsReadOnly())
        return;
    // Index -1 means that no row is selected and becomes id 0, which clears the choice.
    kontroler.VybratSpravu(m_seznam->GetVyberIndex() == -1 ? 0 : qint32(m_seznam->GetVyberId()));
    // The choice is a change of the page, stored when the page is confirmed.
    kontroler.MarkModified();
    LoadControls();
}

void CUiKSocpojFrm::OnNovy()
{
    // An empty function is treated like a cancelled form, because calling it would throw.
    const qint32 org = m_novaSprava ? m_novaSprava() : 0;
    if (org == 0)
        return;
    // The new office has no row until the list is filled again, so the refill comes before its id
    // is selected below.
    NaplnitSeznam();
    m_mapa.GetData().VybratSpravu(org);
    m_mapa.GetData().MarkModified();
    LoadControls();
    m_seznam->SetVyberId(org);
    m_seznam->RestoreVyber();
}
