#include "views/CUiPracNegaceSel.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "views/CBoPracPredvyber.h"

#include <QCheckBox>
#include <QVBoxLayout>

CUiPracNegaceSel::CUiPracNegaceSel(CBoPracPredvyber& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    auto* layout = new QVBoxLayout(this);
    for (const auto& [id, bit] : CBoPracPredvyber::kNegaceBoxy) {
        auto* box = new QCheckBox(platform::tr(id), this);
        SetDlgCtrlID(box, id);
        layout->addWidget(box);
    }
    layout->addStretch();
}

void CUiPracNegaceSel::Nacist()
{
    const quint32 negace = m_model.GetHodnoty().negVyber;
    for (const auto& [id, bit] : CBoPracPredvyber::kNegaceBoxy)
        qobject_cast<QCheckBox*>(GetDlgItem(this, id))->setChecked(negace & bit);
}

quint32 CUiPracNegaceSel::GetNegace() const
{
    quint32 negace = 0;
    for (const auto& [id, bit] : CBoPracPredvyber::kNegaceBoxy)
        if (qobject_cast<QCheckBox*>(GetDlgItem(this, id))->isChecked())
            negace |= bit;
    return negace;
}

void CUiPracNegaceSel::Ulozit()
{
    m_model.GetHodnoty().negVyber = GetNegace();
}
