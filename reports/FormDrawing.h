#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class CAoSestStrana;

// Cells of the official forms, appended to a page as elements: a frame, a text placed by its
// kind (-1 left, -2 right, -3 centred, -14/-15 white, -17/-18 styled) and comb ticks along the
// bottom edge for the boxes of typed digits. Rectangles are left, top, right, bottom in 0.1 mm
// with top the larger y.
struct SestRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

SestRect SetSestRect(SestRect& rect, int left, int top, int right, int bottom);
// The rectangle of a box placed by its top-left corner (x, y), extending width to the right
// and height downwards.
SestRect SetSestRectWH(SestRect& rect, int x, int y, int width, int height);
// `source` moved by (dx, dy), then its right edge moved by a and its bottom edge by b, written
// into `target` and returned.
SestRect OffsetSestRect(const SestRect& source, SestRect& target, int dx, int dy, int a, int b);

struct SestCellTicks
{
    int height1 = 0;
    int height2 = 0;
    int firstX = 0;
    int step = 0;
};

void DrawSestCellEx(CAoSestStrana& page, const SestRect& rect, bool rounded, int kind, int dx,
                    int dy, const QString& text, int font, const SestCellTicks& ticks,
                    int frameStyle, int fontA, int fontB, bool fullWidth);
void DrawSestCell(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
                  const QString& text, int font, const SestCellTicks& ticks, int frameStyle,
                  int fontA, int fontB, bool fullWidth);
void DrawSestCellOval(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
                      const QString& text, int font, const SestCellTicks& ticks, int frameStyle,
                      int fontA, int fontB);

// The cells with the text taken from the string table (id 0 or a missing string: no text).
void DrawSestCellRes(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
                     int textId, int font, const SestCellTicks& ticks, int frameStyle, int fontA,
                     int fontB);
void DrawSestCellOvalRes(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int dy,
                         int textId, int font, const SestCellTicks& ticks, int frameStyle,
                         int fontA, int fontB);

// A caption (kind, dx, dy, text, font; the font selected even when 0) and then the cell.
struct SestCaption
{
    int kind = -1;
    int dx = 0;
    int dy = 0;
    QString text;
    int font = 0;
};
void DrawSestCellPopisEx(CAoSestStrana& page, const SestRect& rect, bool rounded,
                         const SestCaption& caption, int kind, int dx, int dy, const QString& text,
                         int font, const SestCellTicks& ticks, int frameStyle, int fontA,
                         int fontB);
void DrawSestCellPopis(CAoSestStrana& page, const SestRect& rect, const SestCaption& caption,
                       int kind, int dx, int dy, const QString& text, int font,
                       const SestCellTicks& ticks, int frameStyle, int fontA, int fontB);
void DrawSestCellPopisOval(CAoSestStrana& page, const SestRect& rect, const SestCaption& caption,
                           int kind, int dx, int dy, const QString& text, int font,
                           const SestCellTicks& ticks, int frameStyle, int fontA, int fontB);

// Lines of a "\n"-separated text, line i at y - i x step from the origin.
void DrawTextLinesCentered(CAoSestStrana& page, QPoint origin, QSize size, const QString& text,
                           int font, int y, int step);
void DrawTextLinesLeft(CAoSestStrana& page, QPoint origin, const QString& text, int font, int y,
                       int step, int a = 0, int b = 0);
void DrawTextLinesRight(CAoSestStrana& page, QPoint origin, const QString& text, int font, int y,
                        int step);

// A field with a shaded title bar: the frame (style above 0), the bar and the white title.
void DrawTitledField(CAoSestStrana& page, const SestRect& rect, int barHeight, const QString& title,
                     int titleFont, int frameStyle, int grey);
void DrawTitledFieldCentered(CAoSestStrana& page, const SestRect& rect, int barHeight,
                             const QString& title, int titleFont, int frameStyle, int grey);
// A title band above and a captioned value band below, both h high.
void DrawTitleBands(CAoSestStrana& page, const SestRect& rect, const QString& value,
                    const QString& title, int h);

