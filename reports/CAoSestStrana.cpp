/*
 * Records a printed page as a list of drawing elements and later replays it on a print device. The
 * drawing methods append elements through AddPrvek, with sizes, flags and styles packed into the
 * element's numbers and text; Print works out the output order and vystup unpacks each element
 * into a device call. The packing and the unpacking must therefore change together. Fonts and
 * background modes are elements too, so they take effect in output order, not at the moment of the
 * call. The methods with a point o shift the position and delegate, and the Box helpers combine
 * several basic elements.
 */
#include "reports/CAoSestStrana.h"

#include "platform/StringTable.h"
#include "reports/CAoSestavyPrint.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// Id 0 stands for no text and skips the lookup. The callers add nothing when no text comes back.
std::optional<QString> nactiText(int id)
{
    if (id == 0)
        return std::nullopt;
    return platform::StringTables::compiled().find(id);
}

// Token i (from 0) of an element's parameter text; the default when it is missing or empty.
int token(const QString& text, int i, int defaultValue)
{
    // Splitting an empty text gives one empty token, which yields the default; a token that is not
    // a number gives 0 through toInt.
    const QStringList tokens = text.split(QLatin1Char('\n'));
    if (i >= tokens.size() || tokens.at(i).isEmpty())
        return defaultValue;
    return tokens.at(i).toInt();
}

// Gives the output pass of a kind. Pass 1 lays down shaded boxes and ellipses, pass 2 ordinary
// text with its font and background mode, pass 3 lines, frames, bitmaps and white text with its
// own font and mode. A font or mode kind must share the pass of the texts it governs, or it would
// be replayed before or after all of them. Result 0 keeps an element out of the output.
int pruchod(int kind)
{
    switch (kind) {
    case -13:
    case -12:
        return 1;
    case -18:
    case -17:
    case -16:
    case -9:
    case -7:
    case -5:
    case -3:
    case -2:
    case -1:
        return 2;
    case -15:
    case -14:
    case -11:
    case -10:
    case -8:
    case -6:
    case -4:
        return 3;
    default:
        return 0;
    }
}

void vystup(const CAoSestPrvek& p, const QPoint& o, CAoSestavyPrint& device)
{
    const int x = o.x() + p.X();
    const int y = o.y() + p.Y();
    const QString& text = p.Text();
    switch (p.Kind()) {
    case -1:
        device.TextLeft(x, y, text, p.A(), p.B());
        break;
    case -2:
        device.TextRight(x, y, text, p.A(), p.B());
        break;
    case -3:
        device.TextCenter(x, y, text, p.A(), p.B());
        break;
    case -4: {
        // A style above 1000 also carries a flag: 1003 prints style 3 with the last argument true,
        // while 3 prints the same style with false.
        const int style = token(text, 0, 1);
        device.Line(x, y, x + p.A(), y - p.B(), style % 1000, style > 1000);
        break;
    }
    case -5:
        // X holds font flags here, not a position, so it is taken from the element without the
        // origin added.
        device.SelectFont(static_cast<quint16>(p.X() & 0xFFFF));
        break;
    case -6:
        device.SelectOverlayFont(static_cast<quint16>(p.X() & 0xFFFF));
        break;
    case -7:
        device.SetBkMode(p.X() & 0xFFFF);
        break;
    case -8:
        device.SetOverlayBkMode(p.X() & 0xFFFF);
        break;
    case -9:
        device.TextBlock(x, y, text, p.A(), p.B());
        break;
    case -10:
        // OVAL is the second token here because a plain box has no grey; value() gives an empty
        // string when the token is absent.
        device.Box(x, y, p.A(), p.B(), token(text, 0, 1),
                   text.split(QLatin1Char('\n')).value(1) == QLatin1String("OVAL"));
        break;
    case -11:
        device.Bitmap(x, y, token(text, 0, 0), p.A(), p.B(), token(text, 1, 0), token(text, 2, 0));
        break;
    case -12:
        device.ShadedBox(x, y, p.A(), p.B(), token(text, 0, 1),
                         text.split(QLatin1Char('\n')).value(2) == QLatin1String("OVAL"),
                         token(text, 1, 200));
        break;
    case -13:
        device.Ellipse(x, y, p.A(), p.B());
        break;
    case -14:
        device.TextLeftWhite(x, y, text, p.A(), p.B());
        break;
    case -15:
        device.TextCenterWhite(x, y, text, p.A(), p.B());
        break;
    case -16:
        device.TextMarked(x, y, text, static_cast<quint16>(p.B() & 0xFFFF), p.A());
        break;
    case -17:
    case -18: {
        // Undoes zabalitStyly: the low half is the first style and the high half the second, so
        // 131073 gives 1 and 2.
        const auto first = static_cast<quint16>(p.B() & 0xFFFF);
        const auto second = static_cast<quint16>((static_cast<quint32>(p.B()) >> 16) & 0xFFFF);
        if (p.Kind() == -17)
            device.TextMarkedLeft(x, y, text, first, second, p.A());
        else
            device.TextMarkedRight(x, y, text, first, second, p.A());
        break;
    }
    default:
        break;
    }
}

