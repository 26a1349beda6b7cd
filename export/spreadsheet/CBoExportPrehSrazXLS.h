#pragma once

#include "export/spreadsheet/CBoExportXLS.h"

#include <QString>
#include <QStringList>

struct CAoPlatbaRadek;

// The overview of the month's deductions and payments as the spreadsheet "PREHSRAZ.XLS": the
// payment items group by group (currency, way of payment and item code), each group under the
// column header line.
class CBoExportPrehSrazXLS : public CBoExportXLS
{
public:
    CBoExportPrehSrazXLS(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The 15 cells of an item of the group's code and way of payment.
    QStringList Polozka(qint32 kod, quint8 zpusob, const CAoPlatbaRadek& p) const;
};

// A bank code in four places, zeros before a shorter one; an empty code stays empty.
QString FormatBankaXls(const QString& kod);