// A field with a dotted line along its bottom edge and its text; the field rectangle.
SestRect DrawPole(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height, int kind,
                  const QString& text, int font, int fontA, int fontB);
SestRect DrawPoleOffset(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                        int kind, int dx, const QString& text, int font, int dyCorrection);

// The text one character per box (box mode, when the first box width or the step is set),
// otherwise the whole text, centred vertically for the page's current font size.
void DrawTextInRect(CAoSestStrana& page, const SestRect& rect, int kind, int dx,
                    const QString& text, int font, int firstBoxWidth, int boxStep, int fontA,
                    int fontB);

// As DrawTextInRect with the "\n"-ended tokens of the text in place of its characters.
void DrawTextListInRect(CAoSestStrana& page, const SestRect& rect, int kind, int dx,
                        const QString& text, int font, int firstBoxWidth, int boxStep);

// The y offset that centres a 2.8 mm line in the rectangle.
int GetStredOdsazeni(const SestRect& rect);

// The line functions with the text from the string table; a missing string draws nothing.
void DrawTextLinesCenteredRes(CAoSestStrana& page, QPoint origin, QSize size, int textId, int font,
                              int y, int step);
void DrawTextLinesLeftRes(CAoSestStrana& page, QPoint origin, int textId, int font, int y, int step,
                          int a = 0, int b = 0);

// A word-wrapped text block of the size at the origin.
void DrawTextBlockAt(CAoSestStrana& page, QPoint origin, QSize size, const QString& text, int font);
// Pieces of text drawn one after another on one line, at (x, y) from the origin.
void DrawTextPiecesAt(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                      int font, int textFontFlags, int width);
// Styled texts ("@" and "#" switch the fonts) with one font for both styles or with two.
void DrawStyledTextAt(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                      int font, int textFontFlags, int width);
void DrawStyledTextRightAt(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                           int font, int textFontFlags, int width);
void DrawStyledText2At(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                       int font, int firstFlags, int secondFlags, int width);
void DrawStyledTextRight2At(CAoSestStrana& page, QPoint origin, int x, int y, const QString& text,
                            int font, int firstFlags, int secondFlags, int width);

// The texts in rectangles with the text from the string table.
void DrawTextInRectRes(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int textId,
                       int font, int firstBoxWidth, int boxStep);
void DrawTextListInRectRes(CAoSestStrana& page, const SestRect& rect, int kind, int dx, int textId,
                           int font, int firstBoxWidth, int boxStep);

// A dotted field with its title above the line and an amount on it: the prefix at value x,
// the value 5 mm further, and "Kč" behind the field's right edge. Styled values for the kinds
// -17 and -18, otherwise line by line 3.5 mm apart.
SestRect DrawPoleKc(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                    int kind, int valueX, const QString& prefix, const QString& value,
                    const QString& title, int font, int fontA, int fontB);
// The same without "Kč".
SestRect DrawPolePopis(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                       int kind, int valueX, const QString& prefix, const QString& value,
                       const QString& title, int font, int fontA, int fontB);

// How the value of a styled dotted field is placed.
struct SestPoleHodnota
{
    int kind = -1;
    int x = 0;
    int dy = 0;
    QString text;
    int font = 0;
    int fontA = 0;
    int fontB = 0;
};
// A dotted field with its title (a cell moved by dx) and a value placed by its own kind.
SestRect DrawPoleStyled(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                        int kind, int dx, const QString& title, int font, int fontA, int fontB,
                        const SestPoleHodnota& value);

// One text of a double field: kind, x and the text.
struct SestPoleText
{
    int kind = -1;
    int x = 0;
    QString text;
};
// A dotted field with two texts dy above its line: the first from the field's left edge (from
// the origin), the second from its right edge.
SestRect DrawPoleDvojite(CAoSestStrana& page, QPoint origin, int x, int y, int width, int height,
                         int dy, const SestPoleText& first, const SestPoleText& second, int font,
                         int fontA, int fontB);