// Packs two 16-bit styles into one number, because A is already taken by the width: 1 and 2 give 2
// * 65536 + 1 = 131073. Masking the first style keeps a negative or oversized value out of the
// second one's half.
int zabalitStyly(int first, int second)
{
    return static_cast<int>((static_cast<quint32>(second) << 16) |
                            (static_cast<quint32>(first) & 0xFFFF));
}

} // namespace

CAoSestStrana::CAoSestStrana(QString firstTitle, QString secondTitle, int pageNumber, int portrait,
                             const Klic& firstKey, const Klic& secondKey, int variant)
    : m_portrait(portrait), m_klic1(firstKey), m_klic2(secondKey), m_cislo(pageNumber),
      m_varianta(variant), m_titul1(std::move(firstTitle)), m_titul2(std::move(secondTitle))
{
}

void CAoSestStrana::AddPrvek(int kind, const QString& text, int x, int y, int a, int b)
{
    m_prvky.emplace_back(kind, text, x, y, a, b);
}

// Empties the keys and the elements only; the titles, page number, portrait value and variant stay
// as constructed.
void CAoSestStrana::Reset()
{
    m_klic1 = {};
    m_klic2 = {};
    m_prvky.clear();
}

// Searches backwards, so the SetFont added last wins; 0 means that none was added. Fonts for white
// text, kind -6, are not considered.
int CAoSestStrana::GetFont() const
{
    for (auto it = m_prvky.rbegin(); it != m_prvky.rend(); ++it) {
        if (it->Kind() == -5)
            return it->X();
    }
    return 0;
}

// Counts stored elements rather than calls: one Cross adds two of kind -4.
int CAoSestStrana::CountPrvky(int kind) const
{
    return static_cast<int>(std::count_if(m_prvky.begin(), m_prvky.end(),
                                          [kind](const auto& p) { return p.Kind() == kind; }));
}

// Both i and tokenNumber count from 1: with a newline as separator, token 2 of a shaded box of
// style 1 and grey 200 is 200. A missing or empty token gives defaultValue, but an element number
// out of range gives 0.
int CAoSestStrana::GetPrvekCislo(int i, int tokenNumber, QChar separator, int defaultValue) const
{
    if (i <= 0 || i > static_cast<int>(m_prvky.size()))
        return 0;
    const QStringList tokens = m_prvky.at(i - 1).Text().split(separator);
    const int index = tokenNumber - 1;
    if (index < 0 || index >= tokens.size() || tokens.at(index).isEmpty())
        return defaultValue;
    return tokens.at(index).toInt();
}

// Scans the whole list once per pass, so elements of one pass keep the order in which they were
// added; a font change relies on this to come before its texts. A text, a shaded box and a line
// added in that order come out as indices 1, 0, 2.
std::vector<std::size_t> CAoSestStrana::PoradiVystupu() const
{
    std::vector<std::size_t> poradi;
    for (int pass = 1; pass <= 3; ++pass) {
        for (std::size_t i = 0; i < m_prvky.size(); ++i) {
            if (pruchod(m_prvky[i].Kind()) == pass)
                poradi.push_back(i);
        }
    }
    return poradi;
}

// The list is only read and the origin is added on output, so one page can be printed repeatedly
// at different places.
void CAoSestStrana::Print(const QPoint& origin, CAoSestavyPrint& device) const
{
    for (const std::size_t i : PoradiVystupu())
        vystup(m_prvky[i], origin, device);
}

