/*
 * Writes one tab-separated table: a caption line, then a line per employee with six personal cells
 * followed by the amounts. The constructor settles the output and the message texts. ExportTxt
 * lists the employee ids first and then, inside the callback given to ZapisVystup, writes the
 * captions and reads and writes one employee at a time. Captions and amounts both walk the column
 * table that vypDaneSloupce picks for the year, which keeps each amount under its caption.
 */
#include "export/text/CBoExportVypDane.h"

#include "common/Datum.h"
#include "db/recordsets/ZsestVypDane.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyVypDane.h"

#include <QStringList>
#include <vector>

namespace {

constexpr int kVypDaneChyba = 9560;
constexpr int kVypDaneTitulTiskarna = 9561;
constexpr int kVypDaneTitulSoubor = 9562;
constexpr int kVypDaneUspechTiskarna = 9563;
constexpr int kVypDaneUspechSoubor = 9564;
constexpr int kVypDaneKontrolniTisk = 1069;

// One column of amounts: its caption and the line of the computation's amounts text.
struct VypDaneSloupec
{
    // UTF-8 text with Czech letters; it has to be decoded with fromUtf8, as ExportTxt does.
    const char* nadpis;
    // Zero-based line within text_castky. It is independent of the column's position in the table,
    // so columns can be reordered or left out without touching the reading code.
    int radek;
};

// The columns after the six personal ones, by the year of the report period.
constexpr VypDaneSloupec kVypDane2004[] = {
    {"Úhrn příjmů", 0},
    {"Pojistné", 1},
    {"Dílčí základ daně", 2},
    {"Poplatník", 3},
    {"Děti", 4},
    {"Manželka", 5},
    {"Inv.Část.", 6},
    {"Inv.Plná", 7},
    {"Inv.ZTP/P", 8},
    {"Student", 9},
    {"Dary", 10},
    {"Úroky z úvěrů", 11},
    {"Penzijní pojištění", 12},
    {"Životní pojištění", 13},
    {"Odbory", 14},
    {"Nezdanitelné částky celkem", 15},
    {"Základ daně", 16},
    {"Vypočtená daň", 25},
    {"Úhrn záloh", 31},
    {"Přeplatek / Nedoplatek", 37},
};

constexpr VypDaneSloupec kVypDane2005[] = {
    {"Úhrn příjmů", 0},
    {"Pojistné", 1},
    {"Dílčí základ daně", 2},
    {"Poplatník", 3},
    {"Manželka", 5},
    {"Inv.Část.", 6},
    {"Inv.Plná", 7},
    {"Inv.ZTP/P", 8},
    {"Student", 9},
    {"Dary", 10},
    {"Úroky z úvěrů", 11},
    {"Penzijní pojištění", 12},
    {"Životní pojištění", 13},
    {"Odbory", 14},
    {"Nezdanitelné částky celkem", 15},
    {"Základ daně", 16},
    {"Vypočtená daň", 25},
    {"Úhrn záloh", 35},
    {"Přeplatek / Nedoplatek", 37},
    {"Nárok na daň.zvýhodnění", 18},
    {"Sleva podle §35 c", 27},
    {"Bonus", 30},
    {"Daň po slevě podle §35 c", 29},
    {"Rozdíl na dani po slevě", 39},
    {"Vyplacené bonusy", 36},
    {"Rozdíl bonusů", 40},
    {"Přeplatek", 41},
};

constexpr VypDaneSloupec kVypDane2006[] = {
    {"Úhrn příjmů", 0},
    {"Pojistné", 1},
    {"Dílčí základ daně", 2},
    {"Dary", 10},
    {"Úroky z úvěrů", 11},
    {"Penzijní pojištění", 12},
    {"Životní pojištění", 13},
    {"Odbory", 14},
    {"Zkoušky", 42},
    {"Nezdanitelné částky celkem", 15},
    {"Základ daně", 16},
    {"Vypočtená daň", 25},
    {"Poplatník", 17},
    {"Manželka", 19},
    {"Inv.Část.", 20},
    {"Inv.Plná", 21},
    {"Inv.ZTP/P", 22},
    {"Student", 23},
    {"Slevy na dani podle §35 ba", 24},
    {"Daň po slevě podle §35 ba", 28},
    {"Úhrn záloh", 35},
    {"Přeplatek / Nedoplatek", 38},
    {"Nárok na daň.zvýhodnění", 18},
    {"Sleva podle §35 c", 27},
    {"Bonus", 30},
    {"Daň po slevě podle §35 c", 29},
    {"Rozdíl na dani po slevě", 39},
    {"Vyplacené bonusy", 36},
    {"Rozdíl bonusů", 40},
    {"Přeplatek", 41},
    {"Přeplatek po slevě", 43},
    {"Přeplatek bonus", 44},
};

// Must stay in step with the cells WriteRadek puts before the amounts: the period, the date and
// four lines of text_popl.
constexpr const char* kVypDaneOsobni[] = {"Rok",         "Datum",  "Příjmení,Jméno",
                                          "Rodné číslo", "Adresa", "PSČ"};

// Returns a begin and end pointer because the tables differ in length; the end points past the
// last column.
std::pair<const VypDaneSloupec*, const VypDaneSloupec*> vypDaneSloupce(int rok)
{
    // Years before 2004 use the 2004 layout too.
    if (rok < 2005)
        return {std::begin(kVypDane2004), std::end(kVypDane2004)};
    if (rok == 2005)
        return {std::begin(kVypDane2005), std::end(kVypDane2005)};
    // Covers 2006 and every later year.
    return {std::begin(kVypDane2006), std::end(kVypDane2006)};
}

// An index past the last line gives an empty string, so a short text leaves an empty cell and the
// later columns stay in place.
QString vypDaneCast(const QString& text, int index)
{
    return text.split(QLatin1Char('\n')).value(index);
}

} // namespace

