#pragma once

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

// The text one character per box (box mode, when the first box width or the step is set),
// otherwise the whole text, centred vertically for the page's current font size.
void DrawTextInRect(CAoSestStrana& page, const SestRect& rect, int kind, int dx,
                    const QString& text, int font, int firstBoxWidth, int boxStep, int fontA,
                    int fontB);

// The y offset that centres a 2.8 mm line in the rectangle.
int GetStredOdsazeni(const SestRect& rect);
