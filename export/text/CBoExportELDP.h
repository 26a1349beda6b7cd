#pragma once

#include "reports/CBoExport.h"

#include <QString>
#include <QtGlobal>

struct CAoEldp04Listek;

// The pension-insurance record sheets of the form valid to 2008 as one tab-separated data file
// ("DATA.DEL"): a line of the 95 field names, then a line per sheet page with every value of
// the sheet as the sheet image holds it.
class CBoExportELDP : public CBoExport
{
public:
    CBoExportELDP(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The data line of the sheet `cislo` (from 1) of `pocet`.
    QString FormatList(int cislo, int pocet, const CAoEldp04Listek& listek) const;
    // The line of the field names.
    static QString FormatNazvy();

    QString m_nazevSouboru;
};
