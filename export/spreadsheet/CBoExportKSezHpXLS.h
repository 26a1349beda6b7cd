#pragma once

#include "export/spreadsheet/CBoExportXLS.h"

#include <QString>

// The list of collective bank payment orders as the spreadsheet "K_SEZN_HP.XLS": the bank
// transfers and collecting-medium items, order by order (one payer's side: currency,
// priority, due date and debited account), each order under the column header line; the
// payer's cells on the lines of an order's first item group only.
class CBoExportKSezHpXLS : public CBoExportXLS
{
public:
    CBoExportKSezHpXLS(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;
};
