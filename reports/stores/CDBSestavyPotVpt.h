#pragma once

// The store of the confirmations for the compensatory allowance in pregnancy and maternity
// (ZSEST_POT_VPT, _ROZHOBD; no data code), per firm and report user.

#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CBoNemDavkyRozh;
struct CAoPotVptZapis;

class CDBSestavyPotVpt
{
public:
    explicit CDBSestavyPotVpt(CDBSestavy& rozsah);
    ~CDBSestavyPotVpt();

    // The open of a run's tables: the report user's confirmations and their months of an
    // earlier run deleted, so that a run that ends without its write (cancelled in its walk)
    // leaves none to print; a failed delete is shown and the run goes on.
    void OpenPotVpt();

    // One confirmation with its months, committed together: a row the database refuses is
    // shown and the other rows are written. The start of incapacity is never written.
    void InsertPotVpt(const CAoPotVptZapis& zapis);
    // The keys of the stored confirmations, by the sort text, employee, relation and object.
    void ListPotVpt(std::vector<qint32>& pracovnici, std::vector<qint32>& pomery,
                    std::vector<qint32>& objekty) const;
    // Reads a confirmation back: the first object row of the key (without one the record's
    // values stay) and the months of every row of the key, which replace the record's.
    void ReadPotVpt(qint32 pracovnik, quint16 pomer, quint16 cisloObj, CBoNemDavkyRozh& data) const;

private:
    SestavyUlozisteZaklad m_zaklad;
};
