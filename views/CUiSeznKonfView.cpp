/*
 * Shows the firm's configuration records as one list whose columns, rows and commands follow the
 * active view id, and leads to the forms and files that change them. BuildColumns takes the layout
 * from a table; FillRows fills users and accounts here and leaves the other views to SeznKonfData.
 * Commands arrive in OnCommand, which tries insert, then the "new" commands of OnNovy, then the
 * rest. A row carries its record's id as data, and that id, not the row number, finds the record
 * again after a refill. Some records are edited in modal forms committed here, others in forms
 * opened through the callback m_otevritFormular.
 */
#include "views/CUiSeznKonfView.h"

#include "common/CAoOrganizace.h"
#include "common/CAoUcet.h"
#include "common/CListRowSink.h"
#include "forms/CUiKDivizeStredDlg.h"
#include "forms/CUiKPlatbykonfigDlg.h"
#include "forms/CUiKPlatbyutvaryDlg.h"
#include "forms/CUiKStrcinzakDlg.h"
#include "forms/CUiKUcetmadatdalDlg.h"
#include "forms/CUiKUtvarDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "payroll/core/UzivatelNacteni.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "ui/AskDelete.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CZulpasListHost.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/ListView.h"
#include "views/KonfUzivatelZruseni.h"
#include "views/NavestiUzivSoubor.h"
#include "views/SeznamImport.h"
#include "views/UzivCiselnikSoubor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPoint>
#include <QTreeWidgetItem>
#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace {

// The columns of one list: the first header string, the default widths and the alignments.
struct KonfSloupce
{
    // The list this layout belongs to; BuildColumns searches by it.
    int viewId;
    int prvniText;
    // One width per column; the length of this span is also the number of columns, so `formaty`
    // must be just as long.
    std::span<const int> sirky;
    std::span<const int> formaty;
};

// Short names that keep the alignment rows below readable next to their widths.
constexpr int kL = kColFmtLeft;
constexpr int kR = kColFmtRight;
constexpr int kC = kColFmtCenter;

// Each view has a pair of arrays named by its id. A column added to one array must be added to the
// other, and to the code that fills the row.
constexpr int kSirky44108[] = {230, 120, 150, 220, 150, 100, 220};
constexpr int kFormaty44108[] = {kL, kL, kL, kL, kR, kL, kL};
constexpr int kSirky44115[] = {300, 500};
constexpr int kFormaty44115[] = {kL, kL};
constexpr int kSirky44153[] = {70, 70, 300, 100};
constexpr int kFormaty44153[] = {kL, kL, kL, kL};
// Eleven columns: the account, its text and nine flags, which FillUcty writes to columns 2 to 10.
constexpr int kSirky44156[] = {200, 250, 75, 75, 75, 75, 75, 75, 75, 75, 100};
constexpr int kFormaty44156[] = {kL, kL, kL, kL, kC, kC, kC, kC, kC, kC, kC};
constexpr int kSirky44157[] = {230, 120, 220, 100, 75};
constexpr int kFormaty44157[] = {kL, kL, kL, kR, kL};
constexpr int kSirky44158[] = {300, 250, 50};
constexpr int kFormaty44158[] = {kL, kL, kL};
constexpr int kSirky44159[] = {200, 150, 150, 140};
constexpr int kFormaty44159[] = {kL, kL, kL, kR};
constexpr int kSirky44166[] = {300, 200};
constexpr int kFormaty44166[] = {kL, kR};
constexpr int kSirky44169[] = {200, 75, 400};
constexpr int kFormaty44169[] = {kL, kL, kL};
constexpr int kSirky44170[] = {150, 75, 140, 120, 200};
constexpr int kFormaty44170[] = {kL, kL, kL, kR, kL};
constexpr int kSirky44171[] = {80, 200, 80, 90, 100};
constexpr int kFormaty44171[] = {kL, kL, kR, kL, kL};
constexpr int kSirky44173[] = {200, 75, 400};
constexpr int kFormaty44173[] = {kL, kL, kL};
constexpr int kSirky44176[] = {300, 150};
constexpr int kFormaty44176[] = {kL, kR};
constexpr int kSirky44184[] = {300, 300};
constexpr int kFormaty44184[] = {kL, kL};

// One entry per view. The spans refer to the constant arrays above, which live as long as the
// program, so nothing is copied. A view without an entry gets no columns at all.
const KonfSloupce kSloupce[] = {
    {CUiSeznKonfView::kViewPlatbyUtvary, 5769, kSirky44108, kFormaty44108},
    {CUiSeznKonfView::kViewNavesti, 5759, kSirky44115, kFormaty44115},
    {CUiSeznKonfView::kViewBanky, 5655, kSirky44153, kFormaty44153},
    {CUiSeznKonfView::kViewUcty, 5742, kSirky44156, kFormaty44156},
    {CUiSeznKonfView::kViewZavazky, 5723, kSirky44157, kFormaty44157},
    {CUiSeznKonfView::kViewPrijemci, 5652, kSirky44158, kFormaty44158},
    {CUiSeznKonfView::kViewSberna, 5659, kSirky44159, kFormaty44159},
    {CUiSeznKonfView::kViewPlatebni, 5663, kSirky44166, kFormaty44166},
    {CUiSeznKonfView::kViewUcetniJednotky, 5688, kSirky44169, kFormaty44169},
    {CUiSeznKonfView::kViewUtvary, 5642, kSirky44170, kFormaty44170},
    {CUiSeznKonfView::kViewUzivatele, 5647, kSirky44171, kFormaty44171},
    {CUiSeznKonfView::kViewDivize, 5697, kSirky44173, kFormaty44173},
    {CUiSeznKonfView::kViewCiselniky, 5740, kSirky44176, kFormaty44176},
    {CUiSeznKonfView::kViewUcetniMedia, 5728, kSirky44184, kFormaty44184},
};

// Row images by bitmap id.
constexpr int kObrazekUzivatel = 431;
constexpr int kObrazekUcet = 412;

// Messages of the deletions.
constexpr int kOtazkaSmazat = 10111;
// Messages of the files.
constexpr int kImportProblem = 15476;
constexpr int kImportNic = 16993;
constexpr int kExportHotovo = 5378;
// "Export dat do firmy %s" with the open firm.
constexpr int kTitulExportu = 6155;
constexpr int kSouborNelze = 61697;
constexpr int kExportNavestiHotovo = 5857;
constexpr int kTextImportNavesti = 5852;
constexpr int kTextPrepsatFiltry = 5853;
constexpr int kOtazkaAutomaticky = 5854;
constexpr int kOtazkaPrepsat = 10203;

