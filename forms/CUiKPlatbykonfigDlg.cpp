/*
 * Builds the dialog for paying one liability and ties its controls to a controller held inside the
 * control map. The constructor creates the controls and loads the payment of the given code,
 * RegisterControls binds control ids to fields of that same controller, and UpdateControls derives
 * the state of the controls from the payment method and the due-day setting. One id table serves
 * both the building and the binding of the shared payment controls.
 */
#include "forms/CUiKPlatbykonfigDlg.h"

#include "common/PlatbyKody.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/PlatbaOkno.h"
#include "ui/DlgItem.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>

namespace {

// The values are positional, so their order must follow the members of PlatbaOknoIds. Here
// kIdVarSymb stands before kIdKonstSymb, the reverse of the array in UpdateControls, where order
// does not matter.
constexpr PlatbaOknoIds kPlatbykonfigIds{
    CUiKPlatbykonfigDlg::kIdUcet,     CUiKPlatbykonfigDlg::kIdUstav,
    CUiKPlatbykonfigDlg::kIdBanka,    CUiKPlatbykonfigDlg::kIdBankaInfo,
    CUiKPlatbykonfigDlg::kIdVarSymb,  CUiKPlatbykonfigDlg::kIdKonstSymb,
    CUiKPlatbykonfigDlg::kIdSpecSymb, CBoKPlatbykonfigWiz::kIdZdroj,
    CBoKPlatbykonfigWiz::kIdStred,    CBoKPlatbykonfigWiz::kIdCinnost,
    CBoKPlatbykonfigWiz::kIdZakazka};

} // namespace

CUiKPlatbykonfigDlg::CUiKPlatbykonfigDlg(quint16 kod, const CBoFormKontext& kontext,
                                         QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Závazky"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    // The label before its field, so that it shows and hides with it.
    auto* popis = new QLabel(QStringLiteral("Název:"), this);
    auto* nazev = new QLineEdit(this);
    nazev->setReadOnly(true);
    SetDlgCtrlID(nazev, kIdPlatbaNazev);
    popis->setBuddy(nazev);
    formular->addRow(popis, nazev);
    VytvoritPlatbaOvladace(this, formular, kPlatbykonfigIds);
    sloupec->addLayout(formular);
    sloupec->addLayout(RadekOkStorno(this));
    m_mapa.GetData().LoadPlatba(kod);
    SetNavigace(true);
}

void CUiKPlatbykonfigDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPlatbykonfigWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdPlatbaNazev, 1, &data.m_nazev, nullptr, false, kStavDisabled);
    RegistrovatPlatbaPravidla(m_mapa, data, kPlatbykonfigIds);
}

void CUiKPlatbykonfigDlg::UpdateControls()
{
    const CBoKPlatbykonfigWiz& data = m_mapa.GetData();
    const int ucty[] = {kIdUcet,      kIdUstav,   kIdBanka,   kIdBankaInfo,
                        kIdKonstSymb, kIdVarSymb, kIdSpecSymb};
    // An unpaid liability leaves nothing to set, so the return also keeps the calls below from
    // unlocking the account fields again.
    if (data.m_zpusob == kPlatbaNeplatit) {
        for (const int id : {kIdPlatbaPriorita, kIdPlatbaSplatnost, kIdPlatbaDny})
            m_mapa.SetLocked(id, true);
        for (const int id : ucty)
            m_mapa.SetLocked(id, true);
        return;
    }
    for (const int id : {kIdPlatbaPriorita, kIdPlatbaSplatnost, kIdPlatbaDny})
        m_mapa.SetDisabled(id, false);
    // The main account is shown but not typed over.
    for (const int id : ucty) {
        m_mapa.SetLocked(id, false);
        m_mapa.SetDisabled(id, data.m_zpusob == kPlatbaZHlavnihoUctu);
    }
    // Payment on the pay day itself has no distance in days to enter.
    m_mapa.SetLocked(kIdPlatbaDny, data.m_splatnost == CBoKPlatbaZaklad::kVDenVyplaty);
}
