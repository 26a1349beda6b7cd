#pragma once

// A prepared report printed to PDF through the print device and read back by pdftotext.

#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "reports/CBoSestava.h"
#include "support/TempFolder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace dukaz {

// The texts of pages 1 to n, without diacritics; with `oblast` each page is handed the
// printable area as the print dialog does.
inline QStringList PdfStrany(CBoSestava& sestava, int stran, bool oblast = false)
{
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("sestava.pdf"));
    prvky::TisknoutPdf(sestava, cesta, stran, oblast);
    EXPECT_EQ(pocetStranPdf(cesta), stran);
    QStringList strany;
    for (int n = 1; n <= stran; ++n)
        strany << textStrany(cesta, n);
    return strany;
}

} // namespace dukaz