// The views whose rows are looked up by their text before their key.
constexpr int kPodleTextu[] = {44153, 44156, 44158, 44159, 44166,
                               44169, 44170, 44171, 44173, 44184};

// A user's function by the rights byte, with the marks of restricted and all-unit viewing.
QString TextFunkce(quint8 prava)
{
    // The first matching bit decides, so the order of the tests is the ranking of the functions:
    // rights 0x05 give text 6194, not 6196. Bit 0x10 is tested before 0x08 so that a user with
    // both shows the restricted mark. With none of these bits the text stays empty.
    QString text;
    if (prava & 0x04)
        text = platform::tr(6194);
    else if (prava & 0x02)
        text = platform::tr(6195);
    else if (prava & 0x01)
        text = platform::tr(6196);
    else if (prava & 0x10)
        text = platform::tr(6197) + QStringLiteral("[X]");
    else if (prava & 0x08)
        text = platform::tr(6197);
    else if (prava & 0x20)
        text = platform::tr(6198);
    // Bit 0x40 adds its mark only beside one of the bits 0x01, 0x08, 0x10 or 0x20: rights 0x41
    // give text 6196 with [A], while 0x44 gives text 6194 without it.
    if ((prava & (0x01 | 0x08 | 0x10 | 0x20)) != 0 && (prava & 0x40) != 0)
        text += QStringLiteral("[A]");
    return text;
}

QString TextJazyka(quint8 jazyk)
{
    // A language number outside 1 to 3, 0 included, leaves the cell empty.
    switch (jazyk) {
    case 1:
        return platform::tr(5168);
    case 2:
        return platform::tr(5169);
    case 3:
        return platform::tr(5170);
    default:
        return {};
    }
}

bool IsPlatnaKonfigurace(const CBoFormKontext& kontext)
{
    // The common condition for filling the list and for its commands, kept in one place so that
    // they agree on when a configuration is open.
    return SeznKonfData::JeOtevrena(kontext);
}

// The form views of the records and the "new" sub-commands.
constexpr int kFormOrganizace = 44095;
// These ids are handed to Formular, which passes them on to whoever opens the form.
constexpr int kFormBanka = 44096;
constexpr int kFormSberneMedium = 44097;
constexpr int kFormPlatebniMedium = 44098;
constexpr int kFormUcetniMedium = 44099;
constexpr int kFormNavesti = 44100;
constexpr int kFormCiselnik = 44101;
// Goes with the bank form as the kind, for a new bank and for a stored one alike.
constexpr qint32 kDruhBanky = 5;
// The two account commands stand alone; the names below are the first ids of blocks in which the
// offset picks the kind. Menu order, block size and the tables in OnNovy must change together.
constexpr int kCmdNovyUcetDal = 44362;
constexpr int kCmdNovyUcetMd = 44363;
constexpr int kCmdNovaJednotka = 44364;
constexpr int kCmdNovaOrganizace = 44412;
constexpr int kCmdNoveUcetni = 44424;
constexpr int kCmdNovePlatebni = 44428;
constexpr int kCmdNoveSberne = 44435;

// The commands that make a record of a kind chosen from the insert menu (the users' apart).
bool JeNovyZaznam(int commandId)
{
    // The blocks are 44364 to 44367, 44412 to 44420, 44424 to 44427, 44428 to 44434 and 44435 to
    // 44438. The last three touch, so a kind added to the accounting or payment media would run
    // into the next block. The user commands are left out because OnNovy checks them through
    // IsCommandEnabled.
    return commandId == kCmdNovyUcetDal || commandId == kCmdNovyUcetMd ||
           (commandId >= kCmdNovaJednotka && commandId < kCmdNovaJednotka + 4) ||
           (commandId >= kCmdNovaOrganizace && commandId < kCmdNovaOrganizace + 9) ||
           (commandId >= kCmdNoveUcetni && commandId < kCmdNoveUcetni + 4) ||
           (commandId >= kCmdNovePlatebni && commandId < kCmdNovePlatebni + 7) ||
           (commandId >= kCmdNoveSberne && commandId < kCmdNoveSberne + 4);
}

// A modal record form of the list: shown, and committed when it ends with OK or a record
// button; the record's id, 0 when nothing was stored.
template <class Dlg> qint32 PotvrditDialog(Dlg& dlg, int& vysledek, bool navigace)
{
    // Record buttons make sense only for a row that has neighbours, so callers pass false for a
    // new record and true for a stored one.
    dlg.SetNavigace(navigace);
    // The closing button goes back through `vysledek` as well, because OnEdit needs it to decide
    // whether to walk on; the return value tells only whether something was stored.
    vysledek = dlg.exec();
    if (vysledek != CUiXKontrolaDlg::kIdOk && vysledek != CUiXKontrolaDlg::kIdDalsi &&
        vysledek != CUiXKontrolaDlg::kIdPredchozi)
        return 0;
    // Any code other than 0 means the record was not stored, and the caller then gets 0 in place
    // of an id.
    if (dlg.CommitData() != 0)
        return 0;
    // Read only after the commit, so that the caller gets the id under which the record was
    // stored.
    return dlg.GetKontroler().m_id;
}

// A modal form of an existing row that has no id of its own (a payment row): shown, and
// committed when it ends with OK or a record button. A refused save (the row was changed by
// someone else or is gone) is shown; the list then shows the row as stored, to be opened again.
template <class Dlg> void PotvrditRadek(Dlg& dlg, int& vysledek)
{
    // Payment rows are opened only from existing rows, so the record buttons are always offered.
    dlg.SetNavigace(true);
    vysledek = dlg.exec();
    if (vysledek != CUiXKontrolaDlg::kIdOk && vysledek != CUiXKontrolaDlg::kIdDalsi &&
        vysledek != CUiXKontrolaDlg::kIdPredchozi)
        return;
    // The refusal is reported through the form's own controller while the form object still
    // exists; the caller destroys it right after this returns.
    if (const int kod = dlg.CommitData(); IsKodChyba(kod)) {
        dlg.GetKontroler().ReportResult(kod);
        vysledek = CUiXKontrolaDlg::kIdOk; // no walk on to the next row
    }
}

