#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <vector>

class CBoStavRozp;
class CDaoZulpasData;
struct CDaoStredRozpocetRow;

// What the budget list shows of the period state's budget table.

// The budget rows in the table's display order, as the list filler takes them.
std::vector<CDaoStredRozpocetRow> RozpocetRadky(const CBoStavRozp& rozpocet);

// The amount columns: the items 1 to 15 of user code list 19 that are not withdrawn, in the
// order of their numbers. These are exactly the amounts the rows write, so headers and cells
// line up also when the list holds an item 0, a withdrawn item or one above 15.
struct CAoRozpocetSloupec
{
    int cislo = 0;
    QString nazev;
};
QList<CAoRozpocetSloupec> RozpocetSloupce(const CDaoZulpasData& data);
