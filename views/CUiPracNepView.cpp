/*
 * Lists the open employee's absence records, joining those that follow one another without a gap,
 * and runs the commands that add, open, delete and print them. FillRows takes its rows from Radky
 * and stores in each the number of the last record merged; edit and delete use that number to find
 * the record again in the payroll engine. OnCommand asks GetCommandState first and then calls the
 * matching handler, which refreshes the document's views after a commit or a deletion. The joining
 * rules are static and work on the records passed to them, so they need no open view.
 */
#include "views/CUiPracNepView.h"

#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/VypocetCisla.h"
#include "forms/CUiKPracNepritDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"
#include "reports/CBoSestZadostNem.h"
#include "ui/AskDelete.h"
#include "ui/ListView.h"
#include "views/IPraxeViewDokument.h"
#include "views/ISeznamySestava.h"
#include "views/ZkratkySlozek.h"

#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {

constexpr int kPracNepPrvniNadpis = 9540;
constexpr int kPracNepSirky[] = {170, 118, 250, 100, 100, 150, 120};
constexpr int kPracNepFormaty[] = {0, 1, 0, 1, 1, 0, 0};
constexpr int kPracNepNezadano = 6528;
// The report list code of the claim attachment.
constexpr quint16 kPracNepZadostNem = 83;

bool pracNepPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// Records of unpaid leave and of other intervals the clerk types as such stay rows of their own.
bool pracNepSamostatny(const CAoPracNepritS& z, const CUiPracNepView::Vypocet& vypocet)
{
    // An empty function counts as method 0, so then only a record with month 0 stands on its own.
    const quint8 v = vypocet ? vypocet(z.kod) : 0;
    return z.mesic == 0 || v == Vypocet::INT_NEPL_MINZK || v == Vypocet::INT_NEPL_MINNE;
}

// A zero sum of days is counted from the dates.
void pracNepSectiDny(CAoPracNepritS& r, qint32 dny)
{
    // The sum is held within 16 bits: 40000 + 40000 days would be stored as 65535, not wrapped to
    // 14464. The dates of r must already be final, because a zero sum falls back on them.
    r.pocet_dny = quint16(qBound(0, dny, 0xFFFF));
    if (r.pocet_dny == 0)
        r.pocet_dny = quint16(qBound(0, CUiPracNepView::PocetDnu(r), 0xFFFF));
}

CBoMzdyStroj* pracNepStroj(const CBoFormKontext& kontext)
{
    // The time state is tested before the engine is asked for. Callers get null both without a
    // state and with no employee open, and treat the two alike.
    if (!kontext.GetCasovyStav())
        return nullptr;
    CBoMzdyStroj& stroj = kontext.GetMzdyStroj();
    return stroj.IsOtevren() ? &stroj : nullptr;
}

CUiPracNepView::Vypocet pracNepVypocet(const CBoFormKontext& kontext)
{
    // The context is captured by value, so the function does not depend on the caller's reference.
    // The state is looked up at each call and its absence gives method 0.
    return [kontext](quint16 kod) {
        return kontext.GetCasovyStav() ? kontext.GetSlozkyStav().GetVypocet(kod) : quint8(0);
    };
}

} // namespace

CUiPracNepView::CUiPracNepView(IPraxeViewDokument* dokument, const CBoFormKontext& kontext,
                               QWidget* parent)
    : CZulpasList(dokument, parent, kontext), m_pDokument(dokument)
{
    m_stranky.Clear();
}

CUiPracNepView::~CUiPracNepView() = default;

bool CUiPracNepView::Navazuje(const CAoPracNepritS& b, const CAoPracNepritS& r)
{
    // The end of r is not tested, so a record without a valid end can still be continued
    // backwards. With b ending on 14 March, r must start on 15 March; a start on the 14th or the
    // 16th breaks the chain.
    return pracNepPlatne(b.zacat) && pracNepPlatne(b.konec) && pracNepPlatne(r.zacat) &&
           GetRozdilDnu(r.zacat, b.konec) == 1 && b.kod == r.kod && b.cislo_pp == r.cislo_pp;
}

void CUiPracNepView::Sloucit(CAoPracNepritS& r, const CAoPracNepritS& b)
{
    // The end and the days of r are saved first because the assignment overwrites the whole
    // record. Joining 1 to 10 February (10 days) with an earlier 20 to 31 January (12 days) gives
    // 20 January to 10 February and 22 days. Number, flags and document are then those of the
    // earlier record.
    const COleDateTime konec = r.konec;
    const qint32 dny = r.pocet_dny;
    r = b;
    r.konec = konec;
    pracNepSectiDny(r, dny + b.pocet_dny);
}

