#pragma once

#include "export/spreadsheet/CBoExportXLS.h"

#include <QString>

// The quarterly statistics P1-04 as a spreadsheet: a row per statement line, a column per
// facility (in the order of their names), the values of thousandths with three decimals; when
// the run counted tariff grades, a second file of section IV with a row per statement line
// and a column per grade 1 to 12.
class CBoExportP104XLS : public CBoExportXLS
{
public:
    CBoExportP104XLS(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The section IV file of the first file's name: " Oddil IV" before the last ".", the part
    // from ".XLS" on kept as the extension, the standard replacements ("P1-04_Oddil_IV.XLS").
    static QString NazevOddilu(const QString& nazev);

private:
    static constexpr int kSirkaTitulu = 80;
};
