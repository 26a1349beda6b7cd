#pragma once

#include "reports/CAoTistenyText.h"

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <array>
#include <map>
#include <utility>
#include <vector>

class QFontMetricsF;
class QTransform;

class QPainter;
struct CAoTiskInfo;

// The print shift of a report in 0.1 mm (to the right and upwards).
struct CAoPosunTisku
{
    int x = 0;
    int y = 0;
};

// The drawing surface of printed reports: one path for the printer, the preview and PDF.
// Works in 0.1 mm with y growing upwards from the top edge of the printable area, so that
// everything on a page lies at y <= 0. Fonts are chosen by a 16-bit flags word (low byte the
// size in points, 0x100 bold, 0x200/0x400 turned, 0x800 fixed pitch, 0x1000 italic,
// 0x2000 underlined, 0x4000 narrow, 0x8000 the sans-serif screen face) and kept in a cache.
class CAoSestavyPrint
{
public:
    CAoSestavyPrint(bool faceOverride, qint16 faceChoice, bool pdfExport, bool bitmapFlag);
    virtual ~CAoSestavyPrint() = default;

    CAoSestavyPrint(const CAoSestavyPrint&) = delete;
    CAoSestavyPrint& operator=(const CAoSestavyPrint&) = delete;

    // The painter stays owned by the caller; its device gives the resolution.
    void AttachDC(QPainter* painter);
    // Whether a painter is attached to draw on.
    bool HasDC() const { return m_painter != nullptr; }
    int VertikalniRozliseni() const { return m_dpiY; }
    bool IsPdfExport() const { return m_pdfExport; }
    void SetPdfExport(bool pdfExport) { m_pdfExport = pdfExport; }
    void SetScale(double horizontal, double vertical);
    // The orientation a report asks for the page it is about to draw: 1 portrait, any other
    // value landscape (kept as 2). Writing a PDF file, the request changes nothing.
    void SetOrientation(int orientace, const CAoTiskInfo& info);
    // 1 portrait, 2 landscape, 0 while no report has asked.
    int GetOrientation() const { return m_orientace; }

    int ScaleX(int c) const;
    int ScaleY(int c) const;

    void SetBkMode(int mode);
    void SetOverlayBkMode(int mode) { SetBkMode(mode); }
    void SelectFont(quint16 flags);
    void SelectOverlayFont(quint16 flags) { SelectFont(flags); }
    void SelectFontByLength(quint16 longFlags, quint16 shortFlags, const QString& first,
                            const QString& second);
    void DeleteFonts() { m_fonts.clear(); }
    qsizetype PocetFontu() const { return static_cast<qsizetype>(m_fonts.size()); }
    quint16 AktualniFont() const { return m_currentFlags; }
    // The font a flags word stands for (created once, then taken from the cache).
    const QFont& Font(quint16 flags);

    // Tells `zaznam` of every text drawn from now on; an empty one stops it.
    void SetZaznamTextu(CAoZaznamTextu zaznam) { m_zaznam = std::move(zaznam); }

    // The turn of the current font's texts in degrees, clockwise on the page (0, 90 or -90).
    double UhelOtoceni() const;

    // Width and height of a text in the current font, in 0.1 mm.
    int TextWidth(const QString& text, int limit) const;
    int TextHeight() const;

    // The text as it is drawn into the given width: cut with "..." until it is narrower than
    // the width, never below its first character; unchanged for width 0.
    QString Zkratit(const QString& text, int width, bool centred = false) const;

