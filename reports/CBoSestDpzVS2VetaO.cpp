/*
 * Builds and prints a four-sheet settlement of withheld tax for every tax office and settlement
 * group of the year. The constructor reads amounts that replace the stored tax paid, BuildPages
 * adds the sheets and writes the monthly figures onto sheets 2 to 4, and DrawPage hands the
 * printing to TisknoutCtyriListy. The DrawList methods draw the blank forms, while the payer's
 * data for sheet 1 come from DrawList1Data. Sheets 3 and 4 both take the tax paid from
 * odvedenoCelkem, so a replaced amount shows alike on both.
 */
#include "reports/CBoSestDpzVS2VetaO.h"

#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/CAoSestStrana.h"
#include "reports/FormDrawing.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QPoint>
#include <algorithm>

namespace {

// Line styles: the thinner one for inner rules and fields, the heavier for table frames and main
// divisions.
constexpr int kS2Ramecek = 2;
constexpr int kS2Silny = 4;
// The withheld tax's account prefix where the payee's account has none.
const char* const kS2PredcisliSrazkove = "7720";

// The top of a month's row, 180 high, under the header that ends at -440. January starts at -440
// and December at -2420, which leaves the total row to start at -2600.
int s2Horni(int m)
{
    return -440 - 180 * (m - 1);
}

// The last two decimal digits are the month, so a value ending in 03 gives 3.
int s2Mesic(const CAoDpzvS2VetaO& r)
{
    return r.mesic % 100;
}

// A comb field with its caption left-aligned 40 above it. DpzvHreben gets an empty caption because
// the text is placed here; without one the font on the page isn't set either.
void s2Hreben(CAoSestStrana& s, int l, int t, int r, int b, const QString& popis, int font = 8)
{
    SestRect rc;
    SetSestRect(rc, l, t, r, b);
    DpzvHreben(s, rc, QString());
    if (!popis.isEmpty()) {
        s.SetFont(font);
        s.TextLeft(l, t + 40, popis);
    }
}

// A month's row is divided into two halves of 90, and the amount goes into the upper one.
void s2Castka(CAoSestStrana& s, int l, int t, int r, const QString& text)
{
    DpzvVpravo(s, l, t, r, t - 90, text);
}

// The month rows of section II across the table from x over w: their lines, and on the first
// sheet their numbers and month names.
void s2Radky(const CBoSestava& sestava, CAoSestStrana& s, int x, int w, int xCisla, bool nazvy)
{
    s.SetFont(8);
    for (int m = 1; m <= 12; ++m) {
        const int t = s2Horni(m);
        s.TextCenter(xCisla, t - 35, QStringLiteral("%1.").arg(m), 60, 0);
        // The month names are consecutive resources, 5246 for January to 5257 for December, so
        // their order must not change.
        if (nazvy)
            s.TextLeft(150, t - 35, sestava.LoadText(5245 + m).toLower());
        s.Line(x, t - 90, w, 0, kS2Ramecek);
        // The line under December is heavier, as it divides the months from the total.
        s.Line(x, t - 180, w, 0, m == 12 ? kS2Silny : kS2Ramecek);
    }
    // The total row isn't part of the loop: it starts at -2600, has its text 35 lower like the
    // months, and is closed by a line after 90.
    s.TextCenter(xCisla, -2635, QStringLiteral("13."), 60, 0);
    if (nazvy)
        s.TextLeft(150, -2635, QStringLiteral("ÚHRN"));
    s.Line(x, -2690, w, 0, kS2Ramecek);
}

// The numbers of a tuple are the column's centre and the height of the first caption line;
// captions with fewer lines may start lower to sit better in the header.
void s2Sloupce(CAoSestStrana& s, std::initializer_list<std::tuple<int, int, const char*>> sloupce)
{
    for (const auto& [stred, y, text] : sloupce)
        DpzvRadkyNaStred(s, stred, QString::fromUtf8(text), 8, y, 35);
}

void s2CisloListu(CAoSestStrana& s, const char* cislo)
{
    s.SetFont(6);
    s.TextCenter(1005, -2850, QString::fromLatin1(cislo), 2010, 0);
}

} // namespace

