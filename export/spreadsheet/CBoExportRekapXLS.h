#pragma once

#include "export/spreadsheet/CBoExportXLS.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct CAoRekapitRadek;

// The payroll recapitulation for the financial accounting as a spreadsheet: the column groups
// the recapitulation source stored side by side, a line per row position, every cell padded to
// the width the report's layout gives, in the page frame of the printed recapitulation (title
// block, empty lines to the page's end, the footer with the date and page number and a form
// feed).
class CBoExportRekapXLS : public CBoExportXLS
{
public:
    CBoExportRekapXLS(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The row kind of a row code: the recapitulation's reduction, and codes 35000 to 35998
    // less 33000.
    static qint32 DruhRadku(qint32 kod);
    // A header cell: the text cut or padded to one less than the width, then a blank.
    static QString HlavickovaBunka(const QString& text, int sirka);

    int m_delka = 65;
    int m_sirka = 100;
    int m_sirkaPopisu = 34;
    int m_sirkaHodnoty = 11;

private:
    // The texts of one line, one per column group (none where a group has no row there).
    using Skupiny = std::vector<std::optional<QStringList>>;
    void WriteRadekRekap(qint32 kod, const Skupiny& skupiny);
    QString HodnotaRadku(qint32 druh, qint32 kod, const QString& text) const;
    QString PopisRadku(int radek) const;
    void WriteRadekStrany(const QString& radek);

    quint16 m_kodLst = 0;
    std::vector<quint16> m_seskupeni;
    int m_radku = 0;
};
