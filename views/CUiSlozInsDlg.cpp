#include "views/CUiSlozInsDlg.h"

#include "ui/DlgItem.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CUiSlozInsDlg::CUiSlozInsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vložit"));
    auto* rozvrzeni = new QVBoxLayout(this);
    m_edit = new QLineEdit(this);
    SetDlgCtrlID(m_edit, kIdText);
    rozvrzeni->addWidget(m_edit);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    SetDlgCtrlID(tlacitka->button(QDialogButtonBox::Ok), 1);
    SetDlgCtrlID(tlacitka->button(QDialogButtonBox::Cancel), 2);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rozvrzeni->addWidget(tlacitka);
    m_edit->setFocus();
}

void CUiSlozInsDlg::accept()
{
    m_text = m_edit->text();
    QDialog::accept();
}