CBoSestDpzVS2VetaO::CBoSestDpzVS2VetaO(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestDpzVd2(druh, sestavy, param)
{
    // The replacements are on every second parameter line from kRadekOdvedeno on. Indexes 0 to 11
    // are the months and 12 is the total, so April, index 3, is read from kRadekOdvedeno + 6.
    // Entries that DpzvNahrada refuses are gathered in m_odmitnute, which BuildPages passes to
    // ZacitStavbu.
    for (int i = 0; i < 13; ++i) {
        const int r = kRadekOdvedeno + 2 * i;
        m_strOdvedenoKc[std::size_t(i)] =
            DpzvNahrada(GetSubString(param.lst_param, r, QLatin1Char('\n')), r, m_odmitnute);
    }
}

// The tax paid in a month: the replacement if there is one, otherwise the stored amount.
qint64 CBoSestDpzVS2VetaO::odvedeno(const CAoDpzvS2VetaO& r) const
{
    const int m = s2Mesic(r);
    // The range is checked first, because month 0 would make the index wrap. The test asks whether
    // a replacement exists, not what it amounts to, so a replacement of 0 counts.
    if (m >= 1 && m <= 12 && m_strOdvedenoKc[std::size_t(m - 1)])
        return *m_strOdvedenoKc[std::size_t(m - 1)];
    return r.kc_dpzi09;
}

qint64 CBoSestDpzVS2VetaO::odvedenoCelkem(const std::vector<CAoDpzvS2VetaO>& mesice) const
{
    // A replaced total wins even if it differs from the months. With months of 100 and 200, the
    // second replaced by 250, the result is 350; a replaced total of 400 gives 400.
    if (m_strOdvedenoKc[12])
        return *m_strOdvedenoKc[12];
    qint64 suma = 0;
    for (const CAoDpzvS2VetaO& r : mesice)
        suma += odvedeno(r);
    return suma;
}

int CBoSestDpzVS2VetaO::BuildPages()
{
    if (!ZacitStavbu(m_odmitnute))
        return 0;
    const quint16 rok = Param().obdobiOd.GetRok();
    // Sheet 1 lists the accounts of at most two payees, so a larger number is reported to the user
    // instead of being dropped silently.
    if (const std::size_t n = PrijemciDane(CBoPlatbyKonfig::kSrazkovaDan).size(); n > 2)
        Upozornit(DpzvText(kDpzvTextUctySrazkove).arg(n));
    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> skupiny;
    CDBSestavyDpzv(*m_sestavy)
        .ReadPocetFuorgVyuctgrRok(rok, CDBSestavyDpzv::DpzvTabulka::S2VetaO, skupiny);
    for (const auto& g : skupiny) {
        const CDBSestavyDpzv::keyDpzvG klic = g.GetHodnota();
        std::vector<CAoDpzvS2VetaO> mesice;
        CDBSestavyDpzv(*m_sestavy).ReadDpzvS2VetaO(rok, klic, mesice);
        // The sheet number is stored as the page's variant. Sheet 1 gets no data in this loop, the
        // other three are filled at once while the months are at hand.
        for (int list = 1; list <= 4; ++list) {
            m_definice.AddStrana(m_bPortrait, klic.fuorg_id, {klic.vyuctgr, 0, 0}, {0, 0, 0}, list);
            CAoSestStrana& strana = *m_definice.Aktualni();
            if (list == 2)
                FillList2(strana, mesice);
            else if (list == 3)
                FillList3(strana, mesice);
            else if (list == 4)
                FillList4(strana, mesice);
        }
    }
    return int(m_definice.PocetStran());
}

void CBoSestDpzVS2VetaO::DrawPage(CAoTiskInfo& info)
{
    // The signature block carries the day of printing.
    SestRect podpis;
    // The same rectangle as the signature block in DrawList4; they have to move together.
    SetSestRect(podpis, 60, -1230, 1810, -1920);
    TisknoutCtyriListy(*this, info, &podpis);
}

// ---- sheet 1: the payer ----

void CBoSestDpzVS2VetaO::DrawList1(CAoSestStrana& s) const
{
    s.SetFont(0x109);
    s.TextCenter(1015, -70,
                 QStringLiteral("Při vyplnění tiskopisu postupujte, prosím, podle pokynů."), 2010,
                 0);
    s.SetFont(8);
    s.TextLeft(210, -140, QStringLiteral("Finančnímu úřadu v, ve, pro"));
    s.Box(210, -180, 800, 60, kS2Ramecek, true);
    s2Hreben(s, 210, -300, 810, -360, QStringLiteral("01 Daňové identifikační číslo plátce"),
             0x108);
    s.Box(1170, -180, 800, 350, kS2Ramecek, true);
    s.SetFont(8);
    s.TextCenter(1570, -490, QStringLiteral("otisk podacího razítka finančního úřadu"), 800, 0);
    s.SetFont(0x118);
    s.TextCenter(1015, -650, QStringLiteral("VYÚČTOVÁNÍ DANĚ"), 2010, 0);
    s.SetFont(0x10E);
    s.TextCenter(1015, -740, QStringLiteral("vybírané srážkou podle zvláštní sazby daně"), 2010, 0);
    s.TextCenter(1015, -810, QStringLiteral("z příjmů fyzických*) právnických*) osob"), 2010, 0);
    s.SetFont(0x10C);
    s.TextCenter(1015, -875, QStringLiteral("za zdaňovací období / za část zdaňovacího období*)"),
                 2010, 0);
    // The left edges and the width of 400 match the third and fourth rectangles in DrawList1Data,
    // where the dates of the period belong.
    for (const auto& [l, popis] : {std::pair{680, "od"}, std::pair{1160, "do"}}) {
        SestRect rc;
        SetSestRect(rc, l, -930, l + 400, -990);
        DrawSestCellOval(s, rc, -2, -15, -15, QString::fromLatin1(popis), 0x10C, {15, 30, 50, 50},
                         kS2Ramecek, 1, 1);
    }
    SestRect rc;
    SetSestRect(rc, 1560, -1110, 1700, -1170);
    DrawSestCellOval(s, rc, -1, 0, 0, QString(), 0, {15, 15, 70, 70}, kS2Ramecek, 1, 1);
    s.SetFont(8);
    s.TextLeft(1560, -1070, QStringLiteral("01a Kód rozlišení Vyúčtování"));
    s2Hreben(s, 1560, -1280, 1960, -1340, QStringLiteral("01b Datum"));
    SetSestRect(rc, 1560, -1280, 1860, -1340);
    DrawSestCellOval(s, rc, -1, 0, 0, QString(), 0, {30, 30, 100, 100}, 0, 1, 1);
    s.SetFont(0x10A);
    s.TextLeft(210, -1400, QStringLiteral("I. oddíl - údaje o plátci daně"));
    s.SetFont(0x108);
    s.TextLeft(210, -1450, QStringLiteral("02 Fyzická osoba:"));
    s2Hreben(s, 210, -1530, 1010, -1590, QStringLiteral("příjmení"));
    s2Hreben(s, 1060, -1530, 1710, -1590, QStringLiteral("jméno(-a)"));
    s2Hreben(s, 1760, -1530, 1960, -1590, QStringLiteral("titul"));
    s.SetFont(0x108);
    s.TextLeft(210, -1660, QStringLiteral("03 Právnická osoba:"));
    s2Hreben(s, 210, -1740, 1960, -1800, QStringLiteral("název právnické osoby"));
    s2Hreben(s, 210, -1810, 1960, -1870, QString());
    s.SetFont(0x108);
    s.TextLeft(210, -1940, QStringLiteral("04 Fyzická i právnická osoba:"));
    s2Hreben(s, 210, -2020, 1960, -2080,
             QStringLiteral("adresa bydliště (místo trvalého pobytu) nebo sídlo"));
    s2Hreben(s, 210, -2180, 610, -2240,
             QStringLiteral("05 Lhůta pro podání daňového přiznání v průběhu zdaňovacího období"),
             0x108);
    SetSestRect(rc, 210, -2180, 510, -2240);
    DrawSestCellOval(s, rc, -1, 0, 0, QString(), 0, {30, 30, 100, 100}, 0, 1, 1);
    s.SetFont(0x4108);
    s.TextLeft(210, -2310,
               QStringLiteral("06 Čísla bankovních účtů, na které byly v období, za které "
                              "předkládáte vyúčtování, odváděny částky sražené daně"));
    s.Box(210, -2350, 1750, 200, kS2Ramecek, true);
    // Three columns for the prefix, the number and the bank code. DrawList1Data uses the same
    // edges, 210, 800, 1380 and 1960.
    for (const int x : {800, 1380})
        s.Line(x, -2350, 0, 200, kS2Ramecek);
    // Four rows of 50: the captions at the top and the accounts below them.
    for (const int y : {-2400, -2450, -2500})
        s.Line(210, y, 1750, 2, 1);
    s.SetFont(0x108);
    s.TextLeft(230, -2365, QStringLiteral("předčíslí bankovního účtu"));
    s.TextLeft(820, -2365, QStringLiteral("číslo bankovního účtu"));
    s.TextLeft(1400, -2365, QStringLiteral("kód banky"));
    s2Hreben(s, 210, -2700, 1710, -2760, QStringLiteral("07 Bankovní spojení plátce"), 0x108);
    s.SetFont(6);
    s.TextLeft(210, -2800, QStringLiteral("25 5466 MFin 5466 - vzor č. 12"));
    s.TextLeft(1750, -2800, QStringLiteral("*) nehodící se škrtněte"));
    s.TextCenter(1015, -2840, QStringLiteral("1"), 2010, 0);
}

void CBoSestDpzVS2VetaO::DrawList1Data(CAoSestStrana& s, qint32 urad) const
{
    // The rectangles are matched to the members of UmisteniPlatce by position, beginning with the
    // office, the tax number and the two ends of the period. They repeat the fields of DrawList1,
    // so the order here and the coordinates there have to be kept.
    static const UmisteniPlatce umisteni{{210, -180, 1010, -240},    {210, -300, 810, -360},
                                         {680, -930, 1080, -990},    {1160, -930, 1560, -990},
                                         {210, -1530, 1010, -1590},  {1060, -1530, 1710, -1590},
                                         {1760, -1530, 1960, -1590}, {210, -1740, 1960, -1800},
                                         {210, -1810, 1960, -1870},  {210, -2020, 1960, -2080}};
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    // Without the report store or its company data the sheet stays a blank form.
    if (!data)
        return;
    DrawPlatce(s, urad, umisteni);
    SestRect rc;
    const std::vector<qint32> ids = PrijemciDane(CBoPlatbyKonfig::kSrazkovaDan);
    // n counts from 1 so that t skips the caption row: the first account is at -2400, the second
    // at -2450.
    for (std::size_t n = 1; n <= ids.size() && n <= 2; ++n) {
        // The prefix passed along is for an account that has none of its own.
        const UcetUradu u = GetUcetUradu(ids[n - 1], QString::fromLatin1(kS2PredcisliSrazkove));
        const int t = -2350 - 50 * int(n);
        DrawTextInRect(s, SetSestRect(rc, 210, t, 800, t - 50), -1, 20, u.predcisli, 10, 0, 0, 0,
                       0);
        DrawTextInRect(s, SetSestRect(rc, 800, t, 1380, t - 50), -1, 20, u.cislo, 10, 0, 0, 0, 0);
        DrawTextInRect(s, SetSestRect(rc, 1380, t, 1960, t - 50), -3, 0, u.ustav, 10, 0, 0, 0, 0);
    }
    const CAoBankSpojeni* vychozi = m_sestavy->GetVychoziSpojeni();
    // The company's default bank connection is offered as the fallback to the one configured for
    // this tax, and 0 where there is no default.
    const qint32 bspoj =
        CDBSestavyPlatby(*m_sestavy)
            .GetPlatbyKonfig()
            .GetBankSpojFirmy(CBoPlatbyKonfig::kSrazkovaDan, vychozi ? vychozi->bspoj_id : 0);
    CAoBankSpojeni spojeni;
    data->LoadBankSpoj(m_sestavy->GetFirmaId(), bspoj, &spojeni);
    DpzvDoBoxu(s, SetSestRect(rc, 210, -2700, 1710, -2760),
               spojeni.ucet + QLatin1Char('/') + spojeni.ustav);
}

// ---- section II ----

void CBoSestDpzVS2VetaO::DrawList2(CAoSestStrana& s) const
{
    s.SetFont(0x10A);
    s.TextLeft(70, -50, QStringLiteral("II. oddíl - srážky a odvody daně"));
    s.Box(70, -130, 1750, 2650, kS2Silny, true);
    for (const int x : {1050, 1440, 130, 280})
        s.Line(x, -130, 0, 2650, kS2Ramecek);
    // Starts 80 lower than the other column lines, because columns 1 and 2 share the heading above
    // it.
    s.Line(660, -210, 0, 2570, kS2Ramecek);
    s.Line(280, -210, 770, 0, kS2Ramecek);
    // Between this rule and the heavy one at -440 lies the strip with the column numbers.
    s.Line(280, -390, 1540, 0, kS2Ramecek);
    s.Line(70, -440, 1750, 0, kS2Silny);
    DrawTextLinesLeft(s, QPoint(85, 0), QStringLiteral("Č.\nř."), 8, -255, 35);
    s.TextCenter(205, -270, QStringLiteral("Měsíc"), 150, 0);
    s.TextCenter(665, -150, QStringLiteral("Na dani v průběhu měsíce"), 770, 0);
    // The first pair is written out to fix the type of the list, which lets the others be plain
    // braces.
    for (const auto& [x, n] : {std::pair{470, 1}, {850, 2}, {1240, 3}, {1620, 4}})
        s.TextCenter(x, -395, QStringLiteral("sloupec %1").arg(n), 380, 0);
    s2Sloupce(s, {{470, -230,
                   "mělo být sraženo\npodle § 38d\nodstavců 1, 2 a 8 zákona1)\n(částka v "
                   "Kč)"},
                  {850, -265, "bylo sraženo\n(částka v Kč)"},
                  {1240, -160,
                   "Částka ze sloupce 1,\nkterá má být\nodvedena ve lhůtě\npodle § "
                   "38d\nodst. 3 věty druhé zákona\n(částka v Kč)"},
                  {1620, -160,
                   "Dodatečně\nsražená daň\nza předchozí\nobdobí\npodle § 38d odst. 8 "
                   "zákona\n(částka v Kč)"}});
    // The shared month rows keep this sheet and sheet 3 at the same heights, so a month can be
    // followed across both.
    s2Radky(*this, s, 70, 1750, 100, true);
    s.SetFont(8);
    s.TextLeft(70, -2800,
               QStringLiteral("1) Zákon č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších "
                              "předpisů (dále jen \u201ezákon\u201d)"));
    s2CisloListu(s, "2");
}

void CBoSestDpzVS2VetaO::FillList2(CAoSestStrana& s,
                                   const std::vector<CAoDpzvS2VetaO>& mesice) const
{
    std::array<qint64, 4> sumy{};
    // The cells end 20 or 30 before the column lines of DrawList2, which keeps right-aligned
    // amounts off them: 640 against the line at 660, 1410 against 1440.
    const int l[] = {260, 640, 1030, 1410};
    const int r[] = {640, 1020, 1410, 1790};
    for (const CAoDpzvS2VetaO& m : mesice) {
        // The row follows from the month itself and not from the place in the list, so the records
        // may come in any order and a month without one stays blank.
        const int t = s2Horni(s2Mesic(m));
        const std::array<qint64, 4> v{m.kc_dpzi01, m.kc_dpzi02, m.kc_dpzi03, m.kc_dpzi04};
        for (std::size_t i = 0; i < 4; ++i) {
            s2Castka(s, l[i], t, r[i], FormatCastka(v[i]));
            sumy[i] += v[i];
        }
    }
    // The totals are written after the loop, into the row below December. An empty list gives
    // totals of zero.
    for (std::size_t i = 0; i < 4; ++i)
        s2Castka(s, l[i], -2600, r[i], FormatCastka(sumy[i]));
}

void CBoSestDpzVS2VetaO::DrawList3(CAoSestStrana& s) const
{
    s.SetFont(0x10A);
    s.TextLeft(210, -50, QStringLiteral("II. oddíl - srážky a odvody daně"));
    s.Box(210, -130, 1750, 2650, kS2Silny, true);
    // Five columns of about 340 after a narrow one for the row number.
    for (const int x : {270, 610, 950, 1290, 1630})
        s.Line(x, -130, 0, 2650, kS2Ramecek);
    s.Line(270, -390, 1690, 0, kS2Ramecek);
    s.Line(210, -440, 1750, 0, kS2Silny);
    DrawTextLinesLeft(s, QPoint(225, 0), QStringLiteral("Č.\nř."), 8, -255, 35);
    for (const auto& [x, n] : {std::pair{440, 5}, {780, 6}, {1120, 7}, {1460, 8}, {1800, 9}})
        s.TextCenter(x, -395, QStringLiteral("sloupec %1").arg(n), 340, 0);
    s2Sloupce(s, {{440, -160,
                   "Snížení odvodu daně\no částku\nvráceného\npřeplatku podle\n§ 38d "
                   "odst. 8 zákona\n(částka v Kč)"},
                  {780, -160,
                   "Částka odvedené daně,\nk níž se váže\ndodatečně\npodepsané "
                   "prohlášení\npodle § 38k zákona\n(částka v Kč)"},
                  {1120, -160,
                   "Na dani za předchozí\nobdobí a na\npříslušenství daně "
                   "na\nzákladě rozhodnutí FÚ\nmělo být odvedeno\n(částka v Kč)"},
                  {1460, -160,
                   "Na dani\na příslušenství\nmělo být odvedeno\ncelkem\n(sl. 1 + sl. "
                   "4 – sl. 5 + sl. 7)\n(částka v Kč)"},
                  {1800, -195, "Na dani\nbylo\nodvedeno\ncelkem\n(částka v Kč)"}});
    // Month names are left out here, as the first column has room for the numbers alone.
    s2Radky(*this, s, 210, 1750, 240, false);
    s2CisloListu(s, "3");
}

void CBoSestDpzVS2VetaO::FillList3(CAoSestStrana& s,
                                   const std::vector<CAoDpzvS2VetaO>& mesice) const
{
    std::array<qint64, 5> sumy{};
    // Every cell starts 20 left of its column line and is 340 wide, so column 5 runs from 250 to
    // 590 and its amounts end 20 before the line at 610.
    const int l[] = {250, 590, 930, 1270, 1610};
    for (const CAoDpzvS2VetaO& m : mesice) {
        const int t = s2Horni(s2Mesic(m));
        // Columns 5 to 9 in order. Column 8 is worked out by GetOdvod, and column 9 goes through
        // odvedeno so that replaced amounts are printed.
        const std::array<qint64, 5> v{m.kc_dpzi05, m.kc_dpzi06, m.kc_dpzi07, m.GetOdvod(),
                                      odvedeno(m)};
        for (std::size_t i = 0; i < 5; ++i) {
            s2Castka(s, l[i], t, l[i] + 340, FormatCastka(v[i]));
            sumy[i] += v[i];
        }
    }
    // Has to follow the loop: it overwrites the sum of column 9, which would ignore a replaced
    // total.
    sumy[4] = odvedenoCelkem(mesice);
    for (std::size_t i = 0; i < 5; ++i)
        s2Castka(s, l[i], -2600, l[i] + 340, FormatCastka(sumy[i]));
}

// ---- section III ----

void CBoSestDpzVS2VetaO::DrawList4(CAoSestStrana& s) const
{
    s.SetFont(0x10A);
    s.TextLeft(60, -60, QStringLiteral("III. oddíl – vyrovnání odvodové povinnosti"));
    s.Box(60, -140, 1750, 450, kS2Silny, true);
    for (const int x : {1110, 1460, 160})
        s.Line(x, -140, 0, 450, kS2Ramecek);
    // Three rows of 100 from -290 down, the last closed by the frame at -590. FillList4 steps
    // through the same rows.
    for (const int y : {-290, -390, -490})
        s.Line(60, y, 1750, 0, kS2Ramecek);
    s.SetFont(8);
    s.TextLeft(75, -190, QStringLiteral("Č. ř."));
    s.TextLeft(190, -190, QStringLiteral("Odvodová povinnost"));
    DpzvRadkyNaStred(s, 1285, QStringLiteral("Údaje\nplátce daně\n(Kč)"), 8, -160, 35);
    DpzvRadkyNaStred(s, 1635, QStringLiteral("Údaje\nsprávce daně\n(Kč)"), 8, -160, 35);
    s.SetFont(8);
    s.TextCenter(110, -300, QStringLiteral("1."), 100, 0);
    s.TextCenter(110, -420, QStringLiteral("2."), 100, 0);
    s.TextCenter(110, -505, QStringLiteral("3."), 100, 0);
    DrawTextLinesLeft(s, QPoint(190, 0),
                      QStringLiteral("Na dani mělo být odvedeno (sl. 8 ř. 13 v oddílu II.\nmínus "
                                     "sl. 6 ř. 13 v oddílu II.)"),
                      8, -300, 35);
    s.TextLeft(190, -420, QStringLiteral("Na dani bylo odvedeno (sl. 9 ř. 13 v oddílu II.)"));
    DrawTextLinesLeft(s, QPoint(190, 0),
                      QStringLiteral("Přeplatek (označ. +), je-li ř. 2 větší než ř. 1\nNedoplatek "
                                     "(označ. –), je-li ř. 1 větší než ř. 2"),
                      8, -505, 35);
    s2Hreben(s, 60, -720, 1810, -780, QStringLiteral("Vyúčtování sestavil"), 0x108);
    s2Hreben(s, 60, -850, 510, -910, QStringLiteral("telefon"), 0x108);
    s2Hreben(s, 60, -970, 1810, -1030, QStringLiteral("e-mail"), 0x108);
    s.Line(60, -1140, 1750, 0, kS2Ramecek);
    s.SetFont(9);
    SestRect r;
    // SetSestRect returns the rectangle it has filled, so it can stand in the argument. DrawPage
    // gives the same coordinates for the signature.
    DrawPodpis(s, SetSestRect(r, 60, -1230, 1810, -1920), false);
    s.Box(260, -2380, 150, 60, kS2Silny, true);
    s.SetFont(8);
    s.TextLeft(60, -2400, QStringLiteral("Počet příloh"));
    DrawTextLinesLeft(s, QPoint(60, 0),
                      QStringLiteral("Povinnou přílohou tohoto tiskopisu pro plátce, který v tomto "
                                     "zdaňovacím období (části zdaňovacího období) provedl podle § "
                                     "38d odst. 8\nzákona opravy sražení, je \u201ePříloha k "
                                     "Vyúčtování daně vybírané srážkou podle zvláštní sazby daně z "
                                     "příjmů fyzických osob\u201c."),
                      0x4008, -2530, 35);
    s.Box(60, -2670, 1750, 105, kS2Ramecek, true);
    s.SetFont(0x108);
    s.TextLeft(110, -2730,
               QStringLiteral("Za finanční úřad údaje přezkoušel "
                              "................................................................"
                              "...................... dne "
                              "......................................................"));
    s2CisloListu(s, "4");
}

void CBoSestDpzVS2VetaO::FillList4(CAoSestStrana& s,
                                   const std::vector<CAoDpzvS2VetaO>& mesice) const
{
    qint64 d = 0;
    for (const CAoDpzvS2VetaO& m : mesice)
        d += m.GetOdvod() - m.kc_dpzi06;
    const qint64 p = odvedenoCelkem(mesice);
    QString r3 = QStringLiteral("0");
    if (p < d)
        r3 = QStringLiteral(" - ") + QString::number(d - p);
    else if (d < p)
        r3 = QStringLiteral(" + ") + QString::number(p - d);
    const QString radky[] = {QString::number(d), QString::number(p), r3};
    for (int i = 0; i < 3; ++i) {
        // All three values go into the payer's column, from 1110 to 1460; the one to its right is
        // for the tax office and stays empty.
        const int y = -290 - 100 * i;
        DpzvVpravo(s, 1110, y, 1460, y - 100, radky[i]);
    }
    // The heights are those of the name, telephone and e-mail combs in DrawList4.
    FillKontakt(s, -720, -850, -970);
}
