/*
 * Works out the row pages and the column pages of the settlement grid separately, then crosses
 * them into printed pages. BuildPages reads the rows and groups and stores three numbers in the
 * key of each page: the first row, the last row and the column page, where -1 stands for the
 * totals. DrawPage takes that key back, has nactiHodnoty load the sums the page needs, and only
 * then lets the const kresliMrizku draw from the members. A new BuildPages call drops all cached
 * sums.
 */
#include "reports/CBoSestPrehVyuctFin.h"

#include "common/Money.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavyPrehVyuctFin.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kVyuctSloupcu = 6;
constexpr int kVyuctPopis = 500;
constexpr int kVyuctMezera = 20;
constexpr int kVyuctRadek = 40;
constexpr int kVyuctFont = 8;
// Size 8 with 0x100 added for bold. kresliMrizku sets kVyuctFont again after each title, because
// later text takes the font set last.
constexpr int kVyuctFontTucne = 0x108;
// Rows with codes from 100 to 110, both ends included, describe the columns. They form the page
// heading, so the body skips them both when lines are counted and when they are drawn.
constexpr qint32 kVyuctHlavickaOd = 100;
constexpr qint32 kVyuctHlavickaDo = 110;
constexpr qint32 kVyuctHodnotyOd = 1000;
constexpr qint32 kVyuctHodnotyDo = 1000000;

bool vyuctPopisovac(qint32 kod)
{
    return kod >= kVyuctHlavickaOd && kod <= kVyuctHlavickaDo;
}

// Rows that take a line: every row but the rule-only separator 10 and the column descriptors.
bool vyuctPocitany(qint32 kod)
{
    return kod != 10 && !vyuctPopisovac(kod);
}

} // namespace

CBoSestPrehVyuctFin::CBoSestPrehVyuctFin(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy), m_kodData(param.kod_data)
{
}

bool CBoSestPrehVyuctFin::naSirku() const
{
    return (Param().GetTisknout() & CAoSestParam::kTiskNaSirku) != 0;
}

int CBoSestPrehVyuctFin::sirkaSloupce() const
{
    // The gap comes off after the division, so each column brings its own gap. Landscape gives
    // (2960 - 500) / 6 - 20 = 390 and the sixth column ends at exactly 2960. Portrait gives 1330 /
    // 6 = 221, less 20 is 201, and the lost remainder puts the last edge at 1826 of 1830.
    const int sirka = naSirku() ? 2960 : 1830;
    return (sirka - kVyuctPopis) / kVyuctSloupcu - kVyuctMezera;
}

std::vector<CBoSestPrehVyuctFin::StranaRadku>
CBoSestPrehVyuctFin::RozdelRadky(const std::vector<CAoPrehVyuctFinRadek>& radky, int radku,
                                 int zona)
{
    std::vector<StranaRadku> strany;
    if (radky.empty())
        return strany;
    std::size_t zacatek = 0;
    int pocet = 0;
    // Both are row indexes, with -1 for none. A later match in the zone replaces an earlier one,
    // so the page is filled as far as possible, and pred wins when both are set.
    std::ptrdiff_t pred = -1; // a row to begin the next page with
    std::ptrdiff_t po = -1;   // a separator to end the page with
    const auto pocitane = [&radky](std::size_t od, std::size_t do_) {
        int n = 0;
        for (std::size_t j = od; j < do_; ++j)
            n += vyuctPocitany(radky[j].kod) ? 1 : 0;
        return n;
    };
    for (std::size_t i = 0; i < radky.size(); ++i) {
        bool rez = false;
        // The limit is tested before row i is counted, so a cut comes once the rows before i
        // exceed it. With radku 3 and plain counted rows, the first page takes rows 0 to 3 and the
        // cut is made at i = 4.
        if (pocet > radku) {
            rez = true;
            std::size_t dalsi = i;
            if (pred >= 0) {
                // A candidate must lie after zacatek, so pred is at least 1 and the row before it
                // belongs to the page being closed.
                strany.push_back({radky[zacatek].poradi, radky[std::size_t(pred) - 1].poradi});
                dalsi = std::size_t(pred);
            } else if (po >= 0) {
                strany.push_back({radky[zacatek].poradi, radky[std::size_t(po)].poradi});
                dalsi = std::size_t(po);
            } else {
                strany.push_back({radky[zacatek].poradi, radky[i - 1].poradi});
            }
            zacatek = dalsi;
            // The rows from dalsi to i - 1 have been passed already but belong to the new page, so
            // its count starts with them. When the page is cut back to row 38 at i = 43 and all
            // those rows count, it starts at 5.
            pocet = pocitane(dalsi, i);
            pred = po = -1;
        }
        const CAoPrehVyuctFinRadek& r = radky[i];
        pocet += vyuctPocitany(r.kod) ? 1 : 0;
        // With radku 41 and zona 8, a break is looked for from the 34th counted row on. The row
        // that triggered a cut is no candidate, nor is the first row of a page, which would leave
        // an empty page behind.
        if (!rez && pocet > radku - zona && std::size_t(zacatek) < i) {
            if (r.format_rad == 1)
                pred = std::ptrdiff_t(i);
            else if (r.format_rad == 100)
                po = std::ptrdiff_t(i);
        }
    }
    // The loop closes a page only when another row follows, so the rest is added here.
    strany.push_back({radky[zacatek].poradi, radky.back().poradi});
    return strany;
}

