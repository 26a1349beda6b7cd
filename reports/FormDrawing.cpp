#include "reports/FormDrawing.h"

#include "reports/CAoSestStrana.h"

#include <QPoint>
#include <algorithm>
#include <cstdlib>

SestRect SetSestRect(SestRect& rect, int left, int top, int right, int bottom)
{
    rect = SestRect{left, top, right, bottom};
    return rect;
}

int GetStredOdsazeni(const SestRect& rect)
{
    return -std::max(0, std::abs(rect.bottom - rect.top) - 28) / 2;
}

void DrawSestCellEx(CAoSestStrana& page, const SestRect& rect, bool rounded, int kind, int dx,
                    int dy, const QString& text, int font, const SestCellTicks& ticks,
                    int frameStyle, int fontA, int fontB, bool fullWidth)
{
    const int step = ticks.step == 0 ? ticks.firstX : ticks.step;
    const int width = rect.right - rect.left;
    if (frameStyle > 0)
        page.Box(rect.left, rect.top, width, std::abs(rect.bottom - rect.top), frameStyle, rounded);
    if (!text.isEmpty()) {
        if (font != 0)
            page.SetFont(font);
        const QPoint o(rect.left, rect.top);
        switch (kind) {
        case -1:
            page.TextLeftAt(o, dx, dy, text, fullWidth ? std::abs(width) : 0);
            break;
        case -3:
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
    if (step <= 0 || (ticks.height1 <= 0 && ticks.height2 <= 0))
        return;
    // Heights alternate between the two (long and short ticks); the style is the first tick's
    // for the first one only.
    int index = 0;
    for (int x = ticks.firstX; x < width && width - x >= step / 2; x += step, ++index) {
        const int height = index % 2 == 0 ? ticks.height1 : ticks.height2;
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
    DrawSestCellEx(page, rect, true, kind, dx, dy, text, font, ticks, frameStyle, fontA, fontB,
                   false);
}

void DrawTextInRect(CAoSestStrana& page, const SestRect& rect, int kind, int dx,
                    const QString& text, int font, int firstBoxWidth, int boxStep, int fontA,
                    int fontB)
{
    if (font != 0)
        page.SetFont(font);
    const int h = (page.GetFont() & 0xFF) * 35 / 10;
    const int yo = -std::max(0, std::abs(rect.bottom - rect.top) - h) / 2;
    if (firstBoxWidth != 0 || boxStep != 0) {
        if (boxStep <= 0)
            return;
        const int boxes = (rect.right - rect.left - firstBoxWidth) / boxStep + 1;
        int boxLeft = rect.left + dx;
        for (int i = 0; i < text.size() && i < boxes; ++i) {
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
    const int w = std::abs(rect.right - rect.left - dx);
    const int y = rect.top + yo;
    switch (kind) {
    case -18:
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
        page.TextCenter(rect.left + dx + (rect.right - rect.left - dx) / 2, y, text, w);
        break;
    case -2:
        page.TextRight(rect.right + dx, y, text);
        break;
    case -1:
        page.TextLeft(rect.left + dx, y, text, w);
        break;
    default:
        break;
    }
}
