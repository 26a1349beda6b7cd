#include "export/CBoExportSestPDF.h"

#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTabulky.h"
#include "reports/CBoExportTxt.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoNumIntervals.h"
#include "reports/CBoSestEldp04.h"
#include "reports/CBoSestRELDP09.h"
#include "reports/CBoSestavyVystup.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "reports/stores/SestavyDotaz.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kPdfZpracovava = 1659;
// "The export was cancelled; the files written before stay unchanged."
constexpr int kPdfZruseno = 48294;
constexpr quint16 kPdfListky = 12;
// "Export sestavy <%s> nebyl dokončen."
constexpr int kPdfNedokonceno = 48721;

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
    // The dialog's choice carries no filter, but the report of a stored batch comes with the
    // batch's number in the same place: without it the batch's report would print no sheet.
    m_param.expInfo = m_info.m_expInfo;
    m_param.expInfo.m_hodnota = param.expInfo.m_hodnota;
    const bool tiskarna = m_info.IsTiskarna();
    m_chyba = text(6133, nazev);
    m_titul = text(tiskarna ? 6134 : 6135, nazev);
    m_uspech = text(tiskarna ? 6136 : 6137, nazev);
    // A document per employee or per title steps the window once per file and stops on Cancel.
    const quint16 kod = m_info.KodLst();
    m_zrusitelny = !tiskarna && ((m_param.expInfo.m_flag2 && CanSplitPerPracovnik(kod)) ||
                                 (m_param.expInfo.m_flag3 && CanSplitPerSkupina(kod)));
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

bool CBoExportSestPDF::chybaSouboru(const QString& cesta, bool otevreni, const QString& pricina)
{
    const QString ulozena = m_cesta;
    m_cesta = cesta;
    ReportFileError(otevreni, pricina);
    m_cesta = ulozena;
    return Nezdar(GetFileError()) != 0;
}

bool CBoExportSestPDF::PrintInto(platform::PrivateFolder& slozka, CBoSestavyVystup& vystup,
                                 const CAoSestParam& param, const QString& cesta,
                                 const QString& docasny, const CBoNumIntervals& stranky)
{
    const QString soubor = slozka.FilePath(docasny);
    if (!vystup.TiskDoPdf(m_info.KodLst(), param, soubor, stranky) ||
        QFileInfo(soubor).size() == 0) {
        // A disk that filled up while the pages were printed is said as such.
        if (const QString plny = slozka.FailureText({}); !plny.isEmpty())
            return chybaSouboru(cesta, false, plny);
        return Nezdar(vystup.GetDuvodNevytisknuti()) != 0;
    }
    return true;
}

bool CBoExportSestPDF::PrintFile(CBoSestavyVystup& vystup, const CAoSestParam& param,
                                 const QString& cesta, const CBoNumIntervals& stranky)
{
    if (const QString nelze = NelzePrepsat(cesta); !nelze.isEmpty())
        return Nezdar(nelze) != 0;
    if (!SmiPrepsat(cesta))
        return false;
    // The printer writes the document by its name: in a private folder of the program's own
    // beside its place, from where it replaces an earlier one only when complete.
    const QFileInfo cil(cesta);
    platform::PrivateFolder slozka(cil.absolutePath());
    if (!slozka.Open())
        return chybaSouboru(cesta, true, slozka.ErrorString());
    if (!PrintInto(slozka, vystup, param, cesta, cil.fileName(), stranky))
        return false;
    if (!slozka.Commit(cil.fileName(), cesta))
        return chybaSouboru(cesta, false, slozka.ErrorString());
    return true;
}

int CBoExportSestPDF::PrintFiles(const std::vector<Soubor>& soubory, CBoSestavyVystup& vystup)
{
    if (m_prubeh)
        m_prubeh->SetRange(0, int(soubory.size()));
    if (soubory.empty())
        return 0;
    // The run's documents are written in one private folder of the program's own beside their
    // places and moved onto them at the end: a Cancel leaves the files of an earlier run as they
    // were and nothing of this one.
    const QString adresar = QFileInfo(soubory.front().cesta).absolutePath();
    platform::PrivateFolder slozka(adresar);
    if (!slozka.Open()) {
        chybaSouboru(soubory.front().cesta, true, slozka.ErrorString());
        return 0;
    }
    // The finished documents (name in the private folder, place) in the order of their places.
    std::vector<std::pair<QString, QString>> hotove;
    std::map<QString, std::size_t> poradi;
    // Moves the finished documents onto their places one by one, as each would have been put
    // there when it was done; stops at the first that cannot be moved, reporting it.
    int ulozeno = 0;
    QString nezapsany;
    std::optional<bool> presunuto;
    const auto ulozitHotove = [&] {
        if (presunuto)
            return *presunuto;
        presunuto = true;
        for (const auto& [docasny, cesta] : hotove) {
            if (!slozka.Commit(docasny, cesta)) {
                nezapsany = cesta;
                presunuto = chybaSouboru(cesta, false, slozka.ErrorString());
                break;
            }
            ++ulozeno;
        }
        return *presunuto;
    };
    // A failure after some documents are in their places says so: the export is not done
    // whole, the documents before it stay.
    const auto nezdar = [&](const QString& cesta) {
        ulozitHotove();
        return NezdarPoUlozenych(ulozeno, text(kPdfNedokonceno, NazevSestavy()), adresar,
                                 nezapsany.isEmpty() ? cesta : nezapsany);
    };
    try {
        for (std::size_t i = 0; i < soubory.size(); ++i) {
            const Soubor& s = soubory[i];
            if (m_prubeh && !s.zprava.isEmpty())
                m_prubeh->SetMessage(s.zprava);
            // A failure keeps the documents finished before it, a Cancel does not. Each
            // document asks before it replaces a file of its name, a group's as an employee's:
            // a file replaced unasked would be lost.
            if (const QString nelze = NelzePrepsat(s.cesta); !nelze.isEmpty()) {
                Nezdar(nelze);
                return nezdar(s.cesta);
            }
            if (!SmiPrepsat(s.cesta))
                return nezdar(s.cesta);
            const QString docasny = QStringLiteral("%1.pdf").arg(i + 1, 6, 10, QLatin1Char('0'));
            if (!PrintInto(slozka, vystup, s.param, s.cesta, docasny, s.stranky))
                return nezdar(s.cesta);
            // Two documents of one name: the later one takes the place, as it would on the disk.
            if (const auto [it, novy] = poradi.try_emplace(s.cesta, hotove.size()); novy)
                hotove.emplace_back(docasny, s.cesta);
            else
                hotove[it->second].first = docasny;
            KrokPrubehu();
        }
    } catch (const CBoExportZruseni&) {
        return Nezdar(platform::tr(kPdfZruseno));
    }
    return ulozitHotove() ? 1 : nezdar(nezapsany);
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
    return PrintFile(*vystup, m_param, m_cesta, m_info.m_intervaly) ? 1 : 0;
}