// Orders the columns by their headings. The key of a group lists the text and number of each
// descriptor in turn and is compared item by item. Numbers are compared as text, so "10" comes
// before "9"; groups with equal keys keep the order they were read in.
void CBoSestPrehVyuctFin::seradSloupce(std::vector<Sloupec>& sloupce)
{
    CDBSestavyPrehVyuctFin::PrehVyuctFinSkupiny skupiny;
    CDBSestavyPrehVyuctFin(*m_sestavy)
        .ReadPrehVyuctFinSkupiny(m_kodData, kVyuctHlavickaOd, kVyuctHlavickaDo, skupiny);
    std::vector<std::pair<QStringList, Sloupec>> razene;
    for (const auto& [skupina, popisovace] : skupiny) {
        std::pair<QStringList, Sloupec> p;
        p.second.skupina = skupina;
        for (const auto& [kod, h] : popisovace) {
            p.first << h.text << QString::number(h.hodnota);
            p.second.nadpisy[kod] = h.text;
        }
        razene.push_back(std::move(p));
    }
    std::stable_sort(razene.begin(), razene.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [klic, sloupec] : razene)
        sloupce.push_back(std::move(sloupec));
    // The totals column is headed on the header lines the first group is described on.
    if (!skupiny.empty()) {
        for (const auto& [kod, h] : skupiny.begin()->second)
            m_nadpisyCelkem[kod] = LoadText(5289);
    }
}

int CBoSestPrehVyuctFin::BuildPages()
{
    // AddStrana appends and nactiHodnoty skips groups it already holds, so the pages and caches of
    // an earlier run have to go first.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_hlavicky.clear();
    m_radky.clear();
    m_stranySloupcu.clear();
    m_nadpisyCelkem.clear();
    m_hodnoty.clear();
    m_celkem.clear();
    m_celkemNacteno = false;
    if (!m_sestavy)
        return 0;
    CDBSestavyPrehVyuctFin(*m_sestavy)
        .ReadPrehVyuctFinRadky200(m_kodData, kVyuctHlavickaOd, kVyuctHlavickaDo, m_hlavicky);
    CDBSestavyPrehVyuctFin(*m_sestavy)
        .ReadPrehVyuctFinRadky(m_kodData, 10, kVyuctHodnotyDo, m_radky);
    std::vector<Sloupec> sloupce;
    seradSloupce(sloupce);
    // Fourteen groups give column pages of 6, 6 and 2; the min keeps the last slice inside the
    // vector.
    for (std::size_t i = 0; i < sloupce.size(); i += kVyuctSloupcu) {
        const auto konec =
            sloupce.begin() + std::ptrdiff_t(std::min(i + kVyuctSloupcu, sloupce.size()));
        m_stranySloupcu.emplace_back(sloupce.begin() + std::ptrdiff_t(i), konec);
    }
    const bool sirka = naSirku();
    // Without body rows there are no row pages, and so no printed pages at all, not even for the
    // totals.
    const std::vector<StranaRadku> stranyRadku =
        RozdelRadky(m_radky, sirka ? 41 : 63, sirka ? 5 + 3 : 7 + 3);
    const auto pridat = [&](int stranaSloupcu) {
        for (const StranaRadku& r : stranyRadku)
            m_definice.AddStrana(sirka ? 0 : 1, 0, {r.prvni, r.posledni, stranaSloupcu}, {0, 0, 0},
                                 0);
    };
    // All row pages of one column page come before the next column page: three row pages and two
    // column pages give six pages, then three with the totals.
    for (std::size_t i = 0; i < m_stranySloupcu.size(); ++i)
        pridat(int(i));
    // The totals pages close the report.
    pridat(-1);
    return int(m_definice.PocetStran());
}

