/*
 * Prints the social-insurance premium overview, with its lists of employees, and the form that
 * sets the benefits paid against the premium. BuildPages asks the data source for the offices and
 * row counts and stores in each page definition the office, the first row and a page variant.
 * FillStrana later works from those keys alone: it draws the fixed lines and captions, then reads
 * the rows again and writes the values over them. Form and values share no layout table, so a box
 * moved in a DrawFormular or DrawSeznam method has to be moved in the matching value method too.
 * Vertical positions are zero at the top and negative downwards.
 */
#include "reports/CBoSestSocPoj.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/Psc.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/CAoSocialRadek.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "payroll/rules/PojistneZamestnavatele.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/FormDrawing.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "reports/stores/CDBSestavySocial.h"

#include <QSize>
#include <QStringList>
#include <algorithm>

namespace {

// Looks up both the account the premium is paid from and, in textPlatby, its due date, so the two
// stay tied to the same payment.
constexpr quint16 kSpPlatbaSocPoj = 3100;
// The page's drawing area from the print shift, in 0.1 mm.
constexpr int kSpSirkaStrany = 2020;
// DrawPage subtracts this height from the top edge, because positions fall towards the foot of the
// page.
constexpr int kSpVyskaStrany = 2880;
// Font words: bold 8, bold 10, bold 16, rotated 8, italic 8.
constexpr int kSpTucne8 = 264;
constexpr int kSpTucne10 = 266;
constexpr int kSpTucne16 = 272;
// 8 points turned to read upwards (0x400): placed from its corner in the caption strip left of
// the birth-number column, the glyphs stand in the strip; turned the other way (0x200) they
// would run left of it, outside the table.
constexpr int kSpOtoceno8 = 0x400 | 8;
constexpr int kSpKurziva8 = 4104;
constexpr int kSpRamecek97 = 3;
constexpr int kSpRamecek08 = 2;
// Width of one character box on the 2008 form. The separators are drawn at this pitch and the
// symbol, the organisation's number and the pay-out day are written with it, so eight characters
// take 496 of the 500 given to them.
constexpr int kSpBunka08 = 62;

QString spTecky(int pocet)
{
    return QString(pocet, QLatin1Char('.'));
}

// A text by its position: left-aligned unless `zarovnani` says right (-2) or centred (-3).
struct SpText
{
    // Number of the text handed to LoadText; x and y are where its left edge is placed.
    int id;
    int x;
    int y;
    int font;
};

// A two-line heading centred on its cell, lines 35 apart.
struct SpHlavicka
{
    // Left edge of the cell, not its centre; the centring is done over `sirka` from here.
    int x;
    int sirka;
    const char* text;
};

// A line break in the text decides which starting height a heading gets, so that headings of one
// and two lines look level in the same band. With -800 and -770, a single line stands at -800 and
// a pair at -770 and -805. Font 8 stays selected afterwards.
void spHlavicky(CAoSestStrana& s, std::initializer_list<SpHlavicka> hlavicky, int yJedna, int yDve)
{
    s.SetFont(8);
    for (const SpHlavicka& h : hlavicky) {
        const QString text = QString::fromUtf8(h.text);
        const int y = text.contains(QLatin1Char('\n')) ? yDve : yJedna;
        DrawTextLinesCentered(s, QPoint(h.x, 0), QSize(h.sirka, 0), text, 0, y, 35);
    }
}

// The edges are page positions, so top is the larger number: the total's cell is 1100, -2130,
// 1380, -2230.
SestRect spRect(int left, int top, int right, int bottom)
{
    SestRect r;
    return SetSestRect(r, left, top, right, bottom);
}

// A vertical line from y1 down to y2.
void spSvisla(CAoSestStrana& s, int x, int y1, int y2, int styl)
{
    // Line takes an extent that counts downwards as positive, hence y1 - y2: from -530 to -600 it
    // is 70. Swapped ends would give a negative extent.
    s.Line(x, y1, 0, y1 - y2, styl);
}

} // namespace

// The values of one row of the lists.
struct CBoSestSocPoj::Radek
{
    // The fields hold finished text, so the drawing methods for both editions place them without
    // formatting anything.
    QString rodneCislo;
    QString jmeno;
    QString zaklad;
    QString druh;
    QString absence;
    QString vylouceno;
    // Printed as "M", and just in the overview rows of the 2008 edition; the other row layouts
    // have no column for it.
    bool maximum = false;
};

// Unpacks the settings, which arrive as lines of text: the payment date is the first line of
// lst_param, the pay-out mode the first line of txt_param and the all-offices switch its second.
// The data source may be null; then no account is looked up and BuildPages yields no pages.
CBoSestSocPoj::CBoSestSocPoj(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    m_denPlatby = GetSubString(param.lst_param, 0, QLatin1Char('\n'));
    // Exactly 1 turns the switch on; a missing line reads as 0 and leaves it off.
    m_vsechnySpravy = GetSubStringLong(param.txt_param, 1, QLatin1Char('\n'), 0) == 1;
    m_rezimVyplaty = static_cast<int>(GetSubStringLong(param.txt_param, 0, QLatin1Char('\n'), 0));
    // Taken once here, so that all pages of a run show the same creation date even if they are
    // drawn later.
    m_vytvoreno = GetNow();
    if (m_sestavy) {
        // The account the premium is paid from: the one configured for the premium's payment,
        // else the firm's own.
        const CAoBankSpojeni* vychozi = m_sestavy->GetVychoziSpojeni();
        // The firm's default account goes in as the fallback id, or 0 when there is none. An id of
        // 0 coming back leads to the default again, which may itself be null, so the drawing code
        // tests m_spojeni before using it.
        const qint32 id = CDBSestavyPlatby(*m_sestavy)
                              .GetPlatbyKonfig()
                              .GetBankSpojFirmy(kSpPlatbaSocPoj, vychozi ? vychozi->bspoj_id : 0);
        m_spojeni = id != 0 ? m_sestavy->GetBankSpojeni(id) : vychozi;
    }
}

