/*
 * Lists the wage items, compensations, taxes, reliefs and deductions of the open employee's month
 * and inserts, edits, deletes and prints them. CBoSeznamyRadky builds the rows; each list row
 * carries the one-based place of its record in m_zaznamy, and GetRadek turns that back into the
 * key with which the engine's item is found. The wage and compensation lists take the relation
 * from the view parameter, the tax and relief lists from the row. Editing sets the document's
 * locator before a form opens, so that a refresh can find the row again. Rights are asked when a
 * command is offered and again when it runs.
 */
#include "views/CUiSeznamyView.h"

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/VypocetCisla.h"
#include "forms/CAoKZuctRokData.h"
#include "forms/CUiKDanPPomDlg.h"
#include "forms/CUiKDanpojDlg.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKOdpracDlg.h"
#include "forms/CUiKPojZaklDlg.h"
#include "forms/CUiKPracPojZaklDlg.h"
#include "forms/CUiKPrumvydDlg.h"
#include "forms/CUiKSnizdetiDlg.h"
#include "forms/CUiKSocSlevaDlg.h"
#include "forms/CUiKSoczdrDlg.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKZapvydDlg.h"
#include "forms/CUiKZdravpojPsh.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/NeprOtevreni.h"
#include "forms/SpustitFormular.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "ui/AskDelete.h"
#include "ui/ListView.h"
#include "views/CUiSlozInsDlg.h"
#include "views/CUiSocPojDlg.h"
#include "views/ISeznamySestava.h"
#include "views/ISeznamyStav.h"
#include "views/ZkratkySlozek.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QtDebug>
#include <array>
#include <initializer_list>
#include <optional>

namespace {

// The fixed leading columns of one list. The arrays have room for the longest list; pocet says how
// many entries count, and BuildColumns cuts the unused zeros off with a span.
struct SeznamySloupce
{
    int viewId;
    int prvniText;
    std::array<int, 7> sirky;
    std::array<int, 7> formaty;
    int pocet;
};

constexpr int L = kColFmtLeft;
constexpr int R = kColFmtRight;

// The first columns of each list: header strings from the first id on, default widths and
// alignments; then "Oprava" and the optional cost-object columns.
constexpr SeznamySloupce kSeznamySloupce[] = {
    {44140, 5597, {150, 100, 90, 90, 90}, {L, R, R, R, R}, 5},
    {44141, 5602, {200, 80, 80, 90, 90, 120}, {L, R, R, R, R, R}, 6},
    {44133, 5608, {220, 90, 100, 100, 70, 90, 90}, {L, R, L, L, R, R, R}, 7},
    {44510, 7790, {220, 90, 100, 100, 90, 90}, {L, R, L, L, R, R}, 6},
    {44134, 5616, {150, 90, 90, 100, 100, 90}, {L, R, R, R, L, R}, 6},
};

// A null answer also serves as the test that a view does not belong to this class, as IsSeznamView
// uses it.
const SeznamySloupce* sloupceSeznamu(int viewId)
{
    for (const SeznamySloupce& s : kSeznamySloupce)
        if (s.viewId == viewId)
            return &s;
    return nullptr;
}

// For these codes PrikazVlozeni gives a command of the 60000 range when there is no relation, and
// VlozitDleRezimu accepts them even if the catalogue does not list them.
bool jeDanovaHlava(quint16 kod)
{
    for (const quint16 k : {3014, 3016, 3019, 3024, 3025, 3027})
        if (kod == k)
            return true;
    return false;
}

// Null without a time state, so callers test the pointer before they touch the engine.
CBoMzdyStroj* stroj(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? &kontext.GetMzdyStroj() : nullptr;
}

// Item keys: origin 100 and code or number 0 on either side match anything.
bool klicSedi(quint8 o1, quint16 k1, quint8 c1, quint8 o2, quint16 k2, quint8 c2)
{
    // Origin 100, code 3010, number 0 matches origin 2, code 3010, number 5, because only the code
    // is given on both sides. With origin 1 in place of 100 the origins differ and the match
    // fails.
    const bool o = o1 == 100 || o2 == 100 || o1 == o2;
    const bool k = k1 == 0 || k2 == 0 || k1 == k2;
    const bool c = c1 == 0 || c2 == 0 || c1 == c2;
    return o && k && c;
}

// The first of origin, code and number that both keys give and that differ decides.
bool klicPred(quint8 o1, quint16 k1, quint8 c1, quint8 o2, quint16 k2, quint8 c2)
{
    // With equal origins, code 3010 comes before 3011 whatever the numbers are. If no part given
    // on both sides differs, the answer is false, so a key never comes before one that it matches.
    if (o1 != 100 && o2 != 100 && o1 != o2)
        return o1 < o2;
    if (k1 != 0 && k2 != 0 && k1 != k2)
        return k1 < k2;
    if (c1 != 0 && c2 != 0 && c1 != c2)
        return c1 < c2;
    return false;
}

// The form's controller takes the edit access as its read-only state; the form runs and is
// committed when it ends with a confirmation or a record move.
} // namespace