void CBoSestPrehVyuctFin::nactiHodnoty(int stranaSloupcu)
{
    if (!m_sestavy)
        return;
    if (stranaSloupcu < 0) {
        // The flag is needed because an empty m_celkem could also mean that the totals were read
        // and there were none.
        if (!m_celkemNacteno)
            CDBSestavyPrehVyuctFin(*m_sestavy)
                .ReadCelkVyuctFin(m_kodData, kVyuctHodnotyOd, kVyuctHodnotyDo, m_celkem);
        m_celkemNacteno = true;
        return;
    }
    if (std::size_t(stranaSloupcu) >= m_stranySloupcu.size())
        return;
    for (const Sloupec& sloupec : m_stranySloupcu[std::size_t(stranaSloupcu)]) {
        // The operator[] creates the entry as the read is called, so a group without sums stays as
        // an empty map and is not read again for the next row page.
        if (m_hodnoty.count(sloupec.skupina) == 0)
            CDBSestavyPrehVyuctFin(*m_sestavy)
                .ReadHodnVyuctFin(m_kodData, sloupec.skupina, kVyuctHodnotyOd, kVyuctHodnotyDo,
                                  m_hodnoty[sloupec.skupina]);
    }
}

void CBoSestPrehVyuctFin::DrawPage(CAoTiskInfo& info)
{
    const CAoSestStrana* strana = GetTiskStrana(&info);
    if (!strana)
        return;
    const int stranaSloupcu = strana->m_klic1[2];
    nactiHodnoty(stranaSloupcu);
    DrawHlavickaStrany(info, strana);
    KreslitTiskStranu(info, [&](CAoSestStrana& s) {
        kresliMrizku(s, 0, 100, s.m_klic1[0], s.m_klic1[1], stranaSloupcu);
    });
}