void CUiPracNepView::Prodlouzit(CAoPracNepritS& r, const CAoPracNepritS& b)
{
    // The end is moved before the days are summed, so that a zero sum is counted over the extended
    // interval. Everything else stays as in r, the earlier record.
    r.konec = b.konec;
    pracNepSectiDny(r, qint32(r.pocet_dny) + b.pocet_dny);
}

qint32 CUiPracNepView::PocetDnu(const CAoPracNepritS& z)
{
    if (!pracNepPlatne(z.zacat) || !pracNepPlatne(z.konec))
        return 0;
    const qint32 rozdil = GetRozdilDnu(z.konec, z.zacat);
    // Both ends count: from the 1st to the 10th the difference is 9 and the result 10, or 9 when
    // the flag leaves out the first day.
    return (z.inforauto & CAoPracNepritS::kBezPrvnihoDne) ? rozdil : rozdil + 1;
}

qint32 CUiPracNepView::VyloucenoDnu(const CAoPracNepritS& z)
{
    // The flag denying an excluded period wins over the one that sets it. The result is the stored
    // day count, not one taken from the dates; in a joined row it is the sum, judged by the flags
    // of the record merged last.
    return (z.informace & CAoPracNepritS::kVyloucenaDoba) &&
                   !(z.informace & CAoPracNepritS::kNeniVyloucenaDoba)
               ? z.pocet_dny
               : 0;
}

std::vector<CUiPracNepView::Radek> CUiPracNepView::Radky(const std::list<CAoPracNepritS>& zaznamy,
                                                         const Vypocet& vypocet)
{
    std::vector<Radek> radky;
    // Only neighbours in the list are joined, each next record having to end the day before the
    // row so far begins. The row therefore grows towards earlier dates.
    for (auto it = zaznamy.begin(); it != zaznamy.end();) {
        Radek r{*it, it->cislo, kIkonaZaznam};
        auto dalsi = std::next(it);
        if (it->cislo_ser != 0) {
            r.ikona = kIkonaSerie;
            while (dalsi != zaznamy.end() && dalsi->cislo_ser == r.zaznam.cislo_ser &&
                   Navazuje(*dalsi, r.zaznam)) {
                Sloucit(r.zaznam, *dalsi);
                r.posledni = dalsi->cislo;
                ++dalsi;
            }
        } else if (!pracNepSamostatny(*it, vypocet)) {
            // The icon marks the kind of record: it is set even when no neighbour joins.
            r.ikona = kIkonaRetez;
            while (dalsi != zaznamy.end() && Navazuje(*dalsi, r.zaznam)) {
                Sloucit(r.zaznam, *dalsi);
                r.posledni = dalsi->cislo;
                ++dalsi;
            }
        }
        radky.push_back(std::move(r));
        // Continues behind the last record merged, so each record ends up in exactly one row.
        it = dalsi;
    }
    return radky;
}

std::optional<CAoPracNepritS>
CUiPracNepView::IntervalUpravy(const std::list<CAoPracNepritS>& zaznamy, quint16 cislo,
                               const Vypocet& vypocet, bool& jenCteni)
{
    // Cleared before any return, so a result of none never leaves the caller with an old read-only
    // mark.
    jenCteni = false;
    auto vybrany = std::find_if(zaznamy.begin(), zaznamy.end(),
                                [cislo](const CAoPracNepritS& z) { return z.cislo == cislo; });
    if (vybrany == zaznamy.end())
        return std::nullopt;
    if (vybrany->cislo_ser != 0) {
        // The series from its first record, each later record of it that the interval reaches
        // extending it; records of other series are passed over.
        const quint16 serie = vybrany->cislo_ser;
        auto prvni = std::find_if(zaznamy.begin(), zaznamy.end(), [serie](const CAoPracNepritS& z) {
            return z.cislo_ser == serie;
        });
        CAoPracNepritS interval = *prvni;
        for (auto it = std::next(prvni); it != zaznamy.end(); ++it) {
            if (it->cislo_ser != serie)
                continue;
            // The first record of the series that does not start the day after the interval ends
            // stops the extension.
            if (!Navazuje(interval, *it))
                break;
            Prodlouzit(interval, *it);
        }
        return interval;
    }
    if (pracNepSamostatny(*vybrany, vypocet))
        return std::nullopt;
    // A month's record is part of the interval the months wrote: it is shown whole and read
    // only. Back along the records that continue one another to the earliest, then forward.
    // The chain is followed by its dates, wherever its records stand in the list.
    jenCteni = true;
    const auto retez = [&](const auto& podminka) {
        return std::find_if(zaznamy.begin(), zaznamy.end(), [&](const CAoPracNepritS& z) {
            return z.cislo_ser == 0 && !pracNepSamostatny(z, vypocet) && podminka(z);
        });
    };
    const CAoPracNepritS* e = &*vybrany;
    // The number of steps is limited to the number of records. A record whose end lies the day
    // before its own start continues itself and would otherwise keep this loop running forever;
    // the forward loop has the same limit.
    for (std::size_t krok = 0; krok < zaznamy.size(); ++krok) {
        const auto pred = retez([&](const CAoPracNepritS& z) { return Navazuje(z, *e); });
        if (pred == zaznamy.end())
            break;
        e = &*pred;
    }
    // The copy starts from the earliest record, so the whole interval carries that record's number
    // and flags.
    CAoPracNepritS interval = *e;
    for (std::size_t krok = 0; krok < zaznamy.size(); ++krok) {
        const auto dalsi = retez([&](const CAoPracNepritS& z) { return Navazuje(interval, z); });
        if (dalsi == zaznamy.end())
            break;
        Prodlouzit(interval, *dalsi);
    }
    return interval;
}

