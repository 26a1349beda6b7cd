/*
 * Exports the current firm's data to a text file in the archive folder, named from the firm's
 * name. CBoExportFirmy first builds all the lines in memory, moving the progress bar as it goes,
 * and they are then written in one call.
 */
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "db/CDaoProgress.h"
#include "exchange/CBoExportFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"

namespace {

constexpr int kExportFirmyTitul = 6155;
constexpr int kExportFirmyHotovo = 5363;
constexpr int kExportFirmyNelze = 61697;

} // namespace

// Returns 1 only when the file was written. The right is checked last, once a firm is known and
// step mode is ruled out.
int CZulpas40Doc::OnExportFirma()
{
    const qint32 firma = m_kontext.GetFirmaId();
    if (firma == 0 || !m_regData || m_appStav.IsStepMode() || !OveritPrikaz(kPrikazExportFirmy))
        return 0;
    // The file lies in the data set's archive folder, or beside the database without one.
    const QString slozka = GetArchivSlozka();
    const QString cesta = CBoExportFirmy::NazevSouboru(slozka, m_stav->GetFirmaNazev());

    const CBoExportFirmy export_(GetData<CDaoZulpasDataFirma>(), m_stav->GetSlozkyStav(), firma);
    std::unique_ptr<CDaoProgress> progress = NewProgress();
    progress->Create(kExportFirmyTitul, m_stav->GetFirmaNazev());
    progress->SetMessage(QStringLiteral("Export dat firmy"));
    progress->SetRange(0, export_.PocetKroku());
    progress->BeginWaitCursor();
    // The callback runs inside Vety and uses the progress object by reference, so that object must
    // outlive this call.
    const QStringList vety = export_.Vety([&](const QString& text) {
        progress->SetMessage(text);
        progress->StepIt();
    });
    const bool zapsano = CBoExportFirmy::Zapsat(cesta, vety);
    progress->EndWaitCursor();
    progress.reset();
    if (m_pLoginZpravy) {
        const QStringList text{platform::FileMessageText(
            cesta, platform::tr(zapsano ? kExportFirmyHotovo : kExportFirmyNelze))};
        if (zapsano)
            m_pLoginZpravy->ShowInformation(0, text);
        else
            m_pLoginZpravy->ShowMessage(0, text);
    }
    // Reached after a failed write too, but not after an early return.
    UpdateAllViews();
    return zapsano ? 1 : 0;
}
