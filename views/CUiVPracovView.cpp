#include "views/CUiVPracovView.h"

#include "common/CAoColViewPrac.h"
#include "common/CAoDatabaseCache.h"
#include "common/CAoIdPracPomer.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/CAoUSestNavesti.h"
#include "common/CBoDatabaseCache.h"
#include "common/CZuFormat.h"
#include "forms/CUiKZppomDlg.h"
#include "forms/CUiKZpracDlg.h"
#include "forms/ChybaDat.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/ListView.h"
#include "views/CUiVPracovObdobiDlg.h"
#include "views/IPracovViewDokument.h"
#include "views/PracovniciData.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// The ten data columns: header strings 5587 to 5596 with their default widths.
constexpr int kPracovPrvniNadpis = 5587;
constexpr int kPracovSirky[CUiVPracovView::kDatovychSloupcu] = {80, 180, 80,  100, 80,
                                                                70, 50,  100, 100, 100};
constexpr int kPracovFormaty[CUiVPracovView::kDatovychSloupcu] = {};
constexpr int kPracovSloupecUcetni = 8;
// The texts of the commands' messages.
constexpr int kPracovZadnaSlozka = 6208;
constexpr int kPracovOtazkaObdobi = 10302;
constexpr int kPracovViceUzivatelu = 15501;
constexpr int kPracovNeprovedeno = 15559;
constexpr int kPracovPrepocetSloupcu = 6561;
constexpr int kPracovPrepocetVsech = 5558;
// The personal data form and the wage list, with the commands that show them.
constexpr int kPracovPohledOsobni = 44082;
constexpr int kPracovPrikazOsobni = 44221;
constexpr int kPracovPohledMzdy = 44140;
constexpr int kPracovPrikazMzdy = 44225;
// The registration mode of a view that shows one relation.
constexpr int kPracovRezimPomer = 5;

int PracovZarovnani(quint8 kod)
{
    switch (kod) {
    case 2:
        return kColFmtCenter;
    case 3:
        return kColFmtRight;
    default:
        return kColFmtLeft;
    }
}

} // namespace

CUiVPracovView::CUiVPracovView(IPracovViewDokument* dokument, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CZulpasList(dokument, parent, kontext), m_pDokument(dokument)
{
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CUiVPracovView::onSelectionChanged);
}

bool CUiVPracovView::IsJmenoPrvni() const
{
    return m_pDokument && m_pDokument->GetTridit() != kTriditOsCisloText;
}

int CUiVPracovView::MapColumn(int column) const
{
    if (IsJmenoPrvni() && (column == 0 || column == 1))
        return 1 - column;
    return column;
}

int CUiVPracovView::GetTextIndex(int column) const
{
    return MapColumn(column);
}

int CUiVPracovView::GetIkona(const CAoDatabaseCache& radek)
{
    if (radek.m_lPriznaky & 0x2)
        return kIkonaPriznak2;
    if (radek.m_lPriznaky & 0x1)
        return kIkonaPriznak1;
    if (radek.m_lStavPomeru < 0)
        return kIkonaNeplatny;
    return kIkonaPracovnik;
}

void CUiVPracovView::BuildColumns(int viewId)
{
    m_bStavim = true;
    int sirky[kDatovychSloupcu];
    std::copy(std::begin(kPracovSirky), std::end(kPracovSirky), sirky);
    // A clerk of own departments does not see the accountant unless he widened the column.
    if (m_pDokument && (m_pDokument->GetPrava() & kPravoUtvary))
        sirky[kPracovSloupecUcetni] = 0;
    InsertColumns(viewId, kDatovychSloupcu, kPracovPrvniNadpis, sirky, kPracovFormaty);
    if (IsJmenoPrvni())
        MoveColumnFirst(viewId, 1, 0);
    for (int i = 0; i < kUzivatelskychSloupcu; ++i) {
        const CAoColViewPrac sloupec = m_pDokument ? m_pDokument->GetSloupec(i) : CAoColViewPrac();
        if (sloupec.GetHodnota() != 0)
            AddColumn(sloupec.GetNadpis(), 100, PracovZarovnani(sloupec.GetZarovnani()));
        else
            AddColumnById(viewId, 0, 0, kColFmtLeft);
    }
    m_bStavim = false;
}

