/*
 * Builds form cells and fields out of the page's basic elements: boxes, lines and texts. The
 * plain, oval, captioned and string-table cells end in DrawSestCellEx, and the dotted fields draw
 * their line first and then place a title or values on it. The page carries the current font from
 * call to call: a function that selects a font does not restore the old one, and in most functions
 * font 0 means "keep the current one", so the order of calls matters. Coordinates grow to the
 * right and upwards, so moving down a form means subtracting from y.
 */
#include "reports/FormDrawing.h"

#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"

#include <QPoint>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

// Stores the edges in the caller's rectangle and also returns a copy, so the result can be used
// directly in an expression. The edges are taken as given, without sorting or checking.
SestRect SetSestRect(SestRect& rect, int left, int top, int right, int bottom)
{
    rect = SestRect{left, top, right, bottom};
    return rect;
}

SestRect SetSestRectWH(SestRect& rect, int x, int y, int width, int height)
{
    // The height is subtracted because y grows upwards: x 100, y 2000, width 300 and height 50
    // give left 100, top 2000, right 400 and bottom 1950.
    return SetSestRect(rect, x, y, x + width, y - height);
}

SestRect OffsetSestRect(const SestRect& source, SestRect& target, int dx, int dy, int a, int b)
{
    // All four edges are computed before the target is written, so source and target may be the
    // same rectangle. The right edge moves by dx + a and the bottom by dy + b; a negative b
    // therefore makes the rectangle taller.
    return SetSestRect(target, source.left + dx, source.top + dy, source.right + dx + a,
                       source.bottom + dy + b);
}

int GetStredOdsazeni(const SestRect& rect)
{
    // The result is zero or negative, an offset down from the top edge. A height of 60 gives -(60
    // - 28) / 2 = -16; a height of 28 or less gives 0, so the text never starts above the
    // rectangle.
    return -std::max(0, std::abs(rect.bottom - rect.top) - 28) / 2;
}

// Draws the frame, then the text, then the ticks, each of which can be left out on its own. fontA
// and fontB have two roles: for the kinds -17 and -18 they are the fonts of the styled text, and
// for the ticks they are the line styles, so a cell with both uses the same values for both.
void DrawSestCellEx(CAoSestStrana& page, const SestRect& rect, bool rounded, int kind, int dx,
                    int dy, const QString& text, int font, const SestCellTicks& ticks,
                    int frameStyle, int fontA, int fontB, bool fullWidth)
{
    // A step of 0 repeats the first distance, so evenly spaced boxes need only firstX. Default
    // ticks have both at 0, which leaves the step at 0 and draws no ticks.
    const int step = ticks.step == 0 ? ticks.firstX : ticks.step;
    const int width = rect.right - rect.left;
    if (frameStyle > 0)
        page.Box(rect.left, rect.top, width, std::abs(rect.bottom - rect.top), frameStyle, rounded);
    // An empty text also leaves the page's font unchanged, even when a font was passed. Later
    // calls with font 0 then go on with the earlier font.
    if (!text.isEmpty()) {
        if (font != 0)
            page.SetFont(font);
        const QPoint o(rect.left, rect.top);
        switch (kind) {
        case -1:
            page.TextLeftAt(o, dx, dy, text, fullWidth ? std::abs(width) : 0);
            break;
        case -3:
            // This is the one kind that adds half the width. The others take dx as the distance
            // from the left edge, so a right-aligned or white centred text needs a dx that already
            // holds its anchor.
            page.TextCenterAt(o, width / 2 + dx, dy, text, fullWidth ? width : 0);
            break;
        case -2:
            page.TextRightAt(o, dx, dy, text);
            break;
        case -14:
            page.TextLeftWhiteAt(o, dx, dy, text);
            break;
        case -15:
            page.TextCenterWhiteAt(o, dx, dy, text);
            break;
        case -17:
            page.TextStyledAt(o, dx, dy, text, fontA, fontB, 0);
            break;
        case -18:
            page.TextStyledRightAt(o, dx, dy, text, fontA, fontB, 0);
            break;
        default:
            break;
        }
    }
    // The ticks do not depend on the text, so an empty cell still gets its comb. One positive
    // height is enough to draw them.
    if (step <= 0 || (ticks.height1 <= 0 && ticks.height2 <= 0))
        return;
    // Heights alternate between the two (long and short ticks); the style is the first tick's
    // for the first one only.
    int index = 0;
    // The second condition leaves out a tick closer than half a step to the right edge. With
    // firstX and step 40, a width of 210 gives ticks at 40, 80, 120 and 160; the one at 200 is
    // dropped because only 10 remain, less than 20.
    for (int x = ticks.firstX; x < width && width - x >= step / 2; x += step, ++index) {
        const int height = index % 2 == 0 ? ticks.height1 : ticks.height2;
        // The line starts its own height above the bottom edge. Heights 20 and 10 give lines
        // starting at 20, 10, 20, 10 above it.
        page.Line(rect.left + x, rect.bottom + height, 0, height, index == 0 ? fontA : fontB);
    }
}

