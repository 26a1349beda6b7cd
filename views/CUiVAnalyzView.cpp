/*
 * Finds the employees who qualify for removal, shows them as checked rows and deletes those still
 * checked when the removal is confirmed. An analysis sends one id after another through the single
 * payroll engine of the context: the employee is opened, tested by Vyhovuje, turned into a row by
 * pridatRadek while still open, and reset. The period, history flag and relation kinds of the last
 * analysis stay in members, where Vyhovuje reads the last two and the next settings dialog finds
 * its starting values. Rows carry the employee id as their data, and the removal works from that
 * id because row numbers change with sorting and deleting.
 */
#include "views/CUiVAnalyzView.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/ParseDDX.h"
#include "common/RodneCislo.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/ListView.h"
#include "views/CUiVyberAnalyzList.h"
#include "views/DruhPomeruTexty.h"
#include "views/PracovniciData.h"

#include <QApplication>
#include <QCollator>
#include <QHeaderView>
#include <QMessageBox>
#include <algorithm>
#include <map>

namespace {

constexpr int kAnalyzPrvniNadpis = 7780;
constexpr int kAnalyzSirky[CUiVAnalyzView::kSloupcu] = {150, 180, 80, 100, 100, 100, 300};
constexpr int kAnalyzFormaty[CUiVAnalyzView::kSloupcu] = {};
constexpr int kAnalyzTitulek = 6559;
constexpr int kAnalyzInicializace = 1656;
constexpr int kAnalyzPracovnik = 1659;

// The wait cursor while the object lives.
class AnalyzKurzor
{
public:
    AnalyzKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~AnalyzKurzor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy would
    // restore a second time.
    AnalyzKurzor(const AnalyzKurzor&) = delete;
    AnalyzKurzor& operator=(const AnalyzKurzor&) = delete;
};

QString analyzPracovnik(qint32 id, const QString& jmeno, const QString& osobniCislo)
{
    return platform::formatPrintf(platform::tr(kAnalyzPracovnik), {qint64(id), jmeno, osobniCislo});
}

} // namespace

CUiVAnalyzView::CUiVAnalyzView(CZulpasListHost* host, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CZulpasList(host, parent, kontext)
{
    // Without a time state there is no current period to start from, so m_obdobi keeps its default
    // and m_druhy stays empty. Otherwise all relation kinds listed for the current year start out
    // chosen.
    if (Kontext().GetCasovyStav()) {
        m_obdobi = Kontext().GetAktualniObdobi();
        for (const auto& [kod, textId] : GetDruhyPomeru(m_obdobi.GetRok()))
            m_druhy.insert(kod);
    }
    // The header emits sectionClicked only while its sections are clickable, so sorting depends on
    // this call.
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, &CUiVAnalyzView::OnHeaderClick);
}

void CUiVAnalyzView::BuildColumns(int viewId)
{
    InsertColumns(viewId, kSloupcu, kAnalyzPrvniNadpis, kAnalyzSirky, kAnalyzFormaty);
}

void CUiVAnalyzView::FillRows(int /*viewId*/)
{
    // Rows come only from an analysis.
    SetVyberIndex(-1);
}

bool CUiVAnalyzView::IsSpravce() const
{
    // The pointer test has to come first, since the last operand dereferences the same time state.
    // Callers that get true may therefore use GetCasovyStav() without testing it again.
    return Kontext().GetCasovyStav() && Kontext().GetFirmaId() != 0 &&
           (Kontext().GetCasovyStav()->GetUzivatelRef().GetPrava() & kPravoSprava);
}

