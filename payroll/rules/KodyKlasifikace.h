#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;

namespace platform {
class StringTables;
}

// Look-ups that follow dates of changes in the law rather than amounts: the renumbering of
// district codes of the territorial classification, and whether an item of the three built-in
// classification lists of the firm's user code lists (salary-table sets, wage-law categories,
// increased-tariff rules) is offered in a period, and under which text.
//
// The three list look-ups answer 0 when the item is not offered in the period, 1 when it is
// offered with the text stored in the user code list, and a string id above 1 whose text
// replaces the stored one. An id the string table does not hold answers 0. `texty` names the
// tables to look in; none means the tables compiled into the program.

// The district code in force: the Prague districts become "CZ0100", the old district codes of
// two regions are renumbered; any other text is returned as it stands (compared exactly).
QString PrevedKodOkresu(const QString& kod);

int GetTabulkyText(quint8 kod, const CAoObdobi& obdobi,
                   const platform::StringTables* texty = nullptr);
int GetZakonText(quint8 kod, const CAoObdobi& obdobi,
                 const platform::StringTables* texty = nullptr);
int GetZvysenyTarifText(quint8 kod, quint8 typ, const CAoObdobi& obdobi,
                        const platform::StringTables* texty = nullptr);
