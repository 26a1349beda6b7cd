#include "export/CBoExportSestPDF.h"

#include "export/StandardNazevSouboru.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestavyVystup.h"

#include <QFileInfo>

namespace {

QString text(int id, const QString& nazev)
{
    return platform::formatPrintf(platform::tr(id), {nazev});
}

} // namespace

CBoExportSestPDF::CBoExportSestPDF(const CAoSestParam& param, CDBSestavy& data,
                                   CBoExportTxtInfo& info, const QString& exportAdresar,
                                   const QString& vyber)
    : CBoExport(param, data, info)
{
    const QString nazev = NazevSestavy();
    m_info.m_soubor = NazevSouboruPdf(nazev, vyber);
    if (m_info.m_stav != CBoExportTxtInfo::kPotvrzeno) {
        m_info.m_cil = CBoExportTxtInfo::kPdf;
        m_info.m_adresar = exportAdresar;
    }
    m_info.DoExportDialog();
    const bool tiskarna = m_info.IsTiskarna();
    m_chyba = text(6133, nazev);
    m_titul = text(tiskarna ? 6134 : 6135, nazev);
    m_uspech = text(tiskarna ? 6136 : 6137, nazev);
}

int CBoExportSestPDF::ExportPdf(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    m_cesta = m_info.GetFilePath(m_info.m_soubor, true);
    // A PDF document is a file; a printer port takes the text formats only.
    if (!vystup || m_info.IsTiskarna())
        return 0;
    if (!vystup->TiskDoPdf(m_info.KodLst(), m_param, m_cesta, m_info.m_intervaly))
        return 0;
    return QFileInfo(m_cesta).size() > 0 ? 1 : 0;
}

QString NazevSouboruPdf(const QString& nazev, const QString& vyber)
{
    return StandardNazevSouboru(nazev, vyber, QStringLiteral(".PDF"));
}
