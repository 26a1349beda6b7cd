/*
 * Draws the older record sheet in two passes: fixed captions and boxes, then the values of one
 * sheet. Both are placed from the same origin, with depths subtracted because y falls down the
 * page. The background goes through F04Plocha at plain positions, the data through F04Data, which
 * applies the base class's correction. The two passes keep separate literal coordinates, so a box
 * that moves needs its data position moved as well. The view class at the end sets the origin
 * before each pass and draws nothing by itself.
 */
#include "reports/CAoFormReldp04.h"

#include "common/Datum.h"
#include "common/Money.h"
#include "common/Psc.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CAoSestStrana.h"

#include <tuple>

namespace {

// Fonts: 6 pt bold captions, 9 pt bold data, the others as the form has them.
constexpr int kF04Popis = 262;
// 262 is 6 pt bold, so 262 - 1 is one point smaller, and 0x4000 selects the narrow face.
constexpr int kF04PopisUzky = 0x4000 | (kF04Popis - 1);
constexpr int kF04Tucne8 = 264;
constexpr int kF04Data = 265;
constexpr int kF04Titul = 272;
constexpr int kF04Podpis = 4358;

// Day and month without padding, 1 January as "1.1."; a date that is not valid gives an empty
// text, so its box stays blank. The year is left to the head of the sheet.
QString f04DenMesic(const COleDateTime& d)
{
    if (d.GetStatus() != COleDateTime::valid)
        return {};
    return QStringLiteral("%1.%2.").arg(d.GetDay()).arg(d.GetMonth());
}

QString f04Cislo(qint64 n)
{
    return n != 0 ? QString::number(n) : QString();
}

QString f04RodneCislo(const QString& rc)
{
    QString t = rc;
    // The space at 6 goes in before the one at 3, because the earlier insertion would shift the
    // later position: 7051011234 becomes 705101 1234 and then 705 101 1234. Six characters get
    // only the space at 3, three or fewer none.
    if (t.size() > 6)
        t.insert(6, u' ');
    if (t.size() > 3)
        t.insert(3, u' ');
    return t;
}

} // namespace

// Box positions and widths are fixed numbers in the drawing code; the width given here reaches
// only the title and the lower right square. The two flags go to the base, where the correction of
// data positions needs both of them set.
void CAoFormReldp04::SetOrigin(int x, int y, int sirka, int vyskaRadku, bool jenData, bool korekce)
{
    m_x = x;
    m_y = y;
    m_sirka = sirka;
    m_vyskaRadku = vyskaRadku;
    SetFlags(jenData, korekce);
}

void CAoFormReldp04::DrawPozadi(CAoSestStrana& s) const
{
    DrawZahlavi(s);
    DrawOddil1(s);
    DrawOddil3(s);
    DrawOddil2(s);
}

void CAoFormReldp04::DrawData(CAoSestStrana& s, const CAoEldp04Listek& l) const
{
    DrawZahlaviData(s, l);
    DrawOddil1Data(s, l);
    DrawOddil3Data(s, l);
    DrawOddil2Data(s, l);
}

// ---- background ----

namespace {

// Captioned boxes of one sheet at the origin (x, y).
struct F04Plocha
{
    CAoSestStrana& s;
    int x;
    int y;

    // The edges a and b are distances from the origin, so the width is b - a; d is the depth of
    // the top edge. The pen is passed on only as whether it equals 2.
    void Pole(int a, int b, int d, int popis, bool stred, int pero = 1, int vyska = 60) const
    {
        if (stred)
            s.BoxTitleCenteredRes(x + a, y - d, b - a, popis, vyska, 0, kF04Popis, 0, pero == 2);
        else
            s.BoxTitleRes(x + a, y - d, b - a, popis, vyska, 0, kF04Popis, 0, pero == 2);
    }
    void Box(int a, int b, int d, int vyska, int pero) const
    {
        s.Box(x + a, y - d, b - a, vyska, pero);
    }
    void Text(int font, int a, int d, const QString& t) const
    {
        s.SetFont(font);
        s.TextLeft(x + a, y - d, t);
    }
    void TextRes(int font, int a, int d, int id) const
    {
        s.SetFont(font);
        s.TextLeftRes(x + a, y - d, id);
    }
};

} // namespace

