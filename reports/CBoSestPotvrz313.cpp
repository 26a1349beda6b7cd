/*
 * Draws a confirmation of employment of up to two pages and its one-page attachment. The
 * constructor turns the report's parameters into switches and a note, BuildPages creates pages
 * that hold only keys, and BuildStrana reads the rows for a page and picks the drawing method. The
 * attachment's class derives from the confirmation's and shares its blocks for the employer, the
 * person, the sick leave and the notes, told apart by arguments. Coordinates are tenths of a
 * millimetre, with y falling down the page. Cells stand at fixed places, so a block that is
 * switched off leaves a gap and nothing moves up.
 */
#include "reports/CBoSestPotvrz313.h"

#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <QPoint>
#include <QSize>

namespace {

constexpr int kP313Font6 = 6;
constexpr int kP313Font8 = 8;
constexpr int kP313Font9 = 9;
constexpr int kP313Titul = 280;   // 24 pt bold
constexpr int kP313Titul20 = 276; // 20 pt bold
constexpr int kP313PeroRamu = 2;
constexpr int kP313PeroSilne = 4;
constexpr int kP313PeroTenke = 1;

// Starts with a space because FormatUkonceni puts an opening sentence straight before it. The line
// break inside splits the result into the two lines that DrawStrana1 fits to the cell.
const char* const kP313UkonceniDuvod =
    " z důvodu porušení povinností vyplývající z právních předpisů vztahujících se k\n"
    "zaměstnancem vykonávané práci zvlášť hrubým způsobem (§ 55 odst. 1 písm. b) nebo § 52 "
    "písm. g) zákona 262/2006 Sb.)";

// The top is the larger number: (340, -560, 1920, -620) is a cell 1580 wide and 60 high.
SestRect p313Rect(int left, int top, int right, int bottom)
{
    SestRect r;
    return SetSestRect(r, left, top, right, bottom);
}

// A rounded cell with its 8-point caption placed from the top-left corner.
void p313Bunka(CAoSestStrana& s, const SestRect& r, int druh, int dx, int dy,
               const QString& popis = {}, int font = kP313Font8)
{
    DrawSestCellOval(s, r, druh, dx, dy, popis, font, {}, kP313PeroRamu, 0, 0);
}

// A value: left-aligned lines 2 mm in and 1.5 mm down from the cell's corner.
void p313Hodnota(CAoSestStrana& s, const SestRect& r, const QString& text, int krok = 35,
                 int font = kP313Font8)
{
    DrawTextLinesLeft(s, QPoint(r.left + 20, r.top - 15), text, font, 0, krok);
}

// A cell struck through from its top-left to its bottom-right corner.
void p313Skrtnout(CAoSestStrana& s, const SestRect& r)
{
    // The height is top minus bottom, a positive number, because a positive height runs a line
    // downwards. A cell from -380 to -460 gives 80.
    s.Line(r.left, r.top, r.right - r.left, r.top - r.bottom, kP313PeroSilne);
}

QString p313Text(const char* text)
{
    return QString::fromUtf8(text);
}

// An invalid date gives an empty text, so its cell keeps the frame and caption and shows no value.
QString p313Datum(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid ? FormatDatum(d) : QString();
}

} // namespace

