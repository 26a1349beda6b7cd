// The edition of the claim attachment printed for claims up to 2009.

#include "common/Datum.h"
#include "common/DruhPomeru.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestZadostNem.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"

#include <QPoint>
#include <QSize>
#include <algorithm>

namespace {

// The sizes below drive the front side, where the fixed texts use 9, the values filled in from a
// claim 8 and the footnotes 7.
constexpr int kZn09Text = 9;
constexpr int kZn09Hodnota = 8;
constexpr int kZn09Poznamka = 7;
// The back side's texts in 9 points and the captions under lines in 8, each in the narrow face
// and a point smaller at a time only where this device's font runs it out of its room.
constexpr int kZn09Zadni = 9;
constexpr int kZn09Popisek = 8;
constexpr int kZn09Moznost = 0x10A;
constexpr int kZn09Nadpis = 0x10E;
constexpr int kZn09Levy = 185;
constexpr int kZn09Pravy = 1895;
// The incapacity table: its first row's top, the row step, the rows always drawn and at most.
constexpr int kZn09Neschopnosti = -1490;
// The step is 5 more than m_vyskaPole2 (45), the height of a row, so the line under one row stays
// clear of the next row's text.
constexpr int kZn09KrokNeschopnosti = 50;
constexpr int kZn09RadkuNeschopnosti = 5;
// Ten rows are what fits above the signature. The tenth row ends at -1985, so the three lines of
// the declaration start at -2005, -2045 and -2085, just above the place and date at -2135. An
// eleventh row would push the last of them onto that line.
constexpr int kZn09RadkuNejvyse = 10;
// The bottom of the statements box.
constexpr int kZn09DolniHrana = -2275;

// The literals must arrive here as UTF-8 bytes. In another encoding the Czech letters would print
// wrongly, and the widths measured for choosing a font would be wrong too.
QString zn09(const char* text)
{
    return QString::fromUtf8(text);
}

// Takes the four edges and turns them into the corner, width and height that Box wants. As y falls
// down the page, the height is top minus bottom: edges 105, -70, 550, -290 give a box 445 wide and
// 220 high.
void zn09Box(CAoSestStrana& s, int levy, int horni, int pravy, int dolni, int styl = 2)
{
    s.Box(levy, horni, pravy - levy, horni - dolni, styl);
}

// Strikes a word out with a slanted line from the bottom left to the top right of the given edges.
// A positive height runs down the page, so the negative one here (-700 less -660 is -40) makes the
// line rise.
void zn09Skrtnout(CAoSestStrana& s, int levy, int horni, int pravy, int dolni)
{
    s.Line(levy, dolni, pravy - levy, dolni - horni, 4);
}

// A thin line from `levy` to `pravy` at y.
void zn09Cara(CAoSestStrana& s, int levy, int pravy, int y)
{
    s.Line(levy, y, pravy - levy, 0, 1);
}

// Centres the text between two x positions, with its top at y. A text containing line breaks needs
// `krok`, the distance between its lines; the default 0 is for a single line.
void zn09NaStred(CAoSestStrana& s, int levy, int pravy, int y, const QString& text, int font,
                 int krok = 0)
{
    DrawTextLinesCentered(s, QPoint(levy, 0), QSize(pravy - levy, 0), text, font, y, krok);
}

// Title before, surname, first name and, after a comma, the title after.
QString zn09CeleJmeno(const QString& uplne)
{
    // The stored name holds its parts in the order surname, first name, title before, title after,
    // parted by line feeds, which is not the printed order. "A\nB\nC\nD" comes out as "C A B, D".
    const QString prijmeni = GetSubString(uplne, 0, QLatin1Char('\n'));
    const QString jmeno = GetSubString(uplne, 1, QLatin1Char('\n'));
    const QString pred = GetSubString(uplne, 2, QLatin1Char('\n'));
    const QString za = GetSubString(uplne, 3, QLatin1Char('\n'));
    QString text = prijmeni + QLatin1Char(' ') + jmeno;
    // The titles are joined only when present, so that a name without them gets no stray space or
    // comma.
    if (!pred.isEmpty())
        text = pred + QLatin1Char(' ') + text;
    if (!za.isEmpty())
        text += QStringLiteral(", ") + za;
    // Removes the space left at an end when the surname or the first name is empty.
    return text.trimmed();
}

// The row count of the incapacity table: five, and one more for each incapacity above five, up
// to ten.
int zn09RadkuTabulky(int neschopnosti)
{
    // For example, 3 incapacities give 5 rows, 7 give 7 and 12 give 10.
    return std::clamp(neschopnosti, kZn09RadkuNeschopnosti, kZn09RadkuNejvyse);
}

} // namespace

