/*
 * Lists the filter items of one owner and lets the user add, edit and delete them in a working
 * set. The set is loaded twice, as stored and as working; the forms and the deletion work on
 * m_filtry, the rows show its working part, and SaveChanges writes it out. Each row carries its
 * filter type and order number packed in its data, and that is how a selected row is traced back
 * to its item. The document supplies the access rights and refreshes the views after a change.
 */
#include "views/CUiPolFiltrView.h"

#include "forms/CUiKPolfiltrDlg.h"
#include "forms/PolFiltrData.h"
#include "platform/StringTable.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/ListView.h"
#include "views/IParamSeznamDokument.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Widths and formats are parallel arrays, one entry for each of the four columns that BuildColumns
// inserts.
constexpr int kPolFiltrSirky[] = {170, 220, 300, 80};
constexpr int kPolFiltrFormaty[] = {kColFmtRight, kColFmtLeft, kColFmtLeft, kColFmtLeft};

// Row item data: filter type in bits 0 to 7, order number in bits 16 to 23.
qint64 polFiltrData(quint8 typ, quint8 poradi)
{
    // Type 2 with order number 3 gives 2 + 3 * 65536 = 196610. The highest value stays below 2^24,
    // so the casts to qint32 further down lose nothing.
    return qint64(typ) | (qint64(poradi) << 16);
}

} // namespace

CUiPolFiltrView::CUiPolFiltrView(CZulpasListHost* host, IParamSeznamDokument& dokument, int viewId,
                                 qint32 vlastnik, const CBoFormKontext& kontext, QWidget* parent)
    : CUiParamSeznam(host, dokument, kontext, parent), m_view(viewId), m_vlastnik(vlastnik)
{
    // Running a form and confirming a deletion go through replaceable functions; these are the
    // defaults, and the deletion question preselects Cancel.
    m_spustit = [](QDialog& dlg) { return dlg.exec(); };
    m_potvrditSmazani = [this] {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                        platform::tr(kTextSmazat), QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    };
    // Needs m_view and m_vlastnik, which the initializer list has already set.
    nacist();
    setRootIsDecorated(false);
}

void CUiPolFiltrView::nacist()
{
    m_filtry.Clear();
    m_filtry.ulozene = PolFiltrData::Nacist(Kontext(), m_view == kViewNavesti, quint16(m_vlastnik));
    // Both sets start equal; the stored one changes again only after a successful save.
    m_filtry.pracovni = m_filtry.ulozene;
    m_nazvy = m_view == kViewNavesti ? PolFiltrData::NazvyNavesti(Kontext())
                                     : std::map<quint16, QString>();
}

bool CUiPolFiltrView::SaveChanges()
{
    // Without an owner there is nothing to store the items under, so this reports success and
    // writes nothing.
    if (m_vlastnik == 0)
        return true;
    if (const std::optional<QString> chyba = PolFiltrData::Ulozit(Kontext(), m_filtry)) {
        QMessageBox::warning(this, QApplication::applicationName(), *chyba);
        // The working set keeps its changes after a failed save, so the user can try again.
        return false;
    }
    m_filtry.ulozene = m_filtry.pracovni;
    if (m_view == kViewNavesti && m_poUlozeni)
        m_poUlozeni();
    return true;
}

QList<std::pair<int, QString>> CUiPolFiltrView::GetPrikazy() const
{
    return {{kCmdKod, QStringLiteral("Výběr položek podle kódu")},
            {kCmdZapocet, QStringLiteral("Výběr položek podle zápočtu")},
            {kCmdNavesti, QStringLiteral("Výběr položek podle filtrů jiného návěští")},
            {0, QString()},
            {kCmdEdit, QStringLiteral("Oprava")},
            {kCmdDelete, QStringLiteral("Zrušení")},
            {0, QString()},
            {kCmdNavrat, QStringLiteral("Návrat")}};
}

std::optional<int> CUiPolFiltrView::GetListCommandState(int commandId) const
{
    const bool radek = GetSelectedRow() >= 0;
    const bool plny = Dokument().GetEditAccess() == 0;
    switch (commandId) {
    case kCmdKod:
    case kCmdZapocet:
    case kCmdNavesti:
    case kCmdInsert:
        return plny && m_vlastnik != 0 ? 1 : 0;
    // Editing needs only a selected row, because the form can also open read-only; adding and
    // deleting need full edit access, which is 0.
    case kCmdEdit:
        return radek ? 1 : 0;
    case kCmdDelete:
        return radek && plny ? 1 : 0;
    case kCmdNavrat:
        return 1;
    default:
        break;
    }
    // The shown month has no part in this list, so the period commands are greyed instead of
    // falling through to the base rules.
    if (IsPrikazObdobi(commandId))
        return 0;
    return std::nullopt;
}

bool CUiPolFiltrView::OnCommand(int commandId)
{
    const bool obslouzeno = CUiParamSeznam::OnCommand(commandId);
    // The return command is reported as not served even after it ran here, so that the caller
    // passes it on.
    return commandId == kCmdNavrat ? false : obslouzeno;
}

bool CUiPolFiltrView::OnListCommand(int commandId)
{
    switch (commandId) {
    case kCmdKod:
    case kCmdInsert:
        novaPolozka(1);
        return true;
    case kCmdZapocet:
        novaPolozka(2);
        return true;
    case kCmdNavesti:
        novaPolozka(3);
        return true;
    case kCmdEdit:
        opravit();
        return true;
    case kCmdDelete:
        zrusit();
        return true;
    case kCmdNavrat:
        // The owner's form takes its code back: a report's with its page of the filter.
        Dokument().SetLookForId(m_view, m_vlastnik);
        // For a report the owner goes into the upper 16 bits and 4 into the lower ones: owner 12
        // gives 12 * 65536 + 4 = 786436.
        if (m_navrat)
            m_navrat(m_view == kViewNavesti ? m_vlastnik : m_vlastnik * 65536 + 4);
        return false;
    default:
        return false;
    }
}

