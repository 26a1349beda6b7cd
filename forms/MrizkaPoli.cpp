#include "forms/MrizkaPoli.h"

#include "ui/DlgItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QWidget* PridatPole(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                    const QString& popis, QWidget* prvek, int id, int sirka)
{
    if (!popis.isEmpty()) {
        auto* label = new QLabel(popis, okno);
        label->setBuddy(prvek);
        mrizka->addWidget(label, radek, sloupec);
    }
    prvek->setParent(okno);
    SetDlgCtrlID(prvek, id);
    mrizka->addWidget(prvek, radek, sloupec + 1, 1, sirka);
    return prvek;
}

QLineEdit* PridatEdit(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                      const QString& popis, int id, int delka, int sirka)
{
    auto* edit = new QLineEdit;
    if (delka > 0)
        edit->setMaxLength(delka);
    PridatPole(okno, mrizka, radek, sloupec, popis, edit, id, sirka);
    return edit;
}
