#include "forms/FiltrVzorPole.h"

#include "forms/FiltrVzorUctu.h"
#include "ui/DlgItem.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>

void PridatPoleVzoru(QWidget* okno, QBoxLayout* radek, int prvniId)
{
    for (int i = 0; i < FiltrVzorUctu::kPocetZnaku; ++i) {
        if (i == 6)
            radek->addWidget(new QLabel(QStringLiteral("-"), okno));
        auto* znak = new QLineEdit(okno);
        SetDlgCtrlID(znak, prvniId + i);
        znak->setMaxLength(1);
        znak->setAlignment(Qt::AlignHCenter);
        // As wide as the edit needs for its one character in the style and font in use.
        znak->setFixedWidth(znak->minimumSizeHint().width());
        radek->addWidget(znak);
    }
    radek->addStretch();
}
