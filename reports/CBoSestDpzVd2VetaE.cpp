/*
 * Builds and prints the two correction attachments, whose page logic is one template and whose
 * layouts are two classes. BuildPages reads the groups of the year, cuts each group's rows into
 * sheets and lets the Fill methods write the data into stored pages. DrawPage later draws the
 * matching static form from the stored page's variant. A sheet is therefore described twice, once
 * in a Draw method and once in a Fill method, and both must keep the same coordinates. Grid and
 * rows share one table description per attachment, so the columns themselves cannot drift apart.
 */
#include "reports/CBoSestDpzVd2VetaE.h"

#include "reports/CAoSestStrana.h"
#include "reports/CBoSestDpzVd2Opravy.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QPoint>

namespace {

constexpr int kOprRamecek = 2;
// Number of the text that DpzvText supplies as the caption of the tax number comb.
constexpr int kOprTextDic = 1399;

// Attachment 3: six columns under a header of 200.
const DpzvOpravyTabulka& opravyTabulkaE()
{
    // Built on first use and then shared by DpzvOpravyMrizka and DpzvOpravyRadky. Seven edges
    // bound six columns, so a new column needs another edge, another heading and a value in the
    // matching place of the printed row.
    static const DpzvOpravyTabulka t{
        {0, 240, 540, 840, 1140, 1440, 1740},
        200,
        160,
        QLatin1Char('Z'),
        {{"Předmět opravy\nZ - záloha/D - daň", -40, "(Z/D)"},
         {"období, za které bylo\nnesprávně sraženo\n(poskytnuto, vypočteno)", -15,
          "(měsíc a rok)"},
         {"datum, kdy mělo být\npůvodně správně sraženo\n(poskytnuto, vypočteno)", -15,
          "(den, měsíc a rok)"},
         {"období, kdy byla\nprovedena oprava", -40, "(měsíc)"},
         {"datum dodatečného\nsražení / snížení\nodvodu", -15, "(den, měsíc a rok)"},
         {"částka", -45, "(v Kč)"}}};
    return t;
}

// Attachment 4: seven columns under a header of 400, the request date before the amount.
const DpzvOpravyTabulka& opravyTabulkaF()
{
    // Eight edges for seven columns, each 250 wide except the first, which is 200. The sixth
    // column is the request date, for which attachment 3 has no counterpart.
    static const DpzvOpravyTabulka t{
        {0, 200, 450, 700, 950, 1200, 1450, 1700},
        400,
        350,
        QLatin1Char('M'),
        {{"předmět\nopravy\nM - měsíční /\nD - doplatek", -10, "M / D"},
         {"období, za které\nbyl nesprávně\nposkytnut\ndaňový bonus", -10, "(měsíc a rok)"},
         {"datum, kdy měl\nbýt původně ve\nsprávné částce\nposkytnut daňový\nbonus", -10,
          "(den, měsíc a rok)"},
         {"období, kdy\nbyla dodatečně\nprovedena\noprava poskytnutí\ndaňového bonusu", -10,
          "(měsíc)"},
         {"datum snížení\nodvodu nejbližší\nzálohy / datum\nodvodu dodatečně\nsražené "
          "částky\ndaňového bonusu",
          -10, "(den, měsíc a rok)"},
         {"datum podání\nžádosti\no poukázání\ndodatečně\nvyplaceného\ndaňového bonusu\n(§ 38i "
          "odst. 4\na § 35d odst. 5\nnebo odst. 9\nzákona)",
          -10, "(den, měsíc a rok)"},
         {"částka", -10, "(v Kč)"}},
        0x4008};
    return t;
}

// Brings the records of attachment 3 to the row type both attachments print from. The values are
// matched by position, so their order must follow the fields of DpzvOpravaTisk; the request date
// is nullopt because this form has no column for it.
std::vector<DpzvOpravaTisk> opravyTisk(const std::vector<CAoDpzv2VetaE>& radky)
{
    std::vector<DpzvOpravaTisk> v;
    for (const CAoDpzv2VetaE& r : radky)
        v.push_back({r.pr_opr, r.mesic_nespr, r.d_puvsraz, r.mesic_opr, r.d_dodsraz, std::nullopt,
                     r.kc_castka});
    return v;
}

// The same conversion for attachment 4, here with the request date filled in before the amount.
std::vector<DpzvOpravaTisk> opravyTisk(const std::vector<CAoDpzv2VetaF>& radky)
{
    std::vector<DpzvOpravaTisk> v;
    for (const CAoDpzv2VetaF& r : radky)
        v.push_back({r.pr_opr, r.mesic_nespr, r.d_puvsraz, r.mesic_opr, r.d_dodsraz, r.b_d_zadosti,
                     r.kc_castka});
    return v;
}

// The boxes of the first sheet's head whose tops are `urad` (office and submission date) and
// `dic` (tax number and stamp, the stamp down to `razitko`).
void opravyHlavicka(CAoSestStrana& s, int urad, int dic, int razitko)
{
    // Coordinates grow upwards, so a lower edge is the more negative number. The office box, the
    // date box and the comb are 60 high, and the Fill methods repeat these rectangles for the
    // data.
    s.SetFont(8);
    s.TextLeft(210, urad + 40, QStringLiteral("Finančnímu úřadu v, ve, pro"));
    s.Box(210, urad, 800, 60, kOprRamecek, true);
    SestRect rc;
    DpzvHreben(s, SetSestRect(rc, 210, dic, 810, dic - 60), DpzvText(kOprTextDic));
    s.SetFont(8);
    s.TextCenter(1570, urad + 40, QStringLiteral("Datum podání vyúčtování"), 800, 0);
    s.Box(1170, urad, 800, 60, kOprRamecek, true);
    // Box takes a height, not a lower edge: -470 - (-820) gives 350 for attachment 3, and -350 -
    // (-700) gives the same for attachment 4.
    s.Box(1170, dic, 800, dic - razitko, kOprRamecek, true);
    s.SetFont(6);
    // The caption sits 40 above the lower edge of the stamp box, for example at -780 in a box
    // ending at -820. This holds only while the box is 350 high.
    s.TextCenter(1570, dic - 310, QStringLiteral("otisk podacího razítka finančního úřadu"), 800,
                 0);
}

// The combs start at x 650 and 1140, the left edges the Fill methods use for the period's dates.
// The caller's top must equal the top used there too.
void opravyObdobiHreben(CAoSestStrana& s, int t)
{
    DpzvDatumHreben(s, 650, t, QStringLiteral("od"), 0x10C);
    DpzvDatumHreben(s, 1140, t, QStringLiteral("do"), 0x10C);
}

// Lines of text from x 21 mm, each in `font` or, where the device's font would run it past the
// form's edge at 197 mm, in its narrow face (a point smaller where even that is too wide).
void opravyRadkyTextu(CAoSestStrana& s, CAoSestavyPrint* print, int font, int y, int krok,
                      std::initializer_list<const char*> radky)
{
    for (const char* r : radky) {
        const QString radek = QString::fromUtf8(r);
        // The width is measured on the print device and each line is passed alone, so one long
        // line can turn narrow while its neighbours keep the requested font. The limit is 1970 -
        // 210 = 1760.
        s.SetFont(FontDoMista(print, quint16(font), {radek}, 1970 - 210));
        s.TextLeft(210, y, radek);
        y -= krok;
    }
}

// The left text starts at the form's left edge and the right one ends at its right edge, so a
// change of wording needs no new position.
void opravyPata(CAoSestStrana& s, int y, const char* formular, const char* poznamka)
{
    s.SetFont(6);
    s.TextLeft(210, y, QString::fromUtf8(formular));
    s.TextRight(1970, y, QString::fromUtf8(poznamka));
}

// The section headings are kept here because the first sheet and the continuation sheet print the
// same two lines.
const char* const kOpravyOddilE[] = {
    "Opravy podle § 38i odst. 1 a 2 zákona a opravy daňového zvýhodnění podle § 38i odst. 4 a 5 "
    "zákona týkající se chybně",
    "poskytnuté slevy na dani provedené v běžném zdaňovacím období:"};
const char* const kOpravyOddilF[] = {
    "Dodatečné opravy poskytnutí měsíčního daňového bonusu a doplatku na daňovém bonusu z ročního "
    "zúčtování daňového",
    "zvýhodnění podle § 38i odst. 4 a 5 zákona (dále jen: „daňový bonus“) provedené v běžném "
    "zdaňovacím období:"};

} // namespace

