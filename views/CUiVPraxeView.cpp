/*
 * Lists the practice items of one employment relation and lets the clerk add, edit or delete them.
 * The rows are read from the employee open in the wage engine, and the first column of each
 * carries the item's number, by which the commands find the item again. After a change the
 * commands have the document update its views instead of touching rows themselves. GetPomer is
 * asked afresh by the filling and by each command, so without an open employee the list stays
 * empty and the commands are disabled.
 */
#include "views/CUiVPraxeView.h"

#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "forms/CUiKPraxeDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/FirmaData.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/engine/PraxeOpravy.h"
#include "platform/StringTable.h"
#include "ui/AskDelete.h"
#include "ui/ListView.h"
#include "views/IPraxeViewDokument.h"

namespace {

constexpr int kPraxePrvniNadpis = 7751;
constexpr int kPraxeSirky[] = {90, 70, 120, 120, 220, 220, 50};
constexpr int kPraxeFormaty[7] = {};

} // namespace

CUiVPraxeView::CUiVPraxeView(IPraxeViewDokument* dokument, quint16 cisloPomeru,
                             const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(dokument, parent, kontext), m_pDokument(dokument), m_cisloPomeru(cisloPomeru)
{
}

// The pointer leads into the engine's own data for the open employee, so callers look it up when
// needed and don't keep it. Null means no period state, no open employee or no such relation.
CAoPracPomerS* CUiVPraxeView::GetPomer() const
{
    if (!Kontext().GetCasovyStav())
        return nullptr;
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    if (!stroj.IsOtevren())
        return nullptr;
    // Opened from the menu the view is given no relation: it shows the employee's first, as
    // the relation forms do, so that the clerk can enter the practice at all.
    if (m_cisloPomeru == 0)
        return stroj.m_pomery.empty() ? nullptr : &stroj.m_pomery.front();
    return stroj.GetPomer(m_cisloPomeru);
}

void CUiVPraxeView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    // Under another view id the list is left with no columns, and FillRows then adds no rows.
    if (viewId != kView)
        return;
    InsertColumns(viewId, 7, kPraxePrvniNadpis, kPraxeSirky, kPraxeFormaty);
}

void CUiVPraxeView::FillRows(int viewId)
{
    const CAoPracPomerS* pomer = GetPomer();
    if (!pomer || viewId != kView)
        return;
    int row = 0;
    for (const CAoPomerPraxS& praxe : pomer->praxe) {
        const int ikona = praxe.znacka != 0 ? kIkonaZnacka : kIkonaPraxe;
        // The item's number goes in as row data here; OnOprava and OnZrusit read it back with
        // GetRowData.
        if (SetListItem(this, row, 0, FormatDatum(praxe.praxe_zac), praxe.cislo, ikona) < 0)
            return;
        // Column 0 is already set, so texts are shifted by one: column 1 takes texty[0], the end
        // date, and column 6 takes texty[5], the length in days.
        const QString texty[] = {FormatDatum(praxe.praxe_kon),
                                 praxe.zamestnavatel,
                                 praxe.pozice,
                                 FirmaData::TextCiselniku(Kontext(), quint16(praxe.vzdel_kod)),
                                 FirmaData::TextCiselniku(Kontext(), quint16(praxe.kraceni_kod)),
                                 QString::number(praxe.delka_dny)};
        for (int sloupec = 1; sloupec <= 6; ++sloupec)
            if (SetListItem(this, row, sloupec, texty[sloupec - 1]) < 0)
                return;
        ++row;
    }
}

// Returns 1 for enabled, 0 for disabled and -1 for a command that isn't this list's.
int CUiVPraxeView::GetCommandState(int prikaz) const
{
    switch (prikaz) {
    case kCmdVlozeni:
        return GetPomer() && m_pDokument->GetInsertAccess() == 0 ? 1 : 0;
    // Editing is refused only by kPristupOdepren, while inserting and deleting need access 0. With
    // any other nonzero access the item still opens, read-only.
    case kCmdOprava:
        return GetSelectedRow() >= 0 && GetPomer() &&
                       m_pDokument->GetEditAccess() != kPristupOdepren
                   ? 1
                   : 0;
    case kCmdZruseni:
        return GetSelectedRow() >= 0 && GetPomer() && m_pDokument->GetDeleteAccess() == 0 ? 1 : 0;
    default:
        return -1;
    }
}

