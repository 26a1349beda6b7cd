/*
 * Checks that a print preview calls its view in the right order and ends printing exactly once. A
 * small view logs each call as text, and the tests compare that log once the preview has gone out
 * of scope. One preview type offers a partial print and is told to keep the print set; the list
 * preview offers none and is closed by hand.
 */
#include "ui/CZuPreviewView.h"

#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"

#include <QAction>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A view that draws one line of text and records what the preview asks of it.
class PreviewTestView : public CZuPrintingView
{
public:
    void OnPrint(QPrinter& printer) override
    {
        QPainter painter(&printer);
        painter.drawText(100, 100, QStringLiteral("Výplatní lístek"));
        volani << QStringLiteral("tisk");
    }
    void OnEndPrinting(bool keep) override
    {
        volani << (keep ? QStringLiteral("konec, sada zustava") : QStringLiteral("konec"));
    }
    bool OnPartialPrint() override
    {
        // True lets the partial print go ahead, so the log goes on with a print.
        volani << QStringLiteral("44003");
        return true;
    }

    QStringList volani;
};

TEST(ZuPreviewViewTest, PartialPrintNarrowsThePrintSetPrintsAndEndsOnce)
{
    TempFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("listek.pdf")));
    PreviewTestView view;
    {
        // The preview lives in an inner block, so anything its destructor does is in the log
        // before the checks. It takes the view and printer by reference, and both outlive it.
        CZuPreviewView preview(view, printer);
        preview.SetKeepPrintSet(true);
        preview.show();
        UsaditUdalosti();
        ASSERT_NE(preview.GetPartialPrintAction(), nullptr);
        EXPECT_EQ(preview.GetPartialPrintAction()->data().toInt(), 46002);
        preview.GetPartialPrintAction()->trigger();
        EXPECT_FALSE(preview.isVisible());
    }
    // At least one drawing for the preview plus the three closing entries. The preview may draw
    // more than once, so the closing entries are counted from the end.
    ASSERT_GE(view.volani.size(), 4);
    // The preview drew the pages before the partial print was asked for.
    EXPECT_EQ(view.volani.first(), QStringLiteral("tisk"));
    EXPECT_EQ(view.volani.mid(view.volani.size() - 3),
              (QStringList{QStringLiteral("44003"), QStringLiteral("tisk"),
                           QStringLiteral("konec, sada zustava")}));
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
}

TEST(ZuPreviewViewTest, ListPreviewHasNoPartialPrintAndEndsThroughTheView)
{
    QPrinter printer;
    PreviewTestView view;
    {
        CZuPreviewXView preview(view, printer);
        EXPECT_EQ(preview.GetPartialPrintAction(), nullptr);
        preview.show();
        UsaditUdalosti();
        preview.reject();
    }
    // Counts whole entries, so an ending that kept the print set would not match. Exactly one
    // shows that closing and destroying the preview do not both end the printing.
    EXPECT_EQ(view.volani.count(QStringLiteral("konec")), 1);
}

} // namespace
