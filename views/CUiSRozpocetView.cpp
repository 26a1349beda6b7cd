#include "views/CUiSRozpocetView.h"

#include "common/Lookups.h"
#include "forms/CAoImportLog.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiKSRozpocetDlg.h"
#include "forms/ChybaDat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavRozp.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "ui/AskDelete.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/ListView.h"
#include "views/IParamSeznamDokument.h"
#include "views/ParamImportLog.h"
#include "views/ParamImportSoubory.h"
#include "views/RozpocetSeznam.h"
#include "views/SousedniRadek.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>

namespace {

constexpr int kRozpocetPrvniText = 5809;
constexpr int kRozpocetSirky[] = {200, 70, 70, 70, 150};
constexpr int kRozpocetFormaty[] = {kColFmtLeft, kColFmtLeft, kColFmtLeft, kColFmtLeft,
                                    kColFmtLeft};
constexpr int kRozpocetPoznamka = 4;
constexpr int kRozpocetSmazat = 10111;
constexpr int kRozpocetLetZpet = 24;
constexpr int kRozpocetExportovan = 5381;
// The progress windows of the budget file: "Export dat do firmy %s" with "Export rozpočtu",
// "Import dat pracovníků do firmy %s" with "Import rozpočtů".
constexpr int kRozpocetTitulExport = 6155;
constexpr int kRozpocetTextExport = 5380;
constexpr int kRozpocetTitulImport = 6219;
constexpr int kRozpocetTextImport = 5166;
// A file with a faulty record: its valid rows are stored, the message names the log.
constexpr int kRozpocetProblemy = 15476;
// The rows stored and the file's lines refused, and that the import adds its rows.
constexpr int kRozpocetUlozenoOdmitnuto = 48764;

} // namespace

CUiSRozpocetView::CUiSRozpocetView(CZulpasListHost* host, IParamSeznamDokument& dokument,
                                   quint8 mode, const CBoFormKontext& kontext, QWidget* parent)
    : CUiParamSeznam(host, dokument, kontext, parent),
      m_mode(mode == kModeSouhrn ? kModeSouhrn : kModeDetail)
{
}

quint16 CUiSRozpocetView::rokPrikazu(int commandId) const
{
    return quint16(Kontext().GetAktualniObdobi().rok - (commandId - kCmdPritomnost));
}

void CUiSRozpocetView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    InsertColumns(viewId, 5, kRozpocetPrvniText, kRozpocetSirky, kRozpocetFormaty);
    int pozice = kRozpocetPoznamka;
    for (const CAoRozpocetSloupec& sloupec : RozpocetSloupce(Kontext())) {
        const int novy = AddColumn(sloupec.nazev, 80, kColFmtRight);
        if (novy < 0)
            break;
        // "Poznámka" stays last.
        MoveColumnFirst(viewId, novy, pozice++);
    }
}

void CUiSRozpocetView::FillRows(int /*viewId*/)
{
    CTreeWidgetRows radky(this);
    NaplnitRozpocet(Kontext(), radky, GetZobrazeneObdobi(), m_mode);
}

QList<std::pair<int, QString>> CUiSRozpocetView::GetPrikazy() const
{
    return {{kCmdDetail, QStringLiteral("Zobrazí detailní stav rozpočtu")},
            {kCmdSouhrn, QStringLiteral("Zobrazí sumární stav rozpočtu")},
            {0, QString()},
            {kCmdInsert, QStringLiteral("Nový")},
            {kCmdEdit, QStringLiteral("Oprava")},
            {kCmdDelete, QStringLiteral("Zrušení")},
            {0, QString()},
            {kCmdExportSouboru, QStringLiteral("Export údajů do souboru")},
            {kCmdImportSouboru, QStringLiteral("Import dat ze souboru")}};
}

void CUiSRozpocetView::PridatObdobiMenu(QMenu& menu)
{
    PridatPrikaz(menu, kCmdPritomnost, QStringLiteral("Návrat do přítomnosti"));
    QMenu* roky = menu.addMenu(QStringLiteral("Rok"));
    for (int id = kCmdMesicPrvni; id <= kCmdMesicPosledni; ++id)
        PridatPrikaz(*roky, id, QString::number(rokPrikazu(id)));
}

QString CUiSRozpocetView::GetTextObdobi(int commandId) const
{
    if (commandId > kCmdPritomnost && commandId <= kCmdMesicPosledni)
        return QStringLiteral("Rok %1").arg(rokPrikazu(commandId));
    return CUiParamSeznam::GetTextObdobi(commandId);
}

bool CUiSRozpocetView::IsCommandChecked(int commandId) const
{
    if (commandId == kCmdDetail)
        return m_mode == kModeDetail;
    if (commandId == kCmdSouhrn)
        return m_mode == kModeSouhrn;
    if (commandId >= kCmdPritomnost && commandId <= kCmdMesicPosledni)
        return rokPrikazu(commandId) == GetRok();
    return false;
}