CUiSeznamyView::CUiSeznamyView(CZulpasListHost* host, ISeznamyStav& stav,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(host, parent, kontext), m_stav(stav)
{
    // Without a time state there is no current period to take, and SetObdobi is not called.
    if (Kontext().GetCasovyStav()) {
        const CAoObdobi& obdobi = Kontext().GetAktualniObdobi();
        SetObdobi(quint8(obdobi.mesic), quint16(obdobi.rok));
    }
}

CUiSeznamyView::~CUiSeznamyView() = default;

bool CUiSeznamyView::IsSeznamView(int viewId)
{
    return sloupceSeznamu(viewId) != nullptr;
}

// ---- row records ----

CAoSeznamyRadek CUiSeznamyView::NewRadekKod(const CAoPracPomerS* pomer, quint16 kod)
{
    // Origin, number and start keep the defaults of the record. With a null relation it serves for
    // an access question that depends on the code alone.
    CAoSeznamyRadek r;
    r.pomer = pomer ? qint16(pomer->cislo_pp) : 0;
    r.kod = kod;
    return r;
}

// The relation comes as a pointer so that having none can be expressed; null gives 0, which the
// tax and relief lists read as an item of the employee and not of a relation.
CAoSeznamyRadek CUiSeznamyView::NewRadekMzda(const qint16* pomer, const CBoMzdaS& p)
{
    return {pomer ? *pomer : qint16(0), p.odkud, p.kod, p.cislo, qint16(p.informace), 0};
}

// Differs from NewRadekMzda only in the relation number used for a null pointer, which the caller
// supplies here.
CAoSeznamyRadek CUiSeznamyView::NewRadekUvazek(const qint16* pomer, const CBoMzdaS& p,
                                               quint8 vychozi)
{
    return {pomer ? *pomer : qint16(vychozi), p.odkud, p.kod, p.cislo, qint16(p.informace), 0};
}

CAoSeznamyRadek CUiSeznamyView::NewRadekNepr(const qint16* pomer, const CBoNeprS& n)
{
    // The start is kept as an integer date because origin, code and number need not tell two
    // absences apart; the locator and EditPolozka compare it as well.
    return {pomer ? *pomer : qint16(0), n.odkud, n.kod, n.cislo, qint16(n.informace),
            GetDatumInt(n.zacatek)};
}

CAoSeznamyRadek CUiSeznamyView::NewRadekSrazka(const CBoSrazkaS& p)
{
    return {0, p.odkud, p.kod, p.cislo, qint16(p.informace), 0};
}

CAoSeznamyRadek CUiSeznamyView::GetRadek(int row) const
{
    // Row data counts from 1, so 0 can stand for no record. With three records, 1 to 3 are valid,
    // while 0 and 4 give an empty record.
    const qint64 data = GetRowData(row);
    if (data <= 0 || data > qint64(m_zaznamy.size()))
        return {};
    return m_zaznamy[size_t(data - 1)];
}

// Writes radek in either case: without a selection it becomes an empty record, so a value left
// from an earlier call cannot be taken for the current row.
bool CUiSeznamyView::GetSelectedRadek(CAoSeznamyRadek& radek, int* row) const
{
    const int vybrany = GetSelectedRow();
    if (row)
        *row = vybrany;
    radek = vybrany >= 0 ? GetRadek(vybrany) : CAoSeznamyRadek();
    return vybrany >= 0;
}

qint16 CUiSeznamyView::GetSelectedPomer() const
{
    CAoSeznamyRadek r;
    // With nothing selected, the relation the view was opened for takes the place of the row's.
    return GetSelectedRadek(r) ? r.pomer : m_stav.GetViewParam();
}

// ---- the list base's steps ----

void CUiSeznamyView::OnInitialUpdate()
{
    vytvorZkratky();
    CZulpasList::OnInitialUpdate();
}

void CUiSeznamyView::vytvorZkratky()
{
    // The old shortcuts go before the tests that follow, so a call in a state that allows no
    // insert leaves none behind.
    for (QShortcut* z : m_zkratky)
        delete z;
    m_zkratky.clear();
    if (!Kontext().GetCasovyStav() || !IsInsertAllowed() || !IsSeznamView(GetActiveView()))
        return;
    m_zkratky = VytvoritZkratkySlozek(this, Kontext().GetSlozkyStav().GetPismenaPoradi(),
                                      [this](int prikaz) {
                                          // The right is asked at the key press, since the
                                          // selected relation or the rights may have changed after
                                          // the shortcuts were made.
                                          if (IsComponentInsertEnabled(prikaz))
                                              m_stav.PrikazDokumentu(prikaz);
                                      });
}

bool CUiSeznamyView::IsLocatorEmpty(const CZulpasListLocator& locator) const
{
    const auto* l = dynamic_cast<const CSeznamyLokator*>(&locator);
    return l ? l->IsEmpty() : CZulpasList::IsLocatorEmpty(locator);
}

bool CUiSeznamyView::IsLocatorRow(const CZulpasListLocator& locator, int row, qint64 data) const
{
    const auto* l = dynamic_cast<const CSeznamyLokator*>(&locator);
    if (!l)
        return CZulpasList::IsLocatorRow(locator, row, data);
    const CAoSeznamyRadek r = GetRadek(row);
    // The relation has to be equal, 0 included; only origin, code and number have values that
    // match anything.
    if (r.pomer != qint16(l->klic2))
        return false;
    if (!klicSedi(r.odkud, r.kod, r.cislo, l->odkud, l->kod, l->cislo))
        return false;
    // In the compensation list the start date completes the key, because absences with the same
    // key may begin on different days.
    return GetActiveView() != kNahrady || r.zacatek == l->datumOd;
}

bool CUiSeznamyView::IsRowBeforeLocator(const CZulpasListLocator& locator, int row,
                                        qint64 data) const
{
    const auto* l = dynamic_cast<const CSeznamyLokator*>(&locator);
    if (!l)
        return CZulpasList::IsRowBeforeLocator(locator, row, data);
    // The relation decides first, then the start date in the compensation list, and the key last.
    // Two absences with the same key that begin on the 3rd and the 10th are therefore ordered by
    // date.
    const CAoSeznamyRadek r = GetRadek(row);
    if (r.pomer != qint16(l->klic2))
        return r.pomer < qint16(l->klic2);
    if (GetActiveView() == kNahrady && r.zacatek != l->datumOd)
        return r.zacatek < l->datumOd;
    return klicPred(r.odkud, r.kod, r.cislo, l->odkud, l->kod, l->cislo);
}

// Rows and records are emptied together, because row data are places in m_zaznamy. If the records
// stayed, the vector would grow with each fill; if the rows stayed, they would point at records of
// another fill.
void CUiSeznamyView::DeleteAllRows()
{
    clear();
    m_zaznamy.clear();
}

bool CUiSeznamyView::IsRowShaded(int row, qint64) const
{
    // Rows count from 0, so the second, fourth and further even rows on the screen are shaded.
    return row % 2 == 1;
}

QColor CUiSeznamyView::GetShadeColor(int, qint64) const
{
    return QColor(kStin);
}

bool CUiSeznamyView::HasColumnFont(int column) const
{
    switch (GetActiveView()) {
    case kMzdy:
        return column == 4 || column == 5;
    case kNahrady:
    case kSrazky:
        return column == 5 || column == 6;
    case kDane:
        return column == 1 || column == 5 || column == 6;
    case kSlevy:
        return column == 1 || column == 4 || column == 5;
    default:
        return false;
    }
}

int CUiSeznamyView::GetColumnFont(int column) const
{
    const int view = GetActiveView();
    // Column 1 differs from the other columns only in the tax and relief lists; HasColumnFont
    // decides which columns ask for a font at all.
    return column == 1 && (view == kDane || view == kSlevy) ? 8 : 10;
}

void CUiSeznamyView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    const SeznamySloupce* s = sloupceSeznamu(viewId);
    if (!s)
        return;
    InsertColumns(viewId, s->pocet, s->prvniText, std::span(s->sirky.data(), size_t(s->pocet)),
                  std::span(s->formaty.data(), size_t(s->pocet)));
    AddColumnById(viewId, 5615, 70, kColFmtRight);
    const quint16 volby = m_stav.GetVolbySloupcu(viewId);
    // Remembered so that IsColumnsStale notices when the document's options no longer agree with
    // the headings shown.
    m_volbySloupcu = volby;
    // The optional columns follow in this fixed order, and vlozRadek writes texts by position, so
    // the row builder has to use the same order. In list 44140 the five fixed columns take 0 to 4,
    // string 5615 takes 5 and the first chosen option 6.
    if (volby & CBoSeznamyRadky::kVolbaStredisko)
        AddColumnById(viewId, 6719, 90, kColFmtRight);
    if (volby & CBoSeznamyRadky::kVolbaCinnost)
        AddColumnById(viewId, 5962, 90, kColFmtRight);
    if (volby & CBoSeznamyRadky::kVolbaZakazka)
        AddColumnById(viewId, 6876, 90, kColFmtRight);
}

