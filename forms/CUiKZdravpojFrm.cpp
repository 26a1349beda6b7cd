/*
 * Lets the clerk pick the employee's health insurer from a list of the firm's insurers and enter
 * the insured person's number and kind. The constructor builds the controls, and OnInitialUpdate
 * loads the data, fills the list and selects the loaded insurer. From then on a choice in the list
 * or a newly created insurer is passed to the data object in m_mapa, marked as a change and shown
 * through LoadControls.
 */
#include "forms/CUiKZdravpojFrm.h"

#include "forms/CUiKOrgdataDlg.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/FirmaData.h"
#include "forms/IKontrolaPristup.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/VyberOrganizaceBox.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <map>

namespace {

// The list's columns: string id of the title and width.
constexpr struct
{
    int titulek;
    int sirka;
} kZdravpojSloupce[] = {{5630, 50}, {5631, 50}, {5632, 320}, {5633, 91}};

// The new-organisation form for a health insurer of the firm; the stored organisation's id, 0
// when the clerk cancelled it or the store failed.
qint32 zdravpojNovaPojistovna(const CBoFormKontext& kontext, QWidget* rodic)
{
    CUiKOrgdataDlg dlg(CBoKZdravpojWiz::kDruhPojistovna, QString(), kontext, rodic);
    // CommitData runs only after OK, and 0 from it means the organisation was stored; its id is
    // read afterwards, while the dialog still exists.
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
        return 0;
    return dlg.GetKontroler().GetOrganizace().org_id;
}

} // namespace

CUiKZdravpojFrm::CUiKZdravpojFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* hlavni = new QVBoxLayout(this);
    auto* nadpis = new QLabel(
        QStringLiteral("Zadává se organizace-ZDRAVOTNÍ POJIŠŤOVNA u které je pracovník "
                       "PŘIHLÁŠEN a je příslušen ODVODEM POJISTNÉHO na všeobecné zdravotní "
                       "pojištění. Číslo a druh pojištěnce se používá ve VÝKAZECH o evidenci "
                       "pojištěnců u zdravotních pojišťoven."),
        this);
    nadpis->setWordWrap(true);
    SetDlgCtrlID(nadpis, kIdNadpis);
    hlavni->addWidget(nadpis);

    auto* udaje = new QGridLayout;
    hlavni->addLayout(udaje);
    PridatEdit(this, udaje, 0, 0, QStringLiteral("Kód/Zkratka:"), kIdKod, 0);
    PridatEdit(this, udaje, 0, 2, QString(), kIdZkratka, 0);
    PridatEdit(this, udaje, 1, 0, QStringLiteral("Název:"), kIdNazev, 0, 3);
    PridatEdit(this, udaje, 2, 0, QStringLiteral("Adresa:"), kIdAdresa, 0, 3);

    m_seznam = VytvoritVyberOrganizace(this, hlavni, QStringLiteral("Výběr zdravotních pojišťoven"),
                                       kIdSeznam, kIdNovy);

    auto* pojistenec = new QGridLayout;
    hlavni->addLayout(pojistenec);
    PridatEdit(this, pojistenec, 0, 0, QStringLiteral("Číslo pojištěnce:"), kIdCislo,
               CBoKZdravpojWiz::kMaxCislo);
    auto* druh = new QComboBox;
    druh->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    PridatPole(this, pojistenec, 1, 0, QStringLiteral("Druh pojištěnce:"), druh, kIdDruh);
    pojistenec->setColumnStretch(2, 1);

    // The signal carries a message code, and codes other than a changed selection are ignored.
    connect(m_seznam, &CUiListCtrlEx::OwnerMessage, this, [this](int zprava, CUiListCtrlEx*) {
        if (zprava == CUiListCtrlEx::kMsgSelChanged)
            OnVyberChanged();
    });
    connect(qobject_cast<QPushButton*>(GetDlgItem(this, kIdNovy)), &QPushButton::clicked, this,
            [this] { OnNovy(); });
    m_novaPojistovna = [this] { return zdravpojNovaPojistovna(Kontext(), this); };
}

void CUiKZdravpojFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    CBoKZdravpojWiz& w = m_mapa.GetData();
    // The four organisation fields are disabled and follow the insurer chosen in the list; the
    // number and the kind below stay open to the clerk.
    m_mapa.AddRule(kIdKod, 1, &w.m_organizace.ico_kod, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZkratka, 1, &w.m_organizace.zkratka, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdNazev, 1, &w.m_organizace.nazev, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdAdresa, 1, &w.m_adresaText, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdCislo, 1, &w.m_cisloPojistence, nullptr, false, 0, 0,
                   CBoKZdravpojWiz::kMaxCislo);
    m_mapa.AddRule(kIdDruh, 55, &w.m_druhPojistence, nullptr, true);
}

void CUiKZdravpojFrm::OnInitialUpdate()
{
    CBoKZdravpojWiz& kontroler = m_mapa.GetData();
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    CBoMzdyStroj* stroj = stav ? &stav->GetMzdyStrojRef() : nullptr;
    // Without a time state there is no engine, the step counts as 0, and the last branch below
    // runs with a null engine.
    const quint8 krok = stroj ? stroj->GetStav() : 0;
    if (IsGuidedStepRunning() && krok == 63) {
        kontroler.MarkModified();
        kontroler.LoadPracovnik(stroj);
    } else if (IsGuidedStepRunning() && krok == 3) {
        kontroler.MarkModified();
        kontroler.LoadPracovnik(nullptr);
    } else {
        kontroler.LoadPracovnik(stroj);
    }
    CUiXKontrolaFrm::OnInitialUpdate();
    // Dropping the old columns first keeps a second initial update from adding them twice. The
    // four widths add up to 50 + 50 + 320 + 91 = 511.
    m_seznam->setColumnCount(0);
    int sloupec = 0;
    for (const auto& s : kZdravpojSloupce) {
        InsertListColumnId(m_seznam, sloupec, sloupec, s.titulek, -1, kColFmtLeft, s.sirka);
        ++sloupec;
    }
    NaplnitSeznam();
    // The selection needs the filled list, so it comes last; insurer 0 means none was loaded, and
    // Vybrat is not called.
    if (kontroler.GetNactenaPojistovna() != 0)
        Vybrat(kontroler.GetNactenaPojistovna());
}

void CUiKZdravpojFrm::NaplnitSeznam()
{
    m_seznam->clear();
    // Each row shows the icon of its organisation's kind.
    const std::map<quint8, int> obrazky = CUiOrganVyberDlg::GetIkonyDruhu(m_obrazky);
    CTreeWidgetRows radky(m_seznam);
    FirmaData::NaplnitOrganizace(Kontext(), radky, obrazky, CBoKZdravpojWiz::kDruhPojistovna);
}

void CUiKZdravpojFrm::Vybrat(qint32 org)
{
    m_seznam->SetVyberId(org);
    m_seznam->RestoreVyber();
    m_mapa.GetData().VybratPojistovnu(org);
    LoadControls();
}

void CUiKZdravpojFrm::OnVyberChanged()
{
    CBoKZdravpojWiz& kontroler = m_mapa.GetData();
    if (kontroler.IsReadOnly())
        return;
    const qint32 org = m_seznam->GetVyberIndex() == -1 ? 0 : qint32(m_seznam->GetVyberId());
    // Choosing the insurer already shown changes nothing and must not mark the page as modified.
    // Insurer 0, which stands for no selected row, passes this test, so an emptied selection is
    // still carried through.
    if (org == kontroler.GetPojistovna() && org != 0)
        return;
    kontroler.VybratPojistovnu(org);
    // The choice is a change of the page, stored when the page is confirmed.
    kontroler.MarkModified();
    LoadControls();
}

void CUiKZdravpojFrm::OnNovy()
{
    const qint32 org = m_novaPojistovna ? m_novaPojistovna() : 0;
    if (org == 0)
        return;
    // The list is filled again before the selection, because the new insurer has no row until
    // then. Vybrat does not mark the page as modified, since OnInitialUpdate also uses it just to
    // show the loaded insurer, so the mark is set here.
    NaplnitSeznam();
    m_mapa.GetData().MarkModified();
    Vybrat(org);
}
