/*
 * Builds the dialog in which one unit's payment of a liability is set, including the payee where
 * the liability has one. The control map holds the controller: the constructor loads it by code
 * and unit, RegisterControls binds the controls to it, and UpdateControls decides their state from
 * the liability code, the payment method and the due-day setting. The two payee buttons change the
 * controller directly, then mark it modified and reload the controls, because no bound field
 * carries that change.
 */
#include "forms/CUiKPlatbyutvaryDlg.h"

#include "common/PlatbyKody.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/PlatbaOkno.h"
#include "ui/DlgItem.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr PlatbaOknoIds kPlatbyutvaryIds{
    CUiKPlatbyutvaryDlg::kIdUcet,     CUiKPlatbyutvaryDlg::kIdUstav,
    CUiKPlatbyutvaryDlg::kIdBanka,    CUiKPlatbyutvaryDlg::kIdBankaInfo,
    CUiKPlatbyutvaryDlg::kIdVarSymb,  CUiKPlatbyutvaryDlg::kIdKonstSymb,
    CUiKPlatbyutvaryDlg::kIdSpecSymb, CBoKPlatbyutvaryWiz::kIdZdroj,
    CBoKPlatbyutvaryWiz::kIdStred,    CBoKPlatbyutvaryWiz::kIdCinnost,
    CBoKPlatbyutvaryWiz::kIdZakazka};

} // namespace

namespace {

// Makes an edit that only displays a value. The id is what ties it to its rule in
// RegisterControls, so the pointer is needed only for the layout.
QLineEdit* jenCteni(QWidget* okno, int id)
{
    auto* pole = new QLineEdit(okno);
    pole->setReadOnly(true);
    SetDlgCtrlID(pole, id);
    return pole;
}

} // namespace

CUiKPlatbyutvaryDlg::CUiKPlatbyutvaryDlg(quint16 kod, qint32 utvar, const CBoFormKontext& kontext,
                                         QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Závazky"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    for (const auto& [id, text] : {std::pair{kIdPlatbaNazev, QStringLiteral("Název:")},
                                   std::pair{kIdUtvar, QStringLiteral("Útvar:")}}) {
        // The label before its field, so that it shows and hides with it.
        auto* popis = new QLabel(text, this);
        QLineEdit* pole = jenCteni(this, id);
        popis->setBuddy(pole);
        formular->addRow(popis, pole);
    }
    VytvoritPlatbaOvladace(this, formular, kPlatbyutvaryIds);
    auto* tlacitka = new QHBoxLayout;
    for (const auto& [id, text] : {std::pair{kIdPrijemce, QStringLiteral("Příjemce...")},
                                   std::pair{kIdPrijemceNezadano, QStringLiteral("<Nezadáno>")}}) {
        auto* tlacitko = new QPushButton(text, this);
        // Qt makes push buttons in a dialog auto-default, so without this Enter pressed in a field
        // could open the payee picker or clear the payee.
        tlacitko->setAutoDefault(false);
        SetDlgCtrlID(tlacitko, id);
        tlacitka->addWidget(tlacitko);
        // The id is copied by an init capture because a structured binding cannot be captured by
        // its plain name in C++17.
        connect(tlacitko, &QPushButton::clicked, this, [this, id = id] {
            if (id == kIdPrijemce)
                OnPrijemce();
            else
                OnPrijemceNezadano();
        });
    }
    tlacitka->addStretch();
    formular->addRow(tlacitka);
    formular->addRow(jenCteni(this, kIdPrijemce1));
    formular->addRow(jenCteni(this, kIdPrijemce2));
    sloupec->addLayout(formular);
    sloupec->addLayout(RadekOkStorno(this));
    m_mapa.GetData().LoadPlatba(kod, utvar);
    SetNavigace(true);
}

void CUiKPlatbyutvaryDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPlatbyutvaryWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdPlatbaNazev, 1, &data.m_nazev, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdUtvar, 1, &data.m_utvarText, nullptr, false, kStavDisabled);
    RegistrovatPlatbaPravidla(m_mapa, data, kPlatbyutvaryIds);
    m_mapa.AddRule(kIdPrijemce, 85);
    m_mapa.AddRule(kIdPrijemceNezadano, 85);
    m_mapa.AddRule(kIdPrijemce1, 1, &data.m_prijemce1, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPrijemce2, 1, &data.m_prijemce2, nullptr, false, kStavDisabled);
}

void CUiKPlatbyutvaryDlg::UpdateControls()
{
    const CBoKPlatbyutvaryWiz& data = m_mapa.GetData();
    // The payee depends on the liability's code alone, so it is settled before the payment method
    // is looked at. The early return for an unpaid liability therefore leaves the payee controls
    // in their right state.
    if (CBoKPlatbyutvaryWiz::MaPrijemce(data.m_kod)) {
        m_mapa.SetDisabled(kIdPrijemce, false);
        m_mapa.SetDisabled(kIdPrijemceNezadano, false);
        for (const int id : {kIdPrijemce1, kIdPrijemce2}) {
            m_mapa.SetLocked(id, false);
            m_mapa.SetDisabled(id, true);
        }
    } else {
        for (const int id : {kIdPrijemce, kIdPrijemceNezadano, kIdPrijemce1, kIdPrijemce2})
            m_mapa.SetLocked(id, true);
    }
    const int ucty[] = {kIdUcet,      kIdUstav,   kIdBanka,   kIdBankaInfo,
                        kIdKonstSymb, kIdVarSymb, kIdSpecSymb};
    const int platba[] = {kIdPlatbaPriorita, kIdPlatbaSplatnost, kIdPlatbaDny};
    if (data.m_zpusob == kPlatbaNeplatit) {
        for (const int id : platba)
            m_mapa.SetLocked(id, true);
        for (const int id : ucty)
            m_mapa.SetLocked(id, true);
        return;
    }
    for (const int id : platba)
        m_mapa.SetDisabled(id, false);
    for (const int id : ucty) {
        // With the firm's method the unit has no account of its own to show, so the account fields
        // are locked as a whole. Any other method unlocks them, and only payment from the main
        // account then leaves them disabled.
        if (data.m_zpusob == kPlatbaPodleFirmy) {
            m_mapa.SetLocked(id, true);
        } else {
            // The main account is shown but not typed over.
            m_mapa.SetLocked(id, false);
            m_mapa.SetDisabled(id, data.m_zpusob == kPlatbaZHlavnihoUctu);
        }
    }
    // The days apply only when the unit sets its own due day before or after the pay day. They are
    // locked for the pay day itself and also when the due day is taken from the firm.
    m_mapa.SetLocked(kIdPlatbaDny, data.m_splatnost == CBoKPlatbaZaklad::kVDenVyplaty ||
                                       data.m_splatnost == CBoKPlatbaZaklad::kPodleFirmy);
}

void CUiKPlatbyutvaryDlg::OnPrijemce()
{
    CBoKPlatbyutvaryWiz& data = m_mapa.GetData();
    CUiOrganVyberDlg vyber(CBoKPlatbyutvaryWiz::GetDruhPrijemce(data.m_kod), 0, Kontext(), this);
    // Both conditions are needed: organisation 0 means no payee, which only OnPrijemceNezadano may
    // set.
    if (vyber.exec() == CUiOrganVyberDlg::kVybrano && vyber.GetOrganizace() != 0)
        data.SetPrijemce(vyber.GetOrganizace());
    data.MarkModified();
    LoadControls();
}

void CUiKPlatbyutvaryDlg::OnPrijemceNezadano()
{
    CBoKPlatbyutvaryWiz& data = m_mapa.GetData();
    // Zero is the value for no payee of the unit's own.
    data.SetPrijemce(0);
    data.MarkModified();
    LoadControls();
}
