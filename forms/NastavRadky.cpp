#include "forms/NastavRadky.h"

#include "ui/DlgItem.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

void VytvorNastavRadky(QWidget* stranka, std::span<const NastavRadek> radky,
                       const std::function<void(int)>& klik)
{
    auto* mrizka = new QGridLayout(stranka);
    int radek = 0;
    for (const NastavRadek& r : radky) {
        auto* popisek = new QLabel(r.popisek, stranka);
        QFont tucne = popisek->font();
        tucne.setBold(true);
        popisek->setFont(tucne);
        auto* popis = new QLabel(r.popis, stranka);
        popis->setWordWrap(true);
        auto* tlacitko = new QPushButton(r.tlacitko, stranka);
        SetDlgCtrlID(tlacitko, r.idTlacitka);
        const int id = r.idTlacitka;
        QObject::connect(tlacitko, &QPushButton::clicked, stranka, [klik, id] { klik(id); });
        mrizka->addWidget(popisek, radek, 0, Qt::AlignTop);
        mrizka->addWidget(popis, radek, 1, Qt::AlignTop);
        mrizka->addWidget(tlacitko, radek, 2, Qt::AlignTop);
        ++radek;
    }
    mrizka->setColumnStretch(1, 1);
    mrizka->setRowStretch(radek, 1);
}

NastavCekani::NastavCekani()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

NastavCekani::~NastavCekani()
{
    QApplication::restoreOverrideCursor();
}