// Draws the fixed part of the front: boxes, lines and texts that do not depend on a claim.
// DrawPredni2009 places its values by its own literal coordinates, so a line moved here must be
// moved there as well. The name line at -940, for instance, belongs to the name printed at -895.
void CBoSestZadostNem::DrawPredniRamec2009(CAoSestStrana& s) const
{
    // A caption centred under its line, within the line's length.
    const auto popisek = [&](int levy, int pravy, int y, const QString& text) {
        zn09NaStred(s, levy, pravy, y, text,
                    FontDoMista(m_print, kZn09Popisek, {text}, pravy - levy));
    };
    // Must stay ahead of the drawing calls, as it clears the side's elements. For the same reason
    // the data pass calls the frame before it adds any value.
    s.ClearPrvky();
    s.SetFont(kZn09Text);
    zn09Box(s, 105, -70, 550, -290);
    s.TextLeft(135, -90, zn09("Evidenční štítek"));
    zn09Box(s, 580, -70, 1185, -450);
    s.TextLeft(605, -90, zn09("Zaměstnavatel:"));
    s.TextLeft(605, -240, zn09("IČO:"));
    s.TextLeft(605, -345, zn09("Variabilní symbol:"));
    zn09Box(s, 1210, -70, 1870, -455);
    s.TextLeft(1230, -80, zn09("Pro záznamy OSSZ (PSSZ, MSSZ)"));

    // The benefit claimed.
    zn09Box(s, 105, -545, 1885, -835);
    zn09NaStred(s, 105, 1885, -570, zn09("Příloha k žádosti o:"), kZn09Nadpis);
    s.SetFont(kZn09Moznost);
    s.TextLeft(185, -660, zn09("nemocenské**)"));
    s.TextLeft(1005, -660, zn09("ošetřovné**)"));
    s.TextLeft(125, -785, zn09("peněžitou pomoc v mateřství**)"));
    s.TextLeft(945, -785, zn09("vyrovnávací příspěvek v těhotenství a mateřství**)"));
    zn09Cara(s, 520, 930, -710);
    popisek(520, 930, -715, zn09("číslo rozhodnutí o vzniku DPN"));
    zn09Cara(s, 1300, 1885, -710);
    popisek(1300, 1885, -715, zn09("číslo rozhodnutí o potřebě ošetřování"));

    // The employee.
    zn09Box(s, 105, -870, 1885, -1180);
    // TextLeft takes no font of its own, so the font is set again after captions and centred
    // texts, which are drawn with other sizes.
    s.SetFont(kZn09Text);
    s.TextLeft(125, -890, zn09("Zaměstnanec:"));
    zn09Cara(s, 425, 1155, -940);
    popisek(425, 1155, -945, zn09("(příjmení a jméno)"));
    s.SetFont(kZn09Text);
    s.TextLeft(1175, -890, zn09("Rodné číslo*)"));
    zn09Box(s, 1420, -880, 1870, -940);
    // Nine dividers, from 1465 to 1825, cut the 450 wide box into ten cells of 45. The one at 1690
    // has another style because it follows the sixth cell, where the slash of the number would
    // stand.
    for (int x = 1465; x < 1870; x += 45)
        s.Line(x, -880, 0, 60, x == 1690 ? 4 : 1);
    s.TextLeft(125, -1005, zn09("Je u nás zaměstnán/a od:"));
    zn09Cara(s, 645, 1220, -1055);
    s.TextLeft(1240, -1005, zn09("do:"));
    zn09Cara(s, 1315, 1885, -1055);
    popisek(1315, 1885, -1060, zn09("(vyplňuje se jen při skončení zaměstnání)"));
    s.SetFont(kZn09Text);
    // The line feeds part the pieces of one printed line, not separate lines. The piece starting
    // with # is a footnote mark.
    s.TextPieces(125, -1120, zn09("jako /druh činnosti/\n#1)\n:"), 6, 0);
    zn09Cara(s, 560, 1885, -1160);

    // The countable income of the decisive period.
    zn09Box(s, 105, -1217, 1885, -2457);
    zn09NaStred(s, 105, 1885, -1237, zn09("ÚDAJE O ZAPOČITATELNÉM PŘÍJMU V ROZHODNÉM OBDOBÍ:"), 12);
    // These close the heading, the row with the period's dates and the column headings. The last
    // one, at -1517, is also the top of the first month's row.
    for (const int y : {-1307, -1397, -1517})
        zn09Cara(s, 105, 1885, y);
    s.SetFont(kZn09Text);
    s.TextLeft(125, -1327, zn09("Rozhodné období od:"));
    zn09Cara(s, 580, 1280, -1377);
    s.TextLeft(1300, -1327, zn09("do:"));
    zn09Cara(s, 1375, 1885, -1377);
    // The two column dividers run from the column headings down to the bottom of the box at -2457.
    s.Line(610, -1397, 0, 2457 - 1397, 1);
    s.Line(1280, -1397, 0, 2457 - 1397, 1);
    zn09NaStred(s, 105, 610, -1427, zn09("Kalendářní\nměsíc, rok:"), kZn09Text, m_krok);
    s.SetFont(kZn09Text);
    s.TextPieces(790, -1427, zn09("Započitatelný příjem\n#3)"), 6, 0);
    zn09NaStred(s, 610, 1280, -1472, zn09("(vyměřovací základ) v Kč:"), kZn09Text);
    zn09NaStred(s, 1280, 1885, -1407,
                zn09("Vyloučené doby podle § 18 odst. 8\nzákona číslo 187/2006 Sb.\nPočet "
                     "kalendářních dnů:"),
                kZn09Text, 38);
    // Twelve month rows of 72 each. The twelfth line, at -2381, parts the months from the row of
    // totals, which the bottom of the box closes. The start and the step are repeated in the call
    // of mesice in DrawPredni2009 and must agree with it.
    for (int k = 1; k <= 12; ++k)
        zn09Cara(s, 105, 1885, -1517 - 72 * k);
    s.SetFont(12);
    s.TextLeft(225, -2407, zn09("Celkem"));

    s.SetFont(kZn09Poznamka);
    s.TextRight(135, -2497, QStringLiteral("*)"));
    s.TextRight(135, -2537, QStringLiteral("**)"));
    s.TextLeft(205, -2497,
               zn09("Není-li rodné číslo přidělené, uvede se evidenční číslo pojištěnce nebo "
                    "datum narození."));
    s.TextLeft(205, -2537, zn09("Nehodící se škrtněte."));
    DrawTextLinesRight(s, QPoint(1795, 0), zn09("ČSSZ - 89 621 1\nI/2009"), kZn09Text, -2627,
                       m_krok);
}

