#pragma once

#include "common/CAoSestParam.h"

#include <QtGlobal>

class CBoExportOkno;
class CBoExportZapisovace;
class CDBSestavy;

// The export of a report as XML, the writer chosen by list type, data code or report id;
// a report with no XML writer ends without a message.
class CZulpasExportXML
{
public:
    // The user's report definitions (read for the sort of report 10, not owned), the window
    // side that shows the run and the writers to choose from.
    CZulpasExportXML(const CAoSestParamMap& definice, CBoExportOkno& okno,
                     CBoExportZapisovace& zapisovace)
        : m_definice(definice), m_okno(okno), m_zapisovace(zapisovace)
    {
    }
    virtual ~CZulpasExportXML() = default;
    CZulpasExportXML(const CZulpasExportXML&) = delete;
    CZulpasExportXML& operator=(const CZulpasExportXML&) = delete;

    void Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data, bool zalohy,
             bool cast1, bool cast2, int mode);

private:
    const CAoSestParamMap& m_definice;
    CBoExportOkno& m_okno;
    CBoExportZapisovace& m_zapisovace;
};