void DrawSestCell(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
                  const QString& text, int font, const SestCellTicks& ticks, int frameStyle,
                  int fontA, int fontB, bool fullWidth)
{
    DrawSestCellEx(page, rect, false, kind, dx, dy, text, font, ticks, frameStyle, fontA, fontB,
                   fullWidth);
}

void DrawSestCellOval(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
                      const QString& text, int font, const SestCellTicks& ticks, int frameStyle,
                      int fontA, int fontB)
{
    // The oval cells have no fullWidth parameter: their left and centred texts go to the page with
    // a limit of 0.
    DrawSestCellEx(page, rect, true, kind, dx, dy, text, font, ticks, frameStyle, fontA, fontB,
                   false);
}

namespace {

// Turns an id that is missing from the table into an empty text, so callers need to test only for
// emptiness.
QString textRetezce(int id)
{
    if (id == 0)
        return {};
    return platform::StringTables::compiled().find(id).value_or(QString());
}

// Places a text by kind relative to the rectangle's top-left corner, as a cell does.
void textBunky(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
               const QString& text, int limitLeft, int limitCenter, int fontA, int fontB)
{
    const QPoint o(rect.left, rect.top);
    const int width = rect.right - rect.left;
    switch (kind) {
    case -1:
        page.TextLeftAt(o, dx, dy, text, limitLeft);
        break;
    case -3:
        page.TextCenterAt(o, width / 2 + dx, dy, text, limitCenter);
        break;
    case -2:
        page.TextRightAt(o, dx, dy, text);
        break;
    case -14:
        page.TextLeftWhiteAt(o, dx, dy, text);
        break;
    case -15:
        page.TextCenterWhiteAt(o, dx, dy, text);
        break;
    case -17:
        page.TextStyledAt(o, dx, dy, text, fontA, fontB, 0);
        break;
    case -18:
        page.TextStyledRightAt(o, dx, dy, text, fontA, fontB, 0);
        break;
    // An unknown kind places nothing and is not reported.
    default:
        break;
    }
}

} // namespace

void DrawSestCellRes(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
                     int textId, int font, const SestCellTicks& ticks, int frameStyle, int fontA,
                     int fontB)
{
    // When the string is missing only the text is left out; the frame and the ticks are still
    // drawn.
    DrawSestCell(page, rect, kind, dx, dy, textRetezce(textId), font, ticks, frameStyle, fontA,
                 fontB, false);
}

void DrawSestCellOvalRes(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
                         int textId, int font, const SestCellTicks& ticks, int frameStyle,
                         int fontA, int fontB)
{
    DrawSestCellOval(page, rect, kind, dx, dy, textRetezce(textId), font, ticks, frameStyle, fontA,
                     fontB);
}

