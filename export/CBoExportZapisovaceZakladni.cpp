#include "export/CBoExportZapisovaceZakladni.h"

#include "export/CBoExportSestPDF.h"
#include "export/text/CBoExportHP.h"
#include "export/text/CBoExportVypDane.h"
#include "export/xml/CBoExportPrehlSocpXML.h"
#include "export/xml/CBoExportRELDP09XML.h"
#include "export/xml/CBoExportZPHromad228XML.h"
#include "export/xml/CBoExportZPPrehl228XML.h"

std::unique_ptr<CBoExport> CBoExportZapisovaceZakladni::Vytvor(CBoExportDruh druh, quint16 kodLst,
                                                               const CAoSestParam& param,
                                                               CDBSestavy& data,
                                                               CBoExportTxtInfo& info)
{
    Q_UNUSED(kodLst);
    if (druh == CBoExportDruh::SestPDF)
        return std::make_unique<CBoExportSestPDF>(param, data, info, m_exportAdresar);
    if (druh == CBoExportDruh::VypDane)
        return std::make_unique<CBoExportVypDane>(param, data, info, m_exportAdresar);
    if (druh == CBoExportDruh::HP)
        return std::make_unique<CBoExportHP>(param, data, info);
    if (druh == CBoExportDruh::RELDP09XML)
        return std::make_unique<CBoExportRELDP09XML>(param, data, info, m_exportAdresar,
                                                     m_hostSchematCssz, m_otazkaDavkyReldp);
    if (druh == CBoExportDruh::ZPPrehl228XML)
        return std::make_unique<CBoExportZPPrehl228XML>(param, data, info, m_exportAdresar);
    if (druh == CBoExportDruh::ZPHromad228XML)
        return std::make_unique<CBoExportZPHromad228XML>(param, data, info, m_exportAdresar);
    if (druh == CBoExportDruh::PrehlSocpXML)
        return std::make_unique<CBoExportPrehlSocpXML>(param, data, info, m_exportAdresar,
                                                       m_hostSchematCssz);
    return nullptr;
}
