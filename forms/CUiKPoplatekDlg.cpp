/*
 * Edits one row of a fee scale: its kind, amount and fee. The private constructor lays out the
 * controls, and each public one then fills the controller in m_mapa, either for a new row or from
 * an existing one. RegisterControls ties the controls to that data, and UpdateControls decides
 * whether the kind can be changed.
 */
#include "forms/CUiKPoplatekDlg.h"

#include "forms/KontrolaTlacitka.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>

CUiKPoplatekDlg::CUiKPoplatekDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    setWindowTitle(QStringLiteral("Sazba"));
    auto* sloupec = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    auto* druh = new QComboBox(this);
    SetDlgCtrlID(druh, kIdDruh);
    auto* castka = new QLineEdit(this);
    SetDlgCtrlID(castka, kIdCastka);
    auto* sazba = new QLineEdit(this);
    SetDlgCtrlID(sazba, kIdSazba);
    auto* sazbaPopis = new QLabel(QStringLiteral("Uplatňovat sazbu:"), this);
    sazbaPopis->setBuddy(sazba);
    mrizka->addWidget(druh, 0, 0);
    mrizka->addWidget(castka, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Kč"), this), 0, 2);
    mrizka->addWidget(sazbaPopis, 1, 0);
    mrizka->addWidget(sazba, 1, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Kč"), this), 1, 2);
    sloupec->addLayout(mrizka);
    sloupec->addLayout(RadekOkStorno(this));
}

CUiKPoplatekDlg::CUiKPoplatekDlg(qint32 platnostOd, CBoKPoplatekWiz::Sazebnik* sazebnik,
                                 qint32 medium, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKPoplatekDlg(kontext, parent)
{
    // The delegated constructor has made the controls but set no values; the row's data goes into
    // the controller, and the rules link it to the controls.
    m_mapa.GetData().InitNew(platnostOd, sazebnik, medium);
}

CUiKPoplatekDlg::CUiKPoplatekDlg(CAoPoplatek* radek, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKPoplatekDlg(kontext, parent)
{
    m_mapa.GetData().InitFromRadek(radek);
}

void CUiKPoplatekDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPoplatekWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdDruh, 54, &data.m_druh);
    m_mapa.AddRule(kIdCastka, 5, &data.m_castka, nullptr, true);
    m_mapa.AddRule(kIdSazba, 10, &data.m_sazba, nullptr, true);
    m_mapa.SetMessageControl(CBoKPoplatekWiz::kChybaDalsiExistuje, kIdDruh);
    // Two different errors lead to the amount, while the one about a further row leads to the
    // kind.
    m_mapa.SetMessageControl(CBoKPoplatekWiz::kChybaCastka, kIdCastka);
    m_mapa.SetMessageControl(CBoKPoplatekWiz::kChybaCastkaExistuje, kIdCastka);
    m_mapa.SetMessageControl(CBoKPoplatekWiz::kChybaSazba, kIdSazba);
}

void CUiKPoplatekDlg::UpdateControls()
{
    const CBoKPoplatekWiz& data = m_mapa.GetData();
    // The kind stays open in one case only, a new row with m_existujeDalsi at 0. A new row with 1
    // there, or a stored row with any value, has it disabled.
    m_mapa.SetDisabled(kIdDruh, !data.IsNovy() || data.m_existujeDalsi != 0);
}