bool CUiVAnalyzView::IsOznacen(int row) const
{
    // topLevelItem gives null for a row out of range, which then counts as not marked.
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

int CUiVAnalyzView::GetPocetOznacenych() const
{
    int pocet = 0;
    for (int row = 0; row < topLevelItemCount(); ++row)
        pocet += IsOznacen(row) ? 1 : 0;
    return pocet;
}

// The difference between 0 and -1 matters to OnCommand: 0 still claims the command for this list,
// -1 gives it up. For example 44063 yields 0 and 44064 yields -1. Removal needs at least one
// checked row besides the right.
int CUiVAnalyzView::GetCommandState(int prikaz) const
{
    switch (prikaz) {
    case kCmdAnalyza:
        return IsSpravce() ? 1 : 0;
    case kCmdOznacitVse:
    case kCmdZrusitOznaceni:
        return 1;
    case kCmdOdstranit:
        return IsSpravce() && GetPocetOznacenych() > 0 ? 1 : 0;
    case kCmdInsert:
    case 44222:
    case 44441:
    case 44442:
        // Nothing is inserted here, and the period stays while the list shows its analysis.
        return 0;
    default:
        // The closed years (44054 to 44063) and the past periods (44308 to 44332) likewise.
        return (prikaz >= 44054 && prikaz <= 44063) || (prikaz >= 44308 && prikaz <= 44332) ? 0
                                                                                            : -1;
    }
}

// Returns true also for a disabled command, which is swallowed without effect; only a command that
// is not this list's gives false.
bool CUiVAnalyzView::OnCommand(int prikaz)
{
    const int stav = GetCommandState(prikaz);
    if (stav < 0)
        return false;
    // The rights are asked again here: the bar may have been drawn before they changed.
    if (stav == 0)
        return true;
    switch (prikaz) {
    case kCmdAnalyza:
        OnAnalyza();
        break;
    case kCmdOznacitVse:
        OnOznacitVse();
        break;
    case kCmdZrusitOznaceni:
        OnZrusitOznaceni();
        break;
    case kCmdOdstranit:
        OnOdstranit();
        break;
    default:
        break;
    }
    return true;
}

void CUiVAnalyzView::Oznacit(bool oznacit)
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        topLevelItem(row)->setCheckState(0, oznacit ? Qt::Checked : Qt::Unchecked);
}

// The caller owns the window, and it goes away with the returned pointer. The range equals the
// number of employees and the step is 1, so one StepIt for each employee fills the bar.
std::unique_ptr<CZulpasProgDlg> CUiVAnalyzView::otevritProgress(int rozsah)
{
    std::unique_ptr<CZulpasProgDlg> progress =
        m_progress ? m_progress()
                   : std::make_unique<CZulpasProgDlg>(kAnalyzTitulek, QString(), this, true);
    progress->SetShowCancel(true);
    progress->Create(this);
    progress->SetMessageId(kAnalyzInicializace);
    progress->SetStep(1);
    progress->SetRange(0, rozsah);
    return progress;
}

void CUiVAnalyzView::OnAnalyza()
{
    if (!IsSpravce())
        return;
    // IsSpravce has already checked that this pointer is not null.
    CBoCasovyStav& stav = *Kontext().GetCasovyStav();
    const CAoObdobi aktualni = Kontext().GetAktualniObdobi();
    CUiVyberAnalyzList dialog(aktualni.GetRok(), window());
    // From the data's first period to the current one, both included (a hundred years at
    // most, should the first period lie after the current one).
    CAoObdobi obdobi = stav.GetObdobiDatZacatek();
    // The period is appended before it is compared, which is what includes the current one: from
    // November 2023 to February 2024 the dialog gets four periods. A first period with year 0
    // leaves the list empty.
    for (int i = 0; obdobi.GetRok() != 0 && i < 1200; ++i, obdobi.Next()) {
        dialog.m_obdobi.append(obdobi);
        if (obdobi.IsEqual(aktualni))
            break;
    }
    dialog.m_predvybrane = m_obdobi;
    dialog.m_vybrane = m_obdobi;
    dialog.m_nHistorie = m_nHistorie;
    dialog.m_druhy = m_druhy;
    dialog.Naplnit();
    // The settings change only through Analyzovat, so a cancelled dialog keeps both the old rows
    // and the old settings.
    if (dialog.exec() != QDialog::Accepted)
        return;
    Analyzovat(dialog.m_vybrane, dialog.m_nHistorie, dialog.m_druhy);
}

