// The confirmation of taxable income for the tax years up to 2004 ("vzor č. 11"), 2005 ("vzor
// č. 13") and 2006 and 2007 ("vzor č. 15"): forms drawn at fixed points, texts first, then
// lines, then frames.

#include "reports/CBoSestPotvrzZdanPrij.h"
#include "reports/PotvrzZdanPrijKresleni.h"

namespace {

// One caption of the form. Coordinates are tenths of a millimetre and y grows more negative down
// the page, so -680 is 68 mm below the origin. The text is a borrowed pointer, which suits the
// string literals passed here.
struct PzpText
{
    int x, y;
    const char* text;
};

// Draws the captions in whatever font was last set on the page, so a caller picks the face first
// and starts a new list whenever the face changes.
void pzpTexty(CAoSestStrana& s, std::initializer_list<PzpText> texty)
{
    // The captions hold Czech letters, so the bytes are read as UTF-8 rather than as Latin-1.
    for (const PzpText& t : texty)
        s.TextLeft(t.x, t.y, QString::fromUtf8(t.text));
}

// Horizontal lines from x1 to x2 at y.
struct PzpVodorovna
{
    // The height comes first and then the two ends, unlike PzpText and PzpRamecek, which start
    // with x. Swapped numbers would still compile.
    int y, x1, x2;
};

void pzpVodorovne(CAoSestStrana& s, std::initializer_list<PzpVodorovna> cary, int pero = pzp::kCara)
{
    for (const PzpVodorovna& c : cary)
        s.Line(c.x1, c.y, c.x2 - c.x1, 0, pero);
}

// A vertical line at x from y1 down to y2.
void pzpSvisla(CAoSestStrana& s, int x, int y1, int y2)
{
    // Line takes the height as a positive number going down, while y itself is negative, hence y1
    // - y2: from -670 to -2225 gives 1555.
    s.Line(x, y1, 0, y1 - y2, pzp::kCara);
}

// The rounded frames: left, top, width, height, pen.
struct PzpRamecek
{
    // The top is a negative y and the height is positive downwards: top -670 with height 1555 ends
    // at -2225. Left 250 with width 1750 gives the right edge 2000 that the full-width lines also
    // reach.
    int x, y, w, h, pero;
};

void pzpRamecky(CAoSestStrana& s, std::initializer_list<PzpRamecek> ramecky)
{
    for (const PzpRamecek& r : ramecky)
        s.Box(r.x, r.y, r.w, r.h, r.pero, true);
}

// The payer's frames of the forms of 2005 to 2007.
void pzpPlatceRamecky2005(CAoSestStrana& s)
{
    // The second frame is the tax-number box. Its bottom edge, -2530 - 60 = -2590, is where the
    // ticks of pzpZnacky end, so the two must be moved together.
    pzpRamecky(s, {{250, -2300, 800, 180, pzp::kBunka},
                   {250, -2530, 600, 60, pzp::kBunka},
                   {1290, -2300, 710, 60, pzp::kBunka},
                   {1290, -2420, 710, 60, pzp::kBunka},
                   {1290, -2530, 710, 60, pzp::kBunka},
                   {1000, -2625, 1000, 200, pzp::kBunka}});
}

// The payer's captions of the forms of 2005 to 2007, with the pre-printed "C" and "Z" of the
// tax number, the signature caption and the form number.
void pzpPlatcePopisky2005(CAoSestStrana& s, const char* vzor)
{
    // The face changes twice below and the function leaves pzp::kPoznamka set, so a caller that
    // goes on drawing captions has to set its own font again.
    s.SetFont(pzp::kText);
    s.TextLeftRes(250, -2265, 1395);
    s.TextLeftRes(1290, -2265, 1396);
    s.TextLeftRes(1290, -2380, 1397);
    s.TextLeftRes(1290, -2500, 1398);
    s.TextLeftRes(250, -2500, 1399);
    // The two letters fill the first two cells of the tax-number box. pzpPlatceHodnoty2005
    // therefore prints the number without them, starting in the third cell.
    s.TextLeft(260, -2540, QStringLiteral("C"));
    s.TextLeft(310, -2540, QStringLiteral("Z"));
    s.SetFont(pzp::kText7);
    s.TextLeftRes(1340, -2860, 1409);
    s.SetFont(pzp::kPoznamka);
    s.TextLeft(250, -2860, QString::fromUtf8(vzor));
}

// Draws the small footnote marks that fall into the gaps left in the captions. It changes the
// current font and does not restore it.
void pzpPoznamky(CAoSestStrana& s, std::initializer_list<PzpText> cisla)
{
    s.SetFont(pzp::kPoznamka);
    pzpTexty(s, cisla);
}

// Eleven ticks of the tax-number box.
void pzpZnacky(CAoSestStrana& s, int y1, int y2)
{
    // The ticks cut the 60 mm box, x 250 to 850, into twelve cells: two for the printed letters
    // and ten for the number. The last tick at 790 is included because the test is <=.
    for (int x = 290; x <= 790; x += 50)
        pzpSvisla(s, x, y1, y2);
}

// The payer's values of the forms of 2005 to 2007: prepared by, telephone, date, the tax
// number after the pre-printed "CZ" (every character printed) and four lines of the address.
void pzpPlatceHodnoty2005(CAoSestStrana& s, const CAoDanPrijmyData& d, const QString& datum)
{
    // Sets its own font, so it can follow drawing in another face. The rows lie 10 below the tops
    // of the payer's frames at -2300, -2420 and -2530.
    s.SetFont(pzp::kHodnota);
    s.TextLeft(1350, -2310, d.vyhotovil, 600, 0);
    s.TextLeft(1350, -2430, d.telefon);
    // A date set on the report takes precedence over the one stored with the data; the stored one
    // is printed when the report's is empty.
    s.TextLeft(1350, -2540, datum.isEmpty() ? d.dne : datum);
    // The prefix must come off here because the background already carries "C" and "Z"; otherwise
    // the letters would be printed twice and push the digits two cells to the right.
    const QString dic = pzp::DicBezCZ(d.dic);
    // One character goes to each cell, 50 apart like the ticks: the first at 365, between the
    // ticks at 340 and 390, and the tenth at 815, in the last cell before 850.
    for (int i = 0; i < dic.size(); ++i)
        s.TextLeft(365 + 50 * i, -2540, dic.mid(i, 1));
    // The four lines fall at -2310, -2350, -2390 and -2430, inside the address frame that ends at
    // -2480.
    for (int i = 0; i < 4; ++i)
        s.TextLeft(300, -2310 - 40 * i, pzp::Radek(d.adresa, i), 700, 0);
}

// The children (up to `deti`), invalidity and school entries of the older forms: the months
// centred on x 880 and cut to 24 mm, the name from x 1050.
void pzpSeznamyStare(CAoSestStrana& s, const CAoDanPrijmyData& d, int deti, int skoly,
                     const int (&prvni)[3], int krokSkoly)
{
    s.SetFont(pzp::kHodnota);
    const QString* texty[3] = {&d.bod6, &d.bod7, &d.bod8};
    // These counts must match the slots ruled on the background. The form of 2004 has room for six
    // children and three schools, those of 2005 and 2007 for five and two; the invalidity row has
    // three slots on each of them.
    const int pocty[3] = {deti, 3, skoly};
    // Only the school step varies. With 75 and a start of -1820 the two schools stand at -1820 and
    // -1895, in the taller slots of the later forms; the 2004 form uses 50.
    const int kroky[3] = {50, 50, krokSkoly};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < pocty[k]; ++i) {
            const int y = prvni[k] - kroky[k] * i;
            s.TextCenter(880, y, pzp::Radek(*texty[k], 2 * i), 240, 0);
            s.TextLeft(1050, y, pzp::Radek(*texty[k], 2 * i + 1));
        }
}

