#pragma once

#include "reports/CZulpasSestavy.h"
#include "ui/CUiSestavyTisk.h"

#include <QPrinter>
#include <QString>

// Prints the reports into a PDF file as the report view prints them; the pages printed.
inline int TisknoutDoPdf(CZulpasSestavy& sestavy, const QString& cesta)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(cesta);
    CUiSestavyTisk tisk(sestavy);
    tisk.OnPrint(printer);
    const int vytisknuto = tisk.VytisknutoStran();
    tisk.OnEndPrinting(false);
    return vytisknuto;
}
