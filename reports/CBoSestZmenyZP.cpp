/*
 * Turns the stored change rows into numbered notice sheets and draws them one at a time. The
 * constructor builds four templates; BuildPages then splits the row count of each insurer and
 * month into sheets that carry just a row range, a packed month and layout, and a sheet count.
 * DrawPage fills such a sheet on demand: it copies template elements, reads the rows into m_zmeny
 * and writes values at positions that mirror the template's boxes. BuildPages must therefore run
 * before DrawPage, and moving a box in BuildSablony means moving the value written into it as
 * well.
 */
#include "reports/CBoSestZmenyZP.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/Psc.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestZdrPoj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZmenyZP.h"

#include <QPoint>
#include <array>
#include <utility>

namespace {

constexpr int kZzpFont6 = 6;
constexpr int kZzpFont8 = 8;
constexpr int kZzpFont9 = 9;
constexpr int kZzpTucne6 = 262;
constexpr int kZzpTucne9 = 265;
constexpr int kZzpTucne10 = 266;
constexpr int kZzpTucne12 = 268;
constexpr int kZzpTucne13 = 269;
constexpr int kZzpTucne14 = 270;
constexpr int kZzpTucne18 = 274;
constexpr int kZzpKurziva6 = 0x1006;
constexpr int kZzpKurzivaTucne6 = 0x1106;
constexpr int kZzpCourierTucne10 = 0x90A;
constexpr int kZzpCourierTucne11 = 0x90B;
constexpr int kZzpPruhledne = 1;
constexpr int kZzpNeprusvitne = 2;
constexpr int kZzpVzorPisma = 1895;

// The templates by index.
constexpr int kZzpObecna = 0;
// These indexes address m_sablony, which the header creates with four elements. A further template
// needs a larger vector there, because operator[] does not check the index.
constexpr int kZzpFormalni = 1;
constexpr int kZzpOverlay211 = 2;
constexpr int kZzpOverlay209 = 3;

// The shared building blocks take positions relative to a form's origin. Here each form has a
// sheet of its own, so the origin stays at zero and the coordinates below are absolute, in tenths
// of a millimetre, with y falling down the page.
const QPoint kZzpPocatek(0, 0);

// A form's picture: the id handed to Bitmap, its size, and its place on the sheet in the same
// units as the boxes.
struct ZzpObrazek
{
    int id;
    int sirka;
    int vyska;
    int x;
    int y;
};

constexpr ZzpObrazek kZzpLogo111{340, 408, 144, 230, -330};
constexpr ZzpObrazek kZzpLogo211{466, 400, 160, 75, -170};
constexpr ZzpObrazek kZzpLogo209{467, 400, 210, 75, -220};

void zzpObrazek(CAoSestStrana& s, const ZzpObrazek& o)
{
    // The same width and height fill both size pairs of the call, so a picture's size is changed
    // in the constants above and nowhere else.
    s.Bitmap(o.x, o.y, o.id, o.sirka, o.vyska, o.sirka, o.vyska);
}

void zzpPolicko(CAoSestStrana& s, int x, int y, int w, int titulek, int h)
{
    CBoSestZdrPoj::AddPolicko(s, kZzpPocatek, x, y, w, titulek, h, kZzpTucne6);
}

void zzpPolickoStred(CAoSestStrana& s, int x, int y, int w, int titulek, int h,
                     int font = kZzpTucne6)
{
    CBoSestZdrPoj::AddPolickoStred(s, kZzpPocatek, x, y, w, titulek, h, font);
}

// The font stays selected after the call, and later texts rely on that: the line with text 1985
// prints in the font chosen for 1984 just before it.
void zzpTextRes(CAoSestStrana& s, int font, int x, int y, int id)
{
    s.SetFont(font);
    s.TextLeftRes(x, y, id);
}

// The text from its parts, each separator only between two parts that are both there.
QString zzpSpojit(const QStringList& casti, const QString& oddelovac)
{
    QString text;
    for (const QString& cast : casti) {
        if (cast.isEmpty())
            continue;
        // Testing the text built so far, not the position in the list, keeps a separator from
        // leading when the first parts are empty: "", "A", "B" gives "A, B".
        if (!text.isEmpty())
            text += oddelovac;
        text += cast;
    }
    return text;
}

} // namespace

