/*
 * Shows the currency list or the country list for the displayed month, depending on the active
 * view id, and runs the commands offered over them. GetListCommandState decides which commands are
 * enabled, and OnListCommand routes a chosen command to its handler. The handlers take rates and
 * coefficients from the currency state reached through Kontext(), and a finished change is
 * followed by UpdateAllViews on the document so that the lists are filled again. Editing can chain
 * from row to row: dokoncitOpravu selects the neighbouring row and posts the edit command again.
 * The imports pass through dokoncitImport, which reports problems and offers a recomputation.
 */
#include "views/CUiPValutyView.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Lookups.h"
#include "forms/CAoImportLog.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiKValutaDlg.h"
#include "forms/CUiKZemeDlg.h"
#include "forms/ChybaDat.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/base/CAoValutyInfo.h"
#include "payroll/base/CAoZemePKInfo.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/rules/ValutyXDbf.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/ListView.h"
#include "views/CBoKurzySoubory.h"
#include "views/CBoValutyDbfImport.h"
#include "views/IParamSeznamDokument.h"
#include "views/ParamImportLog.h"
#include "views/ParamImportSoubory.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <cmath>

namespace {

constexpr int kValutyPrvniText = 5730;
constexpr int kZemePrvniText = 5734;
// Widths and formats pair up by position, and their length has to match the column count written
// as a literal in BuildColumns: four for currencies, six for countries. A new column needs a
// change in all these places.
constexpr int kValutySirky[] = {100, 200, 100, 100};
constexpr int kValutyFormaty[] = {kColFmtLeft, kColFmtLeft, kColFmtRight, kColFmtRight};
constexpr int kZemeSirky[] = {130, 130, 100, 70, 100, 100};
constexpr int kZemeFormaty[] = {kColFmtLeft, kColFmtLeft,  kColFmtRight,
                                kColFmtLeft, kColFmtRight, kColFmtRight};
constexpr int kValutySmazat = 10111;
constexpr int kValutyNelzeSmazat = 15472;
constexpr int kZemeNelzeSmazat = 15482;
constexpr int kValutyPrepocetOtazka = 9694;
constexpr int kValutyKonverzeHotova = 6251;
constexpr int kValutyPrepocetImportu = 10104;
constexpr int kValutyProblemy = 15476;
constexpr int kValutyExportKurzu = 5366;
constexpr int kValutyExportKoeficientu = 5367;
// The progress window of an import: "Import dat pracovníků do firmy %s" with the firm's name,
// "Import valutových kurzů" or "Import platových koeficientů" at the start.
constexpr int kValutyTitulImportu = 6219;
constexpr int kValutyTextImportuKurzu = 5157;
constexpr int kValutyTextImportuKoeficientu = 5159;
constexpr int kValutyTextImportuDbf = 5158;
constexpr int kValutyTitulExportu = 6155;
constexpr int kValutyTextExportuKurzu = 5371;
constexpr int kValutyTextExportuKoeficientu = 5160;

// Equal to millionths, as the list shows them. Rounded as reals: a value stored by an older
// version beyond what a count of millionths holds compares too, and a paint never fails on it.
bool valutyStejne(double a, double b)
{
    // For example 25.1234561 and 25.1234564 both round to 25123456 and count as equal, while
    // 25.123457 gives 25123457 and differs.
    return std::round(a * 1000000.0) == std::round(b * 1000000.0);
}

// A confirm/cancel question with cancel preselected; true when confirmed.
bool valutyPotvrdit(QWidget* parent, const QString& text, QMessageBox::Icon ikona)
{
    QMessageBox box(ikona, QApplication::applicationName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Pressing Enter straight away therefore declines. Escape also gives Cancel, so the caller
    // gets true after a deliberate OK and not otherwise.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

CUiPValutyView::CUiPValutyView(CZulpasListHost* host, IParamSeznamDokument& dokument,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiParamSeznam(host, dokument, kontext, parent)
{
}

// A view id other than kViewZeme gets the currency columns, whereas FillRows tests both ids and
// adds no rows for an unknown one.
void CUiPValutyView::BuildColumns(int viewId)
{
    // The old columns go first, because the two views differ in column count and the new ones
    // would otherwise join those already there.
    DeleteAllColumns();
    if (viewId == kViewZeme)
        InsertColumns(viewId, 6, kZemePrvniText, kZemeSirky, kZemeFormaty);
    else
        InsertColumns(viewId, 4, kValutyPrvniText, kValutySirky, kValutyFormaty);
}

// Without a period state the method returns before it asks for the currency state, and adds no
// rows.
void CUiPValutyView::FillRows(int viewId)
{
    if (Kontext().GetCasovyStav() == nullptr)
        return;
    CTreeWidgetRows radky(this);
    const CBoValutyStav& valuty = Kontext().GetValutyStav();
    if (viewId == kViewValuty)
        valuty.FillKurzyList(&radky, -1, GetZobrazeneObdobi());
    else if (viewId == kViewZeme)
        valuty.FillZemeList(&radky, -1, GetZobrazeneObdobi());
}

// Tells whether the row's value in the shown month differs from the month before. The row data is
// the currency number in one view and the country number in the other, so the active view decides
// how it is read.
bool CUiPValutyView::IsZmeneno(qint64 data) const
{
    if (Kontext().GetCasovyStav() == nullptr)
        return false;
    const CBoValutyStav& valuty = Kontext().GetValutyStav();
    const CAoObdobi obdobi = GetZobrazeneObdobi();
    const CAoObdobi predtim = obdobi.GetPrev();
    // Shared by both views: a currency row asks about its own number, a country row about the
    // number of the currency it uses.
    const auto kurzZmenen = [&](quint16 valuta) {
        return !valutyStejne(valuty.GetKurz(valuta, obdobi), valuty.GetKurz(valuta, predtim));
    };
    if (GetActiveView() == kViewValuty)
        return kurzZmenen(quint16(data));
    if (GetActiveView() != kViewZeme)
        return false;
    CAoZemePKInfo zeme;
    // A country number that is not found counts as unchanged, so its row keeps the ordinary
    // colour.
    if (!valuty.FindZeme(quint16(data), zeme))
        return false;
    const quint16 ted = GetObdobiKod(obdobi);
    const quint16 minule = GetObdobiKod(predtim);
    // One difference is enough. A country whose coefficient and relation stay the same is still
    // marked when the rate of its currency moves from 25.10 to 25.20.
    return !valutyStejne(zeme.GetKoef(ted), zeme.GetKoef(minule)) ||
           !valutyStejne(zeme.GetRelace(ted), zeme.GetRelace(minule)) || kurzZmenen(zeme.valuta);
}

// Red takes precedence over the base class colour, which applies to unchanged rows.
QColor CUiPValutyView::GetTextColor(qint64 data) const
{
    return IsZmeneno(data) ? QColor(255, 0, 0) : CUiParamSeznam::GetTextColor(data);
}

QList<std::pair<int, QString>> CUiPValutyView::GetPrikazy() const
{
    QList<std::pair<int, QString>> prikazy = {{kCmdInsert, QStringLiteral("Vložení")},
                                              {kCmdEdit, QStringLiteral("Oprava")},
                                              {kCmdDelete, QStringLiteral("Zrušení")},
                                              {0, QString()}};
    // Rates and coefficients have separate export and import commands, so the menu offers the pair
    // that belongs to the shown list. The states in GetListCommandState follow the same split.
    if (isValuty()) {
        prikazy.append({kCmdExportKurzu, QStringLiteral("Export kurzů valut")});
        prikazy.append({kCmdImportKurzu, QStringLiteral("Import kurzů valut")});
    } else {
        prikazy.append({kCmdExportKoeficientu, QStringLiteral("Export platových koeficientů")});
        prikazy.append({kCmdImportKoeficientu, QStringLiteral("Import platových koeficientů")});
    }
    prikazy.append({kCmdImportDbf, QStringLiteral("Import změn relací,kurzů,koeficientů")});
    return prikazy;
}

// Gives 1 for enabled, 0 for disabled, and no value for a command this list does not know. A
// command added to OnListCommand needs a case here too.
std::optional<int> CUiPValutyView::GetListCommandState(int commandId) const
{
    const bool seznam = GetActiveView() == kViewValuty || GetActiveView() == kViewZeme;
    const bool radek = GetSelectedRow() >= 0;
    const bool aktualni = IsAktualniZobrazeno();
    switch (commandId) {
    case kCmdInsert:
        // The conditional operator binds more loosely than &&, so the whole chain is the
        // condition: one false part gives 0.
        return seznam && Dokument().GetInsertAccess() == 0 && aktualni ? 1 : 0;
    case kCmdEdit:
        // Edit access other than 3 leaves the command enabled. Whether the form then opens
        // read-only is settled separately in onEdit.
        return seznam && radek && Dokument().GetEditAccess() != 3 && aktualni ? 1 : 0;
    case kCmdDelete:
        return seznam && radek && aktualni && MaPravoZmen() ? 1 : 0;
    // The exports read the shown month; the imports store rates and coefficients, which only
    // the user who may change the configuration does.
    case kCmdExportKurzu:
        return GetActiveView() == kViewValuty ? 1 : 0;
    case kCmdImportKurzu:
        return GetActiveView() == kViewValuty && MaPravoZmen() ? 1 : 0;
    case kCmdExportKoeficientu:
        return GetActiveView() == kViewZeme ? 1 : 0;
    case kCmdImportKoeficientu:
        return GetActiveView() == kViewZeme && MaPravoZmen() ? 1 : 0;
    case kCmdImportDbf:
    case kCmdImportDat:
        // The strictest condition of the imports: besides the right to change, it needs the
        // current month on display and IsBezMinulehoObdobi to hold. ImportDbf tests these three
        // again before it starts.
        return seznam && MaPravoZmen() && IsBezMinulehoObdobi() && aktualni ? 1 : 0;
    default:
        return std::nullopt;
    }
}

// True means the command belongs to this list, even when its handler stopped early, for instance
// because the clerk cancelled. False is returned for unknown commands.
bool CUiPValutyView::OnListCommand(int commandId)
{
    switch (commandId) {
    case kCmdInsert:
        onInsert();
        return true;
    case kCmdEdit:
        onEdit();
        return true;
    case kCmdDelete:
        onDelete();
        return true;
    case kCmdExportKurzu:
        ExportKurzy();
        return true;
    case kCmdImportKurzu:
        ImportKurzy();
        return true;
    case kCmdExportKoeficientu:
        ExportKoeficienty();
        return true;
    case kCmdImportKoeficientu:
        ImportKoeficienty();
        return true;
    case kCmdImportDbf:
    case kCmdImportDat:
        ImportDbf();
        return true;
    default:
        return false;
    }
}

// Views other than the currency one take the country branch, so the method relies on the insert
// command being enabled in these two views only.
void CUiPValutyView::onInsert()
{
    const int viewId = GetActiveView();
    if (viewId == kViewValuty) {
        CUiKValutaDlg dlg(Kontext(), window());
        if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
            return;
        // Reached after OK only; a cancelled form returns above without storing or refreshing. The
        // new number is handed to the document before UpdateAllViews, so it is already in place
        // when the lists are filled again.
        dlg.CommitData();
        Dokument().SetLookForId(viewId, dlg.GetKontroler().m_cislo);
    } else {
        CUiKZemeDlg dlg(Kontext(), window());
        if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
            return;
        dlg.CommitData();
        Dokument().SetLookForId(viewId, dlg.GetKontroler().m_cislo);
    }
    Dokument().UpdateAllViews();
}

void CUiPValutyView::onEdit()
{
    const int radek = GetSelectedRow();
    if (radek < 0)
        return;
    const int viewId = GetActiveView();
    const qint64 data = GetRowData(radek);
    // The row's text and number are remembered before the form opens, so they are set even when
    // the clerk cancels the edit.
    Dokument().SetLookForText(viewId, topLevelItem(radek)->text(0), qint32(data));
    Dokument().SetLookForId(viewId, qint32(data));
    const bool jenCist = (Dokument().GetEditAccess() & 1) != 0 && !IsAktualniZobrazeno();
    if (viewId == kViewValuty) {
        CUiKValutaDlg dlg(quint16(data), GetZobrazeneObdobi(), Kontext(), window());
        // Lets the form end with a move to the next or previous record as well as with OK;
        // dokoncitOpravu handles those results.
        dlg.SetNavigace(true);
        dlg.GetKontroler().SetReadOnly(jenCist);
        // exec() is evaluated as an argument, so the form has closed when dokoncitOpravu starts,
        // but the dialog object still exists and its data can be committed.
        dokoncitOpravu(dlg, dlg.exec(), radek);
    } else {
        CUiKZemeDlg dlg(quint16(data), GetZobrazeneObdobi(), Kontext(), window());
        dlg.SetNavigace(true);
        dlg.GetKontroler().SetReadOnly(jenCist);
        dokoncitOpravu(dlg, dlg.exec(), radek);
    }
}

// Finishes an edit according to the form's result. A result that is neither OK nor a move stores
// nothing and ends the chain; OK stores and stops; a move stores and goes on to the neighbouring
// row.
void CUiPValutyView::dokoncitOpravu(CUiXKontrolaDlg& dlg, int vysledek, int radek)
{
    if (!IsPosunNeboOkKod(vysledek)) {
        SetDalsiZaznam(false);
        return;
    }
    SetDalsiZaznam(vysledek != CUiXKontrolaDlg::kIdOk);
    // The commit comes before the recomputation question, so declining the question keeps the
    // edit, and a recomputation starts after the new values have been committed.
    dlg.CommitData();
    if (valutyPotvrdit(this, platform::tr(kValutyPrepocetOtazka), QMessageBox::Warning)) {
        bool hotovo = false;
        {
            // The guard restores the cursor even if the computation throws. The inner block ends
            // before the message below, so that box appears with the normal cursor.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const auto kurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            hotovo = Dokument().ComputePracovniciZmena(GetZobrazeneObdobi());
        }
        // A cancelled walk has told the clerk what it kept.
        if (hotovo)
            QMessageBox::information(this, QApplication::applicationName(),
                                     platform::tr(kValutyKonverzeHotova));
    }
    Dokument().UpdateAllViews();
    if (vysledek == CUiXKontrolaDlg::kIdOk)
        return;
    // The step goes by list position. From row 0 a move back gives -1, and in a list of five rows
    // a move on from row 4 gives 5; both are outside the list and end the chain.
    const int dalsi = radek + (vysledek == CUiXKontrolaDlg::kIdDalsi ? 1 : -1);
    if (dalsi < 0 || dalsi >= topLevelItemCount()) {
        SetDalsiZaznam(false);
        return;
    }
    // The item is looked up after UpdateAllViews, since a pointer taken earlier might not survive
    // a refill. It has to be selected because the reopened edit starts from GetSelectedRow.
    QTreeWidgetItem* polozka = topLevelItem(dalsi);
    setCurrentItem(polozka);
    polozka->setSelected(true);
    scrollToItem(polozka);
    // The form opens again for that row once this one has closed.
    QTimer::singleShot(0, this, [this] { OnCommand(kCmdEdit); });
}

void CUiPValutyView::onDelete()
{
    const int radek = GetSelectedRow();
    if (radek < 0)
        return;
    const int viewId = GetActiveView();
    const quint16 cislo = quint16(GetRowData(radek));
    Dokument().SetLookForText(viewId, topLevelItem(radek)->text(0), cislo);
    CBoCasovyStav& stav = *Kontext().GetCasovyStav();
    CBoValutyStav& valuty = Kontext().GetValutyStav();
    // A currency is checked in the currency state, a country in the period state. A record still
    // in use ends with a message before any confirmation is asked.
    const bool volna =
        viewId == kViewValuty ? valuty.IsValutaFree(cislo) : stav.IsZemeBezUtvaru(qint16(cislo));
    if (!volna) {
        QMessageBox::warning(
            this, QApplication::applicationName(),
            platform::tr(viewId == kViewValuty ? kValutyNelzeSmazat : kZemeNelzeSmazat));
        Dokument().UpdateAllViews();
        return;
    }
    if (!valutyPotvrdit(this, platform::tr(kValutySmazat), QMessageBox::Question))
        return;
    // A value in chyba means the deletion failed and holds the text for the clerk. The firm is
    // then reloaded before the message is shown, and both outcomes go on to the refresh at the
    // end.
    if (const std::optional<QString> chyba = ChybaDat([&] {
            ZapisVTransakci(stav, [&] {
                if (viewId == kViewValuty)
                    valuty.DeleteValuta(cislo);
                else
                    valuty.DeleteZeme(cislo);
                return true;
            });
        })) {
        // The state in memory follows the tables again.
        Dokument().ReloadFirma();
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
    }
    Dokument().UpdateAllViews();
}

// Writes the rates or the coefficients of the displayed month to a file in the archive folder; the
// flag picks the file name, the rows and the texts together.
void CUiPValutyView::exportovat(bool kurzy)
{
    const QString slozka = Dokument().GetArchivSlozka();
    const CAoObdobi obdobi = GetZobrazeneObdobi();
    const QString cesta = CBoKurzySoubory::CestaSouboru(
        kurzy ? CBoKurzySoubory::kKurzy : CBoKurzySoubory::kKoeficienty, slozka, obdobi);
    const CBoValutyStav& valuty = Kontext().GetValutyStav();
    CZulpasProgDlg prubeh(kValutyTitulExportu, Kontext().GetCasovyStav()->GetFirmaNazev(),
                          window());
    prubeh.Create(window());
    prubeh.SetMessage(
        platform::tr(kurzy ? kValutyTextExportuKurzu : kValutyTextExportuKoeficientu));
    prubeh.SetStep(1);
    prubeh.BeginWaitCursor();
    QStringList popisy;
    // This call also fills popisy, so it has to run before Zapsat receives the list.
    const QStringList radky = kurzy ? CBoKurzySoubory::RadkyKurzu(valuty, obdobi, &popisy)
                                    : CBoKurzySoubory::RadkyKoeficientu(valuty, obdobi, &popisy);
    // An empty archive folder is tested first, so the writer is not called with a path that has no
    // folder. It is reported like a file that could not be created.
    if (slozka.isEmpty() || !CBoKurzySoubory::Zapsat(cesta, radky, &prubeh, popisy)) {
        prubeh.EndWaitCursor();
        // The writer refused the name of an open data set's database: the clerk is told so.
        const QString sada = slozka.isEmpty() ? QString() : CBoExportTxt::OtevrenaSada(cesta);
        QMessageBox::warning(this, QApplication::applicationName(),
                             sada.isEmpty() ? TextVysledku(kParamNelzeVytvorit, cesta) : sada);
        return;
    }
    QMessageBox::information(
        this, QApplication::applicationName(),
        TextVysledku(kurzy ? kValutyExportKurzu : kValutyExportKoeficientu, cesta));
    prubeh.EndWaitCursor();
    Dokument().UpdateAllViews();
}

// Both kinds open the wizard with the same type; the flag first matters in the progress text and
// in the kind passed to Import.
void CUiPValutyView::importovat(bool kurzy)
{
    // The file is named in the import wizard.
    const std::unique_ptr<ParamImportSoubory> soubory =
        OtevritImport(this, Dokument(), CUiArchivImport2Ppg::kDruhKurzy);
    if (!soubory)
        return;
    // Declared outside the lambda because the counts are needed after it ends. The progress window
    // lives inside, so it is destroyed before any message box below opens.
    CBoKurzySoubory::Vysledek vysledek;
    if (const std::optional<QString> chyba = ChybaDat([&] {
            CZulpasProgDlg prubeh(kValutyTitulImportu, Kontext().GetCasovyStav()->GetFirmaNazev(),
                                  window());
            prubeh.Create(window());
            prubeh.SetMessage(
                platform::tr(kurzy ? kValutyTextImportuKurzu : kValutyTextImportuKoeficientu));
            prubeh.BeginWaitCursor();
            vysledek = CBoKurzySoubory::Import(
                kurzy ? CBoKurzySoubory::kKurzy : CBoKurzySoubory::kKoeficienty, soubory->vstup,
                soubory->zapis, soubory->volba.od, soubory->volba.doDatum, Kontext(), &prubeh);
        })) {
        // The log is committed after a failure too, so the clerk can read what was recorded up to
        // that point. The reload comes before the refresh, so the lists do not show state left
        // over from the interrupted import.
        soubory->log.Commit();
        Dokument().ReloadFirma();
        Dokument().UpdateAllViews();
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
        return;
    }
    soubory->log.Commit();
    dokoncitImport(vysledek.zpracovano, vysledek.problem, soubory->logCesta);
}

void CUiPValutyView::ImportDbf()
{
    // Checked again here: the command may come from a key or a stale menu.
    if (!MaPravoZmen() || !IsBezMinulehoObdobi() || !IsAktualniZobrazeno())
        return;
    const std::optional<IParamSeznamDokument::ImportVolba> volba =
        Dokument().VybratImportPruvodcem(this, CUiArchivImport2Ppg::kDruhDbf);
    if (!volba)
        return;
    CZulpasProgDlg prubeh(kValutyTitulImportu, Kontext().GetCasovyStav()->GetFirmaNazev(),
                          window());
    prubeh.Create(window());
    prubeh.SetMessage(platform::tr(kValutyTextImportuDbf));
    prubeh.BeginWaitCursor();
    const QString logCesta = CestaImportLogu(volba->cesta);
    platform::PrivateFile logSoubor(logCesta);
    // A file chosen with the extension ".log" is its own log's name: the log would replace it.
    if (platform::IsSameFile(volba->cesta, logCesta) || !logSoubor.Open()) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             TextVysledku(kParamNelzeVytvorit, logCesta));
        return;
    }
    // The whole table is read into lists before the import starts, which keeps a reading error
    // apart from a storing error: the first needs no reload of the firm, the second does.
    ValutyXDbfSeznamy seznamy;
    if (const std::optional<QString> chyba =
            ChybaDat([&] { seznamy = ReadValutyXDbf(volba->cesta); })) {
        // Nothing is stored from a table that cannot be read.
        logSoubor.Commit();
        QMessageBox::warning(this, QApplication::applicationName(),
                             QStringLiteral("SouboryDBF\n") + *chyba);
        return;
    }
    // The log writes through a pointer to logSoubor, so the file must outlive it and is committed
    // once the import has finished or failed.
    CAoImportLog log(&logSoubor);
    CBoValutyDbfImport::Vysledek vysledek;
    if (const std::optional<QString> chyba = ChybaDat([&] {
            vysledek = CBoValutyDbfImport(*Kontext().GetData<CDaoZulpasDataFirma>(), Kontext())
                           .Import(seznamy, log, volba->od, volba->doDatum, &prubeh);
        })) {
        logSoubor.Commit();
        Dokument().ReloadFirma();
        Dokument().UpdateAllViews();
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
        return;
    }
    logSoubor.Commit();
    dokoncitImport(vysledek.zpracovano, vysledek.problem, logCesta);
}

// Common end of the imports. The problem flag and the count are independent: three processed
// records with a problem bring the warning and then the question, none with a problem just the
// warning.
void CUiPValutyView::dokoncitImport(int zpracovano, bool problem, const QString& logCesta)
{
    // The refresh comes first, so the list behind the warning already shows the stored values.
    Dokument().UpdateAllViews();
    if (problem)
        QMessageBox::warning(this, QApplication::applicationName(),
                             TextVysledku(kValutyProblemy, logCesta));
    // Records of another month only are in the log: nothing went to a form, nothing to
    // recompute.
    if (zpracovano == 0)
        return;
    QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(),
                       platform::tr(kValutyPrepocetImportu), QMessageBox::Yes | QMessageBox::No,
                       this);
    // An answer other than Yes keeps the imported values and skips the recomputation.
    if (otazka.exec() == QMessageBox::Yes)
        Dokument().ComputePracovnici(0);
}