void CUiPolFiltrView::OnInsert()
{
    // Comes here without passing through OnCommand, so the state is checked on the spot.
    if (GetListCommandState(kCmdInsert).value_or(0) == 1)
        novaPolozka(1);
}

void CUiPolFiltrView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    InsertColumns(viewId, 4, kPrvniNadpis, kPolFiltrSirky, kPolFiltrFormaty);
    setAllColumnsShowFocus(true);
}

void CUiPolFiltrView::FillRows(int)
{
    const CBoSlozkyStav& slozky = Kontext().GetSlozkyStav();
    CTreeWidgetRows radky(this);
    const int ikona = Dokument().GetImageIndex(kIkonaPolozky);
    int radek = 0;
    for (const auto& [typ, polozky] : m_filtry.pracovni) {
        for (const CAoFiltrPolozka& p : polozky) {
            std::array<QString, 3> bunky;
            if (p.IsOdkaz()) {
                // A reference to another owner's filter shows a fixed text and that owner's name;
                // a code missing from m_nazvy gives an empty cell.
                bunky[0] = platform::tr(5234);
                bunky[1] = m_nazvy[p.kod_polozky];
            } else {
                for (int i = 0; i < 3; ++i)
                    bunky[std::size_t(i)] = p.GetText(slozky, i + 1);
            }
            // A negative result means that the row was not created, and filling ends there.
            if (radky.SetItem(radek, 0, bunky[0], polFiltrData(typ, p.poradi), ikona) < 0)
                return;
            radky.SetItem(radek, 1, bunky[1]);
            radky.SetItem(radek, 2, bunky[2]);
            radky.SetItem(radek, 3, platform::tr(typ < 101 ? 6184 : 6183));
            ++radek;
        }
    }
}

// Unpacks the row data to find the item: 196610 leads to type 2, order number 3. Null when no row
// is selected or the item is no longer in the set. The result points into m_filtry, so do not keep
// it across a removal.
CAoFiltrPolozka* CUiPolFiltrView::vybrana()
{
    const int radek = GetSelectedRow();
    if (radek < 0)
        return nullptr;
    const qint64 data = GetRowData(radek);
    CBoVecFiltr* polozky = m_filtry.GetVector(quint8(data & 0xFF));
    if (!polozky)
        return nullptr;
    const auto it = polozky->FindPoradi(quint8((data >> 16) & 0xFF));
    return it == polozky->end() ? nullptr : &*it;
}

void CUiPolFiltrView::nastavitPristup(CUiKPolfiltrDlg& dlg) const
{
    // The filter belongs to the configuration: a user without the administration right, or a
    // read-only past period, sees the item and changes nothing.
    dlg.GetKontroler().SetReadOnly(Dokument().GetKonfigPristup() != 0);
}

void CUiPolFiltrView::novaPolozka(quint8 typ)
{
    if (m_vlastnik == 0 || Dokument().GetEditAccess() != 0)
        return;
    CUiKPolfiltrDlg dlg(m_view == kViewNavesti ? 1 : 0, quint16(m_vlastnik), typ, &m_filtry,
                        Kontext(), window());
    nastavitPristup(dlg);
    // A cancelled form or a refused commit leaves without a refresh.
    if (m_spustit(dlg) != CUiXKontrolaDlg::kIdOk || dlg.CommitData() != 0)
        return;
    const CBoKPolfiltrWiz& wiz = dlg.GetKontroler();
    // Type and number are read after the commit, the type from the form and not from the argument.
    // The new item holds the number before the next free one: if the next is 4, the item is 3.
    Dokument().SetLookForId(
        m_view,
        qint32(polFiltrData(wiz.m_typFiltru, m_filtry.GetDalsiPoradi(wiz.m_typFiltru) - 1)));
    Dokument().UpdateAllViews();
}

void CUiPolFiltrView::opravit()
{
    // Returning 0 ends the walk through the rows; the form's next and previous results are handed
    // back so that UpravitSPosunem moves on.
    UpravitSPosunem([this] {
        CAoFiltrPolozka* polozka = vybrana();
        if (!polozka)
            return 0;
        Dokument().SetLookForId(m_view, qint32(GetRowData(GetSelectedRow())));
        CUiKPolfiltrDlg dlg(polozka, &m_filtry, Kontext(), window());
        nastavitPristup(dlg);
        const int vysledek = m_spustit(dlg);
        if (vysledek != CUiXKontrolaDlg::kIdOk && vysledek != CUiXKontrolaDlg::kIdDalsi &&
            vysledek != CUiXKontrolaDlg::kIdPredchozi)
            return 0;
        dlg.CommitData();
        // The refresh comes before the return, since UpravitSPosunem then picks the neighbouring
        // row from the refreshed list.
        Dokument().UpdateAllViews();
        return vysledek;
    });
}

void CUiPolFiltrView::zrusit()
{
    const int radek = GetSelectedRow();
    CAoFiltrPolozka* polozka = vybrana();
    // The question is asked last, so the user sees it only when there is an item and deletion is
    // allowed.
    if (!polozka || Dokument().GetDeleteAccess() != 0 || !m_potvrditSmazani())
        return;
    // The row data names the item by type and order number, so the removal does not depend on the
    // row's position.
    const qint64 data = GetRowData(radek);
    if (CBoVecFiltr* polozky = m_filtry.GetVector(quint8(data & 0xFF)))
        polozky->RemovePoradi(quint8((data >> 16) & 0xFF));
    Dokument().UpdateAllViews();
}
