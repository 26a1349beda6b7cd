/*
 * Connects the list views, the averages view and the payslip view to the document and the UI
 * state. Each view class at the end derives both from CUiSeznamyStavDoc and from its view, hands
 * itself over as the view's state object, and then registers itself through SetPohled, SetPrumery
 * or SetListek. Which of these pointers is set decides how commands, new items and messages are
 * handled. Rights and deletion checks go to the document, column widths and view parameters to the
 * UI state, and the item to look for to the global item object.
 */
#include "app/CUiSeznamyStavDoc.h"

#include "app/CUiAppStav.h"
#include "app/CUiSeznamySestavaDoc.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasItem.h"
#include "app/CZulpasSeznamyVolby.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/NovaPolozka.h"
#include "forms/SlozkyMenuOkno.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/StringTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPoint>
#include <QRect>

namespace {

// The context returns the engine by reference, so the time state is tested first and its absence
// becomes a null pointer, which KontrolaZruseniSrazky checks for.
CBoMzdyStroj* seznamyStroj(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? &kontext.GetMzdyStroj() : nullptr;
}

// The list settings live for the program run, as the UI state keeps its view parameters.
QHash<int, qint16>& seznamyNastaveni()
{
    // One table for all objects of this class, so a setting stored by one view is still found by a
    // view created later.
    static QHash<int, qint16> nastaveni;
    return nastaveni;
}

} // namespace

// When nothing was stored for the view, hodnota stays untouched and the caller keeps its own
// default.
bool CUiSeznamyStavDoc::GetNastaveniSeznamu(int viewId, qint16& hodnota) const
{
    const auto it = seznamyNastaveni().constFind(viewId);
    if (it == seznamyNastaveni().constEnd())
        return false;
    hodnota = *it;
    return true;
}

void CUiSeznamyStavDoc::SetNastaveniSeznamu(int viewId, qint16 hodnota)
{
    seznamyNastaveni().insert(viewId, hodnota);
}

int CUiSeznamyStavDoc::GetActiveView() const
{
    return GetAppStav().GetActiveView();
}

// The result points to a member that the next call overwrites, even for another view, so it must
// be used before asking again.
const CZulpasListLocator* CUiSeznamyStavDoc::GetLookForItem(int viewId) const
{
    m_lokator = GetLokator(viewId);
    return &m_lokator;
}

int CUiSeznamyStavDoc::GetColumnWidth(int viewId, int column) const
{
    const QList<int> sirky = GetAppStav().GetColumnWidths(viewId);
    // A column beyond the stored widths gives -1: with three widths saved, column 3 has none.
    return column < sirky.size() ? sirky[column] : -1;
}

void CUiSeznamyStavDoc::SaveColumnWidths(int viewId, const QList<int>& widths)
{
    GetAppStav().SaveColumnWidths(viewId, widths);
}

void CUiSeznamyStavDoc::ExecuteCommand(int prikaz)
{
    // The list gets the command first and the document sees it only if the list did not handle it.
    // The averages and payslip views do not set m_pPohled, so their commands go straight to the
    // document.
    if (m_pPohled && m_pPohled->OnCommand(prikaz))
        return;
    m_doc.OnCmdMsg(prikaz);
}

qint16 CUiSeznamyStavDoc::GetViewParam() const
{
    return GetAppStav().GetViewParam();
}

void CUiSeznamyStavDoc::SetViewParamOf(int viewId, qint16 pomer)
{
    GetAppStav().SetViewParamOf(viewId, pomer);
}

CSeznamyLokator CUiSeznamyStavDoc::GetLokator(int viewId) const
{
    const CZulpasLookForItem& item = GetZulpasItem().GetLookForItem(viewId);
    CSeznamyLokator l;
    l.kod = item.m_nKod;
    l.odkud = item.m_nPuvod;
    l.cislo = item.m_nPoradi;
    l.klic2 = item.m_nKlic2;
    // A date that is not valid becomes 0, which SetLokator turns back into no date.
    l.datumOd = item.m_datumOd.GetStatus() == COleDateTime::valid ? GetDatumInt(item.m_datumOd) : 0;
    return l;
}

void CUiSeznamyStavDoc::SetLokator(int viewId, const CSeznamyLokator& l)
{
    COleDateTime od = InitDatumNull();
    // The date is a number in the form yyyymmdd: 20240315 splits into 2024, then 202403 % 100 = 3,
    // then 15.
    if (l.datumOd != 0)
        od = InitDatum(quint16(l.datumOd / 10000), quint16(l.datumOd / 100 % 100),
                       quint16(l.datumOd % 100));
    // A null pointer stands for no date, so the empty od is not passed on as if it were one.
    GetZulpasItem().SetLookForKey2(viewId, l.klic2, l.kod, l.odkud, l.cislo,
                                   l.datumOd != 0 ? &od : nullptr);
}

