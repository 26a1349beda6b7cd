#include "export/CBoExportSestPDF.h"

#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTabulky.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoNumIntervals.h"
#include "reports/CBoSestavyVystup.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyDotaz.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int kPdfZpracovava = 1659;
constexpr quint16 kPdfListky = 12;

QString text(int id, const QString& nazev)
{
    return platform::formatPrintf(platform::tr(id), {nazev});
}

} // namespace

CBoExportSestPDF::CBoExportSestPDF(const CAoSestParam& param, CDBSestavy& data,
                                   CBoExportTxtInfo& info, const QString& exportAdresar,
                                   const QString& vyber)
    : CBoExport(param, data, info)
{
    const QString nazev = NazevSestavy();
    m_info.m_soubor = NazevSouboruPdf(nazev, vyber);
    if (m_info.m_stav != CBoExportTxtInfo::kPotvrzeno) {
        m_info.m_cil = CBoExportTxtInfo::kPdf;
        m_info.m_adresar = exportAdresar;
    }
    m_info.DoExportDialog();
    m_param.expInfo = m_info.m_expInfo;
    const bool tiskarna = m_info.IsTiskarna();
    m_chyba = text(6133, nazev);
    m_titul = text(tiskarna ? 6134 : 6135, nazev);
    m_uspech = text(tiskarna ? 6136 : 6137, nazev);
}

QString CBoExportSestPDF::NazevPracovnika(const QString& soubor, quint16 kodLst,
                                          const QString& klic, const QString& jmeno)
{
    const QFileInfo info(soubor);
    QString nazev = NahradyNazvuExportu(info.completeBaseName() + QLatin1Char('-') + klic);
    if (kodLst == kPdfListky)
        nazev += QLatin1Char('_') + GetSubString(jmeno, 1, QLatin1Char('\n')).trimmed();
    const QString pripona = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return CleanExportFileName(nazev + pripona);
}

QString CBoExportSestPDF::NazevSkupiny(const QString& soubor, const QString& titul)
{
    const QFileInfo info(soubor);
    QString nazev = NahradyNazvuExportu(info.completeBaseName() + QLatin1Char('-') + titul);
    nazev.remove(QLatin1Char('\n'));
    const QString pripona = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return CleanExportFileName(nazev + pripona);
}

bool CBoExportSestPDF::PrintFile(CBoSestavyVystup& vystup, const CAoSestParam& param,
                                 const QString& cesta, const CBoNumIntervals& stranky)
{
    if (!SmiPrepsat(cesta))
        return false;
    const auto chybaSouboru = [this, &cesta](bool otevreni, const QString& pricina) {
        const QString ulozena = m_cesta;
        m_cesta = cesta;
        ReportFileError(otevreni, pricina);
        m_cesta = ulozena;
        return Nezdar(GetFileError()) != 0;
    };
    // The printer writes the document by its name: in a private folder of the program's own
    // beside its place, from where it replaces an earlier one only when complete.
    const QFileInfo cil(cesta);
    platform::PrivateFolder slozka(cil.absolutePath());
    if (!slozka.Open())
        return chybaSouboru(true, slozka.ErrorString());
    const QString docasny = slozka.FilePath(cil.fileName());
    if (!vystup.TiskDoPdf(m_info.KodLst(), param, docasny, stranky) ||
        QFileInfo(docasny).size() == 0) {
        // A disk that filled up while the pages were printed is said as such.
        if (const QString plny = slozka.FailureText({}); !plny.isEmpty())
            return chybaSouboru(false, plny);
        return Nezdar(vystup.GetDuvodNevytisknuti()) != 0;
    }
    if (!slozka.Commit(cil.fileName(), cesta))
        return chybaSouboru(false, slozka.ErrorString());
    return true;
}

int CBoExportSestPDF::ExportPdf(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    m_cesta = m_info.GetFilePath(m_info.m_soubor, true);
    // A PDF document is a file; a printer port takes the text formats only.
    if (!vystup || m_info.IsTiskarna())
        return 0;
    const quint16 kod = m_info.KodLst();
    if (m_param.expInfo.m_flag2 && CanSplitPerPracovnik(kod))
        return PrintPerPracovnik(*vystup);
    if (m_param.expInfo.m_flag3 && CanSplitPerSkupina(kod))
        return PrintPerSkupina(*vystup);
    CAoSestParam param = m_param;
    param.expInfo.m_hodnota = 0;
    return PrintFile(*vystup, param, m_cesta, m_info.m_intervaly) ? 1 : 0;
}

int CBoExportSestPDF::PrintPerPracovnik(CBoSestavyVystup& vystup)
{
    const quint16 kod = m_info.KodLst();
    const std::optional<SestavyDotaz> dotaz = GetSestavaDotaz(kod);
    const std::map<qint32, CDBSestavy::SestavaPracovnik> pracovnici =
        dotaz ? m_data.ListSestavaPracovnici(*dotaz)
              : std::map<qint32, CDBSestavy::SestavaPracovnik>();
    if (m_prubeh)
        m_prubeh->SetRange(0, int(pracovnici.size()));
    const QFileInfo zaklad(m_cesta);
    const QDir slozka = zaklad.dir();
    int vysledek = 1;
    CAoSestParam param = m_param;
    for (const auto& [id, pracovnik] : pracovnici) {
        if (m_prubeh)
            m_prubeh->SetMessage(platform::formatPrintf(
                platform::tr(kPdfZpracovava), {qint64(id), pracovnik.klic, NazevSestavy()}));
        param.expInfo.m_hodnota = id;
        const QString cesta = slozka.filePath(
            NazevPracovnika(zaklad.fileName(), kod, pracovnik.klic, pracovnik.jmeno));
        if (!PrintFile(vystup, param, cesta, CBoNumIntervals())) {
            vysledek = 0;
            break;
        }
        if (m_prubeh)
            m_prubeh->StepIt();
    }
    m_cesta = slozka.path() + QLatin1Char('/');
    return vysledek;
}

int CBoExportSestPDF::PrintPerSkupina(CBoSestavyVystup& vystup)
{
    CAoSestParam param = m_param;
    param.expInfo.m_hodnota = 0;
    const QStringList titulky = vystup.TitulkyStran(m_info.KodLst(), param);
    // The pages of each title in the order the titles first appear; a title met again after
    // another continues its own file instead of replacing it.
    std::vector<std::pair<QString, QStringList>> skupiny;
    for (qsizetype i = 0; i < titulky.size(); ++i) {
        auto it = std::find_if(skupiny.begin(), skupiny.end(),
                               [&](const auto& s) { return s.first == titulky[i]; });
        if (it == skupiny.end())
            it = skupiny.insert(skupiny.end(), {titulky[i], {}});
        it->second << QString::number(i + 1);
    }
    if (m_prubeh)
        m_prubeh->SetRange(0, int(skupiny.size()));
    const QFileInfo zaklad(m_cesta);
    const QDir slozka = zaklad.dir();
    m_cesta = slozka.path() + QLatin1Char('/');
    if (skupiny.empty())
        return 0;
    for (const auto& [titul, stranky] : skupiny) {
        CBoNumIntervals intervaly;
        intervaly.Parse(stranky.join(QLatin1Char(',')));
        if (!PrintFile(vystup, param, slozka.filePath(NazevSkupiny(zaklad.fileName(), titul)),
                       intervaly))
            return 0;
        if (m_prubeh)
            m_prubeh->StepIt();
    }
    return 1;
}

QString NazevSouboruPdf(const QString& nazev, const QString& vyber)
{
    return CleanExportName(nazev, vyber, QStringLiteral(".PDF"));
}
