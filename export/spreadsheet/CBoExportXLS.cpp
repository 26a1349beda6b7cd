/*
 * Shared ground for exports that write a report as lines of tab-separated cells. ZvolitXls has to
 * come first, since it loads the failure, title and success texts that SVychozimiParametry and
 * BezDat then extend. Rows pass from WriteRadek through Radek and Bunka to WriteLine. The progress
 * calls do nothing when there is no progress object.
 */
#include "export/spreadsheet/CBoExportXLS.h"

#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestava.h"
#include "reports/stores/CDBSestavy.h"

namespace {

constexpr int kXlsBezDat = 5094;
constexpr int kXlsSVychozimi = 6151;
constexpr int kXlsZaObdobi = 1527;

} // namespace

CBoExportXLS::CBoExportXLS(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info)
    : CBoExport(param, data, info)
{
}

QString CBoExportXLS::NazevXls(const QString& zaklad, const QString& vyber)
{
    return CleanExportName(zaklad, vyber, QStringLiteral(".XLS"));
}

QString CBoExportXLS::Bunka(const QString& text)
{
    QString bunka = text;
    for (QChar& znak : bunka) {
        if (znak == QLatin1Char('\t') || znak == QLatin1Char('\r') || znak == QLatin1Char('\n'))
            znak = QLatin1Char(' ');
    }
    return bunka;
}

QString CBoExportXLS::Radek(const QStringList& bunky, bool tabNaKonci)
{
    QString radek;
    for (qsizetype i = 0; i < bunky.size(); ++i) {
        if (i > 0)
            radek += QLatin1Char('\t');
        radek += Bunka(bunky[i]);
    }
    // The cells a and b give a, tab, b, tab here; an empty list stays an empty line without a lone
    // tab.
    if (tabNaKonci && !bunky.isEmpty())
        radek += QLatin1Char('\t');
    return radek;
}

void CBoExportXLS::ZvolitXls(const QString& soubor, const Texty& texty, const QString& nazev,
                             int sirka)
{
    if (sirka < 0)
        sirka = GetSubStringLong(m_param.lst_param, 1, QLatin1Char('\n'), 0);
    const bool tiskarna = ZvolitVystup(soubor, m_data.GetSlozkaTisku(), sirka);
    // The default nazev is a null string and leaves the texts unformatted; an empty but non-null
    // name still goes through formatPrintf.
    const auto text = [&nazev](int id) {
        return nazev.isNull() ? platform::tr(id)
                              : platform::formatPrintf(platform::tr(id), {nazev});
    };
    m_chyba = text(texty.chyba);
    m_titul = text(tiskarna ? texty.titulTiskarna : texty.titulSoubor);
    m_uspech = text(tiskarna ? texty.uspechTiskarna : texty.uspechSoubor);
}

void CBoExportXLS::SVychozimiParametry()
{
    // Goes in front of the text ZvolitXls has loaded; called before it, the addition would be
    // overwritten.
    m_uspech = platform::tr(kXlsSVychozimi) + QStringLiteral("\r\n") + m_uspech;
}

int CBoExportXLS::BezDat()
{
    m_chyba += QLatin1Char('\n') + platform::tr(kXlsBezDat);
    return 0;
}

void CBoExportXLS::WriteRadek(const QStringList& bunky, bool tabNaKonci)
{
    WriteLine(Radek(bunky, tabNaKonci));
}

void CBoExportXLS::ZacitPrubeh(int cekejte, int rozsah)
{
    if (!m_prubeh)
        return;
    m_prubeh->SetMessage(platform::tr(cekejte) + QLatin1Char('\n') + NazevSestavy());
    m_prubeh->SetRange(0, rozsah);
}

void CBoExportXLS::Krok()
{
    if (m_prubeh)
        m_prubeh->StepIt();
}

void CBoExportXLS::WriteTitul(int sirka)
{
    QString firma;
    if (CDaoZulpasDataPracovnik* db = m_data.GetData<CDaoZulpasDataPracovnik>())
        db->GetFirmaOrganizaceText(firma);
    // Cleaning follows the layout and swaps one character for one, so a line break in the firm's
    // text becomes a blank without changing the line's length.
    WriteLine(Bunka(FormatField(firma, NazevSestavy(), sirka, 0, true)));
    WriteLine(platform::tr(kXlsZaObdobi) + FormatObdobiOdDo(m_param.obdobiOd, m_param.obdobiDo));
    WriteLine(QString());
}
