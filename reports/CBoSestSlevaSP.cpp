/*
 * Prints, for each office, a list of employees with a claim to the insurance discount (typ 1) and
 * a list of those without one (typ 2). BuildPages reads just the offices and row counts and stores
 * in the keys of each page which rows it shows. Drawing goes from DrawPage through FillStrana to
 * DrawSeznam, which takes those keys and reads the rows from the database at that moment. The last
 * page of a list also carries its totals, so RozdelitStrany keeps room for them when it splits the
 * rows. Vertical positions run downwards as negative numbers.
 */
#include "reports/CBoSestSlevaSP.h"

#include "common/BitMasks.h"
#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestSlevaSP.h"
#include "payroll/rules/SlevaPojistneho.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/FormDrawing.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavySlevaSP.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// The code-list item of the office code printed when the office is not found.
constexpr quint16 kSlvOkresNeznamy = 4608;
constexpr int kSlvSirka = 1830;
constexpr int kSlvTabulkaNahore = -310;
constexpr int kSlvTabulkaDole = -2710;
// Row i stands at -410 - 50 * i, so the tenth row (i = 9) is at -860.
constexpr int kSlvPrvniRadek = -410;
constexpr int kSlvKrokRadku = 50;
constexpr int kSlvPismoRadku = 8;
constexpr int kSlvPismoPoznamky = 6;
// The note codes stand from here to the frame, a little short of it.
constexpr int kSlvXPoznamky = 1760;
// Together with kSlvXPoznamky this leaves a note code 1830 - 1760 - 5 = 65 units of width.
constexpr int kSlvOkrajPoznamky = 5;
// These are 256 plus the size: 264, 265 and 266 are sizes 8, 9 and 10 in the heavier face.
constexpr int kSlvTucne8 = 264;
constexpr int kSlvTucne9 = 265;
constexpr int kSlvTucne10 = 266;

// The rows of one list on a page: how far the last page's note rule goes down and where its
// totals start.
int slvPosledniPravidlo(int typ)
{
    // These repeat the position of the first totals line that DrawSeznam adds for the list: three
    // lines from -2530 for typ 1, one at -2650 for typ 2. Change both places together, or the note
    // rule no longer ends at the totals.
    return typ == 1 ? -2530 : -2650;
}

struct SlvSloupec
{
    int left;
    int right;
    const char* prvni;
};

// The edges must follow on from one another, and DrawSeznam repeats the inner ones as numbers for
// its vertical rules. The newline parts the two heading lines. The strip from 1755 to the frame,
// for the note codes, has no heading.
constexpr std::array<SlvSloupec, 8> kSlvSloupce{{
    {0, 200, "Číslo\npojištěnce"},
    {200, 600, "Příjmení a jméno\nzaměstnance"},
    {600, 830, "Vyměřovací\nzáklad"},
    {830, 1030, "Kč do\n"},
    {1030, 1205, "Max.výše\nslevy"},
    {1205, 1380, "Uplatněná\nsleva"},
    {1380, 1555, "Oprava\nslevy"},
    {1555, 1755, "Celkem\nslevy"},
}};

void slvCastka(CAoSestStrana& s, QPoint o, int x, int y, qint64 hodnota)
{
    s.TextRight(o.x() + x, o.y() + y, FormatCastka(hodnota));
}

} // namespace

