/*
 * Turns one computed absence interval into rows of a five-column tree used as a flat list. Fill
 * drives the work: it clears the tree, adds the previous absence, then the month's span, then the
 * parts that begin in the span's start month, and selects the first row. Both LV_AddItem overloads
 * write their cells through SetListItem, with blank text for an invalid date or a day count of -1.
 * Columns, icon numbers and the icon list have to be set before Fill, because a row takes its icon
 * at the moment it is added.
 */
#include "forms/CUiNepr09PrumetList.h"

#include "common/Datum.h"
#include "forms/CUiNeprPrumetList.h"
#include "payroll/core/CAoIntervalCast.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/ListView.h"

#include <optional>

namespace {

// Calculation methods of the 2009 absences.
constexpr quint8 kMetodaNemoc = 191;
constexpr quint8 kMetodaOcr = 192;
constexpr quint8 kMetodaKarantena = 193;
constexpr quint8 kMetodaMaterstvi = 194;
constexpr quint8 kMetodaUraz = 195;
// The part the employer pays; the care rates of a paid and an unpaid part.
constexpr qint16 kDruhNahrada = 1;
constexpr quint32 kSazbaOsetrovne = 6000;
constexpr quint32 kSazbaNeplacene = 0;

struct Prumet09Sloupec
{
    int titulek;
    int sirka;
};

// The order is a contract with both LV_AddItem overloads, which address the cells by the numbers 0
// to 4.
constexpr Prumet09Sloupec kPrumet09Sloupce[] = {{CUiNeprPrumetList::kTextZacatek, 100},
                                                {CUiNeprPrumetList::kTextKonec, 70},
                                                {CUiNeprPrumetList::kTextDnu, 35},
                                                {CUiNeprPrumetList::kTextPrac, 45},
                                                {CUiNepr09PrumetList::kTextPopis, 255}};

bool prumet09Platne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

QString prumet09Datum(const COleDateTime& datum)
{
    return prumet09Platne(datum) ? FormatDatum(datum) : QString();
}

// -1 marks an unknown count and gives a blank cell, while 0 is a real count and is printed. The
// format takes a double, hence the conversion.
QString prumet09Dny(qint32 dny)
{
    return dny == -1
               ? QString()
               : platform::formatPrintf(platform::tr(CUiNeprPrumetList::kFormatDny), {double(dny)});
}

} // namespace

CUiNepr09PrumetList::CUiNepr09PrumetList(quint16 kod, const CBoFormKontext& kontext,
                                         QWidget* parent)
    : QTreeWidget(parent), CUiKontextOkna(kontext), m_kod(kod)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// The first icon marks the span when it is the top row, the second marks the parts, and the third
// marks the previous absence and a span standing below it.
void CUiNepr09PrumetList::SetIcons(int prvni, int druha, int treti)
{
    m_nIkona1 = prvni;
    m_nIkona2 = druha;
    m_nIkona3 = treti;
}