std::optional<int> CUiSRozpocetView::GetListCommandState(int commandId) const
{
    const bool detail = m_mode == kModeDetail;
    switch (commandId) {
    case kCmdDetail:
    case kCmdSouhrn:
        return 1;
    case kCmdDelete:
        return detail && GetSelectedRow() >= 0 && Dokument().GetDeleteAccess() == 0 && MaPravoZmen()
                   ? 1
                   : 0;
    case kCmdInsert:
        return detail && Dokument().GetInsertAccess() == 0 && MaPravoZmen() ? 1 : 0;
    // The budgets leave the firm in the file: for who administers the firm, and only when
    // there are budgets to write.
    case kCmdExportSouboru:
        return MaPravoZmen() && Kontext().GetStavRozp().GetList().GetCount() != 0 ? 1 : 0;
    case kCmdImportSouboru:
        return Dokument().GetInsertAccess() == 0 && MaPravoZmen() ? 1 : 0;
    // Without the right to change, the form shows the row only.
    case kCmdEdit:
        return GetSelectedRow() >= 0 ? 1 : 0;
    default:
        break;
    }
    if (commandId >= kCmdPritomnost && commandId <= kCmdMesicPosledni)
        return rokPrikazu(commandId) != GetRok() ? 1 : 0;
    // The month and archive commands of the other parameter lists are not this list's.
    if (commandId >= kCmdArchivPrvni && commandId <= kCmdArchivPosledni)
        return 0;
    return std::nullopt;
}

bool CUiSRozpocetView::OnListCommand(int commandId)
{
    if (commandId == kCmdDetail || commandId == kCmdSouhrn) {
        nastavitMode(commandId == kCmdDetail ? kModeDetail : kModeSouhrn);
        return true;
    }
    if (commandId == kCmdDelete) {
        onDelete();
        return true;
    }
    if (commandId == kCmdInsert) {
        onInsert();
        return true;
    }
    if (commandId == kCmdEdit) {
        onEdit();
        return true;
    }
    if (commandId == kCmdExportSouboru) {
        onExport();
        return true;
    }
    if (commandId == kCmdImportSouboru) {
        onImport();
        return true;
    }
    if (commandId >= kCmdPritomnost && commandId <= kCmdMesicPosledni) {
        SetObdobi(1, rokPrikazu(commandId));
        Dokument().UpdateAllViews();
        return true;
    }
    return false;
}

void CUiSRozpocetView::nastavitMode(quint8 mode)
{
    m_mode = mode;
    Dokument().SetGroupParam(kViewRozpocty, mode);
    Dokument().UpdateAllViews();
}

void CUiSRozpocetView::onDelete()
{
    const int radek = GetSelectedRow();
    if (radek < 0)
        return;
    if (!AskDelete(this, platform::tr(kRozpocetSmazat)))
        return;
    const qint32 klic = qint32(GetRowData(radek));
    CBoStavRozp& rozpocet = Kontext().GetStavRozp();
    if (rozpocet.Find(klic) == nullptr)
        return;
    int kod = 0;
    if (const std::optional<QString> chyba = ChybaDat([&] { kod = rozpocet.RemoveRozp(klic); })) {
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
        Dokument().UpdateAllViews();
        return;
    }
    if (kod != 0) {
        QMessageBox::warning(this, QApplication::applicationName(), GetRozpZpravaText(kod));
        return;
    }
    // The row after the deleted one takes its place in the selection.
    Dokument().SetLookForId(kViewRozpocty,
                            radek + 1 < topLevelItemCount() ? qint32(GetRowData(radek + 1)) : 0);
    Dokument().UpdateAllViews();
}

void CUiSRozpocetView::onInsert()
{
    // The rights are asked again: the command may have been enabled under other rights.
    if (m_mode != kModeDetail || Dokument().GetInsertAccess() != 0 || !MaPravoZmen() ||
        Kontext().GetCasovyStav() == nullptr)
        return;
    qint32 strcinzak = 0;
    const int radek = GetSelectedRow();
    if (radek >= 0)
        if (const CAoStavRozp* vybrany = Kontext().GetStavRozp().Find(qint32(GetRowData(radek))))
            strcinzak = vybrany->strcinzak_id;
    CUiKSRozpocetDlg dlg(GetZobrazeneObdobi(), strcinzak, Kontext(), this);
    otevritFormular(dlg);
}

void CUiSRozpocetView::onEdit()
{
    // The form walks the list while it is confirmed with a record button.
    for (;;) {
        const int radek = GetSelectedRow();
        if (radek < 0 || Kontext().GetCasovyStav() == nullptr)
            return;
        const qint64 klic = GetRowData(radek);
        CUiKSRozpocetDlg dlg(qint32(klic),
                             m_mode == kModeSouhrn ? CBoKSRozpocetWiz::kModeSouhrn
                                                   : CBoKSRozpocetWiz::kModeRadek,
                             Kontext(), this);
        if (const std::optional<QString>& chyba = dlg.GetChybaNacteni()) {
            QMessageBox::warning(this, QApplication::applicationName(), *chyba);
            return;
        }
        if (Dokument().GetEditAccess() != 0 || !MaPravoZmen())
            dlg.GetKontroler().SetReadOnly(true);
        dlg.SetNavigace(true);
        const int vysledek = dlg.exec();
        if (!IsPosunNeboOkKod(vysledek) || !potvrdit(dlg) ||
            !VybratSousedniRadek(*this, FindRowByData(klic), vysledek))
            return;
    }
}

