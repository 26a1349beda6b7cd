/*
 * Shows and edits one set of user indicator columns, either as a list of definitions or as the
 * values computed for the open employee. BuildColumns and FillRows branch on the view id, and the
 * pane flag chooses between the per-relation and the per-employee set. Row data is the column's
 * order number, the key by which editing, deleting and the locator find the column again. Edits
 * stay in the holder's working copies, which FillRows prepares and SaveChanges or OnPrepocet
 * stores and clears. OnCommand asks GetCommandState before it runs a command, so both follow the
 * same rules.
 */
#include "views/CUiSeznUkaView.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoParamDDX.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoUSestNavesti.h"
#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/CBoUzivUkazatele.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"
#include "views/CBoKUsestavaWiz.h"
#include "views/UkazateleData.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTreeWidgetItem>
#include <vector>

namespace {

constexpr int kDefinicePrvniNadpis = 5814;
// Widths and alignments are parallel arrays with one entry for each of the five columns that
// BuildColumns inserts; a further column needs an entry in both and a higher count there.
constexpr int kDefiniceSirky[] = {45, 250, 100, 250, 65};
constexpr int kDefiniceFormaty[] = {kColFmtRight, kColFmtLeft, kColFmtLeft, kColFmtLeft,
                                    kColFmtCenter};
constexpr int kNadpisUkazatel = 6771;
constexpr int kNadpisPomer = 5443;
constexpr int kSirkaHodnoty = 150;
// A relation in this state has not begun by the period: it gets no column.
constexpr qint8 kStavNezacal = -2;
// The information icon of the dialog about a written file.
constexpr unsigned kUkaIkonaInformace = 0x40;

// The configuration list as the holder fills it.
class DefiniceRadky : public CBoUUSeznam
{
public:
    // Only a reference is kept, so the list has to outlive this adapter; FillRows creates it on
    // the stack for a single fill.
    explicit DefiniceRadky(QTreeWidget& seznam) : m_seznam(seznam) {}
    void DeleteAllRows() override { m_seznam.clear(); }
    bool AddRow(int row, const QString& text, qint64 data) override
    {
        // The first row answers 0, so 0 counts as success here, while SetCell accepts only results
        // above 0.
        return SetListItem(&m_seznam, row, 0, text, data) >= 0;
    }
    bool SetCell(int row, int subItem, const QString& text) override
    {
        return SetListItem(&m_seznam, row, subItem, text) > 0;
    }

private:
    QTreeWidget& m_seznam;
};

// The relations of the open employee that have a column in the value list, in the engine's
// order.
std::vector<const CAoPracPomerS*> pomerySeSloupcem(const CBoMzdyStroj& stroj,
                                                   const CAoObdobi& obdobi)
{
    std::vector<const CAoPracPomerS*> vysledek;
    // Headings and values both go through this filter, so the nth relation kept is list column n
    // in each. With three relations of which the second gives -2, the first takes column 1 and the
    // third column 2. The pointers lead into the engine's own container and hold only while it is
    // unchanged.
    for (const CAoPracPomerS& pomer : stroj.m_pomery)
        if (pomer.GetStavObdobi(obdobi) != kStavNezacal)
            vysledek.push_back(&pomer);
    return vysledek;
}

// The position of the column with the key in the set; -1 when none has it.
int najit(const CBoVector<CAoUSestSloupec>& sada, quint8 klic)
{
    // The place is searched for, not computed from the key, so the result does not depend on the
    // order of the set.
    for (std::size_t i = 0; i < sada.GetSize(); ++i)
        if (sada[i].poradi == klic)
            return int(i);
    return -1;
}

// A column whose display condition refers to another column.
bool maReferenci(const CAoUSestSloupec& sloupec)
{
    // OnDelete reads InfoPole20 as another column's order number only when one of these two bits
    // is set.
    return sloupec.GetInfoBit17() || sloupec.GetInfoBit18();
}

} // namespace

