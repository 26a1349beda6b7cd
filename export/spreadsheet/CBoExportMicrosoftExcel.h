#pragma once

#include "common/CAoUSestNavesti.h"
#include "reports/CBoExport.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// A user report as spreadsheet workbooks (.xlsx), one per employee of the report: each data
// row of the employee goes, from its second cell on, into one row of cells starting at the
// cell its column definition names, as texts or as numbers by the kind of the definition's
// label. Every workbook is written new, so nothing of an earlier employee remains in it; a
// definition that names a template workbook is refused, as templates cannot be filled.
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
    // Writes one employee's workbook at the path; false (with the reason in the failure text)
    // when it cannot be saved.
    bool SaveWorkbook(const QString& cesta, qint32 pracovnik, int sloupcu);

    quint16 m_kodLst;
    CAoUSestNavesti m_navesti;
    OtazkaPrepsat m_otazka;
};
