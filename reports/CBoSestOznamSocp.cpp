/*
 * Prints an employment notice as one page per key pair. BuildPages reads the key pairs from the
 * store and turns them into page definitions; the rows themselves are loaded at drawing time, when
 * DrawStrana looks one up by the keys kept in its page. The kind of the report then selects the
 * form with its values or the values alone. Both ways end in Hodnoty with the same offset, so a
 * value has one position for plain and pre-printed paper. Lengths are tenths of a millimetre and y
 * falls towards the foot of the page, hence the negative heights.
 */
#include "reports/CBoSestOznamSocp.h"

#include "common/Datum.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/FormDrawing.h"
#include "reports/SestavyCssz.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyOznamSocp.h"

#include <QSize>
#include <QStringList>

namespace {

// Left and right edge shared by the numbered sections: 1985 - 15 = 1970, a form 197 mm wide.
constexpr int kOzLevySekce = 15;
constexpr int kOzPravySekce = 1985;
// The text shown on a page whose notice row is gone from the work table.
constexpr int kIdsOznamChybi = 9598;

// Value fonts: 8 pt, 8 pt bold; captions 6 pt bold.
constexpr int kOzFont = 8;
// A bold font is the point size plus 256: 264 is 256 + 8 and 262 is 256 + 6. The bare 270 and 265
// further down are 14 and 9 points bold in the same way.
constexpr int kOzFontTucne = 264;
constexpr int kOzFontPopis = 262;

// A code of 0 comes out as "0", not as an empty box.
QString cislo(int hodnota)
{
    return QString::number(hodnota);
}

} // namespace

CBoSestOznamSocp::CBoSestOznamSocp(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

// Fills m_definice with the page definitions and returns their number. No notice data is read here
// beyond the keys.
int CBoSestOznamSocp::BuildPages()
{
    std::vector<std::pair<qint32, quint16>> klice;
    // A null store leaves klice empty, so PridatStranyPomeru gets no key to make a page from.
    if (m_sestavy)
        CDBSestavyOznamSocp(*m_sestavy).ListOznamSocp(klice);
    // The export settings carry the one employee to print; 0 prints all.
    PridatStranyPomeru(m_definice, klice, Param().expInfo.m_hodnota, 0);
    return static_cast<int>(m_definice.PocetStran());
}

// Sets the drawing area from the report's parameters first, then hands over DrawStrana as the
// callback that fills the page being printed.
void CBoSestOznamSocp::DrawPage(CAoTiskInfo& info)
{
    NastavitPlochuCssz(info, Param());
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { DrawStrana(strana); });
}

// The page carries its row's key in the first element of m_klic1 and m_klic2. The second is
// narrowed to 16 bits because the keys were listed as pairs of qint32 and quint16.
void CBoSestOznamSocp::DrawStrana(CAoSestStrana& strana)
{
    CAoOznamSocp o;
    // A null store short-circuits to "not found", so the default-filled o is never printed as a
    // notice.
    const bool nalezeno =
        m_sestavy &&
        CDBSestavyOznamSocp(*m_sestavy)
            .LoadOznamSocp(strana.m_klic1[0], static_cast<quint16>(strana.m_klic2[0]), o);
    if (!nalezeno) {
        // An official form with zeros in its boxes would pass for a notice: the clerk is asked
        // to create the report again instead.
        strana.ClearPrvky();
        strana.SetFont(kOzFontTucne);
        // The message stands at x = 15 + 30 = 45 and y = 40 - 100 = -60. An id absent from the
        // string table gives an empty text instead of a failure.
        strana.TextLeft(
            kOriginX + 30, kOriginY - 100,
            platform::StringTables::compiled().find(kIdsOznamChybi).value_or(QString()));
        return;
    }
    // Both calls pass the form's own origin, which makes the offset inside them (0, 0). A kind
    // other than 81 and 90 draws nothing here.
    if (Druh() == kDruhFormular)
        DrawFormular(strana, o, kOriginX, kOriginY);
    else if (Druh() == kDruhHodnoty)
        DrawHodnoty(strana, o, kOriginX, kOriginY);
}

