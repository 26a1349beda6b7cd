#include "reports/CZulpasExportPDF.h"

#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoSestavyVystup.h"
#include "reports/ExportBeh.h"

void CZulpasExportPDF::Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
                           CBoSestavyVystup& vystup, bool zalohy, bool cast1, bool cast2, int mode)
{
    Q_UNUSED(uzavreno);
    CBoExportTxtInfo info = Priprava(kodLst, param, mode, zalohy, cast1, cast2);
    const std::unique_ptr<CBoExport> zapisovac =
        Zapisovac(CBoExportDruh::SestPDF, kodLst, param, data, info);
    if (!zapisovac)
        return;
    int vysledek = 0;
    const bool designer = (param.tisknout & 0x2000) != 0 || param.skupina == 7;
    if (designer) {
        zapisovac->m_cesta = info.GetFilePath(info.m_soubor, true);
        // No interval: both 0, every page.
        const int od = static_cast<int>(info.m_intervaly.GetMin(0));
        const int po = static_cast<int>(info.m_intervaly.GetMax(0));
        // The designer writes the file by its name: one nobody may change is refused first.
        if (const QString nelze = CBoExportTxt::NelzePrepsat(zapisovac->m_cesta); !nelze.isEmpty())
            zapisovac->m_chyba = nelze;
        else
            vysledek = vystup.DesignerPdf(param, zapisovac->m_cesta, od, po);
    } else {
        // The reports are released and the window closed before the outcome is shown, also
        // when the export throws.
        const std::unique_ptr<CBoExportPrubeh> prubeh =
            OtevritPrubeh(m_okno, *zapisovac, param, false);
        const UvolneniSestav uvolneni(vystup);
        vysledek = zapisovac->ExportPdf(info.IsDisketa(), prubeh->Progress(), &vystup);
    }
    if (vysledek != 0)
        m_okno.ExportovanySoubor(zapisovac->m_uspech, zapisovac->m_cesta, false);
    else
        m_okno.Zprava(zapisovac->m_chyba);
}
