#include "ui/CUiSestavyTisk.h"

#include "db/CDaoException.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CZulpasSestavy.h"
#include "ui/CUiPdfSoubor.h"
#include "ui/CUiXPrintingDialog.h"
#include "ui/CZulpasProgDlg.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <optional>
#include <utility>

namespace {

// The printable area of the printer's current page in 0.1 mm, from the top-left corner down.
void nastavOblast(CAoTiskInfo& info, const QPrinter& printer)
{
    const QRectF oblast = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    info.m_left = 0;
    info.m_top = 0;
    info.m_right = qRound(oblast.width() * 10);
    info.m_bottom = -qRound(oblast.height() * 10);
}

} // namespace

void CUiSestavyTisk::OnPrint(QPrinter& printer)
{
    m_vytisknuto = 0;
    m_preruseno = false;
    m_chybaCteni = false;
    m_chybaSouboru.clear();
    m_nezahajeno = false;
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    CUiPdfSoubor soubor(printer);
    if (!soubor.IsOk()) {
        m_chybaSouboru = soubor.Chyba();
        return;
    }
    // The first page's orientation has to be set before the painter opens the device.
    QPainter painter;
    bool zahajeno = false;
    std::optional<QPageLayout::Orientation> prvniOrientace;
    m_sestavy.BeginPrinting(nullptr);
    int pocet = 0;
    if (pdf) {
        pocet = m_sestavy.CountPages();
    } else {
        // Building the pages of long reports takes a while: the clerk sees it happen.
        CZulpasProgDlg prubeh;
        pocet = m_sestavy.CountPages(&prubeh);
    }
    for (int strana = 1; strana <= pocet; ++strana) {
        if (!m_intervaly.Intervals().empty() && !m_intervaly.Contains(static_cast<quint32>(strana)))
            continue;
        if (m_predStranou && !m_predStranou(strana)) {
            m_preruseno = true;
            break;
        }
        CAoTiskInfo info;
        info.m_nCurPage = strana;
        info.m_pdfExport = pdf;
        const auto orientace = !m_naSirku && m_sestavy.IsPortrait(info) ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape;
        printer.setPageOrientation(orientace);
        if (!prvniOrientace)
            prvniOrientace = orientace;
        if (!zahajeno) {
            if (!painter.begin(&printer)) {
                m_nezahajeno = true;
                break;
            }
            zahajeno = true;
        } else {
            printer.newPage();
        }
        if (m_sestavy.Print())
            m_sestavy.Print()->AttachDC(&painter);
        nastavOblast(info, printer);
        m_sestavy.PrepareDC(info);
        try {
            if (m_sestavy.PrintPage(info))
                ++m_vytisknuto;
        } catch (const CDaoException&) {
            // A read that fails ends the report: the data layer showed its message with the
            // statement, and the job is abandoned, so no part of the report is printed.
            m_preruseno = true;
            m_chybaCteni = true;
            m_vytisknuto = 0;
            break;
        }
    }
    if (zahajeno) {
        // A stopped job is abandoned: the printer discards what it got.
        if (m_preruseno)
            printer.abort();
        painter.end();
        if (!m_preruseno && !soubor.Commit()) {
            m_chybaSouboru = soubor.Chyba();
            m_vytisknuto = 0;
        }
    }
    // The preview sizes every page by the printer's layout after the job, so the printer is
    // left in the first page's orientation rather than the last one's.
    if (prvniOrientace)
        printer.setPageOrientation(*prvniOrientace);
}

void CUiSestavyTisk::OnEndPrinting(bool keepPrintSet)
{
    m_sestavy.EndPrinting();
    if (!keepPrintSet)
        m_sestavy.Clear();
}

int CUiSestavyTisk::PrintPages(QPrinter& printer, QWidget* okno)
{
    const bool soubor = !printer.outputFileName().isEmpty();
    QWidget* hlavni = okno ? okno->window() : nullptr;
    if (hlavni)
        hlavni->setEnabled(false);
    {
        CUiXPrintingDialog stav(okno);
        stav.SetTexty(printer.docName(), soubor ? QString() : printer.printerName(),
                      soubor ? QFileInfo(printer.outputFileName()).fileName()
                             : printer.printerName());
        stav.setEnabled(true);
        stav.show();
        const auto predStranou = std::exchange(m_predStranou, {});
        m_predStranou = [&stav, &predStranou](int strana) {
            stav.SetStrana(QStringLiteral("Strana %1").arg(strana));
            return PrintAbortProc() && (!predStranou || predStranou(strana));
        };
        OnPrint(printer);
        m_predStranou = predStranou;
    }
    if (hlavni)
        hlavni->setEnabled(true);
    return m_vytisknuto;
}
