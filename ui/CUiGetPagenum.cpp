/*
 * Runs a modal page prompt around a spin box and keeps the confirmed number apart from the edited
 * one. The caller sets the last page and the starting page, runs the dialog and reads GetPage; the
 * number being edited reaches m_nPage when accept succeeds, so "Storno" leaves the earlier value
 * in place.
 */
#include "ui/CUiGetPagenum.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CUiGetPagenum::CUiGetPagenum(QWidget* parent) : QDialog(parent)
{
    SetDlgCtrlID(this, kIdd);
    setWindowTitle(QStringLiteral("Jdi na stránku ..."));
    m_pPage = new QSpinBox(this);
    m_pPage->setRange(1, 999);
    m_pPage->setValue(int(m_nPage));
    SetDlgCtrlID(m_pPage, kIdcPage);
    m_pLast = new QLabel(this);
    SetDlgCtrlID(m_pLast, kIdcLast);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    SetDlgCtrlID(buttons->button(QDialogButtonBox::Ok), 1);
    SetDlgCtrlID(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &CUiGetPagenum::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pPage);
    row->addWidget(m_pLast);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

void CUiGetPagenum::SetLastPage(unsigned last)
{
    m_nLast = last;
    m_pLast->setText(platform::formatPrintf(u"z %d", {qint64(last)}));
}

void CUiGetPagenum::SetPage(unsigned page)
{
    m_pPage->setValue(int(page));
    // Read back from the spin box, which clamps to 1 to 999: SetPage(0) stores 1 and SetPage(1500)
    // stores 999.
    m_nPage = unsigned(m_pPage->value());
}

void CUiGetPagenum::accept()
{
    // Text still being typed is turned into a value first; otherwise value() could return the
    // number from before the edit.
    m_pPage->interpretText();
    const unsigned page = unsigned(m_pPage->value());
    // With a last page of 12, 15 is refused and 12 passes. Returning before QDialog::accept keeps
    // the dialog open and m_nPage unchanged.
    if (m_nLast != 0 && page > m_nLast) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             platform::formatPrintf(platform::tr(kNeexistuje), {qint64(m_nLast)}));
        m_pPage->setFocus();
        m_pPage->selectAll();
        return;
    }
    m_nPage = page;
    QDialog::accept();
}
