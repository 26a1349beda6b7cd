#pragma once

#include "common/CAoSestParam.h"
#include "reports/CZulpasExportZaklad.h"

#include <QtGlobal>

class CBoSestavyVystup;
class CDBSestavy;

// The feed of the pay slips into the data warehouse of a server database.
class CZulpasExportDWH : public CZulpasExportZaklad
{
public:
    using CZulpasExportZaklad::CZulpasExportZaklad;

    void Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
             CBoSestavyVystup& vystup, bool zalohy, bool cast1, bool cast2, int mode);
    // Payments and deductions take the sort of the payment orders (report 10); the result.
    quint8 SyncTridit(CAoSestParam& param) const;
};
