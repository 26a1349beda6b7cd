/*
 * Runs the payment-medium writer in transcript mode and lays its lines out as pages. The first
 * field of a line picks its path: 0 opens a page for a file, 1 and 3 draw labelled fields, and the
 * rest go through PrevzitSloupce, whose first three lines are only stored. The members m_radek,
 * m_oddil and m_nadpisCeka tie the steps together. The section has to be set before NextRadek
 * runs, because NextRadek takes the page caption from it and decides by it whether the column
 * captions are repeated.
 */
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

} // namespace

CBoSestOpisPM::CBoSestOpisPM(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                             QString exportAdresar)
    : CBoSestOpisMedia(druh, sestavy, param, std::move(exportAdresar))
{
    // Without readable data the medium keeps just this id.
    m_medium.pmedium_id = param.subjekt_id;
    if (MaData())
        m_sestavy->LoadPlatebniMedium(m_medium);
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
    // With no data the list stays empty, and the build below drops the old pages and returns 0.
    QStringList radky;
    int sirka = 0;
    if (MaData()) {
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
    ZacitStranky();
    m_radky = radky;
    m_sirkaPopisu = sirkaPopisu;
    m_oddil = Oddil::Zadny;
    m_nadpisCeka = false;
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
        default:
            // Captions, widths and alignments return 0 to 2 and are not drawn here; NextRadek
            // prints the caption row at the top of each page of orders.
            if (PrevzitSloupce(radek) == 3)
                DrawBezna(radek, -1);
            break;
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
    // The number counts the pages of the whole build, so a second file goes on from the last page
    // of the first.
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
        // Cleared first, because DrawSloupce calls NextRadek again; left set, the two would call
        // each other without end.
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
    // Tested before NextRadek, so a skipped field takes up no line.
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

// Hides the base class's function of the same name, which is not virtual and steps with
// NextRadekSNadpisem. The column lines must therefore be drawn from this class and not through
// DrawSloupcovyRadek.
void CBoSestOpisPM::DrawSloupce(const QString& radek, int zarovnani)
{
    NextRadek();
    // The payment medium's transcript alone leaves out the columns of width 0.
    DrawRadekSloupcu(radek, zarovnani, true);
}

// Both closures keep sestavy as a raw pointer, so the data service has to live as long as the
// factory may call them; the folder name is copied.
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
