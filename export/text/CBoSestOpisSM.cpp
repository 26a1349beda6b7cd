/*
 * Lays out two transcripts of a collecting medium from what CBoExportSM supplies, and registers
 * them at the factory together with CBoSestOpisCS. CBoSestOpisSM sorts lines by their first field
 * and steers by the flags m_uvodni, m_sloupce and m_sumarni, which decide both the page breaks and
 * the caption of the next page. CBoSestOpisPosta has its own line stepping, font and heading, and
 * takes a cover text and payee rows instead of lines with a kind. In both, BuildPages without
 * arguments collects the data and hands it to the overload that draws.
 */
#include "export/text/CBoSestOpisSM.h"

#include "common/Datum.h"
#include "common/TextUtils.h"
#include "export/text/CBoExportSM.h"
#include "export/text/CBoSestOpisCS.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"

#include <utility>

namespace {

constexpr int kOpisSmUvodni = 1768;
constexpr int kOpisSmBezna = 1769;
constexpr int kOpisSmSumarni = 1770;
constexpr int kOpisSmStrana = 6479;
constexpr int kOpisPostaNadpisy = 6476;
constexpr int kOpisPostaTitul = 6477;
constexpr int kOpisPostaDne = 6478;
constexpr int kOpisPostaPodpis = 6480;
constexpr int kOpisPostaRazitko = 6481;
constexpr int kOpisPostaRadku = 50;

} // namespace

CBoSestOpisSM::CBoSestOpisSM(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                             QString exportAdresar)
    : CBoSestOpisMedia(druh, sestavy, param, std::move(exportAdresar))
{
}

int CBoSestOpisSM::BuildPages()
{
    QStringList radky;
    int sirka = 0;
    if (MaData()) {
        // Transcript mode: the writer builds every field as for writing, opens no file.
        CBoExportTxtInfo info(Param().kod_data, Param().typ_lst, 0);
        CBoExportSM sm(Param(), *m_sestavy, info, m_exportAdresar);
        sm.BuildOpis(radky, sirka);
    }
    return BuildPages(radky, sirka);
}

int CBoSestOpisSM::BuildPages(const QStringList& radky, int sirkaPopisu)
{
    ZacitStranky();
    m_radky = radky;
    m_sirkaPopisu = sirkaPopisu;
    // ZacitStranky resets the base class's flags but not this one. Left true from an earlier
    // build, it would suppress the page break before the summary.
    m_sumarni = false;
    for (const QString& radek : std::as_const(m_radky)) {
        const qint32 druh = GetSubStringLong(radek, 0, u'\n', 0);
        if (druh == 1)
            DrawUvodni(radek);
        else if (druh == 3)
            DrawSumarni(radek);
        else
            DrawSloupcovyRadek(radek);
    }
    return int(m_definice.PocetStran());
}

int CBoSestOpisSM::NadpisStrany() const
{
    // The header flag is tested first and falls when the first column row is drawn. The answer
    // matters only at the moment a page opens.
    return m_uvodni ? kOpisSmUvodni : m_sumarni ? kOpisSmSumarni : kOpisSmBezna;
}

void CBoSestOpisSM::DrawPopis(const QString& radek)
{
    // Each field takes a line of its own, with no test of its width. A label width of 20
    // characters puts the values at 200, that is 20 mm from the left.
    NextRadekSNadpisem();
    m_definice.TextLeft(0, y(), GetSubString(radek, 1, u'\n'));
    m_definice.TextLeft(10 * m_sirkaPopisu, y(), GetSubString(radek, 2, u'\n'));
}

void CBoSestOpisSM::DrawUvodni(const QString& radek)
{
    // Set before DrawPopis, because the first line opens the page and its caption is chosen then.
    m_uvodni = true;
    DrawPopis(radek);
}

void CBoSestOpisSM::DrawSumarni(const QString& radek)
{
    // The summary begins on a page of its own after the transfers.
    if (!m_sumarni) {
        m_sumarni = true;
        // When no column row was drawn there is no break, and the summary goes on below the lines
        // already printed.
        if (m_sloupce) {
            m_sloupce = false;
            // The full counter makes the step in DrawPopis open the page, by then with m_sumarni
            // set.
            m_radek = m_radkuNaStranu;
        }
    }
    DrawPopis(radek);
}

CBoSestOpisPosta::CBoSestOpisPosta(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                   QString exportAdresar)
    : CBoSestOpisMedia(druh, sestavy, param, std::move(exportAdresar))
{
    // Always portrait, whatever the print options say.
    m_portrait = 1;
    // The base constructor has already set 31 lines and a right edge of 2700 if landscape was
    // asked for, so the three values have to be replaced together.
    m_radkuNaStranu = kOpisPostaRadku;
    m_pravyOkraj = 1830;
}

void CBoSestOpisPosta::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(1, info);
}