CUiSeznUkaView::CUiSeznUkaView(CZulpasListHost* host, IUkazateleDokument& dokument,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(host, parent, kontext), m_dokument(dokument)
{
    // Opened to pick a record, the view hands back the one it was opened on unless the user
    // picks another.
    if (m_dokument.IsReturnMode() && host) {
        // OnReturn hands this id to the document. It stays 0 outside return mode, without a host
        // or when the active view has no locator.
        if (const CZulpasListLocator* lokator = host->GetLookForItem(host->GetActiveView()))
            m_zapamatovaneId = lokator->GetLookForId();
    }
}

void CUiSeznUkaView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    if (viewId == kViewDefinice) {
        InsertColumns(viewId, 5, kDefinicePrvniNadpis, kDefiniceSirky, kDefiniceFormaty);
        return;
    }
    if (viewId != kViewHodnoty)
        return;
    // The name is column 0, so FillHodnoty writes its values from column 1 on.
    AddColumnById(viewId, kNadpisUkazatel, 250, kColFmtLeft);
    if (!Kontext().GetCasovyStav())
        return;
    const CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    if (!IsPane()) {
        AddColumn(stroj.m_pracovnik.FormatJmenoTituly(), kSirkaHodnoty, kColFmtRight);
        return;
    }
    // Headings and values have to use the same period: a relation that begins between two periods
    // would shift the columns after it.
    const CAoObdobi obdobi = Kontext().GetCasovyStav()->GetObdobiVUziti();
    for (const CAoPracPomerS* pomer : pomerySeSloupcem(stroj, obdobi))
        AddColumn(platform::formatPrintf(platform::tr(kNadpisPomer), {qint64(pomer->cislo_pp)}),
                  kSirkaHodnoty, kColFmtRight);
}

void CUiSeznUkaView::FillRows(int viewId)
{
    m_dokument.UlozNastaveni();
    if (viewId == kViewHodnoty) {
        FillHodnoty();
        return;
    }
    if (viewId != kViewDefinice)
        return;
    CBoUzivUkazatele& ukazatele = m_dokument.GetUkazatele();
    ukazatele.PrepareSloupce();
    DefiniceRadky radky(*this);
    CBoUzivUkazatele::FillSeznamSloupcu(radky, ukazatele.GetUpravene(IsPane()));
}

// Lays the indicators out as rows, with one value column for the employee or one for each
// relation. It stops at the first item the list refuses or at a relation without texts, and what
// was written until then stays.
void CUiSeznUkaView::FillHodnoty()
{
    clear();
    CBoCasovyStav* stav = Kontext().GetCasovyStav();
    const CBoVector<CAoUSestSloupec>* sloupce =
        m_dokument.GetUkazatele().GetSloupceZdroje(IsPane());
    if (!stav || !sloupce)
        return;
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    const CAoObdobi obdobi = stav->GetObdobiVUziti();
    const quint16 mesic = GetObdobiKod(obdobi);
    // The values and their texts of the shown month are computed first: the texts are never
    // stored.
    if (stroj.IsOtevren())
        m_dokument.GetUkazatele().RunAktualniObdobi(obdobi);
    // The label comes from the column's navesti_id, but the row data is its order number, the same
    // key that finds the value texts.
    const auto popisek = [this](int radek, const CAoUSestSloupec& sloupec) {
        return SetListItem(this, radek, 0, CAoUSestNavesti::GetPopis(sloupec.navesti_id),
                           sloupec.poradi, 0) >= 0;
    };
    if (IsPane()) {
        // The labels are written first because they create the rows; the loop over the relations
        // only fills cells in them.
        int radek = 0;
        for (const CAoUSestSloupec& sloupec : *sloupce) {
            if (!popisek(radek, sloupec))
                return;
            ++radek;
        }
        int sloupecSeznamu = 1;
        for (const CAoPracPomerS* pomer : pomerySeSloupcem(stroj, obdobi)) {
            std::map<quint8, QString>* texty =
                UkazateleData::TextyPomeru(stroj, mesic, pomer->cislo_pp);
            if (!texty)
                return;
            radek = 0;
            for (const CAoUSestSloupec& sloupec : *sloupce) {
                // The map creates an empty text for an order number it does not hold, so a missing
                // value shows as an empty cell.
                if (SetListItem(this, radek, sloupecSeznamu, (*texty)[sloupec.poradi]) <= 0)
                    return;
                ++radek;
            }
            ++sloupecSeznamu;
        }
        return;
    }
    // Without a month record the employee list stays entirely empty, labels included, because this
    // test comes before the first row is written.
    CAoUUMesData* data = stroj.GetUUMesData(mesic);
    if (!data)
        return;
    int radek = 0;
    for (const CAoUSestSloupec& sloupec : *sloupce) {
        if (!popisek(radek, sloupec) ||
            SetListItem(this, radek, 1, data->pracovnik.texty[sloupec.poradi]) <= 0)
            return;
        ++radek;
    }
}

