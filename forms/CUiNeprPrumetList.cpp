/*
 * Lists an absence as the row it continues, its span in the start month and its parts, in five
 * columns or six. The constructor settles from the component's calculation method whether the
 * sixth, the reduction, exists; InsertColumns creates the columns accordingly and LV_AddItem
 * writes no further than columnCount(). InsertColumns therefore has to run before Fill. A cell or
 * row the list refuses is logged and the filling goes on.
 */
#include "forms/CUiNeprPrumetList.h"

#include "common/Datum.h"
#include "payroll/core/CAoNeprUsek.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/ListView.h"

#include <QDebug>
#include <optional>

namespace {

constexpr quint8 kMetodaDavky = 61;
constexpr quint8 kMetodaDavkyNe = 62;
// Fill compares this with the whole value of GetPoleDruhu2; it is not tested as a single bit.
constexpr quint32 kMaskaSazby = 64;

constexpr int kTextNevlozeno = 5321;

struct PrumetSloupec
{
    int titulek;
    int sirka;
};

// The reduction must stay last, because InsertColumns leaves it out by taking just the first five
// entries. LV_AddItem relies on the same order.
constexpr PrumetSloupec kPrumetSloupce[] = {
    {CUiNeprPrumetList::kTextZacatek, 100}, {CUiNeprPrumetList::kTextKonec, 70},
    {CUiNeprPrumetList::kTextDnu, 35},      {CUiNeprPrumetList::kTextPrac, 50},
    {CUiNeprPrumetList::kTextSazba, 60},    {CUiNeprPrumetList::kTextRedukce, 125}};

bool prumetPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

QString prumetDatum(const COleDateTime& datum)
{
    return prumetPlatne(datum) ? FormatDatum(datum) : QString();
}

QString prumetDny(qint32 dny)
{
    return dny == -1
               ? QString()
               : platform::formatPrintf(platform::tr(CUiNeprPrumetList::kFormatDny), {double(dny)});
}

// Rates are kept in hundredths of a percent.
QString prumetSazba(qint32 sazba)
{
    // A stored 6900 is printed from 69.0. -1 means no rate and gives a blank cell, while a rate of
    // 0 is printed.
    return sazba == -1 ? QString()
                       : platform::formatPrintf(platform::tr(CUiNeprPrumetList::kFormatSazba),
                                                {double(sazba) / 100.0});
}

// Null when the context has no time state; the constructor and Fill both test for it before asking
// for a method.
const CBoSlozkyStav* prumetSlozky(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? &kontext.GetSlozkyStav() : nullptr;
}

} // namespace

CUiNeprPrumetList::CUiNeprPrumetList(quint16 kod, const CBoFormKontext& kontext, QWidget* parent)
    : QTreeWidget(parent), CUiKontextOkna(kontext), m_kod(kod)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Decided once for the life of the widget. Without a time state m_bRedukce stays false and the
    // list has five columns.
    if (const CBoSlozkyStav* s = prumetSlozky(Kontext())) {
        const quint8 metoda = s->GetVypocet(kod);
        m_bRedukce = metoda == kMetodaDavky || metoda == kMetodaDavkyNe;
    }
}

// The roles follow from Fill: the first for a span in the top row, the second for parts, the third
// for the previous absence and a span below it.
void CUiNeprPrumetList::SetIcons(int prvni, int druha, int treti)
{
    m_nIkona1 = prvni;
    m_nIkona2 = druha;
    m_nIkona3 = treti;
}

void CUiNeprPrumetList::SetImageLists(const QList<QIcon>* velke, const QList<QIcon>* male)
{
    m_pIkony = male ? male : velke;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
}

