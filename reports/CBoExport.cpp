#include "reports/CBoExport.h"

CBoExport::CBoExport(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info)
    : m_param(param), m_data(data), m_info(info)
{
}

int CBoExport::ExportText(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    return 0;
}

int CBoExport::ExportXml(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    return 0;
}

int CBoExport::ExportPdf(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    Q_UNUSED(vystup);
    return 0;
}

int CBoExport::ExportData(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup)
{
    Q_UNUSED(disketa);
    Q_UNUSED(prubeh);
    Q_UNUSED(vystup);
    return 0;
}

QString CBoExport::NazevSestavy() const
{
    return m_param.popis.section(QLatin1Char('\n'), 0, 0);
}
