// The fixed pay-slip grid: the labels of the period's year, the row records and their drawing.

#include "reports/CAoRadkyVLFix.h"

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/Language.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"
#include "reports/HlavickaListku.h"
#include "reports/ProcentoSirky.h"
#include "reports/RadkyListku.h"

#include <algorithm>

namespace {

constexpr int kFixFont8 = 8;
constexpr int kFixFont10 = 10;
constexpr int kFixPero = 1;

// Id 0 stands for a cell without a label and gives an empty string without a look-up. Texts are
// loaded in language 1 for every slip.
QString fixText(int id)
{
    QString text;
    if (id != 0)
        LoadStringJazyk(text, id, 1);
    return text;
}

// Column c of a "\n"-led text (column 0 is the empty one before the first "\n").
QString fixSloupec(const QString& text, int c)
{
    return GetSubString(text, c, QLatin1Char('\n'));
}

struct FixRadekMrizky
{
    std::array<quint8, 3> bunky;
    quint8 priznaky;
};

// Cell kinds of the rows 1 to 26 in 2008 and later.
FixRadekMrizky fixMrizka2009(int i)
{
    static constexpr std::array<std::array<quint8, 3>, 26> kBunky = {{
        {1, 1, 4}, {8, 1, 4}, {2, 2, 2},  {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 2},
        {1, 1, 1}, {2, 1, 1}, {1, 1, 1},  {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1},
        {2, 1, 2}, {1, 1, 1}, {1, 1, 1},  {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 16},
        {1, 1, 1}, {1, 1, 2}, {1, 1, 16}, {1, 1, 2}, {1, 1, 1},
    }};
    // Rows count from 1, so row 1 reads index 0, and i must stay within 1 to 26. The flags
    // returned here are 0; the row's own flags come from fixPriznaky.
    return {kBunky[i - 1], 0};
}

// Cell kinds of the rows 4 to 26 in 2006 and 2007; 2005 differs in row 7.
std::array<quint8, 3> fixBunky2006(int i, bool rok2005)
{
    static constexpr std::array<std::array<quint8, 3>, 23> kBunky = {{
        {1, 1, 1}, {1, 1, 1},  {1, 1, 2}, {1, 1, 1}, {1, 1, 1},  {2, 1, 1}, {1, 1, 2}, {1, 1, 1},
        {1, 1, 1}, {1, 1, 1},  {1, 1, 1}, {2, 1, 2}, {1, 1, 1},  {1, 1, 1}, {1, 1, 1}, {1, 1, 1},
        {1, 1, 1}, {1, 1, 16}, {1, 1, 1}, {1, 1, 2}, {1, 1, 16}, {1, 1, 2}, {1, 1, 1},
    }};
    // In 2005 the middle cell of row 7 is a rule, where the table gives a label and value.
    if (rok2005 && i == 7)
        return {1, 2, 1};
    // The table starts at row 4, so i = 4 reads index 0. Rows 1 to 3 must not reach this point;
    // fixBunky answers them beforehand.
    return kBunky[i - 4];
}

// Cell kinds of the rows 4 to 26 before 2005.
std::array<quint8, 3> fixBunky2004(int i)
{
    // The format cells sit in the right cell of row 23 and the middle cell of row 26 in these
    // years.
    static constexpr std::array<std::array<quint8, 3>, 23> kBunky = {{
        {1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 2, 1},  {1, 1, 1}, {2, 1, 1}, {1, 1, 2},  {1, 1, 1},
        {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {2, 1, 1},  {1, 1, 1}, {1, 1, 2}, {1, 1, 1},  {1, 1, 1},
        {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 16}, {1, 1, 1}, {1, 2, 2}, {1, 16, 1},
    }};
    return kBunky[i - 4];
}

// The flags lie above the six kind bits, so adding them to kind 11 loses nothing: row 4 becomes
// 0x4B, row 25 0x8B and row 26, which carries both flags, 0xCB.
quint8 fixPriznaky(int i)
{
    if (i <= 3)
        return 0;
    if (i == 25)
        return 0x80;
    if (i == 26)
        return 0xC0;
    return 0x40;
}

// Rows 1 to 3 have the same cells in every year, which is why the tables for earlier years leave
// them out.
std::array<quint8, 3> fixBunky(int rok, int i)
{
    if (rok >= 2008 || i <= 3)
        return fixMrizka2009(i).bunky;
    if (rok >= 2005)
        return fixBunky2006(i, rok == 2005);
    return fixBunky2004(i);
}

// String ids of the left, middle and right label of row i. They follow the same year limits as the
// cell kinds, with 2008 apart, so a change of a year's layout has to be made in both places.
std::array<qint32, 3> fixIdPopisu(int rok, int i)
{
    if (rok >= 2009)
        return {8101 + i, 8131 + i, 8161 + i};
    // Only the middle labels of rows 19 to 22 differ from 2009: row 20 takes 8201 instead of 8151.
    if (rok == 2008)
        return {8101 + i, i >= 19 && i <= 22 ? 8200 + i - 19 : 8131 + i, 8161 + i};
    if (rok >= 2005) {
        // The left cell of row 15 is a rule in these years and needs no label.
        const qint32 levy = i == 15 ? 0 : 8001 + i;
        // The middle labels come from two id runs. In 2005 row 9 has 8040, rows 10 to 13 use 8093
        // to 8096, and row 14 goes on with 8041. From 2006 the second run starts at row 7 with
        // 8091 and ends at row 13 with 8097.
        qint32 stredni = 0;
        if (rok == 2005)
            stredni = i <= 9 ? 8031 + i : i <= 13 ? 8083 + i : i <= 21 ? 8027 + i : 8029 + i;
        else
            stredni = i <= 6 ? 8031 + i : i <= 13 ? 8084 + i : i <= 21 ? 8027 + i : 8029 + i;
        // The right labels leave their run for rows 23 and 24, which use 8056 and 8057, just after
        // the last middle id 8055. Row 25 then continues with 8086, following 8085 of row 22.
        const qint32 pravy = i <= 14   ? 8061 + i
                             : i <= 22 ? 8063 + i
                             : i <= 24 ? 8033 + i
                                       : 8061 + i;
        return {levy, stredni, pravy};
    }
    return {8001 + i, 8031 + i, 8061 + i};
}

} // namespace

// The period state is kept as a bare pointer and read again when the page header is drawn, so it
// must outlive the slip. Without a month the pointer is null and the firm text stays empty.
CAoRadkyVLFix::CAoRadkyVLFix(const CAoSestParam* param, int rezim, const CBoMesicKontext* mesic)
    : m_rezim(rezim), m_stav(mesic ? &mesic->GetCasovyStav() : nullptr), m_param(param)
{
    CAoObdobi obdobi;
    if (param)
        obdobi = param->obdobiOd;
    else if (mesic)
        obdobi = mesic->GetObdobi();
    m_rok = obdobi.rok;
    m_mesic = obdobi.mesic;
    if (CDaoZulpasData* data = mesic ? mesic->GetData() : nullptr)
        DataCast<CDaoZulpasDataFirma>(data)->GetFirmaOrganizaceText(m_textFirmy);
    // Labels and cell kinds depend on the year, so m_rok has to be set before the grid is built.
    vytvoritMrizku();
    m_konecRadku = 28;
}

int CAoRadkyVLFix::Rok() const
{
    return m_rok;
}

void CAoRadkyVLFix::vytvoritMrizku()
{
    for (int i = 1; i <= kPocetRadku; ++i) {
        const std::array<qint32, 3> id = fixIdPopisu(m_rok, i);
        // The leading "\n" makes column 0 empty, so the label of cell c is read back as column c +
        // 1.
        const QString popisy = QLatin1Char('\n') + fixText(id[0]) + QLatin1Char('\n') +
                               fixText(id[1]) + QLatin1Char('\n') + fixText(id[2]) +
                               QLatin1Char('\n');
        PridejRadekPopisy(quint8(i), kDruhRadku, fixBunky(m_rok, i), id, popisy, fixPriznaky(i));
    }
}

// Here n is a position in the list, not a row number; FindRadek looks up by row. The pointer is
// valid only until the list is next changed.
const CAoRadekVLFix* CAoRadkyVLFix::GetRadek(int n) const
{
    if (n < 1 || n > int(m_radky.size()))
        return nullptr;
    return &m_radky[std::size_t(n - 1)];
}

CAoRadekVLFix* CAoRadkyVLFix::FindRadek(int radek)
{
    for (CAoRadekVLFix& r : m_radky)
        if (r.radek == radek)
            return &r;
    return nullptr;
}

void CAoRadkyVLFix::PridejRadekPopisy(quint8 radek, quint8 druh, const std::array<quint8, 3>& bunky,
                                      const std::array<qint32, 3>& idPopisu, const QString& popisy,
                                      quint8 priznaky)
{
    m_radky.push_back({radek, bunky, idPopisu, popisy, QString(), quint8(druh + priznaky)});
}

void CAoRadkyVLFix::PridejRadekText(quint8 radek, quint8 druh, const std::array<quint8, 3>& bunky,
                                    const QString& text, quint8 priznaky)
{
    m_radky.push_back({radek, bunky, {0, 0, 0}, QString(), text, quint8(druh + priznaky)});
}

// The labels and cell kinds built for the year stay as they are. A line whose row is not in the
// grid changes nothing.
void CAoRadkyVLFix::SetRadekText(const CAoRadekVL& radek)
{
    for (CAoRadekVLFix& r : m_radky)
        if (r.radek == radek.radek) {
            r.textHodnot = radek.text;
            r.typ = radek.typ;
        }
}

void CAoRadkyVLFix::SetHlavicka(const CAoRadekVL& radek)
{
    if (radek.radek != 0)
        return;
    const auto bezMezer = [](QString t) {
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    };
    if (radek.typ == 1) {
        const QString prvni = fixSloupec(radek.text, 0);
        m_textUzivatele = bezMezer(prvni);
        // The second text starts at the 21st character of the first column, and leading "#"
        // characters are dropped. A shorter column leaves it empty.
        QString utvar = prvni.mid(20);
        while (utvar.startsWith(QLatin1Char('#')))
            utvar.remove(0, 1);
        m_textUtvaru = bezMezer(utvar);
        m_textMesice = bezMezer(fixSloupec(radek.text, 2));
    } else if (radek.typ == 2) {
        m_textJmena = bezMezer(fixSloupec(radek.text, 0));
        m_textCisla = bezMezer(fixSloupec(radek.text, 1));
        m_textOrganizace = bezMezer(fixSloupec(radek.text, 2));
    }
}

CAoRadkyVL::Info CAoRadkyVLFix::GetRadkyInfo() const
{
    CAoRadkyVL::Info info;
    for (const CAoRadekVLFix& r : m_radky) {
        // The mask removes the flags, so row 26 with 0xCB counts as kind 11. Plain grid rows
        // therefore raise only `posledni`, and `natazeni` keeps its default 99.
        const int druh = r.typ & 0x3F;
        info.posledni = std::max(info.posledni, int(r.radek));
        if (druh != 11 && druh != 13)
            info.posledniPul = std::max(info.posledniPul, int(r.radek));
    }
    return info;
}

void CAoRadkyVLFix::PonechRadky(int a, int b)
{
    PonechRadkyListku(m_radky, a, b);
}

void CAoRadkyVLFix::PridejCast(int p, int q)
{
    const QString cast = fixText(1020) + QString::number(p) + QLatin1Char('/') + QString::number(q);
    // Only records of kind 2 get the text, whatever their flags; the grid rows of kind 11 are left
    // alone.
    for (CAoRadekVLFix& r : m_radky)
        if ((r.typ & 0x3F) == 2)
            AppendRadek(r.textHodnot, cast, true);
}

void CAoRadkyVLFix::PridejZpravy(const QString& poznamka, const QString& zprava)
{
    // The counter is captured by reference, so each line handed over takes the next row: with a
    // last row of 26 the first one lands on row 27.
    int radek = GetRadkyInfo().posledni + 1;
    PridejZpravyListku(poznamka, zprava, [&](quint8 druh, const QString& text) {
        PridejRadekText(quint8(radek++), druh, {0, 0, 0}, text, 0);
    });
}

QString CAoRadkyVLFix::FormatCastkaRok(qint64 halere) const
{
    return m_rok == 2008 ? FormatCastkaHal2(qint32(halere)) : FormatCastkaHal(qint32(halere));
}

int CAoRadkyVLFix::x(int procent) const
{
    return m_pocatekX + ProcentoSirky(m_sirka, procent);
}

int CAoRadkyVLFix::w(int procent) const
{
    return ProcentoSirky(m_sirka, procent);
}

void CAoRadkyVLFix::kreslitHlavicku(CAoSestStrana& strana, CAoTiskInfo& telo) const
{
    // The state of the month: its settlement date, else a control print.
    const CAoObdobi obdobi{quint8(m_mesic), quint16(m_rok)};
    QString stav = fixText(5575);
    if (const CBoCasovyStav* cs = m_stav) {
        const COleDateTime datum = cs->GetStavMesHodnoty(obdobi).vyuct;
        if (datum.GetStatus() == COleDateTime::valid)
            stav = FormatDatum(datum);
    }
    // The returned top replaces the one in `telo`, and Draw reads it afterwards to place the body
    // below the header.
    telo.m_top = KreslitHlavickuListku(
        strana, telo,
        {m_textFirmy, fixText(8000), fixText(1527) + FormatObdobiOdDo(obdobi, obdobi), stav});
}

void CAoRadkyVLFix::Draw(const CAoTiskInfo* info, CAoSestStrana* strana, QSize velikost, int lh,
                         bool hlavicka, int pocatek, bool tisk)
{
    m_sirka = velikost.width();
    m_vyska = velikost.height();
    m_pocatekX = 0;
    m_pocatekY = 0;
    if (strana == nullptr || (tisk && info == nullptr))
        return;
    strana->SetFont(kFixFont8);
    // A copy is used because the header moves the top edge; the caller's print information stays
    // unchanged.
    if (tisk) {
        // The header takes the top 15 mm of the page; the body lies below it.
        CAoTiskInfo telo = *info;
        if (hlavicka)
            kreslitHlavicku(*strana, telo);
        m_sirka = telo.Sirka();
        m_vyska = telo.Vyska();
        m_pocatekX = telo.m_left;
        // Each start row beyond the first moves the slip one line down: with `pocatek` 3 and `lh`
        // 40 it begins 80 units lower. Smaller y values are lower on the page.
        m_pocatekY = telo.m_top - 5 - (pocatek - 1) * lh;
    }
    strana->SetFont(kFixFont8);
    // Left edges of the three cells in percent of the width. Right-aligned values are anchored 28
    // percent further, at 33, 63 and 93, just inside the vertical lines at 34 and 64 and the
    // frame's edge at 94.
    static constexpr std::array<int, 3> kX = {5, 35, 65};
    for (const CAoRadekVLFix& r : m_radky) {
        if (r.radek == 0)
            continue;
        const int y = m_pocatekY - r.radek * lh;
        const int ySep = y - lh / 2;
        strana->SetFont(kFixFont8);
        for (int c = 0; c < 3; ++c) {
            const QString popis = fixSloupec(r.textPopisu, c + 1);
            const QString hodnota = fixSloupec(r.textHodnot, c + 1);
            const int xc = kX[std::size_t(c)];
            switch (r.druhyBunek[std::size_t(c)]) {
            case kBunkaHodnota:
                strana->TextLeft(x(xc), y, popis, w(14));
                strana->TextRight(x(xc + 28), y, hodnota, w(14));
                break;
            case kBunkaCara:
                // The length is a difference of two rounded positions, so the rule ends exactly on
                // the vertical line or frame edge; a width taken from 30 percent could miss it by
                // rounding.
                strana->Line(x(4 + 30 * c), ySep, w(34 + 30 * c) - w(4 + 30 * c), 0, kFixPero);
                break;
            case kBunkaVedle:
                strana->TextLeft(x(xc), y, popis, w(14));
                strana->TextLeft(x(xc + 14), y, hodnota, w(14));
                break;
            case kBunkaText:
                strana->TextLeft(x(xc), y, hodnota, w(19));
                break;
            // A value "20\t1500" under a label "Days %s" draws "Days 20" on the left and "1500" on
            // the right. Without a tab the whole value goes into the label and the right side
            // stays empty.
            case kBunkaFormat: {
                const qsizetype tab = hodnota.indexOf(QLatin1Char('\t'));
                const QString prvni = tab >= 0 ? hodnota.left(tab) : hodnota;
                const QString druha = tab >= 0 ? hodnota.mid(tab + 1) : QString();
                QString text = popis;
                text.replace(QLatin1String("%s"), prvni);
                strana->TextLeft(x(xc), y, text, w(14));
                strana->TextRight(x(xc + 28), y, druha, w(14));
                break;
            }
            default:
                break;
            }
        }
    }
    const int horni = m_pocatekY - lh / 2;
    // The bottom lies 27 lines below the top, for odd line heights too: with `lh` 35 the edges are
    // 17 and 962 units below the origin, 945 apart. This must match the height of the box, or the
    // vertical lines would not meet its lower edge. Row 28 falls half a line under it.
    const int dolni = m_pocatekY - 25 * lh - (5 * lh) / 2;
    strana->Line(x(34), horni, 0, horni - dolni, kFixPero);
    strana->Line(x(64), horni, 0, horni - dolni, kFixPero);
    strana->Box(m_pocatekX + w(4), horni, w(94) - w(4), 27 * lh, kFixPero, false);
}
