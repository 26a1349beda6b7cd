/*
 * Cuts the rows of a user report into pages and draws one page at a time. BuildPages loads the
 * stored columns and adds page definitions: detail pages first, then the transposed pages of the
 * groups, then those of the grand total. DrawPage turns the current page number into an index and
 * has PreparePage read that page's rows and fill the shared template m_vzor. BuildPages has to run
 * first, because reading and drawing depend on the columns, heading row and page marks it sets.
 */
#include "reports/CBoUzivSest.h"

#include "db/CDaoZulpasDataSestavy.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"

#include <QPoint>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr quint32 kSoucetBit = 1u << 1;
constexpr quint32 kNeukladatSloupecBit = 1u << 11;
constexpr quint32 kSkupinaBit = 1u << 14;
constexpr quint32 kStrankaSkupinyBit = 1u << 15;
constexpr int kUzivSestVyskaRadku = 50;

bool vidi(quint32 info, quint32 bit)
{
    return (info & bit) != 0;
}

// The months (first, last) of a column's range code: the year, its halves and quarters, else
// the month of that number.
std::pair<int, int> mesiceRozsahu(int kod)
{
    switch (kod) {
    case 20:
        return {1, 12};
    case 21:
        return {1, 6};
    case 22:
        return {7, 12};
    case 25:
        return {1, 3};
    case 26:
        return {4, 6};
    case 27:
        return {7, 9};
    case 28:
        return {10, 12};
    default:
        return {kod, kod};
    }
}

} // namespace