// The strokes of the interest row of 2004 and 2005: line 0 "S" strikes "předpokládané", "P" the
// two halves of "skutečné"; line 1 "1" strikes "úvěru", "2" "úvěrů" (`y` the top of those).
void pzpUroky(CAoSestStrana& s, const CAoDanPrijmyData& d, int y)
{
    // Any value other than the two letters leaves both words unstruck. The same holds for the loan
    // line below, and the two choices do not depend on each other.
    const QString druh = pzp::Radek(d.bod9_10, 0);
    if (druh == u"S") {
        pzp::Preskrtnout(s, 400, -2030, 510, -2050, pzp::kTah);
    } else if (druh == u"P") {
        // The word is broken over two lines of the caption, "skuteč-" and "né", so it takes two
        // strokes, the second one lower and further left.
        pzp::Preskrtnout(s, 600, -2025, 710, -2045, pzp::kTah);
        pzp::Preskrtnout(s, 370, -2050, 410, -2070, pzp::kTah);
    }
    const QString uvery = pzp::Radek(d.bod9_10, 1);
    if (uvery == u"1")
        pzp::Preskrtnout(s, 1480, y, 1570, y - 20, pzp::kTah);
    else if (uvery == u"2")
        pzp::Preskrtnout(s, 1585, y, 1645, y - 20, pzp::kTah);
}

// The stroke of the declaration: "N" strikes "podepsal", anything else "nepodepsal".
void pzpProhlaseni(CAoSestStrana& s, const CAoDanPrijmyData& d, std::pair<int, int> podepsal,
                   std::pair<int, int> nepodepsal, int y1, int y2)
{
    // An empty or unknown value takes the second branch and so counts as signed; unlike the
    // settlement stroke, this one is drawn in either case.
    const auto [l, r] = pzp::Radek(d.popl_text, 4) == u"N" ? podepsal : nepodepsal;
    pzp::Preskrtnout(s, l, y1, r, y2, pzp::kTah);
}

// The stroke of the settlement: "B" strikes "nebylo" and "N" "bylo" between the edges given.
void pzpZuctovaniStare(CAoSestStrana& s, const CAoDanPrijmyData& d, std::pair<int, int> nebylo,
                       std::pair<int, int> bylo, int y1, int y2)
{
    // The flag is the fifth line of the text. Without "B" or "N" neither word is struck and the
    // row stays open.
    const QString priznak = pzp::Radek(d.bod9_10, 4);
    if (priznak == u"B")
        pzp::Preskrtnout(s, nebylo.first, y1, nebylo.second, y2, pzp::kTah);
    else if (priznak == u"N")
        pzp::Preskrtnout(s, bylo.first, y1, bylo.second, y2, pzp::kTah);
}

// The settlement row's caption of the forms of 2005 and 2004, the words the other way round.
const QString kByloNebylo2005 =
    QStringLiteral("Roční zúčtování záloh a daňového zvýhodnění bylo - nebylo");
// These strings serve to find the edges of the words and must agree with the start of the caption
// drawn on the background, up to "nebylo". If a caption is reworded without them, the strokes land
// beside the words.
const QString kByloNebylo2004 = QStringLiteral("Roční zúčtování záloh bylo - nebylo");

} // namespace

