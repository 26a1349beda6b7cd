/*
 * Draws a fixed one-page form and fills it from stored rows. BuildPages asks the store for the
 * employee and relation pairs and gives each one a page that holds just those two keys;
 * BuildStrana later reads the rows by the keys and hands them to DrawPotvrzeni, which places every
 * element by coordinates. Distances are tenths of a millimetre from the form's origin, and y falls
 * down the page, so lower elements have more negative values. The up... helpers that draw add the
 * origin themselves, while direct calls on the page must add kUpX and kUpY. The helpers also
 * change the page's current font, so direct text after them needs its own SetFont.
 */
#include "reports/CBoSestPotvUP.h"

#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/TextUtils.h"
#include "db/recordsets/CAoP313Nesch.h"
#include "db/recordsets/CAoP313Pohl.h"
#include "reports/CAoSestStrana.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <QStringList>
#include <vector>

namespace {

// The form's top-left point on the page.
constexpr int kUpX = 100;
constexpr int kUpY = -70;
constexpr int kUp9 = 9;
constexpr int kUp10 = 10;
constexpr int kUp11 = 11;
constexpr int kUp12 = 12;
// The styled font codes are sums: the size in points, plus 256 for bold and 4096 for italics. So
// 268 is 12 + 256, 4107 is 11 + 4096 and 4362 is 10 + 256 + 4096. The underline is a separate bit
// that can be joined with | and masked out again.
constexpr int kUp12Tucne = 268;
constexpr int kUp10Tucne = 266;
constexpr int kUp11Kurziva = 4107;
constexpr int kUp12Kurziva = 4108;
constexpr int kUp10TucneKurziva = 4362;
constexpr int kUpPodtrzeno = 0x2000;
constexpr int kUpTeckovane = 1001;
// The form's width from its top-left point.
constexpr int kUpSirka = 1850;

QString upText(const char* text)
{
    return QString::fromUtf8(text);
}

// An invalid date gives an empty string, so its field prints as a bare dotted line.
QString upDatum(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid ? FormatDatum(d) : QString();
}

// Styled text (segments "@" in the second font, "#" in the third) from the form's point, in
// its fonts where it fits `misto` (up to the form's right edge when 0), else all its fonts in
// the narrow face and, where that is still too wide, a point smaller at a time.
void upStyl(CAoSestavyPrint* print, CAoSestStrana& s, int x, int y, const QString& text, int font,
            int druhy, int treti = 0, int misto = 0)
{
    // Text without "#" segments needs no third font; it repeats the second so that the fitting
    // still gets three valid fonts.
    if (treti == 0)
        treti = druhy;
    // A text at x = 40 gets 1850 - 40 = 1810 of room. Because 0 selects this default, a caller
    // with a real limit has to pass a positive width.
    if (misto == 0)
        misto = kUpSirka - x;
    const FontyKusu f = FontyKusuDoMista(
        print,
        {static_cast<quint16>(font), static_cast<quint16>(druhy), static_cast<quint16>(treti)},
        text, misto);
    // TextStyled is given only the second and third fonts, so the first must already be the page's
    // current font.
    s.SetFont(f.font);
    // A piece marked for the second font where that is the line's own (the headings not
    // underlined) is plain text to the device, which would print its mark.
    QString kusy = text;
    // Only marks at the start of the text or right after a line break are removed; "#" marks stay.
    // The case arises in the first reason's continuation when headings are not underlined: both
    // its first and second fonts are then 268, and "\n@zvlášť" becomes "\nzvlášť".
    if (f.druhy == f.font) {
        kusy.replace(QStringLiteral("\n@"), QStringLiteral("\n"));
        if (kusy.startsWith(u'@'))
            kusy.remove(0, 1);
    }
    s.TextStyled(kUpX + x, kUpY + y, kusy, f.druhy, f.treti, 0);
}

// A field filled inside its 1 mm margins over a dotted underline.
void upPole(CAoSestStrana& s, int x1, int x2, int y1, int y2, const QString& text, int font,
            bool naStred, bool doBunky = false)
{
    s.SetFont(font);
    // A value longer than its field runs on rather than lose its end, but where a label
    // follows on its line (`doBunky`): there it is shortened within the field.
    const int sirka = doBunky ? x2 - x1 - 20 : 0;
    // With `doBunky` the limit is the field less 10 at each side: the employer's name, from 460 to
    // 1310, gets 850 - 20 = 830. Otherwise the width passed is 0, which sets no limit.
    if (naStred)
        s.TextCenter(kUpX + (x1 + x2) / 2, kUpY + y1 - 10, text, sirka);
    else
        s.TextLeft(kUpX + x1 + 10, kUpY + y1 - 10, text, sirka);
    // The dotted line is inset by 5 at both ends and lies 5 above y2; a field from 500 to 765 gets
    // a line from 505 that is 255 long. It is drawn for an empty text too, which leaves room to
    // write.
    s.Line(kUpX + x1 + 5, kUpY + y2 - 5, x2 - x1 - 10, 0, kUpTeckovane);
}

// A field with its label ending at the field's left edge.
void upPoleStitek(CAoSestavyPrint* print, CAoSestStrana& s, const char* stitek, int odsazeni,
                  int x1, int x2, int y1, int y2, const QString& text, int font, bool naStred,
                  bool doBunky = false)
{
    // `odsazeni` is negative and does two jobs: it moves the label left of the field and, with its
    // sign turned, limits the label's width. For "IČ" the field starts at 1390 and the offset is
    // -60, so the label starts at 1330 with 60 to fit in. An offset of 0 would lift the limit to
    // the form's right edge.
    upStyl(print, s, x1 + odsazeni, y1, upText(stitek), kUp11, kUp11Kurziva, 0, -odsazeni);
    upPole(s, x1, x2, y1, y2, text, font, naStred, doBunky);
}

// A check box with its caption 3 mm to the right, crossed with both diagonals.
void upBox(CAoSestavyPrint* print, CAoSestStrana& s, int x, int y, const QString& popis, int font,
           int druhy, bool krizek)
{
    s.Box(kUpX + x, kUpY + y, 20, 30, 2);
    // A positive height runs a line downwards and a negative one upwards. The first diagonal
    // therefore starts at the top-left corner, the second at the bottom-left, 30 lower, and climbs
    // to the top right.
    if (krizek) {
        s.Line(kUpX + x, kUpY + y, 20, 30, 1);
        s.Line(kUpX + x, kUpY + y - 30, 20, -30, 1);
    }
    upStyl(print, s, x + 50, y + 10, popis, font, druhy);
}

} // namespace