// The table and the reader of each attachment.
template <class Sestava> struct DpzvOpravyDruh;
// Ties a report class to its table, reader and record type, so that BuildPages can be written
// once. The specialisations have to stand before the explicit instantiations at the end.
template <> struct DpzvOpravyDruh<CBoSestDpzVd2VetaE>
{
    static constexpr auto kTabulka = CDBSestavyDpzv::DpzvTabulka::D2VetaE;
    static constexpr auto kCteni = &CDBSestavyDpzv::ReadDpzv2VetaE;
    using Veta = CAoDpzv2VetaE;
};
template <> struct DpzvOpravyDruh<CBoSestDpzVd2VetaF>
{
    static constexpr auto kTabulka = CDBSestavyDpzv::DpzvTabulka::D2VetaF;
    static constexpr auto kCteni = &CDBSestavyDpzv::ReadDpzv2VetaF;
    using Veta = CAoDpzv2VetaF;
};

// Each group gets a first sheet and a signature sheet even if its row list is empty; continuation
// sheets depend on the row count. With 50 rows in attachment 3 the first sheet takes indexes 0 to
// 16, the next ones start at 17 and 46, and the signature makes four sheets.
template <class Sestava> int CBoSestDpzVd2Opravy<Sestava>::BuildPages()
{
    if (!ZacitStavbu({}))
        return 0;
    using Druh = DpzvOpravyDruh<Sestava>;
    // The cast is valid because each report derives from this template with itself as the
    // argument. It reaches the Fill methods and row counts without virtual calls.
    const Sestava& self = static_cast<const Sestava&>(*this);
    // The year comes from the start of the requested period; the end plays no part in choosing the
    // groups.
    const quint16 rok = Param().obdobiOd.GetRok();
    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> skupiny;
    CDBSestavyDpzv(*m_sestavy).ReadPocetFuorgVyuctgrRok(rok, Druh::kTabulka, skupiny);
    for (const auto& g : skupiny) {
        const CDBSestavyDpzv::keyDpzvG klic = g.GetHodnota();
        // Declared inside the loop so that no rows of the previous group are carried over.
        std::vector<typename Druh::Veta> radky;
        (CDBSestavyDpzv(*m_sestavy).*Druh::kCteni)(rok, klic, radky);
        self.FillPrvniList(PridatList(klic.fuorg_id, klic.vyuctgr, kListPrvni), klic.fuorg_id,
                           radky, 0);
        // The start index refers to the group's whole list. With exactly kRadkuPrvni rows the
        // condition fails at once and no empty continuation sheet appears.
        for (std::size_t od = Sestava::kRadkuPrvni; od < radky.size(); od += Sestava::kRadkuDalsi)
            self.FillDalsiList(PridatList(klic.fuorg_id, klic.vyuctgr, kListDalsi), klic.fuorg_id,
                               radky, od);
        // Nothing is filled in here: the signature block is written by DrawPodpisovyList when the
        // sheet is printed.
        PridatList(klic.fuorg_id, klic.vyuctgr, kListPodpis);
    }
    return int(m_definice.PocetStran());
}