CBoSestZmenyZP::CBoSestZmenyZP(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // The base constructor has already set the employer, which the generic template prints, so the
    // templates can be built here.
    BuildSablony();
}

// The match is on the exact code, so an empty or unknown one gets the generic layout. Layouts 4
// and 5 share one template and differ just in the picture.
int CBoSestZmenyZP::GetRozvrzeni(const QString& kod)
{
    if (kod == QLatin1String("111"))
        return kVzpSObrazkem;
    if (kod == QLatin1String("211"))
        return kZpmv;
    if (kod == QLatin1String("209"))
        return kZps;
    return kObecny;
}

// These numbers must equal the count of blocks BuildSablony draws, five in the formal layout and
// six in the generic one; a higher number would place rows below the last block.
int CBoSestZmenyZP::GetRadkuListu(int rozvrzeni)
{
    return rozvrzeni == kZpmv || rozvrzeni == kZps ? 5 : 6;
}

QString CBoSestZmenyZP::FormatKodPojistovny(const QString& kod)
{
    if (kod.size() != 3)
        return kod;
    // "111" becomes "1 1 1", while a code of two or four characters has already been returned as
    // it came.
    return QStringList{kod.mid(0, 1), kod.mid(1, 1), kod.mid(2, 1)}.join(QLatin1Char(' '));
}

// The bit suppresses just the insurers' pictures; frames, captions and values are printed either
// way.
bool CBoSestZmenyZP::IsObrazky() const
{
    return (Param().GetTisknout() & CAoSestParam::kTiskBezLoga) == 0;
}

