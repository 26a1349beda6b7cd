/*
 * Builds and prints an attachment listing corrections of withheld tax, as a set of sheets for
 * every tax office and settlement group. BuildPages reads a group's rows and spreads them over a
 * first sheet, continuation sheets as needed and a last sheet, with the Fill methods writing the
 * data onto stored pages. DrawPage later picks the blank form by the page's variant, and the Draw
 * methods draw it afresh at each print. Form and data meet by coordinates alone, so the table's
 * edges and the row constants have to agree in both.
 */
#include "reports/CBoSestDpzVS2VetaF.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QPoint>
#include <QStringList>

namespace {

constexpr int kS2fRamecek = 2;
constexpr int kS2fSilny = 4;
// Heights of the table's header and of one row. Together with the row counts they must fit the
// frames given to s2fTabulka: 280 + 16 * 80 = 1560 on the first sheet, whose frame is 1570 high.
constexpr int kS2fHlavicka = 280;
constexpr int kS2fRadek = 80;

// The correction table: its frame, the column lines, the header and a line under every row but
// the last, whose lower edge is the table's. A column's captions are in 8 points, narrow and
// smaller where the device's font would run them over the column's lines.
void s2fTabulka(CAoSestStrana& s, CAoSestavyPrint* print, int l, int t, int r, int b,
                std::size_t radku)
{
    // y falls down the page, so t - b is the positive height.
    s.Box(l, t, r - l, t - b, kS2fSilny, true);
    // One column of 60 for the row number, then five of 340, the last ending at the right edge,
    // 1760.
    for (const int x : {60, 400, 740, 1080, 1420})
        s.Line(l + x, t, 0, t - b, kS2fRamecek);
    s.Line(l + 60, t - 60, 1700, 0, kS2fRamecek);
    s.Line(l + 60, t - 220, 1700, 0, kS2fRamecek);
    s.Line(l, t - kS2fHlavicka, 1760, 0, kS2fSilny);
    // Sixteen rows get 15 lines, the first of them at t - 360.
    for (std::size_t k = 1; k < radku; ++k)
        s.Line(l, t - kS2fHlavicka - kS2fRadek * int(k), 1760, 0, kS2fRamecek);
    DpzvRadkyNaStred(s, l + 30, QStringLiteral("Č.\nř."), 8, t - 130, 35);
    struct Sloupec
    {
        // An offset from the table's left edge, roughly the middle of the column: 230 lies halfway
        // between the lines at 60 and 400.
        int stred;
        const char* popis;
        const char* jednotka;
    };
    static const Sloupec sloupce[] = {
        {230, "Měsíc sražení,\nve kterém bylo\npůvodně\nchybně sraženo", "Měsíc a rok"},
        {570, "Měsíc sražení, ve kterém\nbyla daň dodatečně\nsražena / byl vrácen\npřeplatek daně",
         "Měsíc"},
        {910, "Datum dodatečného\nsražení daně\npoplatníkovi\n(zaměstnanci)", "Den, měsíc a rok"},
        {1260, "Datum vrácení přeplatku\nvyšší sražené daně\npoplatníkovi\n(zaměstnanci)",
         "Den, měsíc a rok"},
        {1595, "Částka\n(+ dodatečně\nsražená daň / - vrácený\npřeplatek daně)", "Kč"}};
    int n = 1;
    for (const Sloupec& c : sloupce) {
        s.SetFont(8);
        s.TextCenter(l + c.stred, t - 15, QStringLiteral("sloupec %1").arg(n++), 340, 0);
        const QString popis = QString::fromUtf8(c.popis);
        // The 320 allowed leaves 10 free on either side of a 340 column. The printing device is
        // passed in because the width of a text depends on its fonts.
        DpzvRadkyNaStred(s, l + c.stred, popis, FontDoMista(print, 8, popis.split(u'\n'), 320),
                         t - 75, 35);
        DpzvRadkyNaStred(s, l + c.stred, QString::fromUtf8(c.jednotka), 8, t - 235, 35);
    }
}

void s2fBunka(CAoSestStrana& s, int l, int t, int r, const QString& text, bool vpravo)
{
    // An empty text leaves the cell blank, which s2fRadky relies on to fill one date column and
    // not the other.
    if (text.isEmpty())
        return;
    SestRect rc;
    // Right-aligned text gets its margin by ending the rectangle 40 before the column's edge.
    if (vpravo)
        DrawTextInRect(s, SetSestRect(rc, l, t, r - 40, t - kS2fRadek), -2, 0, text, 10, 0, 0, 0,
                       0);
    else
        DrawTextInRect(s, SetSestRect(rc, l, t, r, t - kS2fRadek), -1, 40, text, 10, 0, 0, 0, 0);
}

// The rows from `od` in the table of left edge l and top t, at most `radku` of them.
void s2fRadky(CAoSestStrana& s, int l, int t, const std::vector<CAoDpzvS2VetaE>& radky,
              std::size_t od, std::size_t radku)
{
    s.SetFont(9);
    // i starts at od, so i - od can't wrap below zero, and an od at or past the end draws nothing.
    // The last sheet can be filled with such an od.
    for (std::size_t i = od; i < radky.size() && i - od < radku; ++i) {
        const CAoDpzvS2VetaE& r = radky[i];
        // The place depends on the row's position on this sheet: with od 16, row index 17 is the
        // second row, 80 below the first.
        const int y = t - kS2fHlavicka - kS2fRadek * int(i - od);
        s2fBunka(s, l + 60, y, l + 400, ObdobiFromKod(quint16(r.mesic_nespr)).FormatNazevMesice(1),
                 false);
        s2fBunka(s, l + 400, y, l + 740, ObdobiFromKod(quint16(r.mesic_opr)).FormatNazevMesice(0),
                 false);
        const QString datum = FormatDatum(r.d_dodsraz).trimmed();
        // The sign of the amount chooses the column of the date: above zero, tax was withheld
        // later and the date goes into column 3; below zero, an overpayment was returned and it
        // goes into column 4. A zero amount shows no date.
        s2fBunka(s, l + 740, y, l + 1080, r.kc_castka > 0 ? datum : QString(), true);
        s2fBunka(s, l + 1090, y, l + 1430, r.kc_castka < 0 ? datum : QString(), true);
        s2fBunka(s, l + 1430, y, l + 1760, FormatCastka(r.kc_castka), true);
    }
}

void s2fHreben(CAoSestStrana& s, int l, int t, int r, int b, const char* popis)
{
    SestRect rc;
    DpzvHreben(s, SetSestRect(rc, l, t, r, b), QString::fromUtf8(popis));
}

} // namespace

