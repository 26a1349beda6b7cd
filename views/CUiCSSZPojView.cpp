/*
 * Lists the open employee's registrations of one kind and runs their insertion, editing and
 * deletion. Each row carries its registration number, and handlers look the registration up again
 * by that number instead of keeping pointers between steps. The base class does the filling and
 * the commands; the derived classes supply the kind, the columns, the form and the step after a
 * deletion. Before a refresh the handlers give the document the number to look for, and only then
 * update all views.
 */
#include "views/CUiCSSZPojView.h"

#include "common/CAoObdobi.h"
#include "common/CAoPojistitelS.h"
#include "common/Datum.h"
#include "forms/CUiKPojistOZPDlg.h"
#include "forms/CUiKPojistitelDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/FirmaData.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "ui/AskDelete.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/ListView.h"
#include "views/IPraxeViewDokument.h"

#include <QMessageBox>
#include <QStringList>

namespace {

// Five columns: the name, one column of the kind, the address and two dates. The count must agree
// with InsertColumns and with what FillRows writes.
constexpr int kPojSirky[] = {170, 118, 189, 70, 70};
constexpr int kPojFormaty[5] = {};
// Six columns, as this kind has two of its own between the name and the address.
constexpr int kOzpSirky[] = {170, 118, 118, 189, 70, 70};
constexpr int kOzpFormaty[6] = {};
constexpr int kPojPrvniNadpis = 6494;
constexpr int kOzpPrvniNadpis = 7008;

// The engine is asked for only after the time state is known to exist; null means that no employee
// is open.
CBoMzdyStroj* pojOtevrenyStroj(const CBoFormKontext& kontext)
{
    if (!kontext.GetCasovyStav())
        return nullptr;
    CBoMzdyStroj& stroj = kontext.GetMzdyStroj();
    return stroj.IsOtevren() ? &stroj : nullptr;
}

// The pointer leads into the engine's own list, so it is good only until that list changes.
const CAoPojistitelS* pojNajit(const CBoFormKontext& kontext, quint16 cislo)
{
    CBoMzdyStroj* stroj = pojOtevrenyStroj(kontext);
    if (!stroj)
        return nullptr;
    const auto it = stroj->FindPojistitel(cislo);
    return it == stroj->m_pojistitele.end() ? nullptr : &*it;
}

// Runs a registration form: empty for a new one, else on the registration, read-only when
// asked; commits on OK and on the record buttons.
template <class Dialog>
int pojFormular(const CAoPojistitelS* p, bool jenCteni, quint16& cislo,
                const CBoFormKontext& kontext, QWidget* okno)
{
    std::unique_ptr<Dialog> dialog =
        p ? std::make_unique<Dialog>(*p, kontext, okno) : std::make_unique<Dialog>(kontext, okno);
    dialog->GetKontroler().SetReadOnly(jenCteni);
    // A registration of the list offers the buttons to the previous and the next row.
    dialog->SetNavigace(p != nullptr);
    const int konec = dialog->exec();
    // Any other result stores nothing and leaves `cislo` as the caller set it. The number is read
    // after the commit.
    if (konec == CUiXKontrolaDlg::kIdOk || konec == CUiXKontrolaDlg::kIdDalsi ||
        konec == CUiXKontrolaDlg::kIdPredchozi) {
        dialog->CommitData();
        cislo = dialog->GetKontroler().GetCislo();
    }
    return konec;
}

} // namespace

