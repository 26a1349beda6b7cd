#include "views/VychoziTiskarna.h"

#include "platform/StringTable.h"
#include "reports/CAoTiskInfo.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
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
    const QPrinterInfo vychozi = QPrinterInfo::defaultPrinter();
    if (vychozi.isNull()) {
        HlasitTiskNezahajen(okno);
        return false;
    }
    tiskarna.setPrinterName(vychozi.printerName());
    return true;
}

void NastavitOblastStranky(CAoTiskInfo& info, const QPrinter& tiskarna)
{
    const QRectF oblast = tiskarna.pageLayout().paintRect(QPageLayout::Millimeter);
    info.m_pdfExport = tiskarna.outputFormat() == QPrinter::PdfFormat;
    info.m_left = 0;
    info.m_top = 0;
    info.m_right = qRound(oblast.width() * 10);
    info.m_bottom = -qRound(oblast.height() * 10);
}