void CUiVPracovView::FillRows(int /*viewId*/)
{
    SetVyberIndex(-1);
    if (!m_pDokument)
        return;
    m_bStavim = true;
    const CBoDatabaseCache& vyber = m_pDokument->GetVyber();
    const std::vector<CAoIdPracPomerSort>& poradi = vyber.GetPoradi();
    int citac = 0;
    std::vector<ListCell> bunky(static_cast<size_t>(columnCount()));
    for (qsizetype misto = 0; misto < qsizetype(poradi.size()); ++misto) {
        const CAoDatabaseCache* radek = vyber.GetRow(misto);
        // An entry whose row is gone takes no row of the list.
        if (!radek)
            continue;
        if (misto == vyber.GetCurrent())
            SetVyberIndex(citac);
        for (int sloupec = 0; sloupec < int(bunky.size()); ++sloupec) {
            bunky[size_t(sloupec)].text = radek->GetCell(GetTextIndex(sloupec));
            bunky[size_t(sloupec)].image = sloupec == 0 ? GetIkona(*radek) : kIkonaPracovnik;
        }
        // The row enters the list whole: a list of thousands of employees takes one change
        // for each row, not one for each cell.
        if (InsertListRow(this, citac, bunky, poradi[size_t(misto)].GetPracId()) < 0)
            continue;
        ++citac;
    }
    m_bStavim = false;
}

void CUiVPracovView::onSelectionChanged()
{
    if (m_bStavim || !m_pDokument)
        return;
    const int row = GetSelectedRow();
    if (row >= 0)
        m_pDokument->GetVyber().SetCurrent(row);
}

void CUiVPracovView::OnColumnResized(int column, int newSize)
{
    if (m_bStavim || !m_pDokument)
        return;
    QList<int> sirky;
    for (int i = 0; i < columnCount(); ++i)
        sirky.append(i == column ? newSize : header()->sectionSize(i));
    // Stored in data-column order, whichever of the two first columns is shown first.
    if (IsJmenoPrvni() && sirky.size() > 1)
        sirky.swapItemsAt(0, 1);
    m_pDokument->SaveColumnWidths(GetActiveView(), sirky);
}

bool CUiVPracovView::VybratAktualni()
{
    const int row = GetSelectedRow();
    if (row < 0 || !m_pDokument)
        return false;
    m_pDokument->GetVyber().SetCurrent(row);
    return true;
}

bool CUiVPracovView::MaAktualniPracovnika() const
{
    if (!m_pDokument || GetSelectedRow() < 0)
        return false;
    const std::optional<CAoIdPracPomer> klic = m_pDokument->GetVyber().GetCurrentKey();
    return klic && klic->GetPracId() != 0;
}

int CUiVPracovView::GetCommandState(int prikaz) const
{
    const bool firma = Kontext().GetCasovyStav() && Kontext().GetFirmaId() != 0;
    switch (prikaz) {
    case kCmdNacist:
    case kCmdOprava:
        return GetSelectedRow() >= 0 ? 1 : 0;
    case kCmdZrusitPracovnika:
    case kCmdZrusitPomer:
    case kCmdZmenaObdobi:
        return MaAktualniPracovnika() && m_pDokument->GetZapisPristup() == 0 ? 1 : 0;
    case kCmdNarokDovolene:
        return firma && m_pDokument->GetZapisPristup() == 0 ? 1 : 0;
    // Offered with no column defined too: the refresh then empties the user columns.
    case kCmdAktualizaceSloupcu:
        return firma ? 1 : 0;
    case kCmdSloupce:
        return 1;
    // The employees' export waits for its dialog; the average-earnings setting is never
    // offered.
    case kCmdExport:
    case kCmdPrumernyVydelek:
        return 0;
    default:
        return -1;
    }
}

bool CUiVPracovView::IsZapis(int prikaz)
{
    return prikaz == kCmdZrusitPracovnika || prikaz == kCmdZrusitPomer ||
           prikaz == kCmdZmenaObdobi || prikaz == kCmdNarokDovolene;
}

bool CUiVPracovView::OnCommand(int prikaz)
{
    // Each command asks its enable rule again: the menu may have been drawn before a change.
    if (GetCommandState(prikaz) < 0)
        return false;
    // The commands that change employees' data ask the user's rights where they run: the
    // list itself lends none.
    if (IsZapis(prikaz) && m_pDokument->GetZapisPristup() != 0) {
        m_pDokument->OdmitnoutPrikaz();
        return true;
    }
    if (GetCommandState(prikaz) == 0) {
        // Without a selected row the removals and the period change only refresh.
        if (prikaz == kCmdZrusitPracovnika || prikaz == kCmdZrusitPomer ||
            prikaz == kCmdZmenaObdobi)
            Obnovit();
        return true;
    }
    switch (prikaz) {
    case kCmdNacist:
    case kCmdOprava:
        OnNacistPracovnika();
        break;
    case kCmdZrusitPracovnika:
        OnZrusit(false);
        break;
    case kCmdZrusitPomer:
        OnZrusit(true);
        break;
    case kCmdZmenaObdobi:
        OnZmenaObdobi();
        break;
    case kCmdNarokDovolene:
        OnNarokDovolene();
        break;
    case kCmdAktualizaceSloupcu:
        OnAktualizaceSloupcu();
        break;
    case kCmdSloupce:
        OnSloupce();
        break;
    default:
        break;
    }
    return true;
}

