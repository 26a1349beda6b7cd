#pragma once

#include "reports/ExportVolba.h"

#include <QtGlobal>
#include <memory>

class CAoSestParam;
class CBoExport;
class CBoExportTxtInfo;
class CDBSestavy;

// Makes the export writer the driver chose. A writer's constructor composes the output name
// and the texts and shows the export settings dialog while the settings wait for it.
class CBoExportZapisovace
{
public:
    virtual ~CBoExportZapisovace() = default;

    // Null when the program has no writer of that kind.
    virtual std::unique_ptr<CBoExport> Vytvor(CBoExportDruh druh, quint16 kodLst,
                                              const CAoSestParam& param, CDBSestavy& data,
                                              CBoExportTxtInfo& info) = 0;
};