CBoExportVypDane::CBoExportVypDane(const CAoSestParam& param, CDBSestavy& data,
                                   CBoExportTxtInfo& info, const QString& exportAdresar)
    : CBoExport(param, data, info)
{
    m_chyba = platform::tr(kVypDaneChyba);
    const QString soubor =
        CleanExportName(QStringLiteral("VYPOCET_DANE"), param.vytvor_txt, QStringLiteral(".XLS"));
    // The titles below depend on this choice between printer and file, so it has to come before
    // them.
    const bool tiskarna = ZvolitVystup(soubor, exportAdresar);
    m_titul = platform::tr(tiskarna ? kVypDaneTitulTiskarna : kVypDaneTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kVypDaneUspechTiskarna : kVypDaneUspechSoubor);
    // One read per employee: a large firm takes seconds, so the window steps per employee
    // and stops on Cancel.
    m_zrusitelny = true;
}

int CBoExportVypDane::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    std::vector<qint32> pracovnici;
    // The ids are read before the output starts because their number sets the count of progress
    // steps.
    CDBSestavyVypDane(m_data).ListVypDanePracovnici(pracovnici);
    SetFilePath(QString(), false, 0);
    const int rok = m_param.obdobiOd.GetRok();
    return ZapisVystup([this, &pracovnici, rok] {
        QString nadpisy;
        // The last caption is followed by a tab as well. WriteRadek ends its cells the same way,
        // so captions and data have equal numbers of cells.
        for (const char* nadpis : kVypDaneOsobni)
            nadpisy += QString::fromUtf8(nadpis) + QLatin1Char('\t');
        const auto [od, po] = vypDaneSloupce(rok);
        for (auto sloupec = od; sloupec != po; ++sloupec)
            nadpisy += QString::fromUtf8(sloupec->nadpis) + QLatin1Char('\t');
        WriteLine(nadpisy);
        ZacitKroky(int(pracovnici.size()));
        for (const qint32 id : pracovnici) {
            // A fresh record for each employee, with only the id filled in as the key for
            // ReadVypDane; nothing carries over from the employee before.
            CAoVypDaneRadek radek;
            radek.pracovnik_id = id;
            CDBSestavyVypDane(m_data).ReadVypDane(radek);
            WriteRadek(radek, rok);
            KrokPrubehu();
        }
    });
}

void CBoExportVypDane::WriteRadek(const CAoVypDaneRadek& radek, int rok)
{
    QString text = radek.obdobi + QLatin1Char('\t');
    // Without a valid settlement date the cell holds a fixed text from the string table, so it is
    // not always a date.
    text +=
        (radek.zuctovani.GetStatus() == COleDateTime::valid ? FormatDatum(radek.zuctovani)
                                                            : platform::tr(kVypDaneKontrolniTisk)) +
        QLatin1Char('\t');
    for (int i = 0; i < 4; ++i)
        text += vypDaneCast(radek.text_popl, i) + QLatin1Char('\t');
    const auto [od, po] = vypDaneSloupce(rok);
    for (auto sloupec = od; sloupec != po; ++sloupec) {
        QString castka = vypDaneCast(radek.text_castky, sloupec->radek).trimmed();
        // Drops the spaces inside the number as well: " 12 345" is trimmed to "12 345" and ends as
        // "12345", which a spreadsheet can take as a number.
        castka.remove(QLatin1Char(' '));
        text += castka + QLatin1Char('\t');
    }
    WriteLine(text);
}
