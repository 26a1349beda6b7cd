#pragma once

// The check of a form's values against the cells of its layout: a value drawn into a cell is
// vertically centred in it from the font's height (or placed in it as the form leaves open),
// so its exact point depends on the font; what the layout fixes is the cell, the edge the value
// keeps to (the left edge plus an offset, the right edge, or the middle), its size and weight.

#include "reports/CAoTistenyText.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

namespace rozvrzeni_formulare {

// One value of a layout in its cell: left, top, right, bottom in the layout's units (y
// downwards as negative numbers), the edge it keeps to and the offset of a left-aligned value
// from the cell's left edge.
struct Bunka
{
    const char* text;
    int left;
    int top;
    int right;
    int bottom;
    CAoTistenyText::Zarovnani zarovnani;
    int body;
    bool tucne;
    int odsazeni = 0;
    // A label the cell may show in the narrow face where the ordinary one is too wide for it,
    // and a point smaller where even the narrow face is.
    bool doMista = false;
    // A value whose height in the cell the layout leaves open: only inside the cell.
    bool kdekoliVBunce = false;
    // For a label fitted to its cell whose texts the form lets go smaller than a point below
    // its size: the least size, in the narrow face.
    int nejmensi = 0;
};

// The differences of the drawn values from their cells, one line each: a value is looked for
// by what it reads among the drawings whose point lies in its cell.
inline QStringList RozdilyBunek(const std::vector<CAoTistenyText>& nakreslene,
                                const std::vector<Bunka>& tabulka)
{
    QStringList rozdily;
    for (const Bunka& b : tabulka) {
        const QString hledany = QString::fromUtf8(b.text);
        const QString co = QStringLiteral("\"%1\" in (%2, %3, %4, %5)")
                               .arg(hledany)
                               .arg(b.left)
                               .arg(b.top)
                               .arg(b.right)
                               .arg(b.bottom);
        double x = b.left + b.odsazeni;
        if (b.zarovnani == CAoTistenyText::Zarovnani::Vpravo)
            x = b.right;
        else if (b.zarovnani == CAoTistenyText::Zarovnani::Stred)
            x = (b.left + b.right) / 2.0;
        const CAoTistenyText* nalezeny = nullptr;
        for (const CAoTistenyText& t : nakreslene) {
            // Half a tenth of a millimetre for the rounding of device dots.
            if (t.text == hledany && t.uchyt.y() >= -b.top - 0.6 && t.uchyt.y() <= -b.bottom &&
                std::abs(t.uchyt.x() - x) <= 0.6)
                nalezeny = &t;
        }
        if (!nalezeny) {
            rozdily << co + QStringLiteral(" is not drawn at x %1 in its cell").arg(x);
            continue;
        }
        const CAoTistenyText& t = *nalezeny;
        // The glyphs stand inside the cell's height, centred in it within a millimetre.
        const double stred = (t.inkoust.top() + t.inkoust.bottom()) / 2;
        if (t.inkoust.top() < -b.top - 2 || t.inkoust.bottom() > -b.bottom + 2 ||
            (!b.kdekoliVBunce && std::abs(stred - (-b.top - b.bottom) / 2.0) > 10))
            rozdily << co + QStringLiteral(" stands from %1 to %2")
                                .arg(-t.inkoust.top(), 0, 'f', 1)
                                .arg(-t.inkoust.bottom(), 0, 'f', 1);
        if (t.zarovnani != b.zarovnani)
            rozdily << co + QStringLiteral(" has another alignment");
        // The form's size in the ordinary face; where the layout lets a label fit its cell, the
        // narrow face in that size or smaller.
        const bool uzky = t.rodina.contains(QStringLiteral("Narrow")) ||
                          t.rodina.contains(QStringLiteral("Condensed"));
        if (uzky && !b.doMista)
            rozdily << co + QStringLiteral(" is in the face \"%1\"").arg(t.rodina);
        if (b.doMista && b.nejmensi > 0) {
            if (t.body > b.body + 0.05 || t.body < b.nejmensi - 0.05 ||
                (t.body < b.body - 0.05 && !uzky))
                rozdily << co + QStringLiteral(" is in %1 pt, not %2 pt or narrow down to %3 pt")
                                    .arg(t.body)
                                    .arg(b.body)
                                    .arg(b.nejmensi);
        } else if (b.doMista) {
            // The room a form gives a label can be less than its cell: only the sizes.
            const QString chyba = ChybaVelikostiDoMista(hledany, t.body, uzky, b.tucne, b.body, 0);
            if (!chyba.isEmpty())
                rozdily << co + chyba;
        } else if (std::abs(t.body - b.body) > 0.05) {
            rozdily << co + QStringLiteral(" is in %1 pt, not %2 pt").arg(t.body).arg(b.body);
        }
        if (t.tucne != b.tucne)
            rozdily << co + (t.tucne ? QStringLiteral(" is bold") : QStringLiteral(" is not bold"));
    }
    return rozdily;
}

} // namespace rozvrzeni_formulare