// m_radkuNaStranu is computed from m_naVysku, so m_naVysku has to stay declared before it in the
// class. Pages are upright unless kTiskNaSirku is set.
CBoUzivSest::CBoUzivSest(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_naVysku(!(param.GetTisknout() & CAoSestParam::kTiskNaSirku)),
      m_radkuNaStranu(m_naVysku ? kRadkuNaVysku : kRadkuNaSirku),
      m_transponovat(param.GetTisknout() & kTransponovat),
      m_bezPodrobnych(param.GetTisknout() & kBezPodrobnych), m_mesice(param.tridit == 8)
{
}

int CBoUzivSest::GetPocetBunek() const
{
    if (!m_mesice)
        return static_cast<int>(m_sloupce.size());
    const CAoObdobi& od = Param().obdobiOd;
    const CAoObdobi& po = Param().obdobiDo;
    // Both end months count, and one more cell holds the line's heading: November to February of
    // the next year gives 12 + 2 - 11 + 1 = 4 months, so 5 cells. A period that ends before it
    // starts leaves the heading cell alone.
    return std::max(0, (po.rok - od.rok) * 12 + po.mesic - od.mesic + 1) + 1;
}

void CBoUzivSest::Register(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    // The maker holds the bare pointer, so sestavy has to outlive the factory's use of it.
    tovarna.Registrovat(QStringLiteral("CBoUzivSest"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoUzivSest>(kod, sestavy, param);
                        });
}

// Callers give either a range of row numbers with a and b at -1, or 0, 0 and a row type in a.
// Outside the month layout m_sloupce has to be loaded first, since its size is the number of cells
// to read. Without a data service the result is empty.
std::vector<CAoUzivSestRadek> CBoUzivSest::nacist(qint32 od, qint32 po, int a, int b) const
{
    std::vector<CAoUzivSestRadek> radky;
    if (m_sestavy)
        CDBSestavyUzivSest(*m_sestavy).LoadUzivSest(kodLst(), od, po, a, b, GetPocetBunek(), radky);
    return radky;
}

void CBoUzivSest::pridatStrany(int prvni, int posledni, int skupina, const QString& titul1,
                               const QString& titul2)
{
    // PreparePage reads these three keys back: the first two are row numbers on detail pages but
    // column numbers from 1 on transposed ones, the third is the group row's number or 0.
    m_definice.AddStrana(m_naVysku ? 1 : 0, 0, {prvni, posledni, skupina}, {}, 0, titul2, titul1);
}

int CBoUzivSest::BuildPages()
{
    m_sloupce.clear();
    m_vzorStrana = 0;
    std::vector<CAoUSestSloupec> vse;
    if (CDaoZulpasDataSestavy* data =
            m_sestavy ? m_sestavy->GetData<CDaoZulpasDataSestavy>() : nullptr)
        data->LoadSestavaSloupce(kodLst(), vse);
    // Leaving out the columns that are not stored keeps the index in m_sloupce equal to the index
    // of the cell in a row. Columns of width 0 stay, as they still count as cells.
    for (const CAoUSestSloupec& s : vse)
        if (!vidi(s.info, kNeukladatSloupecBit))
            m_sloupce.push_back(s);
    if (m_sloupce.size() >= kMaxSloupcu || !m_sestavy) {
        m_sloupce.clear();
        return 0;
    }
    // The first column that is printed carries the labels of the group rows and the total.
    m_klicovy = 0;
    for (std::size_t j = 0; j < m_sloupce.size(); ++j)
        if (m_sloupce[j].sirka > 0) {
            m_klicovy = static_cast<int>(j) + 1;
            break;
        }
    int strankovaci = 0;
    for (std::size_t j = 0; j < m_sloupce.size(); ++j) {
        const CAoUSestSloupec& s = m_sloupce[j];
        if (s.sirka > 0 && !vidi(s.info, kSoucetBit) && vidi(s.info, kStrankaSkupinyBit)) {
            strankovaci = static_cast<int>(j) + 1;
            break;
        }
    }
    const int rows = m_radkuNaStranu;
    const quint16 k = kodLst();
    if (!m_bezPodrobnych) {
        if (strankovaci == 0) {
            const qint32 n = CDBSestavyUzivSest(*m_sestavy).CountUzivSest(k, -1, -1);
            // Row 1 is the heading, so the details start at 2, and the heading repeated on each
            // page leaves rows - 1 lines for them: upright pages take rows 2 to 50, 51 to 99 and
            // so on up to n.
            for (qint32 a = 2; a <= n; a += rows - 1) {
                const qint32 c = std::min(a + rows - 2, n);
                if (CDBSestavyUzivSest(*m_sestavy)
                        .CountUzivSestRozsah(k, CAoUzivSestRadek::kPrazdny, a, c) != 0)
                    pridatStrany(a, c, 0, titul(), {});
            }
        } else {
            // Each group (its rows, its group row and the empty row after it) on pages of its
            // own, titled by the group's label.
            qint32 prvni = 2;
            for (const CAoUzivSestRadek& g : nacist(0, 0, CAoUzivSestRadek::kSkupinaStrana, -1)) {
                const QString popisek = g.texty.value(m_klicovy - 1);
                // With 50 rows to a page and the first group row at 60, konec is 61: the pages are
                // 2 to 51 and 52 to 61, and the next group starts at 62.
                const qint32 konec = g.cislo_radku + 1;
                for (qint32 a = prvni; a <= konec; a += rows) {
                    const qint32 c = std::min(a + rows - 1, konec);
                    if (CDBSestavyUzivSest(*m_sestavy)
                            .CountUzivSestRozsah(k, CAoUzivSestRadek::kPrazdny, a, c) != 0)
                        pridatStrany(a, c, g.cislo_radku, popisek, titul());
                }
                prvni = g.cislo_radku + 2;
            }
        }
    }
    if (m_transponovat) {
        const int m = static_cast<int>(m_sloupce.size());
        m_prvniSkupinova = 0;
        for (const CAoUzivSestRadek& g : nacist(0, 0, CAoUzivSestRadek::kSkupinaStrana, -1)) {
            // The range counts columns here: with 31 lines to a page, 35 columns give the pages 1
            // to 31 and 32 to 35 for each group row.
            for (int c = 1; c <= m; c += rows) {
                if (m_prvniSkupinova == 0)
                    m_prvniSkupinova = static_cast<int>(m_definice.PocetStran()) + 1;
                pridatStrany(c, std::min(c + rows - 1, m), g.cislo_radku, {}, titul());
            }
        }
        m_prvniSouhrnna = static_cast<int>(m_definice.PocetStran()) + 1;
        for (int c = 1; c <= m; c += rows)
            pridatStrany(c, std::min(c + rows - 1, m), 0, titul(), {});
        // Without group pages both marks name the same page, so PreparePage takes no page for a
        // group's.
        if (m_prvniSkupinova == 0)
            m_prvniSkupinova = m_prvniSouhrnna;
    }
    const std::vector<CAoUzivSestRadek> nadpis = nacist(1, 1, -1, -1);
    m_nadpis = nadpis.empty() ? CAoUzivSestRadek{} : nadpis.front();
    return static_cast<int>(m_definice.PocetStran());
}

void CBoUzivSest::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(m_naVysku ? 1 : 2, info);
}

void CBoUzivSest::DrawPage(CAoTiskInfo& info)
{
    const int n = info.m_nCurPage - PrvniStrana() + 1;
    if (n < 1 || n > static_cast<int>(m_definice.PocetStran()))
        return;
    // Drawing the page already held does not prepare it again, which would count its data rows in
    // m_pocitadlo a second time.
    if (m_vzorStrana != n)
        PreparePage(n);
    DrawHlavickaStrany(info, &m_vzor);
    if (m_print)
        m_vzor.Print(QPoint(info.m_left, info.m_top), *m_print);
}