// Draws each caption whose marks must fit its gaps in a face chosen by measuring, then measures
// again with that same face to place the mark. The chosen faces are therefore kept in variables or
// asked for again through pismoProhlaseni2007.
void CBoSestPotvrzZdanPrij::BuildPozadi2007Texts()
{
    CAoSestStrana& s = m_pozadi;
    s.SetFont(pzp::kTitul);
    s.TextLeftRes(815, -80, 1356);
    s.SetFont(pzp::kPodtitul);
    s.TextCenterRes(1150, -170, 1357, 1550, 0);
    // The captions keep the gaps for their footnote marks at the form's points.
    // the narrow face where the device's font moves a gap off its mark, and where even that
    // does not hold it, the mark where the gap falls.
    const quint16 podtitul =
        pismoProZnacky(pzp::kPodtitul, 600, false, LoadText(1358), {{0, 1730}});
    // The pair {0, 1730} means that gap number 0 of the caption belongs at x 1730. Caption, face
    // and start x must be the same here and in the xOdkazu call below, or the mark would be placed
    // for another layout.
    s.SetFont(podtitul);
    s.TextLeftRes(600, -220, 1358);
    s.SetFont(pzp::kTucne8);
    s.TextLeft(xOdkazu(600, false, podtitul, LoadText(1358), 0, 1730), -220, QStringLiteral("1"));
    s.SetFont(pzp::kZakon);
    s.TextCenterRes(1150, -270, 1359, 1800, 0);
    s.SetFont(pzp::kTucne10);
    s.TextLeftRes(780, -340, 1360);

    s.SetFont(pzp::kText);
    s.TextLeftRes(300, -420, 1031);
    s.TextLeftRes(300, -450, 1032);
    // Kept for later: the mark "2" of this caption is drawn near the end of the function and is
    // measured in this face.
    const quint16 rodneCislo = pismoProZnacky(pzp::kText, 1355, false, LoadText(1033), {{0, 1505}});
    s.SetFont(rodneCislo);
    s.TextLeftRes(1355, -450, 1033);
    s.SetFont(pzp::kText);
    s.TextLeftRes(300, -500, 1837);
    s.TextLeftRes(1660, -500, 5119);
    s.SetFont(pismoProhlaseni2007());
    s.TextLeftRes(300, -550, 1366);
    // Where the device's font is wider, the captions end before their marks at 120 mm and 163 mm.
    const QString obdobi = QStringLiteral("- na zdaňovací období");
    const QString mesice = QStringLiteral("- na tyto měsíce zdaňovacího období (číselné označení)");
    // The room is the distance from the caption's start to its mark: 1200 - 915 = 285, or 28.5 mm,
    // and for the months 1630 - 915 = 715, or 71.5 mm.
    s.SetFont(pismoDoMista(pzp::kText, {obdobi}, 1200 - 915));
    s.TextLeft(915, -550, obdobi);
    s.SetFont(pismoDoMista(pzp::kText, {mesice}, 1630 - 915));
    s.TextLeft(915, -605, mesice);
    s.SetFont(pzp::kText);
    // The brackets are drawn apart from the captions, 1 mm to the right of the marks "3" at 1200
    // and 1630, so a narrower face of the caption cannot shift them.
    pzpTexty(s, {{1210, -550, ")"}, {1640, -605, ")"}});

    // The order is the row order of the form: entry n - 1 is row n. FillData2007 keeps its values
    // in an array of the same order and length.
    const char* const popisky[12] = {
        "Úhrn příjmů ze závislé činnosti a funkčních požitků",
        "Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna               (§ 5 odst. 4 zákona)",
        "Zúčtováno v měsících (číselné označení)",
        "Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných v minulých zdaňovacích obdobích",
        "Úhrn pojistného z příjmů uvedených na ř. 1 (§ 6 odst. 13 zákona)",
        "Pojistné sražené nebo uhrazené poplatníkem z příjmů na ř. 2",
        "Pojistné sražené nebo uhrazené poplatníkem z příjmů na ř. 4",
        "Základ daně",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 1",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 2",
        "Skutečně sražená záloha na daň z příjmů uvedených na ř. 4",
        "Úhrn vyplacených měsíčních daňových bonusů",
    };
    for (int n = 1; n <= 12; ++n) {
        // Rows are 5 mm apart: row 1 at -680, row 12 at -1230. FillData2007 uses the same formula,
        // so a change here must be made there too.
        const int y = -680 - 50 * (n - 1);
        const QString popisek = QString::fromUtf8(popisky[n - 1]);
        s.TextLeft(280, y, QString::number(n) + u'.');
        // Row 11's label ends before its footnote mark at 114 mm.
        if (n == 11)
            s.SetFont(pismoDoMista(pzp::kText, {popisek}, 1140 - 380));
        s.TextLeft(380, y, popisek);
        // Puts the normal face back after row 11, so that row 12 and the texts after the loop are
        // not drawn in the fitted one.
        s.SetFont(pzp::kText);
    }
    // The heights are those of the numbered rows: -780 is row 3, which lists months and has its
    // amount cell crossed out, -1030 is row 8 with its formula, and -1180 is row 11 with the
    // bracket after its mark.
    pzpTexty(s, {{1510, -780, "XXXXXXXXXXXXXXXXXXXXXXXXXX"},
                 {550, -1030, "(ř. 2 + ř. 4 - ř. 6 - ř. 7)"},
                 {1150, -1180, ")"}});

    pzpTexty(s, {{280, -1280, "13."},
                 {380, -1280, "Děti uplatněné jako"},
                 {380, -1320, "vyživované pro účely"},
                 {380, -1360, "daňového zvýhodnění podle"},
                 {380, -1400, "§ 35c a § 35d zákona"},
                 {830, -1275, "Od - do"},
                 {1370, -1275, "Jméno - rodné číslo"},
                 {280, -1570, "14."},
                 {380, -1565, "Invalidita (ZTP/P) poplatníka"},
                 {830, -1565, "Od - do"},
                 {1340, -1565, "Stupeň invalidity (ZTP/P)"},
                 {280, -1770, "15."},
                 {380, -1770, "Soustavná příprava na budou-"},
                 {830, -1765, "Od - do"},
                 {1470, -1765, "Škola"},
                 {280, -1970, "16."},
                 {380, -1970,
                  "Roční zúčtování záloh a daňového zvýhodnění nebylo - bylo   ) provedeno s "
                  "tímto výsledkem:"}});
    // Continues the caption of row 14 at a tighter spacing: its first line stands at -1565, and
    // -1602 is 37 below it. Row 15 goes on in the same way from -1770 to -1807.
    pzp::Radky(s, 380, -1602, 37,
               {"uplatněná jako sleva na", "dani podle § 35ba odst. 1", "písm. c) až e) zákona",
                "pro snížení záloh na daň"});
    pzp::Radky(s, 380, -1807, 37,
               {"cí povolání poplatníka uplatně-", "ná jako sleva na dani podle",
                "§ 35ba odst. 1 písm. f) zákona", "pro snížení záloh na daň"});

    s.SetFont(pzp::kText7);
    pzpTexty(s, {{380, -2030,
                  "Přeplatek na dani z ročního zúčtování záloh (§ 38ch odst. 5 zákona) ve výši"},
                 {1390, -2030, "Kč byl vrácen poplatníkovi dne"},
                 {380, -2080, "Doplatek ze zúčtování (§ 35d odst. 8 zákona) ve výši"},
                 {1390, -2080, "Kč byl vrácen poplatníkovi dne"},
                 {380, -2130, "z toho činí přeplatek na dani po slevě"},
                 {1950, -2130, "Kč"},
                 {1950, -2180, "Kč"}});
    // Held in a variable because the text is measured for its face, drawn, and measured again for
    // each of its four marks. Its runs of blanks are the gaps and must stay.
    const QString bonus =
        QStringLiteral("z toho činí doplatek na daňovém bonusu   )   )/přeplacená "
                       "částka na daňovém bonusu   )   )");
    const quint16 pismoBonusu =
        pismoProZnacky(pzp::kText7, 380, false, bonus, {{0, 845}, {1, 870}, {2, 1345}, {3, 1370}});
    s.SetFont(pismoBonusu);
    s.TextLeft(380, -2180, bonus);
    pzpPlatcePopisky2005(s, "25 5460 MFin 5460 - vzor č. 15");
    const auto odkaz = [this](int x, quint16 font, const QString& text, int poradi, int bod) {
        return xOdkazu(x, false, font, text, poradi, bod);
    };
    const QString prohlaseni = LoadText(1366);
    // pzpPlatcePopisky2005 leaves this same face set, but naming it here keeps the marks right if
    // the order of calls changes.
    s.SetFont(pzp::kPoznamka);
    s.TextLeft(odkaz(1355, rodneCislo, LoadText(1033), 0, 1505), -450, QStringLiteral("2"));
    s.TextLeft(odkaz(300, pismoProhlaseni2007(), prohlaseni, 0, 720), -550, QStringLiteral("3"));
    // The gap before the declaration's last ")" is two blanks of a face made smaller to keep the
    // caption in its room: the mark moved into it starts right after "prohlášení".
    int xProhlaseni = odkaz(300, pismoProhlaseni2007(), prohlaseni, 1, 885);
    // An answer of 885 means that the mark keeps the form's own point. Otherwise it goes 1 past
    // the right edge of the word; the edges {884, 884} handed over give 884 + 1 = 885, the same
    // point again.
    if (xProhlaseni != 885)
        xProhlaseni =
            xSlova(300, pismoProhlaseni2007(), prohlaseni, QStringLiteral("prohlášení"), {884, 884})
                .second +
            1;
    s.TextLeft(xProhlaseni, -550, QStringLiteral("4"));
    pzpTexty(s, {{1200, -550, "3"}, {1630, -605, "3"}, {1140, -1180, "5"}, {1140, -1972, "3"}});
    // These points repeat those passed to pismoProZnacky for the same caption, in the order of the
    // gaps, and both lists must be changed together.
    const int body[4] = {845, 870, 1345, 1370};
    const char* const cisla[4] = {"3", "6", "3", "6"};
    for (int i = 0; i < 4; ++i)
        s.TextLeft(odkaz(380, pismoBonusu, bonus, i, body[i]), -2180,
                   QString::fromLatin1(cisla[i]));
}

