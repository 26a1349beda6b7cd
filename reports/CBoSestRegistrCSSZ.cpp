/*
 * Prints one page for a row of the register work table, either as a list sheet or as a
 * registration form of eight sections. The constructor draws both empty forms once into template
 * pages, BuildPages turns the table's keys into page definitions, and DrawPage reaches DrawStrana,
 * which loads the row, copies the matching template and adds the values. Captions and values are
 * drawn by separate methods that share the page origin and coordinates kept by hand, so a box and
 * its value have to be moved together. Y grows upwards, so positions further down the page are
 * more negative.
 */
#include "reports/CBoSestRegistrCSSZ.h"

#include "common/Datum.h"
#include "common/Psc.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "platform/COleDateTimeInline.h"
#include "platform/StringTable.h"
#include "reports/CAoTiskInfo.h"
#include "reports/SestavyCssz.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyRegistrCSSZ.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <vector>

namespace {

// The text shown on a page whose register row is gone from the work table.
constexpr int kIdsRegistrChybi = 9641;

constexpr int kRgFontTitul = 0x110;
constexpr int kRgFontSeznam = 8;
constexpr int kRgFontMaly = 6;
constexpr int kRgFontHodnota = 0x109;
constexpr int kRgFontPopis = 0x106;
constexpr int kRgFontPopisMaly = 0x105;

// The list sheet's frame and its bands.
constexpr int kRgRamX = 190;
constexpr int kRgRamSirka = 1594;
constexpr int kRgHlavicka = 40;
constexpr int kRgPas = 62;

struct RgPopis
{
    // Counted from the page origin, not from the frame: a caption at 200 stands 10 inside the
    // frame's left edge at 190.
    int x;
    const char* text;
    const char* druhyRadek = nullptr; // a two-line caption in 6 pt
};

// A vertical divider that starts at the top of the row it is listed with. One row is two bands of
// 62, so a length of 124 covers one row, 248 two and 372 three, and a divider across several rows
// is listed only with the first of them.
struct RgPrepazka
{
    int x;
    int delka;
};

// One section header or one row (caption band and value band) of the list sheet.
struct RgPas
{
    const char* titul = nullptr; // a section header when set
    std::vector<RgPopis> popisy;
    std::vector<RgPrepazka> prepazky;
    bool nizkyPopis = false; // the caption band is 40 high, its caption 5 below its top
};

// The order of the entries fixes their place, since seznam walks down from one to the next. Adding
// or removing an entry moves those below it, so the y values in DrawHodnotySeznamOrg or
// DrawHodnotySeznamMalaOrg and the frame height in seznam have to follow.
std::vector<RgPas> pasySeznamu(bool velka)
{
    std::vector<RgPas> p;
    p.push_back({"Základní identifikace pojištěnce", {}, {}});
    if (velka)
        p.push_back(
            {nullptr,
             {{200, "Příjmení"}, {615, "Jméno"}, {983, "Datum narození"}, {1318, "Rodné číslo"}},
             {{605, 124}, {973, 124}, {1208, 124}, {1308, 124}}});
    else
        p.push_back({nullptr,
                     {{200, "Příjmení"}, {615, "Jméno"}, {983, "St.obč."}, {1318, "Rodné číslo"}},
                     {{605, 124}, {973, 124}, {1308, 124}}});
    if (velka) {
        p.push_back({"Adresa trvalého pobytu a doplňující identifikační údaje", {}, {}});
        p.push_back({nullptr,
                     {{200, "Adresa trvalého bydliště - Ulice"},
                      {983, "číslo", "pop./orient."},
                      {1218, "Pohl."},
                      {1318, "Rodné příjmení"}},
                     {{973, 248}, {1208, 372}, {1308, 372}}});
        p.push_back({nullptr,
                     {{200, "Obec"},
                      {983, "psč/(post code)"},
                      {1218, "Rod.", "stav"},
                      {1318, "Místo narození"}},
                     {}});
        p.push_back({nullptr, {{200, "Stát"}, {1218, "St.", "obč."}}, {{289, 124}}});
        // The low caption band makes this row 40 + 62 = 102 high instead of 124, which shifts the
        // positions of the values below it.
        p.push_back({nullptr,
                     {{200, "Všechna další příjmení předcházející současnému příjmení (kromě "
                            "rodného)"}},
                     {},
                     true});
        p.push_back({"Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR", {}, {}});
        p.push_back(
            {nullptr, {{200, "Ulice"}, {983, "číslo", "pop./orient."}}, {{973, 248}, {1208, 248}}});
        p.push_back({nullptr, {{200, "Obec"}, {983, "PSČ"}}, {}});
        p.push_back({"Identifikace zaměstnavatele a informace o zaměstnání", {}, {}});
        p.push_back({nullptr,
                     {{200, "Variabilní symbol"}, {695, "IČ"}, {1218, "IČ", "vyd."}},
                     {{685, 124}, {1208, 124}, {1308, 248}}});
        p.push_back({nullptr,
                     {{200, "Druh", "činn."}, {1318, "Datum vstupu do zaměstnání"}},
                     {{289, 124}, {973, 124}}});
    } else {
        p.push_back({"identifikace zaměstnavatele", {}, {}});
        p.push_back(
            {nullptr, {{200, "Variabilní symbol"}, {695, "IČ"}}, {{685, 124}, {1208, 124}}});
    }
    p.push_back({"Identifikace posledního cizozemského nositele pojištění", {}, {}});
    p.push_back({nullptr, {{200, "Název posledního cizozemského nositele pojištění"}}, {}});
    p.push_back(
        {nullptr, {{200, "Ulice"}, {983, "číslo", "pop./orient."}}, {{973, 248}, {1208, 248}}});
    // The dividers at 973 and 1208 come down from the street row above, whose length of 248 spans
    // both rows. Only the extra one at 1308 is listed here, and the small edition needs none.
    if (velka)
        p.push_back({nullptr,
                     {{200, "Obec"}, {983, "Post Code"}, {1318, "Cizozemské číslo pojištění"}},
                     {{1308, 124}}});
    else
        p.push_back({nullptr,
                     {{200, "Obec"}, {983, "Post Code"}, {1218, "Cizozemské číslo pojištění"}},
                     {}});
    p.push_back({nullptr, {{200, "Stát"}}, {{289, 124}}});
    p.push_back({"Registrace k okresní (Pražské) správě sociálního pojištění", {}, {}});
    p.push_back({nullptr, {{200, "Okr."}}, {{289, 124}}});
    return p;
}

QString rgText(const char* text)
{
    // The captions hold Czech letters as UTF-8 bytes, so the encoding is named here; reading them
    // as Latin-1 would garble the accents.
    return QString::fromUtf8(text);
}

// Only the low byte of the code takes part, so 0x0105 is treated like 5, and only the first
// character of the formatted text is kept. The period matters because the formatting depends on
// it.
QString rgCinnost(const CAoObdobi& obdobi, quint16 druh)
{
    return FormatKodCinnostiObdobi(obdobi, static_cast<quint8>(druh & 0xFF)).left(1);
}

} // namespace

