#pragma once

#include "reports/CAoSestPrvek.h"

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

class CAoSestavyPrint;

// One printed page as a list of drawing elements, with the keys of the data it shows and the
// texts of its header. The primitives only append elements; Print plays them back into the
// print device. Coordinates are 0.1 mm, y growing upwards (content lies at y <= 0).
class CAoSestStrana
{
public:
    using Klic = std::array<int, 3>;

    CAoSestStrana() = default;
    CAoSestStrana(QString firstTitle, QString secondTitle, int pageNumber, int portrait,
                  const Klic& firstKey, const Klic& secondKey, int variant);
    virtual ~CAoSestStrana() = default;
    CAoSestStrana(const CAoSestStrana&) = default;
    CAoSestStrana& operator=(const CAoSestStrana&) = default;

    int m_portrait = 1;
    Klic m_klic1{};
    Klic m_klic2{};
    int m_cislo = 0;
    int m_varianta = 0;
    QString m_titul1;
    QString m_titul2;
    QString m_prenasenyTitul;

    const std::vector<CAoSestPrvek>& Prvky() const { return m_prvky; }
    void AddPrvek(int kind, const QString& text, int x, int y, int a, int b);
    void AddPrvekCopy(const CAoSestPrvek& prvek) { m_prvky.push_back(prvek); }
    void ClearPrvky() { m_prvky.clear(); }
    void Reset();
    int GetFont() const;
    int CountPrvky(int kind) const;
    // Token `token` (from 1) of element i's text read as a number; the default for an empty
    // token, 0 when i is 0 or beyond the elements (elements count from 1 here).
    int GetPrvekCislo(int i, int token, QChar separator, int defaultValue) const;

    // The indices of the elements in the order Print draws them: shaded boxes and ellipses
    // first, the ordinary texts and their fonts on top, then white texts, frames, lines and
    // bitmaps, each pass in insertion order.
    std::vector<std::size_t> PoradiVystupu() const;
    // Draws the elements with `origin` (the top-left corner of the drawing area) added.
    void Print(const QPoint& origin, CAoSestavyPrint& device) const;

    void TextLeft(int x, int y, const QString& text, int a = 0, int b = 0);
    void TextRight(int x, int y, const QString& text, int a = 0, int b = 0);
    void TextCenter(int x, int y, const QString& text, int a = 0, int b = 0);
    void TextBlock(int x, int y, const QString& text, int width, int height);
    void TextLeftWhite(int x, int y, const QString& text, int a = 0, int b = 0);
    void TextCenterWhite(int x, int y, const QString& text, int a = 0, int b = 0);
    void TextPieces(int x, int y, const QString& text, int fontFlags, int width);
    void TextStyled(int x, int y, const QString& text, int firstFlags, int secondFlags, int width);
    void TextStyledRight(int x, int y, const QString& text, int firstFlags, int secondFlags,
                         int width);
    void TextLeftRes(int x, int y, int id, int a = 0, int b = 0);
    void TextRightRes(int x, int y, int id, int a = 0, int b = 0);
    void TextCenterRes(int x, int y, int id, int a = 0, int b = 0);
    void TextBlockRes(int x, int y, int id, int width, int height);
    void TextLeftWhiteRes(int x, int y, int id, int a = 0, int b = 0);
    void TextCenterWhiteRes(int x, int y, int id, int a = 0, int b = 0);
    void NumberLeft(int x, int y, int number, int a = 0, int b = 0);
    void NumberRight(int x, int y, int number, int a = 0, int b = 0);
    void Line(int x, int y, int dx, int dy, int style);
    void Box(int x, int y, int width, int height, int style, bool rounded = false);
    void ShadedBox(int x, int y, int width, int height, int style, bool rounded, int grey);
    void FilledEllipse(int x, int y, int width, int height, int style);
    void Bitmap(int x, int y, int resourceId, int width, int height, int sourceWidth,
                int sourceHeight);
    void SetFont(int flags);
    void SetFontWhite(int flags);
    void SetBkMode(int mode);
    void SetBkModeWhite(int mode);
    void FilledCircle(int x, int y, int diameter);
    void BlackSquare(int x, int y, int side);
    void Cross(int x, int y, int width, int height);