// The list refilled with the new record selected.
void VybratPoObnoveni(CZulpasList* seznam, qint32 id)
{
    // The refill must come first: the new record has no row until then. When the refilled list
    // does not show the id, the selection is left as the refill made it.
    seznam->OnUpdate();
    const int radek = seznam->FindRowByData(id);
    if (radek >= 0) {
        seznam->setCurrentItem(seznam->topLevelItem(radek));
        seznam->scrollToItem(seznam->topLevelItem(radek));
    }
}

} // namespace

CUiSeznKonfView::CUiSeznKonfView(CZulpasListHost* host, const CBoFormKontext& kontext,
                                 QWidget* parent)
    : CZulpasList(host, parent, kontext)
{
    // The list opens in the firm's current period. Without a time state there is no period to
    // take, and the base list's own setting stays.
    if (Kontext().GetCasovyStav()) {
        const CAoObdobi& obdobi = Kontext().GetAktualniObdobi();
        SetObdobi(obdobi.mesic, obdobi.rok);
    }
}

void CUiSeznKonfView::BuildColumns(int viewId)
{
    // The old columns go before the search, so a view missing from the table ends with no columns
    // instead of those of the previous view.
    DeleteAllColumns();
    for (const KonfSloupce& s : kSloupce) {
        if (s.viewId == viewId) {
            // The column count comes from the widths, for example 7 for view 44108.
            InsertColumns(viewId, int(s.sirky.size()), s.prvniText, s.sirky, s.formaty);
            return;
        }
    }
}

void CUiSeznKonfView::FillRows(int viewId)
{
    // Without an open configuration the list gets no rows; this is not reported as an error.
    if (!IsPlatnaKonfigurace(Kontext()))
        return;
    switch (viewId) {
    case kViewUzivatele:
        FillUzivatele();
        break;
    case kViewUcty:
        FillUcty();
        break;
    // The other views are filled by the data layer. The remembered number goes along because the
    // payments by unit belong to one liability; OnEdit passes the same number to their form.
    default: {
        CTreeWidgetRows radky(this);
        SeznKonfData::NaplnitSeznam(Kontext(), viewId, radky, quint16(m_zapamatovane));
        break;
    }
    }
}

void CUiSeznKonfView::FillUcty()
{
    // Credit accounts first, then debit accounts, each in key order; an account in both lists
    // shows twice.
    const CBoSlozkyStav& katalog = Kontext().GetSlozkyStav();
    // Both passes write through this one row writer, and `radek` is captured by reference, so the
    // debit accounts go on at the row where the credit accounts ended.
    CTreeWidgetRows radky(this);
    int radek = 0;
    const auto pridat = [&](const std::map<qint32, CAoUcet>& ucty, const QString& strana) {
        for (const auto& [klic, ucet] : ucty) {
            // The key is the row's data. An account in both catalogues therefore has two rows with
            // the same key, told apart on screen by the side added to the text. A negative result
            // means the row was not made; the lambda then stops and returns false.
            if (SetListItem(&radky, radek, 0, ucet.FormatUcet() + strana, klic, kObrazekUcet) < 0)
                return false;
            SetListItem(&radky, radek, 1, ucet.text0);
            // Columns 2 to 10: the flag bits of the account.
            const bool znacky[] = {(ucet.ucet_infow & 0x80) != 0, (ucet.ucet_infow & 0x01) != 0,
                                   (ucet.ucet_infow & 0x02) != 0, (ucet.ucet_infor & 0x80) != 0,
                                   (ucet.ucet_infow & 0x04) != 0, (ucet.ucet_infow & 0x08) != 0,
                                   (ucet.ucet_infow & 0x10) != 0, (ucet.ucet_infow & 0x20) != 0,
                                   (ucet.ucet_infow & 0x40) != 0};
            // Flag i goes to column 2 + i. With ucet_infow 0x81 the first two flags are set, so
            // columns 2 and 3 are marked; ucet_infor 0x80 marks column 5. The mark is the letter u
            // in font 210, which GetColumnFont gives these columns, and an unset flag writes an
            // empty text.
            for (int i = 0; i < int(std::size(znacky)); ++i)
                SetListItem(&radky, radek, 2 + i, znacky[i] ? QStringLiteral("u") : QString());
            ++radek;
        }
        return true;
    };
    // The debit accounts are tried only when every credit row went in.
    if (pridat(katalog.GetUctyDal(), QStringLiteral("   [D]")))
        pridat(katalog.GetUctyMd(), QStringLiteral("   [MD]"));
}

void CUiSeznKonfView::FillUzivatele()
{
    // The users are read in full before the first row is written.
    const std::vector<CBoUzivatelHodnoty> uzivatele = SeznKonfData::NacistUzivatele(Kontext());
    CTreeWidgetRows radky(this);
    int radek = 0;
    for (const CBoUzivatelHodnoty& u : uzivatele) {
        // The user's id becomes the row data, which editing and deletion use later. A row that
        // cannot be added ends the filling.
        if (SetListItem(&radky, radek, 0, u.uzivjmeno, u.uuzivatel_id, kObrazekUzivatel) < 0)
            return;
        SetListItem(&radky, radek, 1, u.uplne_jmeno);
        SetListItem(&radky, radek, 2, u.telefon);
        SetListItem(&radky, radek, 3, TextJazyka(u.jazyk));
        SetListItem(&radky, radek, 4, TextFunkce(u.uzivfunkce));
        ++radek;
    }
}

bool CUiSeznKonfView::IsLocatorEmpty(const CZulpasListLocator& locator) const
{
    // Id 0 stands for no record to look for, the same meaning it has for a new record in the
    // forms.
    return locator.GetLookForId() == 0;
}

bool CUiSeznKonfView::IsLocatorRow(const CZulpasListLocator& locator, int, qint64 data) const
{
    return data == locator.GetLookForId();
}

bool CUiSeznKonfView::IsRowBeforeLocator(const CZulpasListLocator& locator, int row,
                                         qint64 data) const
{
    // The lists ordered by name find the neighbour by the row's text; the locator knows only
    // the record's id here, so the row of a smaller id stands before it in every list.
    Q_UNUSED(row);
    // With a locator for id 20, a row with id 15 counts as before it and a row with id 20 or 25
    // does not.
    return data < locator.GetLookForId();
}

