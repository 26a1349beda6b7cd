#include "export/text/CBoSestOpisPM.h"

#include "common/TextUtils.h"
#include "export/text/CBoExportPM.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"

#include <utility>

namespace {

constexpr int kOpisPmNadpisUvodni = 1720;
constexpr int kOpisPmNadpisBezna = 1721;
constexpr int kOpisPmNadpisSumarni = 1722;
constexpr int kOpisPmStrana = 6479;
// The first page of a file puts "STRANA:" and its number at fixed places, also in landscape.
constexpr int kOpisPmStranaX = 1600;
constexpr int kOpisPmCisloX = 1830;

// The number of fields of a transcript line: each field ends with a line feed.
int opisPmPoli(const QString& radek)
{
    return int(radek.count(u'\n'));
}

} // namespace

CBoSestOpisPM::CBoSestOpisPM(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                             QString exportAdresar)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_exportAdresar(std::move(exportAdresar))
{
    m_medium.pmedium_id = param.subjekt_id;
    if (m_sestavy && m_sestavy->GetData())
        m_sestavy->LoadPlatebniMedium(m_medium);
    m_portrait = (param.GetTisknout() & CAoSestParam::kTiskNaSirku) ? 0 : 1;
    m_radkuNaStranu = m_portrait ? 50 : 31;
    m_pravyOkraj = m_portrait ? 1830 : 2700;
}

void CBoSestOpisPM::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(m_portrait ? 1 : 2, info);
}

void CBoSestOpisPM::DrawPage(CAoTiskInfo& info)
{
    const CAoSestStrana* strana = GetTiskStrana(&info);
    DrawHlavickaStrany(info, strana, {}, false, true);
    if (strana && m_print)
        strana->Print(QPoint(info.m_left, info.m_top), *m_print);
}

int CBoSestOpisPM::BuildPages()
{
    QStringList radky;
    int sirka = 0;
    if (m_sestavy && m_sestavy->GetData()) {
        // Transcript mode: the writer reads and numbers the orders as for writing, but
        // opens no file and shows no dialog.
        CBoExportTxtInfo info(Param().kod_data, Param().typ_lst, 0);
        CBoExportPM pm(Param(), *m_sestavy, info, m_exportAdresar);
        // A writer that stops early leaves the lines it made; they are printed.
        pm.GetOpisRadky(radky, sirka);
    }
    return BuildPages(radky, sirka);
}

int CBoSestOpisPM::BuildPages(const QStringList& radky, int sirkaPopisu)
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_radky = radky;
    m_sirkaPopisu = sirkaPopisu;
    m_nadpisySloupcu.clear();
    m_sirky.clear();
    m_zarovnani.clear();
    m_oddil = Oddil::Zadny;
    m_nadpisCeka = false;
    m_radek = m_radkuNaStranu;
    int sloupcove = 0;
    for (const QString& radek : std::as_const(m_radky)) {
        switch (GetSubStringLong(radek, 0, u'\n', 0)) {
        case 0:
            DrawSoubor(radek);
            break;
        case 1:
            DrawUvodni(radek);
            break;
        case 3:
            DrawSumarni(radek);
            break;
        default: {
            const int n = opisPmPoli(radek);
            if (sloupcove == 0) {
                m_nadpisySloupcu = radek;
            } else if (sloupcove == 1) {
                for (int i = 1; i < n; ++i)
                    m_sirky.push_back(10 * GetSubStringLong(radek, i, u'\n', 0));
            } else if (sloupcove == 2) {
                for (int i = 1; i < n; ++i)
                    m_zarovnani.push_back(GetSubStringLong(radek, i, u'\n', 0));
            } else {
                DrawBezna(radek, -1);
            }
            ++sloupcove;
            break;
        }
        }
    }
    return int(m_definice.PocetStran());
}

void CBoSestOpisPM::NewStrana(const QString& soubor)
{
    m_definice.AddStrana(m_portrait, int(m_definice.PocetStran()) + 1, {}, {}, 0, soubor);
    m_definice.SetFont(kFont);
    m_radek = 0;
}