// Tests the employee now open in the engine, so it must run between OpenPracovnik and
// ResetPracovnik. The relation state and the missing records are judged from the given period, the
// kinds of the last relations from the current one.
bool CUiVAnalyzView::Vyhovuje(const CAoObdobi& obdobi) const
{
    const CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    if (stroj.GetStavPomeruObdobi(obdobi) != -1)
        return false;
    std::set<quint8> druhyPomeru;
    stroj.CollectDruhyPoslednichPomeru(Kontext().GetAktualniObdobi(), druhyPomeru,
                                       m_nHistorie != 0);
    // One shared kind is enough: collected kinds 1 and 5 pass when 5 is chosen and fail when only
    // 2 is. If either set is empty, none_of is true and the employee is left out.
    if (std::none_of(druhyPomeru.begin(), druhyPomeru.end(),
                     [this](quint8 druh) { return m_druhy.count(druh) != 0; }))
        return false;
    return PracovniciData::BezZaznamuOd(Kontext(), stroj.GetPracovnikId(), GetObdobiKod(obdobi));
}

// Reads everything from the open employee, so it has to be called before the engine is reset. The
// id stored as row data is what OnOdstranit later deletes by.
void CUiVAnalyzView::pridatRadek()
{
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    const CAoPracovnik& pracovnik = stroj.m_pracovnik;
    const CAoObdobi aktualni = Kontext().GetAktualniObdobi();
    const int row = SetListItem(this, topLevelItemCount(), 0, pracovnik.osobni_cislo,
                                stroj.GetPracovnikId(), kIkona);
    if (row < 0)
        return;
    const CBoPracMes* mesic = stroj.GetPracMes();
    const QString texty[] = {
        FormatJmenoPracovnika(pracovnik),
        GetRodneCisloText(pracovnik.rodne_cislo, false),
        FormatDatum(stroj.GetZacatekPoslednihoPomeru()),
        FormatDatum(stroj.GetKonecPomeru()),
        mesic ? mesic->GetNazevUtvaruText(*Kontext().GetData<CDaoZulpasDataFirma>(),
                                          Kontext().GetOrgId())
              : QString(),
        GetDruhPomeruText(stroj.GetDruhPoslednihoPomeru(aktualni), aktualni.GetRok())};
    // Column 0 was filled by the call that made the row, so texty starts at column 1 and must hold
    // kSloupcu - 1 entries, now six.
    for (int sloupec = 1; sloupec < kSloupcu; ++sloupec)
        SetListItem(this, row, sloupec, texty[sloupec - 1]);
    // Giving the item a check state is also what makes its check box appear. Each employee found
    // is thus marked for removal until the user unchecks the row.
    topLevelItem(row)->setCheckState(0, Qt::Checked);
}

void CUiVAnalyzView::Analyzovat(const CAoObdobi& obdobi, int historie,
                                const std::set<quint8>& druhy)
{
    // The right is tested again because this method is public and can be called without the
    // dialog.
    if (!IsSpravce())
        return;
    // The members must be set before the loop, as Vyhovuje takes the history flag and the kinds
    // from them and not from the parameters.
    m_obdobi = obdobi;
    m_nHistorie = historie;
    m_druhy = druhy;
    AnalyzKurzor kurzor;
    CBoCasovyStav& stav = *Kontext().GetCasovyStav();
    const std::set<qint32> ids = PracovniciData::Vsichni(Kontext(), Kontext().GetAktualniObdobi());
    DeleteAllRows();
    std::unique_ptr<CZulpasProgDlg> progress = otevritProgress(int(ids.size()));
    CBoZruseniPrubehu zruseni(*progress);
    zruseni.SetKroku(int(ids.size()));
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    for (const qint32 id : ids) {
        stav.ResetObdobi();
        // Id 0 and an employee whose opening returns a nonzero code add no row, but still count as
        // a step of the progress.
        if (id != 0 && stroj.OpenPracovnik(id, true) == 0) {
            progress->SetMessage(analyzPracovnik(id, FormatJmenoPracovnika(stroj.m_pracovnik),
                                                 stroj.m_pracovnik.osobni_cislo));
            if (Vyhovuje(obdobi))
                pridatRadek();
            stroj.ResetPracovnik();
        }
        // Stopping here comes after the employee has been handled; the rows found so far stay in
        // the list.
        if (zruseni.PoKroku())
            break;
        progress->StepIt();
    }
    // The loop resets the employees it opened. With no ids it never runs, and an employee open
    // before the analysis would still be open here.
    if (stroj.IsOtevren())
        stroj.ResetPracovnik();
}

