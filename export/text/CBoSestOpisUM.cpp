#include "export/text/CBoSestOpisUM.h"

#include "common/TextUtils.h"
#include "export/text/CBoUMExportTxt.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"

#include <utility>

namespace {

constexpr int kOpisUmNadpisUvodni = 6482;
constexpr int kOpisUmNadpisBezna = 6483;
constexpr int kOpisUmStrana = 6479;

} // namespace

CBoSestOpisUM::CBoSestOpisUM(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                             QString exportAdresar)
    : CBoSestOpisMedia(druh, sestavy, param, std::move(exportAdresar))
{
    m_medium.umedium_id = param.subjekt_id;
    if (MaData())
        m_sestavy->LoadUcetniMedium(m_medium);
}

int CBoSestOpisUM::BuildPages()
{
    QStringList radky;
    int sirka = 0;
    if (MaData()) {
        // Transcript mode: the writer reads and numbers the postings as for writing, but
        // opens no file and shows no dialog.
        CBoExportTxtInfo info(Param().kod_data, Param().typ_lst, 0);
        CBoUMExportTxt um(Param(), *m_sestavy, info, m_exportAdresar);
        // A writer that stops early leaves the lines it made; they are printed.
        um.BuildOpis(radky, sirka);
    }
    return BuildPages(radky, sirka);
}

int CBoSestOpisUM::BuildPages(const QStringList& radky, int sirkaPopisu)
{
    ZacitStranky();
    m_radky = radky;
    m_sirkaPopisu = sirkaPopisu;
    m_uvodni = false;
    m_sloupce = false;
    for (const QString& radek : std::as_const(m_radky)) {
        if (GetSubStringLong(radek, 0, u'\n', 0) == 1) {
            DrawPopis(radek);
            continue;
        }
        const int cislo = PrevzitSloupce(radek);
        // The caption row follows the alignments at once.
        if (cislo == 2)
            DrawSloupce(m_nadpisySloupcu, -1);
        else if (cislo == 3)
            DrawSloupce(radek, -1);
    }
    return int(m_definice.PocetStran());
}

void CBoSestOpisUM::NextRadek()
{
    ++m_radek;
    if (m_radek <= m_radkuNaStranu)
        return;
    // Every page carries orientation flag 1, also in landscape.
    m_definice.AddStrana(1, int(m_definice.PocetStran()) + 1, {}, {}, 0, {});
    m_definice.SetFont(kFont);
    m_radek = 0;
    NextRadek();
    m_definice.TextLeftRes(0, y(), m_uvodni ? kOpisUmNadpisUvodni : kOpisUmNadpisBezna);
    m_definice.TextRight(m_pravyOkraj, y(),
                         LoadText(kOpisUmStrana) + QStringLiteral("  ") +
                             QString::number(m_definice.PocetStran()));
    NextRadek();
    NextRadek();
}

void CBoSestOpisUM::DrawPopis(const QString& radek)
{
    m_uvodni = true;
    NextRadek();
    if (GetSubStringLong(radek, 3, u'\n', 0) <= 0)
        return;
    m_definice.TextLeft(0, y(), GetSubString(radek, 1, u'\n'));
    m_definice.TextLeft(10 * m_sirkaPopisu, y(), GetSubString(radek, 2, u'\n'));
}

void CBoSestOpisUM::DrawSloupce(const QString& radek, int zarovnani)
{
    // The postings begin on a page of their own after the header fields.
    if (!m_sloupce) {
        m_sloupce = true;
        if (m_uvodni) {
            m_uvodni = false;
            m_radek = m_radkuNaStranu;
        }
    }
    NextRadek();
    DrawRadekSloupcu(radek, zarovnani);
}

void RegisterSestavyOpisuUM(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                            const QString& exportAdresar)
{
    tovarna.Registrovat(QStringLiteral("CBoSestOpisUM"), [sestavy, exportAdresar](
                                                             int kod, const CAoSestParam& param) {
        return std::make_unique<CBoSestOpisUM>(kod, sestavy, param, exportAdresar);
    });
}
