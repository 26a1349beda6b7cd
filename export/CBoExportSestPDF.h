#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoExport.h"
#include "reports/CBoNumIntervals.h"

#include <QString>
#include <vector>

namespace platform {
class PrivateFolder;
}

// Any printed report as PDF files: the report view prints it through its ordinary print
// cycle into the file. One file of the whole report; with the choice of the settings dialog,
// where the report allows it, one file per employee of the report's work table (of the record
// sheets, per employee whose sheet prints) or one per page title (the pages of a title met again
// join its file). The files are named after the report
// (and its selection), in the data's export folder unless the settings came from the report's
// saved target; each file is written beside its place and moved in when complete, the files of
// a split at the end, so that a Cancel leaves the earlier ones and a failure the ones of the
// run finished before it.
class CBoExportSestPDF : public CBoExport
{
public:
    // Composes the name and shows the export settings dialog; the texts follow the target
    // the settings end with.
    CBoExportSestPDF(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                     const QString& exportAdresar, const QString& vyber = {});

    // 1 when every file was written; after a split the output path is the files' folder.
    int ExportPdf(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup) override;

    // The file of an employee: the report's file name, "-" and the key text ("Novák Jan.17")
    // with the replacements of every export name; the pay slips add "_" and the second line of
    // the employee text as it stands.
    static QString NazevPracovnika(const QString& soubor, quint16 kodLst, const QString& klic,
                                   const QString& jmeno);
    // The file of a page title: the report's file name, "-" and the title, the replacements,
    // line feeds removed.
    static QString NazevSkupiny(const QString& soubor, const QString& titul);

private:
    // A document of a run that writes several: its place, parameters, pages (every page
    // without an interval) and the window's message while it is printed.
    struct Soubor
    {
        QString cesta;
        CAoSestParam param;
        CBoNumIntervals stranky;
        QString zprava;
    };
    // One document at the path (of the pages of the intervals, every page without any) for
    // the parameters as they stand; asks before replacing an existing file (10300).
    bool PrintFile(CBoSestavyVystup& vystup, const CAoSestParam& param, const QString& cesta,
                   const CBoNumIntervals& stranky);
    // The documents, asked for and printed one by one into one private folder, then moved onto
    // their places; 1 when every one is in its place. A Cancel leaves nothing of the run and
    // every earlier file as it was; a failure puts the documents finished before it in place.
    int PrintFiles(const std::vector<Soubor>& soubory, CBoSestavyVystup& vystup);
    // Prints the document of `cesta` into the private folder under the name `docasny`.
    bool PrintInto(platform::PrivateFolder& slozka, CBoSestavyVystup& vystup,
                   const CAoSestParam& param, const QString& cesta, const QString& docasny,
                   const CBoNumIntervals& stranky);
    // A failure of the file `cesta` reported with the reason; false.
    bool chybaSouboru(const QString& cesta, bool otevreni, const QString& pricina);
    int PrintPerPracovnik(CBoSestavyVystup& vystup);
    int PrintPerSkupina(CBoSestavyVystup& vystup);
};

// The PDF file name of a report: the name, "-" and the selection when there is one, ".PDF";
// "; " becomes "-", " - " "_", blanks and "/" "_", and what could still leave the folder or
// trouble a file system is cleaned away.
QString NazevSouboruPdf(const QString& nazev, const QString& vyber);
