/*
 * Builds one check box per entry of the model's kNegaceBoxy table and moves their states to and
 * from the bits of negVyber, so the model sees a changed tick only after Ulozit.
 */
#include "views/CUiPracNegaceSel.h"

#include "ui/DlgItem.h"
#include "views/CBoPracPredvyber.h"

#include <QCheckBox>
#include <QVBoxLayout>

CUiPracNegaceSel::CUiPracNegaceSel(CBoPracPredvyber& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    for (const CBoPracPredvyber::NegaceBox& popis : CBoPracPredvyber::kNegaceBoxy) {
        auto* box = new QCheckBox(QString::fromUtf8(popis.text), this);
        SetDlgCtrlID(box, popis.id);
        layout->addWidget(box);
    }
    layout->addStretch();
}

void CUiPracNegaceSel::Nacist()
{
    const quint32 negace = m_model.GetHodnoty().negVyber;
    for (const CBoPracPredvyber::NegaceBox& popis : CBoPracPredvyber::kNegaceBoxy)
        qobject_cast<QCheckBox*>(GetDlgItem(this, popis.id))->setChecked(negace & popis.bit);
}

quint32 CUiPracNegaceSel::GetNegace() const
{
    quint32 negace = 0;
    for (const CBoPracPredvyber::NegaceBox& popis : CBoPracPredvyber::kNegaceBoxy)
        if (qobject_cast<QCheckBox*>(GetDlgItem(this, popis.id))->isChecked())
            negace |= popis.bit;
    return negace;
}

void CUiPracNegaceSel::Ulozit()
{
    // The word is replaced whole: GetNegace starts from zero, so a bit of negVyber that has no
    // entry in the table is cleared here.
    m_model.GetHodnoty().negVyber = GetNegace();
}