// Draws the whole front side of one claim: first the frame, then the values over its empty fields.
void CBoSestZadostNem::DrawPredni2009(CAoSestStrana& s, const CBoNemDavkyRozh& z) const
{
    DrawPredniRamec2009(s);
    DrawTextLinesLeft(s, QPoint(625, -135), zamestnavatel(), kZn09Text, 0, 45, 560);
    s.TextLeft(625, -290, icoFirmy());
    s.TextLeft(625, -395, variabilniSymbol());

    // Each benefit other than the claimed one is struck out, at the place where the frame printed
    // its name. For Osetrovne the other three are crossed; for Zadna all four are, and no decision
    // number is printed.
    const Davka d = davka(z);
    if (d != Davka::Nemocenske)
        zn09Skrtnout(s, 185, -660, 445, -700);
    if (d != Davka::Osetrovne)
        zn09Skrtnout(s, 1005, -660, 1230, -700);
    if (d != Davka::Materska)
        zn09Skrtnout(s, 125, -785, 645, -825);
    if (d != Davka::Vyrovnavaci)
        zn09Skrtnout(s, 945, -785, 1785, -825);
    // The form has a line for a decision number only beside these two benefits, so for the others
    // the number is left out.
    if (d == Davka::Nemocenske)
        zn09NaStred(s, 520, 930, -665, z.m_cisloRozhodnuti, kZn09Hodnota);
    else if (d == Davka::Osetrovne)
        zn09NaStred(s, 1300, 1885, -665, z.m_cisloRozhodnuti, kZn09Hodnota);

    zn09NaStred(s, 425, 1155, -895, zn09CeleJmeno(z.m_uplneJmeno), kZn09Hodnota);
    // The slash is taken out of a copy, since the cells hold digits only; with it, the digits
    // after it would move one cell to the right. Ten digits fill the ten cells.
    QString cislo = z.m_cisloSocPoj;
    cislo.remove(QLatin1Char('/'));
    SestRect rc;
    // The rectangle repeats the edges of the box with the cells in the frame.
    DrawTextInRect(s, SetSestRect(rc, 1420, -880, 1870, -940), -3, 5, cislo, kZn09Hodnota, 35, 46,
                   0, 0);
    zn09NaStred(s, 645, 1220, -1010, FormatDatum(z.m_zacatekZamestnani), kZn09Hodnota);
    zn09NaStred(s, 1315, 1885, -1010, FormatDatum(z.m_konecZamestnani), kZn09Hodnota);
    s.TextLeft(580, -1115, FormatDruhCinnostiText(z.m_druhCinnosti));
    zn09NaStred(s, 580, 1280, -1332, FormatDatum(z.m_obdobiOd), kZn09Hodnota);
    zn09NaStred(s, 1375, 1885, -1332, FormatDatum(KonecObdobi(z)), kZn09Hodnota);
    // The first row's top and the step match the frame's month lines, and the totals share the
    // height of the word "Celkem" at -2407. The x positions 205, 1180 and 1785 fall in the columns
    // for month, income and days.
    mesice(s, z, -1517, 72, 205, 1180, 1785, -2407);
}