bool CUiSeznamyView::IsColumnsStale(int viewId) const
{
    // A view without an entry in the column table is never reported as stale, since this class
    // built no columns for it.
    return sloupceSeznamu(viewId) && m_stav.GetVolbySloupcu(viewId) != m_volbySloupcu;
}

void CUiSeznamyView::FillRows(int viewId)
{
    CBoMzdyStroj* s = stroj(Kontext());
    if (!s || !IsSeznamView(viewId))
        return;
    // The pane flag chooses the month record, here and in EditPolozka alike, so a form works on
    // the same record the rows were built from.
    CBoPracMes* mesic = s->GetPracMes(IsPane());
    if (!mesic)
        return;
    // A one-relation list whose relation no longer exists shows the first relation and keeps
    // its number as the view's parameter.
    qint16 pomer = m_stav.GetViewParam();
    if ((viewId == kMzdy || viewId == kNahrady) && !s->IsPomerPos(s->FindPomer(quint16(pomer))) &&
        !s->m_pomery.empty()) {
        pomer = qint16(s->m_pomery.front().cislo_pp);
        m_stav.SetViewParamOf(viewId, pomer);
    }
    // The input gathers what the rows depend on. Its column options have to be the ones
    // BuildColumns used, otherwise texts and headings would no longer line up.
    CBoSeznamyRadky::Vstup vstup;
    vstup.viewId = viewId;
    vstup.pomer = pomer;
    vstup.volby = m_stav.GetVolbySloupcu(viewId);
    vstup.obdobiPohledu = CAoObdobi(GetObdobiMesic(), GetObdobiRok());
    vstup.prava = m_stav.GetPrava();
    // A row that cannot be inserted does not end the fill: it is logged if it names its list, and
    // the next one follows.
    for (const SeznamyRadek& r : CBoSeznamyRadky(Kontext(), *s, *mesic).Radky(vstup))
        if (!vlozRadek(r) && *r.seznam)
            qDebug().noquote() << QStringLiteral("Vložení do seznamu %1 nebyl dokončen!")
                                      .arg(QString::fromLatin1(r.seznam));
}

bool CUiSeznamyView::vlozRadek(const SeznamyRadek& radek)
{
    // The record is added first, because the size after the push is its one-based place and
    // becomes the row data. If the row then fails, its record stays unused and no other row is
    // affected, as each carries its own place.
    m_zaznamy.push_back(radek.zaznam);
    const int pozice = topLevelItemCount();
    const int row = SetListItem(this, pozice, 0, radek.texty.value(0), qint64(m_zaznamy.size()),
                                m_stav.GetImageIndex(radek.ikona), 0, radek.odsazeni);
    if (row < 0)
        return false;
    // Text 0 went in with the row itself, so the cells start at 1. A cell that fails leaves the
    // rest of its row blank.
    for (int i = 1; i < radek.texty.size(); ++i)
        if (SetListItem(this, row, i, radek.texty[i]) == 0)
            return false;
    return true;
}

void CUiSeznamyView::keyPressEvent(QKeyEvent* event)
{
    CZulpasList::keyPressEvent(event);
}

// ---- access and enable rules ----

bool CUiSeznamyView::IsInsertAllowed() const
{
    // Code 0 asks for the right to insert without naming an item; IsComponentInsertEnabled asks
    // again for the relation and the code.
    return !m_stav.IsHromadne() && m_stav.GetInsertAccess(0, IsPane()) == 0;
}

int CUiSeznamyView::GetEditAccessOf(const CAoSeznamyRadek& radek) const
{
    return m_stav.GetEditAccess(radek, IsPane());
}

int CUiSeznamyView::GetDeleteAccessOf(const CAoSeznamyRadek& radek) const
{
    // The code is changed on a copy, so the deletion that follows still uses the row's own key.
    CAoSeznamyRadek r = radek;
    // The insurance totals are deleted under the rights of the tax advance.
    if (r.kod == 3017 || r.kod == 3020 || r.kod == 3026)
        r.kod = 3010;
    return m_stav.GetDeleteAccess(r, IsPane());
}