// Rules the table so that the lines fall between the rows set by the texts and the values of
// FillData2007. The first group underlines the fields of the header.
void CBoSestPotvrzZdanPrij::BuildPozadi2007Lines()
{
    CAoSestStrana& s = m_pozadi;
    pzpVodorovne(s, {{-480, 440, 1330},
                     {-480, 1550, 1980},
                     {-525, 800, 1635},
                     {-525, 1740, 1980},
                     {-580, 1230, 1980},
                     {-630, 1660, 1980}});
    // Twelve lines, from -720 to -1270, one under each of the numbered rows, each 40 below the top
    // of its row.
    for (int y = -720; y >= -1270; y -= 50)
        s.Line(250, y, 1750, 0, pzp::kCara);
    for (const int y : {-1555, -1755, -1960})
        s.Line(250, y, 1750, 0, pzp::kCara);
    // These start at 780, right of the captions of rows 13 to 15, and cut the slots: five for
    // children from -1310, three for invalidity from -1600 and two for schools from -1805, as
    // pzpSeznamyStare is told in FillData2007.
    for (const int y : {-1310, -1355, -1405, -1455, -1505, -1600, -1650, -1700, -1805, -1875})
        s.Line(780, y, 1220, 0, pzp::kCara);
    s.Line(350, -2010, 1650, 0, pzp::kCara);
    pzpVodorovne(s,
                 {{-2054, 1230, 1380},
                  {-2054, 1740, 1980},
                  {-2104, 980, 1380},
                  {-2104, 1740, 1980},
                  {-2154, 805, 1940},
                  {-2204, 1410, 1940}},
                 pzp::kTeckovane);
    // Runs the full height of the table frame, -670 to -2225, and parts the row numbers from the
    // captions.
    pzpSvisla(s, 350, -670, -2225);
    pzpSvisla(s, 780, -1270, -1960);
    pzpSvisla(s, 1000, -1270, -1960);
    // Stands in row 3 alone and closes off the cell where the months are printed from x 1100.
    pzpSvisla(s, 1050, -770, -820);
    pzpSvisla(s, 1490, -670, -1270);
    pzpZnacky(s, -2575, -2590);
}

void CBoSestPotvrzZdanPrij::BuildPozadi2007Frames()
{
    CAoSestStrana& s = m_pozadi;
    // The table frame has the same top and height as the line at x 350; changing one without the
    // other leaves the line short or sticking out.
    pzpRamecky(s, {{250, -410, 1750, 240, pzp::kBunka}, {250, -670, 1750, 1555, pzp::kTabulka}});
    pzpPlatceRamecky2005(s);
}

