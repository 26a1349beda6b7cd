#pragma once

#include "export/CAoZipBalik.h"

#include <QString>
#include <variant>
#include <vector>

// A spreadsheet workbook of the Office Open XML kind (.xlsx, .xlsm, .xltx) filled in place:
// values are written into the cells of one of its sheets, or of a sheet added to it, and every
// other part of the package stays as the template had it. Texts are written as the cell's own
// strings, so the workbook's table of shared strings is not touched.
class CAoXlsx : public CAoZipBalik
{
public:
    // A cell's new value: a text or a number.
    using Hodnota = std::variant<QString, double>;

    // Reads the package; false with the reason in `chyba` when it is no workbook.
    bool Load(const QString& cesta, QString& chyba);

    // The part of the sheet of this name (compared without regard to case, as the spreadsheet
    // program does); empty when the workbook has none.
    QString SheetPart(const QString& nazev) const;
    // Adds an empty sheet of this name after the others; its part, or empty when the workbook
    // cannot take it (a sheet of that name is there, or its parts cannot be read).
    QString AddSheet(const QString& nazev);

    // Writes the values into the cells of a row from the cell at `radek`, `sloupec` (from 0)
    // rightwards, keeping each cell's formatting; an empty text empties the cell. False when
    // the sheet cannot be read.
    bool SetCells(const QString& list, int radek, int sloupec, const std::vector<Hodnota>& hodnoty);

    // The cell's name ("B3") of a row and column from 0.
    static QString CellName(int radek, int sloupec);
    // A cell's name as its row and column from 0; false for a name that is no cell of a sheet.
    static bool ParseCell(const QString& bunka, int& radek, int& sloupec);
    // Whether a file is such a workbook by its extension (a binary .xls is not read).
    static bool IsXlsx(const QString& cesta);

private:
    // A target of the workbook's relationships resolved to its part's name.
    QString WorkbookTarget(const QString& cil) const;
    // The part of the workbook's relationships.
    QString WorkbookRels() const;
    // Drops the workbook's chain of formula cells, which the spreadsheet program builds anew,
    // once a formula has been overwritten by a value.
    void DropCalcChain();

    QString m_sesit;
};