int CBoSestDpzVS2VetaF::BuildPages()
{
    if (!ZacitStavbu({}))
        return 0;
    const quint16 rok = Param().obdobiOd.GetRok();
    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> skupiny;
    CDBSestavyDpzv(*m_sestavy)
        .ReadPocetFuorgVyuctgrRok(rok, CDBSestavyDpzv::DpzvTabulka::S2VetaE, skupiny);
    for (const auto& g : skupiny) {
        const CDBSestavyDpzv::keyDpzvG klic = g.GetHodnota();
        std::vector<CAoDpzvS2VetaE> radky;
        CDBSestavyDpzv(*m_sestavy).ReadDpzvS2VetaE(rok, klic, radky);
        // Adds a page of the given variant and returns it for filling. The page number is passed
        // as 0, so sheets are numbered on through all groups.
        const auto pridat = [&](int druh) -> CAoSestStrana& {
            m_definice.AddStrana(m_bPortrait, klic.fuorg_id, {klic.vyuctgr, 0, 0}, {0, 0, 0}, druh);
            return *m_definice.Aktualni();
        };
        // A group gets a first and a last sheet even if all its rows fit on the first, since the
        // signature and instructions are on the last.
        FillPrvniList(pridat(kListPrvni), klic.fuorg_id, radky, 0);
        // A continuation sheet only while more rows are left than the last sheet holds.
        std::size_t od = kRadkuPrvni;
        // With 56 rows, 16 go on the first sheet, 30 on a continuation and 10 on the last. With
        // 60, the 14 left after one continuation need a second one, od becomes 76 and the last
        // sheet has an empty table. The test od < size comes first because 60 - 76 would wrap to a
        // huge unsigned number.
        for (; od < radky.size() && radky.size() - od > kRadkuPosledni; od += kRadkuDalsi)
            FillDalsiList(pridat(kListDalsi), klic.fuorg_id, radky, od);
        FillPosledniList(pridat(kListPosledni), klic.fuorg_id, radky, od);
    }
    return int(m_definice.PocetStran());
}

void CBoSestDpzVS2VetaF::DrawPage(CAoTiskInfo& info)
{
    TisknoutSFormularem(info, [&](const CAoSestStrana& strana, QPoint o) {
        // The form goes into a temporary page of its own, so the pages in m_definice hold the data
        // alone and aren't changed by printing.
        CAoSestStrana formular;
        switch (strana.m_varianta) {
        case kListPrvni:
            DrawPrvniList(formular);
            break;
        case kListDalsi:
            DrawDalsiList(formular);
            break;
        case kListPosledni:
            DrawPosledniList(formular);
            break;
        // A variant BuildPages doesn't create has no form; false reports that nothing was drawn.
        default:
            return false;
        }
        formular.Print(o, *m_print);
        return true;
    });
}

