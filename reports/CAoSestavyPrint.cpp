/*
 * Draws text, lines, shapes and pictures through a QPainter from layout coordinates in 0.1 mm with
 * y growing upwards. AttachDC supplies the painter and its resolution; until then drawing does
 * nothing and measuring returns 0. The painter is used through a plain pointer, so it must live
 * until another one or null is attached. SelectFont has to come before the text calls, because its
 * flags decide face, size, style and turn for drawing and measuring alike. Aligned text passes
 * through textAligned, which shortens it, clips it if needed, draws it and hands a record of it to
 * m_zaznam when that is set.
 */
#include "reports/CAoSestavyPrint.h"

#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "reports/CAoTiskInfo.h"
#include "reports/ObrazkyPojistoven.h"

#include <QBrush>
#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Tenths of a millimetre in an inch: dots = length * dpi / 254.
constexpr double kDesetinMmNaPalec = 254.0;

// Metric-compatible faces of the Windows ones the layouts were drawn for; the second name is
// the fallback where those are not installed.
QStringList rodinaFontu(quint16 flags, bool faceOverride, qint16 faceChoice)
{
    // The override takes effect for choices 0, 1, 2 and 4 and then drops the narrow face asked for
    // by 0x4000. Any other choice, such as 3, leaves the decision to the flags. The monospaced bit
    // 0x0800 beats both.
    const bool override =
        faceOverride && !(flags & 0x0800) &&
        (faceChoice == 0 || faceChoice == 1 || faceChoice == 2 || faceChoice == 4);
    if (override || (!(flags & 0x0800) && (flags & 0x8000) && !(flags & 0x4000)))
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (flags & 0x0800)
        return {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    if (flags & 0x4000)
        return {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")};
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

// The fixed height of the screen faces: the same logical size on every device.
bool pevnaVyska(quint16 flags, bool faceOverride, qint16 faceChoice)
{
    // The tests run from strongest to weakest: monospaced faces never have the fixed height, then
    // the override decides for its four choices, and 0x8000 counts only when neither applied.
    if (flags & 0x0800)
        return false;
    if (faceOverride && (faceChoice == 1 || faceChoice == 4))
        return true;
    if (faceOverride && (faceChoice == 0 || faceChoice == 2))
        return false;
    return (flags & 0x8000) != 0;
}

int zaokrouhlit(double value)
{
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3; a cast alone would cut towards
    // zero.
    return static_cast<int>(std::lround(value));
}

} // namespace

CAoSestavyPrint::CAoSestavyPrint(bool faceOverride, qint16 faceChoice, bool pdfExport,
                                 bool bitmapFlag)
    : m_faceOverride(faceOverride), m_faceChoice(faceChoice), m_pdfExport(pdfExport),
      m_bitmapFlag(bitmapFlag)
{
}

// Null detaches the painter and sets both resolutions to 0, which makes the next attached device
// look like a new resolution and empties the font store. References returned by Font end with that
// clearing.
void CAoSestavyPrint::AttachDC(QPainter* painter)
{
    m_painter = painter;
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    const int dpiY = device ? device->logicalDpiY() : 0;
    // Cached fonts are sized in the device's dots: another resolution needs new ones.
    if (device && dpiY != m_dpiY)
        m_fonts.clear();
    m_dpiX = device ? device->logicalDpiX() : 0;
    m_dpiY = dpiY;
    // Advances belong to the painter and device they were measured on.
    m_fontNastaven = false;
    m_sirky.clear();
    // A store that survived means the resolution is unchanged, so the selected font goes straight
    // onto the new painter. With an empty store the painter keeps its own font until the next
    // SelectFont.
    if (m_painter && !m_fonts.empty() && m_currentFlags != 0)
        nastavitFont(m_currentFlags);
}

void CAoSestavyPrint::SetOrientation(int orientace, const CAoTiskInfo& info)
{
    // An export to PDF keeps the orientation it has, whichever of the two flags announces it.
    if (m_pdfExport || info.m_pdfExport)
        return;
    // Anything other than 1 is stored as 2.
    m_orientace = orientace == 1 ? 1 : 2;
}

void CAoSestavyPrint::SetScale(double horizontal, double vertical)
{
    m_scaleX = horizontal;
    m_scaleY = vertical;
}

int CAoSestavyPrint::ScaleX(int c) const
{
    // A scale of 1.0 means none; any other value is a share added to the length. With 0.05 a
    // length of 1000 becomes 1050, with -0.05 it becomes 950, and 0 changes nothing.
    return m_scaleX == 1.0 ? c : c + zaokrouhlit(m_scaleX * c);
}

int CAoSestavyPrint::ScaleY(int c) const
{
    return m_scaleY == 1.0 ? c : c + zaokrouhlit(m_scaleY * c);
}

double CAoSestavyPrint::toDevX(int x) const
{
    // The scaled value is a whole number of 0.1 mm, but the dots keep their fraction: 1000 at 600
    // dpi is 2362.2, so neighbouring lines do not gather rounding errors.
    return ScaleX(x) * m_dpiX / kDesetinMmNaPalec;
}

double CAoSestavyPrint::toDevY(int y) const
{
    // The sign turns the upward layout axis into the painter's downward one: y = -150 at 300 dpi
    // lands 177.2 dots below the origin. lenY keeps the sign, because a height is not a position.
    return -ScaleY(y) * m_dpiY / kDesetinMmNaPalec;
}

double CAoSestavyPrint::lenX(int w) const
{
    return ScaleX(w) * m_dpiX / kDesetinMmNaPalec;
}

double CAoSestavyPrint::lenY(int h) const
{
    return ScaleY(h) * m_dpiY / kDesetinMmNaPalec;
}

QString CAoSestavyPrint::pripravit(const QString& text) const
{
    // The texts keep their diacritics whatever the locale the program runs in: the fonts
    // carry the Czech letters, and a form without them would name another person or place.
    return text;
}

void CAoSestavyPrint::SetBkMode(int mode)
{
    if (!m_painter)
        return;
    // Mode 2 is opaque; every other value gives a transparent background.
    m_painter->setBackgroundMode(mode == 2 ? Qt::OpaqueMode : Qt::TransparentMode);
}

// Builds a font once for each flag value and returns a reference into the store. The low byte is
// the size in points, the higher bits choose face and style. The turn bits 0x0200 and 0x0400 do
// not reach the QFont; UhelOtoceni applies them while drawing.
const QFont& CAoSestavyPrint::Font(quint16 flags)
{
    const auto found = m_fonts.find(flags);
    if (found != m_fonts.end())
        return found->second;
    QFont font;
    font.setFamilies(rodinaFontu(flags, m_faceOverride, m_faceChoice));
    const int body = flags & 0x00FF;
    // Without a device the size is worked out for 72 dpi, where a point is one pixel.
    const int dpi = m_dpiY > 0 ? m_dpiY : 72;
    // At 600 dpi a body of 8 normally gives 8 * 600 / 72, rounded to 67 pixels. With the fixed
    // height it is round(11.1) = 11 units of 0.1 mm, which is 26 pixels.
    const double pixely = pevnaVyska(flags, m_faceOverride, m_faceChoice)
                              ? std::round(body * 100.0 / 72.0) * dpi / kDesetinMmNaPalec
                              : body * dpi / 72.0;
    // Qt refuses a pixel size of 0, so a zero body still gets one pixel.
    font.setPixelSize(std::max(1, zaokrouhlit(pixely)));
    font.setBold(flags & 0x0100);
    font.setItalic(flags & 0x1000);
    font.setUnderline(flags & 0x2000);
    font.setStyleStrategy(QFont::PreferAntialias);
    return m_fonts.emplace(flags, font).first->second;
}

void CAoSestavyPrint::SelectFont(quint16 flags)
{
    // Remembered even without a painter, so that the turn angle and a later AttachDC can use it.
    m_currentFlags = flags;
    if (m_painter)
        nastavitFont(flags);
}

void CAoSestavyPrint::nastavitFont(quint16 flags)
{
    m_painter->setFont(Font(flags));
    // Read back from the painter, which may resolve the font for its device; sirkaBodu compares
    // against this copy to see whether the stored widths still apply. The painter must not be null
    // here.
    m_nastavenyFont = m_painter->font();
    m_nastaveneFlags = flags;
    m_fontNastaven = true;
}

// Returns the advance in device dots, without the layout scale. Widths are stored by flags and
// text, which holds only while the painter carries the font set by nastavitFont; AttachDC empties
// the store for another device.
double CAoSestavyPrint::sirkaBodu(const QString& text) const
{
    const QFont& font = m_painter->font();
    // A font set on the painter past SelectFont is measured as it stands.
    if (!m_fontNastaven || !(font == m_nastavenyFont))
        return QFontMetricsF(font, m_painter->device()).horizontalAdvance(text);
    const auto klic = std::make_pair(m_nastaveneFlags, text);
    if (const auto it = m_sirky.constFind(klic); it != m_sirky.constEnd())
        return *it;
    // Names and other one-off texts would make the store grow with the list: it starts anew.
    constexpr qsizetype kNejvicSirek = 4096;
    if (m_sirky.size() >= kNejvicSirek)
        m_sirky.clear();
    const double sirka = QFontMetricsF(font, m_painter->device()).horizontalAdvance(text);
    m_sirky.insert(klic, sirka);
    return sirka;
}

// Chooses by the longer of the two texts: up to 8 characters take the short variant in bold, 9 or
// more take longFlags as given.
void CAoSestavyPrint::SelectFontByLength(quint16 longFlags, quint16 shortFlags,
                                         const QString& first, const QString& second)
{
    if (std::max(first.size(), second.size()) > 8)
        SelectFont(longFlags);
    else
        SelectFont(static_cast<quint16>(shortFlags + 0x100));
}

// Measures with the font now on the painter and returns 0.1 mm. The layout scale is not taken out
// of the result, so it compares with ScaleX(width), not with the bare width. A limit of 0 or less
// caps nothing.
int CAoSestavyPrint::TextWidth(const QString& text, int limit) const
{
    if (!m_painter || m_dpiX == 0)
        return 0;
    const int width = zaokrouhlit(sirkaBodu(pripravit(text)) * kDesetinMmNaPalec / m_dpiX);
    return limit > 0 ? std::min(width, limit) : width;
}

int CAoSestavyPrint::TextHeight() const
{
    if (!m_painter || m_dpiY == 0)
        return 0;
    const QFontMetricsF metrics(m_painter->font(), m_painter->device());
    return zaokrouhlit(metrics.height() * kDesetinMmNaPalec / m_dpiY);
}

// Drops characters from the end and adds dots until the text is narrower than its cell: "Praha" is
// tried as "Prah...", then "Pra...", and so on. A width of 0 means no limit.
QString CAoSestavyPrint::Zkratit(const QString& text, int width, bool centred) const
{
    const QString pripraveny = pripravit(text);
    if (width == 0)
        return pripraveny;
    const int limit = ScaleX(width);
    const QString tecky = QStringLiteral("...");
    QString vysledek = pripraveny;
    // The extra unit makes a centred text that just fits count as too wide. It applies to the
    // first measurement, not to the shortened ones.
    int sirka = TextWidth(vysledek, 0) + (centred ? 1 : 0);
    qsizetype ponechano = pripraveny.size();
    // A text exactly as wide as the cell is shortened too. The loop stops at one character with
    // dots even if that is still too wide, and the caller's clip cuts the rest.
    while (sirka >= limit && ponechano > 1) {
        --ponechano;
        vysledek = pripraveny.left(ponechano) + tecky;
        sirka = TextWidth(vysledek, 0);
    }
    return vysledek;
}

// The anchor (x, y) is the top of the line of text: its left end, right end or middle by
// alignment. The height never moves the text; it limits the cell used for clipping.
void CAoSestavyPrint::textAligned(int x, int y, const QString& text, int width, int height,
                                  int alignment)
{
    if (!m_painter)
        return;
    const QString kresleny = Zkratit(text, width, alignment == Qt::AlignHCenter);
    const QFontMetricsF metrics(m_painter->font(), m_painter->device());
    const double textHeight = metrics.height();
    // Everything relative to the anchor, so that a turned font turns the text around it. A
    // left-aligned text needs no width but to know whether it stays in its cell.
    const double sirka = width != 0 || alignment != Qt::AlignLeft ? sirkaBodu(kresleny) : 0;
    double left = 0;
    if (alignment == Qt::AlignRight)
        left = -sirka;
    else if (alignment == Qt::AlignHCenter)
        left = -sirka / 2;
    QRectF bunka;
    bool oriznout = false;
    // A cell exists only when a width is given; a height alone is ignored. At 254 dpi and no
    // scaling, a width of 400 spans 0 to 400 from the anchor when left-aligned, -400 to 0 when
    // right-aligned and -200 to 200 when centred.
    if (width != 0) {
        const double clipHeight = height != 0 ? lenY(height) : textHeight;
        double clipLeft = 0;
        if (alignment == Qt::AlignRight)
            clipLeft = -lenX(width);
        else if (alignment == Qt::AlignHCenter)
            clipLeft = -lenX(width) / 2;
        bunka = QRectF(clipLeft, 0, lenX(width), clipHeight);
        oriznout = !vCelku(kresleny, metrics, left, sirka, bunka);
    }
    const QPointF uchyt(left, metrics.ascent());
    const double uhel = UhelOtoceni();
    const QTransform naKotvu = QTransform::fromTranslate(toDevX(x), toDevY(y));
    // A straight text that stays inside its cell is drawn at its place as it stands: the state
    // of its own that a turn or a clip needs costs the PDF writer far more than the text.
    const bool vlastniStav = uhel != 0 || oriznout;
    if (vlastniStav) {
        m_painter->save();
        // The order matters: moving to the anchor first makes the turn pivot on it, and setting
        // the clip after the turn makes the cell turn with the text.
        m_painter->translate(toDevX(x), toDevY(y));
        if (uhel != 0)
            m_painter->rotate(uhel);
        if (oriznout)
            m_painter->setClipRect(bunka);
        m_painter->drawText(uchyt, kresleny);
    } else {
        m_painter->drawText(naKotvu.map(uchyt), kresleny);
    }
    // Recording has to come before the restore below, since it reads the painter's transform, font
    // and pen as they were for this text.
    if (m_zaznam) {
        std::vector<std::pair<QString, QRectF>> slova;
        static const QRegularExpression kSlovo(QStringLiteral("\\S+"));
        for (auto it = kSlovo.globalMatch(kresleny); it.hasNext();) {
            const QRegularExpressionMatch slovo = it.next();
            // A word starts after the advance of all the text before it, spaces included. The
            // words come from the shortened text, so the dots belong to the last one.
            const QPointF pocatek(
                left + metrics.horizontalAdvance(kresleny.left(slovo.capturedStart())),
                metrics.ascent());
            slova.emplace_back(slovo.captured(),
                               metrics.tightBoundingRect(slovo.captured()).translated(pocatek));
        }
        const auto zarovnani = alignment == Qt::AlignRight     ? CAoTistenyText::Zarovnani::Vpravo
                               : alignment == Qt::AlignHCenter ? CAoTistenyText::Zarovnani::Stred
                                                               : CAoTistenyText::Zarovnani::Vlevo;
        // After a private state the painter's transform already holds the anchor and turn. A text
        // drawn directly needs the anchor put in front, because Qt applies the left factor of a
        // product first.
        zaznamenat(vlastniStav ? m_painter->transform() : naKotvu * m_painter->transform(),
                   zarovnani, text, kresleny, metrics.tightBoundingRect(kresleny).translated(uchyt),
                   bunka, slova);
    }
    if (vlastniStav)
        m_painter->restore();
}

// Tells whether the text can be drawn without a clip. Sideways it tests the ink, so with left at 0
// a first letter with a bearing of -1 leaves a cell that starts at 0. Vertically it tests the
// font's full line height, whatever the letters are.
bool CAoSestavyPrint::vCelku(const QString& kresleny, const QFontMetricsF& metrics, double left,
                             double sirka, const QRectF& bunka)
{
    if (kresleny.isEmpty())
        return true;
    // The glyphs' ink may reach past their advance (a negative bearing) at either end.
    const double inkoustOd = left + std::min(0.0, metrics.leftBearing(kresleny.front()));
    const double inkoustDo = left + sirka - std::min(0.0, metrics.rightBearing(kresleny.back()));
    return inkoustOd >= bunka.left() && inkoustDo <= bunka.right() &&
           metrics.height() <= bunka.height();
}

// Converts the boxes from the text's own coordinates through naStranu to 0.1 mm, with y growing
// downwards, unlike the layout. Callers check m_zaznam first, and the painter must still have the
// text's font and pen.
void CAoSestavyPrint::zaznamenat(const QTransform& naStranu, CAoTistenyText::Zarovnani zarovnani,
                                 const QString& text, const QString& kresleny,
                                 const QRectF& inkoust, const QRectF& bunka,
                                 std::vector<std::pair<QString, QRectF>> slova) const
{
    const double naX = m_dpiX > 0 ? kDesetinMmNaPalec / m_dpiX : 1.0;
    const double naY = m_dpiY > 0 ? kDesetinMmNaPalec / m_dpiY : 1.0;
    const auto prevest = [&](const QRectF& r) {
        // A null rectangle stays null, so a text without a cell can be told from one with a cell
        // at the anchor.
        if (r.isNull())
            return QRectF();
        // For a turned text this is the upright rectangle around the turned box.
        const QRectF d = naStranu.mapRect(r);
        return QRectF(d.x() * naX, d.y() * naY, d.width() * naX, d.height() * naY);
    };
    for (auto& [slovo, box] : slova)
        box = prevest(box);
    // A block is placed at its box's corner, a line of text at the painter's origin.
    const QPointF pocatek = zarovnani == CAoTistenyText::Zarovnani::Blok
                                ? naStranu.map(bunka.topLeft())
                                : naStranu.map(QPointF(0, 0));
    CAoTistenyText t;
    // Both texts are kept: they differ when Zkratit has shortened the one that was drawn.
    t.text = text;
    t.kresleny = kresleny;
    t.inkoust = prevest(inkoust);
    t.bunka = prevest(bunka);
    t.slova = std::move(slova);
    t.uchyt = QPointF(pocatek.x() * naX, pocatek.y() * naY);
    t.zarovnani = zarovnani;
    const QFont& font = m_painter->font();
    // The family actually in use, which is a fallback when the requested one is not installed.
    const QFontInfo skutecny(font);
    t.rodina = skutecny.family();
    // Pixels back to points: 67 pixels at 600 dpi give 8.04, so rounding in Font shows up here.
    t.body = m_dpiY > 0 ? font.pixelSize() * 72.0 / m_dpiY : font.pointSizeF();
    t.tucne = font.bold();
    t.bily = m_painter->pen().color() == QColor(Qt::white);
    m_zaznam(t);
}

double CAoSestavyPrint::UhelOtoceni() const
{
    // 0x400 runs the text upwards and 0x200 downwards; the PDF device turns them the other way.
    int uhel = 0;
    // With both bits set 0x0400 wins. Positive angles turn clockwise in Qt. The angle follows the
    // last SelectFont, not the font found on the painter.
    if (m_currentFlags & 0x0400)
        uhel = -90;
    else if (m_currentFlags & 0x0200)
        uhel = 90;
    return m_pdfExport ? -uhel : uhel;
}

void CAoSestavyPrint::TextLeft(int x, int y, const QString& text, int width, int height)
{
    textAligned(x, y, text, width, height, Qt::AlignLeft);
}

void CAoSestavyPrint::TextRight(int x, int y, const QString& text, int width, int height)
{
    textAligned(x, y, text, width, height, Qt::AlignRight);
}

void CAoSestavyPrint::TextCenter(int x, int y, const QString& text, int width, int height)
{
    // The height is dropped, so a centred text is held to one line height of the font.
    Q_UNUSED(height);
    textAligned(x, y, text, width, 0, Qt::AlignHCenter);
}

// Wraps the text at words inside a box whose top-left corner is (x, y) and cuts what does not fit.
// A height of 0 leaves room for one line, so further wrapped lines are lost. Turn bits have no
// effect on a wrapped block.
void CAoSestavyPrint::TextBlock(int x, int y, const QString& text, int width, int height)
{
    if (!m_painter)
        return;
    // Without a width there is nothing to wrap at, so the text becomes a single line and the
    // height is ignored.
    if (width == 0) {
        TextLeft(x, y, text, 0, 0);
        return;
    }
    const QFontMetricsF metrics(m_painter->font(), m_painter->device());
    const double vyska = height != 0 ? lenY(height) : metrics.height();
    const QRectF box(toDevX(x), toDevY(y), lenX(width), vyska);
    m_painter->save();
    m_painter->setClipRect(box);
    const int zarovnani = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QRectF zabrano;
    m_painter->drawText(box, zarovnani, pripravit(text), &zabrano);
    if (m_zaznam) {
        // The wrapped lines' box: wider or taller than the block, the clip cut them.
        zaznamenat(m_painter->transform(), CAoTistenyText::Zarovnani::Blok, text, text, zabrano,
                   box);
    }
    m_painter->restore();
}

void CAoSestavyPrint::TextLeftWhite(int x, int y, const QString& text, int width, int height)
{
    // A PDF export draws the text with the pen as it stands, not in white.
    if (!m_painter || m_pdfExport) {
        TextLeft(x, y, text, width, height);
        return;
    }
    // An opaque background would paint a box behind the letters over the dark area they lie on.
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->setPen(Qt::white);
    TextLeft(x, y, text, width, height);
    // The earlier state is not saved: afterwards the pen is black and the background opaque,
    // whatever they were. A caller wanting a transparent background must set it again.
    // TextCenterWhite behaves the same way.
    m_painter->setPen(Qt::black);
    m_painter->setBackgroundMode(Qt::OpaqueMode);
}

void CAoSestavyPrint::TextCenterWhite(int x, int y, const QString& text, int width, int height)
{
    if (!m_painter || m_pdfExport) {
        TextCenter(x, y, text, width, height);
        return;
    }
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->setPen(Qt::white);
    TextCenter(x, y, text, width, height);
    m_painter->setPen(Qt::black);
    m_painter->setBackgroundMode(Qt::OpaqueMode);
}

// Draws the pieces between line breaks one after another on the same line. A leading # or @ picks
// the piece's font and is removed, but just the first character: "##5" prints "#5". Unmarked
// pieces use the font selected on entry, which is selected again at the end.
void CAoSestavyPrint::textMarked(int x, int y, const QString& text, quint16 atFlags,
                                 quint16 hashFlags, int width, bool centreVertically)
{
    const quint16 vstupni = m_currentFlags;
    const int vyskaA = centreVertically ? TextHeight() : 0;
    int zbyva = width;
    for (const QString& kus : text.split(QLatin1Char('\n'))) {
        QString obsah = kus;
        quint16 flags = vstupni;
        if (obsah.startsWith(QLatin1Char('#'))) {
            flags = hashFlags;
            obsah.remove(0, 1);
        } else if (atFlags != vstupni && obsah.startsWith(QLatin1Char('@'))) {
            flags = atFlags;
            obsah.remove(0, 1);
        }
        // Must come before the height, drawing and width calls below, which all work with the
        // selected font.
        SelectFont(flags);
        // Centres a piece against the entry font: heights of 40 and 30 give 5, and since y grows
        // upwards, subtracting it lowers the smaller piece by 0.5 mm.
        const int posun = centreVertically ? (vyskaA - TextHeight()) / 2 : 0;
        TextLeft(x, y - posun, obsah, zbyva, 0);
        const int sirka = TextWidth(obsah, 0);
        x += sirka;
        if (width != 0)
            zbyva = std::max(1, zbyva - sirka);
    }
    SelectFont(vstupni);
}

void CAoSestavyPrint::TextMarked(int x, int y, const QString& text, quint16 markedFlags, int width)
{
    textMarked(x, y, text, m_currentFlags, markedFlags, width, false);
}

void CAoSestavyPrint::TextMarkedLeft(int x, int y, const QString& text, quint16 atFlags,
                                     quint16 hashFlags, int width)
{
    textMarked(x, y, text, atFlags, hashFlags, width, true);
}

// Runs twice over the pieces: first to add up their widths, each in its own font, then to draw
// them from the left so that they end at x + width.
void CAoSestavyPrint::TextMarkedRight(int x, int y, const QString& text, quint16 atFlags,
                                      quint16 hashFlags, int width)
{
    const quint16 vstupni = m_currentFlags;
    int celkem = 0;
    for (const QString& kus : text.split(QLatin1Char('\n'))) {
        QString obsah = kus;
        quint16 flags = vstupni;
        if (obsah.startsWith(QLatin1Char('#')) || obsah.startsWith(QLatin1Char('@'))) {
            flags = obsah.startsWith(QLatin1Char('#')) ? hashFlags : atFlags;
            obsah.remove(0, 1);
        }
        SelectFont(flags);
        celkem += TextWidth(obsah, 0);
    }
    // textMarked takes the selected font as the one for unmarked pieces, so the entry font has to
    // be back first.
    SelectFont(vstupni);
    // With x = 100, width = 500 and a total of 320 the text starts at 280. The width passed on is
    // 0, so nothing is shortened and a longer text reaches left of x.
    textMarked(x + width - celkem, y, text, atFlags, hashFlags, 0, true);
}

void CAoSestavyPrint::TextLeftRes(int x, int y, int id, int width, int height)
{
    // An id the string table does not hold draws nothing; the other resource variants do the same.
    if (const auto text = platform::StringTables::compiled().find(id))
        TextLeft(x, y, *text, width, height);
}

void CAoSestavyPrint::TextCenterRes(int x, int y, int id, int width, int height)
{
    if (const auto text = platform::StringTables::compiled().find(id))
        TextCenter(x, y, *text, width, height);
}

void CAoSestavyPrint::TextRightRes(int x, int y, int id, int width, int height)
{
    if (const auto text = platform::StringTables::compiled().find(id))
        TextRight(x, y, *text, width, height);
}

void CAoSestavyPrint::TextLeftWhiteRes(int x, int y, int id, int width, int height)
{
    if (const auto text = platform::StringTables::compiled().find(id))
        TextLeftWhite(x, y, *text, width, height);
}

void CAoSestavyPrint::setPen(int style)
{
    setPen(style % 1000, style > 1000);
}

void CAoSestavyPrint::setPen(int penWidth, bool dotted)
{
    QPen pen(Qt::black);
    // Width 0 is the thinnest line the device draws (a cosmetic pen).
    pen.setWidthF(penWidth == 0 ? 0.0 : lenX(penWidth));
    pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
    // Flat caps end a line exactly at its end points; square ones would lengthen it by half the
    // pen width.
    pen.setCapStyle(Qt::FlatCap);
    m_painter->setPen(pen);
}

void CAoSestavyPrint::Line(int x1, int y1, int x2, int y2, int penWidth, bool dotted)
{
    if (!m_painter)
        return;
    // The pen is changed inside a saved state, so later text keeps its own colour.
    m_painter->save();
    setPen(penWidth, dotted);
    m_painter->drawLine(QPointF(toDevX(x1), toDevY(y1)), QPointF(toDevX(x2), toDevY(y2)));
    m_painter->restore();
}

void CAoSestavyPrint::roundedOutline(int x, int y, int w, int h)
{
    // y is the upper edge; the positive device height runs down the page from it. The corners have
    // a radius of 1 mm.
    const QRectF box(toDevX(x), toDevY(y), lenX(w), lenY(h));
    m_painter->drawRoundedRect(box, lenX(10), lenY(10));
}

void CAoSestavyPrint::Box(int x, int y, int w, int h, int style, bool rounded)
{
    if (!m_painter)
        return;
    m_painter->save();
    setPen(style);
    m_painter->setBrush(Qt::NoBrush);
    // A width or height of 1 stands for a single line, as a rectangle would draw its two sides
    // almost on top of each other. The width is tested first.
    if (w == 1) {
        m_painter->drawLine(QPointF(toDevX(x), toDevY(y)), QPointF(toDevX(x), toDevY(y - h)));
    } else if (h == 1) {
        m_painter->drawLine(QPointF(toDevX(x), toDevY(y)), QPointF(toDevX(x + w), toDevY(y)));
    } else if (rounded && !m_pdfExport) {
        roundedOutline(x, y, w, h);
    } else {
        m_painter->drawRect(QRectF(toDevX(x), toDevY(y), lenX(w), lenY(h)));
    }
    m_painter->restore();
}

// Draws the frame first and the grey inside second. QColor takes grey values from 0 to 255.
void CAoSestavyPrint::ShadedBox(int x, int y, int w, int h, int style, bool rounded, int grey)
{
    if (!m_painter)
        return;
    m_painter->save();
    const QColor barva(grey, grey, grey);
    setPen(style);
    m_painter->setBrush(Qt::NoBrush);
    if (rounded)
        roundedOutline(x, y, w, h);
    else
        m_painter->drawRect(QRectF(toDevX(x), toDevY(y), lenX(w), lenY(h)));
    // Without a pen the fill adds no edge of its own.
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(barva);
    if (rounded) {
        QPainterPath vnitrek;
        vnitrek.addRoundedRect(QRectF(toDevX(x + 1), toDevY(y - 1), lenX(w - 2), lenY(h - 2)),
                               lenX(10), lenY(10));
        m_painter->drawPath(vnitrek);
    } else {
        // The fill is 0.1 mm smaller on each side so that it leaves the frame visible: a box from
        // 50 to 150 is filled from 51 to 149.
        m_painter->drawRect(QRectF(toDevX(x + 1), toDevY(y - 1), lenX(w - 2), lenY(h - 2)));
    }
    m_painter->restore();
}

void CAoSestavyPrint::Ellipse(int x, int y, int w, int h)
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(Qt::black);
    m_painter->drawEllipse(QRectF(toDevX(x), toDevY(y), lenX(w), lenY(h)));
    m_painter->restore();
}

void CAoSestavyPrint::Bitmap(int x, int y, int resourceId, int w, int h, int sourceWidth,
                             int sourceHeight)
{
    if (!m_painter)
        return;
    // The insurers' pictures are drawn by the program; any other bitmap the program does not
    // carry draws nothing: its place stays blank.
    QImage obrazek(QStringLiteral(":/bitmaps/%1.png").arg(resourceId));
    const bool vlastni = obrazek.isNull();
    if (vlastni)
        obrazek = ObrazekPojistovny(resourceId);
    if (obrazek.isNull())
        return;
    // Takes the top-left part of the picture; where the requested size exceeds it, Qt pads with
    // empty pixels.
    QImage zdroj = obrazek.copy(0, 0, sourceWidth, sourceHeight);
    // The destination grows upwards from y: without the flag a carried bitmap's top row lands
    // on the lower edge, so it comes out mirrored unless the flag mirrors the source back. The
    // program's own pictures are drawn top row first and stand upright either way.
    if (!m_bitmapFlag && !vlastni)
        zdroj = zdroj.mirrored(false, true);
    // Position and size are converted without ScaleX and ScaleY, so SetScale does not affect
    // pictures.
    const double devX = x * m_dpiX / kDesetinMmNaPalec;
    const double devY = -y * m_dpiY / kDesetinMmNaPalec;
    const double devW = w * m_dpiX / kDesetinMmNaPalec;
    const double devH = h * m_dpiY / kDesetinMmNaPalec;
    // y is the lower edge here, unlike in the boxes: y = -500 with a height of 200 covers -300
    // down to -500.
    m_painter->drawImage(QRectF(devX, devY - devH, devW, devH), zdroj);
}

// Computes the drawing area into info, then draws the header and footer. The area and the stored
// line positions are filled even without a painter, so a page can be laid out before there is a
// device.
void CAoSestavyPrint::PageFrame(const CAoPosunTisku* posun, CAoTiskInfo& info, const QString& firma,
                                const QString& header, const QString& obdobi,
                                const QString& subHeader, int page, int count)
{
    // Equal sides count as landscape.
    const bool portrait = info.Vyska() > info.Sirka();
    int x0 = 0;
    int y0 = 0;
    if (posun) {
        // Turned to landscape, the paper's shifts swap axes.
        x0 = portrait ? posun->x : posun->y;
        y0 = portrait ? posun->y : -posun->x;
    }
    int headerLine = 0;
    int secondLine = 0;
    int footerLine = 0;
    if (portrait) {
        info.m_left = x0 + 120;
        info.m_right = x0 + 1950;
        info.m_top = y0 - 150;
        // The bottom is the smaller number, because y falls down the page; the portrait footer
        // starts 5 mm below it.
        info.m_bottom = y0 - 2750;
        headerLine = y0 - 50;
        secondLine = y0 - 100;
        footerLine = y0 - 2800;
    } else {
        info.m_left = x0 + 100;
        info.m_right = x0 + 2800;
        info.m_top = y0 - 200;
        info.m_bottom = y0 - 1900;
        headerLine = y0 - 100;
        secondLine = y0 - 150;
        // In landscape the footer starts right at the bottom edge of the drawing area.
        footerLine = y0 - 1900;
    }
    m_posledniRadkyRamu = {headerLine, secondLine, footerLine};
    if (!m_painter)
        return;
    const int left = info.m_left;
    const int right = info.m_right;
    // Each of the two top texts gets half the line, 915 of 1830 in portrait, so long ones are
    // shortened before they can meet.
    const int half = (right - left) / 2;
    SelectFont(8);
    TextLeft(left, headerLine, firma, half, 0);
    TextRight(right, headerLine, header, half, 0);
    // This font stays selected after the call, so the page content has to select its own.
    SelectFont(10);
    // The rule lies 1 mm above the second line, between it and the top one.
    Box(left, secondLine + 10, right - left, 3, 1, false);
    TextRight(right, secondLine, subHeader, 0, 0);
    TextLeft(left, secondLine, platform::tr(1527) + obdobi, 0, 0);
    TextRight(right, footerLine, QStringLiteral("%1/%2").arg(page).arg(count), 0, 0);
    TextLeft(left, footerLine, FormatDatum(COleDateTime::GetCurrentTime()), 0, 0);
}
