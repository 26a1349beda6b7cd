/*
 * Edits one period of previous practice and shows its credited length in three fields that cannot
 * be typed into. The private constructor builds the layout for both public ones, which then fill
 * the controller either for a new period or from a stored record. RegisterControls binds the
 * fields to that controller, with both dates going to the same handler, and UpdateControls closes
 * all the input fields together when the record may not be changed.
 */
#include "forms/CUiKPraxeDlg.h"

#include "common/CAoPomerPraxS.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

CUiKPraxeDlg::CUiKPraxeDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Evidence záznamů o praxi"));
    auto* sloupec = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    // Tab order follows the order the controls are made in, which is the rules' order.
    PridatEdit(this, mrizka, 0, 0, QStringLiteral("Firma"), kIdFirma, 255, 3);
    PridatEdit(this, mrizka, 1, 0, QStringLiteral("Pozice"), kIdPozice, 80, 3);
    PridatEdit(this, mrizka, 2, 0, QStringLiteral("Od:"), kIdOd, 10);
    PridatEdit(this, mrizka, 2, 2, QStringLiteral("Do:"), kIdDo, 10);
    PridatPole(this, mrizka, 3, 0, QStringLiteral("Vzdělání"), new QComboBox, kIdVzdelani, 3);
    PridatPole(this, mrizka, 4, 0, QStringLiteral("Krácení"), new QComboBox, kIdKraceni, 3);
    sloupec->addLayout(mrizka);
    auto* delka = new QGroupBox(QStringLiteral("Celkový počet dnů po krácení"), this);
    auto* dny = new QGridLayout(delka);
    PridatEdit(this, dny, 0, 0, QStringLiteral("Počet dnů"), kIdDny, 0);
    PridatEdit(this, dny, 0, 2, QStringLiteral("Roky"), kIdRoky, 0);
    PridatEdit(this, dny, 0, 4, QStringLiteral("Dny"), kIdZbytekDnu, 0);
    sloupec->addWidget(delka);
    sloupec->addLayout(RadekOkStorno(this));
}

// Record stepping is not switched on here, unlike for a stored period.
CUiKPraxeDlg::CUiKPraxeDlg(quint16 cisloPp, bool predvyplnit, const CBoFormKontext& kontext,
                           QWidget* parent)
    : CUiKPraxeDlg(kontext, parent)
{
    m_mapa.GetData().InitNew(cisloPp, predvyplnit);
}

CUiKPraxeDlg::CUiKPraxeDlg(quint16 cisloPp, const CAoPomerPraxS& zaznam, bool editovatelny,
                           const CBoFormKontext& kontext, QWidget* parent)
    : CUiKPraxeDlg(kontext, parent)
{
    // The controller keeps the editable flag, and UpdateControls reads it from there.
    m_mapa.GetData().InitFromRecord(cisloPp, zaznam, editovatelny);
    SetNavigace(true);
}

void CUiKPraxeDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPraxeWiz& w = m_mapa.GetData();
    m_mapa.AddRule(kIdFirma, 1, &w.m_zamestnavatel, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdPozice, 1, &w.m_pozice, nullptr, false, 0, 0, 80);
    // Both dates are required, as are education and reduction below; the firm and the position may
    // stay empty.
    m_mapa.AddRule(kIdOd, 11, &w.m_od, &CBoKPraxeWiz::OnDatum, true, 0, 0, 10);
    m_mapa.AddRule(kIdDo, 11, &w.m_do, &CBoKPraxeWiz::OnDatum, true, 0, 0, 10);
    m_mapa.AddRule(kIdVzdelani, 54, &w.m_vzdelani, nullptr, true);
    m_mapa.AddRule(kIdKraceni, 54, &w.m_kraceni, nullptr, true);
    // The three lengths have no handler and no length limit, because they are disabled from the
    // start and only show values of the controller.
    m_mapa.AddRule(kIdDny, 7, &w.m_dny, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdRoky, 7, &w.m_roky, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdZbytekDnu, 7, &w.m_zbytekDnu, nullptr, false, kStavDisabled);
}

void CUiKPraxeDlg::UpdateControls()
{
    // The three length fields are not in the list, since their rules already disable them whatever
    // this flag says.
    const bool zamceno = m_mapa.GetData().m_bEditovatelny == 0;
    for (const int id : {kIdFirma, kIdPozice, kIdOd, kIdDo, kIdVzdelani, kIdKraceni})
        m_mapa.SetDisabled(id, zamceno);
}
