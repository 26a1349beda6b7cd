#pragma once

#include "common/CAoSestParam.h"

#include <QString>

class CBoExportTxtInfo;
class CBoSestavyVystup;
class CDaoProgress;
class CDBSestavy;

// The base of the export writers: the report's parameters, its data and the export settings,
// with the texts the drivers show (title in the progress window, success and failure texts)
// and the output path. A writer writes the formats it overrides; the others fail (0).
class CBoExport
{
public:
    CBoExport(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);
    virtual ~CBoExport() = default;
    CBoExport(const CBoExport&) = delete;
    CBoExport& operator=(const CBoExport&) = delete;

    // Non-zero on success.
    virtual int ExportText(bool disketa, CDaoProgress* prubeh);
    // 1 on success.
    virtual int ExportXml(bool disketa, CDaoProgress* prubeh);
    // Non-zero on success.
    virtual int ExportPdf(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup);
    // The data-warehouse feed; non-zero on success.
    virtual int ExportData(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup);

    // The first line of the report's display text (the report's name).
    QString NazevSestavy() const;

    QString m_titul;
    QString m_uspech;
    QString m_chyba;
    QString m_cesta;
    CDaoProgress* m_prubeh = nullptr;

protected:
    CAoSestParam m_param;
    CDBSestavy& m_data;
    CBoExportTxtInfo& m_info;
};