// Elements are appended without clearing the templates first, so this is meant to run once per
// object, from the constructor. Within a template the order matters: shading has to come before
// the boxes and texts that stand on it.
void CBoSestZmenyZP::BuildSablony()
{
    // The generic layout of the collective notice, six row blocks.
    CAoSestStrana& g = m_sablony[kZzpObecna];
    g.Box(140, -110, 1805, 2587, 4);
    g.Box(170, -132, 1745, 500, 4);
    zzpTextRes(g, kZzpFont9, 1230, -180, 1960);
    g.Box(1600, -175, 120, 45, 1);
    g.Box(1746, -175, 147, 45, 1);
    zzpTextRes(g, kZzpTucne13, 710, -267, 1961);
    g.Box(300, -360, 295, 55, 1);
    zzpTextRes(g, kZzpTucne12, 1000, -363, 1962);
    g.Box(1220, -360, 500, 55, 1);
    zzpTextRes(g, kZzpTucne9, 205, -485, 1963);
    g.Box(195, -537, 1250, 75, 1);
    g.TextLeftRes(1485, -485, 1644);
    g.Box(1470, -537, 420, 75, 1);
    QString zamestnavatel;
    // With no employer the box still gets the bare separator. The name and address end up in the
    // template, so they are the same on each generic sheet.
    if (const CAoOrganAdresa* firma = GetZamestnavatel())
        zamestnavatel =
            firma->organizace.GetNazev() + QStringLiteral("; ") + firma->adresa.FormatRadek(false);
    else
        zamestnavatel = QStringLiteral("; ");
    // The width limit keeps a long name inside its box: 230 + 1185 = 1415, and the box ends at 195
    // + 1250 = 1445.
    g.TextLeft(230, -550, zamestnavatel, 1185);
    g.SetFont(kZzpFont8);
    for (int j = 0; j < 6; ++j) {
        // Blocks are 243 high at a step of 265, which leaves a gap of 22. The sixth starts at
        // -2021 and ends at -2264, just above the foot box at -2301.
        const int y = -696 - 265 * j;
        g.Box(170, y, 1745, 243, 1);
        g.TextLeftRes(205, y - 15, 1964);
        g.Box(195, y - 50, 105, 65, 1);
        g.TextLeftRes(335, y - 15, 1965);
        g.Box(325, y - 50, 270, 65, 1);
        g.TextLeftRes(630, y - 15, 1966);
        g.Box(620, y - 50, 815, 65, 1);
        g.TextLeftRes(1475, y - 15, 1967);
        g.Box(1465, y - 50, 110, 65, 1);
        g.Box(1605, y - 50, 110, 65, 1);
        g.Box(1745, y - 50, 140, 65, 1);
        g.TextLeftRes(335, y - 118, 1968);
        g.Box(325, y - 153, 620, 65, 1);
        g.TextLeftRes(990, y - 118, 1901);
        g.Box(980, y - 153, 595, 65, 1);
        g.TextLeftRes(1615, y - 118, 1900);
        g.Box(1605, y - 153, 280, 65, 1);
    }
    g.Box(170, -2301, 1745, 363, 4);
    g.Line(972, -2301, 0, 363, 4);
    g.SetFont(kZzpFont8);
    g.TextLeftRes(180, -2340, 1969);
    g.TextLeftRes(1080, -2620, 1970);
    zzpTextRes(g, kZzpFont9, 210, -2460, 1971);
    g.Box(325, -2455, 440, 55, 1);
    g.SetFont(kZzpTucne9);
    // This is the time stored when the report object was created, so sheets drawn later still show
    // the same date.
    g.TextLeft(435, -2465, FormatDatum(GetCasTisku()));

    // The formal layout of the insurers' own forms, five change blocks in three sections.
    CAoSestStrana& f = m_sablony[kZzpFormalni];
    // The three sections adjoin: -470 - 360 = -830 and -830 - 1710 = -2540. Changing one height
    // means moving the sections below it.
    CBoSestZdrPoj::AddOddil(f, kZzpPocatek, 75, -470, 1985, 360, 1880);
    CBoSestZdrPoj::AddOddil(f, kZzpPocatek, 75, -830, 1985, 1710, 1972);
    CBoSestZdrPoj::AddOddil(f, kZzpPocatek, 75, -2540, 1985, 320, 1882);
    zzpPolickoStred(f, 915, -290, 90, 1973, 67);
    zzpPolickoStred(f, 1050, -290, 180, 1974, 67);
    f.SetFont(kZzpTucne14);
    f.TextLeft(1025, -290, QStringLiteral("/"));
    zzpPolickoStred(f, 95, -400, 1945, 1975, 65, kZzpKurzivaTucne6);
    zzpPolicko(f, 95, -545, 1945, 1896, 67);
    zzpPolicko(f, 95, -645, 990, 1897, 67);
    zzpPolickoStred(f, 1115, -645, 180, 1898, 67);
    zzpPolickoStred(f, 1345, -645, 140, 1899, 67);
    f.ShadedBox(1515, -620, 545, 105, 1, false, 200);
    // The caption of the next field stands on the grey area, so its background must be transparent
    // or it would cut a patch out of the shading.
    f.SetBkMode(kZzpPruhledne);
    zzpPolicko(f, 1540, -645, 340, 1903, 67);
    f.SetFont(kZzpTucne14);
    f.TextLeft(1900, -645, QStringLiteral("/"));
    f.Box(1950, -645, 90, 67, 1);
    f.SetBkMode(kZzpNeprusvitne);
    // The two payer number fields are laid again with shade 255. They must follow the box of shade
    // 200, which spans both of them and would otherwise cover them.
    f.ShadedBox(1540, -645, 340, 67, 1, false, 255);
    f.ShadedBox(1950, -645, 90, 67, 1, false, 255);
    f.SetFont(kZzpTucne14);
    f.TextLeft(1310, -645, QStringLiteral("/"));
    zzpPolicko(f, 95, -750, 245, 1900, 67);
    zzpPolicko(f, 365, -750, 1120, 1901, 67);
    zzpPolicko(f, 1515, -750, 530, 1902, 67);
    for (int k = 0; k < 5; ++k) {
        // Each block lies 335 below the one before. The fifth is shifted by -1340, so its lowest
        // field ends at -1120 - 1340 - 67 = -2527, still above the next section at -2540. The grey
        // strip separates blocks, hence none before the first.
        const int d = -335 * k;
        if (k > 0)
            f.ShadedBox(75, -870 + d, 1984, 10, 1, false, 200);
        zzpPolickoStred(f, 95, -920 + d, 50, 1964, 67);
        zzpPolicko(f, 165, -920 + d, 460, 1976, 67);
        zzpPolicko(f, 1635, -920 + d, 405, 1977, 67);
        zzpPolicko(f, 165, -1020 + d, 1125, 1978, 67);
        zzpPolicko(f, 1325, -1020 + d, 715, 1979, 67);
        zzpPolicko(f, 165, -1120 + d, 1875, 1980, 67);
    }
    zzpPolickoStred(f, 485, -2770, 90, 1981, 67);
    zzpPolickoStred(f, 625, -2770, 90, 1982, 67);
    zzpPolicko(f, 765, -2770, 410, 1983, 67);
    CBoSestZdrPoj::AddRazitko(f, kZzpPocatek, 1245, -2600, 600, 250, 1914);
    for (const auto& [x, y] : {std::pair{765, -125}, {1325, -125}, {105, -2770}, {1975, -2770}})
        f.BlackSquare(x, y, 42);
    f.ShadedBox(850, -5, 435, 245, 2, true, 200);
    zzpTextRes(f, kZzpTucne12, 115, -240, 1984);
    f.TextLeftRes(115, -290, 1985);
    zzpTextRes(f, kZzpFont6, 115, -335, 1986);
    // The headings stand on the shaded box drawn above, so they need a transparent background. The
    // opaque mode is restored after them so that it applies to the texts that follow.
    f.SetBkMode(kZzpPruhledne);
    f.SetFont(kZzpTucne18);
    f.TextCenterRes(1075, -35, 1987, 400);
    f.TextCenterRes(1075, -100, 1988, 400);
    f.SetFont(kZzpTucne14);
    f.TextCenterRes(1075, -170, 1885, 400);
    f.SetBkMode(kZzpNeprusvitne);
    zzpTextRes(f, kZzpCourierTucne11, 145, -410, kZzpVzorPisma);
    zzpTextRes(f, kZzpKurziva6, 125, -2630, 1989);

    // The overlays: the stamp of the insurer's registry, the first line of the declaration, the
    // insurer's line and the form's number.
    const auto overlay = [](CAoSestStrana& o, int razitko, int prohlaseni, int pojistovna,
                            int cislo) {
        CBoSestZdrPoj::AddRazitko(o, kZzpPocatek, 1405, -20, 650, 350, razitko);
        zzpTextRes(o, kZzpKurziva6, 125, -2600, prohlaseni);
        zzpTextRes(o, kZzpFont8, 175, -2820, pojistovna);
        zzpTextRes(o, kZzpCourierTucne10, 185, -2765, cislo);
    };
    // The ids go in the order stamp, declaration, insurer's line, form number. All four are plain
    // ints, so the compiler does not notice two that are swapped.
    overlay(m_sablony[kZzpOverlay211], 1891, 1990, 1913, 1992);
    overlay(m_sablony[kZzpOverlay209], 1940, 1991, 1945, 1993);
}