CBoSestRegistrCSSZ::CBoSestRegistrCSSZ(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // The templates are built for the values-only kind as well; DrawStrana just does not copy
    // them. The edition still counts there, because the value positions differ between the two
    // list sheets.
    m_jenHodnoty = druh == kDruhHodnoty;
    // The edition of the list sheet follows the year of the report's first month, so template
    // and values always belong to the same edition.
    const CBoMesicKontext* kontext = FindKontext();
    // Without a month context the small edition is used.
    m_velkaOrg = kontext && kontext->GetStavDefault().GetVelkaOrg(param.obdobiOd.rok, 0) != 0;
    if (m_velkaOrg)
        DrawSeznamOrg(m_sablonaSeznam);
    else
        DrawSeznamMalaOrg(m_sablonaSeznam);
    DrawPrihlaskaHlavicka(m_sablonaFormular);
    DrawPrihlaskaOddil1(m_sablonaFormular);
    DrawPrihlaskaOddil2(m_sablonaFormular);
    DrawPrihlaskaOddil3(m_sablonaFormular);
    DrawPrihlaskaOddil4(m_sablonaFormular);
    DrawPrihlaskaOddil5(m_sablonaFormular);
    DrawPrihlaskaOddil6(m_sablonaFormular);
    DrawPrihlaskaOddil7(m_sablonaFormular);
    DrawPrihlaskaOddil8(m_sablonaFormular);
}

int CBoSestRegistrCSSZ::BuildPages()
{
    std::vector<std::pair<qint32, quint16>> klice;
    if (m_sestavy)
        CDBSestavyRegistrCSSZ(*m_sestavy).ListRegistrCSSZPodleJmena(klice);
    // The export settings carry the one employee to print; 0 prints all.
    PridatStranyPomeru(m_definice, klice, Param().expInfo.m_hodnota, 1);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestRegistrCSSZ::DrawPage(CAoTiskInfo& info)
{
    // The page's own area, moved 7 mm to the left of the office's other forms.
    NastavitPlochuCssz(info, Param());
    // These corrections apply to the area that NastavitPlochuCssz has just set, so they have to
    // come after that call and before the drawing.
    info.m_left -= 50;
    info.m_right -= 70;
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { DrawStrana(strana); });
}

void CBoSestRegistrCSSZ::DrawStrana(CAoSestStrana& strana)
{
    CAoRegistrCSSZ o;
    // The page carries only the two keys of its row, and the row is read again at each drawing. A
    // missing data service is treated like a missing row.
    const bool nalezeno =
        m_sestavy &&
        CDBSestavyRegistrCSSZ(*m_sestavy)
            .LoadRegistrCSSZ(strana.m_klic1[0], static_cast<quint16>(strana.m_klic2[0]), o);
    // Cleared in either case, so that drawing the same page again does not put a second set of
    // elements over the first.
    strana.ClearPrvky();
    if (!nalezeno) {
        // An official form with empty boxes would pass for a registration: the clerk is asked
        // to create the report again instead.
        strana.SetFont(kRgFontHodnota);
        // A text number that is not in the table gives an empty string, so the page then stays
        // blank.
        strana.TextLeft(
            m_originX + 30, m_originY - 100,
            platform::StringTables::compiled().find(kIdsRegistrChybi).value_or(QString()));
        return;
    }
    // The choice is made for each row from its action code, so one report can mix list sheets and
    // registration forms.
    const bool seznamPage = o.act_akce_kod == kAkceSeznam;
    // The elements are copied because the same template serves many pages, and they go in before
    // the values.
    if (!m_jenHodnoty)
        for (const CAoSestPrvek& p : (seznamPage ? m_sablonaSeznam : m_sablonaFormular).Prvky())
            strana.AddPrvekCopy(p);
    if (seznamPage) {
        if (m_velkaOrg)
            DrawHodnotySeznamOrg(strana, o);
        else
            DrawHodnotySeznamMalaOrg(strana, o);
        return;
    }
    DrawHodnotyHlavicka(strana, o);
    DrawHodnotyOddil1(strana, o);
    DrawHodnotyOddil2(strana, o);
    DrawHodnotyOddil3(strana, o);
    DrawHodnotyOddil4(strana, o);
    DrawHodnotyOddil5(strana, o);
    DrawHodnotyOddil6(strana, o);
    DrawHodnotyOddil7(strana, o);
    DrawHodnotyOddil8(strana, o);
}

