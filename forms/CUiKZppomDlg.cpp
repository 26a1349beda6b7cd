/*
 * Shows one employment relation of the employee open in the engine before it is removed, in fields
 * that cannot be edited. The constructor lays out the form and loads the relation into the data
 * object in m_mapa. RegisterControls then binds the fields to that object, and UpdateControls
 * refreshes the part that comes from the shared ZruseniOkno helpers.
 */
#include "forms/CUiKZppomDlg.h"

#include "forms/CUiKZpracDlg.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/ZruseniOkno.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CUiKZppomDlg::CUiKZppomDlg(CBoMzdyStroj& stroj, quint16 cisloPomeru, const CBoFormKontext& kontext,
                           QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Zrušení pracovního poměru"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(ZruseniNadpis(
        this, QStringLiteral("Zrušení poměru je možné jen pokud neexistují v historii 12 "
                             "měsíců zúčtovaná data.\nData o pracovním poměru po zrušení nejsou "
                             "již dále přístupná. Proto je vhodné rušení poměru důkladně "
                             "zvážit.")));
    auto* mrizka = new QGridLayout;
    // ZruseniPracovnik returns the next free row. If that is 2, the description goes to row 2,
    // start and end share row 3, the reason takes 4, the activity 5 and the note 6; the start does
    // not advance radek, so that the end lands beside it.
    int radek = ZruseniPracovnik(this, mrizka, 0);
    PridatEdit(this, mrizka, radek++, 0, QStringLiteral("Pracovní poměr:"), kIdPopis, 50, 4);
    PridatEdit(this, mrizka, radek, 0, QStringLiteral("Začátek-Konec:"), kIdZacatek, 10);
    PridatEdit(this, mrizka, radek++, 1, QString(), kIdKonec, 10);
    PridatPole(this, mrizka, radek++, 0, QStringLiteral("Důvod ukončení:"), new QComboBox,
               kIdDuvodKonce, 4);
    PridatPole(this, mrizka, radek++, 0, QStringLiteral("Druh činnosti (OSSZ):"), new QComboBox,
               kIdDruhCinnosti, 4);
    mrizka->addWidget(new QLabel(QStringLiteral("Poznámka:"), this), radek, 0, Qt::AlignTop);
    mrizka->addWidget(ZruseniPoznamka(this), radek, 1, 1, 4);
    sloupec->addLayout(mrizka);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Zrušit pracovní poměr"), kIdOk, true);
    ZruseniTlacitko(this, tlacitka, QStringLiteral("Storno"), kIdCancel, false);
    sloupec->addLayout(tlacitka);

    m_mapa.GetData().LoadPomer(stroj, cisloPomeru);
}

void CUiKZppomDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKZppomWiz& d = m_mapa.GetData();
    RegisterZruseniPracovnik(m_mapa, d);
    // Each field below is disabled, and the lengths 50 and 10 match the limits given to the edits
    // in the constructor.
    m_mapa.AddRule(kIdPopis, 1, &d.m_popis, nullptr, true, kStavDisabled, 0, 50);
    m_mapa.AddRule(kIdZacatek, 11, &d.m_zacatek, nullptr, true, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdKonec, 11, &d.m_konec, nullptr, false, kStavDisabled, 0, 10);
    m_mapa.AddRule(kIdDuvodKonce, 54, &d.m_duvodKonce, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdDruhCinnosti, 55, &d.m_druhCinnosti, nullptr, true, kStavDisabled);
}

void CUiKZppomDlg::UpdateControls()
{
    // The form's own fields have a fixed state from their rules, so nothing else needs updating
    // here.
    UpdateZruseniRodneCislo(m_mapa, m_mapa.GetData());
}