int CBoSestZmenyZP::BuildPages()
{
    // Earlier sheets are dropped first, otherwise a second call would append the notices again.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    // Forgetting the key makes the next DrawPage read the rows again, even for a sheet with the
    // same insurer and text as before.
    m_posledniPojistovna = -1;
    if (!m_sestavy)
        return 0;
    std::vector<CAoZmenyZPPocet> oznameni;
    CDBSestavyZmenyZP(*m_sestavy).ReadPocetZdravpojMesic(oznameni, Param().subjekt_id);
    CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>();
    for (const CAoZmenyZPPocet& o : oznameni) {
        CAoOrganizace org;
        // A result of 0 counts as not found, and a fresh object then replaces whatever the call
        // may have left in org.
        if (!data || data->LoadOrganizace(m_sestavy->GetFirmaId(), o.zdravpoj_id, &org) == 0)
            org = CAoOrganizace();
        const QString titulek =
            data ? FormatTitulekZP(*data, m_sestavy->GetFirmaId(), o.zdravpoj_id) : QString();
        const int rozvrzeni = GetRozvrzeni(org.ico_kod);
        const int radku = GetRadkuListu(rozvrzeni);
        // Rounds up: 13 rows at six to a sheet give (13 + 5) / 6 = 3 sheets, holding rows 1-6,
        // 7-12 and 13. A count of 0 gives none, since the loop's first test already fails.
        const int listu = (o.pocet + radku - 1) / radku;
        for (int list = 1, prvni = 1; prvni <= o.pocet; ++list, prvni += radku) {
            const int posledni = std::min(prvni + radku - 1, o.pocet);
            // The row range comes back in DrawPage as m_klic1[0] and m_klic2[0], both inclusive
            // and counted from 1. Month and layout share one number: month code 5 with layout 6 is
            // 5 * 65536 + 6 = 327686, which division and remainder by 65536 split again. The text
            // holds the sheet number, then the number of sheets.
            m_definice.AddStrana(1, o.zdravpoj_id, {prvni, 0, 0}, {posledni, 0, 0},
                                 o.mesic * 65536 + rozvrzeni,
                                 QStringLiteral("%1\n%2\n").arg(list).arg(listu));
            m_definice.Aktualni()->m_prenasenyTitul = titulek;
        }
    }
    return static_cast<int>(m_definice.PocetStran());
}

