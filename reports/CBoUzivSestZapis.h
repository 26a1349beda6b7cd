#pragma once

#include "common/CAoSestParam.h"
#include "common/CAoUSestSloupec.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class CDBSestavy;

// Where a user report marked "Vytvořit textový soubor" (or of more than 79 columns) writes its
// rows while it is created: the text writer of the export framework, which the program hands
// to the report source through a maker, so that the source needs no export writer of its own.
class CBoUzivSestZapis
{
public:
    virtual ~CBoUzivSestZapis() = default;

    // The file of the report's name (its first line, cleaned to a plain file name) with ".txt"
    // in the print-file folder; empty when the folder is not set or nothing is left of the name.
    static QString CestaSouboru(const QString& slozka, const QString& nazevSestavy);

    // Removes an old file of the name and opens the new one; false when it cannot be made.
    virtual bool OpenFile() = 0;
    // One row of the type (0 heading, 1 detail, 2 and 3 totals) with its cells in the order of
    // the stored columns; false when the file cannot take it.
    virtual bool WriteRadek(quint8 typ, const QStringList& texty) = 0;
    // Puts the complete file in its place; false (and no file) on failure.
    virtual bool Finish() = 0;
    virtual const QString& GetCesta() const = 0;
};

// What the maker of the writer gets from the source.
struct CAoUzivSestZapisVstup
{
    CDBSestavy& sestavy;
    // The report's parameters: its name, print options and code page.
    CAoSestParam param;
    // The stored columns, in their order.
    std::vector<CAoUSestSloupec> sloupce;
    quint16 oddelovac = 0;
    quint16 informace = 0;
    QString cesta;
    // The months laid out as lines (report type 8): a line per column, a cell per month, so
    // that the cells are not those of the columns.
    bool radkyMesicu = false;
};

using CBoUzivSestZapisTvurce =
    std::function<std::unique_ptr<CBoUzivSestZapis>(const CAoUzivSestZapisVstup&)>;
