/*
 * Answers from fixed lists of report ids which export commands a report offers, how its output can
 * be cut, and which query reads its employees. The Can functions only compare their arguments with
 * those lists, widened in places by the definition's type or the report list. GetSestavaDotaz
 * looks up the report's work table and row condition first and builds columns, grouping and
 * conditions on it. The split lists and the table lookup are kept separately, so a new report id
 * has to be entered in each place that concerns it.
 */
#include "reports/CBoExportTabulky.h"

#include "db/CDaoSqlText.h"
#include "reports/stores/SestavyDotaz.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool exportTabulkyObsahuje(std::initializer_list<int> seznam, int hodnota)
{
    return std::find(seznam.begin(), seznam.end(), hodnota) != seznam.end();
}

// Both ends belong to the range, so 50 and 63 count as well; text and Excel export share the test.
bool exportTabulkyRekapitulace(int kodLst)
{
    return kodLst >= 50 && kodLst <= 63;
}

// The condition of a report's rows in its work table: a column equal to a number, and a
// condition of the program's own.
struct ExportTabulkaSestavy
{
    // Null means that the report has no work table; GetSestavaDotaz tests it before it reads the
    // other members.
    const char* tabulka = nullptr;
    // Null leaves out the number condition, and cislo then has no meaning.
    const char* sloupec = nullptr;
    qint32 cislo = 0;
    // Goes into the query as SQL text, so it has to be a literal of the program.
    const char* navic = nullptr;
};

ExportTabulkaSestavy exportTabulkaSestavy(int kodLst)
{
    const auto podle = [](const char* tabulka, const char* sloupec, int cislo) {
        return ExportTabulkaSestavy{tabulka, sloupec, cislo, nullptr};
    };
    const auto bez = [](const char* tabulka) { return ExportTabulkaSestavy{tabulka}; };
    switch (kodLst) {
    case 1:
    case 2:
        // Reports 1 and 2 read the same rows, marked 1 and not by the report's own id, and leave
        // out those whose cislo_pp is 0.
        return {"ZSEST_SOCIAL", "kod_data", 1, "cislo_pp <> 0"};
    case 3:
    case 4:
        return podle("ZSEST_ZDRAV", "kod_data", 2);
    case 9:
        return bez("ZSEST_PLATBY_CR");
    case 12:
        return podle("VSEST_VYPL_LISTKY_SORT", "typ", 1);
    case 13:
        return bez("ZSEST_NEM_DAVKY");
    case 14:
    case 22:
    case 23:
        // The three reports share the table and tell their rows apart by their own id: report 22
        // reads kod_lst=22.
        return podle("ZSEST_DAN_PRIJMY", "kod_lst", kodLst);
    case 15:
        return bez("ZSEST_VYP_DANE");
    case 16:
    case 20:
    case 21:
    case 32:
    case 33:
        return podle("ZSEST_VYPL_LISTINY", "kod_lst", kodLst);
    case 17:
        return podle("ZSEST_VYUCT_ZMENY", "kod_lst", 17);
    case 18:
        return bez("ZSEST_MLPRACOV");
    // The record sheets of reports 19 and 34 have no work table of their own: their employees
    // cannot be read.
    case 24:
    case 25:
    case 27:
    case 47:
    case 48:
        return podle("ZSEST_PRIJEM_SSP", "kod_lst", kodLst);
    case 28:
        return bez("ZSEST_ZMENY_ZP");
    case 38:
    case 39:
        return bez("ZSEST_ELDP2004");
    case 43:
    case 44:
        return bez("ZSEST_REGISTRCSSZ");
    case 45:
    case 46:
        return bez("VYBERRELDPDATA");
    case 76:
    case 77:
    case 78:
        return podle("ZSEST_POTVRZ_HLAV", "kod_data", kodLst);
    // The confirmation of report 79 is made from the rows of report 76.
    case 79:
        return podle("ZSEST_POTVRZ_HLAV", "kod_data", 76);
    case 95:
        return podle("ZSEST_POTVRZ_HLAV", "kod_data", 95);
    case 82:
        // The number is not the report id here: report 82 reads the rows marked 80, as report 100
        // below reads those marked 90.
        return podle("ZSEST_PREHL_SOCP", "kod_data", 80);
    case 91:
        return bez("ZSEST_NEM_DAVKY_09");
    case 100:
        return podle("ZSEST_PREHL_ZDRP", "kod_data", 90);
    default:
        return {};
    }
}

// The confirmations of employment and of insurance read the department's name as well.
bool exportTabulkySUtvarem(quint16 kodLst)
{
    return exportTabulkyObsahuje({76, 77, 78, 79, 95}, kodLst);
}

// The column the overviews of the insurers group their employees' rows by as well.
const char* exportTabulkyPojistovna(quint16 kodLst)
{
    // The same kind of column has a different name in each table: zdravpoj_id for reports 3 and 4,
    // zdrpojist_id for report 100.
    switch (kodLst) {
    case 1:
    case 2:
    case 82:
        return "socsprava_id";
    case 3:
    case 4:
        return "zdravpoj_id";
    case 100:
        return "zdrpojist_id";
    default:
        return nullptr;
    }
}

} // namespace