// Reads all rows of one insurer and month, not just one sheet's. The sheets' row numbers index
// this list, so it must be read with the same subjekt_id that BuildPages used for the counts.
void CBoSestZmenyZP::LoadZmeny(qint32 pojistovna, qint16 mesic)
{
    // Clearing first means that without a data source the list is empty and the blocks stay blank.
    m_zmeny.clear();
    if (m_sestavy)
        CDBSestavyZmenyZP(*m_sestavy).ReadZmenyZP(pojistovna, mesic, m_zmeny, Param().subjekt_id);
}

void CBoSestZmenyZP::DrawPage(CAoTiskInfo& info)
{
    const int index = info.m_nCurPage - PrvniStrana();
    if (index < 0 || static_cast<std::size_t>(index) >= m_definice.PocetStran())
        return;
    CAoSestStrana& s = m_definice.GetStrana(static_cast<std::size_t>(index));
    // Filling starts at the first block on each sheet; DrawZmena advances this counter.
    m_pozice = 0;
    const qint32 pojistovna = s.m_cislo;
    // The layout word also contains the month, and the text tells apart the sheets of one notice,
    // so together they identify a sheet. A sheet with no elements has not been filled yet and is
    // built whatever the key says.
    if (pojistovna != m_posledniPojistovna || s.m_varianta != m_posledniRozvrzeni ||
        s.m_titul2 != m_posledniText || s.Prvky().empty()) {
        const auto mesic = static_cast<qint16>(s.m_varianta / 65536);
        const int rozvrzeni = s.m_varianta % 65536;
        LoadZmeny(pojistovna, mesic);
        m_posledniPojistovna = pojistovna;
        m_posledniRozvrzeni = s.m_varianta;
        m_posledniText = s.m_titul2;
        const int prvni = s.m_klic1[0];
        const int posledni = s.m_klic2[0];
        switch (rozvrzeni) {
        case kVzpSObrazkem:
        case kObecny:
            FillStranaHromadna(s, mesic, prvni, posledni, rozvrzeni == kVzpSObrazkem);
            break;
        case kZpmv:
            FillStranaFormular(s, kZzpOverlay211, mesic, prvni, posledni, true, rozvrzeni);
            break;
        case kZps:
            FillStranaFormular(s, kZzpOverlay209, mesic, prvni, posledni, true, rozvrzeni);
            break;
        default:
            // GetRozvrzeni returns no value that leads here. A layout added there without a case
            // of its own would print an empty sheet.
            s.ClearPrvky();
            break;
        }
    }
    // The notice's positions include the generic form's page offset (2 mm to the left); the
    // whole sheet stands 5 mm further left than the print area's edge.
    info.m_left = -50;
    // With no print object the sheet is still filled, it is just not output.
    if (m_print)
        s.Print(QPoint(info.m_left, info.m_top), *m_print);
}