void CAoFormReldp04::DrawZahlavi(CAoSestStrana& s) const
{
    const F04Plocha p{s, m_x, m_y};
    s.SetFont(kF04Titul);
    s.TextLeftRes(m_x + 490, m_y - 2, 1170, m_sirka);
    // The typewriter probe.
    p.Box(20, 400, 0, 60, 1);
    p.Box(20, 400, 85, 60, 1);
    s.SetFont(10);
    s.TextCenterRes(m_x + 212, m_y - 20, 1667);
    s.TextCenterRes(m_x + 212, m_y - 100, 1667);
    s.SetFont(kF04Popis);
    s.TextCenterRes(m_x + 212, m_y - 60, 1662);
    p.Pole(490, 615, 85, 1663, true);
    p.Pole(880, 1100, 85, 1664, true);
    p.Pole(1360, 1440, 85, 1665, true);
    p.Pole(1470, 1800, 85, 1666, true);
    s.BlackSquare(m_x + 670, m_y - 85, 45);
    s.BlackSquare(m_x + 1270, m_y - 85, 45);
}

void CAoFormReldp04::DrawOddil1(CAoSestStrana& s) const
{
    const F04Plocha p{s, m_x, m_y};
    // The section frames meet without a gap: 150 + 295 = 445 is the top of section 2, and 445 +
    // 375 = 820 the top of section 3. A changed height has to be carried through the blocks below
    // and their data.
    s.BoxHeaderGrayRes(m_x, m_y - 150, 1975, 35, 295, 1668);
    s.BoxHeaderBlackRes(m_x + 1615, m_y - 150, 360, 35, 130, 1669);
    p.Pole(20, 600, 210, 1670, false);
    p.Pole(620, 1000, 210, 1671, false);
    p.Pole(1025, 1255, 210, 1672, true);
    p.Pole(1280, 1605, 210, 1673, false);
    p.Box(1630, 1960, 210, 60, 2);
    p.Pole(20, 1000, 295, 1674, false);
    p.Pole(1025, 1255, 295, 1675, true);
    p.Pole(1280, 1960, 295, 1676, false);
    p.Pole(20, 825, 380, 1677, false);
    p.Pole(850, 1000, 380, 1678, false);
    p.Pole(1025, 1255, 380, 1679, true);
    p.Pole(1280, 1960, 380, 1680, false);
}

void CAoFormReldp04::DrawOddil2(CAoSestStrana& s) const
{
    const F04Plocha p{s, m_x, m_y};
    s.BoxHeaderGrayRes(m_x, m_y - 445, 1975, 35, 375, 1691);
    for (int r = 0; r < 3; ++r) {
        // Rows at 505, 590 and 675; the data rows use 515 + 85 * r, ten units below each box top.
        const int top = 505 + 85 * r;
        const bool popisy = r == 0;
        p.Text(kF04Tucne8, 125, top + 20, QStringLiteral(":"));
        p.Text(kF04Tucne8, 300, top + 20, QStringLiteral("-"));
        const struct
        {
            int a;
            int b;
            int id;
        } pole[] = {{20, 120, 1692},  {145, 295, 1693},   {320, 470, 1694},
                    {495, 595, 1695}, {1300, 1400, 1696}, {1450, 1700, 1697}};
        for (const auto& x : pole) {
            if (popisy)
                p.Pole(x.a, x.b, top, x.id, true);
            else
                p.Box(x.a, x.b, top, 60, 1);
        }
        // The deducted periods' caption is as wide as its box and would run into the caption
        // of the narrow box beside it: in the narrow face a point smaller, in which it keeps
        // clear of it.
        p.Box(1750, 1900, top, 60, 1);
        if (popisy) {
            s.SetFont(kF04PopisUzky);
            s.TextCenterRes(m_x + 1825, m_y - top + 24, 1698);
        }
        if (popisy)
            p.Pole(1910, 1935, top + 10, 1699, true, 1, 40);
        else
            p.Box(1910, 1935, top + 10, 40, 1);
        for (int j = 0; j < 13; ++j) {
            // Thirteen cells 50 apart, from 635 to 1260: j = 0 to 11 are the months and j = 12, at
            // 1235, is the cell for the whole year.
            const int a = 635 + 50 * j;
            p.Box(a, a + 25, top + 10, 40, 1);
            if (popisy) {
                s.SetFont(kF04Popis);
                s.TextCenter(m_x + a + 12, m_y - (top + 10) + 24,
                             j < 12 ? QString::number(j + 1) : QStringLiteral("1-12"));
            }
        }
    }
    // The service periods.
    p.Text(18, 20, 745, QStringLiteral("("));
    p.TextRes(5, 60, 749, 1701);
    p.TextRes(5, 60, 772, 1702);
    p.TextRes(5, 60, 795, 1703);
    // Kind, from and to of the two groups; the second group's dates lie 5 further right.
    for (const auto& [druh, od, do_] : {std::tuple{245, 370, 545}, std::tuple{770, 900, 1075}}) {
        p.Pole(druh, druh + 100, 755, 1704, true);
        p.Pole(od, od + 150, 755, 1693, true);
        p.Pole(do_, do_ + 150, 755, 1694, true);
    }
    p.Text(kF04Tucne8, 355, 775, QStringLiteral(":"));
    p.Text(kF04Tucne8, 530, 775, QStringLiteral("-"));
    p.Text(kF04Tucne8, 880, 775, QStringLiteral(":"));
    p.Text(kF04Tucne8, 1055, 775, QStringLiteral("-"));
    p.Text(18, 1255, 745, QStringLiteral(")"));
    p.Pole(1300, 1400, 755, 1700, true);
    p.Pole(1450, 1700, 755, 1700, true);
    p.Pole(1750, 1850, 755, 1700, true);
}