int CUiNeprPrumetList::InsertColumns()
{
    // Starting from zero columns makes a repeated call harmless to the numbering. On a refusal the
    // count reached so far is returned.
    setColumnCount(0);
    const int pocet = m_bRedukce ? 6 : 5;
    int vlozeno = 0;
    for (int i = 0; i < pocet; ++i) {
        if (!InsertListColumnId(this, i, i, kPrumetSloupce[i].titulek, -1, -1,
                                kPrumetSloupce[i].sirka))
            return vlozeno;
        ++vlozeno;
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    return vlozeno;
}

QIcon CUiNeprPrumetList::Ikona(int index) const
{
    if (!m_pIkony || index < 0 || index >= m_pIkony->size())
        return {};
    return m_pIkony->at(index);
}

bool CUiNeprPrumetList::LV_AddItem(int row, const CAoNeprUsek& usek, int image, int indent,
                                   bool sazba)
{
    const int radek = SetListItem(this, row, 0, prumetDatum(usek.od), 0, -1, 0, indent);
    // The refusal is reported as success, so the caller's row counter moves on as if the row were
    // there.
    if (radek < 0) {
        qDebug().noquote() << platform::tr(kTextNevlozeno);
        return true;
    }
    if (QTreeWidgetItem* polozka = topLevelItem(radek))
        polozka->setIcon(0, Ikona(image));
    // Entry i belongs to column i + 1, since column 0 already holds the start date. The
    // working-day cell of a part stays blank; the span's row is the one that fills it.
    const std::optional<QString> hodnoty[] = {
        prumetDatum(usek.do_), prumetDny(usek.dny), QString(),
        sazba ? prumetSazba(usek.sazba) : QString(),
        platform::tr(usek.IsSnizenyZaklad() ? kTextRedukovano : kTextPlne)};
    for (int i = 0; i < 5; ++i) {
        // The reduction exists only as the sixth column.
        if (i + 1 >= columnCount())
            break;
        // For these later cells a result of 0 counts as a refusal, whereas the first cell is
        // judged by a negative row number.
        if (SetListItem(this, radek, i + 1, hodnoty[i]) == 0)
            qDebug().noquote() << platform::tr(kTextNevlozeno);
    }
    return true;
}

bool CUiNeprPrumetList::LV_AddItem(int row, const CBoInterval& interval, int image, int indent)
{
    const int radek = SetListItem(this, row, 0, prumetDatum(interval.m_mesicOd), 0, -1, 0, indent);
    if (radek < 0) {
        qDebug().noquote() << platform::tr(kTextNevlozeno);
        return true;
    }
    if (QTreeWidgetItem* polozka = topLevelItem(radek))
        polozka->setIcon(0, Ikona(image));
    // The end day is included: from the 3rd to the 7th is 4 + 1 = 5 days. An invalid end gives -1,
    // shown as a blank.
    const qint32 dny = prumetPlatne(interval.m_mesicDo)
                           ? GetRozdilDnu(interval.m_mesicDo, interval.m_mesicOd) + 1
                           : -1;
    // The span as a whole has no rate and no reduction, so its last two entries are empty.
    const std::optional<QString> hodnoty[] = {prumetDatum(interval.m_mesicDo), prumetDny(dny),
                                              prumetDny(interval.m_mesicDny), QString(), QString()};
    for (int i = 0; i < 5 && i + 1 < columnCount(); ++i)
        if (SetListItem(this, radek, i + 1, hodnoty[i]) == 0)
            qDebug().noquote() << platform::tr(kTextNevlozeno);
    return true;
}

void CUiNeprPrumetList::Fill(const CBoInterval* interval)
{
    clear();
    if (!interval)
        return;
    if (prumetPlatne(interval->m_mesicOd)) {
        int row = 0;
        const CAoNeprUsek& predchozi = interval->GetHlavaRetezce();
        // The previous absence is shown with its rate whatever the method says; the condition
        // computed below applies to the parts alone. Not adding it leaves row at 0 for the span.
        if (!interval->m_nenavazuje && predchozi.IsExistuje())
            LV_AddItem(row++, predchozi, m_nIkona3, 0, true);
        LV_AddItem(row, *interval, row == 0 ? m_nIkona1 : m_nIkona3, 0);
        ++row;
        const CBoSlozkyStav* s = prumetSlozky(Kontext());
        // The method is looked up by the interval's own code, not by the m_kod given to the
        // constructor. Without a time state the parts show no rates.
        const bool sazba = s && s->GetPoleDruhu2(s->GetVypocet(interval->m_kod)) == kMaskaSazby;
        const COleDateTime& zacatek = interval->m_mesicOd;
        for (const CAoNeprUsek& cast : interval->m_casti) {
            // Year and month are both compared, so a part from the same month of another year is
            // left out too. Skipped parts do not advance row.
            if (!prumetPlatne(cast.od) || cast.od.GetYear() != zacatek.GetYear() ||
                cast.od.GetMonth() != zacatek.GetMonth())
                continue;
            LV_AddItem(row++, cast, m_nIkona2, 1, sazba);
        }
    }
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}