void DrawSestCellPopisEx(CAoSestStrana& page, const SestRect& rect, bool rounded,
                         const SestCaption& caption, int kind, int dx, int dy, const QString& text,
                         int font, const SestCellTicks& ticks, int frameStyle, int fontA, int fontB)
{
    if (!caption.text.isEmpty()) {
        // The caption's font stays selected afterwards, so a cell text with font 0 is written in
        // the caption's font. An empty caption selects nothing, and the cell then keeps the font
        // from before the call.
        page.SetFont(caption.font);
        // Captions know no styled kinds: only plain and white texts are placed.
        if (caption.kind != -17 && caption.kind != -18)
            textBunky(page, rect, caption.kind, caption.dx, caption.dy, caption.text, 0,
                      rect.right - rect.left, 0, 0);
    }
    // The cell comes after the caption, so its frame, text and ticks are appended to the page
    // later than the caption text.
    DrawSestCellEx(page, rect, rounded, kind, dx, dy, text, font, ticks, frameStyle, fontA, fontB,
                   false);
}

void DrawSestCellPopis(CAoSestStrana& page, const SestRect& rect, const SestCaption& caption,
                       int kind, int dx, int dy, const QString& text, int font,
                       const SestCellTicks& ticks, int frameStyle, int fontA, int fontB)
{
    DrawSestCellPopisEx(page, rect, false, caption, kind, dx, dy, text, font, ticks, frameStyle,
                        fontA, fontB);
}

void DrawSestCellPopisOval(CAoSestStrana& page, const SestRect& rect, const SestCaption& caption,
                           int kind, int dx, int dy, const QString& text, int font,
                           const SestCellTicks& ticks, int frameStyle, int fontA, int fontB)
{
    DrawSestCellPopisEx(page, rect, true, caption, kind, dx, dy, text, font, ticks, frameStyle,
                        fontA, fontB);
}

void DrawTextLinesCentered(CAoSestStrana& page, QPoint origin, QSize size, const QString& text,
                           int font, int y, int step)
{
    if (font != 0)
        page.SetFont(font);
    // Empty parts are kept, so a blank line in the text still takes up one step. With y -10 and
    // step 40, "a\n\nb" puts "a" at -10 and "b" at -90.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The width serves twice: half of it is the centre, and the whole of it goes to the page as
    // the limit of the line.
    for (int i = 0; i < lines.size(); ++i)
        page.TextCenterAt(origin, size.width() / 2, y - i * step, lines.at(i), size.width(),
                          size.height());
}