// Counting, drawing and summing all take the employee filter from here. If one of them used
// another value, the rows read would no longer match the pages laid out.
qint32 CBoSestSocPoj::pracovnikFiltr() const
{
    return Param().expInfo.m_hodnota;
}

// The edition goes by the start of the period, while GetSazba takes the rate by its end. This one
// test picks the form, the row layout and the data calls, which keeps the three in step.
bool CBoSestSocPoj::IsVydani2008() const
{
    return Param().obdobiOd.rok >= 2008;
}

// Rows are 40 high and must end above the total's line. In the 2008 form the first begins at -880,
// so the 30th ends at -2080, above the line at -2130. BuildStranyPrehled and DrawHodnotyPrehled
// both rely on this number to cut the list at the same places.
int CBoSestSocPoj::GetRadkuPrehled() const
{
    return IsVydani2008() ? 30 : 32;
}

qint32 CBoSestSocPoj::GetSazba() const
{
    return GetSazbaSocPojOrg(Param().obdobiDo);
}

// The product is formed in 64 bits, since the base is a qint64. It is rounded up before the
// division by 100 and the quotient is rounded up again. Callers pass the base summed for an
// office, not one employee's: rounding up per row and then adding could give a higher premium.
qint64 CBoSestSocPoj::PojistneOrganizace(qint64 zaklad, qint32 sazba)
{
    return CeilKorunyInt64(CeilKorunyHal(zaklad * sazba) / 100);
}

// May be called again for the same report, as it starts from an empty definition. Returns the
// number of pages, which is 0 without a data source or for a report kind other than the two
// handled here.
int CBoSestSocPoj::BuildPages()
{
    m_spravy.clear();
    // Pages left from an earlier call would otherwise stay in front of the new ones and be printed
    // again.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    if (!m_sestavy)
        return 0;
    if (Druh() == kDruhPrehled)
        return BuildStranyPrehled();
    if (Druh() == kDruhDavky)
        return BuildStranyDavky();
    return 0;
}

// Lays out, office by office, first the overview pages of the employees who participate in the
// insurance and then the list pages of the others. Each group is numbered from row 1, and a group
// with no rows gets no page at all.
int CBoSestSocPoj::BuildStranyPrehled()
{
    const quint16 kod = Param().kod_data;
    CDBSestavySocial social(*m_sestavy);
    const qint32 pracovnik = pracovnikFiltr();
    // The overview passes false where the benefit form passes m_vsechnySpravy, so the all-offices
    // switch has no effect on it.
    if (IsVydani2008())
        social.GetSocialSpravy08(kod, -1, m_spravy, pracovnik, false, false);
    else
        social.GetSocialSpravy(kod, -1, m_spravy, pracovnik, false, false);
    const int r = GetRadkuPrehled();
    for (const qint32 sprava : m_spravy) {
        const qint32 ucast = social.CountSocial(kod, sprava, pracovnik, true);
        // A page is the last one when the next would start beyond the count; that variant makes
        // the drawing add the totals. With 30 rows a page, 65 employees give pages from rows 1, 31
        // and 61, the third being last, while 60 give pages from 1 and 31 and no empty third.
        for (qint32 prvni = 1; prvni <= ucast; prvni += r)
            m_definice.AddStrana(1, 0, {sprava, 0, 0}, {prvni, 0, 0},
                                 prvni + r <= ucast ? kStranaPrehled : kStranaPrehledPosledni);
        const qint32 ostatni = social.CountSocial(kod, sprava, pracovnik, false);
        // The same cut with the list's own page length; the list variants also tell FillStrana to
        // draw the plain table in place of the form.
        for (qint32 prvni = 1; prvni <= ostatni; prvni += kRadkuSeznam)
            m_definice.AddStrana(1, 0, {sprava, 0, 0}, {prvni, 0, 0},
                                 prvni + kRadkuSeznam <= ostatni ? kStranaSeznam
                                                                 : kStranaSeznamPosledni);
    }
    return static_cast<int>(m_definice.PocetStran());
}

// The benefit form takes one page per office, so the row key and the variant stay 0 and
// DrawHodnotyDavky reads just the office.
int CBoSestSocPoj::BuildStranyDavky()
{
    const quint16 kod = Param().kod_data;
    CDBSestavySocial social(*m_sestavy);
    if (IsVydani2008())
        social.GetSocialSpravy08(kod, -1, m_spravy, pracovnikFiltr(), m_vsechnySpravy, true);
    else
        social.GetSocialSpravy(kod, -1, m_spravy, pracovnikFiltr(), m_vsechnySpravy, true);
    for (const qint32 sprava : m_spravy)
        m_definice.AddStrana(1, 0, {sprava, 0, 0}, {0, 0, 0}, 0);
    return static_cast<int>(m_definice.PocetStran());
}

// Sets the drawing area from the print shift and leaves the contents to FillStrana, passed as a
// callback. With a shift of 0 the area runs from 0 to 2020 across and from 0 down to -2880.
void CBoSestSocPoj::DrawPage(CAoTiskInfo& info)
{
    // The whole page moves by the print shift, with no margin of its own.
    info.m_left = Param().GetPosunX();
    info.m_right = info.m_left + kSpSirkaStrany;
    info.m_top = Param().GetPosunY();
    info.m_bottom = info.m_top - kSpVyskaStrany;
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { FillStrana(strana); });
}

// Clears the page first, so filling the same page twice doesn't double its contents. The form goes
// down before the values.
void CBoSestSocPoj::FillStrana(CAoSestStrana& strana)
{
    strana.ClearPrvky();
    if (Druh() == kDruhDavky) {
        DrawFormularDavky(strana);
        DrawHodnotyDavky(strana);
        return;
    }
    if (Druh() != kDruhPrehled)
        return;
    // DrawHodnotyPrehled makes the same test on the variant; a new list variant has to be added in
    // both places, or values would land on the wrong form.
    const bool seznam =
        strana.m_varianta == kStranaSeznam || strana.m_varianta == kStranaSeznamPosledni;
    if (IsVydani2008())
        seznam ? DrawSeznam2008(strana) : DrawFormular2008(strana);
    else
        seznam ? DrawSeznam97(strana) : DrawFormular97(strana);
    DrawHodnotyPrehled(strana);
}

