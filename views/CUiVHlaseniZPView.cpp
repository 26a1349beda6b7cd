/*
 * Lists the notices of the employee open in the payroll engine and carries out insert, edit and
 * delete on them. A row holds no pointer to its notice, only a key made of period and number, from
 * which GetVybrane finds the notice in the engine again. After a change the handlers refresh
 * through the document: SetLookForId names the row to select and has to precede UpdateAllViews.
 * Moving to a neighbouring notice goes back through OnCommand, so the command state is checked
 * anew.
 */
#include "views/CUiVHlaseniZPView.h"

#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "forms/CUiKHlaseniZPDlg.h"
#include "forms/FirmaData.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "ui/ListView.h"
#include "views/IHlaseniZPViewDokument.h"

#include <QTimer>
#include <QTreeWidgetItem>
#include <memory>

namespace {

constexpr int kHlaseniPrvniNadpis = 5785;
constexpr int kHlaseniSirky[] = {300, 100, 100, 100, 120};
constexpr int kHlaseniFormaty[] = {kColFmtLeft, kColFmtCenter, kColFmtLeft, kColFmtLeft,
                                   kColFmtCenter};
// Indexed by kind minus 1, so the order matters and the ids are not ascending: kind 6 gives 6978
// and kind 9 gives 6957.
constexpr int kHlaseniKody[] = {6953, 6954, 6956, 6958, 6960, 6978, 6979, 6977, 6957};
constexpr int kHlaseniNezadano = 6528;

// The open employee's month computed again after a change of his notices.
void hlaseniPrepocet(CBoMzdyStroj& stroj)
{
    stroj.ComputeMzda();
}

} // namespace