void CUiNepr09PrumetList::SetImageLists(const QList<QIcon>* velke, const QList<QIcon>* male)
{
    // Just the pointer is kept, so the chosen list must outlive its use here. Rows already added
    // keep their icons until the next Fill.
    m_pIkony = male ? male : velke;
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

int CUiNepr09PrumetList::InsertColumns()
{
    // Dropping the old columns first lets the method run again without doubling them. The result
    // is the number inserted before the first refusal, 5 when all went in.
    setColumnCount(0);
    int vlozeno = 0;
    for (const Prumet09Sloupec& s : kPrumet09Sloupce) {
        if (!InsertListColumnId(this, vlozeno, vlozeno, s.titulek, -1, -1, s.sirka))
            return vlozeno;
        ++vlozeno;
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    return vlozeno;
}

QIcon CUiNepr09PrumetList::Ikona(int index) const
{
    // Icon numbers start as -1, so an unset icon ends here as an empty one instead of an access
    // outside the list.
    if (!m_pIkony || index < 0 || index >= m_pIkony->size())
        return {};
    return m_pIkony->at(index);
}

QString CUiNepr09PrumetList::GetPopisCasti(const CAoIntervalCast& cast) const
{
    // Without a time state the method stays 0, which matches no case below and leaves the general
    // label kTextNeschopnost.
    const quint8 metoda =
        Kontext().GetCasovyStav() ? Kontext().GetSlozkyStav().GetVypocet(m_kod) : 0;
    const bool nahrada = cast.druh == kDruhNahrada;
    int text = kTextNeschopnost;
    switch (metoda) {
    case kMetodaNemoc:
        text = nahrada ? kTextNahrada : kTextNemocenske;
        break;
    case kMetodaKarantena:
        text = nahrada ? kTextNahrada : kTextKarantena;
        break;
    case kMetodaUraz:
        text = nahrada ? kTextNahrada : kTextUraz;
        break;
    case kMetodaOcr:
        // Here the rate picks the label, not the kind of the part: 6000 gives kTextOsetrovne, 0
        // gives kTextOsetrovneNeplacene, and a rate such as 5000 leaves the cell blank.
        if (cast.sazba == kSazbaOsetrovne)
            text = kTextOsetrovne;
        else if (cast.sazba == kSazbaNeplacene)
            text = kTextOsetrovneNeplacene;
        else
            return {};
        break;
    case kMetodaMaterstvi:
        text = kTextMaterstvi;
        break;
    default:
        break;
    }
    return platform::tr(text);
}

bool CUiNepr09PrumetList::LV_AddItem(int row, const CAoIntervalCast& cast, int image, int indent)
{
    const int radek = SetListItem(this, row, 0, prumet09Datum(cast.zacatek), 0, -1, 0, indent);
    if (radek < 0)
        return false;
    // The remaining cells and the icon go to the row SetListItem reported, not to the one
    // requested.
    if (QTreeWidgetItem* polozka = topLevelItem(radek))
        polozka->setIcon(0, Ikona(image));
    SetListItem(this, radek, 1, prumet09Datum(cast.konec));
    SetListItem(this, radek, 2, prumet09Dny(cast.kalDny));
    SetListItem(this, radek, 3, prumet09Dny(cast.pracDny));
    SetListItem(this, radek, 4, GetPopisCasti(cast));
    return true;
}

bool CUiNepr09PrumetList::LV_AddItem(int row, const CBoInterval09& interval, int image, int indent)
{
    const int radek =
        SetListItem(this, row, 0, prumet09Datum(interval.m_mesicOd), 0, -1, 0, indent);
    if (radek < 0)
        return false;
    if (QTreeWidgetItem* polozka = topLevelItem(radek))
        polozka->setIcon(0, Ikona(image));
    // Both end days count, so a span from the 10th to the 14th is 4 + 1 = 5 days. Without a valid
    // end the count is -1 and its cell stays blank.
    const qint32 dny = prumet09Platne(interval.m_mesicDo)
                           ? GetRozdilDnu(interval.m_mesicDo, interval.m_mesicOd) + 1
                           : -1;
    SetListItem(this, radek, 1, prumet09Datum(interval.m_mesicDo));
    SetListItem(this, radek, 2, prumet09Dny(dny));
    SetListItem(this, radek, 3, prumet09Dny(interval.m_mesicPracDny));
    SetListItem(this, radek, 4, QString());
    return true;
}

void CUiNepr09PrumetList::Fill(const CBoInterval09* interval)
{
    clear();
    if (!interval)
        return;
    // The start date decides everything below, including which parts are shown, so an interval
    // without a valid one leaves the list empty.
    if (prumet09Platne(interval->m_mesicOd)) {
        int row = 0;
        if (interval->m_nenavazuje == 0 && prumet09Platne(interval->m_predchozi.zacatek))
            LV_AddItem(row, interval->m_predchozi, m_nIkona3, 0);
        // With a previous absence in row 0 the span goes to row 1 and the parts from row 2;
        // without it they go to row 0 and from row 1.
        ++row;
        // Without a previous absence the window is the first row.
        const int okno = topLevelItemCount() == 0 ? 0 : row;
        if (LV_AddItem(okno, *interval, okno == 0 ? m_nIkona1 : m_nIkona3, 0)) {
            int dalsi = okno + 1;
            const COleDateTime& zacatek = interval->m_mesicOd;
            for (const CAoIntervalCast& cast : interval->m_casti) {
                // For a span starting on 20 March, a part beginning on 3 April is skipped. A
                // skipped part takes no row number, so the rows stay contiguous.
                if (!prumet09Platne(cast.zacatek) || cast.zacatek.GetYear() != zacatek.GetYear() ||
                    cast.zacatek.GetMonth() != zacatek.GetMonth())
                    continue;
                LV_AddItem(dalsi++, cast, m_nIkona2, 1);
            }
        }
    }
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}