bool CUiSeznUkaView::IsLocatorEmpty(const CZulpasListLocator& locator) const
{
    // 0 is free to mean no record, since Upravit keeps key 0 for a column that does not exist yet.
    return locator.GetLookForId() == 0;
}

bool CUiSeznUkaView::IsLocatorRow(const CZulpasListLocator& locator, int, qint64 data) const
{
    return data == locator.GetLookForId();
}

bool CUiSeznUkaView::IsRowBeforeLocator(const CZulpasListLocator& locator, int, qint64 data) const
{
    return data < locator.GetLookForId();
}

// Combines the selection, the bulk mode, the access rights and the state of the indicator holder.
// OnInsert asks here as well, so a rule added here also binds the insert key.
int CUiSeznUkaView::GetCommandState(int prikaz) const
{
    const bool radek = GetSelectedRow() >= 0;
    // Definitions can only be changed while the indicator reports' sources hold them: without
    // the sources nothing could be written when the list is left, and the edits would be lost.
    const bool zmeny =
        !m_dokument.IsHromadne() && (!IsDefinice() || m_dokument.GetUkazatele().HasZdroje());
    switch (prikaz) {
    case kCmdInsert:
        return zmeny && m_dokument.GetInsertAccess(0, IsPane()) == kPristupPlny ? 1 : 0;
    case kCmdEdit:
        // Any access short of denied opens the sheet, whereas insert and delete need full access.
        return zmeny && radek && m_dokument.GetEditAccess(IsPane()) != kPristupOdepren ? 1 : 0;
    case kCmdDelete:
        // For definitions the delete right is asked without the pane flag, whichever set is shown.
        return zmeny && radek &&
                       m_dokument.GetDeleteAccess(IsDefinice() ? false : IsPane()) == kPristupPlny
                   ? 1
                   : 0;
    case kCmdZpet:
        return 0;
    case kCmdUcetDal:
    case kCmdUcetMaDati:
    case kCmdNavrat:
        return 1;
    case kCmdImport:
        // An imported definition replaces the set's columns: a change like any other, for who
        // may insert them.
        return IsDefinice() && IsUkazatelePovoleny() && m_dokument.GetUkazatele().HasZdroje() &&
                       m_dokument.GetInsertAccess(0, IsPane()) == kPristupPlny
                   ? 1
                   : 0;
    case kCmdExport:
        // Export reads only the working copies, so it needs neither the sources nor the right to
        // insert, just a set that is not empty.
        return IsDefinice() && IsUkazatelePovoleny() &&
                       !m_dokument.GetUkazatele().GetUpravene(IsPane()).IsEmpty()
                   ? 1
                   : 0;
    case kCmdPrepocet:
        // It stores the definitions and rewrites the values: for who may change them.
        if (!IsDefinice())
            return -1;
        return zmeny && IsUkazatelePovoleny() && m_dokument.GetUkazatele().HasZdroje() &&
                       m_dokument.GetInsertAccess(0, IsPane()) == kPristupPlny
                   ? 1
                   : 0;
    default:
        return -1;
    }
}

bool CUiSeznUkaView::OnCommand(int prikaz)
{
    // A foreign command (-1) and a disabled one (0) both end here, and the caller sees false for
    // either.
    if (GetCommandState(prikaz) <= 0)
        return false;
    switch (prikaz) {
    case kCmdInsert:
        // The value list leaves insert to the document.
        if (!IsDefinice())
            return false;
        Upravit(0);
        return true;
    case kCmdEdit:
        OnEdit();
        return true;
    case kCmdDelete:
        OnDelete();
        return true;
    case kCmdNavrat:
        OnReturn();
        return true;
    case kCmdImport:
        OnImport();
        return true;
    case kCmdExport:
        OnExport();
        return true;
    case kCmdPrepocet:
        OnPrepocet();
        return true;
    case kCmdUcetDal:
    case kCmdUcetMaDati:
        return true;
    default:
        return false;
    }
}

void CUiSeznUkaView::OnInsert()
{
    if (!IsDefinice()) {
        CZulpasList::OnInsert();
        return;
    }
    // The key reaches here without the command's update rule.
    if (GetCommandState(kCmdInsert) > 0)
        Upravit(0);
}