bool CUiSeznKonfView::IsRowShaded(int row, qint64) const
{
    // Rows count from 0, so the second, fourth and so on are shaded.
    return row % 2 == 1;
}

QColor CUiSeznKonfView::GetShadeColor(int, qint64) const
{
    return QColor(222, 235, 214);
}

bool CUiSeznKonfView::HasColumnFont(int column) const
{
    // Works as a pair with GetColumnFont: this says which columns have a font of their own, the
    // other says which one. A column added to one must be considered in the other.
    switch (GetActiveView()) {
    case kViewUcty:
        return column == 0 || (column >= 2 && column <= 10);
    case kViewUtvary:
        return column == 0 || column == 1;
    default:
        return false;
    }
}

int CUiSeznKonfView::GetColumnFont(int column) const
{
    // Column 0 of the accounts is named in HasColumnFont but has no case here, so it takes the
    // general value 10.
    const int view = GetActiveView();
    if (view == kViewUcty && column >= 2 && column <= 10)
        return 210;
    if (view == kViewUtvary && (column == 0 || column == 1))
        return 8;
    return 10;
}

bool CUiSeznKonfView::IsSpravaSouboru() const
{
    // Tested first, so the user and the periods are read only when a configuration is open.
    if (!IsPlatnaKonfigurace(Kontext()))
        return false;
    // Files are moved only by a manager and only while the shown period is the firm's current one;
    // with an earlier month shown, import and export stay disabled.
    return (Kontext().GetUzivatel().GetPrava() & kPravoVedouci) != 0 &&
           Kontext().GetObdobi().IsEqual(Kontext().GetAktualniObdobi());
}

// Tests the right alone. Callers must also make sure that a configuration is open, as
// IsCommandEnabled and OnNovy do.
bool CUiSeznKonfView::MaPravoZmen() const
{
    // The lists' records are the configuration's: changed by who may change it.
    return (Kontext().GetUzivatel().GetPrava() & kPravoVedouci) != 0;
}

bool CUiSeznKonfView::IsCommandEnabled(int commandId) const
{
    // The handlers for insert, edit, delete, import and export ask this method again before they
    // act, so a change of a rule here applies both to the menus and to the work itself.
    const int view = GetActiveView();
    const int radek = GetSelectedRow();
    switch (commandId) {
    case kCmdDelete:
        if (radek < 0 || !IsPlatnaKonfigurace(Kontext()))
            return false;
        // Liabilities and code lists are not deleted from these lists.
        if (view == kViewPlatbyUtvary || view == kViewZavazky || view == kViewCiselniky)
            return false;
        // For a user two things must hold: the clerk is a manager, and LzeZrusit agrees for the
        // user of this row. The same class later carries out the deletion in ZrusitUzivatele.
        if (view == kViewUzivatele) {
            KonfUzivatelZruseni zruseni(*Kontext().GetData<CDaoZulpasDataPrihlaseni>(),
                                        *Kontext().GetCasovyStav(), Kontext().GetFirmaId(),
                                        Kontext().GetUzivatel().GetId());
            return (Kontext().GetUzivatel().GetPrava() & kPravoVedouci) != 0 &&
                   zruseni.LzeZrusit(qint32(GetRowData(radek)));
        }
        return MaPravoZmen();
    case kCmdImport:
        return (view == kViewCiselniky || view == kViewNavesti) && IsSpravaSouboru();
    case kCmdExport:
        // Unlike import, export needs a selected row, because it writes the chosen records.
        return (view == kViewCiselniky || view == kViewNavesti) && radek >= 0 && IsSpravaSouboru();
    case kCmdExportVse:
        // Exporting everything exists for the code lists only, and needs no selected row.
        return view == kViewCiselniky && IsSpravaSouboru();
    case kCmdEdit:
        // Opening a record asks for no manager right here; a row and an open configuration are
        // enough.
        return radek >= 0 && IsPlatnaKonfigurace(Kontext());
    case kCmdPlatbyUtvary:
        return view == kViewZavazky && radek >= 0;
    case kCmdInsert:
        // Only managers add users.
        if (view == kViewUzivatele)
            return IsPlatnaKonfigurace(Kontext()) &&
                   (Kontext().GetUzivatel().GetPrava() & kPravoVedouci) != 0;
        return IsPlatnaKonfigurace(Kontext()) && MaPravoZmen();
    default:
        // Six consecutive ids, one for each kind of user in the insert menu.
        if (commandId >= kCmdNovyUzivatel && commandId < kCmdNovyUzivatel + 6)
            return IsPlatnaKonfigurace(Kontext()) &&
                   (Kontext().GetUzivatel().GetPrava() & kPravoVedouci) != 0;
        // The other "new" commands, such as 44412 for an organisation, also end here with false.
        // OnNovy tests their right itself, so this answer must not be used to gate them.
        return false;
    }
}

void CUiSeznKonfView::Formular(int formView, std::optional<qint32> pending, qint32 id)
{
    // Without the callback the request is dropped silently. Id 0 means a new record; `pending`
    // carries the kind where the form needs one.
    if (m_otevritFormular)
        m_otevritFormular(formView, pending, id);
}

void CUiSeznKonfView::VybratZaznam(qint64 id)
{
    // Used after a refill or a walk. When the record is no longer in the list, selection, scroll
    // position and focus are left alone.
    const int radek = FindRowByData(id);
    if (radek < 0)
        return;
    QTreeWidgetItem* polozka = topLevelItem(radek);
    setCurrentItem(polozka);
    scrollToItem(polozka);
    setFocus();
}

