/*
 * Shows the employee's data with a note field and two buttons. The constructor lays out the
 * controls and loads the employee from the payroll engine into the controller inside m_mapa.
 * RegisterControls then binds the controls to that controller's fields, and UpdateControls sets
 * the birth number's length and rule type from the loaded data.
 */
#include "forms/CUiKZpracDlg.h"

#include "forms/ParametryFirmy.h"
#include "forms/ZruseniOkno.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

void UpdateZruseniRodneCislo(CAoKontrolaMapa& mapa, const CBoKZruseniWiz& data)
{
    // With m_nemaRodCis at 0 the field takes length 11 and rule type 22, the type it is registered
    // with; otherwise length 10 and type 1, as the name fields use.
    const bool maCislo = data.m_nemaRodCis == 0;
    mapa.SetMaxLength(CUiKZpracDlg::kIdRodneCislo, maCislo, 11, 10);
    mapa.SetRuleType(CUiKZpracDlg::kIdRodneCislo, maCislo, 22, 1);
}

CUiKZpracDlg::CUiKZpracDlg(CBoMzdyStroj& stroj, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Zrušení pracovníka"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(ZruseniNadpis(
        this, QStringLiteral("Zrušení pracovníka je možné jen pokud neexistují v historii 12 "
                             "měsíců zúčtovaná data, vyplacené zálohy apod. Některá data se "
                             "uchovávají i déle než 12 měsíců jako jsou příjmy pro SSP.\n"
                             "Tato data potom po zrušení nejsou již dále přístupná. Proto je "
                             "vhodné rušení pracovníka důkladně zvážit.")));
    auto* mrizka = new QGridLayout;
    // The returned row is where the note goes, so the note follows however many rows the helper
    // filled.
    const int radek = ZruseniPracovnik(this, mrizka, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Poznámka:"), this), radek, 0, Qt::AlignTop);
    mrizka->addWidget(ZruseniPoznamka(this), radek, 1, 1, 4);
    sloupec->addLayout(mrizka);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Zrušit pracovníka"), kIdOk, true);
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Storno"), kIdCancel, false);
    sloupec->addLayout(tlacitka);

    m_mapa.GetData().LoadPracovnik(stroj);
}

void CUiKZpracDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    RegisterZruseniPracovnik(m_mapa, m_mapa.GetData());
}

void CUiKZpracDlg::UpdateControls()
{
    UpdateZruseniRodneCislo(m_mapa, m_mapa.GetData());
}
