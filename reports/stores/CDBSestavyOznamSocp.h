#pragma once

// The store of the notices of start or end of employment (ZSEST_OZNAM_SOCP): the rows of the
// last run of the firm and report user, read back one relation at a time by the printed notice
// and its export.

#include "db/recordsets/ZsestCSSZ.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CDBSestavyOznamSocp
{
public:
    explicit CDBSestavyOznamSocp(CDBSestavy& rozsah);
    ~CDBSestavyOznamSocp();

    // The open of a run's table: the firm's and user's notices of an earlier run deleted, so
    // that a run that ends without its write (cancelled in its walk) leaves none to print or
    // export; a failed delete is shown and the run goes on.
    void OpenOznamSocp();

    // One notice of a run as it is made, in a transaction of its own: a row the database
    // refuses is shown and the run goes on with the next notice. With `nahradit` the notice
    // takes the place of the one an earlier month of the run made for the same relation.
    void InsertOznamSocp(const CAoOznamSocpRadek& radek, bool nahradit);
    // The notice of the employee's relation, emptied first; false without one.
    bool LoadOznamSocp(qint32 pracovnik, quint16 pomer, CAoOznamSocp& oznameni) const;
    // The employee and relation of every notice, by the name line.
    void ListOznamSocp(std::vector<std::pair<qint32, quint16>>& klice) const;

private:
    SestavyUlozisteZaklad m_zaklad;
};
