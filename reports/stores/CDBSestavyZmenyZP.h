#pragma once

// The store of the health-insurer change notices (ZSEST_ZMENY_ZP): the rows of the last run of
// the firm and report user, counted and read per insurer and month by the printed notice and
// its writers.

#include "db/recordsets/ZsestZmenyZP.h"
#include "reports/stores/SestavyUloziste.h"

#include <QtGlobal>
#include <vector>

class CDBSestavyZmenyZP
{
public:
    explicit CDBSestavyZmenyZP(CDBSestavy& rozsah);
    ~CDBSestavyZmenyZP();

    // Replaces the rows of the firm and user by these, in one transaction: a row that cannot
    // be written fails the whole write (CDaoException) and the previous rows stay. The insured
    // number is kept whole, without a slash.
    void WriteZmenyZP(const std::vector<CAoZmenaZP>& zmeny);
    // The (insurer, month) pairs that have rows, by insurer and month; `pracovnik` <= 0 for
    // every employee.
    void ReadPocetZdravpojMesic(std::vector<CAoZmenyZPPocet>& pocty, qint32 pracovnik) const;
    // The rows of an insurer and month by name, date and change code.
    void ReadZmenyZP(qint32 zdravpoj, qint16 mesic, std::vector<CAoZmenaZP>& zmeny,
                     qint32 pracovnik) const;

private:
    // The firm-and-user selection with the employee when one is given, bound.
    CDaoSqlText vyber(qint32 pracovnik) const;

    SestavyUloziste<VazbaZmenyZP> m_uloziste;
};