void CBoSestSocPoj::DrawFormular97(CAoSestStrana& s) const
{
    const int st = kSpRamecek97;
    // Seven separators 50 apart make eight boxes between the edges at 1012 and 1412 for the
    // payment symbol; the next loop does the same for the organisation's number. The value code
    // writes the characters at 1030 + 50 * i and 1530 + 50 * i, just inside their boxes.
    for (int k = 0; k <= 6; ++k)
        s.Line(1062 + 50 * k, -445, 0, 50, st);
    for (int k = 0; k <= 6; ++k)
        s.Line(1562 + 50 * k, -448, 0, 50, st);
    // Boxes for the two digits of the pay-out day, which are written at 1830 and 1880.
    for (const int x : {1812, 1862})
        s.Line(x, -508, 0, 50, st);
    s.Box(22, -278, 1900, 150, st);
    s.Box(22, -428, 1900, 70, st);
    s.Line(1012, -428, 0, 130, st);
    s.Line(1412, -428, 0, 70, st);
    s.Line(1512, -428, 0, 70, st);
    s.Box(22, -498, 1900, 60, st);
    s.Line(22, -498, 0, 60, st);
    s.Box(22, -668, 1900, 110, st);
    // This frame starts 40 further right than the one below it; the strip between 22 and 62 holds
    // the upright caption.
    s.Box(62, -778, 1860, 1290, st);
    s.Box(22, -778, 1290, 1370, st);
    s.Box(62, -2068, 1250, 80, st);
    s.Line(372, -668, 0, 1400, st);
    s.Line(1022, -668, 0, 1480, st);
    s.Line(1312, -668, 0, 110, st);
    s.Line(1512, -668, 0, 1400, st);
    s.Line(1712, -668, 0, 1400, st);
    for (const int y : {-2198, -2278, -2358})
        s.Box(22, y, 1290, 80, st);
    s.Line(1022, -2198, 0, 240, st);

    static const SpText texty[] = {
        {1576, 1852, -28, 8},  {1578, 432, -218, 8},          {1579, 37, -283, 8},
        {1580, 37, -448, 8},   {1581, 1437, -448, 8},         {1582, 37, -508, 8},
        {1583, 1027, -508, 8}, {1584, 642, -618, 8},          {1596, 132, -708, 8},
        {1564, 597, -688, 8},  {1565, 617, -728, 8},          {1566, 1097, -688, 8},
        {1567, 1127, -728, 8}, {1568, 1382, -688, 8},         {1569, 1367, -728, 8},
        {1570, 1552, -688, 8}, {1571, 1557, -728, 8},         {1572, 1752, -688, 8},
        {1573, 1782, -728, 8}, {1585, 37, -2223, 8},          {1586, 37, -2303, 8},
        {1587, 37, -2478, 8},  {1588, 37, -2538, 8},          {1589, 37, -2598, 8},
        {1590, 37, -2778, 8},  {1591, 1647, -2788, 8},        {1592, 77, -2088, 8},
        {1593, 37, -2378, 8},  {1594, 322, -178, kSpTucne10}, {1595, 26, -1558, kSpOtoceno8},
    };
    // The font is set for each entry because the table mixes plain, bold and turned text.
    for (const SpText& t : texty) {
        s.SetFont(t.font);
        s.TextLeft(t.x, t.y, LoadText(t.id));
    }
    // The last table entry leaves the turned font selected; without this the dots and the form's
    // mark would be turned as well.
    s.SetFont(8);
    s.TextLeft(1552, -2753, spTecky(47));
    s.TextLeft(892, -2778, QStringLiteral("II/97"));
}

// Full-page table for the employees without participation. The column line at 1022 is 2610 long,
// not 2500 like the others, so that it runs on through the total's box, which begins at -2648.
void CBoSestSocPoj::DrawSeznam97(CAoSestStrana& s) const
{
    const int st = kSpRamecek97;
    s.Box(22, -148, 1900, 110, st);
    s.Box(22, -258, 1900, 2390, st);
    s.Box(22, -2648, 1290, 110, st);
    s.Line(372, -148, 0, 2500, st);
    s.Line(1022, -148, 0, 2610, st);
    s.Line(1312, -148, 0, 2500, st);
    s.Line(1512, -148, 0, 2500, st);
    s.Line(1712, -148, 0, 2500, st);
    static const SpText texty[] = {
        {1596, 132, -188, 8},          {1564, 597, -168, 8},  {1565, 617, -208, 8},
        {1870, 1097, -168, 8},         {1871, 1127, -208, 8}, {1568, 1382, -168, 8},
        {1569, 1367, -208, 8},         {1570, 1552, -168, 8}, {1571, 1557, -208, 8},
        {1572, 1752, -168, 8},         {1573, 1782, -208, 8}, {1574, 387, -68, kSpTucne10},
        {1575, 77, -2678, kSpTucne10},
    };
    for (const SpText& t : texty) {
        s.SetFont(t.font);
        s.TextLeft(t.x, t.y, LoadText(t.id));
    }
}

