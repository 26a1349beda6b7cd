/*
 * Exports a report as XML: after the common preparation the writer is chosen and made in one step,
 * writes under a progress window, and the outcome is shown once that window is gone.
 */
#include "reports/CZulpasExportXML.h"

#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/ExportBeh.h"

void CZulpasExportXML::Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
                           bool zalohy, bool cast1, bool cast2, int mode)
{
    Q_UNUSED(uzavreno);
    CBoExportTxtInfo info = Priprava(kodLst, param, mode, zalohy, cast1, cast2);
    const std::unique_ptr<CBoExport> zapisovac =
        ZapisovacVolby(VyberExportXml(kodLst, param), kodLst, param, data, info);
    // Null covers a warning, a cancel and a report without a writer; what needed saying has been
    // said.
    if (!zapisovac)
        return;
    int vysledek = 0;
    {
        // The window is closed before the outcome is shown (see the text export).
        const std::unique_ptr<CBoExportPrubeh> prubeh =
            OtevritPrubeh(m_okno, *zapisovac, param, true);
        zapisovac->m_prubeh = prubeh->Progress();
        vysledek = zapisovac->ExportXml(info.IsDisketa(), prubeh->Progress());
        // The writer outlives the window, since its messages are read below, so it must not keep a
        // pointer to the window's progress.
        zapisovac->m_prubeh = nullptr;
        prubeh->StepToEnd();
    }
    if (vysledek == 1)
        m_okno.ExportovanySoubor(zapisovac->m_uspech, zapisovac->m_cesta, true);
    else
        m_okno.Zprava(zapisovac->m_chyba);
}