// n has to lie between 1 and the number of built pages; DrawPage checks that, this method does
// not. m_pocitadlo and m_sirkaCary carry over from the pages prepared before, so the row numbers
// follow the order of preparation.
void CBoUzivSest::PreparePage(int n)
{
    m_vzor.ClearPrvky();
    const CAoSestStrana& strana = m_definice.GetStrana(static_cast<std::size_t>(n - 1));
    const int prvni = strana.m_klic1[0];
    const int posledni = strana.m_klic1[1];
    const auto vypsatSloupce = [&](const std::vector<CAoUzivSestRadek>& radky) {
        if (radky.empty())
            return;
        m_radek = radky.front();
        int l = 0;
        for (int j = prvni; j <= posledni && j <= static_cast<int>(m_sloupce.size()); ++j) {
            const CAoUSestSloupec& s = m_sloupce[static_cast<std::size_t>(j - 1)];
            if (vidi(s.info, kSoucetBit) || vidi(s.info, kSkupinaBit))
                DrawSloupecRadek(s, j, l++);
        }
    };
    // The grand total is tested first, because its pages also satisfy n >= m_prvniSkupinova.
    if (m_transponovat && n >= m_prvniSouhrnna) {
        vypsatSloupce(nacist(0, 0, CAoUzivSestRadek::kCelkem, -1));
    } else if (m_transponovat && n >= m_prvniSkupinova) {
        vypsatSloupce(nacist(strana.m_klic1[2], strana.m_klic1[2], -1, -1));
    } else {
        int radek = m_radkuNaStranu + 1;
        for (const CAoUzivSestRadek& r : nacist(prvni, posledni, -1, -1)) {
            if (radek > m_radkuNaStranu) {
                m_vzor.SetFont(9);
                m_radek = m_nadpis;
                m_mesice ? DrawRadekMesice(0) : DrawRadek(0);
                radek = 1;
            }
            m_radek = r;
            m_mesice ? DrawRadekMesice(radek) : DrawRadek(radek);
            ++radek;
        }
    }
    m_vzor.m_cislo = n;
    m_vzor.m_titul1 = strana.m_titul1;
    m_vzor.m_titul2 = strana.m_titul2;
    m_vzor.m_portrait = strana.m_portrait;
    m_vzorStrana = n;
}

bool CBoUzivSest::mimoObdobi(const CAoUSestSloupec& s) const
{
    // The year totals, and the results by code of a component whose field is its year total.
    const qint32 id = s.navesti_id;
    const CBoSlozkyStav* slozky = FindSlozky();
    // The four single ids count as yearly only when there is a component state and it gives
    // 0x800000 for them; without one, only 12440 to 12453 do.
    const bool rocni = (id >= 12440 && id <= 12453) ||
                       ((id == 12201 || id == 12301 || id == 12207 || id == 12307) && slozky &&
                        slozky->GetDruhNavesti(quint16(s.kod_detail), id) == 0x800000);
    if (!rocni || s.hod_mesic == 0)
        return false;
    const auto [od, po] = mesiceRozsahu(s.hod_mesic);
    const int obdobiOd = Param().obdobiOd.mesic;
    const int obdobiDo = Param().obdobiDo.mesic;
    // For a single period only ranges that start later are blanked: in a May report the first
    // quarter (1 to 3) stays and the third (7 to 9) goes. For April to June both go, as neither
    // overlaps the period.
    if (Param().obdobiOd == Param().obdobiDo)
        return od > obdobiOd;
    return po < obdobiOd || od > obdobiDo;
}

