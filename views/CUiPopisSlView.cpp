/*
 * Shows the outline rows of CBoPopisSlSeznam and identifies each by the 64-bit row data, from
 * which the locator, the shading, the command checks and the editing all work. OnCommand leads to
 * OnEdit, OnDelete or OnNova; changes are written by CBoSlozPopisZapis, and Obnovit then refills
 * the list and finds the record again by its data, since row numbers may shift. OnEdit repeats
 * while its sheet is closed with a next or previous button, and m_stranka carries the open page
 * from one sheet to the next.
 */
#include "views/CUiPopisSlView.h"

#include "forms/CBoSlozPopisZapis.h"
#include "forms/CUiKSlozPopisPsh.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "ui/AskDelete.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <utility>

namespace {

constexpr int kPrvniTitulek = 5703;
// This array and the two below run in parallel, one entry for each of the sixteen columns. A new
// column needs an entry at the same position in all three, and kPocetSloupcu must agree.
constexpr int kSirky[] = {80, 220, 30, 30, 60, 30, 30, 30, 90, 90, 40, 40, 40, 40, 40, 150};
constexpr int kFormaty[] = {kColFmtLeft,   kColFmtLeft,   kColFmtCenter, kColFmtCenter,
                            kColFmtLeft,   kColFmtCenter, kColFmtCenter, kColFmtCenter,
                            kColFmtLeft,   kColFmtLeft,   kColFmtCenter, kColFmtCenter,
                            kColFmtCenter, kColFmtCenter, kColFmtCenter, kColFmtLeft};
constexpr int kObrazky[] = {418, -1, 419, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The group and block of the new-component commands 44200 to 44216.
std::pair<quint8, quint8> SkupinaNove(int prikaz)
{
    // Seventeen entries, one for each command in order: 44213 gives index 13 and so group 2, block
    // 6. The index is not checked here; OnCommand passes on only commands from kPrvniNova to
    // kPosledniNova.
    static constexpr std::pair<quint8, quint8> kNove[] = {
        {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8},
        {1, 9}, {2, 0}, {2, 1}, {2, 2}, {2, 6}, {2, 7}, {4, 0}, {5, 0}};
    return kNove[prikaz - CUiPopisSlView::kPrvniNova];
}

// The record buttons confirm the sheet just as OK does, so the edits are stored for all three
// before the list moves on.
bool IsPosunNeboOk(int vysledek)
{
    return vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
           vysledek == CUiXKontrolaDlg::kIdPredchozi;
}

} // namespace

CUiPopisSlView::CUiPopisSlView(const IKonfigSlVyber& rozbaleni, CZulpasListHost* host,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(host, parent, kontext), m_seznam(rozbaleni, kontext)
{
}

void CUiPopisSlView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    InsertColumns(viewId, CBoPopisSlSeznam::kPocetSloupcu, kPrvniTitulek, kSirky, kFormaty,
                  kObrazky);
}

void CUiPopisSlView::FillRows(int viewId)
{
    // Without a time state the list stays empty and the outline is not asked for its rows.
    if (!Kontext().GetCasovyStav())
        return;
    CTreeWidgetRows radky(this);
    int radek = 0;
    for (const CBoPopisSlSeznam::Radek& r : m_seznam.GetRadky(viewId)) {
        // A row the list refuses ends the fill.
        if (SetListItem(&radky, radek, 0, m_seznam.GetText(r.data, 0), r.data, r.image) < 0)
            return;
        // Column 0 has created the row with its data and image, so the other columns add text
        // alone.
        for (int sloupec = 1; sloupec < CBoPopisSlSeznam::kPocetSloupcu; ++sloupec)
            SetListItem(&radky, radek, sloupec, m_seznam.GetText(r.data, sloupec));
        ++radek;
    }
}

bool CUiPopisSlView::IsLocatorEmpty(const CZulpasListLocator& locator) const
{
    // 0 stands for no record sought, as it does for a missing selection in OnNova.
    return locator.GetLookForId() == 0;
}

bool CUiPopisSlView::IsLocatorRow(const CZulpasListLocator& locator, int, qint64 data) const
{
    return data == locator.GetLookForId();
}

bool CUiPopisSlView::IsRowBeforeLocator(const CZulpasListLocator& locator, int, qint64 data) const
{
    return CBoPopisSlSeznam::IsPred(data, locator.GetLookForId());
}

bool CUiPopisSlView::IsColumnResizable(int column) const
{
    // The four widest columns of kSirky: 220, 90, 90 and 150.
    return column == 1 || column == 8 || column == 9 || column == 15;
}

bool CUiPopisSlView::IsRowShaded(int, qint64 data) const
{
    return CBoPopisSlSeznam::IsStinovany(data);
}

QColor CUiPopisSlView::GetShadeColor(int, qint64 data) const
{
    return CBoPopisSlSeznam::GetBarva(data);
}

bool CUiPopisSlView::HasColumnFont(int column) const
{
    // Exactly the columns that IsColumnResizable refuses; the resizable ones keep the list's own
    // font.
    return column == 0 || (column >= 2 && column <= 7) || (column >= 10 && column <= 14);
}

int CUiPopisSlView::GetColumnFont(int column) const
{
    return column == 0 || column == 2 || column == 4 ? 10 : 210;
}

bool CUiPopisSlView::IsCommandEnabled(int commandId) const
{
    const int radek = GetSelectedRow();
    const qint64 data = radek >= 0 ? GetRowData(radek) : 0;
    switch (commandId) {
    case kCmdEdit:
        if (radek < 0)
            return false;
        // A group or block row can be opened whatever the access, and OnEdit then makes its sheet
        // read-only if need be. A component is refused only at access 3; at 1 or 2 it opens for
        // reading.
        return !CBoPopisSlSeznam::IsSlozka(data) ||
               Pristup(kCmdEdit, quint16(data)) != kPristupOdepren;
    case kCmdDelete:
        // Only components whose last two digits are 40 to 99 can be deleted: 1140 can, 1139
        // cannot. Group and block rows never can.
        return radek >= 0 && CBoPopisSlSeznam::IsSlozka(data) && data % 100 >= 40 &&
               Pristup(kCmdDelete, quint16(data)) != kPristupOdepren;
    default:
        // A new component needs no selected row, as its group and block come from the command.
        return commandId >= kPrvniNova && commandId <= kPosledniNova;
    }
}

int CUiPopisSlView::GetCommandState(int commandId) const
{
    // -1 leaves the decision on edit, delete and foreign commands to the main window.
    if (commandId < kPrvniNova || commandId > kPosledniNova)
        return -1;
    return IsCommandEnabled(commandId) ? 1 : 0;
}

bool CUiPopisSlView::OnCommand(int commandId)
{
    if (commandId == kCmdEdit)
        OnEdit();
    else if (commandId == kCmdDelete)
        OnDelete();
    else if (commandId >= kPrvniNova && commandId <= kPosledniNova)
        OnNova(commandId);
    else
        return false;
    return true;
}

void CUiPopisSlView::Obnovit(qint64 data)
{
    OnUpdate();
    // Looked up only after the refill, because a row number from before it may now belong to
    // another record. When the record is gone, no row is selected here.
    const int radek = FindRowByData(data);
    if (radek < 0)
        return;
    QTreeWidgetItem* polozka = topLevelItem(radek);
    setCurrentItem(polozka);
    scrollToItem(polozka);
}

bool CUiPopisSlView::Posun(int vysledek, int radek)
{
    // OK gives -1 and so no move. With ten rows, next from row 9 gives 10 and previous from row 0
    // gives -1; both are refused below, so the walk stops at the ends of the list.
    const int dalsi = vysledek == CUiXKontrolaDlg::kIdDalsi       ? radek + 1
                      : vysledek == CUiXKontrolaDlg::kIdPredchozi ? radek - 1
                                                                  : -1;
    if (dalsi < 0 || dalsi >= topLevelItemCount())
        return false;
    QTreeWidgetItem* polozka = topLevelItem(dalsi);
    setCurrentItem(polozka);
    scrollToItem(polozka);
    setFocus();
    return true;
}

void CUiPopisSlView::OnEdit()
{
    // The sheet walks the list while it is confirmed with a record button.
    for (;;) {
        // Checked again on each pass: the walk may reach a component whose access is denied, and
        // the editing ends there.
        if (!IsCommandEnabled(kCmdEdit))
            return;
        const int radek = GetSelectedRow();
        const qint64 data = GetRowData(radek);
        const CAoObdobi obdobi = Kontext().GetObdobi();
        int vysledek = 0;
        if (CBoPopisSlSeznam::IsSlozka(data)) {
            const auto kod = quint16(data);
            CAoPopisSlozka definice;
            Kontext().GetSlozkyStav().FindPopis(kod, definice);
            CUiKSlozPopisPsh sheet(obdobi, kod, definice, CUiKSlozPopisPsh::kIdTitulek, m_stranka,
                                   window(), Kontext());
            // A user who may only look steps through the definitions and writes none.
            const bool jenCteni = Pristup(kCmdEdit, kod) != 0;
            sheet.SetReadOnly(jenCteni);
            vysledek = sheet.exec();
            if (IsPosunNeboOk(vysledek)) {
                // Kept before the next pass, so that the following record opens on the page the
                // user was on.
                m_stranka = sheet.GetActiveIndex();
                if (!jenCteni)
                    CBoSlozPopisZapis(sheet.GetStranky()).UlozitSlozku();
            }
            // Runs after a cancelled sheet as well, so the list is refilled in either case.
            Obnovit(data);
        } else {
            const auto skupina = quint8(CBoPopisSlSeznam::Skupina(data));
            const bool podskupina = CBoPopisSlSeznam::IsPodskupina(data);
            const auto od =
                quint16(podskupina ? data - CBoPopisSlSeznam::kPodskupina : skupina * 1000);
            // The range includes both ends. Block 2100 covers 2100 to 2199 and has blok 1; group 2
            // as a whole covers 2000 to 2999 and has blok 0.
            const auto do_ = quint16(od + (podskupina ? 99 : 999));
            const auto blok = quint8(podskupina ? (od % 1000) / 100 : 0);
            // Interval components are the blocks of 2000 to 2599.
            const bool intervaly = podskupina && od >= 2000 && od <= 2599;
            CUiKSlozPopisPsh sheet(CUiKSlozPopisPsh::Skupina{}, obdobi, skupina, blok,
                                   CUiKSlozPopisPsh::kIdTitulek, intervaly ? 1 : 0, m_stranka,
                                   window(), Kontext());
            // The access to the first code of the range decides for the whole range.
            const bool jenCteni = Pristup(kCmdEdit, od) != 0;
            sheet.SetReadOnly(jenCteni);
            vysledek = sheet.exec();
            if (IsPosunNeboOk(vysledek)) {
                m_stranka = sheet.GetActiveIndex();
                // Nothing ticked "Nastavit v celé skupině": nothing is written or refreshed.
                if (!jenCteni &&
                    CBoSlozPopisZapis(sheet.GetStranky()).UlozitSkupinu(od, do_, intervaly))
                    Obnovit(data);
            }
        }
        // The refill may have moved the record, so the step to a neighbour starts from its present
        // row.
        const int aktualni = FindRowByData(data);
        if (!IsPosunNeboOk(vysledek) || vysledek == CUiXKontrolaDlg::kIdOk ||
            !Posun(vysledek, aktualni)) {
            // The page is remembered only during a walk; after OK, a cancel or the end of the
            // list, the next edit starts on the first page.
            m_stranka = 0;
            return;
        }
    }
}

void CUiPopisSlView::OnDelete()
{
    // The method is public and OnCommand does not check the state, so this test also ensures that
    // a component row is selected before its code is read.
    if (!IsCommandEnabled(kCmdDelete))
        return;
    const auto kod = quint16(GetRowData(GetSelectedRow()));
    // The use of the code is checked before the question, so the user is not asked to confirm a
    // deletion that would then be refused.
    if (CBoSlozPopisZapis::JePouzita(Kontext(), kod)) {
        QMessageBox zprava(QMessageBox::Warning, QApplication::applicationName(),
                           platform::tr(kChybaPouzita), QMessageBox::Ok, window());
        zprava.exec();
        return;
    }
    if (!AskDelete(window(), platform::tr(kOtazkaSmazat)))
        return;
    CBoSlozPopisZapis::Smazat(Kontext(), kod);
    // Refills the list; with the deleted row gone, no other row is selected in its place here.
    Obnovit(kod);
}

void CUiPopisSlView::OnNova(int prikaz)
{
    const auto [skupina, blok] = SkupinaNove(prikaz);
    const int radek = GetSelectedRow();
    // Remembered so that leaving the sheet without OK puts the selection back on the row it had.
    const qint64 puvodni = radek >= 0 ? GetRowData(radek) : 0;
    CUiKSlozPopisPsh sheet(CUiKSlozPopisPsh::Nova{}, Kontext().GetObdobi(), skupina, blok,
                           CUiKSlozPopisPsh::kIdTitulek, m_stranka, window(), Kontext());
    if (sheet.exec() != CUiXKontrolaDlg::kIdOk) {
        Obnovit(puvodni);
        return;
    }
    const CBoSlozPopisZapis zapis(sheet.GetStranky());
    // The code is taken from the sheet's pages, and the new row is selected by it. If nothing was
    // stored, the list is left as it stands.
    if (zapis.UlozitSlozku())
        Obnovit(zapis.GetKod());
}