void CBoSestSocPoj::DrawFormular2008(CAoSestStrana& s) const
{
    const int st = kSpRamecek08;
    // Block A: the organisation, the symbols and the month.
    s.Box(40, -400, 1940, 270, st);
    s.Line(40, -530, 1940, 0, st);
    s.Line(40, -600, 1940, 0, st);
    spSvisla(s, 840, -530, -670, st);
    for (int k = 0; k <= 7; ++k)
        spSvisla(s, 902 + kSpBunka08 * k, -530, -600, st);
    // The separators for k = 6 and 7, at 1842 and 1904, run on to -670: they also frame the two
    // digits of the pay-out day in the row below.
    for (int k = 0; k <= 7; ++k)
        spSvisla(s, 1470 + kSpBunka08 * k, -530, k <= 5 ? -600 : -670, st);
    // Blocks B and C: the table.
    s.Box(40, -730, 1340, 1500, st);
    spSvisla(s, 800, -730, -2230, st);
    spSvisla(s, 1100, -730, -2230, st);
    // The right part of the table is 100 shorter than the left, as the total's row lies under the
    // left part alone.
    s.Box(1380, -730, 600, 1400, st);
    spSvisla(s, 1580, -730, -2130, st);
    spSvisla(s, 1780, -730, -2130, st);
    s.Line(40, -860, 1940, 0, st);
    spSvisla(s, 330, -730, -2130, st);
    s.Line(100, -2130, 1280, 0, st);
    spSvisla(s, 100, -860, -2230, st);
    // Block D: the premiums.
    s.Box(40, -2260, 1340, 200, st);
    // The edges -2260, -2325, -2390 and -2460 return in DrawHodnotyPrehled as the cells of the
    // three premium amounts.
    s.Line(40, -2325, 1340, 0, st);
    s.Line(40, -2390, 1340, 0, st);
    spSvisla(s, 1100, -2260, -2460, st);

    s.SetFont(10);
    s.TextRight(1980, -170, LoadText(1576));
    s.SetFont(8);
    s.TextLeft(40, -2510, QStringLiteral("Den platby  "));
    // Date and account are written at -2480, 30 above these dots, so that they stand on the dotted
    // lines.
    s.TextCenter(515, -2510, spTecky(75));
    s.TextLeft(840, -2510, QStringLiteral("   z účtu č.   "));
    s.TextCenter(1280, -2510, spTecky(75));
    s.TextLeft(1590, -2510, QStringLiteral("   (Směr. kód peněž. ústavu)"));
    s.TextLeft(40, -2570, LoadText(1588));
    s.TextLeft(40, -2620, LoadText(1589));
    s.SetFont(9);
    s.TextLeft(40, -2780, QStringLiteral("ČSSZ - 89 542 3"));
    s.TextLeft(1830, -2780, QStringLiteral("I/2008"));
    s.TextCenter(1705, -2680, spTecky(64), 550);
    s.SetFont(8);
    s.TextCenter(1705, -2730, LoadText(1591), 550);
    s.SetFont(kSpTucne10);
    s.TextCenter(1010, -300, LoadText(1594), 1940);
    s.SetFont(8);
    s.TextCenter(1010, -340, LoadText(1578));
    s.SetFont(kSpKurziva8);
    s.TextRight(1350, -690, LoadText(1584));
    static const SpText texty[] = {
        {1585, 60, -2290, 8},         {1579, 60, -410, 8},
        {1580, 60, -565, 8},          {1582, 60, -635, 8},
        {1581, 1390, -560, 9},        {1586, 60, -2355, 8},
        {1639, 60, -2420, kSpTucne8}, {1595, 50, -1620, kSpOtoceno8},
    };
    for (const SpText& t : texty) {
        s.SetFont(t.font);
        s.TextLeft(t.x, t.y, LoadText(t.id));
    }
    s.SetFont(kSpTucne16);
    s.TextLeft(120, -2165, QStringLiteral("CELKEM"));
    spHlavicky(s,
               {{40, 290, "Rodné číslo"},
                {330, 470, "Příjmení a jméno\nzaměstnance"},
                {800, 300, "Dosažení\nMVZ"},
                {1100, 280, "Vyměřovací\nzáklad"},
                {1380, 200, "Druh\nčinnosti"},
                {1580, 200, "Omluvená\nabsence"},
                {1780, 200, "Vyloučené\ndoby"}},
               -800, -770);
}

// Table for the employees without participation, with the total's row from -2740 to -2840. Rows
// begin at -390 and are 40 high: 58 of them reach -2710, and a 59th would cross the line at -2740.
void CBoSestSocPoj::DrawSeznam2008(CAoSestStrana& s) const
{
    const int st = kSpRamecek08;
    s.Box(40, -240, 1270, 2600, st);
    spSvisla(s, 1030, -240, -2840, st);
    s.Box(1310, -240, 640, 2500, st);
    spSvisla(s, 1530, -240, -2740, st);
    spSvisla(s, 1750, -240, -2740, st);
    s.Line(40, -370, 1910, 0, st);
    s.Line(40, -2740, 1270, 0, st);
    spSvisla(s, 360, -240, -2740, st);
    s.SetFont(kSpTucne10);
    s.TextCenter(995, -180, LoadText(1574));
    s.SetFont(kSpTucne16);
    s.TextLeft(60, -2775, QStringLiteral("CELKEM"));
    spHlavicky(s, {{40, 320, "Rodné číslo"}}, -310, -310);
    // Both heights are the same here, so the one-line name heading stands level with the first
    // line of its two-line neighbours.
    spHlavicky(s,
               {{360, 620, "Příjmení a jméno"},
                {1030, 290, "Započitatelný\npříjem"},
                {1315, 220, "Druh\nčinnosti"},
                {1540, 220, "Omluvená\nabsence"},
                {1760, 190, "Vyloučené\ndoby"}},
               -280, -280);
}