bool CUiSeznKonfView::OnInsert44023()
{
    // A refused insert counts as handled in the users' list and as not handled in the others, and
    // OnCommand passes this answer on to its caller.
    if (!IsCommandEnabled(kCmdInsert))
        return GetActiveView() == kViewUzivatele;
    switch (GetActiveView()) {
    case kViewNavesti:
        Formular(kFormNavesti, std::nullopt, 0);
        return true;
    case kViewBanky:
        Formular(kFormBanka, kDruhBanky, 0);
        return true;
    case kViewUtvary: {
        CUiKUtvarDlg dlg(Kontext(), window());
        int vysledek = 0;
        // Id 0 covers a cancelled form and a failed save alike; the list is then neither refilled
        // nor moved.
        if (const qint32 id = PotvrditDialog(dlg, vysledek, false))
            VybratPoObnoveni(this, id);
        return true;
    }
    case kViewDivize: {
        CUiKDivizeStredDlg dlg(Kontext(), window());
        int vysledek = 0;
        if (const qint32 id = PotvrditDialog(dlg, vysledek, false))
            VybratPoObnoveni(this, id);
        return true;
    }
    // Accounts, cost objects, users and payment recipients come in kinds, as the media do.
    case kViewUcty:
        OnNabidkaNovych(QStringLiteral("Nový účet"),
                        {{kCmdNovyUcetDal, QStringLiteral("Účet Dal")},
                         {kCmdNovyUcetMd, QStringLiteral("Účet Má - dáti")}});
        return true;
    case kViewUcetniJednotky:
        OnNabidkaNovych(QStringLiteral("Nová účetní jednotka"),
                        {{kCmdNovaJednotka, QStringLiteral("Zdroj")},
                         {kCmdNovaJednotka + 1, QStringLiteral("Středisko")},
                         {kCmdNovaJednotka + 2, QStringLiteral("Činnost")},
                         {kCmdNovaJednotka + 3, QStringLiteral("Zakázka")}});
        return true;
    case kViewUzivatele:
        // The order must match the table kPrava in OnNovy, which is indexed by the same offset:
        // the third entry has offset 2 and makes a user with rights 0x02.
        OnNabidkaNovych(QStringLiteral("Nový uživatel"),
                        {{kCmdNovyUzivatel, QStringLiteral("Personální")},
                         {kCmdNovyUzivatel + 1, QStringLiteral("Prohlížení")},
                         {kCmdNovyUzivatel + 2, QStringLiteral("Účetní")},
                         {kCmdNovyUzivatel + 3, QStringLiteral("Omezené prohlížení")},
                         {kCmdNovyUzivatel + 4, QStringLiteral("Referent ZP")},
                         {kCmdNovyUzivatel + 5, QStringLiteral("Vedoucí")}});
        return true;
    case kViewPrijemci: {
        QList<std::pair<int, QString>> druhy;
        // The command id is also the id of its text, so the nine labels are strings 44412 to
        // 44420.
        for (int i = 0; i < 9; ++i)
            druhy.append({kCmdNovaOrganizace + i, platform::tr(kCmdNovaOrganizace + i)});
        OnNabidkaNovych(QStringLiteral("Nová organizace"), druhy);
        return true;
    }
    // The counts 7, 4 and 4 are those of the id blocks tested in OnNovy. An entry beyond a block
    // would be taken for a command of another kind or for none.
    case kViewPlatebni:
        OnNoveMedium(kCmdNovePlatebni, 7);
        return true;
    case kViewSberna:
        OnNoveMedium(kCmdNoveSberne, 4);
        return true;
    case kViewUcetniMedia:
        OnNoveMedium(kCmdNoveUcetni, 4);
        return true;
    // Liabilities, payments by unit and code lists have no insert here.
    default:
        return false;
    }
}

void CUiSeznKonfView::OnNoveMedium(int prvniPrikaz, int pocet)
{
    // A medium is made for one bank or accounting system, so insert asks which one first.
    QList<std::pair<int, QString>> volby;
    // As with the organisations, command and label share one number: for payment media the loop
    // offers 44428 to 44434.
    for (int i = 0; i < pocet; ++i)
        volby.append({prvniPrikaz + i, platform::tr(prvniPrikaz + i)});
    OnNabidkaNovych(QStringLiteral("Nové médium"), volby);
}

void CUiSeznKonfView::OnNabidkaNovych(const QString& titulek,
                                      const QList<std::pair<int, QString>>& volby)
{
    QMenu menu(titulek, this);
    QAction* nadpis = menu.addAction(titulek);
    // Serves as a heading: disabled, it cannot be chosen, and it carries no command.
    nadpis->setEnabled(false);
    menu.addSeparator();
    // The command travels in the action's data, so the choice can be read back without comparing
    // the translated texts.
    for (const auto& [prikaz, text] : volby)
        menu.addAction(text)->setData(prikaz);
    // The menu opens under the current row; in an empty list it falls back to the upper left
    // corner.
    QPoint bod(0, 0);
    if (QTreeWidgetItem* radek = currentItem())
        bod = visualItemRect(radek).bottomLeft();
    // Null when the menu is closed without a choice, and then nothing is opened.
    const QAction* volba = menu.exec(viewport()->mapToGlobal(bod));
    // The form is opened once the menu is gone: it takes this list's place in the window.
    if (volba && volba->data().isValid())
        OnNovy(volba->data().toInt());
}