// Draws the fixed part of the back. It needs the number of incapacities because the table grows
// with it and the declaration below moves down, while the signature, the instructions and the
// footnotes hang on the fixed bottom of the box.
void CBoSestZadostNem::DrawZadniRamec2009(CAoSestStrana& s, int neschopnosti) const
{
    s.ClearPrvky();
    s.SetFont(kZn09Zadni);
    zn09Box(s, 115, -25, kZn09Pravy, kZn09DolniHrana);
    // A text from x on one line in the room up to `pravy` (the next text or line on it); its
    // footnote marks, printed small, are left out of the measure.
    const auto text = [&](int x, int y, const char* t, int pravy = kZn09Pravy) {
        // The text is measured without its marks but printed with them. "Pravděpodobná výše
        // příjmu\n#4)\n:" is measured as "Pravděpodobná výše příjmu:" against the 460 between 185
        // and 645.
        const QString cely = zn09(t);
        QString mereny;
        for (const QString& kus : cely.split(u'\n'))
            if (!kus.startsWith(u'#'))
                mereny += kus;
        s.SetFont(FontDoMista(m_print, kZn09Zadni, {mereny.trimmed()}, pravy - x));
        s.TextPieces(x, y, cely, 6, 0);
    };
    // A plain word in the room up to `pravy`.
    const auto vlevo = [&](int x, int y, const char* t, int pravy) {
        const QString slovo = zn09(t);
        s.SetFont(FontDoMista(m_print, kZn09Zadni, {slovo}, pravy - x));
        s.TextLeft(x, y, slovo);
    };
    // The line breaks are fixed in the text and nothing is wrapped here. The lines are measured
    // together, so that the paragraph is printed in one font.
    const auto odstavec = [&](int x, int y, const QString& t, int krok) {
        DrawTextLinesLeft(s, QPoint(x, y), t,
                          FontDoMista(m_print, kZn09Zadni, t.split(u'\n'), kZn09Pravy - x), 0,
                          krok);
    };
    text(kZn09Levy, -40, "Pravděpodobná výše příjmu\n#4)\n:", 645);
    zn09Cara(s, 645, kZn09Pravy, -85);

    // The tops of statements a) to i), where the index gives the letter: 0 is a, 8 is i. They
    // repeat the y of each statement's first line below, so a statement and its entry here must
    // move together.
    const int pismena[] = {-105, -300, -430, -495, -625, -820, -950, -1210, -1340};
    s.SetFont(kZn09Zadni);
    for (std::size_t i = 0; i < std::size(pismena); ++i)
        s.TextLeft(135, pismena[i], QString(QChar(u'a' + static_cast<char16_t>(i))) + u')');
    // 35 + 30 = 65, so a statement starting at -495 has its second line at -560.
    const int radek = m_krok + m_krok2; // the step between the lines of a statement

    // a) The first day of the event.
    text(kZn09Levy, -105,
         "V den vzniku sociální události (týká se jen nemocenského, ošetřovného a peněžité "
         "pomoci v mateřství)");
    // The sentence is printed in parts at fixed x positions, so that the words to be struck out
    // stay in place whatever font is chosen. DrawZadni2009 crosses "ano" or "ne" by its own
    // coordinates, which depend on 625 and 825 here.
    text(kZn09Levy, -170, "zaměstnanec pracoval -", 625);
    text(625, -170, "ano  -", 825);
    text(825, -170, "ne**)       a   odpracoval:", 1305);
    // A line to fill in lies 45 below the top of the text it belongs to, here -170 and -215. The
    // same distance holds in the statements that follow.
    zn09Cara(s, 1305, 1405, -215);
    text(1415, -170, "hodin.");
    text(kZn09Levy, -235,
         "Délka směny první den sociální události podle rozvržení pracovní doby platné pro "
         "zaměstnance:\n#5)",
         1585);
    zn09Cara(s, 1585, kZn09Pravy, -280);

    // b) The small-scope employment.
    text(kZn09Levy, -300,
         "Zaměstnanec ze zaměstnání malého rozsahu dosáhl v kalendářním měsíci vzniku sociální "
         "události");
    text(kZn09Levy, -365, "započitatelný příjem", 485);
    zn09Cara(s, 485, 785, -410);
    text(795, -365, "Kč.");

    // c) The pension.
    text(kZn09Levy, -430, "Zaměstnanec", 450);
    text(450, -430, "pobírá", 695);
    text(695, -430, "-    nepobírá**)        důchod (uveďte druh důchodu):", 1510);
    zn09Cara(s, 1510, kZn09Pravy, -475);

    // d) The pupil or student.
    text(kZn09Levy, -495, "Zaměstnanec", 450);
    text(450, -495, "je", 500);
    text(500, -495, "-    není **)              žákem (studentem)");
    text(kZn09Levy, -495 - radek, "a zaměstnání", 450);
    text(450, -495 - radek, "spadá", 560);
    text(560, -495 - radek, "-    nespadá**)         výlučně do období školních prázdnin.");

    // e) The employment agreed only for leave from another one.
    text(kZn09Levy, -625, "V době vzniku sociální(ch) události zaměstnanec", 985);
    text(985, -625, "má    -", 1095);
    text(1095, -625, "nemá**)       zaměstnání sjednáno jen na");
    // Only the first line of this statement has words to choose from, so it is set in parts above,
    // and the other two lines follow as one paragraph.
    odstavec(kZn09Levy, -625 - radek,
             zn09("dobu pracovního volna v prvním zaměstnání (§ 14 ods. 3. zákona č. "
                  "187/2006 Sb.) nebo jen na dobu dovolené na\nzotavenou z jiného "
                  "zaměstnání (§ 28 odst. 2 zákona č. 187/2006 Sb.)"),
             radek);

    // f) The unpaid leave: its second line ends where the line of the dates begins.
    text(kZn09Levy, -820,
         "V době vzniku dočasné pracovní neschopnosti nebo ošetřovného má zaměstnanec pracovní "
         "volno bez");
    text(kZn09Levy, -820 - radek,
         "náhrady příjmu, na které nemá nárok podle zvláštního pracovního předpisu od - do", 1385);
    zn09Cara(s, 1385, kZn09Pravy, -930);

    // g) The maternity benefit within four years of the previous child.
    text(kZn09Levy, -950, "Pojištěnka", 400);
    text(400, -950, "nastupuje   -", 590);
    text(590, -950, "nenastupuje **)       na peněžitou pomoc v mateřství do čtyř let věku");
    text(kZn09Levy, -1015, "předchozího dítěte, které se narodilo dne", 795);
    zn09Cara(s, 795, kZn09Pravy, -1060);
    text(kZn09Levy, -1080,
         "Denní výše neredukovaného denního vyměřovacího základu, ze kterého byla peněžitá "
         "pomoc v mateřství");
    // This line lands at -1145, the height written out as a number for the unit after the amount;
    // the two must stay equal.
    text(kZn09Levy, -1080 - radek, "stanovena", 355);
    zn09Cara(s, 355, 675, -1190);
    text(685, -1145, "Kč\n#6)\n.");

    // h) The transfer during pregnancy.
    text(kZn09Levy, -1210, "Před vznikem sociální události pojištěnka", 900);
    text(900, -1210, "byla       -", 1040);
    text(1040, -1210, "nebyla**)       převedena na jinou práci");
    text(kZn09Levy, -1275, "z důvodu těhotenství.\n#6)");

    // i) Further notes.
    text(kZn09Levy, -1340,
         "Další sdělení (např. porušení léčebního režimu v prvních 14 dnech dočasné pracovní "
         "neschopnosti):");
    // Gives -1435, just above the table's heading, which starts at -1445.
    zn09Cara(s, kZn09Levy, kZn09Pravy, -1340 - m_vyskaPole - m_krok);

    // The incapacities of the last 380 days.
    text(kZn09Levy, kZn09Neschopnosti + m_krok + 10,
         "V posledních 380 dnech před vznikem této dočasné pracovní neschopnosti byl dočasné "
         "práce neschopen:***)");
    const int radku = zn09RadkuTabulky(neschopnosti);
    // Row r starts 50 * r below the first one, so the second row runs from -1540 to its line at
    // -1585. The data pass counts its rows by the same constants.
    for (int r = 0; r < radku; ++r) {
        const int horni = kZn09Neschopnosti - kZn09KrokNeschopnosti * r;
        const int dolni = horni - m_vyskaPole2;
        vlevo(kZn09Levy, horni - 5, "od", 265);
        zn09Cara(s, 265, 585, dolni);
        vlevo(620, horni - 5, "do", 680);
        zn09Cara(s, 680, 1000, dolni);
        vlevo(1050, horni - 5, "počet kalendářních dnů", 1430);
        zn09Cara(s, 1430, kZn09Pravy, dolni);
    }
    // The bottom line of the last row drawn. Five rows end at -1735 and the declaration starts at
    // -1755; ten rows end at -1985.
    const int konecTabulky = kZn09Neschopnosti - kZn09KrokNeschopnosti * (radku - 1) - m_vyskaPole2;
    odstavec(135, konecTabulky - 20,
             zn09("Prohlašujeme, že údaje v této příloze odpovídají skutečnosti a jsou ve shodě s "
                  "účetními záznamy a doklady i se záznamy\npracovními. Jsme si vědomi následků, "
                  "které by měla nesprávnost údajů uvedených v této příloze, jakož i toho, že "
                  "přeplatky,\nkteré by vznikly v důsledku nesprávného uvedení údajů, jsme povinni "
                  "nahradit."),
             40);

    // The place, the date and the signature, always at the same place.
    const int podpis = kZn09DolniHrana + 105;
    vlevo(kZn09Levy, podpis + m_krok, "V", 215);
    zn09Cara(s, 215, 625, podpis);
    vlevo(645, podpis + m_krok, "dne", 705);
    zn09Cara(s, 705, 965, podpis);
    zn09Cara(s, 985, 1115, podpis);
    zn09Cara(s, kZn09Pravy - 700, kZn09Pravy, podpis);
    const QString razitko = zn09("Razítko a podpis zaměstnavatele");
    zn09NaStred(s, kZn09Pravy - 700, kZn09Pravy, podpis - 5, razitko,
                FontDoMista(m_print, kZn09Zadni, {razitko}, 700));
    QString kontakt;
    QString telefon;
    // The contact does not depend on the claim, so it is printed with the frame. It stands above
    // the signature line, with the caption for the stamp below it.
    FormatVyrizujeJmeno(kontakt, telefon, true, true);
    zn09NaStred(s, kZn09Pravy - 700, kZn09Pravy, podpis + m_krok, kontakt,
                FontDoMista(m_print, kZn09Zadni, {kontakt}, 700));

    // The instructions and the footnotes below the box.
    const int pouceni = kZn09DolniHrana - 40;
    zn09Box(s, 115, pouceni, kZn09Pravy, kZn09DolniHrana - 300);
    zn09NaStred(s, 115, kZn09Pravy, pouceni - 10, zn09("Poučení"), kZn09Moznost);
    odstavec(
        135, pouceni - 60,
        zn09("Přílohu k žádosti o dávku nemocenského pojištění předkládá zaměstnavatel současně "
             "se žádostí zaměstnance o dávku,\nkterou zaměstnanec uplatňuje nárok na dávku "
             "nemocenského pojištění nahrazující mzdu (tj. rozhodnutím o dočasné\npracovní "
             "neschopnosti, žádostí o ošetřovné, žádostí o peněžitou pomoc v mateřství, "
             "žádostí o vyrovnávací příspěvek v\ntěhotenství a mateřství). Tato povinnost "
             "vyplývá z ustanovení § 97 zákona č. 187/2006 Sb."),
        45);
    const int poznamky = kZn09DolniHrana - 320;
    s.SetFont(kZn09Poznamka);
    // The marks end at 155 and their texts begin at 165, so marks of one to three asterisks line
    // up before the texts.
    s.TextRight(155, poznamky, QStringLiteral("*)"));
    s.TextLeft(165, poznamky,
               zn09("Není-li rodné číslo přidělené, uvede se evidenční číslo pojištěnce nebo "
                    "datum narození"));
    s.TextRight(155, poznamky - 40, QStringLiteral("**)"));
    s.TextLeft(165, poznamky - 40, zn09("Nehodící se škrtněte"));
    s.TextRight(155, poznamky - 80, QStringLiteral("***)"));
    DrawTextLinesLeft(
        s, QPoint(165, poznamky - 80),
        zn09("Zde uveďte všechny dočasné pracovní neschopnosti včetně pracovních neschopností "
             "pro pracovní úraz a nemoc z povolání za\nrok 2008 a 2009, pokud dočasná "
             "pracovní neschopnost vznikla před 1. 1. 2009. Uveďte i dočasné pracovní "
             "neschopnosti za\nuvedené období u předchozího zaměstnavatele, pokud jsou Vám "
             "známy."),
        kZn09Poznamka, 0, 40);
}

