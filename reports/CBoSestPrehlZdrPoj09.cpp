/*
 * Prints the health insurance overview as tables, one series of sheets per insurer and part.
 * BuildPages lists the insurers and counts their lines to create the sheets, storing insurer,
 * coefficient sum, part, sheet number and sheet count as keys in each page. DrawStrana works from
 * those keys alone: it reads back just its own sheet's lines and adds the totals on the last sheet
 * of a part. Counting, reading and summing must therefore use the same filter, or the sheets and
 * their contents would disagree.
 */
#include "reports/CBoSestPrehlZdrPoj09.h"

#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestZdrPoj.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CAoPrehlZdrpRadek.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlZdrp.h"

#include <QStringList>
#include <array>

namespace {

constexpr int kPz09Font5 = 5;
constexpr int kPz09Font6 = 6;
constexpr int kPz09Font7 = 7;
constexpr int kPz09Font8 = 8;
constexpr int kPz09Font9 = 9;
constexpr int kPz09Tucne7 = 263;
constexpr int kPz09Tucne9 = 265;
constexpr int kPz09Tucne10 = 266;
constexpr int kPz09Sirka = 1830;
constexpr int kPz09Hlavicka = -210;
constexpr int kPz09Radky = -300;
// The body between -300 and -2550 is 2250 high and the rows are 50 apart, so 45 rows fit; a larger
// kRadkuStrany would run into the totals.
constexpr int kPz09Celkem = -2550;

// One table column: its left and right edge, the string number and font of its heading, and how
// far below the table's top edge the heading starts.
struct Pz09Sloupec
{
    int od;
    int po;
    int nadpis;
    int font;
    int odsazeni;
};

// The columns of the table with their headings.
constexpr std::array<Pz09Sloupec, 10> kPz09Sloupce{{
    {0, 200, 1920, kPz09Tucne9, 10},
    {200, 750, 1921, kPz09Tucne9, 10},
    {750, 825, 1922, kPz09Tucne7, 25},
    {825, 900, 1923, kPz09Tucne7, 25},
    {900, 1000, 1924, kPz09Tucne9, 10},
    {1000, 1180, 1925, kPz09Tucne9, 10},
    {1180, 1230, 1926, kPz09Tucne9, 25},
    {1230, 1430, 1927, kPz09Tucne9, 10},
    {1430, 1630, 1928, kPz09Tucne9, 10},
    {1630, 1830, 1929, kPz09Tucne9, 10},
}};

// Columns are numbered from 1 here, though the array starts at 0: column 5 lies between 900 and
// 1000, so its centre is 950.
int pz09Stred(int sloupec)
{
    const Pz09Sloupec& c = kPz09Sloupce[static_cast<std::size_t>(sloupec - 1)];
    return (c.od + c.po) / 2;
}

// The lines of a text split at "\n", each 4 mm below the previous.
void pz09Radky(CAoSestStrana& s, int x, int y, const QString& text, bool naStred)
{
    for (const QString& radek : text.split(QLatin1Char('\n'))) {
        if (naStred)
            s.TextCenter(x, y, radek);
        else
            s.TextLeft(x, y, radek);
        y -= 40;
    }
}

void pz09PopisPomeru(CAoSestStrana& s, CAoSestavyPrint* print, int y, const QString& popis)
{
    // The relation's description ("(1) Pracovní poměr", as a new relation is named) in a size
    // that fits its narrow column; one still too long on two lines of the row, split at its last
    // blank.
    constexpr int kX = 1015;
    // The text starts 15 inside the column, and 1015 + 165 is 1180, its right edge.
    constexpr int kSirka = 165;
    const quint16 font = FontDoSirky(print, kPz09Font8, popis, kSirka, kPz09Font6);
    const qsizetype mezera = popis.lastIndexOf(QLatin1Char(' '));
    // The text stays on one line if it fits, or if there is no blank to split at; a blank in the
    // very first place does not count, as it would leave the first line empty.
    if (SirkaTextu(print, font, popis) < kSirka || mezera <= 0) {
        s.SetFont(font);
        s.TextLeft(kX, y, popis, kSirka);
    } else {
        // "(1) Pracovní poměr" splits into "(1) Pracovní" and "poměr". Each half gets its own font
        // size, and the two lie 24 apart, within a row of 50.
        const QString prvni = popis.left(mezera);
        const QString druhy = popis.mid(mezera + 1);
        s.SetFont(FontDoSirky(print, kPz09Font6, prvni, kSirka, kPz09Font5));
        s.TextLeft(kX, y + 8, prvni, kSirka);
        s.SetFont(FontDoSirky(print, kPz09Font6, druhy, kSirka, kPz09Font5));
        s.TextLeft(kX, y - 16, druhy, kSirka);
    }
    // The caller goes on with the rest of the row and expects font 8 whatever size was used here.
    s.SetFont(kPz09Font8);
}

} // namespace

