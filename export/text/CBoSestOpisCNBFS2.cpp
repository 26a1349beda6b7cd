#include "export/text/CBoSestOpisCNBFS2.h"

#include "common/CAoBankSpojeni.h"
#include "common/TextUtils.h"
#include "export/text/CBoExportPMCNBFS2.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"

#include <array>
#include <utility>

namespace {

constexpr int kFs2OpisNadpisy = 6406;
constexpr int kFs2OpisTitul = 6408;
constexpr int kFs2OpisPredani = 6409;
constexpr int kFs2OpisStrana = 6410;
constexpr int kFs2OpisKomitent = 6411;
constexpr int kFs2OpisPodpis = 6421;
constexpr int kFs2OpisRazitko = 6422;

// The x of the nine columns; the amount and the due date end at theirs.
constexpr std::array<int, 9> kFs2OpisX{0, 60, 150, 420, 1050, 1250, 1280, 1480, 1670};

} // namespace

CBoSestOpisCNBFS2::CBoSestOpisCNBFS2(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                     QString exportAdresar)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_exportAdresar(std::move(exportAdresar))
{
    m_portrait = (param.GetTisknout() & CAoSestParam::kTiskNaSirku) ? 0 : 1;
    m_radkuNaStranu = m_portrait ? 50 : 31;
    m_pravyOkraj = m_portrait ? 1830 : 2700;
}

void CBoSestOpisCNBFS2::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(m_portrait ? 1 : 2, info);
}

void CBoSestOpisCNBFS2::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info, {}, false, true);
    if (const CAoSestStrana* strana = GetTiskStrana(&info); strana && m_print)
        strana->Print(QPoint(info.m_left, info.m_top), *m_print);
}

int CBoSestOpisCNBFS2::BuildPages()
{
    QStringList radky;
    QString predani;
    QString klient;
    if (m_sestavy && m_sestavy->GetData()) {
        // Transcript mode: the writer builds the records as for writing, opens no file.
        CBoExportTxtInfo info(Param().kod_data, Param().typ_lst, 0);
        CBoExportPMCNBFS2 fs2(Param(), *m_sestavy, info, m_exportAdresar);
        fs2.PrepareMedium(true);
        fs2.GetOpisLines(radky);
        const COleDateTime& d = fs2.GetMedium().den_predani;
        if (d.GetStatus() == COleDateTime::valid)
            predani =
                QString::asprintf("%02d/%02d/%02d", d.GetDay(), d.GetMonth(), d.GetYear() % 100);
        if (const CAoBankSpojeni* spojeni = m_sestavy->GetVychoziSpojeni())
            klient = spojeni->ucet.rightJustified(10, u' ');
    }
    return BuildPages(radky, predani, klient);
}

int CBoSestOpisCNBFS2::BuildPages(const QStringList& radky, const QString& predani,
                                  const QString& klient)
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_radky = radky;
    m_predani = predani;
    m_klient = klient;
    // Also a medium without orders prints its heading, captions and signature lines.
    NewStrana();
    DrawRadek(LoadText(kFs2OpisNadpisy));
    for (const QString& radek : std::as_const(m_radky))
        DrawRadek(radek);
    DrawPodpisy();
    return int(m_definice.PocetStran());
}

void CBoSestOpisCNBFS2::NextRadek()
{
    ++m_radek;
    if (m_radek > m_radkuNaStranu) {
        // The line after the heading: the caption row is not repeated, so the records go on
        // where it stands on the first page.
        NewStrana();
        ++m_radek;
    }
}

void CBoSestOpisCNBFS2::NewStrana()
{
    m_definice.AddStrana(1, int(m_definice.PocetStran()) + 1, {}, {}, 0);
    m_definice.SetFont(kFont);
    m_radek = 0;
    NextRadek();
    m_definice.TextLeftRes(0, y(), kFs2OpisTitul);
    m_definice.TextLeft(900, y(), LoadText(kFs2OpisPredani) + m_predani);
    m_definice.TextRight(m_pravyOkraj, y(),
                         LoadText(kFs2OpisStrana) + QStringLiteral("  ") +
                             QString::number(m_definice.PocetStran()));
    NextRadek();
    NextRadek();
    m_definice.TextLeft(0, y(), LoadText(kFs2OpisKomitent) + m_klient);
    NextRadek();
    NextRadek();
}

void CBoSestOpisCNBFS2::DrawRadek(const QString& radek)
{
    NextRadek();
    for (std::size_t i = 0; i < kFs2OpisX.size(); ++i) {
        const QString text = GetSubString(radek, int(i), u'\n');
        if (i == 4 || i == 5)
            m_definice.TextRight(kFs2OpisX[i], y(), text);
        else
            m_definice.TextLeft(kFs2OpisX[i], y(), text);
    }
}

void CBoSestOpisCNBFS2::DrawPodpisy()
{
    for (int i = 0; i < 7; ++i)
        NextRadek();
    m_definice.TextLeftRes(0, y(), kFs2OpisPodpis);
    m_definice.TextLeftRes(915, y(), kFs2OpisRazitko);
}

void RegisterSestavyOpisuCNBFS2(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                                const QString& exportAdresar)
{
    tovarna.Registrovat(QStringLiteral("CBoSestOpisCNBFS2"),
                        [sestavy, exportAdresar](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestOpisCNBFS2>(kod, sestavy, param,
                                                                       exportAdresar);
                        });
}