// True means the id belongs to a "new" command, even when the right is missing or the form was
// cancelled; false lets OnCommand look further.
bool CUiSeznKonfView::OnNovy(int commandId)
{
    // Asked here too: a menu built earlier must not reach a form that writes.
    if (JeNovyZaznam(commandId) && !(IsPlatnaKonfigurace(Kontext()) && MaPravoZmen()))
        return true;
    if (commandId == kCmdNovyUcetDal || commandId == kCmdNovyUcetMd) {
        // The side is 2 for credit and 1 for debit, the same numbers OnEdit uses for a stored
        // account.
        CUiKUcetmadatdalDlg dlg(commandId == kCmdNovyUcetDal ? 2 : 1, Kontext(), this);
        int vysledek = 0;
        if (const qint32 id = PotvrditDialog(dlg, vysledek, false))
            VybratPoObnoveni(this, id);
        return true;
    }
    if (commandId >= kCmdNovaJednotka && commandId < kCmdNovaJednotka + 4) {
        // Indexed by the command's offset: 44366 is offset 2 and opens the form for kind 101. The
        // order must stay that of the insert menu.
        static constexpr quint8 kDruhy[] = {110, 100, 101, 102};
        CUiKStrcinzakDlg dlg(kDruhy[commandId - kCmdNovaJednotka], Kontext(), window());
        int vysledek = 0;
        if (const qint32 id = PotvrditDialog(dlg, vysledek, false))
            VybratPoObnoveni(this, id);
        return true;
    }
    if (commandId >= kCmdNovyUzivatel && commandId < kCmdNovyUzivatel + 6) {
        // The rights are checked here too: a menu built earlier must not let a clerk add a
        // manager.
        static constexpr quint8 kPrava[] = {0x01, 0x08, 0x02, 0x10, 0x20, 0x04};
        // Id 0 asks for a new user, and the second argument gives the rights it starts with. The
        // list is refilled whatever the dialog returns.
        if (IsCommandEnabled(commandId) && m_dialogUzivatele) {
            m_dialogUzivatele(0, kPrava[commandId - kCmdNovyUzivatel]);
            OnUpdate();
        }
        return true;
    }
    if (commandId >= kCmdNovaOrganizace && commandId < kCmdNovaOrganizace + 9) {
        // The kinds follow the menu and not their own numbers: command 44415 is offset 3 and gives
        // kind 6.
        static constexpr qint32 kDruhy[] = {2, 8, 4, 6, 7, 3, 12, 9, 11};
        Formular(kFormOrganizace, kDruhy[commandId - kCmdNovaOrganizace], 0);
        return true;
    }
    if (commandId >= kCmdNoveUcetni && commandId < kCmdNoveUcetni + 4) {
        // Here the kind is simply the offset plus one, so 44424 gives 1 and 44427 gives 4.
        Formular(kFormUcetniMedium, commandId - kCmdNoveUcetni + 1, 0);
        return true;
    }
    if (commandId >= kCmdNovePlatebni && commandId < kCmdNovePlatebni + 7) {
        // Counted the same way: 44430 is offset 2 and gives kind 3.
        Formular(kFormPlatebniMedium, commandId - kCmdNovePlatebni + 1, 0);
        return true;
    }
    if (commandId >= kCmdNoveSberne && commandId < kCmdNoveSberne + 4) {
        // The second and third menu entries are swapped against their kinds, so a table is needed:
        // 44436 gives 3 and 44437 gives 2.
        static constexpr qint32 kDruhy[] = {1, 3, 2, 4};
        Formular(kFormSberneMedium, kDruhy[commandId - kCmdNoveSberne], 0);
        return true;
    }
    return false;
}

void CUiSeznKonfView::OnPlatbyUtvary()
{
    // The view is tested again because the row data is a liability's id only in that list. The id
    // goes along with the request for the payments by unit.
    const int radek = GetSelectedRow();
    if (GetActiveView() != kViewZavazky || radek < 0 || !m_otevritSeznam)
        return;
    m_otevritSeznam(kViewPlatbyUtvary, qint32(GetRowData(radek)));
}

void CUiSeznKonfView::OnEdit()
{
    // Each pass edits one row. Records with a form opened through Formular leave at once, since
    // that form replaces the list; the modal ones come back here, so the record buttons can lead
    // to the next pass.
    for (;;) {
        // Asked in every pass, because the refill or the walk may have left no row selected.
        if (!IsCommandEnabled(kCmdEdit))
            return;
        const int radek = GetSelectedRow();
        // The id is kept for the whole pass: the refill may move the row, so its old number cannot
        // find the record afterwards.
        const auto id = qint32(GetRowData(radek));
        int vysledek = 0;
        bool prepsano = false;
        switch (GetActiveView()) {
        case kViewNavesti:
            Formular(kFormNavesti, id, id);
            return;
        case kViewBanky:
            Formular(kFormBanka, kDruhBanky, id);
            return;
        case kViewPrijemci: {
            // The row holds only the id, so the kind the form needs is looked up in the stored
            // organisation.
            Formular(kFormOrganizace, SeznKonfData::Organizace(Kontext(), id).druh, id);
            return;
        }
        case kViewSberna:
            Formular(kFormSberneMedium, std::nullopt, id);
            return;
        case kViewPlatebni:
            Formular(kFormPlatebniMedium, std::nullopt, id);
            return;
        case kViewCiselniky:
            Formular(kFormCiselnik, std::nullopt, id);
            return;
        case kViewUcetniMedia:
            Formular(kFormUcetniMedium, std::nullopt, id);
            return;
        case kViewUcty: {
            // The account of the credit side, else of the debit side; one the catalogue holds
            // on neither side opens with side 0, and saving inserts it anew.
            const CBoSlozkyStav& slozky = Kontext().GetSlozkyStav();
            const CAoUcet* ucet = slozky.FindUcetDal(id);
            quint8 druh = ucet ? 2 : 0;
            if (!ucet && (ucet = slozky.FindUcetMd(id)))
                druh = 1;
            // `ucet` is null when neither side has the account, so the form must be prepared for
            // that.
            CUiKUcetmadatdalDlg dlg(druh, id, ucet, Kontext(), this);
            PotvrditDialog(dlg, vysledek, true);
            break;
        }
        case kViewUcetniJednotky: {
            CUiKStrcinzakDlg dlg(id, Kontext(), window());
            PotvrditDialog(dlg, vysledek, true);
            break;
        }
        case kViewUtvary: {
            CUiKUtvarDlg dlg(id, Kontext(), window());
            // A stored unit has its own row rewritten where it stands; the list is not
            // filled again.
            if (PotvrditDialog(dlg, vysledek, true) != 0) {
                // The result tells whether the row was rewritten. If not, `prepsano` stays false
                // and the normal refill below follows.
                CTreeWidgetRows radky(this);
                prepsano = SeznKonfData::PrepsatUtvar(Kontext(), radky, id, radek);
            }
            break;
        }
        case kViewDivize: {
            CUiKDivizeStredDlg dlg(id, Kontext(), window());
            PotvrditDialog(dlg, vysledek, true);
            break;
        }
        case kViewZavazky: {
            // The liability's number is 16 bits wide, here and where it is remembered for the
            // payments by unit.
            CUiKPlatbykonfigDlg dlg(quint16(id), Kontext(), window());
            PotvrditRadek(dlg, vysledek);
            break;
        }
        case kViewPlatbyUtvary: {
            // A row of this list is identified by two numbers together, the remembered liability
            // and the row's own id, so the row's id alone would not be enough.
            CUiKPlatbyutvaryDlg dlg(quint16(m_zapamatovane), id, Kontext(), window());
            PotvrditRadek(dlg, vysledek);
            break;
        }
        case kViewUzivatele:
            if (!m_dialogUzivatele)
                return;
            // Rights 0 go with an existing user. The result must use the button ids of
            // CUiXKontrolaDlg, because the walk below compares it with them.
            vysledek = m_dialogUzivatele(id, 0);
            break;
        default:
            return;
        }
        // Skipped only when the row was rewritten in place. After a cancelled form the list is
        // still refilled, which also shows what others have stored meanwhile.
        if (!prepsano)
            OnUpdate();
        VybratZaznam(id);
        // The record buttons open the neighbouring row's form; the walk ends at the list's end.
        const int znovu = FindRowByData(id);
        // Counted from where the record stands after the refill. For row 4 of 10, the next button
        // gives 5, the previous one 3, and any other ending gives -1.
        const int dalsi = vysledek == CUiXKontrolaDlg::kIdDalsi       ? znovu + 1
                          : vysledek == CUiXKontrolaDlg::kIdPredchozi ? znovu - 1
                                                                      : -1;
        // One test covers a record that vanished, a form closed without walking, and both ends:
        // from row 0 the previous is -1, and from row 9 of 10 the next is 10.
        if (znovu < 0 || dalsi < 0 || dalsi >= topLevelItemCount())
            return;
        // Selecting the neighbour is what drives the next pass, which reads the selected row
        // again.
        VybratZaznam(GetRowData(dalsi));
    }
}

