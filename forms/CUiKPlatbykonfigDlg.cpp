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

CUiKPlatbykonfigDlg::CUiKPlatbykonfigDlg(quint16 kod, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent), m_mapa(GetOkno(), nullptr, 0, {})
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
    VytvoritPlatbaOvladace(this, formular,
                           {kIdUcet, kIdUstav, kIdBanka, kIdBankaInfo, kIdVarSymb, kIdKonstSymb,
                            kIdSpecSymb, CBoKPlatbykonfigWiz::kIdZdroj,
                            CBoKPlatbykonfigWiz::kIdStred, CBoKPlatbykonfigWiz::kIdCinnost,
                            CBoKPlatbykonfigWiz::kIdZakazka});
    sloupec->addLayout(formular);
    sloupec->addLayout(RadekOkStorno(this));
    m_mapa.GetData().LoadPlatba(kod);
    SetNavigace(true);
}

void CUiKPlatbykonfigDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPlatbykonfigWiz& data = m_mapa.GetData();
    CAoKSrazkaAData& banka = data.m_banka;
    using W = CBoKPlatbykonfigWiz;
    m_mapa.AddRule(kIdPlatbaNazev, 1, &data.m_nazev, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdPlatbaZpusob, 54, &data.m_zpusob, &W::OnZpusobChanged);
    m_mapa.AddRule(kIdPlatbaPriorita, 54, &data.m_priorita);
    m_mapa.AddRule(kIdPlatbaSplatnost, 54, &data.m_splatnost, &W::OnSplatnostChanged);
    m_mapa.AddRule(kIdPlatbaDny, 7, &data.m_dny, nullptr, true, 0, 0, 3);
    m_mapa.AddRule(kIdUcet, 1, &banka.ucet, nullptr, true, 0, 0, 18);
    m_mapa.AddRule(kIdUstav, 30, &banka.ustav, &W::OnUstavChanged, true, 0, 0, 4);
    m_mapa.AddRule(kIdBanka, 53, &banka.banka_id, &W::OnBankaChanged, false, 0, 0, 4);
    m_mapa.AddRule(kIdBankaInfo, 86, &banka.m_adresaBanky, nullptr, true, 0, 0, 4);
    m_mapa.AddRule(kIdVarSymb, 1, &banka.varsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdKonstSymb, 1, &banka.konsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdSpecSymb, 1, &banka.specsymb, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(W::kIdZdroj, 53, &data.m_zdroj);
    m_mapa.AddRule(W::kIdStred, 53, &data.m_stred);
    m_mapa.AddRule(W::kIdCinnost, 53, &data.m_cinnost);
    m_mapa.AddRule(W::kIdZakazka, 53, &data.m_zakazka);
}

void CUiKPlatbykonfigDlg::UpdateControls()
{
    const CBoKPlatbykonfigWiz& data = m_mapa.GetData();
    const int ucty[] = {kIdUcet,      kIdUstav,   kIdBanka,   kIdBankaInfo,
                        kIdKonstSymb, kIdVarSymb, kIdSpecSymb};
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
    m_mapa.SetLocked(kIdPlatbaDny, data.m_splatnost == CBoKPlatbaZaklad::kVDenVyplaty);
}