int CBoExportSestPDF::PrintPerPracovnik(CBoSestavyVystup& vystup)
{
    const quint16 kod = m_info.KodLst();
    // A stored batch of record sheets keeps its number where the other reports take the one
    // employee: its employees are those of its sheets (in the employee's list, he alone), each
    // printed as the batch's report of that employee.
    const qint32 davka = DavkaReldp(kod, m_param);
    const std::optional<qint32> jen =
        m_param.subjekt_id != 0 ? std::optional<qint32>(m_param.subjekt_id) : std::nullopt;
    const bool davka09 = davka != 0 && m_param.kod_data == CBoSestRELDP09::kDruhPrace;
    // The older form's sheets print by their employee, of the work table or of the batch: the
    // files are of the employees whose sheets the report prints.
    const bool listy04 =
        !davka09 && (kod == CBoSestEldp04::kDruhPrace || kod == CBoSestEldp04::kDruhPracePredtisk ||
                     kod == CBoSestEldp04::kDruhDavka || kod == CBoSestEldp04::kDruhDavkaPredtisk);
    std::map<qint32, CDBSestavy::SestavaPracovnik> pracovnici;
    if (davka09) {
        pracovnici = CDBSestavyReldp09(m_data).ListDavkaOsoby(davka, jen);
    } else if (listy04) {
        const bool zDavky =
            kod == CBoSestEldp04::kDruhDavka || kod == CBoSestEldp04::kDruhDavkaPredtisk;
        pracovnici = CDBSestavyEldp04(m_data).ListPracovniciEldp(zDavky, davka, jen);
    } else if (std::optional<SestavyDotaz> dotaz = GetSestavaDotaz(kod)) {
        pracovnici = m_data.ListSestavaPracovnici(*dotaz);
    }
    const QFileInfo zaklad(m_cesta);
    const QDir slozka = zaklad.dir();
    std::vector<Soubor> soubory;
    soubory.reserve(pracovnici.size());
    for (const auto& [id, pracovnik] : pracovnici) {
        Soubor& s = soubory.emplace_back();
        s.cesta = slozka.filePath(
            NazevPracovnika(zaklad.fileName(), kod, pracovnik.klic, pracovnik.jmeno));
        s.param = m_param;
        if (davka != 0 || listy04)
            s.param.subjekt_id = id;
        else
            s.param.expInfo.m_hodnota = id;
        s.zprava = platform::formatPrintf(platform::tr(kPdfZpracovava),
                                          {qint64(id), pracovnik.klic, NazevSestavy()});
    }
    m_cesta = slozka.path() + QLatin1Char('/');
    // A work table without employees has nothing to write, as before.
    return soubory.empty() ? 1 : PrintFiles(soubory, vystup);
}

int CBoExportSestPDF::PrintPerSkupina(CBoSestavyVystup& vystup)
{
    const CAoSestParam& param = m_param;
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
    const QFileInfo zaklad(m_cesta);
    const QDir slozka = zaklad.dir();
    m_cesta = slozka.path() + QLatin1Char('/');
    std::vector<Soubor> soubory;
    soubory.reserve(skupiny.size());
    for (const auto& [titul, stranky] : skupiny) {
        Soubor& s = soubory.emplace_back();
        s.cesta = slozka.filePath(NazevSkupiny(zaklad.fileName(), titul));
        s.param = param;
        s.stranky.Parse(stranky.join(QLatin1Char(',')));
    }
    return PrintFiles(soubory, vystup);
}

QString NazevSouboruPdf(const QString& nazev, const QString& vyber)
{
    return CleanExportName(nazev, vyber, QStringLiteral(".PDF"));
}
