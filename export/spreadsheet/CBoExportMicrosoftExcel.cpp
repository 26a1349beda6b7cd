/*
 * Writes one workbook per employee, placing the report's values in the cells that its column
 * definitions name. The constructor settles the template, folder, sheet and messages, and
 * ExportTxt then drives the run. A template, if given, is opened once before the loop, and whether
 * m_vzor is set decides if an employee's rows go into a copy of it or into a new workbook.
 * Failures append their reason as a further line to m_chyba, which the constructor starts with a
 * general text.
 */
#include "export/spreadsheet/CBoExportMicrosoftExcel.h"

#include "common/CAoUSestSloupec.h"
#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "export/spreadsheet/CAoXlsx.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <optional>
#include <vector>
#include <xlsxwriter.h>

namespace {

constexpr int kExcelChyba = 9671;
// "Export sešitu <%s> nebyl dokončen."
constexpr int kExcelNedokonceno = 48722;
constexpr int kExcelTitulTiskarna = 9673;
constexpr int kExcelTitulSoubor = 9674;
constexpr int kExcelUspechTiskarna = 9675;
constexpr int kExcelUspechSoubor = 9676;
constexpr int kExcelSablona = 9677;
constexpr int kExcelNelzeUlozit = 9669;
constexpr int kExcelList = 9668;
constexpr int kExcelListChybi = 9667;
constexpr int kExcelVzorNelzeCist = 9657;
constexpr int kExcelTiskarna = 9666;
constexpr int kExcelPrepsat = 10301;
constexpr int kExcelMaxSloupcu = 80;
const QString kExcelNovyList = QStringLiteral("HODNOTY");

QString excelText(int id, const QString& nazev)
{
    return platform::formatPrintf(platform::tr(id), {nazev});
}

// The label kinds written as numbers.
bool excelCislo(int druh)
{
    // Kinds 9 and 12 lie in the gaps and are written as text, as is every kind below 2 or above
    // 13.
    return (druh >= 2 && druh <= 8) || druh == 10 || druh == 11 || druh == 13;
}

// Closes a workbook still open when its writing stops halfway.
struct ExcelSesit
{
    // Must be set back to null after an explicit close, since workbook_close frees the workbook
    // and the destructor would otherwise close it again.
    lxw_workbook* sesit = nullptr;
    ~ExcelSesit()
    {
        if (sesit)
            workbook_close(sesit);
    }
};

} // namespace

CBoExportMicrosoftExcel::CBoExportMicrosoftExcel(quint16 kodLst, const CAoSestParam& param,
                                                 CDBSestavy& data, CBoExportTxtInfo& info)
    : CBoExport(param, data, info), m_kodLst(kodLst)
{
    const QString nazev = NazevSestavy();
    m_chyba = excelText(kExcelChyba, nazev);
    // The parameter holds three lines: the template's path, the output folder and the sheet's
    // name. Each may be empty: no template means a new workbook, no folder means the print folder,
    // and no sheet name means the sheet kExcelNovyList.
    m_sablona = GetSubString(m_param.lst_param, 0, QLatin1Char('\n'));
    QString slozka = GetSubString(m_param.lst_param, 1, QLatin1Char('\n'));
    m_list = GetSubString(m_param.lst_param, 2, QLatin1Char('\n'));
    if (slozka.isEmpty())
        slozka = m_data.GetSlozkaTisku();
    const QString zdroj = m_sablona.isEmpty() ? nazev : QFileInfo(m_sablona).completeBaseName();
    // A filled template keeps its own kind (a workbook with macros stays one).
    const QString pripona = CAoXlsx::IsXlsx(m_sablona)
                                ? QLatin1Char('.') + QFileInfo(m_sablona).suffix()
                                : QStringLiteral(".xlsx");
    // A template "mzdy.xlsm" and the code 12 give "mzdy-Export-12.xlsm" to be cleaned. Without a
    // template the report's name and ".xlsx" are used.
    const QString soubor = CleanExportName(
        zdroj + QStringLiteral("-Export-") + QString::number(m_info.KodLst()), QString(), pripona);
    const bool tiskarna = ZvolitVystup(soubor, slozka);
    m_titul = excelText(tiskarna ? kExcelTitulTiskarna : kExcelTitulSoubor, nazev);
    m_uspech = excelText(tiskarna ? kExcelUspechTiskarna : kExcelUspechSoubor, nazev);
}

