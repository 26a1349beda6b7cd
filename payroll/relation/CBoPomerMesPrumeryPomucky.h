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

// HodinyDne for the days of a walk over a month: what does not depend on the day (item 6000,
// the schedule kind, the component's rule) is read once. The relation month must not change
// while the walk lasts.
class HodinyDnu
{
public:
    HodinyDnu(const CBoPomerMes& mes, quint16 kod);
    // HodinyDne(mes, den, kod); `denTydneNedele` is den.GetDayOfWeek() (Sunday 1 ... Saturday
    // 7), which a walk knows already.
    qint32 Den(const COleDateTime& den, int denTydneNedele) const;

private:
    const CBoPomerMes& m_mes;
    bool m_podleTydne = false;
    bool m_kazdyDen = false;
    qint32 m_uvazek = 0;
};

} // namespace PomerPrumery