bool CUiSeznamyView::IsEditEnabled() const
{
    CAoSeznamyRadek r;
    // Only access 3 forbids opening the item, while deletion needs exactly 0. A right in between
    // therefore lets the user see an item but not remove it.
    return !m_stav.IsHromadne() && GetSelectedRadek(r) && GetEditAccessOf(r) != 3;
}

bool CUiSeznamyView::IsDeleteEnabled() const
{
    CAoSeznamyRadek r;
    return !m_stav.IsHromadne() && GetSelectedRadek(r) && GetDeleteAccessOf(r) == 0;
}

// In the tax and relief lists 0 is a proper answer: the item goes to the employee. The other lists
// replace 0 with the first relation, if there is one.
qint16 CUiSeznamyView::pomerVlozeni(int viewId) const
{
    qint16 pomer = viewId == kDane || viewId == kSlevy ? GetSelectedPomer() : m_stav.GetViewParam();
    if (pomer == 0 && viewId != kDane && viewId != kSlevy)
        if (CBoMzdyStroj* s = stroj(Kontext()); s && !s->m_pomery.empty())
            pomer = qint16(s->m_pomery.front().cislo_pp);
    return pomer;
}

bool CUiSeznamyView::IsComponentInsertEnabled(int prikaz) const
{
    if (!IsInsertAllowed())
        return false;
    const qint16 pomer = pomerVlozeni(GetActiveView());
    // Component commands are a base plus the item code, so the subtraction gives back the code
    // that PrikazVlozeni added.
    return m_stav.GetPomerInsertAccess(pomer, quint16(prikaz - kPrikazSlozka), IsPane()) == 0;
}

// ---- insert ----

int CUiSeznamyView::PrikazVlozeni(quint16 kod, qint16 pomer,
                                  const std::function<int(qint16, quint16)>& kontrola)
{
    // The thousands are the group: 3014 gives 3 and 6002 gives 6, while 7000 and above have no
    // insert command. In this method 0 from kontrola means allowed, but 0 as the result means that
    // there is no command.
    const int skupina = kod / 1000;
    if (skupina > 6)
        return 0;
    if (skupina != 3)
        return kontrola(pomer, kod) == 0 ? kPrikazSlozka + kod : 0;
    // The order of the tests in group 3 matters. A tax-group code with a relation goes into that
    // relation; otherwise a head becomes 60000 plus its code, such as 63014 for 3014, checked
    // without a relation; an independent item comes last.
    if (pomer != 0 && CBoSlozkyStav::IsDanovaSkupina(kod, 0))
        return kontrola(pomer, kod) == 0 ? kPrikazSlozka + kod : 0;
    // A group head without a relation has no insert command of its own.
    if (jeDanovaHlava(kod))
        return kontrola(0, kod) == 0 ? 60000 + kod : 0;
    if (CBoSlozkyStav::IsSamostatnaSlozka(kod))
        return kontrola(0, kod) == 0 ? kPrikazSlozka + kod : 0;
    return 0;
}

std::pair<int, int> CUiSeznamyView::UrovneMenu(int viewId)
{
    switch (viewId) {
    case kMzdy:
        return {1, 1};
    case kNahrady:
        return {2, 2};
    case kDane:
    case kSlevy:
        return {3, 3};
    case kSrazky:
        return {4, 5};
    default:
        return {1, 6};
    }
}

void CUiSeznamyView::OnInsert()
{
    const int viewId = GetActiveView();
    if (!IsSeznamView(viewId)) {
        CZulpasList::OnInsert();
        return;
    }
    // The rule is checked again when the command runs, not only when it is offered.
    if (!IsInsertAllowed())
        return;
    InsertPolozka(viewId);
}

void CUiSeznamyView::InsertPolozka(int viewId)
{
    const qint16 pomer = pomerVlozeni(viewId);
    VlozitDleRezimu(this, m_stav, viewId, pomer, m_zadaniKodu);
}

void CUiSeznamyView::VlozitDleRezimu(CZulpasList* seznam, ISeznamyStav& stav, int viewId,
                                     qint16 pomer, const ZadaniKodu& zadani)
{
    // The other overload needs only a window, the pane flag and a context, so a caller without a
    // list can insert in the same way.
    VlozitDleRezimu(seznam, seznam->IsPane(), stav, viewId, pomer, zadani, seznam->Kontext());
}

void CUiSeznamyView::VlozitDleRezimu(QWidget* okno, bool pane, ISeznamyStav& stav, int viewId,
                                     qint16 pomer, const ZadaniKodu& zadani,
                                     const CBoFormKontext& kontext)
{
    // The mode decides where the code comes from: 0 takes it from the offered menu, 1 reads the
    // typed text as a number, and another mode looks the text up as a mnemonic. Giving nothing
    // ends the insert without a message.
    const int rezim = stav.GetRezimVkladani(viewId);
    const CBoSlozkyStav& slozky = kontext.GetSlozkyStav();
    QString text;
    quint16 kod = 0;
    if (rezim == 0) {
        kod = stav.NabidniSlozky(viewId, okno);
        if (kod == 0)
            return;
        text = QString::number(kod);
    } else {
        // A supplied zadani takes the place of the dialog, and its false counts as a cancel.
        if (zadani) {
            if (!zadani(text))
                return;
        } else {
            // The components the list may insert, as the insert menu offers them, for a clerk
            // who does not know the code.
            CUiSlozInsDlg dlg(okno, rezim == 2, [&stav, viewId](QWidget* tlacitko) {
                return stav.NabidniSlozky(viewId, tlacitko);
            });
            if (dlg.exec() != QDialog::Accepted)
                return;
            text = dlg.GetText();
            // A code picked from the dialog's menu has priority: the text is interpreted only
            // while kod is still 0.
            kod = dlg.GetVybranyKod();
        }
        text = text.trimmed();
        if (text.isEmpty())
            return;
        // Text that is not a number converts to 0, which the check below reports as an unknown
        // code.
        if (kod == 0)
            kod = rezim == 1 ? quint16(text.toUInt()) : slozky.FindKodByMnemo(text);
    }
    // A code the catalogue does not know is said so, rather than nothing happening.
    if (kod == 0 || kod / 1000 > 6 || (!slozky.ExistsSlozka(kod) && !jeDanovaHlava(kod))) {
        constexpr int kNeznamyKod = 15484;
        QMessageBox::warning(okno, QApplication::applicationName(),
                             platform::tr(kNeznamyKod).replace(QStringLiteral("%i"), text));
        return;
    }
    // A known code that the rights refuse, or that has no insert command for this relation, gives
    // 0 and nothing is run.
    const int prikaz = PrikazVlozeni(kod, pomer, [&stav, pane](qint16 p, quint16 k) {
        return stav.GetPomerInsertAccess(p, k, pane);
    });
    if (prikaz != 0)
        stav.PrikazDokumentu(prikaz);
}