bool CUiVPraxeView::OnCommand(int prikaz)
{
    const int stav = GetCommandState(prikaz);
    if (stav < 0)
        return false;
    // The access is asked again when the command runs, not only when the bar is drawn.
    if (stav == 0)
        return true;
    // Only three commands can reach state 1, so the last branch is always the deletion.
    if (prikaz == kCmdVlozeni)
        OnNova();
    else if (prikaz == kCmdOprava)
        OnOprava();
    else
        OnZrusit();
    return true;
}

void CUiVPraxeView::OnNova()
{
    CAoPracPomerS* pomer = GetPomer();
    if (!pomer)
        return;
    CUiKPraxeDlg dialog(pomer->cislo_pp, pomer->praxe.empty(), Kontext(), window());
    if (dialog.exec() != CUiXKontrolaDlg::kIdOk)
        return;
    dialog.CommitData();
    // The new item's number is passed on before the views update, so that it is known when they
    // refill.
    m_pDokument->SetLookForId(dialog.GetKontroler().GetCislo());
    m_pDokument->UpdateAllViews();
}

void CUiVPraxeView::OnOprava()
{
    // Each pass edits the selected item; a record button moves the selection and goes on.
    for (;;) {
        // Row, relation and item are looked up again on each pass, because the update after a
        // commit can refill the list and change the data behind them.
        const int row = GetSelectedRow();
        CAoPracPomerS* pomer = GetPomer();
        if (row < 0 || !pomer)
            return;
        const quint16 cislo = quint16(GetRowData(row));
        m_pDokument->SetLookForId(cislo);
        const CAoPomerPraxS* praxe = pomer->FindPraxe(cislo);
        if (!praxe)
            return;
        const int pristup = m_pDokument->GetEditAccess();
        CUiKPraxeDlg dialog(pomer->cislo_pp, *praxe, pristup == 0, Kontext(), window());
        dialog.GetKontroler().SetReadOnly(pristup != 0);
        const int konec = dialog.exec();
        const bool posun =
            konec == CUiXKontrolaDlg::kIdDalsi || konec == CUiXKontrolaDlg::kIdPredchozi;
        // A record button commits just as OK does; any other ending leaves the item as it was.
        if (konec == CUiXKontrolaDlg::kIdOk || posun) {
            dialog.CommitData();
            m_pDokument->UpdateAllViews();
        }
        if (!posun)
            return;
        // Counted from the row edited in this pass: in a list of three rows, "next" on row 1 goes
        // to row 2, and on row 2 gives 3, which ends the editing.
        const int dalsi = konec == CUiXKontrolaDlg::kIdDalsi ? row + 1 : row - 1;
        if (dalsi < 0 || dalsi >= topLevelItemCount())
            return;
        QTreeWidgetItem* item = topLevelItem(dalsi);
        // The next pass takes its item from the selection, so the selection has to move before the
        // loop repeats.
        setCurrentItem(item);
        item->setSelected(true);
        scrollToItem(item);
    }
}

void CUiVPraxeView::OnZrusit()
{
    const int row = GetSelectedRow();
    CAoPracPomerS* pomer = GetPomer();
    if (row < 0 || !pomer)
        return;
    const quint16 cislo = quint16(GetRowData(row));
    m_pDokument->SetLookForId(cislo);
    if (!AskDelete(this, platform::tr(kOtazkaSmazat)))
        return;
    // The month counts the practice: it is computed again without the item.
    DeletePraxe(Kontext().GetMzdyStroj(), pomer->cislo_pp, cislo, nullptr, true);
    m_pDokument->UpdateAllViews();
}
