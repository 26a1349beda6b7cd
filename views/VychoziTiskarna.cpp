/*
 * Chooses the print target and prints a single page on it. TisknoutStranu starts the painter,
 * works out the drawing area, lets the callback fill the page and then draws it through the print
 * device. The target must be set beforehand with NastavitVychoziTiskarnu or by the caller.
 */
#include "views/VychoziTiskarna.h"

#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "ui/CUiPdfSoubor.h"
#include "ui/VyberTiskarny.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPoint>
#include <QPrinter>
#include <QWidget>

namespace {
constexpr int kTiskNezahajen = 61702;
} // namespace

void HlasitTiskNezahajen(QWidget* okno)
{
    QMessageBox::warning(okno, okno ? okno->windowTitle() : QString(),
                         platform::tr(kTiskNezahajen));
}

bool NastavitVychoziTiskarnu(QPrinter& tiskarna, const QString& pdf, QWidget* okno)
{
    if (!pdf.isEmpty()) {
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(pdf);
        return true;
    }
    return VybratTiskarnu(tiskarna, okno);
}

void NastavitOblastStranky(CAoTiskInfo& info, const QPrinter& tiskarna)
{
    const QRectF oblast = tiskarna.pageLayout().paintRect(QPageLayout::Millimeter);
    info.m_pdfExport = tiskarna.outputFormat() == QPrinter::PdfFormat;
    info.m_left = 0;
    info.m_top = 0;
    // Millimetres become tenths: a 190 by 277 mm area gives right 1900 and bottom -2770.
    info.m_right = qRound(oblast.width() * 10);
    info.m_bottom = -qRound(oblast.height() * 10);
}

bool TisknoutStranu(QPrinter& tiskarna, CAoSestavyPrint& zarizeni,
                    const std::function<void(const CAoTiskInfo&, CAoSestStrana&)>& kreslit)
{
    // Set before the painter begins, because a later change would not affect the first page.
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    tiskarna.setFromTo(1, 1);
    CUiPdfSoubor soubor(tiskarna);
    QPainter painter;
    if (!soubor.IsOk() || !painter.begin(&tiskarna))
        return false;
    zarizeni.AttachDC(&painter);
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    NastavitOblastStranky(info, tiskarna);
    CAoSestStrana strana;
    kreslit(info, strana);
    strana.Print(QPoint(0, 0), zarizeni);
    // The device outlives this local painter, so it must let go of it here.
    zarizeni.AttachDC(nullptr);
    // Ending the painter finishes the output, which has to happen before Commit.
    painter.end();
    return soubor.Commit();
}
