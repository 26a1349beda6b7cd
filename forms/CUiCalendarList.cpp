/*
 * Draws a strip of twelve month cells, either as a header with texts or as a row of pictures. The
 * constructor paints all pictures of the set once, side by side, into m_obrazky, and GetImage cuts
 * single ones out. The SetMonths methods turn bit masks, two bits per month, into picture indexes
 * in m_nMonthImage. Refresh copies these to m_zobrazeno, which paintEvent draws, so new values
 * stay off the screen until Refresh is called after SetupColumns.
 */
#include "forms/CUiCalendarList.h"

#include "platform/StringTable.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>

namespace {

// The month numbers of the header strip.
constexpr int kTextPrvniMesic = 6319;
constexpr int kVyskaHlavicky = 16;

int vyskaObrazku(int bitmapId)
{
    return bitmapId == CUiCalendarList::kObrazkyPrijmy ? 25 : 20;
}

// The two bits of month i (0 January).
quint32 dvaBity(quint32 maska, int i)
{
    return (maska >> (2 * i)) & 3u;
}

void kresliZ(QPainter& p, const QRect& r, const QColor& barva, bool srafovane)
{
    // Leaves a quarter of the rectangle free on each side: the 16 x 16 area passed for a month
    // gives a Z of 8 x 8.
    const QRect z = r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4);
    QPainterPath cesta;
    cesta.moveTo(z.topLeft());
    cesta.lineTo(z.topRight());
    cesta.lineTo(z.bottomLeft());
    cesta.lineTo(z.bottomRight());
    p.setBrush(Qt::NoBrush);
    QPen pero(barva, 2);
    if (srafovane)
        pero.setStyle(Qt::DotLine);
    p.setPen(pero);
    p.drawPath(cesta);
}

// One picture: the month's value on the background of its kind. The declaration set draws
// the ordinary months on grey, the current one on navy and those after the last greyed on
// nothing; the income set draws the ordinary months on nothing, the current one on green and
// those after the last like the months before the first.
QImage kresliObrazek(int bitmapId, int index, int sirka, int vyska)
{
    QImage obrazek(sirka, vyska, QImage::Format_ARGB32_Premultiplied);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    const QRect cely(0, 0, sirka, vyska);
    const bool prijmy = bitmapId == CUiCalendarList::kObrazkyPrijmy;
    // The index splits into a group (index / 4) and a value (index % 4). Index 6 is group 1, the
    // current month, with value 2, the letter Z.
    const int skupina = index / 4;
    // The box is 12 x 12 in both sets and is centred in the picture.
    const QRect box = QRect(0, 0, 12, 12).translated((sirka - 12) / 2, (vyska - 12) / 2);
    // Returns before the value is drawn, so in the income set indexes 8 to 11 all look like index
    // 12.
    if (index == CUiCalendarList::kPredPrvnim || (prijmy && skupina == 2)) {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(QBrush(QColor(128, 128, 128), Qt::BDiagPattern));
        p.drawRect(box);
        return obrazek;
    }
    if (skupina == 0 && !prijmy)
        p.fillRect(cely, QColor(192, 192, 192));
    else if (skupina == 1)
        p.fillRect(cely, prijmy ? QColor(0, 128, 0) : QColor(0, 0, 128));
    // Only the declaration set gets here with group 2. Its box and marks are drawn in one light
    // grey, except the dotted Z, which has its own grey.
    const bool sede = skupina == 2;
    const QColor obrys = sede ? QColor(160, 160, 160) : QColor(0, 0, 0);
    p.setPen(QPen(obrys, 1));
    p.setBrush(sede ? Qt::NoBrush : QBrush(Qt::white));
    p.drawRect(box);
    switch (index % 4) {
    case 1: {
        p.setPen(QPen(sede ? obrys : QColor(0, 128, 0), 2));
        const QPoint a = box.topLeft() + QPoint(2, 6);
        p.drawLine(a, box.topLeft() + QPoint(5, 9));
        p.drawLine(box.topLeft() + QPoint(5, 9), box.topLeft() + QPoint(10, 2));
        break;
    }
    case 2:
        kresliZ(p, box.adjusted(-2, -2, 2, 2), sede ? obrys : QColor(0, 0, 255), false);
        break;
    case 3:
        kresliZ(p, box.adjusted(-2, -2, 2, 2), QColor(128, 128, 128), true);
        break;
    default:
        break;
    }
    return obrazek;
}

} // namespace

CUiCalendarList::CUiCalendarList(int bitmapId, int sirkaObrazku, QWidget* parent)
    : QWidget(parent), m_sirkaObrazku(sirkaObrazku)
{
    // With id 0 m_obrazky stays a null image, and that is what IsHeader tests.
    if (bitmapId != 0) {
        m_vyskaObrazku = vyskaObrazku(bitmapId);
        m_obrazky = QImage(sirkaObrazku * kPocetObrazku, m_vyskaObrazku,
                           QImage::Format_ARGB32_Premultiplied);
        m_obrazky.fill(Qt::transparent);
        QPainter p(&m_obrazky);
        for (int i = 0; i < kPocetObrazku; ++i)
            p.drawImage(i * sirkaObrazku, 0,
                        kresliObrazek(bitmapId, i, sirkaObrazku, m_vyskaObrazku));
    }
    const int vyska = IsHeader() ? kVyskaHlavicky : m_vyskaObrazku + 2;
    setFixedHeight(vyska);
    // Leaves two pixels per month beside the picture and two for the edges: 24-pixel pictures need
    // 12 * 26 + 2 = 314.
    setMinimumWidth(12 * (sirkaObrazku + 2) + 2);
}