bool CUiSeznKonfView::OnCommand(int commandId)
{
    // Insert is taken first because its meaning depends on the view; its answer is returned as it
    // stands.
    if (commandId == kCmdInsert)
        return OnInsert44023();
    if (OnNovy(commandId))
        return true;
    switch (commandId) {
    case kCmdEdit:
        OnEdit();
        return true;
    case kCmdPlatbyUtvary:
        OnPlatbyUtvary();
        return true;
    case kCmdDelete:
        OnDelete();
        return true;
    case kCmdImport:
        OnImport();
        return true;
    case kCmdExport:
        OnExport();
        return true;
    case kCmdExportVse:
        OnExportCiselniky();
        return true;
    default:
        // False tells the caller that the command does not belong to this list.
        return false;
    }
}

bool CUiSeznKonfView::Zeptat(int textId) const
{
    return AskDelete(const_cast<CUiSeznKonfView*>(this)->window(), platform::tr(textId));
}

void CUiSeznKonfView::Oznamit(int textId, const QString& argument) const
{
    // Strings may hold either placeholder, so both are replaced by the same argument. With an
    // empty argument the placeholder just disappears.
    QString text = platform::tr(textId);
    text.replace(QStringLiteral("%s"), argument);
    text.replace(QStringLiteral("%d"), argument);
    OznamitText(text);
}

void CUiSeznKonfView::OznamitText(const QString& text) const
{
    QMessageBox zprava(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok,
                       const_cast<CUiSeznKonfView*>(this)->window());
    zprava.exec();
}

void CUiSeznKonfView::OnDelete()
{
    // The enable rule is checked again: a shortcut or a stale menu must not reach a record the
    // rule keeps.
    if (!IsCommandEnabled(kCmdDelete))
        return;
    const int view = GetActiveView();
    // The id is taken before any question is asked, so the record deleted is the one that was
    // selected when the command came.
    const qint32 id = qint32(GetRowData(GetSelectedRow()));
    // Users take a way of their own: KonfUzivatelZruseni asks the question and decides, and the
    // list is refilled whether or not the user was removed.
    if (view == kViewUzivatele) {
        ZrusitUzivatele(id);
        OnUpdate();
        return;
    }
    // The refusals first: a record that others refer to stays.
    if (const int odmitnuti = SeznKonfData::DuvodNesmazani(Kontext(), view, id); odmitnuti != 0) {
        // The reason is itself the id of the message to show; 0 means nothing stands against the
        // deletion.
        Oznamit(odmitnuti);
        return;
    }
    // Asked only after the refusals, so the clerk never confirms a deletion that is then turned
    // down.
    if (!Zeptat(kOtazkaSmazat))
        return;
    SeznKonfData::Smazat(Kontext(), view, id);
    OnUpdate();
}

void CUiSeznKonfView::ZrusitUzivatele(qint32 uzivatel)
{
    // The question is passed in as a callback, so the class decides whether and when to ask it. Of
    // its results only kPrihlasen brings a message here; the others end silently.
    KonfUzivatelZruseni zruseni(*Kontext().GetData<CDaoZulpasDataPrihlaseni>(),
                                *Kontext().GetCasovyStav(), Kontext().GetFirmaId(),
                                Kontext().GetUzivatel().GetId());
    if (zruseni.Zrusit(uzivatel, [this] { return Zeptat(KonfUzivatelZruseni::kOtazka); }) ==
        KonfUzivatelZruseni::kPrihlasen)
        QMessageBox::warning(window(), QApplication::applicationName(), zruseni.GetZprava());
}

void CUiSeznKonfView::OnImport()
{
    if (!IsCommandEnabled(kCmdImport))
        return;
    // A callback, when set, takes the place of the file dialog. Both start from the archive
    // folder, and an empty path means that the clerk gave up.
    const QString cesta = m_vyberSouboru
                              ? m_vyberSouboru(m_archiv)
                              : QFileDialog::getOpenFileName(window(), QString(), m_archiv,
                                                             QStringLiteral("*.TXT *.txt"));
    if (cesta.isEmpty())
        return;
    // IsCommandEnabled let through only code lists and kViewNavesti, so what remains below is the
    // latter.
    if (GetActiveView() == kViewCiselniky) {
        ImportUzivCiselniky(cesta);
        return;
    }
    // Three answers are possible: overwrite, do not overwrite, or no value. The last means
    // cancelled and must not be treated as false, because false still imports.
    const std::optional<bool> prepsat = m_volbaPrepsat ? m_volbaPrepsat() : VolbaPrepsat();
    if (prepsat)
        ImportUzivNavesti(cesta, *prepsat);
}

std::optional<bool> CUiSeznKonfView::VolbaPrepsat()
{
    return VolbaPrepsatNavesti(window());
}

bool CUiSeznKonfView::ZeptatAnoNe(const QString& text)
{
    QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(), text,
                       QMessageBox::Yes | QMessageBox::No, window());
    // Any ending other than the Yes button counts as no.
    return otazka.exec() == QMessageBox::Yes;
}