void CUiSRozpocetView::otevritFormular(CUiKSRozpocetDlg& dlg)
{
    if (dlg.exec() == CUiXKontrolaDlg::kIdOk)
        potvrdit(dlg);
}

bool CUiSRozpocetView::potvrdit(CUiKSRozpocetDlg& dlg)
{
    int kod = 0;
    if (const std::optional<QString> chyba = ChybaDat([&] { kod = dlg.CommitData(); })) {
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
        Dokument().UpdateAllViews();
        return false;
    }
    if (kod != 0)
        return false;
    Dokument().SetLookForId(kViewRozpocty, dlg.GetKontroler().m_id);
    Dokument().UpdateAllViews();
    return true;
}

void CUiSRozpocetView::onExport()
{
    // The rule is asked again: the command may have been enabled under other rights.
    if (Kontext().GetCasovyStav() == nullptr || !MaPravoZmen())
        return;
    // Without an archive folder the file goes to the root folder of the current drive.
    QString slozka = Dokument().GetArchivSlozka();
    if (slozka.isEmpty())
        slozka = QDir::rootPath();
    const quint16 rok = GetRok();
    const QString cesta = RozpocetSouborCesta(slozka, rok);
    bool zapsano = false;
    {
        CZulpasProgDlg prubeh(kRozpocetTitulExport, Kontext().GetCasovyStav()->GetFirmaNazev(),
                              window());
        prubeh.Create(window());
        prubeh.SetMessage(platform::tr(kRozpocetTextExport) + QStringLiteral(" (%1)").arg(rok));
        prubeh.BeginWaitCursor();
        zapsano =
            RozpocetSouborZapsat(cesta, RozpocetSouborRadky(Kontext().GetStavRozp(), rok), &prubeh);
    }
    if (!zapsano) {
        // The writer refused the name of an open data set's database: the clerk is told so.
        const QString sada = CBoExportTxt::OtevrenaSada(cesta);
        QMessageBox::warning(this, QApplication::applicationName(),
                             sada.isEmpty() ? TextVysledku(kParamNelzeVytvorit, cesta) : sada);
        return;
    }
    QMessageBox::information(this, QApplication::applicationName(),
                             TextVysledku(kRozpocetExportovan, cesta));
}

void CUiSRozpocetView::onImport()
{
    // The rights are asked again: the command may have been enabled under other rights.
    if (Dokument().GetInsertAccess() != 0 || !MaPravoZmen() || Kontext().GetCasovyStav() == nullptr)
        return;
    // The file is named in the import wizard.
    const std::unique_ptr<ParamImportSoubory> soubory =
        OtevritImport(this, Dokument(), CUiArchivImport2Ppg::kDruhText);
    if (!soubory)
        return;
    // The rows as they are stored now, other users' since the list was read among them: the
    // imported rows are numbered after them and added to them, so that the list holds exactly
    // the stored rows also when a faulty record keeps it from being read again at the end.
    NacistRozpocet(Kontext());
    RozpocetImportVysledek vysledek;
    if (const std::optional<QString> chyba = ChybaDat([&] {
            CZulpasProgDlg prubeh(kRozpocetTitulImport, Kontext().GetCasovyStav()->GetFirmaNazev(),
                                  window());
            prubeh.Create(window());
            prubeh.SetMessage(platform::tr(kRozpocetTextImport));
            prubeh.BeginWaitCursor();
            vysledek = RozpocetSouborImport(soubory->vstup, soubory->zapis, GetZobrazeneObdobi(),
                                            Kontext(), &prubeh);
        })) {
        soubory->log.Commit();
        Dokument().ReloadFirma();
        Dokument().UpdateAllViews();
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
        return;
    }
    soubory->log.Commit();
    if (vysledek.problem) {
        Dokument().UpdateAllViews();
        QStringList cisla;
        for (const int cislo : vysledek.odmitnute)
            cisla << QString::number(cislo);
        // What is stored stays: the clerk is told what a second import of the file would do.
        QMessageBox::warning(
            this, QApplication::applicationName(),
            TextVysledku(kRozpocetProblemy, soubory->logCesta) + u'\n' +
                platform::tr(kRozpocetUlozenoOdmitnuto)
                    .arg(QString::number(vysledek.ulozeno), cisla.join(QStringLiteral(", "))));
        return;
    }
    NacistRozpocet(Kontext());
    SetObdobi(1, vysledek.rok);
    Dokument().UpdateAllViews();
}
