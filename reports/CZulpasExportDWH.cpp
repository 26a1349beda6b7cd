/*
 * Runs the data warehouse export: it prepares the settings and sort, takes the writer of the one
 * fixed kind, lets it write under a progress window and then shows the file or the error. The
 * result is kept outside the inner block because the outcome is shown only after that block ends.
 */
#include "reports/CZulpasExportDWH.h"

#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoSestavyVystup.h"
#include "reports/ExportBeh.h"

quint8 CZulpasExportDWH::SyncTridit(CAoSestParam& param) const
{
    return SrovnatTrideni(m_definice, param);
}

void CZulpasExportDWH::Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
                           CBoSestavyVystup& vystup, bool zalohy, bool cast1, bool cast2, int mode)
{
    Q_UNUSED(uzavreno);
    CBoExportTxtInfo info = Priprava(kodLst, param, mode, zalohy, cast1, cast2);
    const std::unique_ptr<CBoExport> zapisovac =
        Zapisovac(CBoExportDruh::SestDWH, kodLst, param, data, info);
    // Zapisovac has already told the user if the writer does not exist, and a cancel needs no
    // message.
    if (!zapisovac)
        return;
    int vysledek = 0;
    {
        // The reports are released and the window closed before the outcome is shown, also
        // when the export throws.
        const std::unique_ptr<CBoExportPrubeh> prubeh =
            OtevritPrubeh(m_okno, *zapisovac, param, false);
        // Declared after the window, so it is destroyed before it.
        const UvolneniSestav uvolneni(vystup);
        vysledek = zapisovac->WriteDwh(info.IsDisketa(), prubeh->Progress(), &vystup);
    }
    if (vysledek != 0)
        m_okno.ExportovanySoubor(zapisovac->m_uspech, zapisovac->m_cesta, false);
    else
        m_okno.Zprava(zapisovac->m_chyba);
}
