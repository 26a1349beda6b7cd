#include "ui/CZuPreviewView.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>

CZuPreviewView::CZuPreviewView(CZuPrintingView& view, QPrinter& printer, QWidget* parent,
                               bool partialPrint)
    : QPrintPreviewDialog(&printer, parent), m_view(view), m_printer(printer)
{
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { m_view.OnPrint(*target); });
    if (partialPrint) {
        if (auto* bar = findChild<QToolBar*>()) {
            bar->addSeparator();
            m_pPartial = bar->addAction(QStringLiteral("Čá&stečný tisk"));
            m_pPartial->setData(kCmdPartialPrint);
            connect(m_pPartial, &QAction::triggered, this, &CZuPreviewView::PartialPrint);
        }
    }
}

CZuPreviewView::~CZuPreviewView()
{
    endPrinting();
}

void CZuPreviewView::PartialPrint()
{
    m_view.OnPartialPrint();
    const bool toFile =
        m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty();
    if (!toFile) {
        QPrintDialog dialog(&m_printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    m_view.OnPrint(m_printer);
    accept();
}

void CZuPreviewView::done(int result)
{
    QPrintPreviewDialog::done(result);
    endPrinting();
}

void CZuPreviewView::endPrinting()
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_view.OnEndPrinting(m_bKeep);
}
