/*
 * Points a printer that prints to PDF at a temporary file, has Commit put the result in place, and
 * gives the printer its chosen name back on destruction.
 */
#include "ui/CUiPdfSoubor.h"

#include <QPrinter>

CUiPdfSoubor::CUiPdfSoubor(QPrinter& printer) : m_printer(printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    m_cil = printer.outputFileName();
    m_soubor.emplace(m_cil);
    if (!m_soubor->Open()) {
        m_chyba = m_soubor->errorString();
        m_soubor.reset();
        return;
    }
    // The printer opens the file by its name when the job begins.
    m_soubor->close();
    printer.setOutputFileName(m_soubor->fileName());
}

CUiPdfSoubor::~CUiPdfSoubor()
{
    if (!m_cil.isEmpty())
        m_printer.setOutputFileName(m_cil);
}

bool CUiPdfSoubor::Commit()
{
    // Without a temporary file (paper, a failed open, an earlier Commit) the stored error state is
    // the answer.
    if (!m_soubor)
        return IsOk();
    const bool ok = m_soubor->Commit();
    if (!ok)
        m_chyba = m_soubor->errorString();
    m_soubor.reset();
    return ok;
}