// The value texts, through the position hooks.

void CBoSestRegistrCSSZ::vlevo(CAoSestStrana& s, int x, int y, const QString& text, int sirka) const
{
    // The origin is added before the hooks are called, so PosX and PosY receive positions on the
    // page and not offsets within the form. Template captions do not pass through them.
    s.TextLeft(PosX(m_originX + x), PosY(m_originY + y), text, sirka);
}

void CBoSestRegistrCSSZ::vpravo(CAoSestStrana& s, int x, int y, const QString& text,
                                int sirka) const
{
    // Here x is the right edge and the width reaches back from it: 1188 with a width of 215 begins
    // at 973, the divider of the list sheet.
    s.TextRight(PosX(m_originX + x), PosY(m_originY + y), text, sirka);
}

void CBoSestRegistrCSSZ::stred(CAoSestStrana& s, int x, int y, const QString& text, int sirka) const
{
    // Here x is the middle of the text, so a value centred in a box takes the box's left edge plus
    // half its width: 1252 + 300 / 2 = 1402 for the birth date.
    s.TextCenter(PosX(m_originX + x), PosY(m_originY + y), text, sirka);
}

// The list sheet.

void CBoSestRegistrCSSZ::DrawSeznamOrg(CAoSestStrana& s) const
{
    seznam(s, true);
}

void CBoSestRegistrCSSZ::DrawSeznamMalaOrg(CAoSestStrana& s) const
{
    seznam(s, false);
}

// Draws the frame and title, then the entries of pasySeznamu from top to bottom. Nothing here
// depends on a register row, which is why the constructor can draw the sheet once as a template.
void CBoSestRegistrCSSZ::seznam(CAoSestStrana& s, bool velka) const
{
    const QPoint o(m_originX, m_originY);
    s.BoxAt(o, kRgRamX, -50, kRgRamSirka, velka ? 2059 : 1139, 1);
    s.SetFont(kRgFontTitul);
    s.TextLeftAt(o, 525, -70,
                 velka ? QStringLiteral("Seznam zaměstnanců organizací")
                       : QStringLiteral("Seznam zaměstnanců malých organizací"),
                 1500);
    s.LineAt(o, kRgRamX, -155, kRgRamSirka, 0, 1);
    s.SetFont(kRgFontSeznam);
    const std::vector<RgPas> pasy = pasySeznamu(velka);
    // The top of the next entry, starting on the line just drawn under the title. In the large
    // edition six headers of 40, thirteen rows of 124 and one low row of 102 lead from -155 to
    // -2109, which is also the frame's bottom: -50 - 2059.
    int y = -155;
    for (std::size_t i = 0; i < pasy.size(); ++i) {
        const RgPas& pas = pasy[i];
        const bool posledni = i + 1 == pasy.size();
        if (pas.titul) {
            s.TextLeftAt(o, 200, y - 5, rgText(pas.titul));
            y -= kRgHlavicka;
            s.LineAt(o, kRgRamX, y, kRgRamSirka, 0, 1);
            continue;
        }
        // Kept because y moves on below, while captions and dividers are measured from the top of
        // the row.
        const int horni = y;
        for (const RgPopis& p : pas.popisy) {
            if (p.druhyRadek) {
                // The small font is set only for this caption and put back at once, since the
                // captions and headers that follow rely on kRgFontSeznam being current.
                s.SetFont(kRgFontMaly);
                s.TextLeftAt(o, p.x, horni - 5, rgText(p.text));
                s.TextLeftAt(o, p.x, horni - 30, rgText(p.druhyRadek));
                s.SetFont(kRgFontSeznam);
            } else {
                s.TextLeftAt(o, p.x, horni - (pas.nizkyPopis ? 5 : 15), rgText(p.text));
            }
        }
        y -= pas.nizkyPopis ? kRgHlavicka : kRgPas;
        s.LineAt(o, kRgRamX, y, kRgRamSirka, 0, 1);
        // The value band has the full height even under a low caption band.
        y -= kRgPas;
        // The last value band is closed by the frame.
        if (!posledni)
            s.LineAt(o, kRgRamX, y, kRgRamSirka, 0, 1);
        for (const RgPrepazka& d : pas.prepazky)
            s.LineAt(o, d.x, horni, 0, d.delka, 1);
    }
}