template <class Sestava> void CBoSestDpzVd2Opravy<Sestava>::DrawPage(CAoTiskInfo& info)
{
    const Sestava& self = static_cast<const Sestava&>(*this);
    // The lambda gets the stored page and its origin, draws the form on a temporary page and
    // prints that at the same origin. The cases must cover the sheet kinds BuildPages adds; for
    // another variant it returns false without printing a form.
    TisknoutSFormularem(info, [&](const CAoSestStrana& strana, QPoint o) {
        CAoSestStrana formular;
        switch (strana.m_varianta) {
        case kListPrvni:
            self.DrawPrvniList(formular);
            break;
        case kListDalsi:
            self.DrawDalsiList(formular);
            break;
        case kListPodpis:
            DrawPodpisovyList(formular);
            break;
        default:
            return false;
        }
        formular.Print(o, *m_print);
        return true;
    });
}

template <class Sestava>
void CBoSestDpzVd2Opravy<Sestava>::DrawPodpisovyList(CAoSestStrana& s) const
{
    s.SetFont(9);
    SestRect r;
    // One rectangle serves both calls, so that the filled-in values fall into the frame drawn just
    // before.
    SetSestRect(r, 90, -225, 1840, -915);
    DrawPodpis(s, r, true);
    FillPodpis(s, r);
}

