/*
 * Runs a payment-file writer in transcript mode and lays the record lines it returns out as report
 * pages in nine columns. In both classes the BuildPages without arguments collects the lines and
 * heading values, and its overload with arguments draws them from plain strings. Drawing moves a
 * line cursor, m_radek: NextRadek advances it and opens a page when the current one is full, and
 * the page heading is printed through the same cursor. CBoSestOpisCNB reuses these steps with its
 * own captions and columns and repeats them for each data file.
 */
#include "export/text/CBoSestOpisCNBFS2.h"

#include "common/CAoBankSpojeni.h"
#include "common/TextUtils.h"
#include "export/text/CBoExportPMCNB.h"
#include "export/text/CBoExportPMCNBFS2.h"
#include "platform/COleDateTimeInline.h"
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
constexpr int kKpcOpisNadpisy = 6407;
constexpr int kKpcOpisNazev = 6412;
constexpr int kFs2OpisRazitko = 6422;

// The x of the nine columns; the amount and the due date end at theirs.
constexpr std::array<int, 9> kFs2OpisX{0, 60, 150, 420, 1050, 1250, 1280, 1480, 1670};
constexpr std::array<int, 9> kKpcOpisX{0, 80, 250, 500, 1050, 1250, 1280, 1480, 1670};

} // namespace

CBoSestOpisCNBFS2::CBoSestOpisCNBFS2(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                     QString exportAdresar)
    : CBoSestOpisMedia(druh, sestavy, param, std::move(exportAdresar)), m_nadpisy(kFs2OpisNadpisy),
      m_x(kFs2OpisX)
{
}

int CBoSestOpisCNBFS2::BuildPages()
{
    QStringList radky;
    QString predani;
    QString klient;
    if (MaData()) {
        // Transcript mode: the writer builds the records as for writing, opens no file.
        CBoExportTxtInfo info(Param().kod_data, Param().typ_lst, 0);
        CBoExportPMCNBFS2 fs2(Param(), *m_sestavy, info, m_exportAdresar);
        fs2.PrepareMedium(true);
        fs2.GetOpisLines(radky);
        predani = formatPredani(fs2.GetMedium().den_predani);
        klient = cisloKomitenta();
    }
    return BuildPages(radky, predani, klient);
}

QString CBoSestOpisCNBFS2::formatPredani(const COleDateTime& d)
{
    // A null date counts as not valid too, and the heading then shows its caption alone; 5 March
    // 2024 gives "05/03/24".
    if (d.GetStatus() != COleDateTime::valid)
        return {};
    return QString::asprintf("%02d/%02d/%02d", d.GetDay(), d.GetMonth(), d.GetYear() % 100);
}

QString CBoSestOpisCNBFS2::cisloKomitenta() const
{
    // Padding goes in front, so an account of 8 characters gets two leading blanks; one longer
    // than 10 is kept whole. Without a store or a default connection the number is empty.
    const CAoBankSpojeni* spojeni = m_sestavy ? m_sestavy->GetVychoziSpojeni() : nullptr;
    return spojeni ? spojeni->ucet.rightJustified(10, u' ') : QString();
}

int CBoSestOpisCNBFS2::BuildPages(const QStringList& radky, const QString& predani,
                                  const QString& klient)
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_radky = radky;
    // The heading values must be set before the first NewStrana, which prints them, and are
    // members because a page break in the middle of the records prints them again.
    m_predani = predani;
    m_klient = klient;
    // Also a medium without orders prints its heading, captions and signature lines.
    NewStrana();
    DrawRadek(LoadText(m_nadpisy));
    for (const QString& radek : std::as_const(m_radky))
        DrawRadek(radek);
    DrawPodpisy();
    return int(m_definice.PocetStran());
}

void CBoSestOpisCNBFS2::NextRadek()
{
    // NewStrana calls back here for its heading lines. That recursion ends because m_radek
    // restarts at 0 and the heading takes five lines, so m_radkuNaStranu must be at least 5.
    ++m_radek;
    if (m_radek > m_radkuNaStranu) {
        // The line after the heading: the caption row is not repeated, so the records go on
        // where it stands on the first page; a cover sheet goes on on line 1.
        NewStrana();
        ++m_radek;
    }
}