bool CanExportTxt(quint16 kodLst, quint8 typ, int kategorie)
{
    using namespace ExportTabulky;
    // Types 4, 5 and 8 qualify whatever the id. Report 20 of type 1 is refused in list 0 but
    // accepted in kPlatebniMedia, where the list alone decides.
    const bool uvedena =
        exportTabulkyObsahuje({4, 5, 6, 7, 8, 9, 10, 12, 15, 28, 29, 30, 38, 39, 45, 46, 75},
                              kodLst) ||
        exportTabulkyRekapitulace(kodLst) || exportTabulkyObsahuje({4, 5, 8}, typ);
    if (kategorie == 0)
        return uvedena;
    return uvedena ||
           exportTabulkyObsahuje({kUzivatelskePrehledy, kPlatebniMedia, kUzivatelskeDotazy,
                                  kPrehledyPracovnika, kMicrosoftWord},
                                 kategorie);
}

bool CanExportXml(quint16 kodLst, quint8 typ, int kategorie)
{
    using namespace ExportTabulky;
    // The type counts only in list 0. In the other lists the id decides, with 80, 84, 92 and 93
    // added, unless the list itself allows everything.
    if (kategorie == 0)
        return typ == 4 || typ == 5 ||
               exportTabulkyObsahuje({4, 12, 28, 38, 39, 40, 43, 44, 45, 46, 65, 70, 81, 90},
                                     kodLst);
    return exportTabulkyObsahuje({kUzivatelskePrehledy, kUzivatelskeDotazy, kPrehledyPracovnika},
                                 kategorie) ||
           exportTabulkyObsahuje(
               {4, 12, 28, 38, 39, 40, 43, 44, 45, 46, 65, 70, 80, 81, 84, 90, 92, 93}, kodLst);
}

bool CanExportXls(quint16 kodLst, quint8 typ, quint8 druh, int kategorie)
{
    using namespace ExportTabulky;
    // These ids qualify whatever the type, druh and list; any other report needs druh 8 below.
    if (exportTabulkyObsahuje({5, 6, 7, 8, 9, 11, 29, 30, 75, 99}, kodLst) ||
        exportTabulkyRekapitulace(kodLst))
        return true;
    if (kategorie == 0)
        return typ == 4 && druh == 8;
    return (kategorie == kUzivatelskePrehledy || kategorie == kPrehledyPracovnika) && druh == 8;
}

bool CanSplitPerPracovnik(quint16 kodLst)
{
    // Not the same set as the reports with a work table: 19 and 34 are here although
    // GetSestavaDotaz returns nothing for them, while 9 and 91 have a table and are not here.
    return exportTabulkyObsahuje({1,  2,  3,  4,  12, 13, 14, 15, 16, 17, 18, 19, 20,
                                  21, 22, 23, 24, 25, 27, 28, 32, 33, 34, 38, 39, 43,
                                  44, 45, 46, 47, 48, 76, 77, 78, 79, 82, 95, 100},
                                 kodLst);
}

bool CanSplitPerSkupina(quint16 kodLst)
{
    return exportTabulkyObsahuje({1, 2, 3, 4, 12, 16, 20, 21, 28, 32, 33, 82, 100}, kodLst);
}

std::optional<SestavyDotaz> GetSestavaDotaz(quint16 kodLst)
{
    const ExportTabulkaSestavy t = exportTabulkaSestavy(kodLst);
    if (!t.tabulka)
        return std::nullopt;
    SestavyDotaz dotaz(t.tabulka);
    // The aliases give the slip's texts the column names the other reports use, so a reader needs
    // no special case; the grouping still goes by the view's own names.
    if (kodLst == 12) {
        // The pay slips' view names the employee and the department texts of the slip.
        dotaz.Sloupec("pracovnik_id")
            .Sloupec("text_pr", "uplne_jmeno")
            .Sloupec("text_ut", "nazev_utvaru")
            .Seskupit({"pracovnik_id", "text_pr", "text_ut"});
    } else {
        dotaz.Sloupce({"pracovnik_id", "uplne_jmeno"}).Seskupit({"pracovnik_id", "uplne_jmeno"});
        if (exportTabulkySUtvarem(kodLst))
            dotaz.Sloupec("nazev_utvaru").Seskupit({"nazev_utvaru"});
        // The insurer is grouped by but not selected: an employee with rows under two insurers
        // comes twice, with the same id and name.
        if (const char* pojistovna = exportTabulkyPojistovna(kodLst))
            dotaz.Seskupit({pojistovna});
    }
    if (t.sloupec) {
        // For report 4 the condition is kod_data= followed by the value 2.
        CDaoSqlText podminka(QString::fromLatin1(t.sloupec) + QLatin1Char('='));
        podminka.appendValue(t.cislo);
        dotaz.Kde(podminka);
    }
    if (t.navic)
        dotaz.Kde(CDaoSqlText(t.navic));
    return dotaz;
}