// An empty text leaves no element at all, and the other text methods follow the same rule.
void CAoSestStrana::TextLeft(int x, int y, const QString& text, int a, int b)
{
    if (!text.isEmpty())
        AddPrvek(-1, text, x, y, a, b);
}

void CAoSestStrana::TextRight(int x, int y, const QString& text, int a, int b)
{
    if (!text.isEmpty())
        AddPrvek(-2, text, x, y, a, b);
}

void CAoSestStrana::TextCenter(int x, int y, const QString& text, int a, int b)
{
    if (!text.isEmpty())
        AddPrvek(-3, text, x, y, a, b);
}

void CAoSestStrana::TextBlock(int x, int y, const QString& text, int width, int height)
{
    if (!text.isEmpty())
        AddPrvek(-9, text, x, y, width, height);
}

void CAoSestStrana::TextLeftWhite(int x, int y, const QString& text, int a, int b)
{
    if (!text.isEmpty())
        AddPrvek(-14, text, x, y, a, b);
}

void CAoSestStrana::TextCenterWhite(int x, int y, const QString& text, int a, int b)
{
    if (!text.isEmpty())
        AddPrvek(-15, text, x, y, a, b);
}

// The width goes into A and the font flags into B, the reverse of the parameter order, because
// vystup reads kind -16 that way.
void CAoSestStrana::TextPieces(int x, int y, const QString& text, int fontFlags, int width)
{
    if (!text.isEmpty())
        AddPrvek(-16, text, x, y, width, fontFlags);
}

void CAoSestStrana::TextStyled(int x, int y, const QString& text, int firstFlags, int secondFlags,
                               int width)
{
    if (!text.isEmpty())
        AddPrvek(-17, text, x, y, width, zabalitStyly(firstFlags, secondFlags));
}

void CAoSestStrana::TextStyledRight(int x, int y, const QString& text, int firstFlags,
                                    int secondFlags, int width)
{
    if (!text.isEmpty())
        AddPrvek(-18, text, x, y, width, zabalitStyly(firstFlags, secondFlags));
}

// The text is looked up when the element is recorded, not when the page is printed.
void CAoSestStrana::TextLeftRes(int x, int y, int id, int a, int b)
{
    if (const auto text = nactiText(id))
        TextLeft(x, y, *text, a, b);
}

void CAoSestStrana::TextRightRes(int x, int y, int id, int a, int b)
{
    if (const auto text = nactiText(id))
        TextRight(x, y, *text, a, b);
}

void CAoSestStrana::TextCenterRes(int x, int y, int id, int a, int b)
{
    if (const auto text = nactiText(id))
        TextCenter(x, y, *text, a, b);
}

void CAoSestStrana::TextBlockRes(int x, int y, int id, int width, int height)
{
    if (const auto text = nactiText(id))
        TextBlock(x, y, *text, width, height);
}

void CAoSestStrana::TextLeftWhiteRes(int x, int y, int id, int a, int b)
{
    if (const auto text = nactiText(id))
        TextLeftWhite(x, y, *text, a, b);
}

void CAoSestStrana::TextCenterWhiteRes(int x, int y, int id, int a, int b)
{
    if (const auto text = nactiText(id))
        TextCenterWhite(x, y, *text, a, b);
}

// Needs no test for empty text, as a number always has at least one digit; 0 is recorded as "0".
void CAoSestStrana::NumberLeft(int x, int y, int number, int a, int b)
{
    AddPrvek(-1, QString::number(number), x, y, a, b);
}

void CAoSestStrana::NumberRight(int x, int y, int number, int a, int b)
{
    AddPrvek(-2, QString::number(number), x, y, a, b);
}

// dy is subtracted on output, so a line at y 100 with dy 30 ends at y 70.
void CAoSestStrana::Line(int x, int y, int dx, int dy, int style)
{
    AddPrvek(-4, QString::number(style), x, y, dx, dy);
}

void CAoSestStrana::Box(int x, int y, int width, int height, int style, bool rounded)
{
    AddPrvek(-10, QString::number(style) + (rounded ? QStringLiteral("\nOVAL") : QString()), x, y,
             width, height);
}