void CBoSestOpisCNBFS2::NewStrana()
{
    m_definice.AddStrana(1, int(m_definice.PocetStran()) + 1, {}, {}, 0);
    m_definice.SetFont(kFont);
    m_radek = 0;
    // A cover-sheet page has no heading: its first line is line 1.
    if (m_pruvodka)
        return;
    NextRadek();
    m_definice.TextLeftRes(0, y(), kFs2OpisTitul);
    m_definice.TextLeft(900, y(), LoadText(kFs2OpisPredani) + m_predani);
    m_definice.TextRight(m_pravyOkraj, y(),
                         LoadText(kFs2OpisStrana) + QStringLiteral("  ") +
                             QString::number(m_definice.PocetStran()));
    NextRadek();
    NextRadek();
    m_definice.TextLeft(0, y(), LoadText(kFs2OpisKomitent) + m_klient);
    if (m_sNazvem)
        m_definice.TextLeft(1000, y(), LoadText(kKpcOpisNazev) + m_nazevKlienta);
    NextRadek();
    NextRadek();
}

// A record is one string with its fields parted by line feeds, field i going to column i; the
// caption row has the same form and is drawn the same way.
void CBoSestOpisCNBFS2::DrawRadek(const QString& radek)
{
    NextRadek();
    for (std::size_t i = 0; i < kFs2OpisX.size(); ++i) {
        const QString text = GetSubString(radek, int(i), u'\n');
        if (i == 4 || i == 5)
            m_definice.TextRight(m_x[i], y(), text);
        else
            m_definice.TextLeft(m_x[i], y(), text);
    }
}

void CBoSestOpisCNBFS2::DrawPodpisy()
{
    // Seven steps leave six blank lines above the signature captions. If they run over the page
    // end, NextRadek opens a new page and the captions stand there.
    for (int i = 0; i < 7; ++i)
        NextRadek();
    m_definice.TextLeftRes(0, y(), kFs2OpisPodpis);
    m_definice.TextLeftRes(915, y(), kFs2OpisRazitko);
}

CBoSestOpisCNB::CBoSestOpisCNB(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                               QString exportAdresar)
    : CBoSestOpisCNBFS2(druh, sestavy, param, std::move(exportAdresar))
{
    m_nadpisy = kKpcOpisNadpisy;
    m_x = kKpcOpisX;
    m_sNazvem = true;
}

int CBoSestOpisCNB::BuildPages()
{
    std::vector<std::pair<QStringList, QStringList>> soubory;
    QString predani;
    QString nazev;
    if (MaData()) {
        // Transcript mode: the writer splits the orders into data files as for writing and
        // composes their records and cover sheets, without a secret part and without a file.
        CBoExportTxtInfo info(Param().kod_data, Param().typ_lst, 0);
        CBoExportPMCNB kpc(Param(), *m_sestavy, info, m_exportAdresar);
        kpc.PrepareMedium();
        for (const CBoCNBDatSoubor& dat : kpc.GetSoubory()) {
            std::pair<QStringList, QStringList> soubor;
            dat.GetOpisLines(soubor.first);
            dat.GetPruvodkaLines(soubor.second);
            soubory.push_back(std::move(soubor));
        }
        predani = formatPredani(kpc.GetMedium().den_predani);
        nazev = kpc.GetMedium().nazev_klienta;
    }
    return BuildPages(soubory, predani, cisloKomitenta(), nazev);
}

int CBoSestOpisCNB::BuildPages(const std::vector<std::pair<QStringList, QStringList>>& soubory,
                               const QString& predani, const QString& klient,
                               const QString& nazevKlienta)
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_predani = predani;
    m_klient = klient;
    m_nazevKlienta = nazevKlienta;
    for (const auto& [radky, pruvodka] : soubory) {
        // The previous data file left the flag set; without this reset the next one would start on
        // a page without a heading.
        m_pruvodka = false;
        NewStrana();
        DrawRadek(LoadText(m_nadpisy));
        // The number is put in front as a field of its own, so the fields of the record move one
        // column to the right; the second record starts with "0001" and a line feed.
        for (qsizetype j = 0; j < radky.size(); ++j)
            DrawRadek(QString::asprintf("%04d\n", int(j)) + radky[j]);
        DrawPodpisy();
        // Set before NewStrana and kept for the whole sheet, so pages that NextRadek adds for a
        // long sheet stay bare as well.
        m_pruvodka = true;
        NewStrana();
        for (const QString& radek : pruvodka)
            DrawRadek(radek);
    }
    m_pruvodka = false;
    return int(m_definice.PocetStran());
}

void RegisterSestavyOpisuCNB(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                             const QString& exportAdresar)
{
    // The store is captured as a bare pointer and must outlive the registered makers; the folder
    // is copied into them.
    tovarna.Registrovat(QStringLiteral("CBoSestOpisCNBFS2"),
                        [sestavy, exportAdresar](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestOpisCNBFS2>(kod, sestavy, param,
                                                                       exportAdresar);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestOpisCNB"), [sestavy, exportAdresar](
                                                              int kod, const CAoSestParam& param) {
        return std::make_unique<CBoSestOpisCNB>(kod, sestavy, param, exportAdresar);
    });
}
