/*
 * Keeps the firm's messages in m_zpravy and runs the insert, edit and delete commands on that
 * list. A command enters through OnCommand, which asks GetCommandState first; the handler then
 * copies the list, changes it and hands the copy to Zapsat, which stores the differences, refills
 * the rows and selects the message. The copy must be taken before the change, or there would be no
 * difference to store. A row carries its message number as data, and that number leads back to the
 * message.
 */
#include "forms/CUiKonfMsgView.h"

#include "forms/CUiKKonfMsgDlg.h"
#include "forms/FirmaData.h"
#include "forms/KonfMsgZmeny.h"
#include "platform/StringTable.h"
#include "ui/AskDelete.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/ListView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTreeWidgetItem>

namespace {

// The context menu's entries.
constexpr struct
{
    int prikaz;
    const char* text;
} kKonfMsgMenu[] = {{CZulpasList::kCmdInsert, "Nová událost"},
                    {CZulpasList::kCmdEdit, "Opravit"},
                    {CZulpasList::kCmdDelete, "Zrušit"}};

// Column titles from string 7001 on, with their default widths and alignments.
constexpr int kKonfMsgPrvniTitulek = 7001;
// Both arrays and the strings from kKonfMsgPrvniTitulek on run in step with the loop in
// BuildColumns; another column needs an entry in each and a higher bound there.
constexpr int kKonfMsgSirky[] = {100, 70, 120, 500, 70};
constexpr int kKonfMsgFormaty[] = {kColFmtLeft, kColFmtLeft, kColFmtLeft, kColFmtLeft,
                                   kColFmtRight};

} // namespace

CUiKonfMsgView::CUiKonfMsgView(CZulpasListHost* host, qint32 uzivatel,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(host, parent, kontext), m_uzivatel(uzivatel)
{
}

void CUiKonfMsgView::OnInitialUpdate()
{
    // FillRows draws from m_zpravy and reads nothing itself, so the messages have to be there
    // before the base class sets up the list.
    NacistZpravy();
    CZulpasList::OnInitialUpdate();
}

void CUiKonfMsgView::NacistZpravy()
{
    m_zpravy.Clear();
    FirmaData::NacistZpravy(Kontext(), m_zpravy);
}

int CUiKonfMsgView::GetCommandState(int prikaz) const
{
    // 1 is enabled, 0 disabled and -1 a command that is not this view's. Editing stays enabled
    // with restricted rights, because OnOpravit then opens the dialog read-only.
    switch (prikaz) {
    case kCmdInsert:
        return IsNovaPovolena(pristup(prikaz)) ? 1 : 0;
    case kCmdEdit:
        return IsOpravaPovolena(pristup(prikaz)) ? 1 : 0;
    case kCmdDelete:
        return IsZruseniPovoleno(pristup(prikaz)) ? 1 : 0;
    default:
        return -1;
    }
}

// False means only that the command is not known here; a known but disabled one counts as handled.
bool CUiKonfMsgView::OnCommand(int prikaz)
{
    const int stav = GetCommandState(prikaz);
    if (stav < 0)
        return false;
    // The rights are asked again here: a key or the menu may send what the bar greys.
    if (stav == 0)
        return true;
    if (prikaz == kCmdInsert)
        OnNovaZprava();
    else if (prikaz == kCmdEdit)
        OnOpravit(pristup(prikaz));
    else
        OnZrusit();
    return true;
}

void CUiKonfMsgView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    for (const auto& polozka : kKonfMsgMenu) {
        const int prikaz = polozka.prikaz;
        QAction* akce = menu.addAction(QString::fromUtf8(polozka.text));
        akce->setEnabled(GetCommandState(prikaz) == 1);
        connect(akce, &QAction::triggered, this, [this, prikaz] { OnCommand(prikaz); });
    }
    menu.exec(event->globalPos());
}

void CUiKonfMsgView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    for (int i = 0; i < 5; ++i)
        AddColumnById(viewId, kKonfMsgPrvniTitulek + i, kKonfMsgSirky[i], kKonfMsgFormaty[i]);
}

void CUiKonfMsgView::FillRows(int)
{
    CTreeWidgetRows radky(this);
    FirmaData::NaplnitZpravy(Kontext(), m_zpravy, radky, kObrazekAktivni, kObrazekNeaktivni);
}

void CUiKonfMsgView::Vybrat(qint16 cislo)
{
    const int radek = FindRowByData(cislo);
    if (radek < 0)
        return;
    QTreeWidgetItem* polozka = topLevelItem(radek);
    setCurrentItem(polozka);
    scrollToItem(polozka);
}

void CUiKonfMsgView::Zapsat(const CAoStavMessageList& snimek, qint16 cislo)
{
    UlozitZmenyZprav(Kontext().GetCasovyStav(), m_zpravy, snimek);
    OnUpdate();
    Vybrat(cislo);
}

void CUiKonfMsgView::OnNovaZprava()
{
    CUiKKonfMsgDlg dlg(m_zpravy, m_uzivatel, Kontext(), window());
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
        return;
    const CAoStavMessageList snimek = m_zpravy;
    if (dlg.CommitData() != 0)
        return;
    Zapsat(snimek, qint16(dlg.GetKontroler().m_cislo));
}

void CUiKonfMsgView::OnOpravit(int editPristup)
{
    // Each pass edits the selected row in a dialog of its own; the next and previous buttons save
    // first and then move the selection, from which the following pass starts.
    for (;;) {
        const int radek = GetSelectedRow();
        if (radek < 0)
            return;
        const auto cislo = qint16(GetRowData(radek));
        if (!m_zpravy.Find(cislo))
            return;
        CUiKKonfMsgDlg dlg(m_zpravy, cislo, Kontext(), window());
        if (editPristup != kPristupPlny)
            dlg.GetKontroler().SetReadOnly(true);
        const int vysledek = dlg.exec();
        if (vysledek != CUiXKontrolaDlg::kIdOk && vysledek != CUiXKontrolaDlg::kIdDalsi &&
            vysledek != CUiXKontrolaDlg::kIdPredchozi)
            return;
        const CAoStavMessageList snimek = m_zpravy;
        if (dlg.CommitData() != 0)
            return;
        Zapsat(snimek, cislo);
        // The row buttons walk the list while there is a row in their direction.
        const int dalsi = vysledek == CUiXKontrolaDlg::kIdDalsi       ? radek + 1
                          : vysledek == CUiXKontrolaDlg::kIdPredchozi ? radek - 1
                                                                      : -1;
        // With four rows, next on row 3 gives 4 and previous on row 0 gives -1; both end the walk,
        // as OK does with its -1.
        if (dalsi < 0 || dalsi >= topLevelItemCount())
            return;
        QTreeWidgetItem* polozka = topLevelItem(dalsi);
        setCurrentItem(polozka);
        scrollToItem(polozka);
        setFocus();
    }
}

void CUiKonfMsgView::OnZrusit()
{
    const int radek = GetSelectedRow();
    if (radek < 0)
        return;
    const auto cislo = qint16(GetRowData(radek));
    // The question comes first and the number is looked up after it, so the check holds for the
    // list as it is once the user has answered.
    if (!AskDelete(window(), platform::tr(kOtazkaSmazat)) || !m_zpravy.Find(cislo))
        return;
    const CAoStavMessageList snimek = m_zpravy;
    m_zpravy.Remove(cislo);
    // The number has left the list by now, so Vybrat finds no row for it and returns.
    Zapsat(snimek, cislo);
}