// Needs m_print to be set, since the long lines are measured on it. The tops -350, -470, -1070 and
// -1250 recur in FillPrvniList and must be changed together.
void CBoSestDpzVd2VetaE::DrawPrvniList(CAoSestStrana& s) const
{
    s.SetFont(0x10A);
    s.TextRight(1970, -15, QStringLiteral("Příloha č. 3"));
    // The long lines of both attachments run past the form's edge in the form's own face.
    opravyRadkyTextu(
        s, m_print, 8, -60, 35,
        {"Tiskopis je povinnou přílohou „Vyúčtování daně z příjmů fyzických osob ze závislé "
         "činnosti a z funkčních požitků“ pouze pro plátce, kteří podle",
         "§ 38i odst.1 a 2 zákona č. 586/1992 Sb., o daních z příjmů, ve znění pozdějších předpisů "
         "(dále jen „zákon“) provedli v běžném zdaňovacím",
         "období opravy a pro plátce, kteří provedli v běžném zdaňovacím období opravy daňového "
         "zvýhodnění podle § 38i odst. 4 a 5 zákona týkající",
         "se chybně poskytnuté slevy na dani."});
    // Continues the paragraph above at the same pitch: its four lines stand at -60, -95, -130 and
    // -165, so the next one falls at -200.
    opravyRadkyTextu(
        s, m_print, 0x1108, -200, 35,
        {"Pro opravy daňového bonusu použijte přílohu č. 4 s názvem „PŘÍLOHA K VYÚČTOVÁNÍ daně z "
         "příjmů fyzických osob ze závislé",
         "činnosti a z funkčních požitků o dodatečných opravách měsíčního daňového bonusu a "
         "doplatku na daňovém bonusu z ročního",
         "zúčtování daňového zvýhodnění podle § 38i odst. 4 a 5 zákona”"});
    opravyHlavicka(s, -350, -470, -820);
    s.SetFont(0x118);
    s.TextCenter(1090, -830, QStringLiteral("PŘÍLOHA K VYÚČTOVÁNÍ"), 1760, 0);
    DpzvRadkyNaStred(s, 1090,
                     QStringLiteral("daně z příjmů fyzických osob ze závislé činnosti a z "
                                    "funkčních požitků o dodatečných\nopravách záloh na daň po "
                                    "slevě a daně vypočtené z ročního zúčtování záloh a "
                                    "daňového\nzvýhodnění za zdaňovací období / za část "
                                    "zdaňovacího období*)"),
                     0x410C, -920, 45);
    opravyObdobiHreben(s, -1070);
    opravyRadkyTextu(s, m_print, 0x109, -1170, 40, {kOpravyOddilE[0], kOpravyOddilE[1]});
    DpzvOpravyMrizka(s, opravyTabulkaE(), 210, -1250, int(kRadkuPrvni));
    opravyPata(s, -2830, "25 5490 MFin 5490 - vzor č. 10", "*nehodící se škrtněte");
}

// The positions above the table hang on its top t. The combs land at -290 + 180 = -110, the top
// FillDalsiList writes the dates at.
void CBoSestDpzVd2VetaE::DrawDalsiList(CAoSestStrana& s) const
{
    const int t = -290;
    opravyObdobiHreben(s, t + 180);
    opravyRadkyTextu(s, m_print, 0x109, t + 80, 40, {kOpravyOddilE[0], kOpravyOddilE[1]});
    DpzvOpravyMrizka(s, opravyTabulkaE(), 210, t, int(kRadkuDalsi));
    opravyPata(s, -2830, "25 5490 MFin 5490 - vzor č. 10", "*nehodící se škrtněte");
}

void CBoSestDpzVd2VetaE::FillPrvniList(CAoSestStrana& s, qint32 urad,
                                       const std::vector<CAoDpzv2VetaE>& radky,
                                       std::size_t od) const
{
    // Value-initialised, so the rectangles for name and address, which these attachments do not
    // have, stay zero.
    UmisteniPlatce u{};
    u.urad = {210, -350, 1010, -410};
    u.dic = {210, -470, 810, -530};
    u.od = {650, -1070, 1050, -1130};
    u.po = {1140, -1070, 1540, -1130};
    DrawUradObdobi(s, urad, u);
    // The whole list is converted and passed on; od and the row count pick the part that belongs
    // on this sheet.
    DpzvOpravyRadky(s, opravyTabulkaE(), 210, -1250, opravyTisk(radky), od, kRadkuPrvni);
}

// The office parameter is unnamed because a continuation sheet has no office box. It stays in the
// signature because the shared BuildPages passes it to either attachment.
void CBoSestDpzVd2VetaE::FillDalsiList(CAoSestStrana& s, qint32,
                                       const std::vector<CAoDpzv2VetaE>& radky,
                                       std::size_t od) const
{
    s.SetFont(9);
    DrawObdobi(s, {650, -110, 1050, -170}, {1140, -110, 1540, -170});
    DpzvOpravyRadky(s, opravyTabulkaE(), 210, -290, opravyTisk(radky), od, kRadkuDalsi);
}