// ---- edit ----

void CUiSeznamyView::nastavLokator(int viewId, const CAoSeznamyRadek& radek)
{
    CSeznamyLokator lokator;
    lokator.Set(radek, radek.pomer != 0 && (viewId == kDane || viewId == kSlevy));
    // The locator is stored under the view id. It is set before a form or a deletion starts, so
    // the refresh that follows can look for this item.
    m_stav.SetLokator(viewId, lokator);
}

void CUiSeznamyView::OnEdit()
{
    const int viewId = GetActiveView();
    CAoSeznamyRadek r;
    int row = -1;
    if (!IsSeznamView(viewId) || !GetSelectedRadek(r, &row))
        return;
    // GoToNeighbourRow comes back through OnEdit, so a step onto a row the user may not open ends
    // here.
    if (m_stav.IsHromadne() || GetEditAccessOf(r) == 3)
        return;
    EditPolozka(viewId, row, r);
}

// Chooses the form by list and code, runs it and then acts on its result with a refresh, a step to
// a neighbour or a print. It returns 0 at once when the month, the relation or a required item is
// not there. A code with no form also ends with 0, so none of the closing steps has an effect.
int CUiSeznamyView::EditPolozka(int viewId, int row, const CAoSeznamyRadek& r)
{
    CBoMzdyStroj* s = stroj(Kontext());
    if (!s)
        return 0;
    CBoPracMes* mesic = s->GetPracMes(IsPane());
    if (!mesic)
        return 0;
    QWidget* okno = window();
    int vysledek = 0;
    // Rows of the wage and compensation lists belong to the relation the list was opened for; in
    // the other lists the row names its own, with 0 for the employee.
    const qint16 vybranyPomer =
        viewId == kMzdy || viewId == kNahrady ? m_stav.GetViewParam() : r.pomer;
    // A relation number the engine does not hold opens nothing.
    const auto pomerPos = s->FindPomer(quint16(vybranyPomer));
    const bool pomerExistuje = vybranyPomer != 0 && s->IsPomerPos(pomerPos);
    CBoPomerMes* pomerMes = pomerExistuje ? mesic->FindPomer(quint16(vybranyPomer)) : nullptr;
    CAoSeznamyRadek pristupRadek = r;
    // Asks for the edit right on this row as if it belonged to the given relation. The call
    // rewrites pristupRadek, of which only the relation changes. Forms that take a read-only flag
    // treat each answer other than 0 as read-only.
    const auto pristup = [&](qint16 pomer) {
        pristupRadek.pomer = pomer;
        return GetEditAccessOf(pristupRadek);
    };

    // Compensations without intervals and with a code below 6000 are ordinary items and share the
    // wage form. The order of the branches counts: 6000, 6002 and 6003 follow, and the last
    // compensation branch takes what remains without testing the code.
    if (viewId == kMzdy || (viewId == kNahrady && !JeKodSIntervaly(r.kod) && r.kod < 6000)) {
        if (!pomerMes)
            return 0;
        // The wage list shows the wage items, wage-like ones of the absence group among them;
        // the compensations list its items kept with the absences.
        CBoMzdaS* p = viewId == kMzdy ? pomerMes->FindMzdaPolozka(r.odkud, r.kod, r.cislo)
                                      : pomerMes->FindPolozka(r.odkud, r.kod, r.cislo);
        if (!p)
            return 0;
        nastavLokator(viewId, r);
        // A clerk who may only read the list reads the item in its form and changes nothing.
        vysledek = CUiKMzdaDlg::OtevritZeSeznamu(quint16(vybranyPomer), p, mesic, false,
                                                 pristup(0) != 0, Kontext(), okno);
    } else if (viewId == kNahrady && r.kod == 6000) {
        if (!pomerMes)
            return 0;
        CBoMzdaS* uvazek = pomerMes->FindPolozka6000();
        if (!uvazek)
            return 0;
        nastavLokator(viewId, r);
        CBoMzdaS* souhrn = const_cast<CBoMzdaS*>(pomerMes->FindOdpracovano());
        CUiKOdpracDlg dlg(quint16(vybranyPomer), uvazek, souhrn, mesic, Kontext(), okno);
        // The right is asked with the second lowest byte of pocjed in the place of the relation:
        // 0x0205 gives 2.
        vysledek = SpustitFormular(dlg, pristup(qint16((uvazek->pocjed >> 8) & 0xFF)));
    } else if (viewId == kNahrady && (r.kod == 6002 || r.kod == 6003)) {
        if (!pomerExistuje)
            return 0;
        nastavLokator(viewId, r);
        // These two forms get the relation's position and no single item, so the right is asked
        // with a record that holds only the code.
        pristupRadek = NewRadekKod(nullptr, r.kod);
        const int p = GetEditAccessOf(pristupRadek);
        if (r.kod == 6002) {
            CUiKPrumvydDlg dlg(s, pomerPos, mesic, Kontext(), okno);
            vysledek = SpustitFormular(dlg, p);
        } else {
            CUiKZapvydDlg dlg(s, pomerPos, mesic, Kontext(), okno);
            vysledek = SpustitFormular(dlg, p);
        }
    } else if (viewId == kNahrady) {
        if (!pomerMes)
            return 0;
        CBoNeprS* n = nullptr;
        // The start date is part of the search, since origin, code and number may fit several
        // absences. The loop does not stop at a match, so the last one found is used.
        for (CBoNeprS& x : pomerMes->m_neprit)
            if (x.MatchKlic(r.odkud, r.kod, r.cislo) && GetDatumInt(x.zacatek) == r.zacatek)
                n = &x;
        if (!n)
            return 0;
        nastavLokator(viewId, r);
        vysledek = OtevriNepritomnost(*s, r.kod, quint16(vybranyPomer), n, pristup(0) != 0, okno,
                                      Kontext());
    } else if (viewId == kDane) {
        vysledek = 0;
        const bool sPomerem = r.pomer != 0;
        if (sPomerem && !pomerExistuje)
            return 0;
        // A null item is no reason to stop here: the header and the two insurance offices need
        // none, some forms below start from the code instead, and the remaining branches test p.
        CBoMzdaS* p = sPomerem
                          ? (pomerMes ? pomerMes->FindPolozka(r.odkud, r.kod, r.cislo) : nullptr)
                          : mesic->FindPolozka(r.odkud, r.kod, r.cislo);
        nastavLokator(viewId, r);
        const quint16 k = r.kod;
        if (sPomerem && k == CAoSeznamyRadek::kKodPomer) {
            // The relation's header row: its tax and insurance options.
            CUiKDanPPomDlg dlg(*s, quint16(r.pomer), mesic, Kontext(), okno);
            vysledek = SpustitFormular(dlg, pristup(r.pomer));
        } else if (!sPomerem && k == CBoSeznamyRadky::kKodSpravaSoc) {
            CUiSocPojDlg dlg(*s, Kontext(), okno);
            dlg.SetReadOnly(pristup(0) != 0);
            // This dialog ends with a plain accept or reject, which is translated so that the
            // common steps at the end refresh the views.
            vysledek = dlg.exec() == QDialog::Accepted ? CUiXKontrolaDlg::kIdOk : 0;
        } else if (!sPomerem && k == CBoSeznamyRadky::kKodPojistovna) {
            vysledek = CUiKZdravpojPsh::Otevrit(s, pristup(0) != 0, okno, Kontext());
            // The change page writes into the month at once: a cancelled sheet may have
            // changed it too.
            if (vysledek != CUiXKontrolaDlg::kIdOk)
                m_stav.UpdateAllViews();
        } else if (!sPomerem && (k == 3016 || k == 3019 || k == 3025)) {
            // The form has one constructor for an existing item and one for a bare code; the
            // optional lets the choice be made here while a single call runs either.
            std::optional<CUiKSoczdrDlg> dlg;
            if (p)
                dlg.emplace(p, Kontext(), okno);
            else
                dlg.emplace(k, Kontext(), okno);
            vysledek = SpustitFormular(*dlg, pristup(0));
        } else if (sPomerem && (k == 3015 || k == 3018 || (k >= 3021 && k <= 3023))) {
            std::optional<CUiKPojZaklDlg> dlg;
            if (p)
                dlg.emplace(&s->m_pomery, pomerPos, p, Kontext(), okno);
            else
                dlg.emplace(&s->m_pomery, pomerPos, k, Kontext(), okno);
            vysledek = SpustitFormular(*dlg, pristup(r.pomer));
        } else if (sPomerem && (k == 3016 || k == 3019 || k == 3025)) {
            // The same codes as in the branch for the employee, but the form is also given the
            // relations and the position of this one, and the right is asked for this relation.
            std::optional<CUiKSoczdrDlg> dlg;
            if (p)
                dlg.emplace(&s->m_pomery, pomerPos, p, Kontext(), okno);
            else
                dlg.emplace(&s->m_pomery, pomerPos, k, Kontext(), okno);
            vysledek = SpustitFormular(*dlg, pristup(r.pomer));
        } else if (!sPomerem && p && k == CAoKZuctRokData::kKodZuctovani) {
            vysledek =
                CUiKZuctRokPsh::OtevritZeSeznamu(p, false, true, pristup(0) != 0, okno, Kontext());
        } else if (!sPomerem && p && k == 3027) {
            CUiKPracPojZaklDlg dlg(p, Kontext(), okno);
            vysledek = SpustitFormular(dlg, pristup(0));
        } else if (!sPomerem && p &&
                   (k == 3002 || (k >= 3004 && k <= 3012) || (k >= 3030 && k <= 3033) ||
                    (k >= 3046 && k <= 3056) || k == 3075 || k == 3076 ||
                    (k >= 3080 && k <= 3083) || k == 3085 || k == 3090 || k == 3095 || k == 3096 ||
                    k == 3014)) {
            CUiKDanpojDlg dlg(p, Kontext(), okno);
            vysledek = SpustitFormular(dlg, pristup(0));
        } else if (!sPomerem && p && CUiKSnizdetiDlg::JeKodUlevy(k)) {
            // The relief's detail is shown only, whatever the user's rights.
            CUiKSnizdetiDlg dlg(*s, *p, k, Kontext(), okno);
            vysledek = SpustitFormular(dlg, 1);
        }
    } else if (viewId == kSlevy) {
        const bool sPomerem = r.pomer != 0;
        if (sPomerem && !pomerExistuje)
            return 0;
        nastavLokator(viewId, r);
        if (sPomerem && r.kod == CAoSeznamyRadek::kKodPomer) {
            CUiKDanPPomDlg dlg(*s, quint16(r.pomer), mesic, Kontext(), okno);
            vysledek = SpustitFormular(dlg, pristup(r.pomer));
        } else if (r.kod == 3100 || r.kod == 3105) {
            // In the relief list the item must exist: unlike some forms of the tax list, this one
            // is not started from a code.
            CBoMzdaS* p =
                sPomerem ? (pomerMes ? pomerMes->FindPolozka(r.odkud, r.kod, r.cislo) : nullptr)
                         : mesic->FindPolozka(r.odkud, r.kod, r.cislo);
            if (!p)
                return 0;
            std::optional<CUiKSocSlevaDlg> dlg;
            if (sPomerem)
                dlg.emplace(&s->m_pomery, pomerPos, p, Kontext(), okno);
            else
                dlg.emplace(p, Kontext(), okno);
            vysledek = SpustitFormular(*dlg, pristup(r.pomer));
        }
    } else if (viewId == kSrazky) {
        CBoSrazkaS* p = mesic->FindSrazkaPodleKodu(r.odkud, r.kod, r.cislo);
        if (!p)
            return 0;
        nastavLokator(viewId, r);
        vysledek = CUiKSrazkaPsh::OtevritZeSeznamu(p, mesic, false, true, pristup(0) != 0, okno,
                                                   Kontext());
    }
    if (vysledek == CUiXKontrolaDlg::kIdOk || vysledek == CUiXKontrolaDlg::kIdDalsi ||
        vysledek == CUiXKontrolaDlg::kIdPredchozi)
        m_stav.UpdateAllViews();
    // The step follows the refresh, so it counts in the rebuilt rows. Both calls test the result
    // themselves, and as they look for different codes at most one of them acts.
    GoToNeighbourRow(vysledek, row);
    PrintAttachment(vysledek, row);
    return vysledek;
}