// Draws one captioned box from its top edge downwards, shifted by p. Only the top is given; the
// bottom follows from the height. For example left 950, top -75, right 1050 with the default
// height gives the rectangle from (950, -75) to (1050, -135).
void CBoSestOznamSocp::Box(CAoSestStrana& s, QPoint p, int left, int top, int right,
                           const QString& popis, bool naStred, int dx, int vyska, int styl)
{
    // A height of 0 stands for the usual m_vyskaBoxu, 60; the two small tick boxes pass 45
    // instead.
    const int h = vyska != 0 ? vyska : m_vyskaBoxu;
    DrawBoxCssz(s, SestRect{p.x() + left, p.y() + top, p.x() + right, p.y() + top - h}, popis,
                naStred, dx, m_odsazeniPopisu, styl);
}

// Unlike Box, this takes the bottom as a coordinate, not as a height. Neighbouring sections share
// an edge: section 1 ends at -525, where section 2 begins.
void CBoSestOznamSocp::Sekce(CAoSestStrana& s, QPoint p, int top, int bottom, const QString& titul)
{
    DrawTitledField(
        s, SestRect{p.x() + kOzLevySekce, p.y() + top, p.x() + kOzPravySekce, p.y() + bottom}, 35,
        titul, kOzFontTucne, 1, 200);
}

