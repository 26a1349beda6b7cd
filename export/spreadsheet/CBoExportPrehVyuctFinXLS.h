#pragma once

#include "export/spreadsheet/CBoExportXLS.h"

#include <QString>

// The overview of the settlement of financial means as a spreadsheet: the header lines with
// the descriptions of the column groups, then a line per overview item with a value per group
// and the total of all.
class CBoExportPrehVyuctFinXLS : public CBoExportXLS
{
public:
    CBoExportPrehVyuctFinXLS(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // A value of the item's format: 2 whole crowns, 3 thousandths with three decimals, any
    // other format an empty cell.
    static QString FormatHodnoty(qint16 format, qint32 hodnota);
};
