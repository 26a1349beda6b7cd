#pragma once

#include "reports/CBoNumIntervals.h"
#include "ui/CZuPreviewView.h"

class CZulpasSestavy;
class QPrinter;

// Prints the reports of a print job on a printer, in the preview or into a PDF file: the pages
// numbered through all reports, only those of the chosen intervals when some were chosen,
// each page turned to its report's orientation.
class CUiSestavyTisk : public CZuPrintingView
{
public:
    explicit CUiSestavyTisk(CZulpasSestavy& sestavy) : m_sestavy(sestavy) {}

    // Pages to print; an empty list prints every page.
    void SetIntervaly(const CBoNumIntervals& intervaly) { m_intervaly = intervaly; }
    // The number of pages drawn by the last print.
    int VytisknutoStran() const { return m_vytisknuto; }

    void OnPrint(QPrinter& printer) override;
    void OnEndPrinting(bool keepPrintSet) override;

private:
    CZulpasSestavy& m_sestavy;
    CBoNumIntervals m_intervaly;
    int m_vytisknuto = 0;
};