void CUiVPracovView::OnSloupce()
{
    using Konec = IPracovViewDokument::KonecSloupcu;
    const Konec konec = m_pDokument->DefinovatSloupce();
    if (konec == Konec::Zruseno)
        return;
    // The columns are built again with the new headings.
    setColumnCount(0);
    if (konec == Konec::Prepocet) {
        // The month is written again: the rights are asked where it runs.
        if (m_pDokument->GetZapisPristup() != 0) {
            m_pDokument->OdmitnoutPrikaz();
            Obnovit();
            return;
        }
        std::vector<qint32> pracovnici;
        for (const CAoIdPracPomerSort& zaznam : m_pDokument->GetVyber().GetPoradi()) {
            const qint32 id = std::abs(zaznam.GetPracId());
            if (id != 0 && std::find(pracovnici.begin(), pracovnici.end(), id) == pracovnici.end())
                pracovnici.push_back(id);
        }
        m_pDokument->PrepocitatPracovniky(pracovnici);
    }
    if (konec == Konec::Aktualizace && GetCommandState(kCmdAktualizaceSloupcu) == 1) {
        OnAktualizaceSloupcu();
        return;
    }
    // After either computation the list is shown under its second id, as after the columns'
    // refresh.
    if (konec != Konec::Ulozeno)
        m_pDokument->ShowView(kViewSloupce);
    Obnovit();
}

void CUiVPracovView::Obnovit()
{
    m_pDokument->UpdateAllViews();
    m_pDokument->ResetAcceptedWarnings();
}

