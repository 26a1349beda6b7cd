/*
 * Lists batches of record sheets and prints, exports or deletes the selected one on top of the
 * general report list. FillRows keeps the batch number as row data and the batch's year in m_roky;
 * the later steps read them back through GetVybranaDavka and GetRokDavky. The year splits the work
 * in two: up to 2008 and from 2009 on, with their own definitions and delete calls. The base class
 * drives printing and export and comes back here through CollectTisk, KodPolozky and
 * DefiniceExportu, which give it a changed copy of a definition instead of the stored one.
 */
#include "views/CUiVSestavEldpView.h"

#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "ui/ListView.h"

#include <QMessageBox>
#include <QTreeWidgetItem>
#include <vector>

namespace {

constexpr int kEldpViewOtazka = 10111;   // "Opravdu si přejete záznam/položku smazat?"
constexpr int kEldpViewBezPrava = 15960; // "Nemáte oprávnění tuto položku smazat!"
constexpr int kEldpViewNadpisListky = 5790;
constexpr int kEldpViewNadpisDavky = 5793;
// The report rights: the user may act on other users' report data.
constexpr quint8 kEldpViewPravoSestavy = 0x04;
// The definitions the batches print with: from 2009 and valid to 2008, each also into the form.
constexpr quint16 kEldpView09 = 84;
constexpr quint16 kEldpView09Formular = 93;
constexpr quint16 kEldpView04 = 38;
constexpr quint16 kEldpView04Formular = 39;

constexpr int kEldpViewSirkyListky[3] = {100, 200, 300};
constexpr int kEldpViewSirkyDavky[3] = {100, 200, 200};
constexpr int kEldpViewFormaty[3] = {kColFmtRight, kColFmtRight, kColFmtRight};

} // namespace

