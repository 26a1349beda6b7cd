#pragma once

#include "reports/CBoNumIntervals.h"
#include "ui/CZuPreviewView.h"

#include <QString>
#include <functional>
#include <utility>

class CZulpasSestavy;
class QPrinter;
class QWidget;

// Prints the reports of a print job on a printer, in the preview or into a PDF file: the pages
// numbered through all reports, only those of the chosen intervals when some were chosen,
// each page turned to its report's orientation.
class CUiSestavyTisk : public CZuPrintingView
{
public:
    explicit CUiSestavyTisk(CZulpasSestavy& sestavy) : m_sestavy(sestavy) {}

    // Pages to print; an empty list prints every page.
    void SetIntervaly(const CBoNumIntervals& intervaly) { m_intervaly = intervaly; }
    // Every page landscape, whatever its report says (the reports PDF files take so).
    void SetNaSirku(bool naSirku) { m_naSirku = naSirku; }
    // The number of pages drawn by the last print.
    int VytisknutoStran() const { return m_vytisknuto; }
    // Asked before each page with its number; false stops the job, which is then abandoned.
    void SetPredStranou(std::function<bool(int)> predStranou)
    {
        m_predStranou = std::move(predStranou);
    }
    // The last print was stopped before its end (by the clerk or by a failed read).
    bool IsPreruseno() const { return m_preruseno; }
    // The last print ended at a read that failed; its message was shown.
    bool IsChybaCteni() const { return m_chybaCteni; }
    // Why the last print into a PDF file left no file (a link under its name, a write that
    // failed); empty otherwise.
    const QString& ChybaSouboru() const { return m_chybaSouboru; }
    // The printer refused to start the last job: nothing of it was printed.
    bool IsNezahajeno() const { return m_nezahajeno; }

    void OnPrint(QPrinter& printer) override;
    // The print loop of a print command: the main window waits while the printing-status
    // window shows the job and its page and offers "Storno", which stops the job before its
    // next page. The pages drawn; IsPreruseno tells a cancelled job.
    int PrintPages(QPrinter& printer, QWidget* okno);
    void OnEndPrinting(bool keepPrintSet) override;

private:
    CZulpasSestavy& m_sestavy;
    CBoNumIntervals m_intervaly;
    int m_vytisknuto = 0;
    std::function<bool(int)> m_predStranou;
    bool m_preruseno = false;
    bool m_chybaCteni = false;
    QString m_chybaSouboru;
    bool m_nezahajeno = false;
    bool m_naSirku = false;
};