void CBoSestOpisPM::drawNadpis(bool prvniStranaSouboru)
{
    const int id = m_oddil == Oddil::Uvodni    ? kOpisPmNadpisUvodni
                   : m_oddil == Oddil::Sumarni ? kOpisPmNadpisSumarni
                                               : kOpisPmNadpisBezna;
    m_definice.TextLeftRes(0, y(), id);
    const QString cislo = QString::number(m_definice.PocetStran());
    if (prvniStranaSouboru) {
        m_definice.TextLeftRes(kOpisPmStranaX, y(), kOpisPmStrana);
        m_definice.TextRight(kOpisPmCisloX, y(), cislo);
    } else {
        m_definice.TextRight(m_pravyOkraj, y(),
                             LoadText(kOpisPmStrana) + QStringLiteral("  ") + cislo);
    }
    m_nadpisCeka = true;
}

void CBoSestOpisPM::NextRadek()
{
    if (m_radek == 0) {
        m_radek = 1;
        drawNadpis(true);
    }
    ++m_radek;
    if (m_radek > m_radkuNaStranu) {
        // A continuation page of the same file.
        const CAoSestStrana* posledni = m_definice.Aktualni();
        const QString soubor = posledni ? posledni->m_titul2 : QString();
        m_definice.AddStrana(m_portrait, int(m_definice.PocetStran()) + 1, {}, {}, 0, soubor);
        m_definice.SetFont(kFont);
        m_radek = 1;
        drawNadpis(false);
        m_radek = 2;
    }
    if (m_nadpisCeka) {
        m_nadpisCeka = false;
        if (m_oddil == Oddil::Bezna)
            DrawSloupce(m_nadpisySloupcu, -1);
        else
            ++m_radek;
        ++m_radek;
    }
}

void CBoSestOpisPM::DrawSoubor(const QString& radek)
{
    m_oddil = Oddil::Zadny;
    NewStrana(GetSubString(radek, 3, u'\n'));
}

void CBoSestOpisPM::prepnoutOddil(Oddil oddil)
{
    if (m_oddil == oddil)
        return;
    // A new section of the same file starts on a new page; the first one after the file
    // line stays on the file's first page.
    if (m_oddil != Oddil::Zadny && m_radek != 0) {
        m_radek = m_radkuNaStranu;
        m_nadpisCeka = true;
    }
    m_oddil = oddil;
}

void CBoSestOpisPM::drawPopis(const QString& radek)
{
    if (m_sirkaPopisu == 0 || GetSubStringLong(radek, 3, u'\n', 0) <= 0)
        return;
    NextRadek();
    m_definice.TextLeft(0, y(), GetSubString(radek, 1, u'\n'));
    m_definice.TextLeft(10 * m_sirkaPopisu, y(), GetSubString(radek, 2, u'\n'));
}

void CBoSestOpisPM::DrawUvodni(const QString& radek)
{
    prepnoutOddil(Oddil::Uvodni);
    drawPopis(radek);
}

void CBoSestOpisPM::DrawSumarni(const QString& radek)
{
    prepnoutOddil(Oddil::Sumarni);
    drawPopis(radek);
}

void CBoSestOpisPM::DrawBezna(const QString& radek, int zarovnani)
{
    prepnoutOddil(Oddil::Bezna);
    DrawSloupce(radek, zarovnani);
}

void CBoSestOpisPM::DrawSloupce(const QString& radek, int zarovnani)
{
    NextRadek();
    const int n = opisPmPoli(radek);
    int x = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t k = std::size_t(i - 1);
        const int w = k < m_sirky.size() ? m_sirky[k] : 0;
        if (w == 0)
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
        x += w + 10;
    }
}

void RegisterSestavyOpisuPM(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                            const QString& exportAdresar)
{
    tovarna.SetPlatebniMedium([sestavy](qint32 id) -> std::optional<int> {
        if (!sestavy || !sestavy->GetData())
            return std::nullopt;
        CAoPlatebniMedium m;
        m.pmedium_id = id;
        if (sestavy->LoadPlatebniMedium(m) != 1)
            return std::nullopt;
        return m.info_medium;
    });
    tovarna.Registrovat(QStringLiteral("CBoSestOpisPM"), [sestavy, exportAdresar](
                                                             int kod, const CAoSestParam& param) {
        return std::make_unique<CBoSestOpisPM>(kod, sestavy, param, exportAdresar);
    });
}