CUiPojistiteleView::CUiPojistiteleView(IPraxeViewDokument* dokument, int view, qint16 druh,
                                       const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(dokument, parent, kontext), m_pDokument(dokument), m_view(view), m_druh(druh)
{
}

void CUiPojistiteleView::FillRows(int viewId)
{
    const CBoMzdyStroj* stroj = pojOtevrenyStroj(Kontext());
    if (!stroj || viewId != m_view)
        return;
    int row = 0;
    for (const CAoPojistitelS& p : stroj->m_pojistitele) {
        // The row number rises only for registrations shown, so skipped kinds leave no empty rows.
        if (p.druh_cssz != m_druh)
            continue;
        if (SetListItem(this, row, 0, FirmaData::NazevPojistitele(Kontext(), p), p.cislo, kIkona) <
            0)
            return;
        QStringList texty = SloupceDruhu(p);
        texty << FirmaData::AdresaOrganizaceSeStatem(Kontext(), p.org_id) << FormatDatum(p.plati_od)
              << FormatDatum(p.plati_do);
        // Text 0 belongs to column 1, since column 0 holds the name: one own column gives four
        // texts for columns 1 to 4, two give five for columns 1 to 5.
        for (int sloupec = 1; sloupec <= texty.size(); ++sloupec)
            if (SetListItem(this, row, sloupec, texty.at(sloupec - 1)) < 0)
                return;
        ++row;
    }
}

int CUiPojistiteleView::GetCommandState(int prikaz) const
{
    const bool stroj = pojOtevrenyStroj(Kontext()) != nullptr;
    switch (prikaz) {
    case kCmdVlozeni:
        return stroj && m_pDokument->GetInsertAccess() == 0 ? 1 : 0;
    case kCmdOprava:
        // Editing stays enabled for any access but the denied one, because OnOprava opens the form
        // read-only when the access is not 0. Inserting and deleting require 0.
        return stroj && GetSelectedRow() >= 0 && m_pDokument->GetEditAccess() != kPristupOdepren
                   ? 1
                   : 0;
    case kCmdZruseni:
        return stroj && GetSelectedRow() >= 0 && m_pDokument->GetDeleteAccess() == 0 ? 1 : 0;
    case kCmdZpet:
        // The command is known but disabled, so OnCommand reports it as handled and does nothing.
        return 0;
    default:
        return -1;
    }
}

bool CUiPojistiteleView::OnCommand(int prikaz)
{
    const int stav = GetCommandState(prikaz);
    if (stav < 0)
        return false;
    // The access is asked again when the command runs, not only when the bar is drawn.
    if (stav == 0)
        return true;
    if (prikaz == kCmdVlozeni)
        OnNova();
    else if (prikaz == kCmdOprava)
        OnOprava();
    else if (prikaz == kCmdZruseni)
        OnZrusit();
    return true;
}

void CUiPojistiteleView::OnNova()
{
    if (m_pDokument->GetActiveView() != m_view)
        return;
    quint16 cislo = 0;
    // A new registration's form has no record buttons, so OK is the only result that needs a
    // refresh.
    if (Formular(nullptr, false, cislo) != CUiXKontrolaDlg::kIdOk)
        return;
    m_pDokument->SetLookForId(cislo);
    m_pDokument->UpdateAllViews();
}

void CUiPojistiteleView::OnOprava()
{
    // Each pass edits the selected registration; a record button moves the selection on.
    for (;;) {
        const int row = GetSelectedRow();
        if (row < 0)
            return;
        const auto cislo = quint16(GetRowData(row));
        m_pDokument->SetLookForId(cislo);
        // The registration is searched for again in each pass, as the commit and refresh of the
        // previous pass may have changed the list.
        const CAoPojistitelS* p =
            m_pDokument->GetActiveView() == m_view ? pojNajit(Kontext(), cislo) : nullptr;
        if (!p)
            return;
        quint16 nove = 0;
        const int konec = Formular(p, m_pDokument->GetEditAccess() != 0, nove);
        const bool posun =
            konec == CUiXKontrolaDlg::kIdDalsi || konec == CUiXKontrolaDlg::kIdPredchozi;
        // After this refresh `p` is no longer used; the next step relies on the row index alone.
        if (konec == CUiXKontrolaDlg::kIdOk || posun)
            m_pDokument->UpdateAllViews();
        if (!posun)
            return;
        // From row 2 the buttons lead to row 3 or row 1. Stepping past either end finishes the
        // editing, and the row count is taken from the refreshed list.
        const int dalsi = konec == CUiXKontrolaDlg::kIdDalsi ? row + 1 : row - 1;
        if (dalsi < 0 || dalsi >= topLevelItemCount())
            return;
        // The loop takes its next registration from the selection, so the row has to be selected
        // before the pass ends.
        QTreeWidgetItem* item = topLevelItem(dalsi);
        setCurrentItem(item);
        item->setSelected(true);
        scrollToItem(item);
    }
}

void CUiPojistiteleView::OnZrusit()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    const auto cislo = quint16(GetRowData(row));
    m_pDokument->SetLookForId(cislo);
    // The active view is checked after the question has been answered, and the engine and the
    // registration are looked up only then, so nothing obtained earlier is relied on.
    if (!AskDelete(this, platform::tr(kOtazkaSmazat)) || m_pDokument->GetActiveView() != m_view)
        return;
    CBoMzdyStroj* stroj = pojOtevrenyStroj(Kontext());
    if (!stroj)
        return;
    const auto it = stroj->FindPojistitel(cislo);
    if (it == stroj->m_pojistitele.end())
        return;
    // The deletion takes the element out of the list, so the copy is made first for PoZruseni,
    // which needs its validity dates.
    const CAoPojistitelS zruseny = *it;
    if (const int chyba = stroj->DeletePojistitel(it); chyba != 0)
        QMessageBox::warning(this, QString(), platform::tr(chyba));
    else
        PoZruseni(zruseny);
    // The views are refreshed after a failed deletion too, once the message is closed.
    m_pDokument->UpdateAllViews();
}

