/*
 * Prints the statutory income confirmation as two lists of drawing elements laid over each other:
 * the fixed form in m_pozadi and one employee's values in m_data. BuildPages collects the employee
 * ids and so sets the page count; DrawPage then loads a record into m_zaznam on demand, fills the
 * lists and prints both at the same origin. The record must be loaded first, because its tax year
 * chooses both the form and the matching fill method. Background and values meet only through
 * equal coordinates, in tenths of a millimetre with y falling down the page, so moving a cell
 * means changing both sides. Where a font or a stroke depends on text width, the helpers measure
 * on m_print.
 */
#include "reports/CBoSestPotvrzZdanPrij.h"

#include "common/TextUtils.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestInfZmenyVyuct.h"
#include "reports/CBoSestVypDane.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/PotvrzZdanPrijKresleni.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavyDanPrijmy.h"

#include <QPoint>
#include <memory>

namespace {

// The 2010 form's values sit 5 below the cell's top edge.
void pzpVpravo(CAoSestStrana& s, int l, int t, int r, const QString& text, int font = pzp::kHodnota)
{
    s.SetFont(font);
    s.TextRight(r, t - 5, text, r - l, 0);
}

// Both value helpers leave their font selected on the page. Code that draws directly after them
// has to call SetFont again, as the list and address parts of FillData2010 do.
void pzpVlevo(CAoSestStrana& s, int l, int t, int r, const QString& text, int font = pzp::kHodnota)
{
    s.SetFont(font);
    s.TextLeft(l, t - 5, text, r - l, 0);
}

} // namespace