CBoSestPrehlZdrPoj09::CBoSestPrehlZdrPoj09(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

QString CBoSestPrehlZdrPoj09::FormatKodStatu(int kod)
{
    return CBoSestZdrPoj::FormatKodStatu(kod);
}

// Starts from an empty definition each time, so a repeated call does not add the sheets twice.
// Without a data source there are no pages.
int CBoSestPrehlZdrPoj09::BuildPages()
{
    m_pojistovny.clear();
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    if (!m_sestavy)
        return 0;
    CDBSestavyPrehlZdrp(*m_sestavy).ListPrehlZdrpPojistovny(Param().kod_data, m_pojistovny);
    for (const qint32 pojistovna : m_pojistovny) {
        AddStranyCasti(pojistovna, 1);
        AddStranyCasti(pojistovna, 2);
    }
    return static_cast<int>(m_definice.PocetStran());
}

// Adds the sheets of one insurer's part; a part without lines gets none.
void CBoSestPrehlZdrPoj09::AddStranyCasti(qint32 pojistovna, int cast)
{
    qint32 koeficienty = 0;
    qint32 pocet = 0;
    CDBSestavyPrehlZdrp(*m_sestavy)
        .CountPrehlZdrp(Param().kod_data, pojistovna, cast == 1, true, koeficienty, pocet);
    // Rounds up: a full sheet of lines gives one sheet, and a single line more gives two.
    const int listu = (pocet + kRadkuStrany - 1) / kRadkuStrany;
    if (listu <= 0)
        return;
    const QString titulek = (m_sestavy->GetData<CDaoZulpasDataFirma>()
                                 ? FormatTitulekZP(*m_sestavy->GetData<CDaoZulpasDataFirma>(),
                                                   m_sestavy->GetFirmaId(), pojistovna)
                                 : QString()) +
                            (cast == 1 ? QStringLiteral("-A") : QStringLiteral("-N"));
    for (int list = 1; list <= listu; ++list) {
        // The order of these keys is what DrawStrana relies on: insurer and coefficient sum in the
        // first set; part, sheet and number of sheets in the second. The page number is the count
        // before adding, plus one.
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                             {pojistovna, koeficienty, 0}, {cast, list, listu}, 0);
        m_definice.Aktualni()->m_prenasenyTitul = titulek;
    }
}

void CBoSestPrehlZdrPoj09::DrawPage(CAoTiskInfo& info)
{
    if (!GetTiskStrana(&info))
        return;
    DrawHlavicka(info);
    KreslitTiskStranu(info, [this](CAoSestStrana& s) { DrawStrana(s, 0, 100); });
}