// Draws the fixed form and then the values. The positions of the boxes are repeated as plain
// numbers in Hodnoty, so a box moved here has to be moved there too, or its value prints beside
// it, also on the pre-printed form.
void CBoSestOznamSocp::DrawFormular(CAoSestStrana& s, const CAoOznamSocp& o, int x0, int y0)
{
    s.ClearPrvky();
    s.SetFont(9);
    // The tables of the form are laid out for the origin (15, 40); another origin moves them.
    const QPoint p(x0 - kOriginX, y0 - kOriginY);
    // Shifts a point of the form's tables by p. For the origin (25, 40) p is (10, 0) and the whole
    // form moves 1 mm to the right.
    const auto at = [&p](int x, int y) { return QPoint(p.x() + x, p.y() + y); };
    // Leaves its font set on the page, which is why the direct TextCenter calls below set their
    // own font first.
    const auto text = [&](int x, int y, const QString& t, int font) {
        s.SetFont(font);
        s.TextLeft(at(x, y).x(), at(x, y).y(), t);
    };

    // Head: title, typewriter setting, the action and its date, the list of actions.
    text(585, 40, QStringLiteral("Oznámení o nástupu do zaměstnání"), 270);
    s.SetFont(265);
    s.TextCenter(at(1010, -20).x(), at(1010, -20).y(), QStringLiteral("(skončení zaměstnání)"),
                 850);
    DrawNastaveniPsacihoStroje(
        s, SestRect{at(30, 10).x(), at(30, 10).y(), at(410, -50).x(), at(410, -50).y()},
        SestRect{at(30, -75).x(), at(30, -75).y(), at(410, -135).x(), at(410, -135).y()},
        m_odsazeniPopisu, true);
    // Style 4 marks three boxes: the action, its date and the birth number. Hodnoty prints the
    // same three values in bold.
    Box(s, p, 950, -75, 1050, QStringLiteral("Typ akce"), true, 0, 0, 4);
    Box(s, p, 1435, -75, 1710, QStringLiteral("Datum platnosti akce ke dni"), false, 0, 0, 4);
    s.SetFont(kOzFontPopis);
    // Centred on the date box above: 1435 + 275 / 2 = 1572 with integer division, at -75 - 60 =
    // -135, the bottom edge of that box.
    s.TextCenter(at(1435 + 275 / 2, -135).x(), at(0, -135).y(), QStringLiteral("(Oprava ze dne)"));
    text(442, -140, QStringLiteral("Seznam akcí:"), 8454);
    // The numbers are the action codes that Hodnoty prints into the "Typ akce" box. The two
    // leading blanks of 8 and 9 bring them under the last digit of 10.
    const QStringList akce[3] = {
        {QStringLiteral("1 - Nástup"), QStringLiteral("2 - Skončení"), QStringLiteral("3 - Změna")},
        {QStringLiteral("5 - Oprava"), QStringLiteral("6 - Převod"),
         QStringLiteral("7 - Skončení z důvodu přerušení")},
        {QStringLiteral("  8 - Návrat po přerušení"),
         QStringLiteral("  9 - Vznik příslušnosti k českým právním předpisům"),
         QStringLiteral("10 - Skončení příslušnosti k českým právním předpisům")}};
    const int sloupce[3] = {442, 692, 1077};
    // Each column runs downwards in steps of 23, so its third line stands at -165 - 46 = -211.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < akce[k].size(); ++i)
            text(sloupce[k], -165 - 23 * i, akce[k].at(i), kOzFontPopis);
    s.BlackSquare(at(680, -90).x(), at(680, -90).y(), 42);
    s.BlackSquare(at(1285, -90).x(), at(1285, -90).y(), 42);
    Box(s, p, 35, -285, 135, QStringLiteral("Kód OSSZ"), false);
    Box(s, p, 175, -285, 1965, QStringLiteral("Místně příslušná OSSZ (ÚP PSSZ)"), false);
    text(150, -305, QStringLiteral("-"), kOzFontPopis);

    Sekce(s, p, -355, -525, QStringLiteral("1. Datum nástupu a skončení zaměstnání"));
    Box(s, p, 355, -435, 735, QStringLiteral("Datum nástupu do zaměstnání"), true);
    s.SetFont(270);
    // The dash belongs in the gap between the two date boxes, from 735 to 1270, so it is centred
    // at 1000.
    s.TextCenter(at(1000, -435).x(), at(0, -435).y(), QStringLiteral("-"), 510);
    Box(s, p, 1270, -435, 1650, QStringLiteral("Datum skončení zaměstnání"), true);

    Sekce(s, p, -525, -680, QStringLiteral("2. Základní identifikace pojištěnce"));
    Box(s, p, 25, -600, 605, QStringLiteral("Příjmení"), false);
    Box(s, p, 620, -600, 995, QStringLiteral("Jméno"), false);
    Box(s, p, 1010, -600, 1310, QStringLiteral("Titul"), true);
    Box(s, p, 1330, -600, 1605, QStringLiteral("Datum narození"), false);
    // Drawn after section 2, so its lighter bar lies over the right end of the section's bar.
    DrawTitledFieldCentered(
        s, SestRect{at(1630, -525).x(), at(0, -525).y(), at(1985, 0).x(), at(0, -670).y()}, 35,
        QStringLiteral("Rodné číslo"), kOzFontTucne, 4, 100);
    // No caption here, because the titled field just drawn already names the birth number.
    Box(s, p, 1645, -600, 1970, QString(), false, 0, 0, 4);

    Sekce(s, p, -680, -1160,
          QStringLiteral("3. Adresa trvalého pobytu a doplňující identifikační údaje pojištěnce"));
    Box(s, p, 25, -750, 995, QStringLiteral("Adresa trvalého pobytu - Ulice"), false);
    Box(s, p, 1010, -750, 1310, QStringLiteral("Číslo domu"), true);
    // This box sits 8 higher than its neighbours in the row, at -742; its value follows it, at
    // -757 instead of -765.
    Box(s, p, 1650, -742, 1715, QStringLiteral("Pohlaví"), false, -2);
    Box(s, p, 25, -835, 830, QStringLiteral("Obec"), false);
    Box(s, p, 845, -835, 995, QStringLiteral("Pošta"), false);
    Box(s, p, 1010, -835, 1310, QStringLiteral("PSČ (Post Code)"), true);
    Box(s, p, 1335, -835, 1405, QStringLiteral("Stát"), true);
    Box(s, p, 1435, -835, 1965, QStringLiteral("Rodné příjmení"), false);
    Box(s, p, 25, -920, 995, QStringLiteral("Kontaktní adresa - Ulice"), false);
    Box(s, p, 1010, -920, 1310, QStringLiteral("Číslo domu"), true);
    Box(s, p, 1435, -920, 1965, QStringLiteral("Místo narození"), false);
    Box(s, p, 25, -1005, 830, QStringLiteral("Obec"), false);
    Box(s, p, 845, -1005, 995, QStringLiteral("Pošta"), false);
    Box(s, p, 1010, -1005, 1310, QStringLiteral("PSČ (Post Code)"), true);
    Box(s, p, 1335, -1005, 1405, QStringLiteral("Stát"), true);
    Box(s, p, 1650, -1005, 1720, QStringLiteral("Státní občanství"), false, -50);
    Box(s, p, 25, -1090, 1970,
        QStringLiteral("Všechna další příjmení předcházející současnému příjmení (kromě rodného)"),
        false);

    Sekce(s, p, -1160, -1380, QStringLiteral("4. Adresa pobytu v ČR, je-li trvalý pobyt mimo ČR"));
    Box(s, p, 25, -1225, 995, QStringLiteral("Ulice"), false);
    Box(s, p, 1010, -1225, 1310, QStringLiteral("Číslo domu"), true);
    Box(s, p, 25, -1310, 830, QStringLiteral("Obec"), false);
    Box(s, p, 845, -1310, 995, QStringLiteral("Pošta"), false);
    Box(s, p, 1010, -1310, 1310, QStringLiteral("PSČ"), true);

    Sekce(s, p, -1380, -1620,
          QStringLiteral("5. Identifikace zaměstnavatele a informace o zaměstnání"));
    Box(s, p, 30, -1450, 1222, QStringLiteral("Název zaměstnavatele"), false);
    Box(s, p, 1270, -1450, 1595, QStringLiteral("IČ"), true);
    Box(s, p, 1640, -1450, 1960, QStringLiteral("Variabilní symbol"), true);
    Box(s, p, 45, -1540, 135, QStringLiteral("Druh činnosti"), false, -20);
    Box(s, p, 345, -1540, 415, QStringLiteral("Místo výkonu činnosti (stát)"), false, -100);
    text(620, -1550, QStringLiteral("Zaměstnání malého rozsahu:"), 4104);
    text(620, -1590, QStringLiteral("(Platnou volbu zakřížkujte)"), 4103);
    // The two tick boxes measure 30 by 45. Hodnoty draws its cross with the same corner and size,
    // so the numbers must change together.
    Box(s, p, 1045, -1555, 1075, QStringLiteral("ano"), false, 0, 45);
    Box(s, p, 1153, -1555, 1183, QStringLiteral("ne"), true, 0, 45);
    Box(s, p, 1638, -1540, 1958, QStringLiteral("Nový VS (pouze pro akci převodu)"), false, -10);

    Sekce(s, p, -1620, -1770, QStringLiteral("6. Informace o důchodu"));
    Box(s, p, 300, -1695, 390, QStringLiteral("Druh důchodu"), false, -25);
    Box(s, p, 625, -1695, 925, QStringLiteral("Důchod pobírán od"), true);

    Sekce(
        s, p, -1770, -2085,
        QStringLiteral("7. Identifikace posledního (současného) cizozemského nositele pojištění"));
    Box(s, p, 30, -1840, 1620,
        QStringLiteral("Název posledního (současného) cizozemského nositele pojistění"), false);
    Box(s, p, 1680, -1840, 1730, QStringLiteral("Specifikace"), false, -30);
    // The letters explained here are those that the switch over cur_specifikace in Hodnoty puts
    // into the box on the left.
    const QStringList legenda = {QStringLiteral("P - poslední"), QStringLiteral("S - současný"),
                                 QStringLiteral("N - není")};
    for (int i = 0; i < legenda.size(); ++i)
        text(1820, -1830 - 24 * i, legenda.at(i), kOzFontPopis);
    Box(s, p, 30, -1925, 1000, QStringLiteral("Ulice"), false);
    Box(s, p, 1015, -1925, 1315, QStringLiteral("Číslo domu"), true);
    Box(s, p, 30, -2010, 1000, QStringLiteral("Obec"), false);
    Box(s, p, 1015, -2010, 1315, QStringLiteral("Post Code"), true);
    Box(s, p, 1330, -2010, 1400, QStringLiteral("Stát"), true);
    Box(s, p, 1420, -2010, 1970, QStringLiteral("Cizozemské číslo pojištění"), true);

    Sekce(s, p, -2085, -2385,
          QStringLiteral("8. Údaje o zdravotním pojištění a jiném nemocenském pojištění"));
    Box(s, p, 950, -2145, 1050, QStringLiteral("Kód zdravotní pojišťovny"), false, -80);
    Box(s, p, 30, -2230, 1975,
        QStringLiteral("Název přechozího orgánu, který prováděl nemocenské pojištění, pokud jim "
                       "nebyla ČSSZ"),
        false);
    Box(s, p, 30, -2315, 1975,
        QStringLiteral("Název současného orgnáu, který provádí nemocenské pojištění, pokud jim "
                       "není ČSSZ"),
        false);

    Sekce(s, p, -2385, -2765, QStringLiteral("9. Podpisy a razítka"));
    Box(s, p, 30, -2460, 180, QStringLiteral("Počet příloh"), true);
    Box(s, p, 205, -2460, 510, QStringLiteral("Datum vyplnění formuláře"), true);
    // The signature captions stand inside their boxes, 2.3 mm above the bottom edge.
    for (const auto& [left, popis] :
         {std::pair{550, QStringLiteral("Podpis a razítko zaměstnavatele")},
          std::pair{1105, QStringLiteral("Podpis a razítko OSSZ")}}) {
        // Two boxes 500 wide and 300 high, from 550 to 1050 and from 1105 to 1605.
        const SestRect r{at(left, 0).x(), at(0, -2445).y(), at(left + 500, 0).x(),
                         at(0, -2745).y()};
        // The caption offset counts from the top edge: 23 - 300 = -277, which in a box 300 high
        // leaves 23 to the bottom.
        DrawSestCellPopis(s, r, SestCaption{-3, 0, m_odsazeniPopisu - 300, popis, 4102}, -1, 0, 0,
                          QString(), 0, {}, 2, 0, 0);
    }
    Box(s, p, 1660, -2460, 1965, QStringLiteral("Datum přijetí formuláře na OSSZ"), false, -10);

    // Foot of the form.
    s.BlackSquare(at(40, -2660).x(), at(40, -2660).y(), 42);
    s.BlackSquare(at(1900, -2660).x(), at(1900, -2660).y(), 42);
    text(1665, -2740, QStringLiteral("ČSSZ 89 503 0 - I/2009"), 4102);
    DrawPoznamkaCssz(s, at(0, -2766).y(), at(285, 0).x());

    // The values come last and take the offset p, not x0 and y0, so the origin is not subtracted a
    // second time.
    Hodnoty(s, o, p);
}