CUiCSSZPojView::CUiCSSZPojView(IPraxeViewDokument* dokument, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CUiPojistiteleView(dokument, kView, kDruh, kontext, parent)
{
}

void CUiCSSZPojView::BuildColumns(int viewId)
{
    // The old columns go even when the view number is not this list's, which then stays without
    // columns.
    DeleteAllColumns();
    if (viewId == kView)
        InsertColumns(viewId, 5, kPojPrvniNadpis, kPojSirky, kPojFormaty);
}

QStringList CUiCSSZPojView::SloupceDruhu(const CAoPojistitelS& p) const
{
    return {p.cislo_poj};
}

int CUiCSSZPojView::Formular(const CAoPojistitelS* p, bool jenCteni, quint16& cislo)
{
    return pojFormular<CUiKPojistitelDlg>(p, jenCteni, cislo, Kontext(), window());
}

CUiCSSZOzpView::CUiCSSZOzpView(IPraxeViewDokument* dokument, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CUiPojistiteleView(dokument, kView, kDruh, kontext, parent)
{
}

void CUiCSSZOzpView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    if (viewId == kView)
        InsertColumns(viewId, 6, kOzpPrvniNadpis, kOzpSirky, kOzpFormaty);
}

QStringList CUiCSSZOzpView::SloupceDruhu(const CAoPojistitelS& p) const
{
    // Both columns show the text of a code looked up in the code list, not the code itself.
    return {FirmaData::TextCiselniku(Kontext(), quint16(p.zdrav_kod)),
            FirmaData::TextCiselniku(Kontext(), quint16(p.zpsst_kod))};
}

int CUiCSSZOzpView::Formular(const CAoPojistitelS* p, bool jenCteni, quint16& cislo)
{
    return pojFormular<CUiKPojistOZPDlg>(p, jenCteni, cislo, Kontext(), window());
}

// `p` is the copy made before the deletion, so its dates can still be read although the
// registration is gone.
void CUiCSSZOzpView::PoZruseni(const CAoPojistitelS& p)
{
    QMessageBox otazka(QMessageBox::Question, QString(), platform::tr(kOtazkaPrepocet),
                       QMessageBox::Yes | QMessageBox::No, this);
    // Enter alone must not start the computation, so No is the default; the deletion stands
    // whatever the answer.
    otazka.setDefaultButton(QMessageBox::No);
    if (otazka.exec() != QMessageBox::Yes)
        return;
    CBoMzdyStroj* stroj = pojOtevrenyStroj(Kontext());
    if (!stroj)
        return;
    // The months of the decision's validity, then the current month; an empty date stands for
    // the period in use, which the engine returns to.
    CZulpasProgDlg prubeh(kTitulPrepoctu, stroj->m_pracovnik.FormatJmenoTituly(), this);
    prubeh.Create(this);
    prubeh.SetMessageId(kZpravaPrepoctu);
    const CAoObdobi vUziti = Kontext().GetObdobi();
    // The validity dates are turned into periods here; the period in use was read before the run
    // began.
    stroj->PrepocetOzp(&prubeh, GetObdobiDatumu(p.plati_od), GetObdobiDatumu(p.plati_do), vUziti);
}