std::unique_ptr<CBoSestZadostNem> CUiPracNepView::MakeClaimReport(CDBSestavy* sestavy,
                                                                  CBoMzdyStroj& stroj,
                                                                  quint16 cislo,
                                                                  const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!stav || !stroj.IsOtevren() || !stroj.FindPracNeprit(cislo))
        return nullptr;
    // The claim is read from the stored months, so the open employee is stored first.
    if (!stroj.SavePracovnik())
        return nullptr;
    // The record is looked up again after the store, so that nothing below relies on a pointer
    // obtained before it.
    const CAoPracNepritS* zaznam = stroj.FindPracNeprit(cislo);
    if (!zaznam)
        return nullptr;
    const auto pos = stroj.FindPomer(zaznam->cislo_pp);
    CBoPracMes* mesic = stroj.GetPracMes(false);
    // The relation must exist both with the employee and in the month, since the claim is filled
    // from the relation and the month's period.
    if (!stroj.IsPomerPos(pos) || !mesic || !mesic->FindPomer(zaznam->cislo_pp))
        return nullptr;
    const CBoSlozkyStav& slozky = kontext.GetSlozkyStav();
    const quint16 kod = zaznam->kod;
    // Only a benefit's absence or the compensatory allowance makes a claim.
    if (!slozky.IsNemocDavka(kod) && !slozky.IsOcrDavka(kod) && !slozky.IsMaterDavka(kod) &&
        !CBoSlozkyStav::IsKod2800(kod))
        return nullptr;
    // The user's selections as stored (read again when they were marked changed).
    stav->GetUzivatelRef().LoadNastaveni(0);
    const CAoSestParam* param = stav->FindUzivNastaveni(kPracNepZadostNem);
    if (!param)
        return nullptr;
    CBoNemDavkyRozh zadost(&stroj, &*pos, nullptr, nullptr);
    if (!zadost.NaplnZNeprit(zaznam, mesic->GetObdobi()))
        return nullptr;
    auto sestava =
        std::make_unique<CBoSestZadostNem>(CBoSestZadostNem::kDruh, sestavy, *param, zadost);
    sestava->SetParams(*param);
    return sestava;
}

void CUiPracNepView::vytvorZkratky()
{
    if (!Kontext().GetCasovyStav() || GetActiveView() != kView || !IsInsertAllowed())
        return;
    m_zkratky = VytvoritZkratkySlozek(this, Kontext().GetSlozkyStav().GetPismenaPoradi(),
                                      [this](int prikaz) {
                                          if (GetHost())
                                              GetHost()->ExecuteCommand(prikaz);
                                      });
}

void CUiPracNepView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    if (viewId != kView)
        return;
    // The order of the seven columns must match FillRows: start, end, component, days, excluded
    // days, relation, document.
    InsertColumns(viewId, 7, kPracNepPrvniNadpis, kPracNepSirky, kPracNepFormaty);
}