// Codes other than these three count as a plain No, so an unexpected answer leaves the existing
// file alone.
CBoExportMicrosoftExcel::Odpoved CBoExportMicrosoftExcel::OdpovedZKodu(int kod)
{
    switch (kod) {
    case 1:
        return Odpoved::Ano;
    case 6:
        return Odpoved::AnoVsem;
    case 7:
        return Odpoved::NeVsem;
    default:
        return Odpoved::Ne;
    }
}

// Puts the employee's name and number before the extension. From "mzdy-Export-12.xlsx", the name
// "Ing. Novák" and the number 345 comes "mzdy-Export-12-(Ing Novák.345).xlsx", which then goes
// through CleanExportName.
QString CBoExportMicrosoftExcel::BuildEmployeePath(const QString& zaklad, const QString& jmeno,
                                                   qint32 pracovnik)
{
    const QFileInfo info(zaklad);
    QString nazev = info.completeBaseName();
    const QString pripona = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    if (!jmeno.isEmpty()) {
        nazev += QStringLiteral("-(") + jmeno;
        // Dots are removed from the whole name so far, and the number's dot is added only
        // afterwards. The dot between name and number is thus the only one before the extension.
        nazev.remove(QLatin1Char('.'));
        nazev += QLatin1Char('.') + QString::number(pracovnik) + QLatin1Char(')');
    }
    return QDir(info.path()).filePath(CleanExportName(nazev, QString(), pripona));
}

bool CBoExportMicrosoftExcel::CellToRowCol(const QString& bunka, int& radek, int& sloupec)
{
    return CAoXlsx::ParseCell(bunka, radek, sloupec);
}

// Reads a number written with a decimal comma and spaces between thousands: "1 234,50" becomes
// 1234.5. Text that is still no number, such as "1.234,5" with its two dots, gives 0, and so does
// an empty text.
double CBoExportMicrosoftExcel::ToNumber(const QString& text)
{
    QString cislo = text;
    cislo.remove(QLatin1Char(' '));
    cislo.remove(QChar(0x00A0));
    cislo.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = cislo.toDouble(&ok);
    return ok ? hodnota : 0.0;
}

// Pairs the employee's data rows with the report's definitions by their order and appends one
// Radek for each pair whose definition names a cell. It does not clear radky, so the caller passes
// an empty vector.
bool CBoExportMicrosoftExcel::LoadRows(qint32 pracovnik, int sloupcu, std::vector<Radek>& radky)
{
    std::vector<CAoUSestSloupec> definice;
    if (CDaoZulpasDataPracovnik* dao = m_data.GetData<CDaoZulpasDataPracovnik>())
        dao->LoadSestavaSloupce(m_kodLst, definice);
    std::map<qint32, CAoUzivSestRadek> data;
    CDBSestavyUzivSest(m_data).LoadUzivSestPrac(data, m_kodLst, pracovnik, CAoUzivSestRadek::kData,
                                                sloupcu);
    const qint32 pocet =
        CDBSestavyUzivSest(m_data).CountUzivSestPrac(m_kodLst, pracovnik, CAoUzivSestRadek::kData);
    // The rows belong to the definitions in order: they must match in number.
    if (pocet < 1 || (std::size_t(pocet) != definice.size() && std::size_t(pocet) != data.size()))
        return false;
    // The map yields the rows by ascending number, but the number itself is not used for pairing.
    // The loop ends with the shorter of the two sequences.
    std::size_t i = 0;
    for (const auto& [cislo, radek] : data) {
        if (i >= definice.size())
            break;
        // The index moves on before the cell's name is checked, so a definition without a valid
        // cell still uses up its data row and the later pairs stay aligned.
        const CAoUSestSloupec& d = definice[i++];
        Radek r;
        if (!CellToRowCol(d.text_xmlattr, r.radek, r.sloupec))
            continue;
        const CAoUSestNavesti::Polozka* navesti = m_navesti.FindPolozka(d.navesti_id);
        // A definition whose label is not found has its values written as text.
        const bool cisla = navesti && excelCislo(navesti->druh);
        // The first text is the row's own; the others fill the cells.
        for (int j = 1; j < sloupcu; ++j) {
            const QString text = radek.texty.value(j);
            if (cisla)
                r.hodnoty.emplace_back(ToNumber(text));
            else
                r.hodnoty.emplace_back(text);
        }
        radky.push_back(std::move(r));
    }
    return true;
}

