/*
 * Produces the attachment on taxpayers under § 2 odst. 3: for each group an overview page, pairs
 * of table pages and a page of instructions. BuildPages stores the values and gives each page a
 * variant and a sheet number in m_klic2; DrawPage picks the matching blank form by that variant
 * and prints it. A person's row is split over two facing tables, so both must walk the same rows
 * in the same order. Boxes and columns are set by coordinates repeated in the Draw and Fill
 * methods, which have to change together.
 */
#include "reports/CBoSestDpzVd2VetaC.h"

#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoZdroj.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QPoint>

namespace {

constexpr int kNerezRamecek = 2;
constexpr int kNerezSilny = 4;
// Selects the caption of the tax number box from DpzvText, used on the overview page and on both
// table pages, so the wording stays the same on all three.
constexpr int kNerezTextDic = 1399;
// The table of a sheet: its top-left corner, width, header and rows.
constexpr int kNerezL = 70;
constexpr int kNerezT = -220;
// With the left edge at 70 the table ends at 2840, the right edge that the overview page's boxes
// and right-aligned texts keep as well.
constexpr int kNerezSirka = 2770;
// The captions fill the upper 90 of the header, the column numbers the 40 below.
constexpr int kNerezHlavicka = 130;
constexpr int kNerezRadek = 54;
// 70 + 2770 / 2 = 1455, the axis for the page numbers and for the headings of the overview page.
constexpr int kNerezStred = kNerezL + kNerezSirka / 2;

void nerezBox(CAoSestStrana& s, int x, int y, int w, int h)
{
    s.Box(x, y, w, h, kNerezRamecek, true);
}

// A caption 4 mm above a box.
void nerezNad(CAoSestStrana& s, int x, int y, const QString& text, int font)
{
    s.SetFont(font);
    s.TextLeft(x, y + 40, text);
}

// A caption right-aligned `dx` left of a box and `dy` below its top.
void nerezVlevo(CAoSestStrana& s, int x, int y, const QString& text, int font, int dx, int dy)
{
    s.SetFont(font);
    s.TextRight(x - dx, y - dy, text);
}

void nerezCisloStrany(CAoSestStrana& s, int cislo)
{
    s.SetFont(6);
    s.TextCenter(kNerezStred, -1990, QString::number(cislo));
}

// The head of both table pages: the sheet number, the payer's tax number and the period.
void nerezHlavaTabulky(CAoSestStrana& s)
{
    s.SetFont(0x10A);
    s.TextRight(2780, -60, QStringLiteral("TABULKA list č.:"));
    // The number is read from the page being drawn, so DrawPage must copy m_klic2 into the form
    // before this runs.
    s.TextRight(2840, -60, QString::number(s.m_klic2[0]));
    nerezNad(s, 70, -90, DpzvText(kNerezTextDic), 0x108);
    // This box and the two for the period are filled by FillHlavaTabulky, whose rectangles repeat
    // these positions as left, top, right and bottom.
    nerezBox(s, 70, -90, 600, 60);
    nerezBox(s, 1485, -100, 400, 60);
    nerezVlevo(s, 1485, -100,
               QStringLiteral("za zdaňovací období / za část zdaňovacího období*) od"), 0x108, 10,
               30);
    nerezBox(s, 1945, -100, 400, 60);
    nerezVlevo(s, 1945, -100, QStringLiteral("do"), 0x108, 10, 30);
}

// One column: its left and right edges, measured from the table's left edge, and its caption in
// UTF-8, where a line break starts a new caption line.
struct NerezSloupec
{
    int od;
    int po;
    const char* popis;
};

// The table of a page: the frame, the header with the captions and column numbers (from
// `prvniCislo`), the row numbers, and the column lines at the columns' left edges; the
// captions measured on the print device to fit their columns.
void nerezTabulka(CAoSestStrana& s, const std::vector<NerezSloupec>& sloupce, int prvniCislo,
                  CAoSestavyPrint* print)
{
    // The height follows kRadkuListu, so frame, row lines and numbers adapt to another row count;
    // whether the table still ends above the page number at -1990 has to be checked by hand.
    const int vyska = kNerezHlavicka + kNerezRadek * int(CBoSestDpzVd2VetaC::kRadkuListu);
    s.Box(kNerezL, kNerezT, kNerezSirka, vyska, kNerezSilny, true);
    s.Line(kNerezL + 100, kNerezT - 90, kNerezSirka - 100, 0, kNerezRamecek);
    s.Line(kNerezL, kNerezT - kNerezHlavicka, kNerezSirka, 0, kNerezSilny);
    // Starts at 1 because the line under the header, which is also the top of the first row, is
    // drawn above in the heavier width.
    for (std::size_t k = 1; k < CBoSestDpzVd2VetaC::kRadkuListu; ++k)
        s.Line(kNerezL, kNerezT - kNerezHlavicka - kNerezRadek * int(k), kNerezSirka, 0,
               kNerezRamecek);
    s.Line(kNerezL + 100, kNerezT, 0, vyska, kNerezRamecek);
    s.SetFont(8);
    // The numbers restart at 1 on every sheet, so a row is identified only together with the sheet
    // number in the page's head.
    for (std::size_t k = 0; k < CBoSestDpzVd2VetaC::kRadkuListu; ++k)
        s.TextCenter(kNerezL + 50, kNerezT - kNerezHlavicka - kNerezRadek * int(k) - 10,
                     QStringLiteral("%1.").arg(k + 1), 100, 0);
    // Captures the sheet and the print device, and serves the row-number column as well as the
    // listed ones.
    const auto popis = [&](int od, int po, const QString& text) {
        const QStringList radky = text.split(QLatin1Char('\n'));
        // Fewer lines start lower, to look centred above the rule at 90. Two lines start at 15 and
        // 50; three need the tighter step and start at 3, 30 and 57. A fourth line would start at
        // 108, below the rule, so captions are limited to three.
        const int prvni = radky.size() == 1 ? 40 : (radky.size() == 2 ? 15 : 3);
        const int krok = radky.size() == 3 ? 27 : 35;
        // Bold 8 points, a line the device's font makes wider than its column narrow.
        for (int i = 0; i < radky.size(); ++i) {
            // The font is chosen line by line, so one long line turns narrow while its neighbours
            // keep the bold face.
            s.SetFont(FontDoMista(print, 0x108, {radky.at(i)}, po - od));
            s.TextCenter(kNerezL + (od + po) / 2, kNerezT - prvni - krok * i, radky.at(i), po - od,
                         0);
        }
    };
    popis(0, 100, QStringLiteral("Poř.\nčíslo"));
    int cislo = prvniCislo;
    for (const NerezSloupec& c : sloupce) {
        // The line at 100 is already drawn as the edge of the row-number column; a second one on
        // top of it is avoided here.
        if (c.od > 100)
            s.Line(kNerezL + c.od, kNerezT, 0, vyska, kNerezRamecek);
        popis(c.od, c.po, QString::fromUtf8(c.popis));
        // The caption lambda leaves its own font selected, so the plain one has to be set again
        // for each column number.
        s.SetFont(8);
        // The number's top is 130 - 35 = 95 below the table's top, just under the rule at 90.
        s.TextCenter(kNerezL + (c.od + c.po) / 2, kNerezT - kNerezHlavicka + 35,
                     QStringLiteral("sl. %1").arg(cislo++), c.po - c.od, 0);
    }
}

// Columns 1 to 8. FillTabulkaStr2 repeats these edges as literals, and the instructions in
// DrawPouceni refer to columns by number, so a moved or inserted column touches all three places.
// The edges must also adjoin, since only left edges get a line.
const std::vector<NerezSloupec>& nerezSloupce2()
{
    static const std::vector<NerezSloupec> v = {
        {100, 200, "Kód\nstátu"}, {200, 700, "Příjmení"},         {700, 1200, "Jméno"},
        {1200, 1700, "Obec"},     {1700, 2200, "Ulice"},          {2200, 2350, "Č.p/or."},
        {2350, 2500, "PSČ"},      {2500, 2770, "Datum\nnarození"}};
    return v;
}

// Columns 9 to 16, tied in the same way to FillTabulkaStr3 and to the numbered instructions. The
// last one ends at 2770, the table's full width.
const std::vector<NerezSloupec>& nerezSloupce3()
{
    static const std::vector<NerezSloupec> v = {
        {100, 490, "Daňové\nidentifikační\nčíslo"},
        {490, 880, "Rodné\nčíslo"},
        {880, 1270, "Číslo\npasu"},
        {1270, 1570, "Úhrn\npříjmů"},
        {1570, 1870, "Zúčtováno\nv měsíci"},
        {1870, 2170, "Pojistné"},
        {2170, 2470, "Úhrn\nzákladů\ndaně"},
        {2470, 2770, "Úhrn sražených\nzáloh na daň\npo slevě nebo daně"}};
    return v;
}

// A value in a table cell of row k: -3 centred, -1 left and -2 right `odsazeni` inside; a text
// longer than its cell is cut to the cell, so that it never prints over the next column's value.
void nerezBunka(CAoSestStrana& s, std::size_t k, int od, int po, const QString& text, int zarovnani,
                int odsazeni = 0)
{
    if (text.isEmpty())
        return;
    // The first row starts at -220 - 130 = -350, so row k = 2 starts at -458.
    const int t = kNerezT - kNerezHlavicka - kNerezRadek * int(k);
    SestRect rc;
    SetSestRect(rc, kNerezL + od, t, kNerezL + po, t - kNerezRadek);
    // Callers give the inset as a positive number; it is negated for right alignment, where moving
    // inwards means moving left.
    DrawTextInRect(s, rc, zarovnani, zarovnani == -2 ? -odsazeni : odsazeni, text, 10, 0, 0, 0, 0);
}

QString nerezMesice(const CAoDpzv2VetaC& r)
{
    // Collects the months with a nonzero entry into bits: January, February and December set 1 + 2
    // + 2048 = 2051.
    quint32 maska = 0;
    for (int m = 1; m <= 12; ++m)
        SetMesicBit(maska, m, r.mes_zuct[std::size_t(m - 1)] != 0);
    // Twelve months reach 4095 at most, so narrowing to 16 bits loses nothing.
    return CBoZdroj::FormatMesice(quint16(maska));
}

} // namespace

