#pragma once

// Where a form's caption leaves room for a mark (a footnote number, a year), measured on the
// print device, so that the mark stands in its gap whatever widths the device's font gives.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <utility>

class CAoSestavyPrint;

// Where the mark after the `poradi`-th gap of a caption stands: the caption drawn in `font`
// from x (centred on x with `naStred`), its gaps the runs of two or more blanks it leaves for
// the marks. The form's point `vychozi` while the device's font leaves the gap there (up to a
// blank short of its end), else a blank's width into the gap. Without a device to measure on,
// or without such a gap, `vychozi`.
int XZnackyVMezere(CAoSestavyPrint* print, int x, bool naStred, quint16 font, const QString& text,
                   int poradi, int vychozi);

// The font for a caption whose gaps hold marks at the form's points (`znacky`: the gap's
// order and the mark's point): `font` where its gaps hold them, else the narrow face in the
// same size or a point smaller where that does (a form that needs smaller sizes gives its
// least one, `nejmensi` points); `font` where none does (the marks then stand in the gaps
// wherever they fall) or without a device.
quint16 FontProZnacky(CAoSestavyPrint* print, quint16 font, int x, bool naStred,
                      const QString& text, std::initializer_list<std::pair<int, int>> znacky,
                      int nejmensi = 0);

// The width of the text in the font on the device; 0 without a device.
int SirkaTextu(CAoSestavyPrint* print, quint16 font, const QString& text);

// The font of `font`'s kind, in its size or smaller down to `nejmensi` points, in which the
// text fits the width on the device; `font` without a device.
quint16 FontDoSirky(CAoSestavyPrint* print, quint16 font, const QString& text, int sirka,
                    int nejmensi);

// Where the word `slovo` of a caption drawn in `font` from x lies, standing alone and not as a
// part of a longer word ("bylo" in "nebylo - bylo" is the second one): its left and right edge.
// Without a device to measure on, or without such a word, `vychozi`.
std::pair<int, int> XSlova(CAoSestavyPrint* print, int x, quint16 font, const QString& text,
                           const QString& slovo, std::pair<int, int> vychozi);

// The font for a caption where the form gives it `misto` of room: `font`, or where the
// device's font makes the widest of the lines wider than the room its narrow face, in the same
// size or, where that is still too wide, a point smaller; a form whose texts need smaller
// sizes still gives its least one, `nejmensi` points. `font` without a device.
quint16 FontDoMista(CAoSestavyPrint* print, quint16 font, const QStringList& radky, int misto,
                    int nejmensi = 0);

// The fonts of a line drawn in pieces (split at line feeds; a piece beginning with "@" in
// `druhy`, with "#" in `treti`, the others in `font`).
struct FontyKusu
{
    quint16 font;
    quint16 druhy;
    quint16 treti;
};

// The fonts in which such a line fits `misto` on the device: its own, else all in the narrow
// face in their sizes or, where that is still too wide, a point smaller at a time, none below
// `nejmensi` points; the fonts unchanged without a device.
FontyKusu FontyKusuDoMista(CAoSestavyPrint* print, FontyKusu fonty, const QString& text, int misto,
                           int nejmensi = 6);