void CUiSeznamyView::GoToNeighbourRow(int vysledek, int row)
{
    if (vysledek != CUiXKontrolaDlg::kIdDalsi && vysledek != CUiXKontrolaDlg::kIdPredchozi)
        return;
    // With five rows, a step back from row 0 gives -1 and a step forward from row 4 gives 5;
    // either ends the editing on the current row.
    const int cil = vysledek == CUiXKontrolaDlg::kIdDalsi ? row + 1 : row - 1;
    if (cil < 0 || cil >= topLevelItemCount())
        return;
    QTreeWidgetItem* item = topLevelItem(cil);
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
    // The form opens again for that row once this one has closed.
    QTimer::singleShot(0, this, [this]() { OnEdit(); });
}

void CUiSeznamyView::PrintAttachment(int vysledek, int)
{
    // Runs only for the attachment result, which a form returns or OnPrintItemReport passes
    // directly, and only for the compensation and tax lists outside the pane.
    if (vysledek != CUiXKontrolaDlg::kIdPriloha || !m_pSestava || IsPane())
        return;
    const int viewId = GetActiveView();
    if (viewId != kNahrady && viewId != kDane)
        return;
    CSeznamyLokator lokator = m_stav.GetLokator(viewId);
    // This works on a copy, so the document's locator keeps its number. In the key comparison of
    // this class 0 matches any number.
    lokator.cislo = 0;
    m_pSestava->NahledPolozky(viewId, lokator, viewId == kNahrady ? m_stav.GetViewParam() : 0);
}

