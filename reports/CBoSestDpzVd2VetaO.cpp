/*
 * Produces the annual settlement form itself, four sheets for each tax office and settlement
 * group, and registers the reports of this family with the factory. The constructor takes typed
 * replacements out of the parameter text, BuildPages reads three record sets per group, and the
 * Fill methods write them into stored pages. The static form of sheet 1 comes from one function
 * that serves two editions: the current report draws it apart from the stored data, while the
 * blank older form stores it as the page itself. Coordinates in the drawing and filling methods
 * must agree, because the data is placed into boxes drawn elsewhere.
 */
#include "reports/CBoSestDpzVd2VetaO.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganAdresa.h"
#include "common/CisloUctu.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestDpzVS2VetaF.h"
#include "reports/CBoSestDpzVS2VetaO.h"
#include "reports/CBoSestDpzVd2VetaB.h"
#include "reports/CBoSestDpzVd2VetaC.h"
#include "reports/CBoSestDpzVd2VetaE.h"
#include "reports/CBoSestZadostBonus.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/FormDrawing.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QPoint>
#include <algorithm>
#include <memory>
#include <set>

namespace {

constexpr int kVo2Ramecek = 2;
constexpr int kVo2Tenky = 1;
// 8 points in the narrow face.
constexpr int kVo2Uzke = 0x4008;
// The advance-tax payments' account prefix where the payee's account has none.
const char* const kVo2PredcisliZalohy = "713";

// Turns a negative number into 0 and leaves others alone: -3 becomes 0, 12 stays 12. FillList1
// uses it for typed headcounts.
qint64 vo2Kladne(qint64 v)
{
    return std::max<qint64>(0, v);
}

// A rounded box, with the caption above it and a comb when asked.
void vo2Box(CAoSestStrana& s, int l, int t, int r, int b, const QString& popis, bool hreben,
            int styl = kVo2Ramecek)
{
    SestRect rc;
    SetSestRect(rc, l, t, r, b);
    // A comb gets its caption through DpzvHreben, so neither the frame style nor the caption code
    // below applies to it.
    if (hreben) {
        DpzvHreben(s, rc, popis);
        return;
    }
    // Drawing a caption leaves the page's font at 8, while an empty one does not touch it. Callers
    // therefore set their own font before the next text.
    if (!popis.isEmpty()) {
        s.SetFont(8);
        s.TextLeft(l, t + 40, popis);
    }
    // Turns edges into a size. Tops are greater than bottoms, so -150 and -210 give a height of
    // 60.
    s.Box(l, t, r - l, t - b, styl, true);
}

void vo2Svisla(CAoSestStrana& s, int x, int y1, int y2, int styl = kVo2Ramecek)
{
    // y1 is the upper end; the length y1 - y2 is positive only in that order, for example -1650 -
    // (-1770) = 120.
    s.Line(x, y1, 0, y1 - y2, styl);
}

void vo2Cislo(CAoSestStrana& s, const char* cislo, int x = 1035)
{
    s.SetFont(6);
    s.TextCenter(x, -2840, QString::fromLatin1(cislo), 2010, 0);
}

} // namespace