void CUiPracNepView::FillRows(int viewId)
{
    CBoMzdyStroj* stroj = pracNepStroj(Kontext());
    if (viewId != kView || !stroj)
        return;
    // The shortcuts are made once, when the list is first filled for its view.
    if (!m_bZkratky) {
        m_bZkratky = true;
        vytvorZkratky();
    }
    const CBoSlozkyStav& slozky = Kontext().GetSlozkyStav();
    int row = 0;
    for (const Radek& r : Radky(stroj->m_pracNeprit, pracNepVypocet(Kontext()))) {
        const CAoPracNepritS& z = r.zaznam;
        const CAoPracPomerS* pomer = z.cislo_pp != 0 ? stroj->GetPomer(z.cislo_pp) : nullptr;
        // The first column also carries the row's parameter, the number GetRowData later returns
        // to edit and delete. A negative result ends the filling.
        if (SetListItem(this, row, 0, FormatDatum(z.zacat), r.posledni, r.ikona) < 0)
            return;
        const QString texty[] = {FormatDatum(z.konec),
                                 slozky.GetNazev(z.kod),
                                 QString::number(PocetDnu(z)),
                                 QString::number(VyloucenoDnu(z)),
                                 pomer ? pomer->GetPompopis() : platform::tr(kPracNepNezadano),
                                 z.cisdoklad};
        for (int sloupec = 1; sloupec <= 6; ++sloupec)
            if (SetListItem(this, row, sloupec, texty[sloupec - 1]) < 0)
                return;
        ++row;
    }
}

quint16 CUiPracNepView::GetLokator() const
{
    const CZulpasListLocator* l = GetHost() ? GetHost()->GetLookForItem(kView) : nullptr;
    return l ? quint16(l->GetLookForId()) : 0;
}

bool CUiPracNepView::IsInsertAllowed() const
{
    // Without a lock function the list counts as unlocked. Any insert access other than 0 refuses.
    return !(m_zamek && m_zamek()) && m_pDokument->GetInsertAccess() == 0 &&
           pracNepStroj(Kontext());
}

int CUiPracNepView::GetCommandState(int prikaz) const
{
    switch (prikaz) {
    case kCmdInsert:
        return IsInsertAllowed() ? 1 : 0;
    case kCmdEdit:
        // Opening needs less than changing: every access but kPristupOdepren lets the record be
        // opened, and OnEdit makes the dialog read only when the access is not 0.
        return GetSelectedRow() >= 0 && pracNepStroj(Kontext()) &&
                       m_pDokument->GetEditAccess() != kPristupOdepren
                   ? 1
                   : 0;
    case kCmdDelete: {
        const int row = GetSelectedRow();
        CBoMzdyStroj* stroj = pracNepStroj(Kontext());
        const CAoPracNepritS* z =
            row >= 0 && stroj ? stroj->FindPracNeprit(quint16(GetRowData(row))) : nullptr;
        // Only records with month 0 can be deleted here; OnDelete tests the month again.
        return z && z->mesic == 0 && m_pDokument->GetDeleteAccess() == 0 ? 1 : 0;
    }
    case kCmdUndo:
        return 0;
    case kCmdPrint:
    case kCmdPreview:
        return m_pSestava ? 1 : 0;
    default:
        if (prikaz >= 51000 && prikaz <= 56999)
            return IsInsertAllowed() ? 1 : 0;
        return -1;
    }
}

bool CUiPracNepView::IsCommandEnabled(int prikaz) const
{
    return GetCommandState(prikaz) == 1;
}

bool CUiPracNepView::OnCommand(int prikaz)
{
    // A negative state leaves the command to others. A disabled command is reported as handled, so
    // it is neither run nor passed on.
    const int stav = GetCommandState(prikaz);
    if (stav < 0)
        return false;
    // The rule is asked again when the command runs, not only when the bar is drawn.
    if (stav == 0)
        return true;
    switch (prikaz) {
    case kCmdInsert:
        OnNovy(0);
        break;
    case kCmdEdit:
        OnEdit();
        break;
    case kCmdDelete:
        OnDelete();
        break;
    case kCmdPrint:
        OnFilePrint();
        break;
    case kCmdPreview:
        OnFilePrintPreview();
        break;
    default:
        // The component's code is the command less 50000: command 52800 opens a new interval of
        // code 2800.
        if (prikaz >= 51000 && prikaz <= 55999)
            OnNovy(quint16(prikaz - kPrikazSlozka));
        break;
    }
    return true;
}

void CUiPracNepView::OnInsert()
{
    OnCommand(kCmdInsert);
}

bool CUiPracNepView::dokoncit(int vysledek)
{
    // Moving to another record or asking for the attachment commits just as OK does. Any other
    // result leaves the dialog's data uncommitted.
    return vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
           vysledek == CUiXKontrolaDlg::kIdPredchozi || vysledek == CUiXKontrolaDlg::kIdPriloha;
}