void CAoFormReldp04::DrawOddil3(CAoSestStrana& s) const
{
    const F04Plocha p{s, m_x, m_y};
    s.BoxHeaderGrayRes(m_x, m_y - 820, 1975, 35, 535, 1681);
    p.Pole(20, 1250, 880, 1682, false);
    p.Pole(1276, 1596, 880, 1683, true);
    p.Pole(1630, 1950, 880, 1684, true);
    p.Pole(20, 1000, 965, 1674, false);
    p.Pole(1026, 1252, 965, 1675, true);
    p.Pole(1276, 1596, 965, 1685, true);
    p.Pole(20, 1000, 1050, 1677, false);
    p.Pole(1026, 1252, 1050, 1679, true);
    p.Pole(1630, 1950, 1050, 1686, false);
    for (const auto& [x, id] : {std::pair{190, 1687}, std::pair{650, 1688}, std::pair{1120, 1689}})
        s.BoxNoteRes(m_x + x, m_y - 1155, 380, 180, id);
    p.TextRes(kF04Popis, 1630, 1320, 1690);
    s.BlackSquare(m_x + 30, m_y - 1265, 45);
    // Placed from the right edge, so it follows the width: 1975 - 90 puts it at 1885.
    s.BlackSquare(m_x + m_sirka - 90, m_y - 1265, 45);
}

// ---- data ----

namespace {

// The data of one sheet: every position corrected, texts 9 pt bold.
struct F04Data
{
    CAoSestStrana& s;
    const CAoFormReldpSest& f;
    int x;
    int y;

    // The correction works on the page position, origin included, since its shift grows with the
    // distance from the page's zero.
    int X(int a) const { return f.CorrectX(x + a); }
    int Y(int d) const { return f.CorrectY(y - d); }
    void Vlevo(int a, int d, const QString& t, int sirka = 0) const
    {
        s.TextLeft(X(a), Y(d), t, sirka);
    }
    void Stred(int c, int d, const QString& t, int sirka) const
    {
        s.TextCenter(X(c), Y(d), t, sirka);
    }
    void Vpravo(int a, int d, const QString& t) const { s.TextRight(X(a), Y(d), t); }
};

} // namespace

void CAoFormReldp04::DrawZahlaviData(CAoSestStrana& s, const CAoEldp04Listek& l) const
{
    const F04Data p{s, *this, m_x, m_y};
    s.SetFont(kF04Data);
    p.Stred(990, 95, QString::number(l.rok), 220);
    p.Stred(1400, 95, QStringLiteral("%1").arg(l.typ, 2, 10, QLatin1Char('0')), 80);
    p.Stred(1635, 95, FormatDatum(l.oprava), 330);
}

void CAoFormReldp04::DrawOddil1Data(CAoSestStrana& s, const CAoEldp04Listek& l) const
{
    const F04Data p{s, *this, m_x, m_y};
    s.SetFont(kF04Data);
    // Left-aligned values start 15 inside their box, here at 35 for an edge at 20; a centred value
    // such as the title takes the middle of its box, 1140 for 1025 to 1255.
    p.Vlevo(35, 220, l.prijmeni);
    p.Vlevo(635, 220, l.jmeno);
    p.Stred(1140, 220, l.titul, 230);
    p.Stred(1443, 220, FormatDatum(l.datum_narozeni), 326);
    p.Stred(1790, 220, f04RodneCislo(l.rodne_cislo), 330);
    p.Vlevo(35, 305, l.ulice);
    p.Stred(1140, 305, l.cislo_domu, 230);
    p.Vlevo(1295, 305, l.rodne_prijmeni);
    p.Vlevo(35, 390, l.obec);
    p.Vlevo(865, 390, l.posta);
    p.Stred(1125, 390, FormatPsc(l.psc), 230);
    p.Vlevo(1295, 390, l.misto_narozeni);
}