CBoSestSlevaSP::CBoSestSlevaSP(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

// Splits the rows of a list into pages with a 0-based first row and a page number from 1. No rows
// give no pages, so an office with nobody on a list has no page for it.
std::vector<CBoSestSlevaSP::StranaSeznamu> CBoSestSlevaSP::RozdelitStrany(int radku, int typ)
{
    int plnych = radku / kRadkuNaStranu;
    int zbytek = radku % kRadkuNaStranu;
    // An exact multiple would leave no remainder, so the last full page is turned into one; it
    // then goes through the same check for the totals as a partly filled page.
    if (plnych > 0 && zbytek == 0) {
        zbytek = kRadkuNaStranu;
        --plnych;
    }
    // The most rows a page with totals may hold. A larger remainder is spread over two pages: 44
    // rows become 43 and 1 for typ 1, but stay on one page for typ 2.
    const int mez = typ == 1 ? 43 : 45;
    const int stran = plnych + (zbytek > 0 ? 1 : 0) + (zbytek > mez ? 1 : 0);
    std::vector<StranaSeznamu> strany;
    for (int i = 0; i < plnych; ++i)
        strany.push_back({i * kRadkuNaStranu, kRadkuNaStranu, i + 1, stran});
    if (zbytek > mez) {
        strany.push_back({plnych * kRadkuNaStranu, mez, plnych + 1, stran});
        strany.push_back({plnych * kRadkuNaStranu + mez, zbytek - mez, plnych + 2, stran});
    } else if (zbytek > 0) {
        strany.push_back({plnych * kRadkuNaStranu, zbytek, plnych + 1, stran});
    }
    return strany;
}

QString CBoSestSlevaSP::KodPoznamky(qint32 poznamky)
{
    // The order of the table is the priority, not the value of the bits, since the first match
    // wins and a row shows a single code. Flags 16 and 1 together (17) give "-TRVA"; flags 2 and 4
    // (6) give "+MR".
    static const std::pair<quint32, const char*> kody[] = {
        {16, "-TRVA"},  {32, "-31.8."}, {1, "-NEMP"},       {64, "-SLV"}, {128, "+SLV"}, {2, "+MR"},
        {256, "-3MES"}, {512, "-VYP"},  {1024, "-VYP-DAT"}, {4, ">MAX"},  {8, "<NIZ"},
    };
    for (const auto& [priznak, kod] : kody)
        if (HasAllBits(static_cast<quint32>(poznamky), priznak))
            return QString::fromUtf8(kod);
    return {};
}

int CBoSestSlevaSP::BuildPages()
{
    m_spravy.clear();
    if (m_sestavy)
        CDBSestavySlevaSP(*m_sestavy).ListSlevaSPSpravy(Param().kod_data, m_spravy);
    // The database gives the offices in no set order: the pages follow the office id.
    std::sort(m_spravy.begin(), m_spravy.end());
    // Both lists of an office stay together, the claimants first. Without a database the office
    // list is empty, so AddStranySpravy, which uses m_sestavy unchecked, is not reached from here.
    for (const qint32 sprava : m_spravy) {
        AddStranySpravy(sprava, 1);
        AddStranySpravy(sprava, 2);
    }
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestSlevaSP::AddStranySpravy(qint32 sprava, int typ)
{
    qint32 pocet = 0;
    CDBSestavySlevaSP(*m_sestavy).CountSlevaSP(Param().kod_data, sprava, pocet, typ == 1, typ == 2);
    // The keys are the contract with DrawSeznam: the first holds office, first row and row count,
    // the second holds typ, page number and number of pages. A change of order has to be made in
    // both places.
    for (const StranaSeznamu& s : RozdelitStrany(pocet, typ))
        m_definice.AddStrana(1, 0, {sprava, s.prvniRadek, s.radku}, {typ, s.cislo, s.stran}, 0);
}

void CBoSestSlevaSP::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { FillStrana(strana); });
}

void CBoSestSlevaSP::FillStrana(CAoSestStrana& strana)
{
    // Elements are appended, so a page drawn a second time would hold everything twice without
    // this.
    strana.ClearPrvky();
    // The origin lifts the whole sheet by 100: the frame drawn at -110 lands at -10.
    DrawSeznam(strana, QPoint(0, 100));
}