// A value stands 15 below the top of its value band. The first row begins at -195, below one
// header, so its values are at -195 - 62 - 15 = -272; the low row begins at -731, which gives -731
// - 40 - 15 = -786.
void CBoSestRegistrCSSZ::DrawHodnotySeznamOrg(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    vlevo(s, 210, -272, o.sur_prijmeni, 395);
    vlevo(s, 625, -272, o.fir_jmeno, 348);
    vlevo(s, 993, -272, FormatDatum(o.dat_narozeni), 215);
    vlevo(s, 1328, -272, o.bno_rodne_cislo);
    vlevo(s, 210, -436, o.str_tp_ulice, 763);
    vpravo(s, 1188, -436, o.num_tp_cisdom, 215);
    // The field holds several texts separated by newlines. The second one is printed, while
    // DrawHodnotyOddil2 also tests the first.
    vlevo(s, 1228, -436, GetSubString(o.mal_pohlavi_kod, 1, QLatin1Char('\n')));
    vlevo(s, 1328, -436, o.nam_rodne_prijmeni, 400);
    vlevo(s, 210, -560, o.cit_tp_obec, 763);
    vpravo(s, 1188, -560, FormatPsc(o.pnu_tp_psc), 215);
    vlevo(s, 1228, -560, o.sta_rodst_kod);
    vlevo(s, 1328, -560, o.cit_misto_narozeni, 400);
    vlevo(s, 210, -684, o.cnt_tp_stat_kod);
    vlevo(s, 1228, -684, o.cnt_obcan_kod);
    vlevo(s, 210, -786, o.ona_predchozi, 1555);
    vlevo(s, 210, -950, o.str_tpcr_ulice, 763);
    vpravo(s, 1188, -950, o.num_tpcr_cisdom, 215);
    vlevo(s, 210, -1074, o.cit_tpcr_obec, 763);
    vpravo(s, 1188, -1074, FormatPsc(o.pnu_tpcr_psc), 215);
    vpravo(s, 665, -1238, o.vs_varsymb, 475);
    vpravo(s, 1188, -1238, o.id_zamestnavatele, 523);
    vlevo(s, 1228, -1238, o.cni_stat_id_kod);
    // The activity code is formatted for the end of the report's period, whereas the edition of
    // the sheet was chosen by its start.
    vlevo(s, 210, -1362, rgCinnost(Param().obdobiDo, o.rel_druh_kod));
    vlevo(s, 1328, -1362, FormatDatum(o.fro_praczac), 400);
    vlevo(s, 210, -1526, o.nam_cizpoj_nazev, 1555);
    vlevo(s, 210, -1650, o.str_cizpoj_ulice, 763);
    vpravo(s, 1188, -1650, o.num_cizpoj_cisdom, 215);
    vlevo(s, 210, -1774, o.cit_cizpoj_obec, 763);
    vpravo(s, 1188, -1774, FormatPsc(o.pnu_cizpoj_psc), 215);
    vpravo(s, 1764, -1774, o.id_cizpoj, 400);
    vlevo(s, 210, -1898, o.cnt_cizpoj_stat_kod);
    vlevo(s, 210, -2062, QString::number(static_cast<quint16>(o.dep_okres_kod)));
}

// The first two value rows lie as high as in the large edition. Further down the positions differ
// because the address sections are left out: the foreign insurer's name is at -600 here and at
// -1526 there. Citizenship takes the place of the birth date in the first row.
void CBoSestRegistrCSSZ::DrawHodnotySeznamMalaOrg(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    vlevo(s, 210, -272, o.sur_prijmeni, 395);
    vlevo(s, 625, -272, o.fir_jmeno, 348);
    vlevo(s, 993, -272, o.cnt_obcan_kod, 215);
    vlevo(s, 1328, -272, o.bno_rodne_cislo);
    vpravo(s, 665, -436, o.vs_varsymb, 475);
    vpravo(s, 1188, -436, o.id_zamestnavatele, 523);
    vlevo(s, 210, -600, o.nam_cizpoj_nazev, 1555);
    vlevo(s, 210, -724, o.str_cizpoj_ulice, 763);
    vpravo(s, 1188, -724, o.num_cizpoj_cisdom, 215);
    vlevo(s, 210, -848, o.cit_cizpoj_obec, 763);
    vpravo(s, 1188, -848, FormatPsc(o.pnu_cizpoj_psc), 215);
    vpravo(s, 1764, -848, o.id_cizpoj, 400);
    vlevo(s, 210, -972, o.cnt_cizpoj_stat_kod);
    vlevo(s, 210, -1136, QString::number(static_cast<quint16>(o.dep_okres_kod)));
}

// The registration form.

void CBoSestRegistrCSSZ::box(CAoSestStrana& s, int x, int y, int w, const QString& popis,
                             bool naStred, int font, int vyska, int styl) const
{
    // The offsets become absolute edges here. The bottom is the top less the height because y
    // grows upwards.
    const int left = m_originX + x;
    const int top = m_originY + y;
    DrawBoxCssz(s, SestRect{left, top, left + w, top - vyska}, popis, naStred, 0, 24, styl, font);
}