void CAoFormReldp04::DrawOddil3Data(CAoSestStrana& s, const CAoEldp04Listek& l) const
{
    const F04Data p{s, *this, m_x, m_y};
    s.SetFont(kF04Data);
    // A long name is given the width 1200, which ends at 1235, inside the box's right edge at
    // 1250.
    p.Vlevo(35, 890, l.org_nazev, 1200);
    p.Stred(1436, 890, l.org_ico, 320);
    p.Stred(1790, 890, l.org_varsym, 320);
    p.Vlevo(35, 975, l.org_ulice);
    p.Stred(1139, 975, l.org_cislo_domu, 226);
    p.Stred(1436, 975, FormatDatum(l.zamestnan_od), 320);
    p.Vlevo(35, 1060, l.org_obec);
    p.Stred(1139, 1060, FormatPsc(l.org_psc), 226);
    p.Stred(1790, 1060, FormatDatum(l.vyhotoveno), 320);
}

void CAoFormReldp04::DrawOddil2Data(CAoSestStrana& s, const CAoEldp04Listek& l) const
{
    const F04Data p{s, *this, m_x, m_y};
    s.SetFont(kF04Data);
    qint64 vylouceno = 0;
    qint64 zaklad = 0;
    qint64 odecteno = 0;
    // The form has three rows; a further one is neither printed nor added to the totals.
    for (std::size_t r = 0; r < l.radky.size() && r < 3; ++r) {
        const CAoEldp04Radek& x = l.radky[r];
        const int d = 515 + 85 * int(r);
        p.Stred(70, d, x.kod, 100);
        p.Stred(220, d, f04DenMesic(x.od), 150);
        p.Stred(395, d, f04DenMesic(x.do_), 150);
        p.Vpravo(580, d, f04Cislo(x.dny));
        p.Vpravo(1385, d, f04Cislo(x.vylouceno));
        p.Vpravo(1685, d, FormatCastkaBezNuly(x.zaklad));
        p.Vpravo(1835, d, f04Cislo(x.odecteno));
        for (int j = 0; j < 13; ++j) {
            // Any nonzero entry gives a cross; index 12 belongs to the cell captioned 1-12. The
            // centre 648 + 50 * j lies in the middle of the cell, which spans 635 to 660 for j =
            // 0.
            if (x.mesice[std::size_t(j)] != 0)
                p.Stred(648 + 50 * j, d, QStringLiteral("X"), 26);
        }
        vylouceno += x.vylouceno;
        zaklad += x.zaklad;
        odecteno += x.odecteno;
    }
    // The service boxes: the first one printed in the first group.
    int g = 245;
    for (const CAoEldp04Sluzba* b : {&l.sluzba1, &l.sluzba2}) {
        // A box without a kind is skipped and does not use up a group: with only the second one
        // filled, it is printed at 245.
        if (b->druh == 0)
            continue;
        // The kind is a character code, followed directly by the count; a zero count leaves the
        // character alone.
        p.Vlevo(g + 25, 765, QString(QChar(b->druh)) + f04Cislo(b->pocet));
        // One offset serves both groups: 245 + 210 = 455 lies in the box 370 to 520, and 770 + 210
        // = 980 in the box 900 to 1050.
        p.Stred(g + 210, 765, f04DenMesic(b->od), 140);
        p.Stred(g + 385, 765, f04DenMesic(b->do_), 140);
        g = 770;
    }
    // The totals of the printed rows; the counts of the service boxes are not part of them.
    p.Vpravo(1385, 765, f04Cislo(vylouceno));
    p.Vpravo(1685, 765, FormatCastkaBezNuly(zaklad));
    p.Vpravo(1835, 765, f04Cislo(odecteno));
}

void CAoFormReldp04Pohled::AddRozvrh(CAoSestStrana& strana)
{
    // The origin is set again on each call, here and in AddData, so neither depends on the other
    // having run. With both flags off the correction returns positions unchanged.
    m_form.SetOrigin(X(), Y(), Nastaveni()[0], Nastaveni()[1], false, false);
    m_form.DrawPozadi(strana);
}

void CAoFormReldp04Pohled::AddData(CAoSestStrana& strana, const CAoEldpListek04& listek)
{
    if (const auto* l = dynamic_cast<const CAoEldp04Listek*>(&listek)) {
        m_form.SetOrigin(X(), Y(), Nastaveni()[0], Nastaveni()[1], false, false);
        m_form.DrawData(strana, *l);
    }
}
