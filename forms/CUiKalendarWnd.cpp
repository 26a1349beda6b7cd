/*
 * Lays the month of the form's context out as a grid of weeks and weekdays and draws each day with
 * its number, planned hours and style. NastavStyly fills the captions and the style table,
 * NaplnDny turns minutes into texts and style names kept by day number, and NastavMesic sets the
 * title. The last two take the month from the context and end in Prekreslit, which draws from the
 * stored values alone. NastavStyly does not redraw, so it has to run before them for the colours
 * to show.
 */
#include "forms/CUiKalendarWnd.h"

#include "common/AdresarProgramu.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/COleTimeSpan.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Language.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTime.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace {

// String ids: the month names follow 5245 by the month's number, the weekday captions 6236
// by the weekday's (Monday 1).
constexpr int kKalendarMesice = 5245;
// Two days of 24 * 60 minutes; the bound itself is excluded, so 2879 is the highest value shown.
constexpr quint16 kNejvyseMinutDne = 2880;
constexpr int kKalendarDnyTydne = 6236;
// A month of 31 days that starts on a Sunday leaves six cells empty and ends at index 36, in the
// sixth row; five rows would not hold it.
constexpr int kKalendarRadku = 6;
constexpr int kKalendarSloupcu = 7;
constexpr int kKalendarSobota = 6;
constexpr int kKalendarNedele = 7;

// The text starts as `vychozi`, so the default comes back if the lookup leaves it untouched.
QString kalendarText(int id, const QString& vychozi)
{
    QString text = vychozi;
    LoadStringJazyk(text, id, 1);
    return text;
}

// Without a time state the result is a default period, so the callers check the month for 1 to 12
// before they use it.
CAoObdobi kalendarObdobi(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? stav->GetObdobiVUziti() : CAoObdobi();
}

} // namespace

CUiKalendarWnd::CUiKalendarWnd(const CBoFormKontext& kontext, QWidget* parent)
    : QWidget(parent), CUiKontextOkna(kontext)
{
    Sestavit();
}

void CUiKalendarWnd::Sestavit()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    m_pTitulek = new QLabel(this);
    m_pTitulek->setAlignment(Qt::AlignCenter);
    sloupec->addWidget(m_pTitulek);
    m_pMrizka = new QTableWidget(kKalendarRadku, kKalendarSloupcu, this);
    m_pMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pMrizka->setSelectionMode(QAbstractItemView::NoSelection);
    m_pMrizka->setFocusPolicy(Qt::NoFocus);
    m_pMrizka->verticalHeader()->hide();
    m_pMrizka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pMrizka->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sloupec->addWidget(m_pMrizka);
}

QString CUiKalendarWnd::GetPopisDne(int denTydne) const
{
    // Header sections count from 0 and weekdays from 1; until NastavStyly has set the captions
    // there is no item and the text is empty.
    const QTableWidgetItem* item = m_pMrizka->horizontalHeaderItem(denTydne - 1);
    return item ? item->text() : QString();
}

QString CUiKalendarWnd::GetTitulek() const
{
    return m_pTitulek->text();
}

void CUiKalendarWnd::NastavStyly()
{
    static const char16_t* const kDny[] = {u"Po", u"Út", u"St", u"Čt", u"Pá", u"So", u"Ne"};
    QStringList popisy;
    for (int den = 1; den <= kKalendarSloupcu; ++den)
        popisy.append(kalendarText(kKalendarDnyTydne + den, QString::fromUtf16(kDny[den - 1])));
    m_pMrizka->setHorizontalHeaderLabels(popisy);
    const QColor bila(255, 255, 255);
    const QColor cervena(255, 0, 0);
    m_styly.insert(m_stylSo, {QColor(0, 0, 255), bila, QString()});
    // An invalid colour or an empty picture name leaves that part of the cell as the table draws
    // it; Prekreslit skips it.
    m_styly.insert(m_stylTitulek, {QColor(), bila, QString()});
    m_styly.insert(m_stylSvatek, {cervena, bila, GetSouborProgramu(QStringLiteral("svatek2.bmp"))});
    m_styly.insert(m_stylNe, {cervena, bila, QString()});
}