void CUiSeznUkaView::OnEdit()
{
    const int radek = GetSelectedRow();
    if (!IsDefinice() || radek < 0)
        return;
    // The row is noted before the sheet opens, because Upravit moves the locator only after a
    // confirmed result.
    m_dokument.SetLokator(GetActiveView(), topLevelItem(radek)->text(0), qint32(GetRowData(radek)));
    Upravit(quint8(GetRowData(radek)));
}

// Runs the property sheet on the working set and, once confirmed, refreshes the views and carries
// out a step to a neighbouring row. The step posts the edit command instead of calling this method
// again, so one sheet is finished before the next opens.
void CUiSeznUkaView::Upravit(quint8 klic)
{
    CBoVector<CAoUSestSloupec>& sada = m_dokument.GetUkazatele().GetUpravene(IsPane());
    if (!m_vlastnosti || (klic != 0 && najit(sada, klic) < 0))
        return;
    // The order number is one byte: a 256th column would wrap to 0, the key that stands for a new
    // column.
    if (klic == 0 && sada.GetSize() >= 255) {
        QMessageBox::warning(this, QApplication::applicationName(), platform::tr(kChybaSloupcu));
        return;
    }
    Zadani zadani;
    zadani.druh = IsPane() ? 2 : 1;
    zadani.nadpis = IsPane() ? kNazevPomeru : kNazevPracovnika;
    zadani.klic = klic;
    zadani.pozice = topLevelItemCount() + 1;
    // A new column starts on page 0, an existing one on the page where the last confirmed sheet
    // was left.
    zadani.strana = klic != 0 ? m_strana : 0;
    zadani.id = m_idVlastnosti;
    const Vysledek vysledek = m_vlastnosti(zadani, sada);
    bool krok = false;
    if (vysledek.kod == kIdOk || vysledek.kod == kIdDalsi || vysledek.kod == kIdPredchozi) {
        m_idVlastnosti = vysledek.id;
        m_strana = vysledek.strana;
        m_dokument.SetLokator(GetActiveView(), QString::number(vysledek.poradi), vysledek.poradi);
        m_dokument.UpdateAllViews();
        if (vysledek.kod != kIdOk) {
            // The refresh has rebuilt the rows, so the edited column is looked up again by its
            // key. A row that is not found must be tested by itself: -1 with a step forward would
            // give 0, the first row. With five rows, a step back from row 0 or forward from row 4
            // ends the editing.
            const int radek = FindRowByData(vysledek.poradi);
            const int soused = vysledek.kod == kIdDalsi ? radek + 1 : radek - 1;
            if (radek >= 0 && soused >= 0 && soused < topLevelItemCount()) {
                Vybrat(soused);
                m_dokument.PostCommand(kCmdEdit);
                krok = true;
            }
        }
    }
    // The sheet's id is carried only along a chain of steps and dropped when an edit ends without
    // one; adding a column does not drop it.
    if (klic != 0 && !krok)
        m_idVlastnosti = 0;
}

// The row must exist. The locator moves with the selection, so that a refresh before the posted
// edit still finds the neighbour.
void CUiSeznUkaView::Vybrat(int radek)
{
    QTreeWidgetItem* polozka = topLevelItem(radek);
    setCurrentItem(polozka);
    scrollToItem(polozka);
    m_dokument.SetLokator(GetActiveView(), polozka->text(0), qint32(GetRowData(radek)));
}