// Draws the whole back side of one claim. Values and strikes go into statements a) to c), the
// incapacity table and the place and date; statements d) to i) stay as the frame printed them.
void CBoSestZadostNem::DrawZadni2009(CAoSestStrana& s, const CBoNemDavkyRozh& z) const
{
    DrawZadniRamec2009(s, static_cast<int>(z.m_predchozi.size()));
    s.SetFont(kZn09Hodnota);
    // "ne" is struck out only if the claim may report work on that day and some minutes were
    // worked. Then the hours worked and the shift's length are printed, 270 minutes as "  4:30".
    // Otherwise "ano" is struck out and both fields stay empty.
    if (SmiPracoval(vypocet(z.m_kodNepritomnosti), z) && z.m_zbyvaZacatek != 0) {
        zn09Skrtnout(s, 805, -155, 890, -215);
        zn09NaStred(s, 1305, 1405, -170, hodiny(z.m_zbyvaZacatek), kZn09Hodnota);
        s.TextLeft(1595, -235, hodiny(z.m_smenaZacatek));
    } else {
        zn09Skrtnout(s, 595, -155, 695, -215);
    }
    // The flag decides, not the amount, so a small-scope employment with no income still gets its
    // field filled.
    if (z.m_malyRozsah != 0)
        zn09NaStred(s, 485, 785, -365, FormatCastka(z.m_prijemMalyRozsah), kZn09Hodnota);
    // The kind is first reduced to a printable one, so one comparison with 818 covers both no
    // pension and a kind outside the register. In that case "pobírá" is struck out; otherwise
    // "nepobírá" is, and the kind is printed within the 385 left on the line.
    const qint16 duchod = DruhDuchodu(z.m_druhDuchodu);
    if (duchod == 818) {
        zn09Skrtnout(s, 440, -415, 535, -475);
    } else {
        zn09Skrtnout(s, 725, -415, 820, -475);
        s.SetFont(kZn09Hodnota);
        s.TextLeft(1510, -430, textDuchodu(duchod), kZn09Pravy - 1510);
    }

    // Starts at the frame's first row and goes down by the same step, so the third incapacity is
    // printed in the row with its top at -1590.
    int horni = kZn09Neschopnosti;
    for (const CAoPredchNesch& n : z.m_predchozi) {
        zn09NaStred(s, 265, 585, horni - 5, FormatDatum(n.od), kZn09Hodnota);
        zn09NaStred(s, 680, 1000, horni - 5, FormatDatum(n.doDne), kZn09Hodnota);
        zn09NaStred(s, 1430, kZn09Pravy, horni - 5, QString::number(n.dny), kZn09Hodnota);
        horni -= kZn09KrokNeschopnosti;
    }

    // The same height as the signature line in the frame; the values stand 35 above it.
    const int podpis = kZn09DolniHrana + 105;
    s.SetFont(kZn09Hodnota);
    // The width of 400 ends the place at 625, where its line ends, before the word "dne".
    s.TextLeft(225, podpis + m_krok, mistoFirmy(), 400);
    // The day is taken once, so that the day and month and the year beside them come from the same
    // moment, even when drawing at the turn of a year.
    const COleDateTime den = dnes();
    zn09NaStred(s, 705, 965, podpis + m_krok, FormatDenMesic(den), kZn09Text);
    zn09NaStred(s, 985, 1115, podpis + m_krok, QString::number(den.GetYear()), kZn09Text);
}