// The benefit form has a single layout for all periods; what differs by edition is where
// DrawHodnotyDavky takes the base and the premium from.
void CBoSestSocPoj::DrawFormularDavky(CAoSestStrana& s) const
{
    const int st = kSpRamecek97;
    s.Box(60, -20, 1520, 2030, st);
    s.Box(150, -220, 1340, 274, st);
    s.Line(150, -220, 1340, 0, st);
    s.Line(150, -430, 1340, 0, st);
    // Boxes 57 wide for the payment symbol; the characters go to 495 + 57 * i, so the first stands
    // between the lines at 471 and 528.
    for (int k = 0; k <= 7; ++k)
        s.Line(471 + 57 * k, -430, 0, 64, st);
    for (const int x : {928, 1028})
        s.Line(x, -430, 0, 64, st);
    for (int k = 0; k <= 6; ++k)
        s.Line(1085 + 57 * k, -430, 0, 64, st);
    s.Box(150, -580, 1340, 73, st);
    for (const int x : {600, 950, 1150})
        s.Line(x, -580, 0, 197, st);
    s.Box(150, -653, 1340, 129, st);
    s.Line(150, -716, 1340, 0, st);
    s.Box(150, -870, 1340, 73, st);
    for (const int x : {600, 950})
        s.Line(x, -870, 0, 508, st);
    s.Line(1150, -870, 0, 565, st);
    s.Box(150, -943, 1340, 440, st);
    // Six lines from -1006 to -1316, one above each benefit row. The amounts are written 12 to 14
    // below them, at -1020 for the first row and -1328 for the sixth.
    for (int k = 0; k <= 5; ++k)
        s.Line(150, -1006 - 62 * k, 1340, 0, st);
    s.Box(600, -1383, 890, 62, st);
    s.Box(150, -1510, 1340, 73, st);
    s.Line(1150, -1510, 0, 73, st);

    s.SetFont(7);
    static const SpText texty[] = {
        {6683, 230, -40, 7},   {1528, 175, -232, 7},   {1529, 175, -434, 7},
        {1530, 175, -457, 7},  {1531, 954, -448, 7},   {1532, 175, -600, 7},
        {1533, 620, -587, 7},  {1534, 660, -615, 7},   {1535, 976, -587, 7},
        {1536, 980, -615, 7},  {1537, 1230, -587, 7},  {1538, 1195, -615, 7},
        {1539, 175, -720, 7},  {1540, 175, -745, 7},   {1541, 175, -890, 7},
        {1542, 1240, -877, 7}, {1543, 1193, -903, 7},  {1544, 175, -1022, 7},
        {1545, 630, -1022, 7}, {1546, 207, -1072, 7},  {1547, 207, -1098, 7},
        {1548, 630, -1084, 7}, {1549, 175, -1146, 7},  {1550, 630, -1146, 7},
        {1551, 207, -1196, 7}, {1552, 207, -1222, 7},  {1553, 630, -1208, 7},
        {1554, 765, -1410, 7}, {1555, 175, -1533, 7},  {1556, 1290, -1672, 7},
        {1557, 200, -1810, 7}, {1558, 200, -1853, 7},  {1559, 910, -1853, 7},
        {1560, 910, -1896, 7}, {1561, 1310, -1896, 7}, {1562, 910, -1939, 7},
        {1563, 150, -1985, 7},
    };
    // The font column isn't read here: the font 7 selected before the table serves its entries,
    // and one with another font would need a SetFont in this loop.
    for (const SpText& t : texty)
        s.TextLeft(t.x, t.y, LoadText(t.id));
    // Caption and dots are one string, so the dots begin where the caption ends, whatever its
    // length.
    s.TextLeft(230, -155, LoadText(6684) + spTecky(43));
    struct Cislo
    {
        const char* text;
        int x;
        int y;
    };
    static const Cislo cisla[] = {
        {"1", 770, -673},   {"2", 1040, -673},  {"3", 1315, -673},  {"4", 370, -960},
        {"5", 770, -960},   {"6", 1040, -960},  {"7", 1315, -960},  {"b)", 175, -1084},
        {"d)", 175, -1208}, {"e)", 175, -1270}, {"f)", 175, -1332},
    };
    for (const Cislo& c : cisla)
        s.TextLeft(c.x, c.y, QString::fromLatin1(c.text));
    s.TextLeft(150, -1700, LoadText(6685) + spTecky(40) + LoadText(6686));
}

// A date entered for the report wins over the computed due date. An empty text and "0" both count
// as not entered, and then the due date is looked up for the given office.
QString CBoSestSocPoj::textPlatby(qint32 sprava) const
{
    if (!m_denPlatby.isEmpty() && m_denPlatby != QLatin1String("0"))
        return m_denPlatby;
    return GetDatumSplatnosti(kSpPlatbaSocPoj, sprava);
}

// Draws in the font currently selected, so the caller has to set it first. The name gets 620 from
// 380, which ends at 1000, before the column line at 1022.
void CBoSestSocPoj::DrawRadek97(CAoSestStrana& s, int y, const Radek& r) const
{
    s.TextLeft(100, y, r.rodneCislo);
    s.TextLeft(380, y, r.jmeno, 620);
    s.TextRight(1210, y, r.zaklad);
    s.TextRight(1420, y, r.druh);
    s.TextRight(1620, y, r.absence);
    s.TextRight(1820, y, r.vylouceno);
}

// `horni` is the upper edge of the row, not a text position as in DrawRadek97. The overview and
// the list have different columns, so `seznam` must match the form already drawn. The font is
// passed with each cell, so the caller need not select one.
void CBoSestSocPoj::DrawRadek2008(CAoSestStrana& s, int horni, const Radek& r, bool seznam) const
{
    // The row height equals the step of 40 the callers use between rows, so neighbouring cells
    // touch without overlapping.
    const int dolni = horni - 40;
    if (seznam) {
        DrawTextInRect(s, spRect(40, horni, 360, dolni), -1, 40, r.rodneCislo, 10, 0, 0, 0, 0);
        DrawTextInRect(s, spRect(360, horni, 1030, dolni), -1, 40, r.jmeno, 10, 0, 0, 0, 0);
        DrawTextInRect(s, spRect(1030, horni, 1320, dolni), -2, -50, r.zaklad, 10, 0, 0, 0, 0);
        DrawTextInRect(s, spRect(1310, horni, 1530, dolni), -3, 0, r.druh, 10, 0, 0, 0, 0);
        DrawTextInRect(s, spRect(1540, horni, 1760, dolni), -2, -50, r.absence, 10, 0, 0, 0, 0);
        DrawTextInRect(s, spRect(1760, horni, 1950, dolni), -2, -50, r.vylouceno, 10, 0, 0, 0, 0);
        return;
    }
    DrawTextInRect(s, spRect(100, horni, 320, dolni), -1, 7, r.rodneCislo, 9, 0, 0, 0, 0);
    DrawTextInRect(s, spRect(330, horni, 805, dolni), -1, 15, r.jmeno, 9, 0, 0, 0, 0);
    DrawTextInRect(s, spRect(800, horni, 1100, dolni), -3, 0,
                   r.maximum ? QStringLiteral("M") : QString(), 10, 0, 0, 0, 0);
    DrawTextInRect(s, spRect(1100, horni, 1380, dolni), -2, -50, r.zaklad, 10, 0, 0, 0, 0);
    DrawTextInRect(s, spRect(1380, horni, 1580, dolni), -3, 0, r.druh, 10, 0, 0, 0, 0);
    DrawTextInRect(s, spRect(1580, horni, 1780, dolni), -2, -50, r.absence, 10, 0, 0, 0, 0);
    DrawTextInRect(s, spRect(1780, horni, 1980, dolni), -2, -50, r.vylouceno, 10, 0, 0, 0, 0);
}

