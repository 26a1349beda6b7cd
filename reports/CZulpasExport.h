#pragma once

#include "common/CAoSestParam.h"

#include <QtGlobal>

class CBoExportOkno;
class CBoExportZapisovace;
class CDBSestavy;

// The export of a report as text, a bank medium or a mail merge: the writer chosen by the
// report's data code (payments and deductions by report id, list type and payment medium),
// otherwise by its list type. Every outcome is shown to the user.
class CZulpasExport
{
public:
    // The user's report definitions (read for the sort of report 10, not owned), the window
    // side that shows the run and the writers to choose from.
    CZulpasExport(const CAoSestParamMap& definice, CBoExportOkno& okno,
                  CBoExportZapisovace& zapisovace)
        : m_definice(definice), m_okno(okno), m_zapisovace(zapisovace)
    {
    }
    virtual ~CZulpasExport() = default;
    CZulpasExport(const CZulpasExport&) = delete;
    CZulpasExport& operator=(const CZulpasExport&) = delete;

    // `uzavreno`: the report's period lies before the firm's current period. Mode 1 asks for the
    // settings in the dialog, mode 2 exports to the report's saved printer target.
    void Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data, bool zalohy,
             bool cast1, bool cast2, int mode);

private:
    const CAoSestParamMap& m_definice;
    CBoExportOkno& m_okno;
    CBoExportZapisovace& m_zapisovace;
};