void CBoSestZmenyZP::FillStranaHromadna(CAoSestStrana& s, qint16 mesic, int prvni, int posledni,
                                        bool obrazek)
{
    // The sheet may hold elements from an earlier drawing. The template is copied, not used
    // directly, because this sheet's values are added to the same list.
    s.ClearPrvky();
    for (const CAoSestPrvek& p : m_sablony[kZzpObecna].Prvky())
        s.AddPrvekCopy(p);
    if (obrazek && IsObrazky())
        zzpObrazek(s, kZzpLogo111);
    const CAoObdobi obdobi = ObdobiFromKod(static_cast<quint16>(mesic));
    // Passing the same month as start and end yields a single month name without a dash.
    s.TextLeft(1310, -365, FormatObdobiOdDo(obdobi, obdobi), 300);
    s.SetFont(kZzpTucne10);
    CAoOrganizace org;
    if (CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr)
        if (data->LoadOrganizace(m_sestavy->GetFirmaId(), s.m_cislo, &org) == 0)
            org = CAoOrganizace();
    s.TextLeft(350, -365, QStringLiteral("Kód    ") + FormatKodPojistovny(org.ico_kod));
    DrawCisloPlatce(s, s.m_cislo, false);
    s.SetFont(kZzpTucne10);
    // The generic form has the number of sheets in the left box and the sheet's own number in the
    // right one; the formal layout places them the other way round.
    s.TextRight(1650, -178, GetSubString(s.m_titul2, 1, QLatin1Char('\n')));
    s.TextRight(1806, -178, GetSubString(s.m_titul2, 0, QLatin1Char('\n')));
    for (int k = prvni; k <= posledni; ++k)
        DrawZmena(s, k, false);
}

void CBoSestZmenyZP::FillStranaFormular(CAoSestStrana& s, int overlay, qint16 mesic, int prvni,
                                        int posledni, bool obrazek, int rozvrzeni)
{
    s.ClearPrvky();
    // The common form goes first and the insurer's overlay after it, so the overlay's elements are
    // drawn later.
    for (const int i : {kZzpFormalni, overlay})
        for (const CAoSestPrvek& p : m_sablony[static_cast<std::size_t>(i)].Prvky())
            s.AddPrvekCopy(p);
    const CAoObdobi obdobi = ObdobiFromKod(static_cast<quint16>(mesic));
    s.SetFont(kZzpTucne10);
    // The month is padded to two digits, so May prints as "05".
    s.TextLeft(935, -305, QStringLiteral("%1").arg(obdobi.mesic, 2, 10, QLatin1Char('0')));
    s.TextLeft(1095, -305, QString::number(obdobi.rok));
    if (const CAoOrganAdresa* firma = GetZamestnavatel()) {
        s.TextLeft(115, -560, firma->organizace.GetNazev(), 1270);
        s.TextLeft(115, -660, firma->adresa.ulice);
        s.TextRight(1275, -660, firma->adresa.FormatCisloPopisne());
        s.TextRight(1465, -660, firma->adresa.FormatCisloOrient());
        s.TextLeft(115, -760, FormatPsc(firma->adresa.GetPsc()));
        s.TextLeft(385, -760, firma->adresa.FormatObec());
    }
    const Kontakt& kontakt = GetKontakt();
    s.TextLeft(1535, -760,
               kontakt.linka.isEmpty()
                   ? kontakt.telefon
                   : kontakt.telefon + QStringLiteral(" (l. ") + kontakt.linka + QLatin1Char(')'));
    // A date typed in the parameters wins over the settlement date.
    const QString zadane = GetSubString(Param().lst_param, 0, QLatin1Char('\n'));
    // A first line of "0" counts as no date typed. If the settlement date is not valid either, the
    // field stays blank.
    if (!zadane.isEmpty() && zadane != QLatin1String("0"))
        s.TextLeft(875, -2780, zadane);
    else if (Param().vyuct_dat.GetStatus() == COleDateTime::valid)
        s.TextLeft(875, -2780, FormatDatum(Param().vyuct_dat));
    DrawCisloPlatce(s, s.m_cislo, true);
    s.SetFont(kZzpTucne10);
    s.TextRight(555, -2780, GetSubString(s.m_titul2, 0, QLatin1Char('\n')));
    s.TextRight(695, -2780, GetSubString(s.m_titul2, 1, QLatin1Char('\n')));
    for (int k = prvni; k <= posledni; ++k)
        DrawZmena(s, k, true);
    if (obrazek && IsObrazky())
        zzpObrazek(s, rozvrzeni == kZpmv ? kZzpLogo211 : kZzpLogo209);
}

