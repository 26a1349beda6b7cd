#pragma once

// Drawing helpers shared by the layouts of the confirmation of taxable income: the record's
// lines, values placed in the form's cells, strike-outs of the words that do not apply and
// the payer's tax number.

#include "common/TextUtils.h"
#include "reports/CAoSestStrana.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

namespace pzp {

// Fonts of the forms: the low byte the size, 0x100 bold, 0x4000 narrow.
constexpr int kTitul = 279;
constexpr int kPodtitul = 269;
constexpr int kTucne10 = 266;
// The line naming the income tax act in bold 10 points, in the narrow face: in the ordinary one
// its 100 characters are wider than the form.
constexpr int kZakon = 266 | 0x4000;
constexpr int kHodnota = 265;
constexpr int kTucne8 = 264;
constexpr int kText = 8;
constexpr int kText7 = 7;
constexpr int kKod = 6;
constexpr int kPoznamka = 5;
constexpr int kUzke = 16392;
constexpr int kUzke5 = 16389;
// Pens: writing lines, cells, strokes of the older forms, the main table, dotted lines.
constexpr int kCara = 1;
constexpr int kBunka = 2;
constexpr int kTah = 3;
constexpr int kTabulka = 4;
constexpr int kTeckovane = 1001;

// The settlement row's words of the forms from 2006, of which the data fill strikes one.
inline const QString kNebyloBylo =
    QStringLiteral("Roční zúčtování záloh a daňového zvýhodnění nebylo - bylo");

enum class Zarovnani
{
    Vlevo,
    Vpravo,
    Stred,
};

// Line `n` of a text whose lines end with "\n"; empty when it has no such line.
inline QString Radek(const QString& text, int n)
{
    return GetSubString(text, n, QLatin1Char('\n'));
}

// A value in a cell (left, top, right, bottom), centred vertically from the font's size: a
// left-aligned value starts `odsazeni` in and is cut with "..." to what is left of the width,
// a right-aligned one ends `odsazeni` beyond the right edge and is never cut, a centred one is
// cut to the cell.
inline void Bunka(CAoSestStrana& s, int l, int t, int r, int b, const QString& text, Zarovnani z,
                  int odsazeni = 0, int font = kHodnota)
{
    if (text.isEmpty())
        return;
    s.SetFont(font);
    const int volno = std::max(0, (t - b) - 35 * (font & 0xFF) / 10);
    const int y = t - volno / 2;
    switch (z) {
    case Zarovnani::Vlevo:
        s.TextLeft(l + odsazeni, y, text, r - l - odsazeni, 0);
        break;
    case Zarovnani::Vpravo:
        s.TextRight(r + odsazeni, y, text, 0, 0);
        break;
    case Zarovnani::Stred:
        s.TextCenter((l + r) / 2, y, text, r - l, 0);
        break;
    }
}

// Strikes out the word that does not apply: a diagonal from (x1, y1) to (x2, y2).
inline void Preskrtnout(CAoSestStrana& s, int x1, int y1, int x2, int y2, int pero = kTabulka)
{
    s.Line(x1, y1, x2 - x1, y1 - y2, pero);
}

// The payer's tax number as the newer forms print it: both parts joined and "CZ" in front
// unless it begins with it.
inline QString DicSCZ(const QString& dic)
{
    QString text = Radek(dic, 0) + Radek(dic, 1);
    if (!text.startsWith(QStringLiteral("CZ")))
        text.prepend(QStringLiteral("CZ"));
    return text;
}

// The tax number after the pre-printed "C" and "Z" of the older forms: both parts joined, every
// upper-case "C" and "Z" removed.
inline QString DicBezCZ(const QString& dic)
{
    QString text = Radek(dic, 0) + Radek(dic, 1);
    text.remove(QLatin1Char('C'));
    text.remove(QLatin1Char('Z'));
    return text;
}

// A text of several lines, one under the other from (x, y), `krok` apart.
inline void Radky(CAoSestStrana& s, int x, int y, int krok,
                  std::initializer_list<const char*> radky)
{
    int i = 0;
    for (const char* r : radky)
        s.TextLeft(x, y - krok * i++, QString::fromUtf8(r));
}

// The left texts of the result lines of the settlement row of 2009 and 2010.
inline QStringList VysledkyPopisky(int poznamka)
{
    return {QStringLiteral("Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 zákona) ve "
                           "výši"),
            QStringLiteral("Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši"),
            QStringLiteral("z toho činí přeplatek na dani po slevě"),
            QStringLiteral("z toho činí doplatek na daňovém bonusu\n#3\n)\n#%1\n) / přeplacená "
                           "částka na daňovém bonusu\n#3\n)\n#%1\n)")
                .arg(poznamka)};
}

// What the result lines of the settlement row of 2009 and 2010 print after the amounts.
inline const QString kVracenDne = QStringLiteral("Kč byl vrácen poplatníkovi dne");
// The room of that text: up to 2 cm before the date's cell ends, where the placeholder of an
// empty date ("-----------") begins.
constexpr int kMistoVracenDne = 1800 - 1470;

// The result lines of the settlement row of 2009 and 2010 from y, `krok` apart, with "Kč" at
// xKc and the footnote `poznamka` of the bonus line: the left texts in `pismo` (the form's
// 8 points, or the narrow face where they would run into the cells of their amounts), "Kč byl
// vrácen poplatníkovi dne" in `pismoDne`, the footnote numbers in 5 points.
inline void Vysledky(CAoSestStrana& s, int y, int krok, int xKc, int poznamka, int pismo,
                     int pismoDne)
{
    const QStringList popisky = VysledkyPopisky(poznamka);
    s.SetFont(pismo);
    for (int i = 0; i < 3; ++i)
        s.TextLeft(390, y - i * krok, popisky[i]);
    s.TextPieces(390, y - 3 * krok, popisky[3], kPoznamka, 0);
    s.SetFont(pismoDne);
    s.TextLeft(1470, y, kVracenDne);
    s.TextLeft(1470, y - krok, kVracenDne);
    s.SetFont(kText);
    s.TextLeft(xKc, y - 2 * krok, QStringLiteral("Kč"));
    s.TextLeft(xKc, y - 3 * krok, QStringLiteral("Kč"));
}

} // namespace pzp
