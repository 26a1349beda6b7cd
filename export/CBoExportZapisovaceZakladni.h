#pragma once

#include "reports/CBoExportZapisovace.h"

#include <QString>

// The writers this program has: the PDF of any report, written into the data's export folder.
class CBoExportZapisovaceZakladni : public CBoExportZapisovace
{
public:
    explicit CBoExportZapisovaceZakladni(QString exportAdresar)
        : m_exportAdresar(std::move(exportAdresar))
    {
    }

    std::unique_ptr<CBoExport> Vytvor(CBoExportDruh druh, quint16 kodLst, const CAoSestParam& param,
                                      CDBSestavy& data, CBoExportTxtInfo& info) override;

private:
    QString m_exportAdresar;
};
