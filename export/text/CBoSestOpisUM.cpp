/*
 * Prints the transcript of an accounting medium from the lines of CBoUMExportTxt: those of kind 1
 * go to DrawPopis, the rest to the base class as column lines. The flag m_uvodni joins the two
 * halves. DrawPopis sets it, the base class clears it at the first column row and moves to a new
 * page, and NadpisStrany reads it when a page opens.
 */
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
    // Without data the list is empty and the result is 0 pages.
    return BuildPages(radky, sirka);
}

int CBoSestOpisUM::BuildPages(const QStringList& radky, int sirkaPopisu)
{
    ZacitStranky();
    m_radky = radky;
    m_sirkaPopisu = sirkaPopisu;
    for (const QString& radek : std::as_const(m_radky)) {
        if (GetSubStringLong(radek, 0, u'\n', 0) == 1)
            DrawPopis(radek);
        else
            DrawSloupcovyRadek(radek);
    }
    return int(m_definice.PocetStran());
}

int CBoSestOpisUM::NadpisStrany() const
{
    return m_uvodni ? kOpisUmNadpisUvodni : kOpisUmNadpisBezna;
}

void CBoSestOpisUM::DrawPopis(const QString& radek)
{
    // Set before the step, which may open a page and ask NadpisStrany for its caption.
    m_uvodni = true;
    NextRadekSNadpisem();
    // Tested after the step, so a field without a width leaves a blank line.
    if (GetSubStringLong(radek, 3, u'\n', 0) <= 0)
        return;
    m_definice.TextLeft(0, y(), GetSubString(radek, 1, u'\n'));
    m_definice.TextLeft(10 * m_sirkaPopisu, y(), GetSubString(radek, 2, u'\n'));
}

// The closure holds sestavy as a raw pointer, which has to stay valid while the factory can make
// reports.
void RegisterSestavyOpisuUM(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                            const QString& exportAdresar)
{
    tovarna.Registrovat(QStringLiteral("CBoSestOpisUM"), [sestavy, exportAdresar](
                                                             int kod, const CAoSestParam& param) {
        return std::make_unique<CBoSestOpisUM>(kod, sestavy, param, exportAdresar);
    });
}
