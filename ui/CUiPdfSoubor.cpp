#include "ui/CUiPdfSoubor.h"

#include <QFileInfo>
#include <QPrinter>

CUiPdfSoubor::CUiPdfSoubor(QPrinter& printer) : m_printer(printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    m_cil = printer.outputFileName();
    m_slozka.emplace(QFileInfo(m_cil).absolutePath());
    if (!m_slozka->Open()) {
        m_chyba = m_slozka->ErrorString();
        m_slozka.reset();
        return;
    }
    // The printer opens the file by its name when the job begins.
    printer.setOutputFileName(m_slozka->FilePath(QFileInfo(m_cil).fileName()));
}

CUiPdfSoubor::~CUiPdfSoubor()
{
    if (!m_cil.isEmpty())
        m_printer.setOutputFileName(m_cil);
}

bool CUiPdfSoubor::Commit()
{
    if (!m_slozka)
        return IsOk();
    const bool ok = m_slozka->Commit(QFileInfo(m_cil).fileName(), m_cil);
    if (!ok)
        m_chyba = m_slozka->ErrorString();
    m_slozka.reset();
    return ok;
}