// Derives the offset exactly as DrawFormular does, so the values fall into the same places without
// the form around them.
void CBoSestOznamSocp::DrawHodnoty(CAoSestStrana& s, const CAoOznamSocp& o, int x0, int y0)
{
    s.ClearPrvky();
    s.SetFont(9);
    Hodnoty(s, o, QPoint(x0 - kOriginX, y0 - kOriginY));
}

// Puts the values into the boxes of DrawFormular. A value starts 15 below the top of its box;
// left-aligned text begins 20 inside the left edge, and centred text gets the left edge and the
// width of the box. The start date's box from 355 to 735 at -435 therefore becomes x 355, width
// 735 - 355 = 380, y -450.
void CBoSestOznamSocp::Hodnoty(CAoSestStrana& s, const CAoOznamSocp& o, QPoint p)
{
    const auto vlevo = [&](int x, int y, const QString& t, int font = kOzFont) {
        DrawTextLinesLeft(s, QPoint(p.x() + x, p.y()), t, font, y, 0);
    };
    // Here x and w describe the box, not the text: a changed right edge in DrawFormular needs a
    // changed w here.
    const auto stred = [&](int x, int w, int y, const QString& t, int font = kOzFont) {
        DrawTextLinesCentered(s, QPoint(p.x() + x, p.y()), QSize(w, m_vyskaBoxu), t, font, y, 0);
    };
    const auto datum = [](const COleDateTime& d) { return FormatDatum(d); };

    stred(950, 100, -90, cislo(o.act_akce_kod), kOzFontTucne);
    stred(1435, 275, -90, datum(o.fro_datum_platnosti), kOzFontTucne);
    stred(35, 100, -300, cislo(o.dep_okres_kod));
    vlevo(195, -300, o.ossznazev);
    stred(355, 380, -450, datum(o.job_fro));
    stred(1270, 380, -450, datum(o.job_to));
    vlevo(45, -615, o.sur_prijmeni);
    vlevo(640, -615, o.fir_jmeno);
    stred(1010, 300, -615, o.tit_titul);
    stred(1330, 275, -615, datum(o.dat_narozeni));
    stred(1645, 325, -615, o.bno_rodne_cislo, kOzFontTucne);
    vlevo(45, -765, o.tp.ulice);
    stred(1010, 300, -765, o.tp.cisdom);
    stred(1650, 65, -757, o.mal_pohlavi_kod);
    vlevo(45, -850, o.tp.obec);
    vlevo(865, -850, o.tp.posta);
    stred(1010, 300, -850, o.tp.psc);
    stred(1335, 70, -850, o.tp.stat);
    vlevo(1455, -850, o.nam_rodne_prijmeni);
    vlevo(45, -935, o.ka.ulice);
    stred(1010, 300, -935, o.ka.cisdom);
    vlevo(1455, -935, o.cit_misto_narozeni);
    vlevo(45, -1020, o.ka.obec);
    vlevo(865, -1020, o.ka.posta);
    stred(1010, 300, -1020, o.ka.psc);
    stred(1335, 70, -1020, o.ka.stat);
    stred(1650, 70, -1020, o.cnt_obcan_kod);
    vlevo(45, -1105, o.ona_predchozi);
    vlevo(45, -1240, o.tpcr.ulice);
    stred(1010, 300, -1240, o.tpcr.cisdom);
    vlevo(45, -1325, o.tpcr.obec);
    vlevo(865, -1325, o.tpcr.posta);
    stred(1010, 300, -1325, o.tpcr.psc);
    vlevo(50, -1465, o.nam_nazev_zam);
    stred(1270, 325, -1465, o.id_ico);
    stred(1640, 320, -1465, o.vs_varsymb);
    // The activity code table of the period in use (a selected past period, else the current
    // one), as the notice's XML file takes it; the report's own period without a firm's month.
    const CBoCasovyStav* stav = GetCasovyStav();
    const CAoObdobi vUziti = stav ? stav->GetObdobiVUziti() : CAoObdobi();
    // A year of 0 means that no period is in use, be it for want of a time state or of a chosen
    // month; the report's first period then picks the code table.
    stred(45, 90, -1555,
          FormatKodCinnostiObdobi(vUziti.rok != 0 ? vUziti : Param().obdobiOd, o.rel_druhcin_kod));
    stred(345, 70, -1555, o.per_stat_kod);
    // The stored code 2 crosses "ano" and 1 crosses "ne". Any other value leaves both boxes empty,
    // so an unanswered question stays visible.
    if (o.sme_zam_maly_rozsah == 2)
        s.Cross(p.x() + 1045, p.y() - 1555, 30, 45);
    else if (o.sme_zam_maly_rozsah == 1)
        s.Cross(p.x() + 1153, p.y() - 1555, 30, 45);
    stred(1638, 320, -1555, o.nvs_novy_varsymb);
    QString duchod;
    // The stored pension kind is a number, while the form shows the abbreviation from the firm's
    // own code list. With no pension, no store or no firm data, the lookup is skipped and the box
    // stays empty.
    if (o.typ_duchod_kod != CAoOznamSocp::kDuchodZadny && m_sestavy &&
        m_sestavy->GetData<CDaoZulpasDataFirma>())
        duchod = m_sestavy->GetData<CDaoZulpasDataFirma>()->GetUzivCiselnikZkratka(
            m_sestavy->GetFirmaId(), static_cast<quint16>(o.typ_duchod_kod));
    stred(300, 90, -1710, duchod);
    stred(625, 300, -1710, datum(o.tak_duchod_pob_od));
    vlevo(50, -1855, o.nam_cizpoj_nazev);
    QString specifikace;
    // 1, 2 and 3 become the N, P and S of the printed legend; other values leave the box blank.
    switch (o.cur_specifikace) {
    case 1:
        specifikace = QStringLiteral("N");
        break;
    case 2:
        specifikace = QStringLiteral("P");
        break;
    case 3:
        specifikace = QStringLiteral("S");
        break;
    default:
        break;
    }
    stred(1680, 50, -1855, specifikace);
    vlevo(50, -1940, o.str_cizpoj_ulice);
    stred(1015, 300, -1940, o.num_cizpoj_cisdom);
    vlevo(50, -2025, o.cit_cizpoj_obec);
    stred(1015, 300, -2025, o.pnu_cizpoj_psc);
    stred(1330, 70, -2025, o.cnt_cizpoj_stat_kod);
    stred(1420, 550, -2025, o.id_cizpoj);
    stred(950, 100, -2160, o.cnr_kod_zdrpoj);
    vlevo(50, -2245, o.nam_predchorg_nempoj);
    vlevo(50, -2330, o.nam_soucorg_nempoj);
    // Of section 9 only the date of filling in is printed. The number of enclosures, the
    // signatures and the date of receipt are left for the hand.
    stred(205, 305, -2475, datum(o.dat_datum_vyplneni));
}