CUiVSestavEldpView::CUiVSestavEldpView(CZulpasListHost* host, const CBoFormKontext& kontext,
                                       QWidget* parent)
    : CUiVSestavView(host, kontext, parent)
{
    // The base constructor turns on extended selection; printing, export and deletion here work on
    // one batch, so the mode is narrowed after it.
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CUiVSestavEldpView::BuildColumns(int viewId)
{
    const bool listky = viewId == kViewListky;
    InsertColumns(viewId, 3, listky ? kEldpViewNadpisListky : kEldpViewNadpisDavky,
                  listky ? kEldpViewSirkyListky : kEldpViewSirkyDavky, kEldpViewFormaty);
}

void CUiVSestavEldpView::FillRows(int viewId)
{
    // Cleared before the early return, so that a list left empty keeps no years and GetRokDavky
    // answers 0.
    m_roky.clear();
    CDBSestavy* data = GetSluzby().data;
    if (!Kontext().GetCasovyStav() || !data)
        return;
    // The definitions the batches print with are read again.
    Kontext().GetUzivatel().LoadNastaveni(-1);
    std::vector<CDBSestavyReldp09::ReldpSeznamRadek> radky;
    if (viewId == kViewListky) {
        const qint32 pracovnik =
            GetSluzby().aktualniPracovnik ? GetSluzby().aktualniPracovnik() : 0;
        // The older form's rows first: the 2009 ones then stand above them.
        if (pracovnik != 0) {
            CDBSestavyReldp09(*data).FillListekRows04(pracovnik, radky, m_roky);
            CDBSestavyReldp09(*data).FillListekRows09(pracovnik, radky, m_roky);
        }
    } else {
        CDBSestavyReldp09(*data).FillDavkaRows04(radky, m_roky);
        CDBSestavyReldp09(*data).FillDavkaRows09(radky, m_roky);
    }
    for (const CDBSestavyReldp09::ReldpSeznamRadek& r : radky) {
        auto* radek = new QTreeWidgetItem(this);
        // This number is what GetVybranaDavka gets back through GetRowData; the text of the column
        // is for the reader only.
        radek->setData(0, Qt::UserRole, qint64(r.davka));
        radek->setText(0, QString::number(r.davka));
        radek->setText(1, r.vydano);
        radek->setText(2, r.text);
        for (int i = 0; i < 3; ++i)
            radek->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
}

bool CUiVSestavEldpView::IsColumnResizable(int column) const
{
    Q_UNUSED(column);
    return true;
}

bool CUiVSestavEldpView::HasColumnFont(int column) const
{
    Q_UNUSED(column);
    return false;
}

int CUiVSestavEldpView::GetColumnFont(int column) const
{
    Q_UNUSED(column);
    return 10;
}

qint32 CUiVSestavEldpView::GetVybranaDavka() const
{
    const int row = GetSelectedRow();
    return row < 0 ? 0 : qint32(GetRowData(row));
}

quint16 CUiVSestavEldpView::GetRokDavky(qint32 davka) const
{
    // An unknown batch gives 0, on which definiceTisku and Smazat stop. Without their test 0 would
    // pass for a year up to 2008 and pick the older layout.
    const auto it = m_roky.find(davka);
    return it == m_roky.end() ? 0 : it->second;
}

int CUiVSestavEldpView::GetCommandState(int prikaz) const
{
    switch (prikaz) {
    case kCmdDelete:
        return GetSelectedRow() >= 0 ? 1 : 0;
    // In the base class these commands act on a report definition. A row here is a batch, so they
    // are switched off.
    case kCmdNezobrazovat:
    case kCmdParametry:
    case kCmdZrusitSestavu:
        return 0;
    default:
        return CUiVSestavView::GetCommandState(prikaz);
    }
}

bool CUiVSestavEldpView::OnCommand(int prikaz)
{
    // Caught before the base class, whose OnCommand would find the command enabled, match none of
    // its own branches and return true without deleting.
    if (prikaz == kCmdDelete) {
        Smazat();
        return true;
    }
    if (prikaz == kCmdNezobrazovat || prikaz == kCmdParametry || prikaz == kCmdZrusitSestavu)
        return true;
    return CUiVSestavView::OnCommand(prikaz);
}

std::optional<CAoSestParam> CUiVSestavEldpView::definiceTisku() const
{
    const qint32 davka = GetVybranaDavka();
    const quint16 rok = GetRokDavky(davka);
    if (davka == 0 || rok == 0)
        return std::nullopt;
    const bool formular = IsFormular();
    // A batch of 2009 takes 84, or 93 into the form; a batch of 2008 takes 38, or 39 into the
    // form.
    const quint16 definice = rok > 2008 ? (formular ? kEldpView09Formular : kEldpView09)
                                        : (formular ? kEldpView04Formular : kEldpView04);
    const CAoSestParam* vzor = FindSestava(definice);
    if (!vzor)
        return std::nullopt;
    // The changes go into a copy, so the definition kept with the user's settings does not take
    // over this batch's data code, number and employee.
    CAoSestParam param = *vzor;
    // The data code follows the year alone; the form variant reads the same data as the plain one.
    param.kod_data = rok > 2008 ? kEldpView09 : 29;
    oznacitDavku(param);
    return param;
}

void CUiVSestavEldpView::oznacitDavku(CAoSestParam& param) const
{
    // The batch, and in the employee's list the employee whose sheets alone print.
    param.expInfo.m_hodnota = GetVybranaDavka();
    param.subjekt_id = GetActiveView() == kViewListky && GetSluzby().aktualniPracovnik
                           ? GetSluzby().aktualniPracovnik()
                           : 0;
}

bool CUiVSestavEldpView::CollectTisk(bool stopFirst)
{
    Q_UNUSED(stopFirst);
    CZulpasSestavy& tisk = GetTiskovyStav();
    // Emptied first, so that a selection without a printable batch does not leave the previous job
    // behind.
    tisk.Clear();
    const std::optional<CAoSestParam> param = definiceTisku();
    if (!param)
        return false;
    tisk.AddSestava(IsFormular() ? kSestavaDavkyFormular : kSestavaDavky, *param);
    return true;
}

quint16 CUiVSestavEldpView::KodPolozky(qint64 polozka) const
{
    // The row data is a batch number and holds no report code to unpack, so definitions are looked
    // up under the fixed report.
    Q_UNUSED(polozka);
    return kSestavaDavky;
}

std::optional<CAoSestParam> CUiVSestavEldpView::DefiniceExportu(int prikaz,
                                                                const CAoSestParam& ulozena) const
{
    // The PDF file is the batch's sheets as printed, in the layout of the batch's year.
    if (prikaz == kCmdExportPdf)
        return definiceTisku();
    CAoSestParam param = ulozena;
    if (prikaz == kCmdExportXml && GetSluzby().data) {
        COleDateTime vydano;
        CDBSestavyReldp09(*GetSluzby().data).GetDavkaVydano(GetVybranaDavka(), vydano);
        // The year comes from the issue date here, not from m_roky. A batch issued in 2009 takes
        // definition 84 with its issue date as the creation date; one issued in 2008, or without a
        // valid date, keeps the stored definition.
        if (vydano.GetStatus() == COleDateTime::valid && vydano.GetYear() > 2008)
            if (const CAoSestParam* definice09 = FindSestava(kEldpView09)) {
                param = *definice09;
                param.vytvor_dat = vydano;
            }
    }
    // Must come last: taking over definition 84 replaces the whole copy and would wipe the batch
    // and the employee.
    oznacitDavku(param);
    return param;
}

bool CUiVSestavEldpView::Smazat()
{
    CDBSestavy* data = GetSluzby().data;
    const qint32 davka = GetVybranaDavka();
    if (!data || davka == 0)
        return false;
    QMessageBox otazka(QMessageBox::Question, window()->windowTitle(),
                       platform::tr(kEldpViewOtazka), QMessageBox::Ok | QMessageBox::Cancel, this);
    otazka.setDefaultButton(QMessageBox::Cancel);
    if (otazka.exec() != QMessageBox::Ok)
        return false;
    // The year decides which delete is called, so a batch without a known year is left alone.
    const quint16 rok = GetRokDavky(davka);
    if (rok == 0)
        return false;
    // Another user's batch (listed among the employee's sheets) only with the report rights.
    COleDateTime vlastni;
    // The status of the returned date serves as the mark of ownership: a date that is not valid
    // means another user's batch.
    CDBSestavyReldp09(*data).GetDavkaVydano(davka, vlastni);
    const bool cizi = vlastni.GetStatus() != COleDateTime::valid;
    const bool pravo = (Kontext().GetUzivatel().GetPrava() & kEldpViewPravoSestavy) != 0;
    if (cizi && !pravo) {
        QMessageBox::warning(this, window()->windowTitle(), platform::tr(kEldpViewBezPrava));
        return false;
    }
    bool smazano = false;
    if (GetActiveView() == kViewListky) {
        const qint32 pracovnik =
            GetSluzby().aktualniPracovnik ? GetSluzby().aktualniPracovnik() : 0;
        // An employee number of 0 ends the condition before the store is asked, so nothing is
        // deleted without a known employee.
        if (rok <= 2008)
            smazano =
                pracovnik != 0 && CDBSestavyReldp09(*data).DeletePracDavka04(davka, pracovnik);
        else
            smazano = pracovnik != 0 &&
                      CDBSestavyReldp09(*data).DeletePracDavka09(davka, pracovnik, !cizi);
    } else {
        smazano = rok <= 2008 ? CDBSestavyReldp09(*data).DeleteDavka04(davka)
                              : CDBSestavyReldp09(*data).DeleteDavka09(davka, true);
    }
    // The list is filled again whether the delete succeeded or not; the result goes to the caller.
    OnUpdate();
    return smazano;
}
