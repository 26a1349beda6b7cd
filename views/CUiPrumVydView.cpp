/*
 * Shows one employment relation as a table with a line for each item: name, unit, a value for the
 * chosen span and thirteen months going back from the current period. Items are known by number,
 * and the group table, names, units, shading and value formatting all depend on the same
 * numbering. FillRows finds the relation, has Radky work out the texts and copies them into the
 * list. Commands change m_skupiny and m_rozpeti, after which zmena stores the setting and updates
 * the views.
 */
#include "views/CUiPrumVydView.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovS.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerMesSuma.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPomerSumS.h"
#include "common/CAoPomerSumSuma.h"
#include "common/CAoPracPomerS.h"
#include "common/PoradiKlicu.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/ListView.h"
#include "views/CUiSeznamyView.h"
#include "views/ISeznamyStav.h"
#include "views/ZkratkySlozek.h"

#include <QTreeWidgetItem>
#include <array>

namespace {

// Group, first and last item, the items left out, and the icon of its rows.
struct PrumVydSkupina
{
    quint8 priznak;
    int prvni;
    int posledni;
    int vynechana;
    int ikona;
};

// The order here is the order of the rows, and both ends of a range are included. Numbers 37 and
// 62 lie inside a range but are left out; 0 leaves out nothing, as items start at 1. Numbers 15
// and 49 belong to no group.
constexpr std::array<PrumVydSkupina, 5> kPrumVydSkupiny = {{
    {CUiPrumVydView::kPrumer, 16, 29, 0, 360},
    {CUiPrumVydView::kZapocitatelny, 1, 14, 0, 360},
    {CUiPrumVydView::kSledovane, 30, 48, 37, 358},
    {CUiPrumVydView::kDovolena, 50, 64, 62, 422},
    {CUiPrumVydView::kOzp, 65, 82, 0, 464},
}};

// Gives the string id of an item's name. The ids do not run on with the items, so each run has its
// own base: item 40 gives 5487 + 2 = 5489, while item 42 jumps to 5508. Numbers that are not
// listed as rows (15, 37, 49, 62) give 0.
int prumVydNazev(int polozka)
{
    if (polozka >= 1 && polozka <= 9)
        return 5514 + polozka - 1;
    if (polozka >= 10 && polozka <= 14)
        return 5460 + polozka - 10;
    if (polozka >= 16 && polozka <= 29)
        return 5465 + polozka - 16;
    if (polozka >= 30 && polozka <= 36)
        return 5479 + polozka - 30;
    if (polozka >= 38 && polozka <= 41)
        return 5487 + polozka - 38;
    if (polozka == 42)
        return 5508;
    if (polozka == 43 || polozka == 44)
        return 5491 + polozka - 43;
    if (polozka >= 45 && polozka <= 48)
        return 5504 + polozka - 45;
    if (polozka >= 50 && polozka <= 55)
        return 5493 + polozka - 50;
    if (polozka == 56)
        return 5509;
    if (polozka >= 57 && polozka <= 61)
        return 5499 + polozka - 57;
    if (polozka == 63 || polozka == 64)
        return 5541 + polozka - 63;
    if (polozka >= 65 && polozka <= 82)
        return 5523 + polozka - 65;
    return 0;
}

// Gives the string id of an item's unit. The single exceptions are tested inside their range, so
// item 36 gives 3140, 42 gives 3119 and 30 falls to 3117. Items 65, 66 and 71 to 82 reach the last
// return.
int prumVydJednotka(int polozka)
{
    if (polozka >= 16 && polozka <= 19)
        return 3140;
    if (polozka >= 20 && polozka <= 22)
        return 3117;
    if (polozka >= 23 && polozka <= 29)
        return 3111;
    if (polozka >= 1 && polozka <= 14)
        return polozka == 10 || polozka == 11 || polozka == 14 ? 3140 : 3111;
    if (polozka >= 30 && polozka <= 48)
        return polozka == 36 || (polozka >= 38 && polozka <= 41) || polozka == 43 || polozka == 44
                   ? 3140
               : polozka == 42 ? 3119
                               : 3117;
    if (polozka >= 50 && polozka <= 64)
        return polozka == 63 ? 3197 : polozka == 64 ? 3198 : 3119;
    if (polozka >= 67 && polozka <= 70)
        return 3199;
    return 3117;
}

// The OZP rows name their values by letter: item 65 is 'A'.
char prumVydPismeno(int polozka)
{
    // The letters run on to item 82, which is 'R'.
    return char('A' + polozka - 65);
}

// The working days of a month of the statistics: its row keeps the fund, the set daily
// working time times the days, from which the converted head counts are taken.
int prumVydPracovniDny(const CAoPomerOzpS& radek)
{
    // A fund of 168 with a daily time of 8 gives 21 days. A row without a daily time gives 0
    // instead of dividing by zero.
    return radek.stan_pdoba > 0 ? int(radek.fpracdhod_fpd / radek.stan_pdoba) : 0;
}

// The value of an item in the month row of the period key, as text; a month without a row
// shows the text of 0.
QString prumVydMesic(const CAoPracPomerS& pomer, quint8 skupina, int polozka, quint16 klic)
{
    // Each group reads the map its items live in; the first two share mesRadky. For a month
    // without a row a fresh row of that key does the formatting, so the text has the same form as
    // that of a stored month.
    switch (skupina) {
    case CUiPrumVydView::kPrumer:
    case CUiPrumVydView::kZapocitatelny: {
        const auto it = pomer.mesRadky.find(klic);
        return it != pomer.mesRadky.end() ? it->second.FormatHodnota(polozka)
                                          : CAoPomerMesS(klic).FormatHodnota(polozka);
    }
    case CUiPrumVydView::kSledovane: {
        const auto it = pomer.sumRadky.find(klic);
        return it != pomer.sumRadky.end() ? it->second.FormatHodnota(polozka)
                                          : CAoPomerSumS(klic).FormatHodnota(polozka);
    }
    case CUiPrumVydView::kDovolena: {
        const auto it = pomer.dovRadky.find(klic);
        return it != pomer.dovRadky.end() ? it->second.FormatHodnota(polozka)
                                          : CAoPomerDovS(klic).FormatHodnota(polozka);
    }
    default: {
        const auto it = pomer.ozpRadky.find(klic);
        // A missing month has no fund to take working days from, so the zero is formatted
        // directly.
        if (it == pomer.ozpRadky.end())
            return FormatOzpHodnota(prumVydPismeno(polozka), 0);
        return it->second.FormatHodnota(prumVydPismeno(polozka), prumVydPracovniDny(it->second));
    }
    }
}

// The converted head counts (items 68 to 70) over the months of the key range, each month by
// its own fund; the other items as the relation sums them.
qint32 prumVydOzpSuma(const CAoPracPomerS& pomer, int polozka, quint16 od, quint16 doKlic)
{
    // A converted head count depends on the working days of its own month, so items 68 to 70 have
    // to be converted month by month before they are added.
    if (polozka < 68 || polozka > 70)
        return pomer.SumOzpRadky(polozka, od, doKlic);
    qint64 suma = 0;
    // lower_bound starts at the first stored month not before `od`, so months without a row are
    // passed over and add nothing.
    for (auto it = pomer.ozpRadky.lower_bound(od);
         it != pomer.ozpRadky.end() && IsKlicDo(it->first, doKlic); ++it)
        suma += it->second.GetHodnota(prumVydPismeno(polozka), prumVydPracovniDny(it->second));
    return qint32(suma);
}

} // namespace

