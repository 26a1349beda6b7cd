#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// One text as the print device drew it: what the report handed, what was drawn of it
// (shortened with "..." where it did not fit), the box of the drawn glyphs and the cell the
// text was clipped to (null where it had none), both in 0.1 mm from the top-left corner of the
// drawing surface, y growing downwards. A line of text also gives the glyph box of each of its
// words: a form leaves blanks between them for marks printed in (footnote numbers), which the
// box of the whole line would cover. The point the text was placed at (its top-left corner,
// top-right when right-aligned, top-centre when centred, as a layout gives it) and the font and
// colour it was drawn in let a check compare a form with the layout it was drawn from.
struct CAoTistenyText
{
    enum class Zarovnani
    {
        Vlevo,
        Vpravo,
        Stred,
        Blok,
    };

    QString text;
    QString kresleny;
    QRectF inkoust;
    QRectF bunka;
    std::vector<std::pair<QString, QRectF>> slova;
    QPointF uchyt;
    Zarovnani zarovnani = Zarovnani::Vlevo;
    QString rodina;
    double body = 0;
    bool tucne = false;
    bool bily = false;

    bool Zkraceny() const { return kresleny != text; }
    // Whether glyphs lie outside the cell, so that the clip cut them off unseen.
    bool Oriznuty() const
    {
        // A fifth of a millimetre for the rounding of glyph boxes.
        return !bunka.isNull() && !bunka.adjusted(-2, -2, 2, 2).contains(inkoust);
    }
};

// Told of every text the print device draws (for checks of the page layout).
using CAoZaznamTextu = std::function<void(const CAoTistenyText&)>;
