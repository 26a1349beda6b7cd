/*
 * Edits one address of an employee. The constructor makes the fields and has the controller in
 * m_mapa load the address by its id; RegisterControls then binds each field to a member of that
 * address, and UpdateControls adjusts two of them to what has been filled in.
 */
#include "forms/CUiKPracAdresaDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/TlacitkoCislaDomu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

CUiKPracAdresaDlg::CUiKPracAdresaDlg(CBoMzdyStroj& stroj, qint32 adresaId, quint8 priznak,
                                     const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Adresa pracovníka"));
    auto* sloupec = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    // Tab order follows the order the controls are made in, which is the rules' order.
    PridatEdit(this, mrizka, 0, 0, QStringLiteral("Obec:"), kIdObec, 48);
    OznacitPsc(PridatEdit(this, mrizka, 0, 2, QStringLiteral("Pošta:"), kIdPsc, 10));
    PridatEdit(this, mrizka, 1, 0, QStringLiteral("Část:"), kIdCast, 48);
    PridatEdit(this, mrizka, 1, 2, QStringLiteral("Dom.čís.:"), kIdCisDom, 4);
    PridatPole(this, mrizka, 1, 4, QString(), NoveTlacitkoCislaDomu(), kIdCisDomTyp);
    PridatEdit(this, mrizka, 2, 0, QStringLiteral("Ulice:"), kIdUlice, 48);
    PridatEdit(this, mrizka, 2, 2, QStringLiteral("Orient.čís:"), kIdOrient, 5);
    PridatEdit(this, mrizka, 3, 2, QStringLiteral("Pošta:"), kIdPosta, 40);
    PridatPole(this, mrizka, 4, 2, QStringLiteral("Stát:"), new QComboBox, kIdStat);
    sloupec->addLayout(mrizka);
    sloupec->addLayout(RadekOkStorno(this));
    m_mapa.GetData().LoadAdresa(stroj, adresaId, priznak);
}

void CUiKPracAdresaDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPracAdresaWiz& w = m_mapa.GetData();
    // This is a reference, so the rules point straight into the controller's own address and not
    // into a copy.
    CAoKSrazkaAData& a = w.GetAdresa();
    // The last argument repeats the length given to PridatEdit, here 48 for the town and 10 for
    // the postcode below; change both together.
    m_mapa.AddRule(kIdObec, 21, &a.obec, nullptr, true, 0, 0, 48);
    m_mapa.AddRule(kIdPsc, 13, &a.psc, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdCast, 21, &a.cast_obce, nullptr, false, 0, 0, 48);
    m_mapa.AddRule(kIdCisDom, 7, &a.cisdom_hod, nullptr, false, 0, 1, 4);
    m_mapa.AddRule(kIdCisDomTyp, 80, &a.m_bEvidencni);
    m_mapa.AddRule(kIdUlice, 21, &a.ulice, &CBoKPracAdresaWiz::OnUlice, false, 0, 0, 48);
    m_mapa.AddRule(kIdOrient, 23, &a.cisor, nullptr, false, 0, 0, 5);
    m_mapa.AddRule(kIdPosta, 21, &a.nazev_posty, nullptr, false, 0, 0, 40);
    m_mapa.AddRule(kIdStat, 54, &a.stat_kod);
}

void CUiKPracAdresaDlg::UpdateControls()
{
    CBoKPracAdresaWiz& w = m_mapa.GetData();
    // The orientation number is open only while a street is filled in.
    m_mapa.SetDisabled(kIdOrient, w.GetAdresa().ulice.isEmpty());
    // Set again on each call from IsVyplnena, so the requirement on the town can come and go
    // during editing.
    m_mapa.SetRequired(kIdObec, w.IsVyplnena());
}
