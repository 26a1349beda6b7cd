#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/ExportVolba.h"

#include <QtGlobal>
#include <memory>

class CBoExport;
class CBoExportOkno;
class CBoExportZapisovace;
class CDBSestavy;

// What every export driver holds and the steps before its writer writes: the settings of the
// run and the writer itself, with the user told when there is none.
class CZulpasExportZaklad
{
public:
    // The user's report definitions (read for the sort of report 10, not owned), the window
    // side that shows the run and the writers to choose from.
    CZulpasExportZaklad(const CAoSestParamMap& definice, CBoExportOkno& okno,
                        CBoExportZapisovace& zapisovace)
        : m_definice(definice), m_okno(okno), m_zapisovace(zapisovace)
    {
    }
    virtual ~CZulpasExportZaklad() = default;
    CZulpasExportZaklad(const CZulpasExportZaklad&) = delete;
    CZulpasExportZaklad& operator=(const CZulpasExportZaklad&) = delete;

protected:
    // The settings of the run, after payments and deductions took the sort of report 10.
    CBoExportTxtInfo Priprava(quint16 kodLst, CAoSestParam& param, int mode, bool zalohy,
                              bool cast1, bool cast2);
    // The writer of a kind; none when the user cancelled its settings or when the program has
    // no such writer (the user is told).
    std::unique_ptr<CBoExport> Zapisovac(CBoExportDruh druh, quint16 kodLst,
                                         const CAoSestParam& param, CDBSestavy& data,
                                         CBoExportTxtInfo& info);
    // The writer of a choice whose message is a warning that ends the run; none also when the
    // choice has no writer.
    std::unique_ptr<CBoExport> ZapisovacVolby(const CBoExportVolba& volba, quint16 kodLst,
                                              const CAoSestParam& param, CDBSestavy& data,
                                              CBoExportTxtInfo& info);

    const CAoSestParamMap& m_definice;
    CBoExportOkno& m_okno;
    CBoExportZapisovace& m_zapisovace;
};