    void TextLeft(int x, int y, const QString& text, int width, int height);
    void TextRight(int x, int y, const QString& text, int width, int height);
    void TextCenter(int x, int y, const QString& text, int width, int height);
    void TextBlock(int x, int y, const QString& text, int width, int height);
    void TextLeftWhite(int x, int y, const QString& text, int width, int height);
    void TextCenterWhite(int x, int y, const QString& text, int width, int height);
    void TextMarked(int x, int y, const QString& text, quint16 markedFlags, int width);
    void TextMarkedLeft(int x, int y, const QString& text, quint16 atFlags, quint16 hashFlags,
                        int width);
    void TextMarkedRight(int x, int y, const QString& text, quint16 atFlags, quint16 hashFlags,
                         int width);
    void TextLeftRes(int x, int y, int id, int width, int height);
    void TextCenterRes(int x, int y, int id, int width, int height);
    void TextRightRes(int x, int y, int id, int width, int height);
    void TextLeftWhiteRes(int x, int y, int id, int width, int height);

    void Line(int x1, int y1, int x2, int y2, int penWidth, bool dotted);
    void Box(int x, int y, int w, int h, int style, bool rounded);
    void ShadedBox(int x, int y, int w, int h, int style, bool rounded, int grey);
    void Ellipse(int x, int y, int w, int h);
    void Bitmap(int x, int y, int resourceId, int w, int h, int sourceWidth, int sourceHeight);

    // The frame of a pay-slip page: sets the drawing area of `info` (by its orientation and the
    // print shift, none without one) and draws the firm and header texts, a double rule, the
    // period and sub-header line, and the footer with "page/count" and today's date.
    // The header, second and footer lines of the last page frame, in 0.1 mm.
    std::array<int, 3> RadkyRamu() const { return m_posledniRadkyRamu; }
    void PageFrame(const CAoPosunTisku* posun, CAoTiskInfo& info, const QString& firma,
                   const QString& header, const QString& obdobi, const QString& subHeader, int page,
                   int count);

private:
    double toDevX(int x) const;
    double toDevY(int y) const;
    double lenX(int w) const;
    double lenY(int h) const;
    QString pripravit(const QString& text) const;
    // Sets the font of the flags on the painter and remembers it as the measured one.
    void nastavitFont(quint16 flags);
    // The advance of a text in the painter's font, in device dots. A list draws the same
    // headings, codes and amounts on every page and measures each to cut and align it: the
    // advances are kept while the painter's font is the one the flags last selected.
    double sirkaBodu(const QString& text) const;
    void setPen(int style);
    void setPen(int penWidth, bool dotted);
    void textAligned(int x, int y, const QString& text, int width, int height, int alignment);
    void textMarked(int x, int y, const QString& text, quint16 atFlags, quint16 hashFlags,
                    int width, bool centreVertically);
    void roundedOutline(int x, int y, int w, int h);
    // Whether a straight text's glyphs, drawn from `left` with the advance `sirka`, stay inside
    // its cell, so that clipping them to it would change nothing.
    static bool vCelku(const QString& kresleny, const QFontMetricsF& metrics, double left,
                       double sirka, const QRectF& bunka);
    // Hands the recorder a text drawn with the transformation `naStranu`: its glyph box, cell
    // and words' boxes in the coordinates that it maps to the page.
    void zaznamenat(const QTransform& naStranu, CAoTistenyText::Zarovnani zarovnani,
                    const QString& text, const QString& kresleny, const QRectF& inkoust,
                    const QRectF& bunka, std::vector<std::pair<QString, QRectF>> slova = {}) const;

    QPainter* m_painter = nullptr;
    int m_dpiX = 0;
    int m_dpiY = 0;
    bool m_faceOverride;
    qint16 m_faceChoice;
    bool m_pdfExport;
    bool m_bitmapFlag;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    quint16 m_currentFlags = 0;
    bool m_white = false;
    std::map<quint16, QFont> m_fonts;
    // The painter's font as SelectFont left it, and the advances measured in it.
    QFont m_nastavenyFont;
    quint16 m_nastaveneFlags = 0;
    bool m_fontNastaven = false;
    mutable QHash<std::pair<quint16, QString>, double> m_sirky;
    std::array<int, 3> m_posledniRadkyRamu{};
    int m_orientace = 0;
    CAoZaznamTextu m_zaznam;
};
