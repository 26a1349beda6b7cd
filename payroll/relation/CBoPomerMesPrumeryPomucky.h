#pragma once

#include <QtGlobal>

class CBoPomerMes;
class COleDateTime;

// Working-time figures of a relation month that the averages, the daily assessment base and
// the compensation pricing read.
namespace PomerPrumery {

// Minutes of a day for a component: the agreed daily minutes of item 6000 for the week kinds
// and without item 6000 (every day for the components that count every calendar day under
// law codes 5 and 8, else Monday to Friday), the shift calendar's minutes for the calendar
// kinds, none for the month kinds and without working time.
qint32 HodinyDne(const CBoPomerMes& mes, const COleDateTime& den, quint16 kod);

} // namespace PomerPrumery
