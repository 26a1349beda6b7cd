#pragma once

#include "common/CAoSestParam.h"

#include <QtGlobal>

class CBoExportOkno;
class CBoExportZapisovace;
class CBoSestavyVystup;
class CDBSestavy;

// The feed of the pay slips into the data warehouse of a server database.
class CZulpasExportDWH
{
public:
    // The user's report definitions (read for the sort of report 10, not owned), the window
    // side that shows the run and the writers to choose from.
    CZulpasExportDWH(const CAoSestParamMap& definice, CBoExportOkno& okno,
                     CBoExportZapisovace& zapisovace)
        : m_definice(definice), m_okno(okno), m_zapisovace(zapisovace)
    {
    }
    virtual ~CZulpasExportDWH() = default;
    CZulpasExportDWH(const CZulpasExportDWH&) = delete;
    CZulpasExportDWH& operator=(const CZulpasExportDWH&) = delete;

    void Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
             CBoSestavyVystup& vystup, bool zalohy, bool cast1, bool cast2, int mode);
    // Payments and deductions take the sort of the payment orders (report 10); the result.
    quint8 SyncTridit(CAoSestParam& param) const;

private:
    const CAoSestParamMap& m_definice;
    CBoExportOkno& m_okno;
    CBoExportZapisovace& m_zapisovace;
};