void CUiSeznUkaView::OnDelete()
{
    const int radek = GetSelectedRow();
    if (!IsDefinice() || radek < 0)
        return;
    // Confirmed warnings are emptied before the question and again at the end, so that an
    // acceptance does not carry over from one deletion to another.
    m_dokument.ResetAcceptedWarnings();
    const quint8 klic = quint8(GetRowData(radek));
    m_dokument.SetLokator(GetActiveView(), topLevelItem(radek)->text(0), klic);
    if (ReportResult(kOtazkaZruseni) == 0) {
        CBoVector<CAoUSestSloupec>& sada = m_dokument.GetUkazatele().GetUpravene(IsPane());
        const CAoUSestSloupec* odkaz = nullptr;
        // A column that another one's display condition names cannot go, as the condition would
        // lose its target. A column that refers to itself may be deleted.
        for (const CAoUSestSloupec& sloupec : sada)
            if (maReferenci(sloupec) && sloupec.GetInfoPole20() == klic && sloupec.poradi != klic) {
                odkaz = &sloupec;
                break;
            }
        const int pozice = najit(sada, klic);
        if (odkaz) {
            QMessageBox::warning(
                this, QApplication::applicationName(),
                platform::formatPrintf(platform::tr(kChybaReference), {qint64(odkaz->poradi)}));
        } else if (pozice >= 0) {
            sada.RemoveAt(std::size_t(pozice));
            // The columns behind move up one place, and so do the references to them: the
            // stored rows are keyed by the place, which must stay without gaps.
            for (CAoUSestSloupec& sloupec : sada) {
                // Deleting 3 from a set of 1 to 5 turns 4 into 3 and 5 into 4, and a condition
                // that named 5 then names 4. No reference to the deleted key itself can be left,
                // since that case was refused above.
                if (sloupec.poradi > klic)
                    sloupec.poradi = quint8(sloupec.poradi - 1);
                if (maReferenci(sloupec) && sloupec.GetInfoPole20() > klic)
                    sloupec.SetInfoPole20(quint8(sloupec.GetInfoPole20() - 1));
            }
        }
    }
    m_dokument.ResetAcceptedWarnings();
    m_dokument.UpdateAllViews();
}

void CUiSeznUkaView::OnReturn()
{
    // Navrat passes control to the document, so the locator has to hold the remembered id before
    // that call.
    m_dokument.SetLokator(GetActiveView(), QString(), m_zapamatovaneId);
    m_dokument.Navrat();
}

// Stores the changed definitions when the list is left. The user is asked only if stored values
// would have to be recomputed. Each path answers true and the definition view clears its working
// copies, so the answer No discards the edits.
bool CUiSeznUkaView::SaveChanges()
{
    if (!IsDefinice())
        return true;
    CBoUzivUkazatele& ukazatele = m_dokument.GetUkazatele();
    if (ukazatele.IsPripraveno() && ukazatele.IsZmeneno()) {
        const bool ulozene = ukazatele.HasUkladaneSloupce();
        const bool prepocet = ulozene && ukazatele.IsPrepocetNutny();
        bool ulozit = true;
        if (prepocet) {
            QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(),
                               platform::tr(kOtazkaPrepocet), QMessageBox::Yes | QMessageBox::No,
                               window());
            ulozit = otazka.exec() == QMessageBox::Yes;
        }
        if (ulozit && UkazateleData::UlozitSloupce(Kontext(), ukazatele, prepocet)) {
            ukazatele.InitZdroje();
            // Asked again after the sources were read anew: the edit may have removed the last
            // column that keeps values, and then there is nothing to compute.
            if (prepocet && ukazatele.HasUkladaneSloupce())
                m_dokument.PrepocetUkazatelu();
        }
    }
    ukazatele.ClearSloupce();
    return true;
}

void CUiSeznUkaView::OnPrepocet()
{
    QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(),
                       platform::tr(kOtazkaPrepocetUkazatelu), QMessageBox::Yes | QMessageBox::No,
                       window());
    if (otazka.exec() != QMessageBox::Yes)
        return;
    CBoUzivUkazatele& ukazatele = m_dokument.GetUkazatele();
    // The definitions being edited are stored first, without the question of leaving the list.
    if (!UkazateleData::UlozitSloupce(Kontext(), ukazatele, true))
        return;
    // Reached only after a successful store, so a failure keeps the edits in the working copies.
    // These are now gone, and the refresh at the end lets FillRows prepare them again.
    ukazatele.ClearSloupce();
    ukazatele.InitZdroje();
    if (ukazatele.HasUkladaneSloupce())
        m_dokument.PrepocetUkazatelu();
    OnUpdate();
}

bool CUiSeznUkaView::IsUkazatelePovoleny() const
{
    // The time state is tested before the configuration is read. The mask looks at bit 4 alone:
    // 0x30 passes, 0x20 does not.
    return Kontext().GetCasovyStav() && (Kontext().GetKonfig().informace & kKonfigUkazatele) != 0;
}

void CUiSeznUkaView::Oznamit(int textId, const QString& argument, bool chyba)
{
    QString text = platform::tr(textId);
    // Each %s takes the same argument; the wrong-type messages of OnImport pass an empty one.
    text.replace(QStringLiteral("%s"), argument);
    QMessageBox zprava(chyba ? QMessageBox::Warning : QMessageBox::Information,
                       QApplication::applicationName(), text, QMessageBox::Ok, window());
    zprava.exec();
}