void CBoSestDpzVd2VetaF::DrawPrvniList(CAoSestStrana& s) const
{
    s.SetFont(0x10A);
    s.TextRight(1970, -15, QStringLiteral("Příloha č. 4"));
    s.SetFont(0x4008);
    const QString uvod[] = {
        QStringLiteral("Tiskopis je povinnou přílohou „Vyúčtování daně z příjmů fyzických osob ze "
                       "závislé činnosti a z funkčních požitků“ \n@pouze pro plátce, kteří"),
        QStringLiteral("podle § 38i odst. 4 nebo 5 zákona č. 586/1992 Sb., o daních z příjmů, ve "
                       "znění pozdějších předpisů (dále jen „zákon“) \n@provedli\n v běžném"),
        QStringLiteral("zdaňovacím období \n@opravy\n daňového zvýhodnění, poskytnutého formou "
                       "měsíčního daňového bonusu nebo doplatku na daňovém bonusu")};
    // The three lines stand at -60, -95 and -130, and the fourth follows at -165 through
    // opravyRadkyTextu. The \n and @ marks inside the strings are input for TextStyled and must
    // stay where they are.
    for (int i = 0; i < 3; ++i)
        s.TextStyled(210, -60 - 35 * i, uvod[i], 0x4108, 0x4108, 1760);
    opravyRadkyTextu(s, m_print, 8, -165, 35, {"z ročního zúčtování daňového zvýhodnění."});
    opravyHlavicka(s, -250, -350, -700);
    s.SetFont(0x118);
    s.TextCenter(1090, -760, QStringLiteral("PŘÍLOHA K VYÚČTOVÁNÍ"), 1760, 0);
    s.SetFont(0x410C);
    const char* const nadpis[] = {
        "daně z příjmů fyzických osob ze závislé činnosti a z funkčních požitků",
        "o dodatečných opravách měsíčního daňového bonusu a doplatku na daňovém",
        "bonusu z ročního zúčtování daňového zvýhodnění podle § 38i odst. 4 a 5 zákona",
        "za zdaňovací období / za část zdaňovacího období*)"};
    // The steps are uneven, 60, 60 and then 50, which is why the title is not drawn with a single
    // line pitch as in attachment 3.
    const int y[] = {-860, -920, -980, -1030};
    for (int i = 0; i < 4; ++i)
        s.TextCenter(1090, y[i], QString::fromUtf8(nadpis[i]), 1760, 0);
    opravyObdobiHreben(s, -1090);
    opravyRadkyTextu(s, m_print, 0x108, -1230, 40, {kOpravyOddilF[0], kOpravyOddilF[1]});
    DpzvOpravyMrizka(s, opravyTabulkaF(), 210, -1310, int(kRadkuPrvni));
    opravyPata(s, -2845, "25 5531 MFin 5531 - vzor č. 5", "*) nehodící se škrtněte");
}

void CBoSestDpzVd2VetaF::DrawDalsiList(CAoSestStrana& s) const
{
    // Here the combs lie 220 above the table, at -130, to match the dates in FillDalsiList.
    const int t = -350;
    opravyObdobiHreben(s, t + 220);
    opravyRadkyTextu(s, m_print, 0x109, t + 80, 40, {kOpravyOddilF[0], kOpravyOddilF[1]});
    DpzvOpravyMrizka(s, opravyTabulkaF(), 210, t, int(kRadkuDalsi));
    opravyPata(s, -2845, "25 5531 MFin 5531 - vzor č. 5", "*nehodící se škrtněte");
}

// The rectangles repeat those of DrawPrvniList: office at -250, tax number at -350, period at
// -1090 and table at -1310.
void CBoSestDpzVd2VetaF::FillPrvniList(CAoSestStrana& s, qint32 urad,
                                       const std::vector<CAoDpzv2VetaF>& radky,
                                       std::size_t od) const
{
    UmisteniPlatce u{};
    u.urad = {210, -250, 1010, -310};
    u.dic = {210, -350, 810, -410};
    u.od = {650, -1090, 1050, -1150};
    u.po = {1140, -1090, 1540, -1150};
    DrawUradObdobi(s, urad, u);
    DpzvOpravyRadky(s, opravyTabulkaF(), 210, -1310, opravyTisk(radky), od, kRadkuPrvni);
}

void CBoSestDpzVd2VetaF::FillDalsiList(CAoSestStrana& s, qint32,
                                       const std::vector<CAoDpzv2VetaF>& radky,
                                       std::size_t od) const
{
    s.SetFont(9);
    DrawObdobi(s, {650, -130, 1050, -190}, {1140, -130, 1540, -190});
    DpzvOpravyRadky(s, opravyTabulkaF(), 210, -350, opravyTisk(radky), od, kRadkuDalsi);
}

// The template's bodies live in this source file and the header declares both instances extern, so
// these lines create the code other sources link to. A further attachment needs a line here, one
// in the header and its own DpzvOpravyDruh.
template class CBoSestDpzVd2Opravy<CBoSestDpzVd2VetaE>;
template class CBoSestDpzVd2Opravy<CBoSestDpzVd2VetaF>;