bool CUiVPracovView::Zeptat(const QString& otazka, bool anoVychozi)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), otazka,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(anoVychozi ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void CUiVPracovView::OnNacistPracovnika()
{
    m_pDokument->ResetAcceptedWarnings();
    if (!VybratAktualni())
        return;
    const std::optional<CAoIdPracPomer> klic = m_pDokument->GetVyber().GetCurrentKey();
    if (!klic)
        return;
    if (m_pDokument->IsHromadneZVyberu()) {
        if (m_pDokument->RunHromadneZpracovani() == 0)
            QMessageBox::information(this, QApplication::applicationName(),
                                     platform::tr(kPracovZadnaSlozka));
        return;
    }
    const quint8 prava = m_pDokument->GetPrava();
    const bool jenProCteni =
        Kontext().GetCasovyStav()->IsJenProCteni() || !(prava & (kPravoUtvary | kPravoZapis));
    const qint32 pracovnik = std::abs(klic->GetPracId());
    if (pracovnik == 0)
        return;
    const bool osobni = prava & kPravoOsobni;
    const int pohled = osobni ? kPracovPohledOsobni : kPracovPohledMzdy;
    // The relation lists show the row's relation, also when the personal data open first.
    if (m_pDokument->GetViewEntryMode(kPracovPrikazMzdy, kPracovPohledMzdy) == kPracovRezimPomer)
        m_pDokument->SetViewPomer(kPracovPohledMzdy, qint16(klic->GetPomer()));
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    // Opened for work, he is the clerk's own: between the two closings one whose month has
    // moved on is worked on in that month.
    if (ReportResult(jenProCteni ? stroj.OpenPracovnik(pracovnik, true)
                                 : stroj.OpenPracovnikUrednika(pracovnik)) != 0)
        return;
    if (OdmitnoutCiziUtvar(stroj))
        return;
    m_pDokument->ShowView(pohled);
    m_pDokument->ResetAcceptedWarnings();
}

bool CUiVPracovView::OdmitnoutCiziUtvar(CBoMzdyStroj& stroj)
{
    // A clerk of own units opens and removes only the employees of his units: the list may
    // still show one who has gone to another clerk's unit since it was read.
    const CBoPracMes* mesic = stroj.GetPracMes();
    if (m_pDokument->IsUtvarUzivatele(mesic ? mesic->GetUtvar() : 0))
        return false;
    stroj.ClosePracovnik();
    m_pDokument->OdmitnoutPrikaz();
    Obnovit();
    return true;
}

void CUiVPracovView::OnZrusit(bool pomer)
{
    m_pDokument->ResetAcceptedWarnings();
    if (!VybratAktualni()) {
        Obnovit();
        return;
    }
    const std::optional<CAoIdPracPomer> klic = m_pDokument->GetVyber().GetCurrentKey();
    if (!klic)
        return;
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    if (ReportResult(stroj.OpenPracovnik(std::abs(klic->GetPracId()), false)) != 0) {
        stroj.ClosePracovnik();
        Obnovit();
        return;
    }
    if (OdmitnoutCiziUtvar(stroj))
        return;
    // The dialog's controller removes through the engine when the opener commits it; a
    // read-only dialog removes nothing.
    const auto spustit = [](auto& dialog) {
        if (dialog.exec() != CUiXKontrolaDlg::kIdOk || dialog.GetKontroler().IsReadOnly())
            return kKodBezZpravy;
        return dialog.CommitData();
    };
    int vysledek = kKodBezZpravy;
    if (pomer) {
        CUiKZppomDlg dialog(stroj, klic->GetPomer(), Kontext(), window());
        vysledek = spustit(dialog);
    } else {
        CUiKZpracDlg dialog(stroj, Kontext(), window());
        vysledek = spustit(dialog);
    }
    if (vysledek == 0)
        m_pDokument->GetVyber().RemoveRows(
            *klic, CAoIdPracPomer(klic->GetPracId(), pomer ? klic->GetPomer() : 0));
    else if (vysledek != kKodBezZpravy)
        ReportResult(vysledek);
    // A removed relation is written with the employee; a removed employee is closed already.
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    Obnovit();
}

QList<CAoObdobi> CUiVPracovView::GetNabizenaObdobi(const CBoFormKontext& kontext)
{
    QList<CAoObdobi> obdobi;
    for (const CAoStavMes& mesic : kontext.GetStavMes().GetList()) {
        if (obdobi.size() >= kMaxObdobi)
            break;
        obdobi.append(ObdobiFromKod(mesic.key));
    }
    return obdobi;
}

void CUiVPracovView::OnZmenaObdobi()
{
    m_pDokument->ResetAcceptedWarnings();
    if (!VybratAktualni()) {
        Obnovit();
        return;
    }
    const std::optional<CAoIdPracPomer> klic = m_pDokument->GetVyber().GetCurrentKey();
    if (!klic || klic->GetPracId() == 0)
        return;
    const qint32 pracovnik = std::abs(klic->GetPracId());
    // A clerk of own units changes only his employees: the list may still show one who has
    // gone to another clerk's unit since it was read. The employee is not opened, as the
    // computed period being changed may be one the engine cannot open him in.
    if (!PracovniciData::JeVeVyberu(Kontext(), pracovnik)) {
        m_pDokument->OdmitnoutPrikaz();
        Obnovit();
        return;
    }
    if (ReportResult(kPracovOtazkaObdobi) != 0) {
        Obnovit();
        return;
    }
    CUiVPracovObdobiDlg dialog(GetNabizenaObdobi(Kontext()), Kontext().GetObdobi(), window());
    if (dialog.exec() != QDialog::Accepted || dialog.GetVybrane().GetMesic() == 0) {
        ReportResult(kPracovNeprovedeno);
        Obnovit();
        return;
    }
    CBoCasovyStav& stav = *Kontext().GetCasovyStav();
    // Nobody else may work with the firm while an employee's computed period changes.
    if (stav.LockFirmaExclusive() == 0) {
        ReportResult(kPracovViceUzivatelu);
        Obnovit();
        return;
    }
    if (Zeptat(platform::tr(kPracovOtazkaObdobi), false)) {
        m_pDokument->BeginWaitCursor();
        if (const std::optional<QString> chyba = ChybaDat(
                [&] {
                    PracovniciData::NastavitPocitaneObdobi(Kontext(), pracovnik,
                                                           dialog.GetVybrane());
                },
                true)) {
            m_pDokument->EndWaitCursor();
            QMessageBox::warning(this, QApplication::applicationName(),
                                 platform::tr(kPracovNeprovedeno) + u'\n' + *chyba);
            stav.UnlockFirmaExclusive();
            Obnovit();
            return;
        }
        m_pDokument->EndWaitCursor();
    }
    stav.UnlockFirmaExclusive();
    Obnovit();
}

void CUiVPracovView::OnNarokDovolene()
{
    if (!Kontext().GetCasovyStav())
        return;
    std::set<qint32> pracovnici;
    m_pDokument->GetVyber().CollectPracIds(pracovnici);
    const CAoStavKonfig& konfig = Kontext().GetKonfig();
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    CZulpasProgDlg progress;
    progress.SetShowCancel(true);
    m_pDokument->BeginWaitCursor();
    // A clerk of own units sets the entitlement only in his units, whatever the list still
    // shows of employees moved elsewhere since it was read.
    const auto vlastni = [this, &stroj] {
        const CBoPracMes* mesic = stroj.GetPracMes();
        return m_pDokument->IsUtvarUzivatele(mesic ? mesic->GetUtvar() : 0);
    };
    bool zruseno = false;
    try {
        PracovniciData::NastavitNarokDovolene(
            Kontext(), stroj, progress, pracovnici, konfig.narokdovol, konfig.zaklddovol,
            [this](const QString& otazka) { return Zeptat(otazka, true); }, vlastni);
    } catch (const CBoPraceZrusena&) {
        zruseno = true;
    }
    m_pDokument->EndWaitCursor();
    m_pDokument->UpdateAllViews();
    if (zruseno)
        QMessageBox::information(this, QApplication::applicationName(),
                                 platform::tr(CBoPraceZrusena::kZprava));
}

QString CUiVPracovView::FormatColumnValue(CBoCasovyStav& stav, CBoMzdyStroj& stroj, quint16 cisloPp,
                                          const CAoColViewPrac& sloupec)
{
    if (!sloupec.IsDefinovan())
        return {};
    const CAoUSestNavesti katalog;
    const CAoUSestNavesti::Polozka* polozka = katalog.FindPolozka(sloupec.GetHodnota());
    CBoPracMes* mesic = stroj.GetPracMes(true);
    CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(cisloPp) : nullptr;
    if (!polozka || !pomerMes)
        return {};
    CAoUSestNavesti::Polozka p = *polozka;
    p.id = sloupec.GetHodnota();
    CAoArgNavesti a;
    a.stroj = &stroj;
    a.pomerMes = pomerMes;
    a.kod = sloupec.GetSlozka();
    a.rezim = 2;
    a.rozsah = sloupec.GetCislo1();
    a.oprava = sloupec.GetCislo2();
    a.seznam = sloupec.GetCislo3();
    CBoUzivNavesti navesti;
    navesti.SetCasovyStav(&stav);
    const CZuFormat format;
    return format.FormatHodnota(sloupec.GetFormat(), navesti.GetHodnota(p, a).ToVariant());
}

void CUiVPracovView::OnAktualizaceSloupcu()
{
    if (!Kontext().GetCasovyStav())
        return;
    CBoDatabaseCache& vyber = m_pDokument->GetVyber();
    const std::vector<CAoIdPracPomerSort>& poradi = vyber.GetPoradi();
    // The refresh runs to its end: the window offers no cancellation.
    CZulpasProgDlg progress(kPracovPrepocetSloupcu, QString(), this);
    progress.Create(this);
    progress.SetMessageId(kPracovPrepocetVsech);
    progress.SetStep(1);
    progress.SetRange(0, int(poradi.size()));
    m_pDokument->BeginWaitCursor();
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    bool otevren = false;
    for (qsizetype misto = 0; misto < qsizetype(poradi.size()); ++misto) {
        CAoDatabaseCache* radek = vyber.GetRow(misto);
        if (!radek)
            continue;
        const CAoIdPracPomerSort& zaznam = poradi[size_t(misto)];
        // A further relation (a negative id) reads the employee opened for the row above it.
        if (zaznam.GetPracId() >= 0) {
            if (stroj.IsOtevren())
                stroj.ClosePracovnik();
            otevren = stroj.OpenPracovnik(zaznam.GetPracId(), false) == 0;
            if (otevren)
                progress.SetMessage(stroj.m_pracovnik.FormatJmenoTituly());
        }
        if (otevren) {
            radek->TruncateCells(kDatovychSloupcu);
            for (int i = 0; i < kUzivatelskychSloupcu; ++i)
                radek->AddCell(FormatColumnValue(*Kontext().GetCasovyStav(), stroj,
                                                 zaznam.GetPomer(), m_pDokument->GetSloupec(i)));
        }
        progress.StepIt();
    }
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    m_pDokument->EndWaitCursor();
    m_pDokument->ShowView(kViewSloupce);
    Obnovit();
}