// Fills the data page that goes over the background drawn by the BuildPozadi2007 methods. Both use
// the same coordinates, so a field moved there has to be moved here.
void CBoSestPotvrzZdanPrij::FillData2007(qint32 pracovnik, CAoDanPrijmyData d)
{
    Q_UNUSED(pracovnik);
    CAoSestStrana& s = m_data;
    // Drops what an earlier fill left on the page, so that a second call does not print one
    // person's values over another's.
    s.ClearPrvky();
    s.SetFont(pzp::kText);
    // Row 2 speaks of income paid by 31 January, which falls in the year after the tax period: for
    // 2007 the gap in the caption gets 2008.
    s.TextLeft(1040, -730, QString::number(GetRok(d.obdobi) + 1));
    s.SetFont(pzp::kTucne10);
    s.TextLeft(1250, -340, d.obdobi);
    s.SetFont(pzp::kHodnota);
    s.TextLeft(550, -440, pzp::Radek(d.popl_text, 0), 600, 0);
    s.TextLeft(1600, -440, pzp::Radek(d.popl_text, 1));
    s.TextLeft(815, -485, pzp::Radek(d.popl_text, 2), 700, 0);
    s.TextLeft(1760, -485, pzp::Radek(d.popl_text, 3));
    // The edges of the words are measured in the face in which the caption was drawn, from the
    // same x 300; another face would put the stroke beside the word.
    pzpProhlaseni(s, d, xPodepsal(300, pismoProhlaseni2007(), {420, 530}),
                  xNepodepsal(300, pismoProhlaseni2007(), {560, 710}), -560, -580);
    s.SetFont(pzp::kHodnota);
    s.TextRight(1900, -540, pzp::Radek(d.popl_text, 5));
    s.TextRight(1900, -590, pzp::Radek(d.popl_text, 6));
    const QString nula = QStringLiteral("0");
    const QString hodnoty[12] = {
        pzp::Radek(d.bod1_5, 0), pzp::Radek(d.bod1_5, 0), QString(), nula,
        pzp::Radek(d.bod1_5, 2), pzp::Radek(d.bod1_5, 2), nula,      pzp::Radek(d.bod1_5, 3),
        pzp::Radek(d.bod1_5, 4), pzp::Radek(d.bod1_5, 4), nula,      pzp::Radek(d.bod1_5, 6)};
    for (int n = 1; n <= 12; ++n)
        s.TextRight(1900, -680 - 50 * (n - 1), hodnoty[n - 1]);
    // Row 3 has no amount; its months go into the left cell, beside the crossed-out one.
    s.TextLeft(1100, -780, pzp::Radek(d.bod1_5, 1));
    pzpSeznamyStare(s, d, 5, 2, {-1315, -1610, -1820}, 75);
    // On this form "nebylo" comes first, so its edges lie left of those of "bylo"; on the forms of
    // 2005 and 2004 it is the other way round.
    pzpZuctovaniStare(
        s, d, xSlova(380, pzp::kText, pzp::kNebyloBylo, QStringLiteral("nebylo"), {970, 1050}),
        xSlova(380, pzp::kText, pzp::kNebyloBylo, QStringLiteral("bylo"), {1075, 1125}), -1980,
        -2000);
    s.SetFont(pzp::kTucne8);
    s.TextRight(1360, -2015, pzp::Radek(d.bod9_10, 5));
    s.TextLeft(1750, -2015, pzp::Radek(d.bod9_10, 6));
    s.TextRight(1360, -2065, pzp::Radek(d.bod9_10, 7));
    s.TextLeft(1750, -2065, pzp::Radek(d.bod9_10, 8));
    s.TextRight(1910, -2115, pzp::Radek(d.bod9_10, 9));
    s.TextRight(1910, -2165, pzp::Radek(d.bod9_10, 10));
    pzpPlatceHodnoty2005(s, d, m_datum);
}

// Here the captions keep their set faces and the footnote marks stand at fixed points listed at
// the end, so moving or rewording a caption means adjusting its mark there.
void CBoSestPotvrzZdanPrij::BuildPozadi2005Texts()
{
    CAoSestStrana& s = m_pozadi;
    s.SetFont(pzp::kTitul);
    s.TextLeftRes(815, -80, 1356);
    s.SetFont(pzp::kPodtitul);
    s.TextCenterRes(1150, -160, 1357, 1550, 0);
    s.TextLeftRes(600, -220, 1358);
    s.SetFont(pzp::kTucne8);
    s.TextLeft(1730, -220, QStringLiteral("1"));
    s.SetFont(pzp::kZakon);
    s.TextCenterRes(1150, -300, 1359, 1800, 0);
    s.SetFont(pzp::kTucne10);
    s.TextLeft(880, -360, QStringLiteral("za zdaňovací období"));

    s.SetFont(pzp::kText);
    s.TextLeftRes(300, -420, 1031);
    s.TextLeftRes(300, -450, 1032);
    s.TextLeftRes(1355, -450, 1033);
    s.TextLeft(300, -515, QStringLiteral("Adresa bydliště (trvalého pobytu)"));
    s.TextLeftRes(1660, -515, 5119);
    s.TextLeftRes(300, -580, 1366);
    pzpTexty(s, {{915, -580, "- na zdaňovací období"},
                 {915, -650, "- na tyto měsíce zdaňovacího období (číselné označení)"},
                 {1960, -650, ")"}});

    // Rows 1 to 8 only; row 9 has two amounts and is laid out by hand below. The order must match
    // the array of line numbers in FillData2005.
    const char* const popisky[8] = {
        "Úhrn příjmů ze závislé činnosti a funkčních požitků",
        "Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna",
        "Zúčtováno v měsících (číselné označení)",
        "Úhrn pojistného (§ 6 odst. 13 zákona)",
        "Pojistné sražené nebo uhrazené poplatníkem z příjmů na ř. 2",
        "Základ daně",
        "Sražená záloha na daň (po případné slevě na dani) v úhrnné výši",
        "Sražená záloha na daň (po případné slevě na dani) z příjmů uvedených na ř. 2",
    };
    for (int n = 1; n <= 8; ++n) {
        const int y = -720 - 50 * (n - 1);
        s.TextLeft(280, y, QString::number(n) + u'.');
        s.TextLeft(380, y, QString::fromUtf8(popisky[n - 1]));
    }
    // Row 3 is crossed out at -820 and row 6 gets its formula at -970, both heights taken from the
    // loop above: -720 - 50 * 2 and -720 - 50 * 5.
    pzpTexty(s, {{1500, -820, "XXXXXXXXXXXXXXXXXXXXXXXXXX"},
                 {780, -970, "(ř. 2 - ř. 5)"},
                 {280, -1170, "9."},
                 {380, -1170, "Daňové zvýhodnění"},
                 {975, -1120, "Úhrn poskytnutých"},
                 {975, -1150, "měsíčních slev na dani (k ř. 7)"},
                 {975, -1190, "Úhrn vyplacených"},
                 {975, -1220, "měsíčních daňových bonusů (k ř. 7)"},
                 {280, -1265, "10."},
                 {380, -1265, "Děti uplatněné jako"},
                 {380, -1295, "vyživované"},
                 {820, -1260, "Od - do"},
                 {1370, -1260, "Jméno - rodné číslo"},
                 {280, -1570, "11."},
                 {380, -1570, "Invalidita (ZTP/P)"},
                 {380, -1605, "poplatníka uplatněná"},
                 {380, -1635, "pro srážku záloh na daň"},
                 {820, -1565, "Od - do"},
                 {1340, -1565, "Stupeň invalidity (ZTP/P)"},
                 {280, -1770, "12."},
                 {380, -1770, "Poplatník uplatnil pro srážku"},
                 {380, -1805, "záloh na daň, že je žákem"},
                 {380, -1840, "nebo studentem soustavně"},
                 {380, -1875, "se připravujícím na budoucí"},
                 {380, -1905, "povolání"},
                 {820, -1765, "Od - do"},
                 {1470, -1765, "Škola"},
                 {280, -1960, "13."},
                 {380, -1960, "Poplatník uplatnil pro srážku"},
                 {380, -1995, "záloh na daň úroky z úvěru"},
                 {380, -2025, "v předpokládané / skuteč-"},
                 {380, -2055, "né   ) výši"},
                 {820, -1960, "Od - do"},
                 {1190, -1960, "Uplatněná výše úroků z úvěru / úvěrů  ) celkem"},
                 {280, -2100, "14."},
                 {380, -2100,
                  "Roční zúčtování záloh a daňového zvýhodnění bylo - nebylo   ) provedeno s "
                  "tímto výsledkem:"},
                 {380, -2155, "Přeplatek na dani ve výši"},
                 {930, -2155, "Kč byl vrácen poplatníkovi dne"},
                 {380, -2210, "Doplatek na daňovém bonusu ve výši"},
                 {1040, -2210, "Kč byl vyplacen poplatníkovi dne"}});
    pzpPlatcePopisky2005(s, "25 5460 MFin 5460 - vzor č. 13");
    // Each mark lies in the gap before a ")" of its caption; the one at 1950, for instance, stands
    // 1 mm left of the bracket drawn at 1960.
    pzpPoznamky(s, {{1505, -450, "2"},
                    {720, -580, "3"},
                    {885, -580, "4"},
                    {1950, -650, "3"},
                    {1655, -1960, "3"},
                    {420, -2060, "3"},
                    {1130, -2100, "3"}});
}