CBoSestPotvrz313::CBoSestPotvrz313(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestPotvrzObdobi(druh, sestavy, param)
{
    const QString& seznam = Param().lst_param;
    // The sense is reversed: a choice counts as ticked when the number on its line is 0. Lines are
    // counted from 0, so zaskrtnuto(2) looks at the third one.
    const auto zaskrtnuto = [&](int radek) {
        return GetSubStringLong(seznam, radek, QLatin1Char('\n'), 0) == 0;
    };
    // The switches are worked out once here and used on the first page only: the sick leave table,
    // the two parts of the qualification and the health insurance cell.
    m_neschopnosti = zaskrtnuto(2);
    m_vzdelani = zaskrtnuto(6);
    m_kvalifikace = zaskrtnuto(7);
    m_zdravotni = zaskrtnuto(11);
    // The parameter page keeps the notes' line breaks as tabs.
    m_jinaSdeleni = Param().txt_param.section(QLatin1Char('\n'), 0, 0);
    // The order matters. The note is cut out at the first line break before tabs become line
    // breaks, or a note of several lines would lose all but its first. The "\r\n" pairs are
    // reduced last because the step before can create them: "a\r\tb" turns into "a\r\nb" and then
    // "a\nb".
    m_jinaSdeleni.replace(QLatin1Char('\t'), QLatin1Char('\n'));
    m_jinaSdeleni.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

int CBoSestPotvrz313::BuildPages()
{
    if (!m_sestavy)
        return 0;
    for (const auto& [pracovnik, pomer] :
         CDBSestavyPotvrzeni(*m_sestavy).ListPotvrzHlav(kKodData, Param().expInfo.m_hodnota)) {
        // Flags 1 and 2 ask for the first and the second page separately. With both set, three
        // relations give six pages in the order 1, 2, 1, 2, 1, 2; with neither set the report has
        // no pages.
        for (int druh = 1; druh <= 2; ++druh) {
            if (!GetPriznak(druh))
                continue;
            // The last argument stores which of the two pages this is; BuildStrana reads it back
            // as m_varianta.
            m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                                 {pracovnik, pomer, 0}, {0, 0, 0}, druh);
        }
    }
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPotvrz313::BuildStrana(CAoSestStrana& strana)
{
    const qint32 pracovnik = strana.m_klic1[0];
    const quint16 pomer = static_cast<quint16>(strana.m_klic1[1]);
    CAoPotvrzHlav h;
    CAoP313Vedl v;
    std::vector<CAoP313Nesch> nesch;
    std::vector<CAoP313Pohl> pohl;
    // Both pages of a relation read the same rows again, as a page carries only its keys. Without
    // a store the page is drawn from default records and empty lists.
    if (m_sestavy) {
        CDBSestavyPotvrzeni(*m_sestavy).ReadPotvrzHlav(kKodData, pracovnik, pomer, &h);
        CDBSestavyPotvrzeni(*m_sestavy).ReadP313(kKodData, pracovnik, pomer, &v, nesch, pohl);
    }
    // Only variant 2 leads to the second page; any other value draws the first.
    if (strana.m_varianta == 2)
        DrawStrana2(strana, h, pohl);
    else
        DrawStrana1(strana, h, v, nesch);
}

// The switches decide which part is used, and with both on the two are joined. The comma is added
// only between two non-empty parts, so an empty education gives the qualification alone. With
// neither switch on the text is empty, but DrawStrana1 still draws the cell.
QString CBoSestPotvrz313::FormatKvalifikace(const CAoP313Vedl& v, bool vzdelani, bool kvalifikace)
{
    if (vzdelani && kvalifikace) {
        QString text = v.vzdelani;
        if (!v.kvalifikace.isEmpty()) {
            if (!text.isEmpty())
                text += QStringLiteral(", ");
            text += v.kvalifikace;
        }
        return text;
    }
    if (vzdelani)
        return v.vzdelani;
    if (kvalifikace)
        return v.kvalifikace;
    return {};
}

// "Not ended by the employer" is tested first and applies to any kind of relation; only then does
// the relation choose between an agreement and an employment. The legal reason follows in all
// three cases, so in the first one the sentence denies an ending for that reason.
QString CBoSestPotvrz313::FormatUkonceni(const CAoP313Vedl& v)
{
    const char* zacatek = v.ukonceni == 0 ? "Zaměstnání nebylo ukončeno zaměstnavatelem"
                          : v.pomer != 0  ? "Dohoda byla ukončena zaměstnavatelem"
                                          : "Pracovní poměr byl skončen zaměstnavatelem";
    return p313Text(zacatek) + p313Text(kP313UkonceniDuvod);
}

void CBoSestPotvrz313::drawZamestnavatel(CAoSestStrana& s, bool priloha)
{
    p313Bunka(s, p313Rect(180, -300, 1920, -450), -3, 0, -170, p313Text("Zaměstnavatel"));
    s.SetFont(kP313Font9);
    const CAoOrganAdresa* z = GetZamestnavatel();
    // The frame is already drawn at this point, so without an employer the block keeps its border
    // and caption.
    if (z) {
        s.TextLeft(200, -315, z->organizace.GetNazev(), 1680, 135);
        s.TextLeft(1480, -315, QStringLiteral("IČO:"));
        s.TextLeft(1580, -315, z->organizace.ico_kod);
    }
    // The entry in the commercial register, as the firm's form holds it, when the clerk asks
    // for it; the attachment's narrower block limits it and the address.
    if (const CBoCasovyStav* stav = GetCasovyStav(); stav && GetPriznak(6))
        s.TextLeft(200, -355, stav->GetRejstrik(), priloha ? 1680 : 0, priloha ? 95 : 0);
    if (z)
        s.TextLeft(200, -395,
                   z->adresa.FormatMisto() + QLatin1Char(',') + z->adresa.FormatPscPosta(),
                   priloha ? 1680 : 0, priloha ? 55 : 0);
}

// `jenSVolbou` decides what an unset flag leaves behind. When false, the identity card, birth date
// and birth number cells keep their frame and caption and lack only the value; when true, the
// whole cell disappears. The name and the address do not depend on flags.
void CBoSestPotvrz313::drawOsoba(CAoSestStrana& s, const CAoPotvrzHlav& h, bool jenSVolbou)
{
    const SestRect jmeno = p313Rect(340, -560, 1920, -620);
    p313Bunka(s, jmeno, -1, -160, -20, p313Text("Pan/paní:"));
    p313Hodnota(s, jmeno, h.uplne_jmeno);
    const SestRect op = p313Rect(340, -640, 700, -700);
    if (GetPriznak(3) || !jenSVolbou)
        p313Bunka(s, op, -1, -160, -20, p313Text("Číslo OP:"));
    if (GetPriznak(3))
        p313Hodnota(s, op, h.cislo_prukaz);
    const SestRect narozeni = p313Rect(970, -640, 1330, -700);
    if (GetPriznak(5) || !jenSVolbou)
        p313Bunka(s, narozeni, -2, -30, -20, p313Text("Datum narození:"));
    if (GetPriznak(5)) {
        s.SetFont(kP313Font8);
        s.TextLeft(990, -655, p313Datum(h.datum_narozeni));
    }
    // The birth number one character per 3.5 mm box, the boxes marked by ticks: short ones
    // inside the year, month and day pairs, long ones after them and between the last digits
    // (not the cell's alternating ticks, which would shorten two of those).
    const SestRect rc = p313Rect(1560, -640, 1920, -700);
    if (GetPriznak(4) || !jenSVolbou) {
        DrawSestCellOval(s, rc, -2, -40, -20, p313Text("Rodné číslo:"), kP313Font8, {},
                         kP313PeroRamu, 0, 0);
        // The cell is 360 wide, so the ticks stand at 40, 75 and so on up to 320; the next, at
        // 355, would leave 5 and fails the test for 17. Nine ticks make ten boxes, the first and
        // last 40 wide and the others 35.
        for (int x = 40; rc.right - rc.left - x >= 17; x += 35) {
            // The line starts `vyska` above the bottom edge and runs down by the same amount, so
            // each tick stands on the bottom: 30 reaches half the cell's height, 60 all of it.
            const int vyska = x == 40 || x == 110 || x == 180 ? 30 : 60;
            s.Line(rc.left + x, rc.bottom + vyska, 0, vyska, kP313PeroTenke);
        }
    }
    // The 35 is the spacing of the ticks above; the two have to change together or the characters
    // drift out of their boxes.
    if (GetPriznak(4))
        DrawTextInRect(s, rc, -3, 5, h.rodne_cislo, kP313Font8, 35, 35, 0, 0);
    const SestRect adresa = p313Rect(340, -720, 1920, -780);
    p313Bunka(s, adresa, -1, -160, -20, p313Text("Adresa:"));
    p313Hodnota(s, adresa, h.adresa_cast1 + QStringLiteral(", ") + h.adresa_cast2);
}

// `dy` shifts the whole block and a positive value moves it up: the attachment's 740 takes the
// heading from -1620 to -880. Each y in this method has to include it. `hlavickaDo` changes only
// the heading of the second column; the values under it are the same.
void CBoSestPotvrz313::drawNeschopnosti(CAoSestStrana& s, const std::vector<CAoP313Nesch>& nesch,
                                        int dy, const QString& hlavickaDo)
{
    s.SetFont(kP313Font9);
    s.TextCenter(1050, -1620 + dy, p313Text("Pracovní neschopnost"));
    s.TextLeft(180, -1700 + dy,
               p313Text("V posledních 380 dnech před skončením pracovního poměru"));
    // The total is summed over the rows that are printed, not over the whole list, so it agrees
    // with the table when there are more periods than rows.
    const size_t radku = std::min<size_t>(nesch.size(), kRadkuNeschopnosti);
    int celkem = 0;
    for (size_t j = 0; j < radku; ++j)
        celkem += nesch[j].pocet_dnu;
    const SestRect soucet = p313Rect(390, -1780 + dy, 1070, -1840 + dy);
    p313Bunka(s, soucet, -1, -210, -20, p313Text("celkem dnů"));
    s.SetFont(kP313Font8);
    s.TextLeft(410, -1795 + dy, QString::number(celkem));

    p313Bunka(s, p313Rect(180, -1860 + dy, 1920, -2740 + dy), -1, 0, 0);
    s.Line(180, -1940 + dy, 1740, 0, kP313PeroSilne);
    // The thin rules run from -1980 to -2700, 19 of them, and with the heavy rule at -1940 and the
    // frame's end at -2740 they make 20 rows. kRadkuNeschopnosti must not exceed that, or rows
    // would print below the table.
    for (int y = -1980 + dy; y >= -2700 + dy; y -= 40)
        s.Line(180, y, 1740, 0, kP313PeroTenke);
    for (const int x : {410, 640, 870})
        s.Line(x, -1860 + dy, 0, 880, kP313PeroTenke);
    s.SetFont(kP313Font8);
    s.TextCenter(295, -1880 + dy, QStringLiteral("Od"));
    s.TextCenter(525, -1880 + dy, hlavickaDo);
    s.TextCenter(755, -1880 + dy, p313Text("Počet dnů"));
    s.TextCenter(1395, -1880 + dy, QStringLiteral("Druh"));
    for (size_t j = 0; j < radku; ++j) {
        const CAoP313Nesch& n = nesch[j];
        // The text starts 5 below the rule above its row: the third row, j = 2, is at -2025 under
        // the rule at -2020. The step of 40 must match the ruling.
        const int y = -1945 + dy - 40 * static_cast<int>(j);
        s.TextRight(380, y, p313Datum(n.od));
        s.TextRight(610, y, p313Datum(n.doDne));
        s.TextRight(840, y, QString::number(n.pocet_dnu));
        // Works on a copy, since the row is constant here; the reference to the act is cut from
        // the printed text only.
        QString druh = n.druh;
        druh.remove(QStringLiteral(" - 187/2006 Sb."));
        s.TextLeft(900, y, druh);
    }
    // In 6 points, narrow and smaller where this device's font would run the note off the
    // sheet.
    const QString poznamka =
        p313Text("Poznámka:\nOnemocníte-li v ochranné lhůtě, je třeba předložit k vyplacení "
                 "nemocenských dávek Potvrzení o pracovní neschopnosti a spolu s tim toto "
                 "Potvrzení o zaměstnání (Zápočtový list)\nk doplnění kalendářních dnů nemoci.");
    DrawTextLinesLeft(s, QPoint(230, -2750 + dy), poznamka,
                      FontDoMista(m_print, kP313Font6, poznamka.split(u'\n'), 1920 - 230, 5), 0,
                      30);
}

void CBoSestPotvrz313::DrawStrana1(CAoSestStrana& s, const CAoPotvrzHlav& h, const CAoP313Vedl& v,
                                   const std::vector<CAoP313Nesch>& nesch)
{
    s.ClearPrvky();
    s.SetFont(kP313Font9);
    DrawSestCellOval(s, p313Rect(130, -70, 1980, -240), -3, 0, -50,
                     p313Text("POTVRZENÍ O ZAMĚSTNÁNÍ"), kP313Titul, {}, kP313PeroRamu, 0, 0);
    p313Bunka(s, p313Rect(130, -260, 1980, -2870), -1, 0, 0);
    drawZamestnavatel(s, false);
    drawOsoba(s, h, false);

    // When the choice is off, the caption goes as well as the value, and the cells below keep
    // their places.
    if (m_zdravotni) {
        const SestRect zp = p313Rect(540, -800, 1920, -860);
        p313Bunka(s, zp, -1, -360, -20, p313Text("Zdravotní pojišťovna:"));
        p313Hodnota(s, zp, v.zdrav_poj);
    }
    const SestRect od = p313Rect(650, -880, 1230, -940);
    // The caption ends before the date, narrow where this device's font would run it into it.
    const QString zamestnanOd = p313Text("Byl v naší organizaci zaměstnán od");
    // The caption starts at 650 - 470 = 180 and must end 10 before the cell, which leaves it 650 -
    // 180 - 10 = 460.
    p313Bunka(s, od, -1, -470, -20, zamestnanOd,
              FontDoMista(m_print, kP313Font8, {zamestnanOd}, od.left - 180 - 10));
    p313Hodnota(s, od, p313Datum(h.zamest_od));
    // The trailing underscore is needed because "do" is a keyword of the language.
    const SestRect do_ = p313Rect(1340, -880, 1920, -940);
    p313Bunka(s, do_, -2, -20, -20, QStringLiteral("Do"));
    p313Hodnota(s, do_, p313Datum(h.zamest_do));
    const SestRect druh = p313Rect(180, -960, 1920, -1020);
    p313Bunka(s, druh, -1, 0, 0);
    // Relation 2 and relation 1 are the two kinds of agreement; any other value prints as an
    // employment.
    p313Hodnota(s, druh,
                p313Text(v.pomer == 2   ? "na dohodu o provedení práce"
                         : v.pomer == 1 ? "na dohodu o pracovní činnosti"
                                        : "v pracovním poměru"));
    const SestRect ukonceni = p313Rect(180, -1040, 1920, -1140);
    p313Bunka(s, ukonceni, -1, 0, 0);
    const QString duvod = FormatUkonceni(v);
    // Both lines of the reason share one font, chosen for a width of 1740 - 40 = 1700, which is
    // the cell less the 20 that p313Hodnota leaves at the left and the same at the right.
    p313Hodnota(
        s, ukonceni, duvod, 35,
        FontDoMista(m_print, kP313Font8, duvod.split(u'\n'), ukonceni.right - ukonceni.left - 40));
    // The captions are wider than the 29 mm a value in a 4.7 cm cell leaves them.
    const SestRect zamestnani = p313Rect(540, -1160, 1920, -1220);
    p313Bunka(s, zamestnani, -1, -360, -20, p313Text("Vykonával zaměstnání"));
    p313Hodnota(s, zamestnani, v.zamestnani);
    const SestRect kvalifikace = p313Rect(540, -1240, 1920, -1300);
    p313Bunka(s, kvalifikace, -1, -360, -20, p313Text("Dosažená kvalifikace"));
    p313Hodnota(s, kvalifikace, FormatKvalifikace(v, m_vzdelani, m_kvalifikace));
    // Frame and caption only, the caption 40 above the cell's top edge; no value is printed in it.
    p313Bunka(s, p313Rect(180, -1420, 1920, -1480), -1, 0, 40,
              p313Text("Odpracovaná doba a další skutečnosti rozhodné pro dosažení nejvýše "
                       "přípustné expoziční doby"));
    if (m_neschopnosti)
        drawNeschopnosti(s, nesch, 0, QStringLiteral("Do"));
}

void CBoSestPotvrz313::DrawStrana2(CAoSestStrana& s, const CAoPotvrzHlav& h,
                                   const std::vector<CAoP313Pohl>& pohl)
{
    s.ClearPrvky();
    s.SetFont(kP313Font9);
    p313Bunka(s, p313Rect(130, -70, 1980, -2870), -1, 0, 0);
    s.TextLeft(150, -85, h.uplne_jmeno);
    s.TextCenter(1055, -170, p313Text("Výživné"));
    s.TextCenter(1055, -230, p313Text("Zákoník práce, Zákon č. 262/2006 Sb., §147"));
    s.TextCenter(1055, -1170, p313Text("Zákonné srážky ze mzdy"));

    // The index into these arrays is also the value of p.tabulka: 0 is the maintenance table, 1
    // the statutory deductions. The tops, headings and row counters must keep that order.
    const int tabulky[2] = {-300, -1230};
    const char* const hlavicky[2][3] = {{"Běžné\nměsíční", "Dlužné\nzbývá", "Dosud\nsraženo"},
                                        {"Celkem\nzbývá", "Měsíční\nsplátka", "Splaceno"}};
    for (int t = 0; t < 2; ++t) {
        const int T = tabulky[t];
        p313Bunka(s, p313Rect(180, T, 1920, T - 740), -1, 0, 0);
        s.Line(180, T - 80, 1740, 0, kP313PeroSilne);
        // Under the heading of 80 the rules stand at T - 160 to T - 640, seven of them, which
        // makes eight rows, the last 100 high instead of 80. kRadkuSrazek has to stay within
        // eight.
        for (int y = T - 160; y >= T - 640; y -= 80)
            s.Line(180, y, 1740, 0, kP313PeroTenke);
        for (const int x : {330, 690, 870, 1060, 1240, 1630})
            s.Line(x, T, 0, 740, kP313PeroTenke);
        s.SetFont(kP313Font8);
        s.TextCenter(255, T - 20, p313Text("Pořadí"));
        s.TextCenter(510, T - 20, QStringLiteral("Druh"));
        // A caption of one line stands 2 mm below the top, one of two from 0.5 mm below it.
        const auto hlavicka = [&](int x, int sirka, const char* text) {
            const QString t = p313Text(text);
            if (t.contains(u'\n'))
                DrawTextLinesCentered(s, QPoint(x, T - 5), QSize(sirka, 70), t, kP313Font8, 0, 35);
            else
                s.TextCenter(x + sirka / 2, T - 20, t);
        };
        hlavicka(690, 180, hlavicky[t][0]);
        hlavicka(870, 190, hlavicky[t][1]);
        hlavicka(1060, 180, hlavicky[t][2]);
        DrawTextLinesCentered(s, QPoint(1240, T - 5), QSize(390, 70),
                              p313Text("Ve prospěch (jméno,\nadresa, č. účtu)"), kP313Font8, 0, 35);
        DrawTextLinesCentered(s, QPoint(1630, T - 5), QSize(290, 70),
                              p313Text("Rozhodnutí, výměr\n(kdo jej vydal, čj.)"), kP313Font8, 0,
                              35);
    }

    int pouzito[2] = {0, 0};
    // An amount that does not apply is struck out instead of printed as 0, so no cell in a used
    // row is left blank by this function.
    const auto castka = [&](const SestRect& r, bool plati, qint32 hodnota) {
        if (plati)
            DrawTextInRect(s, r, -3, 0, QString::number(hodnota), kP313Font8, 0, 0, 0, 0);
        else
            p313Skrtnout(s, r);
    };
    for (const CAoP313Pohl& p : pohl) {
        // This test has to come before the counter is taken, because the table number is used as
        // an index into arrays of two.
        if (p.tabulka != 0 && p.tabulka != 1)
            continue;
        // A reference, so the increment below counts in the table's own slot and the two tables
        // fill independently, even when their rows come mixed. Rows over the limit are skipped,
        // and the loop goes on because the other table may still have room.
        int& i = pouzito[p.tabulka];
        if (i >= kRadkuSrazek)
            continue;
        // The second row of the deductions table, i = 1, gets -1230 - 80 - 80 = -1390 as its top
        // and -1470 as its bottom. The counter may only grow after this.
        const int top = tabulky[p.tabulka] - 80 - 80 * i;
        const int bottom = top - 80;
        ++i;
        s.SetFont(kP313Font8);
        // Only the second line of the stored text is printed as the order; a text of one line
        // leaves the column empty.
        s.TextLeft(185, top - 5, p.poradi.section(QLatin1Char('\n'), 1, 1));
        s.TextBlock(335, top - 5, p.druh, 350, 75);
        const bool vyzivne = p.tabulka == 0;
        // The two tables put different amounts into the same columns: the monthly sum and then the
        // debt for maintenance, the total and then the instalment for deductions. Remaining
        // amounts must be above zero to print, so a negative one is struck out, while the monthly
        // ones need only differ from zero.
        castka(p313Rect(690, top, 870, bottom), vyzivne ? p.bezne_mesicni != 0 : p.celkem > 0,
               vyzivne ? p.bezne_mesicni : p.celkem);
        castka(p313Rect(870, top, 1060, bottom), vyzivne ? p.dluzne > 0 : p.splatka != 0,
               vyzivne ? p.dluzne : p.splatka);
        // The stored column already holds what was deducted before the run.
        castka(p313Rect(1060, top, 1240, bottom), p.splaceno != 0, p.splaceno);
        QString prijemce = p.ve_prospech;
        // One closing line break is dropped, as it would count as another, empty line of the
        // recipient.
        if (prijemce.endsWith(QLatin1Char('\n')))
            prijemce.chop(1);
        DrawTextLinesLeft(s, QPoint(1245, top - 5), prijemce, kP313Font8, 0, 35, 375, 80);
        s.TextBlock(1635, top - 5, p.rozhodnuti, 280, 75);
    }
    // Continues from the first unused row of each table and crosses it from the left to the lower
    // right. With two maintenance rows the strokes start at -300 - 80 - 160 = -540; a table
    // without rows is struck out completely.
    for (int t = 0; t < 2; ++t)
        for (int i = pouzito[t]; i < kRadkuSrazek; ++i) {
            const int top = tabulky[t] - 80 - 80 * i;
            s.Line(180, top, 1740, 80, kP313PeroSilne);
        }

    drawJinaSdeleni(s, -2210);

    const SestRect podpis = p313Rect(180, -2670, 915, -2730);
    p313Bunka(s, podpis, -3, 0, -100, p313Text("Podpis zaměstnavatele, razítko"));
    s.SetFont(kP313Font8);
    s.TextCenter(547, -2685, FormatZamestnavatel(true));
    const SestRect datum = p313Rect(1170, -2670, 1905, -2730);
    p313Bunka(s, datum, -3, 0, -100, QStringLiteral("Datum"));
    // Without flag 7 the cell stays empty under its caption "Datum".
    if (GetPriznak(7)) {
        s.SetFont(kP313Font8);
        s.TextCenter(1537, -2685, GetDatumVytvoreni());
    }
}

void CBoSestPotvrz313::drawJinaSdeleni(CAoSestStrana& s, int top)
{
    s.SetFont(kP313Font9);
    s.TextCenter(1050, top + 80, p313Text("Jiná sdělení"));
    // The block is 440 high, so from -2210 it ends at -2650, just above the signature cells at
    // -2670. A lower `top` or a taller block would run into them. With an empty note only the
    // heading shows.
    DrawTextBlockAt(s, QPoint(200, top), QSize(1700, 440), m_jinaSdeleni, kP313Font8);
}

// The base constructor reads all the switches, but the attachment uses only the note from them: it
// draws the sick leave table whatever m_neschopnosti says.
CBoSestPriloh313::CBoSestPriloh313(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestPotvrz313(druh, sestavy, param)
{
}

int CBoSestPriloh313::BuildPages()
{
    if (!m_sestavy)
        return 0;
    // Unlike the base, which keeps both numbers in the first key group, this puts the relation
    // into the second, and BuildStrana has to read it from there. No flags are asked, so each pair
    // gets exactly one page.
    for (const auto& [pracovnik, pomer] :
         CDBSestavyPotvrzeni(*m_sestavy).ListPotvrzHlav(kKodData, Param().expInfo.m_hodnota))
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1, {pracovnik, 0, 0},
                             {pomer, 0, 0}, 1);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPriloh313::BuildStrana(CAoSestStrana& strana)
{
    const qint32 pracovnik = strana.m_klic1[0];
    const quint16 pomer = static_cast<quint16>(strana.m_klic2[0]);
    CAoPotvrzHlav h;
    CAoP313Vedl v;
    std::vector<CAoP313Nesch> nesch;
    std::vector<CAoP313Pohl> pohl;
    if (m_sestavy) {
        CDBSestavyPotvrzeni(*m_sestavy).ReadPotvrzHlav(kKodData, pracovnik, pomer, &h);
        // All the parts are read because ReadP313 takes them together; only the sick leave goes on
        // to the drawing.
        CDBSestavyPotvrzeni(*m_sestavy).ReadP313(kKodData, pracovnik, pomer, &v, nesch, pohl);
    }
    DrawPriloha(strana, h, nesch);
}

void CBoSestPriloh313::DrawPriloha(CAoSestStrana& s, const CAoPotvrzHlav& h,
                                   const std::vector<CAoP313Nesch>& nesch)
{
    s.ClearPrvky();
    s.SetFont(kP313Font9);
    DrawSestCellOval(s, p313Rect(130, -70, 1980, -240), -3, 0, -50,
                     p313Text("PŘÍLOHA K POTVRZENÍ O ZAMĚSTNÁNÍ"), kP313Titul20, {}, kP313PeroRamu,
                     0, 0);
    p313Bunka(s, p313Rect(130, -260, 1980, -2870), -1, 0, 0);
    drawZamestnavatel(s, true);
    // With true, the cells of the identity card, birth date and birth number appear only when
    // their flags are set.
    drawOsoba(s, h, true);
    // The attachment lists the periods higher up, its second column headed "Datum".
    drawNeschopnosti(s, nesch, 740, QStringLiteral("Datum"));
    // The heading lands at -2140, below the sick leave note, which starts at -2750 + 740 = -2010
    // after the shift.
    drawJinaSdeleni(s, -2220);
    // Only the caption is printed here, without the employer's text that the second page of the
    // confirmation places in this cell.
    p313Bunka(s, p313Rect(180, -2670, 915, -2730), -3, 0, -100,
              p313Text("Podpis zaměstnavatele, razítko"));
    p313Bunka(s, p313Rect(1170, -2670, 1905, -2730), -3, 0, -100, QStringLiteral("Datum"));
    if (GetPriznak(7)) {
        s.SetFont(kP313Font8);
        s.TextCenter(1537, -2685, GetDatumVytvoreni());
    }
}
