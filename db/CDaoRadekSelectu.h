#pragma once

#include <QString>
#include <QtGlobal>

// The current row of a select read row by row: its values by column number.
class CDaoRadekSelectu
{
public:
    virtual ~CDaoRadekSelectu() = default;
    // The whole number of the column (0 for NULL).
    virtual qint64 Cislo(int sloupec) const = 0;
    // The text of the column (empty for NULL).
    virtual QString Text(int sloupec) const = 0;
};