// ---- delete ----

int CUiSeznamyView::dotaz(int id)
{
    return AskDelete(this, platform::tr(id)) ? QMessageBox::Ok : QMessageBox::Cancel;
}

void CUiSeznamyView::OnDelete()
{
    const int viewId = GetActiveView();
    CAoSeznamyRadek r;
    int row = -1;
    if (!IsSeznamView(viewId) || !GetSelectedRadek(r, &row))
        return;
    // The rights are checked again when the command runs.
    if (m_stav.IsHromadne() || GetDeleteAccessOf(r) != 0)
        return;
    // The confirmed warnings are emptied on both sides of the deletion, so that consent given for
    // one item is not applied to another.
    m_stav.ResetAcceptedWarnings();
    DeletePolozka(viewId, row, r);
    m_stav.ResetAcceptedWarnings();
}

void CUiSeznamyView::DeletePolozka(int viewId, int, const CAoSeznamyRadek& r)
{
    // A refused question still refreshes the views, as a deletion does.
    if (m_stav.IsMazaniSDotazem(viewId) && dotaz(kOtazkaSmazat) != QMessageBox::Ok) {
        m_stav.UpdateAllViews();
        return;
    }
    smazat(viewId, r);
    m_stav.UpdateAllViews();
}

// Chooses the engine call for the item and stores it in operace, so that checking, asking and the
// second run happen in one place at the end. Leaving the switch by break without a call leads to
// the message that this list cannot delete the item. A return means that a check or the user has
// already stopped it.
void CUiSeznamyView::smazat(int viewId, const CAoSeznamyRadek& r)
{
    CBoMzdyStroj* s = stroj(Kontext());
    if (!s)
        return;
    std::function<qint32(bool kontrola)> operace;
    const quint16 pomer =
        quint16(viewId == kMzdy || viewId == kNahrady ? m_stav.GetViewParam() : r.pomer);
    // A relation the engine does not hold is refused, never looked into.
    const bool pomerExistuje = pomer != 0 && s->IsPomerPos(s->FindPomer(pomer));
    switch (viewId) {
    case kMzdy:
        if (!pomerExistuje)
            break;
        if (m_stav.KontrolaZruseni(viewId, r) != 0)
            return;
        operace = [=](bool k) { return s->DeleteMzdaKlic(pomer, r.odkud, r.kod, r.cislo, k); };
        break;
    case kNahrady:
        // Codes from 6000 up can be opened in this list but not deleted from it.
        if (!pomerExistuje || r.kod >= 6000)
            break;
        if (m_stav.KontrolaZruseni(viewId, r) != 0)
            return;
        nastavLokator(viewId, r);
        if (JeKodSIntervaly(r.kod)) {
            const CBoSlozkyStav& slozky = Kontext().GetSlozkyStav();
            // The catalogue is captured by reference, which is enough because the call is run
            // before this method returns; the key values are copied.
            operace = [=, &slozky](bool k) {
                return SmazatNepritomnost(*s, slozky, pomer, r.odkud, r.kod, r.cislo, k);
            };
        } else {
            operace = [=](bool k) { return s->DeleteMzdaKlic(pomer, r.odkud, r.kod, r.cislo, k); };
        }
        break;
    case kDane:
        nastavLokator(viewId, r);
        // These three have a question of their own and are deleted from the relation, so a row
        // without one is refused after the question.
        if (r.kod == 3017 || r.kod == 3020 || r.kod == 3026) {
            if (dotaz(kOtazkaArchivovat) != QMessageBox::Ok)
                return;
            if (!pomerExistuje)
                break;
            if (m_stav.KontrolaZruseni(viewId, r) != 0)
                return;
            operace = [=](bool k) { return s->DeleteMzdaKlic(pomer, r.odkud, r.kod, r.cislo, k); };
        } else if (r.pomer == 0 && r.kod < CAoSeznamyRadek::kKodPomer) {
            // Only 3008 to 3012 go through the document's check first; other items of the employee
            // rely on the check of the engine call.
            if (r.kod >= 3008 && r.kod <= 3012 && m_stav.KontrolaZruseni(viewId, r) != 0)
                return;
            operace = [=](bool k) { return s->RemoveMzdaKlic(r.odkud, r.kod, r.cislo, k); };
        }
        break;
    case kSlevy:
        nastavLokator(viewId, r);
        // A relief that belongs to a relation gets no call and ends in the message below.
        if (r.pomer == 0)
            operace = [=](bool k) { return s->RemoveMzdaKlic(r.odkud, r.kod, r.cislo, k); };
        break;
    case kSrazky:
        if (m_stav.KontrolaZruseni(viewId, r) != 0)
            return;
        operace = [=](bool k) { return s->RemoveSrazkaKlic(r.odkud, r.kod, r.cislo, k); };
        break;
    default:
        break;
    }
    if (!operace) {
        // The clerk asked for the deletion: say that this list does not delete the item.
        QMessageBox::information(this, QApplication::applicationName(),
                                 QStringLiteral("Tuto položku nelze v tomto seznamu zrušit."));
        return;
    }
    // With checking first; a refusal is shown, and when the user accepts the warnings the
    // deletion runs again without checking.
    const qint32 vysledek = operace(true);
    // A result of 0 needs no second run. Otherwise ReportResult shows the finding, and only its 0,
    // taken as consent, repeats the call without checks.
    if (vysledek != 0 && ReportResult(vysledek) == 0)
        operace(false);
}