void CUiKalendarWnd::NastavMesic()
{
    const CAoObdobi obdobi = kalendarObdobi(Kontext());
    m_mesic = obdobi.mesic;
    m_rok = obdobi.rok;
    m_pTitulek->setText(m_mesic >= 1 && m_mesic <= 12
                            ? kalendarText(kKalendarMesice + m_mesic, QString())
                            : QString());
    Prekreslit();
}

void CUiKalendarWnd::NaplnDny(const DnyMinuty& minuty)
{
    const CAoObdobi obdobi = kalendarObdobi(Kontext());
    // Leaving before the maps are cleared keeps the month already shown intact.
    if (obdobi.mesic < 1 || obdobi.mesic > 12)
        return;
    m_mesic = obdobi.mesic;
    m_rok = obdobi.rok;
    m_texty.clear();
    m_stylyDnu.clear();
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    const CAoParamDDX param = stav ? Kontext().GetKonfig().GetParamDDX() : CAoParamDDX();
    const int pocet = GetPocetDnuMesice(m_rok, m_mesic);
    for (int den = 1; den <= pocet; ++den) {
        // A day's working time shows from one minute up to less than two whole days.
        const quint16 minut = minuty[std::size_t(den - 1)];
        COleTimeSpan cas;
        cas.SetMinuty(minut);
        if (minut >= 1 && minut < kNejvyseMinutDne)
            m_texty.insert(den, cas.FormatHodinyUzke(param));
        const COleDateTime datum(m_rok, m_mesic, den, 0, 0, 0);
        const int denTydne = GetDenTydne(datum);
        // Holidays are tested first, so one that falls on a Saturday or Sunday gets the holiday
        // style.
        if (stav && Kontext().GetKonfig().IsSvatek(datum))
            m_stylyDnu.insert(den, m_stylSvatek);
        else if (denTydne == kKalendarSobota)
            m_stylyDnu.insert(den, m_stylSo);
        else if (denTydne == kKalendarNedele)
            m_stylyDnu.insert(den, m_stylNe);
    }
    Prekreslit();
}

void CUiKalendarWnd::Prekreslit()
{
    m_pMrizka->clearContents();
    if (m_mesic < 1 || m_mesic > 12)
        return;
    // For a month starting on a Wednesday the offset is 2: day 1 goes to index 2 (row 0, column 2)
    // and day 6 to index 7 (row 1, column 0).
    const int posun = GetDenTydne(COleDateTime(m_rok, m_mesic, 1, 0, 0, 0)) - 1;
    const int pocet = GetPocetDnuMesice(m_rok, m_mesic);
    for (int den = 1; den <= pocet; ++den) {
        const int index = posun + den - 1;
        QString text = QString::number(den);
        if (m_texty.contains(den))
            text += u'\n' + m_texty.value(den).trimmed();
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        // A plain working day has no entry in m_stylyDnu; the default name it yields matches no
        // stored style.
        const auto styl = m_styly.constFind(m_stylyDnu.value(den));
        if (styl != m_styly.constEnd()) {
            if (styl->text.isValid())
                item->setForeground(styl->text);
            if (styl->pozadi.isValid())
                item->setBackground(styl->pozadi);
            if (!styl->obrazek.isEmpty() && QFileInfo::exists(styl->obrazek))
                item->setIcon(QIcon(styl->obrazek));
        }
        // The table takes ownership of the item, and clearContents deletes it at the next drawing.
        m_pMrizka->setItem(index / kKalendarSloupcu, index % kKalendarSloupcu, item);
    }
}

const CAoPomerKalendarS* GetKalendarPomeru(const CBoPracMes& mesic, const CAoPracPomerS& pomer)
{
    const CBoPomerMes* pomerMes = mesic.FindPomer(pomer.cislo_pp);
    return pomerMes ? pomerMes->GetKalendar() : nullptr;
}
