#pragma once

#include "common/CAoSestParam.h"
#include "reports/CZulpasExportZaklad.h"

#include <QtGlobal>

class CDBSestavy;

// The export of a report as a spreadsheet, the writer chosen by list type or report id; a
// report with no spreadsheet writer ends without a message.
class CZulpasExportXLS : public CZulpasExportZaklad
{
public:
    using CZulpasExportZaklad::CZulpasExportZaklad;

    void Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data, bool zalohy,
             bool cast1, bool cast2, int mode);
};
