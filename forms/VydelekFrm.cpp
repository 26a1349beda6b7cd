#include "forms/VydelekFrm.h"

#include "ui/DlgItem.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

void SestavitVydelekFrm(QWidget* okno, const QString& uvod, const QString& pouzivany,
                        int idPouzivany, const QString& zadany, int idZadany)
{
    auto* sloupec = new QVBoxLayout(okno);
    auto* text = new QLabel(uvod, okno);
    text->setWordWrap(true);
    sloupec->addWidget(text);
    auto* cara = new QFrame(okno);
    cara->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    sloupec->addWidget(cara);
    auto* hodnoty = new QFormLayout;
    for (const auto& [popis, id] :
         {std::pair{pouzivany, idPouzivany}, std::pair{zadany, idZadany}}) {
        auto* label = new QLabel(popis, okno);
        auto* edit = new QLineEdit(okno);
        SetDlgCtrlID(edit, id);
        label->setBuddy(edit);
        hodnoty->addRow(label, edit);
    }
    sloupec->addLayout(hodnoty);
    sloupec->addStretch();
}