// The text holds style, grey and the optional OVAL in that order. The grey must be written even
// when it is 0, since vystup looks for OVAL in the third token.
void CAoSestStrana::ShadedBox(int x, int y, int width, int height, int style, bool rounded,
                              int grey)
{
    AddPrvek(-12,
             QString::number(style) + QLatin1Char('\n') + QString::number(grey) +
                 (rounded ? QStringLiteral("\nOVAL") : QString()),
             x, y, width, height);
}

void CAoSestStrana::FilledEllipse(int x, int y, int width, int height, int style)
{
    AddPrvek(-13, QString::number(style), x, y, width, height);
}

// The resource id and the source size travel as three text tokens, the printed size in A and B.
// The closing newline adds an empty fourth token that vystup does not read.
void CAoSestStrana::Bitmap(int x, int y, int resourceId, int width, int height, int sourceWidth,
                           int sourceHeight)
{
    AddPrvek(-11,
             QString::number(resourceId) + QLatin1Char('\n') + QString::number(sourceWidth) +
                 QLatin1Char('\n') + QString::number(sourceHeight) + QLatin1Char('\n'),
             x, y, width, height);
}

// The flags travel in X, where both vystup and GetFont read them. The element is replayed among
// the ordinary texts, so it does not affect white texts, which take their font from SetFontWhite.
void CAoSestStrana::SetFont(int flags)
{
    AddPrvek(-5, QString(), flags, 0, 0, 0);
}

void CAoSestStrana::SetFontWhite(int flags)
{
    AddPrvek(-6, QString(), flags, 0, 0, 0);
}

void CAoSestStrana::SetBkMode(int mode)
{
    AddPrvek(-7, QString(), mode, 0, 0, 0);
}

void CAoSestStrana::SetBkModeWhite(int mode)
{
    AddPrvek(-8, QString(), mode, 0, 0, 0);
}

void CAoSestStrana::FilledCircle(int x, int y, int diameter)
{
    FilledEllipse(x, y, diameter, diameter, 1);
}

// Goes out in pass 1, so ordinary text at the same place is printed after it even when it was
// added earlier.
void CAoSestStrana::BlackSquare(int x, int y, int side)
{
    ShadedBox(x, y, side, side, 1, false, 0);
}

// The second diagonal starts at the other end of the height and has its sign reversed. With x 0, y
// 100, width 40 and height 30 the lines run from (0, 100) to (40, 70) and from (0, 70) to (40,
// 100).
void CAoSestStrana::Cross(int x, int y, int width, int height)
{
    Line(x, y, width, height, 3);
    Line(x, y - height, width, -height, 3);
}

// The At methods add o before the element is stored, and Print adds its own origin on top: o (100,
// 200) with x 10 and y 5 is stored as (110, 205) and printed at (160, 255) for an origin of (50,
// 50).
void CAoSestStrana::TextLeftAt(QPoint o, int x, int y, const QString& text, int a, int b)
{
    TextLeft(o.x() + x, o.y() + y, text, a, b);
}

void CAoSestStrana::TextRightAt(QPoint o, int x, int y, const QString& text, int a, int b)
{
    TextRight(o.x() + x, o.y() + y, text, a, b);
}

void CAoSestStrana::TextCenterAt(QPoint o, int x, int y, const QString& text, int a, int b)
{
    TextCenter(o.x() + x, o.y() + y, text, a, b);
}

void CAoSestStrana::TextBlockAt(QPoint o, int x, int y, const QString& text, int width, int height)
{
    TextBlock(o.x() + x, o.y() + y, text, width, height);
}

void CAoSestStrana::TextLeftWhiteAt(QPoint o, int x, int y, const QString& text, int a, int b)
{
    TextLeftWhite(o.x() + x, o.y() + y, text, a, b);
}

void CAoSestStrana::TextCenterWhiteAt(QPoint o, int x, int y, const QString& text, int a, int b)
{
    TextCenterWhite(o.x() + x, o.y() + y, text, a, b);
}

void CAoSestStrana::TextPiecesAt(QPoint o, int x, int y, const QString& text, int fontFlags,
                                 int width)
{
    TextPieces(o.x() + x, o.y() + y, text, fontFlags, width);
}

void CAoSestStrana::TextStyledAt(QPoint o, int x, int y, const QString& text, int firstFlags,
                                 int secondFlags, int width)
{
    TextStyled(o.x() + x, o.y() + y, text, firstFlags, secondFlags, width);
}

