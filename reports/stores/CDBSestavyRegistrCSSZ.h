#pragma once

// The store of the register of insured persons (ZSEST_REGISTRCSSZ): the rows of the last run of
// the firm and report user, read back one relation at a time by the printed register list and
// its export.

#include "db/recordsets/ZsestCSSZ.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CDBSestavyRegistrCSSZ
{
public:
    explicit CDBSestavyRegistrCSSZ(CDBSestavy& rozsah);
    ~CDBSestavyRegistrCSSZ();

    // Replaces the firm's and user's registrations by those of a run, in one transaction: a row
    // the database refuses is shown and the others are written.
    void WriteRegistrCSSZ(const std::vector<CAoRegistrCSSZRadek>& radky);
    // The open of a run's table: the firm's and user's rows of an earlier run deleted, so
    // that a run that ends without its write (cancelled in its walk) leaves none for the print
    // and the exports; a failed delete is shown and the run goes on.
    void OpenRegistrCSSZ();
    // The registration of the employee's relation, emptied first; false without one.
    bool LoadRegistrCSSZ(qint32 pracovnik, quint16 pomer, CAoRegistrCSSZ& registrace) const;
    // The employee and relation of every registration, by employee and relation.
    void ListRegistrCSSZ(std::vector<std::pair<qint32, quint16>>& klice) const;
    // The same pairs in the order of the full name, then employee and relation.
    void ListRegistrCSSZPodleJmena(std::vector<std::pair<qint32, quint16>>& klice) const;

private:
    SestavyUlozisteZaklad m_zaklad;
};