int CBoSestOpisPosta::BuildPages()
{
    QString hlavicka;
    QStringList polozky;
    // This null date is kept when there is no data, and NextRadek then prints no date in the
    // heading.
    COleDateTime predani = InitDatumNull();
    if (MaData()) {
        CBoExportTxtInfo info(Param().kod_data, Param().typ_lst, 0);
        CBoExportSM sm(Param(), *m_sestavy, info, m_exportAdresar);
        sm.BuildPruvodka(hlavicka);
        sm.BuildPrijemciPosta(polozky);
        predani = sm.GetDatumPredani();
    }
    return BuildPages(hlavicka, polozky, predani);
}

int CBoSestOpisPosta::BuildPages(const QString& hlavicka, const QStringList& polozky,
                                 const COleDateTime& predani)
{
    ZacitStranky();
    m_predani = predani;
    // The first line asked for opens the page under its heading: the header lines begin on
    // line 2, the payees' captions likewise on a page of their own.
    for (const QString& radek : hlavicka.split(u'\n')) {
        // The first empty line ends the header text. An empty text gives no header lines at all,
        // and DrawPodpisy then opens the cover page.
        if (radek.isEmpty())
            break;
        DrawHlavickaRadek(radek);
    }
    DrawPodpisy();
    if (!polozky.isEmpty()) {
        m_radek = m_radkuNaStranu;
        DrawPolozka(LoadText(kOpisPostaNadpisy));
        for (const QString& polozka : polozky)
            DrawPolozka(polozka);
    }
    return int(m_definice.PocetStran());
}

void CBoSestOpisPosta::NextRadek()
{
    ++m_radek;
    if (m_radek <= m_radkuNaStranu)
        return;
    m_definice.AddStrana(1, int(m_definice.PocetStran()) + 1, {}, {}, 0, {});
    m_definice.SetFont(kFontPosta);
    m_radek = 0;
    NextRadek();
    m_definice.TextLeftRes(0, y(), kOpisPostaTitul);
    // An empty settlement date leaves the date empty.
    const QString datum = m_predani.GetStatus() == COleDateTime::valid
                              ? QString::asprintf("%02d/%02d/%02d", m_predani.GetDay(),
                                                  m_predani.GetMonth(), m_predani.GetYear() % 100)
                              : QString();
    m_definice.TextRight(900, y(), LoadText(kOpisPostaDne) + datum);
    m_definice.TextLeftRes(1600, y(), kOpisSmStrana);
    m_definice.TextRight(1830, y(), QString::number(m_definice.PocetStran()));
    NextRadek();
}

void CBoSestOpisPosta::DrawHlavickaRadek(const QString& radek)
{
    NextRadek();
    // The label is what stands before the first colon; a line without a colon prints as a label
    // with an empty value.
    m_definice.TextLeft(0, y(), radek.section(u':', 0, 0));
    m_definice.TextLeft(500, y(), QStringLiteral(":"));
    // A value that holds a colon is cut at it.
    m_definice.TextRight(900, y(), radek.section(u':', 1, 1));
}

void CBoSestOpisPosta::DrawPodpisy()
{
    for (int i = 0; i < 7; ++i)
        NextRadek();
    m_definice.TextLeftRes(0, y(), kOpisPostaPodpis);
    m_definice.TextRightRes(1830, y(), kOpisPostaRazitko);
}

void CBoSestOpisPosta::DrawPolozka(const QString& radek)
{
    NextRadek();
    // These rows have no leading kind, so their fields count from 0. The first and last fields are
    // given widths of 500 and 1000, while the two between them are set by their right edges, 700
    // and 900.
    m_definice.TextLeftIn(0, y(), GetSubString(radek, 0, u'\n'), 500, 0);
    m_definice.TextRight(700, y(), GetSubString(radek, 1, u'\n'));
    m_definice.TextRight(900, y(), GetSubString(radek, 2, u'\n'));
    m_definice.TextLeftIn(950, y(), GetSubString(radek, 3, u'\n'), 1000, 0);
}

// The closures keep sestavy as a raw pointer, so the data service has to live as long as the
// factory may call them. The folder name is copied into the two that need it.
void RegisterSestavyOpisuSM(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                            const QString& exportAdresar)
{
    tovarna.SetSberneMedium([sestavy](qint32 id) -> std::optional<int> {
        if (!sestavy || !sestavy->GetData())
            return std::nullopt;
        CAoSberneMedium m;
        m.smedium_id = id;
        // Only a medium that was found counts.
        if (sestavy->LoadSberneMedium(m) != 1)
            return std::nullopt;
        return m.info_medium;
    });
    tovarna.Registrovat(QStringLiteral("CBoSestOpisCS"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestOpisCS>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestOpisSM"), [sestavy, exportAdresar](
                                                             int kod, const CAoSestParam& param) {
        return std::make_unique<CBoSestOpisSM>(kod, sestavy, param, exportAdresar);
    });
    tovarna.Registrovat(QStringLiteral("CBoSestOpisPosta"),
                        [sestavy, exportAdresar](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestOpisPosta>(kod, sestavy, param,
                                                                      exportAdresar);
                        });
}