void CBoUzivSest::DrawRadek(int radek)
{
    const quint8 k = m_radek.typ_radku;
    if (k == CAoUzivSestRadek::kPrazdny)
        return;
    if (k == CAoUzivSestRadek::kData)
        ++m_pocitadlo;
    const bool skupina = k == CAoUzivSestRadek::kSkupina || k == CAoUzivSestRadek::kSkupinaStrana;
    // The copy is padded to at least one text per column, so a short row can still be indexed by
    // column.
    QStringList texty = m_radek.texty;
    while (texty.size() < static_cast<qsizetype>(m_sloupce.size()))
        texty << QString();
    // This has to come before the label is measured, where a cleared cell counts as empty. The
    // heading keeps its texts.
    if (k != CAoUzivSestRadek::kNadpis)
        for (std::size_t j = 0; j < m_sloupce.size(); ++j)
            if (mimoObdobi(m_sloupce[j]))
                texty[static_cast<qsizetype>(j)].clear();

    // The label of a group row spans its column and the printed columns after it that are
    // empty in the row.
    int x = 0;
    int sirkaPopisku = 0;
    bool pevna = false;
    bool prvni = true;
    for (std::size_t j = 0; j < m_sloupce.size(); ++j) {
        const CAoUSestSloupec& s = m_sloupce[j];
        if (s.sirka <= 0)
            continue;
        if (k == CAoUzivSestRadek::kData && s.navesti_id == kCisloRadku)
            texty[static_cast<qsizetype>(j)] = QString::number(m_pocitadlo);
        const int z = zarovnani(s);
        if (z >= 1 && z <= 3)
            x += s.sirka * 10 + 10;
        // The width ends at the last column reached, less the gap of 10. With widths 8, 12 and 10,
        // an empty second cell and a filled third, x runs 90, 220, 330 and the label gets 210;
        // pevna then stops it from growing at later empty cells.
        if (!pevna) {
            if (prvni || texty[static_cast<qsizetype>(j)].isEmpty())
                sirkaPopisku = x - 10;
            else
                pevna = true;
        }
        prvni = false;
    }
    if (m_sirkaCary == -1)
        m_sirkaCary = x;
    const int y = -kUzivSestVyskaRadku * radek;
    if (skupina)
        m_vzor.Line(0, y - 15, m_sirkaCary, 0, 1);

    x = 0;
    const int ty = y - 25;
    const int popisek = m_klicovy - 1;
    for (std::size_t j = 0; j < m_sloupce.size(); ++j) {
        const CAoUSestSloupec& s = m_sloupce[j];
        if (s.sirka <= 0)
            continue;
        const QString& text = texty[static_cast<qsizetype>(j)];
        // The label of a group row may run over the empty columns after its own, but the
        // cells after it stay under their headings.
        const int sirka = s.sirka * 10;
        const int w = skupina && static_cast<int>(j) == popisek ? sirkaPopisku : sirka;
        switch (zarovnani(s)) {
        case 1:
            m_vzor.TextLeft(x, ty, text, w);
            x += sirka + 10;
            break;
        case 2:
            m_vzor.TextCenter(x + (s.sirka / 2) * 10, ty, text, w);
            x += sirka + 10;
            break;
        case 3:
            m_vzor.TextRight(x + sirka, ty, text, w);
            x += sirka + 10;
            break;
        default:
            break;
        }
    }
    if (k == CAoUzivSestRadek::kCelkem)
        m_vzor.Line(0, y - 15, x, 0, 1);
    else if (k == CAoUzivSestRadek::kNadpis)
        m_vzor.Line(0, y - 65, x, 0, 1);
    else if (k == CAoUzivSestRadek::kData)
        m_sirkaCary = x;
}

void CBoUzivSest::DrawRadekMesice(int radek)
{
    const quint8 k = m_radek.typ_radku;
    if (k == CAoUzivSestRadek::kPrazdny)
        return;
    if (k == CAoUzivSestRadek::kData)
        ++m_pocitadlo;
    // The cells after the first are months, not columns, so they all share the width of the widest
    // column. With w = 120 the first month ends at 410 + 120 = 530 and the next starts at 540.
    int w = 0;
    for (const CAoUSestSloupec& s : m_sloupce)
        w = std::max(w, s.sirka * 10);
    const int y = -kUzivSestVyskaRadku * radek;
    const int ty = y - 25;
    int x = 0;
    for (qsizetype j = 0; j < m_radek.texty.size(); ++j) {
        if (j == 0) {
            m_vzor.TextLeft(0, ty, m_radek.texty[j], 400);
            x += 410;
        } else {
            m_vzor.TextRight(x + w, ty, m_radek.texty[j], w);
            x += w + 10;
        }
    }
    if (k == CAoUzivSestRadek::kCelkem)
        m_vzor.Line(0, y - 15, x, 0, 1);
    else if (k == CAoUzivSestRadek::kNadpis)
        m_vzor.Line(0, y - 65, x, 0, 1);
    else if (k == CAoUzivSestRadek::kData)
        m_sirkaCary = x;
}

void CBoUzivSest::DrawSloupecRadek(const CAoUSestSloupec& sloupec, int j, int radek)
{
    const int y = -kUzivSestVyskaRadku * radek - 25;
    m_vzor.TextLeft(0, y, sloupec.text_nadpisu, 800);
    if (m_radek.texty.size() < j)
        return;
    // A column with both bits shows its sum. A group column shows the text of the key column,
    // where the group row has its label, not the cell of column j.
    if (vidi(sloupec.info, kSoucetBit))
        m_vzor.TextRight(1200, y, m_radek.texty.value(j - 1), 400);
    else if (vidi(sloupec.info, kSkupinaBit))
        m_vzor.TextRight(1200, y, m_radek.texty.value(m_klicovy - 1), 400);
}