void CBoSestPotvrzZdanPrij::BuildPozadi2005Lines()
{
    CAoSestStrana& s = m_pozadi;
    pzpVodorovne(s, {{-480, 440, 1330},
                     {-480, 1550, 1980},
                     {-540, 725, 1635},
                     {-540, 1740, 1980},
                     {-610, 1220, 1980},
                     {-675, 1660, 1940}});
    for (const int y :
         {-760, -810, -860, -910, -960, -1010, -1060, -1115, -1250, -1555, -1755, -1955, -2090})
        s.Line(250, y, 1750, 0, pzp::kCara);
    // Splits row 9 to the right of its caption into the monthly reliefs above and the paid bonuses
    // below.
    s.Line(950, -1185, 1050, 0, pzp::kCara);
    // The slots must hold what FillData2005 prints: the children at -1310 to -1510 lie between the
    // lines from -1300 down to the full line at -1555. The last line, -2000, belongs to the
    // interest row.
    for (const int y :
         {-1300, -1350, -1400, -1450, -1500, -1600, -1650, -1700, -1805, -1875, -2000})
        s.Line(750, y, 1250, 0, pzp::kCara);
    pzpVodorovne(s,
                 {{-2180, 715, 915}, {-2180, 1350, 1980}, {-2235, 850, 1030}, {-2235, 1465, 1975}},
                 pzp::kTeckovane);
    pzpSvisla(s, 350, -710, -2250);
    pzpSvisla(s, 950, -1115, -1250);
    pzpSvisla(s, 750, -1250, -2090);
    pzpSvisla(s, 1000, -1250, -2090);
    pzpSvisla(s, 1050, -810, -860);
    pzpSvisla(s, 1480, -710, -1250);
    pzpZnacky(s, -2575, -2590);
}

void CBoSestPotvrzZdanPrij::BuildPozadi2005Frames()
{
    CAoSestStrana& s = m_pozadi;
    pzpRamecky(s, {{250, -410, 1750, 285, pzp::kBunka}, {250, -710, 1750, 1540, pzp::kTabulka}});
    pzpPlatceRamecky2005(s);
}

void CBoSestPotvrzZdanPrij::FillData2005(qint32 pracovnik, CAoDanPrijmyData d)
{
    Q_UNUSED(pracovnik);
    CAoSestStrana& s = m_data;
    s.ClearPrvky();
    s.SetFont(pzp::kText);
    s.TextLeft(1040, -770, QString::number(GetRok(d.obdobi) + 1));
    s.SetFont(pzp::kTucne10);
    s.TextLeft(1250, -360, d.obdobi);
    s.SetFont(pzp::kHodnota);
    s.TextLeft(550, -440, pzp::Radek(d.popl_text, 0), 600, 0);
    s.TextLeft(1600, -440, pzp::Radek(d.popl_text, 1));
    s.TextLeft(740, -500, pzp::Radek(d.popl_text, 2), 700, 0);
    s.TextLeft(1760, -500, pzp::Radek(d.popl_text, 3));
    pzpProhlaseni(s, d, xPodepsal(300, pzp::kText, {420, 530}),
                  xNepodepsal(300, pzp::kText, {560, 710}), -590, -610);
    s.SetFont(pzp::kHodnota);
    s.TextLeft(1400, -570, pzp::Radek(d.popl_text, 5));
    s.TextRight(1900, -635, pzp::Radek(d.popl_text, 6));
    const int radky[8] = {0, 0, -1, 2, 2, 3, 4, 4};
    for (int n = 1; n <= 8; ++n)
        if (radky[n - 1] >= 0)
            s.TextRight(1900, -720 - 50 * (n - 1), pzp::Radek(d.bod1_5, radky[n - 1]));
    s.TextLeft(1100, -820, pzp::Radek(d.bod1_5, 1));
    s.TextRight(1900, -1130, pzp::Radek(d.bod1_5, 5));
    s.TextRight(1900, -1195, pzp::Radek(d.bod1_5, 6));
    pzpSeznamyStare(s, d, 5, 2, {-1310, -1610, -1820}, 75);
    pzpUroky(s, d, -1970);
    s.SetFont(pzp::kHodnota);
    // The months of the interest go into the column under "Od - do" and the total to the right
    // edge of the row, both below the words that pzpUroky strikes.
    s.AddPrvek(-3, pzp::Radek(d.bod9_10, 2), 870, -2030, 250, 0);
    s.TextRight(1900, -2030, pzp::Radek(d.bod9_10, 3));
    pzpZuctovaniStare(
        s, d, xSlova(380, pzp::kText, kByloNebylo2005, QStringLiteral("nebylo"), {1045, 1125}),
        xSlova(380, pzp::kText, kByloNebylo2005, QStringLiteral("bylo"), {965, 1015}), -2110,
        -2130);
    // The font is named again after the strokes, so the amounts do not rely on what the calls
    // before them leave set.
    s.SetFont(pzp::kHodnota);
    s.TextRight(900, -2140, pzp::Radek(d.bod9_10, 5));
    s.TextLeft(1600, -2140, pzp::Radek(d.bod9_10, 6));
    s.TextRight(1000, -2195, pzp::Radek(d.bod9_10, 7));
    s.TextLeft(1600, -2195, pzp::Radek(d.bod9_10, 8));
    pzpPlatceHodnoty2005(s, d, m_datum);
}