void CBoSestSlevaSP::DrawSeznam(CAoSestStrana& s, QPoint o)
{
    const qint32 sprava = s.m_klic1[0];
    const int prvni = s.m_klic1[1];
    const int radku = s.m_klic1[2];
    const int typ = s.m_klic2[0];
    // Page numbers count within one list of one office, so each list has its own last page with
    // totals.
    const bool posledni = s.m_klic2[1] == s.m_klic2[2];
    const quint16 kodData = Param().kod_data;
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    const qint32 firma = m_sestavy ? m_sestavy->GetFirmaId() : 0;

    CAoOrganizace ossz;
    qint16 okres = static_cast<qint16>(kSlvOkresNeznamy);
    QString kod;
    QString sidlo;
    if (data) {
        data->LoadOrganizace(firma, sprava, &ossz, &okres);
        kod = data->GetUzivCiselnikZkratka(firma, static_cast<quint16>(okres));
        sidlo = data->LoadAdresaOrg(firma, sprava).FormatUlicePscObec();
    }
    // Without a usable address the place from the organisation's record stands in for it.
    if (sidlo.isEmpty())
        sidlo = ossz.misto;
    // The limit is the one valid at the start of the reported period; it is printed in the heading
    // of the fourth column.
    const QString limit = FormatCastka(SlevaSPMaxZaklad(Param().obdobiOd));

    std::vector<CAoSlevaSPRadek> radky;
    CAoSlevaSPRadek soucty;
    if (m_sestavy) {
        CDBSestavySlevaSP(*m_sestavy)
            .ReadSlevaSP(kodData, sprava, radky, prvni, radku, typ == 1, typ == 2);
        // The totals cover the whole list of the office, not the rows of this page, and are
        // therefore read separately and just where they are printed.
        if (posledni)
            CDBSestavySlevaSP(*m_sestavy).SumSlevaSP(kodData, sprava, soucty, typ == 1, typ == 2);
    }

    const auto rect = [o](int left, int top, int right, int bottom) {
        return SestRect{o.x() + left, o.y() + top, o.x() + right, o.y() + bottom};
    };
    s.SetFont(9);
    DrawSestCell(s, rect(0, -110, kSlvSirka, -310), -1, 0, 0, QString(), 0, {}, 2, 0, 0, false);
    s.SetFont(kSlvTucne10);
    s.TextLeft(o.x() + 50, o.y() - 135, QStringLiteral("Kód OSSZ:"));
    s.TextLeft(o.x() + 50, o.y() - 185, QStringLiteral("Název OSSZ:"));
    s.TextLeft(o.x() + 50, o.y() - 235, QStringLiteral("Sídlo OSSZ:"));
    s.TextLeft(o.x() + 350, o.y() - 135, kod);
    s.TextLeft(o.x() + 350, o.y() - 185, ossz.nazev);
    s.TextLeft(o.x() + 350, o.y() - 235, sidlo);
    DrawSestCell(s, rect(0, kSlvTabulkaNahore, kSlvSirka, kSlvTabulkaDole), -1, 0, 0, QString(), 0,
                 {}, 2, 0, 0, false);
    s.SetFont(kSlvTucne9);
    for (const SlvSloupec& c : kSlvSloupce) {
        const int w = c.right - c.left;
        const int x = o.x() + c.left + w / 2;
        const QStringList radkyNadpisu = QString::fromUtf8(c.prvni).split(QLatin1Char('\n'));
        s.TextCenter(x, o.y() - 320, radkyNadpisu.value(0), w);
        // The column with the limit is recognised by its left edge, 830. Moving that edge in
        // kSlvSloupce means changing it here and in the rules below as well.
        s.TextCenter(x, o.y() - 360, c.left == 830 ? limit : radkyNadpisu.value(1), w);
    }
    s.Line(o.x(), o.y() - 400, kSlvSirka, 0, 1);
    // The length is a positive difference: -310 - (-2710) = 2400, the full height of the table.
    for (const int x : {200, 600, 830, 1030, 1205, 1380, 1555})
        s.Line(o.x() + x, o.y() + kSlvTabulkaNahore, 0, kSlvTabulkaNahore - kSlvTabulkaDole, 1);
    const int konecPoznamek = posledni ? slvPosledniPravidlo(typ) : kSlvTabulkaDole;
    // This rule is drawn apart from the others because it starts below the headings and, on the
    // last page, ends at the totals: for typ 1 it is -400 + 2530 = 2130 long instead of 2310.
    s.Line(o.x() + 1755, o.y() - 400, 0, -400 - konecPoznamek, 1);
    s.SetFont(kSlvTucne10);
    s.TextRight(o.x() + 1815, o.y() - 135,
                typ == 1 ? QStringLiteral("pracovníci s nárokem na slevu")
                         : QStringLiteral("pracovníci bez nároku na slevu"));

    for (std::size_t i = 0; i < radky.size(); ++i) {
        const CAoSlevaSPRadek& r = radky[i];
        const int y = kSlvPrvniRadek - kSlvKrokRadku * static_cast<int>(i);
        // "<<" marks a base that is neither group's base.
        if (typ == 1 && r.sumar_vymzakl != 0 && r.sumar_vymzakl != r.vzakl_sleva33 &&
            r.sumar_vymzakl != r.vzakl_sleva25) {
            s.SetFont(kSlvTucne8);
            s.TextLeft(o.x() + 600, o.y() + y, QStringLiteral("<<"));
        }
        // The font is set again for each row, as the "<<" mark and the note code of the row before
        // may have changed it.
        s.SetFont(kSlvPismoRadku);
        s.TextLeft(o.x() + 15, o.y() + y, r.rodne_cislo);
        // The width of 385 is what is left of the column from 215 to its edge at 600.
        s.TextLeft(o.x() + 215, o.y() + y, r.uplne_jmeno, 385, 90);
        // Amounts are right-aligned 15 units inside the right edge of their column: 830 gives 815,
        // 1030 gives 1015, and so on.
        slvCastka(s, o, 815, y, r.sumar_vymzakl);
        slvCastka(s, o, 1015, y, r.vypoc_rzaklad);
        slvCastka(s, o, 1190, y, r.maxim_slevasp);
        slvCastka(s, o, 1365, y, r.uplat_slevasp);
        slvCastka(s, o, 1540, y, r.oprav_slevasp);
        slvCastka(s, o, 1740, y, static_cast<qint32>(r.uplat_slevasp + r.oprav_slevasp));
        const QString poznamka = KodPoznamky(r.sumar_poznvse);
        if (!poznamka.isEmpty()) {
            // The longer codes ("-3MES", "-VYP-DAT") take the narrow face, or a smaller size
            // down to 4 points, where the device's font would run them over the frame.
            s.SetFont(FontDoMista(m_print, kSlvPismoPoznamky, {poznamka},
                                  kSlvSirka - kSlvXPoznamky - kSlvOkrajPoznamky, 4));
            s.TextLeft(o.x() + kSlvXPoznamky, o.y() + y, poznamka);
        }
    }
    if (!posledni)
        return;

    // One line of totals; pravidlo is the height of the rule above it, and celkem marks the line
    // that also fills the last two amount columns.
    struct Soucet
    {
        int pravidlo;
        QString popis;
        int pismo;
        qint64 pocet;
        qint64 zaklad;
        qint64 doLimitu;
        qint64 sleva;
        bool celkem;
    };
    std::vector<Soucet> radkySouctu;
    if (typ == 1) {
        radkySouctu.push_back({-2530, QStringLiteral("Slevy (3.3%)"), 9, soucty.pocet_zames33,
                               soucty.vzakl_sleva33, soucty.vypoc_sleva33, soucty.sleva_sleva33,
                               false});
        radkySouctu.push_back({-2590, QStringLiteral("Slevy (MAX.)"), 9, soucty.pocet_zames25,
                               soucty.vzakl_sleva25, soucty.vypoc_sleva25, soucty.sleva_sleva25,
                               false});
    }
    // Both lists end with this line; for typ 2 it is the sole one. One base is widened to 64 bits
    // before the addition, so the sum is not limited to 32 bits.
    radkySouctu.push_back({-2650, QStringLiteral("CELKEM"), kSlvTucne9, soucty.pocet_zzamest,
                           qint64(soucty.vzakl_sleva25) + soucty.vzakl_sleva33,
                           soucty.vypoc_rzaklad, soucty.uplat_slevasp, true});
    for (const Soucet& r : radkySouctu) {
        // The text starts 10 units below its rule: -2660 for the rule at -2650.
        const int y = r.pravidlo - 10;
        s.Line(o.x(), o.y() + r.pravidlo, kSlvSirka, 0, 1);
        s.SetFont(r.pismo);
        s.TextLeft(o.x() + 15, o.y() + y, r.popis);
        s.SetFont(kSlvTucne9);
        s.TextLeft(o.x() + 215, o.y() + y, QStringLiteral("zaměstnanců:"));
        s.TextRight(o.x() + 585, o.y() + y, QString::number(r.pocet));
        s.SetFont(kSlvTucne8);
        slvCastka(s, o, 815, y, r.zaklad);
        slvCastka(s, o, 1015, y, r.doLimitu);
        slvCastka(s, o, 1365, y, r.sleva);
        // Corrections are known just for the list as a whole, so the two part lines leave these
        // columns blank. The column of the highest discount has no total in any line.
        if (r.celkem) {
            slvCastka(s, o, 1540, y, soucty.oprav_slevasp);
            slvCastka(s, o, 1740, y, qint64(soucty.uplat_slevasp) + soucty.oprav_slevasp);
        }
    }
}