void CAoSestStrana::TextStyledRightAt(QPoint o, int x, int y, const QString& text, int firstFlags,
                                      int secondFlags, int width)
{
    TextStyledRight(o.x() + x, o.y() + y, text, firstFlags, secondFlags, width);
}

void CAoSestStrana::TextLeftResAt(QPoint o, int x, int y, int id, int a, int b)
{
    TextLeftRes(o.x() + x, o.y() + y, id, a, b);
}

void CAoSestStrana::TextRightResAt(QPoint o, int x, int y, int id, int a, int b)
{
    TextRightRes(o.x() + x, o.y() + y, id, a, b);
}

void CAoSestStrana::TextCenterResAt(QPoint o, int x, int y, int id, int a, int b)
{
    TextCenterRes(o.x() + x, o.y() + y, id, a, b);
}

void CAoSestStrana::TextLeftWhiteResAt(QPoint o, int x, int y, int id, int a, int b)
{
    TextLeftWhiteRes(o.x() + x, o.y() + y, id, a, b);
}

void CAoSestStrana::TextCenterWhiteResAt(QPoint o, int x, int y, int id, int a, int b)
{
    TextCenterWhiteRes(o.x() + x, o.y() + y, id, a, b);
}

void CAoSestStrana::NumberLeftAt(QPoint o, int x, int y, int number, int a, int b)
{
    NumberLeft(o.x() + x, o.y() + y, number, a, b);
}

void CAoSestStrana::NumberRightAt(QPoint o, int x, int y, int number, int a, int b)
{
    NumberRight(o.x() + x, o.y() + y, number, a, b);
}

void CAoSestStrana::LineAt(QPoint o, int x, int y, int dx, int dy, int style)
{
    Line(o.x() + x, o.y() + y, dx, dy, style);
}

void CAoSestStrana::BoxAt(QPoint o, int x, int y, int width, int height, int style, bool rounded)
{
    Box(o.x() + x, o.y() + y, width, height, style, rounded);
}

void CAoSestStrana::ShadedBoxAt(QPoint o, int x, int y, int width, int height, int style,
                                bool rounded, int grey)
{
    ShadedBox(o.x() + x, o.y() + y, width, height, style, rounded, grey);
}

void CAoSestStrana::FilledEllipseAt(QPoint o, int x, int y, int width, int height, int style)
{
    FilledEllipse(o.x() + x, o.y() + y, width, height, style);
}

void CAoSestStrana::BitmapAt(QPoint o, int x, int y, int resourceId, int width, int height,
                             int sourceWidth, int sourceHeight)
{
    Bitmap(o.x() + x, o.y() + y, resourceId, width, height, sourceWidth, sourceHeight);
}

// The bar goes out in pass 1 and the caption in pass 3, so the caption lands on the bar whatever
// their order here. The font must still precede the caption, as those two share a pass. With
// captionId 0 the bar, the frame and the font change are recorded all the same.
void CAoSestStrana::BoxHeaderGrayRes(int x, int y, int w, int barHeight, int frameHeight,
                                     int captionId)
{
    ShadedBox(x, y, w - 1, barHeight, 1, false, 200);
    Box(x, y, w - 1, frameHeight, 1);
    SetFontWhite(265);
    TextLeftWhiteRes(x + 10, y, captionId);
}

// Works as the grey header does, with grey 0, frame style 2 and white font 264. Only the font's
// place before the caption matters; the bar and the frame do not depend on it.
void CAoSestStrana::BoxHeaderBlackRes(int x, int y, int w, int barHeight, int frameHeight,
                                      int captionId)
{
    SetFontWhite(264);
    ShadedBox(x, y, w - 1, barHeight, 1, false, 0);
    Box(x, y, w - 1, frameHeight, 2);
    TextLeftWhiteRes(x + 10, y, captionId);
}

// A font of 0 keeps the font already in force and ignores fontAddition; otherwise their sum is
// selected and also applies to later ordinary texts. Only the box moves by dy: with y 300 and dy
// 40 the caption is at 324 and the box at 260.
void CAoSestStrana::BoxTitle(int x, int y, int w, const QString& caption, int h, int dy, int font,
                             int fontAddition, bool thick)
{
    if (font != 0)
        SetFont(font + fontAddition);
    TextLeft(x, y + 24, caption);
    Box(x, y - dy, w, h, thick ? 2 : 1);
}