void CBoSestRegistrCSSZ::oddil(CAoSestStrana& s, int y, int vyska, const QString& titul) const
{
    const QPoint o(m_originX, m_originY);
    // The section starts at 10 and ends one unit before the form's width: 10 + (m_sirkaFormulare -
    // 11) = m_sirkaFormulare - 1.
    const int sirka = m_sirkaFormulare - 10 - 1;
    // The shaded title strip takes the top 35 of the section, and the frame drawn from the same
    // corner encloses strip and boxes.
    s.ShadedBoxAt(o, 10, y, sirka, 35, 1, false, 200);
    s.BoxAt(o, 10, y, sirka, vyska, 1);
    // White texts are drawn in a pass of their own after the plain ones: their font is set
    // for that pass.
    s.SetFontWhite(kRgFontHodnota);
    s.TextLeftWhiteAt(o, 20, y, titul);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaHlavicka(CAoSestStrana& s) const
{
    const QPoint o(m_originX, m_originY);
    s.SetFont(0x10E);
    s.TextLeftAt(o, 450, 109, QStringLiteral("Přihláška k nemocenskému pojištění - odhláška"),
                 1500);
    // The typewriter setting block.
    s.BoxAt(o, 30, 94, 370, 60, 1);
    s.BoxAt(o, 30, 9, 370, 60, 1);
    s.SetFont(10);
    const QString test(14, QLatin1Char('H'));
    s.TextCenterAt(o, 217, 74, test, 375);
    s.TextCenterAt(o, 217, -6, test, 375);
    s.SetFont(kRgFontPopis);
    s.TextCenterAt(o, 217, 34, QStringLiteral("Nastavení psacího stroje"), 375);
    s.BlackSquare(m_originX + 644, m_originY - 10, 42);
    s.BlackSquare(m_originX + 1293, m_originY - 10, 42);
    // DrawHodnotyHlavicka repeats these four x values for its crosses, so both places have to
    // change together. The caption is centred on x + 12, the middle of a box 25 wide.
    for (const auto& [x, popis] :
         {std::pair{774, QStringLiteral("přihláška")}, std::pair{912, QStringLiteral("změna")},
          std::pair{1053, QStringLiteral("odhláška")}, std::pair{1192, QStringLiteral("oprava")}}) {
        s.BoxAt(o, x, -13, 25, 40, 1);
        s.SetFont(kRgFontPopis);
        s.TextCenterAt(o, x + 12, 21, popis);
    }
    box(s, 1429, 4, 304, QStringLiteral("Oprava údajů ze dne (změna ke dni)"), true);
    // The parameters can leave the bitmap out for a given report kind. As this is drawn into the
    // template, the choice is made once, when the report is constructed.
    if (!Param().IsBezLoga(static_cast<quint16>(Druh())))
        s.Bitmap(m_originX + 1820, m_originY - 51, 305, 138, 138, 69, 69);
}

void CBoSestRegistrCSSZ::DrawHodnotyHlavicka(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    std::vector<int> krizky;
    // The codes do not follow the order of the boxes: 1 marks the first, 3 the second, 2 the third
    // and 5 the fourth. Code 12 marks registration and deregistration together, and an unknown
    // code leaves the boxes empty.
    switch (o.act_akce_kod) {
    case 1:
        krizky = {774};
        break;
    case 2:
        krizky = {1053};
        break;
    case 3:
        krizky = {912};
        break;
    case 5:
        krizky = {1192};
        break;
    case 12:
        krizky = {774, 1053};
        break;
    default:
        break;
    }
    for (int x : krizky)
        s.Cross(m_originX + x, m_originY - 13, 25, 40);
    stred(s, 1581, -6, FormatDatum(o.fro_platiod), 304);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaOddil1(CAoSestStrana& s) const
{
    const QPoint o(m_originX, m_originY);
    oddil(s, -91, 170, QStringLiteral("1. Základní identifikace pojištěnce"));
    // The birth number's own dark section beside it.
    s.SetFontWhite(0x108);
    s.ShadedBoxAt(o, 1575, -91, 399, 35, 1, false, 0);
    s.BoxAt(o, 1575, -91, 399, 145, 2);
    s.TextLeftWhiteAt(o, 1585, -91, QStringLiteral("Rodné číslo (RČ)"));
    box(s, 25, -165, 573, QStringLiteral("Příjmení (poslední)"), false);
    box(s, 616, -165, 375, QStringLiteral("Jméno"), false);
    box(s, 1009, -165, 225, QStringLiteral("Titul"), true);
    box(s, 1252, -165, 300, QStringLiteral("Datum narození"), true);
    // The caption is empty because the dark strip above already names the number.
    box(s, 1590, -165, 370, QString(), true, kRgFontPopis, 60, 2);
}

void CBoSestRegistrCSSZ::DrawHodnotyOddil1(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    // Values on the form stand 10 below the top of their box, and left-aligned ones 20 in from its
    // left edge: the box at 25, -165 has its value at 45, -175.
    vlevo(s, 45, -175, o.sur_prijmeni, 528);
    vlevo(s, 636, -175, o.fir_jmeno, 323);
    stred(s, 1121, -175, o.tit_titul, 225);
    stred(s, 1402, -175, FormatDatum(o.dat_narozeni), 300);
    // Ten digits print in groups of three, three and four.
    QString rc = o.bno_rodne_cislo;
    // The later gap goes in first, so it does not shift the place of the earlier one: 0123456789
    // becomes 012345 6789 and then 012 345 6789. The limit by size matters because QString::insert
    // past the end would pad a short number with spaces.
    rc.insert(std::min<qsizetype>(6, rc.size()), QLatin1Char(' '));
    rc.insert(std::min<qsizetype>(3, rc.size()), QLatin1Char(' '));
    stred(s, 1775, -175, rc, 370);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaOddil2(CAoSestStrana& s) const
{
    // Section 1 begins at -91 and is 170 high, so this one begins at -261, and its own 420 put
    // section 3 at -681. A changed height therefore moves the later sections with their boxes and
    // values.
    oddil(s, -261, 420,
          QStringLiteral("2. Adresa trvalého pobytu a doplňující identifikační údaje pojištěnce"));
    box(s, 25, -335, 973, QStringLiteral("Adresa trvalého bydliště - Ulice"), false);
    box(s, 1016, -335, 220, QStringLiteral("Číslo popisné / orient."), true, kRgFontPopisMaly);
    box(s, 1254, -335, 65, QStringLiteral("Pohlaví"), true, kRgFontPopisMaly);
    box(s, 1352, -335, 605, QStringLiteral("Rodné příjmení"), false);
    box(s, 25, -418, 973, QStringLiteral("Obec"), false);
    box(s, 1016, -418, 220, QStringLiteral("PSČ (Post Code)"), true, kRgFontPopisMaly);
    box(s, 1254, -418, 65, QStringLiteral("Rod.stav"), true, kRgFontPopisMaly);
    box(s, 1352, -418, 605, QStringLiteral("Místo narození"), false);
    box(s, 25, -501, 1211, QStringLiteral("Stát"), false);
    box(s, 1254, -501, 65, QStringLiteral("Počet dětí"), true, kRgFontPopisMaly);
    box(s, 1352, -501, 605, QStringLiteral("Státní občanství"), false);
    box(s, 25, -584, 1932,
        QStringLiteral("Všechna další příjmení předcházející současnému příjmení (kromě rodného)"),
        false);
}

void CBoSestRegistrCSSZ::DrawHodnotyOddil2(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    vlevo(s, 45, -345, o.str_tp_ulice, 940);
    stred(s, 1126, -345, o.num_tp_cisdom, 220);
    vlevo(s, 1274, -345, GetSubString(o.mal_pohlavi_kod, 1, QLatin1Char('\n')));
    vlevo(s, 1372, -345, o.nam_rodne_prijmeni, 583);
    vlevo(s, 45, -428, o.cit_tp_obec, 940);
    stred(s, 1126, -428, FormatPsc(o.pnu_tp_psc), 220);
    vlevo(s, 1274, -428, o.sta_rodst_kod);
    vlevo(s, 1372, -428, o.cit_misto_narozeni, 583);
    vlevo(s, 45, -511, o.cnt_tp_stat_kod);
    // Children are counted for women only.
    const bool zena = GetSubString(o.mal_pohlavi_kod, 0, QLatin1Char('\n')) == QStringLiteral("Ž");
    // The cast turns a negative count into a large one, -1 into 65535, so the single test against
    // 100 drops negative and oversized counts alike. A count of 0 is printed for a woman.
    const auto deti = static_cast<quint16>(o.chl_vychov_deti);
    if (zena && deti < 100)
        vlevo(s, 1274, -511, QString::number(deti));
    vlevo(s, 1372, -511, o.cnt_obcan_kod);
    vlevo(s, 45, -594, o.ona_predchozi, 1910);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaOddil3(CAoSestStrana& s) const
{
    oddil(s, -681, 257, QStringLiteral("3. Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR"));
    // Rows of boxes lie 83 apart, here from -755 to -838, and the values in DrawHodnotyOddil3 keep
    // the same step.
    box(s, 25, -755, 973, QStringLiteral("Ulice"), false);
    box(s, 1016, -755, 220, QStringLiteral("Číslo popisné / orientační"), true, kRgFontPopisMaly);
    box(s, 25, -838, 973, QStringLiteral("Obec"), false);
    box(s, 1016, -838, 220, QStringLiteral("PSČ"), true);
}

void CBoSestRegistrCSSZ::DrawHodnotyOddil3(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    vlevo(s, 45, -765, o.str_tpcr_ulice, 940);
    stred(s, 1126, -765, o.num_tpcr_cisdom, 220);
    vlevo(s, 45, -848, o.cit_tpcr_obec, 940);
    stred(s, 1126, -848, FormatPsc(o.pnu_tpcr_psc), 220);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaOddil4(CAoSestStrana& s) const
{
    oddil(
        s, -938, 576,
        QStringLiteral("4. Identifikace zaměstnavatele (název a sídlo) a informace o zaměstnání"));
    box(s, 25, -1012, 1527, QStringLiteral("Název"), false);
    box(s, 1590, -1012, 370, QStringLiteral("Variabilní symbol"), true);
    box(s, 25, -1095, 973, QStringLiteral("Ulice"), false);
    box(s, 1016, -1095, 210, QStringLiteral("Číslo popisné / orientační"), true, kRgFontPopisMaly);
    box(s, 1590, -1095, 370, QStringLiteral("IČ"), true);
    box(s, 25, -1178, 973, QStringLiteral("Obec"), false);
    box(s, 1016, -1178, 220, QStringLiteral("PSČ (Post Code)"), true);
    box(s, 1590, -1178, 370, QStringLiteral("Stát, který IČ vydal"), true);
    box(s, 25, -1261, 1211, QStringLiteral("Stát"), false);
    box(s, 45, -1433, 84, QStringLiteral("Druh činnosti"), true);
    box(s, 170, -1433, 373, QStringLiteral("Místo výkonu činnosti (stát)"), true);
    box(s, 584, -1433, 373, QStringLiteral("Předpokládaný měsíční hrubý příjem"), true,
        kRgFontPopisMaly);
    box(s, 1016, -1433, 220, QStringLiteral("Úvazek: dní/hodin týdně"), false, kRgFontPopisMaly);
    // One frame encloses the boxes for the start and the end of employment, which makes them read
    // as a range.
    s.BoxAt(QPoint(m_originX, m_originY), 1256, -1378, 719, 136, 1);
    box(s, 1282, -1433, 300, QStringLiteral("Datum vstupu do zaměstnání"), false);
    box(s, 1642, -1433, 300, QStringLiteral("Datum ukončení zaměstnání"), false);
    // A short thick stroke in the gap between the two date boxes, which runs from 1582 to 1642,
    // serves as the dash of the range.
    s.LineAt(QPoint(m_originX, m_originY), 1606, -1462, 10, 0, 5);
}

// Builds "days/hours" for a week, with the hours given in hundredths: 5 days and 3750 give
// "5/37.50", 1 day and 800 give "1/ 8.00" with the hours padded to five characters.
QString CBoSestRegistrCSSZ::FormatUvazek(quint16 druhCinnosti, qint32 hodinTydne, qint32 dniTydne)
{
    // The test goes by the remainder, so 22, 72 and 122 alike leave the box empty.
    if (druhCinnosti % 50 == 22)
        return {};
    // This has to precede the general format, which would print these two cases as "1/ 1.00" and
    // "1/ 0.01".
    if ((hodinTydne == 100 || hodinTydne == 1) && dniTydne == 1)
        return QStringLiteral("1/1");
    if (hodinTydne <= 0)
        return {};
    // Hundredths of an hour as "%5.2f", without going through floating point.
    const QString hodiny = QStringLiteral("%1.%2")
                               .arg(hodinTydne / 100)
                               .arg(hodinTydne % 100, 2, 10, QLatin1Char('0'));
    return QString::number(dniTydne) + QLatin1Char('/') +
           hodiny.rightJustified(5, QLatin1Char(' '));
}

void CBoSestRegistrCSSZ::DrawHodnotyOddil4(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    vlevo(s, 45, -1022, o.nam_firma_nazev, 1500);
    stred(s, 1775, -1022, o.vs_varsymb, 370);
    vlevo(s, 45, -1105, o.str_firma_ulice, 940);
    stred(s, 1126, -1105, o.num_firma_cisdom, 220);
    stred(s, 1775, -1105, o.id_zamestnavatele, 370);
    vlevo(s, 45, -1188, o.cit_firma_obec, 940);
    stred(s, 1126, -1188, FormatPsc(o.pnu_firma_psc), 220);
    stred(s, 1775, -1188, o.cni_stat_id_kod, 370);
    vlevo(s, 45, -1271, o.cnt_firma_stat_kod);
    vlevo(s, 65, -1443, rgCinnost(Param().obdobiDo, o.rel_druh_kod));
    stred(s, 356, -1443, o.per_stat_kod, 373);
    // An income of zero or less leaves the box empty instead of printing a figure.
    if (o.ear_prijem > 0)
        stred(s, 757, -1443, QString::number(o.ear_prijem), 347);
    stred(s, 1126, -1443, FormatUvazek(o.rel_druh_kod, o.tim_uvaztyd_hod, o.day_uvaztyd_dny), 220);
    stred(s, 1432, -1443, FormatDatum(o.fro_praczac), 300);
    stred(s, 1792, -1443, FormatDatum(o.to_prackon), 300);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaOddil5(CAoSestStrana& s) const
{
    oddil(s, -1516, 167, QStringLiteral("5. Informace o důchodu"));
    box(s, 303, -1599, 84, QStringLiteral("Druh důchodu"), true);
    box(s, 626, -1599, 305, QStringLiteral("Důchod pobírán od"), true);
}

void CBoSestRegistrCSSZ::DrawHodnotyOddil5(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    QString duchod;
    // The pension kind is printed as the short text of the firm's code list. Without the data
    // service or its company data the text stays empty and the rest of the section is still drawn.
    if (m_sestavy && m_sestavy->GetData<CDaoZulpasDataFirma>())
        duchod = m_sestavy->GetData<CDaoZulpasDataFirma>()->GetUzivCiselnikZkratka(
            m_sestavy->GetFirmaId(), static_cast<quint16>(o.typ_duchod_kod));
    vlevo(s, 325, -1609, duchod);
    stred(s, 778, -1609, FormatDatum(o.tak_duchod_pob), 305);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaOddil6(CAoSestStrana& s) const
{
    oddil(s, -1681, 421,
          QStringLiteral("6. Identifikace posledního cizozemského nositele pojištění"));
    box(s, 25, -1773, 1932, QStringLiteral("Název posledního cizozemského nositele pojištění"),
        false);
    box(s, 25, -1856, 973, QStringLiteral("Ulice"), false);
    box(s, 1016, -1856, 220, QStringLiteral("Číslo popisné / orientační"), true, kRgFontPopisMaly);
    box(s, 25, -1939, 973, QStringLiteral("Obec"), false);
    box(s, 1016, -1939, 220, QStringLiteral("Post Code"), true);
    box(s, 1590, -1939, 370, QStringLiteral("Cizozemské číslo pojištění"), true);
    box(s, 25, -2022, 1211, QStringLiteral("Stát"), false);
}

void CBoSestRegistrCSSZ::DrawHodnotyOddil6(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    // Both list sheets print these insurer fields too, so a change in how one is formatted
    // concerns three methods.
    vlevo(s, 45, -1783, o.nam_cizpoj_nazev, 1910);
    vlevo(s, 45, -1866, o.str_cizpoj_ulice, 940);
    stred(s, 1126, -1866, o.num_cizpoj_cisdom, 220);
    vlevo(s, 45, -1949, o.cit_cizpoj_obec, 940);
    stred(s, 1126, -1949, FormatPsc(o.pnu_cizpoj_psc), 220);
    stred(s, 1775, -1949, o.id_cizpoj, 370);
    vlevo(s, 45, -2032, o.cnt_cizpoj_stat_kod);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaOddil7(CAoSestStrana& s) const
{
    oddil(s, -2102, 170,
          QStringLiteral("7. Registrace k Okresní (Pražské) správě sociálního zabezpečení"));
    box(s, 25, -2194, 1932, QStringLiteral("Název OSSZ (PSSZ)"), false);
}

void CBoSestRegistrCSSZ::DrawHodnotyOddil7(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    // The form prints the office as text, while the list sheets print the number from
    // dep_okres_kod.
    vlevo(s, 45, -2204, o.urad, 1910);
}

void CBoSestRegistrCSSZ::DrawPrihlaskaOddil8(CAoSestStrana& s) const
{
    const QPoint o(m_originX, m_originY);
    oddil(s, -2274, 383, QStringLiteral("8. Podpisy a razítka"));
    // DrawHodnotyOddil8 fills only the completion date; the number of attachments and the date of
    // receipt get no value and stay blank on the print.
    box(s, 25, -2361, 153, QStringLiteral("Počet příloh"), true);
    box(s, 203, -2361, 300, QStringLiteral("Datum vyplnění formuláře"), false);
    box(s, 1655, -2361, 305, QStringLiteral("Datum přijetí formuláře na OSSZ"), true);
    s.BoxAt(o, 548, -2346, 498, 300, 1);
    s.BoxAt(o, 1096, -2346, 498, 300, 1);
    s.SetFont(0x1106);
    // The captions are centred under the two signature frames, each 498 wide: 548 + 249 = 797 and
    // 1096 + 249 = 1345.
    s.TextCenterAt(o, 797, -2621, QStringLiteral("Podpis a razítko"), 498);
    s.TextCenterAt(o, 1345, -2621, QStringLiteral("Podpis a razítko OSSZ"), 498);
    s.BlackSquare(m_originX + 35, m_originY - 2584, 42);
    s.BlackSquare(m_originX + 1900, m_originY - 2584, 42);
    s.SetFont(0x1105);
    // The web address is read while the template is drawn, so a report that already exists keeps
    // the address it was constructed with.
    s.TextCenterAt(
        o, 992, -2669,
        QStringLiteral("K vyplnění tohoto formuláře na PC a následnému vytištění na Vaší "
                       "tiskárně můžete využít PDF elektronický formulář na internetové "
                       "adrese ''") +
            GetWebAdresaCssz() + QStringLiteral("'' !"),
        1855);
}

void CBoSestRegistrCSSZ::DrawHodnotyOddil8(CAoSestStrana& s, const CAoRegistrCSSZ& o) const
{
    s.SetFont(kRgFontHodnota);
    // The platform's short date of the user's locale, the time only when it is not midnight.
    if (!FormatDatum(o.dat_vyhotoveni).isEmpty()) {
        const QDate den(o.dat_vyhotoveni.GetYear(), o.dat_vyhotoveni.GetMonth(),
                        o.dat_vyhotoveni.GetDay());
        // The form's other dates go through FormatDatum; this one follows the locale, so its look
        // can differ between users.
        QString text = QLocale().toString(den, QLocale::ShortFormat);
        // A time of exactly 00:00:00 cannot be told from a date without a time, so it is not
        // printed. A single second is enough to add the time, even where the locale's short format
        // shows only hours and minutes.
        if (o.dat_vyhotoveni.GetHour() != 0 || o.dat_vyhotoveni.GetMinute() != 0 ||
            o.dat_vyhotoveni.GetSecond() != 0)
            text += QLatin1Char(' ') + QLocale().toString(QTime(o.dat_vyhotoveni.GetHour(),
                                                                o.dat_vyhotoveni.GetMinute(),
                                                                o.dat_vyhotoveni.GetSecond()),
                                                          QLocale::ShortFormat);
        stred(s, 345, -2371, text, 300);
    }
}