// Fills in one page of the overview or of the list, using the office, first row and variant stored
// by BuildStranyPrehled. Rows are read from the data source again for each page, so the counts
// made then and the rows read now must come from the same data.
void CBoSestSocPoj::DrawHodnotyPrehled(CAoSestStrana& s)
{
    if (!m_sestavy)
        return;
    const quint16 kod = Param().kod_data;
    CDBSestavySocial social(*m_sestavy);
    const qint32 pracovnik = pracovnikFiltr();
    const qint32 sprava = s.m_klic1[0];
    const qint32 prvni = s.m_klic2[0];
    const int druhStrany = s.m_varianta;
    const bool seznam = druhStrany == kStranaSeznam || druhStrany == kStranaSeznamPosledni;
    const bool v2008 = IsVydani2008();

    QString nazevUradu;
    QString mistoUradu;
    QString varSymbol;
    // Office 0 has no name, place or symbol to look up; these stay empty and the page is still
    // drawn.
    if (sprava != 0) {
        if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>()) {
            data->GetOrganizaceNazev(sprava, nazevUradu);
            data->GetOrganizaceMisto(sprava, mistoUradu);
        }
        if (const CAoBankSpojeni* spoj = m_sestavy->FindBankSpojeni(sprava))
            varSymbol = spoj->varsymb;
    }
    QString nazev;
    QString ulice;
    QString psc;
    QString posta;
    QString ico;
    if (const CAoOrganAdresa* zam = m_sestavy->GetHlavickaOrganizace()) {
        nazev = zam->organizace.GetNazev();
        ico = zam->organizace.ico_kod;
        ulice = zam->adresa.FormatBlokRadek();
        psc = FormatPsc(zam->adresa.GetPsc());
        posta = zam->adresa.GetNazevPosty();
    }
    const COleDateTime vyplata = GetDatumVyplaty(m_rezimVyplaty);
    // An invalid pay-out date gives day 0, printed as "00".
    const int den = vyplata.GetStatus() == COleDateTime::valid ? vyplata.GetDay() : 0;
    // Two digits are needed because each has its own box: day 7 becomes "07" and day 25 becomes
    // "25".
    const QString denText = QStringLiteral("%1%2").arg(den / 10).arg(den % 10);
    const QString ucet = m_spojeni ? m_spojeni->FormatUcet() : QString();
    const QString platba = textPlatby(sprava);
    // Turns a record into display text, with the activity code written in the form valid at the
    // start of the period.
    const auto radek = [this](const CAoSocialRadek& r) {
        Radek v;
        v.rodneCislo = r.rodne_cislo;
        v.jmeno = r.uplne_jmeno;
        v.zaklad = FormatCastka(r.zap_prijem);
        v.druh = FormatKodCinnostiObdobi(Param().obdobiOd, r.druh_cinnosti);
        v.absence = QString::number(r.absence);
        v.vylouceno = QString::number(r.vyl_doby);
        v.maximum = r.max_vymzakl == 1;
        return v;
    };

    if (!seznam) {
        // The header of the overview page.
        if (v2008) {
            s.SetFont(9);
            s.TextLeft(40, -220, nazevUradu + QStringLiteral(" v ") + mistoUradu);
            DrawTextLinesLeft(s, QPoint(490, 0),
                              nazev + QLatin1Char('\n') + ulice + QLatin1Char('\n') + psc +
                                  QStringLiteral("  ") + posta,
                              9, -405, 35);
            DrawTextInRect(s, spRect(340, -600, 840, -670), -3, 0, GetObdobiText(), 10, 0, 0, 0, 0);
            DrawTextInRect(s, spRect(1470, -530, 1970, -600), -3, 0, ico, 10, kSpBunka08,
                           kSpBunka08, 0, 0);
            DrawTextInRect(s, spRect(840, -530, 1340, -600), -3, 0, varSymbol, 10, kSpBunka08,
                           kSpBunka08, 0, 0);
            DrawTextInRect(s, spRect(840, -600, 1840, -670), -3, 0, GetDatumVyplatyText(), 10, 0, 0,
                           0, 0);
            DrawTextInRect(s, spRect(1850, -600, 1980, -670), -3, 0, denText, 10, kSpBunka08,
                           kSpBunka08, 0, 0);
        } else {
            s.SetFont(kSpTucne10);
            s.TextLeft(10, -78, nazevUradu);
            s.TextLeft(700, -78, mistoUradu);
            s.TextLeft(50, -315, nazev, 1800);
            s.TextLeft(50, -350, ulice);
            s.TextLeft(50, -385, psc);
            s.TextLeft(200, -385, posta);
            s.TextLeft(430, -508, GetObdobiText());
            // One character per box: the fifth, i = 4, lands at 1730, between the separators at
            // 1712 and 1762.
            for (int i = 0; i < ico.size(); ++i)
                s.TextLeft(1530 + 50 * i, -443, QString(ico.at(i)));
            for (int i = 0; i < varSymbol.size(); ++i)
                s.TextLeft(1030 + 50 * i, -443, QString(varSymbol.at(i)));
            // Without a pay-out date the control print's mark is wider than the date's place:
            // it ends before the day's digits.
            if (GetDatumVyplatyText2().isEmpty())
                s.TextRight(1820, -508, GetDatumVyplatyText());
            else
                s.TextLeft(1500, -508, GetDatumVyplatyText());
            s.TextLeft(1830, -508, denText.left(1));
            s.TextLeft(1880, -508, denText.mid(1, 1));
        }
        // The rows of the page; before 2008 the sums over every row read.
        const int naStranu = GetRadkuPrehled();
        qint64 zaklad = 0;
        qint64 zamestnanci = 0;
        qint64 organizace = 0;
        CAoSocialRadek r;
        int cislo = 0;
        int radekStrany = 0;
        if (v2008)
            social.OpenSocial08Seznam(kod, sprava, pracovnik, true);
        else
            social.OpenSocialSeznam(kod, sprava, pracovnik, true);
        // Reads to the end of the office's rows even when the page is already full, because the
        // older edition needs the sums of all rows for its totals.
        while (v2008 ? social.NextSocial08Radek(kod, r) : social.NextSocialRadek(kod, r)) {
            ++cislo;
            zaklad += r.zap_prijem;
            zamestnanci += r.pojistne_zam;
            organizace += r.pojist_org;
            // Keeps the rows of this page: with `prvni` 31 and 30 rows a page, rows 31 to 60 are
            // drawn. The test stands after the additions, so skipped rows are still summed.
            if (cislo < prvni || cislo >= prvni + naStranu)
                continue;
            if (v2008) {
                // Position follows the rows drawn on this page, not the running number in the
                // list, so each page starts again at the top of the table.
                DrawRadek2008(s, -880 - 40 * radekStrany, radek(r), false);
            } else {
                s.SetFont(kSpTucne10);
                DrawRadek97(s, -740 - 40 * (radekStrany + 1), radek(r));
            }
            ++radekStrany;
        }
        if (v2008) {
            social.CloseSocial08Seznam(kod);
            // From 2008 the employee rows carry the employees' bases and premiums.
            qint32 b = 0;
            qint32 e = 0;
            qint32 o = 0;
            // These values replace the sums made in the loop above. They arrive as 32-bit numbers
            // and are copied to the 64-bit ones, so the premium is still multiplied in 64 bits.
            social.SumSocialSpravaZaklad(kod, sprava, pracovnik, false, b, e, o);
            zaklad = b;
            zamestnanci = e;
            organizace = o;
        } else {
            social.CloseSocialSeznam(kod);
        }
        // The rate is applied once to the office's whole base; the amounts the records carry as
        // pojist_org are added afterwards and aren't part of that rounding.
        const qint64 pojistne = PojistneOrganizace(zaklad, GetSazba()) + organizace;
        if (v2008) {
            s.SetFont(kSpTucne10);
            s.TextLeft(1090, -2480, ucet);
            s.TextLeft(340, -2480, platba);
            // Account and payment date appear on each overview page, the amounts just on the last
            // one, next to the end of the rows they sum up.
            if (druhStrany == kStranaPrehledPosledni) {
                const auto castka = [&s](int top, int bottom, qint64 c) {
                    DrawTextInRect(s, spRect(1100, top, 1380, bottom), -2, -30, FormatCastka(c),
                                   kSpTucne10, 0, 0, 0, 0);
                };
                // From top to bottom: the base, the employees' premium, the organisation's premium
                // and the sum of the two premiums. The older edition below keeps the same order.
                castka(-2130, -2230, zaklad);
                castka(-2260, -2325, zamestnanci);
                castka(-2325, -2390, pojistne);
                castka(-2390, -2460, zamestnanci + pojistne);
            }
        } else {
            s.SetFont(kSpTucne10);
            s.TextLeft(980, -2458, ucet);
            s.TextLeft(330, -2458, platba);
            if (druhStrany == kStranaPrehledPosledni) {
                s.TextRight(1210, -2088, FormatCastka(zaklad));
                s.TextRight(1210, -2218, FormatCastka(zamestnanci));
                s.TextRight(1210, -2298, FormatCastka(pojistne));
                s.TextRight(1210, -2378, FormatCastka(zamestnanci + pojistne));
            }
        }
        return;
    }

    // A page of the employees without participation.
    social.OpenSocialSeznamNeucast(kod, sprava, pracovnik, true);
    // Rows are numbered from 1 but positions from 0, so a page from row 1 starts at position 0. If
    // the position can't be set, no rows are drawn, but the list is still closed.
    if (social.SetSocialPozice(kod, prvni - 1)) {
        CAoSocialRadek r;
        if (!v2008)
            s.SetFont(kSpTucne10);
        // The row limit is tested before the read, so no record beyond the page is fetched.
        for (int l = 0; l < kRadkuSeznam && social.NextSocialRadek(kod, r); ++l) {
            if (v2008)
                DrawRadek2008(s, -390 - 40 * l, radek(r), true);
            else
                DrawRadek97(s, -238 - 40 * (l + 1), radek(r));
        }
    }
    social.CloseSocialSeznam(kod);
    if (druhStrany != kStranaSeznamPosledni)
        return;
    // The list's total covers every office.
    const qint32 celkem = social.SumSocialNeucast(kod, pracovnik, true);
    if (v2008) {
        DrawTextInRect(s, spRect(1030, -2740, 1320, -2840), -2, -30, FormatCastka(celkem),
                       kSpTucne10, 0, 0, 0, 0);
    } else {
        s.SetFont(kSpTucne10);
        s.TextRight(1210, -2670, FormatCastka(celkem));
    }
}

