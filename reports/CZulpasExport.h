#pragma once

#include "common/CAoSestParam.h"
#include "reports/CZulpasExportZaklad.h"

#include <QtGlobal>

class CDBSestavy;

// The export of a report as text, a bank medium or a mail merge: the writer chosen by the
// report's data code (payments and deductions by report id, list type and payment medium),
// otherwise by its list type. Every outcome is shown to the user.
class CZulpasExport : public CZulpasExportZaklad
{
public:
    using CZulpasExportZaklad::CZulpasExportZaklad;

    // `uzavreno`: the report's period lies before the firm's current period. Mode 1 asks for the
    // settings in the dialog, mode 2 exports to the report's saved printer target.
    void Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data, bool zalohy,
             bool cast1, bool cast2, int mode);
};