// ---- item reports ----

bool CUiSeznamyView::IsItemReportEnabled() const
{
    CAoSeznamyRadek r;
    if (IsPane() || !GetSelectedRadek(r) || !Kontext().GetCasovyStav())
        return false;
    // Apart from 3013, which is named by its code, the report is tied to the way an item is
    // calculated, so each component with one of these five calculations has it.
    const quint8 v = Kontext().GetSlozkyStav().GetVypocet(r.kod);
    return r.kod == 3013 || v == Vypocet::INT_NES07_MINZK || v == Vypocet::INT_DAV07_MINZK ||
           v == Vypocet::INT_OCR07_MINZK || v == Vypocet::INT_MAT07_MINZK ||
           v == Vypocet::INT_NUR07_MINZK;
}

void CUiSeznamyView::OnPrintItemReport()
{
    CAoSeznamyRadek r;
    int row = -1;
    if (!IsItemReportEnabled() || !GetSelectedRadek(r, &row))
        return;
    const int viewId = GetActiveView();
    nastavLokator(viewId, r);
    // A benefit's claim is the one of its interval, which begins with its first absence.
    CBoMzdyStroj* s = stroj(Kontext());
    // The locator is changed as a copy and written back only when the start of the interval was
    // found; otherwise the one set from the row stays in force.
    CSeznamyLokator lokator = m_stav.GetLokator(viewId);
    if (viewId == kNahrady && s && JeKodSIntervaly(r.kod) &&
        NastavitZacatekIntervalu(*s, m_stav.GetViewParam(), lokator, Kontext()))
        m_stav.SetLokator(viewId, lokator);
    // Passing the attachment result gives the same preview that a form ending with that result
    // would open.
    PrintAttachment(CUiXKontrolaDlg::kIdPriloha, row);
}

void CUiSeznamyView::OnFilePrint()
{
    CAoSeznamyRadek r;
    if (!m_pSestava || !GetSelectedRadek(r))
        return;
    const int viewId = GetActiveView();
    m_pSestava->TiskPolozky(viewId, m_stav.GetLokator(viewId),
                            viewId == kNahrady ? m_stav.GetViewParam() : 0, m_stranky);
    // The chosen pages hold for one print only; the next one starts without a choice.
    m_stranky.Clear();
}

void CUiSeznamyView::OnFilePrintPreview()
{
    if (!m_pSestava)
        return;
    const int viewId = GetActiveView();
    m_pSestava->NahledPolozky(viewId, m_stav.GetLokator(viewId),
                              viewId == kNahrady ? m_stav.GetViewParam() : 0);
}

bool CUiSeznamyView::OnCommand(int prikaz)
{
    switch (prikaz) {
    case kCmdInsert:
        OnInsert();
        return true;
    case kCmdEdit:
        OnEdit();
        return true;
    case kCmdDelete:
        OnDelete();
        return true;
    case kCmdUndo:
        OnUndo();
        return true;
    case kCmdPrint:
        OnFilePrint();
        return true;
    case kCmdPreview:
        OnFilePrintPreview();
        return true;
    case kCmdItemReport:
        OnPrintItemReport();
        return true;
    default:
        break;
    }
    // A command in this range counts as handled even when the right is missing, so the answer true
    // does not mean that something was inserted.
    if (prikaz >= 51000 && prikaz <= 56999) {
        // The rule is asked again when the command runs.
        if (IsComponentInsertEnabled(prikaz))
            m_stav.PrikazDokumentu(prikaz);
        return true;
    }
    return false;
}

bool CUiSeznamyView::IsCommandEnabled(int prikaz) const
{
    CAoSeznamyRadek r;
    switch (prikaz) {
    case kCmdInsert:
        return IsInsertAllowed();
    case kCmdEdit:
        return IsEditEnabled();
    case kCmdDelete:
        return IsDeleteEnabled();
    case kCmdItemReport:
        return IsItemReportEnabled();
    // Print needs a selected row and preview does not, which agrees with the tests in OnFilePrint
    // and OnFilePrintPreview.
    case kCmdPrint:
    case kCmdPreview:
        // The absence list prints its claims, the tax list its settlement's sheet.
        return m_pSestava && !IsPane() &&
               (GetActiveView() == kNahrady || GetActiveView() == kDane) &&
               (prikaz == kCmdPreview || GetSelectedRadek(r));
    default:
        return prikaz >= 51000 && prikaz <= 56999 && IsComponentInsertEnabled(prikaz);
    }
}
