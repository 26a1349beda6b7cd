#pragma once

#include "reports/CBoExport.h"

#include <QString>
#include <QStringList>

// The frame of the tab-separated spreadsheet files (".XLS" that a spreadsheet program opens as
// text): a line per row, the cells separated by one tab, each line ended by carriage return
// and line feed. A tab or line break inside a value becomes a blank and a missing value an
// empty cell, so that no value ever moves into another column. The file is written whole.
class CBoExportXLS : public CBoExport
{
public:
    CBoExportXLS(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    // The standard name of a spreadsheet: the base name, "-" and the selection when there is
    // one, ".XLS", with the replacements of every export name.
    static QString NazevXls(const QString& zaklad, const QString& vyber);
    // A value as one cell: tabs, carriage returns and line feeds become blanks.
    static QString Bunka(const QString& text);
    // The cells as one line, each cleaned; with `tabNaKonci` a tab after the last cell too.
    static QString Radek(const QStringList& bunky, bool tabNaKonci);

protected:
    // The texts of a writer by the target the settings end with: failure, then title and
    // success for a printer port and for a file.
    struct Texty
    {
        int chyba;
        int titulTiskarna;
        int titulSoubor;
        int uspechTiskarna;
        int uspechSoubor;
    };
    // Proposes the file (unless the settings are already confirmed), shows the settings
    // dialog with the number of the layout's second line (`sirka` -1) or the one given, and
    // loads the texts; `nazev` fills their "%s".
    void ZvolitXls(const QString& soubor, const Texty& texty, const QString& nazev = {},
                   int sirka = -1);
    // The layout text replaced by its default: the success text says so first.
    void SVychozimiParametry();
    // An export without data: the failure text says so, no file is made; 0.
    int BezDat();
    void WriteRadek(const QStringList& bunky, bool tabNaKonci = false);
    // The title block of the statistics and the recapitulation: the firm's organisation text
    // with the report's name at the right end of the width, "Za období:" with the report's
    // period, an empty line.
    void WriteTitul(int sirka);
    // The progress of the writer's own work: the waiting text and the report's name, the range.
    void ZacitPrubeh(int cekejte, int rozsah);
    void Krok();
};
