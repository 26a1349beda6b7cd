/*
 * Turns the payment orders of one medium into numbered blocks of tilde-separated records and a
 * parallel list of transcript lines. The constructor reads the orders once and cuts them into
 * blocks. BuildMedium then fills both line lists from those blocks, for PrepareMedium as well as
 * for ExportTxt, and only ExportTxt writes the records out. The transcript is therefore empty
 * until one of these two has run. Amounts stay in hundredths in the records and are divided by 100
 * for the transcript.
 */
#include "export/text/CBoExportPMCNBFS2.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/stores/CDBSestavyPlatby.h"

namespace {

// Text table number of a block's last transcript line, filled with the order count and the total
// in whole units.
constexpr int kFs2OpisKonec = 5132;

} // namespace

void CBoCNBFS2DatSoubor::AddPlatba(const CAoPlatbaRadek& platba)
{
    // The empty case is tested first because back() needs an existing block. With 1000 orders the
    // first block takes 798 and the second 202.
    if (m_soubory.empty() || m_soubory.back().Platby().size() >= CBoCNBFS2Soubor::kNejvicePolozek)
        m_soubory.emplace_back();
    m_soubory.back().AddPlatba(platba);
}

CBoExportPMCNBFS2::CBoExportPMCNBFS2(const CAoSestParam& param, CDBSestavy& data,
                                     CBoExportTxtInfo& info, const QString& exportAdresar)
    : CBoExportPM(param, data, info, exportAdresar)
{
    CDBSestavyPlatby platby(m_data);
    platby.OpenPlatbyPlMedium(m_filtrMedium);
    // A fresh record for each pass keeps values of the previous order out of the next one.
    for (CAoPlatbaRadek platba; platby.ReadPlatbaDalsi(platba); platba = CAoPlatbaRadek())
        m_polozky.AddPlatba(platba);
    platby.ClosePlatbyCursor();
}

QString CBoExportPMCNBFS2::KeepChars(const QString& text, const QString& znaky)
{
    QString vysledek;
    for (const QChar znak : text)
        if (znaky.contains(znak))
            vysledek += znak;
    return vysledek;
}

int CBoExportPMCNBFS2::PrepareMedium(bool bezKontroly)
{
    SetFilePath(QString(), bezKontroly, 0);
    BuildMedium();
    return 1;
}

int CBoExportPMCNBFS2::GetOpisLines(QStringList& radky) const
{
    radky += m_opisRadky;
    return 1;
}

int CBoExportPMCNBFS2::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    // A medium without orders is still a medium: its header and "KON~0". The medium's counters
    // stay as they are: every file and transcript of this medium numbers its blocks from the
    // same counter.
    SetFilePath(QString(), false, 0);
    BuildMedium();
    return ZapisVystup([this] {
        for (const QString& radek : m_dataRadky)
            WriteText(radek + m_konecRadku);
    });
}

void CBoExportPMCNBFS2::BuildMedium()
{
    // Both PrepareMedium and ExportTxt build here, so without clearing, a second call would double
    // the lines.
    m_dataRadky.clear();
    m_opisRadky.clear();
    QString klient = m_medium.soub_txt1;
    while (klient.endsWith(QLatin1Char('_')))
        klient.chop(1);
    AddDataLine(platform::formatPrintf(
        u"FS2~%4s~%6s~%2s", {klient, FormatDatumPole(23, m_medium.den_predani),
                             KeepChars(m_medium.soubor2, QStringLiteral("0123456789"))}));
    // A counter already past its last number starts again at the first, so that no block is
    // left out.
    int cislo = m_medium.soubor_next;
    // With start 1, stop 3 and next 3, three blocks get the numbers 3, 1 and 2. The wrapping works
    // on a local copy, so the medium's counter is not moved.
    if (cislo > m_medium.soubor_stop || cislo < m_medium.soubor_start)
        cislo = m_medium.soubor_start;
    for (const CBoCNBFS2Soubor& soubor : m_polozky.Soubory()) {
        BuildSoubor(soubor, cislo);
        ++cislo;
        if (cislo > m_medium.soubor_stop)
            cislo = m_medium.soubor_start;
    }
    AddDataLine(platform::formatPrintf(u"KON~%d", {qint64(m_polozky.Soubory().size())}));
}

int CBoExportPMCNBFS2::BuildSoubor(const CBoCNBFS2Soubor& soubor, int cislo)
{
    AddDataLine(platform::formatPrintf(u"HSO~%03d~U~B", {qint64(cislo)}));
    AddOpisLine(platform::formatPrintf(u"HSO SSS=%03d", {qint64(cislo)}));
    // Summed in hundredths: orders of 150.00 and 49.50 give 19950 in the KSO record and 199.50 in
    // the transcript.
    double celkem = 0.0;
    int poradi = 0;
    for (const CAoPlatbaRadek& p : soubor.Platby()) {
        const double castka = p.GetCastkaHal();
        celkem += castka;
        const QString prikazce = FormatUcet(p.d_pred, p.d_ucet);
        const QString prijemce = FormatUcet(p.c_pred, p.c_ucet);
        // The precisions in the format are upper limits: an account is cut to 17 characters, the
        // variable and specific symbols to 10.
        AddDataLine(
            platform::formatPrintf(u"POL~%2.17s~%2.17s~%s~%.0f~%s~%s~%0.10s~%s~%0.10s~~",
                                   {prikazce, prijemce, DoplnitNuly(p.c_bankakod, 4), castka,
                                    m_medium.mena, FormatDatumPole(23, p.splatnost), p.c_var_symbol,
                                    DoplnitNuly(p.c_konst_symbol, 4), p.c_spec_symbol}));
        AddOpisLine(platform::formatPrintf(
            u"POL\n%03d\n%2.17s\n%2.17s/%s\n%.2f\n%s\n%0.10s\n%s\n%0.10s",
            {qint64(++poradi), prikazce, prijemce, DoplnitNuly(p.c_bankakod, 4), castka / 100.0,
             FormatDatumPole(24, p.splatnost), p.c_var_symbol, DoplnitNuly(p.c_konst_symbol, 4),
             p.c_spec_symbol}));
    }
    AddDataLine(
        platform::formatPrintf(u"KSO~%d~%d", {qint64(soubor.Platby().size()), qint64(celkem)}));
    AddOpisLine(platform::formatPrintf(platform::tr(kFs2OpisKonec),
                                       {qint64(soubor.Platby().size()), celkem / 100.0}));
    return 1;
}

void CBoExportPMCNBFS2::AddDataLine(const QString& radek)
{
    CBoExportPM::AddRadekBezKonce(m_dataRadky, radek);
}

void CBoExportPMCNBFS2::AddOpisLine(const QString& radek)
{
    if (!radek.isEmpty())
        m_opisRadky.append(radek);
}
