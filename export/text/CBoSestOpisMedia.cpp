/*
 * Builds the pages that the transcripts of the media share: a subclass feeds in the writer's
 * lines, and the helpers here place them as text on the pages of m_definice. ZacitStranky has to
 * run first, since it drops the previous build and sets the line counter so that the next line
 * opens a page. Column lines pass through PrevzitSloupce, which tells captions, widths and
 * alignments apart by their order alone, and DrawRadekSloupcu then places a row by what was
 * stored. Printing is a separate step that replays a page built earlier.
 */
#include "export/text/CBoSestOpisMedia.h"

#include "common/TextUtils.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/stores/CDBSestavy.h"

#include <utility>

namespace {

constexpr int kOpisStrana = 6479;

} // namespace

CBoSestOpisMedia::CBoSestOpisMedia(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                   QString exportAdresar)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_exportAdresar(std::move(exportAdresar))
{
    m_portrait = (param.GetTisknout() & CAoSestParam::kTiskNaSirku) ? 0 : 1;
    m_radkuNaStranu = m_portrait ? 50 : 31;
    m_pravyOkraj = m_portrait ? 1830 : 2700;
}

bool CBoSestOpisMedia::MaData() const
{
    return m_sestavy && m_sestavy->GetData();
}

void CBoSestOpisMedia::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(m_portrait ? 1 : 2, info);
}

void CBoSestOpisMedia::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info, {}, false, true);
    if (const CAoSestStrana* strana = GetTiskStrana(&info); strana && m_print)
        strana->Print(QPoint(info.m_left, info.m_top), *m_print);
}

void CBoSestOpisMedia::ZacitStranky()
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_nadpisySloupcu.clear();
    m_sirky.clear();
    m_zarovnani.clear();
    m_sloupcove = 0;
    m_uvodni = false;
    m_sloupce = false;
    // A full counter makes the next step pass the limit, so a page opens only when there is a line
    // to put on it.
    m_radek = m_radkuNaStranu;
}

void CBoSestOpisMedia::NextRadekSNadpisem()
{
    ++m_radek;
    if (m_radek <= m_radkuNaStranu)
        return;
    // Every page carries orientation flag 1, also in landscape.
    m_definice.AddStrana(1, int(m_definice.PocetStran()) + 1, {}, {}, 0, {});
    m_definice.SetFont(kFont);
    m_radek = 1;
    m_definice.TextLeftRes(0, y(), NadpisStrany());
    m_definice.TextRight(m_pravyOkraj, y(),
                         LoadText(kOpisStrana) + QStringLiteral("  ") +
                             QString::number(m_definice.PocetStran()));
    m_radek = 3;
}

void CBoSestOpisMedia::DrawSloupcovyRadek(const QString& radek)
{
    const int cislo = PrevzitSloupce(radek);
    // The caption row waits for the third column line, because drawing it needs the widths and the
    // alignments.
    if (cislo == 2)
        DrawSloupce(m_nadpisySloupcu, -1);
    else if (cislo == 3)
        DrawSloupce(radek, -1);
}

void CBoSestOpisMedia::DrawSloupce(const QString& radek, int zarovnani)
{
    if (!m_sloupce) {
        m_sloupce = true;
        if (m_uvodni) {
            // Cleared before the page opens, since NadpisStrany is asked for the caption at that
            // moment.
            m_uvodni = false;
            m_radek = m_radkuNaStranu;
        }
    }
    NextRadekSNadpisem();
    DrawRadekSloupcu(radek, zarovnani);
}

int CBoSestOpisMedia::PrevzitSloupce(const QString& radek)
{
    const int n = int(radek.count(u'\n'));
    const int cislo = qMin(m_sloupcove, 3);
    if (cislo == 0) {
        m_nadpisySloupcu = radek;
    } else if (cislo == 1) {
        // Field 0 is the line's kind and a line feed ends each field, so "2\n8\n12\n" has n = 3
        // and gives the widths 80 and 120.
        for (int i = 1; i < n; ++i)
            m_sirky.push_back(10 * GetSubStringLong(radek, i, u'\n', 0));
    } else if (cislo == 2) {
        for (int i = 1; i < n; ++i)
            m_zarovnani.push_back(GetSubStringLong(radek, i, u'\n', 0));
    }
    ++m_sloupcove;
    return cislo;
}

void CBoSestOpisMedia::DrawRadekSloupcu(const QString& radek, int zarovnani, bool bezNulovych)
{
    const int n = int(radek.count(u'\n'));
    int x = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t k = std::size_t(i - 1);
        const int w = k < m_sirky.size() ? m_sirky[k] : 0;
        if (w == 0 && bezNulovych)
            continue;
        const int a = zarovnani >= 0 ? zarovnani : (k < m_zarovnani.size() ? m_zarovnani[k] : 1);
        const QString text = GetSubString(radek, i, u'\n');
        if (a == 3)
            m_definice.TextRightIn(x + w, y(), text, w, 0);
        else if (a == 2)
            m_definice.TextCenter(x + w / 2, y(), text, w, 0);
        else
            // A layout that gives no alignment prints its values left, as a left column.
            m_definice.TextLeft(x, y(), text);
        // With widths 100 and 50 the first column ends at 100 and the second runs from 110 to 160.
        x += w + 10;
    }
}
