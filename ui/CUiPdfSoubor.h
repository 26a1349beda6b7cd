#pragma once

#include "platform/PrivateFile.h"

#include <QString>
#include <optional>

class QPrinter;

// The PDF file a printer is set to print into, written as every file of the program that holds
// personal data: for its owner alone, whole, never through a symbolic link under its name.
// While the object lives, the printer prints into a temporary file beside the chosen one, which
// Commit puts in its place; without Commit nothing of the job is left. A printer that prints on
// paper is left as it is.
class CUiPdfSoubor
{
public:
    explicit CUiPdfSoubor(QPrinter& printer);
    ~CUiPdfSoubor();
    CUiPdfSoubor(const CUiPdfSoubor&) = delete;
    CUiPdfSoubor& operator=(const CUiPdfSoubor&) = delete;

    // False when the file cannot be printed (the reason in Chyba): the job must not start.
    bool IsOk() const { return m_chyba.isEmpty(); }
    // Puts the printed file in its place; false (the reason in Chyba) when it could not be.
    bool Commit();
    const QString& Chyba() const { return m_chyba; }

private:
    QPrinter& m_printer;
    QString m_cil;
    std::optional<platform::PrivateFile> m_soubor;
    QString m_chyba;
};