// The caption's position depends on the height: y 300 and h 80 put it at 300 - 80 + 25 = 245.
void CAoSestStrana::BoxNoteRes(int x, int y, int w, int h, int id)
{
    Box(x, y, w, h, 1);
    SetFont(4358);
    TextCenterRes(x + w / 2, y - h + 25, id, w);
}

// Here the height does not move the caption: y 300 puts it at 325 for every h.
void CAoSestStrana::BoxNoteAboveRes(int x, int y, int w, int h, int id)
{
    Box(x, y, w, h, 1);
    SetFont(4358);
    TextCenterRes(x + w / 2, y + 25, id, w);
}

// The caption is anchored at the middle of the width, by integer division: x 100 and w 205 give
// 100 + 102 = 202.
void CAoSestStrana::BoxTitleCentered(int x, int y, int w, const QString& caption, int h, int dy,
                                     int font, int fontAddition, bool thick)
{
    if (font != 0)
        SetFont(font + fontAddition);
    TextCenter(x + w / 2, y + 24, caption);
    Box(x, y - dy, w, h, thick ? 2 : 1);
}

// An id without a text drops only the caption; the font change and the box are still recorded.
void CAoSestStrana::BoxTitleRes(int x, int y, int w, int captionId, int h, int dy, int font,
                                int fontAddition, bool thick)
{
    if (font != 0)
        SetFont(font + fontAddition);
    TextLeftRes(x, y + 24, captionId);
    Box(x, y - dy, w, h, thick ? 2 : 1);
}

void CAoSestStrana::BoxTitleCenteredRes(int x, int y, int w, int captionId, int h, int dy, int font,
                                        int fontAddition, bool thick)
{
    if (font != 0)
        SetFont(font + fontAddition);
    TextCenterRes(x + w / 2, y + 24, captionId);
    Box(x, y - dy, w, h, thick ? 2 : 1);
}

// The caption is anchored 10 units to the left of the box and, unlike in the other titles, moves
// with the height: x 500, y 300 and h 60 put it at (490, 264). dy moves only the box.
void CAoSestStrana::BoxTitleRightRes(int x, int y, int w, int captionId, int captionWidth, int h,
                                     int dy, int font, int fontAddition)
{
    if (font != 0)
        SetFont(font + fontAddition);
    TextRightRes(x - 10, y - h + 24, captionId, captionWidth);
    Box(x, y - dy, w, h, 1);
}

void CAoSestStrana::BoxPairRes(int x, int y, int w, int captionId, int h, int dy, int font,
                               int fontAddition)
{
    if (font != 0)
        SetFont(font + fontAddition);
    TextLeftRes(x, y + 24, captionId);
    const int y1 = y - dy;
    Box(x, y1, w, h, 2);
    Line(x + w + 10, y1 + 10, 20, h - 20, 2);
    Box(x + w + 50, y1, 90, h, 2);
    Box(x - 10, y1 - 5, w + 160, h + 35, 1);
}

// The outer frame reaches 20 units past the box on both sides: with x 100 and w 200 the box spans
// 100 to 300 and the frame 80 to 320.
void CAoSestStrana::BoxTitleCenteredFramedRes(int x, int y, int w, int captionId, int h, int dy,
                                              int font, int fontAddition)
{
    if (font != 0)
        SetFont(font + fontAddition);
    TextCenterRes(x + w / 2, y + 24, captionId);
    Box(x, y - dy, w, h, 2);
    Box(x - 20, y - dy - 30, w + 40, h + 40, 1);
}

// Prints the same value text for both boxes and the label between the two values: with y 300 the
// values are at 280 and 200 and the label at 240. Both values must be added before font 262 is
// selected, since fonts and ordinary texts are replayed in the order added. Font 262 then stays
// selected for later ordinary texts.
void CAoSestStrana::BoxDoubleRes(int x, int y, int w, int labelId, int valueId, int h)
{
    Box(x, y, w - 5, h, 1);
    Box(x, y - 85, w - 5, h, 1);
    SetFont(10);
    TextCenterRes(x + w / 2, y - 20, valueId, w);
    TextCenterRes(x + w / 2, y - 100, valueId, w);
    SetFont(262);
    TextCenterRes(x + w / 2, y - 60, labelId, w);
}
