/*
 * Offers six sort kinds and a descending flag and moves both between the controls and the shared
 * model. The index of a text in kTridTexty, the offset of its button's id from kIdPrvniTrideni and
 * the stored tridit are one number, so reordering the texts would change what a stored value
 * means.
 */
#include "views/CUiPracTrid.h"

#include "ui/DlgItem.h"
#include "views/CBoPracPredvyber.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kTridTexty[] = {"příjmení, jméno",
                                  "útvar, příjmení, jméno",
                                  "osobní číslo (TEXT)",
                                  "osobní číslo (ČÍSLO)",
                                  "Nástup",
                                  "Ukončení"};

} // namespace

CUiPracTrid::CUiPracTrid(CBoPracPredvyber& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 6; ++i) {
        auto* tlacitko = new QRadioButton(QString::fromUtf8(kTridTexty[i]), this);
        SetDlgCtrlID(tlacitko, kIdPrvniTrideni + i);
        layout->addWidget(tlacitko);
    }
    auto* sestupne = new QCheckBox(QStringLiteral("Řadit sestupně"), this);
    SetDlgCtrlID(sestupne, kIdSestupne);
    layout->addWidget(sestupne);
    layout->addStretch();
}

void CUiPracTrid::Nacist()
{
    const CBoPracPredvyber::Hodnoty& h = m_model.GetHodnoty();
    // Radio buttons under one parent exclude each other, so checking the match clears the one
    // checked before; tridit 2 checks id 5638.
    for (int i = 0; i < 6; ++i)
        qobject_cast<QRadioButton*>(GetDlgItem(this, kIdPrvniTrideni + i))
            ->setChecked(h.tridit == i);
    qobject_cast<QCheckBox*>(GetDlgItem(this, kIdSestupne))->setChecked(h.descending != 0);
}

void CUiPracTrid::Ulozit()
{
    CBoPracPredvyber::Hodnoty& h = m_model.GetHodnoty();
    // With no button checked, tridit keeps the value it had.
    for (int i = 0; i < 6; ++i)
        if (qobject_cast<QRadioButton*>(GetDlgItem(this, kIdPrvniTrideni + i))->isChecked())
            h.tridit = i;
    h.descending = qobject_cast<QCheckBox*>(GetDlgItem(this, kIdSestupne))->isChecked() ? 1 : 0;
}
