#include "reports/CZulpasExport.h"

#include "platform/StringTable.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/ExportBeh.h"

namespace {

// The report kind of a payment medium's entry, and what its export's warning of an open month
// adds.
constexpr int kTypPlatebniMedium = 3;
constexpr int kZpravaMediumVyplaceneho = 48724;

} // namespace

void CZulpasExport::Run(quint16 kodLst, bool uzavreno, CAoSestParam& param, CDBSestavy& data,
                        bool zalohy, bool cast1, bool cast2, int mode)
{
    CBoExportTxtInfo info = Priprava(kodLst, param, mode, zalohy, cast1, cast2);
    const CBoExportVolba volba = VyberExportTxt(
        kodLst, param, [&data](qint32 id) { return FormatPlatebnihoMedia(data, id); });
    // Exported data of a period that may still change: the user is told, the export goes on.
    // A bank medium of the open month made after a pay-out is not the paid month's: the
    // warning says where that one is made.
    if (volba.varovani && !uzavreno)
        m_okno.Upozorneni(param.typ_lst == kTypPlatebniMedium
                              ? platform::tr(kZpravaNeuzavreneObdobi) + QLatin1Char('\n') +
                                    platform::tr(kZpravaMediumVyplaceneho)
                              : platform::tr(kZpravaNeuzavreneObdobi));
    if (volba.zprava == kZpravaDoSouboru) {
        m_okno.Upozorneni(platform::tr(volba.zprava));
        return;
    }
    if (volba.zprava != 0) {
        m_okno.Zprava(platform::tr(volba.zprava));
        return;
    }
    if (volba.druh == CBoExportDruh::Zadny)
        return;
    const std::unique_ptr<CBoExport> zapisovac = Zapisovac(volba.druh, kodLst, param, data, info);
    if (!zapisovac)
        return;
    int vysledek = 0;
    {
        // The window closes, and gives the main window its input back, before the outcome is
        // shown: a message over a window the progress still holds would take no click.
        const std::unique_ptr<CBoExportPrubeh> prubeh =
            OtevritPrubeh(m_okno, *zapisovac, param, true);
        vysledek = zapisovac->ExportTxt(info.IsDisketa(), prubeh->Progress());
        prubeh->StepToEnd();
    }
    if (vysledek != 0) {
        if (info.IsTiskarna())
            m_okno.Zprava(zapisovac->m_uspech + QLatin1Char('\n') + zapisovac->m_cesta);
        else
            m_okno.ExportovanySoubor(zapisovac->m_uspech, zapisovac->m_cesta, true);
    } else {
        m_okno.Zprava(zapisovac->m_chyba);
    }
}