// Fills in the benefit form of one office: the header, the base and premium, the benefits by kind,
// and the balance between premium and benefits.
void CBoSestSocPoj::DrawHodnotyDavky(CAoSestStrana& s)
{
    if (!m_sestavy)
        return;
    const quint16 kod = Param().kod_data;
    CDBSestavySocial social(*m_sestavy);
    const qint32 pracovnik = pracovnikFiltr();
    const qint32 sprava = s.m_klic1[0];
    // Bold 10 stays selected for the header and the amounts, until the small captions further
    // down.
    s.SetFont(kSpTucne10);
    QString nazevUradu;
    if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>())
        data->GetOrganizaceNazev(sprava, nazevUradu);
    s.TextLeft(230, -70, nazevUradu);
    QString ico;
    if (const CAoOrganAdresa* zam = m_sestavy->GetHlavickaOrganizace()) {
        ico = zam->organizace.ico_kod;
        s.TextLeft(180, -270, zam->organizace.GetNazev(), 1250);
        s.TextLeft(180, -320, zam->adresa.FormatBlokRadek(), 1250);
        s.TextLeft(180, -370, FormatPsc(zam->adresa.GetPsc()), 150);
        s.TextLeft(330, -370, zam->adresa.GetNazevPosty(), 1100);
    }
    s.TextLeft(460, -135, Param().obdobiOd.FormatNazevMesice(0));
    s.TextLeft(810, -145, QString::number(Param().obdobiOd.rok));
    for (int i = 0; i < ico.size(); ++i)
        s.TextLeft(1050 + 57 * i, -443, QString(ico.at(i)));
    if (sprava != 0) {
        if (const CAoBankSpojeni* spoj = m_sestavy->FindBankSpojeni(sprava))
            for (int i = 0; i < spoj->varsymb.size(); ++i)
                s.TextLeft(495 + 57 * i, -443, QString(spoj->varsymb.at(i)));
    }

    CAoSocialSoucty zam;
    // Two sums for the same office, differing in the flag: `zam` is made with false and `pom` with
    // true. The benefits are read from `pom` in both editions.
    social.SumSocialSprava(kod, sprava, pracovnik, false, zam);
    CAoSocialSoucty pom;
    social.SumSocialSprava(kod, sprava, pracovnik, true, pom);
    // From 2008 the base and the premiums come from the employees' rows, as in DrawHodnotyPrehled;
    // before that they come from the same sums as the benefits.
    const CAoSocialSoucty& zdroj = IsVydani2008() ? zam : pom;
    const qint64 zaklad = zdroj.zap_prijem;
    const qint64 pojistne =
        PojistneOrganizace(zaklad, GetSazba()) + zdroj.pojist_org + zdroj.pojistne_zam;
    s.TextRight(910, -724, FormatCastka(zaklad));
    // Dividing by 100.0 keeps the fraction for the rounding: 3460 prints 35, where an integer
    // division would cut it to 34.
    s.TextRight(1110, -724, QString::number(RoundToLong(pom.koef_poj / 100.0)));
    s.TextRight(1410, -724, FormatCastka(pojistne));

    // These four rows are printed even when they are zero, each with its count and its amount at
    // one height.
    const struct
    {
        int y;
        qint32 pocet;
        qint32 castka;
    } davky[] = {{-1020, pom.nemoc_dny, pom.nemoc_kc},
                 {-1080, pom.osetrovani_dny, pom.osetrovani_kc},
                 {-1142, pom.materstvi_n, pom.materstvi_kc},
                 {-1204, pom.vyrovnani_n, pom.vyrovnani_kc}};
    for (const auto& d : davky) {
        s.TextRight(1110, d.y, QString::number(d.pocet));
        s.TextRight(1410, d.y, FormatCastka(d.castka));
    }
    // The last two rows are for optional kinds of benefit: without an amount the cell stays blank
    // instead of showing a zero, and the name below depends separately on its code.
    if (pom.davka_e_kc != 0)
        s.TextRight(1410, -1266, FormatCastka(pom.davka_e_kc));
    if (pom.davka_f_kc != 0)
        s.TextRight(1410, -1328, FormatCastka(pom.davka_f_kc));
    s.SetFont(7);
    // The name stands beside the printed letter at 175 and gets 330 from 207, which ends at 537,
    // before the column line at 600.
    if (pom.davka_e_kod != 0)
        s.TextLeft(207, -1270, GetSlozky().GetNazev(static_cast<quint16>(pom.davka_e_kod)), 330);
    if (pom.davka_f_kod != 0)
        s.TextLeft(207, -1332, GetSlozky().GetNazev(static_cast<quint16>(pom.davka_f_kod)), 330);
    s.SetFont(kSpTucne10);
    // Converting the first term makes the whole sum run in 64 bits; adding the 32-bit amounts
    // first could overflow.
    const qint64 celkem = qint64(pom.nemoc_kc) + pom.osetrovani_kc + pom.materstvi_kc +
                          pom.vyrovnani_kc + pom.davka_e_kc + pom.davka_f_kc;
    s.TextRight(1410, -1400, FormatCastka(celkem));
    // What remains of the premium after the benefits. It goes negative when the benefits are
    // higher: a premium of 5000 against benefits of 6200 gives -1200.
    s.TextRight(1410, -1529, FormatCastka(pojistne - celkem));
    s.TextLeft(460, -1670, textPlatby(sprava));
    // Account number and bank code have separate places on this form, so they are written one by
    // one and not through FormatUcet as on the overview. Without an account both places stay
    // blank.
    if (m_spojeni) {
        s.TextLeft(840, -1670, m_spojeni->ucet);
        s.TextLeft(1140, -1670, m_spojeni->ustav);
    }
    s.SetFont(7);
    s.TextLeft(1030, -1853, GetKontakt().celeJmeno);
    s.TextLeft(1030, -1896, GetKontakt().telefon);
    s.TextLeft(1385, -1896, GetKontakt().linka);
    s.TextLeft(1110, -1939, FormatDatum(m_vytvoreno));
}
