#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class CDaoProgress;

class CAoImportLog;
class CBoFormKontext;
class CAoObdobi;
class CBoStavRozp;
class CListRowSink;
class QIODevice;
class CDaoZulpasDataPracovnik;
struct CDaoStredRozpocetRow;

// What the budget list shows of the period state's budget table.

// The budget rows in the table's display order, as the list filler takes them.
std::vector<CDaoStredRozpocetRow> RozpocetRadky(const CBoStavRozp& rozpocet);

// The amount columns: the items 1 to 15 of user code list 19 that are not withdrawn, in the
// order of their numbers. These are exactly the amounts the rows write, so headers and cells
// line up also when the list holds an item 0, a withdrawn item or one above 15.
struct CAoRozpocetSloupec
{
    int cislo = 0;
    QString nazev;
};
QList<CAoRozpocetSloupec> RozpocetSloupce(const CDaoZulpasDataPracovnik& data);

// The same of the window's data set; none without a period state.
QList<CAoRozpocetSloupec> RozpocetSloupce(const CBoFormKontext& kontext);
// Fills the list with the budget rows of the window's firm of the period in the list's mode
// (detail rows or sums); nothing without an open firm.
void NaplnitRozpocet(const CBoFormKontext& kontext, CListRowSink& radky, const CAoObdobi& obdobi,
                     int mode);
// Reads the budget collection of the window's period state again (after an import).
void NacistRozpocet(const CBoFormKontext& kontext);

// The budget file: the rows of one year as text in the exchange record syntax, in the
// Windows-1250 code page with CR LF. A header record 300 with the year, then one record 301 per
// row: the cost object's kind and name, the date, the budget kind, the change kind (its item
// number), the note and the fifteen amounts, amounts 1 to 3 with three decimals and the
// decimal comma. Texts are escaped as in the other exchange files, so that a "|" or a line
// break in a name or a note comes back as it was.
inline constexpr int kRozpocetVetaHlavicka = 300;
inline constexpr int kRozpocetVetaRadek = 301;

// "RZ12<year>.TXT" in the folder (which ends with a separator).
QString RozpocetSouborCesta(const QString& slozka, quint16 rok);
// The lines of the year's rows in key order, without line ends; none without rows.
QStringList RozpocetSouborRadky(const CBoStavRozp& rozpocet, quint16 rok);
// Writes the lines as the file; false when it cannot be written (nothing is left then) or is
// the database of an open data set (CBoExportTxt::OtevrenaSada), left as it was. With a
// progress its range is the count of lines and the bar steps after each.
bool RozpocetSouborZapsat(const QString& cesta, const QStringList& radky,
                          CDaoProgress* prubeh = nullptr);

struct RozpocetImportVysledek
{
    // The year of the last header, or of the period when the file had none.
    quint16 rok = 0;
    // Rows stored, each as a new row.
    int ulozeno = 0;
    // A record was logged (the valid rows are stored all the same).
    bool problem = false;
    // The numbers of the file's lines that were refused, from 1.
    QList<int> odmitnute;
};
// Reads the lines in their order: each faulty record is logged with its line and the import
// goes on; each valid row is stored at once as a new row, in its own transaction, beside the
// rows the firm has (none of them is changed or removed). Rows before the first header take
// the period's year. The caller reads the budget collection again after a clean import. With a
// progress its range is the count of lines, each line steps the bar and a header shows
// "Import rozpočtu (%d)" with its year.
RozpocetImportVysledek RozpocetSouborImport(QIODevice& vstup, CAoImportLog& log,
                                            const CAoObdobi& obdobi, const CBoFormKontext& kontext,
                                            CDaoProgress* prubeh = nullptr);
