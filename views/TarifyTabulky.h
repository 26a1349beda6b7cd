#pragma once

#include <QtGlobal>

class CAoObdobi;
class CBoTTarifStav;
class CListRowSink;

// The salary tariff tables as the tariff list shows them: which table (kind) and variant a
// tariff view lists in a month, and the rows of that table.

struct CAoTarifVyber
{
    quint8 typ = 0;
    // 0 the base table; 1 to 99 an increase of that many per cent; 102 to 104 a table of its own.
    quint16 varianta = 0;

    bool operator==(const CAoTarifVyber&) const = default;
};

// The fourteen view ids of the tariff list.
bool IsTarifView(int viewId);

// The table of a view in a month. The decrees changed in 2009: some views list another kind
// or variant from April, others from July. Any other view keeps kind 0 and `predchozi` as the
// variant.
CAoTarifVyber VyberTarifniTabulky(int viewId, const CAoObdobi& obdobi, quint16 predchozi);

// One row per class of the kind that has a table valid in the month (the variant's own, else
// the base table) with an amount of grade 1: the class name (with "(+n%)" for an increase),
// the guaranteed monthly and hourly wage, the number of grades and the first twelve grades with
// the increase added. Item data 0x10000 + the class number. The number of rows; the fill ends
// at the first cell that cannot be set.
int FillTarifyRows(const CBoTTarifStav& tarify, const CAoObdobi& obdobi, const CAoTarifVyber& vyber,
                   CListRowSink& list);