void DrawTextLinesLeft(CAoSestStrana& page, QPoint origin, const QString& text, int font, int y,
                       int step, int a, int b)
{
    if (font != 0)
        page.SetFont(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // a and b go to the page unchanged as the last two arguments of each line.
    for (int i = 0; i < lines.size(); ++i)
        page.TextLeftAt(origin, 0, y - i * step, lines.at(i), a, b);
}

void DrawTextLinesRight(CAoSestStrana& page, QPoint origin, const QString& text, int font, int y,
                        int step)
{
    if (font != 0)
        page.SetFont(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The anchor is the origin itself, so the caller passes the right edge of the text as the
    // origin, not the left edge of a field.
    for (int i = 0; i < lines.size(); ++i)
        page.TextRightAt(origin, 0, y - i * step, lines.at(i));
}

namespace {

// Draws the frame around the whole field, then the bar along its top, then the title, so that the
// white text is appended after the shading it is read against.
void titledField(CAoSestStrana& page, const SestRect& rect, int barHeight, const QString& title,
                 int titleFont, int frameStyle, int grey, bool centred)
{
    const int width = rect.right - rect.left;
    if (frameStyle > 0)
        page.Box(rect.left, rect.top, width, std::abs(rect.bottom - rect.top), frameStyle);
    // The bar is drawn even when frameStyle is 0; the style then only suppresses the outer frame
    // above.
    page.ShadedBox(rect.left, rect.top, width, barHeight, frameStyle, false, grey);
    // This selects a white font on the page, so the caller has to choose its own font before
    // writing the field's content.
    page.SetFontWhite(titleFont);
    if (centred)
        page.TextCenterWhite(rect.left + width / 2, rect.top, title, width);
    else
        page.TextLeftWhite(rect.left + 10, rect.top, title, width);
}

} // namespace

void DrawTitledField(CAoSestStrana& page, const SestRect& rect, int barHeight, const QString& title,
                     int titleFont, int frameStyle, int grey)
{
    titledField(page, rect, barHeight, title, titleFont, frameStyle, grey, false);
}

void DrawTitledFieldCentered(CAoSestStrana& page, const SestRect& rect, int barHeight,
                             const QString& title, int titleFont, int frameStyle, int grey)
{
    titledField(page, rect, barHeight, title, titleFont, frameStyle, grey, true);
}

void DrawTitleBands(CAoSestStrana& page, const SestRect& rect, const QString& value,
                    const QString& title, int h)
{
    // The upper band hangs from the top edge and the lower one stands on the bottom edge. With top
    // 1000, bottom 900 and h 50 they are 1000 to 950 and 950 to 900 and meet exactly; a taller
    // rectangle leaves a gap between them.
    const SestRect horni{rect.left, rect.top, rect.right, rect.top - h};
    DrawSestCell(page, horni, -3, 0, -15, title, 266, {}, 2, 1, 1, false);
    const SestRect dolni{rect.left, rect.bottom + h, rect.right, rect.bottom};
    DrawSestCellPopis(page, dolni, SestCaption{-3, 0, -15, title, 266}, -3, 0, 23, value, 262, {},
                      2, 1, 1);
}

SestRect DrawPole(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height, int kind,
                  const QString& text, int font, int fontA, int fontB)
{
    // Here (x, y) is the bottom-left corner relative to the origin and the height goes upwards,
    // unlike SetSestRectWH, which starts from the top-left corner.
    const SestRect pole{origin.x() + x, origin.y() + y + height, origin.x() + x + width,
                        origin.y() + y};
    page.Line(pole.left, pole.bottom, width, 0, 1001);
    // The two right-aligned kinds are centred vertically, while the others are moved down by the
    // full height to the dotted line. For a height of 60 the offsets are -16 and -60.
    const int dy = (kind == -2 || kind == -18) ? GetStredOdsazeni(pole) : -height;
    // Frame style 0 and empty ticks leave only the text of the cell, as the dotted line is already
    // drawn.
    DrawSestCell(page, pole, kind, 0, dy, text, font, {}, 0, fontA, fontB, false);
    return pole;
}

SestRect DrawPoleOffset(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                        int kind, int dx, const QString& text, int font, int dyCorrection)
{
    const SestRect pole{origin.x() + x, origin.y() + y + height, origin.x() + x + width,
                        origin.y() + y};
    page.Line(pole.left, pole.bottom, width, 0, 1001);
    // Every kind is centred vertically here, and a positive correction moves the text further
    // down: height 60 with correction 5 gives -16 - 5 = -21.
    DrawSestCell(page, pole, kind, dx, GetStredOdsazeni(pole) - dyCorrection, text, font, {}, 0, 0,
                 0, false);
    return pole;
}

void DrawTextInRect(CAoSestStrana& page, const SestRect& rect, int kind, int dx,
                    const QString& text, int font, int firstBoxWidth, int boxStep, int fontA,
                    int fontB)
{
    // The font must be selected before the offset is computed, because the text height is read
    // back from the page.
    if (font != 0)
        page.SetFont(font);
    // The low byte of the font is its size, turned into tenths of a millimetre at 3.5 per unit:
    // size 8 gives 28 and size 10 gives 35. In a rectangle 60 high, size 10 is then moved down by
    // 25 / 2 = 12.
    const int h = (page.GetFont() & 0xFF) * 35 / 10;
    const int yo = -std::max(0, std::abs(rect.bottom - rect.top) - h) / 2;
    if (firstBoxWidth != 0 || boxStep != 0) {
        // A first box width without a step cannot place the following boxes, so nothing is drawn.
        // The check also keeps the division below from dividing by zero.
        if (boxStep <= 0)
            return;
        // The first box plus as many whole steps as fit in the rest: width 210 with a first box of
        // 40 and a step of 40 gives 170 / 40 + 1 = 5. Characters beyond that are cut off without
        // notice. dx shifts the boxes but does not change their number.
        const int boxes = (rect.right - rect.left - firstBoxWidth) / boxStep + 1;
        int boxLeft = rect.left + dx;
        for (int i = 0; i < text.size() && i < boxes; ++i) {
            // The first box may have its own width. With a first width of 30 and a step of 40 the
            // boxes start at 0, 30 and 70.
            const int boxWidth = i == 0 ? firstBoxWidth : boxStep;
            const QString znak(text.at(i));
            const QPoint o(boxLeft, rect.top);
            switch (kind) {
            case -18:
                page.TextStyledRightAt(o, 0, yo, znak, fontA, fontB, boxWidth);
                break;
            case -17:
                page.TextStyledAt(o, 0, yo, znak, fontA, fontB, 0);
                break;
            case -15:
                page.TextCenterWhiteAt(o, 0, yo, znak);
                break;
            case -14:
                page.TextLeftWhiteAt(o, 0, yo, znak);
                break;
            case -3:
                page.TextCenterAt(o, boxWidth / 2, yo, znak, boxWidth);
                break;
            case -2:
                // The right-aligned text is anchored at the right edge of its box, so x is the box
                // width and not 0.
                page.TextRightAt(o, boxWidth, yo, znak);
                break;
            case -1:
                page.TextLeftAt(o, 0, yo, znak);
                break;
            default:
                break;
            }
            boxLeft += boxWidth;
        }
        return;
    }
    // The width left after the indent, passed to the page with most kinds below. A width of 200
    // and dx 20 give 180.
    const int w = std::abs(rect.right - rect.left - dx);
    const int y = rect.top + yo;
    switch (kind) {
    case -18:
        // x stays at the left edge here; dx takes effect only through w.
        page.TextStyledRight(rect.left, y, text, fontA, fontB, w);
        break;
    case -17:
        page.TextStyled(rect.left + dx, y, text, fontA, fontB, 0);
        break;
    case -15:
        page.TextCenterWhite(rect.left + dx, y, text, w);
        break;
    case -14:
        page.TextLeftWhite(rect.left + dx, y, text, w);
        break;
    case -3:
        // Centres in the part to the right of the indent: with width 200 and dx 20 the centre is
        // at left + 20 + 90 = left + 110.
        page.TextCenter(rect.left + dx + (rect.right - rect.left - dx) / 2, y, text, w);
        break;
    case -2:
        // dx is added to the right edge, so an indent into the rectangle must be negative for this
        // kind.
        page.TextRight(rect.right + dx, y, text);
        break;
    case -1:
        page.TextLeft(rect.left + dx, y, text, w);
        break;
    default:
        break;
    }
}

void DrawTextListInRect(CAoSestStrana& page, const SestRect& rect, int kind, int dx,
                        const QString& text, int font, int firstBoxWidth, int boxStep)
{
    if (font != 0)
        page.SetFont(font);
    const int h = (page.GetFont() & 0xFF) * 35 / 10;
    const int yo = -std::max(0, std::abs(rect.bottom - rect.top) - h) / 2;
    const QStringList tokens = text.split(QLatin1Char('\n'));
    if (firstBoxWidth == 0 && boxStep == 0) {
        // The tokens joined, as the whole text of DrawTextInRect.
        DrawTextInRect(page, rect, kind, dx, tokens.join(QString()), 0, 0, 0, 0, 0);
        return;
    }
    if (boxStep <= 0)
        return;
    const int boxes = (rect.right - rect.left - firstBoxWidth) / boxStep + 1;
    // Every token ends with "\n": the count of line breaks is the count of tokens.
    const int count = std::min(static_cast<int>(text.count(QLatin1Char('\n'))), boxes);
    int boxLeft = rect.left + dx;
    for (int i = 0; i < count; ++i) {
        const int boxWidth = i == 0 ? firstBoxWidth : boxStep;
        const QPoint o(boxLeft, rect.top);
        const QString& token = tokens.at(i);
        switch (kind) {
        case -15:
            page.TextCenterWhiteAt(o, 0, yo, token);
            break;
        case -14:
            page.TextLeftWhiteAt(o, 0, yo, token);
            break;
        case -3:
            page.TextCenterAt(o, boxWidth / 2, yo, token, boxWidth);
            break;
        case -2:
            page.TextRightAt(o, boxWidth, yo, token);
            break;
        case -1:
            page.TextLeftAt(o, 0, yo, token);
            break;
        // The styled kinds -17 and -18 have no case in box mode and draw nothing, though without
        // boxes they do reach DrawTextInRect.
        default:
            break;
        }
        boxLeft += boxWidth;
    }
}

void DrawTextLinesCenteredRes(CAoSestStrana& page, QPoint origin, QSize size, int textId, int font,
                              int y, int step)
{
    const QString text = textRetezce(textId);
    // Returns before the font is selected, so a missing string leaves the page's font as it was.
    // The cell variants differ: they still draw their frame and ticks.
    if (!text.isEmpty())
        DrawTextLinesCentered(page, origin, size, text, font, y, step);
}

void DrawTextLinesLeftRes(CAoSestStrana& page, QPoint origin, int textId, int font, int y, int step,
                          int a, int b)
{
    const QString text = textRetezce(textId);
    if (!text.isEmpty())
        DrawTextLinesLeft(page, origin, text, font, y, step, a, b);
}

void DrawTextBlockAt(CAoSestStrana& page, QPoint origin, QSize size, const QString& text, int font)
{
    if (font != 0)
        page.SetFont(font);
    page.TextBlockAt(origin, 0, 0, text, size.width(), size.height());
}

void DrawTextPiecesAt(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                      int font, int textFontFlags, int width)
{
    if (font != 0)
        page.SetFont(font);
    page.TextPiecesAt(origin, x, y, text, textFontFlags, width);
}

void DrawStyledTextAt(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                      int font, int textFontFlags, int width)
{
    // The same flags go in for both styles, so the switching marks in the text change nothing in
    // the font.
    DrawStyledText2At(page, origin, x, y, text, font, textFontFlags, textFontFlags, width);
}

void DrawStyledTextRightAt(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                           int font, int textFontFlags, int width)
{
    DrawStyledTextRight2At(page, origin, x, y, text, font, textFontFlags, textFontFlags, width);
}

void DrawStyledText2At(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                       int font, int firstFlags, int secondFlags, int width)
{
    if (font != 0)
        page.SetFont(font);
    // firstFlags and secondFlags are the fonts of the two styles; the font selected above is a
    // separate setting of the page.
    page.TextStyledAt(origin, x, y, text, firstFlags, secondFlags, width);
}

void DrawStyledTextRight2At(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                            int font, int firstFlags, int secondFlags, int width)
{
    if (font != 0)
        page.SetFont(font);
    page.TextStyledRightAt(origin, x, y, text, firstFlags, secondFlags, width);
}

void DrawTextInRectRes(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int textId,
                       int font, int firstBoxWidth, int boxStep)
{
    DrawTextInRect(page, rect, kind, dx, textRetezce(textId), font, firstBoxWidth, boxStep, 0, 0);
}

void DrawTextListInRectRes(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int textId,
                           int font, int firstBoxWidth, int boxStep)
{
    // Box mode needs the table's string to end each token with "\n", the last one included.
    DrawTextListInRect(page, rect, kind, dx, textRetezce(textId), font, firstBoxWidth, boxStep);
}

namespace {

// The rectangle of a dotted field and its dotted line along the bottom edge.
SestRect teckovanePole(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height)
{
    const SestRect pole{origin.x() + x, origin.y() + y + height, origin.x() + x + width,
                        origin.y() + y};
    // Drawn before any text and independent of the current font, so an empty field still shows its
    // line.
    page.Line(pole.left, pole.bottom, width, 0, 1001);
    return pole;
}

bool isStyled(int kind)
{
    return kind == -17 || kind == -18;
}

// A value text at (x, y): styled by its kind, otherwise its lines left-aligned, `step` apart.
void hodnotaPole(CAoSestStrana& page, int kind, int x, int y, const QString& text, int fontA,
                 int fontB, int step)
{
    // Styled texts go to the page whole, without being split into lines. Any other kind, including
    // -2 and -3, ends in the left-aligned loop below.
    if (kind == -17) {
        page.TextStyled(x, y, text, fontA, fontB, 0);
        return;
    }
    if (kind == -18) {
        page.TextStyledRight(x, y, text, fontA, fontB, 0);
        return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        page.TextLeft(x, y - i * step, lines.at(i));
}

// Used both as the height of the first value line above the dotted line and as the distance
// between lines, so a second line lands on the dotted line itself: 35 - 35 = 0.
constexpr int kRadekPole = 35;

SestRect poleSHodnotou(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                       int kind, int valueX, const QString& prefix, const QString& value,
                       const QString& title, int font, int fontA, int fontB, bool koruny)
{
    const SestRect pole = teckovanePole(page, origin, x, y, width, height);
    const bool styled = isStyled(kind);
    // The title is drawn with font 0 before the value's font is selected, so it appears in
    // whichever font the caller left on the page. Selecting the font earlier would change the
    // title too.
    DrawSestCell(page, pole, kind, 0, -height, title, 0, {}, 0, styled ? fontA : 0,
                 styled ? fontB : 0, false);
    page.SetFont(font);
    const int radek = pole.bottom + kRadekPole;
    // valueX is measured from the origin, not from the field's left edge. With origin 100, field x
    // 200 and valueX 250 the prefix starts at 350 and the value at 400.
    page.TextLeft(origin.x() + valueX, radek, prefix);
    hodnotaPole(page, kind, origin.x() + valueX + 50, radek, value, fontA, fontB, kRadekPole);
    if (koruny)
        page.TextLeft(pole.right + 20, radek, QStringLiteral("Kč"));
    return pole;
}

} // namespace

SestRect DrawPoleKc(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                    int kind, int valueX, const QString& prefix, const QString& value,
                    const QString& title, int font, int fontA, int fontB)
{
    return poleSHodnotou(page, origin, x, y, width, height, kind, valueX, prefix, value, title,
                         font, fontA, fontB, true);
}

SestRect DrawPolePopis(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                       int kind, int valueX, const QString& prefix, const QString& value,
                       const QString& title, int font, int fontA, int fontB)
{
    return poleSHodnotou(page, origin, x, y, width, height, kind, valueX, prefix, value, title,
                         font, fontA, fontB, false);
}

SestRect DrawPoleStyled(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                        int kind, int dx, const QString& title, int font, int fontA, int fontB,
                        const SestPoleHodnota& value)
{
    const SestRect pole = teckovanePole(page, origin, x, y, width, height);
    DrawSestCell(page, pole, kind, dx, -height, title, font, {}, 0, fontA, fontB, false);
    // The value's font is selected even when it is 0, unlike the title's, where 0 keeps the
    // current one.
    page.SetFont(value.font);
    const int vx = origin.x() + value.x;
    // dy raises the value above its usual line: with the field's bottom at 300 and dy 10 it is
    // written at 345.
    const int vy = pole.bottom + value.dy + kRadekPole;
    switch (value.kind) {
    case -17:
    case -18:
        hodnotaPole(page, value.kind, vx, vy, value.text, value.fontA, value.fontB, kRadekPole);
        break;
    case -3:
    case -2:
    case -1:
        // The three plain kinds are all written left-aligned from vx. The switch is still needed
        // to filter kinds: hodnotaPole would write an unknown or white kind as plain text, while
        // here it draws nothing.
        hodnotaPole(page, -1, vx, vy, value.text, 0, 0, kRadekPole);
        break;
    default:
        break;
    }
    return pole;
}

SestRect DrawPoleDvojite(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                         int dy, const SestPoleText& first, const SestPoleText& second, int font,
                         int fontA, int fontB)
{
    const SestRect pole = teckovanePole(page, origin, x, y, width, height);
    // dy is the whole distance above the line; kRadekPole is not added here and serves only as the
    // step between lines.
    const int radek = pole.bottom + dy;
    if (!first.text.isEmpty()) {
        page.SetFont(font);
        hodnotaPole(page, first.kind, origin.x() + first.x, radek, first.text, fontA, fontB,
                    kRadekPole);
    }
    if (!second.text.isEmpty()) {
        page.SetFont(font);
        // The second text is measured from the right edge, so a negative x puts it inside the
        // field: a right edge at 700 and x -80 give 620. The font is selected again because the
        // first text may have been empty and skipped its own selection.
        hodnotaPole(page, second.kind, pole.right + second.x, radek, second.text, fontA, fontB,
                    kRadekPole);
    }
    return pole;
}
