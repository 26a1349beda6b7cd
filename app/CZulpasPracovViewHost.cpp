#include "app/CZulpasPracovViewHost.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "forms/CUiKColviewpracdefDlg.h"
#include "views/CUiVPracovView.h"

namespace {

// The views of one employment relation belong to this group; they show the relation chosen.
constexpr int kPracovHostSkupinaPomer = 44139;
constexpr int kPracovHostRezimPomer = 5;

} // namespace

int CZulpasPracovViewHost::GetActiveView() const
{
    return m_doc.GetAppStavRef().GetActiveView();
}

int CZulpasPracovViewHost::GetColumnWidth(int viewId, int column) const
{
    return m_doc.GetAppStavRef().GetColumnWidths(viewId).value(column, -1);
}

void CZulpasPracovViewHost::ExecuteCommand(int commandId)
{
    if (m_pView && m_pView->OnCommand(commandId))
        return;
    m_doc.OnCmdMsg(commandId);
}

CBoDatabaseCache& CZulpasPracovViewHost::GetVyber()
{
    return m_doc.GetVyber();
}

int CZulpasPracovViewHost::GetTridit() const
{
    return m_doc.GetVyberFiltr().m_tridit;
}

quint8 CZulpasPracovViewHost::GetPrava() const
{
    return m_doc.GetPrava();
}

int CZulpasPracovViewHost::GetZapisPristup() const
{
    return m_doc.GetZapisPracovnikuPristup();
}

bool CZulpasPracovViewHost::IsUtvarUzivatele(qint32 utvar) const
{
    return m_doc.IsUtvarUzivatele(utvar);
}

void CZulpasPracovViewHost::OdmitnoutPrikaz()
{
    m_doc.OdmitnoutPrikaz();
}

void CZulpasPracovViewHost::ResetAcceptedWarnings()
{
    m_doc.ResetAcceptedWarnings();
    m_doc.ResetAcceptedWarnings2();
}

bool CZulpasPracovViewHost::IsHromadneZVyberu() const
{
    CZulpas40Doc& doc = m_doc;
    return doc.IsHromadneAktivni() && doc.GetHromadneParam().m_nZpusob == 3;
}

int CZulpasPracovViewHost::RunHromadneZpracovani()
{
    return m_doc.RunHromadne();
}

int CZulpasPracovViewHost::GetViewEntryMode(int command, int viewId) const
{
    const CUiAppStav::Registrace* registrace = m_doc.GetAppStavRef().FindViewEntry(command, viewId);
    if (!registrace)
        registrace = m_doc.GetAppStavRef().FindRegistrace(viewId);
    if (!registrace)
        return -1;
    return registrace->groupId == kPracovHostSkupinaPomer ? kPracovHostRezimPomer : 0;
}

void CZulpasPracovViewHost::SetViewPomer(int viewId, qint16 pomer)
{
    m_doc.GetAppStavRef().SetViewPomer(viewId, pomer);
}

void CZulpasPracovViewHost::ShowView(int viewId)
{
    // The list shown again under its other id (after its columns were computed) keeps the
    // rows whose columns were just filled.
    const bool seznam = viewId == 44132 || viewId == 44182;
    // The employee just opened stays only where a view of his is shown: one refused leaves
    // the list, which reads the firm's month.
    if (!(seznam ? m_doc.ZobrazitVyber(viewId) : m_doc.OnCmdMsg(viewId)))
        m_doc.PustitPracovnikaMimoPohled(m_doc.GetAppStavRef().GetActiveView());
}

void CZulpasPracovViewHost::SaveColumnWidths(int viewId, const QList<int>& widths)
{
    m_doc.GetAppStavRef().SaveColumnWidths(viewId, int(widths.size()), widths.constData());
}

void CZulpasPracovViewHost::UpdateAllViews()
{
    m_doc.UpdateAllViews();
}

void CZulpasPracovViewHost::BeginWaitCursor()
{
    m_doc.GetAppStavRef().BeginWaitCursor();
}

void CZulpasPracovViewHost::EndWaitCursor()
{
    m_doc.GetAppStavRef().EndWaitCursor();
}

CAoColViewPrac CZulpasPracovViewHost::GetSloupec(int index) const
{
    return index >= 0 && index < 5 ? m_doc.GetSloupcePrac()[std::size_t(index)] : CAoColViewPrac();
}

IPracovViewDokument::KonecSloupcu CZulpasPracovViewHost::DefinovatSloupce()
{
    if (!m_doc.OveritPrikaz(CZulpas40Doc::kPrikazSloupcePracovniku))
        return KonecSloupcu::Zruseno;
    CUiKColviewpracdefDlg dialog(&m_doc.GetSloupcePrac(), m_doc.GetKontext(),
                                 m_pView ? m_pView->window() : nullptr);
    // The columns are the user's own: the dialog always edits, whatever the view's access.
    dialog.GetKontroler().SetReadOnly(false);
    // Both buttons compute for the open firm; the month is written only with the right to.
    const bool firma = m_doc.GetKontext().GetFirmaId() != 0;
    dialog.SetPrepocty(firma, firma && m_doc.GetZapisPracovnikuPristup() == 0);
    const int vysledek = dialog.exec();
    if (vysledek == CUiXKontrolaDlg::kIdCancel)
        return KonecSloupcu::Zruseno;
    dialog.CommitData();
    switch (vysledek) {
    case CUiKColviewpracdefDlg::kIdAktualizace:
        return KonecSloupcu::Aktualizace;
    case CUiKColviewpracdefDlg::kIdPrepocet:
        return KonecSloupcu::Prepocet;
    default:
        return KonecSloupcu::Ulozeno;
    }
}

void CZulpasPracovViewHost::PrepocitatPracovniky(const std::vector<qint32>& pracovnici)
{
    m_doc.ComputePracovniciSeznam(pracovnici);
}
