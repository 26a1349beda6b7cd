/*
 * Shows the monthly wage states as a list covering one year and lets a month be edited. The period
 * held by the base list sets the year: the constructor starts it at the current period, a year
 * command changes it, and FillRows picks the months that fit. The month's key travels as item data
 * of the row, so the locator methods and OnEdit can get from a row back to its record. Editing
 * commits the form, offers a recalculation, refills the list and may go on to a neighbouring
 * month.
 */
#include "views/CUiSeznStavView.h"

#include "common/CAoObdobiInline.h"
#include "common/CListRowSink.h"
#include "common/Datum.h"
#include "forms/CUiKStavMesDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoStavMes.h"
#include "platform/StringTable.h"
#include "ui/CTreeWidgetRows.h"
#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QMessageBox>
#include <QTreeWidgetItem>

namespace {

constexpr int kStavPrvniTitulek = 7061;
// One entry per column here and in the formats. Another column also needs the count in
// BuildColumns, the loop bound in FillRows and a case in TextSloupce.
constexpr int kStavSirky[] = {140, 30, 100, 100, 100, 100, 100};
constexpr int kStavFormaty[] = {kColFmtLeft,  kColFmtCenter, kColFmtRight, kColFmtRight,
                                kColFmtRight, kColFmtRight,  kColFmtRight};
constexpr int kStavObrazekMesice = 435;
constexpr int kStavTextProcenta = 3003;

// Hundredths of a per cent as "%6.2f %" with the decimal comma.
QString StavProcenta(quint16 setiny)
{
    // asprintf writes a decimal point whatever the locale, so it is swapped afterwards: 1250
    // becomes 12.5, then " 12,50", padded to six characters.
    QString cislo = QString::asprintf("%6.2f", setiny / 100.0).replace(u'.', u',');
    // The resource text is a printf pattern filled by plain replacement, so its doubled per cent
    // sign has to be reduced by hand.
    return platform::tr(kStavTextProcenta)
        .replace(QStringLiteral("%6.2f"), cislo)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// Moving to another record counts as confirmation, so its changes are committed just as with OK.
bool IsStavPosunNeboOk(int vysledek)
{
    return vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
           vysledek == CUiXKontrolaDlg::kIdPredchozi;
}

} // namespace

CUiSeznStavView::CUiSeznStavView(CZulpasListHost* host, const CBoFormKontext& kontext,
                                 QWidget* parent)
    : CZulpasList(host, parent, kontext)
{
    if (Kontext().GetCasovyStav()) {
        const CAoObdobi& aktualni = Kontext().GetAktualniObdobi();
        SetObdobi(aktualni.mesic, aktualni.rok);
    }
}

QString CUiSeznStavView::TextSloupce(const CAoStavMes& mesic, int sloupec)
{
    const CAoStavMes::Hodnoty h = mesic.GetHodnoty();
    switch (sloupec) {
    case 0:
        return ObdobiFromKod(mesic.key).FormatNazevMesice(1);
    case 1:
        return h.uzav_dan == 1 ? QStringLiteral("u") : QString();
    case 2:
        return FormatDatum(h.vypzal);
    case 3:
        return FormatDatum(h.vyuctpred);
    case 4:
        return FormatDatum(h.vyuct);
    case 5:
        return StavProcenta(h.proczivnakl_norm);
    case 6:
        return StavProcenta(h.proczivnakl_sml);
    default:
        return {};
    }
}

void CUiSeznStavView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    InsertColumns(viewId, 7, kStavPrvniTitulek, kStavSirky, kStavFormaty);
}

void CUiSeznStavView::FillRows(int)
{
    if (!Kontext().GetCasovyStav())
        return;
    // The window ends with the current month in the current year, else with December.
    const CAoObdobi& aktualni = Kontext().GetAktualniObdobi();
    const quint16 rok = GetObdobiRok();
    const int konecMesic = rok == aktualni.rok ? aktualni.mesic : 12;
    CTreeWidgetRows radky(this);
    int radek = 0;
    for (const CAoStavMes& mesic : Kontext().GetStavMes().GetList()) {
        const CAoObdobi obdobi = ObdobiFromKod(mesic.key);
        // Months back from the end of the window. With the current period 5/2024 and that year
        // shown, 5/2024 gives 0, 6/2023 gives 11 and 5/2023 gives 12, so up to thirteen months
        // appear. For 2023 the window runs from 12/2022 to 12/2023.
        const int d = (rok - obdobi.rok) * 12 + konecMesic - obdobi.mesic;
        // Stopping here relies on the list running from older to newer months; older ones before
        // the window are merely skipped below.
        if (d < 0)
            break;
        if (d > 12)
            continue;
        if (SetListItem(&radky, radek, 0, TextSloupce(mesic, 0), mesic.key, kStavObrazekMesice) < 0)
            return;
        for (int sloupec = 1; sloupec < 7; ++sloupec)
            SetListItem(&radky, radek, sloupec, TextSloupce(mesic, sloupec));
        // Advanced for shown months only, which keeps the row numbers free of gaps.
        ++radek;
    }
}