// The document serves both as the list's host and as m_pDokument; this class never deletes it, so
// it must outlive the list.
CUiVHlaseniZPView::CUiVHlaseniZPView(IHlaseniZPViewDokument* dokument,
                                     const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(dokument, parent, kontext), m_pDokument(dokument)
{
}

// The widening comes before the multiplication, so a large period key cannot overflow int. With
// mesic 2403 and cislo 2 the key is 157483010; dividing by 65536 gives back 2403, remainder 2.
qint64 CUiVHlaseniZPView::GetKlicRadku(const CAoHlaseniZPS& hlaseni)
{
    return qint64(hlaseni.mesic) * 65536 + hlaseni.cislo;
}

int CUiVHlaseniZPView::GetKodTextId(quint8 druh)
{
    return druh >= 1 && druh <= 9 ? kHlaseniKody[druh - 1] : kHlaseniNezadano;
}

// A cancelled notice gets its icon whatever its period. Otherwise, with 2405 in use, a notice of
// 2403 gets 435 + 3 = 438, one of 2406 gets 462 and one of 2405 gets 355.
int CUiVHlaseniZPView::GetIkona(const CAoHlaseniZPS& hlaseni, quint16 klicObdobi)
{
    if (hlaseni.zruseno == 1)
        return kIkonaZruseno;
    if (hlaseni.mesic < klicObdobi)
        return kIkonaMesic + hlaseni.mesic % 100;
    if (hlaseni.mesic > klicObdobi)
        return kIkonaPozdejsi;
    return kIkona;
}

void CUiVHlaseniZPView::BuildColumns(int viewId)
{
    InsertColumns(viewId, 5, kHlaseniPrvniNadpis, kHlaseniSirky, kHlaseniFormaty);
}

void CUiVHlaseniZPView::FillRows(int /*viewId*/)
{
    if (!Kontext().GetCasovyStav())
        return;
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    if (!stroj.IsOtevren())
        return;
    const quint16 klic = GetObdobiKod(Kontext().GetObdobi());
    const bool minule = Kontext().GetCasovyStav()->GetMinuleObdobi().rok != 0;
    int row = 0;
    // Leaving the loop at the first later notice relies on m_hlaseni being ordered by period.
    for (const CAoHlaseniZPS& hlaseni : stroj.m_hlaseni) {
        // A past period shows nothing that came after it.
        if (minule && hlaseni.mesic > klic)
            break;
        QString pojistovna;
        // A notice without an insurer skips the lookup and leaves the first column empty.
        if (hlaseni.zdravpoj_id != 0) {
            const CAoOrganizace org =
                FirmaData::OrganAdresa(Kontext(), hlaseni.zdravpoj_id).organizace;
            pojistovna = u'(' + org.ico_kod + QStringLiteral(") ") + org.zkratka +
                         QStringLiteral(" - ") + org.GetNazev();
        }
        const int r =
            SetListItem(this, row, 0, pojistovna, GetKlicRadku(hlaseni), GetIkona(hlaseni, klic));
        if (r < 0)
            return;
        // A phase other than 1 or 2 leaves its column blank. The bit tested for the last column
        // also decides in OnZrusit whether a notice is deleted or only cancelled.
        const quint8 faze = hlaseni.GetFaze();
        const QString texty[] = {
            FormatDatum(hlaseni.datum), platform::tr(GetKodTextId(hlaseni.GetDruh())),
            faze == 1 ? platform::tr(6004) : (faze == 2 ? platform::tr(6005) : QString()),
            platform::tr((hlaseni.informace & 0x1) ? 6183 : 6184)};
        for (int sloupec = 1; sloupec < 5; ++sloupec)
            SetListItem(this, r, sloupec, texty[sloupec - 1]);
        ++row;
    }
}

// Gives null when no row is selected, no time state exists or the engine finds no notice for the
// key. The result points to the engine's own notice, so changes made through it take effect there.
CAoHlaseniZPS* CUiVHlaseniZPView::GetVybrane() const
{
    const int row = GetSelectedRow();
    if (row < 0 || !Kontext().GetCasovyStav())
        return nullptr;
    const qint64 klic = GetRowData(row);
    return Kontext().GetMzdyStroj().FindReport(quint16(klic / 65536), quint8(klic % 65536));
}

int CUiVHlaseniZPView::GetCommandState(int prikaz) const
{
    switch (prikaz) {
    // Bulk processing holds edit and delete only: a new notice can still be entered.
    case kCmdVlozeni:
        return m_pDokument->GetViewAccess() == 0 && Kontext().GetCasovyStav() &&
                       Kontext().GetMzdyStroj().IsOtevren()
                   ? 1
                   : 0;
    // Edit does not ask for the access right, because OnHlaseni then opens the dialog read-only;
    // insert and delete do require access 0.
    case kCmdOprava:
        return !m_pDokument->IsHromadneAktivni() && GetVybrane() ? 1 : 0;
    case kCmdZruseni:
        return !m_pDokument->IsHromadneAktivni() && GetVybrane() &&
                       m_pDokument->GetViewAccess() == 0
                   ? 1
                   : 0;
    default:
        return -1;
    }
}

bool CUiVHlaseniZPView::OnCommand(int prikaz)
{
    const int stav = GetCommandState(prikaz);
    if (stav < 0)
        return false;
    if (stav == 1 && prikaz == kCmdZruseni)
        OnZrusit();
    // State 1 for an edit means GetVybrane found a notice, so the null that stands for a new
    // notice is passed only by insert.
    if (stav == 1 && (prikaz == kCmdVlozeni || prikaz == kCmdOprava))
        OnHlaseni(prikaz == kCmdVlozeni ? nullptr : GetVybrane());
    return true;
}

void CUiVHlaseniZPView::OnHlaseni(CAoHlaseniZPS* hlaseni)
{
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    // The notice edited is the row the list selects again after the refresh.
    const qint64 klicRadku = hlaseni ? GetKlicRadku(*hlaseni) : 0;
    if (hlaseni)
        m_pDokument->SetLookForId(qint32(klicRadku));
    std::unique_ptr<CUiKHlaseniZPDlg> dlg =
        hlaseni ? std::make_unique<CUiKHlaseniZPDlg>(stroj, *hlaseni, Kontext(), this)
                : std::make_unique<CUiKHlaseniZPDlg>(stroj, Kontext(), this);
    // Without the right to change the view the notice is only shown.
    dlg->GetKontroler().SetReadOnly(m_pDokument->GetViewAccess() != 0);
    const int vysledek = dlg->exec();
    // The record buttons store the values just as OK does; any other result skips CommitData.
    if (vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
        vysledek == CUiXKontrolaDlg::kIdPredchozi) {
        dlg->CommitData();
        // A new notice has its key only after CommitData, so the row to select can be named only
        // now.
        if (!hlaseni)
            if (const CAoHlaseniZPS* ulozene = dlg->GetKontroler().GetHlaseni())
                m_pDokument->SetLookForId(qint32(GetKlicRadku(*ulozene)));
    }
    m_pDokument->UpdateAllViews();
    if (hlaseni &&
        (vysledek == CUiXKontrolaDlg::kIdDalsi || vysledek == CUiXKontrolaDlg::kIdPredchozi))
        PrejitNaSousedni(vysledek == CUiXKontrolaDlg::kIdDalsi ? 1 : -1, klicRadku);
}

// If no row carries the old key after the refresh, the selected row serves as the starting point.
// Beyond the first or last row nothing happens and no dialog opens.
void CUiVHlaseniZPView::PrejitNaSousedni(int smer, qint64 klicRadku)
{
    int row = FindRowByData(klicRadku);
    if (row < 0)
        row = GetSelectedRow();
    const int cil = row + smer;
    if (row < 0 || cil < 0 || cil >= topLevelItemCount())
        return;
    QTreeWidgetItem* item = topLevelItem(cil);
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
    setFocus();
    // The dialog opens again on that row once this one has closed.
    QTimer::singleShot(0, this, [this] { OnCommand(kCmdOprava); });
}

void CUiVHlaseniZPView::OnZrusit()
{
    CAoHlaseniZPS* hlaseni = GetVybrane();
    if (!hlaseni)
        return;
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    // The key is taken now because the notice may be gone after DeleteReport.
    const qint64 klicRadku = GetKlicRadku(*hlaseni);
    const quint16 klic = GetObdobiKod(Kontext().GetObdobi());
    // With 2405 in use, a notice entered in 2405 for 2403 is deleted, while one entered in 2405
    // for 2405 is only marked cancelled, unless bit 0 of informace is set.
    const bool odstranit =
        (hlaseni->informace & 0x1) || (hlaseni->mesic_zad == klic && hlaseni->mesic != klic);
    if (odstranit) {
        stroj.DeleteReport(hlaseni->mesic, hlaseni->cislo, false);
    } else {
        hlaseni->zruseno = 1;
        hlaseniPrepocet(stroj);
    }
    m_pDokument->SetLookForId(qint32(klicRadku));
    m_pDokument->UpdateAllViews();
}