// Reads the file into a wizard of its own and replaces the working set only when the whole file
// was read and its type fits. The columns are replaced, not merged, and nothing is stored until
// SaveChanges or OnPrepocet runs.
void CUiSeznUkaView::OnImport()
{
    const QString cesta = m_vyberSouboru
                              ? m_vyberSouboru(m_archiv)
                              : QFileDialog::getOpenFileName(window(), QString(), m_archiv,
                                                             QStringLiteral("*.TXT *.txt"));
    if (cesta.isEmpty())
        return;
    // The definition is read into a report code of its own that no stored report uses.
    constexpr quint16 kKodImportu = 5000;
    const CAoParamDDX param;
    CBoKUsestavaWiz wiz(nullptr, 0, CAoParamKontextDDX(param, Kontext()));
    wiz.InitNew(kKodImportu, CBoKUsestavaWiz::kSkupinaUzivatelske);
    const SeznamImportVysledek vysledek = wiz.ImportText(cesta, [this] {
        QMessageBox otazka(QMessageBox::Question, QApplication::applicationName(),
                           platform::tr(kOtazkaNavesti), QMessageBox::Yes | QMessageBox::No,
                           window());
        return otazka.exec() == QMessageBox::Yes;
    });
    if (vysledek.stav == SeznamImportVysledek::kNelzeOtevrit) {
        Oznamit(kChybaSouboru, vysledek.chybaCesta, true);
    } else if (vysledek.stav == SeznamImportVysledek::kChybaRadku) {
        // A file that could not be read to its end leaves the set as it was.
        Oznamit(kChybaImportu, vysledek.logCesta, true);
    } else {
        const quint8 typ = IsPane() ? 2 : 1;
        if (wiz.m_typ != typ) {
            Oznamit(IsPane() ? kChybaTypPomeru : kChybaTypPracovnika, QString(), true);
        } else {
            CBoVector<CAoUSestSloupec>& sada = m_dokument.GetUkazatele().GetUpravene(IsPane());
            sada = wiz.m_sloupce;
            // The flag is set on each imported column whatever the file said; the other bits of
            // info stay as read.
            for (CAoUSestSloupec& sloupec : sada)
                sloupec.info |= CBoUzivUkazatele::kNeukladat;
        }
    }
    wiz.ClearResults();
    m_dokument.UpdateAllViews();
}

// Loads the report definition, then overrides its type and columns from the working set, so edits
// not yet stored go into the file too.
void CUiSeznUkaView::OnExport()
{
    // The employee set is report 41 and the relation set 42. Multiplied by 65537 below, 41 gives
    // 2687017, which holds 41 in both 16-bit halves.
    const quint16 kod =
        IsPane() ? CBoUzivUkazatele::kSestavaPomeru : CBoUzivUkazatele::kSestavaPracovniku;
    const CAoParamDDX param;
    CBoKUsestavaWiz wiz(nullptr, 0, CAoParamKontextDDX(param, Kontext()));
    // The code in both halves: the definition to read, and that it is a stored one.
    wiz.Load(quint32(kod) * 65537u, CBoKUsestavaWiz::kSkupinaUzivatelske);
    if (wiz.m_nazev.isEmpty())
        wiz.m_nazev = platform::tr(IsPane() ? kNazevPomeru : kNazevPracovnika);
    // The set decides the type its file carries, so that the file always reads back into it.
    wiz.m_typ = IsPane() ? 2 : 1;
    wiz.m_sloupce = m_dokument.GetUkazatele().GetUpravene(IsPane());
    const QString cesta = CBoKUsestavaWiz::ExportCesta(m_archiv, wiz.m_nazev);
    // Without an archive folder nothing is written, and the case ends in the general file message.
    const bool zapsano = !m_archiv.isEmpty() && wiz.ExportText(cesta);
    // The writer refuses the name of an open data set's database: the clerk is told so.
    const QString sada =
        zapsano || m_archiv.isEmpty() ? QString() : CBoExportTxt::OtevrenaSada(cesta);
    if (zapsano)
        ShowMsgFileDlgId(false, cesta, kExportHotovo, kUkaIkonaInformace, window(), true);
    else if (!sada.isEmpty())
        QMessageBox::warning(window(), QApplication::applicationName(), sada);
    else
        Oznamit(kChybaSouboru, cesta, true);
    wiz.ClearResults();
}