// Sets or clears one month in a mask, with January as the lowest bit, and leaves the other months
// alone. Clearing month 3 in mask 5 takes away bit 4 and leaves 1.
void SetMesicBit(quint32& maska, int mesic, bool hodnota)
{
    // A month outside 1 to 12 changes nothing; the check also keeps the shift count from going
    // negative, which would be undefined.
    if (mesic < 1 || mesic > 12)
        return;
    const quint32 bit = 1u << (mesic - 1);
    maska = hodnota ? (maska | bit) : (maska & ~bit);
}

CBoSestDpzVd2VetaC::CBoSestDpzVd2VetaC(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestDpzVd2(druh, sestavy, param)
{
    // The form is laid out across, with content up to 2840, or 284 mm, which an upright A4 sheet
    // 210 mm wide could not hold.
    m_bPortrait = 0;
}

int CBoSestDpzVd2VetaC::BuildPages()
{
    if (!ZacitStavbu({}))
        return 0;
    const quint16 rok = Param().obdobiOd.GetRok();
    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> skupiny;
    CDBSestavyDpzv(*m_sestavy)
        .ReadPocetFuorgVyuctgrRok(rok, CDBSestavyDpzv::DpzvTabulka::D2VetaC, skupiny);
    for (const auto& g : skupiny) {
        const CDBSestavyDpzv::keyDpzvG klic = g.GetHodnota();
        std::vector<CAoDpzv2VetaC> radky;
        CDBSestavyDpzv(*m_sestavy).ReadDpzv2VetaC(rok, klic, radky);
        // The page count before the add is the index of the overview page about to be added. It is
        // kept because the page has to be found again once its table sheets are known. After a
        // first group with two sheets, which takes 1 + 4 + 1 pages, the second group's overview
        // has index 6.
        const std::size_t prehled = m_definice.PocetStran();
        FillPrehled(PridatList(klic.fuorg_id, klic.vyuctgr, kStranaPrehled), klic.fuorg_id, radky);
        int listu = 0;
        // A group that returns no rows skips this loop but still gets its overview, with 0 sheets
        // and 0 persons, and its instructions.
        for (std::size_t od = 0; od < radky.size(); od += kRadkuListu) {
            // Raised before the pages are added, so sheets count from 1 in each group and both
            // halves of a sheet carry the same number.
            ++listu;
            FillTabulkaStr2(PridatList(klic.fuorg_id, klic.vyuctgr, kStranaTabulka2, {listu, 0, 0}),
                            klic.fuorg_id, radky, od);
            // Takes the same od as the page before it, so that row 5 here continues the person in
            // row 5 there.
            FillTabulkaStr3(PridatList(klic.fuorg_id, klic.vyuctgr, kStranaTabulka3, {listu, 0, 0}),
                            klic.fuorg_id, radky, od);
        }
        // Only now is the number of sheets known. DrawPrehled reads it from this key at print
        // time, which is why FillPrehled does not write it.
        m_definice.GetStrana(prehled).m_klic2 = {listu, 0, 0};
        FillPouceni(PridatList(klic.fuorg_id, klic.vyuctgr, kStranaPouceni), klic.fuorg_id, radky);
    }
    return int(m_definice.PocetStran());
}

void CBoSestDpzVd2VetaC::DrawPage(CAoTiskInfo& info)
{
    TisknoutSFormularem(info, [&](const CAoSestStrana& strana, QPoint o) {
        CAoSestStrana formular;
        // The drawing methods see only the blank form, so the sheet number or sheet count must be
        // handed over here; otherwise they would print whatever a new page holds.
        formular.m_klic2 = strana.m_klic2;
        switch (strana.m_varianta) {
        case kStranaPrehled:
            DrawPrehled(formular);
            break;
        case kStranaTabulka2:
            DrawTabulkaStr2(formular);
            break;
        case kStranaTabulka3:
            DrawTabulkaStr3(formular);
            break;
        case kStranaPouceni:
            DrawPouceni(formular);
            break;
        default:
            // An unknown variant draws no form and reports false to the printing routine.
            return false;
        }
        formular.Print(o, *m_print);
        return true;
    });
}

void CBoSestDpzVd2VetaC::DrawPrehled(CAoSestStrana& s) const
{
    s.SetFont(0x10A);
    s.TextRight(2840, -140, QStringLiteral("Příloha č. 2"));
    // The narrow face, and the statute's "ve znění" moved to the second line: the official
    // wording of the first line runs past the form's edge otherwise.
    s.SetFont(0x4008);
    s.TextLeft(70, -215,
               QStringLiteral("Tiskopis je povinnou přílohou tiskopisu „Vyúčtování daně z příjmů "
                              "fyzických osob ze závislé činnosti a z funkčních požitků“ podle "
                              "§ 38j odst. 6 písm. b) zákona č. 586/1992 Sb., o daních z příjmů,"));
    s.TextLeft(70, -250,
               QStringLiteral("ve znění pozdějších předpisů (dále jen „zákon“) pro plátce, kteří "
                              "zaměstnávali poplatníky uvedené v § 2 odst. 3 zákona. Plátce v něm "
                              "uvede souhrnné údaje o příjmech"));
    // The third line is short enough for the form's own face.
    s.SetFont(8);
    s.TextStyled(70, -285,
                 QStringLiteral("poplatníků uvedených v § 2 odst. 3 zákona \n@včetně příjmů, z "
                                "nichž je daň vybírána srážkou podle zvláštní sazby daně."),
                 0x108, 0x108, 0);
    nerezNad(s, 70, -395, QStringLiteral("Finančnímu úřadu v, ve, pro"), 8);
    // The boxes on this page are given as position, width and height, while FillPrehled holds them
    // as rectangles: this one, 800 by 60 at (70, -395), becomes {70, -395, 870, -455}.
    nerezBox(s, 70, -395, 800, 60);
    nerezNad(s, 70, -520, DpzvText(kNerezTextDic), 0x108);
    nerezBox(s, 70, -520, 600, 60);
    nerezBox(s, 2040, -395, 800, 350);
    s.SetFont(6);
    s.TextCenter(2440, -395 - 310, QStringLiteral("otisk podacího razítka finančního úřadu"), 800,
                 0);
    s.SetFont(0x118);
    s.TextCenter(kNerezStred, -850, QStringLiteral("PŘEHLED SOUHRNNÝCH ÚDAJŮ"), kNerezSirka, 0);
    s.SetFont(0x10E);
    s.TextCenter(kNerezStred, -950, QStringLiteral("zaznamenaných na mzdových listech poplatníků"),
                 kNerezSirka, 0);
    s.TextCenter(kNerezStred, -1010,
                 QStringLiteral("uvedených v § 2 odst. 3 zákona o daních z příjmů"), kNerezSirka,
                 0);
    nerezBox(s, 1520, -1070, 400, 60);
    nerezVlevo(s, 1520, -1070,
               QStringLiteral("za zdaňovací období / za část zdaňovacího období*) od"), 0x10C, 20,
               15);
    nerezBox(s, 2010, -1070, 400, 60);
    nerezVlevo(s, 2010, -1070, QStringLiteral("do"), 0x10C, 20, 15);
    nerezNad(s, 70, -1250, QStringLiteral("01 Plátce daně"), 8);
    nerezBox(s, 70, -1250, 2770, 60);
    nerezNad(s, 70, -1440, QStringLiteral("02 Sídlo/Bydliště plátce daně"), 8);
    nerezBox(s, 70, -1440, 2770, 60);
    s.SetFont(8);
    s.TextLeft(70, -1720, QStringLiteral("03 Počet vložených listů tabulky"));
    nerezBox(s, 510, -1690, 150, 60);
    SestRect rc;
    // On this page the key holds the number of table sheets, while on the table pages the same
    // field holds the sheet's own number.
    DrawTextInRect(s, SetSestRect(rc, 510, -1690, 660, -1750), -3, 0, QString::number(s.m_klic2[0]),
                   10, 0, 0, 0, 0);
    s.SetFont(8);
    s.TextLeft(70, -1820, QStringLiteral("04 Celkový počet poplatníků podle § 2 odst. 3 zákona"));
    // Left empty by the form; FillPrehled writes the number of persons into it.
    nerezBox(s, 780, -1790, 150, 60);
    s.SetFont(6);
    s.TextLeft(70, -1970, QStringLiteral("25 5530 MFin 5530 - vzor č. 6"));
    s.TextRight(2840, -1970, QStringLiteral("*) nehodící se škrtněte"));
    nerezCisloStrany(s, 1);
}

void CBoSestDpzVd2VetaC::DrawTabulkaStr2(CAoSestStrana& s) const
{
    nerezHlavaTabulky(s);
    // Numbering starts at 1 here and at 9 on the other half, because this page has eight columns.
    // Adding a column here means raising the other start as well.
    nerezTabulka(s, nerezSloupce2(), 1, m_print);
    nerezCisloStrany(s, 2);
}

void CBoSestDpzVd2VetaC::DrawTabulkaStr3(CAoSestStrana& s) const
{
    nerezHlavaTabulky(s);
    nerezTabulka(s, nerezSloupce3(), 9, m_print);
    nerezCisloStrany(s, 3);
}

void CBoSestDpzVd2VetaC::DrawPouceni(CAoSestStrana& s) const
{
    s.SetFont(0x108);
    s.TextLeft(70, -60, QStringLiteral("Poučení:"));
    s.SetFont(8);
    const int rok = Param().obdobiOd.GetRok();
    // One arg() call replaces both places of %1: for 2010 the examples read 01012010 and 31122010.
    s.TextLeft(70, -95,
               QStringLiteral("Zdaňovací období uveďte ve tvaru DDMMRRRR, např. od 0101%1 do "
                              "3112%1.")
                   .arg(rok, 4, 10, QLatin1Char('0')));
    s.TextStyled(70, -130,
                 QStringLiteral("sl. 1 – Uveďte \n@písmenný\n kód státu nerezidenta, tj. "
                                "poplatníka podle § 2 odst. 3 zákona (dále jen „poplatník“), ve "
                                "kterém je poplatník rezidentem. Kódy států uveďte podle seznamu "
                                "uvedeného na adrese:"),
                 0x2008, 0x2008, 0);
    s.TextStyled(150, -165,
                 QStringLiteral("www.financnisprava.cz, Daňové tiskopisy – Seznam kódů států \n@"
                                "Poplatníky řaďte podle jednotlivých států"),
                 0x108, 0x108, 0);
    struct Radek
    {
        int x;
        int y;
        const char* text;
    };
    // Each entry is one printed line with its own position, as nothing here wraps the text.
    // Sentences are therefore broken by hand, with x = 170 for continuation lines, and a longer
    // text needs a new entry and a shift of the lines below it.
    static const Radek radky[] = {
        {70, -200,
         "sl. 4–6 – Uveďte údaje o bydlišti poplatníka ve státě, jehož je rezidentem (tj. "
         "bydliště v zahraničí)"},
        {70, -235, "sl. 7 – Uveďte číselné označení používané v poštovním provozu dané země"},
        {70, -270, "sl. 8 – Uveďte ve tvaru den, měsíc a rok (DDMMRRRR)"},
        {70, -305,
         "sl. 9 – Uveďte daňové identifikační číslo poplatníka, pokud mu bylo státem, kde je "
         "rezidentem, přiděleno"},
        {70, -340,
         "sl. 10 – Uveďte rodné číslo poplatníka, pokud mu bylo státem, kde je rezidentem, "
         "přiděleno"},
        {70, -375,
         "sl. 11 – Uveďte číslo pasu nebo jiného dokladu prokazujícího totožnost poplatníka"},
        {70, -410, "sl. 12 – Uveďte celkový úhrn příjmů ze závislé činnosti a funkčních požitků"},
        {70, -445, "sl. 13 – Uveďte číselné označení např. 1–12"},
        {70, -480,
         "sl. 14 – Uveďte úhrn pojistného sraženého nebo uhrazeného na sociální zabezpečení a "
         "příspěvku na státní politiku zaměstnanosti a na všeobecné zdravotní pojištění podle"},
        {170, -515,
         "č. 589/1992 Sb., o pojistném na sociální zabezpečení a příspěvku na státní politiku "
         "zaměstnanosti, ve znění pozdějších předpisů, nebo obdobného pojistného (ve znění"},
        {170, -550,
         "pozdějších právních předpisů) ze svých příjmů, které je povinen platit poplatník, "
         "nebo příspěvku zaměstnavatele"},
        {170, -585, "na toto zahraniční pojištění (viz § 38j odst. 8 zákona)"},
        {70, -625, "sl. 15 – Uveďte úhrn měsíčních základů daně"},
        {70, -710,
         "V případě, že nebude pro Vaše údaje tiskopis „Přehled“ dostačující, vyplňte další "
         "tabulku (tj. str. 2 a 3) s označením čísla listu. Plátce označí první tabulku"},
        {70, -740,
         "tiskopisu, jako list č.1 a vloží další tabulku (str. 2 a 3), kterou označí jako list "
         "č. 2."}};
    for (const Radek& r : radky)
        s.TextLeft(r.x, r.y, QString::fromUtf8(r.text));
    // Drawn at every print, so the date in the block is the day of printing.
    s.SetFont(9);
    SestRect r;
    // Starts at -1120, well under the last instruction line at -740, and ends above the page
    // number.
    SetSestRect(r, 570, -1120, 2320, -1810);
    DrawPodpis(s, r, true);
    FillPodpis(s, r);
    nerezCisloStrany(s, 4);
}

void CBoSestDpzVd2VetaC::FillPrehled(CAoSestStrana& s, qint32 urad,
                                     const std::vector<CAoDpzv2VetaC>& radky) const
{
    UmisteniPlatce u{};
    u.urad = {70, -395, 870, -455};
    u.dic = {70, -520, 670, -580};
    u.od = {1520, -1070, 1920, -1130};
    u.po = {2010, -1070, 2410, -1130};
    DrawUradObdobi(s, urad, u);
    SestRect rc;
    if (CDaoZulpasDataFirma* data =
            m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr) {
        const CAoOrganAdresa& platce = data->GetOrganAdresa(GetOrgFirmy());
        DpzvDoBoxu(s, SetSestRect(rc, 70, -1250, 2840, -1310), platce.organizace.GetNazev());
        DpzvDoBoxu(s, SetSestRect(rc, 70, -1440, 2840, -1500), platce.adresa.FormatRadek(true));
    }
    // Counts the rows of the whole group, not those of one sheet; a person with two rows would
    // count twice.
    DrawTextInRect(s, SetSestRect(rc, 780, -1790, 930, -1850), -3, 0, QString::number(radky.size()),
                   10, 0, 0, 0, 0);
}

void CBoSestDpzVd2VetaC::FillHlavaTabulky(CAoSestStrana& s) const
{
    // The office rectangle keeps its default value, because the head of a table page has no box
    // for it.
    UmisteniPlatce u{};
    u.dic = {70, -90, 670, -150};
    u.od = {1485, -100, 1885, -160};
    u.po = {1945, -100, 2345, -160};
    DrawDicObdobi(s, u);
}

// The office parameter is unnamed because nothing on a table page depends on it; it keeps the call
// alike for all the Fill methods.
void CBoSestDpzVd2VetaC::FillTabulkaStr2(CAoSestStrana& s, qint32,
                                         const std::vector<CAoDpzv2VetaC>& radky,
                                         std::size_t od) const
{
    FillHlavaTabulky(s);
    // A last sheet that is only partly full leaves its remaining rows blank, though the form still
    // prints their numbers.
    for (std::size_t k = 0; k < kRadkuListu && od + k < radky.size(); ++k) {
        const CAoDpzv2VetaC& r = radky[od + k];
        nerezBunka(s, k, 100, 200, r.k_stat, -3);
        nerezBunka(s, k, 200, 700, r.prijmeni, -1, 30);
        nerezBunka(s, k, 700, 1200, r.jmeno, -1, 30);
        nerezBunka(s, k, 1200, 1700, r.naz_obce, -1, 30);
        nerezBunka(s, k, 1700, 2200, r.ulice, -1, 30);
        nerezBunka(s, k, 2200, 2350, r.c_pop_or, -3);
        nerezBunka(s, k, 2350, 2500, r.psc, -1, 20);
        // The date is right-aligned with an inset of 20, so its digits line up down the column.
        nerezBunka(s, k, 2500, 2770, FormatDatum(r.d_naroz), -2, 20);
    }
}

void CBoSestDpzVd2VetaC::FillTabulkaStr3(CAoSestStrana& s, qint32,
                                         const std::vector<CAoDpzv2VetaC>& radky,
                                         std::size_t od) const
{
    FillHlavaTabulky(s);
    // Runs through the same k and od as FillTabulkaStr2; sorting or skipping rows in just one of
    // them would join the data of different people.
    for (std::size_t k = 0; k < kRadkuListu && od + k < radky.size(); ++k) {
        const CAoDpzv2VetaC& r = radky[od + k];
        nerezBunka(s, k, 100, 490, r.dic, -3);
        nerezBunka(s, k, 490, 880, r.rod_c, -1, 30);
        nerezBunka(s, k, 880, 1270, r.c_pasu, -1, 30);
        nerezBunka(s, k, 1270, 1570, FormatCastka(r.kc_prijmy), -2, 30);
        // Turns the twelve monthly entries into one short text, centred because it is not a number
        // to be compared down the column.
        nerezBunka(s, k, 1570, 1870, nerezMesice(r), -3);
        nerezBunka(s, k, 1870, 2170, FormatCastka(r.kc_pojistne), -2, 30);
        nerezBunka(s, k, 2170, 2470, FormatCastkaHal(r.kc_zakldane), -2, 30);
        nerezBunka(s, k, 2470, 2770, FormatCastka(r.kc_zalohy), -2, 30);
    }
}

// Stores nothing: this page has no values of the group, and its signature block is drawn by
// DrawPouceni. BuildPages still needs the call, since the page itself is added while the first
// argument is evaluated.
void CBoSestDpzVd2VetaC::FillPouceni(CAoSestStrana&, qint32,
                                     const std::vector<CAoDpzv2VetaC>&) const
{
}