// This form has its own payer block and its own footnotes at the foot of the page, so it does not
// use pzpPlatcePopisky2005.
void CBoSestPotvrzZdanPrij::BuildPozadi2004Texts()
{
    CAoSestStrana& s = m_pozadi;
    s.SetFont(pzp::kTitul);
    s.TextLeftRes(815, -130, 1356);
    s.SetFont(pzp::kPodtitul);
    pzpTexty(s, {{430, -230, "o zdanitelných příjmech ze závislé činnosti a funkčních požitků  )"},
                 {800, -290, "a o sražených zálohách na daň"}});
    s.SetFont(pzp::kTucne10);
    pzpTexty(s, {{240, -350,
                  "dle z. č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších předpisů (dále "
                  "jen \"zákon o daních z příjmů\")"},
                 {690, -420, "za zdaňovací období"}});
    s.SetFont(pzp::kTucne8);
    s.TextLeft(1826, -230, QStringLiteral("1"));

    s.SetFont(pzp::kText);
    s.TextLeftRes(300, -505, 1031);
    s.TextLeftRes(300, -535, 1032);
    pzpTexty(s, {{1200, -535, "rod. č.  )"}, {300, -610, "bydliště"}});
    s.TextLeftRes(1200, -610, 5119);
    s.TextLeftRes(300, -680, 1366);
    pzpTexty(s,
             {{915, -680, "- na zdaňovací období"},
              {915, -750, "- na tyto měsíce zdaňovacího období (číselné označení)"},
              {1960, -750, ")"},
              {280, -850, "1."},
              {280, -990, "2."},
              {380, -990, "Zúčtováno v měsících (číselné označení)"},
              {1500, -990, "XXXXXXXXXXXXXXXXXXXXXXXXXX"},
              {280, -1040, "3."},
              {380, -1040,
               "Od toho se odečte dle zákona o daních z příjmů pojistné (§ 6 odst. 13 písm. a) "
               "zák.)"},
              {280, -1090, "4."},
              {780, -1090, "(ř. 1 - ř. 3)"},
              {280, -1140, "5."},
              {280, -1190, "6."},
              {380, -1190, "Děti uplatněné jako"},
              {380, -1225, "vyživované pro srážku"},
              {380, -1260, "záloh na daň"},
              {820, -1195, "Od - do"},
              {1370, -1190, "Jméno - rodné číslo"},
              {280, -1545, "7."},
              {380, -1545, "Invalidita (ZTP/P)"},
              {380, -1580, "poplatníka uplatněná"},
              {380, -1615, "pro srážku záloh na daň"},
              {820, -1545, "Od - do"},
              {1340, -1545, "Stupeň invalidity (ZTP/P)"},
              {280, -1760, "8."},
              {380, -1755, "Poplatník uplatnil pro srážku"},
              {380, -1790, "záloh na daň, že je žákem"},
              {380, -1825, "nebo studentem soustavně"},
              {380, -1860, "se připravujícím na budoucí"},
              {380, -1895, "povolání"},
              {820, -1755, "Od - do"},
              {1470, -1755, "Škola"},
              {280, -1980, "9."},
              {380, -1950, "Poplatník uplatnil pro srážku"},
              {380, -1985, "záloh na daň úroky z úvěru"},
              {380, -2015, "v předpokládané / skuteč-"},
              {380, -2045, "né   ) výši"},
              {820, -1950, "Od - do"},
              {1190, -1950, "Uplatněná výše úroků z úvěru / úvěrů ) celkem"},
              {280, -2100, "10."},
              {380, -2100, "Roční zúčtování záloh bylo - nebylo   ) provedeno s tímto výsledkem:"},
              {380, -2175, "Přeplatek ve výši"}});
    // Aligned by its right end, so that the caption stops just before the dotted line for the
    // date, which starts at 1300, even where the font is wider.
    s.TextRight(1290, -2175, QStringLiteral("Kč vrácen poplatníkovi dne"));
    s.TextLeftRes(250, -2260, 1395);
    s.TextLeftRes(1290, -2260, 1396);
    s.TextLeftRes(1290, -2380, 1397);
    s.TextLeftRes(1290, -2505, 1398);
    s.TextLeftRes(250, -2505, 1399);
    s.SetFont(pzp::kTucne8);
    pzpTexty(s, {{380, -850, "Úhrn příjmů ze závislé činnosti"},
                 {380, -880, "a funkčních požitků"},
                 {380, -1090, "Základ daně"},
                 {380, -1140, "Sražená záloha na daň v úhrnné výši"}});
    s.SetFont(pzp::kText7);
    pzpTexty(s, {{260, -2710, ") potvrzení vyplní plátce daně v Kč"},
                 {260, -2740, ") u cizích státních příslušníků uvést datum narození"},
                 {260, -2770, ") nehodící se škrtněte"},
                 {260, -2800, ") § 38k odst. 4 zák. č. 586/1992 Sb., o daních z příjmů,"},
                 {260, -2830, "  ve znění pozdějších předpisů"}});
    s.TextLeftRes(1340, -2860, 1409);
    // The numbers 1 to 4 occur twice: in the gaps of the captions and at x 250 before the
    // explanations, whose texts start with the bracket. The mark "1" of the heading is drawn above
    // in a larger face.
    pzpPoznamky(s, {{250, -2870, "25 5460 MFin 5460 - vzor č. 11"},
                    {715, -681, "3"},
                    {880, -681, "4"},
                    {1950, -755, "3"},
                    {1280, -540, "2"},
                    {425, -2045, "3"},
                    {830, -2100, "3"},
                    {250, -2710, "1"},
                    {250, -2741, "2"},
                    {250, -2770, "3"},
                    {1650, -1945, "3"},
                    {250, -2800, "4"}});
}