bool CUiSeznStavView::IsLocatorEmpty(const CZulpasListLocator& locator) const
{
    return locator.GetLookForId() == 0;
}

bool CUiSeznStavView::IsLocatorRow(const CZulpasListLocator& locator, int, qint64 data) const
{
    return data == locator.GetLookForId();
}

bool CUiSeznStavView::IsRowBeforeLocator(const CZulpasListLocator& locator, int, qint64 data) const
{
    // Compares keys, so it holds only while rows stand in ascending key order, as FillRows adds
    // them.
    return data < locator.GetLookForId();
}

bool CUiSeznStavView::HasColumnFont(int column) const
{
    return column == 0 || column == 1 || column == 4;
}

int CUiSeznStavView::GetColumnFont(int column) const
{
    return column == 1 ? 210 : 10;
}

// Commands count years back from the current one: in 2024, kCmdPritomnost + 2 means 2022. Callers
// check GetCasovyStav before they ask.
quint16 CUiSeznStavView::RokPrikazu(int commandId) const
{
    return quint16(Kontext().GetAktualniObdobi().rok - (commandId - kCmdPritomnost));
}

bool CUiSeznStavView::IsCommandChecked(int commandId) const
{
    return commandId >= kCmdPritomnost && commandId <= kCmdPosledniRok &&
           Kontext().GetCasovyStav() && RokPrikazu(commandId) == GetObdobiRok();
}

bool CUiSeznStavView::IsCommandEnabled(int commandId) const
{
    if (commandId == kCmdEdit)
        return GetSelectedRow() >= 0;
    if (commandId == kCmdHistorie)
        return true;
    // The year already shown is checked and therefore disabled.
    if (commandId >= kCmdPritomnost && commandId <= kCmdPosledniRok)
        return Kontext().GetCasovyStav() && !IsCommandChecked(commandId);
    return false;
}

bool CUiSeznStavView::OnCommand(int commandId)
{
    if (commandId == kCmdEdit) {
        OnEdit();
        return true;
    }
    if (commandId == kCmdHistorie)
        return true;
    if (commandId >= kCmdPritomnost && commandId <= kCmdPosledniRok) {
        OnSelectYear(commandId);
        return true;
    }
    return false;
}

void CUiSeznStavView::OnSelectYear(int commandId)
{
    if (!Kontext().GetCasovyStav())
        return;
    // FillRows reads only the year, so the month is arbitrary; the period must be set before the
    // refresh.
    SetObdobi(1, RokPrikazu(commandId));
    OnUpdate();
}

void CUiSeznStavView::Vybrat(int radek)
{
    QTreeWidgetItem* polozka = topLevelItem(radek);
    setCurrentItem(polozka);
    scrollToItem(polozka);
    setFocus();
}

// Each pass edits the selected month, and the loop goes on only when the form ended with a move to
// an existing neighbour.
void CUiSeznStavView::OnEdit()
{
    for (;;) {
        const int radek = GetSelectedRow();
        if (radek < 0 || !Kontext().GetCasovyStav())
            return;
        // The key outlives the refill below, whereas the row number may not.
        const auto kod = quint16(GetRowData(radek));
        const CAoStavMes* mesic = Kontext().GetStavMes().Find(kod);
        if (!mesic)
            return;
        const CAoObdobi obdobi = ObdobiFromKod(kod);
        // The form edits its one month and offers no record buttons; a form that ends with one
        // is followed by the row below or above.
        CUiKStavMesDlg dlg(obdobi, *mesic, Kontext(), window());
        const int vysledek = dlg.exec();
        if (!IsStavPosunNeboOk(vysledek))
            return;
        if (dlg.CommitData() != 0)
            return;
        QMessageBox otazka(QMessageBox::Warning, QApplication::applicationName(),
                           platform::tr(kOtazkaPrepocet), QMessageBox::Ok | QMessageBox::Cancel,
                           window());
        otazka.setDefaultButton(QMessageBox::Cancel);
        // The form's data is already committed, so declining leaves the edit in place and skips
        // only the recalculation.
        if (otazka.exec() == QMessageBox::Ok && m_prepocet) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_prepocet(obdobi);
            QApplication::restoreOverrideCursor();
            QMessageBox hotovo(QMessageBox::Information, QApplication::applicationName(),
                               platform::tr(kKonverzeHotova), QMessageBox::Ok, window());
            hotovo.exec();
        }
        OnUpdate();
        const int znovu = FindRowByData(kod);
        if (znovu >= 0)
            Vybrat(znovu);
        // From row 4, next gives 5 and previous gives 3; plain OK gives -1, which ends the loop.
        const int dalsi = vysledek == CUiXKontrolaDlg::kIdDalsi       ? znovu + 1
                          : vysledek == CUiXKontrolaDlg::kIdPredchozi ? znovu - 1
                                                                      : -1;
        // The test of znovu is needed on its own: if the month left the list, -1 + 1 would open
        // the top row.
        if (znovu < 0 || dalsi < 0 || dalsi >= topLevelItemCount())
            return;
        // The next pass takes its month from this selection.
        Vybrat(dalsi);
    }
}
