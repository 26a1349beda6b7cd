#pragma once

#include "common/CAoUSestNavesti.h"
#include "export/spreadsheet/CAoXlsx.h"
#include "reports/CBoExport.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

// A user report as spreadsheet workbooks (.xlsx), one per employee of the report: each data
// row of the employee goes, from its second cell on, into one row of cells starting at the
// cell its column definition names, as texts or as numbers by the kind of the definition's
// label. A report that names a template workbook (.xlsx) has it filled, into the sheet it names
// or a new sheet "HODNOTY", and saved with the template's other sheets and parts as they were;
// a binary .xls template is refused. Every employee's workbook starts from the template (or
// empty), so nothing of an earlier employee remains in it.
class CBoExportMicrosoftExcel : public CBoExport
{
public:
    // The answers to the question about an existing workbook.
    enum class Odpoved
    {
        Ano,
        AnoVsem,
        Ne,
        NeVsem
    };
    using OtazkaPrepsat = std::function<Odpoved(const QString& otazka)>;
    // The answer of the question dialog's button code: 1 "Ano", 6 "Ano všem", 7 "Ne všem",
    // anything else "Ne".
    static Odpoved OdpovedZKodu(int kod);

    CBoExportMicrosoftExcel(quint16 kodLst, const CAoSestParam& param, CDBSestavy& data,
                            CBoExportTxtInfo& info);

    // 1 when at least one workbook was saved; the output path is then their folder.
    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // Without a question an existing workbook is replaced.
    void SetOtazkaPrepsat(OtazkaPrepsat otazka) { m_otazka = std::move(otazka); }

    // The path of an employee's workbook: the base path's name, "-(", the full name without
    // its full stops, "." and the employee's id, ")", the standard replacements, cleaned.
    static QString BuildEmployeePath(const QString& zaklad, const QString& jmeno, qint32 pracovnik);
    // A cell name ("B3") as its row and column from 0; false for a name that is no cell.
    static bool CellToRowCol(const QString& bunka, int& radek, int& sloupec);
    // A number text read with either decimal sign and blanks between thousands; 0 when it is
    // none.
    static double ToNumber(const QString& text);

    QString m_sablona;
    QString m_list;

private:
    // One data row's values and the cell where they begin.
    struct Radek
    {
        int radek = 0;
        int sloupec = 0;
        std::vector<CAoXlsx::Hodnota> hodnoty;
    };
    // An employee's data rows as values of cells; false when they do not match the column
    // definitions in number.
    bool LoadRows(qint32 pracovnik, int sloupcu, std::vector<Radek>& radky);
    // Writes one employee's workbook at the path, new or from the template; false (with the
    // reason in the failure text) when it cannot be saved.
    bool SaveWorkbook(const QString& cesta, const std::vector<Radek>& radky);
    bool SaveFromTemplate(const QString& cesta, const std::vector<Radek>& radky);
    // Reads the template and finds or adds its sheet of values; false with the reason in the
    // failure text.
    bool OpenTemplate();

    quint16 m_kodLst;
    CAoUSestNavesti m_navesti;
    OtazkaPrepsat m_otazka;
    std::unique_ptr<CAoXlsx> m_vzor;
    QString m_vzorList;
};
