/*
 * Wraps Qt's preview dialog around a view that does the drawing: each paintRequested becomes an
 * OnPrint() call. Changes of the preview drive the page-count label and the closing of a job
 * without pages. Every ending, whether through done() or the destructor, goes through
 * endPrinting(), which tells the view once. The view and the printer are held by reference and
 * must outlive the dialog.
 */
#include "ui/CZuPreviewView.h"

#include "platform/StringTable.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <utility>

namespace {

constexpr int kNicKTisku = 47961;

} // namespace

CZuPreviewView::CZuPreviewView(CZuPrintingView& view, QPrinter& printer, QWidget* parent,
                               bool partialPrint)
    : QPrintPreviewDialog(&printer, parent), m_view(view), m_printer(printer)
{
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { m_view.OnPrint(*target); });
    if (partialPrint) {
        // Without a tool bar there is no button, and m_pPartial stays null.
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
    // Covers a preview destroyed without done(); after done() this does nothing.
    endPrinting();
}

void CZuPreviewView::SetPageCountText(const QString& format)
{
    // Only a call that finds no format yet connects the handler; later calls just replace the
    // text.
    const bool pripojit = m_pageCountFormat.isEmpty();
    m_pageCountFormat = format;
    auto* nahled = findChild<QPrintPreviewWidget*>();
    if (!nahled || !pripojit)
        return;
    // Connected after the dialog's own handler, which writes "/ N" on every change.
    connect(nahled, &QPrintPreviewWidget::previewChanged, this,
            &CZuPreviewView::updatePageCountText);
}

QString CZuPreviewView::GetPageCountText() const
{
    return m_pageCountLabel ? m_pageCountLabel->text() : QString();
}

void CZuPreviewView::updatePageCountText()
{
    auto* nahled = findChild<QPrintPreviewWidget*>();
    if (!nahled || m_pageCountFormat.isEmpty())
        return;
    if (!m_pageCountLabel) {
        // The dialog's label beside the page number box.
        for (QLabel* label : findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("/ "))) {
                // Remembered because the search works only once: after the text becomes " z 12",
                // it no longer starts with "/ ".
                m_pageCountLabel = label;
                break;
            }
    }
    if (m_pageCountLabel)
        m_pageCountLabel->setText(m_pageCountFormat.arg(nahled->pageCount()));
}

void CZuPreviewView::SetBezStran(std::function<QString()> duvod)
{
    const bool pripojit = !m_duvod;
    m_duvod = std::move(duvod);
    auto* nahled = findChild<QPrintPreviewWidget*>();
    if (!nahled || !pripojit)
        return;
    connect(nahled, &QPrintPreviewWidget::previewChanged, this, [this, nahled] {
        // The first empty layout decides; later previewChanged signals neither ask for the reason
        // again nor queue a second close.
        if (m_bBezStran || nahled->pageCount() > 0)
            return;
        m_bBezStran = true;
        m_duvodBezStran = m_duvod ? m_duvod() : QString();
        // Put off to the event loop, since reject() ends printing and would otherwise do so from
        // inside the preview widget's own signal.
        QTimer::singleShot(0, this, [this] { reject(); });
    });
}

void CZuPreviewView::OznamitBezStran(QWidget* okno) const
{
    if (!m_bBezStran)
        return;
    QString text = platform::tr(kNicKTisku);
    if (!m_duvodBezStran.isEmpty())
        text += u'\n' + m_duvodBezStran;
    QMessageBox::information(okno, okno ? okno->window()->windowTitle() : QString(), text);
}

void CZuPreviewView::PartialPrint()
{
    if (!m_view.OnPartialPrint())
        return;
    // Both conditions are needed: PDF format without a file name still asks for a printer.
    const bool toFile =
        m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty();
    if (!toFile) {
        QPrintDialog dialog(&m_printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    m_view.OnPrint(m_printer);
    // Closes through done(), so the view hears of the end only after its pages are printed.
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
    // Set before the call, so that a view which closes or deletes the preview in reply does not
    // get a second notice.
    m_bEnded = true;
    m_view.OnEndPrinting(m_bKeep);
}