// Builds a workbook with a single sheet from nothing and puts it at cesta only when it is
// complete. On each failure the reason is added to m_chyba and false is returned.
bool CBoExportMicrosoftExcel::SaveWorkbook(const QString& cesta, const std::vector<Radek>& radky)
{
    // The library writes the workbook by its name: in a private folder of the program's own
    // beside its place, from where it is moved in when complete.
    const QFileInfo cil(cesta);
    platform::PrivateFolder slozka(cil.absolutePath());
    if (!slozka.Open()) {
        m_chyba += QLatin1Char('\n') + platform::formatPrintf(platform::tr(kExcelNelzeUlozit),
                                                              {cesta, slozka.ErrorString()});
        return false;
    }
    // Declared after the private folder and so destroyed before it: on an early return the
    // workbook is closed while the folder object still exists.
    ExcelSesit sesit;
    sesit.sesit = workbook_new(QFile::encodeName(slozka.FilePath(cil.fileName())).constData());
    const QString nazevListu = m_list.isEmpty() ? kExcelNovyList : m_list;
    lxw_worksheet* list = sesit.sesit
                              ? workbook_add_worksheet(sesit.sesit, nazevListu.toUtf8().constData())
                              : nullptr;
    // Covers both a workbook that could not be created and a sheet name the library refuses.
    if (!list) {
        m_chyba += QLatin1Char('\n') + excelText(kExcelList, nazevListu);
        return false;
    }
    // A sheet has 16384 columns, numbered from 0, and values past the last are dropped. A row
    // starting at column 16380 keeps four values.
    for (const Radek& r : radky)
        for (std::size_t j = 0; j < r.hodnoty.size() && r.sloupec + int(j) < 16384; ++j) {
            const auto sl = lxw_col_t(r.sloupec + int(j));
            const CAoXlsx::Hodnota& h = r.hodnoty[j];
            if (const auto* cislo = std::get_if<double>(&h))
                worksheet_write_number(list, lxw_row_t(r.radek), sl, *cislo, nullptr);
            else if (!std::get<QString>(h).isEmpty())
                worksheet_write_string(list, lxw_row_t(r.radek), sl,
                                       std::get<QString>(h).toUtf8().constData(), nullptr);
        }
    // The file is written out only here, so this result tells whether the content reached the
    // disk. The workbook is freed even on an error, hence the pointer is cleared before anything
    // can return.
    const lxw_error chyba = workbook_close(sesit.sesit);
    sesit.sesit = nullptr;
    // The workbook replaces an earlier one of its name in one step.
    if (chyba != LXW_NO_ERROR || !slozka.Commit(cil.fileName(), cesta)) {
        // Commit is not tried after a failed close, so the reason comes from the library in that
        // case and from the folder otherwise.
        const QString pricina = chyba != LXW_NO_ERROR
                                    ? slozka.FailureText(QString::fromUtf8(lxw_strerror(chyba)))
                                    : slozka.ErrorString();
        m_chyba += QLatin1Char('\n') +
                   platform::formatPrintf(platform::tr(kExcelNelzeUlozit), {cesta, pricina});
        return false;
    }
    return true;
}

// Needs m_vzor and m_vzorList as OpenTemplate left them. Save is reached only after every row has
// been set, so a sheet that fails halfway produces no file.
bool CBoExportMicrosoftExcel::SaveFromTemplate(const QString& cesta,
                                               const std::vector<Radek>& radky)
{
    // Each employee's workbook is filled from the template as it was read, so nothing of an
    // earlier employee remains in it.
    CAoXlsx sesit = *m_vzor;
    for (const Radek& r : radky)
        if (!sesit.SetCells(m_vzorList, r.radek, r.sloupec, r.hodnoty)) {
            m_chyba += QLatin1Char('\n') + platform::formatPrintf(platform::tr(kExcelVzorNelzeCist),
                                                                  {m_sablona, m_vzorList});
            return false;
        }
    // The package replaces a workbook already there in one step, so a save that fails keeps
    // the clerk's earlier file.
    QString pricina;
    if (!sesit.Save(cesta, pricina)) {
        m_chyba += QLatin1Char('\n') +
                   platform::formatPrintf(platform::tr(kExcelNelzeUlozit), {cesta, pricina});
        return false;
    }
    return true;
}