CUiPrumVydView::CUiPrumVydView(CZulpasListHost* host, ISeznamyStav& stav,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CZulpasList(host, parent, kontext), m_stav(stav)
{
    qint16 param = 0;
    // Without a stored setting the members keep their initial values.
    if (m_stav.GetNastaveniSeznamu(kView, param))
        SetParam(param);
}

// The low byte holds the groups and the high byte the span: 0x0203 gives groups 0x03 and span 2.
// Values that cannot be shown are replaced, no group by all of them and a span above
// kDvanactMesicu by kRok.
void CUiPrumVydView::SetParam(qint16 param)
{
    m_skupiny = quint8(param & 0xFF);
    if (m_skupiny == 0)
        m_skupiny = kVse;
    // The mask drops the sign bits that shifting a negative param brings in.
    m_rozpeti = quint8((param >> 8) & 0xFF);
    if (m_rozpeti > kDvanactMesicu)
        m_rozpeti = kRok;
}

// The span always ends at the given period, so it covers a quarter or half-year up to that month
// and not the whole of it: for month 8 the quarter starts at (8 - 1) / 3 * 3 + 1 = 7 and covers
// months 7 and 8.
void CUiPrumVydView::GetRozpeti(quint8 rozpeti, const CAoObdobi& obdobi, CAoObdobi& od,
                                CAoObdobi& do_)
{
    do_ = obdobi;
    const int m = obdobi.mesic;
    switch (rozpeti) {
    case kCtvrtleti:
        od = CAoObdobi(quint8((m - 1) / 3 * 3 + 1), obdobi.rok);
        break;
    case kPololeti:
        od = CAoObdobi(quint8(m <= 6 ? 1 : 7), obdobi.rok);
        break;
    case kDvanactMesicu:
        // Twelve months back starts one month later in the year before: 8/2024 starts at 9/2023.
        // December is taken apart because month 13 does not exist; its span is its own year.
        od = m == 12 ? CAoObdobi(1, obdobi.rok) : CAoObdobi(quint8(m + 1), obdobi.rok - 1);
        break;
    default:
        od = CAoObdobi(1, obdobi.rok);
        break;
    }
}

// The headings come in the order in which Radky fills the texts of a row: name, unit, span, then
// thirteen months. A change to one needs the same change in the other.
QStringList CUiPrumVydView::GetTitulky(quint8 rozpeti, const CAoObdobi& obdobi)
{
    QStringList t{platform::tr(5543), platform::tr(5544)};
    switch (rozpeti) {
    case kCtvrtleti:
        t << platform::tr(5547);
        break;
    case kPololeti:
        t << platform::tr(5548);
        break;
    case kDvanactMesicu:
        t << platform::tr(5549);
        break;
    default:
        t << platform::formatPrintf(platform::tr(5546), {qint64(obdobi.rok)});
        break;
    }
    CAoObdobi m = obdobi;
    for (int i = 0; i < 13; ++i) {
        t << platform::formatPrintf(platform::tr(5545), {qint64(m.mesic), qint64(m.rok)});
        // The step back from January goes to December of the year before.
        m = m.mesic == 1 ? CAoObdobi(12, m.rok - 1) : CAoObdobi(quint8(m.mesic - 1), m.rok);
    }
    return t;
}

// Works from its arguments alone and touches no state of the view. Rows come out in table order,
// not in the order of item numbers, so items 16 to 29 stand before 1 to 14.
std::vector<CUiPrumVydView::Radek> CUiPrumVydView::Radky(const CAoPracPomerS& pomer, quint8 skupiny,
                                                         quint8 rozpeti, const CAoObdobi& obdobi)
{
    std::vector<Radek> radky;
    CAoObdobi od;
    CAoObdobi do_;
    GetRozpeti(rozpeti, obdobi, od, do_);
    const quint16 klicOd = GetObdobiKod(od);
    const quint16 klicDo = GetObdobiKod(do_);
    for (const PrumVydSkupina& s : kPrumVydSkupiny) {
        if (!(skupiny & s.priznak))
            continue;
        for (int p = s.prvni; p <= s.posledni; ++p) {
            if (p == s.vynechana)
                continue;
            Radek r;
            r.polozka = p;
            r.skupina = s.priznak;
            r.texty << platform::tr(prumVydNazev(p)) << platform::tr(prumVydJednotka(p));
            if (s.priznak == kPrumer || s.priznak == kZapocitatelny) {
                CAoPomerMesSuma suma;
                // The sum object collects all months of the span and then formats the one item
                // asked for; it is built anew for each row.
                pomer.SumMesRadkyDo(suma, klicOd, klicDo);
                r.texty << suma.FormatHodnota(p);
            } else if (s.priznak == kSledovane) {
                CAoPomerSumSuma suma;
                for (auto it = pomer.sumRadky.lower_bound(klicOd);
                     it != pomer.sumRadky.end() && IsKlicDo(it->first, klicDo); ++it)
                    suma.Pricti(it->second);
                r.texty << suma.FormatHodnota(p);
            } else if (s.priznak == kDovolena) {
                // Leave items are not added up: for every span this column shows the value of the
                // last month.
                r.texty << prumVydMesic(pomer, s.priznak, p, klicDo);
            } else {
                r.texty << FormatOzpHodnota(prumVydPismeno(p),
                                            prumVydOzpSuma(pomer, p, klicOd, klicDo));
            }
            // The same walk back as in GetTitulky, so that each value stands under the heading of
            // its month.
            CAoObdobi m = obdobi;
            for (int i = 0; i < 13; ++i) {
                r.texty << prumVydMesic(pomer, s.priznak, p, GetObdobiKod(m));
                m = m.mesic == 1 ? CAoObdobi(12, m.rok - 1) : CAoObdobi(quint8(m.mesic - 1), m.rok);
            }
            radky.push_back(std::move(r));
        }
    }
    return radky;
}

// The shortcuts are made once: a further initial update finds m_zkratky filled and adds no second
// set.
void CUiPrumVydView::OnInitialUpdate()
{
    // The monthly lists' Ctrl+letter shortcuts insert a component into the relation shown.
    if (m_zkratky.empty() && Kontext().GetCasovyStav() && IsInsertAllowed())
        m_zkratky = VytvoritZkratkySlozek(
            this, Kontext().GetSlozkyStav().GetPismenaPoradi(), [this](int prikaz) {
                // The conditions are tested at each key press, because the relation and the access
                // can differ from when the shortcut was made. The component number is the command
                // less 50000, so 50012 asks for component 12.
                if (IsInsertAllowed() &&
                    m_stav.GetPomerInsertAccess(GetPomerVlozeni(), quint16(prikaz - 50000),
                                                IsPane()) == 0)
                    m_stav.PrikazDokumentu(prikaz);
            });
    CZulpasList::OnInitialUpdate();
}

bool CUiPrumVydView::IsRowShaded(int, qint64 data) const
{
    // The data of a row is its item number. Among the listed items, those left unshaded are the
    // ones whose unit in prumVydJednotka is 3111 or 3199.
    const int p = int(data);
    return p == 10 || p == 11 || p == 14 || (p >= 16 && p <= 22) || (p >= 30 && p <= 48) ||
           (p >= 50 && p <= 61) || (p >= 63 && p <= 66) || (p >= 71 && p <= 82);
}

QColor CUiPrumVydView::GetShadeColor(int, qint64) const
{
    return QColor(222, 235, 214);
}

bool CUiPrumVydView::HasColumnFont(int column) const
{
    // Columns 0 and 1 are name and unit; the values start at 2.
    return column >= 2;
}

int CUiPrumVydView::GetColumnFont(int) const
{
    return 10;
}

void CUiPrumVydView::BuildColumns(int viewId)
{
    DeleteAllColumns();
    // Without an open time state the headings are still built, from a default period.
    const CAoObdobi obdobi = Kontext().GetCasovyStav() ? Kontext().GetObdobi() : CAoObdobi();
    const QStringList titulky = GetTitulky(m_rozpeti, obdobi);
    const int sirky[] = {140, 100};
    const int formaty[] = {kColFmtLeft, kColFmtCenter};
    InsertColumns(viewId, 2, 5543, sirky, formaty);
    // The span and the thirteen months, fourteen columns, have texts that depend on the setting
    // and the period, so they are added one by one after the two fixed columns.
    for (int i = 2; i < titulky.size(); ++i)
        AddColumn(titulky[i], 70, kColFmtRight);
}

void CUiPrumVydView::FillRows(int viewId)
{
    // Column 2 follows the span: the columns are built again for every fill.
    BuildColumns(viewId);
    if (!Kontext().GetCasovyStav())
        return;
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    // A relation the engine does not hold leaves the list empty.
    const auto pos = stroj.FindPomer(quint16(m_stav.GetViewParam()));
    // The search result must pass this check before Radky dereferences it.
    if (!stroj.IsPomerPos(pos))
        return;
    for (const Radek& r : Radky(*pos, m_skupiny, m_rozpeti, Kontext().GetObdobi())) {
        const int ikona = m_stav.GetImageIndex(kPrumVydSkupiny[0].ikona);
        int ikonaSkupiny = ikona;
        for (const PrumVydSkupina& s : kPrumVydSkupiny)
            if (s.priznak == r.skupina)
                ikonaSkupiny = m_stav.GetImageIndex(s.ikona);
        // Appending at the end keeps the order from Radky. The item number goes in as row data,
        // which IsRowShaded reads later.
        const int row =
            SetListItem(this, topLevelItemCount(), 0, r.texty.value(0), r.polozka, ikonaSkupiny);
        if (row < 0)
            return;
        for (int i = 1; i < r.texty.size(); ++i)
            if (SetListItem(this, row, i, r.texty[i]) == 0)
                return;
    }
}

// The setting is stored under kView, where the constructor looks for it, so a view created later
// starts with the same groups and span.
void CUiPrumVydView::zmena()
{
    m_stav.SetNastaveniSeznamu(kView, GetParam());
    m_stav.UpdateAllViews();
}

// An access result of 0 means that inserting is allowed; in the hromadne state it is refused
// without asking.
bool CUiPrumVydView::IsInsertAllowed() const
{
    return !m_stav.IsHromadne() && m_stav.GetInsertAccess(0, IsPane()) == 0;
}

qint16 CUiPrumVydView::GetPomerVlozeni() const
{
    qint16 pomer = m_stav.GetViewParam();
    // A view parameter of 0 names no relation, so the first one held by the engine is taken. If
    // the engine is not open or holds none, the result stays 0.
    if (pomer == 0)
        if (CBoCasovyStav* stav = Kontext().GetCasovyStav();
            stav && stav->GetMzdyStrojRef().IsOtevren() &&
            !stav->GetMzdyStrojRef().m_pomery.empty())
            pomer = qint16(stav->GetMzdyStrojRef().m_pomery.front().cislo_pp);
    return pomer;
}

void CUiPrumVydView::OnInsert()
{
    // The rule is checked again when the command runs, not only when it is offered.
    if (!IsInsertAllowed())
        return;
    const qint16 pomer = GetPomerVlozeni();
    CUiSeznamyView::VlozitDleRezimu(this, m_stav, kView, pomer, m_zadaniKodu);
}

// These are the commands that change what the table shows; OnCommand passes each of them on to
// zmena.
bool CUiPrumVydView::IsPrikazZobrazeni(int prikaz)
{
    return (prikaz >= kCmdSkupina && prikaz <= kCmdSkupina + 4) || prikaz == kCmdPrepinace ||
           prikaz == kCmdVse || (prikaz >= kCmdRok && prikaz <= kCmdDvanact);
}

int CUiPrumVydView::GetCommandState(int prikaz) const
{
    return IsPrikazZobrazeni(prikaz) || prikaz == kCmdSumarni ? 1 : -1;
}

bool CUiPrumVydView::OnCommand(int prikaz)
{
    if (prikaz == kCmdInsert) {
        OnInsert();
        return true;
    }
    if (prikaz == kCmdSumarni)
        return true;
    if (prikaz >= kCmdSkupina && prikaz <= kCmdSkupina + 4) {
        // The offset of the command is the number of the group's bit: kCmdSkupina + 2 gives 4.
        const quint8 skupina = quint8(1 << (prikaz - kCmdSkupina));
        // With kPrepinace set the chosen group replaces the one shown. Without it the group is
        // switched on or off by itself: 0x03 with group 0x02 becomes 0x01.
        m_skupiny =
            (m_skupiny & kPrepinace) ? quint8(kPrepinace | skupina) : quint8(m_skupiny ^ skupina);
    } else if (prikaz == kCmdPrepinace) {
        if (m_skupiny & kPrepinace) {
            // Leaving the exclusive mode keeps the group that was shown; others can then be added
            // to it.
            m_skupiny &= quint8(~kPrepinace);
        } else {
            // Entering the exclusive mode keeps one group, the first chosen one in table order.
            // With no group chosen the flag is not set.
            for (const PrumVydSkupina& s : kPrumVydSkupiny)
                if (m_skupiny & s.priznak) {
                    m_skupiny = quint8(kPrepinace | s.priznak);
                    break;
                }
        }
    } else if (prikaz == kCmdVse) {
        m_skupiny = kVse;
    } else if (prikaz == kCmdRok) {
        m_rozpeti = kRok;
    } else if (prikaz == kCmdPololeti) {
        m_rozpeti = kPololeti;
    } else if (prikaz == kCmdCtvrtleti) {
        m_rozpeti = kCtvrtleti;
    } else if (prikaz == kCmdDvanact) {
        m_rozpeti = kDvanactMesicu;
    } else {
        // An unknown command returns before zmena, so nothing is stored and no view is updated.
        return false;
    }
    zmena();
    return true;
}

bool CUiPrumVydView::IsCommandChecked(int prikaz) const
{
    // Tests the same bit that OnCommand changes, so in the exclusive mode one group is checked and
    // otherwise each group that is shown.
    if (prikaz >= kCmdSkupina && prikaz <= kCmdSkupina + 4)
        return m_skupiny & (1 << (prikaz - kCmdSkupina));
    if (prikaz == kCmdPrepinace)
        return m_skupiny & kPrepinace;
    if (prikaz == kCmdRok)
        return m_rozpeti == kRok;
    if (prikaz == kCmdPololeti)
        return m_rozpeti == kPololeti;
    if (prikaz == kCmdCtvrtleti)
        return m_rozpeti == kCtvrtleti;
    if (prikaz == kCmdDvanact)
        return m_rozpeti == kDvanactMesicu;
    return false;
}