void CBoSestDpzVS2VetaF::DrawPrvniList(CAoSestStrana& s) const
{
    // The narrow face of the bold 9 and 10 points: the lines of the official wording would run
    // past the form's edge in the ordinary one.
    s.SetFont(0x4109);
    const char* const uvod[] = {
        "Tiskopis je povinnou přílohou Vyúčtování daně vybírané srážkou podle zvláštní sazby daně "
        "z příjmů fyzických",
        "osob pouze pro plátce daně z příjmů ze závislé činnosti a z funkčních požitků, vybírané "
        "srážkou podle zvláštní",
        "sazby daně, který ve zdaňovacím období (části zdaňovacího období) tohoto vyúčtování "
        "prováděl opravy srážení",
        "podle § 38d odst. 8 zákona č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších "
        "předpisů (dále jen „zákon“)."};
    // The bound is written out and has to follow the number of lines in uvod.
    for (int i = 0; i < 4; ++i)
        s.TextLeft(210, -50 - 35 * i, QString::fromUtf8(uvod[i]));
    s.SetFont(8);
    s.TextLeft(210, -270 + 40, QStringLiteral("Finančnímu úřadu v, ve, pro"));
    s.Box(210, -270, 800, 60, kS2fRamecek, true);
    s2fHreben(s, 210, -390, 810, -450, "01 Daňové identifikační číslo plátce");
    s.SetFont(8);
    s.TextLeft(1570, -270 + 40, QStringLiteral("Datum podání vyúčtování"));
    DpzvDatumHreben(s, 1570, -270, QString(), 0);
    s.Box(1170, -370, 800, 350, kS2fRamecek, true);
    s.SetFont(6);
    s.TextCenter(1570, -370 - 310, QStringLiteral("otisk podacího razítka finančního úřadu"), 800,
                 0);
    s.SetFont(0x118);
    s.TextCenter(1090, -780, QStringLiteral("PŘÍLOHA K VYÚČTOVÁNÍ DANĚ"), 1760, 0);
    s.SetFont(0x10C);
    s.TextCenter(1090, -890,
                 QStringLiteral("vybírané srážkou podle zvláštní sazby daně z příjmů fyzických "
                                "osob"),
                 1760, 0);
    s.TextCenter(1090, -950, QStringLiteral("za zdaňovací období / za část zdaňovacího období*)"),
                 1760, 0);
    DpzvDatumHreben(s, 650, -1010, QStringLiteral("od"), 0x10C);
    DpzvDatumHreben(s, 1140, -1010, QStringLiteral("do"), 0x10C);
    s.SetFont(0x410A);
    s.TextLeft(210, -1210 + 60,
               QStringLiteral("Opravy podle § 38d odst. 8 zákona provedené ve zdaňovacím období (v "
                              "části zdaňovacího období):"));
    // The left edge 210 and top -1210 are the ones FillPrvniList gives to s2fRadky; moving the
    // table means changing both.
    s2fTabulka(s, m_print, 210, -1210, 1970, -2780, kRadkuPrvni);
    s.SetFont(6);
    s.TextLeft(210, -2830, QStringLiteral("25 5466/A MFin 5466/A - vzor č. 8"));
    s.TextRight(1970, -2795, QStringLiteral("*) nehodící se škrtněte"));
}

void CBoSestDpzVS2VetaF::DrawDalsiList(CAoSestStrana& s) const
{
    s2fTabulka(s, m_print, 60, -60, 1820, -2760, kRadkuDalsi);
}