// Without a bank connection for the insurer the symbol stays empty, and the number is still split
// and printed, with the establishment code or 0 handed over for the suffix.
void CBoSestZmenyZP::DrawCisloPlatce(CAoSestStrana& s, qint32 pojistovna, bool formular) const
{
    QString symbol;
    if (CDaoZulpasDataFirma* data =
            m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr) {
        CAoBankSpojeni spojeni;
        if (data->LoadBankSpojOrg(m_sestavy->GetFirmaId(), pojistovna, &spojeni) != 0)
            symbol = spojeni.varsymb;
    }
    const CBoCasovyStav* stav = GetCasovyStav();
    const CBoSestZdrPoj::CisloPlatce platce =
        CBoSestZdrPoj::RozdelCisloPlatce(symbol, stav ? stav->GetCisloPrac() : 0);
    // The suffix takes two places, so 7 prints as "07".
    const QString pripona = QStringLiteral("%1").arg(platce.pripona, 2, 10, QLatin1Char('0'));
    s.SetFont(kZzpTucne10);
    if (formular) {
        s.TextRight(1855, -660, platce.cislo);
        s.TextLeft(1975, -660, pripona);
    } else {
        s.TextRight(1790, -550, platce.cislo);
        s.TextRight(1860, -550, pripona);
    }
}

void CBoSestZmenyZP::DrawZmena(CAoSestStrana& s, int k, bool formular)
{
    // The position advances before the row is checked, so a row that is missing from m_zmeny
    // leaves its own block blank and does not shift the later ones.
    const int n = m_pozice++;
    if (k <= 0 || k > static_cast<int>(m_zmeny.size()))
        return;
    const CAoZmenaZP& z = m_zmeny[static_cast<std::size_t>(k - 1)];
    // Just the last character of the change code is printed: "AB" gives "B".
    const QString pismeno = z.kod_zmeny.isEmpty() ? QString() : z.kod_zmeny.right(1);
    // The field packs several values separated by line breaks. Parts 1 to 5 are used here as first
    // name, surname, street, town and postal code; part 0 is not printed.
    const auto radek = [&](int i) { return GetSubString(z.uplne_jmeno, i, QLatin1Char('\n')); };
    const QString jmeno = radek(1);
    const QString prijmeni = radek(2);
    const QString ulice = radek(3);
    const QString obec = radek(4);
    const QString psc = FormatPsc(radek(5));
    if (formular) {
        // Follows the template's step: for n = 2 this is -1605, 15 below the top of that block's
        // first field at -1590.
        const int y = -935 - 335 * n;
        s.TextCenter(120, y, pismeno, 50);
        s.TextLeft(185, y, z.rodne_cislo);
        s.TextLeft(1655, y, FormatDatum(z.datum));
        s.TextLeft(185, y - 100, prijmeni);
        s.TextLeft(1345, y - 100, jmeno);
        s.TextLeft(185, y - 200, zzpSpojit({ulice, obec, psc}, QStringLiteral(", ")));
        return;
    }
    // The text lies 60 below the top of its block: for n = 1, -1021 against -961.
    const int y = -756 - 265 * n;
    s.TextCenter(240, y, pismeno, 80);
    s.TextLeft(350, y, z.rodne_cislo);
    s.TextLeft(650, y, prijmeni + QStringLiteral("  ") + jmeno, 765);
    // The generic form has separate boxes for day, month and year, which stay blank when the date
    // is not valid.
    if (z.datum.GetStatus() == COleDateTime::valid) {
        s.TextLeft(1500, y, QString::number(z.datum.GetDay()));
        s.TextLeft(1640, y, QString::number(z.datum.GetMonth()));
        s.TextLeft(1780, y, QString::number(z.datum.GetYear()));
    }
    s.TextLeft(350, y - 103, ulice);
    s.TextLeft(1015, y - 103, obec);
    s.TextLeft(1640, y - 103, psc);
}
