#pragma once

#include "common/CAoSestParam.h"

#include <QtGlobal>

class CBoExportOkno;
class CBoExportZapisovace;
class CBoSestavyVystup;
class CDBSestavy;

// The export of a report as PDF: the report view prints it into the file, or, for a report
// of the external report designer, the designer writes it.
class CZulpasExportPDF
{
public:
    // The user's report definitions (read for the sort of report 10, not owned), the window
    // side that shows the run and the writers to choose from.
    CZulpasExportPDF(const CAoSestParamMap& definice, CBoExportOkno& okno,
                     CBoExportZapisovace& zapisovace)
        : m_definice(definice), m_okno(okno), m_zapisovace(zapisovace)
    {
    }
    virtual ~CZulpasExportPDF() = default;
    CZulpasExportPDF(const CZulpasExportPDF&) = delete;
    CZulpasExportPDF& operator=(const CZulpasExportPDF&) = delete;

    void Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
             CBoSestavyVystup& vystup, bool zalohy, bool cast1, bool cast2, int mode);

private:
    const CAoSestParamMap& m_definice;
    CBoExportOkno& m_okno;
    CBoExportZapisovace& m_zapisovace;
};