// m_datum takes piece 1 of the newline-separated lst_param. When it is not empty it takes
// precedence over the record's own issue date on the printed page.
CBoSestPotvrzZdanPrij::CBoSestPotvrzZdanPrij(int druh, CDBSestavy* sestavy,
                                             const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_datum(GetSubString(param.lst_param, 1, QLatin1Char('\n')))
{
}

// Builds the number digit by digit and stops at the first character that is not a digit: "2009/x"
// runs through 2, 20, 200 to 2009. An empty text gives 0, which the year branches treat as the
// oldest form.
int CBoSestPotvrzZdanPrij::GetRok(const QString& obdobi)
{
    int rok = 0;
    for (const QChar c : obdobi) {
        if (!c.isDigit())
            break;
        rok = rok * 10 + c.digitValue();
    }
    return rok;
}

// Only ids are read here; the records follow one at a time in DrawPage. Resetting m_zobrazena
// makes the next DrawPage load its employee even if the same page number was shown before. Without
// m_sestavy the list stays empty and the report has no pages.
int CBoSestPotvrzZdanPrij::BuildPages()
{
    m_pracovnici.clear();
    if (m_sestavy)
        CDBSestavyDanPrijmy(*m_sestavy).LoadDanPrijmyIds(m_pracovnici, quint16(Druh()));
    m_zobrazena = -1;
    return int(m_pracovnici.size());
}

// Depends on m_zaznam.obdobi, so LoadData has to run before it. Each test is an exclusive upper
// bound: 2005 fails the first and passes the second, while 2006 and 2007 share one form. Years
// from 2010 on all take the last branch.
void CBoSestPotvrzZdanPrij::BuildPozadi()
{
    m_pozadi.ClearPrvky();
    const int rok = GetRok(m_zaznam.obdobi);
    if (rok < 2005) {
        BuildPozadi2004Texts();
        BuildPozadi2004Lines();
        BuildPozadi2004Frames();
    } else if (rok < 2006) {
        BuildPozadi2005Texts();
        BuildPozadi2005Lines();
        BuildPozadi2005Frames();
    } else if (rok < 2008) {
        BuildPozadi2007Texts();
        BuildPozadi2007Lines();
        BuildPozadi2007Frames();
    } else if (rok < 2009) {
        BuildPozadi2008();
    } else if (rok < 2010) {
        BuildPozadi2009();
    } else {
        BuildPozadi2010();
    }
}

// The year limits must stay the same as in BuildPozadi; a limit moved in only one of them would
// put one form's values on another form's background.
void CBoSestPotvrzZdanPrij::FillData(qint32 pracovnik)
{
    const int rok = GetRok(m_zaznam.obdobi);
    if (rok < 2005)
        FillData2004(pracovnik, m_zaznam);
    else if (rok < 2006)
        FillData2005(pracovnik, m_zaznam);
    else if (rok < 2008)
        FillData2007(pracovnik, m_zaznam);
    else if (rok < 2009)
        FillData2008(pracovnik, m_zaznam);
    else if (rok < 2010)
        FillData2009(pracovnik, m_zaznam);
    else
        FillData2010(pracovnik, m_zaznam);
}

// The employee id goes into the record before the call because the loader learns from the record
// whom to look up, and the same record receives the result. Without m_sestavy only the id changes
// and the other fields keep their former content.
void CBoSestPotvrzZdanPrij::LoadData(qint32 pracovnik)
{
    m_zaznam.pracovnik_id = pracovnik;
    if (m_sestavy)
        CDBSestavyDanPrijmy(*m_sestavy).LoadDanPrijmy(m_zaznam, quint16(Druh()));
}

void CBoSestPotvrzZdanPrij::DrawPage(CAoTiskInfo& info)
{
    // Page numbers count across the whole print job, so the report's first page is taken off to
    // get a position from 1. With PrvniStrana() 5, page 7 gives 3, the employee at index 2. Pages
    // outside the list return here, before the margins are touched.
    const int i = info.m_nCurPage - PrvniStrana() + 1;
    if (i < 1 || std::size_t(i) > m_pracovnici.size())
        return;
    // The form needs its own fixed origin, so the caller's margins are set aside and put back at
    // the end for whatever uses info next.
    const int levy = info.m_left;
    const int horni = info.m_top;
    info.m_left = -70;
    info.m_top = 50;
    // Repainting the same page reuses the filled lists and only prints them again. On a change the
    // order matters: the record first, then the background chosen by its year, then the values.
    if (i != m_zobrazena) {
        LoadData(m_pracovnici[std::size_t(i - 1)]);
        // All rows of one kind carry the same tax year: the background of the first one drawn
        // serves every page.
        if (m_pozadi.Prvky().empty())
            BuildPozadi();
        FillData(m_pracovnici[std::size_t(i - 1)]);
        m_zobrazena = i;
    }
    // Without a device the lists are still built, with words and marks at the form's default
    // places, and can be read through GetPozadi and GetDataStrana.
    if (m_print) {
        const QPoint o(info.m_left, info.m_top);
        m_pozadi.Print(o, *m_print);
        m_data.Print(o, *m_print);
    }
    info.m_left = levy;
    info.m_top = horni;
}

int CBoSestPotvrzZdanPrij::xOdkazu(int x, bool naStred, quint16 font, const QString& text,
                                   int poradi, int vychozi) const
{
    return XZnackyVMezere(m_print, x, naStred, font, text, poradi, vychozi);
}

std::pair<int, int> CBoSestPotvrzZdanPrij::xSlova(int x, quint16 font, const QString& text,
                                                  const QString& slovo,
                                                  std::pair<int, int> vychozi) const
{
    return XSlova(m_print, x, font, text, slovo, vychozi);
}

// The word left unstruck is the answer, so "N" (not settled) strikes "bylo". The word is located
// in the 8 point font, so the caption has to be drawn in that same font and from the same x for
// the stroke to hit it.
void CBoSestPotvrzZdanPrij::preskrtnoutZuctovani(CAoSestStrana& s, const QString& priznak, int x,
                                                 int y1, int y2, std::pair<int, int> bylo,
                                                 std::pair<int, int> nebylo) const
{
    const bool neprovedeno = priznak == u"N";
    if (!neprovedeno && priznak != u"B")
        return;
    const auto [l, r] =
        neprovedeno ? xSlova(x, pzp::kText, pzp::kNebyloBylo, QStringLiteral("bylo"), bylo)
                    : xSlova(x, pzp::kText, pzp::kNebyloBylo, QStringLiteral("nebylo"), nebylo);
    pzp::Preskrtnout(s, l, y1, r, y2);
}

quint16 CBoSestPotvrzZdanPrij::pismoDoMista(quint16 font, const QStringList& popisky,
                                            int misto) const
{
    // Labels carry their footnote numbers as newline-separated pieces beginning with #.
    // "zákona)\n#5\n)" splits into three pieces and is measured as "zákona))", so the small number
    // does not count towards the width but the closing bracket does.
    QStringList viditelne;
    for (const QString& popisek : popisky) {
        QStringList kusy = popisek.split(u'\n');
        kusy.removeIf([](const QString& kus) { return kus.startsWith(u'#'); });
        viditelne << kusy.join(QString());
    }
    return FontDoMista(m_print, font, viditelne, misto);
}

quint16
CBoSestPotvrzZdanPrij::pismoProZnacky(quint16 font, int x, bool naStred, const QString& text,
                                      std::initializer_list<std::pair<int, int>> znacky) const
{
    return FontProZnacky(m_print, font, x, naStred, text, znacky);
}

// Two steps: first a font whose caption fits 620, that is from 310 to 940 less 10 to spare, then
// from that font one whose gaps also hold the two marks. The strokes on the declaration must be
// computed with this same result.
quint16 CBoSestPotvrzZdanPrij::pismoProhlaseni() const
{
    // Its footnote marks stand at 73 mm and 89.5 mm.
    return pismoProZnacky(pismoDoMista(pzp::kText, {LoadText(1366)}, 940 - 310 - 10), 310, false,
                          LoadText(1366), {{0, 730}, {1, 895}});
}

quint16 CBoSestPotvrzZdanPrij::pismoProhlaseni2007() const
{
    return pismoProZnacky(pismoDoMista(pzp::kText, {LoadText(1366)}, 915 - 300 - 10), 300, false,
                          LoadText(1366), {{0, 720}, {1, 885}});
}

// The font has to be the one the declaration was drawn in, and x its starting point; otherwise the
// measured edges belong to a differently spaced text.
std::pair<int, int> CBoSestPotvrzZdanPrij::xPodepsal(int x, quint16 font,
                                                     std::pair<int, int> vychozi) const
{
    return xSlova(x, font, LoadText(1366), QStringLiteral("podepsal"), vychozi);
}

std::pair<int, int> CBoSestPotvrzZdanPrij::xNepodepsal(int x, quint16 font,
                                                       std::pair<int, int> vychozi) const
{
    return xSlova(x, font, LoadText(1366), QStringLiteral("nepodepsal"), vychozi);
}

void CBoSestPotvrzZdanPrij::BuildPozadi2010()
{
    CAoSestStrana& s = m_pozadi;
    s.ClearPrvky();
    // Title.
    s.SetFont(pzp::kTitul);
    s.TextCenterRes(1145, -115, 1356, 1750, 0);
    s.SetFont(pzp::kPodtitul);
    s.TextCenterRes(1145, -195, 1357, 1750, 0);
    // The gap for the footnote mark must lie around 1695. The font chosen here is used both to
    // draw the line and to find the gap below, so that the separately drawn "1" falls into it.
    const quint16 podtitul =
        pismoProZnacky(pzp::kPodtitul, 1145, true, LoadText(1358), {{0, 1695}});
    s.SetFont(podtitul);
    s.TextCenterRes(1145, -255, 1358, 1750, 0);
    s.SetFont(pzp::kTucne8);
    s.TextLeft(xOdkazu(1145, true, podtitul, LoadText(1358), 0, 1695), -255, QStringLiteral("1"));
    s.SetFont(pzp::kZakon);
    s.TextCenterRes(1145, -315, 1359, 1750, 0);
    s.SetFont(pzp::kTucne10);
    s.TextCenterRes(1065, -380, 1360, 1670, 0);

    BuildPoplatnik2009();

    // The main table: rows 1 to 18 with the row numbers and the value column.
    s.Box(270, -700, 1750, 1600, pzp::kTabulka, true);
    s.Line(370, -700, 0, 1600, pzp::kBunka);
    // The 17 lines between the 18 rows. kRadky below holds the same heights with the table's top
    // edge put before them, so a row that moves must be changed in both arrays, and in
    // FillData2010 too.
    static const int kOddelovace[] = {-750,  -800,  -850,  -920,  -970,  -1020, -1070, -1120, -1170,
                                      -1220, -1270, -1320, -1370, -1620, -1820, -1980, -2240};
    for (const int y : kOddelovace)
        s.Line(270, y, 1750, 0, pzp::kBunka);
    // Parts the caption of row 17 from its result lines.
    s.Line(370, -2030, 1650, 0, pzp::kBunka);
    // The value column runs only beside rows 1 to 13 (-700 down to -1370) and again beside row 18;
    // rows 14 to 17 use that width for sub-tables and results. Row 3 gets a further line at 1070
    // for its list of months.
    s.Line(1495, -700, 0, 670, pzp::kBunka);
    s.Line(1495, -2240, 0, 60, pzp::kBunka);
    s.Line(1070, -800, 0, 50, pzp::kBunka);
    static const int kRadky[18] = {-700,  -750,  -800,  -850,  -920,  -970,  -1020, -1070, -1120,
                                   -1170, -1220, -1270, -1320, -1370, -1620, -1820, -1980, -2240};
    s.SetFont(pzp::kText);
    for (int r = 0; r < 18; ++r)
        s.TextCenter(320, kRadky[r] - 10, QString::number(r + 1) + u'.', 100, 0);
    // Row 2 names the end of January after the record's own tax year.
    const int rok = GetRok(m_zaznam.obdobi);
    // For the tax year 2010 row 2 reads "31. ledna 2011". The fourth entry stays empty because the
    // label of row 4 takes two lines and is drawn by itself after the loop, which skips empty
    // entries.
    const QString popisky[13] = {
        QStringLiteral("Úhrn zúčtovaných příjmů ze závislé činnosti a funkčních požitků"),
        QStringLiteral("Z ř. 1 příjmy vyplacené nebo obdržené do 31. ledna %1 (§ 5 odst. 4 zákona)")
            .arg(rok + 1),
        QStringLiteral("Zúčtováno v měsících (číselné označení)"),
        QString(),
        QStringLiteral("Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných ve zdaňovacím "
                       "období 2008-2009"),
        QStringLiteral("Úhrn povinného pojistného z příjmů uvedených na ř. 2 (§ 6 odst. 13 "
                       "zákona)\n#5\n)"),
        QStringLiteral("Úhrn pojistného, které byl povinen platit zaměstnavatel z příjmů "
                       "uvedených na ř. 5\n#6\n)"),
        QStringLiteral("Základ daně (ř. 2 + ř. 4 + ř. 5 + ř. 6 + ř. 7)"),
        QStringLiteral("Skutečně sražená záloha na daň z příjmů uvedených na ř. 2"),
        QStringLiteral("Skutečně sražená záloha na daň z příjmů uvedených na ř. 4\n#7\n)"),
        QStringLiteral("Skutečně sražená záloha na daň z příjmů uvedených na ř. 5\n#8\n)"),
        QStringLiteral("Záloha na daň z příjmů celkem (ř. 9 + ř. 10 + ř. 11)"),
        QStringLiteral("Úhrn vyplacených měsíčních daňových bonusů"),
    };
    // The labels in the form's 8 points, in its narrow face where this device's font would run
    // them into the value column or the sub-tables; footnote numbers in 5 points.
    for (int r = 0; r < 13; ++r)
        if (!popisky[r].isEmpty()) {
            s.SetFont(pismoDoMista(pzp::kText, {popisky[r]}, 1495 - 390 - 10));
            s.TextPieces(390, kRadky[r] - 10, popisky[r], pzp::kPoznamka, 0);
        }
    s.SetFont(pzp::kText);
    s.TextLeft(390, -855, QStringLiteral("Doplatky příjmů podle § 5 odst. 4 zákona zúčtovaných"));
    s.TextLeft(390, -885, QStringLiteral("ve zdaňovacích obdobích 2005-2007"));
    const std::pair<int, QStringList> vicerade[] = {
        {-1380,
         {QStringLiteral("Děti uplatněné jako"), QStringLiteral("vyživované pro účely"),
          QStringLiteral("daňového zvýhodnění podle"), QStringLiteral("§ 35c a § 35d zákona")}},
        {-1630,
         {QStringLiteral("Invalidita (ZTP/P) poplatníka"),
          QStringLiteral("uplatněná jako sleva na"), QStringLiteral("dani podle § 35ba odst. 1"),
          QStringLiteral("písm. c) až e) zákona"), QStringLiteral("pro snížení záloh na daň")}},
        {-1825,
         {QStringLiteral("Soustavná příprava na budou-"),
          QStringLiteral("cí povolání poplatníka uplatně"),
          QStringLiteral("-ná jako sleva na dani podle"),
          QStringLiteral("§ 35ba odst. 1 písm. f) zákona"),
          QStringLiteral("pro snížení záloh na daň")}},
    };
    // The sub-tables begin at 770, which leaves 370 for these labels. One font is chosen for the
    // whole block so that its lines match. Row 16 is only 160 high and holds five lines, so its
    // step is 30: the last one starts at -1945, where a step of 35 would put it at -1965, almost
    // on the border at -1980.
    for (const auto& [y, radky] : vicerade) {
        s.SetFont(pismoDoMista(pzp::kText, radky, 770 - 390 - 10));
        for (int i = 0; i < radky.size(); ++i)
            s.TextLeft(390, y - i * (y == -1825 ? 30 : 35), radky[i]);
    }
    s.SetFont(pzp::kText);
    s.TextPieces(390, -1990,
                 pzp::kNebyloBylo + QStringLiteral("\n#3\n) provedeno s tímto výsledkem\n#10\n):"),
                 pzp::kPoznamka, 0);
    s.SetFont(pzp::kUzke);
    s.TextPieces(390, -2250,
                 QStringLiteral("Úhrn pojistného podle § 38j odst. 8 zákona, které je povinen "
                                "platit poplatník uvedený v § 2 odst. 3 zákona \n#11\n)"),
                 pzp::kUzke5, 0);
    s.SetFont(pzp::kTucne8);
    s.TextPieces(270, -2325,
                 QStringLiteral("Toto potvrzení nahrazuje potvrzení vydané "
                                "dne...................................\n#12\n)"),
                 pzp::kPoznamka, 0);
    s.SetFont(pzp::kText);
    // Crosses out the value column of row 3, from 1495 to 2020, since that row takes month numbers
    // in the middle column and no amount.
    s.TextCenter(1757, -810, QStringLiteral("XXXXXXXXXXXXXXXXXXXXXXXXXXX"), 525, 0);

    // The sub-tables of rows 14 to 16.
    const struct
    {
        int horni, dolni;
        const char* hlavicka;
        std::vector<int> cary;
    } podtabulky[] = {
        {-1370, -1620, "Jméno - rodné číslo", {-1420, -1470, -1520, -1570}},
        {-1620, -1820, "Stupeň invalidity (ZTP/P)", {-1670, -1720, -1770}},
        {-1820, -1980, "Škola", {-1870, -1925}},
    };
    // Each sub-table spans 770 to 2020 and is split at 1020 into months and names. The first entry
    // of cary closes the heading and the rest part the data rows: row 14 has four rows from -1420,
    // row 15 three from -1670, row 16 two from -1870. FillData2010 repeats these counts and steps.
    for (const auto& p : podtabulky) {
        s.Box(770, p.horni, 1250, p.horni - p.dolni, pzp::kBunka, false);
        s.Line(1020, p.horni, 0, p.horni - p.dolni, pzp::kBunka);
        s.SetFont(pzp::kText);
        s.TextLeftRes(840, p.horni - 10, 1373);
        s.TextCenter(1520, p.horni - 10, QString::fromUtf8(p.hlavicka), 1000, 0);
        for (const int y : p.cary)
            s.Line(770, y, 1250, 0, pzp::kBunka);
    }

    // Row 17's result lines.
    pzp::Vysledky(s, -2055, 45, 1970, 9, pismoDoMista(pzp::kText, pzp::VysledkyPopisky(9), 940),
                  pismoDoMista(pzp::kText, {pzp::kVracenDne}, pzp::kMistoVracenDne));
    // The dotted lines carry the amounts and dates of row 17; their left and right ends are the
    // same as those of the values in FillData2010.
    s.Line(1340, -2085, 120, 0, pzp::kTeckovane);
    s.Line(1870, -2085, 150, 0, pzp::kTeckovane);
    s.Line(1070, -2135, 390, 0, pzp::kTeckovane);
    s.Line(1870, -2135, 150, 0, pzp::kTeckovane);
    s.Line(1570, -2185, 350, 0, pzp::kTeckovane);
    s.Line(1570, -2225, 350, 0, pzp::kTeckovane);

    // The payer's block.
    const struct
    {
        int id, l, t, r, b;
    } bunky[] = {{1395, 270, -2400, 1070, -2560},
                 {1399, 270, -2600, 870, -2660},
                 {1396, 1310, -2400, 2020, -2460},
                 {1397, 1310, -2505, 2020, -2565},
                 {1398, 1310, -2605, 2020, -2665}};
    // The caption of each frame starts 35 above its top edge, outside the box, which leaves the
    // whole inside to the value.
    for (const auto& b : bunky) {
        s.Box(b.l, b.t, b.r - b.l, b.t - b.b, pzp::kBunka, true);
        s.SetFont(pzp::kText);
        s.TextLeftRes(b.l, b.t + 35, b.id);
    }
    // The ticks part the tax number's character boxes, which begin 2 mm inside the frame.
    for (int x = 340; x < 870; x += 50)
        s.Line(x, -2660, 0, -15, pzp::kBunka);
    s.TextCenterRes(1520, -2860, 1409, 1000, 0);
    s.SetFont(pzp::kKod);
    s.TextLeft(270, -2850, QStringLiteral("25 5460 MFin 5460 - vzor č. 18"));
}

// Takes the record by value and reads everything from it. m_data is emptied first because the same
// list serves each employee in turn, and leftovers would print over the next one's values.
void CBoSestPotvrzZdanPrij::FillData2010(qint32 pracovnik, CAoDanPrijmyData d)
{
    Q_UNUSED(pracovnik);
    CAoSestStrana& s = m_data;
    s.ClearPrvky();
    s.SetFont(pzp::kTucne10);
    s.TextLeft(1320, -380, d.obdobi);
    pzpVlevo(s, 550, -450, 1150, pzp::Radek(d.popl_text, 0));
    pzpVpravo(s, 1650, -450, 1950, pzp::Radek(d.popl_text, 1));
    pzpVlevo(s, 820, -500, 1670, pzp::Radek(d.popl_text, 2));
    pzpVpravo(s, 1800, -500, 1950, pzp::Radek(d.popl_text, 3));
    // Strikes the word that does not apply: "N" strikes "podepsal", and anything else, an empty
    // item included, strikes "nepodepsal". One of the two is therefore struck on each page.
    if (pzp::Radek(d.popl_text, 4) == u"N") {
        const auto [l, r] = xPodepsal(310, pismoProhlaseni(), {430, 560});
        pzp::Preskrtnout(s, l, -570, r, -610);
    } else {
        const auto [l, r] = xNepodepsal(310, pismoProhlaseni(), {570, 720});
        pzp::Preskrtnout(s, l, -570, r, -610);
    }
    pzpVpravo(s, 1300, -550, 1950, pzp::Radek(d.popl_text, 5));
    pzpVpravo(s, 1700, -605, 1950, pzp::Radek(d.popl_text, 6));

    // Rows 4, 5, 7, 10 and 11 print a fixed zero. Row 12 is the sum of rows 9 to 11, so with two
    // of them at zero it shows the same item as row 9. Rows 1 and 2 share item 0 as well.
    const QString nula = QStringLiteral("0");
    const struct
    {
        int t, b;
        QString text;
    } radky[] = {{-700, -750, pzp::Radek(d.bod1_5, 0)},
                 {-750, -800, pzp::Radek(d.bod1_5, 0)},
                 {-850, -920, nula},
                 {-920, -970, nula},
                 {-970, -1020, pzp::Radek(d.bod1_5, 2)},
                 {-1020, -1070, nula},
                 {-1070, -1120, pzp::Radek(d.bod1_5, 3)},
                 {-1120, -1170, pzp::Radek(d.bod1_5, 4)},
                 {-1170, -1220, nula},
                 {-1220, -1270, nula},
                 {-1270, -1320, pzp::Radek(d.bod1_5, 4)},
                 {-1320, -1370, pzp::Radek(d.bod1_5, 6)},
                 {-2245, -2295, pzp::Radek(d.bod9_10, 13)}};
    for (const auto& r : radky)
        pzpVpravo(s, 1500, r.t, 1950, r.text);
    // The months of row 3 go into the middle column between 1070 and 1495, not into the
    // crossed-out value column.
    pzpVpravo(s, 1080, -800, 1430, pzp::Radek(d.bod1_5, 1));

    // The children, invalidity and schools: months and the name, two lines each.
    const struct
    {
        const QString& text;
        int prvni, vyska, pocet;
    } seznamy[] = {{d.bod6, -1420, 50, 4}, {d.bod7, -1670, 50, 3}, {d.bod8, -1875, 55, 2}};
    for (const auto& z : seznamy) {
        // Entry i takes items 2i and 2i + 1 of its text. The second child (i = 1) has its months
        // in item 2 and the name in item 3, and is drawn in the row at -1470. Entries beyond pocet
        // are not printed, as the form has no row for them.
        for (int i = 0; i < z.pocet; ++i) {
            const int y = z.prvni - i * z.vyska;
            s.SetFont(pzp::kText);
            s.TextCenter(895, y - 10, pzp::Radek(z.text, 2 * i), 250, 0);
            s.TextLeft(1040, y - 10, pzp::Radek(z.text, 2 * i + 1), 990, 0);
        }
    }

    // Item 4 says whether the settlement took place; the items from 5 on fill its result lines in
    // the order printed.
    const QString vysledek = pzp::Radek(d.bod9_10, 4);
    preskrtnoutZuctovani(s, vysledek, 390, -1980, -2035, {1090, 1140}, {980, 1060});
    pzpVpravo(s, 1340, -2035, 1460, pzp::Radek(d.bod9_10, 5), pzp::kTucne8);
    // The dates of the refunds may read "KONTROLNÍ TISK": narrower and smaller where the cell
    // needs it, whole, ending at the cell's edge.
    const auto datum = [&](int t, const QString& text) {
        s.SetFont(FontDoMista(m_print, pzp::kTucne8, {text}, 2020 - 1870 - 10, 5));
        s.TextRight(2020, t - 5, text);
    };
    datum(-2035, pzp::Radek(d.bod9_10, 6));
    pzpVpravo(s, 1070, -2085, 1460, pzp::Radek(d.bod9_10, 7), pzp::kTucne8);
    datum(-2085, pzp::Radek(d.bod9_10, 8));
    pzpVpravo(s, 1570, -2135, 1920, pzp::Radek(d.bod9_10, 9), pzp::kTucne8);
    pzpVpravo(s, 1570, -2180, 1920, pzp::Radek(d.bod9_10, 10), pzp::kTucne8);

    pzpVlevo(s, 1330, -2410, 2020, d.vyhotovil);
    pzpVlevo(s, 1330, -2515, 2020, d.telefon);
    pzpVlevo(s, 1330, -2615, 2020, m_datum.isEmpty() ? d.dne : m_datum);
    // The number is joined from two items and gets the country prefix only if it lacks one, so
    // "12345678" becomes "CZ12345678". An empty number still prints "CZ".
    QString dic = pzp::Radek(d.dic, 0) + pzp::Radek(d.dic, 1);
    if (!dic.startsWith(QStringLiteral("CZ")))
        dic.prepend(QStringLiteral("CZ"));
    s.SetFont(pzp::kHodnota);
    // One character per box, centred: the boxes start 20 inside the frame and are 50 wide, so the
    // first centre is 315. The form's ticks from 340 to 840 mark off twelve boxes, and characters
    // past the twelfth are not drawn.
    for (int i = 0; i < dic.size() && i < 12; ++i)
        s.TextCenter(270 + 20 + i * 50 + 25, -2615, dic.mid(i, 1), 50, 0);
    s.SetFont(pzp::kTucne8);
    const QStringList adresa = d.adresa.split(u'\n');
    // With a step of 40 the frame from -2400 to -2560 takes four address lines, the last starting
    // at -2525.
    for (int i = 0; i < adresa.size(); ++i)
        s.TextLeft(290, -2405 - i * 40, adresa[i], 770, 0);
}

// The report kind is not fixed here: the code handed to the creator becomes the report's Druh(),
// which later selects the rows to load. The creator keeps the bare sestavy pointer, so that object
// has to live as long as reports can be created or used.
void RegisterSestavyDanovychDokladu(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    RegisterSestavaVypDane(tovarna, sestavy);
    RegisterSestavaInfZmenyVyuct(tovarna, sestavy);
    tovarna.Registrovat(QStringLiteral("CBoSestPotvrzZdanPrij"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestPotvrzZdanPrij>(kod, sestavy, param);
                        });
}