int CUiSeznKonfView::ImportUzivNavesti(const QString& cesta, bool prepsat)
{
    const int pridane = ImportovatNavestiUziv(window(), Kontext(), cesta, prepsat);
    // Refilled whatever the import returned, so the list shows what is stored now.
    OnUpdate();
    return pridane;
}

QString CUiSeznKonfView::ExportUzivNavesti()
{
    // Every chosen row, in the list's order, goes into the one file.
    std::vector<qint16> kody;
    // The list may have several rows selected, so all rows are walked; the selected row alone
    // would give just one code.
    for (int radek = 0; radek < topLevelItemCount(); ++radek)
        if (topLevelItem(radek)->isSelected())
            kody.push_back(qint16(GetRowData(radek)));
    // Returns before the progress window is made, so an empty selection leaves no trace on screen.
    if (kody.empty())
        return {};
    const std::unique_ptr<CDaoProgress> prubeh = Prubeh(kTitulExportu);
    const QString cesta = ExportovatNavestiSeznamu(window(), Kontext(), m_archiv, kody, *prubeh);
    // Ends the wait cursor that Prubeh began.
    prubeh->EndWaitCursor();
    return cesta;
}

bool CUiSeznKonfView::ImportUzivCiselniky(const QString& cesta)
{
    // Declared outside the block because the result is needed after the progress window is gone.
    KcImportVysledek vysledek;
    {
        // "Import dat pracovníků do firmy %s" with the open firm, while the file is read.
        constexpr int kTitulImportu = 6219;
        constexpr int kTextImportu = 5164;
        const std::unique_ptr<CDaoProgress> prubeh = Prubeh(kTitulImportu);
        prubeh->SetMessage(platform::tr(kTextImportu));
        vysledek = ImportovatKcSoubor(Kontext(), cesta, prubeh.get());
        // Ended before the report, so the message does not appear under a wait cursor. The window
        // itself closes at the end of this block.
        prubeh->EndWaitCursor();
        // The faulty line is reported where the reading stopped, over its progress window.
        if (vysledek.stav == KcImportVysledek::kChybaRadku)
            Oznamit(kImportProblem, vysledek.cesta);
    }
    // Only kUlozeno reaches the end and returns true; every other state shows its own message and
    // returns false.
    switch (vysledek.stav) {
    case KcImportVysledek::kNelzeOtevrit:
        Oznamit(kSouborNelze, vysledek.cesta);
        return false;
    case KcImportVysledek::kChybaRadku:
        // Nothing of a file with a faulty line is taken: the list is shown again as stored
        // and the report is repeated to say that none of the file was applied.
        OnUpdate();
        Oznamit(kImportProblem, vysledek.cesta);
        return false;
    case KcImportVysledek::kZadneVety:
        // A file without records changed nothing, so the list is not refilled.
        Oznamit(kImportNic, vysledek.cesta);
        return false;
    case KcImportVysledek::kChybaDat:
        // A write the database refused: nothing of the file stays, the lists show what is
        // stored and the program goes on.
        OnUpdate();
        // This text comes ready made in the result, so it is shown as it is and not looked up by a
        // string id.
        QMessageBox::warning(window(), QApplication::applicationName(), vysledek.chyba);
        return false;
    case KcImportVysledek::kUlozeno:
        break;
    }
    OnUpdate();
    return true;
}

void CUiSeznKonfView::OnExport()
{
    if (!IsCommandEnabled(kCmdExport))
        return;
    // Here the whole selection goes into one file, while a code list is exported alone, by the
    // selected row.
    if (GetActiveView() == kViewNavesti) {
        ExportUzivNavesti();
        return;
    }
    // Only the low byte of the row's data is the number of the code list. If it is 0, nothing is
    // exported.
    const int ciselnik = int(quint8(GetRowData(GetSelectedRow())));
    if (ciselnik != 0)
        ExportCiselniky(ciselnik);
}

void CUiSeznKonfView::OnExportCiselniky()
{
    // Here -1 takes the place of a list number and asks for all code lists.
    if (IsCommandEnabled(kCmdExportVse))
        ExportCiselniky(-1);
}

QString CUiSeznKonfView::ExportCiselniky(int ciselnik)
{
    const CAoObdobi& obdobi = Kontext().GetAktualniObdobi();
    // The path is built from the archive folder and the firm's current month and year, not from
    // the period shown in the list.
    const QString cesta = KcSouborCesta(m_archiv, obdobi.mesic, obdobi.rok);
    const std::unique_ptr<CDaoProgress> prubeh = Prubeh(kTitulExportu);
    // Without an archive folder the writer is not even called, and the export counts as failed.
    const bool zapsano =
        !m_archiv.isEmpty() && ExportovatKcSoubor(Kontext(), cesta, ciselnik, prubeh.get());
    if (!zapsano) {
        // The cursor is released before the message on this path, which returns early and would
        // otherwise skip the call below.
        prubeh->EndWaitCursor();
        // The writer refused the name of an open data set's database: the clerk is told so.
        if (const QString sada = CBoExportTxt::OtevrenaSada(cesta); !sada.isEmpty())
            OznamitText(sada);
        else
            Oznamit(kSouborNelze, cesta);
        // An empty path tells the caller that no file was written.
        return {};
    }
    QString zprava = platform::tr(kExportHotovo);
    zprava.replace(QStringLiteral("%s"), cesta);
    QMessageBox hotovo(QMessageBox::Information, QApplication::applicationName(), zprava,
                       QMessageBox::Ok, window());
    hotovo.exec();
    // On success the progress window stays in its waiting state until the clerk has closed the
    // message.
    prubeh->EndWaitCursor();
    OnUpdate();
    return cesta;
}

std::unique_ptr<CDaoProgress> CUiSeznKonfView::Prubeh(int titul)
{
    // A callback, when set, supplies the progress object in place of the usual window. The caller
    // owns the result and must call EndWaitCursor on every way out, since BeginWaitCursor has
    // already run here.
    std::unique_ptr<CDaoProgress> prubeh =
        m_prubeh ? m_prubeh() : std::make_unique<CZulpasProgDlg>(0, QString(), window());
    // The firm's name fills the placeholder in the title; without a time state it is empty.
    prubeh->Create(titul, Kontext().GetCasovyStav() ? Kontext().GetCasovyStav()->GetFirmaNazev()
                                                    : QString());
    prubeh->SetStep(1);
    prubeh->BeginWaitCursor();
    return prubeh;
}
