#include "forms/VyberOrganizaceBox.h"

#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

CUiListCtrlEx* VytvoritVyberOrganizace(QWidget* okno, QVBoxLayout* hlavni, const QString& titulek,
                                       int idSeznam, int idNovy)
{
    auto* box = new QGroupBox(titulek, okno);
    auto* vyber = new QVBoxLayout(box);
    auto* seznam = new CUiListCtrlEx(box);
    SetDlgCtrlID(seznam, idSeznam);
    seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    seznam->setRootIsDecorated(false);
    seznam->setMinimumHeight(160);
    vyber->addWidget(seznam, 1);
    auto* novy = new QPushButton(QStringLiteral("Nový..."), box);
    SetDlgCtrlID(novy, idNovy);
    novy->setAutoDefault(false);
    vyber->addWidget(novy, 0, Qt::AlignLeft);
    hlavni->addWidget(box, 1);
    return seznam;
}