QImage CUiCalendarList::GetImage(int index) const
{
    // A header or an index outside 0 to 12 gives a null image.
    if (IsHeader() || index < 0 || index >= kPocetObrazku)
        return {};
    return m_obrazky.copy(index * m_sirkaObrazku, 0, m_sirkaObrazku, m_vyskaObrazku);
}

void CUiCalendarList::SetupColumns()
{
    m_sloupce = true;
    update();
}

int CUiCalendarList::Refresh()
{
    if (!m_sloupce)
        return 0;
    // paintEvent reads only this copy, so a repaint between a SetMonths call and Refresh still
    // shows the old row.
    m_zobrazeno = m_nMonthImage;
    update();
    return 1;
}

// Here prvni is the number of leading months to hatch, while aktualni and posledni are month
// numbers from 1. With 2, 5 and 8, January and February become 12, May gets +4 and September to
// December get +8; a value of 1 thus gives 5 in May and 9 in October.
template <typename Hodnota>
void CUiCalendarList::NaplnMesice(quint8 prvni, quint8 aktualni, quint8 posledni, Hodnota hodnota)
{
    for (int i = 0; i < 12; ++i) {
        if (i < prvni) {
            m_nMonthImage[i] = kPredPrvnim;
            continue;
        }
        quint8 obrazek = hodnota(i);
        // The current month is tested first, so it keeps its mark even when it lies after
        // posledni. An aktualni of 0 marks no month.
        if (i + 1 == aktualni)
            obrazek += kAktualni;
        else if (i > posledni - 1)
            obrazek += kPoPoslednim;
        m_nMonthImage[i] = obrazek;
    }
}

// Mask 9 holds 1 for January and 2 for February, so with bity 2 only February gets the value 1. If
// bit 31 is set, the value is 0 in every month.
void CUiCalendarList::SetMonthsAnyBit(quint8 prvni, quint8 aktualni, quint8 posledni, quint32 maska,
                                      quint8 bity)
{
    NaplnMesice(prvni, aktualni, posledni, [&](int i) {
        return quint8((maska & kBezHodnoty) == 0 && (dvaBity(maska, i) & bity) != 0);
    });
}

// Unlike the shared-bit test, a month holding 3 does not match hodnota 1, and hodnota 0 matches
// the months whose bits are empty.
void CUiCalendarList::SetMonthsEqual(quint8 prvni, quint8 aktualni, quint8 posledni, quint32 maska,
                                     quint8 hodnota)
{
    NaplnMesice(prvni, aktualni, posledni, [&](int i) {
        return quint8((maska & kBezHodnoty) == 0 && dvaBity(maska, i) == hodnota);
    });
}

void CUiCalendarList::SetMonthsValue(quint8 prvni, quint8 aktualni, quint8 posledni, quint32 maska)
{
    NaplnMesice(prvni, aktualni, posledni, [&](int i) { return quint8(dvaBity(maska, i)); });
}

// The two modes differ in more than the missing months. With 2 in both masks and bity 2, the after
// mode gives 1, a check mark, while the other mode gives the value itself, 2. Neither mode marks a
// current month.
void CUiCalendarList::SetMonthsTwoMasks(quint32 maska, quint32 platna, bool poPoslednim,
                                        quint8 bity)
{
    for (int i = 0; i < 12; ++i) {
        const quint32 v = dvaBity(maska, i);
        const quint32 u = dvaBity(platna, i);
        if (poPoslednim)
            m_nMonthImage[i] = u == 0 ? kPoPoslednim : quint8((v & bity) != 0);
        else
            m_nMonthImage[i] = (u & bity) == 0 ? kPredPrvnim : quint8(v);
    }
}

// Only the low 24 bits are rewritten; the upper bits of maska keep what the caller passed in. The
// source is m_nMonthImage, whether or not it has been shown by Refresh.
void CUiCalendarList::GetMonthMask(quint32& maska, quint8 hodnota) const
{
    for (int i = 0; i < 12; ++i) {
        maska &= ~(3u << (2 * i));
        // The remainder drops the group: 8 and 12 count as empty, while 5 and 9 both count as a
        // value.
        if (m_nMonthImage[i] % 4 != 0)
            maska |= quint32(hodnota & 3) << (2 * i);
    }
}

void CUiCalendarList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect cely = rect();
    p.fillRect(cely, palette().color(IsHeader() ? QPalette::Button : QPalette::Base));
    if (!m_sloupce)
        return;
    // Integer division keeps the cells equal; up to 11 pixels are left over at the right edge.
    const int sirka = (cely.width() - 2) / 12;
    p.setPen(palette().color(QPalette::Mid));
    for (int i = 0; i < 12; ++i) {
        const QRect bunka(1 + i * sirka, 0, sirka, cely.height());
        // drawRect draws one pixel beyond the rectangle's width and height, hence the reduction by
        // one.
        p.drawRect(bunka.adjusted(0, 0, -1, -1));
        if (IsHeader()) {
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(bunka, Qt::AlignCenter, platform::tr(kTextPrvniMesic + i).trimmed());
            // Puts the frame colour back for the next cell after the text was drawn in its own
            // colour.
            p.setPen(palette().color(QPalette::Mid));
            continue;
        }
        const QImage obrazek = GetImage(m_zobrazeno[i]);
        p.drawImage(bunka.x() + (sirka - obrazek.width()) / 2,
                    (cely.height() - obrazek.height()) / 2, obrazek);
    }
}