// Draws a sheet from top to bottom: the organisation's box, the table grid with headings, the
// lines and, on the last sheet, the totals. Y values fall towards the bottom of the page.
void CBoSestPrehlZdrPoj09::DrawStrana(CAoSestStrana& s, int x0, int y0) const
{
    Q_UNUSED(x0);
    Q_UNUSED(y0);
    if (!m_sestavy)
        return;
    const qint32 pojistovna = s.m_klic1[0];
    const int cast = s.m_klic2[0];
    const int list = s.m_klic2[1];
    const bool ucast = cast == 1;
    const quint16 kod = Param().kod_data;

    s.SetFont(kPz09Font9);
    CAoOrganizace org;
    QString sidlo;
    if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>()) {
        // A result of 0 replaces whatever was loaded with an empty organisation, so the box is
        // printed with blank values.
        if (data->LoadOrganizace(m_sestavy->GetFirmaId(), pojistovna, &org) == 0)
            org = CAoOrganizace();
        sidlo = org.misto;
        const QString adresa =
            data->LoadAdresaOrg(m_sestavy->GetFirmaId(), pojistovna).FormatUlicePscObec();
        // The full address is preferred; the place from the organisation's record remains if the
        // address comes out empty.
        if (!adresa.isEmpty())
            sidlo = adresa;
    }
    s.Box(0, -10, kPz09Sirka, 200, 2);
    s.SetFont(kPz09Tucne10);
    pz09Radky(s, 50, -35, LoadText(1915), false);
    pz09Radky(s, 350, -35, org.ico_kod, false);
    pz09Radky(s, 50, -85, LoadText(1916), false);
    pz09Radky(s, 350, -85, org.nazev, false);
    pz09Radky(s, 50, -135, LoadText(1917), false);
    pz09Radky(s, 350, -135, sidlo, false);
    s.TextRight(1815, -35, LoadText(ucast ? 1918 : 1919));

    s.Box(0, kPz09Hlavicka, kPz09Sirka, 2400, 2);
    for (std::size_t i = 0; i < kPz09Sloupce.size(); ++i) {
        const Pz09Sloupec& c = kPz09Sloupce[i];
        s.SetFont(c.font);
        pz09Radky(s, pz09Stred(static_cast<int>(i) + 1), kPz09Hlavicka - c.odsazeni,
                  LoadText(c.nadpis), true);
        // Each column draws its right edge only, which is also the left edge of its neighbour.
        s.Line(c.po, kPz09Hlavicka, 0, 2400, 1);
    }
    s.Line(0, kPz09Radky, kPz09Sirka, 0, 1);

    std::vector<CAoPrehlZdrpRadek> radky;
    // Fetches this sheet's share only, by sheet number and sheet size. The size has to be the one
    // used to count the sheets, or lines would be repeated or lost.
    CDBSestavyPrehlZdrp(*m_sestavy)
        .ReadPrehlZdrp(kod, pojistovna, ucast, true, radky, list, kRadkuStrany);
    int y = kPz09Radky - 10;
    for (const CAoPrehlZdrpRadek& r : radky) {
        s.SetFont(kPz09Font8);
        s.TextLeft(15, y, r.rodne_cislo);
        s.TextLeft(215, y, r.uplne_jmeno, 535);
        // A line with a zero coefficient shows asterisks in the third column and skips both the
        // "D" mark and the state category.
        if (r.koef_poj != 0) {
            if (r.maldoh) {
                s.SetFont(kPz09Font7);
                s.TextCenter(pz09Stred(3), y, QStringLiteral("D"));
                s.SetFont(kPz09Font8);
            }
            if (r.platiStat != 0) {
                // Two codes are packed into one number, the first in the low byte: 2817 is 11 *
                // 256 + 1, so code 1 comes first and code 11 second. The slash appears only if
                // both give a text.
                const QString prvni = FormatKodStatu(r.platiStat & 0xFF);
                const QString druhy = FormatKodStatu((r.platiStat >> 8) & 0xFF);
                QString kategorie = prvni;
                if (!prvni.isEmpty() && !druhy.isEmpty())
                    kategorie += QLatin1Char('/');
                kategorie += druhy;
                s.TextCenter(pz09Stred(4), y, kategorie);
            }
        } else {
            s.TextCenter(pz09Stred(3), y, QStringLiteral("***"));
        }
        s.TextCenter(pz09Stred(5), y, FormatKodCinnosti09(r.druh_cinnosti));
        pz09PopisPomeru(s, m_print, y, r.popis_prac_pom);
        if (r.max_poj)
            s.TextCenter(pz09Stred(7), y, QStringLiteral("M"));
        s.TextRight(1415, y, FormatCastka(r.zap_prijem));
        s.TextRight(1615, y, FormatCastka(r.pojist_zam));
        // Widened before adding, because the sum of two 32-bit amounts may not fit into 32 bits.
        s.TextRight(1815, y, FormatCastka(qint64(r.pojist_zam) + r.pojist_org));
        y -= 50;
    }

    // The totals belong to the whole part, so they are left to its last sheet and summed by a
    // query; the lines at hand cover this sheet alone.
    if (list != s.m_klic2[2])
        return;
    qint32 prijem = 0;
    qint32 pojistZam = 0;
    qint32 pojistOrg = 0;
    CDBSestavyPrehlZdrp(*m_sestavy)
        .SumPrehlZdrp(kod, pojistovna, ucast, true, prijem, pojistZam, pojistOrg);
    s.Line(0, kPz09Celkem, kPz09Sirka, 0, 1);
    s.SetFont(kPz09Tucne9);
    s.TextCenter(pz09Stred(1), kPz09Celkem - 10, QStringLiteral("CELKEM:"));
    s.TextLeft(215, kPz09Celkem - 10, LoadText(ucast ? 1930 : 1931));
    // The coefficient sum is kept in hundredths: 250 becomes 2.5 before it is rounded to a whole
    // number.
    s.TextRight(735, kPz09Celkem - 10, QString::number(CeilAbs(double(s.m_klic1[1]) / 100.0)));
    s.TextRight(1415, kPz09Celkem - 10, FormatCastka(prijem));
    s.TextRight(1615, kPz09Celkem - 10, FormatCastka(pojistZam));
    s.TextRight(1815, kPz09Celkem - 10, FormatCastka(qint64(pojistZam) + pojistOrg));
}
