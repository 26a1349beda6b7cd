#pragma once

#include "reports/CBoExport.h"

#include <QString>

// Any printed report as a PDF file: the report view prints it through its ordinary print
// cycle into the file. The file is named after the report (and its selection), in the data's
// export folder unless the settings came from the report's saved target.
class CBoExportSestPDF : public CBoExport
{
public:
    // Composes the name and shows the export settings dialog; the texts follow the target
    // the settings end with.
    CBoExportSestPDF(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                     const QString& exportAdresar, const QString& vyber = {});

    int ExportPdf(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup) override;
};

// The PDF file name of a report: the name, "-" and the selection when there is one, ".PDF";
// "; " becomes "-", " - " "_", blanks and "/" "_", and what could still leave the folder or
// trouble a file system is cleaned away.
QString NazevSouboruPdf(const QString& nazev, const QString& vyber);