// Loads the template into m_vzor and finds the target sheet's part for m_vzorList. After a failure
// m_vzor may already be set, so the caller must stop and not take it for a usable template.
bool CBoExportMicrosoftExcel::OpenTemplate()
{
    // Only workbooks of the Office Open XML kind can be filled: the old binary ones are read by
    // no library here.
    if (!CAoXlsx::IsXlsx(m_sablona)) {
        m_chyba += QLatin1Char('\n') + excelText(kExcelSablona, m_sablona);
        return false;
    }
    m_vzor = std::make_unique<CAoXlsx>();
    QString pricina;
    if (!m_vzor->Load(m_sablona, pricina)) {
        m_chyba += QLatin1Char('\n') +
                   platform::formatPrintf(platform::tr(kExcelVzorNelzeCist), {m_sablona, pricina});
        return false;
    }
    // Without a sheet name the values go to a new sheet of their own.
    if (m_list.isEmpty()) {
        // The sheet is added to the loaded package in memory, so every employee's copy already
        // contains it.
        m_vzorList = m_vzor->AddSheet(kExcelNovyList);
        if (m_vzorList.isEmpty()) {
            m_chyba += QLatin1Char('\n') + excelText(kExcelList, kExcelNovyList);
            return false;
        }
    } else {
        m_vzorList = m_vzor->SheetPart(m_list);
        if (m_vzorList.isEmpty()) {
            m_chyba += QLatin1Char('\n') +
                       platform::formatPrintf(platform::tr(kExcelListChybi), {m_list, m_sablona});
            return false;
        }
    }
    // A sheet whose cells cannot be read is told before any workbook is written.
    if (!m_vzor->SetCells(m_vzorList, 0, 0, {})) {
        m_chyba += QLatin1Char('\n') + platform::formatPrintf(platform::tr(kExcelVzorNelzeCist),
                                                              {m_sablona, m_vzorList});
        return false;
    }
    return true;
}

// Returns 1 when at least one workbook was saved and the run reached its end. It returns 0 for
// printer output, for a template that cannot be used and when nothing was saved. A failure in the
// loop ends the run with the result of NezdarPoUlozenych.
int CBoExportMicrosoftExcel::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    if (m_info.IsTiskarna()) {
        m_chyba += QLatin1Char('\n') + platform::tr(kExcelTiskarna);
        return 0;
    }
    if (!m_sablona.isEmpty() && !OpenTemplate())
        return 0;
    SetFilePath(QString(), false, 0);
    const std::vector<qint32> pracovnici =
        CDBSestavyUzivSest(m_data).ListUzivSestPracovnici(m_kodLst, CAoUzivSestRadek::kData);
    if (m_prubeh)
        m_prubeh->SetRange(0, int(pracovnici.size()));
    // One column count serves all employees. It includes the row's own text at index 0, so a count
    // of 4 gives three values per row.
    const int sloupcu =
        CDBSestavyUzivSest(m_data).GetUzivSestPocetSloupcu(m_kodLst, kExcelMaxSloupcu);
    int ulozeno = 0;
    // Stays empty until an answer applies to all files, and from then on replaces the question.
    std::optional<Odpoved> vsem;
    QString posledni;
    for (const qint32 pracovnik : pracovnici) {
        const QString jmeno = CDBSestavyUzivSest(m_data).GetUzivSestJmeno(m_kodLst, pracovnik,
                                                                          CAoUzivSestRadek::kData);
        const QString cesta = BuildEmployeePath(m_cesta, jmeno, pracovnik);
        bool ulozit = true;
        if (QFileInfo::exists(cesta)) {
            // Without a question callback an existing file is overwritten. A No skips just this
            // employee, whose step of progress is still counted.
            Odpoved odpoved = vsem.value_or(Odpoved::Ano);
            if (!vsem && m_otazka)
                odpoved = m_otazka(excelText(kExcelPrepsat, cesta));
            if (odpoved == Odpoved::AnoVsem || odpoved == Odpoved::NeVsem)
                vsem = odpoved;
            ulozit = odpoved == Odpoved::Ano || odpoved == Odpoved::AnoVsem;
        }
        if (ulozit) {
            std::vector<Radek> radky;
            // The workbooks saved before a failure stay, and the message says so.
            if (!LoadRows(pracovnik, sloupcu, radky) ||
                !(m_vzor ? SaveFromTemplate(cesta, radky) : SaveWorkbook(cesta, radky)))
                return NezdarPoUlozenych(ulozeno, excelText(kExcelNedokonceno, NazevSestavy()),
                                         QFileInfo(cesta).absolutePath(), cesta);
            ++ulozeno;
            posledni = cesta;
        }
        if (m_prubeh)
            m_prubeh->StepIt();
    }
    // Also the outcome when there are no employees or every overwrite was declined.
    if (ulozeno == 0)
        return 0;
    // Every employee's path is built from m_cesta, so it may change only after the loop. It now
    // names the folder of the last saved workbook instead of a file.
    m_cesta = QFileInfo(posledni).absolutePath() + QLatin1Char('/');
    return 1;
}