void CBoSestDpzVS2VetaF::DrawPosledniList(CAoSestStrana& s) const
{
    s2fTabulka(s, m_print, 60, -60, 1820, -1150, kRadkuPosledni);
    s2fHreben(s, 60, -1220, 1810, -1280, "Přílohu sestavil");
    s2fHreben(s, 60, -1340, 510, -1400, "telefon");
    s2fHreben(s, 60, -1470, 1810, -1530, "e-mail");
    // Drawn at every print, so the date in the block is the day of printing.
    s.SetFont(9);
    SestRect r;
    // The same rectangle serves the block's form and its contents, so the two can't drift apart.
    SetSestRect(r, 60, -1680, 1810, -2370);
    DrawPodpis(s, r, true);
    FillPodpis(s, r);
    s.SetFont(0x10A);
    s.TextCenter(940, -2390, QStringLiteral("POKYNY"), 1760, 0);
    const int rok = Param().obdobiOd.GetRok();
    // One arg call fills both places marked %1 in the first entry, so the year 2024 gives a period
    // from 1. 1. 2024 to 31. 12. 2024.
    const QString pokyny[] = {
        QStringLiteral("Zdaňovací období (část zdaňovacího období) uveďte ve tvaru “den, měsíc a "
                       "rok”, např. od 1. 1. %1 do 31. 12. %1.")
            .arg(rok, 4, 10, QLatin1Char('0')),
        QStringLiteral("V příloze uveďte všechny opravy, které byly v souladu s ustanovením § 38d "
                       "odst. 8 zákona provedeny ve zdaňovacím období (v části"),
        QStringLiteral("zdaňovacího období) a týkaly se oprav chyb ve srážení daně předchozích "
                       "roků nebo běžného roku zdaňovacího období. V případě"),
        QStringLiteral("nedostatku místa uveďte další opravy na volný list papíru ve stejném "
                       "členění."),
        QStringLiteral("\n@Ke sloupci 1:\n Uveďte období, tj. měsíc sražení a rok, v němž byla "
                       "původně daň sražena chybně."),
        QStringLiteral("\n@Ke sloupci 2:\n Uveďte měsíc sražení, ve kterém byla provedena podle "
                       "§ 38d odst. 8 zákona dodatečná oprava srážky daně (daň byla"),
        QStringLiteral("dodatečně sražena, nebo byl poplatníkovi vrácen přeplatek nesprávně "
                       "sražené vyšší daně)."),
        QStringLiteral("\n@Ke sloupci 3:\n Uveďte datum dodatečné srážky daně poplatníkovi."),
        QStringLiteral("\n@Ke sloupci 4:\n Uveďte datum vrácení přeplatku nesprávně sražené vyšší "
                       "daně poplatníkovi."),
        QStringLiteral("\n@Ke sloupci 5:\n Uveďte částku, která je rovna hodnotě provedené "
                       "opravy. Se znaménkem mínus uveďte částku vráceného přeplatku"),
        QStringLiteral("nesprávně sražené vyšší daně.")};
    s.SetFont(8);
    int y = -2450;
    for (const QString& radek : pokyny) {
        // A leading line break marks the entries for the single columns, which are drawn by
        // TextStyled; the others are plain text.
        if (radek.startsWith(QLatin1Char('\n')))
            s.TextStyled(60, y, radek, 0x108, 0x108, 1900);
        else
            s.TextLeft(60, y, radek);
        // Every entry moves down by the same 35, whichever way it was drawn. The eleven entries
        // run from -2450 to -2800, so further ones need room at the foot of the sheet.
        y -= 35;
    }
}

void CBoSestDpzVS2VetaF::FillPrvniList(CAoSestStrana& s, qint32 urad,
                                       const std::vector<CAoDpzvS2VetaE>& radky,
                                       std::size_t od) const
{
    // These rectangles repeat the fields of DrawPrvniList: the office's is the box at 210, -270,
    // 800 wide and 60 high. The members not set here stay zero from the initialisation.
    UmisteniPlatce u{};
    u.urad = {210, -270, 1010, -330};
    u.dic = {210, -390, 810, -450};
    u.od = {650, -1010, 1050, -1070};
    u.po = {1140, -1010, 1540, -1070};
    DrawUradObdobi(s, urad, u);
    SestRect rc;
    DpzvDoBoxu(s, SetSestRect(rc, 1570, -270, 1970, -330), FormatDatum8(GetDatumVytvoreniDate()));
    s2fRadky(s, 210, -1210, radky, od, kRadkuPrvni);
}

void CBoSestDpzVS2VetaF::FillDalsiList(CAoSestStrana& s, qint32,
                                       const std::vector<CAoDpzvS2VetaE>& radky,
                                       std::size_t od) const
{
    // The office isn't needed, as a continuation sheet carries nothing but the table.
    s2fRadky(s, 60, -60, radky, od, kRadkuDalsi);
}

void CBoSestDpzVS2VetaF::FillPosledniList(CAoSestStrana& s, qint32,
                                          const std::vector<CAoDpzvS2VetaE>& radky,
                                          std::size_t od) const
{
    s2fRadky(s, 60, -60, radky, od, kRadkuPosledni);
    // The three heights are the tops of the combs for the compiler's name, telephone and e-mail in
    // DrawPosledniList.
    FillKontakt(s, -1220, -1340, -1470);
}
