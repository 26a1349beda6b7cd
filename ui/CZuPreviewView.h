#pragma once

#include <QPrintPreviewDialog>
#include <QString>
#include <functional>

class QAction;
class QLabel;
class QPrinter;

// What the print preview needs of the view that prints.
class CZuPrintingView
{
public:
    virtual ~CZuPrintingView() = default;
    // Draws the pages on the printer (the preview's or the real one).
    virtual void OnPrint(QPrinter& printer) = 0;
    // The end of printing or of the preview; with `keepPrintSet` the view keeps its print set.
    virtual void OnEndPrinting(bool keepPrintSet) = 0;
    // Message 44003: the view narrows its print set to the part chosen for a partial print;
    // false when the clerk cancelled the choice (nothing is printed then).
    virtual bool OnPartialPrint() { return true; }
};

// The program's print preview of the report, form and pay-slip views (tool bar 30723). Its
// button 46002 "Čá&stečný tisk" has the view narrow its print set and prints it. Closing the
// preview ends printing through the view, once.
class CZuPreviewView : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    static constexpr int kIddToolBar = 30723;
    static constexpr int kCmdPartialPrint = 46002;
    static constexpr int kMsgPartialPrint = 44003;

    CZuPreviewView(CZuPrintingView& view, QPrinter& printer, QWidget* parent = nullptr,
                   bool partialPrint = true);
    ~CZuPreviewView() override;

    // The print job keeps the view's print set when the preview ends.
    void SetKeepPrintSet(bool keep) { m_bKeep = keep; }
    bool GetKeepPrintSet() const { return m_bKeep; }
    // The partial-print button; null in the list previews.
    QAction* GetPartialPrintAction() const { return m_pPartial; }
    // The page count beside the page number reads as `format` with the count for %1 (such as
    // " z %1") instead of the default "/ N".
    void SetPageCountText(const QString& format);
    // The page count as shown beside the page number; empty before the pages are laid out.
    QString GetPageCountText() const;
    // Narrows the view's print set, then prints on the preview's printer (asking for the
    // printer unless it writes a PDF file).
    void PartialPrint();
    // A job that lays out no page closes the preview as soon as it shows, rather than leaving
    // the clerk an empty window: `duvod` is asked while the job's pages are still laid out and
    // says why there is nothing (an empty text: nothing particular).
    void SetBezStran(std::function<QString()> duvod);
    // Whether the preview closed because the job had no page, and the reason it was given.
    bool IsBezStran() const { return m_bBezStran; }
    QString GetDuvodBezStran() const { return m_duvodBezStran; }
    // After a preview closed for want of pages: tells the clerk over `okno` that there is
    // nothing to print, and why where the job said so.
    void OznamitBezStran(QWidget* okno) const;

public Q_SLOTS:
    void done(int result) override;

private:
    void endPrinting();
    void updatePageCountText();

    CZuPrintingView& m_view;
    QPrinter& m_printer;
    QAction* m_pPartial = nullptr;
    bool m_bKeep = false;
    bool m_bEnded = false;
    QString m_pageCountFormat;
    QLabel* m_pageCountLabel = nullptr;
    std::function<QString()> m_duvod;
    bool m_bBezStran = false;
    QString m_duvodBezStran;
};

// The preview of the list views: the same window without the partial print.
class CZuPreviewXView : public CZuPreviewView
{
    Q_OBJECT
public:
    CZuPreviewXView(CZuPrintingView& view, QPrinter& printer, QWidget* parent = nullptr)
        : CZuPreviewView(view, printer, parent, false)
    {
    }
};