void CUiPracNepView::OnNovy(quint16 kod)
{
    if (!IsInsertAllowed())
        return;
    CUiKPracNepritDlg dialog(kod, Kontext(), window());
    const int vysledek = dialog.exec();
    if (!dokoncit(vysledek))
        return;
    dialog.CommitData();
    // The record's number is taken from the dialog after the commit and handed to the document
    // before the views are refreshed.
    m_pDokument->SetLookForId(dialog.GetKontroler().m_cislo);
    m_pDokument->UpdateAllViews();
    if (vysledek == CUiXKontrolaDlg::kIdPriloha)
        tiskPrilohy();
}

void CUiPracNepView::OnEdit()
{
    const int row = GetSelectedRow();
    CBoMzdyStroj* stroj = pracNepStroj(Kontext());
    if (row < 0 || !stroj)
        return;
    const quint16 cislo = quint16(GetRowData(row));
    m_pDokument->SetLookForId(cislo);
    int pristup = m_pDokument->GetEditAccess();
    CAoPracNepritS* zaznam = stroj->FindPracNeprit(cislo);
    if (!zaznam)
        return;
    bool jenCteni = false;
    const std::optional<CAoPracNepritS> interval =
        IntervalUpravy(stroj->m_pracNeprit, cislo, pracNepVypocet(Kontext()), jenCteni);
    if (jenCteni)
        pristup |= 1;
    // With an interval the dialog gets both the stored record and the joined values; without one
    // it works from the record alone.
    std::unique_ptr<CUiKPracNepritDlg> dialog =
        interval ? std::make_unique<CUiKPracNepritDlg>(zaznam, *interval, Kontext(), window())
                 : std::make_unique<CUiKPracNepritDlg>(zaznam, Kontext(), window());
    dialog->GetKontroler().SetReadOnly(pristup != 0);
    dialog->SetNavigace(true);
    const int vysledek = dialog->exec();
    if (dokoncit(vysledek)) {
        dialog->CommitData();
        m_pDokument->UpdateAllViews();
    }
    dialog.reset();
    if (vysledek == CUiXKontrolaDlg::kIdDalsi || vysledek == CUiXKontrolaDlg::kIdPredchozi) {
        const int dalsi = vysledek == CUiXKontrolaDlg::kIdDalsi ? row + 1 : row - 1;
        // The row number dates from before the refresh, the count from after it. At either end of
        // the list, such as previous from row 0, the walk simply stops.
        if (dalsi < 0 || dalsi >= topLevelItemCount())
            return;
        QTreeWidgetItem* item = topLevelItem(dalsi);
        setCurrentItem(item);
        item->setSelected(true);
        scrollToItem(item);
        setFocus();
        // The form walks the list: the edit runs again for the row now selected.
        QTimer::singleShot(0, this, [this] {
            // The zero timer lets this call return first, so dialogs do not nest however far the
            // clerk walks. With the view as its context, the call is dropped if the view is
            // destroyed meanwhile.
            if (GetHost())
                GetHost()->ExecuteCommand(kCmdEdit);
        });
    } else if (vysledek == CUiXKontrolaDlg::kIdPriloha) {
        tiskPrilohy();
    }
}

void CUiPracNepView::OnDelete()
{
    const int row = GetSelectedRow();
    CBoMzdyStroj* stroj = pracNepStroj(Kontext());
    if (row < 0 || !stroj)
        return;
    const quint16 cislo = quint16(GetRowData(row));
    m_pDokument->SetLookForId(cislo);
    if (!AskDelete(this, platform::tr(kOtazkaSmazat)))
        return;
    // The record is looked up only after the question is answered, and its month is tested again
    // before anything is removed.
    const CAoPracNepritS* zaznam = stroj->FindPracNeprit(cislo);
    if (!zaznam || zaznam->mesic != 0)
        return;
    // A record of a series takes the whole series with it. A single record is passed as a copy, so
    // the argument does not refer to the list element being deleted.
    if (zaznam->cislo_ser != 0)
        stroj->DeletePracNepritSerie(zaznam->cislo_ser);
    else
        stroj->DeletePracNeprit(CAoPracNepritS(*zaznam), true, false);
    m_pDokument->UpdateAllViews();
}

void CUiPracNepView::tiskPrilohy()
{
    if (m_pSestava)
        m_pSestava->NahledZaznamu(GetLokator());
}

void CUiPracNepView::OnFilePrint()
{
    // A selected row is required, though the record printed is the one the locator names. The page
    // limit is then emptied, so it applies to this print alone.
    if (!m_pSestava || GetSelectedRow() < 0)
        return;
    m_pSestava->TiskZaznamu(GetLokator(), m_stranky);
    m_stranky.Clear();
}

void CUiPracNepView::OnFilePrintPreview()
{
    if (m_pSestava)
        m_pSestava->NahledZaznamu(GetLokator());
}
