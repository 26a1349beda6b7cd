#pragma once

#include "reports/CBoExport.h"

#include <QString>

struct CAoVypDaneRadek;

// The overview of the employees' annual tax computations as a tab-separated file that a
// spreadsheet opens (".XLS"): a line of captions and a line per employee, in the order of their
// names. Which amounts are columns depends on the year of the report period.
class CBoExportVypDane : public CBoExport
{
public:
    // Names the file, presets the export folder unless the settings came from the saved
    // printer target, and shows the export settings dialog.
    CBoExportVypDane(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                     const QString& exportAdresar);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

private:
    void WriteRadek(const CAoVypDaneRadek& radek, int rok);
};