// Reads the typed values by line number from the newline-separated parameter text. Nothing is
// reported yet: DpzvNahrada gets m_odmitnute along with each line number, and BuildPages hands
// that collection on.
CBoSestDpzVd2VetaO::CBoSestDpzVd2VetaO(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestDpzVd2(druh, sestavy, param)
{
    const QString& text = param.lst_param;
    const auto radek = [&text](int n) { return GetSubString(text, n, QLatin1Char('\n')); };
    // Only a line that is exactly 1 after trimming turns the option on; any other text leaves it
    // off.
    m_bNevyplnovat678 = radek(kRadekNevyplnovat678).trimmed() == QLatin1String("1");
    // Payments and dates alternate, so pair i takes lines kRadekOdvedeno + 2i and the one after
    // it; for i = 3 these are offsets 6 and 7. The headcounts are a separate run of consecutive
    // lines. The date is kept as the typed text.
    for (int i = 0; i < 13; ++i) {
        const int r = kRadekOdvedeno + 2 * i;
        m_strOdvedenoKc[std::size_t(i)] = DpzvNahrada(radek(r), r, m_odmitnute);
        m_strOdvedenoDatum[std::size_t(i)] = radek(r + 1);
        m_strPocetZam[std::size_t(i)] =
            DpzvNahrada(radek(kRadekPocetZam + i), kRadekPocetZam + i, m_odmitnute);
    }
}

int CBoSestDpzVd2VetaO::BuildPages()
{
    // Has to come first: it receives the collected refusals and decides whether anything is built.
    // When it declines, the count is 0 and no record is read.
    if (!ZacitStavbu(m_odmitnute))
        return 0;
    // Box 07 of sheet 1 has two rows, so DrawList1Data prints the first two accounts. The message
    // carries the total number of accounts and appears once per build, not once per group.
    if (const std::size_t n = PrijemciDane(CBoPlatbyKonfig::kZalohovaDan).size(); n > 2)
        Upozornit(DpzvText(kDpzvTextUctyZalohove).arg(n));
    std::vector<CAoTLong<CDBSestavyDpzv::keyDpzvG>> skupiny;
    CDBSestavyDpzv(*m_sestavy)
        .ReadPocetFuorgVyuctgrRok(rok(), CDBSestavyDpzv::DpzvTabulka::D2VetaO, skupiny);
    // The three record sets are read with the same year and key, and the vectors are new for each
    // group, so sheets never mix groups.
    for (const auto& s : skupiny) {
        const CDBSestavyDpzv::keyDpzvG klic = s.GetHodnota();
        std::vector<CAoDpzv2VetaO> o;
        std::vector<CAoDpzv2VetaD> d;
        std::vector<CAoDpzv2VetaG> g;
        CDBSestavyDpzv(*m_sestavy).ReadDpzv2VetaO(rok(), klic, o);
        CDBSestavyDpzv(*m_sestavy).ReadDpzv2VetaD(rok(), klic, d);
        CDBSestavyDpzv(*m_sestavy).ReadDpzv2VetaG(rok(), klic, g);
        // The group goes into the page's first key, from which FillList1 takes it again for its
        // warning.
        const CAoSestStrana::Klic k1{klic.vyuctgr, 0, 0};
        // Four sheets are added for each group even if a record set came back empty. The number
        // serves both as the stored variant and as the choice of the Fill method.
        for (int list = 1; list <= 4; ++list) {
            m_definice.AddStrana(m_bPortrait, klic.fuorg_id, k1, {0, 0, 0}, list);
            // The page just added is the current one, so it must be fetched after AddStrana and
            // filled before the next sheet is added.
            CAoSestStrana& strana = *m_definice.Aktualni();
            switch (list) {
            case 1:
                FillList1(strana, d, g);
                break;
            case 2:
                FillList2(strana, o);
                break;
            case 3:
                FillList3(strana, o);
                break;
            default:
                FillList4(strana, o, d, g);
                break;
            }
        }
    }
    return int(m_definice.PocetStran());
}

// The report passes itself to the shared four-sheet routine. BuildPages stores just what the Fill
// methods write, so the form and the payer's data of sheet 1 have to be added at printing.
void CBoSestDpzVd2VetaO::DrawPage(CAoTiskInfo& info)
{
    TisknoutCtyriListy(*this, info, nullptr);
}

// ---- sheet 1 ----

void DpzvList1(CAoSestStrana& s, quint16 rok, bool vzor12)
{
    // The older edition lies 20 lower at the top and places its period, names and tables
    // differently; its boxes 01a and 01b do not exist.
    const int d = vzor12 ? -20 : 0;
    // From here on, positions written with + d shift by 20 in the older edition, such as the
    // office box from -150 to -170. Where the two editions differ otherwise, the value is chosen
    // on the spot.
    s.SetFont(0x109);
    s.TextCenter(1035, -60,
                 QStringLiteral("Při vyplnění tiskopisu postupujte, prosím, podle pokynů."), 2010,
                 0);
    vo2Box(s, 240, -150 + d, 1040, -210 + d, QStringLiteral("Finančnímu úřadu v, ve, pro"), false);
    vo2Box(s, 240, -270 + d, 840, -330 + d, QStringLiteral("01 Daňové identifikační číslo plátce"),
           true);
    vo2Box(s, 1190, -150 + d, 1990, -500 + d, QString(), false);
    s.SetFont(8);
    s.TextCenter(1590, -460 + d, QStringLiteral("otisk podacího razítka finančního úřadu"), 800, 0);
    s.SetFont(0x118);
    s.TextCenter(1035, vzor12 ? -600 : -540, QStringLiteral("VYÚČTOVÁNÍ"), 2010, 0);
    s.SetFont(vzor12 ? 0x10E : 0x10C);
    s.TextCenter(1035, vzor12 ? -690 : -630,
                 QStringLiteral("daně z příjmů fyzických osob ze závislé činnosti"), 2010, 0);
    s.TextCenter(1035, vzor12 ? -750 : -690,
                 QStringLiteral("a z funkčních požitků (dále jen \u201edaň\u201d)"), 2010, 0);
    // In the newer edition the boxes start at 620 and 1140 with their top at -795, and
    // DrawList1Data places the dates there. The older one needs room for a longer caption and
    // starts at 900 and 1420.
    const int periodY = vzor12 ? -810 : -795;
    const std::pair<int, QString> obdobi[] = {
        {vzor12 ? 900 : 620,
         vzor12 ? QStringLiteral("za zdaňovací období od") : QStringLiteral("od")},
        {vzor12 ? 1420 : 1140, QStringLiteral("do")}};
    for (const auto& [l, popis] : obdobi) {
        SestRect rc;
        SetSestRect(rc, l, periodY, l + 400, periodY - 60);
        DrawSestCellOval(s, rc, -2, -30, -15, popis, 0x10A, {15, 30, 50, 50}, kVo2Ramecek,
                         kVo2Tenky, kVo2Tenky);
    }
    SestRect rc;
    // Boxes 01a and 01b and the line about the period belong to the newer edition; the older one
    // has its period wording in the caption of the first date box.
    if (!vzor12) {
        s.SetFont(0x10A);
        s.TextCenter(1035, -745,
                     QStringLiteral("za zdaňovací období / za část zdaňovacího období*)"), 2010, 0);
        SetSestRect(rc, 1850, -790, 1990, -850);
        DrawSestCellOval(s, rc, -1, 0, 0, QString(), 0, {15, 15, 70, 70}, kVo2Ramecek, kVo2Tenky,
                         kVo2Tenky);
        DrawTextLinesLeft(s, QPoint(1850, 0), QStringLiteral("01a Kód\nrozlišení\nVyúčtování"), 8,
                          -690, 35);
        vo2Box(s, 1590, -900, 1990, -960, QStringLiteral("01b Datum"), true);
        // A second cell is laid over the left 300 of the 400 wide comb, with 0 in the place where
        // other calls pass the frame style.
        SetSestRect(rc, 1590, -900, 1890, -960);
        DrawSestCellOval(s, rc, -1, 0, 0, QString(), 0, {30, 30, 100, 100}, 0, kVo2Tenky,
                         kVo2Tenky);
    }
    s.SetFont(0x108);
    s.TextLeft(240, -930, QStringLiteral("02 Fyzická osoba:"));
    // The widths differ by edition. The newer ones, 240 to 1040, 1070 to 1770 and 1780 to 1980,
    // are repeated in DrawList1Data.
    vo2Box(s, 240, -1010, vzor12 ? 1190 : 1040, -1070, QStringLiteral("příjmení"), true);
    vo2Box(s, vzor12 ? 1210 : 1070, -1010, vzor12 ? 1760 : 1770, -1070,
           vzor12 ? QStringLiteral("jméno") : QStringLiteral("jméno(-a)"), true);
    vo2Box(s, 1780, -1010, 1980, -1070, QStringLiteral("titul"), true);
    s.SetFont(0x108);
    s.TextLeft(240, -1120, QStringLiteral("03 Právnická osoba:"));
    vo2Box(s, 240, -1200, 1990, -1260, QStringLiteral("název právnické osoby"), true);
    SetSestRect(rc, 240, -1280, 1990, -1340);
    DrawSestCellOval(s, rc, -1, 0, 0, QString(), 0, {15, vzor12 ? 30 : 15, 50, 50}, kVo2Ramecek,
                     kVo2Tenky, kVo2Tenky);
    s.SetFont(0x108);
    s.TextLeft(240, -1390, QStringLiteral("04 Fyzická i právnická osoba:"));
    vo2Box(s, 240, -1470, 1990, -1530,
           QStringLiteral("adresa bydliště (místo trvalého pobytu) nebo sídlo"), true);
    // Box 05: a label column and twelve months.
    // The long captions in the narrow face, so that they stay within the form.
    s.SetFont(kVo2Uzke);
    s.TextLeft(240, -1570,
               vzor12 ? QStringLiteral("05 Počet zaměstnanců podle § 6 odst. 2 zákona č. 586/1992 "
                                       "Sb., o daních z příjmů, ve znění pozdějších předpisů (dále "
                                       "jen zákon)")
                      : QStringLiteral("05 Počet zaměstnanců podle § 6 odst. 2 zákona č. 586/1992 "
                                       "Sb., o daních z příjmů, ve znění pozdějších předpisů (dále "
                                       "jen \u201ezákon\u201d)"));
    vo2Box(s, 240, -1650, 1990, -1770,
           vzor12 ? QStringLiteral("k poslednímu dni kalendářního měsíce roku %1")
                        .arg(rok, 4, 10, QLatin1Char('0'))
                  : QStringLiteral("podle mzdových listů k poslednímu dni kalendářního měsíce roku "
                                   "%1.")
                        .arg(rok),
           false);
    // Twelve lines give a label cell of 190 and twelve months of 130: 430 + 12 * 130 = 1990, the
    // right edge of the box. FillList1 passes the same 190 and 130 when it writes the numbers.
    for (int k = 0; k < 12; ++k)
        vo2Svisla(s, 430 + 130 * k, -1650, -1770);
    s.Line(240, -1710, 1750, 2, kVo2Tenky);
    s.SetFont(8);
    s.TextLeft(255, -1665, QStringLiteral("měsíc"));
    s.TextLeft(255, -1730, QStringLiteral("zaměstnanci"));
    // The centre of month m is 365 + 130m, so January is centred at 495, midway between 430 and
    // 560.
    for (int m = 1; m <= 12; ++m)
        s.TextCenter(365 + 130 * m, -1665, QStringLiteral("%1.").arg(m), 130, 0);
    // Box 06 and its table.
    if (vzor12) {
        s.SetFont(kVo2Uzke);
        s.TextLeft(240, -1820,
                   QStringLiteral("06 Úhrn přeplatků na dani z ročního zúčtování za nejbližší "
                                  "předchozí zdaňovací období bez částky doplatku na daňovém "
                                  "bonusu"));
        vo2Box(s, 240, -1860, 800, -1920, QString(), false);
        s.SetFont(8);
        s.TextLeft(820, -1875, QStringLiteral("Kč."));
    } else {
        DrawTextLinesLeft(
            s, QPoint(240, 0),
            QStringLiteral("06 Úhrn přeplatků na dani z ročního zúčtování vyplacených "
                           "zaměstnancům za nejbližší předchozí zdaňovací období bez částky "
                           "doplatku\nna daňovém bonusu, včetně přeplatků podle § 38ch odst. 5 "
                           "zákona, snížený o doplatky na daňovém bonusu podle § 35d odst. 8 "
                           "zákona\na včetně dodatečných oprav podle § 38i zákona"),
            kVo2Uzke, -1800, 35);
        vo2Box(s, 920, -1880, 1480, -1940, QString(), false);
        s.SetFont(8);
        s.TextLeft(1500, -1895, QStringLiteral("Kč."));
    }
    // The table of box 06 hangs on this top. FillList1 writes at fixed heights derived from the
    // newer value -2020, so moving it means moving the rows there as well.
    const int t6 = vzor12 ? -1970 : -2020;
    vo2Box(s, 240, t6, 1990, t6 - 320,
           QStringLiteral("Z toho byl přeplatek z ročního zúčtování záloh zaměstnancům vrácen:"),
           false);
    for (const int x : {680, 1120, 1560})
        vo2Svisla(s, x, t6, t6 - 320);
    // The heading takes 120 and the remaining 200 hold four rows of 50, which is the limit
    // FillList1 keeps to.
    for (const int dy : {120, 170, 220, 270})
        s.Line(240, t6 - dy, 1750, 2, kVo2Tenky);
    const char* const hlavicky[] = {
        "v měsíci\n(měsíc, v jehož průběhu byl\npřeplatek vrácen zaměstnancům)",
        "v částce\n(částka v Kč)",
        "z toho vráceno/převedeno FÚ\nplátci/ponecháno na osobním\núčtu plátce (v Kč)1)",
        "podle žádosti podané plátcem\nu finančního úřadu dne\n(den, měsíc a rok)"};
    // Columns are 440 wide from x 240, so the centres are 460, 900, 1340 and 1780.
    for (int i = 0; i < 4; ++i)
        DpzvRadkyNaStred(s, 460 + 440 * i, QString::fromUtf8(hlavicky[i]), 8, t6 - 10, 35);
    s.SetFont(8);
    s.TextLeft(240, t6 - 340,
               QStringLiteral("1) Neuvádí se částka přeplatku, o kterou byl snížen odvod záloh na "
                              "daň (§ 38ch odst. 5 a § 35d odst. 9 zákona)"));
    if (vzor12) {
        vo2Box(s, 1540, -2370, 1920, -2430, QString(), false);
        s.SetFont(8);
        s.TextLeft(1940, -2385, QStringLiteral("Kč."));
        // The caption ends left of the box: narrow, as it is too long for the room before it.
        s.SetFont(kVo2Uzke);
        s.TextRight(1510, -2385,
                    QStringLiteral("06a Úhrn doplatků na daňovém bonusu z ročního zúčtování za "
                                   "nejbližší předchozí zdaňovací období"));
    } else {
        s.SetFont(kVo2Uzke);
        s.TextLeft(240, -2415,
                   QStringLiteral("06a Úhrn doplatků na daňovém bonusu z ročního zúčtování "
                                  "vyplacených zaměstnancům za nejbližší předchozí zdaňovací "
                                  "období včetně"));
        vo2Box(s, 735, -2460, 1115, -2520, QString(), false);
        s.SetFont(8);
        s.TextLeft(1135, -2475, QStringLiteral("Kč."));
        s.TextLeft(240, -2475, QStringLiteral("dodatečných oprav podle § 38i zákona"));
    }
    // Box 07: the accounts, a heading and two rows (four in the older edition).
    const int t7 = vzor12 ? -2505 : -2600;
    // With -2600 to -2750 there is room for a heading and two rows of 50; the older edition's
    // -2505 to -2755 holds a heading and four.
    const int b7 = vzor12 ? -2755 : -2750;
    vo2Box(s, 240, t7, 1990, b7,
           QStringLiteral("07 Čísla bankovních účtů, na které byly v průběhu zdaňovacího období "
                          "správci daně odváděny částky záloh a daně."),
           false);
    // The inner column edges. DrawList1Data repeats the newer set 340, 895 and 1450 for the
    // account numbers.
    const std::array<int, 3> sloupce =
        vzor12 ? std::array{340, 890, 1440} : std::array{340, 895, 1450};
    for (const int x : sloupce)
        vo2Svisla(s, x, t7, b7);
    // The strict comparison keeps the last line off the frame's lower edge: the newer edition gets
    // lines at -2650 and -2700 and stops at -2750.
    for (int y = t7 - 50; y > b7; y -= 50)
        s.Line(240, y, 1750, 2, kVo2Tenky);
    s.SetFont(8);
    const char* const nazvy15[] = {"Č. ř.", "předčíslí bankovního účtu", "číslo bankovního účtu",
                                   "kód banky"};
    const char* const nazvy12[] = {"Č. ř.", "předčíslí b. ú.", "číslo b. ú.", "kód banky"};
    // The first column starts at the frame itself, so its edge is added before the three inner
    // ones; each heading is then indented by 15.
    const std::array<int, 4> x7{240, sloupce[0], sloupce[1], sloupce[2]};
    for (std::size_t i = 0; i < 4; ++i)
        s.TextLeft(x7[i] + 15, t7 - 15, QString::fromUtf8(vzor12 ? nazvy12[i] : nazvy15[i]));
    s.SetFont(6);
    s.TextLeft(240, -2800,
               vzor12 ? QStringLiteral("25 5459 MFin 5459 - vzor č. 12")
                      : QStringLiteral("25 5459 MFin 5459 - vzor č. 15"));
    s.TextLeft(1750, -2800, QStringLiteral("*) nehodící se škrtněte"));
    vo2Cislo(s, "1");
}

// The static half of sheet 1 in the newer edition; the year is needed for the caption of box 05.
void CBoSestDpzVd2VetaO::DrawList1(CAoSestStrana& s) const
{
    DpzvList1(s, rok(), false);
}

void CBoSestDpzVd2VetaO::DrawList1Data(CAoSestStrana& s, qint32 urad) const
{
    // The rectangles are assigned by position: office, tax number, start and end of the period,
    // then the names and the address. They are the boxes DpzvList1 draws for the newer edition, so
    // an entry may be neither reordered nor moved on its own.
    static const UmisteniPlatce umisteni{{240, -150, 1040, -210},    {240, -270, 840, -330},
                                         {620, -795, 1020, -855},    {1140, -795, 1540, -855},
                                         {240, -1010, 1040, -1070},  {1070, -1010, 1770, -1070},
                                         {1780, -1010, 1980, -1070}, {240, -1200, 1990, -1260},
                                         {240, -1280, 1990, -1340},  {240, -1470, 1990, -1530}};
    DrawPlatce(s, urad, umisteni);
    SestRect rc;
    const std::vector<qint32> ids = PrijemciDane(CBoPlatbyKonfig::kZalohovaDan);
    // Stops at two accounts because the box has two rows; BuildPages has already warned about
    // more. An empty list leaves the rows blank.
    for (std::size_t i = 0; i < ids.size() && i < 2; ++i) {
        const UcetUradu u = GetUcetUradu(ids[i], QString::fromLatin1(kVo2PredcisliZalohy));
        // Skips the heading row: the first account lies at -2650 and the second at -2700, under
        // the box top of -2600.
        const int t = -2600 - 50 * int(i + 1);
        DrawTextInRect(s, SetSestRect(rc, 240, t, 340, t - 50), -3, 0, QString::number(i + 1), 10,
                       0, 0, 0, 0);
        DrawTextInRect(s, SetSestRect(rc, 340, t, 895, t - 50), -1, 20, u.predcisli, 10, 0, 0, 0,
                       0);
        DrawTextInRect(s, SetSestRect(rc, 895, t, 1450, t - 50), -1, 20, u.cislo, 10, 0, 0, 0, 0);
        DrawTextInRect(s, SetSestRect(rc, 1450, t, 2000, t - 50), -3, 0, u.ustav, 10, 0, 0, 0, 0);
    }
}

void CBoSestDpzVd2VetaO::FillList1(CAoSestStrana& s, const std::vector<CAoDpzv2VetaD>& d,
                                   const std::vector<CAoDpzv2VetaG>& g)
{
    // Box 05: the months of the header's period, up to its last month; a later month stays
    // empty, also when a headcount is typed for it.
    int pocetMesicu = 0;
    // Without a valid end date from 1900 on, the count stays 0 and no month is printed. A period
    // ending in September gives 9, so October to December stay empty.
    if (!d.empty() && d.front().zdobd_do.GetStatus() == COleDateTime::valid &&
        d.front().zdobd_do.GetYear() >= 1900)
        pocetMesicu = d.front().zdobd_do.GetMonth();
    // The leading line break is an empty entry for the 190 wide label column; without it the
    // January number would land under the label.
    QString text = QStringLiteral("\n");
    // The headcounts come from the first record; further ones are not looked at. With no record
    // the text stays a single empty entry, and typed headcounts are not printed either.
    if (!d.empty()) {
        for (int m = 1; m <= 12; ++m) {
            const auto& nahrada = m_strPocetZam[std::size_t(m - 1)];
            // A typed value takes precedence over the stored one and is cut off at 0. The stored
            // number is printed as it is.
            const qint64 pocet =
                nahrada ? vo2Kladne(*nahrada) : d.front().poc_zam[std::size_t(m - 1)];
            if (m <= pocetMesicu)
                text += QString::number(pocet);
            // Added for unprinted months too, so that the text has an entry for each of the twelve
            // columns.
            text += QLatin1Char('\n');
        }
    }
    SestRect rc;
    DrawTextListInRect(s, SetSestRect(rc, 240, -1710, 1990, -1770), -3, 0, text, 10, 190, 130);
    // Without refund records the boxes 06 and 06a stay blank instead of showing 0.
    if (g.empty())
        return;
    // The totals cover the records beyond the fourth as well, so they can exceed the sum of the
    // printed rows.
    qint64 sumaS = 0;
    qint64 sumaB = 0;
    for (const CAoDpzv2VetaG& r : g) {
        sumaS += r.uhrnprepl_s;
        sumaB += r.uhrnprepl_b;
    }
    // The sign is turned for printing: stored amounts of -1200 and -300 appear as 1500. The same
    // goes for box 06a and the rows below.
    DrawTextInRect(s, SetSestRect(rc, 920, -1880, 1480, -1940), -3, 0, QString::number(-sumaS), 10,
                   0, 0, 0, 0);
    DrawTextInRect(s, SetSestRect(rc, 735, -2460, 1115, -2520), -3, 0, QString::number(-sumaB), 10,
                   0, 0, 0, 0);
    for (std::size_t j = 0; j < g.size() && j < 4; ++j) {
        const CAoDpzv2VetaG& r = g[j];
        // The first row starts 120 below the table top, -2020 - 120 = -2140. The fourth spans
        // -2290 to -2340, which is the bottom of the table.
        const int t = -2140 - 50 * int(j);
        DrawTextInRect(s, SetSestRect(rc, 240, t, 680, t - 50), -1, 40,
                       ObdobiFromKod(quint16(r.mesic)).FormatNazevMesice(0), 10, 0, 0, 0, 0);
        DpzvVpravo(s, 680, t, 1120, t - 50, QString::number(-r.uhrnprepl_s), 40);
        // A zero here leaves the cell empty, whereas the refunded amount in the column before it
        // is printed even when it is 0.
        if (r.uhrnprepl_z != 0)
            DpzvVpravo(s, 1120, t, 1560, t - 50, QString::number(-r.uhrnprepl_z), 40);
        DrawTextInRect(s, SetSestRect(rc, 1560, t, 2000, t - 50), -3, 0,
                       FormatDatum(r.d_zadosti_06), 10, 0, 0, 0, 0);
    }
    // Reports how many records did not fit: six records give 2. The office name falls back to an
    // empty text when the store or the company data is missing. The three texts go into one arg
    // call, so a percent sign in the name is not taken for a placeholder.
    if (g.size() > 4)
        Upozornit(DpzvText(kDpzvTextPreplatky)
                      .arg(m_sestavy && m_sestavy->GetData<CDaoZulpasDataFirma>()
                               ? m_sestavy->GetData<CDaoZulpasDataFirma>()
                                     ->GetOrganAdresa(s.m_cislo)
                                     .organizace.GetNazev()
                               : QString(),
                           QString::number(s.m_klic1[0]), QString::number(g.size() - 4)));
}

// Builds the blank older edition as four pages without reading any records. Office, keys and
// variant are 0 on each page, so the pages differ just by their content and the order in which
// they are added.
int CBoSestDpzVd2VetaD::BuildPages()
{
    ZacitStavbu({});
    for (int list = 1; list <= 4; ++list) {
        m_definice.AddStrana(m_bPortrait, 0, {0, 0, 0}, {0, 0, 0}, 0);
        CAoSestStrana& strana = *m_definice.Aktualni();
        switch (list) {
        // Unlike in CBoSestDpzVd2VetaO, the form is drawn straight into the stored page instead of
        // at printing.
        case 1:
            BuildList1(strana);
            break;
        case 2:
            BuildList2(strana);
            break;
        case 3:
            BuildList3(strana);
            break;
        default:
            BuildList4(strana);
            break;
        }
    }
    return int(m_definice.PocetStran());
}

void CBoSestDpzVd2VetaD::BuildList1(CAoSestStrana& page) const
{
    // The flag selects the older edition. The only data on the sheet is the year, taken from the
    // start of the requested period.
    DpzvList1(page, Param().obdobiOd.GetRok(), true);
}

// Each report is registered under its class name as text, and the lambda creates a new object per
// request, with kod as the report kind. The store is captured as a plain pointer, so it must
// outlive the factory's use of these lambdas.
void RegisterSestavyDpzv(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy, ShowMessage hlaseni)
{
    tovarna.Registrovat(QStringLiteral("CBoSestDpzVd2VetaO"),
                        [sestavy, hlaseni](int kod, const CAoSestParam& param) {
                            auto s = std::make_unique<CBoSestDpzVd2VetaO>(kod, sestavy, param);
                            // The message callback is set before the report is handed out, so it
                            // is in place when BuildPages and FillList1 call Upozornit. The lambda
                            // holds its own copy of it.
                            s->SetHlaseni(hlaseni);
                            return s;
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestDpzVS2VetaO"),
                        [sestavy, hlaseni](int kod, const CAoSestParam& param) {
                            auto s = std::make_unique<CBoSestDpzVS2VetaO>(kod, sestavy, param);
                            s->SetHlaseni(hlaseni);
                            return s;
                        });
    // From here on the reports are created without a message callback, so their lambdas capture
    // the store alone.
    tovarna.Registrovat(QStringLiteral("CBoSestDpzVS2VetaF"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestDpzVS2VetaF>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestZadostBonusR"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestZadostBonusR>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestZadostBonusM"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestZadostBonusM>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestDpzVd2VetaD"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestDpzVd2VetaD>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestDpzVd2VetaB"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestDpzVd2VetaB>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestDpzVd2VetaC"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestDpzVd2VetaC>(kod, sestavy, param);
                        });
    // Attachments 3 and 4 have no constructor of their own; this call reaches the one inherited
    // through CBoSestDpzVd2Opravy.
    tovarna.Registrovat(QStringLiteral("CBoSestDpzVd2VetaE"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestDpzVd2VetaE>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestDpzVd2VetaF"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestDpzVd2VetaF>(kod, sestavy, param);
                        });
}