void CUiVAnalyzView::OnOdstranit()
{
    if (!IsSpravce())
        return;
    // The ids are collected before anything is deleted, because the rows shift during the removal.
    // The map visits them in ascending order and keeps an id once even if two rows carry it.
    std::map<qint32, int> oznaceni;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (IsOznacen(row))
            oznaceni.emplace(qint32(GetRowData(row)), row);
    {
        // The block destroys the question box before the wait cursor and the progress window
        // appear. Any answer but Yes leaves the list and the data untouched.
        QMessageBox otazka(QMessageBox::Warning, QApplication::applicationName(),
                           platform::tr(kOtazkaOdstranit), QMessageBox::Yes | QMessageBox::No,
                           this);
        if (otazka.exec() != QMessageBox::Yes)
            return;
    }
    AnalyzKurzor kurzor;
    std::unique_ptr<CZulpasProgDlg> progress = otevritProgress(int(oznaceni.size()));
    CBoZruseniPrubehu zruseni(*progress);
    zruseni.SetKroku(int(oznaceni.size()));
    for (const auto& [id, puvodniRow] : oznaceni) {
        if (id == 0) {
            progress->StepIt();
            continue;
        }
        // The row is looked up anew for each id: once row 0 has been deleted, an employee
        // collected at row 2 stands at row 1.
        const int row = FindRowByData(id);
        if (row >= 0)
            progress->SetMessage(
                analyzPracovnik(id, topLevelItem(row)->text(1), topLevelItem(row)->text(0)));
        // Unlike in the analysis, the stop is tested before the work, so the employee just named
        // in the progress window is kept. Those deleted earlier stay deleted.
        if (zruseni.PoKroku()) {
            CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
            if (stroj.IsOtevren())
                stroj.ResetPracovnik();
            return;
        }
        PracovniciData::Smazat(Kontext(), id);
        // takeTopLevelItem hands the item over to the caller, so it must be deleted here.
        if (row >= 0)
            delete takeTopLevelItem(row);
        progress->StepIt();
    }
}

void CUiVAnalyzView::OnHeaderClick(int sloupec)
{
    if (sloupec < 0 || sloupec >= kSloupcu)
        return;
    // The first click on a column sorts ascending (0 becomes 1), the next turns it to -1, then
    // back to 1. Clearing the other columns makes each of them start ascending again.
    const int smer = m_smery.at(size_t(sloupec)) > 0 ? -1 : 1;
    m_smery.fill(0);
    m_smery.at(size_t(sloupec)) = smer;
    AnalyzKurzor kurzor;
    // The items belong to nobody while they are out of the tree, so no return may come before
    // addTopLevelItems. Moving the items themselves keeps their check marks and employee ids.
    QList<QTreeWidgetItem*> radky;
    while (topLevelItemCount() > 0)
        radky.append(takeTopLevelItem(0));
    // Columns 3 and 4 hold the start and end dates and are compared by value: as day-first text,
    // 15.1.2024 would come before 2.12.2023. An empty or unreadable date counts as 0.
    const bool datum = sloupec == 3 || sloupec == 4;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(radky.begin(), radky.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        int rozdil = 0;
        if (datum) {
            const auto cislo = [sloupec](const QTreeWidgetItem* radek) {
                COleDateTime den = InitDatumNull();
                const QString text = radek->text(sloupec).trimmed();
                return !text.isEmpty() && ParseDatum(text, den, nullptr) &&
                               den.GetStatus() == COleDateTime::valid
                           ? GetDatumInt(den)
                           : 0;
            };
            const qint32 ia = cislo(a);
            const qint32 ib = cislo(b);
            rozdil = ia < ib ? -1 : (ia > ib ? 1 : 0);
        } else {
            rozdil = collator.compare(a->text(sloupec), b->text(sloupec));
        }
        // Equal rows give false in both directions, as stable_sort requires, and keep their
        // previous order. Sorting by name and then by department therefore leaves the names in
        // order within each department.
        return smer > 0 ? rozdil < 0 : rozdil > 0;
    });
    addTopLevelItems(radky);
}