void CBoSestPotvrzZdanPrij::BuildPozadi2004Lines()
{
    CAoSestStrana& s = m_pozadi;
    pzpVodorovne(s, {{-565, 440, 1180},
                     {-565, 1310, 1960},
                     {-640, 400, 1180},
                     {-640, 1260, 1960},
                     {-700, 1220, 1960},
                     {-780, 1650, 1930}});
    // Lists the lines from top to bottom with a flag for their extent: true runs the whole width
    // from 250, false starts at 750, right of the captions. Both end at 2000, since 250 + 1750
    // equals 750 + 1250.
    const struct
    {
        int y;
        bool cely;
    } cary[] = {{-980, true},   {-1030, true},  {-1080, true},  {-1130, true},  {-1180, true},
                {-1230, false}, {-1280, false}, {-1330, false}, {-1380, false}, {-1430, false},
                {-1480, false}, {-1530, true},  {-1580, false}, {-1630, false}, {-1680, false},
                {-1740, true},  {-1785, false}, {-1835, false}, {-1885, false}, {-1940, true},
                {-1985, false}, {-2080, true}};
    for (const auto& c : cary)
        s.Line(c.cely ? 250 : 750, c.y, c.cely ? 1750 : 1250, 0, pzp::kCara);
    s.Line(1300, -2200, 630, 0, pzp::kTeckovane);
    // Matches the table frame, whose top is -835 and height 1390, which gives the bottom -2225.
    pzpSvisla(s, 350, -835, -2225);
    pzpSvisla(s, 750, -1180, -2080);
    pzpSvisla(s, 1000, -1180, -2080);
    pzpSvisla(s, 1050, -980, -1030);
    pzpSvisla(s, 1480, -835, -1180);
}

void CBoSestPotvrzZdanPrij::BuildPozadi2004Frames()
{
    // The first frame surrounds the tax period that FillData2004 prints at 1250, -420; the other
    // forms have no such frame.
    pzpRamecky(m_pozadi, {{1070, -410, 500, 60, pzp::kBunka},
                          {250, -490, 1750, 310, pzp::kBunka},
                          {250, -835, 1750, 1390, pzp::kTabulka},
                          {250, -2300, 800, 190, pzp::kBunka},
                          {250, -2540, 755, 60, pzp::kBunka},
                          {1290, -2300, 710, 60, pzp::kBunka},
                          {1290, -2420, 710, 60, pzp::kBunka},
                          {1290, -2540, 710, 60, pzp::kBunka},
                          {1000, -2650, 1000, 200, pzp::kBunka}});
}

void CBoSestPotvrzZdanPrij::FillData2004(qint32 pracovnik, CAoDanPrijmyData d)
{
    Q_UNUSED(pracovnik);
    CAoSestStrana& s = m_data;
    s.ClearPrvky();
    s.SetFont(pzp::kTucne10);
    s.TextLeft(1250, -420, d.obdobi);
    s.SetFont(pzp::kHodnota);
    s.TextLeft(550, -525, pzp::Radek(d.popl_text, 0), 600, 0);
    s.TextLeft(1400, -525, pzp::Radek(d.popl_text, 1));
    s.TextLeft(450, -600, pzp::Radek(d.popl_text, 2), 700, 0);
    s.TextLeft(1400, -600, pzp::Radek(d.popl_text, 3));
    pzpProhlaseni(s, d, xPodepsal(300, pzp::kText, {420, 530}),
                  xNepodepsal(300, pzp::kText, {560, 710}), -690, -710);
    s.SetFont(pzp::kHodnota);
    s.TextLeft(1400, -655, pzp::Radek(d.popl_text, 5));
    s.TextRight(1900, -740, pzp::Radek(d.popl_text, 6));
    // Printed at -900 and not beside the number at -850, because the caption of row 1 takes two
    // lines.
    s.TextRight(1900, -900, pzp::Radek(d.bod1_5, 0));
    s.TextLeft(1100, -990, pzp::Radek(d.bod1_5, 1));
    s.TextRight(1900, -1040, pzp::Radek(d.bod1_5, 2));
    s.TextRight(1900, -1090, pzp::Radek(d.bod1_5, 3));
    s.TextRight(1900, -1140, pzp::Radek(d.bod1_5, 4));
    // Six children from -1240 end at -1490, above the full line at -1530; three schools from -1795
    // end at -1895, above the one at -1940.
    pzpSeznamyStare(s, d, 6, 3, {-1240, -1590, -1795}, 50);
    pzpUroky(s, d, -1960);
    s.SetFont(pzp::kHodnota);
    s.AddPrvek(-3, pzp::Radek(d.bod9_10, 2), 870, -2005, 250, 0);
    s.TextRight(1900, -2005, pzp::Radek(d.bod9_10, 3));
    pzpZuctovaniStare(
        s, d, xSlova(380, pzp::kText, kByloNebylo2004, QStringLiteral("nebylo"), {740, 820}),
        xSlova(380, pzp::kText, kByloNebylo2004, QStringLiteral("bylo"), {660, 710}), -2110, -2130);
    s.SetFont(pzp::kHodnota);
    s.TextRight(850, -2160, pzp::Radek(d.bod9_10, 5));
    s.TextLeft(1350, -2160, pzp::Radek(d.bod9_10, 6));
    s.TextLeft(1350, -2310, d.vyhotovil, 600, 0);
    s.TextLeft(1350, -2430, d.telefon);
    s.TextLeft(1350, -2550, m_datum.isEmpty() ? d.dne : m_datum);
    // Here the tax number is read as two lines, a prefix and the number itself, and printed in a
    // plain frame, not character by character as on the later forms.
    const QString dic0 = pzp::Radek(d.dic, 0);
    s.TextLeft(300, -2550, dic0);
    if (!dic0.isEmpty())
        s.Line(410, -2575, 30, 0, pzp::kTabulka);
    s.TextLeft(500, -2550, pzp::Radek(d.dic, 1));
    for (int i = 0; i < 4; ++i)
        s.TextLeft(300, -2310 - 40 * i, pzp::Radek(d.adresa, i), 700, 0);
}