    // The same primitives with an origin added to the position.
    void TextLeftAt(QPoint o, int x, int y, const QString& text, int a = 0, int b = 0);
    void TextRightAt(QPoint o, int x, int y, const QString& text, int a = 0, int b = 0);
    void TextCenterAt(QPoint o, int x, int y, const QString& text, int a = 0, int b = 0);
    void TextBlockAt(QPoint o, int x, int y, const QString& text, int width, int height);
    void TextLeftWhiteAt(QPoint o, int x, int y, const QString& text, int a = 0, int b = 0);
    void TextCenterWhiteAt(QPoint o, int x, int y, const QString& text, int a = 0, int b = 0);
    void TextPiecesAt(QPoint o, int x, int y, const QString& text, int fontFlags, int width);
    void TextStyledAt(QPoint o, int x, int y, const QString& text, int firstFlags, int secondFlags,
                      int width);
    void TextStyledRightAt(QPoint o, int x, int y, const QString& text, int firstFlags,
                           int secondFlags, int width);
    void TextLeftResAt(QPoint o, int x, int y, int id, int a = 0, int b = 0);
    void TextRightResAt(QPoint o, int x, int y, int id, int a = 0, int b = 0);
    void TextCenterResAt(QPoint o, int x, int y, int id, int a = 0, int b = 0);
    void TextLeftWhiteResAt(QPoint o, int x, int y, int id, int a = 0, int b = 0);
    void TextCenterWhiteResAt(QPoint o, int x, int y, int id, int a = 0, int b = 0);
    void NumberLeftAt(QPoint o, int x, int y, int number, int a = 0, int b = 0);
    void NumberRightAt(QPoint o, int x, int y, int number, int a = 0, int b = 0);
    void LineAt(QPoint o, int x, int y, int dx, int dy, int style);
    void BoxAt(QPoint o, int x, int y, int width, int height, int style, bool rounded = false);
    void ShadedBoxAt(QPoint o, int x, int y, int width, int height, int style, bool rounded,
                     int grey);
    void FilledEllipseAt(QPoint o, int x, int y, int width, int height, int style);
    void BitmapAt(QPoint o, int x, int y, int resourceId, int width, int height, int sourceWidth,
                  int sourceHeight);

    // Captioned boxes of the official forms: a caption 2.4 mm above y, the frame dy below it.
    void BoxHeaderGrayRes(int x, int y, int w, int barHeight, int frameHeight, int captionId);
    void BoxHeaderBlackRes(int x, int y, int w, int barHeight, int frameHeight, int captionId);
    void BoxTitle(int x, int y, int w, const QString& caption, int h, int dy, int font,
                  int fontAddition, bool thick = false);
    void BoxNoteRes(int x, int y, int w, int h, int id);
    void BoxNoteAboveRes(int x, int y, int w, int h, int id);
    void BoxTitleCentered(int x, int y, int w, const QString& caption, int h, int dy, int font,
                          int fontAddition, bool thick = false);
    void BoxTitleRes(int x, int y, int w, int captionId, int h, int dy, int font, int fontAddition,
                     bool thick = false);
    void BoxTitleCenteredRes(int x, int y, int w, int captionId, int h, int dy, int font,
                             int fontAddition, bool thick = false);
    void BoxTitleRightRes(int x, int y, int w, int captionId, int captionWidth, int h, int dy,
                          int font, int fontAddition);
    void BoxPairRes(int x, int y, int w, int captionId, int h, int dy, int font, int fontAddition);
    void BoxTitleCenteredFramedRes(int x, int y, int w, int captionId, int h, int dy, int font,
                                   int fontAddition);
    void BoxDoubleRes(int x, int y, int w, int labelId, int valueId, int h);

private:
    std::vector<CAoSestPrvek> m_prvky;
};
