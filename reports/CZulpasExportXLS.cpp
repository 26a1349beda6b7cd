/*
 * Exports a report as a spreadsheet: settings and sort first, then the choice of a writer, then
 * the writing under a progress window. It makes the writer through the factory itself and repeats
 * the base class's checks for a cancel and a missing writer.
 */
#include "reports/CZulpasExportXLS.h"

#include "platform/StringTable.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoExportZapisovace.h"
#include "reports/ExportBeh.h"

void CZulpasExportXLS::Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
                           bool zalohy, bool cast1, bool cast2, int mode)
{
    Q_UNUSED(uzavreno);
    CBoExportTxtInfo info = NastaveniBehu(m_okno, kodLst, param, mode, zalohy, cast1, cast2);
    SrovnatTrideni(m_definice, param);
    const CBoExportVolba volba = VyberExportXls(kodLst, param);
    // A message from the choice ends the run, even if a kind was chosen too.
    if (volba.zprava != 0) {
        m_okno.Upozorneni(platform::tr(volba.zprava));
        return;
    }
    if (volba.druh == CBoExportDruh::Zadny)
        return;
    const std::unique_ptr<CBoExport> zapisovac =
        m_zapisovace.Vytvor(volba.druh, kodLst, param, data, info);
    // Tested before the null check, so that a user who cancelled is not also told that there is no
    // export.
    if (info.m_stav == CBoExportTxtInfo::kZruseno)
        return;
    if (!zapisovac) {
        m_okno.Zprava(platform::tr(kZpravaBezExportu));
        return;
    }
    const std::unique_ptr<CBoExportPrubeh> prubeh = OtevritPrubeh(m_okno, *zapisovac, param, true);
    zapisovac->m_prubeh = prubeh->Progress();
    // Only 1 is success here; another nonzero result shows the error.
    if (zapisovac->ExportText(info.IsDisketa(), prubeh->Progress()) == 1) {
        m_okno.ExportovanySoubor(zapisovac->m_uspech, zapisovac->m_cesta, true);
    } else {
        m_okno.Zprava(zapisovac->m_chyba);
        prubeh->StepToEnd();
    }
}