bool CUiSeznamyStavDoc::IsHromadne() const
{
    return m_doc.IsHromadneAktivni();
}

quint8 CUiSeznamyStavDoc::GetPrava() const
{
    return m_doc.GetPrava();
}

int CUiSeznamyStavDoc::GetInsertAccess(quint16 kod, bool pane) const
{
    return m_doc.GetInsertAccess(kod, pane);
}

int CUiSeznamyStavDoc::GetPomerInsertAccess(qint16 pomer, quint16 kod, bool pane) const
{
    return m_doc.GetInsertSlozkaAccess(pomer, seznamyStroj(m_doc.GetKontext()), kod, pane);
}

int CUiSeznamyStavDoc::GetEditAccess(const CAoSeznamyRadek& r, bool pane) const
{
    // The row carries the whole key of the item, so source, code and number go along with the
    // relation; the flags are narrowed to 16 bits.
    return m_doc.GetEditAccess(r.pomer, seznamyStroj(m_doc.GetKontext()), r.odkud, r.kod, r.cislo,
                               quint16(r.priznaky), pane);
}

int CUiSeznamyStavDoc::GetDeleteAccess(const CAoSeznamyRadek& r, bool pane) const
{
    return m_doc.GetDeleteAccess(r.pomer, seznamyStroj(m_doc.GetKontext()), r.odkud, r.kod, r.cislo,
                                 quint16(r.priznaky), pane);
}

void CUiSeznamyStavDoc::PrikazDokumentu(int prikaz)
{
    // A new item of a component: the form its code calls for, for the list's relation.
    CZulpasList* seznam =
        m_pPohled ? static_cast<CZulpasList*>(m_pPohled) : static_cast<CZulpasList*>(m_pPrumery);
    // The payslip is used merely as a window here; seznam then stays null, which later sends
    // messages to a message box instead of a list.
    QWidget* okno = seznam ? static_cast<QWidget*>(seznam) : m_pListek;
    // The state-insured person (3014) heads its tax group, so its entry comes as 60000 + code;
    // it is the one head the clerk types, and it belongs to the employee, not to a relation.
    constexpr int kStatPojistenec = 60000 + 3014;
    const bool statPojistenec = prikaz == kStatPojistenec;
    // Component commands lie strictly between kPrikazSlozka and 60000. The entry 63014 is outside
    // that range and has to be let in by name; other commands from 60000 up go to the document.
    if (((prikaz > CUiSeznamyView::kPrikazSlozka && prikaz < 60000) || statPojistenec) && okno) {
        // okno is not null here, so when both list pointers are null the payslip must be set and
        // can be asked for the relation.
        const qint16 pomer = statPojistenec ? qint16(0)
                             : m_pPohled    ? m_pPohled->GetPomerVlozeni()
                             : m_pPrumery   ? m_pPrumery->GetPomerVlozeni()
                                            : m_pListek->GetPomerVlozeni();
        const quint16 kod =
            statPojistenec ? quint16(3014) : quint16(prikaz - CUiSeznamyView::kPrikazSlozka);
        const int vysledek =
            OtevritNovouPolozku(kod, quint16(pomer), okno->window(), m_doc.GetKontext());
        // A confirmed new advance or deduction is the row its list shows selected afterwards.
        if (vysledek == CUiXKontrolaDlg::kIdOk && (kod / 1000 == 4 || kod / 1000 == 5)) {
            CSeznamyLokator lokator;
            lokator.kod = kod;
            SetLokator(CUiSeznamyView::kSrazky, lokator);
        }
        // An absence the engine could not prepare comes back as its message.
        if (vysledek >= 10000 && seznam)
            seznam->ReportResult(vysledek);
        else if (vysledek >= 10000)
            QMessageBox::warning(okno, QApplication::applicationName(), platform::tr(vysledek));
        else if (vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
                 vysledek == CUiXKontrolaDlg::kIdPredchozi)
            UpdateAllViews();
        return;
    }
    m_doc.OnCmdMsg(prikaz);
}

int CUiSeznamyStavDoc::KontrolaZruseni(int viewId, const CAoSeznamyRadek& r)
{
    // An absence list row whose code has no intervals is not caught here and falls through to the
    // general wage check at the end.
    if (viewId == CUiSeznamyView::kNahrady && JeKodSIntervaly(r.kod))
        return m_doc.CheckDeleteNeprit(r.kod, quint16(r.priznaky));
    if (viewId == CUiSeznamyView::kSrazky && m_pPohled)
        return KontrolaZruseniSrazky(*m_pPohled, r);
    return m_doc.CheckDeleteMzda(r.kod, quint16(r.priznaky));
}