void CBoSestPrehVyuctFin::kresliMrizku(CAoSestStrana& s, int x0, int y0, qint32 prvni,
                                       qint32 posledni, int stranaSloupcu) const
{
    // Static, because the references taken below must outlive the expressions and the lambda that
    // yield them.
    static const std::vector<Sloupec> kZadne;
    static const std::map<qint32, qint32> kPrazdne;
    const bool celkem = stranaSloupcu < 0;
    const std::vector<Sloupec>& sloupce =
        celkem || std::size_t(stranaSloupcu) >= m_stranySloupcu.size()
            ? kZadne
            : m_stranySloupcu[std::size_t(stranaSloupcu)];
    const int pocet = celkem ? 1 : int(sloupce.size());
    const int w = sirkaSloupce();
    const int sirkaStrany = naSirku() ? 2960 : 1830;
    const auto xSloupce = [&](int j) {
        return x0 + kVyuctPopis + kVyuctMezera + j * (w + kVyuctMezera);
    };
    const int horni = y0 - 120;
    s.SetFont(9);
    s.SetFont(kVyuctFont);
    // The header lines at their own line numbers; the body starts under the last.
    int radekTela = 0;
    // Height falls by 40 a line, going down the page. Each row in m_hlavicky pushes the start of
    // the body down, even one that is then skipped because its code is no descriptor.
    for (const CAoPrehVyuctFinRadek& h : m_hlavicky) {
        const int y = horni - kVyuctRadek * h.poradi;
        radekTela = std::max(radekTela, h.poradi + 1);
        if (!vyuctPopisovac(h.kod))
            continue;
        s.TextLeft(x0, y, h.popis_text, kVyuctPopis);
        s.Line(x0, y - kVyuctRadek, kVyuctPopis, 0, 2);
        for (int j = 0; j < pocet; ++j) {
            s.Line(xSloupce(j), y - kVyuctRadek, w, 0, 2);
            QString nadpis;
            if (celkem) {
                const auto it = m_nadpisyCelkem.find(h.kod);
                nadpis = it == m_nadpisyCelkem.end() ? QString() : it->second;
            } else {
                const auto it = sloupce[std::size_t(j)].nadpisy.find(h.kod);
                nadpis = it == sloupce[std::size_t(j)].nadpisy.end() ? QString() : it->second;
            }
            s.TextCenter(xSloupce(j) + w / 2, y, nadpis);
        }
    }
    const auto hodnotySloupce = [&](int j) -> const std::map<qint32, qint32>& {
        if (celkem)
            return m_celkem;
        const auto it = m_hodnoty.find(sloupce[std::size_t(j)].skupina);
        return it == m_hodnoty.end() ? kPrazdne : it->second;
    };
    int y = horni - kVyuctRadek * radekTela;
    for (const CAoPrehVyuctFinRadek& r : m_radky) {
        if (r.poradi < prvni || r.poradi > posledni || vyuctPopisovac(r.kod))
            continue;
        // Code 10 draws its rules and leaves y alone, so the next row stands at the same height;
        // code 11 goes on to the cells and takes a line. This has to agree with vyuctPocitany, or
        // the pages would be cut for a different number of lines than they draw.
        if (r.kod == 10 || r.kod == 11) {
            if (r.format_hod == 100)
                s.Line(x0, y + 5, kVyuctPopis, 0, 1);
            if (r.format_rad == 100)
                for (int j = 0; j < pocet; ++j)
                    s.Line(xSloupce(j), y + 5, w, 0, 1);
            if (r.kod == 10)
                continue;
        } else {
            if (r.format_rad == 1)
                s.Line(x0, y + 5, xSloupce(pocet - 1) + w - x0, 0, 2);
            if (r.format_hod == 0) {
                // A section title across the page.
                s.SetFont(kVyuctFontTucne);
                s.TextLeft(x0, y, r.popis_text, sirkaStrany);
                s.SetFont(kVyuctFont);
            } else {
                s.TextLeft(x0, y, r.popis_text, kVyuctPopis);
            }
        }
        for (int j = 0; j < pocet; ++j) {
            const std::map<qint32, qint32>& hodnoty = hodnotySloupce(j);
            const auto it = hodnoty.find(r.kod);
            // A code without a sum counts as zero and is printed as a formatted amount. Formats
            // other than 2 and 3 leave the cell empty, as for a section title with format 0.
            const qint32 hodnota = it == hodnoty.end() ? 0 : it->second;
            QString text;
            if (r.format_hod == 2)
                text = FormatCastka(hodnota);
            else if (r.format_hod == 3)
                text = FormatCastkaTisiciny(hodnota);
            s.TextRight(xSloupce(j) + w, y, text, w);
        }
        y -= kVyuctRadek;
    }
}

void RegisterSestavyPrehVyuctFin(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    // The lambda keeps the bare pointer and passes it to each report it makes, so sestavy has to
    // outlive the factory's use of it and those reports.
    tovarna.Registrovat(QStringLiteral("CBoSestPrehVyuctFin"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestPrehVyuctFin>(kod, sestavy, param);
                        });
}