CBoSestPotvUP::CBoSestPotvUP(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestPotvrzObdobi(druh, sestavy, param)
{
}

// A non-zero flag switches the underline off, not on: it gives 268, while zero gives 268 with the
// 0x2000 bit. DrawPotvrzeni relies on that bit being separable from the font.
int CBoSestPotvUP::nadpis() const
{
    return Param().expInfo.m_flag1 != 0 ? kUp12Tucne : kUp12Tucne | kUpPodtrzeno;
}

int CBoSestPotvUP::BuildPages()
{
    if (!m_sestavy)
        return 0;
    // The page number is the count before the addition plus one, so the first page is 1. The
    // employee and the relation go to the first two places of the first key group, and BuildStrana
    // must read them from the same places.
    for (const auto& [pracovnik, pomer] :
         CDBSestavyPotvrzeni(*m_sestavy).ListPotvrzHlav(kKodData, Param().expInfo.m_hodnota))
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                             {pracovnik, pomer, 0}, {0, 0, 0}, 1);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPotvUP::BuildStrana(CAoSestStrana& strana)
{
    // The records are declared before the store is tested, so without a store the form is still
    // drawn, from default records.
    CAoPotvrzHlav h;
    CAoP313Vedl w;
    std::vector<CAoP313Nesch> nesch;
    std::vector<CAoP313Pohl> pohl;
    const qint32 pracovnik = strana.m_klic1[0];
    const quint16 pomer = static_cast<quint16>(strana.m_klic1[1]);
    if (m_sestavy) {
        CDBSestavyPotvrzeni(*m_sestavy).ReadPotvrzHlav(kKodData, pracovnik, pomer, &h);
        // The last two lists are there because ReadP313 fills them in the same call; this form
        // prints neither.
        CDBSestavyPotvrzeni(*m_sestavy).ReadP313(kKodData, pracovnik, pomer, &w, nesch, pohl);
    }
    DrawPotvrzeni(strana, h, w);
}

void CBoSestPotvUP::DrawPotvrzeni(CAoSestStrana& s, const CAoPotvrzHlav& h, const CAoP313Vedl& w)
{
    // The clearing has to stay ahead of all the drawing calls, since what is placed before it
    // would not remain on the page.
    s.ClearPrvky();
    const int hlavicka = nadpis();
    // Just the underline bit of the heading font, 0x2000 or 0. It is added to the italic second
    // font of heading II, where the underline would otherwise stop in the middle of the line.
    const int podtrh = hlavicka & kUpPodtrzeno;
    s.SetFont(kUp12Tucne);
    s.TextLeft(kUpX, kUpY, upText("Určeno pro úřad práce"));
    s.TextCenter(kUpX + 925, kUpY - 90, upText("Potvrzení"), 1850, 0);
    s.TextCenter(kUpX + 925, kUpY - 135,
                 upText("zaměstnavatele pro účely posouzení nároku na podporu v nezaměstnanosti"),
                 1850, 0);
    s.SetFont(kUp11);
    s.TextCenter(kUpX + 925, kUpY - 225,
                 upText("(§ 313 odst. 2 zákona č. 262/2006 Sb., zákoník práce )"), 1850, 0);

    // I. The employment.
    s.SetFont(hlavicka);
    s.TextLeft(kUpX, kUpY - 290, upText("I. Údaje o zaměstnání"));
    // The employer may be null. Each of the three fields below tests for it and then prints empty,
    // with label and dotted line in place.
    const CAoOrganAdresa* firma = GetZamestnavatel();
    // The name is shortened to its field because the "IČ" label begins at 1330, only 20 past the
    // field's end at 1310. The address below has its line to itself and may run on.
    upPoleStitek(m_print, s, "Zaměstnavatel \n@(název):", -420, 460, 1310, -370, -400,
                 firma ? firma->organizace.GetNazev() : QString(), kUp10Tucne, false, true);
    upPoleStitek(m_print, s, "IČ", -60, 1390, 1840, -370, -400,
                 firma ? firma->organizace.ico_kod : QString(), kUp10Tucne, true);
    upPoleStitek(m_print, s, "Adresa:", -140, 180, 1840, -440, -470,
                 firma ? firma->adresa.FormatMisto() + QLatin1Char(',') +
                             firma->adresa.FormatPscPosta()
                       : QString(),
                 kUp10Tucne, false);
    // The field before left its own 10-point font on the page, so the font is set again before
    // this direct text.
    s.SetFont(kUp12Tucne);
    s.TextLeft(kUpX + 40, kUpY - 495, upText("potvrzuje, že"));
    // Shortened as well: the label of the birth date starts at 1270 - 290 = 980, exactly where
    // this field ends.
    upPoleStitek(m_print, s, "pan (paní):", -200, 240, 980, -550, -580, h.uplne_jmeno, kUp10Tucne,
                 false, true);
    upPoleStitek(m_print, s, "datum narození:", -290, 1270, 1680, -550, -580,
                 upDatum(h.datum_narozeni), kUp10Tucne, true);
    upPoleStitek(m_print, s, "bytem:", -140, 180, 1840, -610, -640,
                 h.adresa_cast1 + QStringLiteral(", ") + h.adresa_cast2, kUp10Tucne, false);
    upStyl(m_print, s, 40, -700,
           upText("byl(a) u něho zaměstnán(a) na základě\n@ (označte křížkem):"), kUp12Tucne,
           kUp11Kurziva);
    // The relation decides between the three boxes of the left column: 1 crosses the second, 2 the
    // third and any other value this one, so exactly one of them is crossed. The two boxes of the
    // right column are never crossed.
    upBox(m_print, s, 40, -770, upText("pracovního poměru"), kUp11, kUp11,
          w.pomer != 1 && w.pomer != 2);
    upBox(m_print, s, 40, -840, upText("dohody o pracovní činnosti"), kUp11, kUp11, w.pomer == 1);
    upBox(m_print, s, 40, -910, upText("dohody o provedení práce\n@ (DPP)"), kUp11, kUp11Kurziva,
          w.pomer == 2);
    upBox(m_print, s, 810, -770, upText("služebního poměru\n@ s nárokem na výsluhový příspěvek"),
          kUp11, kUp10, false);
    upBox(m_print, s, 810, -840, upText("služebního poměru\n@ bez nároku na výsluhový příspěvek"),
          kUp11, kUp10, false);
    // The label's position is written as the field's left edge less the label's room, 500 - 460 =
    // 40, and the same 460 limits its width. Moving the field means changing the first number here
    // too.
    upStyl(m_print, s, 500 - 460, -980, upText("Zaměstnání trvalo od"), kUp12Tucne, kUp12Tucne, 0,
           460);
    upPole(s, 500, 765, -980, -1030, upDatum(h.zamest_od), kUp10Tucne, true);
    upStyl(m_print, s, 870 - 80, -980, upText("do"), kUp12Tucne, kUp12Tucne, 0, 80);
    upPole(s, 870, 1135, -980, -1030, upDatum(h.zamest_do), kUp10Tucne, true);
    upStyl(m_print, s, 40, -1040,
           upText("a bylo dobou důchodového pojištění \n@podle § 11 odst. 1 písm. a) a odst. 2 "
                  "zákona"),
           kUp12Tucne, kUp12);
    upStyl(m_print, s, 40, -1090,
           upText("č. 155/1995 Sb., o důchodovém pojištění \n@(neuvádí se u DPP)"), kUp12,
           kUp11Kurziva);
    // The insured periods: the first two down the left column, the next two down the right.
    const QStringList obdobi = w.zamestnani.split(QLatin1Char('\n'));
    const auto radek = [&](int i) {
        return w.pomer != 2 && i < obdobi.size() ? obdobi.at(i) : QString();
    };
    const int sloupce[2][2] = {{160, 420}, {1090, 1350}};
    const int sloupceDo[2][2] = {{510, 770}, {1430, 1690}};
    const int radky[2] = {-1180, -1280};
    int i = 0;
    for (int sl = 0; sl < 2; ++sl)
        for (int r = 0; r < 2; ++r) {
            upStyl(m_print, s, sloupce[sl][0] - 60, radky[r], QStringLiteral("od"), kUp12, kUp12, 0,
                   60);
            upPole(s, sloupce[sl][0], sloupce[sl][1], radky[r], radky[r] - 50, radek(i++),
                   kUp10Tucne, true);
            upStyl(m_print, s, sloupceDo[sl][0] - 60, radky[r], QStringLiteral("do:"), kUp12, kUp12,
                   0, 60);
            upPole(s, sloupceDo[sl][0], sloupceDo[sl][1], radky[r], radky[r] - 50, radek(i++),
                   kUp10Tucne, true);
        }

    // II. The average earnings.
    upStyl(m_print, s, 0, -1360, upText("II. Údaj o výši průměrného výdělku \n@(neuvádí se u DPP)"),
           hlavicka, kUp12Kurziva | podtrh);
    // A segment without a mark returns to the first font. Here bold is followed by plain, "čistý"
    // takes the heading's font as the third one, and the words after it are bold again.
    upStyl(m_print, s, 40, -1415,
           upText("Průměrný \n@(popř. pravděpodobný) \n#čistý\n měsíční výdělek \n@výše "
                  "jmenovaného (jmenované)"),
           kUp12Tucne, kUp12, hlavicka);
    s.SetFont(kUp12);
    s.TextLeft(kUpX + 40, kUpY - 1465, upText("zjištěný podle platných právních předpisů činil"));
    s.SetFont(kUp12Tucne);
    s.TextLeft(kUpX + 40, kUpY - 1545, upText("Kč"));
    // In this report w.kvalifikace carries the earnings, not a qualification: its first line is
    // the amount and its second the amount in words. Both stay empty for relation 2.
    const QStringList vydelek = w.kvalifikace.split(QLatin1Char('\n'));
    const auto vydelekRadek = [&](int r) {
        return w.pomer != 2 && r < vydelek.size() ? vydelek.at(r) : QString();
    };
    upPole(s, 110, 390, -1545, -1595, vydelekRadek(0), kUp12Tucne, true);
    s.SetFont(kUp12);
    s.TextLeft(kUpX + 380, kUpY - 1545, upText(", slovy"));
    upPole(s, 540, 1180, -1545, -1595, vydelekRadek(1).trimmed(), kUp10TucneKurziva, false);

    // III. The reasons of the ending.
    s.SetFont(hlavicka);
    s.TextLeft(kUpX, kUpY - 1640,
               upText("III. Údaje o dalších skutečnostech rozhodných pro posouzení nároku na PvN"));
    s.SetFont(kUp12);
    s.TextLeft(kUpX + 40, kUpY - 1710, upText("Zaměstnání"));
    // The two boxes test the same value in opposite ways, so exactly one is crossed, whatever
    // reason is stored.
    upBox(m_print, s, 280, -1720, QStringLiteral("BYLO"), kUp12Tucne, kUp12Tucne, w.ukonceni != 0);
    upBox(m_print, s, 500, -1720, QStringLiteral("NEBYLO"), kUp12Tucne, kUp12Tucne,
          w.ukonceni == 0);
    s.SetFont(kUp12);
    s.TextLeft(kUpX + 750, kUpY - 1710, upText("skončeno z některého z níže uvedených důvodů."));
    s.SetFont(kUp11);
    s.TextLeft(kUpX + 40, kUpY - 1800, upText("V kladném případě označte křížkem důvod:"));
    // The first line of w.vzdelani is read here as the number of the reason. Numbers 1 to 5 select
    // a box; any other leaves all five empty. The choice does not depend on w.ukonceni.
    const int duvod = GetSubStringLong(w.vzdelani, 0, QLatin1Char('\n'), 0);
    // One reason: the top of its box, its caption with the second font, and an optional second
    // line with three fonts of its own. A null `pokracovani` marks a caption of one line.
    struct Duvod
    {
        int y;
        const char* popis;
        int druhy;
        const char* pokracovani;
        int pokracovaniFont;
        int pokracovaniDruhy;
        int pokracovaniTreti;
    };
    // The order is part of the data's meaning, as the stored number is the position plus one: 3
    // crosses the health reasons at -2050. One-line reasons take 70 of height, those with a
    // continuation 110 or more, so adding a second line means moving what follows.
    const Duvod duvody[5] = {
        {-1870,
         "zaměstnanec porušil povinnosti vyplývající z právních předpisů vztahujících se k jím",
         kUp12Tucne,
         "vykonávané práci \n@zvlášť hrubým způsobem\n# (např. § 55 odst. 1 písm. b) nebo § 52 "
         "písm. g) ZP)",
         kUp12Tucne, hlavicka, kUp12Kurziva},
        {-1980, "organizační důvody \n@(např. § 52 písm. a) až c) ZP)", kUp12Kurziva, nullptr, 0, 0,
         0},
        {-2050, "zdravotní důvody \n@(např. § 52 písm. d) a e), § 56 písm.a) ZP)", kUp12Kurziva,
         nullptr, 0, 0, 0},
        {-2120,
         "zaměstnavatel porušil podstatnou povinnost \n@vyplývající z právních předpisů, "
         "kolektivní smlouvy",
         kUp12, "nebo sjednaných pracovních podmínek \n@(např. § 56 odst.1 písm. b) ZP)", kUp12,
         kUp12Kurziva, 0},
        {-2240,
         "zaměstnanec skončil zaměstnání sám výpovědí nebo zrušením ve zkušební době z důvodu",
         kUp12Tucne, "(doplňte, pokud byl důvod uveden):", kUp12Kurziva, kUp12Kurziva, 0},
    };
    // The continuation starts at x = 90, under the caption, which upBox puts 50 to the right of
    // the box at 40.
    for (int r = 0; r < 5; ++r) {
        const Duvod& d = duvody[r];
        upBox(m_print, s, 40, d.y, upText(d.popis), kUp12Tucne, d.druhy, duvod == r + 1);
        // The continuation a line of 12 points (5 mm) below the reason's caption: 3.5 mm would
        // run the caption's descenders into its accents.
        if (d.pokracovani)
            upStyl(m_print, s, 90, d.y + 10 - 50, upText(d.pokracovani), d.pokracovaniFont,
                   d.pokracovaniDruhy, d.pokracovaniTreti);
    }
    // The line for the last reason's own wording; no stored value is printed on it.
    s.Line(kUpX + 800, kUpY - 2320, 1100, 0, kUpTeckovane);

    // The signature part.
    QString kontakt;
    QString telefon;
    FormatKontakt(kontakt, telefon, false);
    s.SetFont(kUp11);
    s.TextLeft(kUpX + 40, kUpY - 2370, upText("Zpracoval(a):"));
    s.TextLeft(kUpX + 40, kUpY - 2420, upText("Telefon:"));
    s.TextLeft(kUpX + 40, kUpY - 2470, upText("Dne:"));
    s.SetFont(kUp10);
    s.TextLeft(kUpX + 320, kUpY - 2375, kontakt, 580, 40);
    s.TextLeft(kUpX + 320, kUpY - 2425, telefon, 580, 40);
    s.SetFont(kUp10Tucne);
    s.TextLeft(kUpX + 320, kUpY - 2475, GetDatumVytvoreni(), 580, 40);
    // The signature box spans 1040 to 1820 and -2470 to -2560. The texts for it are centred on
    // 1430, its middle, and the employer's line is limited to 760, which leaves 10 free at each
    // side.
    s.Box(kUpX + 1040, kUpY - 2470, 780, 90, 2);
    s.SetFont(kUp9);
    s.TextCenter(kUpX + 1430, kUpY - 2485,
                 upText("Jméno, příjmení, funkce a podpis oprávněné osoby"), 780, 0);
    s.TextCenter(kUpX + 1430, kUpY - 2530, upText("(razítko)"), 780, 0);
    s.SetFont(kUp10);
    s.TextCenter(kUpX + 1430, kUpY - 2510, FormatZamestnavatel(false, true), 760, 40);

    // The warning is broken into lines by hand, 45 apart. Only this first line goes through the
    // fitting of upStyl; the next two keep their 10 points, so new wording needs its breaks chosen
    // again.
    upStyl(m_print, s, 0, -2600,
           upText("Upozornění: \n@Uvedení údajů, které by neodpovídaly skutečnosti a jejichž "
                  "následkem by úřad práce poskytl podporu"),
           kUp10Tucne, kUp10);
    s.SetFont(kUp10);
    s.TextLeft(kUpX, kUpY - 2645,
               upText("v nezaměstnanosti neprávem nebo ve vyšší částce, než náležela, lze posoudit "
                      "jako škodu způsobenou"));
    s.TextLeft(kUpX, kUpY - 2690, upText("zaměstnavatelem České republice."));
    s.TextLeft(kUpX, kUpY - 2735, QStringLiteral("OSU"));
    s.TextLeft(kUpX + 1790, kUpY - 2735, QStringLiteral("S5"));
}