int CUiSeznamyStavDoc::KontrolaZruseniSrazky(CUiSeznamyView& seznam, const CAoSeznamyRadek& r)
{
    CBoMzdyStroj* stroj = seznamyStroj(m_doc.GetKontext());
    // The month is chosen by the pane the list belongs to, so the deduction is looked up in the
    // data the clerk sees. Without an engine, a month or a matching deduction, the general wage
    // check decides.
    CBoPracMes* mesic = stroj ? stroj->GetPracMes(seznam.IsPane()) : nullptr;
    const CBoSrazkaS* srazka =
        mesic ? mesic->FindSrazkaPodleKodu(r.odkud, r.kod, r.cislo) : nullptr;
    if (!srazka)
        return m_doc.CheckDeleteMzda(r.kod, quint16(r.priznaky));
    // The question about an extraordinary advance is asked in the list; a refusal of a paid
    // advance is shown there, a refusal by the rights stays silent as for the other lists.
    const int kod = m_doc.CheckDeleteSrazka(
        *srazka, [&seznam](int otazka) { return seznam.ReportResult(otazka) == 0; });
    // The code is returned either way, so showing the message does not change the caller's
    // decision.
    if (kod == CZulpas40Doc::kZalohaVyplacena)
        seznam.ReportResult(kod);
    return kod;
}

void CUiSeznamyStavDoc::ResetAcceptedWarnings()
{
    m_doc.ResetAcceptedWarnings();
    m_doc.ResetAcceptedWarnings2();
}

void CUiSeznamyStavDoc::UpdateAllViews()
{
    m_doc.UpdateAllViews();
}

int CUiSeznamyStavDoc::GetImageIndex(int resourceId) const
{
    return m_doc.GetImageIndex(resourceId);
}

// The view base receives this object both as its state and as its second argument. The report
// object is a member, so it is built after the bases and can take the finished widget as its
// window.
CUiSeznamyViewDoc::CUiSeznamyViewDoc(CZulpas40Doc& doc, QWidget* parent)
    : CUiSeznamyStavDoc(doc), CUiSeznamyView(this, *this, doc.GetKontext(), parent),
      m_sestava(std::make_unique<CUiSeznamySestavaDoc>(doc, this))
{
    SetPohled(this);
    // The view gets a plain pointer; m_sestava keeps the ownership.
    SetSestava(m_sestava.get());
}

CUiSeznamyViewDoc::~CUiSeznamyViewDoc() = default;

CUiPrumVydViewDoc::CUiPrumVydViewDoc(CZulpas40Doc& doc, QWidget* parent)
    : CUiSeznamyStavDoc(doc), CUiPrumVydView(this, *this, doc.GetKontext(), parent)
{
    // Set in the body, once the view base exists. PrikazDokumentu uses it for the relation of a
    // new item and for showing messages.
    SetPrumery(this);
}

CUiVyplListekViewDoc::CUiVyplListekViewDoc(CZulpas40Doc& doc, QWidget* parent)
    : CUiSeznamyStavDoc(doc), CUiVyplListekView(this, this, doc.GetKontext(), parent)
{
    SetListek(this);
}

quint16 CUiSeznamyStavDoc::NabidniSlozky(int viewId, QWidget* okno)
{
    // Without a window there is no place for the menu, and 0 means the same as nothing chosen.
    if (!okno)
        return 0;
    const auto [od, do_] = CUiSeznamyView::UrovneMenu(viewId);
    // Beside the selected row, so that the menu covers neither the row nor the list's header.
    QPoint kde(okno->width() / 4, okno->height() / 4);
    if (const auto* seznam = qobject_cast<const QAbstractItemView*>(okno)) {
        const QRect radek = seznam->visualRect(seznam->currentIndex());
        // visualRect answers in viewport coordinates, so the point is mapped to the window here
        // and to the screen below. The 20 pixels move the menu in from the row's left edge.
        if (radek.isValid())
            kde = seznam->viewport()->mapTo(okno, radek.bottomLeft() + QPoint(20, 0));
    }
    const int prikaz =
        VybratSlozkuKVlozeni(m_doc.GetKontext(), okno, okno->mapToGlobal(kde), od, do_);
    // The remainder drops whole ten thousands, so offsets of 3014 and 13014 both give code 3014. A
    // result not above kPrikazSlozka is no component and gives 0.
    return prikaz > CUiSeznamyView::kPrikazSlozka
               ? quint16((prikaz - CUiSeznamyView::kPrikazSlozka) % 10000)
               : 0;
}

int CUiSeznamyStavDoc::GetRezimVkladani(int viewId) const
{
    // The insertion mode, like the columns and the deletion question below, comes from the
    // document's options, not from the table behind GetNastaveniSeznamu.
    return m_doc.GetSeznamyVolby().GetRezim(viewId);
}

quint16 CUiSeznamyStavDoc::GetVolbySloupcu(int viewId) const
{
    return m_doc.GetSeznamyVolby().GetSloupce(viewId);
}

bool CUiSeznamyStavDoc::IsMazaniSDotazem(int viewId) const
{
    return m_doc.GetSeznamyVolby().IsDotaz(viewId);
}
