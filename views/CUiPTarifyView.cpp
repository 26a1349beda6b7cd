#include "views/CUiPTarifyView.h"

#include "forms/CAoImportLog.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/ChybaDat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "ui/AskDelete.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/ListView.h"
#include "views/CBoTarifyImport.h"
#include "views/IParamSeznamDokument.h"
#include "views/ParamImportLog.h"
#include "views/ParamImportSoubory.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

namespace {

constexpr int kTarifyPrvniText = 5776;
constexpr int kTarifyStupenText = 5780;
constexpr int kTarifyFont = 10;
constexpr int kTarifyProblemy = 15476;
constexpr int kTarifyPrepocet = 10104;
constexpr int kTarifySmazat = 10111;
// The progress window: "Import tarifních platů, podle Nařízení vlády do úřadu (%s)" with the
// firm's name, "Import tabulek tarifních platů" at the start.
constexpr int kTarifyTitulImport = 5161;
constexpr int kTarifyTextImport = 5162;

constexpr int kTarifySirky[] = {120, 80, 80, 65};
constexpr int kTarifyFormaty[] = {kColFmtLeft, kColFmtRight, kColFmtRight, kColFmtLeft};

} // namespace

CUiPTarifyView::CUiPTarifyView(CZulpasListHost* host, IParamSeznamDokument& dokument,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiParamSeznam(host, dokument, kontext, parent)
{
}

bool CUiPTarifyView::HasColumnFont(int /*column*/) const
{
    return true;
}

int CUiPTarifyView::GetColumnFont(int /*column*/) const
{
    return kTarifyFont;
}

void CUiPTarifyView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    InsertColumns(viewId, 4, kTarifyPrvniText, kTarifySirky, kTarifyFormaty);
    for (int stupen = 1; stupen <= kGradeColumns; ++stupen)
        AddColumn(platform::formatPrintf(platform::tr(kTarifyStupenText), {qint64(stupen)}), 65,
                  kColFmtRight);
}

void CUiPTarifyView::FillRows(int viewId)
{
    m_vyber = VyberTarifniTabulky(viewId, GetZobrazeneObdobi(), m_vyber.varianta);
    if (Kontext().GetCasovyStav() == nullptr)
        return;
    CTreeWidgetRows radky(this);
    FillTarifyRows(Kontext().GetTarifStav(), GetZobrazeneObdobi(), m_vyber, radky);
}

QList<std::pair<int, QString>> CUiPTarifyView::GetPrikazy() const
{
    return {{kCmdImport, QStringLiteral("&Import dat ze souboru")}};
}

std::optional<int> CUiPTarifyView::GetListCommandState(int commandId) const
{
    switch (commandId) {
    case kCmdInsert:
        return MaPravoZmen() ? 1 : 0;
    case kCmdEdit:
        return GetSelectedRow() >= 0 ? 1 : 0;
    case kCmdDelete:
        return GetSelectedRow() >= 0 ? 1 : 0;
    case kCmdImport:
        return IsTarifView(GetActiveView()) && MaPravoZmen() && IsBezMinulehoObdobi() &&
                       IsAktualniZobrazeno()
                   ? 1
                   : 0;
    default:
        return std::nullopt;
    }
}

bool CUiPTarifyView::OnListCommand(int commandId)
{
    switch (commandId) {
    case kCmdInsert:
    case kCmdEdit:
        // Nothing to open: a tariff class has no form of its own.
        return true;
    case kCmdDelete:
        // The tariff tables are those of the decrees and change only by import: the question
        // is asked as in every list, and a confirmation only shows the tables again.
        if (GetSelectedRow() >= 0 && AskDelete(this, platform::tr(kTarifySmazat)))
            Dokument().UpdateAllViews();
        return true;
    case kCmdImport:
        ImportTarify();
        return true;
    default:
        return false;
    }
}

void CUiPTarifyView::ImportTarify()
{
    // Warnings the clerk accepted before are asked again by the recomputation the import offers.
    Dokument().ResetAcceptedWarnings();
    // The file is named in the import wizard.
    const std::unique_ptr<ParamImportSoubory> soubory =
        OtevritImport(this, Dokument(), CUiArchivImport2Ppg::kDruhKurzy);
    if (!soubory)
        return;
    CBoTarifyImport::Vysledek vysledek;
    if (const std::optional<QString> chyba = ChybaDat([&] {
            CZulpasProgDlg prubeh(kTarifyTitulImport, Kontext().GetCasovyStav()->GetFirmaNazev(),
                                  window());
            prubeh.Create(window());
            prubeh.SetMessage(platform::tr(kTarifyTextImport));
            prubeh.BeginWaitCursor();
            vysledek = CBoTarifyImport(*Kontext().GetData<CDaoZulpasDataFirma>(), Kontext())
                           .Import(soubory->vstup, soubory->zapis, &prubeh);
        })) {
        // A write that failed: what was stored before it stays, and the import has read the
        // tables again, so the list shows it.
        soubory->log.Commit();
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
        Dokument().UpdateAllViews();
        return;
    }
    // The faulty line is reported where the reading stopped, and again once the list shows the
    // tables as stored.
    if (vysledek.chyba != 0)
        QMessageBox::warning(this, QApplication::applicationName(),
                             TextVysledku(kTarifyProblemy, soubory->logCesta));
    soubory->log.Commit();
    Dokument().UpdateAllViews();
    Dokument().ResetAcceptedWarnings();
    if (vysledek.chyba != 0) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             TextVysledku(kTarifyProblemy, soubory->logCesta));
    }
    // Nothing stored, nothing to recompute: a file of skipped classes only ends here silently.
    if (vysledek.ulozeno == 0)
        return;
    QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(),
                       platform::tr(kTarifyPrepocet), QMessageBox::Yes | QMessageBox::No, this);
    if (otazka.exec() == QMessageBox::Yes)
        Dokument().ComputePracovnici(1);
}
