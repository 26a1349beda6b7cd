#pragma once

#include "common/CAoSestParam.h"
#include "reports/CZulpasExportZaklad.h"

#include <QtGlobal>

class CBoSestavyVystup;
class CDBSestavy;

// The export of a report as PDF: the report view prints it into the file, or, for a report
// of the external report designer, the designer writes it.
class CZulpasExportPDF : public CZulpasExportZaklad
{
public:
    using CZulpasExportZaklad::CZulpasExportZaklad;

    void Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
             CBoSestavyVystup& vystup, bool zalohy, bool cast1, bool cast2, int mode);
};
